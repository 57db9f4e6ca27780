#pragma once
// AspectRatioImageFitter: an aspect-ratio fitter whose ratio is the sprite of the image on
// its own object (width / height), so a downloaded or reskinned picture keeps its shape.
//
// It resizes when it wakes, on every enable, when its rect changes size and each time the
// skinned image on its object finishes loading a sprite. Without an image it logs an error
// at each resize and changes nothing.

#include "platform/engine/Event.h"
#include "platform/ui/AspectRatioFitter.h"

namespace ui {

class AspectRatioImageFitter : public platform::ui::AspectRatioFitter {
public:
    void Resize();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnRectTransformDimensionsChange() override;
    void OnDestroy() override;

private:
    platform::engine::Subscription _skinLoaded;
};

}  // namespace ui
