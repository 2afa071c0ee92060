// The "Categories" asset: the word categories in the order of the menu's list. Read-only at run
// time; the player's progress per category lives in the preference store.
#pragma once

#include <memory>
#include <vector>

#include "engine/assets/Json.h"
#include "game/content/Category.h"

namespace game {

class ContentReader;

class Categories {
public:
    static constexpr const char* DEFAULT_NAME = "Categories";

    Categories() = default;  // a new asset holds no category
    explicit Categories(std::vector<Category> categories) : _categories(std::move(categories)) {}

    // The loaded asset named "Categories" of the current engine. Throws engine::FormatError
    // naming the file and the place when the content is malformed or breaks a rule of the check.
    static std::shared_ptr<const Categories> Default();

    // Reads the records and records every problem (structure and rules) in `reader`.
    static Categories Read(const engine::Json& document, ContentReader& reader);

    std::vector<Category>::const_iterator begin() const { return _categories.begin(); }
    std::vector<Category>::const_iterator end() const { return _categories.end(); }
    size_t size() const { return _categories.size(); }
    bool empty() const { return _categories.empty(); }
    const Category& operator[](size_t i) const { return _categories.at(i); }
    // The first category named `id` exactly, or null.
    const Category* Find(const std::string& id) const;

    // Authoring check "Check For Space Or Line Break": logs each word of the first category
    // holding a space or a line feed. Throws engine::InvalidOperationError when there is no category.
    void CheckAnythingForSpace() const;

private:
    std::vector<Category> _categories;
};

}  // namespace game
