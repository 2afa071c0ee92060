// The wordgame command line: flags, their values and the usage text. Parsing never exits; the
// caller prints the one-line error and exits 2.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "ScriptedInput.h"

namespace app {

struct CommandLine {
    bool help = false;
    bool version = false;
    bool headless = false;
    bool checkContent = false;
    bool printPrefs = false;
    bool printStats = false;    // --print-stats
    std::string exportProgress; // --export-progress FILE
    std::string importProgress; // --import-progress FILE
    std::string printScene;     // --print-scene NAME
    bool listScenes = false;    // --list-scenes
    long long frames = -1;
    bool seedGiven = false;
    uint64_t seed = 0;
    std::string dataDir;
    std::string contentDir;     // default: the shipped content beside the executable
    std::string scene;
    std::string screenshot;
    int width = 0, height = 0;  // 0: the backend's default
    bool autoplay = false;
    bool monkey = false;        // --monkey[=SEED]: random input everywhere, rules checked every frame
    uint64_t monkeySeed = 1;
    int mistakeAfter = -1;      // --autoplay=mistake-after:N
    std::string category;       // --category NAME
    bool daily = false;
    bool continueGame = false;
    long long games = -1;       // --games N: end once N games have finished
    std::string ads = "ready";  // --ads=ready|none|fail|skip: how the stand-in ad network behaves
    bool nowGiven = false;      // --now YYYY-MM-DDTHH:MM: the wall clock starts there (local time)
    int64_t nowTicks = 0;
    bool verbose = false;
    bool soundReport = false;   // --sound-report: every clip's length, pitch and loudness
    std::string captureAudio;   // --capture-audio FILE: the mixed sound of a headless run, as WAV
    std::vector<ScriptedTap> taps;      // --tap NAME@FRAME, --tap X,Y@FRAME
    std::vector<ScriptedChord> chords;  // --key CHORD@FRAME
    std::string record;                 // --record FILE
    std::string replay;                 // --replay FILE
    std::vector<long long> dumpSceneAt;  // --dump-scene-at FRAME
    // --setting KEY=VALUE, in order: one run's settings, never stored (the game checks the keys).
    std::vector<std::pair<std::string, int>> settings;
    // The phone build: the first desktop tool asked for, which ends the parsing (the page has none).
    std::string desktopTool;
};

bool ParseCommandLine(int argc, const char* const* argv, CommandLine& out, std::string& error);
const char* UsageText();
// "wordgame <version>" and a line feed.
const char* VersionText();

}  // namespace app
