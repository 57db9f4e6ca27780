#pragma once
// Graphic: base of everything the UI draws (images, texts). It owns the colour, the
// material, and whether the graphic catches pointer hits.
//
//   auto& bg = panel.AddComponent<Image>();
//   bg.SetColor({0, 0, 0, 0.6});
//   bg.SetRaycastTarget(false);          // touches go to what lies below
//
// Hits: a graphic is hit where the screen point falls inside its rect (through the camera
// of its canvas), when it is a raycast target, enabled, active, on a drawn canvas, and no
// canvas group above it stops raycasts (see EventSystem for the order).
// Redraw bookkeeping: Version() grows whenever what would be drawn changed (colour,
// material, geometry); a renderer compares it to redraw only what changed.
//
// Rules: main thread only. A graphic's object gets a rect transform on first use. Changes
// that alter a graphic's layout sizes mark the layout for rebuild.

#include <cstdint>
#include <memory>

#include "platform/engine/Component.h"
#include "platform/engine/Vector.h"
#include "platform/ui/Material.h"
#include "platform/ui/Rect.h"

namespace platform::ui {

using engine::Color;

class Camera;
class Canvas;
class RectTransform;

class Graphic : public engine::Component {
public:
    Color GetColor() const { return _color; }
    void SetColor(Color color);
    double Alpha() const { return _color.a; }
    // Replaces the colour's alpha, keeping red, green and blue.
    void SetAlpha(double alpha);
    bool RaycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool target) { _raycastTarget = target; }
    // nullptr: the default UI material.
    const std::shared_ptr<Material>& GetMaterial() const { return _material; }
    void SetMaterial(std::shared_ptr<Material> material);

    RectTransform& GetRectTransform() const;
    // The nearest canvas on or above the object.
    Canvas* GetCanvas() const;
    // The colour's alpha times every canvas group's alpha above.
    double EffectiveAlpha() const;

    // Whether the screen point hits this graphic's shape (the rect; derived graphics may
    // narrow it). Visibility and raycast settings are the caller's business.
    virtual bool Raycast(Vector2 screenPoint, const Camera* camera) const;

    std::uint64_t Version() const { return _version; }
    virtual void SetVerticesDirty() { ++_version; }
    virtual void SetMaterialDirty() { ++_version; }
    void SetLayoutDirty();
    void SetAllDirty();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnRectTransformDimensionsChange() override;

private:
    Color _color;
    bool _raycastTarget = true;
    std::shared_ptr<Material> _material;
    std::uint64_t _version = 0;
};

}  // namespace platform::ui
