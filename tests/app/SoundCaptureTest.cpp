// What a player hears: the bot plays two games from the start scene, taps a wrong letter in each
// after five right ones, and every frame's sound is mixed (1/60 s of it, as an audio device
// would pull it) into a loudness meter after BS.1770-4 (engine/audio/Loudness.h: K-weighting,
// 400 ms blocks, absolute and relative gates; mono, one speaker). `wordgame --headless --seed 1
// --autoplay=mistake-after:5 --games 2 --capture-audio FILE` makes a like capture as a file.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/audio/Loudness.h"
#include "game/bot/AutoPlayer.h"
#include "game/gameplay/LevelManager.h"
#include "game/scenes/GameScenes.h"
#include "game/common/AudioManager.h"
#include "testsupport/Harness.h"
#include "tests/game/RunStatics.h"

namespace {

struct Capture {
    engine::LoudnessMeter meter{engine::AUDIO_SAMPLE_RATE};
    std::vector<std::string> played;
    int games = 0;
    int wrongTaps = 0;
    float leastLimiterGain = 1;
};

Capture PlayTwoGames(bool soundOn) {
    Capture capture;
    game_tests::RunStatics statics;
    engine::Harness h;
    engine::Engine& e = h.GetEngine();
    if (!soundOn) game::AudioManager::SetIsSoundEnable(false);
    game::RegisterGameScenes(e);
    game::LevelManager::GameResulted.Add([&capture](bool) { ++capture.games; });
    e.LoadSceneNow(game::StartupSceneName());
    game::AutoPlayer::Options options;
    // This seed's wrong taps land on letters (a blank tile makes no sound) in both games.
    options.seed = 6;
    options.mistakeAfter = 5;
    options.playThroughResults = true;
    game::AutoPlayer bot(options);
    std::vector<engine::InputEvent> touches;
    std::vector<float> block(engine::AUDIO_SAMPLE_RATE / 60);
    int lingering = -1;
    for (int frame = 0; frame < 60 * 240 && lingering != 0; ++frame) {
        touches.clear();
        if (capture.games < 2) bot.Feed(e, touches);
        for (const auto& t : touches) h.Push(t);
        h.Step();
        h.Audio().Mix(block.data(), static_cast<int>(block.size()));
        capture.meter.Add(block.data(), block.size());
        if (capture.games >= 2 && lingering < 0) lingering = 120;  // the last sounds ring out
        if (lingering > 0) --lingering;
    }
    for (const auto& p : h.Audio().Played()) capture.played.push_back(p.clip);
    capture.wrongTaps = bot.WrongTaps();
    capture.leastLimiterGain = h.Audio().LeastLimiterGain();
    return capture;
}

bool Has(const std::vector<std::string>& played, const char* clip) {
    for (const auto& p : played)
        if (p == clip) return true;
    return false;
}

TEST(SoundCapture, TwoGamesWithAWrongTapAreLoudEnoughAndNeverClip) {
    const Capture c = PlayTwoGames(true);
    ASSERT_EQ(c.games, 2);
    ASSERT_GE(c.wrongTaps, 1);
    // If the game's content or the bot changes, another seed may be needed for a wrong letter.
    for (const char* clip : {"Fail", "Click", "Typewriter", "Whoosh", "WhooshDown", "Success", "CoinTick", "Tap"})
        EXPECT_TRUE(Has(c.played, clip)) << clip << " was not heard";
    const double peakDb = 20.0 * std::log10(static_cast<double>(c.meter.Peak()));
    const double integrated = c.meter.Integrated();
    RecordProperty("seconds", std::to_string(static_cast<double>(c.meter.Samples()) / engine::AUDIO_SAMPLE_RATE));
    RecordProperty("peak_dbfs", std::to_string(peakDb));
    RecordProperty("integrated_lufs", std::to_string(integrated));
    RecordProperty("momentary_max_lufs", std::to_string(c.meter.MomentaryMax()));
    RecordProperty("least_limiter_gain_db", std::to_string(20.0 * std::log10(c.leastLimiterGain)));
    EXPECT_GE(peakDb, -6.0) << "peaks within 6 dB of full scale";
    EXPECT_EQ(c.meter.Clipped(), 0u) << "no sample at or beyond full scale";
    EXPECT_GE(integrated, -20.0) << "integrated loudness (BS.1770)";
    EXPECT_LE(integrated, -14.0) << "integrated loudness (BS.1770)";
}

TEST(SoundCapture, WithSoundSwitchedOffTwoGamesAreSilent) {
    const Capture c = PlayTwoGames(false);
    ASSERT_EQ(c.games, 2);
    EXPECT_TRUE(c.played.empty()) << c.played.size() << " sounds, the first " << c.played.front();
    EXPECT_EQ(c.meter.Peak(), 0.0f);
}

}  // namespace
