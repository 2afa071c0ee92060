#include "game/hud/BestScoreText.h"

#include "game/hud/UIManager.h"
#include "game/progress/GameManager.h"

namespace Game {

std::string BestScoreText(int best, bool isNew) {
    if (best <= 0) return {};
    const std::string words = std::to_string(best) + (best == 1 ? " word" : " words");
    return isNew ? "New best: " + words + "!" : "Best game: " + words;
}

std::string BestScoreText() {
    const UIManager* ui = UIManager::Instance();
    return BestScoreText(MyGame::GameManager::BEST_SCORE(), ui && ui->NewBestScore());
}

}  // namespace Game
