#include "game/gameplay/FieldSettings.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "game/progress/ContentCheck.h"
#include "game/progress/ContentReader.h"
#include "game/progress/ContentValues.h"

namespace game {
namespace {
// In world units: the view holds a handful of tiles a row; wider, none is seen.
constexpr Limits VIEW_WIDTH{1, 40};
constexpr Limits TILE_SIZE{0.1, 10};
}  // namespace

std::shared_ptr<const FieldSettings> FieldSettings::Default() { return LoadAsset<FieldSettings>(DEFAULT_NAME); }

namespace {

// Two decimals at most, trailing zeros dropped.
std::string FormatFloat(float v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", static_cast<double>(v));
    std::string out(text);
    out.erase(out.find_last_not_of('0') + 1);
    if (out.back() == '.') out.pop_back();
    return out;
}

// Overlapping touch boxes let one tap reach two tiles, and a right tap then loses the game.
void CheckTouchBoxesApart(const FieldSettings& s, ContentReader& reader) {
    if (reader.HasProblems()) return;
    const float room = s.ClosestTileApproach();
    if (s.touchSize <= room + 1e-4f) return;
    reader.Problem("touchSize", "touch boxes of " + FormatFloat(s.touchSize) + " overlap where tiles come " +
                                    FormatFloat(room) + " apart (tileSpacing " + FormatFloat(s.tileSpacing) +
                                    ", tilesDistanceRange from " + FormatFloat(s.tilesDistanceRange.x) +
                                    "); make it " + FormatFloat(room) + " or less");
}

}  // namespace

FieldSettings FieldSettings::Read(const nlohmann::json& document, ContentReader& reader) {
    FieldSettings s;
    s.background = ReadColor(reader, document, "background", "");

    std::vector<engine::Color> colors;
    if (const nlohmann::json* list = reader.List(document, "palette", "")) {
        for (size_t i = 0; i < list->size(); ++i)
            colors.push_back(ReadColorValue(reader, (*list)[i], ContentReader::Item("palette", i)));
        if (colors.empty()) reader.Problem("palette", "needs at least one colour");
    }
    s.letterColor = ReadColor(reader, document, "letterColor", "");
    s.letterShadow = ReadColor(reader, document, "letterShadow", "");
    // Every tile's letter must read at a glance, whatever colour the tile drew.
    if (!reader.HasProblems())
        for (size_t i = 0; i < colors.size(); ++i)
            RequireTextContrast(reader, ContentReader::Item("palette", i), "letters", s.letterColor, colors[i]);
    s.palette = std::make_shared<const Colors>(std::move(colors));

    s.viewWidth = reader.Number(document, "viewWidth", "", VIEW_WIDTH);
    s.tileSize = reader.Number(document, "tileSize", "", TILE_SIZE);
    s.tileSpacing = reader.Number(document, "tileSpacing", "", TILE_SIZE);
    s.touchSize = reader.Number(document, "touchSize", "", TILE_SIZE);
    s.cornerRadius = reader.Number(document, "cornerRadius", "", {0, TILE_SIZE.max});
    s.letterBox = ReadPair(reader, document, "letterBox", "", {0.01, TILE_SIZE.max});
    if (const nlohmann::json* weights = reader.List(document, "letterSelectProbabilities", "")) {
        for (size_t i = 0; i < weights->size(); ++i) {
            const auto& w = (*weights)[i];
            s.letterSelectProbabilities.push_back(
                reader.NumberValue(w, ContentReader::Item("letterSelectProbabilities", i), {0, 1000}));
        }
    }
    // Rows closer than a tile pile up, and the generator then makes a row every frame.
    s.tilesDistanceRange = ReadSpan(reader, document, "tilesDistanceRange", "", {0.5, 20});
    s.startAboveViewBottom = reader.Number(document, "startAboveViewBottom", "", {-50, 50});
    s.frontCoverageMargin = reader.Number(document, "frontCoverageMargin", "", {-5, 20});
    s.cameraSpeed = reader.Number(document, "cameraSpeed", "", {0.2, 20});
    CheckTouchBoxesApart(s, reader);

    if (const nlohmann::json* shake = reader.Object(document, "shake", "")) {
        const auto n = [&](const char* key) { return reader.Number(*shake, key, "shake", {0, 360}); };
        s.shake = CameraShake::Properties(n("angle"), n("strength"), n("maxSpeed"), n("duration"), n("noisePercent"),
                                          n("dampingPercent"), n("rotationPercent"));
        s.shake.minSpeed = n("minSpeed");
    }
    if (const nlohmann::json* effect = reader.Object(document, "breakEffect", "")) {
        s.breakEffect.burstCount = reader.Int(*effect, "burstCount", "breakEffect", {0, 200});
        s.breakEffect.lifetime = ReadPositive(reader, *effect, "lifetime", "breakEffect", 10);
        s.breakEffect.gravity = reader.Number(*effect, "gravity", "breakEffect", {-100, 100});
        s.breakEffect.speed = ReadSpan(reader, *effect, "speed", "breakEffect", {0, 50});
        s.breakEffect.size = ReadSpan(reader, *effect, "size", "breakEffect", {0.001, 5});
    }
    return s;
}

float FieldSettings::OrthographicSize(int screenWidth, int screenHeight) const {
    const float aspect = screenWidth > 0 && screenHeight > 0 ? static_cast<float>(screenWidth) / static_cast<float>(screenHeight)
                                                             : PLAY_AREA_ASPECT;
    return viewWidth / std::min(aspect, PLAY_AREA_ASPECT) * 0.5f;
}

}  // namespace game
