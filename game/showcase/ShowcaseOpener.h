// Opens one shared panel once everything is awake, as a scene's own code would: the panels
// showcase scenes use it to show each panel over a stand-in screen.
#pragma once

#include "engine/core/Component.h"

namespace game {

class ShowcaseOpener final : public engine::Component {
public:
    enum class Panel { Confirmation, Info, Rating, Consent, Loading, Settings };

    explicit ShowcaseOpener(Panel which) : _which(which) {}
    void Start() override;

private:
    Panel _which;
};

}  // namespace game
