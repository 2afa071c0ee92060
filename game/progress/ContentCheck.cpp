#include "game/progress/ContentCheck.h"

#include "engine/assets/Assets.h"
#include "engine/core/Errors.h"

namespace game {

std::vector<std::string> CheckContent(const std::string& contentDir, const std::vector<ContentFile>& files) {
    const engine::Assets assets(contentDir);
    std::vector<std::string> problems;
    for (const ContentFile& file : files) {
        const std::string path = assets.PathOf(file.name);
        std::string text;
        if (!engine::Assets::ReadFile(path, text)) {
            problems.push_back(path + ": cannot be read (missing content?)");
            continue;
        }
        nlohmann::json document;
        try {
            document = engine::Assets::Parse(text, path);
        } catch (const engine::FormatError& e) {
            problems.push_back(e.what());  // already "file:line:column: what"
            continue;
        }
        ContentReader reader(path);
        file.read(document, reader);
        problems.insert(problems.end(), reader.Problems().begin(), reader.Problems().end());
    }
    return problems;
}

}  // namespace game
