#include "game/ui/RatingButton.h"

#include "engine/app/Engine.h"
#include "engine/core/Log.h"
#include "engine/storage/PrefStore.h"
#include "game/progress/GameSettings.h"
#include "game/progress/PrefKeys.h"
#include "game/ui/AddressOpener.h"

namespace game {
namespace {
constexpr const char* STORE_PAGE_KEY = "_googlePlayLink";
}  // namespace

std::string RatingButton::googlePlayLink() {
    engine::Assets& assets = engine::Engine::Current().Content();
    const nlohmann::json& settings = assets.LoadJson(GameSettings::DEFAULT_NAME);
    const auto found = settings.find(STORE_PAGE_KEY);
    if (found == settings.end() || !found->is_string()) {
        engine::Log::Error(assets.PathOf(GameSettings::DEFAULT_NAME) + ": " + STORE_PAGE_KEY +
                           ": expected the store page address as text");
        return {};
    }
    return found->get<std::string>();
}

bool RatingButton::Rated() { return engine::PlayerPrefs::GetInt(PrefKeys::RATED, 0) == 1; }

void RatingButton::SetRated(bool rated) { engine::PlayerPrefs::SetInt(PrefKeys::RATED, rated ? 1 : 0); }

void RatingButton::OpenUrl() {
    AddressOpener::Current().OpenAddress(googlePlayLink());
    SetRated(true);
}

}  // namespace game
