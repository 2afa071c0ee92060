/*
 * Wraps another backend and adds made-up input to the events it delivers. Each poll first checks
 * rules that must hold throughout a run, then lets the current driver act: an AutoPlayer playing
 * to win, or random touches and keys. Drivers change in stretches counted in frames, and whatever
 * the old one held is released first. Choices here draw on one seeded random source, so adding or
 * reordering a draw changes everything that follows for a given seed. The first broken rule is
 * kept as the failure text and ends polling for good.
 */
#include "game/bot/MonkeyBackend.h"

#include <algorithm>

#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/storage/PrefStore.h"
#include "game/gameplay/LevelManager.h"
#include "game/content/Categories.h"
#include "game/progress/ResourceManager.h"

namespace game {
namespace {
using engine::InputEvent;
using engine::Key;

// Walks the tree with its own stack instead of recursion, so a deep hierarchy cannot exhaust the
// call stack. Inactive objects are counted as well.
size_t CountObjects(const engine::Scene& scene) {
    std::vector<const engine::GameObject*> stack;
    for (const auto& root : scene.Roots()) stack.push_back(root.get());
    size_t n = 0;
    while (!stack.empty()) {
        const engine::GameObject* g = stack.back();
        stack.pop_back();
        ++n;
        for (const auto& child : g->Children()) stack.push_back(child.get());
    }
    return n;
}

// Every key but the reset chord's and the screenshot's.
Key AnyKey(engine::RandomSource& random) {
    for (;;) {
        const auto k = static_cast<Key>(random.Range(1, static_cast<int>(Key::Count)));
        if (k != Key::C && k != Key::R && k != Key::LeftControl && k != Key::RightControl) return k;
    }
}
}  // namespace

MonkeyBackend::MonkeyBackend(engine::Backend& inner, engine::Engine& engine, uint64_t seed, Rules rules)
    : BackendWrapper(inner), _engine(engine), _random(seed), _rules(rules) {
    // The event is static and outlives this object, so the destructor must remove exactly this
    // pair.
    game::LevelManager::GameResulted.Add(this, &MonkeyBackend::LevelManagerOnGameResulted);
}

MonkeyBackend::~MonkeyBackend() { game::LevelManager::GameResulted.Remove(this, &MonkeyBackend::LevelManagerOnGameResulted); }

void MonkeyBackend::LevelManagerOnGameResulted(bool success) {
    ++_gamesEnded;
    const game::LevelManager* manager = game::LevelManager::Instance();
    // A lost game adds to the games ended and to nothing else.
    if (!success || !manager) return;
    if (manager->GameLevelType() == MyGame::GameLevelType::DailyChallenge) ++_quizzesWon;
    else ++_levelsWon;
}

engine::Vector2 MonkeyBackend::AnyPoint() {
    return {_random.Range(0.0f, static_cast<float>(ScreenWidth())), _random.Range(0.0f, static_cast<float>(ScreenHeight()))};
}

bool MonkeyBackend::Check() {
    const engine::PrefStore& prefs = _engine.Prefs();
    const std::string frame = "frame " + std::to_string(_engine.FrameCount()) + ": ";
    if (const int coins = prefs.GetInt("Coins", 0); coins < 0) {
        _failure = frame + "the coin balance is " + std::to_string(coins);
        return false;
    }
    for (const auto& [key, value] : prefs.Dump()) {
        // Searching backwards from position 0 can match only at the start, which makes this a
        // prefix test.
        if (key.rfind("Level_", 0) != 0) continue;
        const int level = prefs.GetInt(key, 1);
        // The first sight of a key sets its baseline; after that it may not fall below the highest
        // level seen. Levels 3, 4, 4 pass, while 3, 4, 3 fails on the last. A key missing from the
        // store is not visited and keeps its baseline.
        auto [it, inserted] = _levels.emplace(key, level);
        if (!inserted && level < it->second) {
            _failure = frame + key + " went down from " + std::to_string(it->second) + " to " + std::to_string(level);
            return false;
        }
        it->second = std::max(it->second, level);
    }
    const size_t objects = CountObjects(_engine.ActiveScene()) + CountObjects(_engine.PersistentScene());
    if (objects > MAX_OBJECTS) {
        _failure = frame + std::to_string(objects) + " objects, over " + std::to_string(MAX_OBJECTS);
        return false;
    }
    return CheckGameEnds();
}

// Counted from the game scene's start, the wait for its play button included: a game that can
// never start is as stuck as one that can never end.
bool MonkeyBackend::CheckGameEnds() {
    game::LevelManager* manager = game::LevelManager::Instance();
    const long long now = static_cast<long long>(_engine.FrameCount());
    // Feed reads both fields set here, so this check has to run before it in the same poll.
    if (manager != _game.Get()) {
        _game = manager;
        _gameSince = now;
    }
    if (!manager || manager->CurrentState() == game::LevelManager::State::Over) return true;
    // With a limit of 5000, a game begun at frame 1000 may still be running at frame 6000 and
    // fails at 6001.
    if (now - _gameSince <= _rules.maxGameFrames) return true;
    _failure = "frame " + std::to_string(now) + ": the game begun at frame " + std::to_string(_gameSince) +
               " has not ended after " + std::to_string(now - _gameSince) + " frames (" +
               std::to_string(manager->WordCompleteCount()) + " of " + std::to_string(manager->LevelWords().size()) +
               " words)";
    return false;
}

// What the bot sets out to win this time: the random game, an open category or today's quiz.
game::AutoPlayer::Options MonkeyBackend::BotTurn() {
    game::AutoPlayer::Options options;
    // Drawing the bot's seed from the monkey's own source lets its delays follow from the one seed
    // of the run.
    options.seed = static_cast<uint64_t>(_random.Range(1, 1 << 30));
    options.playThroughResults = true;
    const float pick = _random.Value();
    // With a quiz to play, the odds are 30 percent quiz, 35 percent category and 35 percent random
    // game. Without one, a pick of 0.2 falls into the next branch, making the category 65 percent.
    // If no category is open, the wish stays empty and means the random game.
    if (pick < 0.3f && game::ResourceManager::HasDailyQuiz()) {
        options.menu.daily = true;
    } else if (pick < 0.65f) {
        std::vector<std::string> open;
        try {
            for (const game::Category& c : *game::ResourceManager::Categories())
                if (!game::ResourceManager::IsCategoryLocked(c.name)) open.push_back(c.name);
        } catch (const engine::FormatError&) {
            // Damaged content: its error screen is up, and the bot has nothing to choose from.
        }
        if (!open.empty()) options.menu.category = open[static_cast<size_t>(_random.Range(0, static_cast<int>(open.size()) - 1))];
    }
    return options;
}

void MonkeyBackend::NextStretch(std::vector<InputEvent>& out, bool botToFinish) {
    const auto add = [&](InputEvent e) {
        out.push_back(e);
        ++_events;
    };
    // Releasing the finger and the key before the change keeps a press from staying down with no
    // driver left to end it.
    if (_fingerDown) add({InputEvent::Type::TouchUp, 0, _finger, Key::None});
    _fingerDown = false;
    if (_heldKey != Key::None) add({InputEvent::Type::KeyUp, 0, {}, _heldKey});
    _heldKey = Key::None;
    // Sent whether or not the bot's finger is down, as its state is not visible here. BotTurn
    // leaves the finger id at its default, so the id matches.
    if (_bot) add({InputEvent::Type::TouchCancel, game::AutoPlayer::Options{}.fingerId, {}, Key::None});
    _bot.reset();
    const long long now = static_cast<long long>(_engine.FrameCount());
    // A bot called in to finish a game skips the coin toss and gets the full frame limit as its
    // stretch.
    if (botToFinish || _random.Value() < 0.5f) {
        _bot.emplace(BotTurn());
        _stretchEnd = now + (botToFinish ? _rules.maxGameFrames : _random.Range(1200, 9000));
    } else {
        _stretchEnd = now + _random.Range(600, 6000);
    }
}

void MonkeyBackend::Feed(std::vector<InputEvent>& out) {
    const long long now = static_cast<long long>(_engine.FrameCount());
    const game::LevelManager* manager = _game.Get();
    const bool gameOn = manager && manager->CurrentState() != game::LevelManager::State::Over;
    // Once a game has run for handoverFrames in the monkey's hands, the bot takes it over even if
    // the stretch is not yet done.
    const bool draggedOut = !_bot && gameOn && now - _gameSince >= _rules.handoverFrames;
    // The bot plays a game it has to its end: only so can the bound on a game's frames hold it
    // to finishing (the monkey ends a stuck game by tapping a wrong tile).
    if ((now >= _stretchEnd && !(_bot && gameOn)) || draggedOut) NextStretch(out, draggedOut);
    if (_bot) {
        // The list already holds the inner backend's events; only those the bot appends are
        // counted.
        const size_t before = out.size();
        _bot->Feed(_engine, out);
        _events += static_cast<long long>(out.size() - before);
        return;
    }
    FeedRandom(out);
}

void MonkeyBackend::FeedRandom(std::vector<InputEvent>& out) {
    const auto add = [&](InputEvent e) {
        out.push_back(e);
        ++_events;
    };
    // A key is held for one poll: pressed in one call, released at the start of the next.
    if (_heldKey != Key::None) {
        add({InputEvent::Type::KeyUp, 0, {}, _heldKey});
        _heldKey = Key::None;
    }
    // One roll settles the touch. With the finger down, 35 percent of frames move it, 40 percent
    // end the touch (one in twenty of those by a cancel) and 25 percent hold still. With it up, 30
    // percent put it down.
    const float roll = _random.Value();
    if (_fingerDown) {
        if (roll < 0.35f) {  // a drag: short steps, now and then a long one
            const float reach = _random.Value() < 0.1f ? 400.0f : 40.0f;
            // Clamping keeps the finger on the screen: from x 20, a step of -35 ends at 0.
            _finger.x = std::clamp(_finger.x + _random.Range(-reach, reach), 0.0f, static_cast<float>(ScreenWidth()));
            _finger.y = std::clamp(_finger.y + _random.Range(-reach, reach), 0.0f, static_cast<float>(ScreenHeight()));
            add({InputEvent::Type::TouchMove, 0, _finger, Key::None});
        } else if (roll < 0.75f) {
            add({_random.Value() < 0.05f ? InputEvent::Type::TouchCancel : InputEvent::Type::TouchUp, 0, _finger, Key::None});
            _fingerDown = false;
        }
    } else if (roll < 0.3f) {
        _finger = AnyPoint();
        add({InputEvent::Type::TouchDown, 0, _finger, Key::None});
        _fingerDown = true;
    }
    if (_random.Value() < 0.02f) {
        _heldKey = AnyKey(_random);
        add({InputEvent::Type::KeyDown, 0, {}, _heldKey});
    }
}

bool MonkeyBackend::PollEvents(std::vector<InputEvent>& out) {
    const bool running = Inner().PollEvents(out);
    // Testing for an earlier failure first keeps its message from being overwritten by a later
    // check. The inner backend has been polled by then, so its events are in the list even when
    // this returns false.
    if (!_failure.empty() || !Check()) return false;  // stop at the first broken rule
    Feed(out);
    return running;
}

}  // namespace game
