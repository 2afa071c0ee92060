#include "game/menus/RewardedVideo.h"

namespace game::RewardedVideo {
namespace {

ResultEvent s_result;
Source* s_installed = nullptr;

// Until an ads manager serves the game, no video is ever ready.
class NoVideos final : public Source {
public:
    bool Ready() override { return false; }
    void Show() override {}
    int Coins(int fallback) override { return fallback; }
};

Source& Current() {
    static NoVideos none;
    return s_installed ? *s_installed : none;
}

}  // namespace

void Install(Source* source) { s_installed = source; }

bool Ready() { return Current().Ready(); }

void Show() { Current().Show(); }

ResultEvent& Result() { return s_result; }

int Coins(int fallback) { return Current().Coins(fallback); }

}  // namespace game::RewardedVideo
