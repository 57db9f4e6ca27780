#pragma once
// LocalizedSprite: one image of the loading screen for one language (namespace ui).
//
// Rules: a plain value; any thread.

#include "platform/ui/Sprite.h"
#include "ui/loading/DeviceLanguage.h"

namespace ui {

struct LocalizedSprite {
    DeviceLanguage language = DeviceLanguage::en_GB;
    platform::ui::SpriteRef sprite;
};

}  // namespace ui
