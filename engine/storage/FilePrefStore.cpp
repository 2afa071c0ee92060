/*
 * Loads preferences from a JSON file once, at construction, and writes the whole set back whenever
 * a save finds changes. The constructor settles access first: it takes a folder lock or marks the
 * store read-only, and then loads. A save goes to a temporary file, which is synced and renamed
 * over the real one before the folder is synced. A non-empty `_keepOut` blocks writing for the
 * rest of the run, while `_failure` marks an error that later saves may clear. `_dirty` drops only
 * after every step has succeeded.
 */
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <limits>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/storage/PrefStore.h"

namespace engine {
namespace fs = std::filesystem;

namespace {
// Load deletes leftovers by this prefix, so it must not match the real file, the lock file or the
// damaged copies, which sit in the same folder.
constexpr const char* TMP_PREFIX = "prefs.json.tmp";
constexpr int MAX_RETRY_WAIT_SHIFT = 10;  // at most 1024 frames (about 17 s) between retries
// One-shot: the load that reaches the move consumes it through std::exchange, so later stores
// behave normally.
bool g_failNextMoveAside = false;

// Must be called before any further system call, such as close, that could overwrite errno.
std::string ErrorText() { return std::strerror(errno); }

bool WriteAllAndSync(const std::string& path, const std::string& data, std::string& error) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = ErrorText();
        return false;
    }
    size_t written = 0;
    while (written < data.size()) {
        // A write may accept only part of the data, so the loop goes on from `written`; an
        // interrupted call is simply repeated.
        const ssize_t n = ::write(fd, data.data() + written, data.size() - written);
        if (n < 0) {
            if (errno == EINTR) continue;
            error = ErrorText();
            ::close(fd);
            return false;
        }
        written += static_cast<size_t>(n);
    }
    // The new file must be on disk before it replaces the old one, or a power cut could leave
    // an empty file where the progress was.
    if (::fsync(fd) != 0) {
        error = ErrorText();
        ::close(fd);
        return false;
    }
    // Closing can still report a late write error, so it counts as a failed save, and the
    // temporary file never replaces the good one.
    if (::close(fd) != 0) {
        error = ErrorText();
        return false;
    }
    return true;
}

// The rename lives in the folder's own data; until that is on disk a power cut can undo it.
bool SyncFolder(const std::string& directory, std::string& error) {
    const int fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        error = ErrorText();
        return false;
    }
    const bool ok = ::fsync(fd) == 0;
    if (!ok) error = ErrorText();
    ::close(fd);
    return ok;
}

// The whole file, or false with errno's text when it cannot be opened or read. A missing file
// (or a folder on its path that is not one: nothing was ever saved there) reads as empty with
// `missing` set.
bool ReadWhole(const std::string& path, std::string& text, bool& missing, std::string& error) {
    missing = false;
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        // Read errno here first; a missing file then returns true with `text` untouched, and the
        // caller tells it from an empty file by `missing`.
        missing = errno == ENOENT || errno == ENOTDIR;
        error = ErrorText();
        return missing;
    }
    char buffer[8192];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            error = ErrorText();
            ::close(fd);
            return false;
        }
        text.append(buffer, static_cast<size_t>(n));
    }
    ::close(fd);
    return true;
}

// The parser stores non-negative whole numbers as unsigned, so those are compared as unsigned
// first: 2147483647 fits and 2147483648 does not. Negative ones take the signed path, and a
// fraction or a number written as 3.0 is refused.
bool FitsInt(const nlohmann::json& v) {
    if (v.is_number_unsigned()) return v.get<uint64_t>() <= static_cast<uint64_t>(std::numeric_limits<int>::max());
    if (!v.is_number_integer()) return false;
    const int64_t n = v.get<int64_t>();
    return n >= std::numeric_limits<int>::min() && n <= std::numeric_limits<int>::max();
}
}  // namespace

void FilePrefStore::FailNextMoveAsideForTest() { g_failNextMoveAside = true; }

