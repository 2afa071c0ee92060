#include "engine/assets/Assets.h"

#include <errno.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>

#include "engine/assets/JsonReader.h"
#include "engine/core/Errors.h"

namespace engine {
namespace {
struct Place {
    size_t line = 1, column = 1;
};

Place PlaceOf(const std::string& text, size_t offset) {
    Place p;
    const size_t end = std::min(offset, text.size());
    for (size_t i = 0; i < end; ++i) {
        if (text[i] == '\n') {
            ++p.line;
            p.column = 1;
        } else {
            ++p.column;
        }
    }
    return p;
}
}  // namespace

std::string Assets::PathOf(const std::string& name) const {
    return (_dir.empty() ? std::string() : _dir + "/") + name + ".json";
}

Json Assets::Parse(const std::string& text, const std::string& fileName) {
    Json document;
    const std::optional<JsonReadFault> fault = ReadJson(text, document, MAX_DEPTH, RepeatedKeys::Refuse);
    if (!fault) return document;
    if (fault->kind == JsonReadFault::Kind::RepeatedKey)
        throw FormatError(fileName + ": " + fault->words + ": the key is given twice in one object (only the last would count)");
    const auto [line, column] = PlaceOf(text, fault->offset);
    throw FormatError(fileName + ":" + std::to_string(line) + ":" + std::to_string(column) + ": " + fault->words);
}

bool Assets::ReadFile(const std::string& path, std::string& text) {
    // Straight into the text, one read for a content file's size: no stream buffers at start-up.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    std::string read;
    char chunk[16384];
    for (;;) {
        const ssize_t n = ::read(fd, chunk, sizeof chunk);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            ::close(fd);
            return false;  // a folder, or a read that failed
        }
        if (n == 0) break;
        read.append(chunk, static_cast<size_t>(n));
    }
    ::close(fd);
    text = std::move(read);
    return true;
}

std::shared_ptr<const Json> Assets::Document(const std::string& name) {
    if (auto it = _cache.find(name); it != _cache.end()) return it->second;
    const std::string path = PathOf(name);
    std::string text;
    if (!ReadFile(path, text)) throw FormatError(path + ": cannot be read (missing content?)");
    auto document = std::make_shared<const Json>(Parse(text, path));
    _cache.emplace(name, document);
    return document;
}

}  // namespace engine
