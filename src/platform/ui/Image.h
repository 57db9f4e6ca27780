#pragma once
// Image: a graphic showing a sprite (or a plain colour without one).
//
//   auto& icon = object.AddComponent<Image>();
//   icon.SetSprite(sprite);
//   icon.SetNativeSize();                       // the rect takes the sprite's size
//   icon.SetType(ImageType::Filled);
//   icon.SetFillAmount(0.25);                   // a quarter of a progress bar
//
// Types: Simple (stretched over the rect, or fitted inside it with PreserveAspect), Sliced
// (borders kept, middle stretched), Tiled, Filled (a FillAmount share along FillMethod).
// Layout sizes: min 0; preferred = the sprite's size for Simple and Filled, its borders'
// sum for Sliced and Tiled, 0 without a sprite; flexible -1; priority 0.
//
// Rules: main thread only. A sprite change marks the layout for rebuild.

#include "platform/ui/Graphic.h"
#include "platform/ui/LayoutInterfaces.h"
#include "platform/ui/Sprite.h"

namespace platform::ui {

enum class ImageType { Simple, Sliced, Tiled, Filled };
enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

class Image : public Graphic, public ILayoutElement {
public:
    const SpriteRef& GetSprite() const { return _sprite; }
    void SetSprite(SpriteRef sprite);
    ImageType Type() const { return _type; }
    void SetType(ImageType type);
    bool PreserveAspect() const { return _preserveAspect; }
    void SetPreserveAspect(bool preserve);
    double FillAmount() const { return _fillAmount; }
    // Clamped to 0..1.
    void SetFillAmount(double amount);
    FillMethod GetFillMethod() const { return _fillMethod; }
    void SetFillMethod(FillMethod method);
    // Which end the fill grows from (0 = left / bottom / first quadrant, per method).
    int FillOrigin() const { return _fillOrigin; }
    void SetFillOrigin(int origin);
    bool FillClockwise() const { return _fillClockwise; }
    void SetFillClockwise(bool clockwise);

    // Sizes the rect to the sprite's size (keeping the anchors); nothing without a sprite.
    void SetNativeSize();
    // The part of the rect the sprite covers: the whole rect, or, when PreserveAspect applies
    // (Simple and Filled), the largest box of the sprite's aspect inside it, placed by the
    // pivot (centred at the default pivot).
    Rect DrawingRect() const;

    double MinWidth() const override { return 0; }
    double PreferredWidth() const override;
    double FlexibleWidth() const override { return -1; }
    double MinHeight() const override { return 0; }
    double PreferredHeight() const override;
    double FlexibleHeight() const override { return -1; }
    int LayoutPriority() const override { return 0; }

private:
    SpriteRef _sprite;
    ImageType _type = ImageType::Simple;
    bool _preserveAspect = false;
    double _fillAmount = 1;
    FillMethod _fillMethod = FillMethod::Radial360;
    int _fillOrigin = 0;
    bool _fillClockwise = true;
};

}  // namespace platform::ui
