/*
 * Checks the Folders functions in two ways. The path functions work on text alone and are compared
 * with std::filesystem over a table of awkward paths. The others run against a real temporary
 * folder holding nested folders, a working link and a dangling one.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

#include "engine/storage/Folders.h"

namespace Folders = engine::Folders;
namespace fs = std::filesystem;

namespace {
// Expected results are computed from std::filesystem, so a new path can be added here without
// writing its answers.
const char* const PATHS[] = {"", "/", "a", "a/", "a//", "/a", "//a", "a/b", "a//b", "a/b/", "/a/b", "/a/b/",
                             ".", "..", "./", "../", "a/.", "a/./", "a/..", "a/../", "a/b/..", "a/b/../", "/..",
                             "/../a", "../a", "../..", "a/../../b", "./a/./b/.", "a/./../b//c/", "/a/../..",
                             "x/y/../../..", "prefs.json", "/tmp/wg/prefs.json", "../share/wordgame/content"};
}  // namespace

// The texts are the ones the stores and the start made with std::filesystem, so paths in log
// lines and messages stay as they were.
TEST(Folders, PathTextsComeOutAsStdFilesystemGivesThem) {
    for (const char* p : PATHS) {
        SCOPED_TRACE(std::string("path \"") + p + "\"");
        EXPECT_EQ(Folders::FileName(p), fs::path(p).filename().string());
        EXPECT_EQ(Folders::Parent(p), fs::path(p).parent_path().string());
        // Purely textual, with no look at the disk: "a/b/.." becomes "a/" and "/../a" becomes
        // "/a".
        EXPECT_EQ(Folders::Normal(p), fs::path(p).lexically_normal().string());
        // An absolute right side replaces the left, so "a" with "/b" gives "/b"; an empty one adds
        // a slash, giving "a/".
        for (const char* q : {"b", "/b", "", "b/c"})
            EXPECT_EQ(Folders::Join(p, q), (fs::path(p) / q).string()) << "joined with \"" << q << "\"";
    }
}

TEST(Folders, FoldersAreMadeListedAndLinksFollowed) {
    // mkdtemp writes the unique name over the X's, so this must be a writable array.
    char dirTemplate[] = "/tmp/wordgame-folders-XXXXXX";
    ASSERT_NE(::mkdtemp(dirTemplate), nullptr);
    const std::string dir = dirTemplate;
    ASSERT_TRUE(Folders::MakeAll(dir + "/a/b//c/"));
    EXPECT_TRUE(Folders::IsFolder(dir + "/a/b/c"));
    EXPECT_TRUE(Folders::MakeAll(dir + "/a/b")) << "a folder already there is no failure";
    // A relative target is resolved from the link's own folder, not the current directory, and
    // ReadLink must return it unresolved.
    ASSERT_EQ(::symlink("a/b", (dir + "/link").c_str()), 0);
    ASSERT_EQ(::symlink("nowhere", (dir + "/dangling").c_str()), 0);
    std::string target;
    EXPECT_TRUE(Folders::IsLink(dir + "/link"));
    EXPECT_TRUE(Folders::ReadLink(dir + "/link", target));
    EXPECT_EQ(target, "a/b");
    EXPECT_FALSE(Folders::ReadLink(dir + "/a", target));
    EXPECT_TRUE(Folders::IsFolder(dir + "/link"));
    // Exists follows the link to its missing target, while NameExists asks only about the entry
    // itself.
    EXPECT_FALSE(Folders::Exists(dir + "/dangling"));
    EXPECT_TRUE(Folders::NameExists(dir + "/dangling"));
    std::vector<std::string> names = Folders::Names(dir);
    // Sorted because the listing's order is not part of what is checked.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"a", "dangling", "link"}));
    EXPECT_TRUE(Folders::Names(dir + "/missing").empty());
    EXPECT_FALSE(Folders::MakeAll(dir + "/dangling/x")) << "a folder cannot be made under a dangling link";
    EXPECT_EQ(Folders::Current(), fs::current_path().string());
    fs::remove_all(dir);
}
