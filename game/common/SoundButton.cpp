#include "game/common/SoundButton.h"

#include <string>

#include "engine/app/Engine.h"
#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "engine/text/Utf8.h"
#include "game/common/AudioManager.h"

namespace game {
namespace {


// An interface image draws shapes and a label draws glyphs: a shape goes to the button's own
// graphic, a glyph (an icon) to the first label on the button or beneath it.
void ShowOn(engine::Button& button, const engine::Sprite& sprite) {
    if (sprite.IsGlyph()) {
        if (auto* text = button.GetComponentInChildren<engine::Text>(true)) {
            text->SetFont(sprite.Font());
            text->SetText(engine::EncodeUtf8(sprite.Codepoint()));
        }
    } else if (auto* image = dynamic_cast<engine::UIImage*>(button.TargetGraphic())) {
        const bool ring = sprite.Kind() == engine::ShapeKind::Ring;
        image->SetShape(sprite.Kind(), ring ? sprite.RingThickness() : sprite.CornerRadius());
    }
}

}  // namespace

void SoundButton::Awake() {
    if (!_soundEnableAndDisableSprites[0] || !_soundEnableAndDisableSprites[1])
        throw engine::InvalidOperationError("SoundButton on " + Name() + " needs both its sprites");
    _button = GetComponent<engine::Button>();
    if (!_button) throw engine::InvalidOperationError("SoundButton on " + Name() + " needs a Button on its object");
    const engine::Ref<SoundButton> self(this);
    _clickToken = _button->onClick.Add([self] {
        if (SoundButton* b = self.Get()) b->OnPointerClick();
    });
    AudioManagerOnSoundStateChanged(AudioManager::IsSoundEnable());
}

void SoundButton::OnEnable() { AudioManager::SoundStateChanged.Add(this, &SoundButton::AudioManagerOnSoundStateChanged); }

void SoundButton::OnDisable() {
    AudioManager::SoundStateChanged.Remove(this, &SoundButton::AudioManagerOnSoundStateChanged);
}

void SoundButton::OnDestroy() {
    if (engine::Button* b = _button.Get()) b->onClick.Remove(_clickToken);
}

void SoundButton::AudioManagerOnSoundStateChanged(bool enabled) {
    // Without a device the game is silent whatever the player chose: the button says so, and
    // the choice stays stored for a run that has one.
    const bool output = GetGameObject().GetEngine().SoundOutput();
    _shown = _soundEnableAndDisableSprites[enabled && output ? 0 : 1];
    engine::Button* b = _button.Get();
    if (!b) return;
    if (_shown) ShowOn(*b, *_shown);
    if (b->Interactable() != output) b->SetInteractable(output);
}

void SoundButton::OnPointerClick() { AudioManager::SetIsSoundEnable(!AudioManager::IsSoundEnable()); }

}  // namespace game
