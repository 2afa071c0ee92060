#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <limits>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/assets/JsonReader.h"
#include "engine/core/Log.h"
#include "engine/storage/Folders.h"
#include "engine/storage/PrefStore.h"
#include "engine/text/DecimalFormat.h"

namespace engine {

namespace {
constexpr const char* TMP_PREFIX = "prefs.json.tmp";
constexpr const char* PREVIOUS_SUFFIX = ".previous";
constexpr const char* CHECKSUM_KEY = "checksum";
constexpr const char* CHECKSUM_PREFIX = "crc32:";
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

// The whole file, or false with the reason when it cannot be opened or read. A missing file
// (or a folder on its path that is not one: nothing was ever saved there) reads as empty with
// `missing` set. Only a regular file is read: a FIFO or a device would block the start or never
// end. A file larger than any store reaches sets `tooLarge` and is not read.
bool ReadWhole(const std::string& path, std::string& text, bool& missing, bool& tooLarge, std::string& error) {
    missing = false;
    tooLarge = false;
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) {
        missing = errno == ENOENT || errno == ENOTDIR;
        error = ErrorText();
        return missing;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        error = S_ISDIR(st.st_mode) ? std::strerror(EISDIR) : "not a regular file";
        ::close(fd);
        return false;
    }
    if (st.st_size > FilePrefStore::MAX_FILE_BYTES) {
        tooLarge = true;
        ::close(fd);
        return true;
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
        if (text.size() > static_cast<size_t>(FilePrefStore::MAX_FILE_BYTES)) {  // grew while read
            tooLarge = true;
            text.clear();
            break;
        }
    }
    ::close(fd);
    return true;
}

// Where a chain of symbolic links ends; the path itself when it is none. A link may name a
// file that does not exist yet: the first save makes it.
std::string ResolveLinks(const std::string& path) {
    std::string p = path;
    for (int hops = 0; hops < 40; ++hops) {
        std::string target;
        if (!Folders::IsLink(p) || !Folders::ReadLink(p, target)) break;
        p = Folders::Join(Folders::Parent(p), target);
    }
    return Folders::Normal(p);
}

std::string TooLargeText() {
    return "larger than " + std::to_string(FilePrefStore::MAX_FILE_BYTES / 1024) + " KiB, more than any store holds";
}

// CRC-32 (the polynomial of zip and PNG): every single-bit flip and every burst of up to 32 bits
// changes it.
uint32_t Crc32(const std::string& bytes) {
    static const auto TABLE = [] {
        std::array<uint32_t, 256> t{};
        for (uint32_t i = 0; i < 256; ++i) {
            uint32_t c = i;
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[i] = c;
        }
        return t;
    }();
    uint32_t crc = 0xFFFFFFFFu;
    for (const char ch : bytes) crc = TABLE[(crc ^ static_cast<unsigned char>(ch)) & 0xFF] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFu;
}

// Real files nest two levels: nothing deeper is looked at, so nothing deeper is kept.
constexpr int MAX_DEPTH = 32;

// `value` as compact JSON, the members of objects in the order of their keys: the text the
// checksum covers.
void AppendCompact(std::string& out, const Json& value) {
    switch (value.GetKind()) {
        case Json::Kind::Null: out += "null"; return;
        case Json::Kind::Bool: out += value.AsBool() ? "true" : "false"; return;
        case Json::Kind::Signed: out += std::to_string(value.AsSigned()); return;
        case Json::Kind::Unsigned: out += std::to_string(value.AsUnsigned()); return;
        case Json::Kind::Decimal: {
            // Never in a file this store wrote: any rendering that keeps the value will do.
            out += FormatGeneral(value.AsDouble(), 17);
            return;
        }
        case Json::Kind::Text: Json::AppendQuoted(out, value.AsText()); return;
        case Json::Kind::List:
            out += '[';
            for (size_t i = 0; i < value.Size(); ++i) {
                if (i > 0) out += ',';
                AppendCompact(out, value[i]);
            }
            out += ']';
            return;
        case Json::Kind::Object: {
            const std::vector<size_t> order = value.KeyOrder();
            out += '{';
            for (size_t i = 0; i < order.size(); ++i) {
                if (i > 0) out += ',';
                Json::AppendQuoted(out, value.KeyAt(order[i]));
                out += ':';
                AppendCompact(out, value[order[i]]);
            }
            out += '}';
            return;
        }
    }
}

// The checksum of a file's sections: of their compact JSON text, so that it covers the values
// and not the layout.
std::string ChecksumOf(const std::string& compact) {
    static const char HEX[] = "0123456789abcdef";
    const uint32_t crc = Crc32(compact);
    std::string out = CHECKSUM_PREFIX;
    for (int shift = 28; shift >= 0; shift -= 4) out += HEX[(crc >> shift) & 15];
    return out;
}

bool FitsInt(const Json& v) {
    if (v.IsUnsigned()) return v.AsUnsigned() <= static_cast<uint64_t>(std::numeric_limits<int>::max());
    if (!v.IsWhole()) return false;
    const int64_t n = v.AsSigned();
    return n >= std::numeric_limits<int>::min() && n <= std::numeric_limits<int>::max();
}

// The words of a fault that stopped reading, as the general JSON library worded its exceptions.
std::string FaultText(const JsonReadFault& fault) {
    switch (fault.kind) {
        case JsonReadFault::Kind::Syntax: return "[json.exception.parse_error.101] " + fault.words;
        case JsonReadFault::Kind::Overflow: return "[json.exception.out_of_range.406] " + fault.words;
        default: return fault.words;
    }
}
}  // namespace

