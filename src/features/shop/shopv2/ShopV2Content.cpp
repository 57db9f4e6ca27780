/*
 * Registers the shop's five scenes and the lobby bars' shop button with functions that build them
 * in code. Each scene builder makes a skeleton, adds the scene's controller component to its root,
 * and lets BuildPopup call back with the window to fill. In that callback the new objects are
 * stored in the controller's fields, which is how the controller later reaches them. Registration
 * itself builds nothing; a builder runs with the scene or slot it is handed.
 */
#include "features/shop/shopv2/ShopV2Content.h"

#include "content/LobbyBarButtons.h"
#include "content/PopupKit.h"
#include "content/SceneSkeleton.h"
#include "features/shop/shopv2/AnimationsController.h"
#include "features/shop/shopv2/ButtonColor.h"
#include "features/shop/shopv2/HappyHourScene.h"
#include "features/shop/shopv2/PaymentBarContent.h"
#include "features/shop/shopv2/RedeemCouponScene.h"
#include "features/shop/shopv2/ShopButton.h"
#include "features/shop/shopv2/ShopPaymentBar.h"
#include "features/shop/shopv2/ShopScene.h"
#include "features/shop/shopv2/ShopSceneContent.h"
#include "features/shop/shopv2/ShopV2Feature.h"
#include "features/shop/shopv2/SubscriptionScene.h"
#include "foundation/assets/SkinableImage.h"
#include "foundation/assets/SkinableText.h"
#include "platform/content/BuiltInContent.h"
#include "platform/engine/Object.h"
#include "platform/engine/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "ui/LocalizedText.h"
#include "ui/SwitchViewController.h"

