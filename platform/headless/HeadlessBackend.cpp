#include "platform/headless/HeadlessBackend.h"

#include <algorithm>

#include "engine/render/Png.h"

namespace platform {

HeadlessBackend::HeadlessBackend(int width, int height)
    : _width(std::max(width, 1)), _height(std::max(height, 1)) {}

bool HeadlessBackend::PollEvents(std::vector<engine::InputEvent>& out) {
    out.insert(out.end(), _pending.begin(), _pending.end());
    _pending.clear();
    return !_quit;
}

void HeadlessBackend::Present(const engine::DrawList& list) {
    ++_presents;
    // Copying into retained storage keeps steady frames allocation-free.
    _last.Commands().assign(list.Commands().begin(), list.Commands().end());
    _last.screenWidth = list.screenWidth > 0 ? list.screenWidth : _width;
    _last.screenHeight = list.screenHeight > 0 ? list.screenHeight : _height;
    _last.background = list.background;
    _last.pages = list.pages;
    _frameCurrent = false;
    if (_renderEnabled) RenderLast();
}

void HeadlessBackend::RenderLast() {
    if (_frameCurrent) return;
    if (_presents == 0) {
        _last.screenWidth = _width;
        _last.screenHeight = _height;
    }
    _rasterizer.Draw(_last, _frame);
    _frameCurrent = true;
}

const engine::Image& HeadlessBackend::Frame() {
    RenderLast();
    return _frame;
}

bool HeadlessBackend::SaveScreenshot(const std::string& path, std::string& error) {
    if (_presents == 0) {
        error = "cannot write '" + path + "': no frame has been presented yet";
        return false;
    }
    RenderLast();
    return engine::WritePng(path, _frame, error);
}

void HeadlessBackend::QueueAudio(const float* samples, int count, int sampleRate) {
    if (samples == nullptr || count <= 0) return;
    _samples += count;
    _sampleRate = sampleRate;
}

}  // namespace platform
