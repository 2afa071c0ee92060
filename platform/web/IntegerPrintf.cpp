// The browser build's snprintf writes integers and text only. The C library's own pulls in its
// long-double float printing as soon as any call site exists (the C++ library keeps one for its
// error messages); the game writes its decimals with engine/text's formatter, and a lint test
// keeps float conversions out of printf formats.
#include <cstdarg>
#include <cstddef>

extern "C" int vsniprintf(char* out, size_t size, const char* format, va_list args);

extern "C" int snprintf(char* out, size_t size, const char* format, ...) {
    va_list args;
    va_start(args, format);
    const int n = vsniprintf(out, size, format, args);
    va_end(args);
    return n;
}
