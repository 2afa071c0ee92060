// Key names as a person types them on a command line or reads them in a recorded run ("A",
// "Escape", "LCtrl"), and back. Matching ignores case; a few common other spellings are taken
// ("Esc", "Enter", "LeftControl"), the names written are always the short ones.
#pragma once

#include <string>
#include <string_view>

#include "engine/input/Input.h"

namespace engine {

// The short name of `k`; "None" for Key::None and anything past the last key.
const char* KeyName(Key k);
// False when `name` names no key.
bool KeyFromName(std::string_view name, Key& out);
// Every name KeyFromName takes, short ones only, for error messages.
std::string KnownKeyNames();

}  // namespace engine
