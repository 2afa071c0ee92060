// Moving a player's progress from inside the game: "Copy progress code" hands the whole store as
// a code to the share sheet or clipboard; "Paste progress code" takes one in, shows what it holds
// and asks before replacing anything, keeps the progress it replaces as a backup first, and
// refuses a damaged, truncated or foreign code with nothing changed. Answers go through the
// shared pop-up.
#pragma once

#include <string>

#include "engine/core/Component.h"

namespace game {

class ProgressTransfer final : public engine::Component {
public:
    void OnClickCopy();
    void OnClickPaste();
    // The pop-up's last title, for tests and the log.
    const std::string& LastAnswer() const { return _lastAnswer; }

private:
    void Tell(const char* title, const std::string& message);
    void Replace(const std::string& code);

    std::string _lastAnswer;
};

}  // namespace game