void FilePrefStore::FailNextMoveAsideForTest() { g_failNextMoveAside = true; }

FilePrefStore::FilePrefStore(std::string directory, Access access, Writes writes)
    : _directory(std::move(directory)), _access(access), _writes(writes) {
    _path = Folders::Join(_directory, "prefs.json");
    // Saves go through a link to the file it names, and the generations are kept beside that.
    _file = ResolveLinks(_path);
    _fileDir = Folders::Parent(_file);
    if (_fileDir.empty()) _fileDir = ".";
    _tmpPrefix = Folders::FileName(_file) + ".tmp";
    _previousPath = _file + PREVIOUS_SUFFIX;
    if (_access == Access::ReadOnly) _keepOut = "preferences in " + _path + " were opened read-only";
    else if (!TakeLock() && _lockBusy) AnotherCopyFound();
    Load();
}

FilePrefStore::~FilePrefStore() {
    if (_writer) {
        {
            const std::lock_guard lock(_writer->mutex);
            _writer->stop = true;
        }
        _writer->wake.notify_all();
        _writer->thread.join();  // after the last snapshot handed over is written
    }
    if (_lockFd >= 0) ::close(_lockFd);  // closing releases the lock
}

void FilePrefStore::AnotherCopyFound() {
    _anotherCopy = true;
    _keepOut = "another copy of the game is using " + _directory + "; this copy will not save";
    Log::Error(_keepOut);
}

bool FilePrefStore::TakeLock() {
    if (_lockFd >= 0) return true;
    if (_lockBusy) return false;
    const std::string lockPath = Folders::Join(_directory, "prefs.lock");
    const int fd = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (fd < 0) {
        _lockProblem = "the lock file " + lockPath + " cannot be opened (" + ErrorText() + ")";
        return false;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const bool busy = errno == EWOULDBLOCK;
        ::close(fd);
        if (busy) _lockBusy = true;
        else _lockProblem = "the lock file " + lockPath + " cannot be locked (" + ErrorText() + ")";
        return false;
    }
    _lockFd = fd;
    return true;
}

