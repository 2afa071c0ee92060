/*
 * Checks FileView, which shows a file's bytes through Data and Size, on real files in a scratch
 * folder. Open either shows the whole file or returns false and leaves the view empty, whatever it
 * held before. Moving a view, whether its bytes came from a file or were handed over with Adopt,
 * must leave those bytes at the same address.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <utility>

#include <unistd.h>

#include "engine/core/FileView.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// The process id keeps test processes running side by side out of each other's files. The tests
// share this folder, and each one creates it again and removes it at its end.
fs::path Scratch() {
    const fs::path dir = fs::temp_directory_path() / ("wg-fileview-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    return dir;
}

// Returns void because ASSERT_NE leaves the function with a bare return. That ends Write alone;
// the calling test goes on.
void Write(const fs::path& path, const std::string& text) {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    std::fwrite(text.data(), 1, text.size(), f);
    std::fclose(f);
}

std::string Text(const FileView& v) { return std::string(reinterpret_cast<const char*>(v.Data()), v.Size()); }

TEST(FileView, ShowsAFileWholeAndRefusesWhatIsNotOne) {
    const fs::path dir = Scratch();
    // The marker is the very last byte, so a view that shows only the beginning of the file cannot
    // compare equal.
    std::string big(70000, 'x');
    big[69999] = 'z';  // past the first pages
    Write(dir / "big.bin", big);
    Write(dir / "empty.bin", "");

    FileView view;
    ASSERT_TRUE(view.Open((dir / "big.bin").string(), 1 << 20));
    EXPECT_EQ(Text(view), big);
    ASSERT_TRUE(view.Open((dir / "empty.bin").string(), 1 << 20));
    EXPECT_EQ(view.Size(), 0u);

    // The last case has a cap of 69999 for a file of 70000 bytes, one byte too small.
    struct Case {
        const char* what;
        std::string path;
        size_t cap;
    } refused[] = {
        {"missing", (dir / "none.bin").string(), 1 << 20},
        {"a folder", dir.string(), 1 << 20},
        {"over the cap", (dir / "big.bin").string(), 69999},
    };
    for (const Case& c : refused) {
        // A good view is opened again before each refusal, so there is something the failed Open
        // has to let go of.
        ASSERT_TRUE(view.Open((dir / "big.bin").string(), 1 << 20));
        EXPECT_FALSE(view.Open(c.path, c.cap)) << c.what;
        EXPECT_EQ(view.Data(), nullptr) << c.what << ": the old view must be gone";
        EXPECT_EQ(view.Size(), 0u) << c.what;
    }
    fs::remove_all(dir);
}

TEST(FileView, MovingKeepsTheBytesWhereTheyAre) {
    const fs::path dir = Scratch();
    Write(dir / "a.bin", "mapped bytes");
    FileView mapped;
    ASSERT_TRUE(mapped.Open((dir / "a.bin").string(), 1024));
    FileView adopted;
    adopted.Adopt({'o', 'w', 'n'});
    for (FileView* source : {&mapped, &adopted}) {
        const std::string before = Text(*source);
        // The address and the text are taken before the move, since the source is empty
        // afterwards.
        const uint8_t* at = source->Data();
        FileView moved(std::move(*source));
        EXPECT_EQ(moved.Data(), at) << before;  // readers keep pointers into the bytes
        EXPECT_EQ(Text(moved), before);
        EXPECT_EQ(source->Size(), 0u);
        FileView assigned;
        assigned = std::move(moved);
        EXPECT_EQ(Text(assigned), before);
    }
    fs::remove_all(dir);
}

}  // namespace
}  // namespace engine
