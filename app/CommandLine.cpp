#include "CommandLine.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <limits>

#include "engine/core/Clock.h"

namespace app {

namespace {
bool ParseWhole(const std::string& text, long long min, long long max, long long& out) {
    if (text.empty()) return false;
    errno = 0;
    char* end = nullptr;
    const long long v = std::strtoll(text.c_str(), &end, 10);
    if (errno != 0 || *end != '\0' || v < min || v > max) return false;
    out = v;
    return true;
}

// "YYYY-MM-DDTHH:MM", a real date and time of day.
bool ParseNow(const std::string& text, int64_t& ticks) {
    if (text.size() != 16 || text[4] != '-' || text[7] != '-' || text[10] != 'T' || text[13] != ':') return false;
    long long year = 0, month = 0, day = 0, hour = 0, minute = 0;
    if (!ParseWhole(text.substr(0, 4), 1, 9999, year) || !ParseWhole(text.substr(5, 2), 1, 12, month) ||
        !ParseWhole(text.substr(8, 2), 1, 31, day) || !ParseWhole(text.substr(11, 2), 0, 23, hour) ||
        !ParseWhole(text.substr(14, 2), 0, 59, minute))
        return false;
    const engine::DateTime at{static_cast<int>(year), static_cast<int>(month), static_cast<int>(day),
                              static_cast<int>(hour), static_cast<int>(minute), 0};
    if (!engine::DateTime::IsValid(at.year, at.month, at.day, at.hour, at.minute)) return false;
    ticks = at.ToTicks();
    return true;
}
// The options that only switch something on.
struct Switch {
    const char* name;
    bool CommandLine::*field;
};
constexpr Switch SWITCHES[] = {
    {"--help", &CommandLine::help},
    {"-h", &CommandLine::help},
    {"--version", &CommandLine::version},
    {"--headless", &CommandLine::headless},
    {"--daily", &CommandLine::daily},
    {"--continue", &CommandLine::continueGame},
    {"--verbose", &CommandLine::verbose},
#ifndef __EMSCRIPTEN__
    {"--check-content", &CommandLine::checkContent},
    {"--print-prefs", &CommandLine::printPrefs},
    {"--print-stats", &CommandLine::printStats},
    {"--list-scenes", &CommandLine::listScenes},
    {"--sound-report", &CommandLine::soundReport},
#endif
};

const Switch* SwitchNamed(const std::string& arg) {
    for (const Switch& s : SWITCHES)
        if (arg == s.name) return &s;
    return nullptr;
}

// Sets `error` to: what, not "given". False, for the caller to return.
bool Refuse(std::string& error, const char* what, const std::string& given) {
    error = what;
    error += ", not \"";
    error += given;
    error += '"';
    return false;
}

#ifndef __EMSCRIPTEN__
// What a record fixes: with --replay these come from the file.
bool ShapesTheGame(const std::string& arg) {
    for (const char* fixed : {"--seed", "--now", "--size", "--scene", "--category", "--daily", "--continue", "--ads",
                              "--autoplay", "--monkey", "--tap", "--key"})
        if (arg == fixed) return true;
    return false;
}
#else
// The command line's desktop tools. They print to a terminal or read and write files the player
// names, and a browser tab has neither: the phone build goes without them, and their parsing.
bool IsDesktopTool(const std::string& arg) {
    for (const char* tool : {"--check-content", "--print-prefs", "--print-stats", "--export-progress",
                             "--import-progress", "--sound-report", "--list-scenes", "--print-scene", "--monkey",
                             "--record", "--replay", "--dump-scene-at", "--tap", "--key", "--capture-audio"})
        if (arg == tool) return true;
    return false;
}
#endif
}  // namespace

const char* VersionText() { return "wordgame " WG_VERSION "\n"; }

#ifdef __EMSCRIPTEN__
// The page takes the game's options from its address; the desktop's full text is not shipped.
const char* UsageText() {
    return "usage: the page's address takes the game's options, e.g. ?seed=3&category=Animals;\n"
           "wordgame --help on the desktop lists them\n";
}
#else
const char* UsageText() {
    return "usage: wordgame [options]\n"
           "\n"
           "A one-finger word game: tap the letters of the target word as the tiles scroll past.\n"
           "\n"
           "  --help                 show this text\n"
           "  --version              print the game's version\n"
           "  --headless             run without a window (no display needed)\n"
           "  --frames N             stop after N frames\n"
           "  --games N              stop once N games have finished (won or lost)\n"
           "  --seed S               seed the random source (same seed, same game)\n"
           "  --data-dir DIR         keep progress in DIR (default: $XDG_DATA_HOME/wordgame)\n"
           "  --scene NAME           start in scene NAME\n"
           "  --size WxH             screen size in pixels (window default 540x960, headless 1080x1920)\n"
           "  --screenshot FILE      write a PNG of the last frame to FILE\n"
           "  --autoplay[=mistake-after:N]  let a bot play; optionally tap a wrong tile after N right ones\n"
           "  --monkey[=SEED]        random taps, drags and keys everywhere, with stretches of the bot's play;\n"
           "                         stops with status 3 if the coins go negative, a level goes down, the\n"
           "                         objects pile up or a game does not end\n"
           "  --category NAME        play the next level of category NAME\n"
           "  --daily                play the daily quiz\n"
           "  --continue             start as the next level does, waiting for the play button\n"
           "  --ads=MODE             the stand-in ads: ready (default), none, fail or skip every video\n"
           "  --now YYYY-MM-DDTHH:MM start the clock at that local time and let it run on\n"
           "  --setting KEY=VALUE    for this run only, a setting 0 (off) or 1 (on), e.g. Setting_LargeLetters=1;\n"
           "                         repeatable; nothing is stored\n"
           "  --verbose              log scene loads, panels, ads, coin changes, game requests, time-scale\n"
           "                         changes and coin bursts with frame numbers\n"
           "  --tap NAME@FRAME       tap the centre of the active object NAME (or a path Panel/Button) at\n"
           "                         frame FRAME (1 is the first), down then up the next frame; repeatable\n"
           "  --tap X,Y@FRAME        tap screen pixel X,Y (from the top-left corner) at frame FRAME\n"
           "  --key CHORD@FRAME      press keys at frame FRAME and let go the next, e.g. Escape@30 or\n"
           "                         LCtrl+R@120; repeatable\n"
           "  --record FILE          write the run's input, frame by frame, to FILE\n"
           "  --replay FILE          play a recorded run again: same seed, clock, screen, progress and input\n"
           "                         (progress is kept only with an empty --data-dir)\n"
           "  --dump-scene-at FRAME  print the live scene tree after frame FRAME, as --print-scene does;\n"
           "                         repeatable\n"
           "  --content-dir DIR      read categories and settings from DIR\n"
           "  --check-content        check the content files and report every problem\n"
           "  --print-prefs          print the stored progress as key=value lines and exit\n"
           "  --print-stats          print the player's records (games, streaks, levels) as key=value lines and exit\n"
           "  --export-progress FILE write the whole stored progress to FILE as a progress code and exit\n"
           "  --import-progress FILE replace the stored progress with the code in FILE (the old one is kept) and exit\n"
           "  --print-scene NAME     print the scene NAME as an indented tree of objects and exit\n"
           "  --list-scenes          print the name of every scene, one a line, and exit\n"
           "  --sound-report         print each sound's length, peak, loudness and pitch and exit\n"
           "  --capture-audio FILE   headless: mix the run's sound into FILE (WAV, mono float) and print\n"
           "                         its peak, clipped samples and loudness (BS.1770, LUFS)\n";
}
#endif

bool ParseCommandLine(int argc, const char* const* argv, CommandLine& out, std::string& error) {
#ifndef __EMSCRIPTEN__
    std::string shaping;  // the first option given that a record fixes
#endif
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        std::string inlineValue;
        bool hasInline = false;
        if (const auto eq = arg.find('='); arg.rfind("--", 0) == 0 && eq != std::string::npos) {
            inlineValue = arg.substr(eq + 1);
            arg = arg.substr(0, eq);
            hasInline = true;
        }
        auto value = [&](std::string& v) {
            if (hasInline) {
                v = inlineValue;
                return true;
            }
            if (i + 1 >= argc) {
                error = arg + " needs a value";
                return false;
            }
            v = argv[++i];
            return true;
        };
        auto noValue = [&]() {
            if (!hasInline) return true;
            error = arg + " takes no value";
            return false;
        };
        std::string v;
        long long n = 0;
        if (const Switch* on = SwitchNamed(arg)) {
            if (!noValue()) return false;
            out.*(on->field) = true;
        } else if (arg == "--setting") {
            if (!value(v)) return false;
            const auto eq = v.find('=');
            const std::string key = v.substr(0, eq == std::string::npos ? v.size() : eq);
            const std::string number = eq == std::string::npos ? std::string() : v.substr(eq + 1);
            if (eq == std::string::npos || key.empty() || (number != "0" && number != "1")) {
                return Refuse(error, "--setting needs KEY=0 or KEY=1", v);
            }
            out.settings.emplace_back(key, number == "1" ? 1 : 0);
        } else if (arg == "--ads") {
            if (!value(v)) return false;
            if (v != "ready" && v != "none" && v != "fail" && v != "skip") {
                return Refuse(error, "--ads takes ready, none, fail or skip", v);
            }
            out.ads = v;
        } else if (arg == "--now") {
            if (!value(v)) return false;
            if (!ParseNow(v, out.nowTicks)) {
                return Refuse(error, "--now needs a local date and time YYYY-MM-DDTHH:MM", v);
            }
            out.nowGiven = true;
        } else if (arg == "--frames") {
            if (!value(v)) return false;
            if (!ParseWhole(v, 0, std::numeric_limits<long long>::max(), n)) {
                return Refuse(error, "--frames needs a whole number of 0 or more", v);
            }
            out.frames = n;
        } else if (arg == "--games") {
            if (!value(v)) return false;
            if (!ParseWhole(v, 1, std::numeric_limits<int>::max(), n)) {
                return Refuse(error, "--games needs a whole number of 1 or more", v);
            }
            out.games = n;
        } else if (arg == "--seed") {
            if (!value(v)) return false;
            if (!ParseWhole(v, 0, std::numeric_limits<long long>::max(), n)) {
                return Refuse(error, "--seed needs a whole number of 0 or more", v);
            }
            out.seed = static_cast<uint64_t>(n);
            out.seedGiven = true;
        } else if (arg == "--data-dir") {
            if (!value(v)) return false;
            if (v.empty()) {
                error = "--data-dir needs a folder";
                return false;
            }
            out.dataDir = v;
        } else if (arg == "--content-dir") {
            if (!value(v)) return false;
            if (v.empty()) {
                error = "--content-dir needs a folder";
                return false;
            }
            out.contentDir = v;
        } else if (arg == "--scene") {
            if (!value(out.scene)) return false;
        } else if (arg == "--screenshot") {
            if (!value(out.screenshot)) return false;
            if (out.screenshot.empty()) {
                error = "--screenshot needs a file name";
                return false;
            }
        } else if (arg == "--category") {
            if (!value(out.category)) return false;
        } else if (arg == "--size") {
            if (!value(v)) return false;
            const auto x = v.find('x');
            long long w = 0, h = 0;
            if (x == std::string::npos || !ParseWhole(v.substr(0, x), 16, 8192, w) ||
                !ParseWhole(v.substr(x + 1), 16, 8192, h)) {
                return Refuse(error, "--size needs WIDTHxHEIGHT in pixels (16 to 8192)", v);
            }
            out.width = static_cast<int>(w);
            out.height = static_cast<int>(h);
        } else if (arg == "--autoplay") {
            out.autoplay = true;
            if (hasInline) {
                const std::string prefix = "mistake-after:";
                if (inlineValue.rfind(prefix, 0) != 0 ||
                    !ParseWhole(inlineValue.substr(prefix.size()), 0, 1000000, n)) {
                    return Refuse(error, "--autoplay takes no value or mistake-after:N", inlineValue);
                }
                out.mistakeAfter = static_cast<int>(n);
            }
#ifndef __EMSCRIPTEN__
        } else if (arg == "--export-progress") {
            if (!value(v)) return false;
            out.exportProgress = v;
        } else if (arg == "--import-progress") {
            if (!value(v)) return false;
            out.importProgress = v;
        } else if (arg == "--capture-audio") {
            if (!value(out.captureAudio)) return false;
            if (out.captureAudio.empty()) {
                error = "--capture-audio needs a file name";
                return false;
            }
        } else if (arg == "--print-scene") {
            if (!value(v)) return false;
            out.printScene = v;
        } else if (arg == "--monkey") {
            out.monkey = true;
            if (hasInline) {
                if (!ParseWhole(inlineValue, 0, 1LL << 62, n)) {
                    return Refuse(error, "--monkey takes no value or a seed", inlineValue);
                }
                out.monkeySeed = static_cast<uint64_t>(n);
            }
        } else if (arg == "--tap") {
            if (!value(v)) return false;
            ScriptedTap tap;
            if (!ParseTap(v, tap, error)) return false;
            out.taps.push_back(std::move(tap));
        } else if (arg == "--key") {
            if (!value(v)) return false;
            ScriptedChord chord;
            if (!ParseChord(v, chord, error)) return false;
            out.chords.push_back(std::move(chord));
        } else if (arg == "--record" || arg == "--replay") {
            if (!value(v)) return false;
            if (v.empty()) {
                error = arg + " needs a file name";
                return false;
            }
            (arg == "--record" ? out.record : out.replay) = v;
        } else if (arg == "--dump-scene-at") {
            if (!value(v)) return false;
            if (!ParseFrame(v, n)) {
                return Refuse(error, "--dump-scene-at needs a frame number of 1 or more", v);
            }
            out.dumpSceneAt.push_back(n);
#else
        } else if (IsDesktopTool(arg)) {
            out.desktopTool = arg;  // said before anything else, whatever follows
            return true;
#endif
        } else {
            error = "unknown option " + std::string(argv[i]);
            return false;
        }
#ifndef __EMSCRIPTEN__
        if (shaping.empty() && ShapesTheGame(arg)) shaping = arg;
#endif
    }
#ifndef __EMSCRIPTEN__
    if (!out.replay.empty() && !shaping.empty()) {
        error = "--replay plays the run as recorded and takes no " + shaping;
        return false;
    }
    if (!out.captureAudio.empty() && !out.headless) {
        error = "--capture-audio works with --headless (a window's sound goes to its device)";
        return false;
    }
#endif
    const int requests = (out.daily ? 1 : 0) + (out.category.empty() ? 0 : 1);
    if (requests > 1) {
        error = "--daily and --category cannot be combined";
        return false;
    }
    return true;
}

}  // namespace app
