// The preference store: int and text values by key, kept between runs. The in-memory store is
// for tests and the harness; FilePrefStore keeps a file, rewritten atomically when values
// changed in a frame. A key holds one kind at a time: setting an int replaces a text and back.
#pragma once

#include <atomic>
#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <string_view>
#include <vector>

namespace engine {

class PrefStore {
public:
    virtual ~PrefStore() = default;
    // Keys as views: reading or changing a stored number makes no copy of its key.
    int GetInt(std::string_view key, int defaultValue = 0) const;
    std::string GetString(const std::string& key, const std::string& defaultValue = "") const;
    bool HasKey(const std::string& key) const;
    // Whether the key holds a text (false for an int or a missing key).
    bool HoldsText(std::string_view key) const;
    void SetInt(std::string_view key, int value);
    void SetString(const std::string& key, const std::string& value);
    void DeleteKey(const std::string& key);
    void DeleteAll();
    // Every key, sorted, with its value as text.
    std::vector<std::pair<std::string, std::string>> Dump() const;
    // Every key, sorted, with its value as it is kept: a number or a text.
    struct Entry {
        std::string key;
        bool isText = false;
        int number = 0;
        std::string text;
        bool operator==(const Entry&) const = default;
    };
    std::vector<Entry> Entries() const;

    bool Dirty() const { return _dirty; }
    // Writes pending changes; returns false (and logs) when it could not.
    virtual bool Save() {
        _dirty = false;
        return true;
    }
    // The engine's save at the end of a frame with changes; a store may space out its retries.
    virtual void SaveChanges() {
        if (_dirty) Save();
    }
    // Keeps the values held now as a copy beside the stored file, before they are erased on
    // purpose: true with its path in `where` (left empty by a store with no file), false with
    // the reason when no copy could be made.
    virtual bool KeepCopy(std::string& where, std::string& error) const {
        where.clear();
        error.clear();
        return true;
    }
    // Why changes are not being kept, for the log and tests; empty while saving works.
    virtual std::string SaveProblem() const { return {}; }
    // The same as a flag, cheap enough to ask every frame.
    virtual bool SavesFail() const { return false; }
    // What the player must be told about the progress loaded at start (a damaged file, and what
    // was loaded instead); empty when it loaded as it was saved.
    virtual const std::string& LoadReport() const {
        static const std::string none;
        return none;
    }
    // Whether that report means the save before the damaged one was loaded (else: defaults).
    virtual bool LoadedPrevious() const { return false; }
    // Another copy of the game (a second process on the same folder, another browser tab) keeps
    // the progress, so this one saves nothing. Some stores can take it over for this copy: the
    // other one then stops saving. TakeOver may finish later (a browser tab reloads, to read the
    // progress again before it saves).
    virtual bool HeldElsewhere() const { return false; }
    virtual bool CanTakeOver() const { return false; }
    virtual void TakeOver() {}

protected:
    struct Value {
        bool isText = false;
        int number = 0;
        std::string text;
        bool operator==(const Value&) const = default;
    };
    using Values = std::map<std::string, Value, std::less<>>;
    Values _values;
    bool _dirty = false;
};

class MemoryPrefStore final : public PrefStore {};

// Keeps the values in `<dir>/prefs.json`, replaced by a rename of a synced temporary file of
// its own (unique to the process) and a sync of the folder, so a crash or a power cut leaves the
// old file or the new one. The file carries a checksum of its values ("checksum", beside the
// "int" and "text" sections; older builds ignore it, and files they wrote, without one, still
// load). Each save keeps the file it replaces as `prefs.json.previous`, the last good
// generation. Never writes over a file it could not keep:
// - a damaged file (not JSON, a wrong checksum, an unknown section, a value of the wrong kind)
//   is moved aside (prefs.json.damaged-N) and reported, and the previous generation is loaded
//   and written back as prefs.json (defaults when that is damaged or missing too); when the
//   damaged file cannot be moved, nothing is saved this run;
// - a file that cannot be read (or is no regular file: a FIFO, a device) is reported and left
//   alone, and nothing is saved this run; a file larger than MAX_FILE_BYTES is damage;
// - a prefs.json that is a symbolic link stays one: its target is read and replaced, and the
//   previous generation and damaged copies are kept beside the target;
// - a second copy of the game on the same folder (a lock held while running) saves nothing
//   for the rest of its run, since its values may be older than what the first one saved;
// - while the lock file cannot be opened (a folder of that name, no permission) nothing is
//   saved: that is reported as a failing save, and retried.
// A failing save is logged once and retried at a falling rate until it works again.
// Opened ReadOnly, it touches no file and logs nothing: the caller reports Damage() and
// Unreadable() itself.
class FilePrefStore : public PrefStore {
public:
    enum class Access { ReadWrite, ReadOnly };
    // Where the file is written. On a writer thread the frame only makes a snapshot of the
    // values; the write, its syncs and the rename happen beside play (a newer snapshot replaces
    // one not yet written), and Save() and the destructor wait for the last one. Without threads
    // (the browser), in the frame.
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
    enum class Writes { InTheFrame, OnAWriterThread = InTheFrame };
#else
    enum class Writes { InTheFrame, OnAWriterThread };
#endif
    // A store of every key the game writes, for hundreds of categories, is a few KiB.
    static constexpr long MAX_FILE_BYTES = 1024 * 1024;
    explicit FilePrefStore(std::string directory, Access access = Access::ReadWrite,
                           Writes writes = Writes::OnAWriterThread);
    ~FilePrefStore() override;
    FilePrefStore(const FilePrefStore&) = delete;
    FilePrefStore& operator=(const FilePrefStore&) = delete;

