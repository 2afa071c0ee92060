// Shared set-up for the panel tests: a harness with the shared panels built, a recording
// address opener in place of the system's, and the screen point of a button for real taps.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "testsupport/Harness.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/progress/GameManager.h"
#include "game/ui/AddressOpener.h"
#include "tests/game/ui/RecordingOpener.h"

namespace panel_tests {

using ui_tests::RecordingOpener;

// Installs a recording opener for the length of the test, so nothing ever starts a browser.
class PanelTest : public ::testing::Test {
protected:
    void SetUp() override { game::AddressOpener::Install(&opener); }
    void TearDown() override {
        game::AddressOpener::Install(nullptr);
    }

    engine::Harness& Start(engine::HarnessOptions options = {}) {
        harness.reset();  // one engine at a time
        harness = std::make_unique<engine::Harness>(std::move(options));
        return *harness;
    }

    static engine::Vector2 CentreOf(const engine::Component& c) {
        return engine::RectTransform::Of(c.GetGameObject()).Quad().center;
    }
    void TapOn(const engine::Component& c) { harness->Tap(CentreOf(c)); }

    RecordingOpener opener;
    std::unique_ptr<engine::Harness> harness;
};

}  // namespace panel_tests
