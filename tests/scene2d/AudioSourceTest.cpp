/*
 * Checks that the library makes each named clip once and shares it, and that a source's plays
 * reach the mixer with the right volume, rate and gain. The source tests build a Harness, add an
 * AudioSource through its engine and read the plays back from Played(). Stepping the harness moves
 * time on, which is what ends a play.
 */
#include <gtest/gtest.h>

#include "testsupport/Harness.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/ClipLibrary.h"
#include "engine/audio/Synth.h"
#include "engine/core/GameObject.h"

namespace engine {
namespace {

TEST(ClipLibrary, SharesSynthesisedClipsAndReportsUnknownNames) {
    Harness h;
    const auto click = ClipLibrary::Get("Click");
    ASSERT_NE(click, nullptr);
    EXPECT_EQ(ClipLibrary::Get("Click"), click) << "made once, shared";
    EXPECT_EQ(click->Samples(), SynthesizeClip("Click")->samples) << "synthesised when first used, the same sound";
    EXPECT_GT(click->Length(), 0.0f);
    EXPECT_EQ(ClipLibrary::Get("NoSuchSound"), nullptr);
    EXPECT_TRUE(h.LogLines().ContainsError("NoSuchSound"));
}

TEST(ClipLibrary, AheadHandsOutClipsAlreadyMade) {
    // Taken before MakeAhead so that the later comparison shows a clip already handed out is not
    // swapped for a new object.
    const auto lazy = ClipLibrary::Get("Fail");  // before: made when first played, as it was
    ClipLibrary::MakeAhead();
    for (const char* name : {"Success", "CoinBurst"}) {
        const auto clip = ClipLibrary::Get(name);
        ASSERT_NE(clip, nullptr);
        // The fields are read directly here, because Samples() synthesises on first use and would
        // hide a clip left unmade.
        EXPECT_FALSE(clip->make) << name << ": nothing left to make when it plays";
        EXPECT_EQ(clip->samples, SynthesizeClip(name)->samples) << name;
    }
    EXPECT_EQ(ClipLibrary::Get("Fail"), lazy);
    EXPECT_EQ(lazy->Samples(), SynthesizeClip("Fail")->samples);
}

TEST(AudioSource, PlaysThroughTheMixerForTheClipsLength) {
    Harness h;
    auto* src = h.GetEngine().CreateGameObject("Speaker")->AddComponent<AudioSource>();
    src->Play();  // no clip yet: nothing
    EXPECT_TRUE(h.Audio().Played().empty());
    EXPECT_FALSE(src->IsPlaying());

    const auto clip = ClipLibrary::Get("Success");
    src->SetClip(clip);
    src->SetVolume(0.5f);
    src->Play();
    src->PlayOneShot(ClipLibrary::Get("Click"), 0.4f);
    // Exactly two also proves that the earlier Play without a clip left no record.
    ASSERT_EQ(h.Audio().Played().size(), 2u);
    EXPECT_EQ(h.Audio().Played()[0].clip, "Success");
    EXPECT_FLOAT_EQ(h.Audio().Played()[0].volume, 0.5f);
    EXPECT_EQ(h.Audio().Played()[1].clip, "Click");
    // 0.5 from the source times 0.4 from the call gives 0.2.
    EXPECT_FLOAT_EQ(h.Audio().Played()[1].volume, 0.2f) << "one-shot volume scales the source's";

    EXPECT_TRUE(src->IsPlaying());
    h.StepSeconds(clip->Length() + 0.05);
    EXPECT_FALSE(src->IsPlaying());
}

TEST(AudioSource, AVoicingSetsTheRateAndLevelOfItsPlaysAndHowLongTheyLast) {
    Harness h;
    auto* src = h.GetEngine().CreateGameObject("Speaker")->AddComponent<AudioSource>();
    const auto clip = ClipLibrary::Get("Success");
    src->SetClip(clip);
    src->SetVolume(0.3f);
    src->SetVoicing({2.0f, 0.9f});
    src->Play();
    ASSERT_EQ(h.Audio().Played().size(), 1u);
    // Volume and gain reach the mixer apart: 0.3 and 0.9, not their product 0.27.
    EXPECT_FLOAT_EQ(h.Audio().Played()[0].volume, 0.3f) << "the volume as asked";
    EXPECT_FLOAT_EQ(h.Audio().Played()[0].rate, 2.0f);
    EXPECT_FLOAT_EQ(h.Audio().Played()[0].gain, 0.9f);
    // At rate 2 the clip ends at half its length, so this stops just past that point.
    h.StepSeconds(clip->Length() * 0.5 + 0.05);
    EXPECT_FALSE(src->IsPlaying()) << "an octave up, half as long";
}

TEST(AudioSource, PlayOnAwakeAfterFieldsAreSet) {
    Harness h;
    Engine& e = h.GetEngine();
    // The batch lets the clip and the flag be set after AddComponent yet before the source awakes;
    // the play is expected without any step.
    e.BeginBatch();
    auto* src = e.CreateGameObject("Speaker")->AddComponent<AudioSource>();
    src->SetClip(ClipLibrary::Get("Whoosh"));
    src->SetPlayOnAwake(true);
    e.EndBatch();
    ASSERT_EQ(h.Audio().Played().size(), 1u);
    EXPECT_EQ(h.Audio().Played()[0].clip, "Whoosh");
}

}  // namespace
}  // namespace engine
