#include "engine/storage/Folders.h"

#include <cerrno>

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine::Folders {

std::string Join(const std::string& a, const std::string& b) {
    if (!b.empty() && b[0] == '/') return b;
    if (a.empty() || a.back() == '/') return a + b;
    return a + "/" + b;
}

std::string FileName(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string Parent(const std::string& path) {
    if (path.find_first_not_of('/') == std::string::npos) return path;  // "" or the root alone
    size_t end = path.size();
    if (path.back() != '/') {
        const size_t slash = path.rfind('/');
        if (slash == std::string::npos) return {};
        end = slash + 1;
    }
    // Drop the separators before the last part, but not the root's.
    while (end > 1 && path[end - 1] == '/') --end;
    return end == 1 && path[0] == '/' ? std::string("/") : path.substr(0, end);
}

std::string Normal(const std::string& path) {
    if (path.empty()) return {};
    const bool absolute = path[0] == '/';
    std::vector<std::string> parts;
    bool endsInSeparator = false;
    for (size_t start = 0; start <= path.size();) {
        size_t end = path.find('/', start);
        if (end == std::string::npos) end = path.size();
        const std::string part = path.substr(start, end - start);
        const bool last = path.find_first_not_of('/', end) == std::string::npos;
        const bool followedBySeparator = end < path.size();
        start = end + 1;
        if (part.empty()) continue;
        if (part == ".") {
            endsInSeparator = true;
        } else if (part == "..") {
            if (!parts.empty() && parts.back() != "..") {
                parts.pop_back();
                endsInSeparator = true;
            } else if (!absolute) {
                parts.push_back(part);
                endsInSeparator = false;  // a trailing ".." keeps no separator
            }
        } else {
            parts.push_back(part);
            endsInSeparator = last && followedBySeparator;
        }
        if (last) break;
    }
    std::string out = absolute ? "/" : "";
    for (size_t k = 0; k < parts.size(); ++k) out += (k ? "/" : "") + parts[k];
    if (parts.empty()) return absolute ? out : ".";
    if (endsInSeparator) out += '/';
    return out;
}

bool IsFolder(const std::string& path) {
    struct stat s;
    return ::stat(path.c_str(), &s) == 0 && S_ISDIR(s.st_mode);
}

bool Exists(const std::string& path) {
    struct stat s;
    return ::stat(path.c_str(), &s) == 0;
}

bool NameExists(const std::string& path) {
    struct stat s;
    return ::lstat(path.c_str(), &s) == 0;
}

bool IsLink(const std::string& path) {
    struct stat s;
    return ::lstat(path.c_str(), &s) == 0 && S_ISLNK(s.st_mode);
}

bool ReadLink(const std::string& path, std::string& target) {
    std::string buffer(256, '\0');
    for (;;) {
        const ssize_t n = ::readlink(path.c_str(), buffer.data(), buffer.size());
        if (n < 0) return false;
        if (static_cast<size_t>(n) < buffer.size()) {
            target.assign(buffer.data(), static_cast<size_t>(n));
            return true;
        }
        buffer.resize(buffer.size() * 2);
    }
}

bool MakeAll(const std::string& path) {
    if (path.empty()) {
        errno = ENOENT;
        return false;
    }
    // Mostly there already (every save asks): one look, where a failing mkdir per part costs
    // much more in the browser's file system.
    if (IsFolder(path)) return true;
    for (size_t end = path.find_first_not_of('/');; end = path.find_first_not_of('/', end)) {
        if (end == std::string::npos) return true;
        end = path.find('/', end);
        const std::string folder = path.substr(0, end);
        if (::mkdir(folder.c_str(), 0777) != 0 && (errno != EEXIST || !IsFolder(folder))) {
            if (errno == EEXIST) errno = ENOTDIR;
            return false;
        }
        if (end == std::string::npos) return true;
    }
}

std::vector<std::string> Names(const std::string& folder) {
    std::vector<std::string> names;
    DIR* dir = ::opendir(folder.c_str());
    if (!dir) return names;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        if (name != "." && name != "..") names.push_back(name);
    }
    ::closedir(dir);
    return names;
}

std::string Current() {
    std::string buffer(256, '\0');
    while (!::getcwd(buffer.data(), buffer.size())) {
        if (errno != ERANGE) return {};
        buffer.resize(buffer.size() * 2);
    }
    return buffer.c_str();
}

}  // namespace engine::Folders
