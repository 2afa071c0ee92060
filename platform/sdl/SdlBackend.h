// The desktop backend: a resizable portrait SDL2 window drawn with SDL_RenderGeometryRaw, fingers
// and the left mouse button as touches, keys, and an audio device fed by an engine::Mixer.
// Does not scale or letterbox the game: the list is drawn in drawable pixels as it comes.
#pragma once

#include <SDL.h>

#include <string>
#include <vector>

#include "engine/app/Backend.h"
#include "platform/sdl/SdlAudio.h"
#include "platform/sdl/SdlInput.h"
#include "platform/mesh/MeshBatches.h"
#include "platform/mesh/ShapeMesh.h"

namespace platform {

struct SdlOptions {
    int width = 540, height = 960;  // window size in points
    bool softwareRenderer = false;  // skip the accelerated renderer (benchmarks, screenshots)
    bool hidden = false;            // never shown: for benchmarks
    bool audio = true;
};

class SdlBackend final : public engine::Backend {
public:
    explicit SdlBackend(int width = 540, int height = 960);
    explicit SdlBackend(const SdlOptions& options);
    ~SdlBackend() override;
    SdlBackend(const SdlBackend&) = delete;
    SdlBackend& operator=(const SdlBackend&) = delete;

    // Opens the window and renderer (and audio, whose failure only silences the game).
    // Returns false with SDL's reason when no display can be opened.
    bool Init(std::string& error);
    // The app's mixer; it must outlive this backend or be detached with SetMixer(nullptr).
    void SetMixer(engine::Mixer* mixer) { _audio.SetMixer(mixer); }
    // Which renderer SDL gave us ("opengl", "software", ...); empty before Init.
    std::string RendererName() const;

    const char* Name() const override { return "sdl"; }
    bool PollEvents(std::vector<engine::InputEvent>& out) override;
    int ScreenWidth() const override { return _drawableW; }
    int ScreenHeight() const override { return _drawableH; }
    bool IsVisible() const override;
    bool PlaysSound() const override { return !_options.audio || _audio.IsOpen(); }
    void Present(const engine::DrawList& list) override;
    bool SaveScreenshot(const std::string& path, std::string& error) override;
    double Seconds() const override;
    bool SetClipboardText(const std::string& text) override;
    bool GetClipboardText(std::string& text) override;

private:
    using Batch = MeshBatch<SDL_Texture*>;  // null texture for untextured shapes
    struct PageTexture {
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;
        uint32_t version = 0;
    };

    void UpdateSizes();
    SDL_Texture* PageTextureFor(const engine::DrawList& list, uint16_t page);
    void Draw();  // replays the last frame's batches onto the back buffer

    SdlOptions _options;
    SDL_Window* _window = nullptr;
    SDL_Renderer* _renderer = nullptr;
    bool _ownsVideo = false;
    int _drawableW = 0, _drawableH = 0;
    bool _visible = true;
    bool _hasFrame = false;

    SdlInput _input;
    SdlAudio _audio;
    ShapeMesh _mesh;
    std::vector<Batch> _batches;
    std::vector<PageTexture> _pages;
    std::vector<uint8_t> _upload;  // page texels as white RGBA, reused across uploads
    SDL_Color _background{0, 0, 0, 255};
};

}  // namespace platform
