// The game's icon as a scene: a letter tile of the field on a clear background, drawn by the
// software rasterizer at build time (`--scene Icon --size 256x256 --screenshot`), so the
// installed icon is made from our own shapes and fonts.
#pragma once

namespace engine {
class Scene;
}

namespace game::IconScene {

inline constexpr const char* NAME = "Icon";

void Build(engine::Scene& scene);

}  // namespace game::IconScene
