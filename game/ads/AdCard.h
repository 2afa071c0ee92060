// The stand-in ad network's full-screen card. An interstitial reads "Advertisement" and can be
// closed after 3 s; a rewarded video counts 5 s down on screen and finishes, and its close
// button skips it. While it is up game time stands still, as a phone stops an app under a
// full-screen ad, so it runs on unscaled time itself. Its backdrop takes every touch, so nothing
// beneath reacts while it is up.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Function.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace game {

class AdCard : public engine::Component {
public:
    enum class Kind { Interstitial, Rewarded };
    // True when a rewarded video ran to its end (always true for an interstitial's close).
    using Ended = engine::Function<void(bool finished)>;

    static constexpr float CLOSABLE_AFTER_SECONDS = 3.0f;
    static constexpr float VIDEO_SECONDS = 5.0f;
    static constexpr float COUNTDOWN_SIZE = 160.0f;
    static constexpr float NOTE_SIZE = 60.0f;
    static constexpr size_t COUNTDOWN_ROOM = 48;  // the longest countdown line and more

    // Set as data.
    void SetTitleText(engine::Text* t) { _title = t; }
    void SetCountdownText(engine::Text* t) {
        _countdown = t;
        if (t) t->ReserveText(COUNTDOWN_ROOM);
    }
    void SetCloseButton(engine::Button* b) { _close = b; }
    void SetCloseText(engine::Text* t) { _closeText = t; }

    // Shows the card; `ended` runs once when it closes. A card already open is left as it is.
    void Open(Kind kind, Ended ended);
    bool IsOpen() const;
    Kind CurrentKind() const { return _kind; }

    void OnClickClose();
    void Update() override;
    // The lines the card can show, at the sizes it shows them, before any ad opens.
    void WarmAhead() const override;

private:
    const char* Title() const;
    void Refresh();
    void Close(bool finished);

    engine::Ref<engine::Text> _title;
    engine::Ref<engine::Text> _countdown;
    engine::Ref<engine::Button> _close;
    engine::Ref<engine::Text> _closeText;
    Kind _kind = Kind::Interstitial;
    Ended _ended;
    float _elapsed = 0.0f;
};

}  // namespace game
