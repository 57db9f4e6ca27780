/*
 * Registers the mailbox's built-in content: the popup scene through RegisterMailboxSceneContent,
 * and the bar teaser as a template whose builder fills a given root object. The builder creates
 * the children and hands the badge to the BarTeaser component.
 */
#include "features/social/mailbox/MailboxContent.h"

#include <utility>

#include "content/SceneSkeleton.h"
#include "features/social/mailbox/BarTeaser.h"
#include "features/social/mailbox/MailboxFeature.h"
#include "features/social/mailbox/MailboxSceneContent.h"
#include "foundation/assets/SkinableText.h"
#include "platform/content/BuiltInContent.h"
#include "platform/engine/Object.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "ui/DefaultButton.h"
#include "ui/LocalizedText.h"

namespace features::social::Mailbox {

namespace {

using platform::engine::Object;

void BuildBarTeaser(Object& root) {
    platform::ui::EnsureRect(root).SetSizeDelta({120, 120});
    root.AddComponent<platform::ui::Image>().SetColor({0.85, 0.65, 0.2, 1});
    root.AddComponent<ui::DefaultButton>();
    auto& view = root.AddComponent<Teasers::BarTeaser>();
    // The slot sizes the teaser: the content follows it, the badge keeps to its corner.
    Object& content = content::AddBox(root, "MailboxBarTeaser", 0, 0, 120, 120, {0, 0, 0, 0});
    // Replaces the fixed 120 x 120 of AddBox, so the content takes the size of its parent.
    platform::ui::EnsureRect(content).StretchToParent();
    content::AddLabel(content, "Title", 0, 110, 22)
        .GetObject()
        .AddComponent<ui::LocalizedText>()
        .translationSlug = "mailbox.title";
    Object& badge = content::AddBox(content, "Badge", 0, 0, 30, 30, {0.9, 0.1, 0.1, 1});
    platform::ui::EnsureRect(badge).SetPlacement({1, 1}, {1, 1}, {-20, -20}, {30, 30});
    // The badge starts hidden; whoever holds the view's badge pointer has to activate it.
    badge.SetActive(false);
    view.badge = &badge;
}

}  // namespace

void RegisterMailboxContent(std::vector<std::string> skinLabels) {
    // Has to come first: the next call moves the labels away, and the scene content would then
    // find them gone.
    RegisterMailboxSceneContent(skinLabels);
    platform::content::BuiltInContent::RegisterTemplate(
        content::RegistryAddress(Feature::FeatureBarTeaserAddress), std::move(skinLabels),
        &BuildBarTeaser);
}

}  // namespace features::social::Mailbox
