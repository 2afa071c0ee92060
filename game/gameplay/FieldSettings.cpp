#include "game/gameplay/FieldSettings.h"

#include <algorithm>
#include <numeric>
#include <cstdio>
#include <string>

#include "game/content/ContentCheck.h"
#include "game/content/ContentReader.h"
#include "game/content/ContentValues.h"
#include "game/content/PlayLimits.h"
#include "engine/text/DecimalFormat.h"

namespace game {
namespace {
// In world units: the view holds a handful of tiles a row; wider, none is seen.
constexpr Limits VIEW_WIDTH{1, 40};
constexpr Limits TILE_SIZE{0.1, 10};

// Half the height the camera shows on the widest screen, the least any screen shows.
float LeastHalfView(const FieldSettings& s) { return s.viewWidth / FieldSettings::PLAY_AREA_ASPECT * 0.5f; }

// Ranges that follow from other values of the file: what the generator needs to go on making
// rows ahead of the camera. A row is made while the newest lies within the front coverage (half
// the view plus frontCoverageMargin) of the camera, and removed once it lies further below than
// half the view and half a unit; the first row sits startAboveViewBottom over the view's lower
// edge. Outside these the field stops growing: a blank screen, and a game that never ends.
struct DerivedRange {
    const char* key;
    float FieldSettings::*value;
    Limits (*range)(const FieldSettings&);
    const char* why;
};
const DerivedRange DERIVED_RANGES[] = {
    {"frontCoverageMargin", &FieldSettings::frontCoverageMargin,
     [](const FieldSettings& s) { return Limits{-LeastHalfView(s) + PlayLimits::FIELD_MARGIN, 20}; },
     "lower and the front coverage is empty on a wide screen: no row ahead of the camera is ever made"},
    {"startAboveViewBottom", &FieldSettings::startAboveViewBottom,
     [](const FieldSettings& s) {
         const float removedBelow = -0.5f, madeWithin = -s.frontCoverageMargin;
         return Limits{std::max(removedBelow, madeWithin) + PlayLimits::FIELD_MARGIN, 2 * LeastHalfView(s)};
     },
     "the first row must lie in view, within the front coverage (above -frontCoverageMargin) so that the "
     "next is made, and above where rows are removed (-0.5)"},
};
}  // namespace

std::shared_ptr<const FieldSettings> FieldSettings::Default() { return LoadAsset<FieldSettings>(DEFAULT_NAME); }

namespace {

// Two decimals at most, trailing zeros dropped.
std::string FormatFloat(float v) {
    std::string out = engine::FormatFixed(static_cast<double>(v), 2);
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

FieldSettings FieldSettings::Read(const engine::Json& document, ContentReader& reader) {
    FieldSettings s;
    s.background = ReadColor(reader, document, "background", "");

    std::vector<engine::Color> colors;
    if (const engine::Json* list = reader.List(document, "palette", "")) {
        for (size_t i = 0; i < list->Size(); ++i)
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
    if (const engine::Json* weights = reader.List(document, "letterSelectProbabilities", "")) {
        for (size_t i = 0; i < weights->Size(); ++i) {
            const auto& w = (*weights)[i];
            s.letterSelectProbabilities.push_back(
                reader.NumberValue(w, ContentReader::Item("letterSelectProbabilities", i), {0, 1000}));
        }
        // Entry 0 seeds the next letter of the word, the only one a right tap can take.
        if (s.letterSelectProbabilities.empty())
            reader.Problem("letterSelectProbabilities", "needs a weight: the next letter would only ever come by chance");
        else if (!(s.letterSelectProbabilities[0] > 0.0f))
            reader.Problem("letterSelectProbabilities[0]",
                           "must be above 0: the next letter of the word would only ever come by chance");
        else if (const float sum = std::accumulate(s.letterSelectProbabilities.begin(), s.letterSelectProbabilities.end(), 0.0f);
                 s.letterSelectProbabilities[0] < PlayLimits::MIN_NEXT_LETTER_SHARE * sum)
            reader.Problem("letterSelectProbabilities[0]",
                           "must be at least a tenth of all the weights: the next letter would come in fewer than one "
                           "letter row in ten, and the field fills with letters that cannot be tapped yet");
    }
    // Rows closer than a tile pile up, and the generator then makes a row every frame.
    s.tilesDistanceRange = ReadSpan(reader, document, "tilesDistanceRange", "", {0.5, 20});
    s.startAboveViewBottom = reader.Number(document, "startAboveViewBottom", "", {-50, 50});
    s.frontCoverageMargin = reader.Number(document, "frontCoverageMargin", "", {-5, 20});

    // Only once the values they follow from are sound; each range may follow from the ones before.
    if (!reader.HasProblems())
        for (const DerivedRange& r : DERIVED_RANGES)
            if (!reader.Within(s.*r.value, r.range(s), r.key, r.why)) break;
    CheckTouchBoxesApart(s, reader);

    if (const engine::Json* shake = reader.Object(document, "shake", "")) {
        const auto n = [&](const char* key) { return reader.Number(*shake, key, "shake", {0, 360}); };
        s.shake = CameraShake::Properties(n("angle"), n("strength"), n("maxSpeed"), n("duration"), n("noisePercent"),
                                          n("dampingPercent"), n("rotationPercent"));
        s.shake.minSpeed = n("minSpeed");
    }
    if (const engine::Json* effect = reader.Object(document, "breakEffect", "")) {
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
