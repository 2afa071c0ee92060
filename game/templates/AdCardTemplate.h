// The stand-in ad network's card: a full-screen canvas above every other (shared panels too),
// a dark backdrop that takes every touch, a title, a large countdown and a close button. Built
// hidden; the card shows its own words for each kind of ad.
#pragma once

namespace engine {
class GameObject;
}

namespace game {

class AdCard;

AdCard& BuildAdCard(engine::GameObject& parent);

}  // namespace game
