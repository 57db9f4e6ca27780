/*
 * Builds the loyalty's objects in code and hands one builder function for each scene, and one for
 * the lobby's tier bar, to the content registries. A scene builder makes a skeleton, puts the
 * controller component on its root and fills the popup's window through a callback. As parts are
 * made, pointers to them are stored in the public fields of the components that work on them.
 * Button handlers go back to their component through a Ref that is tested on each click. Positions
 * and sizes are fixed numbers that depend on each other, so moving one part often means moving its
 * neighbour.
 */
#include "features/progression/loyalty/LoyaltyContent.h"

#include <array>
#include <string>
#include <utility>

#include "content/BoxButton.h"
#include "content/LobbyBarButtons.h"
#include "content/PopupKit.h"
#include "content/SceneSkeleton.h"
#include "features/progression/loyalty/Benefit.h"
#include "features/progression/loyalty/BenefitList.h"
#include "features/progression/loyalty/BenefitMatrix.h"
#include "features/progression/loyalty/BenefitShowcased.h"
#include "features/progression/loyalty/ConfigurableRewardItem.h"
#include "features/progression/loyalty/Gift.h"
#include "features/progression/loyalty/Grabbable.h"
#include "features/progression/loyalty/LoyaltyBar.h"
#include "features/progression/loyalty/LoyaltyFeature.h"
#include "features/progression/loyalty/LoyaltyGiftScene.h"
#include "features/progression/loyalty/LoyaltyLevelUpScene.h"
#include "features/progression/loyalty/LoyaltyOfferScene.h"
#include "features/progression/loyalty/LoyaltyOverview.h"
#include "features/progression/loyalty/LoyaltyScene.h"
#include "features/progression/loyalty/LoyaltyStatus.h"
#include "features/progression/loyalty/MonthlyGoal.h"
#include "features/progression/loyalty/OfferFlag.h"
#include "foundation/assets/SkinableImage.h"
#include "foundation/assets/SkinableText.h"
#include "platform/content/BuiltInContent.h"
#include "platform/device/physics/PhysicsBody.h"
#include "platform/device/physics/PhysicsWorld.h"
#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"
#include "ui/BuyButton.h"
#include "ui/DefaultButton.h"
#include "ui/LocalizedText.h"
#include "ui/ProgressBar.h"
#include "ui/RewardSpawner.h"

