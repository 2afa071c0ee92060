// The authored values of the tile field, read from the content asset "Field": the palette, the
// tile sizes, the camera's view and speed, the generator's weights and spacing, the shake and
// the break burst. Problems are reported together, each naming the file and the place.
#pragma once

#include <memory>
#include <vector>

#include "engine/assets/Json.h"
#include "engine/core/Math.h"
#include "game/gameplay/CameraShake.h"
#include "game/gameplay/Colors.h"

namespace game {

class ContentReader;

class FieldSettings {
public:
    struct BreakEffect {
        int burstCount = 16;
        float lifetime = 0.6f;
        engine::Vector2 speed{1.5f, 4.0f};
        engine::Vector2 size{0.1f, 0.2f};
        float gravity = 6.0f;
    };

    engine::Color background;
    std::shared_ptr<const Colors> palette;
    engine::Color letterColor;   // on every palette colour at 4.5:1 or more
    engine::Color letterShadow;  // drawn just below the letter
    float viewWidth = 6.0f;      // world units across the play area
    float tileSize = 1.0f;
    float tileSpacing = 1.4f;    // centre to centre
    float touchSize = 1.25f;     // the collider, a little larger than the face
    float cornerRadius = 0.24f;
    engine::Vector2 letterBox{0.5f, 0.5f};
    std::vector<float> letterSelectProbabilities;
    engine::Vector2 tilesDistanceRange{1.8f, 2.4f};
    float frontCoverageMargin = 0.5f;   // how far past the view's top the field is made
    float startAboveViewBottom = 1.7f;  // where the first group sits, over the view's lower edge
    CameraShake::Properties shake;
    BreakEffect breakEffect;

    // How the group templates place their tiles, in tile spacings: a tile sits at most
    // MAX_ROW_OFFSET above or below its group's row, and tiles of one group stand at least
    // MIN_COLUMN_STEP apart across. With these, touch boxes stay apart when touchSize is no more
    // than the closest approach: across within a group, up and down between two groups.
    static constexpr float MAX_ROW_OFFSET = 0.15f;
    static constexpr float MIN_COLUMN_STEP = 1.0f;
    float ClosestTileApproach() const {
        const float across = MIN_COLUMN_STEP * tileSpacing;
        const float between = tilesDistanceRange.x - 2.0f * MAX_ROW_OFFSET * tileSpacing;
        return across < between ? across : between;
    }

    // The play area is portrait: viewWidth across, PLAY_AREA_ASPECT wide for its height. A
    // taller screen shows more field above and below; a wider one shows background at the sides.
    static constexpr float PLAY_AREA_ASPECT = 9.0f / 16.0f;
    // Half the visible height that keeps the play area whole on a screen of that size.
    float OrthographicSize(int screenWidth, int screenHeight) const;
    // The first group's height for a camera at `cameraY` showing `orthographicSize`.
    float StartY(float cameraY, float orthographicSize) const { return cameraY - orthographicSize + startAboveViewBottom; }

    // The asset named "Field" of the current engine's content.
    static constexpr const char* DEFAULT_NAME = "Field";
    static std::shared_ptr<const FieldSettings> Default();
    static FieldSettings Read(const engine::Json& document, ContentReader& reader);
};

}  // namespace game
