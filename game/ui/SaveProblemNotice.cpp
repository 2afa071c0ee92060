#include "game/ui/SaveProblemNotice.h"

#include "engine/storage/PrefStore.h"

namespace game {

void SaveProblemNotice::Start() { Show(engine::PlayerPrefs::Store().SavesFail()); }

void SaveProblemNotice::Update() {
    const bool failing = engine::PlayerPrefs::Store().SavesFail();
    if (failing != _showing) Show(failing);
}

void SaveProblemNotice::Show(bool show) {
    _showing = show;
    if (engine::GameObject* notice = _notice.Get()) notice->SetActive(show);
}

}  // namespace game
