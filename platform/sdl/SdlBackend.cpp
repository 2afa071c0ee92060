#include "platform/sdl/SdlBackend.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/render/Png.h"
#include "engine/render/Rasterizer.h"

namespace platform {

namespace {

SDL_Color ToSdl(const engine::Color& c) {
    const auto byte = [](float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
    return {byte(c.r), byte(c.g), byte(c.b), 255};
}

// A tall portrait window can be taller than a laptop screen: shrink it, keeping the shape.
void FitToDisplay(int& w, int& h) {
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.h <= 0 || usable.w <= 0) return;
    const float k = std::min({1.0f, 0.95f * static_cast<float>(usable.h) / static_cast<float>(h),
                              0.95f * static_cast<float>(usable.w) / static_cast<float>(w)});
    w = std::max(1, static_cast<int>(static_cast<float>(w) * k));
    h = std::max(1, static_cast<int>(static_cast<float>(h) * k));
}

}  // namespace

SdlBackend::SdlBackend(int width, int height) : SdlBackend(SdlOptions{width, height, false, false, true}) {}

SdlBackend::SdlBackend(const SdlOptions& options) : _options(options) {}

SdlBackend::~SdlBackend() {
    _audio.Close();
    for (PageTexture& p : _pages) {
        if (p.texture) SDL_DestroyTexture(p.texture);
    }
    if (_renderer) SDL_DestroyRenderer(_renderer);
    if (_window) SDL_DestroyWindow(_window);
    if (_ownsVideo) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

bool SdlBackend::Init(std::string& error) {
    if (_window) return true;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error = std::string("Cannot open a display: ") + SDL_GetError();
        return false;
    }
    _ownsVideo = true;
    // With no display SDL quietly falls back to drivers that draw into memory; a player would
    // see nothing at all, so take those only when asked for by name.
    const char* const asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    const bool inMemory = driver == "offscreen" || driver == "dummy";
    if ((!asked || !*asked) && inMemory) {
        error = "Cannot open a display: no windowing system is reachable (is DISPLAY or WAYLAND_DISPLAY set?)";
        return false;
    }

    int w = std::max(1, _options.width), h = std::max(1, _options.height);
    if (!_options.hidden && !inMemory) FitToDisplay(w, h);
    const Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | (_options.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN);
    _window = SDL_CreateWindow("wordgame", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, flags);
    if (!_window) {
        error = std::string("Cannot open a window: ") + SDL_GetError();
        return false;
    }
    if (!_options.softwareRenderer) {
        _renderer = SDL_CreateRenderer(_window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    }
    if (!_renderer) {
        // No GPU (a virtual display, a bare server): SDL's own rasterizer still draws it all.
        _renderer = SDL_CreateRenderer(_window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!_renderer) {
        error = std::string("Cannot create a renderer: ") + SDL_GetError();
        return false;
    }
    // Untextured geometry blends with the draw mode, textured with the texture's.
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
    UpdateSizes();

    if (_options.audio) {
        std::string audioError;
        if (!_audio.Open(audioError)) engine::Log::Info("Sound is off: " + audioError);
    }
    return true;
}

std::string SdlBackend::RendererName() const {
    SDL_RendererInfo info;
    if (!_renderer || SDL_GetRendererInfo(_renderer, &info) != 0) return "";
    return info.name;
}

void SdlBackend::UpdateSizes() {
    int ww = 0, wh = 0;
    SDL_GetWindowSize(_window, &ww, &wh);
    if (SDL_GetRendererOutputSize(_renderer, &_drawableW, &_drawableH) != 0) {
        _drawableW = ww;
        _drawableH = wh;
    }
    _input.SetSizes(ww, wh, _drawableW, _drawableH);
}

bool SdlBackend::IsVisible() const {
    if (!_window) return false;
    return (SDL_GetWindowFlags(_window) & (SDL_WINDOW_HIDDEN | SDL_WINDOW_MINIMIZED)) == 0;
}

bool SdlBackend::PollEvents(std::vector<engine::InputEvent>& out) {
    bool quit = false;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
        case SDL_QUIT:
            quit = true;
            break;
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
            case SDL_WINDOWEVENT_SIZE_CHANGED:
                UpdateSizes();
                break;
            case SDL_WINDOWEVENT_CLOSE:
                quit = true;
                break;
            case SDL_WINDOWEVENT_MINIMIZED:
            case SDL_WINDOWEVENT_HIDDEN:
            case SDL_WINDOWEVENT_FOCUS_LOST: {
                // The release may never arrive: end the touch rather than leave it held.
                _input.CancelAll(out);
                engine::InputEvent lost;
                lost.type = engine::InputEvent::Type::FocusLost;
                out.push_back(lost);
                break;
            }
            default:
                break;
            }
            break;
        case SDL_RENDER_DEVICE_RESET:
            // Every texture is gone with the device: upload the pages again on the next frame.
            for (PageTexture& p : _pages) {
                if (p.texture) SDL_DestroyTexture(p.texture);
                p = {};
            }
            break;
        default:
            _input.Translate(e, out);
            break;
        }
    }
    const bool visible = IsVisible();
    if (visible != _visible) {
        _visible = visible;
        _audio.SetPaused(!visible);
    }
    return !quit;
}

