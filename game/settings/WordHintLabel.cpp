/*
 * Keeps a second, fainter label in the word pill and gives it and the word's own label the same
 * font, size and left edge, so their letters line up. The hint object is found by name under the
 * pill, so no state is held here; hiding only switches it off and the next showing reuses it.
 */
#include "game/settings/WordHintLabel.h"

#include <algorithm>

#include "engine/app/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/TextLayout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace game::WordHintLabel {
namespace {

// The word's width in the pill's own units, measured at the size it is drawn.
float WordWidth(const engine::RectTransform& wordGroup, const engine::Text& text, const std::string& word) {
    engine::GlyphAtlas* atlas = engine::Engine::Current().Atlas();
    const float local = wordGroup.Rect().width;
    if (!atlas || !(local > 0.0f)) return 0.0f;
    // Text is measured at its on-screen size and divided back into pill units. The floor of 0.01
    // keeps that division away from zero.
    const float scale = std::max(wordGroup.ScreenRect().width / local, 0.01f);
    return engine::MeasureText(*atlas, text.Font(), word, text.FontSize() * scale).x / scale;
}

// Both labels over the pill's width, left-aligned from where the whole word would start centred.
void AlignFrom(engine::Text& text, float left) {
    engine::RectTransform& rt = engine::RectTransform::Of(text.GetGameObject());
    rt.SetAnchors({0, 0}, {1, 1});
    rt.SetPivot({0.5f, 0.5f});
    // Narrowing by left and moving the centre by half of it shifts only the left edge. In a pill
    // 400 wide with a word of 300, left is 50: the label is 350 wide, its centre moves 25, and the
    // right edge stays put.
    rt.SetSizeDelta({left > 0.0f ? -left : 0.0f, 0});
    rt.SetAnchoredPosition({left > 0.0f ? left * 0.5f : 0.0f, 0});
    text.SetAlignment(engine::HorizontalAlign::Left, text.Vertical());
}

}  // namespace

engine::Text* Find(engine::RectTransform& wordGroup) {
    engine::GameObject* hint = wordGroup.GetGameObject().Find(NAME);
    return hint ? hint->GetComponent<engine::Text>() : nullptr;
}

void Show(engine::RectTransform& wordGroup, engine::Text& wordText, const std::string& word) {
    engine::Text* hint = Find(wordGroup);
    if (!hint) {
        // Made the first time it is wanted, beside the word's own label.
        engine::GameObject* g = engine::Engine::Current().CreateGameObject(NAME, &wordGroup.GetGameObject());
        hint = g->AddComponent<engine::Text>();
        hint->SetRaycastTarget(false);
    }
    hint->GetGameObject().SetActive(true);
    hint->SetFont(wordText.Font());
    hint->SetFontSize(wordText.FontSize());
    engine::Color faint = wordText.GetColor();
    // Scales the label's own alpha, so a half transparent label gives a hint at 0.33.
    faint.a *= HINT_ALPHA;
    hint->SetColor(faint);
    hint->SetText(word);
    const float left = std::max(0.0f, (wordGroup.Rect().width - WordWidth(wordGroup, wordText, word)) * 0.5f);
    AlignFrom(*hint, left);
    AlignFrom(wordText, left);
}

void Hide(engine::RectTransform& wordGroup, engine::Text& wordText) {
    engine::Text* hint = Find(wordGroup);
    // Without a visible hint the word's label is left untouched.
    if (!hint || !hint->GetGameObject().ActiveSelf()) return;
    hint->GetGameObject().SetActive(false);
    AlignFrom(wordText, 0.0f);
    wordText.SetAlignment(engine::HorizontalAlign::Center, wordText.Vertical());
}

}  // namespace game::WordHintLabel
