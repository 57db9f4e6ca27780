/*
 * Builds the bet-select popups out of engine objects and registers one builder per scene address.
 * Each builder goes through BuildBetSelectPopup, which creates the scene skeleton, the controller
 * and the select component, and then lets a fill function add the parts of its kind. The builders
 * place objects and connect pointers; the bets arrive later, when BetSelectScene calls Setup on
 * the select. The fill functions must therefore set each pointer that the select uses at that
 * point.
 */
#include "features/lobby/betselect/BetSelectContent.h"

#include <functional>
#include <utility>

#include "content/PopupKit.h"
#include "content/SceneSkeleton.h"
#include "features/lobby/betselect/BetOption.h"
#include "features/lobby/betselect/BetSelect.h"
#include "features/lobby/betselect/BetSelectScene.h"
#include "features/lobby/betselect/JokerRudevavBetSelect.h"
#include "features/lobby/betselect/JumboRudevavBetSelect.h"
#include "features/lobby/betselect/RudevavAmountDisplay.h"
#include "features/lobby/betselect/RudevavBetSelect.h"
#include "features/lobby/gameicons/RudevavLabel.h"
#include "features/lobby/gameicons/SimpleGameIcon.h"
#include "features/lobby/goldenslot/GoldenSlotBuyIcon.h"
#include "foundation/assets/SkinableImage.h"
#include "foundation/assets/SkinableText.h"
#include "platform/content/BuiltInContent.h"
#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Scene.h"
#include "platform/ui/RectTransform.h"
#include "ui/DefaultButton.h"
#include "ui/LocalizedText.h"
#include "ui/RemoteImage.h"

