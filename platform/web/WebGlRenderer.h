// Draws the engine's draw list into the page's canvas with WebGL2, or WebGL1 where that is all
// the browser has: the shared shape mesh in one vertex buffer, glyph pages as alpha textures,
// consecutive commands on the same texture in one draw call. Straight alpha, like the software
// rasterizer; the fringe of the mesh does the anti-aliasing.
#pragma once

#include <emscripten/html5.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/DrawList.h"
#include "platform/mesh/MeshBatches.h"
#include "platform/mesh/ShapeMesh.h"

namespace platform {

class WebGlRenderer {
public:
    ~WebGlRenderer();
    // Creates the context on `canvas` (a CSS selector). False with a reason when neither
    // version of WebGL is available.
    bool Open(const char* canvas, std::string& error);
    // Then its program and buffers (a task apart from Open on a slow phone's page). False with a reason.
    bool Prepare(std::string& error);
    int Version() const { return _version; }
    void Draw(const engine::DrawList& list, int width, int height);

private:
    using Batch = MeshBatch<unsigned>;  // 0 texture for untextured shapes
    struct PageTexture {
        unsigned texture = 0;
        int width = 0, height = 0;
        uint32_t version = 0;
    };
    bool BuildProgram(std::string& error);
    unsigned PageTextureFor(const engine::DrawList& list, uint16_t page);

    EMSCRIPTEN_WEBGL_CONTEXT_HANDLE _context = 0;
    int _version = 0;
    unsigned _program = 0, _vertexBuffer = 0, _indexBuffer = 0;
    int _screenUniform = -1, _texturedUniform = -1;
    size_t _vertexCapacity = 0, _indexCapacity = 0;  // bytes in the GL buffers
    ShapeMesh _mesh;
    std::vector<Batch> _batches;
    std::vector<PageTexture> _pages;
};

}  // namespace platform
