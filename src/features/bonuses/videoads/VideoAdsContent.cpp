/*
 * Builds the reward info popup, its row template and the two teasers in code, and registers the
 * builders under their addresses. Each builder creates the objects and then stores pointers to
 * them in the component that works with them later, so a field not set here is a part that the
 * component skips. The row is not placed in the popup: it is wrapped as a template, which
 * RewardInfoScene copies once per reward.
 */
#include "features/bonuses/videoads/VideoAdsContent.h"

#include <memory>
#include <utility>

#include "content/BoxButton.h"
#include "content/PopupKit.h"
#include "content/SceneSkeleton.h"
#include "features/bonuses/videoads/RewardEntry.h"
#include "features/bonuses/videoads/RewardInfoScene.h"
#include "features/bonuses/videoads/VideoAdsController.h"
#include "features/bonuses/videoads/VideoAdsFeature.h"
#include "features/bonuses/videoads/VideoAdsTeaser.h"
#include "foundation/assets/SkinableImage.h"
#include "foundation/assets/SkinableText.h"
#include "platform/content/BuiltInContent.h"
#include "platform/content/ObjectTemplate.h"
#include "platform/engine/Object.h"
#include "platform/engine/Scene.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "services/ads/VideoAdManager.h"
#include "ui/DefaultButton.h"
#include "ui/LocalizedText.h"
#include "ui/RewardItem.h"

namespace features::bonuses::VideoAds {

namespace {

using platform::engine::Object;

constexpr double EntryWidth = 560;
constexpr double EntryHeight = 44;

// The LocalizedText sits on the same object as the label. It is returned so that the caller can
// wire it into a component, as BuildRewardEntry does for winChance.
ui::LocalizedText& AddText(Object& parent, std::string name, double y, double width,
                           double fontSize, std::string slug) {
    auto& label = content::AddLabel(parent, std::move(name), y, width, fontSize);
    auto& text = label.GetObject().AddComponent<ui::LocalizedText>();
    text.translationSlug = std::move(slug);
    return text;
}

// The row's two parts meet without overlapping. Around the row's centre, the reward is 380 wide at
// -90 and spans -280 to 100; the chance is 180 wide at 190 and spans 100 to 280.
void BuildRewardEntry(Object& root) {
    platform::ui::EnsureRect(root).SetSizeDelta({EntryWidth, EntryHeight});
    auto& entry = root.AddComponent<RewardEntry>();
    Object& reward = content::AddRect(root, "Reward", -90, 0, EntryWidth - 180, EntryHeight);
    auto& item = reward.AddComponent<ui::RewardItem>();
    // The icon's centre is 20 in from the left edge of the 380 wide reward part: -380 / 2 + 20 =
    // -170. The extension below takes the same place and size.
    item.icon =
        &content::AddBox(reward, "Icon", -(EntryWidth - 180) / 2 + 20, 0, 36, 36, {1, 1, 1, 1})
             .AddComponent<foundation::SkinableImage>();
    // 560 - 260 = 300 wide around the centre, so it starts at -150, just right of the icon, which
    // ends at -152.
    item.amount = &content::AddLabel(reward, "Amount", 0, EntryWidth - 260, 24);
    item.extensionContent =
        &content::AddRect(reward, "Extension", -(EntryWidth - 180) / 2 + 20, 0, 36, 36);
    item.showNameAfterAmount = true;
    entry.reward = &item;
    Object& chance = content::AddRect(root, "Chance", EntryWidth / 2 - 90, 0, 180, EntryHeight);
    // RewardEntry::SetData later fills the placeholder "amount" of this text.
    entry.winChance = &AddText(chance, "Text", 0, 180, 24, "ads.rewardinfo_chance");
}

void BuildRewardInfo(platform::engine::Scene& scene) {
    content::SceneSkeleton skeleton = content::MakeSceneSkeleton(scene, "RewardInfo");
    auto& popup = skeleton.root->AddComponent<RewardInfoScene>();
    // Without this template the popup hides its loader but lists nothing.
    popup.rewardEntry = std::make_shared<const platform::content::ObjectTemplate>(
        "RewardEntry", std::string(), &BuildRewardEntry);
    content::BuildPopup(
        *skeleton.canvas,
        {.size = {760, 560},
         .title = content::PopupTitle{.slug = "ads.rewardinfo_title", .y = 230, .width = 640},
         .close = content::PopupCloseButton{.position = {340, 240}}},
        [&popup](Object& window) {
            AddText(window, "Description", 170, 660, 24, "ads.rewardinfo_text");
            // The height is that of five rows, 5 * 44 = 220. The layout group stacks the copies,
            // so the rows carry no position of their own.
            Object& list =
                content::AddRect(window, "RewardList", 0, 20, EntryWidth, 5 * EntryHeight);
            list.AddComponent<platform::ui::VerticalLayoutGroup>().SetSpacing(4);
            popup.rewardList = &list;
            // Lies over the middle of the list, which is empty until the answer comes;
            // RewardInfoScene hides it before adding rows.
            Object& loader = content::AddRect(window, "Loader", 0, 20, EntryWidth, 60);
            AddText(loader, "Text", 0, EntryWidth, 26, "ads.rewardinfo_loading");
            popup.loader = &loader;
            auto& video = content::AddBoxButton<ui::DefaultButton>(window, "VideoButton", 0, -200,
                                                                   320, 80, {0.2, 0.65, 0.3, 1});
            AddText(video.GetObject(), "Text", 0, 300, 28, "ads.rewardinfo_watch");
            // RewardInfoScene::Initialize subscribes to this button's click, so it has to be set
            // by then.
            popup.videoButton = &video;
        });
}

// Both teasers are the same tree in two sizes. The controller must sit on the same object as the
// view, because VideoAdsTeaser::Clicked looks for it there and a tap does nothing without it.
void BuildTeaser(Object& root, double width, double height) {
    platform::ui::EnsureRect(root).SetSizeDelta({width, height});
    root.AddComponent<platform::ui::Image>().SetColor({0.2, 0.45, 0.6, 1});
    root.AddComponent<ui::DefaultButton>();
    root.AddComponent<VideoAdsController>();
    auto& view = root.AddComponent<VideoAdsTeaser>();
    Object& content = content::AddBox(root, "VideoAdsTeaser", 0, 0, width, height, {0, 0, 0, 0});
    view.unlockedContent = &content;
    AddText(content, "Title", 0, width - 10, 20, "videoads.teaser_title");
}

}  // namespace

void RegisterVideoAdsContent(std::vector<std::string> skinLabels) {
    using platform::content::BuiltInContent;
    BuiltInContent::RegisterScene(std::string(services::ads::VideoAdManager::RewardInfoAddress),
                                  skinLabels, &BuildRewardInfo);
    BuiltInContent::RegisterTemplate(content::RegistryAddress(Feature::BarTeaserPath), skinLabels,
                                     [](Object& root) { BuildTeaser(root, 120, 120); });
    // The labels are used three times and moved only in this last call; a registration added after
    // it would get a moved-from list.
    BuiltInContent::RegisterTemplate(content::RegistryAddress(Feature::FeatureTeaserPath),
                                     std::move(skinLabels),
                                     [](Object& root) { BuildTeaser(root, 220, 160); });
}

}  // namespace features::bonuses::VideoAds
