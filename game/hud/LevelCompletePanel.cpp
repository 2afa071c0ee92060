#include "game/hud/LevelCompletePanel.h"

#include "game/gameplay/LevelManager.h"
#include "game/hud/BestScoreText.h"
#include "game/common/FormatNumber.h"

namespace Game {

std::string LevelCompletePanel::LevelText(int level) {
    return game::FormatNumber(LEVEL_FORMAT, level);
}

void LevelCompletePanel::Show(bool animate, Callback completed) {
    // The win advanced only the stored level; the manager still holds the one just played.
    const game::LevelManager* level = game::LevelManager::Instance();
    if (engine::Text* t = _levelText.Get()) t->SetText(LevelText(level ? level->Level() : 1));
    if (engine::Text* t = _bestScoreTxt.Get()) t->SetText(BestScoreText());
    ShowHidable::Show(animate, std::move(completed));
}

}  // namespace Game
