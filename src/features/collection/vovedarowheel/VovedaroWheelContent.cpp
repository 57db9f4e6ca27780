#include "features/collection/vovedarowheel/VovedaroWheelContent.h"

#include <utility>

#include "content/SceneSkeleton.h"
#include "features/collection/vovedarowheel/FeatureTeaser.h"
#include "features/collection/vovedarowheel/VovedaroWheelFeature.h"
#include "foundation/assets/SkinableText.h"
#include "platform/content/BuiltInContent.h"
#include "platform/engine/Object.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "ui/DefaultButton.h"
#include "ui/LocalizedText.h"

namespace features::collection::VovedaroWheel {

namespace {

using platform::engine::Object;

void BuildTeaser(Object& root) {
    constexpr double width = 220;
    constexpr double height = 160;
    platform::ui::EnsureRect(root).SetSizeDelta({width, height});
    root.AddComponent<platform::ui::Image>().SetColor({0.35, 0.15, 0.45, 1});
    root.AddComponent<ui::DefaultButton>();
    auto& view = root.AddComponent<FeatureTeaser>();
    Object& content =
        content::AddBox(root, "FortuneWheelTeaser", 0, 0, width, height, {0, 0, 0, 0});
    content::AddLabel(content, "Title", 0, width - 10, 22)
        .GetObject()
        .AddComponent<ui::LocalizedText>()
        .translationSlug = "vovedaro-wheel.teaser_title";
    Object& badge = content::AddBox(content, "Badge", width / 2 - 15, height / 2 - 15, 30, 30,
                                    {0.9, 0.1, 0.1, 1});
    badge.SetActive(false);
    view.badge = &badge;
}

}  // namespace

void RegisterVovedaroWheelContent(std::vector<std::string> skinLabels) {
    using platform::content::BuiltInContent;
    BuiltInContent::RegisterTemplate(content::RegistryAddress(Feature::FeatureTeaserAddress),
                                     std::move(skinLabels), &BuildTeaser);
}

}  // namespace features::collection::VovedaroWheel
