#include "platform/web/WebGlRenderer.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cstddef>

namespace platform {

namespace {

// GLSL ES 1.00 runs on both WebGL versions.
constexpr const char* VERTEX_SHADER = R"(
attribute vec2 aPosition;
attribute vec4 aColor;
attribute vec2 aUv;
uniform vec2 uScreen;
varying vec4 vColor;
varying vec2 vUv;
void main() {
    gl_Position = vec4(aPosition.x / uScreen.x * 2.0 - 1.0, 1.0 - aPosition.y / uScreen.y * 2.0, 0.0, 1.0);
    vColor = aColor;
    vUv = aUv;
})";

constexpr const char* FRAGMENT_SHADER = R"(
precision mediump float;
uniform sampler2D uPage;
uniform float uTextured;
varying vec4 vColor;
varying vec2 vUv;
void main() {
    float coverage = mix(1.0, texture2D(uPage, vUv).a, uTextured);
    gl_FragColor = vec4(vColor.rgb, vColor.a * coverage);
})";

enum Attribute : GLuint { POSITION = 0, COLOR = 1, UV = 2 };

GLuint Compile(GLenum type, const char* source, std::string& error) {
    const GLuint shader = glCreateShader(type);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[512] = {};
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        error = std::string("shader: ") + log;
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

// Grows a GL buffer to hold `bytes` (with room to spare) and fills its start.
void Upload(GLenum target, const void* data, size_t bytes, size_t& capacity) {
    if (bytes > capacity) {
        capacity = std::max(bytes, capacity * 2);
        glBufferData(target, static_cast<GLsizeiptr>(capacity), nullptr, GL_DYNAMIC_DRAW);
    }
    glBufferSubData(target, 0, static_cast<GLsizeiptr>(bytes), data);
}

}  // namespace

WebGlRenderer::~WebGlRenderer() {
    if (_context) emscripten_webgl_destroy_context(_context);
}

bool WebGlRenderer::Open(const char* canvas, std::string& error) {
    EmscriptenWebGLContextAttributes attributes;
    emscripten_webgl_init_context_attributes(&attributes);
    attributes.alpha = EM_FALSE;
    attributes.depth = EM_FALSE;
    attributes.stencil = EM_FALSE;
    attributes.antialias = EM_FALSE;  // the mesh's fringe already smooths every edge
    attributes.premultipliedAlpha = EM_FALSE;
    attributes.powerPreference = EM_WEBGL_POWER_PREFERENCE_LOW_POWER;
    for (const int version : {2, 1}) {
        attributes.majorVersion = version;
        _context = emscripten_webgl_create_context(canvas, &attributes);
        if (_context > 0) {
            _version = version;
            break;
        }
    }
    if (_context <= 0) {
        _context = 0;
        error = "this browser cannot draw with WebGL";
        return false;
    }
    emscripten_webgl_make_context_current(_context);
    // A busy frame has more than 65536 vertices; WebGL2 takes 32-bit indices as they are.
    if (_version == 1 && !emscripten_webgl_enable_extension(_context, "OES_element_index_uint")) {
        error = "this browser's WebGL cannot draw large meshes (no OES_element_index_uint)";
        return false;
    }
    return true;
}

bool WebGlRenderer::Prepare(std::string& error) {
    if (!BuildProgram(error)) return false;
    glGenBuffers(1, &_vertexBuffer);
    glGenBuffers(1, &_indexBuffer);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    return true;
}

bool WebGlRenderer::BuildProgram(std::string& error) {
    const GLuint vs = Compile(GL_VERTEX_SHADER, VERTEX_SHADER, error);
    if (!vs) return false;
    const GLuint fs = Compile(GL_FRAGMENT_SHADER, FRAGMENT_SHADER, error);
    if (!fs) return false;
    _program = glCreateProgram();
    glAttachShader(_program, vs);
    glAttachShader(_program, fs);
    glBindAttribLocation(_program, POSITION, "aPosition");
    glBindAttribLocation(_program, COLOR, "aColor");
    glBindAttribLocation(_program, UV, "aUv");
    glLinkProgram(_program);
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(_program, GL_LINK_STATUS, &ok);
    if (!ok) {
        error = "the shaders do not link";
        return false;
    }
    glUseProgram(_program);
    _screenUniform = glGetUniformLocation(_program, "uScreen");
    _texturedUniform = glGetUniformLocation(_program, "uTextured");
    glUniform1i(glGetUniformLocation(_program, "uPage"), 0);
    return true;
}

