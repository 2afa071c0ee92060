#include "game/ui/RatingButton.h"

#include "engine/storage/PrefStore.h"
#include "game/content/GameSettings.h"
#include "game/progress/PrefKeys.h"
#include "game/ui/AddressOpener.h"

namespace game {

std::string RatingButton::googlePlayLink() { return GameSettings::Default()->GooglePlayLink(); }

bool RatingButton::Rated() { return engine::PlayerPrefs::GetInt(PrefKeys::RATED, 0) == 1; }

void RatingButton::SetRated(bool rated) { engine::PlayerPrefs::SetInt(PrefKeys::RATED, rated ? 1 : 0); }

void RatingButton::OpenUrl() {
    AddressOpener::Current().OpenAddress(googlePlayLink());
    SetRated(true);
}

}  // namespace game
