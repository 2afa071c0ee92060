#include "game/records/ShareButton.h"

#include <algorithm>
#include <cstdio>

#include "engine/app/Sharer.h"
#include "engine/core/Log.h"

namespace game {

void ShareButton::SetCaption(engine::Text* caption) {
    _caption = caption;
    if (caption) {
        _label = caption->GetText();
        // Every message the caption may say is known ahead, so none is drawn for the first time;
        // built in place, as a scene load asks the heap for as little as it can.
        char characters[128];
        const int n = std::snprintf(characters, sizeof characters, "%s%s%s%s", _label.c_str(), COPIED, SHARED, FAILED);
        caption->SetMayShow(std::string_view(characters, static_cast<size_t>(std::clamp(n, 0, 127))));
    }
}

void ShareButton::OnClick() {
    if (!_make) return;
    _lastShared = _make();
    engine::Sharer* sharer = engine::Sharer::Installed();
    const engine::Sharer::Outcome outcome = sharer ? sharer->Share(_lastShared) : engine::Sharer::Outcome::Failed;
    const char* message = outcome == engine::Sharer::Outcome::Copied   ? COPIED
                          : outcome == engine::Sharer::Outcome::Shared ? SHARED
                                                                       : FAILED;
    engine::Log::Info("Shared: ", _lastShared, " (", message, ")");
    if (_saying) StopCoroutine(_saying);
    _saying = StartCoroutine(Say(message));
}

engine::Routine ShareButton::Say(const char* message) {
    if (engine::Text* caption = _caption.Get()) caption->SetText(message);
    co_await engine::Seconds(MESSAGE_SECONDS);
    if (engine::Text* caption = _caption.Get()) caption->SetText(_label);
    _saying = 0;
}

}  // namespace game
