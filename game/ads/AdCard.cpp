/*
 * Runs a full-screen card for one ad at a time, either a reward video or an interstitial. Opening
 * it stores the kind and the callback, restarts the clock and holds game time; each update then
 * advances the clock and redraws the texts and the close button from it. A video ends by itself at
 * its limit or early by the button, an interstitial only by the button. Both ways meet in Close,
 * which releases the hold and reports the outcome.
 */
#include "game/ads/AdCard.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "game/common/GameTime.h"
#include "game/progress/Verbose.h"

namespace game {

// While a card is up, a second call changes nothing and its `ended` is dropped without being
// called.
void AdCard::Open(Kind kind, Ended ended) {
    if (IsOpen()) return;
    _kind = kind;
    _ended = std::move(ended);
    _elapsed = 0.0f;
    GetGameObject().SetActive(true);
    Refresh();
    Verbose::Line("Ad card ", Title(), " shown");
    // As a phone stops the app under a full-screen ad: nothing of the game moves unseen.
    GameTime::Hold(TimeHold::AdCard);
}

bool AdCard::IsOpen() const { return GetGameObject().ActiveSelf(); }

void AdCard::OnClickClose() {
    if (!IsOpen()) return;
    // The button is only on screen when closing is allowed.
    Close(false);
}

void AdCard::Update() {
    // Unscaled time keeps the countdown independent of the game's time scale.
    _elapsed += engine::Time::UnscaledDeltaTime();
    if (_kind == Kind::Rewarded && _elapsed >= VIDEO_SECONDS) {
        Close(true);
        return;
    }
    Refresh();
}

const char* AdCard::Title() const { return _kind == Kind::Rewarded ? "Reward video" : "Advertisement"; }

void AdCard::Refresh() {
    const bool video = _kind == Kind::Rewarded;
    const float limit = video ? VIDEO_SECONDS : CLOSABLE_AFTER_SECONDS;
    // Rounded up, so 2.1 seconds left reads 3 and 0 appears only once the limit is reached; max
    // keeps a later frame from going negative.
    const int left = std::max(0, static_cast<int>(std::ceil(limit - _elapsed)));
    if (engine::Text* title = _title.Get()) title->SetText(Title());
    if (engine::Text* countdown = _countdown.Get()) {
        // The video's seconds large; the interstitial's sentence has to fit the card.
        countdown->SetFontSize(video ? COUNTDOWN_SIZE : NOTE_SIZE);
        char line[COUNTDOWN_ROOM];
        if (video) std::snprintf(line, sizeof line, "%d", left);
        else if (left > 0) std::snprintf(line, sizeof line, "You can close this in %d", left);
        else std::snprintf(line, sizeof line, "Thanks for watching");
        countdown->SetText(line);
    }
    if (engine::Text* closeText = _closeText.Get()) closeText->SetText(video ? "Skip" : "Close");
    if (engine::Button* close = _close.Get()) {
        const bool closable = video || _elapsed >= CLOSABLE_AFTER_SECONDS;
        if (close->GetGameObject().ActiveSelf() != closable) close->GetGameObject().SetActive(closable);
    }
}

void AdCard::WarmAhead() const {
    static std::vector<engine::Text*> texts;  // kept: this runs at every scene load
    texts.clear();
    GetGameObject().GetComponentsInChildren(texts, true);
    for (const engine::Text* t : texts) t->WarmGlyphs(1.0f, 1.0f);
    // What Refresh writes.
    if (const engine::Text* title = _title.Get()) title->WarmCharacters("Reward videoAdvertisement");
    if (const engine::Text* countdown = _countdown.Get(); countdown && countdown->FontSize() > 0.0f) {
        const float now = countdown->FontSize();
        // The scales are relative to the current font size, which Refresh switches between the two
        // sizes.
        countdown->WarmCharacters("0123456789", COUNTDOWN_SIZE / now, COUNTDOWN_SIZE / now);
        countdown->WarmCharacters("You can close this in 0123456789Thanks for watching", NOTE_SIZE / now, NOTE_SIZE / now);
    }
    if (const engine::Text* closeText = _closeText.Get()) closeText->WarmCharacters("SkipClose");
}

void AdCard::Close(bool finished) {
    GetGameObject().SetActive(false);
    Verbose::Line("Ad card ", Title(), " hidden");
    GameTime::Release(TimeHold::AdCard);
    // The callback is moved out and the card already hidden and released, so the callback may open
    // the next ad without its own being overwritten.
    Ended ended = std::move(_ended);
    _ended = nullptr;
    // An interstitial reports true however it closes; a skipped video reports false.
    if (ended) ended(_kind == Kind::Interstitial || finished);
}

}  // namespace game
