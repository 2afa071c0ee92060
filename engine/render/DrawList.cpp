#include "engine/render/DrawList.h"

#include <cstddef>

namespace engine {

namespace {

bool Before(const DrawCommand& a, const DrawCommand& b) {
    if (a.layer != b.layer) return a.layer < b.layer;
    return a.order < b.order;
}

// Merges the sorted runs [lo, mid) and [mid, hi) of `from` into `to`; ties keep `from`'s order.
void MergeRuns(const DrawCommand* from, DrawCommand* to, size_t lo, size_t mid, size_t hi) {
    size_t i = lo, j = mid, k = lo;
    while (i < mid && j < hi) to[k++] = Before(from[j], from[i]) ? from[j++] : from[i++];
    while (i < mid) to[k++] = from[i++];
    while (j < hi) to[k++] = from[j++];
}

}  // namespace

void DrawList::Sort() {
    const size_t n = _commands.size();
    // Most frames are emitted almost in order; an already sorted list costs one pass.
    bool sorted = true;
    for (size_t i = 1; i < n && sorted; ++i) sorted = !Before(_commands[i], _commands[i - 1]);
    if (sorted) return;

    // Bottom-up merge sort, ping-ponging between the list and a scratch buffer that keeps its
    // capacity from frame to frame (std::stable_sort may allocate a buffer every call).
    if (_scratch.size() < n) _scratch.resize(n);
    DrawCommand* from = _commands.data();
    DrawCommand* to = _scratch.data();
    for (size_t width = 1; width < n; width *= 2) {
        for (size_t lo = 0; lo < n; lo += 2 * width) {
            const size_t mid = lo + width < n ? lo + width : n;
            const size_t hi = lo + 2 * width < n ? lo + 2 * width : n;
            MergeRuns(from, to, lo, mid, hi);
        }
        DrawCommand* const t = from;
        from = to;
        to = t;
    }
    if (from != _commands.data()) {
        for (size_t i = 0; i < n; ++i) _commands[i] = from[i];
    }
}

}  // namespace engine
