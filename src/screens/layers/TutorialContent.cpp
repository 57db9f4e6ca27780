/*
 * Describes the tutorial overlays in code and registers one build function per row of a table.
 * BuildOverlay makes the dimmed root, the mascot and the bubble, and hands their components to
 * TutorialPrefab and TutorialBubble through plain pointers. Those scripts do the work at run time
 * and test most of these pointers first, so a part left unlinked here tends to be skipped quietly.
 */
#include "screens/layers/TutorialContent.h"

#include <utility>

#include "content/SceneSkeleton.h"
#include "foundation/assets/SkinableSpriteSheetAnimator.h"
#include "foundation/assets/SkinableText.h"
#include "platform/content/BuiltInContent.h"
#include "platform/engine/Object.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "screens/layers/DorrikCharacter.h"
#include "screens/layers/TutorialBubble.h"
#include "screens/layers/TutorialPrefab.h"
#include "ui/DefaultButton.h"
#include "ui/LocalizedText.h"
#include "ui/Popup.h"

namespace screens::layers::TutorialStory {

namespace {

using platform::engine::Object;

// One overlay: the address it is registered under, the text slug without its prefix, and the
// mascot's animation.
struct Tutorial {
    const char* address;
    const char* bubbleSlug;
    DorrikTutorialAnimations animation;
};

constexpr Tutorial Tutorials[] = {
    {SupportDeleteTutorialAddress, "support_delete", DorrikTutorialAnimations::show_mid_small},
};

void BuildOverlay(Object& root, const Tutorial& tutorial) {
    auto& rect = platform::ui::EnsureRect(root);
    auto& overlay = root.AddComponent<TutorialPrefab>();
    overlay.rectTransform = &rect;
    overlay.fadeCanvas = &root.AddComponent<platform::ui::CanvasGroup>();
    root.AddComponent<platform::ui::Image>().SetColor({0, 0, 0, 0.6});
    // The button has to sit on the root, because TutorialPrefab::CloseButton looks only on its own
    // object.
    auto& close = root.AddComponent<ui::DefaultButton>();
    close.animate = false;

    Object& mascot = content::AddRect(root, "Dorrik", -330, -260, 220, 220);
    mascot.AddComponent<platform::ui::Image>();
    auto& character = mascot.AddComponent<DorrikCharacter>();
    character.animator = &mascot.AddComponent<foundation::SkinableSpriteSheetAnimator>();
    character.dorrikAnimation = tutorial.animation;
    overlay.dorrik = &character;

    Object& bubble = content::AddBox(root, "Bubble", 40, -200, 460, 140, {1, 1, 1, 0.95});
    auto& popup = bubble.AddComponent<ui::Popup>();
    popup.fadeTime = 0;
    popup.hideOnClick = false;
    overlay.bubble = &popup;
    auto& layout = bubble.AddComponent<TutorialBubble>();
    // Starts at the bubble's own 460 by 140; later TutorialBubble copies the bubble's size to it
    // when that changes.
    Object& holder = content::AddRect(bubble, "Holder", 0, 0, 460, 140);
    layout.holder = &platform::ui::EnsureRect(holder);
    layout.root = &bubble;
    layout.layoutGroup = &holder.AddComponent<platform::ui::HorizontalLayoutGroup>();
    auto& label = content::AddLabel(holder, "Text", 0, 420, 24);
    label.SetColor({0.1, 0.1, 0.15, 1});
    layout.bubbleText = &label.GetObject().AddComponent<ui::LocalizedText>();
    // Needs bubbleText, set just above, or the call does nothing. The slug "support_delete"
    // becomes "tutorial_story.support_delete".
    layout.UpdateText(tutorial.bubbleSlug);
    overlay.bubbleLayout = &layout;
}

}  // namespace

void RegisterTutorialContent(std::vector<std::string> skinLabels) {
    for (const Tutorial& tutorial : Tutorials) {
        // The lambda keeps a reference to the row, which stays valid because Tutorials has static
        // storage. The labels are passed without a move, since a further row would need them too.
        platform::content::BuiltInContent::RegisterTemplate(
            content::RegistryAddress(tutorial.address), skinLabels,
            [&tutorial](Object& root) { BuildOverlay(root, tutorial); });
    }
}

}  // namespace screens::layers::TutorialStory
