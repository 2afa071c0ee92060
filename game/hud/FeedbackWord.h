// A short announcement over the field ("Ready?", "Go!"): one text label. Its template brings
// its own look and animation and removes itself; whoever creates one only sets the word.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}

namespace game {

class FeedbackWord : public engine::Component {
public:
    // Authored.
    void SetText(engine::Text* text) { _text = text; }

    // The label's text; empty while no label is set.
    std::string Word() const;
    // Replaces the label's text; without a label there is nothing to show.
    void SetWord(std::string word);

private:
    engine::Ref<engine::Text> _text;
};

}  // namespace game
