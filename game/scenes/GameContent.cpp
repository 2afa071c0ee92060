#include "game/scenes/GameContent.h"

#include "game/ads/AdsSetup.h"
#include "game/gameplay/FieldSettings.h"
#include "game/gameplay/Letters.h"
#include "game/content/Categories.h"
#include "game/content/GameSettings.h"
#include "game/templates/GamePlayPanelTemplate.h"
#include "game/scenes/MainMenuScene.h"
#include "game/scenes/MainScene.h"
#include "game/templates/ResultPanelsTemplate.h"

namespace game {

const std::vector<ContentFile>& GameContentFiles() {
    static const std::vector<ContentFile> files = {
        ContentFileOf<Categories>(Categories::DEFAULT_NAME),
        ContentFileOf<GameSettings>(GameSettings::DEFAULT_NAME),
        ContentFileOf<Letters>(Letters::DEFAULT_NAME),
        ContentFileOf<FieldSettings>(FieldSettings::DEFAULT_NAME),
        GamePlayPanelContentFile(),
        ContentFileOf<MainScene::Settings>(MainScene::Settings::DEFAULT_NAME),
        ContentFileOf<MainMenuScene::Settings>(MainMenuScene::Settings::DEFAULT_NAME),
        ContentFileOf<Game::ResultPanels::Settings>(Game::ResultPanels::Settings::DEFAULT_NAME),
        ContentFileOf<AdsSetup>(AdsSetup::DEFAULT_NAME),
    };
    return files;
}

std::vector<std::string> CheckGameContent(const std::string& contentDir) {
    return CheckContent(contentDir, GameContentFiles());
}

std::vector<std::string> CheckGameContent(engine::Assets& assets) { return CheckContent(assets, GameContentFiles()); }

}  // namespace game
