#include "game/gameplay/TilesGenerator.h"

#include <algorithm>
#include <cmath>

#include "engine/app/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "game/gameplay/LetterGroup.h"
#include "game/common/Extensions.h"
#include "game/common/VectorExtensions.h"

namespace game {

namespace {

constexpr char16_t NOTHING_NEEDED = u'0';
constexpr char16_t NO_WEIGHTS = u'1';

// A uniform pick from `wanted`; from `fallback` when the content holds none of that kind, so a
// field authored with one kind only still grows. Null when there is no template at all.
engine::TemplateRef PickFrom(const engine::RecycledVector<engine::TemplateRef>& wanted,
                             const engine::RecycledVector<engine::TemplateRef>& fallback) {
    if (!wanted.empty()) return Extensions::GetRandom(wanted);
    if (!fallback.empty()) return Extensions::GetRandom(fallback);
    return nullptr;
}

template <class T>
void DropDead(engine::RecycledVector<engine::Ref<T>>& list) {
    list.erase(std::remove_if(list.begin(), list.end(), [](const engine::Ref<T>& r) { return !r; }), list.end());
}

}  // namespace

void TilesGenerator::SetGroupPrefabs(const std::vector<GroupTemplate>& prefabs) {
    _groupPrefabs.assign(prefabs.begin(), prefabs.end());
    _lettersGroups.clear();
    _otherGroups.clear();
    _lettersGroups.reserve(_groupPrefabs.size());
    _otherGroups.reserve(_groupPrefabs.size());
    for (const GroupTemplate& p : _groupPrefabs) {
        if (!p.group) continue;
        if (p.isLetterGroup) _lettersGroups.push_back(p.group);
        else if (std::find(_otherGroups.begin(), _otherGroups.end(), p.group) == _otherGroups.end())
            _otherGroups.push_back(p.group);
    }
}

engine::Camera* TilesGenerator::Camera() const { return engine::Camera::Main(GetGameObject().GetEngine()); }

engine::Transform* TilesGenerator::Target() const {
    engine::Camera* camera = Camera();
    return camera ? &camera->GetTransform() : nullptr;
}

engine::TemplateRef TilesGenerator::SelectPrefab(char16_t& selectedLetter) const {
    if (_targetLetters.empty()) {
        selectedLetter = NOTHING_NEEDED;
        return PickFrom(OtherGroups(), LettersGroups());
    }
    const size_t k = std::min(_letterSelectProbabilities.size(), _targetLetters.size());
    float sum = 0.0f;
    for (size_t i = 0; i < k; ++i) sum += _letterSelectProbabilities[i];
    const float r = engine::Random::Range(0.0f, sum);
    float running = 0.0f;
    for (size_t i = 0; i < k; ++i) {
        running += _letterSelectProbabilities[i];
        if (r <= running) {
            selectedLetter = _targetLetters[i];
            return PickFrom(LettersGroups(), OtherGroups());
        }
    }
    selectedLetter = NO_WEIGHTS;
    return PickFrom(LettersGroups(), OtherGroups());
}

void TilesGenerator::TileOnClicked(Tile* tile) {
    if (TileClicked.HasHandlers()) TileClicked.Raise(tile);
}

void TilesGenerator::Awake() {
    const engine::Camera* camera = Camera();
    if (!camera) return;
    const engine::Engine& engine = GetGameObject().GetEngine();
    const engine::Vector3 corner = camera->ScreenToWorldPoint(
        {static_cast<float>(engine.ScreenWidth()), static_cast<float>(engine.ScreenHeight()), 0.0f});
    // Half the visible height and half a unit more, so groups go out of sight before they are
    // removed; ahead, as far as the authored margin says.
    const float halfView = corner.y - camera->GetTransform().Position().y;
    _frontCoverage = halfView + _frontCoverageMargin;
    _endCoverage = halfView + 0.5f;
}

void TilesGenerator::Update() {
    const engine::Camera* camera = Camera();
    if (!camera) return;
    DropDead(_tiles);
    DropDead(_divideLineTiles);
    const float cameraY = camera->GetTransform().Position().y;
    if (_tiles.empty() || std::fabs(_tiles.back()->GetTransform().Position().y - cameraY) < _frontCoverage)
        AddGroup(*camera);
    RemoveBehind(cameraY);
}

void TilesGenerator::AddGroup(const engine::Camera& camera) {
    char16_t selectedLetter = NOTHING_NEEDED;
    const engine::TemplateRef prefab = SelectPrefab(selectedLetter);
    if (!prefab) return;
    engine::Engine& engine = camera.GetGameObject().GetEngine();

    const bool first = _tiles.empty();
    const engine::Vector3 previous = first ? engine::Vector3{} : _tiles.back()->GetTransform().Position();
    engine::Vector3 position;
    if (!first) position = previous + engine::Vector3{0.0f, VectorExtensions::RandomWithIn(_tilesDistanceRange), 0.0f};
    else if (_startPoint) position = _startPoint->GetTransform().Position();
    else position = GetTransform().Position();

    engine::GameObject* object = engine.Instantiate(prefab, position);
    if (!first && _dividerLinePrefab)
        _divideLineTiles.emplace_back(engine.Instantiate(_dividerLinePrefab, (previous + position) * 0.5f));

    Group* group = object ? object->GetComponent<Group>() : nullptr;
    if (!group) {
        engine::Log::Error("TilesGenerator: template \"" + prefab->name + "\" makes no tile group");
        if (object) engine.Destroy(object);
        return;
    }
    if (auto* letterGroup = dynamic_cast<LetterGroup*>(group)) letterGroup->SetTargetLetter(selectedLetter);
    for (const auto& tile : group->Tiles())
        if (tile) tile->Clicked.Add(this, &TilesGenerator::TileOnClicked);
    _tiles.emplace_back(group);
}

void TilesGenerator::RemoveBehind(float cameraY) {
    // Signed: only what has fallen below the camera goes.
    if (!_tiles.empty() && cameraY - _tiles.front()->GetTransform().Position().y > _endCoverage) {
        engine::Destroy(&_tiles.front()->GetGameObject());
        _tiles.erase(_tiles.begin());
    }
    if (!_divideLineTiles.empty() && cameraY - _divideLineTiles.front()->GetTransform().Position().y > _endCoverage) {
        engine::Destroy(_divideLineTiles.front().Get());
        _divideLineTiles.erase(_divideLineTiles.begin());
    }
}

}  // namespace game
