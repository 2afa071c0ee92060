#include "game/ui/SaveProblemNotice.h"

#include <utility>

#include "engine/storage/PrefStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

namespace game {

void SaveProblemNotice::SetElsewhere(engine::GameObject* elsewhere, engine::GameObject* lines,
                                     engine::Button* playHere, float offerRoom) {
    _elsewhere = elsewhere;
    _lines = lines;
    _playHere = playHere;
    _offerRoom = offerRoom;
}

SaveProblemNotice::Shown SaveProblemNotice::Wanted() {
    const engine::PrefStore& store = engine::PlayerPrefs::Store();
    if (!store.SavesFail()) return Shown::None;
    if (!store.HeldElsewhere()) return Shown::Problem;
    return store.CanTakeOver() ? Shown::ElsewhereOffer : Shown::Elsewhere;
}

void SaveProblemNotice::Start() { Show(Wanted()); }

void SaveProblemNotice::Update() {
    const Shown wanted = Wanted();
    if (wanted != _shown) Show(wanted);
}

void SaveProblemNotice::OnClickPlayHere() {
    if (_shown != Shown::ElsewhereOffer) return;
    // Once: taking over may take a moment (a browser tab reloads).
    if (engine::Button* button = _playHere.Get()) button->SetInteractable(false);
    engine::PlayerPrefs::Store().TakeOver();
}

void SaveProblemNotice::Show(Shown shown) {
    _shown = shown;
    const bool elsewhere = ShowingElsewhere();
    if (elsewhere && _buildElsewhere) std::exchange(_buildElsewhere, nullptr)(*this);
    if (engine::GameObject* notice = _notice.Get()) notice->SetActive(shown == Shown::Problem);
    if (engine::GameObject* pill = _elsewhere.Get()) pill->SetActive(elsewhere);
    const bool offer = shown == Shown::ElsewhereOffer;
    if (engine::Button* button = _playHere.Get()) {
        button->GetGameObject().SetActive(offer);
        button->SetInteractable(true);
    }
    if (engine::GameObject* lines = _lines.Get()) {
        // Across the pill, or left of the offer.
        engine::RectTransform& rt = engine::RectTransform::Of(*lines);
        const float room = offer ? _offerRoom : 0.0f;
        rt.SetSizeDelta({-room, 0.0f});
        rt.SetAnchoredPosition({-room * 0.5f, 0.0f});
    }
}

}  // namespace game
