#include "engine/core/Log.h"

#include <cstdio>

namespace engine {
namespace {
LogCapture* g_capture = nullptr;
bool g_quiet = false;
}  // namespace

void Log::Info(const std::string& text) { Write(LogLevel::Info, text); }
void Log::Error(const std::string& text) { Write(LogLevel::Error, text); }
void Log::SetQuiet(bool quiet) { g_quiet = quiet; }

void Log::Write(LogLevel level, const std::string& text) {
    for (LogCapture* c = g_capture; c; c = c->_outer) c->_lines.push_back({level, text});
    if (g_quiet || g_capture) return;
    std::fprintf(stderr, "%s %s\n", level == LogLevel::Error ? "[error]" : "[info]", text.c_str());
}

LogCapture::LogCapture() : _outer(g_capture) { g_capture = this; }
LogCapture::~LogCapture() {
    // Captures may end in any order (two harnesses in one test): unlink wherever this one is.
    if (g_capture == this) {
        g_capture = _outer;
        return;
    }
    for (LogCapture* c = g_capture; c; c = c->_outer) {
        if (c->_outer == this) {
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

int LogCapture::Count(const std::string& fragment) const {
    int n = 0;
    for (const auto& l : _lines)
        if (l.text.find(fragment) != std::string::npos) ++n;
    return n;
}

}  // namespace engine
