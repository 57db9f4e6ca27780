#pragma once
// BoosterPack: the picture of a sealed booster pack with its book's headline (namespace
// features::collection::Symbols). A theme text that contains "x-mas" shows the green pack.
//
//   pack.Display(offer.BookSlug);
//
// Rules: main thread only.

#include <string>
#include <string_view>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace foundation {
class SkinableImage;
}
namespace ui {
class RemoteImage;
}

namespace features::collection::Symbols {

class BoosterPack : public platform::engine::Component {
public:
    static constexpr std::string_view PackAddress = "symbols/unboxing/card_pack";
    static constexpr std::string_view GreenPackAddress = "symbols/unboxing/card_pack-green";

    // --- Set in the scene
    platform::engine::Ref<foundation::SkinableImage> boosterGraphic;
    platform::engine::Ref<ui::RemoteImage> packHeadline;

    static std::string_view PackAddressOf(const std::string& theme);
    void Display(const std::string& theme);
};

}  // namespace features::collection::Symbols