namespace features::shop::ShopV2 {

namespace {

using platform::engine::Object;

// Adds a label whose text is chosen by a translation slug. Labels that get their text directly,
// such as a multiplier, use content::AddLabel instead.
ui::LocalizedText& AddText(Object& parent, std::string name, double y, double width,
                           double fontSize, std::string slug) {
    auto& label = content::AddLabel(parent, std::move(name), y, width, fontSize);
    auto& text = label.GetObject().AddComponent<ui::LocalizedText>();
    text.translationSlug = std::move(slug);
    return text;
}

platform::ui::Button& AddButton(Object& parent, std::string name, double x, double y, double width,
                                std::string slug) {
    Object& object = content::AddBox(parent, std::move(name), x, y, width, 80, ButtonColor);
    auto& button = object.AddComponent<platform::ui::Button>();
    // The text is 20 narrower than the box, which leaves 10 on either side: a 300 wide button has
    // 280 for its text.
    AddText(object, "Text", 0, width - 20, 28, std::move(slug));
    return button;
}

void BuildShopScene(platform::engine::Scene& scene) {
    content::SceneSkeleton skeleton = content::MakeSceneSkeleton(scene, "ShopV2");
    // The component sits on the root, outside the popup window, and exists before BuildPopup runs,
    // so the callback can fill its fields through the reference.
    auto& controller = skeleton.root->AddComponent<ShopScene>();
    content::BuildPopup(
        *skeleton.canvas,
        {.margin = 40.0,
         .title = content::PopupTitle{.slug = "shop.title", .y = 300, .width = 800},
         .close = content::PopupCloseButton{.position = {-30, 30},
                                            .anchor = content::BoxAnchor::TopRight}},
        [&controller](Object& window) {
            // The bar moves itself within its slot.
            Object& barSlot = content::AddRect(window, "PaymentBarSlot", 0, 200, 900, 150);
            // The bar, list, menu and banner builders each write to their own fields of the
            // controller. The bar goes into a slot so that its movement is relative to the slot
            // and not to the window.
            controller.paymentBar = &BuildShopPaymentBar(barSlot, 0);
            BuildShopCardList(window, controller);
            BuildShopSideMenu(window, controller);
            BuildSaleInfo(window, controller);
            // Shares the height of -340 with the sale banner but not its space: the banner spans x
            // -770 to -350, the button 370 to 670.
            controller.videoAdButton =
                &AddButton(window, "VideoAdButton", 520, -340, 300, "shop.watch_video");
            controller.animationsController = &window.AddComponent<AnimationsController>();
        });
}

// Builds the coupon popup as two groups over the same area, the entry form and the success view.
// Neither is deactivated here, so which one shows is up to RedeemCouponScene, through formGroup
// and successGroup.
void BuildCouponScene(platform::engine::Scene& scene) {
    content::SceneSkeleton skeleton = content::MakeSceneSkeleton(scene, "RedeemCoupon");
    auto& popup = skeleton.root->AddComponent<RedeemCouponScene>();
    content::BuildPopup(
        *skeleton.canvas,
        {.size = {760, 560},
         .title = content::PopupTitle{.slug = "coupon.title", .y = 220, .width = 700},
         .close = content::PopupCloseButton{.position = {340, 240}}},
        [&popup](Object& window) {
            Object& form = content::AddRect(window, "FormGroup", 0, 0, 760, 400);
            popup.formGroup = &form;
            Object& input = content::AddBox(form, "CouponInput", 0, 60, 560, 70, {1, 1, 1, 1});
            auto& field = input.AddComponent<platform::ui::InputField>();
            auto& typed = content::AddLabel(input, "Text", 0, 540, 28);
            // Dark text is needed because the input box is white; the placeholder below is grey to
            // set it apart from typed text.
            typed.SetColor({0, 0, 0, 1});
            field.SetTextComponent(&typed);
            auto& hint = content::AddLabel(input, "Placeholder", 0, 540, 28);
            hint.SetColor({0.5, 0.5, 0.5, 1});
            // The placeholder is translated once, while the scene is built, and set as plain text.
            // It has no LocalizedText of its own, unlike the captions made with AddText.
            hint.SetText(content::Translated("coupon.placeholder"));
            field.SetPlaceholder(&hint);
            popup.inputField = &field;
            popup.redeemButton = &AddButton(form, "RedeemButton", 0, -60, 300, "coupon.redeem");
            // The error line has its own object, so text and area can be switched together. It
            // spans y -175 to -125, below the redeem button, which ends at -100.
            Object& error = content::AddRect(form, "Error", 0, -150, 700, 50);
            popup.error = &error;
            // data() passes a bare character pointer, so the slug is read up to its terminating
            // null; ErrorSlug must stay a constant backed by a string literal.
            popup.errorLabel =
                &AddText(error, "ErrorLabel", 0, 700, 26, RedeemCouponScene::ErrorSlug.data());
            Object& success = content::AddRect(window, "SuccessGroup", 0, 0, 760, 400);
            popup.successGroup = &success;
            AddText(success, "Headline", 140, 700, 30, "coupon.success");
            // Left empty here; it only reserves a 700 by 240 area for the rewards.
            popup.rewardHolder = &content::AddRect(success, "Rewards", 0, 0, 700, 240);
        });
}

// Builds the subscription popup with two pages of equal size, the main page and the additional
// information. Both are created active, and SubscriptionScene switches between them through main
// and moreInfo.
void BuildSubscriptionScene(platform::engine::Scene& scene) {
    content::SceneSkeleton skeleton = content::MakeSceneSkeleton(scene, "Subscription");
    auto& popup = skeleton.root->AddComponent<SubscriptionScene>();
    content::BuildPopup(
        *skeleton.canvas,
        {.size = {800, 600}, .close = content::PopupCloseButton{.position = {360, 260}}},
        [&popup](Object& window) {
            Object& main = content::AddRect(window, "Main", 0, 0, 800, 600);
            popup.main = &main;
            // Coloured until a skin brings the pictures of the subscription's kind.
            auto& background = content::AddRect(main, "Background", 0, 0, 760, 560)
                                   .AddComponent<foundation::SkinableImage>();
            background.SetColor({0.16, 0.12, 0.32, 1});
            popup.background = &background;
            auto& headline = content::AddRect(main, "Headline", 0, 200, 600, 100)
                                 .AddComponent<foundation::SkinableImage>();
            headline.SetColor({0.85, 0.6, 0.1, 1});
            popup.headline = &headline;
            // The status is a plain label without a slug, while price and billing are localized
            // texts that already have theirs.
            popup.statusTxt = &content::AddLabel(main, "Status", 80, 700, 30);
            popup.price = &AddText(main, "Price", 20, 700, 28, "subscription.price");
            popup.billing = &AddText(main, "Billing", -40, 700, 28, "subscription.billing");
            auto& more = AddButton(main, "MoreInfoButton", 0, -180, 300, "subscription.more_info");
            Object& info = content::AddRect(window, "MoreInfo", 0, 0, 800, 600);
            popup.moreInfo = &info;
            AddText(info, "Info", 60, 700, 26, "subscription.info");
            auto& back = AddButton(info, "BackButton", 0, -180, 300, "subscription.back");
            // The two page buttons are not stored in the popup, so their clicks have to be
            // connected here. The handlers hold a Ref and check it at each click instead of
            // keeping a bare reference to the popup.
            platform::engine::Ref<SubscriptionScene> self(popup);
            more.OnClick.Subscribe([self] {
                if (auto* target = self.Get()) {
                    target->OnTapMoreInfo();
                }
            });
            back.OnClick.Subscribe([self] {
                if (auto* target = self.Get()) {
                    target->BackToMain();
                }
            });
        });
}

// Serves both happy hour scenes, which differ just in the category stored in openCategory and in
// the description's slug.
void BuildHappyHourScene(platform::engine::Scene& scene, ShopCategory category,
                         const std::string& slug) {
    content::SceneSkeleton skeleton = content::MakeSceneSkeleton(scene, "HappyHour");
    auto& popup = skeleton.root->AddComponent<HappyHourScene>();
    popup.openCategory = category;
    content::BuildPopup(
        *skeleton.canvas,
        {.size = {760, 520}, .close = content::PopupCloseButton{.position = {340, 220}}},
        [&popup, &slug](Object& window) {
            popup.multi = &content::AddLabel(window, "Multi", 140, 400, 60);
            popup.description = &AddText(window, "Description", 40, 700, 28, slug);
            popup.countdown = &AddText(window, "Countdown", -40, 700, 28, "happyhour.ends_in");
            popup.shopButton = &AddButton(window, "ShopButton", 0, -160, 300, "happyhour.to_shop");
        });
}

// Adds one look of the button: a coloured panel with a canvas group and the SwitchViewController
// that is returned. Both looks of the shop button are made this way, so they can be switched
// alike.
ui::SwitchViewController& AddLook(Object& parent, std::string name, platform::engine::Color color) {
    Object& look = content::AddPanel(parent, std::move(name), color);
    look.AddComponent<platform::ui::CanvasGroup>();
    return look.AddComponent<ui::SwitchViewController>();
}

// The lobby bars' shop button: a normal look, and a sale look whose multiplier text the
// rotation fills.
void BuildShopButton(Object& slot) {
    auto& button = slot.AddComponent<ShopButton>();
    // No compiled-in sounds.
    button.clickSound = false;
    auto& normal = AddLook(slot, "DefaultView", ButtonColor);
    AddText(normal.GetObject(), "Text", 0, 90, 26, "shop.button");
    button.defaultView = &normal;
    auto& sale = AddLook(slot, "SaleView", {0.85, 0.2, 0.35, 1});
    AddText(sale.GetObject(), "Text", 18, 90, 20, "shop.button");
    // The multiplier sits at -16, below the caption at 18, and stays without text here.
    button.multi = &content::AddLabel(sale.GetObject(), "Multi", -16, 90, 26);
    button.saleView = &sale;
    // Just the sale look is switched off, so a new button starts with its normal look.
    sale.GetObject().SetActive(false);
}

}  // namespace

// Must run before any of these addresses or the lobby bar button is requested. The same skin
// labels go to every scene, while the button is registered without them.
void RegisterShopV2Content(std::vector<std::string> skinLabels) {
    using platform::content::BuiltInContent;
    content::RegisterLobbyBarButton("ShopButton", &BuildShopButton);
    BuiltInContent::RegisterScene(std::string(Feature::ShopSceneAddress), skinLabels,
                                  &BuildShopScene);
    BuiltInContent::RegisterScene(std::string(Feature::CouponSceneAddress), skinLabels,
                                  &BuildCouponScene);
    BuiltInContent::RegisterScene(std::string(Feature::SubscriptionSceneAddress), skinLabels,
                                  &BuildSubscriptionScene);
    BuiltInContent::RegisterScene(std::string(Feature::HappyHourChipsSceneAddress), skinLabels,
                                  [](platform::engine::Scene& scene) {
                                      BuildHappyHourScene(scene, ShopCategory::Chips,
                                                          "happyhour.chips_description");
                                  });
    // The labels are moved into this last registration and are not to be used afterwards. A scene
    // added below it would need the move shifted to its own call.
    BuiltInContent::RegisterScene(std::string(Feature::HappyHourJokersSceneAddress),
                                  std::move(skinLabels), [](platform::engine::Scene& scene) {
                                      BuildHappyHourScene(scene, ShopCategory::Joker,
                                                          "happyhour.joker_description");
                                  });
}

}  // namespace features::shop::ShopV2
