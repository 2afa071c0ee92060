#include "engine/ui/GUI.h"

#include "engine/app/Engine.h"
#include "engine/render/FontSet.h"
#include "engine/render/TextLayout.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiSystem.h"

namespace engine {
Color GUI::GetColor() {
    Engine* e = Engine::CurrentOrNull();
    return e ? UiSystem::For(*e).GuiColor() : Color::White();
}

void GUI::SetColor(Color c) {
    if (Engine* e = Engine::CurrentOrNull()) UiSystem::For(*e).SetGuiColor(c);
}

float GUI::FontSize() {
    Engine* e = Engine::CurrentOrNull();
    return e ? UiSystem::For(*e).GuiFontSize() : 0.0f;
}

void GUI::SetFontSize(float pixels) {
    if (Engine* e = Engine::CurrentOrNull()) UiSystem::For(*e).SetGuiFontSize(pixels > 0.0f ? pixels : 0.0f);
}

void GUI::Label(const Rect& r, std::string_view text) {
    Engine* e = Engine::CurrentOrNull();
    if (!e || !e->Atlas() || text.empty() || !e->DrawingThisFrame()) return;
    // OnGUI runs while the engine fills this very list (LastDrawList names the list being built).
    DrawList& list = const_cast<DrawList&>(e->LastDrawList());
    TextStyle style;
    UiSystem& ui = UiSystem::For(*e);
    style.pixelSize = ui.GuiFontSize() > 0.0f ? ui.GuiFontSize() : r.height * 0.8f;
    style.horizontal = HorizontalAlign::Left;
    style.vertical = VerticalAlign::Top;
    style.color = ui.GuiColor();
    style.layer = GUI_LAYER;
    style.order = static_cast<int32_t>(list.Commands().size());
    EmitText(list, *e->Atlas(), FONT_GAME, text, r, style);
}

}  // namespace engine
