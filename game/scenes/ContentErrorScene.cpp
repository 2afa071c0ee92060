#include "game/scenes/ContentErrorScene.h"

#include "engine/app/Engine.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/scenes/GameContent.h"
#include "game/scenes/SimpleScreen.h"

namespace game::ContentErrorScene {

namespace {

constexpr float TEXT_WIDTH = 960.0f;
constexpr float PROBLEM_SIZE = 34.0f;

std::vector<std::string>& Problems() {
    static std::vector<std::string> s_problems;
    return s_problems;
}

// Breaks `text` into lines no wider than TEXT_WIDTH as `label` measures them, after spaces and
// slashes (paths are long); a piece with no break point stays whole.
std::string Wrapped(engine::Text& label, const std::string& text) {
    std::string out, line;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find_first_of(" /", start);
        end = end == std::string::npos ? text.size() : end + 1;
        const std::string piece = text.substr(start, end - start);
        label.SetText(line + piece);
        if (!line.empty() && label.PreferredWidth() > TEXT_WIDTH) {
            out += line;
            out += '\n';
            line = piece;
        } else {
            line += piece;
        }
        start = end;
    }
    return out + line;
}

}  // namespace

void SetProblems(std::vector<std::string> problems) { Problems() = std::move(problems); }

bool LoadIfContentIsBad(engine::Engine& engine) { return LoadIfAny(engine, CheckGameContent(engine.Content())); }

bool LoadIfAny(engine::Engine& engine, std::vector<std::string> problems) {
    if (problems.empty()) return false;
    for (const std::string& p : problems) engine::Log::Error(p);
    SetProblems(std::move(problems));
    engine.LoadSceneNow(NAME);
    return true;
}

void Build(engine::Scene&) {
    namespace S = SimpleScreen;
    engine::Engine& e = engine::Engine::Current();
    engine::GameObject& screen = S::Screen(e, "ContentErrorScreen", S::BACKGROUND);
    S::Line(screen, "Title", "The game's files are damaged", 760.0f, 64.0f, S::INK);
    S::Line(screen, "Advice", "Reinstall the game to play. What is wrong:", 660.0f, 40.0f, S::INK);

    const std::vector<std::string>& problems = Problems();
    std::string listed;
    for (size_t i = 0; i < problems.size() && i < MAX_SHOWN; ++i) listed += (i ? "\n\n" : "") + problems[i];
    if (problems.size() > MAX_SHOWN)
        listed += "\n\n... and " + std::to_string(problems.size() - MAX_SHOWN) + " more (wordgame --check-content)";
    engine::Text& list = S::Line(screen, "Problems", "", 0.0f, PROBLEM_SIZE, S::INK);
    list.SetAlignment(engine::HorizontalAlign::Left, engine::VerticalAlign::Top);
    engine::RectTransform& rt = engine::RectTransform::Of(list.GetGameObject());
    rt.SetSizeDelta({TEXT_WIDTH, 1040.0f});
    rt.SetAnchoredPosition({0.0f, 60.0f});
    std::string text;
    size_t start = 0;
    while (start <= listed.size()) {
        size_t end = listed.find('\n', start);
        if (end == std::string::npos) end = listed.size();
        text += Wrapped(list, listed.substr(start, end - start));
        if (end < listed.size()) text += '\n';
        start = end + 1;
    }
    list.SetText(text);

    S::WideButton(screen, "QuitButton", "Quit", -720.0f).onClick.Add([] { engine::Engine::Current().RequestQuit(); });
}

}  // namespace game::ContentErrorScene
