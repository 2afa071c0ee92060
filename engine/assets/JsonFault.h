// Words a fault in a JSON text the way the content reader has always worded it (the words of
// nlohmann-json 3.11, which read the content before RapidJSON did): "parse error at line 1,
// column 9: syntax error while parsing object key - unexpected '}'; expected string literal",
// "number overflow parsing '1e400'". The reader finds the fault; this only words it, re-reading
// the text up to the fault one token at a time.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine::detail {

// Where the reader stopped, by what it expected there.
enum class JsonFault {
    Empty,          // no value at all
    AfterRoot,      // something after the document's one value
    BadValue,       // no value where one must stand
    BadKey,         // no key where an object's member must start
    MissingColon,   // no ':' after a key
    ObjectNotEnded, // neither ',' nor '}' after a member
    ListNotEnded,   // neither ',' nor ']' after an item
    InToken,        // a malformed text or number
    NumberTooBig,   // beyond a double
};

// The words for `fault`, found by the reader at `offset` of `text`; `place` is set to the offset
// the words point at (for the file:line:column before them).
std::string JsonFaultText(std::string_view text, size_t offset, JsonFault fault, size_t& place);

}  // namespace engine::detail
