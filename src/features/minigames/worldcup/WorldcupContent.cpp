/*
 * Builds the event's three scenes and its lobby teaser in code and registers each builder under
 * the address that Event later uses to show it. A scene builder makes a skeleton, puts the
 * controller on its root, then fills a popup window and stores pointers to the new widgets in the
 * controller's fields. Button handlers go the other way, from the widget back to the controller
 * through a Ref. The small helpers at the top keep position, size and translation handling the
 * same across the builders.
 */
#include "features/minigames/worldcup/WorldcupContent.h"

#include <string>
#include <utility>

#include "content/BoxButton.h"
#include "content/PopupKit.h"
#include "content/SceneSkeleton.h"
#include "features/minigames/worldcup/CollectScene.h"
#include "features/minigames/worldcup/HelpScene.h"
#include "features/minigames/worldcup/LobbyTeaser.h"
#include "features/minigames/worldcup/MainScene.h"
#include "features/minigames/worldcup/WorldcupEvent.h"
#include "foundation/assets/SkinableImage.h"
#include "foundation/assets/SkinableText.h"
#include "platform/content/BuiltInContent.h"
#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Scene.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "ui/DefaultButton.h"
#include "ui/LocalizedText.h"

namespace features::minigames::Worldcup {

namespace {

using platform::engine::Object;
using platform::engine::Ref;

constexpr platform::engine::Color kWindow{0.05, 0.3, 0.15, 1};
constexpr platform::engine::Color kButton{0.85, 0.6, 0.1, 1};

// Makes a plain label first and then adds the LocalizedText to the same object, so the slug drives
// a text that already has its place and size. Callers get the LocalizedText and can reach the
// whole object through GetObject().
ui::LocalizedText& AddText(Object& parent, std::string name, double y, double width, double size,
                           std::string slug) {
    auto& text = content::AddLabel(parent, std::move(name), y, width, size)
                     .GetObject()
                     .AddComponent<ui::LocalizedText>();
    text.translationSlug = std::move(slug);
    return text;
}

// AddLabel takes only a y, so this variant sets the anchored position afterwards to move the label
// sideways. The y is passed again because SetAnchoredPosition replaces both coordinates.
foundation::SkinableText& AddLabelAt(Object& parent, std::string name, double x, double y,
                                     double width, double size) {
    auto& label = content::AddLabel(parent, std::move(name), y, width, size);
    auto& rect = platform::ui::EnsureRect(label.GetObject());
    rect.SetAnchoredPosition({x, y});
    return label;
}

// The flag starts without a picture: only the 150 by 100 rectangle and its image component are
// made here, and the caller keeps the component so a flag can be set later.
foundation::SkinableImage& AddFlag(Object& parent, std::string name, double x, double y) {
    Object& flag = content::AddRect(parent, std::move(name), x, y, 150, 100);
    return flag.AddComponent<foundation::SkinableImage>();
}

template <class Action>
ui::DefaultButton& AddButton(Object& parent, std::string name, double x, double y, double width,
                             Action action) {
    // The height is fixed at 64, so a width of 64 gives a square button, as the info button uses.
    auto& button =
        content::AddBoxButton<ui::DefaultButton>(parent, std::move(name), x, y, width, 64, kButton);
    button.Clicked.Subscribe(std::move(action));
    return button;
}

// Fills the widget fields of MainScene. A field added to the controller needs its widget here too,
// as this builder is what connects the two.
void BuildMainScene(platform::engine::Scene& scene) {
    content::SceneSkeleton skeleton = content::MakeSceneSkeleton(scene, "WorldCup");
    auto& main = skeleton.root->AddComponent<MainScene>();
    // The click handlers run long after this function has returned, so they copy this Ref and test
    // Get() instead of holding the controller directly; a press after the controller is gone then
    // does nothing.
    const Ref<MainScene> to(main);
    // The fill callback captures locals by reference, so it has to run before this function
    // returns. It may not be stored for later.
    content::BuildPopup(*skeleton.canvas,
                        {.size = {900, 640},
                         .color = kWindow,
                         .close = content::PopupCloseButton{.position = {410, 280}}},
                        [&](Object& window) {
                            main.header = &content::AddLabel(window, "Header", 250, 760, 32);
                            // Flags and captions share x = -250 on the left and 250 on the right,
                            // which lines each team's name up with its flag. Moving one means
                            // moving the other.
                            main.flagLeft = &AddFlag(window, "FlagLeft", -250, 100);
                            main.flagRight = &AddFlag(window, "FlagRight", 250, 100);
                            main.textLeft = &AddLabelAt(window, "TextLeft", -250, 20, 200, 28);
                            main.textRight = &AddLabelAt(window, "TextRight", 250, 20, 200, 28);
                            main.divider = &content::AddLabel(window, "Divider", 100, 80, 40);
                            main.desc = &content::AddLabel(window, "Description", -60, 760, 22);
                            main.badgeUpTo = &AddLabelAt(window, "BadgeUpTo", 300, -140, 220, 24);
                            // The time button has an empty handler because it serves as a frame
                            // for the countdown; what matters is its text, which WorldcupLine also
                            // reads through timeButtonText.
                            auto& time = AddButton(window, "TimeButton", -200, -240, 300, [] {});
                            main.timeButtonText =
                                &content::AddLabel(time.GetObject(), "Text", 0, 280, 26);
                            auto& shop = AddButton(window, "ShopButton", 200, -240, 300, [to] {
                                if (auto* shown = to.Get()) {
                                    shown->ShowShop();
                                }
                            });
                            AddText(shop.GetObject(), "Text", 0, 280, 26, "worldcup.to_shop");
                            auto& info = AddButton(window, "InfoButton", -400, 280, 64, [to] {
                                if (auto* shown = to.Get()) {
                                    shown->ShowInfoView();
                                }
                            });
                            // The question mark is set as fixed text, without a slug, since it
                            // needs no translation.
                            content::AddLabel(info.GetObject(), "Text", 0, 60, 30).SetText("?");
                        });
}

// Same pattern as the main scene, but this popup is given no close button: the collect button is
// the one control wired here, and it leads to OnTapCollect.
void BuildCollectScene(platform::engine::Scene& scene) {
    content::SceneSkeleton skeleton = content::MakeSceneSkeleton(scene, "WorldCupCollect");
    auto& collect = skeleton.root->AddComponent<CollectScene>();
    const Ref<CollectScene> to(collect);
    content::BuildPopup(
        *skeleton.canvas, {.size = {800, 620}, .color = kWindow}, [&](Object& window) {
            // The two logos take exactly the same place, as do the two result texts further down,
            // so only one of each pair can be shown without overlap. This builder creates both and
            // chooses neither, since the result is not known yet.
            collect.scoredLogo =
                &content::AddBox(window, "ScoredLogo", 0, 250, 120, 60, {0.9, 0.75, 0.1, 1});
            collect.failLogo =
                &content::AddBox(window, "FailLogo", 0, 250, 120, 60, {0.6, 0.1, 0.1, 1});
            collect.flagLeft = &AddFlag(window, "FlagLeft", -250, 140);
            collect.flagRight = &AddFlag(window, "FlagRight", 250, 140);
            collect.countryLeft = &AddLabelAt(window, "CountryLeft", -250, 60, 200, 26);
            collect.countryRight = &AddLabelAt(window, "CountryRight", 250, 60, 200, 26);
            collect.goalLeft = &AddLabelAt(window, "GoalLeft", -80, 140, 80, 48);
            collect.goalRight = &AddLabelAt(window, "GoalRight", 80, 140, 80, 48);
            collect.divider = &content::AddLabel(window, "Divider", 140, 40, 48);
            collect.goalInfo = &AddText(window, "GoalInfo", -10, 740, 22, "worldcup.goals_info");
            collect.stakeInfo = &AddText(window, "StakeInfo", -60, 740, 22, "worldcup.stake_info");
            collect.amount = &content::AddLabel(window, "Amount", -120, 600, 36);
            // These two fields take the whole object rather than its text component, unlike
            // goalInfo and stakeInfo, which take the LocalizedText.
            collect.youWinBottom =
                &AddText(window, "YouWin", -170, 600, 24, "worldcup.you_win").GetObject();
            collect.youLostBottom =
                &AddText(window, "YouLost", -170, 600, 24, "worldcup.you_lost").GetObject();
            auto& button = AddButton(window, "CollectButton", 0, -250, 320, [to] {
                if (auto* shown = to.Get()) {
                    shown->OnTapCollect();
                }
            });
            // The field named button receives the LocalizedText of the caption, not the
            // DefaultButton, so code using it changes the wording and not the click behaviour.
            collect.button = &AddText(button.GetObject(), "Text", 0, 300, 26, "worldcup.collect");
        });
}

// No Ref is needed here, because this builder subscribes no handler of its own.
void BuildHelpScene(platform::engine::Scene& scene) {
    content::SceneSkeleton skeleton = content::MakeSceneSkeleton(scene, "WorldCupHelp");
    auto& help = skeleton.root->AddComponent<HelpScene>();
    content::BuildPopup(
        *skeleton.canvas,
        {.size = {760, 520},
         .color = kWindow,
         .title = content::PopupTitle{.slug = "worldcup.help_title", .y = 210, .width = 600},
         .close = content::PopupCloseButton{.position = {340, 210}}},
        [&](Object& window) {
            auto& desc = AddText(window, "FirstPageDesc", 20, 680, 22, "worldcup.help_desc");
            // AddText sets only a width, so the size is set again to give the description a block
            // 240 high for several lines of text. The 680 must be repeated, as SetSizeDelta
            // replaces both values.
            platform::ui::EnsureRect(desc.GetObject()).SetSizeDelta({680, 240});
            help.firstPageDesc = &desc;
        });
}

// Works on an Object instead of a Scene because the teaser is registered as a template. The
// background image and the button sit on the root itself, so the teaser as a whole is the button,
// and no click handler is subscribed here.
void BuildLobbyTeaser(Object& root) {
    platform::ui::EnsureRect(root).SetSizeDelta({300, 420});
    root.AddComponent<platform::ui::Image>().SetColor(kWindow);
    root.AddComponent<ui::DefaultButton>();
    auto& teaser = root.AddComponent<LobbyTeaser>();
    AddText(root, "Title", 160, 280, 28, "worldcup.teaser_title");
    content::AddBox(root, "Ball", 0, 10, 150, 150, {0.95, 0.95, 0.95, 1});
    teaser.timeLabel = &content::AddLabel(root, "TimeLabel", -160, 280, 22);
}

}  // namespace

// The addresses come from the constants in Event, so showing a scene and registering it cannot
// drift apart when one is renamed.
void RegisterWorldcupContent(std::vector<std::string> skinLabels) {
    using platform::content::BuiltInContent;
    BuiltInContent::RegisterTemplate(content::RegistryAddress(Event::LobbyTeaserAddress),
                                     skinLabels, &BuildLobbyTeaser);
    BuiltInContent::RegisterScene(content::RegistryAddress(Event::MainSceneAddress), skinLabels,
                                  &BuildMainScene);
    BuiltInContent::RegisterScene(content::RegistryAddress(Event::CollectSceneAddress), skinLabels,
                                  &BuildCollectScene);
    // The labels are copied for the earlier registrations and moved into this last one. A
    // registration added below could no longer rely on skinLabels; put it above, or move the
    // std::move down.
    BuiltInContent::RegisterScene(content::RegistryAddress(Event::HelpSceneAddress),
                                  std::move(skinLabels), &BuildHelpScene);
}

}  // namespace features::minigames::Worldcup
