#include "engine/app/WorstFrames.h"

#include <algorithm>
#include <cstdio>

namespace engine {

void WorstFrames::Add(uint64_t frame, double workMs, const FramePhases& phases, const std::string& scene) {
    if (_keep == 0) return;
    if (_frames.size() == _keep && workMs <= _frames.back().workMs) return;
    const auto at = std::find_if(_frames.begin(), _frames.end(), [&](const Frame& f) { return f.workMs < workMs; });
    _frames.insert(at, Frame{frame, workMs, phases, scene});
    if (_frames.size() > _keep) _frames.pop_back();
}

std::string WorstFrames::Text() const {
    std::string out;
    char buf[96];
    for (const Frame& f : _frames) {
        std::snprintf(buf, sizeof buf, "frame %llu in %s%s: %.1f ms", static_cast<unsigned long long>(f.frame),
                      f.scene.empty() ? "no scene" : f.scene.c_str(), f.phases.sceneLoaded ? ", loaded" : "", f.workMs);
        out += buf;
        // The phases that mattered, largest first; what the engine did not account for is the backend's.
        double engineMs = 0;
        std::vector<int> order;
        for (int p = 0; p < FramePhases::COUNT; ++p) {
            engineMs += f.phases.ms[p];
            order.push_back(p);
        }
        std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return f.phases.ms[a] > f.phases.ms[b]; });
        const double backendMs = std::max(0.0, f.workMs - engineMs);
        std::string parts;
        auto part = [&](const char* name, double ms) {
            if (ms < 0.05) return;
            std::snprintf(buf, sizeof buf, "%s%s %.1f", parts.empty() ? "" : ", ", name, ms);
            parts += buf;
        };
        bool backendShown = false;
        for (const int p : order) {
            if (!backendShown && backendMs >= f.phases.ms[p]) {
                part("backend", backendMs);
                backendShown = true;
            }
            part(FramePhases::Name(p), f.phases.ms[p]);
        }
        if (!backendShown) part("backend", backendMs);
        out += parts.empty() ? "\n" : " (" + parts + ")\n";
    }
    return out;
}

}  // namespace engine
