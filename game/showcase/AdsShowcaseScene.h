// Showcase scenes of the stand-in ads, for looking at them and walking them by hand: "AdsInterstitial"
// asks the ads manager for an interstitial and "AdsRewarded" for a rewarded video as soon as
// the scene starts (with --ads=none nothing comes; with skip or fail the video ends at once).
#pragma once

namespace engine {
class Engine;
}

namespace game {

void RegisterAdsShowcaseScenes(engine::Engine& engine);

}  // namespace game
