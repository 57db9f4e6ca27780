/*
 * Both helpers add a component to an object and return a reference to it, so the calling builder
 * can set further fields.
 */
#include "features/collection/symbols/SymbolsContentKit.h"

#include <utility>

#include "content/PopupKit.h"
#include "foundation/assets/SkinableImage.h"
#include "ui/LocalizedText.h"

namespace features::collection::Symbols::ContentKit {

foundation::SkinableImage& AddSkinImage(platform::engine::Object& object) {
    auto& image = object.AddComponent<foundation::SkinableImage>();
    image.autoSetNativeSize = false;
    return image;
}

ui::LocalizedText& AddSlugLabel(platform::engine::Object& parent, std::string name, double y,
                                double width, double fontSize, std::string slug) {
    // The LocalizedText goes on the label's own object, reached through GetObject, so the slug's
    // translation and the label share one object.
    auto& text = content::AddLabel(parent, std::move(name), y, width, fontSize)
                     .GetObject()
                     .AddComponent<ui::LocalizedText>();
    text.translationSlug = std::move(slug);
    return text;
}

}  // namespace features::collection::Symbols::ContentKit
