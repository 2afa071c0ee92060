#include "game/common/AudioManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/app/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/storage/PrefStore.h"
#include "game/progress/PrefKeys.h"

namespace game {
namespace {

engine::Routine DestroyAfter(engine::Ref<engine::GameObject> object, double seconds) {
    co_await engine::Seconds(seconds);
    if (engine::GameObject* o = object.Get()) engine::Destroy(o);
}

}  // namespace

bool AudioManager::IsSoundEnable() { return engine::PlayerPrefs::GetInt(PrefKeys::IS_SOUND_ENABLE, 1) == 1; }

void AudioManager::SetIsSoundEnable(bool enable) {
    if (enable == IsSoundEnable()) return;
    engine::PlayerPrefs::SetInt(PrefKeys::IS_SOUND_ENABLE, enable ? 1 : 0);
    SoundStateChanged.Raise(enable);
}

engine::AudioSource* AudioManager::PlayClipAtPoint(std::shared_ptr<const engine::AudioClip> clip,
                                                   engine::Vector3 position, float volume) {
    engine::Engine& e = engine::Engine::Current();
    engine::GameObject* go = e.CreateGameObject("Clip");
    go->GetTransform().SetPosition(position);
    auto* source = go->AddComponent<engine::AudioSource>();
    source->SetVolume(volume);
    const double length = clip ? clip->Length() : 0.0;
    source->SetClip(std::move(clip));
    source->Play();
    source->StartCoroutine(DestroyAfter(go, length));
    return source;
}

}  // namespace game
