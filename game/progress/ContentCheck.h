// Checks the content files of a folder the way loading does, and reports every problem at
// once as "file: place: problem" lines. An empty result means the content is sound.
#pragma once

#include <string>
#include <vector>

namespace game {

std::vector<std::string> CheckContent(const std::string& contentDir);

}  // namespace game
