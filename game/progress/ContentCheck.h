// Checks the content files of a folder the way loading does, and reports every problem at
// once as "file: place: problem" lines. An empty result means the content is sound.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/progress/ContentReader.h"

namespace game {

// One content file the game loads by name, with the reader loading uses.
struct ContentFile {
    std::string name;
    std::function<void(const nlohmann::json&, ContentReader&)> read;
};

template <class T>
ContentFile ContentFileOf(std::string name) {
    return {std::move(name), [](const nlohmann::json& document, ContentReader& reader) { ReadRecords<T>(document, reader); }};
}

std::vector<std::string> CheckContent(const std::string& contentDir, const std::vector<ContentFile>& files);

}  // namespace game
