// The preference store: int and text values by key, kept between runs. The in-memory store is
// for tests and the harness; FilePrefStore keeps a file, rewritten atomically when values
// changed in a frame. A key holds one kind at a time: setting an int replaces a text and back.
#pragma once

#include <map>
#include <string>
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
    void SetInt(std::string_view key, int value);
    void SetString(const std::string& key, const std::string& value);
    void DeleteKey(const std::string& key);
    void DeleteAll();
    // Every key, sorted, with its value as text.
    std::vector<std::pair<std::string, std::string>> Dump() const;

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
    // Why changes are not being kept, for the log and tests; empty while saving works.
    virtual std::string SaveProblem() const { return {}; }
    // The same as a flag, cheap enough to ask every frame.
    virtual bool SavesFail() const { return false; }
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
// old file or the new one. Never writes over a file it could not keep:
// - a damaged file is moved aside (prefs.json.damaged-N), reported, and the game starts from
//   defaults; when it cannot be moved, nothing is saved this run;
// - a file that cannot be read is reported and left alone, and nothing is saved this run;
// - a second copy of the game on the same folder (a lock held while running) saves nothing.
// A failing save is logged once and retried at a falling rate until it works again.
// Opened ReadOnly, it touches no file and logs nothing: the caller reports Damage() and
// Unreadable() itself.
class FilePrefStore : public PrefStore {
public:
    enum class Access { ReadWrite, ReadOnly };
    explicit FilePrefStore(std::string directory, Access access = Access::ReadWrite);
    ~FilePrefStore() override;
    FilePrefStore(const FilePrefStore&) = delete;
    FilePrefStore& operator=(const FilePrefStore&) = delete;

    bool Save() override;
    void SaveChanges() override;
    std::string SaveProblem() const override { return _keepOut.empty() ? _failure : _keepOut; }
    bool SavesFail() const override { return !_keepOut.empty() || !_failure.empty(); }
    const std::string& Path() const { return _path; }
    // What was wrong with the file, empty when it was sound or absent.
    const std::string& Damage() const { return _damage; }
    // Why the file could not be read at all, empty when it could (or was absent).
    const std::string& Unreadable() const { return _unreadable; }
    // Where a damaged file was moved, empty when none was found (or the store is read-only).
    const std::string& DamagedCopy() const { return _damagedCopy; }
    // Whether another copy of the game holds this folder.
    bool AnotherCopyRunning() const { return _anotherCopy; }
    bool HeldElsewhere() const override { return _anotherCopy; }
    // Saves attempted, and folder syncs after a replace, for the tests.
    int SaveAttempts() const { return _attempts; }
    int FolderSyncs() const { return _folderSyncs; }
    // Test hooks: the next Save stops after writing the temporary file, as a crash there would;
    // the next store constructed cannot move a damaged file aside.
    void FailBeforeReplaceForTest() { _failBeforeReplace = true; }
    static void FailNextMoveAsideForTest();

private:
    void Load();
    void Parse(const std::string& text);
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
    bool _anotherCopy = false;
    bool _failBeforeReplace = false;
    bool Fail(const std::string& error);
    int _attempts = 0;
    int _folderSyncs = 0;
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
