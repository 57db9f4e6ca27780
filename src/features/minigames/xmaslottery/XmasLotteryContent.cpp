/*
 * Builds the lottery's main, lose, win and equip scenes in code. RegisterXmasLotteryContent ties
 * each scene address to a builder, and each builder makes a scene skeleton, adds the controller to
 * its root and lays out the views inside a popup window. The builders also fill the Ref fields
 * that the controllers and views read, so a field left out here is an empty Ref there. Button
 * handlers capture a Ref by value, since they run after the builder has returned and its locals
 * are gone.
 */
#include "features/minigames/xmaslottery/XmasLotteryContent.h"

#include <string>
#include <utility>

#include "content/BoxButton.h"
#include "content/PopupKit.h"
#include "content/SceneSkeleton.h"
#include "features/bonuses/useractions/UserActionsEvent.h"
#include "features/minigames/xmaslottery/CosmeticRewardItem.h"
#include "features/minigames/xmaslottery/EquipCosmeticScene.h"
#include "features/minigames/xmaslottery/HelpView.h"
#include "features/minigames/xmaslottery/HomeView.h"
#include "features/minigames/xmaslottery/LoseScene.h"
#include "features/minigames/xmaslottery/MainScene.h"
#include "features/minigames/xmaslottery/RewardDetailsView.h"
#include "features/minigames/xmaslottery/RewardsGroup.h"
#include "features/minigames/xmaslottery/SelectRewardView.h"
#include "features/minigames/xmaslottery/WinScene.h"
#include "features/minigames/xmaslottery/XmasLotteryEvent.h"
#include "features/profile/legacy/AvatarRewardPrefab.h"
#include "foundation/assets/SkinableText.h"
#include "platform/content/BuiltInContent.h"
#include "platform/device/animation/SkeletonAnimation.h"
#include "platform/device/animation/SkeletonData.h"
#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Scene.h"
#include "platform/ui/RectTransform.h"
#include "ui/DefaultButton.h"
#include "ui/LocalizedText.h"
#include "ui/RemoteImage.h"
#include "ui/RewardItem.h"

