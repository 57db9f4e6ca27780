/*
 * Keeps a graphic's sprite settings and derives its drawn box and layout sizes from them. Each
 * setter compares before storing, so setting the same value again marks nothing dirty. A new
 * sprite or type can change the preferred size and dirties everything; the other settings affect
 * only the shape drawn and dirty just the vertices.
 */
#include "platform/ui/Image.h"

#include "platform/ui/RectTransform.h"

namespace platform::ui {

void Image::SetSprite(SpriteRef sprite) {
    if (_sprite != sprite) {
        _sprite = std::move(sprite);
        SetAllDirty();
    }
}

void Image::SetType(ImageType type) {
    if (_type != type) {
        _type = type;
        SetAllDirty();
    }
}

void Image::SetPreserveAspect(bool preserve) {
    if (_preserveAspect != preserve) {
        _preserveAspect = preserve;
        SetVerticesDirty();
    }
}

void Image::SetFillAmount(double amount) {
    amount = amount < 0 ? 0 : (amount > 1 ? 1 : amount);
    if (_fillAmount != amount) {
        _fillAmount = amount;
        SetVerticesDirty();
    }
}

void Image::SetFillMethod(FillMethod method) {
    if (_fillMethod != method) {
        _fillMethod = method;
        SetVerticesDirty();
    }
}

void Image::SetFillOrigin(int origin) {
    if (_fillOrigin != origin) {
        _fillOrigin = origin;
        SetVerticesDirty();
    }
}

void Image::SetFillClockwise(bool clockwise) {
    if (_fillClockwise != clockwise) {
        _fillClockwise = clockwise;
        SetVerticesDirty();
    }
}

void Image::SetNativeSize() {
    if (!_sprite) {
        return;
    }
    // The rect's size in pixels is scaled by UnitsPerPixel, the same factor the preferred sizes
    // use, so for Simple and Filled the native size equals the preferred size.
    RectTransform& rt = GetRectTransform();
    const double unit = _sprite->UnitsPerPixel();
    rt.SetSizeWithCurrentAnchors(RectAxis::Horizontal, _sprite->rect.width * unit);
    rt.SetSizeWithCurrentAnchors(RectAxis::Vertical, _sprite->rect.height * unit);
}

Rect Image::DrawingRect() const {
    const Rect rect = GetRectTransform().GetRect();
    const bool fits = _type == ImageType::Simple || _type == ImageType::Filled;
    // The size checks come before the two ratios below, which would otherwise divide by zero on a
    // flat rect or sprite.
    if (!_preserveAspect || !fits || !_sprite || _sprite->rect.width <= 0 ||
        _sprite->rect.height <= 0 || rect.width <= 0 || rect.height <= 0) {
        return rect;
    }
    const double spriteRatio = _sprite->rect.width / _sprite->rect.height;
    Rect drawn = rect;
    // The rect is wider than the sprite, so height limits the box: a square sprite in a 200 x 100
    // rect gets width 100, and with pivot x 0.5 moves right by 50.
    if (rect.width / rect.height > spriteRatio) {
        drawn.width = rect.height * spriteRatio;
        drawn.x += (rect.width - drawn.width) * GetRectTransform().Pivot().x;
    } else {
        drawn.height = rect.width / spriteRatio;
        drawn.y += (rect.height - drawn.height) * GetRectTransform().Pivot().y;
    }
    return drawn;
}

double Image::PreferredWidth() const {
    if (!_sprite) {
        return 0;
    }
    const double unit = _sprite->UnitsPerPixel();
    // Only the borders count here, as the middle can take whatever room is left.
    if (_type == ImageType::Sliced || _type == ImageType::Tiled) {
        return (_sprite->border.left + _sprite->border.right) * unit;
    }
    return _sprite->rect.width * unit;
}

double Image::PreferredHeight() const {
    if (!_sprite) {
        return 0;
    }
    const double unit = _sprite->UnitsPerPixel();
    if (_type == ImageType::Sliced || _type == ImageType::Tiled) {
        return (_sprite->border.bottom + _sprite->border.top) * unit;
    }
    return _sprite->rect.height * unit;
}

}  // namespace platform::ui
