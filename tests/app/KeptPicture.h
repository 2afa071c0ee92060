// Compares a drawn frame with a picture kept in docs/, so a picture that no longer shows what the
// game draws fails a test instead of misleading a reader. Small differences of rounding between
// builds pass; a changed screen does not.
#pragma once

#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "engine/render/Rasterizer.h"

extern "C" unsigned char* stbi_load(const char*, int*, int*, int*, int);
extern "C" void stbi_image_free(void*);

namespace wgtest {

inline const std::string DOCS = std::string(WG_SOURCE_DIR) + "/docs/";

// Loads a PNG as RGBA; an empty image when it cannot be read.
inline engine::Image LoadPng(const std::string& path) {
    engine::Image image;
    int channels = 0;
    unsigned char* data = stbi_load(path.c_str(), &image.width, &image.height, &channels, 4);
    if (!data) return {};
    image.rgba.assign(data, data + static_cast<size_t>(image.width) * static_cast<size_t>(image.height) * 4);
    stbi_image_free(data);
    return image;
}

// The share of pixels whose colour differs visibly (by more than 24 in a channel).
inline double DifferingShare(const engine::Image& a, const engine::Image& b) {
    if (a.width != b.width || a.height != b.height || a.rgba.empty()) return 1.0;
    size_t differing = 0;
    for (size_t i = 0; i < a.rgba.size(); i += 4)
        for (size_t c = 0; c < 3; ++c)
            if (std::abs(a.rgba[i + c] - b.rgba[i + c]) > 24) {
                ++differing;
                break;
            }
    return static_cast<double>(differing) / static_cast<double>(a.rgba.size() / 4);
}

inline void ExpectLikeKeptPicture(const engine::Image& drawn, const std::string& name) {
    const engine::Image kept = LoadPng(DOCS + name);
    ASSERT_FALSE(kept.rgba.empty()) << "cannot read docs/" << name;
    EXPECT_EQ(kept.width, drawn.width) << name;
    EXPECT_EQ(kept.height, drawn.height) << name;
    EXPECT_LT(DifferingShare(kept, drawn), 0.002)
        << "docs/" << name << " no longer shows what the game draws; if the change is meant, redraw the "
        << "pictures with scripts/pictures and commit them";
}

}  // namespace wgtest
