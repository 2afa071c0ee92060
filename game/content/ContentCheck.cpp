#include "game/content/ContentCheck.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/assets/Assets.h"
#include "engine/core/Errors.h"
#include "engine/text/DecimalFormat.h"

namespace game {

namespace {

// Relative luminance of an sRGB colour with channels 0 to 1.
double Luminance(const engine::Color& c) {
    const auto linear = [](float v) {
        const double x = std::clamp(static_cast<double>(v), 0.0, 1.0);
        // The float power: the double one would bring its own large tables into the phone build
        // for this alone, and a ratio is judged and shown to two decimals.
        return x <= 0.04045 ? x / 12.92 : static_cast<double>(std::pow(static_cast<float>((x + 0.055) / 1.055), 2.4f));
    };
    return 0.2126 * linear(c.r) + 0.7152 * linear(c.g) + 0.0722 * linear(c.b);
}

std::string Hex(const engine::Color& c) {
    const auto byte = [](float v) { return static_cast<unsigned>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    char text[16];
    std::snprintf(text, sizeof text, "#%02X%02X%02X", byte(c.r), byte(c.g), byte(c.b));
    if (c.a < 1.0f) std::snprintf(text + 7, sizeof text - 7, "%02X", byte(c.a));
    return text;
}

}  // namespace

float ContrastRatio(const engine::Color& text, const engine::Color& back) {
    const float a = std::clamp(text.a, 0.0f, 1.0f);
    const engine::Color seen{text.r * a + back.r * (1 - a), text.g * a + back.g * (1 - a), text.b * a + back.b * (1 - a), 1};
    const double l1 = Luminance(seen), l2 = Luminance(back);
    return static_cast<float>((std::max(l1, l2) + 0.05) / (std::min(l1, l2) + 0.05));
}

void RequireTextContrast(ContentReader& reader, const Place& place, const std::string& what, const engine::Color& text,
                         const engine::Color& back) {
    const float ratio = ContrastRatio(text, back);
    if (ratio >= MIN_TEXT_CONTRAST) return;
    const std::string figure = engine::FormatFixed(static_cast<double>(ratio), 2);
    reader.Problem(place, what + " " + Hex(text) + " on " + Hex(back) + " measure " + figure + ":1, below 4.5:1");
}

void ReadContentFile(const ContentFile& file, const std::shared_ptr<const engine::Json>& document, ContentReader& reader) {
    std::shared_ptr<const void> records = file.read(*document, reader);
    if (records && !reader.HasProblems()) KeepRecords(*file.kept, document, std::move(records));
}

std::vector<std::string> CheckContent(const std::string& contentDir, const std::vector<ContentFile>& files) {
    engine::Assets assets(contentDir);
    return CheckContent(assets, files);
}

std::vector<std::string> CheckContent(engine::Assets& assets, const std::vector<ContentFile>& files) {
    std::vector<std::string> problems;
    for (const ContentFile& file : files) CheckContentFile(assets, file, problems);
    return problems;
}

void CheckContentFile(engine::Assets& assets, const ContentFile& file, std::vector<std::string>& problems) {
    std::shared_ptr<const engine::Json> document;
    try {
        document = assets.Document(file.name);
    } catch (const engine::FormatError& e) {
        problems.push_back(e.what());  // "file: cannot be read ..." or "file:line:column: what"
        return;
    }
    ContentReader reader(assets.PathOf(file.name));
    ReadContentFile(file, document, reader);
    problems.insert(problems.end(), reader.Problems().begin(), reader.Problems().end());
}

}  // namespace game
