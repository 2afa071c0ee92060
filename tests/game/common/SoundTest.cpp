#include <gtest/gtest.h>

#include <array>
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
    void TearDown() override { AudioManager::ResetForTests(); }

    engine::Harness h;
    std::vector<bool> raised;
    void Listen() {
        AudioManager::SoundStateChanged.Add([this](bool on) { raised.push_back(on); });
    }
};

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

    const engine::Ref<engine::GameObject> silent(&AudioManager::PlayClipAtPoint(nullptr, {})->GetGameObject());
    h.Step();
    EXPECT_FALSE(silent);
    EXPECT_EQ(h.Audio().Played().size(), 1u);
}

class SoundButtons : public Sound {
protected:
    const std::array<engine::SpritePtr, 2> sprites{engine::Sprite::Shape(engine::ShapeKind::Circle, {1, 1}),
                                                   engine::Sprite::Shape(engine::ShapeKind::Diamond, {1, 1})};
    game::SoundButton* Make(engine::GameObject& canvas, engine::Vector2 centre) {
        engine::Engine& e = h.GetEngine();
        e.BeginBatch();
        engine::Button& b = engine::testing::MakeButton(canvas, "Sound", centre, {120, 120});
        auto* sb = b.GetGameObject().AddComponent<game::SoundButton>();
        sb->SetSoundEnableAndDisableSprites(sprites);
        e.EndBatch();
        return sb;
    }
};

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
