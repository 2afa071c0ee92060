#include "engine/app/WorstFrames.h"
#include "engine/text/DecimalFormat.h"

#include <algorithm>
#include <cstdio>

namespace engine {

namespace {
// Indices 0..n-1 ordered by `larger` first; plain insertion, as there are a handful (and the
// phone build is counted by the byte).
template <class Larger>
std::vector<int> Order(int n, Larger larger) {
    std::vector<int> order;
    for (int i = 0; i < n; ++i) {
        size_t at = order.size();
        while (at > 0 && larger(i, order[at - 1])) --at;
        order.push_back(i);  // and rotated into place: smaller code than vector::insert
        std::rotate(order.begin() + static_cast<std::ptrdiff_t>(at), order.end() - 1, order.end());
    }
    return order;
}
}  // namespace

void WorstFrames::Add(uint64_t frame, double workMs, const FramePhases& phases, const std::string& scene) {
    if (_keep == 0) return;
    if (_frames.size() < _keep) {
        _frames.push_back(Frame{frame, workMs, phases, scene});
        return;
    }
    Frame* quickest = &_frames[0];
    for (Frame& f : _frames)
        if (f.workMs < quickest->workMs) quickest = &f;
    if (workMs > quickest->workMs) *quickest = Frame{frame, workMs, phases, scene};
}

std::string WorstFrames::Text() const {
    std::string out;
    const auto slowest = Order(static_cast<int>(_frames.size()), [this](int a, int b) {
        return _frames[static_cast<size_t>(a)].workMs > _frames[static_cast<size_t>(b)].workMs;
    });
    for (const int i : slowest) {
        const Frame& f = _frames[static_cast<size_t>(i)];
        out.append("frame ").append(std::to_string(f.frame)).append(" in ");
        out.append(f.scene.empty() ? "no scene" : f.scene).append(f.phases.sceneLoaded ? ", loaded" : "");
        out.append(": ").append(FormatFixed(f.workMs, 1)).append(" ms");
        // The phases that mattered, largest first; what the engine did not account for is the backend's.
        double engineMs = 0;
        for (const double ms : f.phases.ms) engineMs += ms;
        const double backendMs = f.workMs > engineMs ? f.workMs - engineMs : 0.0;
        // The backend as one more phase, after the engine's.
        auto msOf = [&](int p) { return p < FramePhases::COUNT ? f.phases.ms[p] : backendMs; };
        std::string parts;
        for (const int p : Order(FramePhases::COUNT + 1, [&](int a, int b) { return msOf(a) > msOf(b); })) {
            if (msOf(p) < 0.05) continue;
            parts.append(parts.empty() ? "" : ", ").append(p < FramePhases::COUNT ? FramePhases::Name(p) : "backend");
            parts.append(" ").append(FormatFixed(msOf(p), 1));
        }
        out += parts.empty() ? "\n" : " (" + parts + ")\n";
    }
    return out;
}

}  // namespace engine
