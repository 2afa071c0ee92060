#include "engine/input/KeyNames.h"

#include <array>
#include <cctype>

namespace engine {
namespace {

struct OtherName {
    const char* name;
    Key key;
};
constexpr std::array<OtherName, 5> OTHER_NAMES = {{{"Esc", Key::Escape},
                                                   {"Enter", Key::Return},
                                                   {"LeftControl", Key::LeftControl},
                                                   {"RightControl", Key::RightControl},
                                                   {"Ctrl", Key::LeftControl}}};

bool SameIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

}  // namespace

const char* KeyName(Key k) {
    static constexpr const char* LETTERS[] = {"A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M",
                                              "N", "O", "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z"};
    if (k >= Key::A && k <= Key::Z) return LETTERS[static_cast<int>(k) - static_cast<int>(Key::A)];
    switch (k) {
    case Key::Space: return "Space";
    case Key::Return: return "Return";
    case Key::Escape: return "Escape";
    case Key::LeftControl: return "LCtrl";
    case Key::RightControl: return "RCtrl";
    case Key::Left: return "Left";
    case Key::Right: return "Right";
    case Key::Up: return "Up";
    case Key::Down: return "Down";
    default: return "None";
    }
}

bool KeyFromName(std::string_view name, Key& out) {
    for (int i = static_cast<int>(Key::A); i < static_cast<int>(Key::Count); ++i) {
        const auto k = static_cast<Key>(i);
        if (SameIgnoringCase(name, KeyName(k))) {
            out = k;
            return true;
        }
    }
    for (const OtherName& other : OTHER_NAMES)
        if (SameIgnoringCase(name, other.name)) {
            out = other.key;
            return true;
        }
    return false;
}

std::string KnownKeyNames() {
    return "A to Z, Space, Return, Escape, LCtrl, RCtrl, Left, Right, Up, Down";
}

}  // namespace engine