namespace features::minigames::XmasLottery {

namespace {

using platform::engine::Object;
using platform::engine::Ref;

// kWindow fills the popup windows, kPanel the boxes and group buttons inside them, kButton the
// text buttons.
constexpr platform::engine::Color kWindow{0.45, 0.08, 0.12, 1};
constexpr platform::engine::Color kPanel{0.3, 0.05, 0.1, 1};
constexpr platform::engine::Color kButton{0.2, 0.6, 0.3, 1};
// WinScene asks for the animation by the name "animation", so the key here and the name there must
// change together.
constexpr const char* kWinSkeleton =
    R"({"skeleton": "xmaslottery-win", "animations": {"animation": {"duration": 2.0}}})";

// Puts a LocalizedText on the label's own object; slug is a translation key, not the text to show.
ui::LocalizedText& AddText(Object& parent, std::string name, double y, double width, double size,
                           std::string slug) {
    auto& text = content::AddLabel(parent, std::move(name), y, width, size)
                     .GetObject()
                     .AddComponent<ui::LocalizedText>();
    text.translationSlug = std::move(slug);
    return text;
}

// Adds a button 60 high with its text as a child 20 narrower, so a 260 wide button gets a 240 wide
// text. Clicked keeps the action, so it must not capture a builder's locals by reference.
template <class Action>
ui::DefaultButton& AddButton(Object& parent, std::string name, double x, double y, double width,
                             std::string slug, Action action) {
    auto& button =
        content::AddBoxButton<ui::DefaultButton>(parent, std::move(name), x, y, width, 60, kButton);
    AddText(button.GetObject(), "Text", 0, width - 20, 22, std::move(slug));
    button.Clicked.Subscribe(std::move(action));
    return button;
}

// The Extension child has the same 110 by 110 size as the item and is handed to it as
// extensionContent.
ui::RewardItem& AddRewardItem(Object& parent, std::string name, double x, double y) {
    Object& object = content::AddRect(parent, std::move(name), x, y, 110, 110);
    auto& item = object.AddComponent<ui::RewardItem>();
    item.extensionContent = &content::AddRect(object, "Extension", 0, 0, 110, 110);
    return item;
}

// The picture component and its RemoteImage share one square object, so size is both width and
// height.
profile::Profile::AvatarRewardPrefab& AddAvatar(Object& parent, std::string name, double x,
                                                double y, double size) {
    Object& object = content::AddRect(parent, std::move(name), x, y, size, size);
    auto& picture = object.AddComponent<profile::Profile::AvatarRewardPrefab>();
    picture.image = &object.AddComponent<ui::RemoteImage>();
    return picture;
}

// The skeleton's root takes the controller and its canvas the popup. The content callback sets
// main.home and main.help, the two fields MainScene::Initialize reads.
void BuildMainScene(platform::engine::Scene& scene) {
    content::SceneSkeleton skeleton = content::MakeSceneSkeleton(scene, "XmasLottery");
    auto& main = skeleton.root->AddComponent<MainScene>();
    const Ref<MainScene> to(main);
    content::BuildPopup(
        *skeleton.canvas,
        {.size = {900, 640},
         .color = kWindow,
         .title = content::PopupTitle{.slug = "xmaslottery.title", .y = 280, .width = 700},
         .close = content::PopupCloseButton{.position = {410, 280}}},
        [&](Object& window) {
            Object& home = content::AddRect(window, "HomeView", 0, -20, 860, 520);
            auto& homeView = home.AddComponent<HomeView>();
            AddText(home, "Amount label", 120, 700, 24, "xmaslottery.amount");
            homeView.amountTxt = &content::AddLabel(home, "Amount", 60, 500, 48);
            // The handler reads help through the scene at the moment of the tap, so it does not
            // matter that main.help is assigned further down.
            AddButton(home, "HelpButton", -200, -180, 260, "xmaslottery.rules", [to] {
                if (auto* shown = to.Get(); shown && shown->help) {
                    shown->help->FadeIn();
                }
            });
            AddButton(home, "ShopButton", 200, -180, 260, "xmaslottery.shop", [to] {
                if (auto* shown = to.Get()) {
                    shown->ToTheShop();
                }
            });
            main.home = &homeView;

            // Takes the same place and size as the home view, which is not hidden while help
            // shows; back therefore only has to fade help out.
            Object& help = content::AddBox(window, "HelpView", 0, -20, 860, 520, kPanel);
            auto& helpView = help.AddComponent<HelpView>();
            AddText(help, "Rules", 80, 760, 22, "xmaslottery.rules_text");
            const Ref<HelpView> rules(helpView);
            AddButton(help, "TermsButton", -200, -180, 260, "xmaslottery.terms", [rules] {
                if (auto* shown = rules.Get()) {
                    shown->OnTapConditions();
                }
            });
            AddButton(help, "BackButton", 200, -180, 260, "xmaslottery.back", [rules] {
                if (auto* shown = rules.Get()) {
                    shown->FadeOut();
                }
            });
            main.help = &helpView;
        });
}

// The whole group is one button, so a tap on it reaches OnTap and raises the static
// RewardsGroup::OnClick with this group.
RewardsGroup& BuildGroup(Object& parent, std::string name, double x) {
    auto& button =
        content::AddBoxButton<ui::DefaultButton>(parent, std::move(name), x, 0, 250, 300, kPanel);
    Object& root = button.GetObject();
    auto& group = root.AddComponent<RewardsGroup>();
    group.animated = &root;
    group.profilePic = &AddAvatar(root, "ProfilePic", 0, 80, 100);
    group.hatImg = &AddRewardItem(root, "Hat", -70, -60);
    group.frameImg = &AddRewardItem(root, "Frame", 0, -60);
    group.effectImg = &AddRewardItem(root, "Effect", 70, -60);
    button.Clicked.Subscribe([to = Ref<RewardsGroup>(group)] {
        if (auto* shown = to.Get()) {
            shown->OnTap();
        }
    });
    return group;
}

// The type decides what the item holds: ProfilePic gets an avatar, other types a reward item, and
// the field for the other kind is not set. RewardDetailsView::ItemOf looks items up by this type
// and uses the first of each.
CosmeticRewardItem& BuildDetailsItem(Object& parent, std::string name, double x,
                                     CosmeticsTypes type) {
    Object& root = content::AddRect(parent, std::move(name), x, 40, 160, 160);
    auto& item = root.AddComponent<CosmeticRewardItem>();
    item.type = type;
    // The visuals hang under this child, while RewardDetailsView computes the start of the fly-in
    // against the root.
    Object& animated = content::AddRect(root, "Animated", 0, 0, 160, 160);
    item.animated = &animated;
    if (type == CosmeticsTypes::ProfilePic) {
        item.avatarImage = &AddAvatar(animated, "Avatar", 0, 0, 150);
    } else {
        item.rewardItem = &AddRewardItem(animated, "RewardItem", 0, 0);
    }
    return item;
}

// Puts the group choice and the details of the chosen group into one window, at the same place and
// size. Unlike the main scene's popup, this one names no close button.
void BuildLoseScene(platform::engine::Scene& scene) {
    content::SceneSkeleton skeleton = content::MakeSceneSkeleton(scene, "XmasLotteryLose");
    auto& lose = skeleton.root->AddComponent<LoseScene>();
    const Ref<LoseScene> to(lose);
    content::BuildPopup(
        *skeleton.canvas,
        {.size = {960, 640},
         .color = kWindow,
         .title = content::PopupTitle{.slug = "xmaslottery.lose_title", .y = 280, .width = 760}},
        [&](Object& window) {
            Object& select = content::AddRect(window, "SelectRewardView", 0, -30, 920, 520);
            auto& selectView = select.AddComponent<SelectRewardView>();
            AddText(select, "Hint", 210, 800, 22, "xmaslottery.choose_group");
            // Groups are 250 wide and 300 apart, which leaves 50 between neighbours.
            // SelectRewardView fills them in this order, group1 with the first entry.
            selectView.group1 = &BuildGroup(select, "Group1", -300);
            selectView.group2 = &BuildGroup(select, "Group2", 0);
            selectView.group3 = &BuildGroup(select, "Group3", 300);
            lose.selectReward = &selectView;

            Object& details =
                content::AddBox(window, "RewardDetailsView", 0, -30, 920, 520, kPanel);
            auto& detailsView = details.AddComponent<RewardDetailsView>();
            // List order sets the fly-in order, last first: with the default delay of 0.2, Effect
            // starts after 0.2, Frame after 0.4, Hat after 0.6 and ProfilePic after 0.8. Braced
            // initialisers are evaluated left to right, so the objects are also created in this
            // order.
            detailsView.rewards = {
                &BuildDetailsItem(details, "ProfilePicItem", -300, CosmeticsTypes::ProfilePic),
                &BuildDetailsItem(details, "HatItem", -100, CosmeticsTypes::Hat),
                &BuildDetailsItem(details, "FrameItem", 100, CosmeticsTypes::Frame),
                &BuildDetailsItem(details, "EffectItem", 300, CosmeticsTypes::Effect)};
            const Ref<RewardDetailsView> view(detailsView);
            detailsView.collectBtn =
                &AddButton(details, "CollectButton", 150, -190, 260, "xmaslottery.collect", [view] {
                    if (auto* shown = view.Get()) {
                        shown->OnTapCollect();
                    }
                });
            // Back calls the scene, which holds both views, whereas collect calls the details
            // view, which holds the target group.
            AddButton(details, "BackButton", -150, -190, 260, "xmaslottery.back", [to] {
                if (auto* shown = to.Get()) {
                    shown->BackToSelectRewardView();
                }
            });
            lose.rewardDetails = &detailsView;
        });
}

// Gives WinScene the animation and the prize box it swaps between. Their visibility is not set
// here: WinScene::Initialize hides the prize and activates the animation.
void BuildWinScene(platform::engine::Scene& scene) {
    content::SceneSkeleton skeleton = content::MakeSceneSkeleton(scene, "XmasLotteryWin");
    auto& win = skeleton.root->AddComponent<WinScene>();
    content::BuildPopup(
        *skeleton.canvas,
        {.size = {800, 560},
         .color = kWindow,
         .title = content::PopupTitle{.slug = "xmaslottery.win_title", .y = 240, .width = 700}},
        [&](Object& window) {
            Object& animation = content::AddRect(window, "WinAnimation", 0, 0, 400, 400);
            win.winAnimation = &animation.AddComponent<platform::device::SkeletonAnimation>(
                platform::device::SkeletonData::Parse(kWinSkeleton));
            Object& reward = content::AddBox(window, "RewardImage", 0, -20, 300, 300, kPanel);
            AddText(reward, "Prize", 0, 280, 26, "xmaslottery.win_prize");
            win.rewardImg = &reward;
        });
}

// Lays out the same four kinds of reward as a group view, under the same field names, but sets no
// reward; the buttons hand the player's answer to OnTapYes or OnTapNo.
void BuildEquipScene(platform::engine::Scene& scene) {
    content::SceneSkeleton skeleton = content::MakeSceneSkeleton(scene, "XmasLotteryEquip");
    auto& equip = skeleton.root->AddComponent<EquipCosmeticScene>();
    const Ref<EquipCosmeticScene> to(equip);
    content::BuildPopup(
        *skeleton.canvas,
        {.size = {720, 520},
         .color = kWindow,
         .title = content::PopupTitle{.slug = "xmaslottery.equip_title", .y = 210, .width = 620}},
        [&](Object& window) {
            equip.profilePic = &AddAvatar(window, "ProfilePic", -240, 40, 120);
            equip.hatImg = &AddRewardItem(window, "Hat", -80, 40);
            equip.frameImg = &AddRewardItem(window, "Frame", 70, 40);
            equip.effectImg = &AddRewardItem(window, "Effect", 220, 40);
            AddText(window, "Question", -90, 620, 22, "xmaslottery.equip_question");
            AddButton(window, "YesButton", 140, -180, 220, "xmaslottery.yes", [to] {
                if (auto* shown = to.Get()) {
                    shown->OnTapYes();
                }
            });
            AddButton(window, "NoButton", -140, -180, 220, "xmaslottery.no", [to] {
                if (auto* shown = to.Get()) {
                    shown->OnTapNo();
                }
            });
        });
}

}  // namespace

// Only pairs addresses with builder functions; no scene is built in this call. The main address
// comes from this namespace's Event, lose and win from the user-actions Event, and equip from
// LoseScene, so an address changed in one of those classes carries over without an edit here.
void RegisterXmasLotteryContent(std::vector<std::string> skinLabels) {
    using platform::content::BuiltInContent;
    namespace UserActions = bonuses::UserActions;
    BuiltInContent::RegisterScene(content::RegistryAddress(Event::MainSceneAddress), skinLabels,
                                  &BuildMainScene);
    BuiltInContent::RegisterScene(content::RegistryAddress(UserActions::Event::LoseSceneAddress),
                                  skinLabels, &BuildLoseScene);
    BuiltInContent::RegisterScene(content::RegistryAddress(UserActions::Event::WinSceneAddress),
                                  skinLabels, &BuildWinScene);
    // skinLabels is moved in this last call, after three that pass it unmoved; a registration
    // added below would get a moved-from vector.
    BuiltInContent::RegisterScene(content::RegistryAddress(LoseScene::EquipCosmeticsAddress),
                                  std::move(skinLabels), &BuildEquipScene);
}

}  // namespace features::minigames::XmasLottery