void FilePrefStore::Parse(const std::string& text, Values& out) {
    Values values;
    Json doc;
    if (const std::optional<JsonReadFault> fault = ReadJson(text, doc, MAX_DEPTH, RepeatedKeys::KeepLast, Deeper::LeaveOut))
        throw std::runtime_error(FaultText(*fault));
    if (!doc.IsObject()) throw std::runtime_error("the top level is not an object");
    // Every member must be one this store writes: a renamed section is damage, not an empty one.
    // Of several, the first in the order of their names is told.
    const std::string* unknown = nullptr;
    for (size_t i = 0; i < doc.Size(); ++i) {
        const std::string& name = doc.KeyAt(i);
        if (name != "int" && name != "text" && name != CHECKSUM_KEY && (!unknown || name < *unknown)) unknown = &name;
    }
    if (unknown) throw std::runtime_error("unknown section \"" + *unknown + "\"");
    if (const Json* stored = doc.Find(CHECKSUM_KEY)) {
        if (!stored->IsText()) throw std::runtime_error("the checksum is not text");
        Json rest = Json::Object();
        for (size_t i = 0; i < doc.Size(); ++i)
            if (doc.KeyAt(i) != CHECKSUM_KEY) rest.AddMember(doc.KeyAt(i), doc[i]);
        std::string compact;
        AppendCompact(compact, rest);
        if (ChecksumOf(compact) != stored->AsText()) throw std::runtime_error("the checksum does not match the values");
    }
    for (const auto& [section, isText] : {std::pair{"int", false}, std::pair{"text", true}}) {
        const Json* entries = doc.Find(section);
        if (!entries) continue;
        if (!entries->IsObject()) throw std::runtime_error(std::string("\"") + section + "\" is not an object");
        // Values are judged, and a fault told, in the order of their keys, as they always were.
        for (const size_t i : entries->KeyOrder()) {
            const std::string& key = entries->KeyAt(i);
            const Json& v = (*entries)[i];
            if (isText) {
                if (!v.IsText()) throw std::runtime_error("text value of \"" + key + "\" is not text");
                values[key] = Value{true, 0, v.AsText()};
            } else {
                if (!FitsInt(v)) throw std::runtime_error("int value of \"" + key + "\" is not a whole number in the int range");
                values[key] = Value{false, static_cast<int>(v.AsSigned()), {}};
            }
        }
    }
    out = std::move(values);
}

std::string FilePrefStore::Serialize(const Values& values) {
    // Written by hand in the layout the file has always had: the sections in the order of their
    // names, one member a line, each level one space further in.
    std::string ints, texts, compact = "{\"int\":{";
    for (const bool isText : {false, true}) {
        std::string& section = isText ? texts : ints;
        bool first = true;
        for (const auto& [k, v] : values) {
            if (v.isText != isText) continue;
            std::string member;
            Json::AppendQuoted(member, k);
            std::string value;
            if (isText) Json::AppendQuoted(value, v.text);
            else value = std::to_string(v.number);
            section += (first ? "\n  " : ",\n  ") + member + ": " + value;
            if (!first) compact += ',';
            compact += member + ':' + value;
            first = false;
        }
        section = first ? "{}" : "{" + section + "\n }";
        compact += isText ? "}}" : "},\"text\":{";
    }
    return "{\n \"" + std::string(CHECKSUM_KEY) + "\": \"" + ChecksumOf(compact) + "\",\n \"int\": " + ints +
           ",\n \"text\": " + texts + "\n}\n";
}

