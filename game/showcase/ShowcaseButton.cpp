/*
 * Counts clicks on its object's button and answers each with a label, a particle burst and a
 * sound.
 */
#include "game/showcase/ShowcaseButton.h"

#include <string>

#include "engine/audio/ClipLibrary.h"
#include "engine/audio/Mixer.h"
#include "engine/app/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace game {

// Needs a Button on the same object, as the result is used unchecked.
void ShowcaseButton::Awake() { GetComponent<engine::Button>()->onClick.Add(this, &ShowcaseButton::ButtonOnClick); }

void ShowcaseButton::ButtonOnClick() {
    ++_taps;
    // Label, burst and mixer are each optional; the count rises without them.
    if (_label) _label->SetText("Tapped " + std::to_string(_taps));
    if (_burst) _burst->Play();
    if (engine::Mixer* m = GetGameObject().GetEngine().Audio()) m->Play(engine::ClipLibrary::Get("Click"), 0.5f);
}

}  // namespace game
