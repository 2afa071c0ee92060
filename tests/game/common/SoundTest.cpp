/*
 * Covers the sound switch, one-off clips, the buttons that show and flip the switch, the tap that
 * answers interface clicks, and the small random changes of pitch and level. The switch is a
 * stored preference read through static AudioManager calls, and a change is announced to listeners
 * such as the sound buttons. The fixtures build on one another: Sound holds the engine and a
 * record of announcements, and the button fixtures add a canvas and taps. What was played is read
 * from the harness's audio record.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "testsupport/Harness.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/ClipLibrary.h"
#include "engine/storage/PrefStore.h"
#include "game/common/AudioManager.h"
#include "game/common/SoundButton.h"
#include "tests/ui/UiFixture.h"

using game::AudioManager;

namespace {

class Sound : public ::testing::Test {
protected:

    engine::Harness h;
    std::vector<bool> raised;
    void Listen() {
        AudioManager::SoundStateChanged.Add([this](bool on) { raised.push_back(on); });
    }
};

// Only a stored 1 reads as on, so 2 and -1 are off, yet a missing entry counts as on.
TEST_F(Sound, SwitchReadsOnOnlyForAStoredOne) {
    EXPECT_TRUE(AudioManager::IsSoundEnable()) << "nothing stored";
    const struct {
        int stored;
        bool on;
    } cases[] = {{1, true}, {0, false}, {2, false}, {-1, false}};
    for (const auto& c : cases) {
        engine::PlayerPrefs::SetInt("IsSoundEnable", c.stored);
        EXPECT_EQ(AudioManager::IsSoundEnable(), c.on) << "stored " << c.stored;
    }
}

// The setter compares the wanted state with the one it reads and does nothing when they agree.
// From the default on, true stores nothing, false stores 0, a second false is ignored and true
// stores 1, which makes two announcements.
TEST_F(Sound, SettingStoresAndAnnouncesOnlyChanges) {
    Listen();
    AudioManager::SetIsSoundEnable(true);
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("IsSoundEnable")) << "already on: nothing stored";
    EXPECT_TRUE(raised.empty());

    AudioManager::SetIsSoundEnable(false);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("IsSoundEnable"), 0);
    AudioManager::SetIsSoundEnable(false);
    AudioManager::SetIsSoundEnable(true);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("IsSoundEnable"), 1);
    EXPECT_EQ(raised, (std::vector<bool>{false, true}));

    // A stray stored 2 reads as off, so switching it off again changes nothing.
    engine::PlayerPrefs::SetInt("IsSoundEnable", 2);
    AudioManager::SetIsSoundEnable(false);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("IsSoundEnable"), 2);
    EXPECT_EQ(raised.size(), 2u);
}

TEST_F(Sound, PlayClipAtPointPlaysWhateverTheSwitchSaysAndCleansUp) {
    AudioManager::SetIsSoundEnable(false);
    const auto clip = engine::ClipLibrary::Get("CoinTick");
    ASSERT_TRUE(clip);
    // The source sits on a new object that goes away after the clip, so the test keeps a reference
    // to the object and leaves the source pointer alone once time moves on.
    engine::AudioSource* source = AudioManager::PlayClipAtPoint(clip, {3, 4, 0}, 0.5f);
    ASSERT_NE(source, nullptr);
    const engine::Ref<engine::GameObject> object(&source->GetGameObject());
    EXPECT_EQ(object->Name(), "Clip");
    EXPECT_EQ(object->GetTransform().Position(), (engine::Vector3{3, 4, 0}));
    ASSERT_EQ(h.Audio().Played().size(), 1u);
    EXPECT_EQ(h.Audio().Played()[0].clip, "CoinTick");
    EXPECT_FLOAT_EQ(h.Audio().Played()[0].volume, 0.5f);

    h.StepSeconds(clip->Length() * 0.5);
    EXPECT_TRUE(object) << "still playing";
    h.StepSeconds(clip->Length() * 0.5 + 0.05);
    EXPECT_FALSE(object) << "removed once the clip has run";

    // A null clip must still yield a source, as the result is dereferenced here. Its object goes
    // within one step, and nothing is added to the played sounds.
    const engine::Ref<engine::GameObject> silent(&AudioManager::PlayClipAtPoint(nullptr, {})->GetGameObject());
    h.Step();
    EXPECT_FALSE(silent);
    EXPECT_EQ(h.Audio().Played().size(), 1u);
}

class SoundButtons : public Sound {
protected:
    // Index 0 is shown while sound is on, index 1 while it is off. The different shapes let a test
    // tell from the image itself which one is drawn.
    const std::array<engine::SpritePtr, 2> sprites{engine::Sprite::Shape(engine::ShapeKind::Circle, {1, 1}),
                                                   engine::Sprite::Shape(engine::ShapeKind::Diamond, {1, 1})};
    game::SoundButton* Make(engine::GameObject& canvas, engine::Vector2 centre) {
        engine::Engine& e = h.GetEngine();
        // The sprites have to be set before the batch ends, because by then a button without them
        // has already reported an error.
        e.BeginBatch();
        engine::Button& b = engine::testing::MakeButton(canvas, "Sound", centre, {120, 120});
        auto* sb = b.GetGameObject().AddComponent<game::SoundButton>();
        sb->SetSoundEnableAndDisableSprites(sprites);
        e.EndBatch();
        return sb;
    }
};

// A tap on b flips the shared switch, and a follows. Once hidden, b misses the change back to on,
// so it keeps the off sprite while a shows the on sprite.
TEST_F(SoundButtons, EveryEnabledButtonFollowsAClickOnAnyOfThem) {
    engine::GameObject& canvas = engine::testing::MakeCanvas(h).GetGameObject();
    game::SoundButton* a = Make(canvas, {200, 200});
    game::SoundButton* b = Make(canvas, {800, 200});
    EXPECT_EQ(a->ShownSprite(), sprites[0]);
    auto* image = a->GetComponent<engine::UIImage>();
    EXPECT_EQ(image->Shape(), engine::ShapeKind::Circle);
    h.Step();

    h.Tap({800, 200});
    EXPECT_FALSE(AudioManager::IsSoundEnable());
    EXPECT_EQ(a->ShownSprite(), sprites[1]);
    EXPECT_EQ(b->ShownSprite(), sprites[1]);
    EXPECT_EQ(image->Shape(), engine::ShapeKind::Diamond);

    // A hidden button stops listening; a button made while sound is off shows the off sprite.
    b->GetGameObject().SetActive(false);
    h.Tap({200, 200});
    EXPECT_TRUE(AudioManager::IsSoundEnable());
    EXPECT_EQ(a->ShownSprite(), sprites[0]);
    EXPECT_EQ(b->ShownSprite(), sprites[1]);
    AudioManager::SetIsSoundEnable(false);
    EXPECT_EQ(Make(canvas, {500, 900})->ShownSprite(), sprites[1]);
}

// The sprite depends on the stored choice and the sound output together, while IsSoundEnable goes
// by the stored choice alone, so the two disagree here.
TEST_F(SoundButtons, WithoutASoundDeviceTheButtonShowsOffAndTheStoredChoiceStays) {
    ASSERT_TRUE(AudioManager::IsSoundEnable());
    h.GetEngine().SetSoundOutput(false);
    engine::GameObject& canvas = engine::testing::MakeCanvas(h).GetGameObject();
    game::SoundButton* button = Make(canvas, {200, 200});
    h.Step();
    EXPECT_EQ(button->ShownSprite(), sprites[1]) << "no device: the game is silent";
    h.Tap({200, 200});
    EXPECT_TRUE(AudioManager::IsSoundEnable()) << "a tap changes nothing stored";
    EXPECT_EQ(button->ShownSprite(), sprites[1]);
}

TEST_F(SoundButtons, RefusesToWorkWithoutItsSpritesOrButton) {
    engine::GameObject& canvas = engine::testing::MakeCanvas(h).GetGameObject();
    engine::Engine& e = h.GetEngine();
    e.BeginBatch();
    engine::testing::MakeButton(canvas, "NoSprites", {200, 200}, {100, 100})
        .GetGameObject()
        .AddComponent<game::SoundButton>();
    engine::GameObject& bare = engine::testing::MakeBox(canvas, "NoButton", {500, 500}, {100, 100});
    bare.AddComponent<game::SoundButton>()->SetSoundEnableAndDisableSprites(sprites);
    e.EndBatch();
    EXPECT_TRUE(h.LogLines().ContainsError("needs both its sprites"));
    EXPECT_TRUE(h.LogLines().ContainsError("needs a Button"));
    h.Tap({200, 200});
    EXPECT_TRUE(AudioManager::IsSoundEnable()) << "a broken button switches nothing";
}

}  // namespace

// The game's mix: the AudioManager sets the mixer's master gain and answers every interface
// button with a soft tap, straight through the mixer (no object in the world), while sound is on.
class ButtonTaps : public Sound {
protected:
    // The manager and the button exist before the first step, and the list of played sounds is
    // cleared last, so that each case counts taps from zero.
    void SetUp() override {
        h.GetEngine().CreateGameObject("AudioManager")->AddComponent<AudioManager>();
        canvas = &engine::testing::MakeCanvas(h).GetGameObject();
        button = &engine::testing::MakeButton(*canvas, "Play", {540, 960}, {300, 150});
        button->onClick.Add([this] { ++clicks; });
        h.Step();
        h.Audio().ClearPlayed();
    }
    int Taps() {
        int n = 0;
        for (const auto& p : h.Audio().Played()) n += p.clip == "Tap";
        return n;
    }
    size_t Objects() { return h.GetEngine().ActiveScene().Roots().size(); }
    engine::GameObject* canvas = nullptr;
    engine::Button* button = nullptr;
    int clicks = 0;
};

TEST_F(ButtonTaps, AButtonClickTapsSoftlyWhileSoundIsOn) {
    EXPECT_FLOAT_EQ(h.Audio().MasterGain(), AudioManager::MASTER_GAIN);
    const size_t before = Objects();
    h.Tap({540, 960});
    EXPECT_EQ(clicks, 1);
    ASSERT_EQ(Taps(), 1);
    const engine::PlayedSound& tap = h.Audio().Played().back();
    EXPECT_FLOAT_EQ(tap.volume, AudioManager::TAP_VOLUME);
    // 1200 * log2(rate) turns a playback rate into cents, 1200 to the octave, so the random change
    // of pitch can be held against its limit; 0.01 absorbs rounding.
    EXPECT_NEAR(1200.0f * std::log2(tap.rate), 0.0f, AudioManager::VARIETY_CENTS + 0.01f);
    EXPECT_EQ(Objects(), before) << "no object plays the tap";

    h.Tap({100, 100});  // beside the button
    EXPECT_EQ(Taps(), 1);
    button->SetInteractable(false);
    h.Tap({540, 960});
    EXPECT_EQ(Taps(), 1) << "a button that does not click does not tap";

    button->SetInteractable(true);
    AudioManager::SetIsSoundEnable(false);
    h.Tap({540, 960});
    // The first and the last tap on the button clicked, the one while it was disabled did not.
    // With sound off the click handler still runs and only the tap sound is missing.
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(Taps(), 1) << "the sound switch silences the tap";
}

TEST_F(ButtonTaps, TheSoundSwitchTapsWhenItTurnsSoundOnAndNotWhenItTurnsItOff) {
    auto* sound = &engine::testing::MakeButton(*canvas, "Sound", {200, 200}, {120, 120});
    // The tap sound has to be decided after this handler has run: by then switching off has
    // silenced it and switching on has allowed it. Deciding earlier would turn both results round.
    sound->onClick.Add([] { AudioManager::SetIsSoundEnable(!AudioManager::IsSoundEnable()); });
    h.Step();
    h.Tap({200, 200});
    EXPECT_FALSE(AudioManager::IsSoundEnable());
    EXPECT_EQ(Taps(), 0);
    h.Tap({200, 200});
    EXPECT_TRUE(AudioManager::IsSoundEnable());
    EXPECT_EQ(Taps(), 1);
}

// Each manager could answer the same click, and a press would then sound twice; one tap must
// remain however many managers there are.
TEST_F(ButtonTaps, ASecondAudioManagerTapsNoSecondTime) {
    h.GetEngine().CreateGameObject("AudioManager")->AddComponent<AudioManager>();
    h.Step();
    h.Tap({540, 960});
    EXPECT_EQ(Taps(), 1);
}

TEST(SoundVariety, RepeatedClipsVaryALittleAndTheGameRandomStreamIsUntouched) {
    // Two engines with equal random streams serve as the comparison: had Varied drawn from either
    // of them, the streams would be out of step at the end.
    engine::Harness a, b;
    AudioManager::SeedVariety(7);
    float lowest = 10, highest = 0, quietest = 10, loudest = 0;
    for (int i = 0; i < 500; ++i) {
        const engine::Voicing v = AudioManager::Varied();
        lowest = std::min(lowest, v.rate), highest = std::max(highest, v.rate);
        quietest = std::min(quietest, v.gain), loudest = std::max(loudest, v.gain);
    }
    // A change of c cents is a rate of 2^(c / 1200), and d decibels are a gain of 10^(d / 20). The
    // 500 draws must stay inside both limits, and some must go beyond 80 percent of the way, so a
    // constant result fails.
    const float cents = AudioManager::VARIETY_CENTS, db = AudioManager::VARIETY_DB;
    EXPECT_GE(lowest, std::pow(2.0f, -cents / 1200.0f));
    EXPECT_LE(highest, std::pow(2.0f, cents / 1200.0f));
    EXPECT_LT(lowest, std::pow(2.0f, -0.8f * cents / 1200.0f)) << "it does vary";
    EXPECT_GT(highest, std::pow(2.0f, 0.8f * cents / 1200.0f));
    EXPECT_GE(quietest, std::pow(10.0f, -db / 20.0f));
    EXPECT_LE(loudest, std::pow(10.0f, db / 20.0f));
    EXPECT_LT(quietest, std::pow(10.0f, -0.8f * db / 20.0f));
    // The engine's seeded source, which play draws from, is where it was.
    for (int i = 0; i < 10; ++i) EXPECT_EQ(a.GetEngine().Rng().NextUInt(), b.GetEngine().Rng().NextUInt());

    AudioManager::SeedVariety(7);
    const engine::Voicing first = AudioManager::Varied();
    AudioManager::SeedVariety(7);
    EXPECT_EQ(AudioManager::Varied().rate, first.rate) << "its own seed, its own sequence";
}

// At half a semitone per letter the rise reaches 6 at index 12, and indexes 13 to 15 show that it
// stays there. Index 3 gives 1.5 semitones, a rate of about 1.09.
TEST(SoundVariety, LettersTypedOutRiseHalfASemitoneEachUpToSix) {
    for (int i = 0; i < 16; ++i) {
        const float semitones = 12.0f * std::log2(AudioManager::Rising(i).rate);
        EXPECT_NEAR(semitones, std::min(0.5f * static_cast<float>(i), 6.0f), 1e-3f) << i;
    }
}
