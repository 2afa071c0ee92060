/*
 * Steps a TilesGenerator frame by frame and checks how its field of tile groups grows ahead of the
 * camera, is trimmed behind it, and draws its templates and letters. The fixture supplies
 * templates whose factories build groups on demand, a start point at y = -4 and a spacing range.
 * Growth and removal tests step the harness or move the camera, then read the group and divider
 * lists, which run from the oldest and lowest to the newest. Selection tests call SelectPrefab
 * directly, so the choice is measured apart from the growth.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>

#include "GameplayFixture.h"
#include "game/gameplay/TilesGenerator.h"

namespace game::gameplay_test {
namespace {

// The template factories capture the fixture and build through its helpers, so the templates can
// only be instantiated while the fixture lives.
class Generator : public Gameplay {
protected:
    Generator() {
        // MakeGroup takes the number of letter tiles first and of blank tiles second, so this
        // group has two letters and no blank.
        letterPrefab = MakeTemplate("Letters", [this](GameObject*) { return &MakeGroup<LetterGroup>(2, 0)->GetGameObject(); });
        otherLetterPrefab = MakeTemplate("Letters3", [this](GameObject*) { return &MakeGroup<LetterGroup>(3, 0)->GetGameObject(); });
        blankPrefab = MakeTemplate("Blank", [this](GameObject*) { return &MakeGroup<Group>(0, 2)->GetGameObject(); });
        divider = MakeTemplate("Divider", [this](GameObject* parent) { return e.CreateGameObject("Divider", parent); });
        e.BeginBatch();
        GameObject* go = e.CreateGameObject("Generator");
        start = e.CreateGameObject("Start", go);
        start->GetTransform().SetLocalPosition({0, -4, 0});
        generator = go->AddComponent<TilesGenerator>();
        generator->SetGroupPrefabs({{letterPrefab, true}, {blankPrefab, false}});
        generator->SetStartPoint(start);
        generator->SetDividerLinePrefab(divider);
        // The larger bound is given first, and the growth test expects gaps of 1 to 2 units from
        // it.
        generator->SetTilesDistanceRange({2.0f, 1.0f});
        e.EndBatch();
    }
    // New groups are appended, so back() is the topmost one. The list must not be empty: step at
    // least one frame first.
    float NewestY() const { return generator->Tiles().back()->GetTransform().Position().y; }
    void MoveCamera(float y) { cameraObject->GetTransform().SetPosition({0, y, -10}); }

    TemplateRef letterPrefab, otherLetterPrefab, blankPrefab, divider;
    GameObject* start = nullptr;
    TilesGenerator* generator = nullptr;
};

TEST_F(Generator, CoverageComesFromTheCameraView) {
    // Orthographic half height 5, plus half a unit.
    EXPECT_FLOAT_EQ(generator->FrontCoverage(), 5.5f);
    // Both coverages are 5 + 0.5 here; a later test overrides the lower one by itself.
    EXPECT_FLOAT_EQ(generator->EndCoverage(), 5.5f);
}

// Growth stops with the first group whose height reaches the front coverage. With gaps of 1 the
// groups would stand at -4, -3 and so on up to 5, which is short of 5.5, and then 6: eleven
// groups, well inside the 40 frames.
TEST_F(Generator, FillsOneGroupAFrameUntilTheFieldAheadIsCoveredWithDividersBetween) {
    size_t before = 0;
    for (int frame = 0; frame < 40; ++frame) {
        h.Step();
        const size_t now = generator->Tiles().size();
        // The subtraction is unsigned, so a group removed during growth would wrap to a huge
        // number and fail here too.
        ASSERT_LE(now - before, 1u) << "at most one group a frame";
        before = now;
    }
    const auto& groups = generator->Tiles();
    ASSERT_GE(groups.size(), 3u);
    EXPECT_EQ(groups.front()->GetTransform().Position(), (Vector3{0, -4, 0}));
    EXPECT_GE(std::fabs(NewestY()), generator->FrontCoverage()) << "stopped growing once covered";
    // The group before the newest must still be short of the coverage; otherwise the field grew
    // one group too many.
    EXPECT_LT(std::fabs(groups[groups.size() - 2]->GetTransform().Position().y), generator->FrontCoverage());
    const auto& lines = generator->DivideLineTiles();
    // A divider belongs to a pair of neighbours, so line i lies midway between groups i and i + 1
    // and there is one line fewer than groups.
    ASSERT_EQ(lines.size(), groups.size() - 1);
    for (size_t i = 0; i < lines.size(); ++i) {
        const float a = groups[i]->GetTransform().Position().y;
        const float b = groups[i + 1]->GetTransform().Position().y;
        EXPECT_GE(b - a, 1.0f - 1e-4f);
        EXPECT_LE(b - a, 2.0f + 1e-4f);
        EXPECT_NEAR(lines[i]->GetTransform().Position().y, (a + b) * 0.5f, 1e-4f);
    }
}

// With the start at 0 and a fixed gap of 1, groups stand at whole heights and dividers at halves,
// so each removal can be predicted exactly.
TEST_F(Generator, RemovesOnlyWhatIsFurtherBelowTheCameraThanTheEndCoverage) {
    generator->SetTilesDistanceRange({1, 1});
    start->GetTransform().SetLocalPosition({0, 0, 0});
    h.Step(20);
    // Replaces the value of 5.5 taken from the camera, after the field has been filled.
    generator->SetEndCoverage(2.0f);
    ASSERT_EQ(generator->Tiles().front()->GetTransform().Position().y, 0.0f);
    const size_t count = generator->Tiles().size();

    // An equal count also shows that nothing was added: the newest group is already far beyond the
    // front coverage.
    MoveCamera(-30);  // everything far above: the signed test keeps it
    h.Step(3);
    EXPECT_EQ(generator->Tiles().size(), count);

    MoveCamera(2.0f);  // exactly the end coverage below: stays
    h.Step();
    EXPECT_EQ(generator->Tiles().front()->GetTransform().Position().y, 0.0f);
    MoveCamera(2.01f);
    // Counted before the step. With the camera at 2.01 the newest group, at 7, is only 4.99 ahead,
    // so this frame adds a group and its divider, while the divider at 0.5 is 1.51 below and
    // stays.
    const size_t lines = generator->DivideLineTiles().size();
    // A Ref tests false once its object is destroyed, so it can be asked after the step, where a
    // plain pointer would dangle.
    const Ref<GameObject> oldest = &generator->Tiles().front()->GetGameObject();
    h.Step();
    EXPECT_FALSE(oldest);
    EXPECT_EQ(generator->Tiles().front()->GetTransform().Position().y, 1.0f);
    // The first divider sits at 0.5: within reach still.
    EXPECT_EQ(generator->DivideLineTiles().size(), lines + 1) << "a group was added as the camera rose";
    // The divider at 0.5 is now 2.1 below the camera and goes; the one at 1.5 is 1.1 below and
    // becomes the front.
    MoveCamera(2.6f);
    h.Step();
    EXPECT_EQ(generator->DivideLineTiles().front()->GetTransform().Position().y, 1.5f);
}

TEST_F(Generator, SeedsLettersByWeightWithTheNextLetterMostOften) {
    generator->SetTargetLetters(u"ABCDE");
    std::map<char16_t, int> seeded;
    constexpr int DRAWS = 6000;
    for (int i = 0; i < DRAWS; ++i) {
        char16_t letter = 0;
        ASSERT_EQ(generator->SelectPrefab(letter), letterPrefab);
        ++seeded[letter];
    }
    // The spread of A's share over 6000 draws is about sqrt(0.6 × 0.4 / 6000) = 0.0063, so the
    // tolerance is roughly four times that.
    EXPECT_NEAR(seeded[u'A'] / double(DRAWS), 0.6, 0.025);
    EXPECT_NEAR(seeded[u'B'] / double(DRAWS), 0.3, 0.025);
    EXPECT_NEAR(seeded[u'C'] / double(DRAWS), 0.1, 0.025);
    EXPECT_EQ(seeded.count(u'D') + seeded.count(u'E'), 0u) << "beyond the weights: never";
}

TEST_F(Generator, ChoosesTheKindOfGroupFromWhatIsNeeded) {
    // The expected letter doubles as a marker: '0' comes with a blank group and '1' asks a letter
    // group for random capitals, while a capital is the letter to seed.
    struct Case {
        std::u16string needed;
        std::vector<float> weights;
        char16_t letter;
        bool letterGroup;
    } const cases[] = {
        {u"", {0.6f, 0.3f, 0.1f}, u'0', false},
        {u"Q", {0.6f, 0.3f, 0.1f}, u'Q', true},  // one letter: only the first weight counts
        {u"QR", {}, u'1', true},                   // no weights: random letters
    };
    for (const Case& c : cases) {
        generator->SetTargetLetters(c.needed);
        generator->SetLetterSelectProbabilities(c.weights);
        // The choice is drawn at random, so it is repeated to show that no draw differs. For "Q"
        // the weights 0.3 and 0.1 have no letter to go to, so Q takes all the draws.
        for (int i = 0; i < 50; ++i) {
            char16_t letter = 0;
            const TemplateRef chosen = generator->SelectPrefab(letter);
            ASSERT_EQ(letter, c.letter);
            ASSERT_EQ(chosen, c.letterGroup ? letterPrefab : blankPrefab);
        }
    }
}

TEST_F(Generator, RepeatedLetterTemplatesWeighMoreAndRepeatedBlankOnesDoNot) {
    generator->SetGroupPrefabs({{letterPrefab, true},
                                {letterPrefab, true},
                                {otherLetterPrefab, true},
                                {blankPrefab, false},
                                {blankPrefab, false}});
    // Letter templates keep their repeats, which is what gives them weight; the blank list holds a
    // template once.
    const auto& letters = generator->LettersGroups();
    const auto& others = generator->OtherGroups();
    EXPECT_EQ(std::vector<TemplateRef>(letters.begin(), letters.end()),
              (std::vector<TemplateRef>{letterPrefab, letterPrefab, otherLetterPrefab}));
    EXPECT_EQ(std::vector<TemplateRef>(others.begin(), others.end()), (std::vector<TemplateRef>{blankPrefab}));
    generator->SetTargetLetters(u"A");
    int twice = 0;
    constexpr int DRAWS = 3000;
    for (int i = 0; i < DRAWS; ++i) {
        char16_t letter = 0;
        if (generator->SelectPrefab(letter) == letterPrefab) ++twice;
    }
    // Two of the three entries are the same template, so it should come up in two thirds of the
    // draws.
    EXPECT_NEAR(twice / double(DRAWS), 2.0 / 3.0, 0.03);
}

TEST_F(Generator, NewLetterGroupsBearTheSeededLetterAndForwardEveryClick) {
    generator->SetTargetLetters(u"K");
    h.Step(6);
    std::vector<Tile*> clicked;
    // Subscribed after the groups were built, so the click must reach this handler through the
    // generator's own link to its tiles.
    generator->TileClicked.Add([&](Tile* t) { clicked.push_back(t); });
    LetterTile* k = nullptr;
    for (const auto& group : generator->Tiles()) {
        auto* letters = dynamic_cast<LetterGroup*>(group.Get());
        ASSERT_NE(letters, nullptr);
        int ks = 0;
        for (auto* t : letters->LetterTiles())
            if (t->Letter() == u'K') {
                ++ks;
                k = t;
            }
        // The other tile must bear a different letter, since the letters of a group are distinct.
        ASSERT_EQ(ks, 1);
    }
    ASSERT_NE(k, nullptr);
    h.Tap(ScreenPointOf(*k));
    EXPECT_EQ(clicked, (std::vector<Tile*>{k}));
}

TEST_F(Generator, ContentWithOneKindOfGroupStillGrows) {
    generator->SetGroupPrefabs({{letterPrefab, true}});
    generator->SetTargetLetters(u"");
    h.Step(3);
    EXPECT_EQ(generator->Tiles().size(), 3u) << "letter groups with random letters stand in for blank ones";
    // With no template of either kind the result is null, so a caller has to check it before
    // building a group.
    generator->SetGroupPrefabs({});
    char16_t letter = 0;
    EXPECT_EQ(generator->SelectPrefab(letter), nullptr);
}

}  // namespace
}  // namespace game::gameplay_test
