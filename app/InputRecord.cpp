/*
 * Writes and reads the text form of a recorded run: a line naming the format, head lines for how
 * the run was launched, then a line for each frame, followed by that frame's size change and input
 * events. WriteRecordHead and WriteRecordedFrame print what ReadInputRecord parses, so a change on
 * one side needs its match on the other. The reader stops at the first line it cannot take, and
 * hands over the record only when the whole file has passed.
 */
#include "InputRecord.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <sstream>

#include "engine/input/KeyNames.h"
#include "engine/storage/PrefStore.h"

namespace app {
namespace {
using engine::InputEvent;

// The reader compares the whole line, so changing this text makes it refuse the records written
// before.
constexpr const char* FIRST_LINE = "wordgame input record 1";

// Names and values share a line with other fields, so a raw tab or line feed in them would split
// the line in the wrong place. The backslash is doubled so that Unescape can tell a real one from
// an escape.
std::string Escape(const std::string& s) {
    std::string out;
    for (const char c : s) {
        if (c == '\\') out += "\\\\";
        else if (c == '\t') out += "\\t";
        else if (c == '\n') out += "\\n";
        else out += c;
    }
    return out;
}

bool Unescape(const std::string& s, std::string& out) {
    out.clear();
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] != '\\') {
            out += s[i];
            continue;
        }
        // Steps on to the character after the backslash; a backslash at the very end has none and
        // is an error, as is an unknown letter after it.
        if (++i == s.size()) return false;
        if (s[i] == '\\') out += '\\';
        else if (s[i] == 't') out += '\t';
        else if (s[i] == 'n') out += '\n';
        else return false;
    }
    return true;
}

// TouchType compares against these words, so reading follows a change made here. The wheel line in
// WriteRecordedFrame spells its word itself and has to be changed along with this one.
const char* TouchWord(InputEvent::Type t) {
    switch (t) {
    case InputEvent::Type::TouchDown: return "down";
    case InputEvent::Type::TouchMove: return "move";
    case InputEvent::Type::TouchUp: return "up";
    case InputEvent::Type::TouchCancel: return "cancel";
    case InputEvent::Type::KeyDown: return "keydown";
    case InputEvent::Type::KeyUp: return "keyup";
    case InputEvent::Type::Back: return "back";
    case InputEvent::Type::FocusLost: return "focuslost";
    case InputEvent::Type::Wheel: return "wheel";
    }
    return "?";
}

bool TouchType(const std::string& word, InputEvent::Type& out) {
    // A new event type has to be added to this list too, or its lines are written but refused on
    // reading.
    for (const auto t : {InputEvent::Type::TouchDown, InputEvent::Type::TouchMove, InputEvent::Type::TouchUp,
                         InputEvent::Type::TouchCancel, InputEvent::Type::KeyDown, InputEvent::Type::KeyUp,
                         InputEvent::Type::Back, InputEvent::Type::FocusLost, InputEvent::Type::Wheel})
        if (word == TouchWord(t)) {
            out = t;
            return true;
        }
    return false;
}

// Whole words only: "12x" is no number.
template <class T>
bool Whole(const std::string& word, long long min, long long max, T& out) {
    if (word.empty()) return false;
    errno = 0;
    char* end = nullptr;
    const long long v = std::strtoll(word.c_str(), &end, 10);
    if (errno != 0 || *end != '\0' || v < min || v > max) return false;
    // The cast does not check anything, so the caller has to choose a min and max that fit T.
    out = static_cast<T>(v);
    return true;
}

bool Real(const std::string& word, double& out) {
    if (word.empty()) return false;
    errno = 0;
    char* end = nullptr;
    const double v = std::strtod(word.c_str(), &end);
    // strtod also reads "inf" and "nan" as numbers; isfinite turns them away.
    if (errno != 0 || *end != '\0' || !std::isfinite(v)) return false;
    out = v;
    return true;
}

bool Size(std::istringstream& in, int& width, int& height) {
    std::string w, h, rest;
    // The read into `rest` has to fail: a third word on the line makes it succeed, and the line is
    // refused.
    return in >> w >> h && !(in >> rest) && Whole(w, 1, 100000, width) && Whole(h, 1, 100000, height);
}

