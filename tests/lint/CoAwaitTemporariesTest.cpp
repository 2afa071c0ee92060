// GCC 12 destroys twice the temporaries made inside a co_await expression; a lambda handed to a
// routine factory there is a double free waiting for a capture that owns memory. The sources
// must build such routines into a local first. This reads every source file and names offenders.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/lint/SourceFiles.h"

namespace {
std::vector<std::string> Offenders() {
    std::vector<std::string> found;
    lint::ForEachSource([&](const std::string& path, const std::string& text) {
        for (size_t at = text.find("co_await"); at != std::string::npos; at = text.find("co_await", at + 8)) {
            const size_t lineStart = text.rfind('\n', at) + 1;  // npos + 1 is 0
            if (text.substr(lineStart, at - lineStart).find("//") != std::string::npos) continue;
            const size_t end = text.find(';', at);
            const std::string expression = text.substr(at, end == std::string::npos ? 0 : end - at);
            if (expression.find('[') == std::string::npos) continue;
            found.push_back(lint::Place(path, text, at));
        }
    });
    return found;
}
}  // namespace

TEST(CoAwait, NoLambdaTemporariesInsideAwaitExpressions) {
    const std::vector<std::string> offenders = Offenders();
    EXPECT_TRUE(offenders.empty()) << "build these routines into a local before awaiting them:" << lint::Listed(offenders);
}
