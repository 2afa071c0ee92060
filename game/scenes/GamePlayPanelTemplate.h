// The gameplay panel's layout on the 1080×1920 reference canvas: the word pill at the top, the
// level label, the coin counter, the dimming background, the tap-to-play button, the screen-edge
// progress bar and the coin burst. Its values come from content "GamePlayPanel".
#pragma once

namespace engine {
class GameObject;
}

namespace game {

class GamePlayPanel;
struct ContentFile;

// Lays the panel out under `canvas` (an object with an engine::Canvas) and returns it. Opens its
// own batch, so the panel wakes with every field set. Throws engine::FormatError naming the
// content file and the place when a value is missing or malformed.
GamePlayPanel* BuildGamePlayPanel(engine::GameObject& canvas);
// The panel's content file with the reader the panel loads it with, for the content check.
ContentFile GamePlayPanelContentFile();

}  // namespace game
