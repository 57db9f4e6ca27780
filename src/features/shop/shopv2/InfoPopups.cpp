#include "features/shop/shopv2/InfoPopups.h"

#include "content/BoxButton.h"
#include "content/PopupKit.h"
#include "content/SceneSkeleton.h"
#include "features/shop/shopv2/HighrollerShopCard.h"
#include "foundation/assets/SkinableText.h"
#include "platform/content/BuiltInContent.h"
#include "platform/engine/Object.h"
#include "platform/engine/Scene.h"
#include "services/ads/VideoAdManager.h"
#include "ui/DefaultButton.h"
#include "ui/LocalizedText.h"

namespace features::shop::ShopV2 {

namespace {

using platform::engine::Object;

void AddText(Object& parent, std::string name, double y, double fontSize, std::string slug) {
    auto& label = content::AddLabel(parent, std::move(name), y, 660, fontSize);
    label.GetObject().AddComponent<ui::LocalizedText>().translationSlug = std::move(slug);
}

void BuildHighrollerInfo(platform::engine::Scene& scene) {
    content::SceneSkeleton skeleton = content::MakeSceneSkeleton(scene, "HighrollerInfo");
    skeleton.root->AddComponent<HighrollerInfoScene>();
    content::BuildPopup(
        *skeleton.canvas,
        {.size = {760, 480},
         .title = content::PopupTitle{.slug = "highroller.info_title", .y = 180, .width = 640},
         .close = content::PopupCloseButton{.position = {340, 200}}},
        [](Object& window) { AddText(window, "Description", 0, 26, "highroller.info_text"); });
}

void BuildRewardInfo(platform::engine::Scene& scene) {
    content::SceneSkeleton skeleton = content::MakeSceneSkeleton(scene, "RewardInfo");
    auto& popup = skeleton.root->AddComponent<RewardInfoScene>();
    content::BuildPopup(
        *skeleton.canvas,
        {.size = {760, 480},
         .title = content::PopupTitle{.slug = "ads.rewardinfo_title", .y = 180, .width = 640},
         .close = content::PopupCloseButton{.position = {340, 200}}},
        [&popup](Object& window) {
            AddText(window, "Description", 40, 26, "ads.rewardinfo_text");
            auto& watch = content::AddBoxButton<ui::DefaultButton>(window, "WatchButton", 0, -140,
                                                                   320, 80, {0.2, 0.65, 0.3, 1});
            AddText(watch.GetObject(), "Text", 0, 28, "ads.rewardinfo_watch");
            popup.watchButton = &watch;
        });
}

}  // namespace

void RewardInfoScene::Initialize(const core::scenes::SceneParameter&) {
    if (auto* button = watchButton.Get()) {
        platform::engine::Ref<RewardInfoScene> self(this);
        button->Clicked.Subscribe([self] {
            if (auto* popup = self.Get()) {
                popup->OnTapWatchButton();
            }
        });
    }
}

void RewardInfoScene::OnTapWatchButton() {
    CloseScene();
    if (auto* ads = services::ads::VideoAdManager::Running()) {
        ads->StartRewardedVideo(services::ads::VideoAdManager::PlacementType::Default, true);
    }
}

void RegisterInfoPopupsContent(std::vector<std::string> skinLabels) {
    using platform::content::BuiltInContent;
    BuiltInContent::RegisterScene(std::string(HighrollerShopCard::HighrollerInfoSceneAddress),
                                  skinLabels, &BuildHighrollerInfo);
    BuiltInContent::RegisterScene(std::string(services::ads::VideoAdManager::RewardInfoAddress),
                                  std::move(skinLabels), &BuildRewardInfo);
}

}  // namespace features::shop::ShopV2
