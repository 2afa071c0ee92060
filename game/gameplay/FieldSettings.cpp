#include "game/gameplay/FieldSettings.h"

#include <algorithm>
#include <string>

#include "game/progress/ContentCheck.h"
#include "game/progress/ContentReader.h"
#include "game/progress/ContentValues.h"

namespace game {

std::shared_ptr<const FieldSettings> FieldSettings::Default() { return LoadAsset<FieldSettings>(DEFAULT_NAME); }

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

    s.viewWidth = ReadPositive(reader, document, "viewWidth", "");
    s.tileSize = ReadPositive(reader, document, "tileSize", "");
    s.tileSpacing = ReadPositive(reader, document, "tileSpacing", "");
    s.touchSize = ReadPositive(reader, document, "touchSize", "");
    s.cornerRadius = reader.Number(document, "cornerRadius", "");
    s.letterBox = ReadPair(reader, document, "letterBox", "");
    if (const nlohmann::json* weights = reader.List(document, "letterSelectProbabilities", "")) {
        for (size_t i = 0; i < weights->size(); ++i) {
            const auto& w = (*weights)[i];
            if (!w.is_number() || w.get<float>() < 0.0f)
                reader.Problem(ContentReader::Item("letterSelectProbabilities", i), "expected a weight of 0 or more");
            else s.letterSelectProbabilities.push_back(w.get<float>());
        }
    }
    s.tilesDistanceRange = ReadPair(reader, document, "tilesDistanceRange", "");
    s.startAboveViewBottom = reader.Number(document, "startAboveViewBottom", "");
    s.cameraSpeed = reader.Number(document, "cameraSpeed", "");

    if (const nlohmann::json* shake = reader.Object(document, "shake", "")) {
        const auto n = [&](const char* key) { return reader.Number(*shake, key, "shake"); };
        s.shake = CameraShake::Properties(n("angle"), n("strength"), n("maxSpeed"), n("duration"), n("noisePercent"),
                                          n("dampingPercent"), n("rotationPercent"));
        s.shake.minSpeed = n("minSpeed");
    }
    if (const nlohmann::json* effect = reader.Object(document, "breakEffect", "")) {
        s.breakEffect.burstCount = reader.Int(*effect, "burstCount", "breakEffect");
        s.breakEffect.lifetime = ReadPositive(reader, *effect, "lifetime", "breakEffect");
        s.breakEffect.gravity = reader.Number(*effect, "gravity", "breakEffect");
        s.breakEffect.speed = ReadPair(reader, *effect, "speed", "breakEffect");
        s.breakEffect.size = ReadPair(reader, *effect, "size", "breakEffect");
    }
    return s;
}

float FieldSettings::OrthographicSize(int screenWidth, int screenHeight) const {
    const float aspect = screenWidth > 0 && screenHeight > 0 ? static_cast<float>(screenWidth) / static_cast<float>(screenHeight)
                                                             : PLAY_AREA_ASPECT;
    return viewWidth / std::min(aspect, PLAY_AREA_ASPECT) * 0.5f;
}

}  // namespace game
