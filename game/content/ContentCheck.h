// Checks the content files of a folder the way loading does, and reports every problem at
// once as "file: place: problem" lines. An empty result means the content is sound.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Json.h"
#include "engine/core/Math.h"
#include "game/content/ContentReader.h"

namespace engine {
class Assets;
}

namespace game {

// One content file the game loads by name, with the reader loading uses. Records read without a
// problem are kept for loading to take as they are: the check is the first read of every file.
struct ContentFile {
    std::string name;
    RecordsReader read;
    KeptRecords* kept;
};

template <class T>
ContentFile ContentFileOf(std::string name) {
    return {std::move(name), &ReadRecordsOf<T>, &KeptRecordsOf<T>()};
}

// Reads `document` as `file`'s records, into `reader`'s problems; keeps them when sound.
void ReadContentFile(const ContentFile& file, const std::shared_ptr<const engine::Json>& document, ContentReader& reader);

std::vector<std::string> CheckContent(const std::string& contentDir, const std::vector<ContentFile>& files);
// The same through `assets`, whose documents (parsed once) loading then uses.
std::vector<std::string> CheckContent(engine::Assets& assets, const std::vector<ContentFile>& files);
// One file of such a check, its problems added to `problems`: a check can be spread over frames.
void CheckContentFile(engine::Assets& assets, const ContentFile& file, std::vector<std::string>& problems);

// Text must stand out from what lies behind it by this much (WCAG 2, normal-size text).
inline constexpr float MIN_TEXT_CONTRAST = 4.5f;
// The WCAG 2 contrast ratio of `text` on `back`, 1 to 21; a translucent `text` is laid over
// `back` first, and `back` is taken as opaque.
float ContrastRatio(const engine::Color& text, const engine::Color& back);
// Records "<what> #RRGGBB on #RRGGBB measure N:1, below 4.5:1" at `place` when it is.
void RequireTextContrast(ContentReader& reader, const Place& place, const std::string& what, const engine::Color& text,
                         const engine::Color& back);

}  // namespace game
