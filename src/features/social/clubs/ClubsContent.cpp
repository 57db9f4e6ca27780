/*
 * Builds the object trees of the clubs popup, the club, member and profile cards, the teasers and
 * the rudevav bar row in code, and registers them by address. A builder receives a root or scene,
 * adds the controller component, creates the children and stores pointers to them in the
 * controller's public fields, so the controller can work without looking anything up by name.
 * Input goes the other way: buttons and toggles call controller methods through a Ref.
 * RegisterClubsContent is the entry point and passes the builders on as functions.
 */
#include "features/social/clubs/ClubsContent.h"

#include <string>
#include <utility>

#include "content/BoxButton.h"
#include "content/PopupKit.h"
#include "content/SceneSkeleton.h"
#include "features/lobby/rudevavbar/RudevavBarContent.h"
#include "features/profile/profile/OverviewCards.h"
#include "features/social/clubs/ClubCard.h"
#include "features/social/clubs/ClubLogo.h"
#include "features/social/clubs/ClubTrait.h"
#include "features/social/clubs/ClubsFeature.h"
#include "features/social/clubs/ClubsFeatureV2.h"
#include "features/social/clubs/ClubsPopupScene.h"
#include "features/social/clubs/ClubsResultContent.h"
#include "features/social/clubs/ClubsRudevavBarRow.h"
#include "features/social/clubs/ClubsSceneContent.h"
#include "features/social/clubs/FeatureTeaser.h"
#include "features/social/clubs/MemberCard.h"
#include "foundation/assets/SkinableImage.h"
#include "foundation/assets/SkinableText.h"
#include "platform/content/BuiltInContent.h"
#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Scene.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Toggle.h"
#include "ui/Avatar.h"
#include "ui/DefaultButton.h"
#include "ui/LocalizedText.h"
#include "ui/ProgressBar.h"
#include "ui/RemoteImage.h"

