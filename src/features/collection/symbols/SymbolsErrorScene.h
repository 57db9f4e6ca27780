#pragma once
// SymbolsErrorScene: the album's error popup "symbols/scenes/Error" (namespace
// features::collection::Symbols). "title" and "message", when present, become its two texts;
// "errorType" (Feature::ErrorType) sets the icon "symbols/error/icon_error", "icon_spin" or
// "icon_locked"; any other value or none keeps the authored icon.

#include <string>

#include "core/scenes/SceneController.h"
#include "platform/engine/Ref.h"

namespace foundation {
class SkinableImage;
class SkinableText;
}  // namespace foundation

namespace features::collection::Symbols {

class SymbolsErrorScene : public core::scenes::SceneController {
public:
    // --- Set in the scene
    platform::engine::Ref<foundation::SkinableImage> typeIcon;
    platform::engine::Ref<foundation::SkinableText> title;
    platform::engine::Ref<foundation::SkinableText> message;

protected:
    void Initialize(const core::scenes::SceneParameter& parameter) override;
};

}  // namespace features::collection::Symbols
