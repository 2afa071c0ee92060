// A small notice that stays on screen, over every scene, while the player's progress cannot be
// saved (the data folder is not writable, the stored file could not be kept or read, another
// copy of the game holds it). It goes away by itself once saving works again. The same notice
// tells the player, for a few seconds from the start, that the stored progress was found damaged
// and what was loaded instead (the save before it, or nothing).
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/progress/Singleton.h"

namespace game {

class SaveProblemNotice : public Singleton<SaveProblemNotice> {
public:
    static constexpr const char* TEXT = "Progress cannot be saved";
    static constexpr const char* DAMAGED_PREVIOUS_TEXT = "Saved progress was damaged:\nthe save before it is loaded";
    static constexpr const char* DAMAGED_LOST_TEXT = "Saved progress was damaged:\nit is kept aside, starting anew";
    static constexpr double REPORT_SECONDS = 10.0;  // how long the damage report stays up
    static constexpr float FONT_SIZE = 46.0f, REPORT_FONT_SIZE = 38.0f;

    void SetNotice(engine::GameObject* notice, engine::GameObject* label) {
        _notice = notice;
        _label = label;
    }
    bool Showing() const { return _showing != nullptr; }
    // The text up now, empty while none is.
    const char* ShownText() const { return _showing ? _showing : ""; }

    void Start() override;
    void Update() override;

private:
    const char* Wanted() const;
    void Show(const char* text);
    engine::Ref<engine::GameObject> _notice;
    engine::Ref<engine::GameObject> _label;
    const char* _showing = nullptr;
    double _reportUntil = 0;
};

}  // namespace game
