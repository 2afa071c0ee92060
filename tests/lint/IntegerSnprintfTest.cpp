// The browser build's snprintf writes integers and text only (its float printing would cost the
// download more than the game's own decimal formatter): a float conversion there would trap. This
// reads every source file and names snprintf calls whose format is no literal or converts a float.
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "tests/lint/SourceFiles.h"

namespace {
std::vector<std::string> Offenders() {
    // The format is the third argument: snprintf(out, size, "...".
    const std::regex call(R"(snprintf\s*\([^,;]*,[^,;]*,\s*("(?:[^"\\]|\\.)*")?)");
    const std::regex floatConversion(R"(%[-+ #0]*[0-9*]*(\.[0-9*]*)?[lL]?[aAeEfFgG])");
    std::vector<std::string> found;
    lint::ForEachSource([&](const std::string& path, const std::string& text) {
        for (auto m = std::sregex_iterator(text.begin(), text.end(), call); m != std::sregex_iterator(); ++m) {
            const size_t at = static_cast<size_t>(m->position());
            const size_t lineStart = text.rfind('\n', at) + 1;  // npos + 1 is 0
            const std::string before = text.substr(lineStart, at - lineStart);
            // Comments, vsnprintf (the C library's own, whole) and the browser build's definition.
            if (before.find("//") != std::string::npos || (!before.empty() && before.back() == 'v') ||
                before.find("extern") != std::string::npos)
                continue;
            const std::string format = (*m)[1].str();
            // %% is a literal percent sign, not a conversion.
            const std::string conversions = std::regex_replace(format, std::regex("%%"), "");
            if (!format.empty() && !std::regex_search(conversions, floatConversion)) continue;
            found.push_back(lint::Place(path, text, at));
        }
    });
    return found;
}
}  // namespace

TEST(IntegerSnprintf, NoFloatConversionsOrUnknownFormats) {
    const std::vector<std::string> offenders = Offenders();
    EXPECT_TRUE(offenders.empty()) << "write decimals with engine/text/DecimalFormat.h, integers and text only here:"
                                   << lint::Listed(offenders);
}
