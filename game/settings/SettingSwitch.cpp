#include "game/settings/SettingSwitch.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"

namespace game {

void SettingSwitch::SetParts(engine::UIImage* track, engine::RectTransform* knob, engine::Text* state, Look look) {
    _track = track;
    _knob = knob;
    _state = state;
    _look = look;
}

void SettingSwitch::OnClick() { Settings::Set(_option, !Settings::IsOn(_option)); }

void SettingSwitch::SettingsOnChanged(Settings::Option option) {
    if (option == _option) Refresh();
}

void SettingSwitch::OnEnable() {
    Settings::Changed.Add(this, &SettingSwitch::SettingsOnChanged);
    Refresh();
}

void SettingSwitch::OnDisable() { Settings::Changed.Remove(this, &SettingSwitch::SettingsOnChanged); }

void SettingSwitch::Refresh() {
    _showsOn = Settings::IsOn(_option);
    if (engine::UIImage* track = _track.Get()) track->SetColor(_showsOn ? _look.trackOn : _look.trackOff);
    if (engine::Text* state = _state.Get()) {
        state->SetText(_showsOn ? ON_TEXT : OFF_TEXT);
        state->SetColor(_showsOn ? _look.inkOn : _look.inkOff);
        // The word sits on the side the knob has left.
        engine::RectTransform& rt = engine::RectTransform::Of(state->GetGameObject());
        rt.SetAnchors({_showsOn ? 0.0f : 0.45f, 0.0f}, {_showsOn ? 0.55f : 1.0f, 1.0f});
    }
    if (engine::RectTransform* knob = _knob.Get()) {
        const float x = _showsOn ? 1.0f : 0.0f;
        knob->SetAnchors({x, 0.5f}, {x, 0.5f});
        knob->SetPivot({x, 0.5f});
        knob->SetAnchoredPosition({_showsOn ? -8.0f : 8.0f, 0.0f});
    }
}

}  // namespace game
