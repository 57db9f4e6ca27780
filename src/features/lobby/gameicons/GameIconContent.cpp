/*
 * Registers one overlay template for each entry of the looks table; a shared builder makes them
 * all, so they differ only in address and colour.
 */
#include "features/lobby/gameicons/GameIconContent.h"

#include <utility>

#include "content/SceneSkeleton.h"
#include "features/lobby/gameicons/LobbyIconOverlays.h"
#include "features/lobby/gameicons/RudevavLabel.h"
#include "features/lobby/gameicons/RudevavOverlay.h"
#include "foundation/assets/SkinableText.h"
#include "platform/content/BuiltInContent.h"
#include "platform/engine/Object.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace features::lobby::GameIcons {

namespace {

using platform::engine::Object;
using platform::ui::EnsureRect;

void BuildRudevavOverlay(Object& root, platform::engine::Color color) {
    EnsureRect(root).SetSizeDelta({230, 44});
    root.AddComponent<platform::ui::Image>().SetColor(color);
    auto& overlay = root.AddComponent<RudevavOverlay>();
    // Position 7 is the lower centre slot; order is left at its default, the foreground layer.
    overlay.position = 7;
    auto& text = content::AddLabel(root, "Amount", 0, 220, 26);
    overlay.label = &text.GetObject().AddComponent<RudevavLabel>();
    // Shown once the overlay knows its rudevav.
    text.GetObject().SetActive(false);
}

}  // namespace

void RegisterGameIconContent(std::vector<std::string> skinLabels) {
    for (const auto& [type, color] : RudevavOverlayLooks) {
        // The address result is dereferenced directly, so a type added to the table must have one.
        // The labels are passed without a move because later rounds need them, and the colour is
        // captured by value because the builder outlives the loop.
        platform::content::BuiltInContent::RegisterTemplate(
            content::RegistryAddress(*RudevavOverlayAddress(type)), skinLabels,
            [look = color](Object& root) { BuildRudevavOverlay(root, look); });
    }
}

}  // namespace features::lobby::GameIcons
