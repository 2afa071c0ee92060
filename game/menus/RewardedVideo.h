// The menus' one door to the ads manager's rewarded videos: whether a video is ready, showing
// one, the event that reports how it ended (AdsManager::AdResult: isSuccess, rewarded), and the
// coins a video pays (the ads manager's getRewarded). Tests install a scripted source instead.
#pragma once

#include "engine/core/Event.h"

namespace game::RewardedVideo {

using ResultEvent = engine::Event<bool, int>;

class Source {
public:
    virtual ~Source() = default;
    virtual bool Ready() = 0;
    virtual void Show() = 0;
    // The coins a video pays; `fallback` when the source has no amount of its own.
    virtual int Coins(int fallback) = 0;
};

// Not owned; nullptr goes back to the game's own source.
void Install(Source* source);

bool Ready();
// Shows a video; its end is reported once through Result().
void Show();
ResultEvent& Result();
// What a player is told when a video they asked for failed or was cut short.
inline constexpr const char* NOT_WATCHED = "No video right now. Try again later.";
int Coins(int fallback);

}  // namespace game::RewardedVideo