SDL_Texture* SdlBackend::PageTextureFor(const engine::DrawList& list, uint16_t index) {
    if (!list.pages || index >= list.pages->size()) return nullptr;
    const engine::AlphaPage& page = (*list.pages)[index];
    if (page.width <= 0 || page.height <= 0 ||
        page.texels.size() < static_cast<size_t>(page.width) * static_cast<size_t>(page.height)) {
        return nullptr;
    }
    if (_pages.size() <= index) _pages.resize(static_cast<size_t>(index) + 1);
    PageTexture& t = _pages[index];
    if (t.texture && t.width == page.width && t.height == page.height && t.version == page.version) return t.texture;

    if (!t.texture || t.width != page.width || t.height != page.height) {
        if (t.texture) SDL_DestroyTexture(t.texture);
        t.texture = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, page.width, page.height);
        if (!t.texture) {
            t = {};
            return nullptr;
        }
        SDL_SetTextureBlendMode(t.texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(t.texture, SDL_ScaleModeLinear);
        t.width = page.width;
        t.height = page.height;
    }
    // White with coverage as alpha, so the vertex colour tints it.
    const size_t texels = static_cast<size_t>(page.width) * static_cast<size_t>(page.height);
    _upload.resize(texels * 4);
    for (size_t i = 0; i < texels; ++i) {
        uint8_t* const p = &_upload[i * 4];
        p[0] = p[1] = p[2] = 255;
        p[3] = page.texels[i];
    }
    SDL_UpdateTexture(t.texture, nullptr, _upload.data(), page.width * 4);
    t.version = page.version;
    return t.texture;
}

void SdlBackend::Present(const engine::DrawList& list) {
    if (!_renderer) return;
    _mesh.Clear();
    _batches.clear();
    _background = ToSdl(list.background);
    // Normally 1: the list was built for this drawable; a resize mid-frame makes it differ.
    const float scale = list.screenWidth > 0 && list.screenHeight > 0
                            ? std::min(static_cast<float>(_drawableW) / static_cast<float>(list.screenWidth),
                                       static_cast<float>(_drawableH) / static_cast<float>(list.screenHeight))
                            : 1.0f;
    const float w = static_cast<float>(_drawableW), h = static_cast<float>(_drawableH);
    BuildMeshBatches(list, scale, w, h, _mesh, _batches, [&](uint16_t page) -> const PageTexture* {
        return PageTextureFor(list, page) ? &_pages[page] : nullptr;
    });
    Draw();
    SDL_RenderPresent(_renderer);
    _hasFrame = true;
}

void SdlBackend::Draw() {
    SDL_SetRenderDrawColor(_renderer, _background.r, _background.g, _background.b, 255);
    SDL_RenderClear(_renderer);
    if (_mesh.VertexCount() == 0) return;
    // The shared mesh's vertices are read in place, field by field, through their stride.
    const MeshVertex* const v = _mesh.Vertices().data();
    constexpr int STRIDE = sizeof(MeshVertex);
    static_assert(sizeof(SDL_Color) == 4);
    const int* const indices = _mesh.Indices().data();
    for (const Batch& b : _batches) {
        SDL_RenderGeometryRaw(_renderer, b.texture, &v->position.x, STRIDE, reinterpret_cast<const SDL_Color*>(&v->r),
                              STRIDE, &v->uv.x, STRIDE, _mesh.VertexCount(), indices + b.firstIndex, b.indexCount,
                              sizeof(int));
    }
}

bool SdlBackend::SaveScreenshot(const std::string& path, std::string& error) {
    if (!_renderer) {
        error = "no window";
        return false;
    }
    if (!_hasFrame) {
        error = "no frame has been presented yet";
        return false;
    }
    // After a present the back buffer's contents are undefined, so draw the last frame again.
    Draw();
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(_renderer, &w, &h) != 0 || w <= 0 || h <= 0) {
        error = std::string("cannot read the window size: ") + SDL_GetError();
        return false;
    }
    engine::Image image;
    image.width = w;
    image.height = h;
    image.rgba.resize(static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
    if (SDL_RenderReadPixels(_renderer, nullptr, SDL_PIXELFORMAT_RGBA32, image.rgba.data(), w * 4) != 0) {
        error = std::string("cannot read the frame: ") + SDL_GetError();
        return false;
    }
    for (size_t i = 3; i < image.rgba.size(); i += 4) image.rgba[i] = 255;  // the window is opaque
    return engine::WritePng(path, image, error);
}

double SdlBackend::Seconds() const {
    return static_cast<double>(SDL_GetPerformanceCounter()) / static_cast<double>(SDL_GetPerformanceFrequency());
}

bool SdlBackend::SetClipboardText(const std::string& text) { return SDL_SetClipboardText(text.c_str()) == 0; }

bool SdlBackend::GetClipboardText(std::string& text) {
    if (!SDL_HasClipboardText()) return false;
    char* held = SDL_GetClipboardText();
    if (!held) return false;
    text = held;
    SDL_free(held);
    return !text.empty();
}

}  // namespace platform
