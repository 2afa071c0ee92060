#include "game/hud/GamePlayPanel.h"

#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "game/gameplay/LetterTile.h"
#include "game/gameplay/Tile.h"
#include "game/hud/CoinBlastEffect.h"
#include "game/hud/ScreenEdgeProgressBar.h"

namespace game {

void GamePlayPanel::SetWordGroup(engine::RectTransform* group) { _wordGroup = group; }
void GamePlayPanel::SetNormalWordPoint(engine::RectTransform* point) { _normalWordPoint = point; }
void GamePlayPanel::SetCenterWordPoint(engine::RectTransform* point) { _centerWordPoint = point; }
void GamePlayPanel::SetWordFadeBg(engine::UIImage* image) { _wordFadeBg = image; }
void GamePlayPanel::SetTapToPlayBtn(engine::Button* button) { _tapToPlayBtn = button; }
void GamePlayPanel::SetLvlGroup(engine::RectTransform* group) { _lvlGroup = group; }
void GamePlayPanel::SetFeedbackWordPoint(engine::RectTransform* point) { _feedbackWordPoint = point; }
void GamePlayPanel::SetWordGroupSuccessAndFailColor(std::vector<engine::Color> colors) {
    _wordGroupSuccessAndFailColor = std::move(colors);
}
void GamePlayPanel::SetLevelProgressBar(ScreenEdgeProgressBar* bar) { _levelProgressBar = bar; }
void GamePlayPanel::SetCoinBlastEffect(CoinBlastEffect* effect) { _coinBlastEffect = effect; }
void GamePlayPanel::SetCoinTarget(engine::RectTransform* target) { _coinTarget = target; }

engine::Routine GamePlayPanel::ShowTargetWord(std::string, bool) { co_return; }
engine::Routine GamePlayPanel::FoundLetterRight(LetterTile*, bool) { co_return; }
engine::Routine GamePlayPanel::FoundLetterWrong(LetterTile*) { co_return; }
engine::Routine GamePlayPanel::FoundEmptyTileWrong(Tile*) { co_return; }
engine::Routine GamePlayPanel::WordWrongEffect() { co_return; }
engine::Routine GamePlayPanel::CollectCoinEnumerator(int) { co_return; }
void GamePlayPanel::UpdateLevelProgress() {}
void GamePlayPanel::PlayClipIfCan(const Clip&, float) {}
void GamePlayPanel::CalculateApproximateMoveCurve(engine::Vector2 s, engine::Vector2 e, float& curveDistance,
                                                  float& maxCurvePoint) {
    curveDistance = s.x > e.x ? -100.0f : 100.0f;
    maxCurvePoint = 0.3f;
}
engine::Vector2 GamePlayPanel::CalculateCurvePoint(engine::Vector2 startPoint, engine::Vector2, float, float,
                                                   float) {
    return startPoint;
}
float GamePlayPanel::TargetCenterScale(size_t) { return 1.5f; }
void GamePlayPanel::OnClickTapToPlay() {}
engine::Camera* GamePlayPanel::Camera() { return _camera.Get(); }
void GamePlayPanel::Awake() {}
void GamePlayPanel::Start() {}

}  // namespace game
