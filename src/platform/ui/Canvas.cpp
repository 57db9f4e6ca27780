/*
 * Holds the list of enabled canvases, answers questions about a canvas by walking up its parents,
 * and fits root screen-space canvases to the screen. Of finds the nearest canvas at or above an
 * object, and the root, sorting and camera lookups build on it. The setters, OnEnable, resolution
 * changes and LateUpdate all end in UpdateRootPlacement, which writes to the rect transform only
 * when something differs.
 */
#include "platform/ui/Canvas.h"

#include <algorithm>

#include "platform/engine/Object.h"
#include "platform/ui/Camera.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"

namespace platform::ui {
namespace {

std::vector<engine::Ref<Canvas>>& Registry() {
    static std::vector<engine::Ref<Canvas>> canvases;
    return canvases;
}

// Starts at the parent object, because Canvas::Of on the canvas's own object would find the canvas
// itself.
Canvas* ParentCanvas(const Canvas& canvas) {
    const engine::Object* parent = canvas.GetObject().Parent();
    return parent ? Canvas::Of(*parent) : nullptr;
}

}  // namespace

CanvasRenderMode Canvas::RenderMode() const {
    return _mode;
}

void Canvas::SetRenderMode(CanvasRenderMode mode) {
    _mode = mode;
    UpdateRootPlacement();
}

void Canvas::SetWorldCamera(Camera* camera) {
    _camera = camera;
    UpdateRootPlacement();
}

void Canvas::SetPlaneDistance(double distance) {
    _planeDistance = distance;
    UpdateRootPlacement();
}

void Canvas::SetScaleFactor(double factor) {
    // The factor divides the screen size in UpdateRootPlacement, so zero and negative values are
    // ignored and the old factor stays.
    if (factor > 0) {
        _scaleFactor = factor;
        UpdateRootPlacement();
    }
}

bool Canvas::IsRootCanvas() const {
    return ParentCanvas(*this) == nullptr;
}

Canvas& Canvas::RootCanvas() {
    Canvas* root = this;
    while (Canvas* parent = ParentCanvas(*root)) {
        root = parent;
    }
    return *root;
}

const Canvas& Canvas::SortingCanvas() const {
    const Canvas* c = this;
    // A nested canvas without override below a root of order 50 yields 50; with override and its
    // own order 53 the loop stops at once and yields 53.
    while (!c->_overrideSorting) {
        const Canvas* parent = ParentCanvas(*c);
        if (!parent) {
            break;
        }
        c = parent;
    }
    return *c;
}

int Canvas::EffectiveSortingOrder() const {
    return SortingCanvas()._sortingOrder;
}

Camera* Canvas::EventCamera() {
    Canvas& root = RootCanvas();
    // Mode and camera come from the root; those set on a nested canvas have no say here.
    if (root._mode == CanvasRenderMode::ScreenSpaceOverlay) {
        return nullptr;
    }
    return root._camera.Get();
}

bool Canvas::IsDrawn() {
    if (!IsActiveAndEnabled()) {
        return false;
    }
    for (Canvas* c = ParentCanvas(*this); c; c = ParentCanvas(*c)) {
        if (!c->Enabled()) {
            return false;
        }
    }
    Camera* camera = EventCamera();
    return !camera || camera->IsDrawing();
}

RectTransform& Canvas::GetRectTransform() {
    return EnsureRect(GetObject());
}

void Canvas::UpdateRootPlacement() {
    if (!IsRootCanvas() || _mode == CanvasRenderMode::WorldSpace) {
        return;
    }
    RectTransform& rt = GetRectTransform();
    const double width = Screen::Width();
    const double height = Screen::Height();
    double scale = _scaleFactor;
    Vector3 position{width / 2, height / 2, 0};
    if (Camera* camera = _mode == CanvasRenderMode::ScreenSpaceCamera ? _camera.Get() : nullptr) {
        // Fill the camera's view: one screen pixel is 2 * size / height world units.
        scale = _scaleFactor * 2 * camera->OrthographicSize() / height;
        position = camera->GetTransform().Position() + Vector3{0, 0, _planeDistance};
    }
    const Vector2 size{width / _scaleFactor, height / _scaleFactor};
    // LateUpdate comes here every frame, so a rect that already fits is left untouched.
    const bool placed = rt.LocalScale() == Vector3{scale, scale, scale} &&
                        rt.LocalEulerAngles() == Vector3{} && rt.AnchorMin() == Vector2{} &&
                        rt.AnchorMax() == Vector2{} && rt.Pivot() == Vector2{0.5, 0.5} &&
                        rt.SizeDelta() == size && rt.Position() == position;
    if (placed) {
        return;
    }
    rt.SetLocalScale({scale, scale, scale});
    rt.SetLocalEulerAngles({0, 0, 0});
    // The centred pivot makes the position set below the centre of the screen or view.
    rt.SetPivot({0.5, 0.5});
    rt.SetPlacement({0, 0}, {0, 0}, rt.AnchoredPosition(), size);
    rt.SetPosition(position);
}

std::vector<Canvas*> Canvas::EnabledCanvases() {
    std::vector<Canvas*> list;
    for (const auto& ref : Registry()) {
        if (Canvas* c = ref.Get()) {
            list.push_back(c);
        }
    }
    return list;
}

Canvas* Canvas::Of(const engine::Object& object) {
    for (const engine::Object* o = &object; o; o = o->Parent()) {
        if (Canvas* c = o->GetComponent<Canvas>()) {
            return c;
        }
    }
    return nullptr;
}

void Canvas::Awake() {
    EnsureRect(GetObject());
}

void Canvas::OnEnable() {
    auto& all = Registry();
    // Entries of destroyed canvases are dropped here; appending at the end keeps the list in
    // enabling order.
    std::erase_if(all, [](const auto& ref) { return !ref; });
    all.emplace_back(this);
    _resolution = Screen::ResolutionChanged().SubscribeScoped([this] { UpdateRootPlacement(); });
    UpdateRootPlacement();
}

void Canvas::OnDisable() {
    std::erase_if(Registry(), [&](const auto& ref) { return !ref || ref.Get() == this; });
    // The subscription's callback captures this, so it ends with the enabled state.
    _resolution.Reset();
}

void Canvas::LateUpdate() {
    UpdateRootPlacement();
}

}  // namespace platform::ui
