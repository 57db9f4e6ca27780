#pragma once
// Sidebar: the piggy-bank scene's stamps ("{0}/6"), booster spins and free hammers (namespace
// features::shop::Piggybank). A theme without the free-hammer fields skips them.
//
// Rules: main thread only.

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace foundation {
class SkinableText;
}
namespace platform::engine {
class Object;
}
namespace ui {
class LocalizedText;
}

namespace features::shop::Piggybank {

class Sidebar : public platform::engine::Component {
public:
    // --- Set in the scene
    platform::engine::Ref<foundation::SkinableText> stamps;
    platform::engine::Ref<ui::LocalizedText> spins;
    platform::engine::Ref<foundation::SkinableText> freeHammer;
    platform::engine::Ref<platform::engine::Object> freeHammerItem;

    void SetStamps(int amount);
    void SetSpins(int amount);
    void SetFreeHammer(int amount);
};

}  // namespace features::shop::Piggybank