namespace features::lobby {

namespace {

using platform::engine::Color;
using platform::engine::Object;
using platform::ui::EnsureRect;

constexpr int BetButtonCount = 6;
constexpr Color BetButtonColor{0.2, 0.45, 0.75, 1};

ui::LocalizedText& AddLocalizedLabel(Object& parent, const char* name, double y, double width,
                                     double fontSize, const char* slug) {
    auto& label = content::AddLabel(parent, name, y, width, fontSize);
    // The localized text sits on the same object as the label, so a caller can reach the label's
    // rect through the returned component's object.
    auto& text = label.GetObject().AddComponent<ui::LocalizedText>();
    text.translationSlug = slug;
    return text;
}

// Button is the component type to put on the box and has to be named in the call, since no
// argument reveals it. The returned reference is to a component on the new object, so its address
// can be stored in a select.
template <class Button>
Button& AddButton(Object& parent, const char* name, double x, double y, const char* slug,
                  Color color) {
    Object& object = content::AddBox(parent, name, x, y, 240, 80, color);
    AddLocalizedLabel(object, "Text", 0, 220, 26, slug);
    return object.AddComponent<Button>();
}

// Two rows of three under `parent`; the look below the label carries the rudevav image.
std::vector<BetOption*> AddBetButtons(Object& parent, double top) {
    std::vector<BetOption*> options;
    for (int i = 0; i < BetButtonCount; ++i) {
        // The remainder picks the column and the integer division the row. For i = 4 and top = 0
        // this gives x = (1 - 1) * 250 = 0 and y = 0 - 1 * 100 = -100, the middle of the second
        // row. Columns 250 apart leave a gap of 20 between buttons 230 wide.
        const double x = (i % 3 - 1) * 250.0;
        const double y = top - (i / 3) * 100.0;
        Object& button = content::AddBox(parent, "BetButton" + std::to_string(i + 1), x, y, 230, 80,
                                         BetButtonColor);
        // The image gets a child of its own that fills the button, so BetOption can change the
        // picture without touching the box that takes the click.
        Object& look = Object::Create("Look", &button);
        EnsureRect(look).StretchToParent();
        auto& image = look.AddComponent<foundation::SkinableImage>();
        // The child is stretched to the button, so a newly loaded image must not bring its own
        // size along.
        image.SetAutoSetNativeSize(false);
        // The image covers the whole button, so it is taken out of hit testing and the click is
        // left to the button's box.
        image.SetRaycastTarget(false);
        image.SetColor(BetButtonColor);
        auto& label = content::AddLabel(button, "Label", 0, 210, 30);
        auto& option = button.AddComponent<BetOption>();
        // Raw pointers suffice here because label and image are children of the button and belong
        // to the same object tree as the option that points to them.
        option.label = &label;
        option.buttonImage = &image;
        // The order of this list is the order in which the bets are handed out: the smallest index
        // is the top left button, and FillBetOptions pairs index i with bet i.
        options.push_back(&option);
    }
    return options;
}

// The golden-slot offer and, for games without golden slots, the thumbnail in its place.
void AddGameIcons(Object& window, BetSelect& select) {
    Object& golden = Object::Create("GoldenSlot", &window);
    auto& goldenRect = EnsureRect(golden);
    // The golden-slot icon and the game icon further down share this position and size. They do
    // not overlap on screen because BetSelect::Setup activates one and deactivates the other.
    goldenRect.SetAnchoredPosition({-330, 190});
    goldenRect.SetSizeDelta({160, 160});
    auto& icon = golden.AddComponent<GoldenSlot::GoldenSlotBuyIcon>();
    // The thumbnail is also a button, so a tap on the picture opens the same dialog as the buy
    // button.
    Object& thumbnail = Object::Create("Thumbnail", &golden);
    EnsureRect(thumbnail).StretchToParent();
    icon.gameIcon = &thumbnail.AddComponent<ui::RemoteImage>();
    icon.iconButton = &thumbnail.AddComponent<ui::DefaultButton>();
    auto& buy = AddButton<ui::DefaultButton>(golden, "GoldenSlotBuyButton", 0, -100,
                                             "rudevavbet.golden_buy", {0.85, 0.65, 0.1, 1});
    icon.buyButton = &buy;
    icon.timeLeft =
        &AddLocalizedLabel(golden, "TimeLeft", -100, 200, 22, "rudevavbet.golden_time_left");
    // "Golden for" and the time on two lines.
    EnsureRect(icon.timeLeft->GetObject()).SetSizeDelta({200, 22 * 1.2 * 2});
    // Both buttons share this handler. It captures a Ref instead of the local reference and checks
    // it at each click.
    const platform::engine::Ref<GoldenSlot::GoldenSlotBuyIcon> offer(icon);
    const auto openBuyDialog = [offer] {
        if (auto* shown = offer.Get()) {
            shown->BuyGoldenSlot();
        }
    };
    buy.Clicked.Subscribe(openBuyDialog);
    icon.iconButton->Clicked.Subscribe(openBuyDialog);
    select.goldenIcon = &icon;

    Object& game = Object::Create("GameIcon", &window);
    auto& gameRect = EnsureRect(game);
    gameRect.SetAnchoredPosition({-330, 190});
    gameRect.SetSizeDelta({160, 160});
    auto& image = game.AddComponent<ui::RemoteImage>();
    auto& simple = game.AddComponent<GameIcons::SimpleGameIcon>();
    simple.remoteImage = &image;
    // Setting this pointer is what lets Setup swap the two icons; the select treats it as
    // optional.
    select.gameIcon = &simple;
}

// Adds the parts that the rudevav, joker and jumbo popups have in common. They go straight onto
// the window, so in the popups with two views they stay visible whichever view is active.
void AddRudevavParts(Object& window, RudevavBetSelect& select, int displays) {
    select.maxBetFlag =
        &AddLocalizedLabel(window, "MaxBetFlag", 250, 300, 24, "rudevavbet.max_bet");
    select.description =
        &AddLocalizedLabel(window, "Description", 100, 600, 24, "rudevavbet.description");
    for (int i = 0; i < displays; ++i) {
        // Centres the row around x = 80, to the right of the game icon at -330. One display lands
        // at 80; three land at -140, 80 and 300. Dividing by 2.0 keeps the half step for an even
        // count: two displays would land at -30 and 190.
        const double x = (i - (displays - 1) / 2.0) * 220.0 + 80;
        Object& display = Object::Create("Rudevav" + std::to_string(i + 1), &window);
        auto& rect = EnsureRect(display);
        rect.SetAnchoredPosition({x, 180});
        rect.SetSizeDelta({200, 100});
        // The component sits on the display itself and points to the picture and the amount below
        // it, so the display can be handled as one unit.
        auto& component = display.AddComponent<RudevavAmountDisplay>();
        Object& picture = Object::Create("Picture", &display);
        EnsureRect(picture).StretchToParent();
        auto& image = picture.AddComponent<foundation::SkinableImage>();
        image.SetAutoSetNativeSize(false);
        image.SetColor({0.75, 0.55, 0.1, 1});
        component.rudevavDisplay = &image;
        auto& amount = content::AddLabel(display, "Amount", 0, 190, 26);
        component.rudevavLabel = &amount.GetObject().AddComponent<GameIcons::RudevavLabel>();
        // Displays are appended from left to right, so the index in the list matches the number in
        // the object's name minus one.
        select.rudevavAmountDisplays.push_back(&component);
    }
}

// The popup with the game's icons; `fill` adds the select's own parts to the window.
template <class Select>
void BuildBetSelectPopup(platform::engine::Scene& scene, const char* rootName,
                         const std::function<void(Object& window, Select& select)>& fill) {
    content::SceneSkeleton skeleton = content::MakeSceneSkeleton(scene, rootName);
    // Controller and select both live on the root object, outside the window that BuildPopup
    // creates.
    auto& controller = skeleton.root->AddComponent<BetSelectScene>();
    auto& select = skeleton.root->AddComponent<Select>();
    // Without this link BetSelectScene::Initialize logs an error and never calls Setup, so the
    // buttons would stay without bets.
    controller.betSelect = &select;
    content::BuildPopup(
        *skeleton.canvas,
        {.size = {900, 680},
         .color = {0.1, 0.1, 0.2, 1},
         .title = content::PopupTitle{.slug = "rudevavbet.title", .y = 300, .width = 700},
         .close = content::PopupCloseButton{.position = {400, 290}}},
        [&](Object& window) {
            // The icons are common to all popups built here and come before the parts of the
            // select. The lambda captures by reference, `fill` included, and so must not be kept
            // beyond this call.
            AddGameIcons(window, select);
            fill(window, select);
        });
}

void BuildBetSelect(platform::engine::Scene& scene) {
    BuildBetSelectPopup<BetSelect>(scene, "BetSelect", [](Object& window, BetSelect& select) {
        select.betOptions = AddBetButtons(window, 0);
    });
}

void BuildRudevavBetSelect(platform::engine::Scene& scene, const char* rootName, int displays) {
    // The number of displays is captured by value and passed on to AddRudevavParts, which is the
    // only difference between the popups that share this builder.
    BuildBetSelectPopup<RudevavBetSelect>(scene, rootName,
                                          [displays](Object& window, RudevavBetSelect& select) {
                                              AddRudevavParts(window, select, displays);
                                              // The rows land at y = -20 and -120, a little lower
                                              // than in the plain popup, with the description
                                              // above them at 100.
                                              select.betOptions = AddBetButtons(window, -20);
                                          });
}

void FillJokerRudevavBetSelect(Object& window, JokerRudevavBetSelect& select) {
    AddRudevavParts(window, select, 1);

    // BuyView and ActiveView both fill the window and lie over each other, so exactly one of them
    // should be active. JokerRudevavBetSelect::ShowViews takes care of that.
    Object& buy = Object::Create("BuyView", &window);
    EnsureRect(buy).StretchToParent();
    select.buySpinsText =
        &AddLocalizedLabel(buy, "BuySpinsText", -20, 700, 28, "rudevavbet.joker_buy_spins");
    auto& buyButton = AddButton<ui::DefaultButton>(buy, "BuySpinsButton", -140, -150,
                                                   "rudevavbet.joker_buy", {0.2, 0.65, 0.3, 1});
    // Repeated taps while a purchase runs are dropped; the request itself is never sent twice.
    buyButton.minTimeBetweenClicks = 1;
    // No click handler is attached here: JokerRudevavBetSelect::SetBetSizes subscribes to this
    // button and to the continue button.
    select.buySpinsButton = &buyButton;
    select.continueButton = &AddButton<ui::DefaultButton>(
        buy, "ContinueButton", 140, -150, "rudevavbet.joker_continue", BetButtonColor);

    Object& active = Object::Create("ActiveView", &window);
    EnsureRect(active).StretchToParent();
    // The bet buttons are children of the active view, so switching that one object shows or hides
    // all six together.
    select.betOptions = AddBetButtons(active, -20);
    select.buyView = &buy;
    select.activeView = &active;
}

void FillJumboRudevavBetSelect(Object& window, JumboRudevavBetSelect& select) {
    AddRudevavParts(window, select, 1);

    Object& buy = Object::Create("BuyView", &window);
    EnsureRect(buy).StretchToParent();
    select.buySpinsText =
        &AddLocalizedLabel(buy, "BuySpinsText", -20, 700, 28, "rudevavbet.jumbo_buy_spins");
    auto& buyButton = AddButton<ui::DefaultButton>(buy, "BuySpinsButton", -140, -150,
                                                   "rudevavbet.jumbo_buy", {0.2, 0.65, 0.3, 1});
    // Repeated taps while the store opens are dropped, so one tap opens one cart.
    buyButton.minTimeBetweenClicks = 1;
    // The buy click is connected here, unlike in the joker popup, whose select subscribes by
    // itself. The Ref is checked before the select is used.
    const platform::engine::Ref<JumboRudevavBetSelect> target(select);
    buyButton.Clicked.Subscribe([target] {
        if (auto* tapped = target.Get()) {
            tapped->BuySpins();
        }
    });
    select.continueButton = &AddButton<ui::DefaultButton>(
        buy, "ContinueButton", 140, -150, "rudevavbet.jumbo_continue", BetButtonColor);

    Object& active = Object::Create("ActiveView", &window);
    EnsureRect(active).StretchToParent();
    // As in the joker popup, the bet buttons hang below the active view and follow its visibility.
    select.betOptions = AddBetButtons(active, -20);
    select.buyView = &buy;
    select.activeView = &active;
}

void BuildJokerRudevavBetSelect(platform::engine::Scene& scene) {
    // The select type is given explicitly, since a plain function pointer cannot be used to deduce
    // it through the std::function parameter.
    BuildBetSelectPopup<JokerRudevavBetSelect>(scene, "JokerRudevavBetSelect",
                                               &FillJokerRudevavBetSelect);
}

void BuildJumboRudevavBetSelect(platform::engine::Scene& scene) {
    BuildBetSelectPopup<JumboRudevavBetSelect>(scene, "JumboRudevavBetSelect",
                                               &FillJumboRudevavBetSelect);
}

}  // namespace

// The labels are taken by value, copied into each registration and moved into the last one. A
// registration added after that move would get a moved-from list, so new ones belong before it.
void RegisterBetSelectContent(std::vector<std::string> skinLabels) {
    using platform::content::BuiltInContent;
    BuiltInContent::RegisterScene(content::RegistryAddress(BetSelectAddress), skinLabels,
                                  &BuildBetSelect);
    // Each address is paired with its number of amount displays. These popups share one builder
    // and one root name, so another popup of this kind needs just one more row.
    const std::pair<std::string_view, int> rudevavPopups[] = {
        {RudevavBetSelectAddress, 1},
        {TripleRudevavBetSelectAddress, 3},
        {MegaRudevavBetSelectAddress, 1},
        {ClubRudevavBetSelectAddress, 1},
    };
    for (const auto& popup : rudevavPopups) {
        // The builder is stored and runs after this function has returned, when the local table is
        // gone. It therefore captures a copy of the count, not a reference to the row.
        const int displays = popup.second;
        BuiltInContent::RegisterScene(content::RegistryAddress(popup.first), skinLabels,
                                      [displays](platform::engine::Scene& scene) {
                                          BuildRudevavBetSelect(scene, "RudevavBetSelect",
                                                                displays);
                                      });
    }
    BuiltInContent::RegisterScene(content::RegistryAddress(JokerRudevavBetSelectAddress),
                                  skinLabels, &BuildJokerRudevavBetSelect);
    BuiltInContent::RegisterScene(content::RegistryAddress(JumboRudevavBetSelectAddress),
                                  std::move(skinLabels), &BuildJumboRudevavBetSelect);
}

}  // namespace features::lobby