namespace features::progression::Loyalty {

namespace {

using platform::engine::Color;
using platform::engine::Object;
using platform::ui::EnsureRect;

// Panel fills the popup windows. Gold and Badge also colour the pictures that a skin may replace,
// so they show wherever no skin picture is set.
constexpr Color Panel{0.16, 0.12, 0.3, 1};
constexpr Color Gold{0.85, 0.65, 0.1, 1};
constexpr Color Green{0.2, 0.65, 0.3, 1};
constexpr Color Badge{0.55, 0.45, 0.8, 1};

// The label and its translating component sit on one object, and the component is returned so that
// a controller can hold it. There is no x parameter: a caller that needs one sets the anchored
// position afterwards, as the matrix names do.
ui::LocalizedText& AddLocalized(Object& parent, std::string name, double y, double width,
                                double fontSize, std::string slug) {
    auto& text = content::AddLabel(parent, std::move(name), y, width, fontSize)
                     .GetObject()
                     .AddComponent<ui::LocalizedText>();
    text.translationSlug = std::move(slug);
    return text;
}

// A coloured picture that a skin replaces by its address.
foundation::SkinableImage& AddPicture(Object& parent, std::string name, double x, double y,
                                      double width, double height, Color color) {
    auto& image = content::AddRect(parent, std::move(name), x, y, width, height)
                      .AddComponent<foundation::SkinableImage>();
    image.SetColor(color);
    // The rect sets the size, whatever size the skin's picture has.
    image.SetAutoSetNativeSize(false);
    return image;
}

// The height is fixed at 70. The text is 20 narrower than the box, so a button 240 wide leaves 220
// for its text, 10 free on either side.
template <class Button = ui::DefaultButton>
Button& AddButton(Object& parent, std::string name, double x, double y, double width,
                  std::string slug, Color color = Green) {
    auto& button = content::AddBoxButton<Button>(parent, std::move(name), x, y, width, 70, color);
    AddLocalized(button.GetObject(), "Text", 0, width - 20, 26, std::move(slug));
    return button;
}

ui::ProgressBar& AddProgressBar(Object& parent, std::string name, double y, double width) {
    Object& track = content::AddBox(parent, std::move(name), 0, y, width, 24, {0, 0, 0, 0.5});
    // The filler slides in from the left: only what lies over the track shows.
    track.AddComponent<platform::ui::RectMask2D>();
    auto& bar = track.AddComponent<ui::ProgressBar>();
    // The filler is as wide as the track, so at its built position 0 the bar looks full. Moved
    // left by 170, a filler 340 wide shows only over the left half of its track.
    bar.filler = &content::AddBox(track, "Filler", 0, 0, width, 24, Gold);
    return bar;
}

// --- The tier bar of the lobby's top bars

void BuildLoyaltyBar(Object& slot) {
    // infoHitArea and infoPopUp are left null here. LoyaltyBar::Awake allows that: it then
    // subscribes no info click.
    auto& bar = slot.AddComponent<LoyaltyBar>();
    // The box is fully transparent and serves as the click area; at 48 by 48 it reaches 2 beyond
    // the 44 by 44 icons on each side.
    Object& icon = content::AddBox(slot, "LoyaltyIcon", -26, 8, 48, 48, {0, 0, 0, 0});
    bar.loyaltyIconHitArea = &icon.AddComponent<platform::ui::Button>();
    // The two icons share one place, and LoyaltyBar::Fill keeps one of them active at a time.
    bar.noneLoyaltyLevelIcon = &content::AddBox(icon, "NoStatus", 0, 0, 44, 44, {0.4, 0.4, 0.4, 1});
    bar.loyaltyIcon = &AddPicture(icon, "TierIcon", 0, 0, 44, 44, Badge);
    bar.loyaltyStatus = &content::AddLabel(slot, "Status", -28, 100, 18);
    // The slug is left unset because LoyaltyBar::Fill chooses it by tier.
    bar.loyaltyStatus->GetObject().AddComponent<ui::LocalizedText>();
}

// --- The overview

void AddStatusCard(Object& window, LoyaltyStatus& status) {
    // The no-status card and the status card take the same rectangle, centre -220, 120 and size
    // 400 by 260. They would cover each other if both were shown, so LoyaltyStatus gets a pointer
    // to each.
    Object& none = content::AddRect(window, "NoStatusCard", -220, 120, 400, 260);
    status.noStatusCard = &none;
    content::AddPanel(none, "Background", {0.25, 0.25, 0.3, 1});
    status.nextStep = &AddLocalized(none, "NextStep", 0, 380, 24, "loyalty.nextstep");
    Object& card = content::AddRect(window, "StatusCard", -220, 120, 400, 260);
    status.statusCard = &card;
    status.cardImage = &AddPicture(card, "CardImage", 0, 0, 400, 260, Badge);
    status.rank = &AddLocalized(card, "Rank", 90, 380, 30, "loyalty.level_1");
    status.loyaltyPoints = &AddLocalized(card, "Points", 40, 380, 24, "loyalty.points");
    status.nextState = &AddLocalized(card, "NextState", -10, 380, 20, "loyalty.nextstate");
    status.progressBar = &AddProgressBar(card, "Progress", -60, 340);
    status.loyaltyPointsProgress = &content::AddLabel(card, "ProgressText", -95, 380, 20);
}

// Lies below the status card: the card ends at 120 - 130 = -10 and this area starts at -90 + 70 =
// -20, a gap of 10. The component is returned because LoyaltyStatus holds it.
MonthlyGoal& AddMonthlyGoal(Object& window) {
    Object& area = content::AddRect(window, "MonthlyGoal", -220, -90, 400, 140);
    auto& goal = area.AddComponent<MonthlyGoal>();
    content::AddPanel(area, "Background", {0.2, 0.18, 0.35, 1});
    goal.monthlyGoalPoints = &AddLocalized(area, "Goal", 45, 380, 22, "loyalty.monthly_goal");
    goal.timeLeft = &AddLocalized(area, "TimeLeft", 15, 380, 18, "loyalty.monthly_time_left");
    goal.progressBar = &AddProgressBar(area, "Progress", -20, 340);
    goal.monthlyPointsProgress = &content::AddLabel(area, "ProgressText", -50, 380, 18);
    goal.infoButton = &content::AddBox(area, "InfoButton", 175, 45, 36, 36, Badge)
                           .AddComponent<platform::ui::Button>();
    return goal;
}

// The area ends at 60 - 150 = -90, exactly where the carousel begins (-150 + 60), so neither can
// grow towards the other without a move.
void AddBenefitMatrix(Object& window) {
    Object& area = content::AddRect(window, "BenefitMatrix", 220, 60, 420, 300);
    auto& matrix = area.AddComponent<BenefitMatrix>();
    // Pairs each row's name with the address of the matrix field that is to receive its list, so
    // one loop can build and link the rows. The name is also the end of the slug: "shopbonus"
    // gives "loyalty.shopbonus". The array size must match the number of entries, since spare
    // elements would hold null pointers that the loop uses.
    const std::array<std::pair<const char*, BenefitList**>, 6> rows = {{
        {"extrachips", &matrix.extraChips},
        {"shopbonus", &matrix.shopBonus},
        {"statepoints", &matrix.statusPoints},
        {"personalrudevav", &matrix.myRudevav},
        {"monthlygift", &matrix.monthlyGift},
        {"vipsupport", &matrix.vipSupport},
    }};
    for (std::size_t r = 0; r < rows.size(); ++r) {
        // Rows go down in steps of 45: row 0 is at 120 and row 5 at -105. The last one's lower
        // edge, -125, is still inside the area, which ends at -150.
        const double y = 120 - static_cast<double>(r) * 45;
        Object& row = content::AddRect(area, rows[r].first, 0, y, 420, 40);
        auto& name = AddLocalized(row, "Name", 0, 120, 16, std::string("loyalty.") + rows[r].first);
        // Covers x from -210 to -90, just left of the first cell, which starts at -70 - 17 = -87.
        EnsureRect(name.GetObject()).SetAnchoredPosition({-150, 0});
        auto& list = row.AddComponent<BenefitList>();
        // Tier 0 has no column: slot 0 holds the cell "Tier1" and slot 7 holds "Tier8". The 8 is
        // TierCount less one, written out, so it has to be changed together with the tier table.
        for (int tier = 0; tier < 8; ++tier) {
            auto& cell = content::AddLabel(row, "Tier" + std::to_string(tier + 1), 0, 34, 14);
            // The centres run from -70 to -70 + 7 * 36 = 182. The last cell ends at 199, inside
            // the area's right edge at 210.
            EnsureRect(cell.GetObject()).SetAnchoredPosition({-70 + tier * 36.0, 0});
            list.benefits[static_cast<std::size_t>(tier)] = &cell;
        }
        *rows[r].second = &list;
    }
}

void AddCarousel(Object& window) {
    Object& area = content::AddRect(window, "Carousel", 220, -150, 420, 120);
    auto& carousel = area.AddComponent<LoyaltyOverview>();
    // The loop index is both the card's place in the cards list and the number a click passes to
    // ActivateCard, so cards must be pushed in this order. The centres are -160, -80, 0, 80 and
    // 160.
    for (int i = 0; i < 5; ++i) {
        Object& card =
            content::AddBox(area, "Card" + std::to_string(i), -160 + i * 80.0, 20, 70, 50, Badge);
        carousel.cards.push_back(card.GetComponent<platform::ui::Image>());
        auto& button = card.AddComponent<platform::ui::Button>();
        // The handler keeps a Ref instead of a bare pointer, so a click that finds the overview
        // gone gets null and does nothing.
        const platform::engine::Ref<LoyaltyOverview> self(carousel);
        button.OnClick.Subscribe([self, i] {
            if (auto* overview = self.Get()) {
                overview->ActivateCard(i);
            }
        });
    }
    carousel.description =
        &AddLocalized(area, "Description", -35, 400, 18, "loyalty.infoview_card0");
}

void AddOfferFlag(Object& window) {
    auto& flag = content::AddBoxButton<OfferFlag>(window, "OfferFlag", 20, 20, 180, 80, Gold,
                                                  content::BoxAnchor::TopLeft);
    flag.chipsValue = &content::AddLabel(flag.GetObject(), "Chips", 15, 170, 20);
    flag.loyaltyValue = &content::AddLabel(flag.GetObject(), "LoyaltyPoints", -15, 170, 18);
}

void BuildOverview(platform::engine::Scene& scene) {
    content::SceneSkeleton skeleton = content::MakeSceneSkeleton(scene, "Loyalty");
    skeleton.root->AddComponent<LoyaltyScene>();
    // This window is given a margin of 40 where the other popups are given a size. Its close
    // button and offer flag are therefore tied to corners and not to fixed distances from the
    // centre.
    content::BuildPopup(
        *skeleton.canvas,
        {.margin = 40.0,
         .color = Panel,
         .title = content::PopupTitle{.slug = "loyalty.title", .y = 300, .width = 800},
         .close = content::PopupCloseButton{.position = {-30, 30},
                                            .anchor = content::BoxAnchor::TopRight}},
        [](Object& window) {
            // The status cards and the monthly goal go under this area, next to the LoyaltyStatus
            // that holds them. The matrix, the carousel and the flag have their own components and
            // go straight under the window.
            Object& statusArea = content::AddRect(window, "Status", 0, 0, 1000, 600);
            auto& status = statusArea.AddComponent<LoyaltyStatus>();
            AddStatusCard(statusArea, status);
            status.monthlyGoal = &AddMonthlyGoal(statusArea);
            AddBenefitMatrix(window);
            AddCarousel(window);
            AddOfferFlag(window);
        });
}

// --- The tier-up popup

void BuildLevelUp(platform::engine::Scene& scene) {
    content::SceneSkeleton skeleton = content::MakeSceneSkeleton(scene, "LoyaltyLevelUp");
    auto& popup = skeleton.root->AddComponent<LoyaltyLevelUpScene>();
    popup.showcaseOnOpen = true;
    content::BuildPopup(
        *skeleton.canvas,
        {.size = {900, 620},
         .color = Panel,
         .title = content::PopupTitle{.slug = "loyalty.levelup_title", .y = 270, .width = 800}},
        [&popup](Object& window) {
            popup.loyaltyIcon = &AddPicture(window, "TierIcon", 0, 160, 120, 120, Badge);
            popup.loyaltyName = &content::AddLabel(window, "TierName", 70, 600, 34);
            // Built without a slug, since the tier reached is not known while the scene is built.
            popup.loyaltyName->GetObject().AddComponent<ui::LocalizedText>();
            popup.highlightPosition = {0, 0, 0};
            Object& list = content::AddRect(window, "Benefits", 0, -60, 860, 120);
            // One CanvasGroup over the whole row lets the popup fade all tiles together.
            popup.benefitList = &list.AddComponent<platform::ui::CanvasGroup>();
            // The order here is the order of the tiles from left to right and of popup.benefits.
            // Each type's name also names its tile and ends its slug.
            const Benefit::BenefitType types[] = {
                Benefit::BenefitType::extrachips,      Benefit::BenefitType::shopbonus,
                Benefit::BenefitType::statepoints,     Benefit::BenefitType::specialslots,
                Benefit::BenefitType::personalrudevav, Benefit::BenefitType::monthlygift,
                Benefit::BenefitType::vipsupport};
            // The 7 must equal the number of types above. The centres run from -360 to -360 + 6 *
            // 120 = 360; with tiles 110 wide the outer edges lie at 415 on either side, within the
            // row's 430.
            for (int i = 0; i < 7; ++i) {
                const auto type = types[i];
                Object& tile = content::AddRect(list, std::string(Benefit::TypeName(type)),
                                                -360 + i * 120.0, 0, 110, 110);
                // Set before the tile wakes, which fills it.
                tile.SetActive(false);
                auto& benefit = tile.AddComponent<BenefitShowcased>();
                benefit.benefitType = type;
                benefit.canvas = &tile.AddComponent<platform::ui::Canvas>();
                benefit.benefitIcon = &AddPicture(tile, "Icon", 0, 20, 60, 60, Gold);
                benefit.name = &AddLocalized(tile, "Name", -25, 110, 14,
                                             "loyalty." + std::string(Benefit::TypeName(type)));
                benefit.state = &content::AddLabel(tile, "State", -45, 110, 16);
                tile.SetActive(true);
                popup.benefits.push_back(&benefit);
            }
            // Each of the two button handlers takes its own copy of this Ref, so neither depends
            // on the local variable or keeps a bare pointer to the popup.
            const platform::engine::Ref<LoyaltyLevelUpScene> self(popup);
            AddButton(window, "OkButton", -150, -240, 240, "loyalty.ok").Clicked.Subscribe([self] {
                if (auto* controller = self.Get()) {
                    controller->Ok();
                }
            });
            AddButton(window, "ProgramButton", 150, -240, 240, "loyalty.open_program", Gold)
                .Clicked.Subscribe([self] {
                    if (auto* controller = self.Get()) {
                        controller->OpenLoyaltyProgram();
                    }
                });
        });
}

// --- The monthly gift popup

void BuildRewardItem(Object& root) {
    // The size is set here because the function is also the offer popup's reward prefab, where the
    // root comes from the spawner. For the gift popup it repeats the size that AddRewardItem
    // gives.
    EnsureRect(root).SetSizeDelta({140, 110});
    auto& item = root.AddComponent<ConfigurableRewardItem>();
    item.shortAmount = true;
    item.replaceChipsIconWithSafe = true;
    item.icon = &AddPicture(root, "Icon", 0, 20, 60, 60, Gold);
    item.amount = &content::AddLabel(root, "Amount", -25, 140, 22);
    item.itemName = &content::AddLabel(root, "Name", -48, 140, 16);
}

// Makes an item that starts hidden. The component is looked up again because BuildRewardItem
// returns nothing; the dereference relies on that function having added it.
ConfigurableRewardItem& AddRewardItem(Object& parent, std::string name, double x, double y) {
    Object& object = content::AddRect(parent, std::move(name), x, y, 140, 110);
    BuildRewardItem(object);
    object.SetActive(false);
    return *object.GetComponent<ConfigurableRewardItem>();
}

void AddGiftBox(Object& area, LoyaltyGiftScene& popup) {
    Object& colliders = content::AddRect(area, "Colliders", 0, 0, 600, 420);
    // The ground's top is at -170 + 10 = -160 and the gift box's bottom at -100 - 60 = -160, so
    // the box starts out resting on the ground instead of dropping. Moving or resizing one means
    // adjusting the other.
    Object& ground = content::AddBox(colliders, "Ground", 0, -170, 600, 20, {0.3, 0.25, 0.45, 1});
    // The body's shape is given in half sizes: 300 by 10 for the 600 by 20 ground, and below 80 by
    // 60 for the 160 by 120 box. Keep them in step with the pictures.
    ground.AddComponent<platform::device::PhysicsBody>(platform::device::BodyType::Static)
        .AddBox(300, 10);
    popup.colliders = &colliders;
    Object& rays = content::AddBox(area, "GiftRays", 0, 10, 320, 320, {1, 0.9, 0.4, 0.35});
    // The rays start hidden, as do the glow and both teasers below; the stored pointers let the
    // popup and the gift show them.
    rays.SetActive(false);
    popup.giftRays = &rays;
    Object& box = content::AddBox(area, "GiftBox", 0, -100, 160, 120, {0.75, 0.2, 0.3, 1});
    auto& body =
        box.AddComponent<platform::device::PhysicsBody>(platform::device::BodyType::Dynamic);
    body.AddBox(80, 60);
    auto& gift = box.AddComponent<Gift>();
    Object& glow = content::AddBox(box, "Glow", 0, 0, 200, 160, {1, 1, 0.6, 0.4});
    glow.SetActive(false);
    gift.glow = &glow;
    gift.rewardTeaser1 = &AddPicture(box, "Teaser1", -35, 40, 50, 50, Gold);
    gift.rewardTeaser1->GetObject().SetActive(false);
    gift.rewardTeaser2 = &AddPicture(box, "Teaser2", 35, 40, 50, 50, Gold);
    gift.rewardTeaser2->GetObject().SetActive(false);
    // A child of the box, so it moves along with it. It spans 55 to 85 in the box's own space and
    // overlaps the box's top edge at 60 by 5, which leaves no gap while it is closed.
    Object& lid = content::AddBox(box, "GiftLid", 0, 70, 180, 30, {0.9, 0.3, 0.4, 1});
    lid.AddComponent<Grabbable>();
    gift.lid = &EnsureRect(lid);
    popup.gift = &gift;
}

void BuildGift(platform::engine::Scene& scene) {
    content::SceneSkeleton skeleton = content::MakeSceneSkeleton(scene, "LoyaltyGift");
    auto& popup = skeleton.root->AddComponent<LoyaltyGiftScene>();
    content::BuildPopup(
        *skeleton.canvas, {.size = {900, 680}, .color = Panel}, [&popup](Object& window) {
            Object& headline = content::AddRect(window, "Headline", 0, 280, 800, 90);
            popup.headline = &headline.AddComponent<platform::ui::CanvasGroup>();
            AddLocalized(headline, "Title", 20, 800, 32, "loyalty.gift_title");
            popup.rankName = &content::AddLabel(headline, "RankName", -25, 500, 22);
            popup.rankIcon = &AddPicture(headline, "RankIcon", -300, -10, 60, 60, Badge);
            Object& area = content::AddRect(window, "GiftArea", 0, -20, 600, 420);
            // The physics world sits on the area that holds both the ground and the box; its
            // gravity points straight down.
            area.AddComponent<platform::device::PhysicsWorld>().SetGravity({0, -800});
            AddGiftBox(area, popup);
            // With items 140 wide at -90 and 90, a gap of 40 stays between them.
            popup.reward1 = &AddRewardItem(window, "Reward1", -90, 120);
            popup.reward2 = &AddRewardItem(window, "Reward2", 90, 120);
            auto& collect =
                AddButton(window, "CollectButton", 0, -280, 260, "loyalty.gift_collect");
            const platform::engine::Ref<LoyaltyGiftScene> self(popup);
            collect.Clicked.Subscribe([self] {
                if (auto* controller = self.Get()) {
                    controller->ClaimGift();
                }
            });
            // The button starts hidden. The popup gets its object, not the button, because the
            // click is already tied to ClaimGift and only showing it is left to do.
            collect.GetObject().SetActive(false);
            popup.collectButton = &collect.GetObject();
        });
}

// --- The offer popup

void BuildOffer(platform::engine::Scene& scene) {
    content::SceneSkeleton skeleton = content::MakeSceneSkeleton(scene, "LoyaltyOffer");
    auto& popup = skeleton.root->AddComponent<LoyaltyOfferScene>();
    content::BuildPopup(
        *skeleton.canvas,
        {.size = {800, 600},
         .color = Panel,
         .close = content::PopupCloseButton{.position = {360, 260}}},
        [&popup](Object& window) {
            popup.headerTxt = &AddLocalized(window, "Header", 230, 700, 32, "loyalty.offer_title");
            popup.descriptionTxt =
                &AddLocalized(window, "Description", 160, 700, 22, "loyalty.offer_monthly_desc");
            Object& rewards = content::AddRect(window, "Rewards", 0, 20, 700, 140);
            rewards.AddComponent<platform::ui::HorizontalLayoutGroup>();
            popup.rewardSpawner = &rewards.AddComponent<ui::RewardSpawner>();
            // The spawner gets a builder function in place of a finished object. The layout group
            // on the same object sets the items side by side, so BuildRewardItem gives them a size
            // but no position.
            popup.rewardSpawner->rewardPrefab = {"LoyaltyReward", &BuildRewardItem};
            auto& buy =
                content::AddBoxButton<ui::BuyButton>(window, "BuyButton", 0, -170, 260, 70, Green);
            // The price and the text share the button, the price above the middle at 10 and the
            // text below it at -22.
            buy.prizeLabel = &content::AddLabel(buy.GetObject(), "Price", 10, 240, 26);
            buy.spinner = &content::AddRect(buy.GetObject(), "Spinner", 0, 0, 40, 40);
            popup.buttonText =
                &AddLocalized(buy.GetObject(), "Text", -22, 240, 16, "loyalty.offer_button");
            popup.buyButton = &buy;
        });
}

}  // namespace

// The labels are taken by value, copied into the first three scene registrations and moved into
// the last. A registration added after that one would find the list moved from, so new ones belong
// before it. The lobby bar takes no labels.
void RegisterLoyaltyContent(std::vector<std::string> skinLabels) {
    using platform::content::BuiltInContent;
    content::RegisterLobbyBarButton("LoyaltyBar", &BuildLoyaltyBar);
    BuiltInContent::RegisterScene(content::RegistryAddress(Feature::MainSceneAddress), skinLabels,
                                  &BuildOverview);
    BuiltInContent::RegisterScene(content::RegistryAddress(Feature::LevelUpAddress), skinLabels,
                                  &BuildLevelUp);
    BuiltInContent::RegisterScene(content::RegistryAddress(Feature::GiftAddress), skinLabels,
                                  &BuildGift);
    BuiltInContent::RegisterScene(content::RegistryAddress(Feature::OfferLayerAddress),
                                  std::move(skinLabels), &BuildOffer);
}

}  // namespace features::progression::Loyalty