namespace features::social::Clubs {

namespace {

using platform::engine::Color;
using platform::engine::Object;
using platform::engine::Ref;
using platform::ui::EnsureRect;

constexpr Color ConfirmGreen{0.2, 0.65, 0.3, 1};
constexpr Color Red{0.55, 0.2, 0.2, 1};
constexpr Color Card{0.2, 0.17, 0.28, 1};

// Makes a square image on an object of its own; `size` is both width and height.
foundation::SkinableImage& AddImage(Object& parent, std::string name, double x, double y,
                                    double size) {
    Object& object = content::AddRect(parent, std::move(name), x, y, size, size);
    return object.AddComponent<foundation::SkinableImage>();
}

// The translation component goes on the label's own object. Without a slug the caller sets one
// later, as FillAction does for its two button texts.
ui::LocalizedText& Localized(foundation::SkinableText& label, std::string slug = {}) {
    auto& text = label.GetObject().AddComponent<ui::LocalizedText>();
    text.translationSlug = std::move(slug);
    return text;
}

// A button box with a translated label; `press` runs on the controller while it lives.
template <class Target>
ui::DefaultButton& AddButton(Object& parent, const char* name, double x, double y, Color color,
                             ui::LocalizedText** label, Target& target, void (Target::*press)()) {
    auto& button = content::AddBoxButton<ui::DefaultButton>(parent, name, x, y, 220, 70, color);
    // `label` is an out parameter: the new text is written through it before AddButton returns.
    // With null the button gets no text object at all, as on the member card.
    if (label) {
        *label = &Localized(content::AddLabel(button.GetObject(), "Text", 0, 200, 26));
    }
    // Target is deduced from both `target` and `press`, so the method must be declared in the
    // controller's own class; a pointer to one inherited from a base would not match.
    button.Clicked.Subscribe([to = Ref<Target>(target), press] {
        if (auto* controller = to.Get()) {
            (controller->*press)();
        }
    });
    return button;
}

// Only x differs between traits; the row height and box size are fixed here. The component is a
// plain ClubTrait, so a derived trait such as LanguageTrait has to be put together by hand.
ClubTrait& AddTrait(Object& parent, const char* name, double x) {
    Object& object = content::AddRect(parent, name, x, -50, 120, 40);
    auto& trait = object.AddComponent<ClubTrait>();
    trait.icon = &AddImage(object, "Icon", -40, 0, 32);
    trait.text = &content::AddLabel(object, "Text", 0, 80, 20);
    // AddLabel takes no x, so the text is moved afterwards. Measured from the box's centre, the
    // icon ends at -40 + 16 = -24 and the 80 wide text starts at 20 - 40 = -20, so they do not
    // overlap.
    EnsureRect(trait.text->GetObject()).SetAnchoredPosition({20, 0});
    return trait;
}

// Fills one of the two layouts that share the popup window. Both are built up front and start
// inactive, so the window shows neither until one is activated.
void FillNotification(Object& window, ClubsPopupScene& popup) {
    Object& layout = content::AddRect(window, "NotificationPopup", 0, 0, 700, 300);
    popup.notificationPopup = &layout;
    popup.notificationTypeIcon = &AddImage(layout, "Icon", 0, 70, 100);
    popup.notificationMessage = &content::AddLabel(layout, "NotificationMessage", -60, 640, 28);
    // The message wraps, so the label gets a fixed height of 100 to hold several lines at the
    // width of 640.
    EnsureRect(popup.notificationMessage->GetObject()).SetSizeDelta({640, 100});
    popup.notificationMessage->SetWordWrapping(true);
    layout.SetActive(false);
}

void FillAction(Object& window, ClubsPopupScene& popup) {
    Object& layout = content::AddRect(window, "ActionPopup", 0, 0, 760, 560);
    popup.actionPopup = &layout;
    popup.actionTitle = &Localized(content::AddLabel(layout, "Title", 230, 700, 34));
    // Two lines of question text (the purchase question has two sentences).
    popup.actionMessage = &content::AddLabel(layout, "ActionMessage", 140, 700, 26);
    EnsureRect(popup.actionMessage->GetObject()).SetSizeDelta({700, 90});
    popup.actionMessage->SetWordWrapping(true);
    // An empty place for a card: 600 by 180 has room for the club card (600 by 170) or the member
    // card (600 by 150), the two prefabs that BuildClubsPopup hands to the controller.
    popup.cardHolder = &content::AddRect(layout, "CardHolder", 0, 10, 600, 180);

    Object& checkbox = content::AddRect(layout, "CheckboxField", 0, -120, 600, 50);
    popup.checkboxField = &checkbox;
    // The toggle sits on the 40 by 40 box, not on the whole row, so the text is not part of it.
    // The box spans -280 to -240 and the 480 wide text begins at -240, right beside it.
    Object& box = content::AddBox(checkbox, "Checkbox", -260, 0, 40, 40, ConfirmGreen);
    box.AddComponent<ui::RayCastTarget>();
    auto& toggle = box.AddComponent<platform::ui::Toggle>();
    // The Ref is resolved at each change, so a toggle that outlives the popup controller does
    // nothing.
    toggle.OnValueChanged.Subscribe([to = Ref<ClubsPopupScene>(popup)](bool on) {
        if (auto* controller = to.Get()) {
            controller->CheckboxChanged(on);
        }
    });
    popup.checkboxText = &Localized(content::AddLabel(checkbox, "CheckboxText", 0, 480, 24));
    checkbox.SetActive(false);

    // Must run before the slug is set below, since AddButton is what fills confirmButtonText. The
    // two buttons are 220 wide at -130 and 130, which leaves a gap of 40 between them.
    popup.confirmButton =
        &AddButton(layout, "ConfirmButton", -130, -210, ConfirmGreen, &popup.confirmButtonText,
                   popup, &ClubsPopupScene::ConfirmClicked);
    popup.confirmButtonText->translationSlug = "clubs.popup_button_ok";
    popup.declineButton =
        &AddButton(layout, "DeclineButton", 130, -210, Red, &popup.declineButtonText, popup,
                   &ClubsPopupScene::DeclineClicked);
    popup.declineButtonText->translationSlug = "clubs.popup_button_cancel";
    // Each button is hidden on its own as well as through the layout, so activating the layout
    // alone shows no button; a question can then offer one or both.
    popup.confirmButton->GetObject().SetActive(false);
    popup.declineButton->GetObject().SetActive(false);
    layout.SetActive(false);
}

void BuildClubsPopup(platform::engine::Scene& scene) {
    content::SceneSkeleton skeleton = content::MakeSceneSkeleton(scene, "ClubsPopup");
    // The controller is added before the frame is built because both fill functions write into its
    // fields.
    auto& popup = skeleton.root->AddComponent<ClubsPopupScene>();
    // The prefabs are the builder functions of this file, so a card in the popup has the same
    // structure as one made from the registered template.
    popup.clubPrefab = &BuildClubCard;
    popup.memberPrefab = &BuildMemberCard;
    // The window of 780 by 580 leaves a margin of 10 on every side of the larger layout, which is
    // 760 by 560. Enlarge both together.
    const content::PopupFrame frame =
        content::BuildPopup(*skeleton.canvas, {.size = {780, 580}}, [&popup](Object& window) {
            FillNotification(window, popup);
            FillAction(window, popup);
        });
    // The backdrop itself becomes a silent button, so a tap on it reaches ScreenClicked.
    frame.backdrop->AddComponent<ui::RayCastTarget>();
    auto& screen = frame.backdrop->AddComponent<ui::DefaultButton>();
    screen.clickSound = false;
    screen.Clicked.Subscribe([to = Ref<ClubsPopupScene>(popup)] {
        if (auto* controller = to.Get()) {
            controller->ScreenClicked();
        }
    });
}

// The shared row builder makes the layout; this function supplies the clubs component and its own
// background colour.
void BuildClubsRudevavRow(Object& root) {
    features::lobby::BuildRudevavBarRow(root, "CLUB RUDEVAV",
                                        [](Object& row) -> lobby::RudevavBarRow& {
                                            // The lambda's explicit return type matters: without
                                            // it the component would be returned by value instead
                                            // of as a reference to the base row.
                                            return row.AddComponent<ClubsRudevavBarRow>();
                                        });
    // Recolouring has to follow the shared builder, and is skipped when the root has no image.
    if (auto* background = root.GetComponent<platform::ui::Image>()) {
        background->SetColor({0.1, 0.3, 0.2, 1});
    }
}

// One template for the feature bar and the play scene's bar; `touchName` is the box that
// takes the tap for the view's button below it.
void BuildTeaser(Object& root, const char* touchName) {
    EnsureRect(root).SetSizeDelta({220, 160});
    root.AddComponent<platform::ui::Image>().SetColor({0.3, 0.2, 0.45, 1});
    root.AddComponent<ui::DefaultButton>();
    auto& view = root.AddComponent<FeatureTeaser>();
    // The box is fully transparent (alpha 0) and covers the whole teaser. It is also the parent of
    // title and progress bar, so hiding it hides those too.
    Object& unlocked = content::AddBox(root, touchName, 0, 0, 220, 160, {0, 0, 0, 0});
    view.unlockedContent = &unlocked;
    Localized(content::AddLabel(unlocked, "Title", 40, 200, 24), "clubs.feature_name");
    Object& barObject = content::AddRect(unlocked, "ProgressBar", 0, -50, 200, 28);
    // The filler is built at the bar's full size of 200 by 28; keep the two equal when resizing.
    Object& filler = content::AddBox(barObject, "Filler", 0, 0, 200, 28, {0.95, 0.75, 0.15, 1});
    auto& bar = barObject.AddComponent<ui::ProgressBar>();
    bar.showPercent = false;
    bar.filler = &filler;
    bar.progressText = &content::AddLabel(barObject, "ProgressText", 0, 200, 22);
    barObject.SetActive(false);
    view.progressBar = &bar;
    // The lock is a sibling of the unlocked content, not a child, so either can be shown without
    // the other. The teaser starts with the lock hidden and the unlocked content visible.
    Object& lock = content::AddRect(root, "LevelLock", 0, 0, 220, 160);
    view.levelLockLabel =
        &Localized(content::AddLabel(lock, "LockText", 0, 200, 22), "clubs.teaser_level_lock");
    lock.SetActive(false);
    view.levelLock = &lock;
    // Hung on the root so that it stays independent of both states. At (95, 65) with a size of 30
    // it reaches x 110 and y 80, exactly the top right corner of the 220 by 160 teaser.
    Object& badge = content::AddBox(root, "Badge", 95, 65, 30, 30, {0.9, 0.1, 0.1, 1});
    badge.SetActive(false);
    view.badge = &badge;
}

// The profile's clubs card: icon or default icon, status, and the rank with its level.
void BuildProfileCard(Object& root) {
    EnsureRect(root).SetSizeDelta({280, 200});
    root.AddComponent<platform::ui::Image>().SetColor(Card);
    auto& card = root.AddComponent<ClubsFeatureV2>();
    auto& icon = AddImage(root, "FeatureIcon", 0, 40, 90);
    // Keeps the icon at 90 by 90 whatever the size of the loaded image, so that it matches the
    // default icon placed at the same spot.
    icon.autoSetNativeSize = false;
    card.featureIcon = &icon;
    card.defaultIcon = &content::AddBox(root, "DefaultIcon", 0, 40, 90, 90, {0.3, 0.2, 0.45, 1});
    card.featureStatus = &content::AddLabel(root, "FeatureStatus", -30, 260, 20);
    Object& holder = content::AddRect(root, "RankHolder", 0, -70, 260, 40);
    // The layout element lives on the rank holder, and the card keeps a pointer to it beside the
    // one to the holder itself.
    card.holderLayout = &holder.AddComponent<platform::ui::LayoutElement>();
    auto& badge = AddImage(holder, "RankBadge", -100, 0, 32);
    badge.autoSetNativeSize = false;
    card.rankBadge = &badge;
    card.rankTxt =
        &Localized(content::AddLabel(holder, "RankText", 0, 160, 18), "clubs.rank_title");
    card.rankLevel =
        &Localized(content::AddLabel(root, "RankLevel", -95, 260, 16), "clubs.rank_current_level");
    holder.SetActive(false);
    card.rankHolder = &holder;
    root.AddComponent<ui::RayCastTarget>();
    // The whole card is the button: a tap on it opens the feature through the view, if the view
    // still exists.
    root.AddComponent<ui::DefaultButton>().Clicked.Subscribe([to = Ref<ClubsFeatureV2>(card)] {
        if (auto* view = to.Get()) {
            view->OpenFeature();
        }
    });
}

}  // namespace

// Used in two ways, as the popup's club prefab and as a registered template, so a change here
// shows in both.
void BuildClubCard(Object& root) {
    EnsureRect(root).SetSizeDelta({600, 170});
    root.AddComponent<platform::ui::Image>().SetColor(Card);
    auto& card = root.AddComponent<ClubCard>();
    Object& logo = content::AddRect(root, "Logo", -230, 0, 120, 120);
    // ClubLogo and the image it drives share one object.
    auto& clubLogo = logo.AddComponent<ClubLogo>();
    clubLogo.logo = &logo.AddComponent<foundation::SkinableImage>();
    card.logo = &clubLogo;
    card.clubName = &content::AddLabel(root, "ClubName", 50, 400, 30);
    card.description = &content::AddLabel(root, "Description", 10, 400, 20);
    // The traits are 120 wide and stand 130 apart, which leaves gaps of 10; a fourth in this row
    // would need a new spacing.
    card.minLevelTrait = &AddTrait(root, "MinLevelTrait", -90);
    card.membersTrait = &AddTrait(root, "MembersTrait", 40);
    card.accessTrait = &AddTrait(root, "AccessTrait", 170);
    Object& language = content::AddRect(root, "LanguageTrait", 250, 50, 80, 40);
    // Built by hand because AddTrait makes a plain ClubTrait, while this field needs the type that
    // has SetLocale.
    card.languageTrait = &language.AddComponent<LanguageTrait>();
    card.languageTrait->icon = &AddImage(language, "Icon", -20, 0, 32);
    card.languageTrait->text = &content::AddLabel(language, "Text", 0, 40, 20);
}

void BuildMemberCard(Object& root) {
    EnsureRect(root).SetSizeDelta({600, 150});
    root.AddComponent<platform::ui::Image>().SetColor(Card);
    auto& card = root.AddComponent<MemberCard>();
    card.canvasGroup = &root.AddComponent<platform::ui::CanvasGroup>();
    Object& avatar = content::AddRect(root, "Avatar", -240, 0, 100, 100);
    card.avatar = &avatar.AddComponent<ui::Avatar>();
    card.username = &content::AddLabel(root, "Username", 40, 300, 28);
    // The bet size has a box of its own, so text and box can be hidden together through
    // highestBetsize.
    Object& bet = content::AddRect(root, "HighestBetsize", 0, 0, 300, 30);
    card.highestBetsize = &bet;
    card.betSize = &content::AddLabel(bet, "BetSize", 0, 300, 20);
    // No slug is given here; the status text has none until one is set on the card.
    card.onlineStatus = &Localized(content::AddLabel(root, "OnlineStatus", -40, 300, 20));
    card.onlineLamp = &AddImage(root, "OnlineLamp", -180, -40, 20);
    Object& slot = content::AddRect(root, "SlotIcon", 240, 0, 90, 90);
    card.slotIcon = &slot.AddComponent<ui::RemoteImage>();
    card.clubLeader = &content::AddRect(root, "ClubLeader", -280, 60, 30, 30);
    card.bestContributor = &content::AddRect(root, "BestContributor", -250, 60, 30, 30);
    // Three alternative views at the same place: display, manage and new member. Only the first is
    // left active below, so whoever switches views must also hide the one shown before.
    card.displayView = &content::AddRect(root, "DisplayView", 160, 0, 100, 100);
    card.manageView = &content::AddRect(root, "ManageView", 160, 0, 200, 100);
    card.newMemberView = &content::AddRect(root, "NewMemberView", 160, 0, 200, 100);
    AddButton(*card.manageView, "MakeLeaderButton", -50, 0, ConfirmGreen, nullptr, card,
              &MemberCard::MakeClubLeader);
    AddButton(*card.manageView, "KickButton", 50, 0, Red, nullptr, card, &MemberCard::KickMember);
    AddButton(*card.newMemberView, "AcceptButton", -50, 0, ConfirmGreen, nullptr, card,
              &MemberCard::AcceptJoinRequest);
    AddButton(*card.newMemberView, "RejectButton", 50, 0, Red, nullptr, card,
              &MemberCard::RejectJoinRequest);
    card.manageView->SetActive(false);
    card.newMemberView->SetActive(false);
}

// Takes the labels by value because every registration gets its own copy and the last one takes
// the original.
void RegisterClubsContent(std::vector<std::string> skinLabels) {
    using platform::content::BuiltInContent;
    RegisterClubsResultContent(skinLabels);
    BuiltInContent::RegisterScene(content::RegistryAddress(Feature::PopupSceneAddress), skinLabels,
                                  &BuildClubsPopup);
    BuiltInContent::RegisterScene(content::RegistryAddress(Feature::MainSceneAddress), skinLabels,
                                  &BuildClubsScene);
    BuiltInContent::RegisterTemplate(content::RegistryAddress(ClubCardAddress), skinLabels,
                                     &BuildClubCard);
    BuiltInContent::RegisterTemplate(content::RegistryAddress(MemberCardAddress), skinLabels,
                                     &BuildMemberCard);
    BuiltInContent::RegisterTemplate(content::RegistryAddress(ProfileCardAddress), skinLabels,
                                     &BuildProfileCard);
    // The profile is given only the address, under which the template has just been registered.
    profile::ProfileV2::RegisterOverviewCard(std::string(ProfileCardAddress));
    // The same teaser is registered under two addresses; the lambdas exist to bind the differing
    // name of the touch box.
    BuiltInContent::RegisterTemplate(content::RegistryAddress(Feature::FeatureTeaserAddress),
                                     skinLabels,
                                     [](Object& root) { BuildTeaser(root, "ClubsFeatureTeaser"); });
    BuiltInContent::RegisterTemplate(content::RegistryAddress(Feature::BarTeaserAddress),
                                     skinLabels,
                                     [](Object& root) { BuildTeaser(root, "ClubsBarTeaser"); });
    // Moves the labels away, so this has to stay the last registration: one added below it would
    // get a moved-from list.
    BuiltInContent::RegisterTemplate(content::RegistryAddress(lobby::ClubsRudevavRowAddress),
                                     std::move(skinLabels), &BuildClubsRudevavRow);
}

}  // namespace features::social::Clubs
