// A Share button: on a tap it hands the text its owner makes to the platform's sharer (the share
// sheet or the clipboard) and says for a moment on its own caption what happened ("Copied").
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Function.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace game {

class ShareButton final : public engine::Component {
public:
    static constexpr double MESSAGE_SECONDS = 2.0;
    static constexpr const char* COPIED = "Copied";
    static constexpr const char* SHARED = "Shared";
    static constexpr const char* FAILED = "Cannot share";

    using TextMaker = engine::Function<std::string()>;
    // --- authored: the caption to speak on, what to share; the button's click calls OnClick
    void SetCaption(engine::Text* caption);
    void SetTextMaker(TextMaker make) { _make = std::move(make); }

    void OnClick();
    // What the last tap handed on, for tests and the log.
    const std::string& LastShared() const { return _lastShared; }

private:
    engine::Routine Say(const char* message);

    engine::Ref<engine::Text> _caption;
    std::string _label;
    TextMaker _make;
    std::string _lastShared;
    uint64_t _saying = 0;
};

}  // namespace game
