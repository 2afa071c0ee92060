// The four kinds of error the game tells apart. Each carries a message; the engine catches them
// around every callback, handler and routine step and logs them, so one fault stops one handler.
#pragma once

#include <stdexcept>
#include <string>

namespace engine {

struct InvalidOperationError : std::logic_error {
    using std::logic_error::logic_error;
};
struct OutOfRangeError : std::out_of_range {
    using std::out_of_range::out_of_range;
};
struct NotSupportedError : std::logic_error {
    using std::logic_error::logic_error;
};
// Malformed text: content files, stored values. The message names the file and the place.
struct FormatError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

}  // namespace engine
