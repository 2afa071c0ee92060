// UTF-8, the one encoding of every text the game shows or stores: decoding a code point (malformed
// bytes read as U+FFFD), encoding one, and stepping over whole characters. No normalisation.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

constexpr uint32_t REPLACEMENT_CHARACTER = 0xFFFD;

// Reads the code point starting at `pos` and moves `pos` past it. A malformed or truncated
// sequence reads as U+FFFD and consumes one byte, so decoding always moves on. At or past the
// end it returns 0 and leaves `pos` alone.
uint32_t DecodeUtf8(std::string_view text, size_t& pos);

// Appends the UTF-8 bytes of `cp` (at most U+10FFFF).
void AppendUtf8(std::string& out, uint32_t cp);
inline std::string EncodeUtf8(uint32_t cp) {
    std::string s;
    AppendUtf8(s, cp);
    return s;
}

// The bytes of the character whose lead byte is at `i`, from the lead byte alone and never past
// the end, so stepping by it never splits a character (1 at or past the end).
size_t Utf8CharacterLength(std::string_view text, size_t i);
// How many characters `text` holds, stepping as Utf8CharacterLength does.
size_t Utf8CharacterCount(std::string_view text);

}  // namespace engine
