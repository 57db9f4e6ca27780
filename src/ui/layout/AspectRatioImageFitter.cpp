/*
 * Derives the fitter's aspect ratio from the current sprite and reapplies it whenever the sprite
 * or the rect may have changed. The lifecycle overrides and the skin-loaded event all lead to
 * Resize, which sets the ratio and then updates the rect.
 */
#include "ui/layout/AspectRatioImageFitter.h"

#include <string>

#include "foundation/Log.h"
#include "foundation/assets/SkinableImage.h"
#include "platform/engine/Object.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"

namespace ui {

void AspectRatioImageFitter::Awake() {
    if (auto* skinable = GetObject().GetComponent<foundation::SkinableImage>()) {
        // The callback captures this, so the subscription is held in a member and released in
        // OnDestroy; a load finishing later must not reach a destroyed fitter.
        _skinLoaded = skinable->LoadingFinished.SubscribeScoped([this] { Resize(); });
    }
    Resize();
}

void AspectRatioImageFitter::OnEnable() {
    // The ratio is set before the base class runs, so its own work on enable already sees the
    // sprite's shape.
    Resize();
    AspectRatioFitter::OnEnable();
}

void AspectRatioImageFitter::OnRectTransformDimensionsChange() {
    Resize();
    AspectRatioFitter::OnRectTransformDimensionsChange();
}

void AspectRatioImageFitter::OnDestroy() {
    _skinLoaded = {};
}

void AspectRatioImageFitter::Resize() {
    auto* image = GetObject().GetComponent<platform::ui::Image>();
    if (!image) {
        auto* parent = GetTransform().Parent();
        const std::string parentName = parent ? parent->GetObject().Name() : "";
        foundation::Log::Error("Image component is null " + parentName + ":" + GetObject().Name());
        return;
    }
    // The height check prevents a division by zero. A 200 by 100 sprite gives 2; with no sprite
    // the previous ratio stays and the rect is still updated.
    if (const auto& sprite = image->GetSprite(); sprite && sprite->rect.height > 0) {
        SetAspectRatio(sprite->rect.width / sprite->rect.height);
    }
    UpdateRect();
}

}  // namespace ui
