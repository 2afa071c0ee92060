// The browser build's snprintf writes integers and text only (its float printing would cost the
// download more than the game's own decimal formatter): a float conversion there would trap. This
// reads every source file and names snprintf calls whose format is no literal or converts a float.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {
std::vector<std::string> Offenders() {
    // The format is the third argument: snprintf(out, size, "...".
    const std::regex call(R"(snprintf\s*\([^,;]*,[^,;]*,\s*("(?:[^"\\]|\\.)*")?)");
    const std::regex floatConversion(R"(%[-+ #0]*[0-9*]*(\.[0-9*]*)?[lL]?[aAeEfFgG])");
    std::vector<std::string> found;
    for (const char* folder : {"engine", "game", "platform", "app"}) {
        const fs::path root = fs::path(WG_SOURCE_DIR) / folder;
        if (!fs::exists(root)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(root)) {
            const auto ext = entry.path().extension();
            if (ext != ".cpp" && ext != ".h") continue;
            std::ifstream in(entry.path());
            std::stringstream buffer;
            buffer << in.rdbuf();
            const std::string text = buffer.str();
            for (auto m = std::sregex_iterator(text.begin(), text.end(), call); m != std::sregex_iterator(); ++m) {
                const auto at = text.begin() + m->position();
                const size_t lineStart = text.rfind('\n', static_cast<size_t>(m->position())) + 1;  // npos + 1 is 0
                const std::string before = text.substr(lineStart, static_cast<size_t>(m->position()) - lineStart);
                // Comments, vsnprintf (the C library's own, whole) and the browser build's definition.
                if (before.find("//") != std::string::npos || (!before.empty() && before.back() == 'v') ||
                    before.find("extern") != std::string::npos)
                    continue;
                const std::string format = (*m)[1].str();
                // %% is a literal percent sign, not a conversion.
                const std::string conversions = std::regex_replace(format, std::regex("%%"), "");
                if (!format.empty() && !std::regex_search(conversions, floatConversion)) continue;
                const long line = std::count(text.begin(), at, '\n') + 1;
                found.push_back(fs::relative(entry.path(), WG_SOURCE_DIR).string() + ":" + std::to_string(line));
            }
        }
    }
    return found;
}
}  // namespace

TEST(IntegerSnprintf, NoFloatConversionsOrUnknownFormats) {
    const std::vector<std::string> offenders = Offenders();
    std::string list;
    for (const auto& o : offenders) list += "\n  " + o;
    EXPECT_TRUE(offenders.empty()) << "write decimals with engine/text/DecimalFormat.h, integers and text only here:"
                                   << list;
}