void FilePrefStore::Load() {
    if (_lockFd >= 0) {
        // Holding the lock, no other copy is saving: any temporary file is a save that never
        // finished, and the real file is still whole.
        for (const auto& [folder, prefix] : {std::pair{_directory, std::string(TMP_PREFIX)}, std::pair{_fileDir, _tmpPrefix}})
            for (const std::string& name : Folders::Names(folder))
                if (name.rfind(prefix, 0) == 0) std::remove(Folders::Join(folder, name).c_str());
    }
    std::string text, error;
    bool missing = false, tooLarge = false;
    if (!ReadWhole(_file, text, missing, tooLarge, error)) {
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
        if (tooLarge) throw std::runtime_error(TooLargeText());
        Parse(text, _values);
        _currentSound = true;
        _currentText = std::move(text);
        return;
    } catch (const std::exception& e) {
        problem = e.what();
    }
    _values.clear();
    _damage = problem;
    std::string previousProblem;
    const bool previous = LoadPrevious(previousProblem);
    if (_access == Access::ReadOnly) return;
    const std::string damaged = "preferences file " + _path + " is damaged (" + problem + ")";
    const std::string loaded = previous ? "the previous save " + _previousPath + " is loaded instead"
                                        : "starting from defaults (" + previousProblem + ")";
    _loadReport = damaged + "; " + loaded;
    if (_anotherCopy) {
        Log::Error(damaged + "; left to the copy of the game that holds it; " + loaded);
        return;
    }
    // Keep the damaged file for whoever wants to rescue it; never write over it.
    std::string moveError;
    _damagedCopy = MoveAside(_file, moveError);
    if (_damagedCopy.empty()) {
        _keepOut = damaged + "; it could not be moved aside (" + moveError +
                   "), so it is left as it is and this run will not save";
        Log::Error(_keepOut + "; " + loaded);
        return;
    }
    if (!previous) {
        Log::Error(damaged + "; kept as " + _damagedCopy + "; " + loaded);
        return;
    }
    // The loaded generation becomes the file again at once: a run that ends before its first
    // save must not leave the next one with no file and start it from defaults.
    std::string writeError;
    if (WriteFile(Serialize(_values), writeError)) {
        Log::Error(damaged + "; kept as " + _damagedCopy + "; " + loaded + " and written back as " + _path);
    } else {
        Log::Error(damaged + "; kept as " + _damagedCopy + "; " + loaded + ", but could not be written back (" +
                   writeError + ")");
        _dirty = true;
    }
}

bool FilePrefStore::LoadPrevious(std::string& problem) {
    std::string text, error;
    bool missing = false, tooLarge = false;
    if (!ReadWhole(_previousPath, text, missing, tooLarge, error)) {
        problem = "the previous save " + _previousPath + " cannot be read: " + error;
        return false;
    }
    if (missing) {
        problem = "no previous save";
        return false;
    }
    try {
        if (tooLarge) throw std::runtime_error(TooLargeText());
        Values values;
        Parse(text, values);
        _values = std::move(values);
        _loadedPrevious = true;
        _currentSound = false;  // prefs.json is the damaged file; the previous stays as it is
        return true;
    } catch (const std::exception& e) {
        problem = "the previous save " + _previousPath + " is damaged too: " + e.what();
    }
    if (_access == Access::ReadOnly || _anotherCopy) return false;
    // A later save would replace it: keep it aside as well.
    std::string moveError;
    const std::string kept = MoveAside(_previousPath, moveError);
    problem += kept.empty() ? "; it could not be moved aside (" + moveError + ")" : "; kept as " + kept;
    return false;
}

