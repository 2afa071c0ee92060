// The preference store: int and text values by key, kept between runs. The in-memory store is
// for tests and the harness; FilePrefStore keeps a file, rewritten atomically when values
// changed in a frame. A key holds one kind at a time: setting an int replaces a text and back.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace engine {

class PrefStore {
public:
    virtual ~PrefStore() = default;
    int GetInt(const std::string& key, int defaultValue = 0) const;
    std::string GetString(const std::string& key, const std::string& defaultValue = "") const;
    bool HasKey(const std::string& key) const;
    void SetInt(const std::string& key, int value);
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

protected:
    struct Value {
        bool isText = false;
        int number = 0;
        std::string text;
        bool operator==(const Value&) const = default;
    };
    std::map<std::string, Value> _values;
    bool _dirty = false;
};

class MemoryPrefStore final : public PrefStore {};

// Keeps the values in `<dir>/prefs.json`. A damaged file is moved aside (prefs.json.damaged-N),
// reported in the log and never overwritten; the game then starts from defaults.
// Opened ReadOnly, it touches no file and logs nothing: the caller reports Damage() itself.
class FilePrefStore final : public PrefStore {
public:
    enum class Access { ReadWrite, ReadOnly };
    explicit FilePrefStore(std::string directory, Access access = Access::ReadWrite);
    bool Save() override;
    const std::string& Path() const { return _path; }
    // What was wrong with the file, empty when it was sound or absent.
    const std::string& Damage() const { return _damage; }
    // Where a damaged file was moved, empty when none was found (or the store is read-only).
    const std::string& DamagedCopy() const { return _damagedCopy; }
    // Test hook: the next Save stops after writing the temporary file, as a crash there would.
    void FailBeforeReplaceForTest() { _failBeforeReplace = true; }

private:
    void Load();
    std::string _directory;
    std::string _path;
    Access _access;
    std::string _damage;
    std::string _damagedCopy;
    bool _failBeforeReplace = false;
};

// The current engine's store, as game code reads it.
struct PlayerPrefs {
    static int GetInt(const std::string& key, int defaultValue = 0);
    static std::string GetString(const std::string& key, const std::string& defaultValue = "");
    static bool HasKey(const std::string& key);
    static void SetInt(const std::string& key, int value);
    static void SetString(const std::string& key, const std::string& value);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();
    static void Save();
    static PrefStore& Store();
};

}  // namespace engine
