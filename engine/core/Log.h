// The engine log: information and error lines to standard error, or to a capture for tests.
// A line is formatted only when something will write it (Writes()), into one reused buffer, so
// logging in play costs no allocation once that buffer has grown. Parts are text (C strings,
// std::string, std::string_view), single characters and integers.
// Not thread-safe by design: everything runs on the main thread.
#pragma once

#include <charconv>
#include <concepts>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Error };

struct LogLine {
    LogLevel level;
    std::string text;
};

class LogCapture;

class Log {
public:
    static void Info(const std::string& text) { Write(LogLevel::Info, text); }
    static void Error(const std::string& text) { Write(LogLevel::Error, text); }
    // The line is the parts one after another, formatted only when it will be written.
    template <class... Parts>
    static void Info(const Parts&... parts) {
        Compose(LogLevel::Info, parts...);
    }
    template <class... Parts>
    static void Error(const Parts&... parts) {
        Compose(LogLevel::Error, parts...);
    }
    static void Write(LogLevel level, std::string_view text);
    // Whether a line would go anywhere: a capture records it or standard error shows it.
    static bool Writes() { return _capture || !_quiet; }
    // Silences the standard error output (the capture still records).
    static void SetQuiet(bool quiet) { _quiet = quiet; }

private:
    friend class LogCapture;

    // Out of line: inlined with literal parts, GCC 12 warns falsely (-Wrestrict) about the copy.
    static void Append(std::string& out, std::string_view text);
    static void Append(std::string& out, const char* text) { Append(out, std::string_view(text)); }
    static void Append(std::string& out, char c) { Append(out, std::string_view(&c, 1)); }
    template <std::integral T>
        requires(!std::same_as<T, bool> && !std::same_as<T, char>)
    static void Append(std::string& out, T value) {
        char digits[24];
        const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
        Append(out, std::string_view(digits, static_cast<size_t>(end - digits)));
    }
    template <class... Parts>
    static void Compose(LogLevel level, const Parts&... parts) {
        if (!Writes()) return;
        std::string& line = Buffer();
        line.clear();
        (Append(line, parts), ...);
        Write(level, line);
    }
    static std::string& Buffer();

    static inline LogCapture* _capture = nullptr;
    static inline bool _quiet = false;
};

// Records every line while alive; nests (the innermost capture records, outer ones too). One made
// with record = false records nothing and does not silence standard error.
class LogCapture {
public:
    explicit LogCapture(bool record = true);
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
    bool _linked = false;
};

}  // namespace engine
