#include "game/records/ProgressCode.h"

#include <array>
#include <cstdint>
#include <cerrno>
#include <cstdio>
#include <system_error>
#include <optional>

#include "engine/storage/Folders.h"
#include "game/progress/PrefKeys.h"
#include "game/records/Statistics.h"

namespace game::ProgressCode {

namespace {

constexpr char VERSION = '1';
constexpr std::string_view ALPHABET = "0123456789ABCDEFGHJKMNPQRSTVWXYZ";
constexpr size_t GROUP = 5;

// Keys begin with one of these more often than not; the code names them by number. The list is
// part of version 1 of the code: entries may be added at its end, never moved.
constexpr std::array<std::string_view, 13> KEY_STARTS = {
    PrefKeys::LEVEL_PREFIX, PrefKeys::IS_LOCKED_PREFIX, "Stats_", "Setting_", PrefKeys::COINS, PrefKeys::DAILY_QUIZ,
    PrefKeys::LAST_REWARD_TIME, PrefKeys::PENDING_REWARD_VALUE, PrefKeys::BEST_SCORE, PrefKeys::TOTAL_GAME_COUNT,
    PrefKeys::IS_SOUND_ENABLE, PrefKeys::RATED, PrefKeys::RATING_NEXT_MIN_COUNT};

enum Kind : uint8_t { NUMBER = 0, TEXT = 1, DIGITS = 2 };

uint32_t Crc32(const std::vector<uint8_t>& bytes, size_t n) {
    uint32_t crc = 0xFFFFFFFFu;
    for (size_t i = 0; i < n; ++i) {
        crc ^= bytes[i];
        for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

void PutVarint(std::vector<uint8_t>& out, uint64_t v) {
    while (v >= 0x80) {
        out.push_back(static_cast<uint8_t>(v | 0x80));
        v >>= 7;
    }
    out.push_back(static_cast<uint8_t>(v));
}

uint64_t ZigZag(int64_t v) { return (static_cast<uint64_t>(v) << 1) ^ static_cast<uint64_t>(v >> 63); }
int64_t UnZigZag(uint64_t v) { return static_cast<int64_t>(v >> 1) ^ -static_cast<int64_t>(v & 1); }

// A text that is a decimal number written the one way it reads back (dates and longs are).
std::optional<int64_t> AsDigits(const std::string& text) {
    if (text.empty() || text.size() > 18) return std::nullopt;
    const size_t start = text[0] == '-' ? 1 : 0;
    if (start == text.size() || (text[start] == '0' && (text.size() > start + 1 || start == 1))) return std::nullopt;
    int64_t v = 0;
    for (size_t i = start; i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9') return std::nullopt;
        v = v * 10 + (text[i] - '0');
    }
    return start ? -v : v;
}

void PutBytes(std::vector<uint8_t>& out, std::string_view s) {
    PutVarint(out, s.size());
    out.insert(out.end(), s.begin(), s.end());
}

class Reader {
public:
    Reader(const std::vector<uint8_t>& bytes, size_t end) : _bytes(bytes), _end(end) {}
    bool Varint(uint64_t& v) {
        v = 0;
        for (int shift = 0; shift < 64; shift += 7) {
            if (_at >= _end) return false;
            const uint8_t b = _bytes[_at++];
            v |= static_cast<uint64_t>(b & 0x7F) << shift;
            if (!(b & 0x80)) return true;
        }
        return false;
    }
    bool Byte(uint8_t& b) {
        if (_at >= _end) return false;
        b = _bytes[_at++];
        return true;
    }
    bool Bytes(std::string& s) {
        uint64_t n = 0;
        if (!Varint(n) || n > _end - _at) return false;
        s.assign(reinterpret_cast<const char*>(_bytes.data() + _at), static_cast<size_t>(n));
        _at += static_cast<size_t>(n);
        return true;
    }
    bool AtEnd() const { return _at == _end; }

private:
    const std::vector<uint8_t>& _bytes;
    size_t _end;
    size_t _at = 0;
};

}  // namespace

std::string Encode(const std::vector<engine::PrefStore::Entry>& entries) {
    std::vector<uint8_t> bytes;
    PutVarint(bytes, entries.size());
    for (const auto& e : entries) {
        size_t start = 0;
        uint8_t startIndex = 0;
        for (size_t i = 0; i < KEY_STARTS.size(); ++i)
            if (e.key.starts_with(KEY_STARTS[i]) && KEY_STARTS[i].size() > start) {
                start = KEY_STARTS[i].size();
                startIndex = static_cast<uint8_t>(i + 1);
            }
        bytes.push_back(startIndex);
        PutBytes(bytes, std::string_view(e.key).substr(start));
        if (!e.isText) {
            bytes.push_back(NUMBER);
            PutVarint(bytes, ZigZag(e.number));
        } else if (const auto digits = AsDigits(e.text)) {
            bytes.push_back(DIGITS);
            PutVarint(bytes, ZigZag(*digits));
        } else {
            bytes.push_back(TEXT);
            PutBytes(bytes, e.text);
        }
    }
    const uint32_t crc = Crc32(bytes, bytes.size());
    for (int k = 0; k < 4; ++k) bytes.push_back(static_cast<uint8_t>(crc >> (8 * k)));

    std::string symbols;
    uint32_t buffer = 0;
    int bits = 0;
    for (const uint8_t b : bytes) {
        buffer = (buffer << 8) | b;
        bits += 8;
        while (bits >= 5) {
            symbols += ALPHABET[(buffer >> (bits - 5)) & 31];
            bits -= 5;
        }
    }
    if (bits > 0) symbols += ALPHABET[(buffer << (5 - bits)) & 31];
    std::string code = "WR";
    code.push_back(VERSION);
    for (size_t i = 0; i < symbols.size(); i += GROUP) {
        code.push_back('-');
        code.append(symbols, i, GROUP);
    }
    return code;
}

bool Decode(std::string_view code, std::vector<engine::PrefStore::Entry>& out, std::string& error) {
    out.clear();
    const auto refuse = [&error](const char* why) {
        error = why;
        return false;
    };
    // Spaces and line breaks from pasting or a file, and the group dashes, carry nothing.
    std::string symbols;
    for (const char c : code) {
        if (c == '-' || c == ' ' || c == '\n' || c == '\r' || c == '\t') continue;
        symbols += static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
    }
    if (symbols.size() < 3 || symbols[0] != 'W' || symbols[1] != 'R') return refuse("This is not a Word Rush progress code.");
    if (symbols[2] != VERSION) return refuse("This code comes from a newer version of the game.");
    std::vector<uint8_t> bytes;
    uint32_t buffer = 0;
    int bits = 0;
    for (size_t i = 3; i < symbols.size(); ++i) {
        const size_t v = ALPHABET.find(symbols[i]);
        if (v == std::string_view::npos) return refuse("The code has a character no code uses: check it for typing mistakes.");
        buffer = (buffer << 5) | static_cast<uint32_t>(v);
        bits += 5;
        if (bits >= 8) {
            bytes.push_back(static_cast<uint8_t>(buffer >> (bits - 8)));
            bits -= 8;
        }
    }
    const char* damaged = "The code is damaged or incomplete: copy it again, whole.";
    if (bits >= 5 || (buffer & ((1u << bits) - 1)) != 0 || bytes.size() < 5) return refuse(damaged);
    const size_t end = bytes.size() - 4;
    uint32_t kept = 0;
    for (int k = 0; k < 4; ++k) kept |= static_cast<uint32_t>(bytes[end + static_cast<size_t>(k)]) << (8 * k);
    if (kept != Crc32(bytes, end)) return refuse(damaged);
    Reader r(bytes, end);
    uint64_t count = 0;
    if (!r.Varint(count) || count > end) return refuse(damaged);
    std::vector<engine::PrefStore::Entry> entries;
    for (uint64_t i = 0; i < count; ++i) {
        engine::PrefStore::Entry e;
        uint8_t startIndex = 0, kind = 0;
        std::string rest;
        uint64_t v = 0;
        if (!r.Byte(startIndex) || startIndex > KEY_STARTS.size() || !r.Bytes(rest) || !r.Byte(kind)) return refuse(damaged);
        if (startIndex) e.key.assign(KEY_STARTS[startIndex - 1]);
        e.key.append(rest);
        if (kind == NUMBER) {
            if (!r.Varint(v)) return refuse(damaged);
            const int64_t n = UnZigZag(v);
            if (n < INT32_MIN || n > INT32_MAX) return refuse(damaged);
            e.number = static_cast<int>(n);
        } else if (kind == DIGITS) {
            if (!r.Varint(v)) return refuse(damaged);
            e.isText = true;
            e.text = std::to_string(UnZigZag(v));
        } else if (kind == TEXT) {
            e.isText = true;
            if (!r.Bytes(e.text)) return refuse(damaged);
        } else {
            return refuse(damaged);
        }
        if (e.key.empty() || (!entries.empty() && !(entries.back().key < e.key))) return refuse(damaged);
        entries.push_back(std::move(e));
    }
    if (!r.AtEnd()) return refuse(damaged);
    out = std::move(entries);
    return true;
}

std::string Summary(const std::vector<engine::PrefStore::Entry>& entries) {
    int bestLevel = 1, coins = 0, streak = 0;
    std::string bestCategory;
    for (const auto& e : entries) {
        if (e.isText) continue;
        if (e.key.starts_with(PrefKeys::LEVEL_PREFIX) && e.number > bestLevel) {
            bestLevel = e.number;
            bestCategory = e.key.substr(std::string_view(PrefKeys::LEVEL_PREFIX).size());
        } else if (e.key == PrefKeys::COINS) {
            coins = e.number;
        } else if (e.key == Statistics::QUIZ_STREAK) {
            streak = e.number;
        }
    }
    std::string text = "Level ";
    text.append(std::to_string(bestLevel));
    if (bestLevel > 1) text.append(" in ").append(bestCategory.empty() ? std::string("random games") : bestCategory);
    text.append(" \xC2\xB7 ").append(std::to_string(coins)).append(coins == 1 ? " diamond" : " diamonds");
    text.append(" \xC2\xB7 streak ").append(std::to_string(streak));
    return text;
}

bool WriteFile(const std::string& path, const engine::PrefStore& store, std::string& error) {
    // Whole or not at all: a half-written code would only be refused later.
    const std::string tmp = path + ".tmp";
    {
        const std::string text = Encode(store.Entries()) + "\n";
        std::FILE* out = std::fopen(tmp.c_str(), "wb");
        const bool written = out && std::fwrite(text.data(), 1, text.size(), out) == text.size();
        if (!out || std::fclose(out) != 0 || !written) {
            error = "cannot write " + tmp;
            return false;
        }
    }
    if (std::rename(tmp.c_str(), path.c_str()) != 0) {
        error = "cannot write " + path + ": " + std::generic_category().message(errno);
        std::remove(tmp.c_str());
        return false;
    }
    return true;
}

std::string KeepBackup(const std::string& dataDir, const engine::PrefStore& store, std::string& error) {
    std::string kept;
    for (int n = 1;; ++n) {
        kept = engine::Folders::Join(dataDir, "progress-before-import-" + std::to_string(n) + ".txt");
        if (!engine::Folders::Exists(kept)) break;
    }
    return WriteFile(kept, store, error) ? kept : std::string();
}

void Replace(engine::PrefStore& store, const std::vector<engine::PrefStore::Entry>& entries) {
    store.DeleteAll();
    for (const auto& e : entries) {
        if (e.isText) store.SetString(e.key, e.text);
        else store.SetInt(e.key, e.number);
    }
}

}  // namespace game::ProgressCode
