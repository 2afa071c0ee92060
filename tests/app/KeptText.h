// Text kept in the source tree for tests to compare against (scene trees, game traces), and the
// first line where a fresh one differs, for a failure message a reader can act on.
#pragma once

#include <fstream>
#include <sstream>
#include <string>

namespace wgtest {

inline std::string ReadKept(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

inline std::string FirstDifference(const std::string& kept, const std::string& fresh) {
    std::istringstream a(kept), b(fresh);
    std::string la, lb;
    for (int line = 1;; ++line) {
        const bool moreA = static_cast<bool>(std::getline(a, la));
        const bool moreB = static_cast<bool>(std::getline(b, lb));
        if (!moreA && !moreB) return "(same lines; whitespace at the end differs)";
        if (!moreA || !moreB || la != lb)
            return "line " + std::to_string(line) + ":\n  kept:  " + (moreA ? la : "(end)") +
                   "\n  fresh: " + (moreB ? lb : "(end)");
    }
}

}  // namespace wgtest