unsigned WebGlRenderer::PageTextureFor(const engine::DrawList& list, uint16_t index) {
    if (!list.pages || index >= list.pages->size()) return 0;
    const engine::AlphaPage& page = (*list.pages)[index];
    if (page.width <= 0 || page.height <= 0 ||
        page.texels.size() < static_cast<size_t>(page.width) * static_cast<size_t>(page.height)) {
        return 0;
    }
    if (_pages.size() <= index) _pages.resize(static_cast<size_t>(index) + 1);
    PageTexture& t = _pages[index];
    const bool same = t.texture && t.width == page.width && t.height == page.height;
    int top = 0, bottom = 0;
    if (same && !page.RowsToUpload(t.version, top, bottom)) return t.texture;
    if (!t.texture) {
        glGenTextures(1, &t.texture);
        glBindTexture(GL_TEXTURE_2D, t.texture);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    } else {
        glBindTexture(GL_TEXTURE_2D, t.texture);
    }
    // The coverage bytes go up as they are: an alpha texture, one byte a texel; once the page is
    // there, only the rows that changed.
    if (same) {
        if (bottom > top)
            glTexSubImage2D(GL_TEXTURE_2D, 0, 0, top, page.width, bottom - top, GL_ALPHA, GL_UNSIGNED_BYTE,
                            page.texels.data() + static_cast<size_t>(top) * static_cast<size_t>(page.width));
    } else {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_ALPHA, page.width, page.height, 0, GL_ALPHA, GL_UNSIGNED_BYTE,
                     page.texels.data());
    }
    t.width = page.width;
    t.height = page.height;
    t.version = page.version;
    return t.texture;
}

void WebGlRenderer::Draw(const engine::DrawList& list, int width, int height) {
    if (!_context || width <= 0 || height <= 0) return;
    emscripten_webgl_make_context_current(_context);
    _mesh.Clear();
    _batches.clear();
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    // Normally 1: the list was built for this canvas; a resize between frames makes it differ.
    const float scale = list.screenWidth > 0 && list.screenHeight > 0
                            ? std::min(w / static_cast<float>(list.screenWidth), h / static_cast<float>(list.screenHeight))
                            : 1.0f;
    BuildMeshBatches(list, scale, w, h, _mesh, _batches, [&](uint16_t page) -> const PageTexture* {
        return PageTextureFor(list, page) ? &_pages[page] : nullptr;
    });

    glViewport(0, 0, width, height);
    glClearColor(list.background.r, list.background.g, list.background.b, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    if (_batches.empty()) return;
    glUseProgram(_program);
    glUniform2f(_screenUniform, w, h);
    glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
    Upload(GL_ARRAY_BUFFER, _mesh.Vertices().data(), _mesh.Vertices().size() * sizeof(MeshVertex), _vertexCapacity);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indexBuffer);
    Upload(GL_ELEMENT_ARRAY_BUFFER, _mesh.Indices().data(), _mesh.Indices().size() * sizeof(int), _indexCapacity);
    constexpr GLsizei STRIDE = sizeof(MeshVertex);
    glEnableVertexAttribArray(POSITION);
    glEnableVertexAttribArray(COLOR);
    glEnableVertexAttribArray(UV);
    glVertexAttribPointer(POSITION, 2, GL_FLOAT, GL_FALSE, STRIDE, reinterpret_cast<const void*>(offsetof(MeshVertex, position)));
    glVertexAttribPointer(COLOR, 4, GL_UNSIGNED_BYTE, GL_TRUE, STRIDE, reinterpret_cast<const void*>(offsetof(MeshVertex, r)));
    glVertexAttribPointer(UV, 2, GL_FLOAT, GL_FALSE, STRIDE, reinterpret_cast<const void*>(offsetof(MeshVertex, uv)));
    glActiveTexture(GL_TEXTURE0);
    for (const Batch& b : _batches) {
        glUniform1f(_texturedUniform, b.texture ? 1.0f : 0.0f);
        if (b.texture) glBindTexture(GL_TEXTURE_2D, b.texture);
        glDrawElements(GL_TRIANGLES, b.indexCount, GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(static_cast<size_t>(b.firstIndex) * sizeof(int)));
    }
}

}  // namespace platform
