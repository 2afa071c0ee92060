// Moving progress from inside the game: copying hands the whole store on as a code; pasting asks
// before replacing, and a bad code changes nothing.
#include <string>

#include "engine/app/Sharer.h"
#include "game/progress/ResourceManager.h"
#include "game/records/ProgressTransfer.h"
#include "game/ui/PopUpPanel.h"
#include "game/ui/SharedUIManager.h"
#include "tests/game/menus/MenuTestSupport.h"

namespace {

// Stands in for the platform's clipboard: what was shared last is what gets pasted. An empty text
// makes Paste return false, and the tests change the text directly to damage or clear the code.
struct Clipboard final : engine::Sharer {
    std::string text;
    Outcome Share(const std::string& t) override {
        text = t;
        return Outcome::Copied;
    }
    bool Paste(std::string& t) override {
        t = text;
        return !t.empty();
    }
};

class ProgressTransferTest : public menu_tests::MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        // The installed sharer is a bare pointer to a member of this fixture, so TearDown takes it
        // out again before the member is destroyed.
        engine::Sharer::Install(&clipboard);
    }
    void TearDown() override {
        engine::Sharer::Install(nullptr);
        MenuTest::TearDown();
    }
    game::ProgressTransfer& Transfer() {
        return *harness->GetEngine().CreateGameObject("Transfer")->AddComponent<game::ProgressTransfer>();
    }
    // Button 1 is Yes, and also the Ok of a plain message; button 0 is No. The step of a second
    // gives the panel time to close before the test goes on.
    void Answer(bool yes) {
        game::PopUpPanel* popUp = game::SharedUIManager::PopUpPanel();
        ASSERT_TRUE(popUp->Showing());
        harness->Tap(CentreOf(popUp->Buttons()[yes ? 1 : 0]->GetGameObject()));
        harness->StepSeconds(1.0);
    }
    Clipboard clipboard;
};

TEST_F(ProgressTransferTest, APastedCodeReplacesTheProgressOnlyWhenThePlayerSaysYes) {
    OpenMenu([] { game::ResourceManager::SetCoins(340); });
    game::ProgressTransfer& transfer = Transfer();
    transfer.OnClickCopy();
    harness->StepSeconds(1.0);
    EXPECT_EQ(transfer.LastAnswer(), "Progress code copied");
    ASSERT_EQ(clipboard.text.rfind("WR1-", 0), 0u);
    Answer(true);  // the info's Ok

    // The copied code holds 340, so after this the balance tells whether the code was applied: 7
    // if not, 340 if it was.
    game::ResourceManager::SetCoins(7);
    transfer.OnClickPaste();
    harness->StepSeconds(1.0);
    EXPECT_EQ(transfer.LastAnswer(), "Replace your progress?");
    Answer(false);
    EXPECT_EQ(game::ResourceManager::Coins(), 7) << "No keeps the progress as it was";

    transfer.OnClickPaste();
    harness->StepSeconds(1.0);
    Answer(true);
    EXPECT_EQ(game::ResourceManager::Coins(), 340);
}

TEST_F(ProgressTransferTest, ADamagedCodeIsRefusedWithNothingChanged) {
    OpenMenu([] { game::ResourceManager::SetCoins(12); });
    game::ProgressTransfer& transfer = Transfer();
    transfer.OnClickCopy();
    harness->StepSeconds(1.0);
    Answer(true);
    // One character short is enough for the code to be refused.
    clipboard.text.pop_back();
    transfer.OnClickPaste();
    harness->StepSeconds(1.0);
    EXPECT_EQ(transfer.LastAnswer(), "Not a progress code");
    EXPECT_EQ(game::ResourceManager::Coins(), 12);
    // Closes the message about the refused code before the next paste.
    Answer(true);
    clipboard.text.clear();
    transfer.OnClickPaste();
    // The answer is there straight after the click, with no steps in between.
    EXPECT_EQ(transfer.LastAnswer(), "No code to paste");
}

}  // namespace
