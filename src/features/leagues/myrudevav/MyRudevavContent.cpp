/*
 * Builds the feature's teasers, toast, popups and wheel as object trees in code, and registers
 * each builder under the address by which the feature opens it. A builder adds the view component,
 * creates the child objects and stores references to them in the view's fields, which is how the
 * view reaches its parts. Small helpers make the repeated pieces: buttons, localized labels, ball
 * rows and popup looks. Parts that must not show at first are built and then switched off, with a
 * reference kept so that the view can show them later.
 */
#include "features/leagues/myrudevav/MyRudevavContent.h"

#include <functional>
#include <initializer_list>
#include <memory>
#include <utility>

#include "content/PopupKit.h"
#include "content/SceneSkeleton.h"
#include "features/leagues/myrudevav/BallSlot.h"
#include "features/leagues/myrudevav/FeatureTeaser.h"
#include "features/leagues/myrudevav/InfoScene.h"
#include "features/leagues/myrudevav/MiniButton.h"
#include "features/leagues/myrudevav/MyLuckyNumbersScene.h"
#include "features/leagues/myrudevav/MyRudevavFeature.h"
#include "features/leagues/myrudevav/MyRudevavNotification.h"
#include "features/leagues/myrudevav/MyRudevavNotificationPrefab.h"
#include "features/leagues/myrudevav/NotEnoughNumbersScene.h"
#include "features/leagues/myrudevav/WarningScene.h"
#include "features/leagues/myrudevav/Wheel.h"
#include "features/leagues/myrudevav/WheelScene.h"
#include "features/leagues/myrudevav/WinBar.h"
#include "foundation/assets/SkinableImage.h"
#include "foundation/assets/SkinableText.h"
#include "platform/content/BuiltInContent.h"
#include "platform/device/audio/AudioClip.h"
#include "platform/device/audio/AudioSource.h"
#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Scene.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/DefaultButton.h"
#include "ui/Jukebox.h"
#include "ui/LocalizedText.h"
#include "ui/ProgressBar.h"
#include "ui/teasers/DefaultTeaser.h"