// Sets only the fields that the event's type uses: a key, a position with a wheel amount, or a
// finger with a position. On false the event may be half filled and should be dropped.
bool Event(const std::string& word, std::istringstream& in, InputEvent& e) {
    if (!TouchType(word, e.type)) return false;
    std::string a, b, c, rest;
    if (e.type == InputEvent::Type::KeyDown || e.type == InputEvent::Type::KeyUp)
        return in >> a && !(in >> rest) && engine::KeyFromName(a, e.key);
    if (e.type == InputEvent::Type::Back || e.type == InputEvent::Type::FocusLost) return !(in >> rest);
    double x = 0, y = 0;
    if (e.type == InputEvent::Type::Wheel) {
        double notches = 0;
        if (!(in >> a >> b >> c) || in >> rest || !Real(a, x) || !Real(b, y) || !Real(c, notches)) return false;
        e.position = {static_cast<float>(x), static_cast<float>(y)};
        e.wheel = static_cast<float>(notches);
        return true;
    }
    if (!(in >> a >> b >> c) || in >> rest || !Whole(a, 0, 1 << 20, e.fingerId) || !Real(b, x) || !Real(c, y))
        return false;
    e.position = {static_cast<float>(x), static_cast<float>(y)};
    return true;
}

}  // namespace

std::vector<RecordedPref> StoredPrefs(const engine::PrefStore& store) {
    std::vector<RecordedPref> prefs;
    // The kind is kept beside the value because the dump gives numbers as text too, and
    // RestorePrefs needs it to choose the setter.
    for (const auto& [key, value] : store.Dump()) prefs.push_back({key, store.HoldsText(key), value});
    return prefs;
}

// Sets the recorded keys and removes nothing, so other keys already in the store stay. Int values
// that came from a file have passed the range check in ReadInputRecord before atoi sees them.
void RestorePrefs(const std::vector<RecordedPref>& prefs, engine::PrefStore& store) {
    for (const RecordedPref& p : prefs) {
        if (p.text) store.SetString(p.key, p.value);
        else store.SetInt(p.key, std::atoi(p.value.c_str()));
    }
}

void WriteRecordHead(std::FILE* file, const InputRecord& head) {
    std::fprintf(file, "%s\nseed %llu\nclock %lld\nsize %d %d\n", FIRST_LINE, static_cast<unsigned long long>(head.seed),
                 static_cast<long long>(head.clock), head.width, head.height);
    // Left out when empty; the reader then keeps the field's default. The seed, clock and size
    // lines above are required instead.
    if (!head.scene.empty()) std::fprintf(file, "scene %s\n", Escape(head.scene).c_str());
    if (!head.category.empty()) std::fprintf(file, "category %s\n", Escape(head.category).c_str());
    if (head.daily) std::fputs("daily\n", file);
    if (head.continueGame) std::fputs("continue\n", file);
    std::fprintf(file, "ads %s\n", head.ads.c_str());
    for (const RecordedPref& p : head.prefs)
        std::fprintf(file, "pref %s %s\t%s\n", p.text ? "text" : "int", Escape(p.key).c_str(), Escape(p.value).c_str());
    std::fflush(file);
}

void WriteRecordedFrame(std::FILE* file, long long number, const RecordedFrame& frame, bool sizeChanged) {
    // %.17g and %.9g give back the very same double and float when read.
    std::fprintf(file, "frame %lld %.17g %lld\n", number, frame.time, static_cast<long long>(frame.clock));
    // Has to follow the frame line, because the reader gives a size line to the latest frame, or
    // to the head when there is none yet.
    if (sizeChanged) std::fprintf(file, "size %d %d\n", frame.width, frame.height);
    for (const InputEvent& e : frame.events) {
        if (e.type == InputEvent::Type::KeyDown || e.type == InputEvent::Type::KeyUp)
            std::fprintf(file, "%s %s\n", TouchWord(e.type), engine::KeyName(e.key));
        else if (e.type == InputEvent::Type::Back || e.type == InputEvent::Type::FocusLost)
            std::fprintf(file, "%s\n", TouchWord(e.type));
        else if (e.type == InputEvent::Type::Wheel)
            std::fprintf(file, "wheel %.9g %.9g %.9g\n", static_cast<double>(e.position.x),
                         static_cast<double>(e.position.y), static_cast<double>(e.wheel));
        else
            std::fprintf(file, "%s %d %.9g %.9g\n", TouchWord(e.type), e.fingerId, static_cast<double>(e.position.x),
                         static_cast<double>(e.position.y));
    }
    // Flushed after each frame, so a run that crashes still leaves its input up to the last frame
    // written.
    std::fflush(file);
}