FilePrefStore::FilePrefStore(std::string directory, Access access) : _directory(std::move(directory)), _access(access) {
    _path = (fs::path(_directory) / "prefs.json").string();
    // A read-only store never tries the lock, and its `_keepOut` is set from the start, so
    // SavesFail is true for it. The lock must come before Load, which cleans up and moves files
    // according to who holds it.
    if (_access == Access::ReadOnly) _keepOut = "preferences in " + _path + " were opened read-only";
    else TakeLock();
    Load();
}

FilePrefStore::~FilePrefStore() {
    // Nothing is saved here: changes still pending at this point are lost.
    if (_lockFd >= 0) ::close(_lockFd);  // closing releases the lock
}

// True when this store holds the lock, now or from an earlier call. Finding another holder is
// final for the run, even if that copy exits later; a lock file that could not be opened may be
// tried again by the next save.
bool FilePrefStore::TakeLock() {
    if (_lockFd >= 0) return true;
    if (_anotherCopy) return false;
    const std::string lockPath = (fs::path(_directory) / "prefs.lock").string();
    const int fd = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) return false;  // no folder yet, or not writable: the save reports that
    // Non-blocking, so a second copy starts at once instead of hanging until the first one quits.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // Taken before the close below, which may change errno.
        const bool busy = errno == EWOULDBLOCK;
        ::close(fd);
        if (busy) {
            _anotherCopy = true;
            _keepOut = "another copy of the game is using " + _directory + "; this copy will not save";
            Log::Error(_keepOut);
        }
        return false;
    }
    _lockFd = fd;
    return true;
}

// Builds a separate map and moves it in at the end, so a throw halfway leaves `_values` as it was.
// One bad entry rejects the whole file. The text section is read second, so a key present in both
// sections ends up as text.
void FilePrefStore::Parse(const std::string& text) {
    Values values;
    const auto doc = nlohmann::json::parse(text);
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
                if (!FitsInt(v)) throw std::runtime_error("int value of \"" + key + "\" is not a whole number in the int range");
                values[key] = Value{false, static_cast<int>(v.get<int64_t>()), {}};
            }
        }
    }
    _values = std::move(values);
}

// Ends in one of four ways: values loaded, nothing there yet, unreadable, or damaged. Exceptions
// from parsing stop here, so a bad file never prevents the store from being constructed. An
// existing but empty file fails to parse and counts as damaged.
void FilePrefStore::Load() {
    std::error_code ec;
    if (_lockFd >= 0) {
        // Holding the lock, no other copy is saving: any temporary file is a save that never
        // finished, and the real file is still whole.
        for (const auto& entry : fs::directory_iterator(_directory, ec))
            if (entry.path().filename().string().rfind(TMP_PREFIX, 0) == 0) fs::remove(entry.path(), ec);
    }
    std::string text, error;
    bool missing = false;
    if (!ReadWhole(_path, text, missing, error)) {
        _unreadable = error;
        if (_access == Access::ReadOnly) return;
        _keepOut = "preferences file " + _path + " cannot be read (" + error +
                   "); it is left as it is and this run will not save";
        Log::Error(_keepOut);
        return;
    }
    if (missing) return;

    std::string problem;
    try {
        Parse(text);
        return;
    } catch (const std::exception& e) {
        problem = e.what();
    }
    // Damage is recorded before the read-only exit, so such a caller can still ask for it.
    _values.clear();
    _damage = problem;
    if (_access == Access::ReadOnly) return;
    const std::string damaged = "preferences file " + _path + " is damaged (" + problem + ")";
    if (_anotherCopy) {
        Log::Error(damaged + "; left to the copy of the game that holds it; starting from defaults");
        return;
    }
    // Keep the damaged file for whoever wants to rescue it; never write over it.
    std::string moveError = "no free name";
    // Takes the first free number: with damaged-1 and damaged-2 present the file becomes
    // damaged-3. Only one rename is tried, and its failure ends the loop.
    for (int n = 1; n < 10000; ++n) {
        const std::string aside = _path + ".damaged-" + std::to_string(n);
        if (fs::exists(aside, ec)) continue;
        if (std::exchange(g_failNextMoveAside, false)) {
            moveError = "refused for a test";
            break;
        }
        if (::rename(_path.c_str(), aside.c_str()) == 0) {
            _damagedCopy = aside;
        } else {
            moveError = ErrorText();
        }
        break;
    }
    // An empty `_damagedCopy` means the damaged file still sits at the real path, where a save
    // would replace it, so saving is blocked. After a successful move the path is free and saves
    // go ahead.
    if (_damagedCopy.empty()) {
        _keepOut = damaged + "; it could not be moved aside (" + moveError +
                   "), so it is left as it is and this run will not save";
        Log::Error(_keepOut + "; starting from defaults");
        return;
    }
    Log::Error(damaged + "; kept as " + _damagedCopy + "; starting from defaults");
}

