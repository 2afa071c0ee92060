// Something that sets itself up once, on creation, and can be asked to do it early.
// The name is kept as the game's description spells it: see docs/GLOSSARY.md.
#pragma once

namespace game {

class IInilizable {
public:
    virtual ~IInilizable() = default;
    virtual bool Initialized() const = 0;
    // Does nothing once Initialized() is true.
    virtual void Init() = 0;
};

}  // namespace game
