/*
 * Gathers the graphics of the drawn canvases with a sort key each, sorts them and returns the bare
 * items. The canvas supplies tier, camera rank and sorting order; the object's hierarchy path
 * settles what is left.
 */
#include "render/DrawOrder.h"

#include <algorithm>
#include <cstdint>
#include <tuple>

#include "platform/engine/Object.h"
#include "platform/engine/Scene.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"

namespace render {
namespace {

using platform::engine::Object;
using platform::ui::Camera;
using platform::ui::Canvas;
using platform::ui::Graphic;
using platform::ui::HierarchyPath;

struct Keyed {
    DrawItem item;
    int tier;
    int cameraRank;
    int sortingOrder;
    std::vector<std::int64_t> path;
};

}  // namespace

std::vector<DrawItem> CollectDrawItems() {
    const std::vector<Camera*> cameras = Camera::DrawOrder();
    std::vector<Keyed> keyed;
    for (Canvas* canvas : Canvas::EnabledCanvases()) {
        if (!canvas->IsDrawn()) {
            continue;
        }
        Camera* camera = canvas->EventCamera();
        // A camera missing from the list gets cameras.size(), behind the listed ones: rank 3 after
        // three cameras. Without a camera the 0 does not matter, as tier 1 already sorts the item
        // behind tier 0.
        const int rank = camera
                             ? static_cast<int>(std::find(cameras.begin(), cameras.end(), camera) -
                                                cameras.begin())
                             : 0;
        for (Graphic* graphic : canvas->GetObject().GetComponentsInChildren<Graphic>()) {
            // The search also descends into nested canvases; comparing the owner leaves their
            // graphics to their own canvas, so none is listed twice.
            if (graphic->GetCanvas() != canvas || !graphic->IsActiveAndEnabled()) {
                continue;
            }
            keyed.push_back({{graphic, canvas, camera},
                             camera ? 0 : 1,
                             rank,
                             canvas->EffectiveSortingOrder(),
                             HierarchyPath(graphic->GetObject())});
        }
    }
    // Keys compare left to right, and a path that is a prefix of another sorts first: {0, 2}
    // before {0, 2, 1}.
    std::stable_sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) {
        return std::tie(a.tier, a.cameraRank, a.sortingOrder, a.path) <
               std::tie(b.tier, b.cameraRank, b.sortingOrder, b.path);
    });
    std::vector<DrawItem> items;
    items.reserve(keyed.size());
    for (const auto& k : keyed) {
        items.push_back(k.item);
    }
    return items;
}

}  // namespace render