// Returns false so that callers can return its result directly. `_dirty` stays set, which is what
// makes the next attempt happen.
bool FilePrefStore::Fail(const std::string& error) {
    // Once per run of failures: a folder that stays unwritable must not flood the log.
    if (_failure.empty()) Log::Error(error + "; progress is not being saved, will retry");
    _failure = error;
    ++_failuresInARow;
    return false;
}

bool FilePrefStore::Save() {
    if (!_dirty) return true;
    if (_access == Access::ReadOnly) {
        Log::Error(_keepOut + "; changes are not saved");
        return false;
    }
    if (!_keepOut.empty()) return false;
    ++_attempts;
    nlohmann::json ints = nlohmann::json::object(), texts = nlohmann::json::object();
    for (const auto& [k, v] : _values) {
        if (v.isText) texts[k] = v.text;
        else ints[k] = v.number;
    }
    const nlohmann::json doc = {{"int", ints}, {"text", texts}};
    // Text that is not valid UTF-8 gets replacement characters; the default handling would throw
    // out of the save.
    const std::string data = doc.dump(1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";

    std::error_code ec;
    fs::create_directories(_directory, ec);
    // Tried again because the folder may not have existed at construction and has just been
    // created. If the lock file cannot be opened, the write below goes on and reports its own
    // error.
    if (!TakeLock() && _anotherCopy) return false;
    // Unique per process and per save, so no other writer's file is ever taken for ours.
    const std::string tmp =
        (fs::path(_directory) / (std::string(TMP_PREFIX) + "-" + std::to_string(::getpid()) + "-" + std::to_string(++_tmpCount))).string();
    std::string error;
    if (!WriteAllAndSync(tmp, data, error)) {
        ::unlink(tmp.c_str());
        return Fail("could not save preferences to " + tmp + ": " + error);
    }
    // Leaves the temporary file behind and does not count as a failure, so SaveChanges adds no
    // wait after it.
    if (_failBeforeReplace) {
        _failBeforeReplace = false;
        return false;
    }
    if (::rename(tmp.c_str(), _path.c_str()) != 0) {
        error = ErrorText();
        ::unlink(tmp.c_str());
        return Fail("could not replace " + _path + ": " + error);
    }
    // The new file is already in place here, but the save still counts as failed, so the same
    // values are written again later.
    if (!SyncFolder(_directory, error)) return Fail("could not sync the folder " + _directory + ": " + error);
    ++_folderSyncs;
    if (!_failure.empty()) Log::Info("preferences saved again to " + _path);
    _failure.clear();
    _failuresInARow = 0;
    _framesToWait = 0;
    _dirty = false;
    return true;
}

// Meant to be called once per frame, since the wait is counted in calls. Calling Save directly
// ignores the wait.
void FilePrefStore::SaveChanges() {
    if (!_dirty || !_keepOut.empty()) return;
    if (_framesToWait > 0) {
        --_framesToWait;
        return;
    }
    // The wait doubles with each failure in a row: after the first, 1 call is skipped, after the
    // second 3, after the third 7, and from the tenth on 1023.
    if (!Save()) _framesToWait = (1 << std::min(_failuresInARow, MAX_RETRY_WAIT_SHIFT)) - 1;
}

}  // namespace engine
