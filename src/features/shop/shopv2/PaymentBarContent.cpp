/*
 * Builds the purchased popup, the bonus popup and the shop's payment bar as object trees, and
 * hands each scene or bar component the objects it drives through its public fields. The popups
 * are registered as builders under their scene addresses, while BuildShopPaymentBar is called with
 * a parent and returns the finished bar. Track, filler and markers share one scale, x from the
 * track's left edge, so TrackWidth and MarkerX have to be changed together.
 */
#include "features/shop/shopv2/PaymentBarContent.h"

#include <string>
#include <utility>

#include "content/BoxButton.h"
#include "content/PopupKit.h"
#include "content/SceneSkeleton.h"
#include "core/scenes/SceneHelper.h"
#include "features/shop/shopv2/Bar.h"
#include "features/shop/shopv2/BarPoint.h"
#include "features/shop/shopv2/BonusCollectScene.h"
#include "features/shop/shopv2/ButtonColor.h"
#include "features/shop/shopv2/PurchasedScene.h"
#include "features/shop/shopv2/ShopBarPoint.h"
#include "features/shop/shopv2/ShopPaymentBar.h"
#include "foundation/assets/SkinableImage.h"
#include "foundation/assets/SkinableText.h"
#include "platform/content/BuiltInContent.h"
#include "platform/engine/Object.h"
#include "platform/engine/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/DefaultButton.h"
#include "ui/LocalizedText.h"
#include "ui/Popup.h"
#include "ui/RewardItem.h"

