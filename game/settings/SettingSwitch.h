// One setting's switch: a row that flips its option when tapped, showing the state in words
// ("On", "Off") as well as by the knob's side and the track's colour. Follows every change of
// its option while enabled, so it agrees with the command line, the page and other switches.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/settings/Settings.h"

namespace engine {
class RectTransform;
class Text;
class UIImage;
}  // namespace engine

namespace game {

class SettingSwitch : public engine::Component {
public:
    struct Look {
        engine::Color trackOn, trackOff, inkOn, inkOff;
    };
    static constexpr const char* ON_TEXT = "On";
    static constexpr const char* OFF_TEXT = "Off";

    // Authored.
    void SetOption(Settings::Option option) { _option = option; }
    Settings::Option Option() const { return _option; }
    void SetParts(engine::UIImage* track, engine::RectTransform* knob, engine::Text* state, Look look);

    void OnClick();
    void SettingsOnChanged(Settings::Option option);
    // What it shows now.
    bool ShowsOn() const { return _showsOn; }

    void OnEnable() override;
    void OnDisable() override;

private:
    void Refresh();

    Settings::Option _option = Settings::Option::ReducedMotion;
    engine::Ref<engine::UIImage> _track;
    engine::Ref<engine::RectTransform> _knob;
    engine::Ref<engine::Text> _state;
    Look _look{};
    bool _showsOn = false;
};

}  // namespace game
