/*
 * Turns the state of the current frame into at most one touch event per call of Feed. A drag under
 * way comes first, then a finger waiting to be lifted, and only then is a target looked for: the
 * ad card before the level, the level before the menu. A target must stay the same object with the
 * same aim until its delay has run out, and only then does the finger go down. The Find helpers
 * change nothing but their output arguments; Feed and FeedDrag hold all the state that carries
 * over between frames.
 */
#include "game/bot/AutoPlayer.h"

#include "engine/app/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/gameplay/Group.h"
#include "game/gameplay/LetterTile.h"
#include "game/gameplay/LevelManager.h"
#include "game/gameplay/TilesGenerator.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiSystem.h"
#include "game/ads/AdCard.h"
#include "game/ads/StandInAdNetwork.h"
#include "game/hud/DailyQuizCompletePanel.h"
#include "game/hud/GameOverPanel.h"
#include "game/hud/GamePlayPanel.h"
#include "game/menus/MenuNames.h"
#include "game/hud/UIManager.h"
#include "game/ui/RatingPopUp.h"
#include "game/ui/SharedUIManager.h"

namespace game {

namespace {

// Whether a tap on `tile` would be judged right now as right (true) or wrong (false).
bool IsRight(const Tile& tile, char16_t targetLetter) {
    // A tile that is not a LetterTile has no letter to match, so it counts as wrong whatever the
    // target is.
    const auto* letter = dynamic_cast<const LetterTile*>(&tile);
    return letter && letter->Letter() == targetLetter;
}

// Fully shown: a player waits for a panel to come to rest before tapping it.
bool Settled(const ShowHidable& panel) { return panel.Showing() && panel.CurrentShowState() == ShowState::Show; }

// Whether a tap at the button's centre would reach it, with nothing drawn over it.
bool Reachable(engine::Engine& engine, const engine::Button* button) {
    // Null is accepted, so callers can pass a panel's button unchecked and dereference it once
    // this has returned true.
    if (!button || !button->IsActiveAndEnabled() || !button->GetGameObject().ActiveInHierarchy()) return false;
    const engine::Graphic* hit = engine::UiSystem::For(engine).HitTest(engine::RectTransform::Of(button->GetGameObject()).Quad().center);
    // The graphic hit may be a child of the button, such as its label, so the walk goes up the
    // parents until it meets the button or runs out.
    for (const engine::GameObject* g = hit ? &hit->GetGameObject() : nullptr; g; g = g->Parent())
        if (g == &button->GetGameObject()) return true;
    return false;
}

std::vector<engine::Button*> ButtonsOf(const engine::GameObject& root) {
    std::vector<engine::Button*> buttons;
    root.GetComponentsInChildren<engine::Button>(buttons);
    return buttons;
}

// FindTile reads the target letter, which means something only while letters are left to find;
// with none left no tile is tapped, not even a wrong one.
bool FieldIsLive(const LevelManager& manager) {
    const TilesGenerator* generator = manager.TileGenerator();
    return manager.CurrentState() == LevelManager::State::Playing && generator && !generator->TargetLetters().empty();
}

}  // namespace

AutoPlayer::AutoPlayer(Options options) : _options(options), _random(options.seed) {}

void AutoPlayer::Feed(engine::Engine& engine, std::vector<engine::InputEvent>& out) {
    // From touch down to touch up a drag owns the finger, and no target is sought. A step of -1
    // means no drag.
    if (_dragStep >= 0) {
        FeedDrag(out);
        return;
    }
    // A tap lasts two calls: down in one, up in the next, at the same point even if the tile has
    // moved on. This stands before the stop check, so a finger that is down when the game ends is
    // still lifted.
    if (_fingerDown) {
        out.push_back({engine::InputEvent::Type::TouchUp, _options.fingerId, _fingerAt, engine::Key::None});
        _fingerDown = false;
        return;
    }
    if (_stopped) return;
    LevelManager* manager = LevelManager::Instance();
    // A change to no manager counts too, so the per-game count starts from zero for the next game,
    // while the totals behind RightTaps and WrongTaps run on.
    if (manager != _game.Get()) {
        _game = manager;
        _gameRightTaps = 0;
    }
    // Nothing sets the flag back, so a bot that has stopped stays stopped even if another game
    // begins.
    if (manager && manager->CurrentState() == LevelManager::State::Over && !_options.playThroughResults) {
        _stopped = true;
        return;
    }

    Aim aim = Aim::None;
    engine::GameObject* target = nullptr;
    MainMenu::MenuBot::Move move;
    // While the card is open nothing beneath it is considered. For a video the target stays null,
    // which also clears the candidate, so whatever is tappable afterwards waits a full delay.
    if (const AdCard* card = OpenAdCard()) {
        // A player closes an interstitial as soon as it lets them and sits out a video.
        if (card->CurrentKind() == AdCard::Kind::Interstitial) target = FindAdCloseButton(engine, *card);
        if (target) aim = Aim::Button;
    } else if (manager) {
        target = FindTarget(engine, *manager, aim);
    } else if ((target = FindMenuTarget(engine, move))) {
        aim = Aim::Button;
    }
    if (target != _candidate.Get() || aim != _candidateAim) {
        // Something new became tappable: a moment passes before the finger gets there. A finger
        // keeps real time: under an ad card game time stands still, and the card's close must
        // still be tapped.
        _candidate = target;
        _candidateAim = aim;
        // With the default delay, a target first seen at 10.0 seconds is tapped between 10.25 and
        // 10.45, on the first frame that reaches the drawn time. If it vanishes or changes before
        // that, the wait starts over.
        _tapAt = engine.TimeInfo().unscaledTime + _random.Range(_options.delay.x, _options.delay.y);
        return;
    }
    if (!target || engine.TimeInfo().unscaledTime < _tapAt) return;

    // Only the touch down is sent here; FeedDrag takes over from the next call. The move was
    // worked out this frame, so its points fit where the list is now and not where it was when the
    // delay began.
    if (move.drag) {
        _dragFrom = move.from;
        _dragTo = move.to;
        _dragStep = 0;
        _fingerAt = move.from;
        out.push_back({engine::InputEvent::Type::TouchDown, _options.fingerId, _fingerAt, engine::Key::None});
        _candidate.Reset();
        _candidateAim = Aim::None;
        return;
    }
    // The point is taken at the moment of the tap, since a tile may have scrolled during the
    // delay.
    _fingerAt = ScreenPointOf(engine, *target, aim);
    out.push_back({engine::InputEvent::Type::TouchDown, _options.fingerId, _fingerAt, engine::Key::None});
    _fingerDown = true;
    // Taps are counted as the finger goes down, before the game has judged them.
    if (aim == Aim::Right) ++_rightTaps, ++_gameRightTaps;
    if (aim == Aim::Wrong) ++_wrongTaps;
    // Forgetting the candidate makes even the same object wait a new delay, so a tap that had no
    // effect is repeated at a human pace and not at once.
    _candidate.Reset();
    _candidateAim = Aim::None;
}

// What the menu wants next: a tap's target, or for a drag the list it drags (the move says where).
engine::GameObject* AutoPlayer::FindMenuTarget(const engine::Engine& engine, MainMenu::MenuBot::Move& move) const {
    move = MainMenu::MenuBot::Next(engine, _options.menu);
    // The list stands in as the target so that Feed has an object to time the delay against; if it
    // is not found, no drag begins.
    if (move.drag) return engine.Find(MainMenu::MenuNames::CATEGORY_LIST);
    return move.tap;
}

// Twelve frames of movement, then a few holding still so the list hardly glides on, then up.
void AutoPlayer::FeedDrag(std::vector<engine::InputEvent>& out) {
    // The step is 0 at touch down. Steps 1 to 12 move the finger evenly, so a drag from y 100 to y
    // 220 covers 10 pixels a frame and is at 160 on step 6. Steps 13 to 19 send nothing, and step
    // 20 lifts the finger at the end point.
    constexpr int STEPS = 12;
    ++_dragStep;
    if (_dragStep <= STEPS) {
        _fingerAt = _dragFrom + (_dragTo - _dragFrom) * (static_cast<float>(_dragStep) / STEPS);
        out.push_back({engine::InputEvent::Type::TouchMove, _options.fingerId, _fingerAt, engine::Key::None});
        return;
    }
    if (_dragStep < STEPS + 8) return;
    out.push_back({engine::InputEvent::Type::TouchUp, _options.fingerId, _fingerAt, engine::Key::None});
    _dragStep = -1;
}

engine::GameObject* AutoPlayer::FindTarget(engine::Engine& engine, const LevelManager& manager, Aim& aim) const {
    aim = Aim::None;
    if (manager.CurrentState() == LevelManager::State::None) {
        const GamePlayPanel* panel = manager.GamePlayPanel();
        engine::Button* button = panel ? panel->TapToPlayBtn() : nullptr;
        if (!Reachable(engine, button)) return nullptr;
        aim = Aim::Button;
        return &button->GetGameObject();
    }
    // Reached only when playing through results; otherwise Feed has already stopped on this state.
    if (manager.CurrentState() == LevelManager::State::Over) {
        engine::GameObject* button = FindResultButton(engine);
        if (button) aim = Aim::Button;
        return button;
    }
    if (!FieldIsLive(manager)) return nullptr;
    // With mistakeAfter 3, the taps made at counts 0, 1 and 2 are right and those after them
    // wrong, until a new game resets the count. With 0 the first tap is already wrong.
    const bool right = _options.mistakeAfter < 0 || _gameRightTaps < _options.mistakeAfter;
    Tile* tile = FindTile(engine, manager, right);
    if (!tile) return nullptr;
    aim = right ? Aim::Right : Aim::Wrong;
    return &tile->GetGameObject();
}

const AdCard* AutoPlayer::OpenAdCard() {
    const StandInAdNetwork* network = StandInAdNetwork::Instance();
    const AdCard* card = network ? network->Card() : nullptr;
    return card && card->IsOpen() ? card : nullptr;
}

engine::GameObject* AutoPlayer::FindAdCloseButton(engine::Engine& engine, const AdCard& card) {
    // A close button that is absent, inactive or covered gives null, so the bot goes on waiting
    // and asks again next frame.
    engine::GameObject* close = card.GetGameObject().Find("CloseButton");
    engine::Button* button = close ? close->GetComponent<engine::Button>() : nullptr;
    return Reachable(engine, button) ? close : nullptr;
}

engine::GameObject* AutoPlayer::FindResultButton(engine::Engine& engine) const {
    // The rating pop-up lies over the failure panel: "Later" first.
    if (const RatingPopUp* rating = SharedUIManager::RatingPopUp(); rating && rating->Showing()) {
        for (engine::Button* button : ButtonsOf(rating->GetGameObject()))
            if (button->GetGameObject().Name() == "Later" && Settled(*rating) && Reachable(engine, button))
                return &button->GetGameObject();
        // Null while the pop-up is up, even if "Later" is not yet tappable, keeps the bot from
        // reaching for the panel beneath.
        return nullptr;
    }
    const Game::UIManager* ui = Game::UIManager::Instance();
    if (!ui) return nullptr;
    if (const Game::GameOverPanel* panel = ui->GameOverPanel(); panel && Settled(*panel)) {
        engine::Button* restart = panel->RestartBtn();
        return Reachable(engine, restart) ? &restart->GetGameObject() : nullptr;
    }
    if (const Game::DailyQuizCompletePanel* panel = ui->DailyQuizCompletePanel(); panel && Settled(*panel)) {
        engine::Button* menu = panel->MainMenuBtn();
        return Reachable(engine, menu) ? &menu->GetGameObject() : nullptr;
    }
    return nullptr;  // a won level moves on by itself
}

// The lowest fitting tile on screen: the one about to scroll away.
Tile* AutoPlayer::FindTile(const engine::Engine& engine, const LevelManager& manager, bool right) const {
    const engine::Camera* camera = engine::Camera::Main(engine);
    const TilesGenerator* generator = manager.TileGenerator();
    if (!camera || !generator) return nullptr;
    const char16_t targetLetter = manager.TargetLetter();
    Tile* best = nullptr;
    float bestY = 0;
    for (const auto& group : generator->Tiles()) {
        if (!group) continue;
        for (const auto& ref : group->Tiles()) {
            Tile* tile = ref.Get();
            // A pressed tile is passed over, so the bot does not tap the same one twice while it
            // is still in the field.
            if (!tile || tile->Pressed() || IsRight(*tile, targetLetter) != right) continue;
            if (!InPlayableArea(engine, *camera, *tile)) continue;
            const float y = camera->WorldToScreenPoint(tile->GetTransform().Position()).y;
            // Screen y grows upward, so the smaller value is lower: of tiles at 300 and 120 the
            // second wins. On a tie the first one found stays.
            if (!best || y < bestY) {
                best = tile;
                bestY = y;
            }
        }
    }
    return best;
}

bool AutoPlayer::InPlayableArea(const engine::Engine& engine, const engine::Camera& camera, const Tile& tile) const {
    const auto* collider = tile.GetGameObject().GetComponent<engine::BoxCollider2D>();
    // A tile without a box collider is taken to be one world unit square.
    const engine::Vector2 size = collider ? collider->Size() : engine::Vector2{1, 1};
    const engine::Vector3 centre = camera.WorldToScreenPoint(tile.GetTransform().Position());
    const engine::Vector3 half = camera.WorldToScreenVector({size.x * 0.5f, size.y * 0.5f, 0});
    const float width = static_cast<float>(engine.ScreenWidth());
    // On a screen 1000 pixels high with an inset of 0.16 the limit is 840. A tile with a half
    // height of 50 is refused at centre y 800, as its edge is at 850, and accepted at 780.
    const float top = static_cast<float>(engine.ScreenHeight()) * (1.0f - _options.topInset);
    return centre.x - half.x >= 0 && centre.x + half.x <= width && centre.y - half.y >= 0 && centre.y + half.y <= top;
}

engine::Vector2 AutoPlayer::ScreenPointOf(const engine::Engine& engine, engine::GameObject& target, Aim aim) const {
    // A button's rectangle is used as screen coordinates directly, while a tile lies in the world
    // and must go through the camera.
    if (aim == Aim::Button) return engine::RectTransform::Of(target).Quad().center;
    const engine::Camera* camera = engine::Camera::Main(engine);
    return camera ? camera->WorldToScreenPoint(target.GetTransform().Position()).XY() : engine::Vector2{};
}

}  // namespace game
