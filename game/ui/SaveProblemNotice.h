// A small notice that stays on screen, over every scene, while the player's progress cannot be
// saved (the data folder is not writable, the stored file could not be kept or read, another
// copy of the game holds it). It goes away by itself once saving works again. When another copy
// (a second window, another browser tab) keeps the progress it says so, and where this copy can
// take the progress over (a browser tab can) it offers to play here instead.
#pragma once

#include <functional>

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

    // `notice`: the plain pill. `elsewhere`: the pill that names the other copy, its `lines` of
    // text stretched across it, or beside the `playHere` button, which takes `offerRoom` of its
    // width, while the offer stands. It is built the first time it is needed (most runs never
    // need it), by `build`, which calls SetElsewhere.
    void SetNotice(engine::GameObject* notice) { _notice = notice; }
    void SetElsewhereBuilder(std::function<void(SaveProblemNotice&)> build) { _buildElsewhere = std::move(build); }
    void SetElsewhere(engine::GameObject* elsewhere, engine::GameObject* lines, engine::Button* playHere,
                      float offerRoom);
    bool Showing() const { return _shown != Shown::None; }
    bool ShowingElsewhere() const { return _shown == Shown::Elsewhere || _shown == Shown::ElsewhereOffer; }
    bool OffersPlayHere() const { return _shown == Shown::ElsewhereOffer; }

    void Start() override;
    void Update() override;
    void OnClickPlayHere();

private:
    enum class Shown { None, Problem, Elsewhere, ElsewhereOffer };
    static Shown Wanted();
    void Show(Shown shown);
    engine::Ref<engine::GameObject> _notice;
    std::function<void(SaveProblemNotice&)> _buildElsewhere;
    engine::Ref<engine::GameObject> _elsewhere;
    engine::Ref<engine::GameObject> _lines;
    engine::Ref<engine::Button> _playHere;
    float _offerRoom = 0;
    Shown _shown = Shown::None;
};

}  // namespace game
