/*
 * Registers templates that build the two teasers in code, along with the scene content, under the
 * given skin labels. Both teasers share BuildTeaser and differ only in address, name and size; the
 * feature later drives the FeatureTeaser component placed on their root.
 */
#include "features/social/halloffame/HallOfFameContent.h"

#include <utility>

#include "content/SceneSkeleton.h"
#include "features/social/halloffame/FeatureTeaser.h"
#include "features/social/halloffame/HallOfFameFeature.h"
#include "features/social/halloffame/HallOfFameSceneContent.h"
#include "foundation/assets/SkinableText.h"
#include "platform/content/BuiltInContent.h"
#include "platform/engine/Object.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "ui/DefaultButton.h"
#include "ui/LocalizedText.h"

namespace features::social::HallOfFame {

namespace {

using platform::engine::Object;

// Wires the built objects into the FeatureTeaser on the root: the content box becomes its
// unlockedContent and the red box its badge. The title takes its text from a translation slug, so
// the label is created without one.
void BuildTeaser(Object& root, const char* name, double width, double height) {
    platform::ui::EnsureRect(root).SetSizeDelta({width, height});
    root.AddComponent<platform::ui::Image>().SetColor({0.55, 0.4, 0.1, 1});
    root.AddComponent<ui::DefaultButton>();
    auto& view = root.AddComponent<FeatureTeaser>();
    Object& content = content::AddBox(root, name, 0, 0, width, height, {0, 0, 0, 0});
    view.unlockedContent = &content;
    content::AddLabel(content, "Title", 0, width - 10, 22)
        .GetObject()
        .AddComponent<ui::LocalizedText>()
        .translationSlug = "halloffame.title";
    // The offset follows the teaser's size: 45, 45 for the 120 by 120 bar and 95, 65 for the 220
    // by 160 one.
    Object& badge = content::AddBox(content, "Badge", width / 2 - 15, height / 2 - 15, 30, 30,
                                    {0.9, 0.1, 0.1, 1});
    // Starts hidden; FeatureTeaser::Initialize sets the real visibility.
    badge.SetActive(false);
    view.badge = &badge;
}

}  // namespace

void RegisterHallOfFameContent(std::vector<std::string> skinLabels) {
    using platform::content::BuiltInContent;
    // The labels are needed three times, so only the last registration may move them; moving
    // earlier would leave the later ones without labels.
    RegisterHallOfFameSceneContent(skinLabels);
    BuiltInContent::RegisterTemplate(
        content::RegistryAddress(Feature::BarTeaserAddress), skinLabels,
        [](Object& root) { BuildTeaser(root, "HallOfFameBarTeaser", 120, 120); });
    BuiltInContent::RegisterTemplate(
        content::RegistryAddress(Feature::FeatureTeaserAddress), std::move(skinLabels),
        [](Object& root) { BuildTeaser(root, "HallOfFameFeatureTeaser", 220, 160); });
}

}  // namespace features::social::HallOfFame
