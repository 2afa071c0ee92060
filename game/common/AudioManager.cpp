/*
 * Plays one-shot sounds in two ways: through a short-lived object that carries its own source, or,
 * for button taps, directly on the mixer. Varied and Rising both draw from one generator kept at
 * file scope, so each call moves the sequence on for the next. OnInit subscribes a static handler
 * to the interface's click event and keeps the token that OnDestroy needs to remove it again.
 */
#include "game/common/AudioManager.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/app/Engine.h"
#include "engine/audio/ClipLibrary.h"
#include "engine/audio/Mixer.h"
#include "engine/core/GameObject.h"
#include "engine/storage/PrefStore.h"
#include "engine/ui/UiSystem.h"
#include "game/progress/PrefKeys.h"

namespace game {
namespace {

// The reference is read only after the wait, since the object may have been destroyed by other
// means while the clip ran.
engine::Routine DestroyAfter(engine::Ref<engine::GameObject> object, double seconds) {
    co_await engine::Seconds(seconds);
    if (engine::GameObject* o = object.Get()) engine::Destroy(o);
}

// The variety's own generator (xorshift64*), main thread only, apart from the engine's.
constexpr uint64_t VARIETY_SEED = 0x50D5EEDull;
uint64_t g_variety = VARIETY_SEED;

// Uniform in [-1, 1).
float NextVariety() {
    g_variety ^= g_variety >> 12;
    g_variety ^= g_variety << 25;
    g_variety ^= g_variety >> 27;
    // The top 24 bits, 0 to 16777215, fit a float exactly. Dividing by 2^23 and subtracting 1 maps
    // 0 to -1, 8388608 to 0 and the largest value to just below 1.
    const uint64_t bits = (g_variety * 0x2545F4914F6CDD1Dull) >> 40;  // 24 bits
    return static_cast<float>(bits) / 8388608.0f - 1.0f;
}

// An octave is 1200 cents, so 1200 gives a rate of 2, 0 gives 1 and -1200 gives 0.5.
float RateOfCents(float cents) { return std::pow(2.0f, cents / 1200.0f); }

}  // namespace

bool AudioManager::IsSoundEnable() { return engine::PlayerPrefs::GetInt(PrefKeys::IS_SOUND_ENABLE, 1) == 1; }

void AudioManager::SetIsSoundEnable(bool enable) {
    if (enable == IsSoundEnable()) return;
    engine::PlayerPrefs::SetInt(PrefKeys::IS_SOUND_ENABLE, enable ? 1 : 0);
    SoundStateChanged.Raise(enable);
}

// The returned source belongs to the new object and goes with it, so a caller must not keep the
// raw pointer beyond the clip's length.
engine::AudioSource* AudioManager::PlayClipAtPoint(std::shared_ptr<const engine::AudioClip> clip,
                                                   engine::Vector3 position, float volume, engine::Voicing voicing) {
    engine::Engine& e = engine::Engine::Current();
    engine::GameObject* go = e.CreateGameObject("Clip");
    go->GetTransform().SetPosition(position);
    auto* source = go->AddComponent<engine::AudioSource>();
    source->SetVolume(volume);
    source->SetVoicing(voicing);
    // The length must be read before the clip is moved into the source, which leaves this pointer
    // empty.
    const double length = clip ? clip->Length() : 0.0;
    source->SetClip(std::move(clip));
    source->Play();
    source->StartCoroutine(DestroyAfter(go, length));
    return source;
}

engine::Voicing AudioManager::Varied() {
    const float cents = VARIETY_CENTS * NextVariety();
    const float db = VARIETY_DB * NextVariety();
    // Decibels become an amplitude factor: +1 dB is about 1.122 and -1 dB about 0.891.
    return {RateOfCents(cents), std::pow(10.0f, db / 20.0f)};
}

engine::Voicing AudioManager::Rising(int index) {
    // Varied() still draws a pitch that is then overwritten, so a rising letter advances the
    // generator by two draws like any varied clip.
    engine::Voicing v = Varied();
    // Index 3 gives 150 cents, a rate of about 1.091; from index 12 on the cap of 600 cents holds,
    // about 1.414. A negative index counts as 0.
    const float cents = std::min(RISE_CENTS_PER_LETTER * static_cast<float>(std::max(index, 0)), RISE_CENTS_MOST);
    v.rate = RateOfCents(cents);
    return v;
}

// A zero state would stay zero under the shifts and make every draw -1, so a zero seed falls back
// to the default.
void AudioManager::SeedVariety(uint64_t seed) { g_variety = seed ? seed : VARIETY_SEED; }

void AudioManager::OnInit() {
    engine::Engine& e = GetGameObject().GetEngine();
    if (engine::Mixer* mixer = e.Audio()) mixer->SetMasterGain(MASTER_GAIN);
    _tapClip = engine::ClipLibrary::Get("Tap");
    _clickToken = engine::UiSystem::For(e).ButtonClicked().Add(&AudioManager::UiSystemOnButtonClicked);
}

void AudioManager::OnDestroy() {
    if (_clickToken == 0) return;  // only the instance that ran OnInit answers clicks
    if (engine::UiSystem* ui = engine::UiSystem::Find(GetGameObject().GetEngine()))
        ui->ButtonClicked().Remove(_clickToken);
    _clickToken = 0;
}

// Straight to the mixer: a button's tap needs no object in the world.
void AudioManager::UiSystemOnButtonClicked() {
    const AudioManager* self = Instance();
    if (!self || !self->_tapClip || !IsSoundEnable()) return;
    if (engine::Mixer* mixer = self->GetGameObject().GetEngine().Audio()) mixer->Play(self->_tapClip, TAP_VOLUME, Varied());
}

}  // namespace game
