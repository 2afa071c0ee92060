// Rasterizes ahead, while the game scene is built, every glyph and size step its play draws, so
// that no frame of play rasterizes one: the word's label over the presentation's scales, the
// announcements over their pop, the flying letter, the level's number and the tile alphabet at
// its fitted sizes (and unfitted, as a pressed tile shows for its first frame). Output only:
// nothing it does is seen or changes play. Lives on the in-game panel's root.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class Engine;
class GlyphAtlas;
class Text;
}

namespace game {

class PlayGlyphs : public engine::Component {
public:
    // Authored: the panel's own labels, and the sizes (reference units) and scale range of the
    // labels its templates make when needed.
    void SetLabels(engine::Text* word, engine::Text* level);
    void SetAnnouncement(float fontSize, engine::Vector2 scaleRange) {
        _announcementSize = fontSize;
        _announcementScales = scaleRange;
    }
    void SetFlyingLetterSize(float fontSize) { _flyingLetterSize = fontSize; }

    // Once the level's words are known. Returns how many glyphs were rasterized.
    int WarmUp(const std::vector<std::string>& words) const;

    // What every level draws, whatever its words, in screen pixels at scale 1 (0: not known).
    struct AnyLevel {
        int font = 0;
        float word = 0, level = 0, announcement = 0, flyingLetter = 0;
        engine::Vector2 announcementScales{1, 1};
        std::string levelText;
        float tilePixelsPerUnit = 0;  // the field camera's
    };
    // Those this panel draws, as it is laid out on this screen now.
    AnyLevel AnyLevelHere() const;
    // Before any game scene exists, where a hitch is seen by nobody: the atlas keeps its glyphs
    // for the whole run, so the game scene's own warm-up then finds these and adds only the
    // words' letters. Frames nobody draws skip it. Returns how many glyphs were rasterized.
    static int WarmAnyLevel(engine::Engine& engine, const AnyLevel& sizes);
    // The same a part at a time (0 to ANY_LEVEL_PARTS - 1), each part a frame's work on a slow phone.
    static constexpr int ANY_LEVEL_PARTS = 6;
    static int WarmAnyLevelPart(engine::Engine& engine, const AnyLevel& sizes, int part);
    // The word label over every scale its presentation shows, for every letter a word can have,
    // a part of the alphabet at a time (0 to WORD_LETTER_PARTS - 1): the game scene's own warm-up
    // then adds only a word's letters outside the alphabet.
    static constexpr int WORD_LETTER_PARTS = 3;
    static int WarmWordLettersPart(engine::Engine& engine, const AnyLevel& sizes, int part);
    // The field camera's screen pixels per world unit on this screen, as the game scene sets it.
    static float TilePixelsPerUnit(const engine::Engine& engine);

private:
    int WarmWords(const std::string& letters, const std::vector<std::string>& words) const;
    int WarmSettingsMarks() const;
    static int WarmTileAlphabet(engine::GlyphAtlas& atlas, float perUnit);

    engine::Ref<engine::Text> _word, _level;
    float _announcementSize = 0, _flyingLetterSize = 0;
    engine::Vector2 _announcementScales{1, 1};
};

}  // namespace game
