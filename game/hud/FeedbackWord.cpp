/*
 * Reads and replaces the text of one optional label, looked up through its reference on each call.
 */
#include "game/hud/FeedbackWord.h"

#include "engine/ui/Text.h"

namespace game {

std::string FeedbackWord::Word() const {
    const engine::Text* text = _text.Get();
    return text ? text->GetText() : std::string();
}

void FeedbackWord::SetWord(std::string word) {
    if (engine::Text* text = _text.Get()) text->SetText(std::move(word));
}

}  // namespace game
