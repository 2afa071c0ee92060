#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>

#include <fcntl.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/storage/PrefStore.h"

namespace engine {
namespace fs = std::filesystem;

namespace {
bool WriteAllAndSync(const std::string& path, const std::string& data, std::string& error) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0) {
        error = std::strerror(errno);
        return false;
    }
    size_t written = 0;
    while (written < data.size()) {
        const ssize_t n = ::write(fd, data.data() + written, data.size() - written);
        if (n < 0) {
            if (errno == EINTR) continue;
            error = std::strerror(errno);
            ::close(fd);
            return false;
        }
        written += static_cast<size_t>(n);
    }
    // The new file must be on disk before it replaces the old one, or a power cut could leave
    // an empty file where the progress was.
    if (::fsync(fd) != 0) {
        error = std::strerror(errno);
        ::close(fd);
        return false;
    }
    return ::close(fd) == 0;
}
}  // namespace

FilePrefStore::FilePrefStore(std::string directory, Access access) : _directory(std::move(directory)), _access(access) {
    _path = (fs::path(_directory) / "prefs.json").string();
    Load();
}

void FilePrefStore::Load() {
    std::error_code ec;
    // A temporary file left behind is a save that never finished: the real file is still whole.
    if (_access == Access::ReadWrite) fs::remove(_path + ".tmp", ec);
    if (!fs::exists(_path, ec)) return;

    std::ifstream in(_path, std::ios::binary);
    std::stringstream buffer;
    buffer << in.rdbuf();
    std::string problem;
    std::map<std::string, Value> values;
    try {
        const auto doc = nlohmann::json::parse(buffer.str());
        if (!doc.is_object()) throw std::runtime_error("the top level is not an object");
        for (const auto& [section, isText] : {std::pair{"int", false}, std::pair{"text", true}}) {
            if (!doc.contains(section)) continue;
            const auto& entries = doc.at(section);
            if (!entries.is_object()) throw std::runtime_error(std::string("\"") + section + "\" is not an object");
            for (const auto& [key, v] : entries.items()) {
                if (isText) {
                    if (!v.is_string()) throw std::runtime_error("text value of \"" + key + "\" is not text");
                    values[key] = Value{true, 0, v.get<std::string>()};
                } else {
                    if (!v.is_number_integer() || v.get<long long>() < std::numeric_limits<int>::min() ||
                        v.get<long long>() > std::numeric_limits<int>::max())
                        throw std::runtime_error("int value of \"" + key + "\" is not a whole number");
                    values[key] = Value{false, v.get<int>(), {}};
                }
            }
        }
    } catch (const std::exception& e) {
        problem = e.what();
    }
    if (problem.empty()) {
        _values = std::move(values);
        return;
    }
    _damage = problem;
    if (_access == Access::ReadOnly) return;
    // Keep the damaged file for whoever wants to rescue it; never write over it.
    for (int n = 1; n < 10000; ++n) {
        const std::string aside = _path + ".damaged-" + std::to_string(n);
        if (fs::exists(aside, ec)) continue;
        fs::rename(_path, aside, ec);
        _damagedCopy = ec ? std::string() : aside;
        break;
    }
    Log::Error("preferences file " + _path + " is damaged (" + problem + "); " +
               (_damagedCopy.empty() ? std::string("it could not be moved aside")
                                     : "kept as " + _damagedCopy) +
               "; starting from defaults");
}

bool FilePrefStore::Save() {
    if (!_dirty) return true;
    if (_access == Access::ReadOnly) {
        Log::Error("preferences in " + _path + " were opened read-only; changes are not saved");
        return false;
    }
    nlohmann::json ints = nlohmann::json::object(), texts = nlohmann::json::object();
    for (const auto& [k, v] : _values) {
        if (v.isText) texts[k] = v.text;
        else ints[k] = v.number;
    }
    const nlohmann::json doc = {{"int", ints}, {"text", texts}};
    const std::string data = doc.dump(1) + "\n";

    std::error_code ec;
    fs::create_directories(_directory, ec);
    const std::string tmp = _path + ".tmp";
    std::string error;
    if (!WriteAllAndSync(tmp, data, error)) {
        Log::Error("could not save preferences to " + tmp + ": " + error);
        return false;
    }
    if (_failBeforeReplace) {
        _failBeforeReplace = false;
        return false;
    }
    if (std::rename(tmp.c_str(), _path.c_str()) != 0) {
        Log::Error("could not replace " + _path + ": " + std::strerror(errno));
        return false;
    }
    _dirty = false;
    return true;
}

}  // namespace engine
