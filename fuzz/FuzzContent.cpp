// Feeds arbitrary bytes to one content file's parser and reader (the one named by
// WG_FUZZ_CONTENT), exactly as the content check and loading run them. Any problem must come
// back as a reported problem; anything else (a crash, a leak, undefined behaviour, an escaped
// exception) is a finding.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>

#include "engine/assets/Assets.h"
#include "engine/core/Errors.h"
#include "game/content/ContentCheck.h"
#include "game/scenes/GameContent.h"

namespace {
const game::ContentFile& File() {
    for (const game::ContentFile& f : game::GameContentFiles())
        if (f.name == WG_FUZZ_CONTENT) return f;
    __builtin_trap();  // the list lost a file: the target would test nothing
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::string name = std::string(WG_FUZZ_CONTENT) + ".json";
    std::shared_ptr<const engine::Json> document;
    try {
        document = std::make_shared<const engine::Json>(engine::Assets::Parse(text, name));
    } catch (const engine::FormatError& e) {
        if (std::strncmp(e.what(), name.c_str(), name.size()) != 0) __builtin_trap();  // must name the file
        return 0;
    }
    game::ContentReader reader(name);
    game::ReadContentFile(File(), document, reader);
    for (const std::string& p : reader.Problems())
        if (p.rfind(name + ": ", 0) != 0) __builtin_trap();
    return 0;
}
