#include <gtest/gtest.h>

#include <string>

#include "engine/text/Utf8.h"

using namespace engine;

// Every length of encoding round-trips, and stepping by characters never splits one, even in a
// text cut short in the middle of its last character.
TEST(Utf8, EncodesWhatItDecodesAndStepsOverWholeCharacters) {
    for (const uint32_t cp : {0x41u, 0x7Fu, 0x80u, 0xE9u, 0x7FFu, 0x800u, 0x20ACu, 0xFFFDu, 0x10000u, 0x1F600u, 0x10FFFFu}) {
        const std::string bytes = EncodeUtf8(cp);
        size_t pos = 0;
        EXPECT_EQ(DecodeUtf8(bytes, pos), cp) << std::hex << cp;
        EXPECT_EQ(pos, bytes.size()) << std::hex << cp;
        EXPECT_EQ(Utf8CharacterLength(bytes, 0), bytes.size()) << std::hex << cp;
    }
    const std::string word = "CAF" + EncodeUtf8(0xC9) + EncodeUtf8(0x1F600);
    EXPECT_EQ(Utf8CharacterCount(word), 5u);
    const std::string cut = word.substr(0, word.size() - 2);
    EXPECT_EQ(Utf8CharacterLength(cut, 5), 2u);  // what is left of the last character, no more
    EXPECT_EQ(Utf8CharacterCount(cut), 5u);
}
