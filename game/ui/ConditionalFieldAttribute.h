// A note for the content editor on a data field: show the field only while another field
// (`_propertyToCheck`) holds `_compareValue`. Nothing reads it while the game runs.
#pragma once

#include <any>
#include <string>
#include <utility>

namespace game {

class ConditionalFieldAttribute {
public:
    ConditionalFieldAttribute(std::string propertyToCheck, std::any compareValue = {})
        : _propertyToCheck(std::move(propertyToCheck)), _compareValue(std::move(compareValue)) {}

    const std::string& PropertyToCheck() const { return _propertyToCheck; }
    const std::any& CompareValue() const { return _compareValue; }

private:
    std::string _propertyToCheck;
    std::any _compareValue;
};

}  // namespace game
