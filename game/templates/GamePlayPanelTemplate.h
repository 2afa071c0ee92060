// The gameplay panel's layout on the 1080×1920 reference canvas: the word pill at the top, the
// level label, the coin counter, the dimming background, the tap-to-play button, the screen-edge
// progress bar and the coin burst. Its values come from content "GamePlayPanel".
#pragma once

#include "game/hud/PlayGlyphs.h"

namespace engine {
class Engine;
class GameObject;
}

namespace game {

class GamePlayPanel;
struct ContentFile;

// Lays the panel out under `canvas` (an object with an engine::Canvas) and returns it. Opens its
// own batch, so the panel wakes with every field set. Throws engine::FormatError naming the
// content file and the place when a value is missing or malformed.
GamePlayPanel* BuildGamePlayPanel(engine::GameObject& canvas);
// Rasterizes ahead what the panel draws in every level, whatever its words, on this screen: for
// the start-up scene, so that the first game scene has only its words' letters left to do. One
// part of it (PlayGlyphs::ANY_LEVEL_PARTS in all), for a frame of its own.
int WarmPlayGlyphsAhead(engine::Engine& engine, int part);
// The sizes that warm-up asks for, worked out from the content and the screen alone.
PlayGlyphs::AnyLevel PlayGlyphSizesAhead(const engine::Engine& engine);
// The panel's content file with the reader the panel loads it with, for the content check.
ContentFile GamePlayPanelContentFile();

}  // namespace game
