#pragma once
// ResponsiveGridLayout: a grid whose cell size follows the screen. For the screen's aspect
// ratio class it takes the first matching AspectRatioData entry and interpolates the cell
// width (height) between the entry's range ends by the grid's width (height) relative to
// the pixel size of the camera that draws its scene, clamped to 0..1. Without an entry for
// the current ratio the adjusted axes get cells of size 0.
//
//   auto& grid = content.AddComponent<ResponsiveGridLayout>();
//   grid.aspectRatioData = {{AspectRatio::AR_4_3, {180, 260}, {200, 300}}};
//
// The cell size is recomputed before every layout pass; the grid's own maths follows. The
// camera is the scene controller's, looked up once; the screen's size stands in without one.

#include <string>
#include <vector>

#include "foundation/extensions/Layout.h"
#include "platform/engine/Vector.h"
#include "platform/ui/GridLayoutGroup.h"

namespace platform::ui {
class Camera;
}

namespace ui {

struct AspectRatioData {
    foundation::ExtensionMethods::AspectRatio aspectRatio =
        foundation::ExtensionMethods::AspectRatio::AR_4_3;
    // Size at the smallest (x) and at the largest (y) relative size.
    platform::engine::Vector2 cellWidthRange;
    platform::engine::Vector2 cellHeightRange;
};

class ResponsiveGridLayout : public platform::ui::GridLayoutGroup {
public:
    enum class AxisAdjustment { None = 0, Horizontal = 1, Vertical = 2, Both = 3 };

    // --- Set in the scene
    std::vector<AspectRatioData> aspectRatioData;
    AxisAdjustment axisAdjustment = AxisAdjustment::Both;

    foundation::ExtensionMethods::AspectRatio CurrentAspectRatio() const {
        return _currentAspectRatio;
    }
    // "4:3", "16:9", "16:10", "21:9"; "Unknown" for any other value.
    std::string AspectRatioString() const;
    static std::string AspectRatioString(foundation::ExtensionMethods::AspectRatio ratio);

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;

private:
    void AdjustCellSize();
    platform::ui::Camera* SceneCamera();

    foundation::ExtensionMethods::AspectRatio _currentAspectRatio =
        foundation::ExtensionMethods::AspectRatio::AR_4_3;
    platform::ui::Camera* _camera = nullptr;
    bool _cameraLookedUp = false;
};

}  // namespace ui
