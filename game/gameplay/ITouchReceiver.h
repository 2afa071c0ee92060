// What the touch input hands a new touch to: anything on an object with a collider that wants
// to be tapped. Returns true when it took the touch, false when it declined it.
#pragma once

namespace game {

class ITouchReceiver {
public:
    virtual ~ITouchReceiver() = default;
    virtual bool OnTouchDown() = 0;
};

}  // namespace game
