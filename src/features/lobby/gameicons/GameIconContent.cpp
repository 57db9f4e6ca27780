#include "features/lobby/gameicons/GameIconContent.h"

#include "content/SceneSkeleton.h"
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

void BuildRudevavOverlay(Object& root) {
    EnsureRect(root).SetSizeDelta({230, 44});
    root.AddComponent<platform::ui::Image>().SetColor({0.55, 0.1, 0.1, 0.9});
    auto& overlay = root.AddComponent<RudevavOverlay>();
    overlay.position = 7;
    auto& text = content::AddLabel(root, "Amount", 0, 220, 26);
    overlay.label = &text.GetObject().AddComponent<RudevavLabel>();
    // Shown once the overlay knows its rudevav.
    text.GetObject().SetActive(false);
}

}  // namespace

void RegisterGameIconContent(std::vector<std::string> skinLabels) {
    platform::content::BuiltInContent::RegisterTemplate(
        std::string(RudevavOverlayAddress), std::move(skinLabels), &BuildRudevavOverlay);
}

}  // namespace features::lobby::GameIcons