    bool Save() override;
    void SaveChanges() override;
    // As `prefs.json.reset-N`, N the first number free.
    bool KeepCopy(std::string& where, std::string& error) const override;
    std::string SaveProblem() const override { return _keepOut.empty() ? _failure : _keepOut; }
    bool SavesFail() const override { return !_keepOut.empty() || !_failure.empty(); }
    const std::string& Path() const { return _path; }
    // The file the values are kept in: Path(), or the file it links to.
    const std::string& FilePath() const { return _file; }
    // What was wrong with the file, empty when it was sound or absent.
    const std::string& Damage() const { return _damage; }
    // Why the file could not be read at all, empty when it could (or was absent).
    const std::string& Unreadable() const { return _unreadable; }
    // Where a damaged file was moved, empty when none was found (or the store is read-only).
    const std::string& DamagedCopy() const { return _damagedCopy; }
    // The last good generation kept beside the file.
    const std::string& PreviousPath() const { return _previousPath; }
    const std::string& LoadReport() const override { return _loadReport; }
    bool LoadedPrevious() const override { return _loadedPrevious; }
    // The file's text for the values held now, checksum included.
    std::string FileText() const { return Serialize(_values); }
    // Whether another copy of the game holds this folder.
    bool AnotherCopyRunning() const { return _anotherCopy; }
    bool HeldElsewhere() const override { return _anotherCopy; }
    // Saves attempted, and folder syncs after a replace, for the tests.
    int SaveAttempts() const { return _attempts; }
    int FolderSyncs() const { return _folderSyncs; }
    // Until the writer thread has written every snapshot handed to it (tests and quitting).
    void WaitForWrites();
    // Whether writes go to the writer thread. A build without threads leaves that thread's code out.
    bool OnAThread() const;
    // Test hook: while held, the writer thread starts no write.
    void HoldWritesForTest(bool hold);
    // Test hooks: the next Save stops after writing the temporary file, as a crash there would;
    // the next store constructed cannot move a damaged file aside.
    void FailBeforeReplaceForTest() { _failBeforeReplace = true; }
    static void FailNextMoveAsideForTest();

private:
    struct Outcome {
        bool saved = false;
        bool anotherCopy = false;
        std::string error;
    };
    struct Writer {
        std::mutex mutex;
        std::condition_variable wake, idle;
        std::optional<std::string> pending;  // the newest snapshot, not yet being written
        std::optional<Outcome> outcome;      // the last write's, not yet told
        bool busy = false, held = false, stop = false;
        std::thread thread;
    };
    Outcome Write(const std::string& data);
    bool Took(const Outcome& outcome);
    void Submit();
    void WriterLoop();
    void Collect();
    bool WriteInFlight() const;
    void AnotherCopyFound();
    void Load();
    static std::string Serialize(const Values& values);
    // Throws what is wrong with the text as a store file.
    static void Parse(const std::string& text, Values& out);
    bool LoadPrevious(std::string& problem);
    std::string MoveAside(const std::string& path, std::string& error);
    bool WriteFile(const std::string& data, std::string& error);
    bool KeepPrevious(std::string& error);
    std::string _file;       // the file the values are in: _path, or where its links lead
    std::string _fileDir;    // the folder that holds it, its generations and its temporary files
    std::string _tmpPrefix;
    std::string _previousPath;
    std::string _loadReport;
    bool _loadedPrevious = false;
    // Whether prefs.json now holds a sound file of ours (loaded or written), to keep as the
    // previous generation at the next save; and its text, for filesystems without hard links.
    bool _currentSound = false;
    std::string _currentText;
    bool TakeLock();
    std::string _directory;
    std::string _path;
    Access _access;
    std::string _damage;
    std::string _unreadable;
    std::string _damagedCopy;
    std::string _keepOut;  // why this run must not write the file at all
    std::string _failure;  // the last save's error while saves fail
    int _lockFd = -1;
    bool _folderMade = false;  // by the thread that writes
    std::string _lockProblem;  // why the lock file could not be opened
    bool _anotherCopy = false;
    bool _lockBusy = false;  // the writer found the lock held
    std::atomic<bool> _failBeforeReplace = false;
    bool Fail(const std::string& error);
    Writes _writes;
    std::unique_ptr<Writer> _writer;  // started with the first snapshot
    std::atomic<int> _attempts = 0;
    std::atomic<int> _folderSyncs = 0;
    int _failuresInARow = 0;
    int _framesToWait = 0;
    unsigned _tmpCount = 0;
};

// The current engine's store, as game code reads it.
struct PlayerPrefs {
    static int GetInt(std::string_view key, int defaultValue = 0);
    static std::string GetString(const std::string& key, const std::string& defaultValue = "");
    static bool HasKey(const std::string& key);
    static void SetInt(std::string_view key, int value);
    static void SetString(const std::string& key, const std::string& value);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();
    static void Save();
    static PrefStore& Store();
};

}  // namespace engine
