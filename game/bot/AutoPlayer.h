// A bot that plays the game scene through the touch path a finger uses: before each frame it
// looks at the level manager and the field and hands back touch events. It taps the tile bearing
// the current target letter once that tile lies wholly in the playable part of the screen, a
// human-like moment later (a seeded delay); for a continued game it taps the play button first.
// Optionally it taps a wrong tile (another letter or a blank) after a number of right ones, in
// every game. Once a game is over it stops, or, when asked to play through the results, goes on
// as a player would: "Later" on the rating pop-up, restart after a loss, play on the next level,
// the menu after a daily quiz. In the menu it collects a waiting daily reward and then starts the
// wished game (see MainMenu::MenuBot), dragging the category list when it must. It closes an
// interstitial once it may and sits out a video. It taps a result button only when the button
// is what a finger there would hit (no loading screen or pop-up over it). It never calls the
// game directly.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/core/Ref.h"
#include "engine/input/Input.h"
#include "game/bot/MenuBot.h"

namespace engine {
class Camera;
class Engine;
class GameObject;
}  // namespace engine

namespace game {

class AdCard;
class LevelManager;
class Tile;

class AutoPlayer {
public:
    struct Options {
        uint64_t seed = 1;
        int mistakeAfter = -1;          // < 0: never a wrong tap
        engine::Vector2 delay{0.25f, 0.45f};  // seconds from tappable to tap
        float topInset = 0.16f;         // the share of the screen's top the interface holds
        int fingerId = 7;               // away from the ids real fingers and the mouse use
        MainMenu::MenuBot::Wish menu;   // what to start from the menu; default: the random game
        bool playThroughResults = false;  // false: stop once the first game is over
    };

    explicit AutoPlayer(Options options);

    // Appends this frame's touches to `out`, reading the state the last frame left.
    void Feed(engine::Engine& engine, std::vector<engine::InputEvent>& out);

    // Over every game it played.
    int RightTaps() const { return _rightTaps; }
    int WrongTaps() const { return _wrongTaps; }
    // The game it played is over and it does not play through results; it taps no more.
    bool Stopped() const { return _stopped; }

private:
    enum class Aim { None, Right, Wrong, Button };

    engine::GameObject* FindMenuTarget(const engine::Engine& engine, MainMenu::MenuBot::Move& move) const;
    void FeedDrag(std::vector<engine::InputEvent>& out);
    engine::GameObject* FindTarget(engine::Engine& engine, const LevelManager& manager, Aim& aim) const;
    // The stand-in network's ad card when it is up, and its close button once it can be tapped.
    static const AdCard* OpenAdCard();
    static engine::GameObject* FindAdCloseButton(engine::Engine& engine, const AdCard& card);
    // The button a player would press on the result panels now, if any.
    engine::GameObject* FindResultButton(engine::Engine& engine) const;
    Tile* FindTile(const engine::Engine& engine, const LevelManager& manager, bool right) const;
    bool InPlayableArea(const engine::Engine& engine, const engine::Camera& camera, const Tile& tile) const;
    engine::Vector2 ScreenPointOf(const engine::Engine& engine, engine::GameObject& target, Aim aim) const;

    Options _options;
    engine::RandomSource _random;
    engine::Ref<LevelManager> _game;  // the game being played; a new one resets the mistake count
    int _gameRightTaps = 0;
    engine::Ref<engine::GameObject> _candidate;
    Aim _candidateAim = Aim::None;
    double _tapAt = 0;
    bool _fingerDown = false;
    engine::Vector2 _fingerAt;
    // A drag under way: the finger moves a step a frame from where it went down to _dragTo.
    int _dragStep = -1;
    engine::Vector2 _dragFrom, _dragTo;
    int _rightTaps = 0;
    int _wrongTaps = 0;
    bool _stopped = false;
};

}  // namespace game