namespace features::shop::ShopV2 {

namespace {

using platform::engine::Object;
using platform::ui::EnsureRect;

constexpr platform::engine::Color BarColor{0.1, 0.08, 0.22, 1};
constexpr platform::engine::Color TrackColor{0.25, 0.22, 0.35, 1};
constexpr platform::engine::Color FillColor{0.95, 0.7, 0.15, 1};
constexpr double TrackWidth = 620;
// The markers' x from the track's left edge, one per threshold of the backend's bar.
constexpr double MarkerX[] = {140, 360, 580};
// Markers stand 220 apart, so labels of this width leave a gap of 110 between neighbours.
constexpr double RewardItemWidth = 110;

// Returns the LocalizedText and not the label, because the scenes and bars keep that component in
// their fields.
ui::LocalizedText& AddText(Object& parent, std::string name, double y, double width,
                           double fontSize, std::string slug) {
    auto& label = content::AddLabel(parent, std::move(name), y, width, fontSize);
    auto& text = label.GetObject().AddComponent<ui::LocalizedText>();
    text.translationSlug = std::move(slug);
    return text;
}

// A rect anchored at its parent's left edge (x from there), its pivot at its own centre.
Object& AddLeftRect(Object& parent, std::string name, double x, double y, double width,
                    double height) {
    Object& object = content::AddRect(parent, std::move(name), x, y, width, height);
    EnsureRect(object).SetAnchors({0, 0.5}, {0, 0.5});
    return object;
}

// The track of a bar: a background and the filler, whose anchored x is its right edge from
// the track's left edge.
Object& AddTrack(Object& parent) {
    content::AddBox(parent, "Track", 0, 0, TrackWidth, 14, TrackColor);
    Object& filler = content::AddBox(parent, "Filler", 0, 0, TrackWidth, 14, FillColor);
    auto& rect = EnsureRect(filler);
    rect.SetAnchors({0, 0.5}, {0, 0.5});
    // With the pivot on the right edge, moving the box fills the track without resizing it: at x =
    // 0 it lies wholly left of the track, at x = 310 it covers half, and at x = 620 all of it.
    rect.SetPivot({1, 0.5});
    return filler;
}

// Used as a template by both popups. It fills a bare root object, so everything an item needs has
// to be added here.
void BuildRewardItem(Object& root) {
    EnsureRect(root).SetSizeDelta({RewardItemWidth, 120});
    // No icon: the compiled-in skin has no reward pictures.
    auto& item = root.AddComponent<ui::RewardItem>();
    item.amount = &content::AddLabel(root, "Amount", -35, RewardItemWidth, 22);
    item.itemName = &content::AddLabel(root, "Name", -58, RewardItemWidth, 16);
}

Object& AddRewardRow(Object& parent, std::string name, double y) {
    Object& row = content::AddRect(parent, std::move(name), 0, y, 760, 130);
    auto& layout = row.AddComponent<platform::ui::HorizontalLayoutGroup>();
    // Control and expansion are off so that each item keeps the 110 by 120 that BuildRewardItem
    // gives it. Three items then take 330, centred in the row.
    layout.SetChildControlWidth(false);
    layout.SetChildControlHeight(false);
    layout.SetChildForceExpandWidth(false);
    layout.SetChildForceExpandHeight(false);
    layout.SetChildAlignment(platform::ui::TextAnchor::MiddleCenter);
    layout.SetSpacing(0);
    return row;
}

Bar& BuildBar(Object& parent, double y) {
    // The extra 40 leaves 20 on each side of the track. The last marker is centred at 580 and 110
    // wide, so it ends at 635, just inside the root's right edge at 640.
    Object& root = content::AddRect(parent, "PaymentBar", 0, y, TrackWidth + 40, 150);
    auto& bar = root.AddComponent<Bar>();
    Object& track = content::AddRect(root, "Progression", 0, 10, TrackWidth, 14);
    bar.fillerCurrent = &AddTrack(track);
    // Points are appended from left to right, so a point's index is also its threshold's index in
    // MarkerX.
    for (std::size_t i = 0; i < std::size(MarkerX); ++i) {
        Object& object =
            AddLeftRect(track, "Point" + std::to_string(i), MarkerX[i], 0, RewardItemWidth, 100);
        auto& point = object.AddComponent<BarPoint>();
        point.rewardIcon = &content::AddRect(object, "RewardIcon", 0, 30, 40, 40)
                                .AddComponent<foundation::SkinableImage>();
        point.rewardLabel = &content::AddLabel(object, "RewardLabel", 58, RewardItemWidth, 16);
        point.targetPrice = &content::AddLabel(object, "Price", -28, RewardItemWidth, 18);
        point.checkMarkIcon = &content::AddBox(object, "CheckMark", 0, -28, 24, 24, FillColor);
        bar.points.emplace_back(point);
    }
    bar.timeLabel = &AddText(root, "TimeLabel", -55, TrackWidth, 20, "paymentbar.bar_time_still");
    Object& bubble = content::AddBox(track, "InfoPopup", 0, 40, 160, 36, {1, 1, 1, 0.9});
    // Anchored at the left like the filler and the markers, so the same x puts the bubble above
    // them: 360 is the second marker.
    EnsureRect(bubble).SetAnchors({0, 0.5}, {0, 0.5});
    bubble.AddComponent<platform::ui::CanvasGroup>();
    auto& popup = bubble.AddComponent<ui::Popup>();
    // A fade time of zero shows and hides the bubble without a transition.
    popup.fadeTime = 0;
    bar.infoPopup = &popup;
    auto& info = AddText(bubble, "InfoLabel", 0, 150, 16, "paymentbar.bar_info_missing");
    // Black, because the bubble behind the text is almost white. This needs AddLabel to have put a
    // platform::ui::Text on the same object, as the result is used without a test.
    info.GetObject().GetComponent<platform::ui::Text>()->SetColor({0, 0, 0, 1});
    bar.infoPopupLabel = &info;
    return bar;
}

// No close button is given here, unlike in the bonus popup. The popup's own button is handed to
// PurchasedScene through shopButton and gets no handler in this builder.
void BuildPurchasedScene(platform::engine::Scene& scene) {
    content::SceneSkeleton skeleton = content::MakeSceneSkeleton(scene, "Purchased");
    auto& popup = skeleton.root->AddComponent<PurchasedScene>();
    content::BuildPopup(
        *skeleton.canvas,
        {.size = {900, 640},
         .title = content::PopupTitle{.slug = "shop.purchased_title", .y = 280, .width = 800}},
        [&popup](Object& window) {
            // As wide as a full row of MaxGoodsInRow items, which fits only while the row's
            // spacing is 0 and the items are RewardItemWidth wide. It shares y = 160 with the row,
            // so the two have to move together.
            Object& background = content::AddBox(window, "ContentBackground", 0, 160,
                                                 PurchasedScene::MaxGoodsInRow * RewardItemWidth,
                                                 140, {0.2, 0.16, 0.35, 1});
            popup.contentBackground = &background;
            popup.rewards = &AddRewardRow(window, "Rewards", 160);
            popup.rewardItemPrefab = &BuildRewardItem;
            Object& barContent = content::AddRect(window, "PaymentBarContent", 0, -30, 860, 260);
            popup.paymentBarContent = &barContent;
            Object& container =
                content::AddRect(barContent, "PaymentBarContainer", 0, 40, 700, 150);
            popup.paymentBarContainer = &container;
            popup.paymentBar = &BuildBar(container, 0);
            Object& next = content::AddRect(barContent, "NextContainer", 0, -90, 800, 80);
            popup.nextContainer = &next;
            popup.nextRewardText =
                &AddText(next, "NextRewardText", 0, 420, 22, "paymentbar.next_reward_purchased");
            // AddText places by y only, so x is set afterwards. In the 800-wide container the text
            // spans -380 to 40, the item 70 to 150 and the name 170 to 370, so a wider text runs
            // into the item.
            EnsureRect(popup.nextRewardText->GetObject()).SetAnchoredPosition({-170, 0});
            Object& reward = content::AddRect(next, "NextRewardItem", 110, 0, 80, 80);
            popup.nextRewardItem = &reward.AddComponent<ui::RewardItem>();
            popup.nextRewardItemName = &content::AddLabel(next, "NextRewardName", 0, 200, 22);
            EnsureRect(popup.nextRewardItemName->GetObject()).SetAnchoredPosition({270, 0});
            auto& button = content::AddBoxButton<ui::DefaultButton>(window, "PurchasedButton", 0,
                                                                    -260, 300, 80, ButtonColor);
            AddText(button.GetObject(), "Text", 0, 280, 28, "shop.purchased_button");
            popup.shopButton = &button;
        });
}

void BuildBonusScene(platform::engine::Scene& scene) {
    content::SceneSkeleton skeleton = content::MakeSceneSkeleton(scene, "PaymentBarBonus");
    auto& popup = skeleton.root->AddComponent<BonusCollectScene>();
    content::BuildPopup(
        *skeleton.canvas,
        {.size = {860, 480},
         .title = content::PopupTitle{.slug = "paymentbar.bonus_title", .y = 190, .width = 760},
         .close = content::PopupCloseButton{.position = {390, 200}}},
        [&popup](Object& window) {
            AddText(window, "Description", 110, 760, 24, "paymentbar.bonus_desc");
            popup.rewardsContainer = &AddRewardRow(window, "Rewards", -20);
            // The same item builder as in the purchased popup, so a change to it shows in both.
            popup.itemPrefab = &BuildRewardItem;
            auto& collect = content::AddBoxButton<ui::DefaultButton>(window, "CollectButton", 0,
                                                                     -180, 300, 80, ButtonColor);
            AddText(collect.GetObject(), "Text", 0, 280, 28, "paymentbar.bonus_collect");
            // The handler outlives this function, so it holds a Ref and not the popup reference
            // that the enclosing lambda captures.
            platform::engine::Ref<BonusCollectScene> self(popup);
            collect.Clicked.Subscribe([self] {
                if (auto* target = self.Get()) {
                    target->CloseSceneAndGoBack();
                }
            });
        });
}

}  // namespace

// The bar is built in its folded state, and the root already has the unfolded size of 900 by 150,
// so unfolding stays within the root. The caller's parent holds the tree; the returned reference
// is to the component on it.
ShopPaymentBar& BuildShopPaymentBar(Object& parent, double y) {
    Object& root = content::AddRect(parent, "PaymentBar", 0, y, 900, 150);
    auto& bar = root.AddComponent<ShopPaymentBar>();
    // The starting geometry is written twice: the background below is made at this position and
    // size, and the mask and holder at the y of collapsedProgressPos. Change one without the other
    // and the bar first appears in a shape that differs from its folded one.
    bar.collapsedPos = {0, 0};
    bar.collapsedSize = {560, 110};
    bar.expandedPos = {0, -10};
    bar.expandedSize = {900, 150};
    bar.collapsedProgressPos = {0, -8};
    bar.expandedProgressPos = {0, -20};
    bar.settings = {{0, 120, 0}, {1, 0, 110}, {2, -120, 220}, {-1, -120, 220}};
    Object& background = content::AddBox(root, "Background", 0, 0, 560, 110, BarColor);
    bar.targetBackground = &background;
    Object& mask = content::AddRect(root, "ProgressMask", 0, -8, 540, 80);
    bar.progressMask = &mask.AddComponent<platform::ui::RectMask2D>();
    // A child of the mask, and parent of the track, the filler and the markers. Moving the holder
    // therefore shifts them as one, and the mask clips them together.
    Object& holder = content::AddRect(mask, "ProgressionHolder", 0, -8, TrackWidth, 14);
    bar.progressionHolder = &holder;
    bar.fillerCurrent = &AddTrack(holder);
    for (std::size_t i = 0; i < std::size(MarkerX); ++i) {
        // Narrower than in the popup's bar, at the same MarkerX positions, so both bars place a
        // threshold at the same share of the track. These markers have no reward label or check
        // mark.
        Object& object = AddLeftRect(holder, "Point" + std::to_string(i), MarkerX[i], 0, 90, 60);
        auto& point = object.AddComponent<ShopBarPoint>();
        point.rewardIcon = &content::AddRect(object, "RewardIcon", 0, 22, 32, 32)
                                .AddComponent<foundation::SkinableImage>();
        point.targetPrice = &content::AddLabel(object, "Price", -22, 90, 16);
        bar.points.emplace_back(point);
    }
    bar.monthlyBonusTxt =
        &AddText(root, "MonthlyBonus", 36, 540, 20, "paymentbar.bar_bonus_title_time");
    // Starts at the folded height that ShopPaymentBar defines, to match the rest of the folded
    // geometry. The CanvasGroup lets this line's opacity be changed apart from the rest of the
    // bar.
    auto& next = AddText(root, "NextRewards", ShopPaymentBar::NextLineCollapsedY, 860, 20,
                         "paymentbar.next_reward");
    next.GetObject().AddComponent<platform::ui::CanvasGroup>();
    bar.nextRewards = &next;
    root.AddComponent<ui::RayCastTarget>();
    // The button sits on the root and not on the background, so the tap belongs to the whole bar.
    // The handler resolves its Ref on each tap and does nothing once the bar is gone.
    auto& tap = root.AddComponent<platform::ui::Button>();
    platform::engine::Ref<ShopPaymentBar> self(bar);
    tap.OnClick.Subscribe([self] {
        if (auto* target = self.Get()) {
            target->ToggleBar();
        }
    });
    return bar;
}

void RegisterPaymentBarContent(std::vector<std::string> skinLabels) {
    using platform::content::BuiltInContent;
    // The labels are copied for the first scene and moved for the last. A registration added after
    // the move would get a vector in an unspecified state, so new ones go before it.
    BuiltInContent::RegisterScene(std::string(core::scenes::SceneHelper::PurchasedSceneAddress),
                                  skinLabels, &BuildPurchasedScene);
    BuiltInContent::RegisterScene(
        std::string(core::scenes::SceneHelper::PaymentBarBonusSceneAddress), std::move(skinLabels),
        &BuildBonusScene);
}

}  // namespace features::shop::ShopV2
