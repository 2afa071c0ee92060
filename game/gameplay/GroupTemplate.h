// A group template with its kind: whether the group it makes is a letter group. Kept beside
// the template because a template is only a builder and says nothing of what it builds.
#pragma once

#include "engine/core/Template.h"

namespace game {

struct GroupTemplate {
    engine::TemplateRef group;
    bool isLetterGroup = false;
};

}  // namespace game
