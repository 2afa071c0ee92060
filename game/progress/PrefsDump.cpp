#include "game/progress/PrefsDump.h"

#include "engine/text/Utf8.h"

#include <algorithm>
#include <filesystem>
#include <vector>

namespace game {
namespace {
// The length of the well-formed UTF-8 sequence at `i`, 0 when the bytes there are not one.
size_t Utf8Length(const std::string& text, size_t i) {
    size_t end = i;
    const uint32_t code = engine::DecodeUtf8(text, end);
    const size_t n = end - i;
    // One byte is plain ASCII (escaped or kept by the caller) or a malformed sequence.
    if (n < 2) return 0;
    if (code < 0xA0) return 0;  // the C1 controls are no more visible than the C0 ones
    return n;
}

// Every byte visible and every line one entry: controls, stray bytes and, in keys, the '='
// that separates key from value become escapes; readable text, UTF-8 included, stays as it is.
std::string Escaped(const std::string& text, bool isKey) {
    static const char HEX[] = "0123456789ABCDEF";
    std::string out;
    for (size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c == '\\') out += "\\\\";
        else if (c == '\n') out += "\\n";
        else if (c == '\r') out += "\\r";
        else if (c == '\t') out += "\\t";
        else if (c >= 0x20 && c < 0x7F && !(isKey && c == '=')) out += static_cast<char>(c);
        else if (const size_t n = c >= 0x80 ? Utf8Length(text, i) : 0; n > 0) {
            out.append(text, i, n);
            i += n;
            continue;
        } else {
            out += "\\x";
            out += HEX[c >> 4];
            out += HEX[c & 15];
        }
        ++i;
    }
    return out;
}
}  // namespace

std::string DumpPrefs(const engine::PrefStore& store) {
    std::string out;
    for (const auto& [key, value] : store.Dump()) out += Escaped(key, true) + "=" + Escaped(value, false) + "\n";
    return out;
}

StoredPrefsReport ReportStoredPrefs(const std::string& dataDir) {
    namespace fs = std::filesystem;
    StoredPrefsReport report;
    const engine::FilePrefStore store(dataDir, engine::FilePrefStore::Access::ReadOnly);
    if (!store.Unreadable().empty()) {
        report.err = "wordgame: preferences file " + store.Path() + " cannot be read (" + store.Unreadable() +
                     "); it is left as it is\n";
        report.status = 1;
    } else if (store.Damage().empty()) {
        report.out = DumpPrefs(store);
    } else {
        report.err = "wordgame: preferences file " + store.Path() + " is damaged (" + store.Damage() +
                     "); it is left as it is\n";
        if (store.LoadedPrevious())
            report.err += "wordgame: the previous save " + store.PreviousPath() + " is sound; the game will load it\n";
        report.status = 1;
    }
    const std::string keptPrefix = fs::path(store.FilePath()).filename().string() + ".damaged-";
    std::vector<std::string> kept;
    std::error_code ec;
    for (fs::directory_iterator it(fs::path(store.FilePath()).parent_path(), ec), end; !ec && it != end; it.increment(ec))
        if (it->path().filename().string().starts_with(keptPrefix)) kept.push_back(it->path().string());
    std::sort(kept.begin(), kept.end());
    for (const std::string& path : kept) report.err += "wordgame: a damaged preferences file was kept as " + path + "\n";
    return report;
}

}  // namespace game
