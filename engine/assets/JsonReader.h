// The one reader of every JSON text the game takes in (content, the preference file, tools):
// a small reader of its own builds engine::Json, and what stops it is worded as the content
// reader has always worded it (see JsonLexer.h). No value deeper than `maxDepth` is ever built.
#pragma once

#include <optional>
#include <string>

#include "engine/assets/Json.h"

namespace engine {

struct JsonReadFault {
    enum class Kind {
        Syntax,       // words: "parse error at line 1, column 9: syntax error while parsing ..."
        Overflow,     // words: "number overflow parsing '1e400'"
        TooDeep,      // words: "nested deeper than 32 levels"
        RepeatedKey,  // words: the key's place, as "colors.success" or "[0].k"
    };
    Kind kind = Kind::Syntax;
    size_t offset = 0;  // where in the text the words point (not for RepeatedKey)
    std::string words;
};

// Whether a key given twice in one object is a fault, or keeps its last value at its first
// place (as a plain object store reads it).
enum class RepeatedKeys { Refuse, KeepLast };

// Whether a document nested deeper than `maxDepth` is a fault (told before any other), or read
// to its end with what lies deeper left out of it (as a store that looks no deeper reads it).
enum class Deeper { Refuse, LeaveOut };

// Reads `text` into `out`; the fault that stopped it, if any (`out` is then unspecified). A
// syntax fault anywhere is told before a repeated key.
std::optional<JsonReadFault> ReadJson(const std::string& text, Json& out, int maxDepth, RepeatedKeys keys,
                                      Deeper deeper = Deeper::Refuse);

}  // namespace engine
