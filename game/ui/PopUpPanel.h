// The shared pop-up: a title, a message and up to as many buttons as it has slots. Each button
// starts the pop-up's hide and then runs its callback; a tap on a pop-up already on its way out
// is ignored, so one answer never runs twice.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Function.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/ui/ShowHidable.h"

namespace game {

class PopUpPanel : public ShowHidable {
public:
    struct ViewModel {
        struct Button {
            std::string Title;
            engine::Function<void()> Callback;  // may be empty
        };
        std::string Title;
        std::string Message;
        std::vector<Button> Buttons;
    };

    // Authored.
    void SetTitleText(engine::Text* text) { _titleTxt = text; }
    void SetMessageText(engine::Text* text) { _messageTxt = text; }
    // Button slots in display order; each carries a text label on itself or below it.
    void SetButtons(std::vector<engine::Ref<engine::Button>> buttons) { _buttons = std::move(buttons); }
    const std::vector<engine::Ref<engine::Button>>& Buttons() const { return _buttons; }

    const ViewModel& MViewModel() const { return _mViewModel; }
    // Fills the texts and the buttons; more buttons than slots is refused with "Too Many Buttons"
    // (engine::InvalidOperationError) and the pop-up keeps what it showed.
    void SetMViewModel(ViewModel viewModel);

    // One "Ok" button. Refused like Show while the pop-up is visible, before its content changes.
    void ShowAsInfo(const std::string& title, const std::string& message, engine::Function<void()> onClose = {});
    // "No" (callback(false)) in slot 0 and "Yes" (callback(true)) in slot 1.
    void ShowAsConfirmation(const std::string& title, const std::string& message,
                            engine::Function<void(bool)> callback);

protected:
    const engine::Text* TitleLabel() const override { return _titleTxt.Get(); }
    const engine::Text* MessageLabel() const override { return _messageTxt.Get(); }

private:
    void RefuseWhileVisible() const;

    engine::Ref<engine::Text> _titleTxt;
    engine::Ref<engine::Text> _messageTxt;
    std::vector<engine::Ref<engine::Button>> _buttons;
    ViewModel _mViewModel;
};

}  // namespace game