// Moves a damaged file to the first free `prefs.json.damaged-N`; returns that name, or empty
// with the reason.
std::string FilePrefStore::MoveAside(const std::string& path, std::string& error) {
    error = "no free name";
    for (int n = 1; n < 10000; ++n) {
        const std::string aside = _file + ".damaged-" + std::to_string(n);
        if (Folders::NameExists(aside)) continue;
        if (std::exchange(g_failNextMoveAside, false)) {
            error = "refused for a test";
            return {};
        }
        if (::rename(path.c_str(), aside.c_str()) == 0) return aside;
        error = ErrorText();
        return {};
    }
    return {};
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

// The writing itself, on whichever thread writes: the folder, the lock, the file.
FilePrefStore::Outcome FilePrefStore::Write(const std::string& data) {
    ++_attempts;
    // Made once, and again when a write finds it gone: looking for it on every save costs a
    // slow phone's browser more than the rest of the save.
    const bool assumed = _folderMade;
    if (!assumed) _folderMade = Folders::MakeAll(_directory);
    if (!TakeLock()) {
        if (_lockBusy) return {false, true, {}};
        // Saving without it, two copies would each write their own progress over the other's.
        return {false, false, _lockProblem + "; without it this copy does not save"};
    }
    Outcome outcome;
    outcome.saved = WriteFile(data, outcome.error);
    if (!outcome.saved && assumed && !outcome.error.empty() && !Folders::IsFolder(_directory)) {
        _folderMade = Folders::MakeAll(_directory);
        outcome.error.clear();
        outcome.saved = WriteFile(data, outcome.error);
    }
    if (!outcome.saved) _folderMade = false;
    return outcome;
}

// What a write came to, told on the main thread. False when it did not save.
bool FilePrefStore::Took(const Outcome& outcome) {
    if (outcome.anotherCopy) {
        AnotherCopyFound();
        return false;
    }
    if (!outcome.saved) {
        _dirty = true;  // the values are still to be written
        if (outcome.error.empty()) return false;  // stopped by the test hook
        Fail(outcome.error);
        _framesToWait = (1 << std::min(_failuresInARow, MAX_RETRY_WAIT_SHIFT)) - 1;
        return false;
    }
    if (!_failure.empty()) Log::Info("preferences saved again to " + _path);
    _failure.clear();
    _failuresInARow = 0;
    _framesToWait = 0;
    return true;
}

bool FilePrefStore::Save() {
    if (_access == Access::ReadOnly) {
        if (_dirty) Log::Error(_keepOut + "; changes are not saved");
        return !_dirty;
    }
    if (!OnAThread()) {
        if (!_dirty) return true;
        if (!_keepOut.empty()) return false;
        const bool saved = Took(Write(Serialize(_values)));
        if (saved) _dirty = false;
        return saved;
    }
    // The last snapshot handed over, then this one, written before it returns: quitting keeps
    // every change.
    if (_dirty && _keepOut.empty()) Submit();
    WaitForWrites();
    Collect();
    return !_dirty && _failure.empty();
}

#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
bool FilePrefStore::OnAThread() const { return static_cast<void>(_writes), false; }
#else
bool FilePrefStore::OnAThread() const { return _writes == Writes::OnAWriterThread; }
#endif

void FilePrefStore::Submit() {
    std::string data = Serialize(_values);  // the frame's snapshot; the writing is the thread's
    _dirty = false;
    if (!_writer) {
        _writer = std::make_unique<Writer>();
        _writer->thread = std::thread([this] { WriterLoop(); });
    }
    {
        const std::lock_guard lock(_writer->mutex);
        _writer->pending = std::move(data);  // a snapshot not yet written is replaced, never queued
    }
    _writer->wake.notify_one();
}

void FilePrefStore::WriterLoop() {
    Writer& w = *_writer;
    std::unique_lock lock(w.mutex);
    for (;;) {
        w.wake.wait(lock, [&] { return (w.pending && !w.held) || w.stop; });
        if (!w.pending || w.held) break;  // stopping, and nothing left to write
        const std::string data = std::move(*w.pending);
        w.pending.reset();
        w.busy = true;
        lock.unlock();
        Outcome outcome = Write(data);
        lock.lock();
        w.busy = false;
        w.outcome = std::move(outcome);
        w.idle.notify_all();
    }
}

void FilePrefStore::WaitForWrites() {
    if (!_writer) return;
    std::unique_lock lock(_writer->mutex);
    _writer->idle.wait(lock, [&] { return !_writer->busy && (!_writer->pending || _writer->held); });
}

void FilePrefStore::HoldWritesForTest(bool hold) {
    if (!_writer) {
        _writer = std::make_unique<Writer>();
        _writer->thread = std::thread([this] { WriterLoop(); });
    }
    {
        const std::lock_guard lock(_writer->mutex);
        _writer->held = hold;
    }
    _writer->wake.notify_all();
    _writer->idle.notify_all();
}

// The outcome of the writes finished since the last frame: only the latest counts.
void FilePrefStore::Collect() {
    if (!_writer) return;
    std::optional<Outcome> outcome;
    {
        const std::lock_guard lock(_writer->mutex);
        outcome.swap(_writer->outcome);
    }
    if (outcome) Took(*outcome);
}

bool FilePrefStore::WriteInFlight() const {
    if (!_writer) return false;
    const std::lock_guard lock(_writer->mutex);
    return _writer->busy || _writer->pending.has_value();
}

// The file prefs.json holds now becomes the previous generation: a second name for it (a hard
// link), else a copy of its text where the filesystem has no links.
bool FilePrefStore::KeepPrevious(std::string& error) {
    if (!_currentSound) {
        if (_loadedPrevious) return true;  // it is still the generation before this one
        // Nothing sound was loaded: an older previous belongs to progress the player dropped.
        if (::unlink(_previousPath.c_str()) != 0 && errno != ENOENT) {
            error = "could not remove the old " + _previousPath + ": " + ErrorText();
            return false;
        }
        return true;
    }
    const std::string tmp =
        Folders::Join(_fileDir, _tmpPrefix + "-previous-" + std::to_string(::getpid()));
    ::unlink(tmp.c_str());
    if (::link(_file.c_str(), tmp.c_str()) != 0 && !WriteAllAndSync(tmp, _currentText, error)) {
        ::unlink(tmp.c_str());
        error = "could not keep the previous save as " + _previousPath + ": " + error;
        return false;
    }
    if (::rename(tmp.c_str(), _previousPath.c_str()) != 0) {
        error = "could not keep the previous save as " + _previousPath + ": " + ErrorText();
        ::unlink(tmp.c_str());
        return false;
    }
    return true;
}

bool FilePrefStore::WriteFile(const std::string& data, std::string& error) {
    // Unique per process and per save, so no other writer's file is ever taken for ours.
    const std::string tmp =
        Folders::Join(_fileDir, _tmpPrefix + "-" + std::to_string(::getpid()) + "-" + std::to_string(++_tmpCount));
    if (!WriteAllAndSync(tmp, data, error)) {
        ::unlink(tmp.c_str());
        error = "could not save preferences to " + tmp + ": " + error;
        return false;
    }
    if (_failBeforeReplace.exchange(false)) {
        error.clear();
        return false;
    }
    if (!KeepPrevious(error)) {
        ::unlink(tmp.c_str());
        return false;
    }
    if (::rename(tmp.c_str(), _file.c_str()) != 0) {
        error = "could not replace " + _file + ": " + ErrorText();
        ::unlink(tmp.c_str());
        return false;
    }
    _currentSound = true;
    _currentText = data;
    if (!SyncFolder(_fileDir, error)) {
        error = "could not sync the folder " + _fileDir + ": " + error;
        return false;
    }
    ++_folderSyncs;
    return true;
}

bool FilePrefStore::KeepCopy(std::string& where, std::string& error) const {
    const std::string data = Serialize(_values);
    Folders::MakeAll(_fileDir);  // nothing may have been saved yet
    for (int n = 1; n < 10000; ++n) {
        const std::string copy = _file + ".reset-" + std::to_string(n);
        // A new name only: an earlier copy is never written over.
        const int fd = ::open(copy.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (fd < 0) {
            if (errno == EEXIST) continue;
            error = "could not make " + copy + ": " + ErrorText();
            return false;
        }
        ::close(fd);
        if (!WriteAllAndSync(copy, data, error) || !SyncFolder(_fileDir, error)) {
            error = "could not write " + copy + ": " + error;
            return false;
        }
        where = copy;
        return true;
    }
    error = "no free name for a copy beside " + _file;
    return false;
}

void FilePrefStore::SaveChanges() {
    if (OnAThread()) Collect();
    if (!_dirty || !_keepOut.empty()) return;
    if (_framesToWait > 0) {
        --_framesToWait;
        return;
    }
    if (!OnAThread()) {
        Save();
        return;
    }
    // While saves fail, one retry at a time: the spacing above is between attempts.
    if (_failuresInARow > 0 && WriteInFlight()) return;
    Submit();
}

}  // namespace engine
