// The level-complete panel: names the level just won while the next one is made ready. It has
// no buttons; the result flow moves on by itself.
#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/ui/ShowHidable.h"

namespace Game {

class LevelCompletePanel : public game::ShowHidable {
public:
    static constexpr const char* LEVEL_FORMAT = "LEVEL {0}";

    // --- authored
    void SetLevelText(engine::Text* text) { _levelText = text; }
    // Optional: the player's best game.
    void SetBestScoreTxt(engine::Text* text) { _bestScoreTxt = text; }

    // "LEVEL {0}" with the level the level manager played, then the panel.
    void Show(bool animate, Callback completed = {}) override;

    static std::string LevelText(int level);

protected:
    const engine::Text* TitleLabel() const override { return _levelText.Get(); }

private:
    engine::Ref<engine::Text> _levelText;
    engine::Ref<engine::Text> _bestScoreTxt;
};

}  // namespace Game
