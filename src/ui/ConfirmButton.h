#pragma once
// ConfirmButton: a DefaultButton that carries its label and background for the popup that
// owns it, so the popup restyles them without searching (namespace ui). Both are set in the
// scene; the button adds no behaviour.

#include "platform/engine/Ref.h"
#include "ui/DefaultButton.h"

namespace foundation {
class SkinableImage;
}

namespace ui {

class LocalizedText;

class ConfirmButton : public DefaultButton {
public:
    // --- Set in the scene
    platform::engine::Ref<LocalizedText> label;
    platform::engine::Ref<foundation::SkinableImage> background;
};

}  // namespace ui
