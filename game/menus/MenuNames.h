// Object names of the menu's controls, shared by the scene that builds them, the autoplay bot
// and the tests that tap them.
#pragma once

namespace MainMenu::MenuNames {

constexpr const char* CATEGORIES_BUTTON = "CategoriesButton";
constexpr const char* RANDOM_BUTTON = "RandomGameButton";
constexpr const char* DAILY_BUTTON = "DailyQuizButton";
constexpr const char* BACK_BUTTON = "BackButton";
constexpr const char* PRIVACY_BUTTON = "PrivacyPolicyButton";
constexpr const char* REWARD_BUTTON = "RewardCoinsButton";
constexpr const char* STATISTICS_BUTTON = "StatisticsButton";
constexpr const char* SETTINGS_BUTTON = "SettingsButton";
constexpr const char* INSTALL_BUTTON = "InstallButton";
constexpr const char* CATEGORY_LIST = "CategoryList";
constexpr const char* COLLECT_BUTTON = "CollectButton";
constexpr const char* DOUBLE_BUTTON = "DoubleButton";

}  // namespace MainMenu::MenuNames
