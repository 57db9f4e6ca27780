/*
 * Builds the main and help scenes in code and registers their builders under the addresses the
 * feature uses to open them. The main builder creates the MainScene component first, then a popup
 * whose window callback fills that component's fields with labels, calendar container, animations
 * and the card factory. Cards are not built here up front; the scene gets MakeEntry as its
 * template. Button handlers hold a Ref and check it, so a click that outlives its target does
 * nothing.
 */
#include "features/bonuses/dailyloginbonusv2/DailyLoginBonusV2Content.h"

#include <utility>

#include "content/BoxButton.h"
#include "content/PopupKit.h"
#include "content/SceneSkeleton.h"
#include "features/bonuses/dailyloginbonusv2/AnimationManager.h"
#include "features/bonuses/dailyloginbonusv2/CalendarEntry.h"
#include "features/bonuses/dailyloginbonusv2/DailyLoginBonusV2Feature.h"
#include "features/bonuses/dailyloginbonusv2/HelpScene.h"
#include "features/bonuses/dailyloginbonusv2/MainScene.h"
#include "foundation/assets/SkinableText.h"
#include "platform/content/BuiltInContent.h"
#include "platform/device/animation/SkeletonAnimation.h"
#include "platform/device/animation/SkeletonData.h"
#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Scene.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/DefaultButton.h"
#include "ui/LocalizedText.h"
#include "ui/RayCastTarget.h"

namespace features::bonuses::DailyLoginBonusV2 {

namespace {

using platform::engine::Object;

// Each language needs its own entry, because the intro is played by a name that ends in the
// language; here these are "en" and "de", both lasting 1.5.
constexpr const char* IntroSkeleton = R"({"skeleton": "dailyloginbonusv2-intro", "animations": {
    "animation_en": {"duration": 1.5}, "animation_de": {"duration": 1.5}}})";
// The collection has a single animation without a language suffix, and its name must stay
// "animation" for the manager to find it.
constexpr const char* CollectSkeleton =
    R"({"skeleton": "dailyloginbonusv2-collect", "animations": {"animation": {"duration": 2}}})";

// Precondition: the label's object carries a Text, since the component is dereferenced without a
// check.
platform::ui::Text& TextOf(foundation::SkinableText& label) {
    return *label.GetObject().GetComponent<platform::ui::Text>();
}

CalendarEntry& MakeEntry(Object& parent) {
    // The count is read before the new card joins the parent, so it is the card's zero-based
    // position. The first card lands at x = -360, the fourth at -360 + 3 * 120 = 0 and the seventh
    // at 360; with a width of 110 this leaves gaps of 10. Other children in the parent would shift
    // the row.
    const auto index = static_cast<double>(parent.ChildCount());
    Object& card = content::AddRect(parent, "Bonus", -360 + index * 120, 0, 110, 170);
    card.AddComponent<ui::RayCastTarget>();
    auto& entry = card.AddComponent<CalendarEntry>();
    // The visible parts hang below this child, so one canvas group fades them together, while the
    // tap target and the button stay on the card itself.
    Object& animated = content::AddRect(card, "Animated", 0, 0, 110, 170);
    entry.canvasGroup = &animated.AddComponent<platform::ui::CanvasGroup>();
    entry.background =
        content::AddBox(animated, "Background", 0, 0, 110, 170, {0.25, 0.15, 0.45, 1})
            .GetComponent<platform::ui::Image>();
    auto& title = content::AddLabel(animated, "Title", 60, 100, 20);
    entry.titleTxt = &title.GetObject().AddComponent<ui::LocalizedText>();
    // The translated text takes the day number through its "amount" replacement, which
    // CalendarEntry::UpdateView sets.
    entry.titleTxt->translationSlug = "daily-login-bonus-v2.day";
    entry.amountTxt = &TextOf(content::AddLabel(animated, "Amount", -10, 100, 22));
    entry.nameTxt = &TextOf(content::AddLabel(animated, "Name", -45, 100, 16));
    // Kept as an object rather than an image, because the card switches the whole mark on and off.
    entry.checkMark = &content::AddBox(animated, "CheckMark", 30, -65, 30, 30, {0.2, 0.8, 0.3, 1});
    auto& button = card.AddComponent<ui::DefaultButton>();
    button.clickSound = false;
    // The handler captures a Ref instead of the entry's address, so a destroyed card yields null
    // and the tap is ignored.
    const platform::engine::Ref<CalendarEntry> self(entry);
    button.Clicked.Subscribe([self] {
        if (auto* tapped = self.Get()) {
            tapped->OnTap();
        }
    });
    return entry;
}

