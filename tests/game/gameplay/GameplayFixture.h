// A camera, touch input and small hand-built tiles and groups for the play field's tests.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "testsupport/Harness.h"
#include "engine/core/GameObject.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "game/gameplay/Colors.h"
#include "game/gameplay/InputController.h"
#include "game/gameplay/LetterGroup.h"
#include "game/gameplay/LetterTile.h"
#include "game/gameplay/SpriteLetter.h"

namespace game::gameplay_test {

using namespace engine;

// Lets the Gameplay constructor seed its harness inside the initialiser list, where the option
// cannot be assigned separately.
inline HarnessOptions Seeded(uint64_t seed) {
    HarnessOptions o;
    o.seed = seed;
    return o;
}

// Base fixture holding an engine with a main camera and an input controller. Tests derive from it
// and add tiles or groups through the Make helpers.
class Gameplay : public ::testing::Test {
protected:
    // The fixed default seed makes runs repeatable; a derived fixture can pass another. The
    // reference e is taken from h, so h has to be declared first.
    explicit Gameplay(uint64_t seed = 3) : h(Seeded(seed)), e(h.GetEngine()) {
        e.BeginBatch();
        cameraObject = e.CreateGameObject("Main Camera");
        cameraObject->GetTransform().SetLocalPosition({0, 0, -10});
        camera = cameraObject->AddComponent<Camera>();
        camera->SetMain(true);
        input = e.CreateGameObject("Input")->AddComponent<InputController>();
        e.EndBatch();
    }

    // A tile with a collider, a face in each look (both colour renderers), a glyph for letter
    // tiles in each look, and an extra uncoloured renderer on the root.
    template <class T = Tile>
    T* MakeTile(const std::string& name, Vector3 at, GameObject* parent = nullptr) {
        // Batches nest here: MakeGroup opens its own and calls this function inside it, so every
        // BeginBatch needs its matching EndBatch.
        e.BeginBatch();
        GameObject* root = e.CreateGameObject(name, parent);
        root->GetTransform().SetLocalPosition(at);
        root->AddComponent<BoxCollider2D>()->SetSize({1, 1});
        root->AddComponent<SpriteRenderer>()->SetColor({0.2f, 0.2f, 0.2f, 1});
        T* tile = root->AddComponent<T>();
        tile->SetColors(palette);
        // Index 0 is the normal look and index 1 the pressed one; the lines that hide a look and
        // fill normalAndPressedGroups rely on that order.
        GameObject* looks[2] = {e.CreateGameObject("Normal", root), e.CreateGameObject("Pressed", root)};
        engine::RecycledVector<Ref<SpriteLetter>> glyphs;
        for (GameObject* look : looks) {
            auto* face = look->AddComponent<SpriteRenderer>();
            face->SetSprite(Sprite::Shape(ShapeKind::RoundedRect, {1, 1}, 0.2f));
            tile->colorRenderers.emplace_back(face);
            GameObject* g = e.CreateGameObject("Glyph", look);
            g->AddComponent<SpriteRenderer>();
            glyphs.emplace_back(g->AddComponent<SpriteLetter>());
        }
        // The tile starts unpressed, so just the normal look is active.
        looks[1]->SetActive(false);
        tile->normalAndPressedGroups = {looks[0], looks[1]};
        // Glyphs are built for blank tiles too but handed over for letter tiles alone. The
        // compile-time test lets T be a plain Tile.
        if constexpr (std::is_base_of_v<LetterTile, T>) tile->SetSpriteLetters(glyphs);
        e.EndBatch();
        return tile;
    }

    // A group of `letters` letter tiles and `blanks` blank tiles in a row.
    template <class G>
    G* MakeGroup(int letters, int blanks, Vector3 at = {}) {
        e.BeginBatch();
        GameObject* root = e.CreateGameObject("Group");
        root->GetTransform().SetLocalPosition(at);
        G* group = root->AddComponent<G>();
        for (int i = 0; i < letters + blanks; ++i) {
            // A step of 1.5 leaves half a unit between the one-unit colliders: tile 2 sits at x =
            // 3 and covers 2.5 to 3.5.
            const Vector3 local{static_cast<float>(i) * 1.5f, 0, 0};
            // The index runs on across both kinds, so two letters and one blank are named L0, L1
            // and B2.
            std::string name(1, i < letters ? 'L' : 'B');
            name += std::to_string(i);
            if (i < letters) group->tiles.emplace_back(MakeTile<LetterTile>(name, local, root));
            else group->tiles.emplace_back(MakeTile<Tile>(name, local, root));
        }
        e.EndBatch();
        return group;
    }

    Vector2 ScreenPointOf(const Component& c) const {
        return camera->WorldToScreenPoint(c.GetTransform().Position()).XY();
    }

    Harness h;
    Engine& e;
    GameObject* cameraObject = nullptr;
    Camera* camera = nullptr;
    InputController* input = nullptr;
    // One shared palette, passed to each tile that MakeTile builds.
    std::shared_ptr<const Colors> palette = std::make_shared<const Colors>(
        std::vector<Color>{{0.9f, 0.3f, 0.4f, 1}, {0.2f, 0.6f, 0.9f, 1}, {0.3f, 0.8f, 0.5f, 1}});
};

}  // namespace game::gameplay_test
