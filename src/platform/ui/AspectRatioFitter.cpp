#include "platform/ui/AspectRatioFitter.h"

#include "platform/engine/Object.h"
#include "platform/engine/PlatformLog.h"
#include "platform/ui/RectTransform.h"

namespace platform::ui {

void AspectRatioFitter::SetAspectMode(AspectMode mode) {
    _mode = mode;
    UpdateRect();
}

void AspectRatioFitter::SetAspectRatio(double ratio) {
    if (!(ratio > 0)) {
        engine::PlatformLog::Write(
            engine::LogLevel::Warning,
            "AspectRatioFitter on '" + GetObject().Name() + "': aspect ratio must be above 0");
        return;
    }
    _ratio = ratio;
    UpdateRect();
}

void AspectRatioFitter::UpdateRect() {
    if (_updating || !IsActiveAndEnabled() || _mode == AspectMode::None) {
        return;
    }
    _updating = true;
    RectTransform& rt = EnsureRect(GetObject());
    const Rect rect = rt.GetRect();
    switch (_mode) {
        case AspectMode::HeightControlsWidth:
            rt.SetSizeWithCurrentAnchors(RectAxis::Horizontal, rect.height * _ratio);
            break;
        case AspectMode::WidthControlsHeight:
            rt.SetSizeWithCurrentAnchors(RectAxis::Vertical, rect.width / _ratio);
            break;
        case AspectMode::FitInParent:
        case AspectMode::EnvelopeParent: {
            const RectTransform* parent = rt.ParentRect();
            const Vector2 p = parent ? parent->GetRect().Size() : Vector2{};
            Vector2 sizeDelta{0, 0};
            // Fit: limited by the parent's narrower side; envelope: by its wider one.
            const bool parentWider = p.y * _ratio < p.x;
            if (parentWider != (_mode == AspectMode::FitInParent)) {
                sizeDelta.y = p.x / _ratio - p.y;
            } else {
                sizeDelta.x = p.y * _ratio - p.x;
            }
            rt.SetPlacement({0, 0}, {1, 1}, {0, 0}, sizeDelta);
            break;
        }
        case AspectMode::None:
            break;
    }
    _updating = false;
}

}  // namespace platform::ui
