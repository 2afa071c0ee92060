// The engine log: information and error lines to standard error, or to a capture for tests.
// Not thread-safe by design: everything runs on the main thread.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {

enum class LogLevel { Info, Error };

struct LogLine {
    LogLevel level;
    std::string text;
};

class Log {
public:
    static void Info(const std::string& text);
    static void Error(const std::string& text);
    static void Write(LogLevel level, const std::string& text);
    // Silences the standard error output (the capture still records).
    static void SetQuiet(bool quiet);
};

// Records every line while alive; nests (the innermost capture records, outer ones too).
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;
    const std::vector<LogLine>& Lines() const { return _lines; }
    bool Contains(const std::string& fragment) const;
    bool ContainsError(const std::string& fragment) const;
    int Count(const std::string& fragment) const;
    void Clear() { _lines.clear(); }

private:
    friend class Log;
    std::vector<LogLine> _lines;
    LogCapture* _outer = nullptr;
};

}  // namespace engine
