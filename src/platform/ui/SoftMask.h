#pragma once
// SoftMask: masks what lies below it by the alpha of a mask image (a progress bar's rounded
// fill, for example). The headless build draws no alpha masks: the component keeps the switch
// and the mask image so that the code around it behaves as with a drawing mask.
//
//   auto& mask = bar.AddComponent<SoftMask>();
//   mask.maskImage = &maskObject.GetComponent<Image>();
//   mask.SetEnabled(false);                  // while the mask image reloads
//
// Rules: main thread only. A disabled mask masks nothing.

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace platform::ui {

class Image;

class SoftMask : public engine::Component {
public:
    // --- Set in the scene
    engine::Ref<Image> maskImage;
};

}  // namespace platform::ui
