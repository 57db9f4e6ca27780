/*
 * Builds the event's three scenes and its teaser in code. A builder creates the object tree, adds
 * the components and stores pointers to the parts in the components' public fields, which the
 * views and popups then work through. The Add helpers create single widgets, the Fill functions
 * lay out whole areas with them, and the Build functions are the entry points.
 * RegisterCommunityEventContent hands those entry points to BuiltInContent as function pointers.
 */
#include "features/calendars/communityevent/CommunityEventContent.h"

#include <string>
#include <utility>

#include "content/BoxButton.h"
#include "content/PopupKit.h"
#include "content/SceneSkeleton.h"
#include "features/calendars/communityevent/CommunityEventCollectPopup.h"
#include "features/calendars/communityevent/CommunityEventEvent.h"
#include "features/calendars/communityevent/CommunityEventInfoPopup.h"
#include "features/calendars/communityevent/CommunityEventScene.h"
#include "features/calendars/communityevent/CommunityEventTexts.h"
#include "features/calendars/communityevent/FeatureTeaser.h"
#include "features/calendars/communityevent/MainView.h"
#include "features/calendars/communityevent/Milestone.h"
#include "features/calendars/communityevent/ParticipateView.h"
#include "features/calendars/communityevent/ParticipationMilestone.h"
#include "features/calendars/communityevent/Stage.h"
#include "features/calendars/communityevent/Timer.h"
#include "foundation/assets/SkinableImage.h"
#include "foundation/assets/SkinableText.h"
#include "platform/content/BuiltInContent.h"
#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Scene.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"
#include "ui/Avatar.h"
#include "ui/DefaultButton.h"
#include "ui/LocalizedText.h"
#include "ui/ProgressBar.h"
#include "ui/RayCastTarget.h"
#include "ui/RemoteImage.h"
#include "ui/RewardItem.h"

