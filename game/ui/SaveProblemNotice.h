// A small notice that stays on screen, over every scene, while the player's progress cannot be
// saved (the data folder is not writable, the stored file could not be kept or read, another
// copy of the game holds it). It goes away by itself once saving works again. When another copy
// (a second window, another browser tab) keeps the progress it says so, and where this copy can
// take the progress over (a browser tab can) it offers to play here instead. The same notice
// tells the player, for a few seconds from the start, that the stored progress was found damaged
// and what was loaded instead (the save before it, or nothing).
#pragma once


#include "engine/core/Function.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/progress/Singleton.h"

namespace engine {
class Button;
}

namespace game {

class SaveProblemNotice : public Singleton<SaveProblemNotice> {
public:
    static constexpr const char* TEXT = "Progress cannot be saved";
    static constexpr const char* ELSEWHERE_TEXT = "The game is open elsewhere";
    static constexpr const char* PLAY_HERE = "Play here";
    static constexpr const char* DAMAGED_PREVIOUS_TEXT = "Saved progress was damaged:\nthe save before it is loaded";
    static constexpr const char* DAMAGED_LOST_TEXT = "Saved progress was damaged:\nit is kept aside, starting anew";
    static constexpr double REPORT_SECONDS = 10.0;  // how long the damage report stays up
    static constexpr float FONT_SIZE = 46.0f, REPORT_FONT_SIZE = 38.0f;

    // `notice`: the plain pill. `elsewhere`: the pill that names the other copy, its `lines` of
    // text stretched across it, or beside the `playHere` button, which takes `offerRoom` of its
    // width, while the offer stands. It is built the first time it is needed (most runs never
    // need it), by `build`, which calls SetElsewhere.
    // `label`: the plain pill's text, which says the problem or the damage report.
    void SetNotice(engine::GameObject* notice, engine::GameObject* label) {
        _notice = notice;
        _label = label;
    }
    void SetElsewhereBuilder(engine::Function<void(SaveProblemNotice&)> build) { _buildElsewhere = std::move(build); }
    void SetElsewhere(engine::GameObject* elsewhere, engine::GameObject* lines, engine::Button* playHere,
                      float offerRoom);
    bool Showing() const { return _shown != Shown::None; }
    bool ShowingElsewhere() const { return _shown == Shown::Elsewhere || _shown == Shown::ElsewhereOffer; }
    bool OffersPlayHere() const { return _shown == Shown::ElsewhereOffer; }
    // The plain pill's text while it is up, empty otherwise.
    const char* ShownText() const;

    void Start() override;
    void Update() override;
    void OnClickPlayHere();

private:
    enum class Shown { None, Problem, DamagedPrevious, DamagedLost, Elsewhere, ElsewhereOffer };
    Shown Wanted() const;
    void Show(Shown shown);
    engine::Ref<engine::GameObject> _notice;
    engine::Ref<engine::GameObject> _label;
    double _reportUntil = 0;
    engine::Function<void(SaveProblemNotice&)> _buildElsewhere;
    engine::Ref<engine::GameObject> _elsewhere;
    engine::Ref<engine::GameObject> _lines;
    engine::Ref<engine::Button> _playHere;
    float _offerRoom = 0;
    Shown _shown = Shown::None;
};

}  // namespace game