void FillMainScene(Object& window, MainScene& main) {
    // Both header lines occupy the same place, so they would overlap if shown together.
    main.headerInfo = &TextOf(content::AddLabel(window, "HeaderInfo", 250, 900, 26));
    main.headerInfoNotReachable =
        &TextOf(content::AddLabel(window, "HeaderInfoNotReachable", 250, 900, 26));
    main.scrollContent = &content::AddRect(window, "Calendar", 0, 40, 900, 200);
    // Stored as a function, not called: each later call adds one card to the parent it is given
    // and returns its entry, which keeps the row positions advancing.
    main.entryPrefab = &MakeEntry;
    Object& animations = content::AddRect(window, "Animations", 0, -180, 400, 160);
    auto& manager = animations.AddComponent<AnimationManager>();
    // Intro and collection fill the same rectangle as separate objects, each with its own skeleton
    // data, so the manager can play them independently.
    manager.introAnimation = &content::AddRect(animations, "Intro", 0, 0, 400, 160)
                                  .AddComponent<platform::device::SkeletonAnimation>(
                                      platform::device::SkeletonData::Parse(IntroSkeleton));
    manager.collectAnimation = &content::AddRect(animations, "Collect", 0, 0, 400, 160)
                                    .AddComponent<platform::device::SkeletonAnimation>(
                                        platform::device::SkeletonData::Parse(CollectSkeleton));
    main.animationManager = &manager;
    const platform::engine::Ref<MainScene> self(main);
    auto& help = content::AddBoxButton<ui::DefaultButton>(window, "HelpButton", -400, -280, 80, 50,
                                                          {0.3, 0.3, 0.6, 1});
    help.Clicked.Subscribe([self] {
        if (auto* scene = self.Get()) {
            scene->OpenHelpScene();
        }
    });
}

void BuildMainScene(platform::engine::Scene& scene) {
    content::SceneSkeleton skeleton = content::MakeSceneSkeleton(scene, "DailyLoginBonusV2");
    // The component has to exist before the popup is built, because the window callback writes
    // into its fields.
    auto& main = skeleton.root->AddComponent<MainScene>();
    content::BuildPopup(*skeleton.canvas,
                        {.size = {1000, 640},
                         .color = {0.12, 0.06, 0.25, 1},
                         .close = content::PopupCloseButton{.position = {460, 280}}},
                        [&main](Object& window) { FillMainScene(window, main); });
}

void BuildHelpScene(platform::engine::Scene& scene) {
    content::SceneSkeleton skeleton = content::MakeSceneSkeleton(scene, "DailyLoginBonusV2Help");
    skeleton.root->AddComponent<HelpScene>();
    content::BuildPopup(
        *skeleton.canvas,
        {.size = {700, 500},
         .color = {0.12, 0.06, 0.25, 1},
         .title =
             content::PopupTitle{
                 .slug = "daily-login-bonus-v2.help_title", .y = 200, .width = 600, .fontSize = 28},
         .close = content::PopupCloseButton{.position = {310, 210}}},
        [](Object& window) {
            // The localised text joins the label on the same object; only the slug is set, so the
            // wording comes from the translations.
            content::AddLabel(window, "Text", 0, 600, 22)
                .GetObject()
                .AddComponent<ui::LocalizedText>()
                .translationSlug = "daily-login-bonus-v2.help_text";
        });
}

}  // namespace

void RegisterDailyLoginBonusV2Content(std::vector<std::string> skinLabels) {
    using platform::content::BuiltInContent;
    // The labels are copied for the first scene and moved for the second. The order matters:
    // moving them first would leave the other registration without its labels.
    BuiltInContent::RegisterScene(content::RegistryAddress(Feature::MainSceneAddress), skinLabels,
                                  &BuildMainScene);
    BuiltInContent::RegisterScene(content::RegistryAddress(MainScene::HelpSceneAddress),
                                  std::move(skinLabels), &BuildHelpScene);
}

}  // namespace features::bonuses::DailyLoginBonusV2