bool ReadInputRecord(const std::string& path, InputRecord& out, std::string& error) {
    std::ifstream file(path);
    if (!file) {
        error = "cannot read " + path;
        return false;
    }
    InputRecord record;
    std::string line;
    int number = 0;
    // Returns false so that a caller can write "return fail(...)"; it holds `number` by reference
    // and so names the line being read.
    const auto fail = [&](const std::string& what) {
        error = path + " line " + std::to_string(number) + ": " + what;
        return false;
    };
    if (!std::getline(file, line) || line != FIRST_LINE) {
        number = 1;
        return fail("not a wordgame input record (it starts \"" + std::string(FIRST_LINE) + "\")");
    }
    number = 1;
    // Seen flags, since 0 is a valid seed and a valid clock and so cannot stand for a missing
    // line.
    bool seed = false, clock = false, size = false;
    while (std::getline(file, line)) {
        ++number;
        std::istringstream in(line);
        std::string word, a, b, rest;
        in >> word;
        // The rest of the line with its spaces: "scene Main Menu" gives "Main Menu", where reading
        // by words would stop at "Main".
        const std::string tail = line.size() > word.size() + 1 ? line.substr(word.size() + 1) : std::string();
        if (word.empty()) continue;
        if (word == "frame") {
            RecordedFrame f;
            long long n = 0;
            double t = 0;
            std::string c;
            if (!(in >> a >> b >> c) || in >> rest || !Whole(a, 1, std::numeric_limits<long long>::max(), n) ||
                !Real(b, t) || t < 0 || !Whole(c, std::numeric_limits<long long>::min(), std::numeric_limits<long long>::max(), f.clock))
                return fail("needs frame NUMBER SECONDS CLOCK, not \"" + line + "\"");
            // Frames count from 1 without gaps, so after four frames only number 5 is accepted. A
            // lost or doubled frame line is caught here.
            if (n != static_cast<long long>(record.frames.size()) + 1)
                return fail("frame " + std::to_string(n) + " follows frame " + std::to_string(record.frames.size()));
            f.time = t;
            // A size is written only when it changes, so each frame starts with that of the frame
            // before, and the first with the head's. A size line after it then overrides this.
            f.width = record.frames.empty() ? record.width : record.frames.back().width;
            f.height = record.frames.empty() ? record.height : record.frames.back().height;
            record.frames.push_back(std::move(f));
        } else if (word == "size") {
            int w = 0, h = 0;
            if (!Size(in, w, h)) return fail("needs size WIDTH HEIGHT, not \"" + line + "\"");
            if (record.frames.empty()) {
                record.width = w;
                record.height = h;
                size = true;
            } else {
                record.frames.back().width = w;
                record.frames.back().height = h;
            }
        } else if (InputEvent e; TouchType(word, e.type)) {
            if (record.frames.empty()) return fail("an input event before the first frame");
            if (!Event(word, in, e)) return fail("a broken input event \"" + line + "\"");
            record.frames.back().events.push_back(e);
        } else if (!record.frames.empty()) {
            // The first frame line ends the head: a seed or pref line after it is an error.
            return fail("unknown line \"" + line + "\" among the frames");
        } else if (word == "seed") {
            if (!(in >> a) || in >> rest || !Whole(a, 0, std::numeric_limits<long long>::max(), record.seed))
                return fail("needs seed NUMBER");
            seed = true;
        } else if (word == "clock") {
            if (!(in >> a) || in >> rest ||
                !Whole(a, std::numeric_limits<long long>::min(), std::numeric_limits<long long>::max(), record.clock))
                return fail("needs clock TICKS");
            clock = true;
        } else if (word == "scene" || word == "category") {
            if (!Unescape(tail, word == "scene" ? record.scene : record.category)) return fail("a broken name");
        } else if (word == "daily" || word == "continue") {
            if (in >> rest) return fail(word + " takes nothing after it");
            (word == "daily" ? record.daily : record.continueGame) = true;
        } else if (word == "ads") {
            if (!(in >> a) || in >> rest || (a != "ready" && a != "none" && a != "fail" && a != "skip"))
                return fail("needs ads ready, none, fail or skip");
            record.ads = a;
        } else if (word == "pref") {
            RecordedPref p;
            in >> a;
            const auto tab = line.find('\t');
            // Where the key starts: 4 + 1 + 3 + 1 = 9 for "pref int KEY", 10 for "text". A tab
            // before that point means there is no key, and the length tab - keyAt would wrap round
            // to a huge number. Keys are escaped, so the first tab is the separator.
            const size_t keyAt = word.size() + 1 + a.size() + 1;
            if ((a != "int" && a != "text") || tab == std::string::npos || tab < keyAt ||
                !Unescape(line.substr(keyAt, tab - keyAt), p.key) || !Unescape(line.substr(tab + 1), p.value))
                return fail("needs pref int|text KEY<tab>VALUE");
            p.text = a == "text";
            int ignored = 0;
            // Only tests that the text is an int; the number itself is thrown away and the pref
            // keeps its text.
            if (!p.text && !Whole(p.value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), ignored))
                return fail("the int pref " + p.key + " holds \"" + p.value + "\"");
            record.prefs.push_back(std::move(p));
        } else {
            return fail("unknown line \"" + line + "\"");
        }
    }
    if (!seed || !clock || !size) {
        error = path + ": the seed, clock or size line is missing";
        return false;
    }
    // Moved out only here, so a failed read leaves the caller's record untouched.
    out = std::move(record);
    return true;
}

}  // namespace app
