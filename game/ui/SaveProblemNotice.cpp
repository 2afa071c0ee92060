#include "game/ui/SaveProblemNotice.h"

#include <utility>

#include "engine/app/Engine.h"
#include "engine/storage/PrefStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace game {

void SaveProblemNotice::SetElsewhere(engine::GameObject* elsewhere, engine::GameObject* lines,
                                     engine::Button* playHere, float offerRoom) {
    _elsewhere = elsewhere;
    _lines = lines;
    _playHere = playHere;
    _offerRoom = offerRoom;
}

SaveProblemNotice::Shown SaveProblemNotice::Wanted() const {
    const engine::PrefStore& store = engine::PlayerPrefs::Store();
    if (!store.SavesFail()) {
        if (engine::Engine::Current().TimeInfo().unscaledTime < _reportUntil && !store.LoadReport().empty())
            return store.LoadedPrevious() ? Shown::DamagedPrevious : Shown::DamagedLost;
        return Shown::None;
    }
    if (!store.HeldElsewhere()) return Shown::Problem;
    return store.CanTakeOver() ? Shown::ElsewhereOffer : Shown::Elsewhere;
}

const char* SaveProblemNotice::ShownText() const {
    switch (_shown) {
    case Shown::Problem: return TEXT;
    case Shown::DamagedPrevious: return DAMAGED_PREVIOUS_TEXT;
    case Shown::DamagedLost: return DAMAGED_LOST_TEXT;
    default: return "";
    }
}

void SaveProblemNotice::Start() {
    _reportUntil = engine::Engine::Current().TimeInfo().unscaledTime + REPORT_SECONDS;
    Show(Wanted());
}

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
    const char* text = ShownText();
    if (engine::GameObject* label = _label.Get(); label && *text)
        if (auto* t = label->GetComponent<engine::Text>()) {
            t->SetText(text);
            t->SetFontSize(shown == Shown::Problem ? FONT_SIZE : REPORT_FONT_SIZE);  // the report has two lines
        }
    if (engine::GameObject* notice = _notice.Get()) notice->SetActive(*text != '\0');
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
