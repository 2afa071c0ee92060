// GCC 12 destroys twice the temporaries made inside a co_await expression; a lambda handed to a
// routine factory there is a double free waiting for a capture that owns memory. The sources
// must build such routines into a local first. This reads every source file and names offenders.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {
std::vector<std::string> Offenders() {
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
            for (size_t at = text.find("co_await"); at != std::string::npos; at = text.find("co_await", at + 8)) {
                const size_t lineStart = text.rfind('\n', at) + 1;  // npos + 1 is 0
                if (text.substr(lineStart, at - lineStart).find("//") != std::string::npos) continue;
                const size_t end = text.find(';', at);
                const std::string expression = text.substr(at, end == std::string::npos ? 0 : end - at);
                if (expression.find('[') == std::string::npos) continue;
                const long line = std::count(text.begin(), text.begin() + static_cast<long>(at), '\n') + 1;
                found.push_back(fs::relative(entry.path(), WG_SOURCE_DIR).string() + ":" + std::to_string(line));
            }
        }
    }
    return found;
}
}  // namespace

TEST(CoAwait, NoLambdaTemporariesInsideAwaitExpressions) {
    const std::vector<std::string> offenders = Offenders();
    std::string list;
    for (const auto& o : offenders) list += "\n  " + o;
    EXPECT_TRUE(offenders.empty()) << "build these routines into a local before awaiting them:" << list;
}
