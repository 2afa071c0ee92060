// The word hint: the target word shown faintly in the word pill while it is played, with the
// found letters written over it from the same left edge, so each found letter covers its own
// faint one. Without the hint the word's label stays centred, as always.
#pragma once

#include <string>

namespace engine {
class RectTransform;
class Text;
}  // namespace engine

namespace game::WordHintLabel {

constexpr const char* NAME = "WordHint";
// Lighter than the found letters, yet still read at 4.5:1 on the pill.
constexpr float HINT_ALPHA = 0.66f;

// Shows `word` under `wordText` and aligns the found letters to it.
void Show(engine::RectTransform& wordGroup, engine::Text& wordText, const std::string& word);
// Takes the hint away and centres the word's label again.
void Hide(engine::RectTransform& wordGroup, engine::Text& wordText);
// The hint's label, if one was ever made.
engine::Text* Find(engine::RectTransform& wordGroup);

}  // namespace game::WordHintLabel
