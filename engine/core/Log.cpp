/*
 * Delivers each line to the live captures, or to standard error when there are none and the log is
 * not quiet. Captures form a linked list from the innermost outwards, headed by Log::_capture.
 */
#include "engine/core/Log.h"

#include <cstdio>

namespace engine {

std::string& Log::Buffer() {
    static std::string buffer;
    return buffer;
}

void Log::Append(std::string& out, std::string_view text) { out.append(text); }

void Log::Write(LogLevel level, std::string_view text) {
    // Each capture copies the text, which may lie in the shared buffer that the next line
    // overwrites.
    for (LogCapture* c = _capture; c; c = c->_outer) c->_lines.push_back({level, std::string(text)});
    if (_quiet || _capture) return;
    // A string_view need not end in a zero byte, so the length is passed.
    std::fprintf(stderr, "%s %.*s\n", level == LogLevel::Error ? "[error]" : "[info]", static_cast<int>(text.size()),
                 text.data());
}

LogCapture::LogCapture(bool record) : _linked(record) {
    if (!record) return;
    _outer = Log::_capture;
    Log::_capture = this;
}

LogCapture::~LogCapture() {
    if (!_linked) return;
    // Captures may end in any order (two harnesses in one test): unlink wherever this one is.
    if (Log::_capture == this) {
        Log::_capture = _outer;
        return;
    }
    for (LogCapture* c = Log::_capture; c; c = c->_outer) {
        if (c->_outer == this) {
            // With B inside A, ending A first makes B point to whatever A pointed to.
            c->_outer = _outer;
            return;
        }
    }
}

bool LogCapture::Contains(const std::string& fragment) const { return Count(fragment) > 0; }

bool LogCapture::ContainsError(const std::string& fragment) const {
    for (const auto& l : _lines)
        if (l.level == LogLevel::Error && l.text.find(fragment) != std::string::npos) return true;
    return false;
}

// Counts lines, not occurrences: a fragment found twice in one line adds one.
int LogCapture::Count(const std::string& fragment) const {
    int n = 0;
    for (const auto& l : _lines)
        if (l.text.find(fragment) != std::string::npos) ++n;
    return n;
}

}  // namespace engine
