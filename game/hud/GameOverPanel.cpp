#include "game/hud/GameOverPanel.h"

#include "engine/core/GameObject.h"
#include "engine/routines/Routine.h"
#include "game/ads/PlatformAdService.h"
#include "game/gameplay/LevelManager.h"
#include "game/hud/BestScoreText.h"
#include "game/progress/GameManager.h"
#include "game/progress/SceneNames.h"
#include "game/common/FormatNumber.h"
#include "game/ui/RatingPopUp.h"
#include "game/ui/SharedUIManager.h"

namespace Game {

void GameOverPanel::SetRestartBtn(engine::Button* button) {
    BindButton(_restartBtn, button, &GameOverPanel::OnClickRestart);
}

void GameOverPanel::SetMainMenuBtn(engine::Button* button) {
    BindButton(_mainMenuBtn, button, &GameOverPanel::OnClickMainMenu);
}

int GameOverPanel::CompletedPercentage(int completed, int total) {
    // An empty game or no finished word gives 0, and the early return also keeps the division away
    // from a zero total.
    if (total <= 0 || completed <= 0) return 0;
    // Whole numbers: a float share times 100 can land a hair under the true value (29 of 100
    // would read 28).
    return static_cast<int>(static_cast<long long>(completed) * 100 / total);
}

std::string GameOverPanel::CompletedText(int percentage) {
    return game::FormatNumber(COMPLETED_FORMAT, percentage);
}

void GameOverPanel::Show(bool animate, Callback completed) {
    ShowRestart();
    const game::LevelManager* level = game::LevelManager::Instance();
    const bool daily = level && level->GameLevelType() == MyGame::GameLevelType::DailyChallenge;
    if (engine::Text* t = _titleTxt.Get()) t->SetText(daily ? DAILY_QUIZ_FAILED : LEVEL_FAILED);
    if (engine::Text* t = _correctWordTxt.Get()) {
        const std::string* word = level ? level->TargetWord() : nullptr;
        t->SetText(word ? *word : std::string());
    }
    if (engine::Text* t = _completedPercentageTxt.Get()) {
        // Without a level manager both numbers are 0, which reads as "0% Completed".
        const int total = level ? static_cast<int>(level->LevelWords().size()) : 0;
        t->SetText(CompletedText(CompletedPercentage(level ? level->WordCompleteCount() : 0, total)));
    }
    if (engine::Text* t = _bestScoreTxt.Get()) t->SetText(BestScoreText());
    // The answer is taken before the panel is shown, and this stored answer decides whether the
    // coroutine starts.
    const bool offerRating = game::RatingPopUp::Available();
    ShowForChoice(animate, std::move(completed));
    // On the panel, so a restart or a trip to the menu within the second cancels it with the scene.
    if (offerRating) StartCoroutine(ShowRatingEnumerator());
}

engine::Routine GameOverPanel::ShowRatingEnumerator() {
    co_await engine::Seconds(RATING_DELAY);
    // Never under a full-screen ad, nor over one: it waits for the ad to close.
    while (game::PlatformAdService::Current() && game::PlatformAdService::Current()->IsShowing())
        co_await engine::NextFrame();
    ShowRating();
}

void GameOverPanel::ShowRestart() {
    if (engine::Button* button = _restartBtn.Get()) button->GetGameObject().SetActive(true);
}

void GameOverPanel::ShowRating() {
    game::RatingPopUp* popUp = game::SharedUIManager::RatingPopUp();
    if (!popUp || popUp->Showing()) return;
    // The pop-up's card is smaller than this one: the failure card's badge and top band would
    // stand out above it, reading as the pop-up's own. The card steps back while it is up.
    SetCardShown(false);
    popUp->ShowStateChanged().Add(this, &GameOverPanel::RatingPopUpOnShowStateChanged);
    popUp->Show(true);
}

void GameOverPanel::RatingPopUpOnShowStateChanged(game::IShowHideable* popUp, bool showing) {
    if (showing) return;
    popUp->ShowStateChanged().Remove(this, &GameOverPanel::RatingPopUpOnShowStateChanged);
    SetCardShown(true);
}

void GameOverPanel::SetCardShown(bool shown) {
    if (engine::GameObject* card = GetGameObject().Find("Card")) card->SetActive(shown);
}

void GameOverPanel::OnDestroy() {
    if (game::RatingPopUp* popUp = game::SharedUIManager::RatingPopUp())
        popUp->ShowStateChanged().Remove(this, &GameOverPanel::RatingPopUpOnShowStateChanged);
}

void GameOverPanel::OnClickRestart() {
    if (!game::LevelManager::Instance() || !TakeChoice()) return;
    RestartSameGame();
}

void GameOverPanel::OnClickMainMenu() {
    if (!TakeChoice()) return;
    ReturnToMenu();
}

void GameOverPanel::RestartSameGame() {
    const game::LevelManager* level = game::LevelManager::Instance();
    if (!level) return;
    MyGame::LoadGameData request;
    request.GameContinueType = MyGame::GameContinueType::New;
    request.GameLevelType = level->GameLevelType();
    request.Score = 0;
    request.id = level->Id();
    MyGame::GameManager::LoadGame(request, false, 1.0f);
}

void GameOverPanel::ReturnToMenu() { MyGame::GameManager::LoadScene(game::SceneNames::MAIN_MENU, true, 1.0f); }

}  // namespace Game
