#include "game/ui/PopUpPanel.h"

#include <utility>

#include "engine/app/Engine.h"
#include "engine/core/Errors.h"
#include "engine/render/GlyphAtlas.h"
#include "engine/ui/RectTransform.h"

namespace game {
namespace {

// Breaks `text` at spaces so that no line is wider than the label; the label itself never wraps.
// Without fonts nothing can be measured and the text stays as it is.
std::string WrapToLabel(const engine::Text& label, const std::string& text) {
    engine::GlyphAtlas* atlas = engine::Engine::Current().Atlas();
    const float width = label.GetRectTransform().Size().x;
    if (!atlas || width <= 0.0f) return text;
    const auto fits = [&](const std::string& line) {
        return engine::MeasureText(*atlas, label.Font(), line, label.FontSize()).x <= width;
    };
    std::string out, line, word;
    const auto flushWord = [&] {
        if (word.empty()) return;
        if (line.empty() || fits(line + " " + word)) {
            line += (line.empty() ? "" : " ") + word;
        } else {
            out += line + "\n";
            line = word;
        }
        word.clear();
    };
    for (const char c : text) {
        if (c == ' ') {
            flushWord();
        } else if (c == '\n') {
            flushWord();
            out += line + "\n";
            line.clear();
        } else {
            word += c;
        }
    }
    flushWord();
    return out + line;
}

}  // namespace

void PopUpPanel::SetMViewModel(ViewModel viewModel) {
    if (viewModel.Buttons.size() > _buttons.size()) throw engine::InvalidOperationError("Too Many Buttons");
    if (engine::Text* title = _titleTxt.Get()) title->SetText(viewModel.Title);
    if (engine::Text* message = _messageTxt.Get()) message->SetText(WrapToLabel(*message, viewModel.Message));

    const engine::Ref<PopUpPanel> self(this);
    for (size_t j = 0; j < _buttons.size(); ++j) {
        engine::Button* button = _buttons[j].Get();
        if (!button) continue;
        const bool used = j < viewModel.Buttons.size();
        button->GetGameObject().SetActive(used);
        if (!used) continue;
        const ViewModel::Button& model = viewModel.Buttons[j];
        button->onClick.Clear();
        button->onClick.Add([self, callback = model.Callback] {
            PopUpPanel* panel = self.Get();
            if (!panel || panel->CurrentShowState() == ShowState::HideAnimation) return;
            panel->Hide(true);
            if (callback) callback();
        });
        // The label may sit on an inactive child while the pop-up is hidden.
        if (engine::Text* label = button->GetGameObject().GetComponentInChildren<engine::Text>(true))
            label->SetText(model.Title);
    }
    _mViewModel = std::move(viewModel);
}

void PopUpPanel::RefuseWhileVisible() const {
    if (Showing()) throw engine::InvalidOperationError("Pop-up " + Name() + " is already visible");
}

void PopUpPanel::ShowAsInfo(const std::string& title, const std::string& message, engine::Function<void()> onClose) {
    RefuseWhileVisible();
    ViewModel model{title, message, {{"Ok", [onClose = std::move(onClose)] {
                                          if (onClose) onClose();
                                      }}}};
    SetMViewModel(std::move(model));
    Show(true);
}

void PopUpPanel::ShowAsConfirmation(const std::string& title, const std::string& message,
                                    engine::Function<void(bool)> callback) {
    RefuseWhileVisible();
    const auto answer = [callback = std::move(callback)](bool yes) {
        return [callback, yes] {
            if (callback) callback(yes);
        };
    };
    SetMViewModel(ViewModel{title, message, {{"No", answer(false)}, {"Yes", answer(true)}}});
    Show(true);
}

}  // namespace game
