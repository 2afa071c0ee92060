#include "game/gameplay/FieldSettings.h"

#include <algorithm>
#include <string>

#include "game/progress/ContentReader.h"

namespace game {

namespace {

engine::Color ReadColor(ContentReader& reader, const std::string& text, const std::string& place) {
    engine::Color c;
    if (!text.empty() && !engine::Color::FromHex(text.c_str(), c))
        reader.Problem(place, "expected a colour \"#RRGGBB\" or \"#RRGGBBAA\", found \"" + text + "\"");
    return c;
}

engine::Vector2 ReadPair(ContentReader& reader, const nlohmann::json& parent, const std::string& key) {
    const nlohmann::json* list = reader.List(parent, key, "");
    if (!list) return {};
    if (list->size() != 2 || !(*list)[0].is_number() || !(*list)[1].is_number()) {
        reader.Problem(key, "expected two numbers");
        return {};
    }
    return {(*list)[0].get<float>(), (*list)[1].get<float>()};
}

float Positive(ContentReader& reader, const nlohmann::json& parent, const std::string& key,
               const std::string& place = "") {
    const float v = reader.Number(parent, key, place);
    if (!(v > 0.0f)) reader.Problem(ContentReader::Field(place, key), "must be positive");
    return v;
}

}  // namespace

std::shared_ptr<const FieldSettings> FieldSettings::Default() { return LoadAsset<FieldSettings>(DEFAULT_NAME); }

FieldSettings FieldSettings::Read(const nlohmann::json& document, ContentReader& reader) {
    FieldSettings s;
    s.background = ReadColor(reader, reader.Text(document, "background", ""), "background");

    std::vector<engine::Color> colors;
    if (const nlohmann::json* list = reader.List(document, "palette", "")) {
        for (size_t i = 0; i < list->size(); ++i)
            {
            const std::string place = ContentReader::Item("palette", i);
            colors.push_back(ReadColor(reader, reader.TextValue((*list)[i], place), place));
        }
        if (colors.empty()) reader.Problem("palette", "needs at least one colour");
    }
    s.palette = std::make_shared<const Colors>(std::move(colors));

    s.viewWidth = Positive(reader, document, "viewWidth");
    s.tileSize = Positive(reader, document, "tileSize");
    s.tileSpacing = Positive(reader, document, "tileSpacing");
    s.touchSize = Positive(reader, document, "touchSize");
    s.cornerRadius = reader.Number(document, "cornerRadius", "");
    s.letterBox = ReadPair(reader, document, "letterBox");
    if (const nlohmann::json* weights = reader.List(document, "letterSelectProbabilities", "")) {
        for (size_t i = 0; i < weights->size(); ++i) {
            const auto& w = (*weights)[i];
            if (!w.is_number() || w.get<float>() < 0.0f)
                reader.Problem(ContentReader::Item("letterSelectProbabilities", i), "expected a weight of 0 or more");
            else s.letterSelectProbabilities.push_back(w.get<float>());
        }
    }
    s.tilesDistanceRange = ReadPair(reader, document, "tilesDistanceRange");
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
        s.breakEffect.lifetime = Positive(reader, *effect, "lifetime", "breakEffect");
        s.breakEffect.gravity = reader.Number(*effect, "gravity", "breakEffect");
        const auto pair = [&](const char* key) {
            const nlohmann::json* list = reader.List(*effect, key, "breakEffect");
            if (!list || list->size() != 2 || !(*list)[0].is_number() || !(*list)[1].is_number()) {
                if (list) reader.Problem(ContentReader::Field("breakEffect", key), "expected two numbers");
                return engine::Vector2{};
            }
            return engine::Vector2{(*list)[0].get<float>(), (*list)[1].get<float>()};
        };
        s.breakEffect.speed = pair("speed");
        s.breakEffect.size = pair("size");
    }
    return s;
}

float FieldSettings::OrthographicSize(int screenWidth, int screenHeight) const {
    const float aspect = screenWidth > 0 && screenHeight > 0 ? static_cast<float>(screenWidth) / static_cast<float>(screenHeight)
                                                             : PLAY_AREA_ASPECT;
    return viewWidth / std::min(aspect, PLAY_AREA_ASPECT) * 0.5f;
}

}  // namespace game
