/*
 * Sets the grid's cell size from the screen's aspect ratio class and the share of the camera's
 * pixels that the grid covers. The four layout overrides run AdjustCellSize first and then hand
 * over to the base grid, which works with the size just set. The ratio class is stored on the way,
 * so the getters report the one from the latest pass.
 */
#include "ui/layout/ResponsiveGridLayout.h"

#include <algorithm>

#include "core/l10n/CoreExtensionMethods.h"
#include "core/scenes/SceneController.h"
#include "platform/engine/Object.h"
#include "platform/ui/Camera.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"

namespace ui {

using foundation::ExtensionMethods::AspectRatio;

std::string ResponsiveGridLayout::AspectRatioString() const {
    return AspectRatioString(_currentAspectRatio);
}

std::string ResponsiveGridLayout::AspectRatioString(AspectRatio ratio) {
    switch (ratio) {
        case AspectRatio::AR_4_3:
            return "4:3";
        case AspectRatio::AR_16_9:
            return "16:9";
        case AspectRatio::AR_16_10:
            return "16:10";
        case AspectRatio::AR_21_9:
            return "21:9";
    }
    return "Unknown";
}

void ResponsiveGridLayout::CalculateLayoutInputHorizontal() {
    AdjustCellSize();
    GridLayoutGroup::CalculateLayoutInputHorizontal();
}

void ResponsiveGridLayout::CalculateLayoutInputVertical() {
    AdjustCellSize();
    GridLayoutGroup::CalculateLayoutInputVertical();
}

void ResponsiveGridLayout::SetLayoutHorizontal() {
    AdjustCellSize();
    GridLayoutGroup::SetLayoutHorizontal();
}

void ResponsiveGridLayout::SetLayoutVertical() {
    AdjustCellSize();
    GridLayoutGroup::SetLayoutVertical();
}

platform::ui::Camera* ResponsiveGridLayout::SceneCamera() {
    // The flag, not the pointer, marks the lookup as done, so a scene without a controller is not
    // searched again on every pass.
    if (!_cameraLookedUp) {
        _cameraLookedUp = true;
        if (auto* controller =
                core::l10n::CoreExtensionMethods::GetSceneController(GetObject().GetScene())) {
            _camera = controller->Camera();
        }
    }
    return _camera;
}

void ResponsiveGridLayout::AdjustCellSize() {
    _currentAspectRatio = foundation::ExtensionMethods::GetCurrentAspectRatio();
    platform::engine::Vector2 widthRange;
    platform::engine::Vector2 heightRange;
    const auto entry = std::find_if(
        aspectRatioData.begin(), aspectRatioData.end(),
        [this](const AspectRatioData& d) { return d.aspectRatio == _currentAspectRatio; });
    if (entry != aspectRatioData.end()) {
        widthRange = entry->cellWidthRange;
        heightRange = entry->cellHeightRange;
    }
    auto* camera = SceneCamera();
    const double pixelWidth = camera ? camera->PixelWidth() : platform::ui::Screen::Width();
    const double pixelHeight = camera ? camera->PixelHeight() : platform::ui::Screen::Height();
    // A pixel size of 0 gives 0 instead of a division by zero, which puts the cell at the start of
    // its range.
    const auto fraction = [](double size, double pixels) {
        return pixels > 0 ? std::clamp(size / pixels, 0.0, 1.0) : 0.0;
    };
    const auto rect = GetRectTransform().GetRect();
    // Starts from the present size so that an axis left out of the adjustment keeps its value.
    auto cell = CellSize();
    if (axisAdjustment == AxisAdjustment::Horizontal || axisAdjustment == AxisAdjustment::Both) {
        // With a range of 180 to 260, a grid 960 wide on 1920 pixels gives 180 + 80 * 0.5 = 220.
        cell.x = widthRange.x + (widthRange.y - widthRange.x) * fraction(rect.width, pixelWidth);
    }
    if (axisAdjustment == AxisAdjustment::Vertical || axisAdjustment == AxisAdjustment::Both) {
        cell.y =
            heightRange.x + (heightRange.y - heightRange.x) * fraction(rect.height, pixelHeight);
    }
    SetCellSize(cell);
}

}  // namespace ui
