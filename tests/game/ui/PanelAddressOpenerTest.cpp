// Only web addresses reach the platform's opener, and the desktop opener passes the address to
// the program as one argument, never through a shell.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "engine/core/Log.h"
#include "platform/desktop/DesktopAddressLauncher.h"
#include "tests/game/ui/PanelTestSupport.h"

namespace {

using game::AddressOpener;

TEST(PanelAddressOpener, OnlyWebAddressesPass) {
    struct Case {
        const char* url;
        bool web;
    } const cases[] = {
        {"https://example.com/privacy", true},
        {"http://example.com", true},
        {"HTTPS://Example.com/a?b=c#d", true},
        {"https://play.google.com/store/apps/details?id=com.example.wordgame", true},
        {"", false},
        {"example.com", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"mailto:someone@example.com", false},
        {"ftp://example.com", false},
        {"https://", false},
        {"https:///etc/passwd", false},
        {"http:/example.com", false},
        {" https://example.com", false},
        {"https://example.com/a b", false},
        {"https://example.com/\n--help", false},
        {"--https://example.com", false},
    };
    for (const Case& c : cases) EXPECT_EQ(AddressOpener::IsWebAddress(c.url), c.web) << '"' << c.url << '"';
}

TEST(PanelAddressOpener, AnythingElseIsRefusedWithAnErrorAndNeverLaunched) {
    engine::LogCapture log;
    engine::Log::SetQuiet(true);
    panel_tests::RecordingOpener fake;
    EXPECT_FALSE(fake.OpenAddress("file:///etc/passwd"));
    EXPECT_FALSE(fake.OpenAddress("$(reboot)"));
    EXPECT_TRUE(fake.opened.empty());
    EXPECT_EQ(log.Count("Refused to open"), 2);
    EXPECT_TRUE(fake.OpenAddress("https://example.com"));
    EXPECT_EQ(fake.opened, std::vector<std::string>{"https://example.com"});
    engine::Log::SetQuiet(false);
}

TEST(PanelAddressOpener, InstalledOpenerReplacesThePlatformsAndCanBeRemoved) {
    panel_tests::RecordingOpener fake;
    AddressOpener::Install(&fake);
    EXPECT_EQ(&AddressOpener::Current(), &fake);
    AddressOpener::Install(nullptr);
    EXPECT_NE(&AddressOpener::Current(), &fake);

    // Without a platform launcher the address goes nowhere, and says so.
    engine::LogCapture log;
    engine::Log::SetQuiet(true);
    EXPECT_FALSE(AddressOpener::Current().OpenAddress("https://example.com"));
    EXPECT_EQ(log.Count("not available"), 1);
    engine::Log::SetQuiet(false);
}

#ifndef __EMSCRIPTEN__
TEST(PanelAddressOpener, DesktopOpenerPassesTheAddressAsOneArgumentWithoutAShell) {
    const std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                      ("panels-opener-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const std::filesystem::path script = dir / "recorder";
    const std::filesystem::path record = dir / "args";
    const std::filesystem::path injected = dir / "injected";
    {
        std::ofstream out(script);
        out << "#!/bin/sh\nfor a in \"$@\"; do printf '[%s]\\n' \"$a\"; done > \"" << record.string() << ".tmp\"\n"
            << "mv \"" << record.string() << ".tmp\" \"" << record.string() << "\"\n";
    }
    std::filesystem::permissions(script, std::filesystem::perms::owner_all);

    engine::LogCapture log;
    engine::Log::SetQuiet(true);
    // Shell syntax in an address must stay text: a shell would run the touch.
    const std::string url = "https://example.com/?q=a;touch%20x&b=$(touch${IFS}" + injected.string() + ")'`\"|";
    platform::DesktopAddressLauncher recorder(script.string());
    engine::AddressLauncher::Install(&recorder);
    EXPECT_TRUE(AddressOpener::Current().OpenAddress(url));

    // The opener is detached, so wait for its record.
    for (int i = 0; i < 200 && !std::filesystem::exists(record); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::ifstream in(record);
    std::stringstream args;
    args << in.rdbuf();
    EXPECT_EQ(args.str(), "[" + url + "]\n");
    EXPECT_FALSE(std::filesystem::exists(injected));

    platform::DesktopAddressLauncher missing((dir / "no-such-opener").string());
    engine::AddressLauncher::Install(&missing);
    EXPECT_FALSE(AddressOpener::Current().OpenAddress("https://example.com"));
    EXPECT_TRUE(log.ContainsError("Could not start"));
    engine::AddressLauncher::Install(nullptr);
    engine::Log::SetQuiet(false);
    std::filesystem::remove_all(dir);
}
#endif

}  // namespace
