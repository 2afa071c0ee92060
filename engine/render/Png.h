// Writes an Image as a PNG file (straight RGBA, 8 bits a channel). Does not read PNG files.
#pragma once

#include <string>

#include "engine/render/Rasterizer.h"

namespace engine {

// False with a reason naming the file when the image is empty or the file cannot be written.
bool WritePng(const std::string& path, const Image& image, std::string& error);

}  // namespace engine
