// The field's templates, built from the authored field values: letter and blank tile groups of
// several arrangements (rows of two to four, offset pairs, staggered pairs, a row with a blank
// among letters), the divider line between groups and the burst a breaking tile leaves.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Template.h"
#include "game/gameplay/FieldSettings.h"
#include "game/gameplay/GroupTemplate.h"

namespace game {

class TileTemplates {
public:
    explicit TileTemplates(std::shared_ptr<const FieldSettings> settings);
    // The templates of these settings, made once and kept while the same settings are asked for
    // (content is read once), so each game scene does not build them again. Templates are
    // immutable builders: sharing them between scenes changes nothing they make.
    static const TileTemplates& For(const std::shared_ptr<const FieldSettings>& settings);

    const std::vector<GroupTemplate>& Groups() const { return _groups; }
    const engine::TemplateRef& DividerLine() const { return _dividerLine; }
    const engine::TemplateRef& BreakEffect() const { return _breakEffect; }
    const FieldSettings& Settings() const { return *_settings; }

private:
    std::shared_ptr<const FieldSettings> _settings;
    std::vector<GroupTemplate> _groups;
    engine::TemplateRef _dividerLine;
    engine::TemplateRef _breakEffect;
};

}  // namespace game
