#include "engine/storage/PrefStore.h"

#include "engine/app/Engine.h"

namespace engine {

int PrefStore::GetInt(std::string_view key, int defaultValue) const {
    auto it = _values.find(key);
    return it != _values.end() && !it->second.isText ? it->second.number : defaultValue;
}

std::string PrefStore::GetString(const std::string& key, const std::string& defaultValue) const {
    auto it = _values.find(key);
    return it != _values.end() && it->second.isText ? it->second.text : defaultValue;
}

bool PrefStore::HasKey(const std::string& key) const { return _values.count(key) != 0; }

void PrefStore::SetInt(std::string_view key, int value) {
    Value v{false, value, {}};
    if (auto it = _values.find(key); it != _values.end()) {
        if (it->second == v) return;
        it->second = v;
    } else {
        _values.emplace(std::string(key), v);
    }
    _dirty = true;
}

void PrefStore::SetString(const std::string& key, const std::string& value) {
    Value v{true, 0, value};
    auto [it, inserted] = _values.try_emplace(key, v);
    if (!inserted) {
        if (it->second == v) return;
        it->second = v;
    }
    _dirty = true;
}

void PrefStore::DeleteKey(const std::string& key) {
    if (_values.erase(key)) _dirty = true;
}

void PrefStore::DeleteAll() {
    if (!_values.empty()) _dirty = true;
    _values.clear();
}

bool PrefStore::HoldsText(std::string_view key) const {
    const auto it = _values.find(key);
    return it != _values.end() && it->second.isText;
}

std::vector<std::pair<std::string, std::string>> PrefStore::Dump() const {
    std::vector<std::pair<std::string, std::string>> out;
    for (const auto& [k, v] : _values) out.emplace_back(k, v.isText ? v.text : std::to_string(v.number));
    return out;
}

std::vector<PrefStore::Entry> PrefStore::Entries() const {
    std::vector<Entry> out;
    out.reserve(_values.size());
    for (const auto& [k, v] : _values) out.push_back({k, v.isText, v.number, v.text});
    return out;
}

PrefStore& PlayerPrefs::Store() { return Engine::Current().Prefs(); }
int PlayerPrefs::GetInt(std::string_view key, int d) { return Store().GetInt(key, d); }
std::string PlayerPrefs::GetString(const std::string& key, const std::string& d) { return Store().GetString(key, d); }
bool PlayerPrefs::HasKey(const std::string& key) { return Store().HasKey(key); }
void PlayerPrefs::SetInt(std::string_view key, int value) { Store().SetInt(key, value); }
void PlayerPrefs::SetString(const std::string& key, const std::string& value) { Store().SetString(key, value); }
void PlayerPrefs::DeleteKey(const std::string& key) { Store().DeleteKey(key); }
void PlayerPrefs::DeleteAll() { Store().DeleteAll(); }
void PlayerPrefs::Save() { Store().Save(); }

}  // namespace engine
