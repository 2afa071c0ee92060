/*
 * Measures the rectangle by distances between corners, not by coordinate differences, so a rotated
 * one still reports its own width and height.
 */
#include "game/common/Extensions.h"

#include "engine/ui/RectTransform.h"

namespace game {

engine::Vector2 Extensions::GetSizeInScreenSpace(const engine::RectTransform& rectTransform) {
    engine::Vector3 corners[4];  // bottom-left, top-left, top-right, bottom-right
    rectTransform.GetWorldCorners(corners);
    return {engine::Vector3::Distance(corners[1], corners[2]), engine::Vector3::Distance(corners[1], corners[0])};
}

}  // namespace game
