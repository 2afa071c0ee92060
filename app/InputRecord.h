// A run's input as a text file, for --record and --replay: what the game was started with (the
// seed, the wall clock, the screen, what the player asked for, the stored progress), then each
// frame that ran with its duration, the wall clock it read and every input event it got. The
// file is written as the run goes, so a run that crashes still leaves its frames up to the crash.
//
//   wordgame input record 1
//   seed 7
//   clock 638760384000000000
//   size 540 960
//   category Animals            (also: scene, daily, continue, ads)
//   pref int <key>\t<value>      (keys and texts with \\, \t and \n escaped)
//   frame 1 0.016666666666666666 638760384000000000
//   size 1080 1920               (only when the screen changed)
//   down 0 270.5 480            (down, move, up, cancel FINGER X Y; keydown, keyup KEY)
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/input/Input.h"

namespace engine {
class PrefStore;
}

namespace app {

struct RecordedPref {
    std::string key;
    bool text = false;
    std::string value;
};

struct RecordedFrame {
    double time = 0;      // the frame's duration in seconds
    int64_t clock = 0;    // the wall clock the frame read
    int width = 0, height = 0;
    std::vector<engine::InputEvent> events;
};

struct InputRecord {
    uint64_t seed = 1;
    int64_t clock = 0;  // the wall clock before the first frame
    int width = 0, height = 0;
    std::string scene, category, ads = "ready";
    bool daily = false, continueGame = false;
    std::vector<RecordedPref> prefs;
    std::vector<RecordedFrame> frames;  // frame 1 first, one for each frame that ran
};

std::vector<RecordedPref> StoredPrefs(const engine::PrefStore& store);
void RestorePrefs(const std::vector<RecordedPref>& prefs, engine::PrefStore& store);

// Everything above the frames.
void WriteRecordHead(std::FILE* file, const InputRecord& head);
void WriteRecordedFrame(std::FILE* file, long long number, const RecordedFrame& frame, bool sizeChanged);
// False with the file and line of the first problem.
bool ReadInputRecord(const std::string& path, InputRecord& out, std::string& error);

}  // namespace app
