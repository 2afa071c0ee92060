// What the save-problem notice says, for a page script (the browser test checks that a second tab
// says the game is open elsewhere, and taps its offer to play here with real touch events).
#include <emscripten/emscripten.h>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/SaveProblemNotice.h"

// 0: no word of another copy on screen; 2: the game is open elsewhere, with no offer; 1: with
// the offer to play here, whose centre fills xy in drawable pixels from the canvas's bottom-left
// corner (as the bot's taps).
extern "C" EMSCRIPTEN_KEEPALIVE int wg_notice_elsewhere(float* xy) {
    const game::SaveProblemNotice* notice = game::SaveProblemNotice::Instance();
    if (!notice || !notice->ShowingElsewhere()) return 0;
    engine::GameObject* offer = notice->OffersPlayHere() ? notice->GetGameObject().Find("Elsewhere/PlayHere") : nullptr;
    if (!offer || !offer->ActiveInHierarchy()) return 2;
    const engine::Vector2 at = engine::RectTransform::Of(*offer).Quad().center;
    xy[0] = at.x;
    xy[1] = at.y;
    return 1;
}
