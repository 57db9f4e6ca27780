#pragma once
// The card album's scene builders' small parts: the panel colour, a skinned image that keeps its
// rect's size and a label translated from a slug.
//
// Rules: main thread only; call from a scene or template builder.

#include <string>

#include "platform/engine/Object.h"
#include "platform/engine/Vector.h"

namespace foundation {
class SkinableImage;
}
namespace ui {
class LocalizedText;
}

namespace features::collection::Symbols::ContentKit {

inline constexpr platform::engine::Color Panel{0.1, 0.12, 0.22, 1};

foundation::SkinableImage& AddSkinImage(platform::engine::Object& object);
ui::LocalizedText& AddSlugLabel(platform::engine::Object& parent, std::string name, double y,
                                double width, double fontSize, std::string slug);

}  // namespace features::collection::Symbols::ContentKit