namespace features::leagues::MyRudevav {

namespace {

using platform::engine::Color;
using platform::engine::Object;
using platform::ui::EnsureRect;
using Balls = std::vector<platform::engine::Ref<BallSlot>>;

// Slots in each ball row. The spacing in AddBallRow is worked out for six, so another count needs
// new positions there.
constexpr int MaxBalls = 6;
// Fields in the win bar; their spacing and the bar's height of 420 fit exactly this count.
constexpr int Prizes = 6;

// A call of a scene operation that does nothing once the scene is gone.
template <class Scene>
std::function<void()> Call(Scene& scene, void (Scene::*operation)()) {
    const platform::engine::Ref<Scene> self(scene);
    return [self, operation] {
        if (auto* s = self.Get()) {
            (s->*operation)();
        }
    };
}

// Makes a 220 by 64 button whose caption comes from a translation slug. No subscription handle is
// kept here, so onClick has to cope by itself with a target that is gone; the callers pass the
// result of Call for that reason.
ui::DefaultButton& AddButton(Object& parent, const char* name, double x, double y, const char* slug,
                             std::function<void()> onClick) {
    Object& object = content::AddBox(parent, name, x, y, 220, 64, {0.2, 0.55, 0.3, 1});
    auto& label = content::AddLabel(object, "Text", 0, 210, 24);
    label.GetObject().AddComponent<ui::LocalizedText>().translationSlug = slug;
    auto& button = object.AddComponent<ui::DefaultButton>();
    button.Clicked.Subscribe(std::move(onClick));
    return button;
}

// Puts the LocalizedText on the same object as the label and returns it, so that a caller can wire
// it to a view, as the loyalty bonus does. The label is 640 wide whatever the parent's width.
ui::LocalizedText& AddLocalized(Object& parent, const char* name, double y, const char* slug,
                                double fontSize = 26) {
    auto& text = content::AddLabel(parent, name, y, 640, fontSize)
                     .GetObject()
                     .AddComponent<ui::LocalizedText>();
    text.translationSlug = slug;
    return text;
}

// Builds one row of slots and returns them from left to right; scenes fill them by index, so the
// order matters.
Balls AddBallRow(Object& parent, const char* name, double y) {
    Object& row = content::AddRect(parent, name, 0, y, 600, 80);
    Balls balls;
    for (int i = 0; i < MaxBalls; ++i) {
        // Centres run from -250 for slot 0 to 250 for slot 5. At 80 wide they leave gaps of 20 and
        // span -290 to 290, inside the row's 600.
        Object& slot = content::AddRect(row, "Ball" + std::to_string(i), -250 + 100 * i, 0, 80, 80);
        auto& ball = slot.AddComponent<BallSlot>();
        Object& image = content::AddRect(slot, "Ball", 0, 0, 80, 80);
        ball.ballImage = &image.AddComponent<foundation::SkinableImage>();
        // Hidden at first, so a slot that has not been given a ball shows no ball image.
        image.SetActive(false);
        // The slot wants the platform Text component, not the SkinableText that AddLabel returns,
        // so it is fetched from the label's object.
        ball.numberLabel = content::AddLabel(slot, "Number", 0, 80, 28)
                               .GetObject()
                               .GetComponent<platform::ui::Text>();
        balls.emplace_back(ball);
    }
    return balls;
}

// Shared look of the popups with a title and a close button, placed from the window's centre. For
// 760 by 560 the title sits at y = 280 - 40 = 240 with a width of 640, and the close button at
// (340, 240). The info and warning popups give a plain look instead and bring their own buttons.
content::PopupLook Look(platform::engine::Vector2 size, const char* titleSlug) {
    return {.size = size,
            .color = {0.08, 0.12, 0.3, 1},
            .title =
                content::PopupTitle{
                    .slug = titleSlug, .y = size.y / 2 - 40, .width = size.x - 120, .fontSize = 30},
            .close = content::PopupCloseButton{.position = {size.x / 2 - 40, size.y / 2 - 40}}};
}

void BuildBarTeaser(Object& root) {
    EnsureRect(root).SetSizeDelta({160, 100});
    root.AddComponent<platform::ui::Image>().SetColor({0.1, 0.3, 0.6, 1});
    AddLocalized(root, "Title", 25, "myrudevav.feature_name", 20);
    root.AddComponent<ui::DefaultTeaser>();
    Object& mini =
        content::AddBox(root, "MyRudevavMiniButton", 0, -20, 120, 40, {0.2, 0.5, 0.8, 1});
    // MiniButton skips the text while progressLabel is unset, so the label has to be wired before
    // its Awake runs if the first count is to show.
    mini.AddComponent<MiniButton>().progressLabel =
        &content::AddLabel(mini, "Progress", 0, 110, 22);
}

// The progress bar hangs under the body, which is the view's unlockedContent, while the badge
// hangs under the root. Hiding the body therefore takes the title and the bar with it but leaves
// the badge alone.
void BuildFeatureTeaser(Object& root) {
    EnsureRect(root).SetSizeDelta({220, 160});
    root.AddComponent<platform::ui::Image>().SetColor({0.1, 0.3, 0.6, 1});
    root.AddComponent<ui::DefaultButton>();
    auto& view = root.AddComponent<FeatureTeaser>();
    // Takes the touch for the view's button above it.
    Object& body = content::AddBox(root, "MyRudevavFeatureTeaser", 0, 0, 220, 160, {0, 0, 0, 0});
    view.unlockedContent = &body;
    AddLocalized(body, "Title", 40, "myrudevav.feature_name", 24);
    Object& barObject = content::AddRect(body, "ProgressBar", 0, -50, 200, 28);
    Object& filler = content::AddBox(barObject, "Filler", 0, 0, 200, 28, {0.95, 0.75, 0.15, 1});
    auto& bar = barObject.AddComponent<ui::ProgressBar>();
    bar.showPercent = false;
    bar.filler = &filler;
    bar.progressText = &content::AddLabel(barObject, "ProgressText", 0, 200, 22);
    // Starts hidden; the view keeps a reference to the bar and can switch it on.
    barObject.SetActive(false);
    view.progressBar = &bar;
    // Flush with the top right corner: 95 + 15 = 110 is half the width and 65 + 15 = 80 half the
    // height.
    Object& badge = content::AddBox(root, "Badge", 95, 65, 30, 30, {0.9, 0.1, 0.1, 1});
    badge.SetActive(false);
    view.badge = &badge;
}

void BuildNotification(Object& root) {
    EnsureRect(root).SetSizeDelta({720, 150});
    root.AddComponent<platform::ui::Image>().SetColor({0.1, 0.2, 0.5, 0.95});
    auto& view = root.AddComponent<MyRudevavNotificationPrefab>();
    auto& message = content::AddLabel(root, "Message", 25, 680, 26);
    auto& localized = message.GetObject().AddComponent<ui::LocalizedText>();
    // Takes the slug from the view's own constant, so the text built here and the one the view
    // refers to cannot drift apart.
    localized.translationSlug = std::string(MyRudevavNotificationPrefab::MessageSlug);
    view.messageText = &localized;
    // A plain label without a slug: its text has to be set from code.
    view.chipsText = &content::AddLabel(root, "Chips", -30, 680, 32);
}

void BuildLuckyNumbers(platform::engine::Scene& scene) {
    content::SceneSkeleton skeleton = content::MakeSceneSkeleton(scene, "MyLuckyNumbers");
    // Added before the window is built, because the lambda below stores references in it and binds
    // its operations to the buttons.
    auto& popup = skeleton.root->AddComponent<MyLuckyNumbersScene>();
    // The lambda captures popup by reference, a local name for the component, so it is meant to
    // run within this call and not to be kept for later. The other scene builders follow the same
    // pattern.
    content::BuildPopup(
        *skeleton.canvas, Look({760, 560}, "myrudevav.lucky_numbers_title"), [&](Object& window) {
            popup.balls = AddBallRow(window, "Balls", 110);
            Object& loyalty = content::AddRect(window, "Loyalty", 0, 10, 600, 60);
            popup.loyaltyIcon = &content::AddRect(loyalty, "LoyaltyIcon", -260, 0, 50, 50)
                                     .AddComponent<foundation::SkinableImage>();
            popup.loyaltyBonusText =
                &AddLocalized(loyalty, "LoyaltyBonus", 0, "myrudevav.loyalty_bonus");
            // Title and label share this parent on purpose: the scene hides the label's parent
            // when the countdown ends, and both go together. Moving the label directly under the
            // window would make it hide the whole window.
            Object& time = content::AddRect(window, "TimeLeft", 0, -70, 600, 50);
            AddLocalized(time, "TimeLeftTitle", 12, "myrudevav.next_number", 20);
            popup.timeLeftLabel = &content::AddLabel(time, "TimeLeftLabel", -14, 300, 24);
            AddButton(window, "PlayButton", 120, -200, "myrudevav.play",
                      Call(popup, &MyLuckyNumbersScene::PlayMyRudevav));
            AddButton(window, "InfoButton", -120, -200, "myrudevav.info",
                      Call(popup, &MyLuckyNumbersScene::ShowInfoPopup));
        });
}

// The only part the view needs is the time label; the text is fixed by its slug and closing is
// left to the button from Look.
void BuildNotEnoughNumbers(platform::engine::Scene& scene) {
    content::SceneSkeleton skeleton = content::MakeSceneSkeleton(scene, "NotEnoughNumbers");
    auto& popup = skeleton.root->AddComponent<NotEnoughNumbersScene>();
    content::BuildPopup(
        *skeleton.canvas, Look({640, 380}, "myrudevav.not_enough_title"), [&](Object& window) {
            AddLocalized(window, "Description", 40, "myrudevav.not_enough_text");
            popup.timeLeftLabel = &content::AddLabel(window, "TimeLeftLabel", -60, 300, 30);
        });
}

void BuildInfo(platform::engine::Scene& scene) {
    content::SceneSkeleton skeleton = content::MakeSceneSkeleton(scene, "MyRudevavInfo");
    auto& popup = skeleton.root->AddComponent<InfoScene>();
    content::BuildPopup(*skeleton.canvas, {.size = {760, 560}, .color = {0.08, 0.12, 0.3, 1}},
                        [&](Object& window) {
                            // Both views take the same place and size, so only one may be active
                            // at a time. The FAQ starts switched off and the info text is what the
                            // player sees first.
                            Object& info = content::AddRect(window, "InfoView", 0, 40, 700, 400);
                            AddLocalized(info, "InfoText", 0, "myrudevav.info_text");
                            popup.infoView = &info;
                            Object& faq = content::AddRect(window, "FaqView", 0, 40, 700, 400);
                            AddLocalized(faq, "FaqText", 0, "myrudevav.faq_text");
                            faq.SetActive(false);
                            popup.faqView = &faq;
                            AddButton(window, "FaqButton", -120, -220, "myrudevav.faq",
                                      Call(popup, &InfoScene::FAQ));
                            AddButton(window, "CloseButton", 120, -220, "myrudevav.close",
                                      Call(popup, &InfoScene::Close));
                        });
}

// Has no close button in its look, so No and Yes are the ways out that the window itself offers.
void BuildWarning(platform::engine::Scene& scene) {
    content::SceneSkeleton skeleton = content::MakeSceneSkeleton(scene, "MyRudevavWarning");
    auto& popup = skeleton.root->AddComponent<WarningScene>();
    content::BuildPopup(*skeleton.canvas, {.size = {640, 360}, .color = {0.3, 0.1, 0.1, 1}},
                        [&](Object& window) {
                            AddLocalized(window, "Description", 50, "myrudevav.warning_text");
                            AddButton(window, "NoButton", -130, -110, "myrudevav.no",
                                      Call(popup, &WarningScene::No));
                            AddButton(window, "YesButton", 130, -110, "myrudevav.yes",
                                      Call(popup, &WarningScene::Yes));
                        });
}

// Gives each sound a child object with its own AudioSource. The name serves twice, for the object
// and for the end of the clip path: "Spin" becomes "sounds/myrudevav/Spin", with a length of 2
// seconds. Renaming an entry changes both.
ui::Jukebox& AddJukebox(Object& parent) {
    Object& sounds = Object::Create("Jukebox", &parent);
    for (const auto& [name, seconds] :
         {std::pair{"Intro", 2.0}, std::pair{"Spin", 2.0}, std::pair{"Hit", 1.0},
          std::pair{"Rudevav Win", 3.0}, std::pair{"Normal Win", 2.0}}) {
        Object::Create(name, &sounds)
            .AddComponent<platform::device::AudioSource>()
            .SetClip(std::make_shared<platform::device::AudioClip>(
                std::string("sounds/myrudevav/") + name, seconds));
    }
    // Added last, when the children with their sources already exist.
    return sounds.AddComponent<ui::Jukebox>();
}

// Fills the main panel and wires each part to the overlay or to the wheel and win bar components.
// It takes the root as well, because the sounds do not belong under the panel.
void FillWheelPanel(Object& panel, WheelScene& overlay, Object& root) {
    Object& wheelObject = content::AddRect(panel, "Wheel", -200, 40, 360, 360);
    Object& outer = content::AddBox(wheelObject, "OuterRing", 0, 0, 360, 360, {0.2, 0.3, 0.7, 1});
    Object& inner = content::AddBox(wheelObject, "InnerRing", 0, 0, 220, 220, {0.3, 0.5, 0.9, 1});
    // The button shares the wheel's centre and is added after both rings, whose sizes of 360 and
    // 220 leave it inside the inner one.
    auto& spin = content::AddBox(wheelObject, "SpinButton", 0, 0, 120, 120, {0.9, 0.6, 0.1, 1})
                     .AddComponent<ui::DefaultButton>();
    auto& wheel = wheelObject.AddComponent<Wheel>();
    wheel.innerRing = &inner;
    wheel.outerRing = &outer;
    wheel.spinButton = &spin;
    overlay.wheel = &wheel;

    overlay.spinsLeftLabel = content::AddLabel(panel, "SpinsLeft", 250, 200, 28)
                                 .GetObject()
                                 .GetComponent<platform::ui::Text>();
    Object& hint = content::AddRect(panel, "Hint", 0, -170, 800, 40);
    AddLocalized(hint, "HintText", 0, "myrudevav.hint_few_numbers", 22);
    overlay.notification = &hint;

    Object& barObject = content::AddRect(panel, "WinBar", 250, 40, 200, 420);
    auto& bar = barObject.AddComponent<WinBar>();
    for (int i = 0; i < Prizes; ++i) {
        Object& fieldObject = content::AddBox(barObject, "WinField" + std::to_string(i), 0,
                                              -175 + 70 * i, 200, 60, {0.15, 0.15, 0.3, 1});
        auto& field = fieldObject.AddComponent<WinField>();
        field.group = &fieldObject.AddComponent<platform::ui::CanvasGroup>();
        Object& fill =
            content::AddBox(fieldObject, "PayoutFill", 0, 0, 200, 60, {0.9, 0.7, 0.1, 0.6});
        fill.SetActive(false);
        field.payoutFill = &fill;
        field.amountLabel = content::AddLabel(fieldObject, "Amount", 0, 190, 22)
                                .GetObject()
                                .GetComponent<platform::ui::Text>();
        // Pushed from the bottom up, so the index in winFields equals the number in the object's
        // name.
        bar.winFields.emplace_back(field);
    }
    // Starts level with field 0 and to the left of the bar, whose edge is at -100.
    bar.indicator = &content::AddBox(barObject, "Indicator", -120, -175, 30, 30, {1, 1, 1, 1});
    overlay.winBar = &bar;

    overlay.playerBalls = AddBallRow(panel, "PlayerBalls", -230);
    // The drawn row has a parent of its own, so that it can be hidden and shown as a whole without
    // touching the player's row.
    Object& drawn = content::AddRect(panel, "DrawnNumbers", 0, -310, 700, 80);
    overlay.drawnBalls = AddBallRow(drawn, "DrawnBalls", 0);
    drawn.SetActive(false);
    overlay.drawnNumbersDisplay = &drawn;
    AddButton(panel, "InfoButton", -380, 250, "myrudevav.info",
              Call(overlay, &WheelScene::ShowInfoPopup));
    // Under the root and not the panel, so that switching the panel off does not switch off the
    // sound objects.
    overlay.jukebox = &AddJukebox(root);
}

// Fills the view for the end of the draw. It gets ball rows of its own, since those of the main
// panel are that panel's children and vanish with it; the scene therefore has two pairs of rows to
// fill.
void FillSummary(Object& summary, WheelScene& overlay) {
    // Has its own object so that the overlay can show or hide the headline apart from the amount.
    Object& headline = content::AddRect(summary, "ConsolationHeadline", 0, 220, 700, 50);
    AddLocalized(headline, "ConsolationText", 0, "myrudevav.consolation");
    overlay.consolationHeadline = &headline;
    overlay.winAmountLabel = content::AddLabel(summary, "WinAmount", 140, 600, 40)
                                 .GetObject()
                                 .GetComponent<platform::ui::Text>();
    overlay.summaryPlayerBalls = AddBallRow(summary, "SummaryPlayerBalls", 30);
    overlay.summaryDrawnBalls = AddBallRow(summary, "SummaryDrawnBalls", -70);
    AddButton(summary, "CollectButton", 0, -200, "myrudevav.collect",
              Call(overlay, &WheelScene::Collect));
}

// Builds the overlay with two views of the same size in one place, the main panel and the summary.
// Both start switched off, so that until the scene shows one of them only the window with its
// title and close button is visible.
void BuildWheel(platform::engine::Scene& scene) {
    content::SceneSkeleton skeleton = content::MakeSceneSkeleton(scene, "MyRudevavWheel");
    auto& overlay = skeleton.root->AddComponent<WheelScene>();
    // Sized by a margin instead of a fixed size, unlike the popups; the close button is therefore
    // anchored to the top right corner and not placed from the centre.
    content::BuildPopup(
        *skeleton.canvas,
        {.margin = 20.0,
         .color = {0.05, 0.08, 0.2, 1},
         .title =
             content::PopupTitle{
                 .slug = "myrudevav.feature_name", .y = 300, .width = 600, .fontSize = 34},
         .close = content::PopupCloseButton{.position = {-40, 40},
                                            .anchor = content::BoxAnchor::TopRight}},
        [&](Object& window) {
            Object& panel = content::AddRect(window, "MainPanel", 0, 0, 1000, 700);
            FillWheelPanel(panel, overlay, *skeleton.root);
            // Shown once the draw's state has arrived: the spin button waits for it.
            panel.SetActive(false);
            overlay.mainPanel = &panel;
            Object& summary = content::AddRect(window, "Summary", 0, 0, 1000, 700);
            FillSummary(summary, overlay);
            summary.SetActive(false);
            overlay.summaryView = &summary;
        });
}

}  // namespace

// Teasers and the toast are registered as templates, whose builders get a root object; popups and
// the wheel as scenes, whose builders get a whole scene. A new piece of content needs its builder
// registered here under the address used to open it.
void RegisterMyRudevavContent(std::vector<std::string> skinLabels) {
    using platform::content::BuiltInContent;
    BuiltInContent::RegisterTemplate(content::RegistryAddress(Feature::BarTeaserAddress),
                                     skinLabels, &BuildBarTeaser);
    BuiltInContent::RegisterTemplate(content::RegistryAddress(Feature::FeatureTeaserAddress),
                                     skinLabels, &BuildFeatureTeaser);
    BuiltInContent::RegisterTemplate(content::RegistryAddress(MyRudevavNotification::Address),
                                     skinLabels, &BuildNotification);
    BuiltInContent::RegisterScene(content::RegistryAddress(Feature::LuckyNumbersAddress),
                                  skinLabels, &BuildLuckyNumbers);
    BuiltInContent::RegisterScene(content::RegistryAddress(Feature::NotEnoughNumbersAddress),
                                  skinLabels, &BuildNotEnoughNumbers);
    BuiltInContent::RegisterScene(content::RegistryAddress(Feature::InfoAddress), skinLabels,
                                  &BuildInfo);
    BuiltInContent::RegisterScene(content::RegistryAddress(Feature::WarningAddress), skinLabels,
                                  &BuildWarning);
    // Moves skinLabels away, so this call has to stay last: a registration placed after it could
    // no longer rely on the labels.
    BuiltInContent::RegisterScene(content::RegistryAddress(Feature::WheelAddress),
                                  std::move(skinLabels), &BuildWheel);
}

}  // namespace features::leagues::MyRudevav