namespace features::calendars::CommunityEvent {

namespace {

using platform::engine::Color;
using platform::engine::Object;
using platform::engine::Ref;
using platform::ui::EnsureRect;

// Shared backgrounds: Panel lies behind the cards and the contribution box, Action is the default
// of AddButton, and Plain marks the buttons for info, back and the two amount steps.
constexpr Color Panel{0.14, 0.2, 0.32, 1};
constexpr Color Action{0.2, 0.55, 0.3, 1};
constexpr Color Plain{0.3, 0.35, 0.6, 1};

ui::LocalizedText& AddLocalized(Object& parent, const char* name, double x, double y,
                                std::string_view slug, double width, double fontSize = 24) {
    auto& label = content::AddLabel(parent, name, y, width, fontSize);
    // AddLabel takes a y but no x, so the position is set again here with both.
    EnsureRect(label.GetObject()).SetAnchoredPosition({x, y});
    auto& text = label.GetObject().AddComponent<ui::LocalizedText>();
    // The slug is copied into the component's own string, so the caller's view need not outlive
    // this call.
    text.translationSlug = std::string(slug);
    return text;
}

// Places a label as AddLocalized does but adds no LocalizedText, for texts that have no slug, such
// as names, amounts and the timer. It returns the label itself, so the caller can store it as a
// SkinableText.
foundation::SkinableText& AddText(Object& parent, const char* name, double x, double y,
                                  double width, double fontSize = 24) {
    auto& label = content::AddLabel(parent, name, y, width, fontSize);
    EnsureRect(label.GetObject()).SetAnchoredPosition({x, y});
    return label;
}

// A button box with its label; the handler runs on the component while it lives.
template <class Target>
void AddButton(Object& parent, const char* name, double x, double y, double width,
               std::string_view slug, Target& target, void (Target::*handler)(),
               Color color = Action, ui::DefaultButton** out = nullptr,
               ui::LocalizedText** label = nullptr) {
    auto& button = content::AddBoxButton<ui::DefaultButton>(parent, name, x, y, width, 56, color);
    // The height is fixed at 56 and the label is 10 narrower than the box: a button of width 260
    // gets a label of 250.
    auto& text = AddLocalized(button.GetObject(), "Text", 0, 0, slug, width - 10, 22);
    // A Ref and not a plain reference goes into the handler, because the button may be clicked
    // after the target component is gone.
    const Ref<Target> self(target);
    button.Clicked.Subscribe([self, handler] {
        if (auto* live = self.Get()) {
            (live->*handler)();
        }
    });
    // Both out pointers are optional. The join button passes them because MainView keeps its
    // button and label; the other callers leave them null.
    if (out) {
        *out = &button;
    }
    if (label) {
        *label = &text;
    }
}

// Builds the reward display used by the milestone cards, the contribution box, the collect popup
// and the teaser. The height is fixed at 110, and the caller's width sets the two text lines, each
// 10 narrower: width 200 gives lines of 190.
ui::RewardItem& AddReward(Object& parent, const char* name, double x, double y, double width) {
    Object& object = Object::Create(name, &parent);
    auto& rect = EnsureRect(object);
    rect.SetAnchoredPosition({x, y});
    rect.SetSizeDelta({width, 110});
    auto& item = object.AddComponent<ui::RewardItem>();
    // Icon, amount and name are children of the reward object, stacked from y 25 down to -20 and
    // -45, so they move and hide with it.
    Object& icon = content::AddRect(object, "Icon", 0, 25, 60, 60);
    item.icon = &icon.AddComponent<foundation::SkinableImage>();
    item.amount = &content::AddLabel(object, "Amount", -20, width - 10, 20);
    item.itemName = &content::AddLabel(object, "Name", -45, width - 10, 18);
    return item;
}

Object& AddIcon(Object& parent, const char* name, double x, double y, Color color) {
    Object& icon = content::AddBox(parent, name, x, y, 28, 28, color);
    // Icons start hidden. A card stacks four of them on one spot, so its view has to switch on the
    // one that applies.
    icon.SetActive(false);
    return icon;
}

ui::Avatar& AddAvatar(Object& parent, const char* name, double x, double y) {
    Object& picture = content::AddRect(parent, name, x, y, 80, 80);
    auto& avatar = picture.AddComponent<ui::Avatar>();
    avatar.userAvatar = false;
    // The picture has an object of its own below the avatar and is stretched to it, so it follows
    // the 80 by 80 frame if that size changes.
    avatar.remoteImg = &Object::Create("Picture", &picture).AddComponent<ui::RemoteImage>();
    EnsureRect(avatar.remoteImg->GetObject()).StretchToParent();
    return avatar;
}

// --- Main scene

Milestone& AddCard(Object& parent, const char* name, double x) {
    Object& card = content::AddBox(parent, name, x, 120, 220, 230, Panel);
    auto& view = card.AddComponent<Milestone>();
    view.goal = &AddLocalized(card, "Goal", 0, 90, Texts::GoalNumber, 200, 22);
    view.reward = &AddReward(card, "Reward", 0, -5, 200);
    // The four state icons share the position 85, 90 in the card's corner. Showing two at once
    // would draw them over each other.
    view.iconCross = &AddIcon(card, "IconCross", 85, 90, {0.8, 0.2, 0.2, 1});
    view.iconCheckmark = &AddIcon(card, "IconCheckmark", 85, 90, {0.2, 0.8, 0.3, 1});
    view.iconLock = &AddIcon(card, "IconLock", 85, 90, {0.5, 0.5, 0.5, 1});
    view.iconHourglass = &AddIcon(card, "IconHourglass", 85, 90, {0.9, 0.7, 0.2, 1});
    return view;
}

ui::ProgressBar& AddBar(Object& parent, double y, double width) {
    Object& barObject = content::AddRect(parent, "ProgressBar", 0, y, width, 28);
    // The mask clips the children to the bar's rectangle, so no part of the filler shows outside
    // it.
    barObject.AddComponent<platform::ui::RectMask2D>();
    // The filler is created at the full width of the bar; its size must match the bar's, which is
    // why both use the same width and 28.
    Object& filler = content::AddBox(barObject, "Filler", 0, 0, width, 28, {0.95, 0.75, 0.15, 1});
    auto& bar = barObject.AddComponent<ui::ProgressBar>();
    bar.filler = &filler;
    bar.showPercent = true;
    bar.progressText = &content::AddLabel(barObject, "ProgressText", 0, width, 20);
    return bar;
}

void FillMainView(Object& root, MainView& view, CommunityEventScene& scene) {
    // The cards are 220 wide and set 240 apart, which leaves a gap of 20. A wider card needs new x
    // values here.
    view.milestone1 = &AddCard(root, "Milestone1", -240);
    view.milestone2 = &AddCard(root, "Milestone2", 0);
    view.milestone3 = &AddCard(root, "Milestone3", 240);
    view.progressBar = &AddBar(root, -30, 640);
    view.yesterdayAvatar = &AddAvatar(root, "YesterdayAvatar", -260, -130);
    // Description and name hang below the avatar object, so their offsets count from the avatar
    // and not from the view: x 0 here lies at -260 in the view.
    view.yesterdayDescText = &AddLocalized(view.yesterdayAvatar->GetObject(), "Description", 0, 60,
                                           "communityevent.yesterday", 200, 18);
    view.yesterdayAvatarName = &AddText(view.yesterdayAvatar->GetObject(), "Name", 0, -55, 200, 18);
    view.lastHourAvatar = &AddAvatar(root, "LastHourAvatar", 260, -130);
    // This caption is fixed and its reference is dropped, while yesterday's caption is stored in
    // the view so that the view can reach it.
    AddLocalized(view.lastHourAvatar->GetObject(), "Description", 0, 60, "communityevent.last_hour",
                 200, 18);
    view.lastHourAvatarName = &AddText(view.lastHourAvatar->GetObject(), "Name", 0, -55, 200, 18);
    // The tap goes to the scene, not to MainView, because the scene holds both views. MainView
    // gets only the button and its label.
    AddButton(root, "JoinInButton", 0, -220, 260, "communityevent.join_in", scene,
              &CommunityEventScene::OnTapParticipate, Action, &view.joinInButton,
              &view.joinInButtonTxt);
}

Stage& AddStage(Object& parent, const char* name, double y, Color color) {
    Object& row = content::AddBox(parent, name, -170, y, 380, 80, color);
    auto& stage = row.AddComponent<Stage>();
    stage.rewardAmount = &AddText(row, "RewardAmount", -60, 0, 240, 20);
    stage.contributionAmount = &AddText(row, "ContributionAmount", 120, 0, 80, 22);
    Object& currency = content::AddRect(row, "ContributionCurrency", 170, 0, 36, 36);
    stage.contributionCurrency = &currency.AddComponent<foundation::SkinableImage>();
    return stage;
}

void FillParticipateView(Object& root, ParticipateView& view, CommunityEventScene& scene) {
    // The rows are 80 high and set 90 apart, which leaves a gap of 10. Gold is at the top and
    // bronze at the bottom.
    view.goldStage = &AddStage(root, "GoldStage", 170, {0.55, 0.45, 0.15, 1});
    view.silverStage = &AddStage(root, "SilverStage", 80, {0.45, 0.48, 0.52, 1});
    view.bronzeStage = &AddStage(root, "BronzeStage", -10, {0.5, 0.32, 0.2, 1});
    // The marker starts level with the bronze row, at y -10 and left of the rows. The view
    // receives its rectangle, through which it can be moved to another row.
    Object& marker = content::AddBox(root, "CurrentStage", -380, -10, 24, 24, {1, 1, 1, 1});
    view.currentStage = &EnsureRect(marker);

    Object& control = content::AddBox(root, "ParticipationMilestone", 210, 80, 320, 300, Panel);
    // The component sits on the panel itself and is the target of the three buttons below, so
    // changing and paying the amount bypasses the scene.
    auto& pay = control.AddComponent<ParticipationMilestone>();
    pay.goalTxt = &AddLocalized(control, "Goal", 0, 125, Texts::GoalNumber, 300, 22);
    pay.reward = &AddReward(control, "Reward", 0, 50, 300);
    AddLocalized(control, "YourContribution", -60, -20, "communityevent.your_contribution", 180,
                 18);
    // Two amounts are easy to mix up: this one stands beside the "your contribution" caption,
    // while contributionAmountTxt below stands between minus and plus, at their y of -75.
    pay.yourContributionAmountTxt = &AddText(control, "YourContributionAmount", 100, -20, 100, 22);
    AddButton(control, "DecreaseButton", -110, -75, 60, "communityevent.minus", pay,
              &ParticipationMilestone::DecreaseParticipationAmount, Plain);
    pay.contributionAmountTxt = &AddText(control, "ContributionAmount", 0, -75, 120, 28);
    AddButton(control, "IncreaseButton", 110, -75, 60, "communityevent.plus", pay,
              &ParticipationMilestone::IncreaseParticipationAmount, Plain);
    AddButton(control, "ContributeButton", 0, -130, 220, "communityevent.contribute", pay,
              &ParticipationMilestone::OnTapContribute);

    // Unlike the panel's buttons, this one belongs to the view's root and calls the scene, which
    // holds both views.
    AddButton(root, "BackButton", 0, -220, 200, "communityevent.back", scene,
              &CommunityEventScene::OnTapBack, Plain);
}

void FillMainScene(Object& window, CommunityEventScene& scene) {
    Object& timerObject = Object::Create("Timer", &window);
    EnsureRect(timerObject).SetAnchoredPosition({0, 270});
    auto& timer = timerObject.AddComponent<Timer>();
    timer.timerTxt = &AddText(timerObject, "TimerText", 0, 0, 300, 24);
    // The participant count lies outside both views, directly in the window, so it stays visible
    // whichever view is active. The timer and the info button do too.
    scene.participationAmount =
        &AddLocalized(window, "ParticipationAmount", -230, 270, Texts::AmountParticipants, 300, 20);
    AddButton(window, "InfoButton", 280, 270, 60, "communityevent.info", scene,
              &CommunityEventScene::OnTapInfo, Plain);

    Object& main = content::AddRect(window, "MainView", 0, -20, 760, 520);
    auto& mainView = main.AddComponent<MainView>();
    Object& participate = content::AddRect(window, "ParticipateView", 0, -20, 760, 520);
    auto& participateView = participate.AddComponent<ParticipateView>();
    FillMainView(main, mainView, scene);
    FillParticipateView(participate, participateView, scene);
    // Both views cover the same 760 by 520 area at 0, -20, so one must be hidden. The scene is
    // built with MainView active.
    participate.SetActive(false);
    // The scene stores the view objects, not their components, so it can switch a whole view with
    // SetActive.
    scene.mainView = &main;
    scene.participateView = &participate;
}

void BuildMainScene(platform::engine::Scene& scene) {
    content::SceneSkeleton skeleton = content::MakeSceneSkeleton(scene, "CommunityEvent");
    // The controller is added before the popup is built, because the callback below fills its
    // fields and binds the buttons to it.
    auto& controller = skeleton.root->AddComponent<CommunityEventScene>();
    content::BuildPopup(
        *skeleton.canvas,
        {.size = {820, 640},
         .color = {0.08, 0.1, 0.2, 1},
         .title = content::PopupTitle{.slug = "communityevent.title", .y = 300, .width = 500}},
        [&controller](Object& window) {
            FillMainScene(window, controller);
            AddButton(window, "CloseButton", 380, 290, 56, "communityevent.close", controller,
                      &CommunityEventScene::OnTapClose, Color{0.55, 0.2, 0.2, 1});
        });
}

// --- Popups

void BuildCollectPopup(platform::engine::Scene& scene) {
    content::SceneSkeleton skeleton = content::MakeSceneSkeleton(scene, "CommunityEventCollect");
    auto& popup = skeleton.root->AddComponent<CommunityEventCollectPopup>();
    // No title is given here, unlike in the other two popups; the banner at y 190 serves as the
    // heading.
    content::BuildPopup(
        *skeleton.canvas, {.size = {560, 480}, .color = {0.1, 0.12, 0.25, 1}},
        [&popup](Object& window) {
            // The banner uses the same slug as the goal labels. Refresh fills its "amount" with
            // the milestone.
            popup.banner = &AddLocalized(window, "Banner", 0, 190, Texts::GoalNumber, 480, 30);
            Object& badge = content::AddRect(window, "StageBadge", 0, 110, 80, 80);
            popup.stageBadge = &badge.AddComponent<foundation::SkinableImage>();
            // The stage is not known while building, so Refresh sets the slug and the colour
            // later.
            popup.stageText = &AddLocalized(window, "StageText", 0, 45, "", 480, 26);
            popup.reward = &AddReward(window, "Reward", 0, -50, 400);
            AddButton(window, "CollectButton", 0, -180, 240, "communityevent.collect", popup,
                      &CommunityEventCollectPopup::OnTapCollect);
        });
}

void BuildInfoPopup(platform::engine::Scene& scene) {
    content::SceneSkeleton skeleton = content::MakeSceneSkeleton(scene, "CommunityEventInfo");
    auto& popup = skeleton.root->AddComponent<CommunityEventInfoPopup>();
    content::BuildPopup(
        *skeleton.canvas,
        {.size = {600, 480},
         .color = {0.1, 0.12, 0.25, 1},
         .title = content::PopupTitle{.slug = "communityevent.info_title", .y = 200, .width = 500}},
        [&popup](Object& window) {
            AddLocalized(window, "Rules", 0, 40, "communityevent.info_text", 540, 22);
            // The handler belongs to the info popup's own controller, so closing it does not go
            // through the main scene.
            AddButton(window, "InfoCloseButton", 0, -180, 200, "communityevent.ok", popup,
                      &CommunityEventInfoPopup::OnTapInfoClose);
        });
}

// --- Teaser

void BuildRotationTeaser(Object& root) {
    constexpr double Width = 600;
    constexpr double Height = 260;
    // A template is given a bare root object and no scene skeleton, so the builder sets the size
    // itself.
    EnsureRect(root).SetSizeDelta({Width, Height});
    root.AddComponent<platform::ui::Image>().SetColor({0.15, 0.25, 0.45, 1});
    root.AddComponent<ui::RayCastTarget>();
    // The button sits on the root, next to the FeatureTeaser view, and has its click sound
    // switched off.
    root.AddComponent<ui::DefaultButton>().clickSound = false;
    auto& view = root.AddComponent<FeatureTeaser>();
    // The name the player's taps find; it takes the touch for the view's button above it.
    Object& face = content::AddBox(root, "CommunityEventTeaser", 0, 0, Width, Height, {0, 0, 0, 0});
    // The texts and the reward are children of the transparent face, which covers the whole 600 by
    // 260 area, so hiding the face would hide them as well.
    AddLocalized(face, "Title", 0, 95, "communityevent.teaser_title", Width - 20, 30);
    view.goal = &AddLocalized(face, "Goal", 0, 50, Texts::GoalNumber, Width - 20, 24);
    view.reward = &AddReward(face, "Reward", 0, -50, 300);
}

}  // namespace

void RegisterCommunityEventContent(std::vector<std::string> skinLabels) {
    using platform::content::BuiltInContent;
    // The teaser is registered as a template, whose builder receives an Object; the other three
    // are scenes, whose builders receive a Scene.
    BuiltInContent::RegisterTemplate(content::RegistryAddress(Event::RotationTeaserAddress),
                                     skinLabels, &BuildRotationTeaser);
    BuiltInContent::RegisterScene(content::RegistryAddress(Event::MainSceneAddress), skinLabels,
                                  &BuildMainScene);
    BuiltInContent::RegisterScene(content::RegistryAddress(Event::CollectPopupAddress), skinLabels,
                                  &BuildCollectPopup);
    // The labels are moved out here, so this must stay the last use of skinLabels; the calls above
    // pass it by name and leave it intact.
    BuiltInContent::RegisterScene(content::RegistryAddress(Event::InfoPopupAddress),
                                  std::move(skinLabels), &BuildInfoPopup);
}

}  // namespace features::calendars::CommunityEvent
