// Paths and folders through the system's own calls: the little of std::filesystem the stores
// and the start need (joins, a folder's names, links), without its library in the phone build.
// The texts come out as std::filesystem::path would give them.
#pragma once

#include <string>
#include <vector>

namespace engine::Folders {

// `a` / `b`: `b` itself when it is absolute, no separator added after an empty `a` or one
// ending in '/'.
std::string Join(const std::string& a, const std::string& b);
// What follows the last '/': "" for "a/b/" and "/".
std::string FileName(const std::string& path);
// The path without its last part and the separators before it: "a/b" -> "a", "/a" -> "/",
// "a" -> "", "a/b/" -> "a/b".
std::string Parent(const std::string& path);
// The text tidied as lexically_normal does: one separator at a time, no "." parts, "x/.."
// pairs and ".." straight after the root dropped; "." for what is left empty.
std::string Normal(const std::string& path);

bool IsFolder(const std::string& path);  // through links
bool Exists(const std::string& path);    // through links
bool NameExists(const std::string& path);  // the name itself, a dangling link too
bool IsLink(const std::string& path);
// Where the link `path` points, as written in it; false (errno set) when it is no link.
bool ReadLink(const std::string& path, std::string& target);
// Makes the folder and every missing one above it; false with errno set when one cannot be made.
bool MakeAll(const std::string& path);
// The names in a folder, without "." and ".."; none when it cannot be read.
std::vector<std::string> Names(const std::string& folder);
// The working folder; "" when it cannot be read.
std::string Current();

}  // namespace engine::Folders
