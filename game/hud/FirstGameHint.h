// The first-game hint: "Tap the letters of the word, in order", under the word while the first
// word is played, until the first right letter. Then it is gone for good: a stored flag keeps
// it from every later game of this player.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

class FirstGameHint : public engine::Component {
public:
    static constexpr const char* TEXT = "Tap the letters of the word, in order";

    // Whether the hint still has to be shown to this player.
    static bool Due();

    // Authored: the label (with its backing) shown and hidden.
    void SetLabel(engine::GameObject* label) { _label = label; }

    void Update() override;

private:
    engine::Ref<engine::GameObject> _label;
};

}  // namespace game
