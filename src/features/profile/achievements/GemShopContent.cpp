/*
 * Builds the gem shop popup and its item cards in code and registers the popup under its scene
 * address. Each builder creates the object tree, adds the components and stores references to them
 * in the popup or card, which later fills and switches them. Buttons are wired here to methods of
 * that popup or card through AddButton. Faces and overlays that a card opens on demand are created
 * inactive.
 */
#include "features/profile/achievements/GemShopContent.h"

#include <utility>

#include "content/BoxButton.h"
#include "content/PopupKit.h"
#include "content/SceneSkeleton.h"
#include "features/profile/achievements/AchievementPopupsContent.h"
#include "features/profile/achievements/AchievementsFeature.h"
#include "features/profile/achievements/ShopItemPrefab.h"
#include "features/profile/achievements/ShopPopupScene.h"
#include "foundation/assets/SkinableImage.h"
#include "foundation/assets/SkinableText.h"
#include "platform/content/BuiltInContent.h"
#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Scene.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "ui/DefaultButton.h"
#include "ui/LocalizedText.h"
#include "ui/RewardItem.h"
#include "ui/layout/ImageFX.h"

namespace features::profile::Achievements {

namespace {

using platform::engine::Color;
using platform::engine::Object;
using platform::engine::Ref;
using platform::ui::EnsureRect;

constexpr Color Panel{0.12, 0.1, 0.22, 1};
constexpr Color CardColor{0.28, 0.22, 0.45, 1};
constexpr Color Face{0.2, 0.16, 0.34, 1};
constexpr Color Green{0.2, 0.6, 0.3, 1};
constexpr Color GemShopContentGrey{0.4, 0.4, 0.45, 1};
constexpr Color Red{0.7, 0.2, 0.2, 1};
// Size of a card; the inner boxes and labels derive their widths from it, so a change here carries
// through, while the fixed x and y positions do not move along.
constexpr double Width = 260;
constexpr double Height = 380;

// Puts the translation component on the label's own object and returns it, so that a caller can
// keep it, as the refresh timer and the rank text do.
ui::LocalizedText& Localized(foundation::SkinableText& label, std::string slug) {
    auto& text = label.GetObject().AddComponent<ui::LocalizedText>();
    text.translationSlug = std::move(slug);
    return text;
}

// Makes a button 56 high whose press calls a method of the owner. The label is 10 narrower than
// the button, so a width of 120 leaves 110 for the text.
template <class Owner, class Method>
ui::DefaultButton& AddButton(Object& parent, std::string name, double x, double y, double width,
                             const std::string& slug, Color color, Owner& owner, Method method) {
    auto& button =
        content::AddBoxButton<ui::DefaultButton>(parent, std::move(name), x, y, width, 56, color);
    // An empty slug makes a button without a caption, as for the info button and for the price
    // button, which gets its own price boxes.
    if (!slug.empty()) {
        Localized(content::AddLabel(button.GetObject(), "Text", 0, width - 10, 20), slug);
    }
    // The handler keeps a Ref and not the owner's address, so a press after the owner is gone does
    // nothing.
    const Ref<Owner> target(owner);
    button.Clicked.Subscribe([target, method] {
        if (auto* o = target.Get()) {
            (o->*method)();
        }
    });
    return button;
}

void BuildShopPopup(platform::engine::Scene& scene) {
    content::SceneSkeleton skeleton = content::MakeSceneSkeleton(scene, "ShopPopupScene");
    auto& popup = skeleton.root->AddComponent<ShopPopupScene>();
    // Hands the popup the card builder itself; no card is created while the popup is built.
    popup.shopItemPrefab = &BuildShopItem;
    content::BuildPopup(
        *skeleton.canvas,
        {.size = {1400, 760},
         .color = Panel,
         .title = content::PopupTitle{.slug = "achievements.shop", .y = 330, .width = 600},
         .close = content::PopupCloseButton{.position = {660, 330}}},
        [&popup](Object& window) {
            Object& gems = content::AddRect(window, "GemsBar", -450, 330, 300, 60);
            popup.gemsBar = &gems.AddComponent<platform::ui::HorizontalLayoutGroup>();
            popup.gemAmountText = &content::AddLabel(gems, "GemAmount", 0, 280, 30);
            Object& rank = content::AddRect(window, "RankBar", 450, 330, 200, 60);
            popup.rankBar = &rank.AddComponent<platform::ui::HorizontalLayoutGroup>();
            // The row is 20 higher than a card. At full width four cards take 4 * 260 + 3 * 20 =
            // 1100 of its 1320.
            Object& items = content::AddRect(window, "Items", 0, -20, 1320, Height + 20);
            auto& row = items.AddComponent<platform::ui::HorizontalLayoutGroup>();
            row.SetSpacing(20);
            popup.scrollContentView = &items;
            auto& timer = content::AddLabel(window, "NextRefresh", -300, 800, 22);
            // Two lines: the text, then the countdown.
            EnsureRect(timer.GetObject()).SetSizeDelta({800, 80});
            popup.nextRefreshTimer = &Localized(timer, "achievements.shop_refresh");
            AddButton(window, "ShopHelpButton", 560, -320, 120, "achievements.help",
                      GemShopContentGrey, popup, &ShopPopupScene::OnPressInfoButton);
        });
}

// A face has the full size of the card and starts inactive, so a new card opens on its content
// view.
Object& AddFace(Object& root, std::string name) {
    Object& face = content::AddBox(root, std::move(name), 0, 0, Width, Height, Face);
    face.SetActive(false);
    return face;
}

}  // namespace

// Builds one card under the parent and returns it with its references set but without item data.
// The order matters where a reference is taken from an object: the object and its component must
// exist first.
ShopItemPrefab& BuildShopItem(Object& parent) {
    Object& root = content::AddBox(parent, "ShopItem", 0, 0, Width, Height, CardColor);
    auto& card = root.AddComponent<ShopItemPrefab>();
    auto& effect = root.AddComponent<ui::ImageFX>();
    effect.effect = ui::ImageFX::Effect::Shine;
    // Keeps the shine from starting by itself when the card wakes.
    effect.tweenOnAwake = false;
    card.cardBackground = &effect;
    Object& contentView = content::AddRect(root, "Content", 0, 0, Width, Height);
    card.contentView = &contentView;

    Object& reward = content::AddRect(contentView, "Reward", 0, 60, 160, 130);
    // Must come before the GetComponent below, because the RewardItem is not added here but
    // expected from this call.
    BuildRewardObject(reward);
    card.rewardItem = reward.GetComponent<ui::RewardItem>();
    Object& rewardIcon = content::AddRect(contentView, "RewardIcon", 0, 150, 60, 60);
    BuildRewardObject(rewardIcon);
    card.rewardIcon = rewardIcon.GetComponent<ui::RewardItem>();
    Object& infoBar = content::AddRect(contentView, "RewardInfo", 0, -30, Width - 20, 40);
    infoBar.AddComponent<platform::ui::HorizontalLayoutGroup>();
    card.rewardInfoBar = &infoBar;
    card.rewardAmountText = &content::AddLabel(infoBar, "RewardAmount", 0, Width - 40, 22);

    // The card keeps the button's object rather than the button, so it can show or hide the whole
    // control.
    card.infoButton = &AddButton(contentView, "InfoButton", 100, 160, 44, "", GemShopContentGrey,
                                 card, &ShopItemPrefab::ShowInfoOverlay)
                           .GetObject();
    // Each side reaches 8 beyond the card, (276 - 260) / 2, which leaves a visible rim. It hangs
    // on the root, so hiding the content view does not hide it.
    Object& glow =
        content::AddBox(root, "Glow", 0, 0, Width + 16, Height + 16, {1, 0.9, 0.4, 0.25});
    glow.SetActive(false);
    card.glowEffect = &glow;
    Object& limit = content::AddBox(contentView, "Limit", -95, 160, 60, 40, Red);
    card.topLeftLimitGameObj = &limit;
    card.limitAmountText = &content::AddLabel(limit, "Text", 0, 60, 20);

    Object& price = content::AddRect(contentView, "PriceBar", 0, -140, Width - 20, 70);
    card.priceBottomBar = &price;
    // The button carries both price boxes as children, so a press on either reaches the same
    // ShowPurchaseOverlay.
    auto& priceButton = AddButton(price, "PriceButton", 0, 0, Width - 40, "", Green, card,
                                  &ShopItemPrefab::ShowPurchaseOverlay);
    Object& buyable = content::AddRect(priceButton.GetObject(), "Price", 0, 0, Width - 40, 56);
    card.gemPriceGameObj = &buyable;
    card.gemPriceText = &content::AddLabel(buyable, "Text", 0, Width - 60, 24);
    // Has the same parent, place and size as the "Price" box, so the two overlap when both are
    // active; the card holds a reference to each to tell them apart.
    Object& notBuyable = content::AddBox(priceButton.GetObject(), "PriceTooExpensive", 0, 0,
                                         Width - 40, 56, GemShopContentGrey);
    card.gemPriceNotBuyAbleGameObj = &notBuyable;
    card.gemPriceNotBuyAbleText = &content::AddLabel(notBuyable, "Text", 0, Width - 60, 24);
    // Sits at the height of the price bar but outside it, so it can stay visible while the bar is
    // hidden.
    Object& soldOut =
        content::AddBox(contentView, "SoldOut", 0, -140, Width - 40, 56, GemShopContentGrey);
    Localized(content::AddLabel(soldOut, "Text", 0, Width - 60, 22), "achievements.shop_sold_out");
    card.soldOutGameObj = &soldOut;

    // Pressing the price only opens this face; BuyReward is called from its own button, and
    // cancelling leads back to the main view.
    Object& purchase = AddFace(root, "PurchaseOverlay");
    Localized(content::AddLabel(purchase, "Question", 80, Width - 20, 22),
              "achievements.shop_confirm");
    AddButton(purchase, "BuyButton", 0, -40, Width - 40, "achievements.shop_buy", Green, card,
              &ShopItemPrefab::BuyReward);
    AddButton(purchase, "CancelBuy", 0, -120, Width - 40, "achievements.shop_cancel",
              GemShopContentGrey, card, &ShopItemPrefab::ShowMainOverlay);
    card.purchaseOverlay = &purchase;

    Object& info = AddFace(root, "InfoOverlay");
    card.infoText = &content::AddLabel(info, "Description", 60, Width - 20, 20);
    AddButton(info, "CloseInfo", 0, -130, Width - 40, "achievements.shop_cancel",
              GemShopContentGrey, card, &ShopItemPrefab::ShowMainOverlay);
    card.infoOverlay = &info;

    // The lock has two levels: this parent is inactive, its main box is active and its info face
    // is inactive. Activating the parent alone therefore shows the main box first.
    Object& lock = content::AddRect(root, "RankLock", 0, 0, Width, Height);
    lock.SetActive(false);
    card.rankLockOverlay = &lock;
    // Covers y from -60 to 140 with a translucent black, so the price bar, which ends at -105,
    // stays uncovered below it.
    Object& lockMain = content::AddBox(lock, "RankLockMain", 0, 40, Width, 200, {0, 0, 0, 0.6});
    card.miniRankIcon = &content::AddRect(lockMain, "MiniRank", 0, 20, 60, 60)
                             .AddComponent<foundation::SkinableImage>();
    AddButton(lockMain, "RankInfoButton", 0, -60, 120, "achievements.help", GemShopContentGrey,
              card, &ShopItemPrefab::ShowRankLockInfoOverlay);
    card.rankMainOverlay = &lockMain;
    Object& lockInfo = AddFace(lock, "RankLockInfo");
    card.bigRankIcon = &content::AddRect(lockInfo, "BigRank", 0, 100, 100, 100)
                            .AddComponent<foundation::SkinableImage>();
    card.rankInfoText = &Localized(content::AddLabel(lockInfo, "Text", -10, Width - 20, 20),
                                   "achievements.shop_rank_info");
    // Leads back to the lock and not to the main view, since reading the explanation does not
    // unlock the card.
    AddButton(lockInfo, "CloseRankInfo", 0, -130, Width - 40, "achievements.shop_cancel",
              GemShopContentGrey, card, &ShopItemPrefab::ShowRankLockOverlay);
    card.rankInfoOverlay = &lockInfo;
    return card;
}

void RegisterGemShopContent(std::vector<std::string> skinLabels) {
    // Passes the build function and not a finished scene, so no popup object is created by
    // registering.
    platform::content::BuiltInContent::RegisterScene(
        content::RegistryAddress(Feature::ShopPopupScene), std::move(skinLabels), &BuildShopPopup);
}

}  // namespace features::profile::Achievements
