/*
 * Turns changes to a graphic's look or rect into version bumps and layout rebuild marks. The
 * colour and material setters mark something dirty only when the value really differs, while
 * enabling and resizing also mark the layout. The rect, the canvas and the group alpha are looked
 * up from the object on each call, so no copy here can go stale.
 */
#include "platform/ui/Graphic.h"

#include "platform/engine/Object.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RectTransformUtility.h"

namespace platform::ui {

void Graphic::SetColor(Color color) {
    if (!(_color == color)) {
        _color = color;
        SetVerticesDirty();
    }
}

void Graphic::SetAlpha(double alpha) {
    Color c = _color;
    c.a = alpha;
    SetColor(c);
}

void Graphic::SetMaterial(std::shared_ptr<Material> material) {
    if (_material != material) {
        _material = std::move(material);
        SetMaterialDirty();
    }
}

RectTransform& Graphic::GetRectTransform() const {
    return EnsureRect(GetObject());
}

Canvas* Graphic::GetCanvas() const {
    return Canvas::Of(GetObject());
}

double Graphic::EffectiveAlpha() const {
    return _color.a * CanvasGroup::EffectiveAlpha(GetObject());
}

bool Graphic::Raycast(Vector2 screenPoint, const Camera* camera) const {
    return RectTransformUtility::RectangleContainsScreenPoint(GetRectTransform(), screenPoint,
                                                              camera);
}

void Graphic::SetLayoutDirty() {
    // Marks on an inactive object are dropped; OnEnable makes up for them by marking everything
    // dirty.
    if (GetObject().ActiveInHierarchy()) {
        LayoutRebuilder::MarkLayoutForRebuild(GetRectTransform());
    }
}

void Graphic::SetAllDirty() {
    SetLayoutDirty();
    SetVerticesDirty();
    SetMaterialDirty();
}

void Graphic::Awake() {
    EnsureRect(GetObject());
}

void Graphic::OnEnable() {
    SetAllDirty();
}

void Graphic::OnDisable() {
    SetLayoutDirty();
}

void Graphic::OnRectTransformDimensionsChange() {
    // A resize while disabled can be ignored for the same reason.
    if (!IsActiveAndEnabled()) {
        return;
    }
    SetVerticesDirty();
    SetLayoutDirty();
}

}  // namespace platform::ui
