// Every picture in docs/ is drawn again from its line in docs/pictures.txt and compared with the
// kept file, and every kept picture has a line (or is one of the menu's, which its picture test
// draws and compares).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "KeptPicture.h"
#include "RunGame.h"

namespace fs = std::filesystem;

namespace {

struct Recipe {
    std::string name;
    std::string options;
};

std::vector<Recipe> Recipes() {
    std::vector<Recipe> recipes;
    std::ifstream in(wgtest::DOCS + "pictures.txt");
    for (std::string line; std::getline(in, line);) {
        std::istringstream words(line);
        Recipe r;
        if (!(words >> r.name) || r.name[0] == '#') continue;
        std::getline(words, r.options);
        recipes.push_back(r);
    }
    return recipes;
}

TEST(DocsPictures, EachIsWhatTheGameDrawsToday) {
    const std::vector<Recipe> recipes = Recipes();
    ASSERT_FALSE(recipes.empty()) << "docs/pictures.txt lists no picture";
    const fs::path dir = wgtest::FreshDir("docs-pictures");
    for (const Recipe& r : recipes) {
        SCOPED_TRACE(r.name + ":" + r.options);
        const fs::path data = dir / "data";
        fs::remove_all(data);
        fs::create_directories(data);
        const fs::path shot = dir / r.name;
        // Run from the source folder, as scripts/pictures does: a recipe may name a fixture.
        wgtest::RunGame("--headless --size 540x960 --seed 1 --now 2025-03-01T20:00 --data-dir " + data.string() + " " +
                            r.options + " --screenshot " + shot.string(),
                        "cd " + std::string(WG_SOURCE_DIR) + " &&");
        const engine::Image drawn = wgtest::LoadPng(shot.string());
        ASSERT_FALSE(drawn.rgba.empty()) << "the recipe drew nothing";
        wgtest::ExpectLikeKeptPicture(drawn, r.name);
    }
    fs::remove_all(dir);
}

TEST(DocsPictures, EveryKeptPictureHasARecipe) {
    std::set<std::string> listed;
    for (const Recipe& r : Recipes()) listed.insert(r.name);
    for (const auto& entry : fs::directory_iterator(wgtest::DOCS)) {
        const std::string name = entry.path().filename().string();
        if (entry.path().extension() != ".png" || name.rfind("menu", 0) == 0) continue;  // the menu's: MenuPicture
        EXPECT_TRUE(listed.count(name)) << "docs/" << name << " has no line in docs/pictures.txt";
    }
}

}  // namespace
