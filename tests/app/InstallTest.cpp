// What a packager gets: `cmake --install` lays out bin/ and share/ so that the installed game
// finds its content and fonts wherever it is run from, and a desktop lists it with its icon.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <stb/stb_image.h>

#include "RunGame.h"

namespace fs = std::filesystem;

namespace {

// Takes a whole command line, so callers can change folder and quote paths, and hands the exit
// status back through the reference.
std::string Shell(const std::string& command, int& status) {
    std::string output;
    // In a "cd … && game" chain the redirection belongs to the last command only, so it is the
    // game's standard error that is captured.
    FILE* p = popen((command + " 2>&1").c_str(), "r");
    if (!p) return output;
    char buffer[4096];
    while (size_t n = fread(buffer, 1, sizeof buffer, p)) output.append(buffer, n);
    const int raw = pclose(p);
    // pclose returns a packed wait status: on Linux an exit with 1 arrives as 256. A shell ended
    // by a signal has no exit code and becomes -1.
    status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return output;
}

// A file that cannot be opened reads as empty text, so the searches on it fail.
std::string Read(const fs::path& path) {
    std::ifstream in(path);
    return std::string((std::istreambuf_iterator<char>(in)), {});
}

}  // namespace

TEST(Install, TheInstalledGameRunsFromAnotherFolderAndADesktopCanListIt) {
    const fs::path prefix = wgtest::FreshDir("install");
    // Shell leaves this alone when popen fails, so starting at -1 makes that case fail the check
    // below.
    int status = -1;
    const std::string installed = Shell(std::string("\"") + WG_CMAKE + "\" --install \"" + WG_BINARY_DIR + "\" --prefix \"" +
                                          prefix.string() + "\"",
                                      status);
    ASSERT_EQ(status, 0) << installed;

    for (const char* file : {"bin/wordgame", "share/wordgame/content/Categories.json", "share/wordgame/fonts/game.ttf",
                             "share/applications/wordgame.desktop", "share/icons/hicolor/256x256/apps/wordgame.png"})
        EXPECT_TRUE(fs::is_regular_file(prefix / file)) << file;
    const std::string desktop = Read(prefix / "share/applications/wordgame.desktop");
    // The leading newline ties a key to the start of its line: "TryExec=wordgame" would not
    // satisfy the Exec entry.
    for (const char* line : {"[Desktop Entry]\n", "\nType=Application\n", "\nExec=wordgame\n", "\nIcon=wordgame\n"})
        EXPECT_NE(desktop.find(line), std::string::npos) << line;
    int w = 0, h = 0, channels = 0;
    unsigned char* icon =
        stbi_load((prefix / "share/icons/hicolor/256x256/apps/wordgame.png").c_str(), &w, &h, &channels, 4);
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(w, 256);
    EXPECT_EQ(h, 256);
    EXPECT_EQ(icon[3], 0) << "the corner is clear";
    // Row 128, column 60: pixel 32828, whose alpha is byte 131315.
    EXPECT_EQ(icon[(128 * 256 + 60) * 4 + 3], 255) << "the tile is solid";
    stbi_image_free(icon);

    // From a folder that holds nothing of the game, with the build tree out of reach.
    const fs::path elsewhere = wgtest::FreshDir("install-cwd");
    // The game is called by its full path, because the cd has already left the folder the test
    // runs in.
    const std::string game = "cd \"" + elsewhere.string() + "\" && \"" + (prefix / "bin/wordgame").string() + "\"";
    EXPECT_EQ(Shell(game + " --version", status), std::string("wordgame ") + WG_VERSION + "\n");
    EXPECT_EQ(status, 0);
    const std::string played = Shell(game + " --headless --autoplay --seed 1 --frames 600 --data-dir \"" +
                                       (elsewhere / "data").string() + "\"",
                                   status);
    EXPECT_EQ(status, 0) << played;
    // Checked apart from the status, so an error logged during a run that still exits with 0 is
    // caught.
    EXPECT_EQ(played.find("[error]"), std::string::npos) << played;
    fs::remove_all(prefix);
    fs::remove_all(elsewhere);
}
