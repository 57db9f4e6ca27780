/*
 * Builds the object trees of the league's teasers, ladder scenes and popups in code and registers
 * a builder for each address. The teaser builders fill a root object they are handed, while the
 * scene builders start from a scene skeleton and put a popup window on its canvas. Where a
 * controller needs its widgets, it is added first and pointers to them are stored in its fields as
 * they are made. Button clicks go back to the controllers through Call.
 */
#include "features/leagues/chipolymp/ChipOlympContent.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "content/PopupKit.h"
#include "content/SceneSkeleton.h"
#include "features/leagues/chipolymp/ChipOlympEvent.h"
#include "features/leagues/chipolymp/DefaultView.h"
#include "features/leagues/chipolymp/FeatureTeaser.h"
#include "features/leagues/chipolymp/GameTeaser.h"
#include "features/leagues/chipolymp/InfoLayer.h"
#include "features/leagues/chipolymp/Ladder.h"
#include "features/leagues/chipolymp/LadderColumn.h"
#include "features/leagues/chipolymp/LadderEntry.h"
#include "features/leagues/chipolymp/LadderPath.h"
#include "features/leagues/chipolymp/LadderScene.h"
#include "features/leagues/chipolymp/LevelDownScene.h"
#include "features/leagues/chipolymp/LevelUpScene.h"
#include "features/leagues/chipolymp/Waypoint.h"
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
#include "ui/DefaultButton.h"
#include "ui/Jukebox.h"
#include "ui/LocalizedText.h"
#include "ui/teasers/DefaultTeaser.h"

