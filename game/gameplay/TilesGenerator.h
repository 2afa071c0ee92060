// The endless field: every frame adds at most one group ahead of the main camera once the field
// ahead runs short, puts a divider line between consecutive groups, and removes the oldest
// group and divider line once they are far enough below the camera. A new group is a letter
// group seeded with a letter still needed (chosen by weight), or a blank group when none is.
// Every click of a tile it made comes out of TileClicked.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/FieldWriter.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "game/gameplay/Group.h"
#include "game/gameplay/GroupTemplate.h"
#include "game/gameplay/Tile.h"

namespace engine {
class Camera;
class GameObject;
class Transform;
}  // namespace engine

namespace game {

class TilesGenerator : public engine::Component {
public:
    // --- authored
    void SetGroupPrefabs(const std::vector<GroupTemplate>& prefabs);
    const engine::RecycledVector<GroupTemplate>& GroupPrefabs() const { return _groupPrefabs; }
    void SetLetterSelectProbabilities(const std::vector<float>& weights) {
        _letterSelectProbabilities.assign(weights.begin(), weights.end());
    }
    const engine::RecycledVector<float>& LetterSelectProbabilities() const { return _letterSelectProbabilities; }
    // The two bounds, in either order, of the vertical gap between consecutive groups.
    void SetTilesDistanceRange(engine::Vector2 range) { _tilesDistanceRange = range; }
    engine::Vector2 TilesDistanceRange() const { return _tilesDistanceRange; }
    void DescribeFields(engine::FieldWriter& w) const override {
        w.Add("tilesDistanceRange", _tilesDistanceRange).Add("groupTemplates", static_cast<int>(_groupPrefabs.size()));
    }
    void SetStartPoint(engine::GameObject* point) { _startPoint = point; }
    void SetDividerLinePrefab(engine::TemplateRef prefab) { _dividerLinePrefab = std::move(prefab); }

    // Set from the camera at creation; settable for tools and tests.
    float FrontCoverage() const { return _frontCoverage; }
    float EndCoverage() const { return _endCoverage; }
    void SetFrontCoverage(float v) { _frontCoverage = v; }
    // Set as data: how far beyond the top of the view the field reaches, in world units. Creation
    // sets _frontCoverage to half the visible height plus this; less than a spacing plus half a
    // tile below 0.5 still makes every group out of sight, and letters come sooner.
    void SetFrontCoverageMargin(float v) { _frontCoverageMargin = v; }
    void SetEndCoverage(float v) { _endCoverage = v; }

    // --- run time
    // The letters of the current word still needed, in word order; empty when none are.
    const std::u16string& TargetLetters() const { return _targetLetters; }
    void SetTargetLetters(std::u16string letters) { _targetLetters = std::move(letters); }
    // One letter per byte, into the kept storage (no allocation once it has grown).
    void SetTargetLetters(std::string_view letters) { _targetLetters.assign(letters.begin(), letters.end()); }
    // The live groups and divider lines, oldest first.
    const engine::RecycledVector<engine::Ref<Group>>& Tiles() const { return _tiles; }
    const engine::RecycledVector<engine::Ref<engine::GameObject>>& DivideLineTiles() const { return _divideLineTiles; }

    engine::Event<Tile*> TileClicked;

    // Letter group templates in list order (a repeat counts again); blank ones each once.
    const engine::RecycledVector<engine::TemplateRef>& LettersGroups() const { return _lettersGroups; }
    const engine::RecycledVector<engine::TemplateRef>& OtherGroups() const { return _otherGroups; }
    engine::Camera* Camera() const;
    engine::Transform* Target() const;

    // The next group's template; `selectedLetter` receives the letter to seed it with, or the
    // digit 0 (nothing needed) or 1 (no weights) when it is to bear random letters only.
    engine::TemplateRef SelectPrefab(char16_t& selectedLetter) const;
    void TileOnClicked(Tile* tile);

    void Awake() override;
    void Update() override;

private:
    void AddGroup(const engine::Camera& camera);
    void RemoveBehind(float cameraY);

    // Recycled, as every game scene makes a generator and copies the kept templates' lists in.
    engine::RecycledVector<GroupTemplate> _groupPrefabs;
    engine::RecycledVector<engine::TemplateRef> _lettersGroups, _otherGroups;  // built once from _groupPrefabs
    engine::RecycledVector<float> _letterSelectProbabilities{0.6f, 0.3f, 0.1f};
    engine::Vector2 _tilesDistanceRange{1.5f, 2.5f};
    engine::Ref<engine::GameObject> _startPoint;
    engine::TemplateRef _dividerLinePrefab;
    float _frontCoverage = 5.0f;
    float _frontCoverageMargin = 0.5f;
    float _endCoverage = 5.0f;

    engine::RecycledVector<engine::Ref<Group>> _tiles;
    engine::RecycledVector<engine::Ref<engine::GameObject>> _divideLineTiles;
    std::u16string _targetLetters = u"ABC";
};

}  // namespace game
