// The game keeps some state in statics (event handlers, the pending game request, the sound
// switch, the ads' singletons). Every test ends with them cleared, here and only here, after its
// fixture and harness are gone, so no test depends on the order the suite runs in.
#include <gtest/gtest.h>

#include "game/progress/Verbose.h"
#include "tests/game/RunStatics.h"

namespace {

class StaticsListener final : public ::testing::EmptyTestEventListener {
    void OnTestEnd(const ::testing::TestInfo&) override {
        game_tests::ResetRunStatics();
        game::Verbose::ResetForTests();
    }
};

const bool g_installed = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new StaticsListener);
    return true;
}();

}  // namespace
