#include "game/ui/SaveProblemNotice.h"

#include "engine/app/Engine.h"
#include "engine/storage/PrefStore.h"
#include "engine/ui/Text.h"

namespace game {

void SaveProblemNotice::Start() {
    _reportUntil = engine::Engine::Current().TimeInfo().unscaledTime + REPORT_SECONDS;
    Show(Wanted());
}

void SaveProblemNotice::Update() {
    const char* wanted = Wanted();
    if (wanted != _showing) Show(wanted);
}

const char* SaveProblemNotice::Wanted() const {
    const engine::PrefStore& store = engine::PlayerPrefs::Store();
    if (store.SavesFail()) return TEXT;
    if (engine::Engine::Current().TimeInfo().unscaledTime < _reportUntil && !store.LoadReport().empty())
        return store.LoadedPrevious() ? DAMAGED_PREVIOUS_TEXT : DAMAGED_LOST_TEXT;
    return nullptr;
}

void SaveProblemNotice::Show(const char* text) {
    _showing = text;
    if (engine::GameObject* label = _label.Get(); label && text)
        if (auto* t = label->GetComponent<engine::Text>()) {
            t->SetText(text);
            t->SetFontSize(text == TEXT ? FONT_SIZE : REPORT_FONT_SIZE);  // the report has two lines
        }
    if (engine::GameObject* notice = _notice.Get()) notice->SetActive(text != nullptr);
}

}  // namespace game
