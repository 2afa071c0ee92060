/*
 * Checks tiles, letter groups, the glyph table and sprite fitting one object at a time, mostly by
 * calling the object and reading its state at once. A letter group deals its letters anew at each
 * SetTargetLetter, so those tests repeat the call and check the rule in each round. Breaking a
 * group empties its list immediately, but the tile objects are gone only after a step, so that
 * test looks both before and after one.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "GameplayFixture.h"
#include "engine/core/Errors.h"
#include "engine/render/ParticleSystem.h"
#include "game/gameplay/Letters.h"
#include "game/gameplay/SpriteSizeConstraintner.h"

namespace game::gameplay_test {
namespace {

using Tiles = Gameplay;

TEST_F(Tiles, PressingShowsThePressedLookAndFadesWhatStaysVisible) {
    Tile* tile = MakeTile("T", {0, 0, 0});
    // Read before pressing, since the colour is drawn at random and the pressed look is compared
    // with it below.
    const Color colour = tile->Color();
    EXPECT_NE(std::find(palette->begin(), palette->end(), colour), palette->end()) << "drawn from the palette";
    GameObject* normal = tile->normalAndPressedGroups[0].Get();
    GameObject* pressed = tile->normalAndPressedGroups[1].Get();

    tile->SetPressed(true);
    tile->SetPressed(true);  // set, not multiplied
    EXPECT_TRUE(tile->Pressed());
    EXPECT_FALSE(normal->ActiveSelf());
    EXPECT_TRUE(pressed->ActiveSelf());
    const auto* root = tile->GetComponent<SpriteRenderer>();
    const auto* pressedFace = pressed->GetComponent<SpriteRenderer>();
    const auto* normalFace = normal->GetComponent<SpriteRenderer>();
    // An alpha multiplied by 0.3 at each press would be 0.09 after two; 0.3 shows that it is
    // assigned.
    EXPECT_EQ(root->GetColor(), (Color{0.2f, 0.2f, 0.2f, 0.3f}));
    EXPECT_EQ(pressedFace->GetColor(), (Color{colour.r, colour.g, colour.b, 0.3f}));
    EXPECT_EQ(normalFace->GetColor(), colour) << "the hidden look keeps its colour";
    // Pressing is one-way: asking to release throws and leaves the tile pressed.
    EXPECT_THROW(tile->SetPressed(false), InvalidOperationError);
    EXPECT_TRUE(tile->Pressed());
}

TEST_F(Tiles, PKeyPressesEveryLetterTileButNoBlankOne) {
    // Letter tiles come first in the group, so indices 0 and 1 are letters and 2 is the blank.
    auto* group = MakeGroup<Group>(2, 1);
    h.PressKey(Key::P);
    EXPECT_TRUE(group->Tiles()[0]->Pressed());
    EXPECT_TRUE(group->Tiles()[1]->Pressed());
    EXPECT_FALSE(group->Tiles()[2]->Pressed());
}

TEST_F(Tiles, LetterGroupGivenACapitalBearsItOnceAmongDistinctCapitals) {
    auto* group = MakeGroup<LetterGroup>(4, 1);
    // Collects the places where E turned up. If all four are equally likely, the chance that 40
    // rounds miss one of them is about 4 × 0.75^40, or 0.00004.
    std::set<size_t> positions;
    for (int round = 0; round < 40; ++round) {
        group->SetTargetLetter(u'E');
        const auto tiles = group->LetterTiles();
        ASSERT_EQ(tiles.size(), 4u) << "the blank tile is not a letter tile";
        std::set<char16_t> letters;
        for (size_t i = 0; i < tiles.size(); ++i) {
            const char16_t c = tiles[i]->Letter();
            ASSERT_TRUE(c >= u'A' && c <= u'Z');
            letters.insert(c);
            if (c == u'E') positions.insert(i);
            // The tile's letter and the glyph objects that draw it are separate state, and both
            // must change together.
            for (const auto& glyph : tiles[i]->SpriteLetters()) ASSERT_EQ(glyph->Letter(), c);
        }
        // A set drops repeats, so it reaches four only if no two tiles share a letter.
        ASSERT_EQ(letters.size(), 4u) << "distinct";
        ASSERT_EQ(std::count_if(tiles.begin(), tiles.end(), [](auto* t) { return t->Letter() == u'E'; }), 1);
    }
    EXPECT_EQ(positions.size(), 4u) << "E lands anywhere";
    EXPECT_TRUE(h.LogLines().Contains("Letters Tile Count:4 Letters Count:4"));
}

TEST_F(Tiles, LetterGroupGivenADigitBearsRandomDistinctCapitals) {
    auto* group = MakeGroup<LetterGroup>(5, 0);
    std::set<char16_t> seen;
    // Both digits mean that no letter is asked for, and a group treats them alike.
    for (char16_t digit : {u'0', u'1'}) {
        for (int round = 0; round < 20; ++round) {
            group->SetTargetLetter(digit);
            std::set<char16_t> letters;
            for (auto* t : group->LetterTiles()) {
                ASSERT_TRUE(t->Letter() >= u'A' && t->Letter() <= u'Z');
                letters.insert(t->Letter());
                seen.insert(t->Letter());
            }
            ASSERT_EQ(letters.size(), 5u);
        }
    }
    // Forty rounds of five letters make 200 draws, so a deal confined to part of the alphabet
    // would show up as a small set.
    EXPECT_GT(seen.size(), 20u) << "drawn from the whole alphabet";
}

// Only 26 distinct capitals exist for 28 tiles, so distinctness is checked on the first 26 tiles
// and nothing is required of the last two.
TEST_F(Tiles, LetterGroupWithMoreTilesThanCapitalsGivesOutAllTwentySix) {
    auto* group = MakeGroup<LetterGroup>(28, 0);
    group->SetTargetLetter(u'Q');
    std::set<char16_t> letters;
    const auto tiles = group->LetterTiles();
    for (size_t i = 0; i < 26; ++i) letters.insert(tiles[i]->Letter());
    EXPECT_EQ(letters.size(), 26u);
    EXPECT_TRUE(h.LogLines().Contains("Letters Tile Count:28 Letters Count:26"));
}

TEST_F(Tiles, BreakBurstsUnpressedTilesInTheirColourAndKeepsPressedOnes) {
    auto* group = MakeGroup<Group>(2, 1);
    group->tileBreakEffectPrefab = MakeTemplate("Burst", [this](GameObject* parent) {
        GameObject* go = e.CreateGameObject("Burst", parent);
        go->AddComponent<ParticleSystem>();
        return go;
    });
    const Ref<Tile> kept = group->Tiles()[1];
    // Pressed before the break: of the three tiles, the other letter and the blank remain to
    // burst, hence two bursts below.
    kept->SetPressed(true);
    const Ref<Tile> broken = group->Tiles()[0];
    // Position and colour are copied now, because the tile they belong to is destroyed by the time
    // of the next step.
    const Vector3 where = broken->GetTransform().Position();
    const Color colour = broken->Color();
    group->Break(false);
    // The group lets go of the pressed tile as well, although that tile's object lives on.
    EXPECT_TRUE(group->Tiles().empty());

    std::vector<GameObject*> bursts;
    // Bursts are looked for among the scene's roots, so they do not depend on the tile or group
    // that set them off.
    for (const auto& root : e.ActiveScene().Roots())
        if (root->Name() == "Burst") bursts.push_back(root.get());
    ASSERT_EQ(bursts.size(), 2u);
    EXPECT_EQ(bursts[0]->GetTransform().Position(), where);
    EXPECT_EQ(bursts[0]->GetComponent<ParticleSystem>()->Main().startColor, colour);
    h.Step();
    EXPECT_FALSE(broken);
    EXPECT_TRUE(kept) << "a pressed tile stays on screen";
}

TEST_F(Tiles, LettersGiveGlyphsForCapitalsOnly) {
    const auto letters = Letters::Default();
    ASSERT_EQ(letters->CapitalEnglishLetters().size(), 26u);
    EXPECT_EQ(letters->GetSprite(u'A'), letters->CapitalEnglishLetters()[0]);
    EXPECT_EQ(letters->GetSprite(u'Z')->Codepoint(), static_cast<uint32_t>('Z'));
    // '@' and '[' are the neighbours of 'A' and 'Z', so they catch a range check that is off by
    // one at either end.
    for (char16_t none : {u'@', u'0', u'[', u'a', u'\0'}) EXPECT_EQ(letters->GetSprite(none), nullptr) << int(none);

    auto* tile = MakeTile<LetterTile>("L", {0, 0, 0});
    tile->SetLetter(u'?');
    EXPECT_EQ(tile->SpriteLetters()[0]->SpriteRenderer()->GetSprite(), nullptr) << "no glyph: nothing shown";
}

// The scale is the smaller of box width over sprite width and box height over sprite height. A 2 ×
// 1 sprite in a 1 × 1 box gives min(0.5, 1) = 0.5; a 1 × 1 sprite in a 3 × 2 box gives min(3, 2) =
// 2, so small sprites are enlarged.
TEST_F(Tiles, SpriteIsFittedToItsBoxOnItsLimitingSide) {
    struct Case {
        Vector2 sprite, box;
        float scale;
    } const cases[] = {
        {{2, 1}, {1, 1}, 0.5f},   // twice as wide as high in a square: the width limits
        {{1, 2}, {1, 1}, 0.5f},   // the height limits
        {{1, 1}, {3, 2}, 2.0f},
    };
    for (const Case& c : cases) {
        // Sprite and box are both set within the batch, so the fit has its two inputs when it is
        // worked out.
        e.BeginBatch();
        GameObject* go = e.CreateGameObject("Glyph");
        go->AddComponent<SpriteRenderer>()->SetSprite(Sprite::Shape(ShapeKind::RoundedRect, c.sprite));
        auto* fit = go->AddComponent<SpriteSizeConstraintner>();
        fit->SetMaxWidthAndHeight(c.box);
        e.EndBatch();
        h.Step();  // fitted before its first frame
        EXPECT_EQ(go->GetTransform().LocalScale(), (Vector3{c.scale, c.scale, c.scale}));
    }
}

}  // namespace
}  // namespace game::gameplay_test
