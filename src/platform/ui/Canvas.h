#pragma once
// Canvas: the root of a piece of UI and its place in the drawing (and hit) order.
//
//   Object& root = Object::Create("Canvas");
//   auto& canvas = root.AddComponent<Canvas>();       // screen-space overlay, order 0
//   canvas.SetSortingOrder(50);                        // above canvases with lower orders
//   Object& nested = Object::Create("Badge", &root);
//   auto& badge = nested.AddComponent<Canvas>();
//   badge.SetOverrideSorting(true);
//   badge.SetSortingOrder(53);                         // its own place in the order
//
// A root canvas in a screen-space mode drives its own rect transform: it covers the screen,
// size = screen pixels / ScaleFactor. In overlay mode canvas units map to pixels (times
// ScaleFactor) and world space is screen space; in camera mode the canvas stands
// PlaneDistance in front of its camera and fills that camera's view (without a camera it
// behaves as an overlay). World-space canvases are placed like any object.
//
// Sorting: a root canvas, and a nested canvas with OverrideSorting, sort by their own
// SortingOrder; any other nested canvas draws as part of its parent canvas and takes its
// order. (Nested canvases are not offset by the root's order automatically: content that
// moves a whole scene up raises every canvas's order itself, and sorting stays absolute.)
//
// Rules: main thread only. The canvas follows Screen::ResolutionChanged while enabled, and
// its camera's view every LateUpdate.

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"

namespace platform::ui {

class Camera;
class RectTransform;

enum class CanvasRenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

class Canvas : public engine::Component {
public:
    CanvasRenderMode RenderMode() const;
    void SetRenderMode(CanvasRenderMode mode);
    Camera* WorldCamera() const { return _camera.Get(); }
    void SetWorldCamera(Camera* camera);
    double PlaneDistance() const { return _planeDistance; }
    void SetPlaneDistance(double distance);
    // Screen pixels per canvas unit in the screen-space modes.
    double ScaleFactor() const { return _scaleFactor; }
    void SetScaleFactor(double factor);

    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }
    bool OverrideSorting() const { return _overrideSorting; }
    void SetOverrideSorting(bool overrideSorting) { _overrideSorting = overrideSorting; }

    // --- Derived
    bool IsRootCanvas() const;
    Canvas& RootCanvas();
    // The order this canvas draws at (see Sorting above).
    int EffectiveSortingOrder() const;
    // The canvas whose order this one draws at: itself when root or overriding, else the
    // sorting canvas of its parent canvas.
    const Canvas& SortingCanvas() const;
    // The camera that maps between this canvas and the screen: none for overlay canvases
    // and camera canvases without a camera.
    Camera* EventCamera();
    // Whether the canvas is shown at all: enabled and active, and a camera canvas's camera
    // drawing.
    bool IsDrawn();
    RectTransform& GetRectTransform();

    // Re-applies the screen placement of a root screen-space canvas (the UI calls it itself).
    void UpdateRootPlacement();

    // Every enabled canvas, in the order they were enabled.
    static std::vector<Canvas*> EnabledCanvases();
    // The nearest canvas on the object or above it, or nullptr.
    static Canvas* Of(const engine::Object& object);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    CanvasRenderMode _mode = CanvasRenderMode::ScreenSpaceOverlay;
    engine::Ref<Camera> _camera;
    double _planeDistance = 100;
    double _scaleFactor = 1;
    int _sortingOrder = 0;
    bool _overrideSorting = false;
    engine::Subscription _resolution;
};

}  // namespace platform::ui