namespace features::leagues::ChipOlymp {

namespace {

using platform::engine::Object;
using platform::ui::EnsureRect;

// Width of the game teaser's left panel. The page area starts at the same distance from the left,
// so the two meet without a gap.
constexpr double PanelWidth = 420;
// Number of rows in each column and of waypoints on the path. The position formula halves it as an
// integer, so only an even count keeps the rows centred.
constexpr int LadderSteps = 10;
// Shared by rows and waypoints, which keeps a waypoint level with the row of the same index.
constexpr double StepHeight = 48;

// Turns a member function into a click handler. The lambda holds a Ref instead of a plain
// reference, so a click that comes after the target is gone does nothing.
template <class Target>
std::function<void()> Call(Target& target, void (Target::*operation)()) {
    const platform::engine::Ref<Target> self(target);
    return [self, operation] {
        if (auto* t = self.Get()) {
            (t->*operation)();
        }
    };
}

// Puts LocalizedText on the same object as the plain label. The component is returned so that
// callers can reach that object and resize it.
ui::LocalizedText& AddLocalized(Object& parent, const char* name, double y, double width,
                                const char* slug, double fontSize) {
    auto& text = content::AddLabel(parent, name, y, width, fontSize)
                     .GetObject()
                     .AddComponent<ui::LocalizedText>();
    text.translationSlug = slug;
    return text;
}

// The box itself is the button, and its label is 210 wide in 220, which leaves 5 units on each
// side.
Object& AddButton(Object& parent, const char* name, double x, double y, const char* slug,
                  std::function<void()> onClick) {
    Object& object = content::AddBox(parent, name, x, y, 220, 64, {0.2, 0.55, 0.3, 1});
    AddLocalized(object, "Text", 0, 210, slug, 24);
    object.AddComponent<ui::DefaultButton>().Clicked.Subscribe(std::move(onClick));
    return object;
}

// A face whose named box takes the touch for the view's button above it.
Object& BuildTeaserFace(Object& root, double width, double height, const char* name) {
    EnsureRect(root).SetSizeDelta({width, height});
    root.AddComponent<platform::ui::Image>().SetColor({0.55, 0.35, 0.1, 1});
    root.AddComponent<ui::DefaultButton>();
    // Fully transparent: the visible colour comes from the root's image, and this box adds the
    // name and the area.
    Object& body = content::AddBox(root, name, 0, 0, width, height, {0, 0, 0, 0});
    auto& title = AddLocalized(body, "Title", 0, width - 10, "chipolymp.title", 20);
    // Replaces the label's own height with 20 * 1.2 * 2 = 48 units, which gives the title room for
    // two lines at font size 20.
    EnsureRect(title.GetObject()).SetSizeDelta({width - 10, 20 * 1.2 * 2});
    return body;
}

// The face gives only looks and touch area; the behaviour comes from the teaser component added to
// the same root.
void BuildBarTeaser(Object& root) {
    BuildTeaserFace(root, 160, 100, "ChipOlympBarTeaser");
    root.AddComponent<ui::DefaultTeaser>();
}

void BuildTabTeaser(Object& root) {
    BuildTeaserFace(root, 120, 120, "ChipOlympTab");
    root.AddComponent<ui::DefaultProgressTeaser>();
}

void BuildFeatureTeaser(Object& root) {
    BuildTeaserFace(root, 220, 160, "ChipOlympFeatureTeaser");
    root.AddComponent<Teasers::FeatureTeaser>();
}

// Splits the stretched root into a page area on the right and a panel on the left. The GameTeaser
// component is added before both, because the viewport, amount and progress are stored in it and
// the two buttons call it.
void BuildGameTeaser(Object& root) {
    EnsureRect(root).StretchToParent();
    auto& panel = root.AddComponent<Teasers::GameTeaser>();
    Object& page = Object::Create("PageArea", &root);
    auto& pageRect = EnsureRect(page);
    pageRect.StretchToParent();
    // After the stretch to all edges only the left one is moved in, so the page gets everything
    // from x = 420 to the right edge.
    pageRect.SetOffsetMin({PanelWidth, 0});
    panel.webViewViewport = &page;

    Object& column = Object::Create("Panel", &root);
    auto& columnRect = EnsureRect(column);
    // With the pivot on the left edge and the anchors along that edge over the full height, the
    // 420 units of width extend to the right.
    columnRect.SetPivot({0, 0.5});
    columnRect.SetPlacement({0, 0}, {0, 1}, {0, 0}, {PanelWidth, 0});
    content::AddPanel(column, "Background", {0.2, 0.12, 0.05, 0.97});
    AddLocalized(column, "Title", 300, PanelWidth - 140, "chipolymp.title", 30);
    AddLocalized(column, "TargetTitle", 120, PanelWidth - 40, "chipolymp.current_target", 22);
    panel.amount = &content::AddLabel(column, "Amount", 80, PanelWidth - 40, 34);
    Object& bar =
        content::AddBox(column, "ClimbDown", 0, 0, PanelWidth - 80, 24, {0.1, 0.1, 0.1, 1});
    AddLocalized(bar, "ClimbDownTitle", 30, PanelWidth - 80, "chipolymp.climb_down", 18);
    auto& fill = *content::AddBox(bar, "Fill", 0, 0, PanelWidth - 80, 24, {0.9, 0.2, 0.3, 1})
                      .GetComponent<platform::ui::Image>();
    // The bar shows its value by fill amount, not by changing its width. It starts at 0 and stays
    // empty until the amount is set through the panel's progress pointer.
    fill.SetType(platform::ui::ImageType::Filled);
    fill.SetFillMethod(platform::ui::FillMethod::Horizontal);
    fill.SetFillAmount(0);
    panel.progress = &fill;
    AddButton(column, "ChipOlympHelpButton", -100, -120, "chipolymp.help",
              Call(panel, &Teasers::GameTeaser::OnHelpClicked));
    AddButton(column, "ChipOlympLadderButton", 100, -120, "chipolymp.ladder",
              Call(panel, &Teasers::GameTeaser::OnShowOverlayClicked));
}

// The rewards flag changes just the starting text of the next labels: "?" in the target column,
// empty in the reward column.
Scenes::LadderColumn& AddColumn(Object& parent, const char* name, double x, bool rewards) {
    Object& object = content::AddRect(parent, name, x, 0, 220, StepHeight * LadderSteps);
    auto& column = object.AddComponent<Scenes::LadderColumn>();
    for (int i = 0; i < LadderSteps; ++i) {
        // Rows run from the top down, centred on the column: index 0 lies at 48 * 5 - 24 = 216 and
        // index 9 at 48 * -4 - 24 = -216.
        Object& row =
            content::AddRect(object, "Step" + std::to_string(i), 0,
                             StepHeight * (LadderSteps / 2 - i) - StepHeight / 2, 220, StepHeight);
        auto& entry = row.AddComponent<Scenes::LadderEntry>();
        // The three labels lie on the same spot in the row and differ in font size, and the entry
        // gets a pointer to each.
        entry.nextLabel = &content::AddLabel(row, "Next", 0, 210, 20);
        entry.nextLabel->SetText(rewards ? "" : "?");
        entry.currentLabel = &content::AddLabel(row, "Current", 0, 210, 24);
        entry.previousLabel = &content::AddLabel(row, "Previous", 0, 210, 18);
        // Appended from top to bottom, so an index into entries counts the steps from the top, as
        // it does for the path's waypoints.
        column.entries.emplace_back(entry);
    }
    return column;
}

// The visible parts go under parent, while root takes the jukebox, which therefore stays outside
// the popup window. The Ladder component exists before its parts, since each is stored in one of
// its fields.
Scenes::Ladder& AddLadder(Object& parent, Object& root) {
    Object& object = content::AddRect(parent, "Ladder", 0, 0, 900, StepHeight * LadderSteps);
    auto& ladder = object.AddComponent<Scenes::Ladder>();
    Object& background = content::AddBox(object, "Background", 0, 0, 900, StepHeight * LadderSteps,
                                         {0.15, 0.1, 0.05, 1});
    ladder.background = &background.AddComponent<platform::ui::CanvasGroup>();
    // The columns are 220 wide, so they cover -273 to -53 and 53 to 273. The 106 units between
    // them hold the path (40), the highlight (60) and the avatar (56).
    ladder.targetColumn = &AddColumn(object, "Targets", -163, false);
    ladder.rewardColumn = &AddColumn(object, "Rewards", 163, true);
    Object& pathObject = content::AddRect(object, "Path", 0, 0, 40, StepHeight * LadderSteps);
    auto& path = pathObject.AddComponent<Scenes::LadderPath>();
    for (int i = 0; i < LadderSteps; ++i) {
        // The same position formula as for the rows in AddColumn. Change both together, or the
        // waypoints no longer lie level with their steps.
        Object& point = content::AddBox(pathObject, "Waypoint" + std::to_string(i), 0,
                                        StepHeight * (LadderSteps / 2 - i) - StepHeight / 2, 20, 20,
                                        {1, 0.85, 0.2, 1});
        path.waypoints.emplace_back(point.AddComponent<Scenes::Waypoint>());
    }
    ladder.path = &path;
    // Highlight and avatar start at the ladder's centre, y = 0. That is between steps 4 and 5,
    // which lie at 24 and -24, and not on a waypoint.
    Object& highlight = content::AddBox(object, "Highlight", 0, 0, 60, 60, {1, 1, 1, 0.3});
    ladder.highlight = &highlight;
    Object& avatar = content::AddRect(object, "Avatar", 0, 0, 56, 56);
    // Both frames are children of the avatar object, so they move with it.
    ladder.avatarFrameStill =
        &content::AddBox(avatar, "FrameStill", 0, 0, 56, 56, {0.9, 0.8, 0.3, 1});
    ladder.avatarFrameAnimated =
        &content::AddBox(avatar, "FrameAnimated", 0, 0, 56, 56, {1, 0.6, 0.1, 1});
    ladder.avatar = &avatar;
    Object& sounds = Object::Create("Jukebox", &root);
    // The track object is made before the Jukebox component is added, so the child is already
    // there when that component starts. ClashTrack names both the object and its clip.
    Object::Create(std::string(Scenes::Ladder::ClashTrack), &sounds)
        .AddComponent<platform::device::AudioSource>()
        .SetClip(std::make_shared<platform::device::AudioClip>(
            std::string(Scenes::Ladder::ClashTrack), 1.0));
    ladder.jukebox = &sounds.AddComponent<ui::Jukebox>();
    return ladder;
}

// Builds the window for both the leaderboard layer and the overlay. The controller goes on the
// scene root first, because the window's content sets its defaultView and ties the continue button
// to its Close.
void BuildLadderScene(platform::engine::Scene& scene, const char* name) {
    content::SceneSkeleton skeleton = content::MakeSceneSkeleton(scene, name);
    auto& controller = skeleton.root->AddComponent<Scenes::Scene>();
    // The lambda captures local variables by reference, so it is valid only while this function
    // runs and must not be kept for later. The same holds for the other popups here.
    content::BuildPopup(
        *skeleton.canvas,
        {.size = {1000, 700},
         .color = {0.1, 0.07, 0.03, 1},
         .title = content::PopupTitle{.slug = "chipolymp.title", .y = 310, .width = 600},
         .close = content::PopupCloseButton{.position = {460, 310}}},
        [&](Object& window) {
            Object& viewObject = content::AddRect(window, "DefaultView", 0, -10, 960, 620);
            auto& view = viewObject.AddComponent<Scenes::DefaultView>();
            view.ladder = &AddLadder(viewObject, *skeleton.root);
            Object& info =
                content::AddBox(viewObject, "InfoBox", 360, 200, 200, 120, {0.2, 0.15, 0.1, 1});
            auto& infoText = AddLocalized(info, "InfoText", 0, 190, "chipolymp.ladder_info", 18);
            // Makes the text 190 by 110 inside the box of 200 by 120, a margin of 5 units on each
            // side.
            EnsureRect(infoText.GetObject()).SetSizeDelta({190, 110});
            view.infoBox = &info;
            view.continueButton =
                &AddButton(viewObject, "ContinueButton", 360, -250, "chipolymp.continue",
                           Call(controller, &Scenes::Scene::Close));
            controller.defaultView = &view;
        });
}

// A registered builder gets only the scene, so this wrapper and the next supply the name.
void BuildLeaderboardLayer(platform::engine::Scene& scene) {
    BuildLadderScene(scene, "ChipOlympLeaderboard");
}

void BuildOverlay(platform::engine::Scene& scene) {
    BuildLadderScene(scene, "ChipOlymp");
}

// Derives the title and the close button from the window size, so popups of different sizes keep
// the same margins. For 700 by 520 the title is 580 wide at y = 220, and the close button sits at
// (310, 220).
content::PopupLook Look(platform::engine::Vector2 size, const char* titleSlug) {
    return {.size = size,
            .color = {0.2, 0.12, 0.05, 1},
            .title =
                content::PopupTitle{.slug = titleSlug, .y = size.y / 2 - 40, .width = size.x - 120},
            .close = content::PopupCloseButton{.position = {size.x / 2 - 40, size.y / 2 - 40}}};
}

// The headings get their text from their slugs. The plain labels, the check mark and the collect
// button are handed to the popup, which has to reach them at run time.
void BuildLevelUp(platform::engine::Scene& scene) {
    content::SceneSkeleton skeleton = content::MakeSceneSkeleton(scene, "ChipOlympLevelUp");
    auto& popup = skeleton.root->AddComponent<LevelUpScene>();
    content::BuildPopup(
        *skeleton.canvas, Look({700, 520}, "chipolymp.level_up_title"), [&](Object& window) {
            AddLocalized(window, "TargetTitle", 150, 300, "chipolymp.reached", 20);
            popup.targetText = &content::AddLabel(window, "Target", 110, 300, 32);
            popup.checkMark =
                &content::AddBox(window, "CheckMark", 200, 110, 40, 40, {0.2, 0.9, 0.3, 1});
            AddLocalized(window, "NextTitle", 50, 300, "chipolymp.next_target", 20);
            popup.nextTargetText = &content::AddLabel(window, "NextTarget", 10, 300, 28);
            AddLocalized(window, "BonusTitle", -50, 300, "chipolymp.bonus", 20);
            popup.bonusText = &content::AddLabel(window, "Bonus", -90, 300, 32);
            popup.collectButton = &AddButton(window, "CollectButton", 0, -190, "chipolymp.collect",
                                             Call(popup, &LevelUpScene::OnTapCollect));
        });
}

// No widget is stored in the popup, as the text is fixed by its slug; the component is needed here
// for the button's click alone.
void BuildLevelDown(platform::engine::Scene& scene) {
    content::SceneSkeleton skeleton = content::MakeSceneSkeleton(scene, "ChipOlympLevelDown");
    auto& popup = skeleton.root->AddComponent<LevelDownScene>();
    content::BuildPopup(*skeleton.canvas, Look({640, 400}, "chipolymp.level_down_title"),
                        [&](Object& window) {
                            AddLocalized(window, "Text", 30, 560, "chipolymp.level_down_text", 24);
                            AddButton(window, "NextButton", 0, -120, "chipolymp.next",
                                      Call(popup, &LevelDownScene::OnTapNext));
                        });
}

// Built like the level-down popup: a fixed text, and one button that calls the layer on the root.
void BuildInfo(platform::engine::Scene& scene) {
    content::SceneSkeleton skeleton = content::MakeSceneSkeleton(scene, "ChipOlympInfo");
    auto& layer = skeleton.root->AddComponent<InfoLayer>();
    content::BuildPopup(*skeleton.canvas, Look({760, 520}, "chipolymp.info_title"),
                        [&](Object& window) {
                            AddLocalized(window, "Text", 30, 680, "chipolymp.info_text", 22);
                            AddButton(window, "PlayButton", 0, -180, "chipolymp.play",
                                      Call(layer, &InfoLayer::PlayButtonClicked));
                        });
}

}  // namespace

// Only registers the builders and builds nothing itself. The four teasers are templates, whose
// builders get a root object; the other five are scenes, whose builders get the scene. A new
// address needs the matching kind of builder.
void RegisterChipOlympContent(std::vector<std::string> skinLabels) {
    using platform::content::BuiltInContent;
    BuiltInContent::RegisterTemplate(content::RegistryAddress(Event::BarTeaserAddress), skinLabels,
                                     &BuildBarTeaser);
    BuiltInContent::RegisterTemplate(content::RegistryAddress(Event::TabTeaserAddress), skinLabels,
                                     &BuildTabTeaser);
    BuiltInContent::RegisterTemplate(content::RegistryAddress(Event::FeatureTeaserAddress),
                                     skinLabels, &BuildFeatureTeaser);
    BuiltInContent::RegisterTemplate(content::RegistryAddress(Event::GameTeaserAddress), skinLabels,
                                     &BuildGameTeaser);
    BuiltInContent::RegisterScene(content::RegistryAddress(Event::LevelUpLayerAddress), skinLabels,
                                  &BuildLevelUp);
    BuiltInContent::RegisterScene(content::RegistryAddress(Event::LevelDownLayerAddress),
                                  skinLabels, &BuildLevelDown);
    BuiltInContent::RegisterScene(content::RegistryAddress(Event::InfoLayerAddress), skinLabels,
                                  &BuildInfo);
    BuiltInContent::RegisterScene(content::RegistryAddress(Event::LeaderboardLayerAddress),
                                  skinLabels, &BuildLeaderboardLayer);
    // Moves the labels out, so this has to stay the last registration; add new ones above it.
    BuiltInContent::RegisterScene(content::RegistryAddress(Event::OverlayAddress),
                                  std::move(skinLabels), &BuildOverlay);
}

}  // namespace features::leagues::ChipOlymp
