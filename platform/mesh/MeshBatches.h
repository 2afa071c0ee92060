#pragma once
// Turns a draw list into the shared mesh and runs of indices that share one texture, for every
// GPU backend. `Texture` is the backend's handle (a GL name, an SDL texture), null or 0 for
// untextured shapes. Does not upload or draw anything.
#include <vector>

#include "engine/render/DrawList.h"
#include "platform/mesh/ShapeMesh.h"

namespace platform {

template <class Texture>
struct MeshBatch {
    Texture texture;
    int firstIndex, indexCount;
};

// `pageFor(page)` gives the glyph page's texture as something with `texture`, `width` and
// `height`, or null when the page cannot be drawn (its glyphs are skipped).
template <class Texture, class PageFor>
void BuildMeshBatches(const engine::DrawList& list, float scale, float screenW, float screenH, ShapeMesh& mesh,
                      std::vector<MeshBatch<Texture>>& batches, PageFor pageFor) {
    for (const engine::DrawCommand& c : list.Commands()) {
        const int before = mesh.IndexCount();
        Texture texture{};
        if (c.kind == engine::ShapeKind::Glyph) {
            const auto* page = pageFor(c.page);
            if (!page || !page->texture) continue;
            texture = page->texture;
            if (!mesh.AddGlyph(c, scale, page->width, page->height, screenW, screenH)) continue;
        } else if (!mesh.AddShape(c, scale, screenW, screenH)) {
            continue;
        }
        const int added = mesh.IndexCount() - before;
        if (!batches.empty() && batches.back().texture == texture) batches.back().indexCount += added;
        else batches.push_back({texture, before, added});
    }
}

}  // namespace platform
