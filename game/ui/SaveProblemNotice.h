// A small notice that stays on screen, over every scene, while the player's progress cannot be
// saved (the data folder is not writable, the stored file could not be kept or read, another
// copy of the game holds it). It goes away by itself once saving works again.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/progress/Singleton.h"

namespace game {

class SaveProblemNotice : public Singleton<SaveProblemNotice> {
public:
    static constexpr const char* TEXT = "Progress cannot be saved";

    void SetNotice(engine::GameObject* notice) { _notice = notice; }
    bool Showing() const { return _showing; }

    void Start() override;
    void Update() override;

private:
    void Show(bool show);
    engine::Ref<engine::GameObject> _notice;
    bool _showing = false;
};

}  // namespace game
