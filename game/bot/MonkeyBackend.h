// The monkey: random taps, drags and keys anywhere on the screen, interface included, fed to
// the engine through the same input path a finger uses, on top of a real backend. In stretches
// it hands over to the bot, whose right taps win levels and daily quizzes and play through their
// results, so that the paths of a won game are shaken too; a game the monkey has dragged out is
// handed to the bot to finish. After every frame it checks what must always hold: the coin
// balance never negative, no level ever going down, the engine's object count bounded, and every
// game ending within a bound of frames (a game that stops progressing is caught, not waited
// for). The reset shortcut (Control with R) and the screenshot key are never pressed: erasing
// progress and writing files are their job.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/app/BackendWrapper.h"
#include "engine/app/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/Ref.h"
#include "game/bot/AutoPlayer.h"

namespace game {

class LevelManager;

struct MonkeyRules {
    // A game still going after this many frames of the monkey's is the bot's to finish.
    long long handoverFrames = 60 * 60;
    // From its scene's start, a game must end within this many frames: the handover and then
    // the longest game the bot plays (17 words, about 13,000 frames) three times over.
    long long maxGameFrames = 60 * 60 + 40000;
};

class MonkeyBackend final : public engine::BackendWrapper {
public:
    static constexpr size_t MAX_OBJECTS = 50000;

    using Rules = MonkeyRules;

    MonkeyBackend(engine::Backend& inner, engine::Engine& engine, uint64_t seed, Rules rules = {});
    ~MonkeyBackend() override;
    MonkeyBackend(const MonkeyBackend&) = delete;
    MonkeyBackend& operator=(const MonkeyBackend&) = delete;

    // Empty while every check held; else what broke, at which frame.
    const std::string& Failure() const { return _failure; }
    long long Events() const { return _events; }
    int GamesEnded() const { return _gamesEnded; }
    int LevelsWon() const { return _levelsWon; }
    int QuizzesWon() const { return _quizzesWon; }

    bool PollEvents(std::vector<engine::InputEvent>& out) override;

private:
    bool Check();
    bool CheckGameEnds();
    void Feed(std::vector<engine::InputEvent>& out);
    void FeedRandom(std::vector<engine::InputEvent>& out);
    // Lifts whatever the monkey or the bot holds, and starts the next stretch.
    void NextStretch(std::vector<engine::InputEvent>& out, bool botToFinish);
    game::AutoPlayer::Options BotTurn();
    engine::Vector2 AnyPoint();
    void LevelManagerOnGameResulted(bool success);

    engine::Engine& _engine;
    engine::RandomSource _random;
    Rules _rules;
    std::map<std::string, int> _levels;  // the highest level seen per key
    std::string _failure;
    bool _fingerDown = false;
    engine::Vector2 _finger;
    engine::Key _heldKey = engine::Key::None;
    long long _events = 0;

    std::optional<game::AutoPlayer> _bot;  // while it is the bot's stretch
    long long _stretchEnd = 0;
    engine::Ref<game::LevelManager> _game;  // the game scene being watched
    long long _gameSince = 0;               // the frame its scene started
    int _gamesEnded = 0, _levelsWon = 0, _quizzesWon = 0;
};

}  // namespace game
