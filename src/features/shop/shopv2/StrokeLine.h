#pragma once
// StrokeLine: the line drawn across a shop card's old amount (namespace
// features::shop::ShopV2). UpdateLength takes the text's colour and makes the line as wide as
// the text's preferred width plus ExtraSpace, keeping its height.
//
// Rules: main thread only.

#include "platform/engine/Component.h"

namespace foundation {
class SkinableText;
}

namespace features::shop::ShopV2 {

class StrokeLine : public platform::engine::Component {
public:
    static constexpr double ExtraSpace = 15;

    void UpdateLength(const foundation::SkinableText* text);
};

}  // namespace features::shop::ShopV2
