/*
 * Builds the journey's teasers and popups in code, object by object, and registers each builder
 * under one of the Feature's addresses. A builder adds the view component to its root, creates the
 * child objects, stores pointers to them in the component's fields and ties button clicks to the
 * component's methods. The component works through those fields, so a part it needs must be
 * assigned here. Parts built at the same place are alternatives, and the component decides at run
 * time which of them is seen.
 */
#include "features/leagues/rudevavjourney/RudevavJourneyContent.h"

#include <functional>
#include <string>
#include <utility>

#include "content/PopupKit.h"
#include "content/SceneSkeleton.h"
#include "features/leagues/rudevavjourney/FeatureTeaser.h"
#include "features/leagues/rudevavjourney/GameTeaser.h"
#include "features/leagues/rudevavjourney/HelpScene.h"
#include "features/leagues/rudevavjourney/MapPreview.h"
#include "features/leagues/rudevavjourney/MapScroller.h"
#include "features/leagues/rudevavjourney/MapSelectButton.h"
#include "features/leagues/rudevavjourney/MapSelectScene.h"
#include "features/leagues/rudevavjourney/NewStartScene.h"
#include "features/leagues/rudevavjourney/RudevavJourneyButton.h"
#include "features/leagues/rudevavjourney/RudevavJourneyFeature.h"
#include "features/leagues/rudevavjourney/RudevavJourneyLogChannel.h"
#include "features/leagues/rudevavjourney/RudevavJourneyMiniButton.h"
#include "features/leagues/rudevavjourney/StarBar.h"
#include "features/leagues/rudevavjourney/Task.h"
#include "features/leagues/rudevavjourney/TreasureScene.h"
#include "foundation/assets/SkinableImage.h"
#include "foundation/assets/SkinableText.h"
#include "platform/content/BuiltInContent.h"
#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Scene.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "ui/BuyButton.h"
#include "ui/DefaultButton.h"
#include "ui/LocalizedText.h"
#include "ui/ProgressBar.h"
#include "ui/RemoteImage.h"
#include "ui/RewardItem.h"
#include "ui/RewardSpawner.h"
#include "ui/teasers/DefaultTeaser.h"

namespace features::leagues::RudevavJourney {

namespace {

using platform::engine::Color;
using platform::engine::Object;
using platform::ui::EnsureRect;

// Serves both as the width of the journey column and as the left inset of the page area in
// BuildGameTeaser, so the two stay side by side when it changes. Texts in the column use
// PanelWidth - 40 = 380, which leaves 20 on each side.
constexpr double PanelWidth = 420;
// The number of task rows built, and so the size of GameTeaser's tasks list. AddTaskView puts them
// at y 120, -10 and -140; a fourth at -270 would fall outside the 400 high list, which ends at
// -200.
constexpr int TaskViews = 3;
constexpr Color ButtonColor{0.2, 0.55, 0.3, 1};

// A call of a component operation that does nothing once the component is gone.
template <class Owner>
std::function<void()> Call(Owner& owner, void (Owner::*operation)()) {
    // The returned function outlives this call, so it keeps a Ref instead of the reference. It
    // fits only methods without arguments that return void; handlers that pass a view name or
    // start a Task write their own lambda with the same test.
    const platform::engine::Ref<Owner> self(owner);
    return [self, operation] {
        if (auto* o = self.Get()) {
            (o->*operation)();
        }
    };
}

// Returns the Text that sits on the label's object, for fields that want a Text and not what
// AddLabel returns. The result of GetComponent is dereferenced, so this relies on AddLabel putting
// a Text there.
platform::ui::Text& AddText(Object& parent, const char* name, double y, double width,
                            double fontSize) {
    return *content::AddLabel(parent, name, y, width, fontSize)
                .GetObject()
                .GetComponent<platform::ui::Text>();
}

// Adds the translating component to the label's own object and gives it its slug. There is no x
// parameter: a label that belongs off the middle is moved afterwards with Place.
ui::LocalizedText& AddLocalized(Object& parent, const char* name, double y, double width,
                                const char* slug, double fontSize) {
    auto& text = content::AddLabel(parent, name, y, width, fontSize)
                     .GetObject()
                     .AddComponent<ui::LocalizedText>();
    text.translationSlug = slug;
    return text;
}

// The height is fixed at 56 and the label is 10 narrower than the button. The button component is
// returned, so callers can keep it or reach its object to show and hide the whole thing, label
// included.
ui::DefaultButton& AddButton(Object& parent, const char* name, double x, double y, double width,
                             const char* slug, std::function<void()> onClick) {
    Object& object = content::AddBox(parent, name, x, y, width, 56, ButtonColor);
    AddLocalized(object, "Text", 0, width - 10, slug, 22);
    auto& button = object.AddComponent<ui::DefaultButton>();
    button.Clicked.Subscribe(std::move(onClick));
    return button;
}

platform::ui::CanvasGroup& AddGroup(Object& parent, const char* name, double y, double width,
                                    double height) {
    return content::AddRect(parent, name, 0, y, width, height)
        .AddComponent<platform::ui::CanvasGroup>();
}

StarBar& AddStarBar(Object& parent, const char* name, double x, double y) {
    Object& object = content::AddRect(parent, name, x, y, 150, 26);
    auto& bar = object.AddComponent<StarBar>();
    // Star centres run from -60 for i = 0 to 60 for i = 4 in steps of 30. With a width of 24 the
    // row spans -72 to 72 and fits the 150 wide bar. The order of the list is left to right.
    for (int i = 0; i < 5; ++i) {
        bar.stars.emplace_back(*content::AddBox(object, "Star" + std::to_string(i), -60 + 30 * i, 0,
                                                24, 24, {1, 0.85, 0.2, 1})
                                    .GetComponent<platform::ui::Image>());
    }
    return bar;
}

// Sets both coordinates, so callers repeat the y they already gave to AddLocalized.
void Place(platform::engine::Component& component, double x, double y) {
    EnsureRect(component.GetObject()).SetAnchoredPosition({x, y});
}

// Builds one reward on a root made by someone else: BuildTreasure hands this function to its
// RewardSpawner as the prefab. It therefore sets the root's size itself.
void BuildRewardItem(Object& root) {
    EnsureRect(root).SetSizeDelta({140, 90});
    auto& item = root.AddComponent<ui::RewardItem>();
    item.amount = &content::AddLabel(root, "Amount", 10, 140, 22);
    item.itemName = &content::AddLabel(root, "Name", -22, 140, 16);
}

// --- Teasers

void BuildFeatureTeaser(Object& root) {
    EnsureRect(root).SetSizeDelta({220, 160});
    root.AddComponent<platform::ui::Image>().SetColor({0.15, 0.35, 0.25, 1});
    root.AddComponent<ui::DefaultButton>();
    auto& view = root.AddComponent<FeatureTeaser>();
    // Takes the touch for the view's button above it.
    Object& body = content::AddBox(root, "JourneyFeatureTeaser", 0, 0, 220, 160, {0, 0, 0, 0});
    view.unlockedContent = &body;
    AddLocalized(body, "Title", 40, 200, "rudevavjourney.feature_name", 24);
    Object& barObject = content::AddRect(body, "ProgressBar", 0, -40, 200, 28);
    // The filler is built at the full 200 width of the bar, which makes its built size the full
    // state.
    Object& filler = content::AddBox(barObject, "Filler", 0, 0, 200, 28, {0.95, 0.75, 0.15, 1});
    auto& bar = barObject.AddComponent<ui::ProgressBar>();
    bar.showPercent = false;
    bar.filler = &filler;
    bar.progressText = &content::AddLabel(barObject, "ProgressText", 0, 200, 22);
    view.progressBar = &bar;
    // The badge hangs on the root and not on the body, so hiding unlockedContent does not hide it.
    // It starts switched off.
    Object& badge = content::AddBox(root, "Badge", 95, 65, 30, 30, {0.9, 0.1, 0.1, 1});
    badge.SetActive(false);
    view.badge = &badge;
}

void BuildBarTeaser(Object& root) {
    EnsureRect(root).SetSizeDelta({160, 100});
    root.AddComponent<platform::ui::Image>().SetColor({0.15, 0.35, 0.25, 1});
    AddLocalized(root, "Title", 25, 150, "rudevavjourney.feature_name", 20);
    root.AddComponent<ui::DefaultTeaser>();
    Object& mini = content::AddBox(root, "JourneyMiniButton", 0, -20, 120, 40, ButtonColor);
    // The mini button is a component of its own inside the teaser and gets its label directly; the
    // teaser component on the root is not told about it.
    mini.AddComponent<RudevavJourneyMiniButton>().label = &AddText(mini, "Label", 0, 110, 22);
}

void BuildTabTeaser(Object& root) {
    EnsureRect(root).SetSizeDelta({120, 120});
    root.AddComponent<platform::ui::Image>().SetColor({0.15, 0.35, 0.25, 1});
    root.AddComponent<ui::DefaultTeaser>();
    AddLocalized(root, "Title", 35, 110, "rudevavjourney.feature_name", 18);
    Object& object = content::AddBox(root, "JourneyButton", 0, -15, 110, 60, ButtonColor);
    auto& button = object.AddComponent<RudevavJourneyButton>();
    // The label is a child of the progress object, while the locked label hangs on the button
    // itself. RudevavJourneyButton::Refresh relies on this: it hides progress, and the label with
    // it, and can still show the padlock text.
    Object& progress = content::AddRect(object, "Progress", 0, 0, 110, 60);
    button.progress = &progress;
    button.label = &AddText(progress, "Label", 0, 100, 18);
    button.lockedLabel = &AddText(object, "LockedLabel", 0, 100, 16);
}

// Builds one row with four groups of the same size on the same spot: Running, JokerSkip,
// Collectable and Collected. They are the states of one task, and Task shows the fitting one. The
// finished row is appended to the teaser's list, so the calls must come in index order.
void AddTaskView(Object& parent, GameTeaser& teaser, int index) {
    Object& object =
        content::AddRect(parent, "Task" + std::to_string(index), 0, 120 - 130 * index, 380, 120);
    // Added first, so that it lies behind the groups created after it.
    content::AddPanel(object, "Background", {0.1, 0.15, 0.25, 0.9});
    auto& task = object.AddComponent<Task>();
    auto& running = AddGroup(object, "Running", 0, 380, 120);
    task.running = &running;
    task.taskDescription = &AddText(running.GetObject(), "Description", 35, 360, 20);
    Object& barObject =
        content::AddBox(running.GetObject(), "Progress", 0, 0, 340, 20, {0.05, 0.08, 0.12, 1});
    // Clips the filler to the bar, so a filler that is moved or sized past the edge is not seen
    // outside the 340 by 20 box.
    barObject.AddComponent<platform::ui::RectMask2D>();
    Object& filler = content::AddBox(barObject, "Filler", 0, 0, 340, 20, {0.95, 0.75, 0.15, 1});
    auto& bar = barObject.AddComponent<ui::ProgressBar>();
    bar.filler = &filler;
    task.progress = &bar;
    Object& skipButton = content::AddBox(running.GetObject(), "JokerSkipButton", 0, -38, 300, 36,
                                         {0.4, 0.3, 0.7, 1});
    auto& joker = AddLocalized(skipButton, "JokerText", 0, 290, "rudevavjourney.task_skip", 18);
    task.jokerText = &joker;
    // Pressing skip spends nothing yet. It only turns the row to the JokerSkip question, where the
    // confirm button runs SkipTask and the cancel button goes back to Running.
    skipButton.AddComponent<ui::DefaultButton>().Clicked.Subscribe(
        [ref = platform::engine::Ref<Task>(task)] {
            if (auto* t = ref.Get()) {
                t->SwitchToView("JokerSkip");
            }
        });
    auto& skip = AddGroup(object, "JokerSkip", 0, 380, 120);
    task.jokerSkip = &skip;
    AddLocalized(skip.GetObject(), "Question", 30, 360, "rudevavjourney.task_skip_confirm", 20);
    AddButton(skip.GetObject(), "SkipConfirmButton", -90, -25, 160, "rudevavjourney.task_skip_yes",
              Call(task, &Task::SkipTask));
    // SwitchToView takes the view's name, so Call cannot be used here. The strings passed are the
    // names the groups were created with.
    AddButton(skip.GetObject(), "SkipCancelButton", 90, -25, 160, "rudevavjourney.task_skip_no",
              [ref = platform::engine::Ref<Task>(task)] {
                  if (auto* t = ref.Get()) {
                      t->SwitchToView("Running");
                  }
              });
    auto& collectable = AddGroup(object, "Collectable", 0, 380, 120);
    task.collectable = &collectable;
    Object& reward = content::AddRect(collectable.GetObject(), "Reward", -90, 0, 160, 80);
    auto& rewardItem = reward.AddComponent<ui::RewardItem>();
    rewardItem.amount = &content::AddLabel(reward, "Amount", 0, 150, 22);
    task.rewardItem = &rewardItem;
    // The Task keeps this button in a field as well as receiving its click, so it can reach the
    // button while the Collectable state is shown.
    task.taskCollectButton = &AddButton(collectable.GetObject(), "TaskCollectButton", 90, 0, 160,
                                        "rudevavjourney.task_collect", Call(task, &Task::Collect));
    auto& collected = AddGroup(object, "Collected", 0, 380, 120);
    task.collected = &collected;
    AddLocalized(collected.GetObject(), "Done", 30, 360, "rudevavjourney.task_collected", 20);
    // This one object fills two fields: collectedReward is the item that shows the amount,
    // extraReward the object that can be hidden when there is nothing extra to show. The "Done"
    // text above it is outside and stays.
    Object& extra = content::AddRect(collected.GetObject(), "ExtraReward", 0, -20, 200, 60);
    auto& collectedItem = extra.AddComponent<ui::RewardItem>();
    collectedItem.amount = &content::AddLabel(extra, "Amount", 0, 190, 20);
    task.collectedReward = &collectedItem;
    task.extraReward = &extra;
    // Belongs to the row and not to one of the four groups, so switching the view does not affect
    // it. It starts hidden.
    Object& golden = content::AddBox(object, "GoldenSlotIcon", 170, 45, 26, 26, {1, 0.8, 0, 1});
    golden.SetActive(false);
    task.goldenSlotIcon = &golden;
    teaser.tasks.emplace_back(task);
}

}  // namespace

// Lays out the panel beside a running game: the column on the left and, to its right, the area
// left for the page. The column holds four views, StartView, MapView, TaskView and RewardView,
// built on top of each other and all switched off here, so nothing but the background and title
// shows until GameTeaser picks one.
void BuildGameTeaser(Object& root) {
    EnsureRect(root).StretchToParent();
    auto& teaser = root.AddComponent<GameTeaser>();
    Object& page = Object::Create("PageArea", &root);
    auto& pageRect = EnsureRect(page);
    pageRect.StretchToParent();
    // Pushes the left edge in by 420 while the other three edges stay on the parent, so the page
    // area takes whatever width remains. On a 1920 wide root that is 1500.
    pageRect.SetOffsetMin({PanelWidth, 0});
    teaser.webViewViewport = &page;

    Object& column = Object::Create("JourneyPanel", &root);
    auto& columnRect = EnsureRect(column);
    // With the pivot on its left edge and both anchors at x 0, the column starts at the parent's
    // left side and its width of 420 grows to the right. The anchors from 0 to 1 in y make it as
    // tall as the parent.
    columnRect.SetPivot({0, 0.5});
    columnRect.SetPlacement({0, 0}, {0, 1}, {0, 0}, {PanelWidth, 0});
    content::AddPanel(column, "Background", {0.08, 0.2, 0.15, 0.97});
    Object& bg = content::AddRect(column, "MapBackground", 0, 0, PanelWidth, 600);
    auto& bgImage = bg.AddComponent<platform::ui::Image>();
    // The picture fills most of the column; as it takes no touches it cannot swallow those meant
    // for something else.
    bgImage.SetRaycastTarget(false);
    teaser.bgImg = &bgImage;
    AddLocalized(column, "Title", 320, PanelWidth - 40, "rudevavjourney.feature_name", 28);
    Object& timer = content::AddRect(column, "MapTimer", 0, 280, PanelWidth - 40, 34);
    AddText(timer, "TimerText", 0, PanelWidth - 40, 22);
    timer.SetActive(false);
    // The field holds the whole timer object, not its text, so GameTeaser switches the timer on
    // and off as one piece.
    teaser.mapTimer = &timer;

    Object& start = content::AddRect(column, "StartView", 0, 0, PanelWidth, 500);
    AddLocalized(start, "StartText", 60, PanelWidth - 40, "rudevavjourney.gameteaser_start", 22);
    AddButton(start, "JourneyChooseMapButton", 0, -40, 260, "rudevavjourney.gameteaser_choose",
              Call(teaser, &GameTeaser::OpenMapSelection));
    start.SetActive(false);
    teaser.startView = &start;

    Object& map = content::AddRect(column, "MapView", 0, 0, PanelWidth, 500);
    // Left empty here: the map itself is placed into this holder at run time, and the help button
    // stays outside it.
    Object& holder = content::AddRect(map, "MapHolder", 0, 40, PanelWidth, 400);
    teaser.mapHolder = &holder;
    AddButton(map, "JourneyHelpButton", 0, -220, 200, "rudevavjourney.gameteaser_help",
              Call(teaser, &GameTeaser::OpenHelpPopup));
    map.SetActive(false);
    teaser.mapView = &map;

    Object& tasks = content::AddRect(column, "TaskView", 0, 0, PanelWidth, 560);
    Object& icon = content::AddRect(tasks, "GameIcon", -150, 230, 70, 70);
    auto& remote = icon.AddComponent<ui::RemoteImage>();
    // There is no picture to load until a game is chosen, so loading on waking is off. With native
    // size off, a thumbnail of any size is fitted into the 70 by 70 icon.
    remote.SetLoadOnAwake(false);
    remote.SetApplyNativeSize(false);
    teaser.gameIcon = &remote;
    // Takes the same spot as the game icon. Neither is hidden here, so GameTeaser has to leave
    // just one of them visible.
    Object& video = content::AddBox(tasks, "VideoIcon", -150, 230, 70, 70, {0.6, 0.2, 0.2, 1});
    teaser.videoIcon = &video;
    // Keeps the button's object and not its component, because the field is there to show or hide
    // the button as a whole.
    teaser.startButton =
        &AddButton(tasks, "JourneyStartTaskButton", 60, 230, 200, "rudevavjourney.gameteaser_play",
                   Call(teaser, &GameTeaser::StartTask))
             .GetObject();
    Object& list = content::AddRect(tasks, "Tasks", 0, 0, PanelWidth, 400);
    for (int i = 0; i < TaskViews; ++i) {
        AddTaskView(list, teaser, i);
    }
    // Goes back within the panel by switching to "MapView"; no scene is opened or closed.
    AddButton(tasks, "JourneyBackToMapButton", 0, -250, 200, "rudevavjourney.gameteaser_map",
              [ref = platform::engine::Ref<GameTeaser>(teaser)] {
                  if (auto* t = ref.Get()) {
                      t->SwitchToView("MapView");
                  }
              });
    tasks.SetActive(false);
    teaser.taskView = &tasks;

    Object& reward = content::AddRect(column, "RewardView", 0, 0, PanelWidth, 500);
    AddLocalized(reward, "MilestoneText", 80, PanelWidth - 40, "rudevavjourney.milestoneview_title",
                 22);
    // Just the amount is a field; the title above it is a fixed translation that needs no update.
    teaser.chipsAmount = &AddText(reward, "ChipsAmount", 20, PanelWidth - 40, 30);
    AddButton(reward, "JourneyMilestoneCollectButton", 0, -60, 220,
              "rudevavjourney.milestoneview_collect",
              Call(teaser, &GameTeaser::CollectMilestoneReward));
    reward.SetActive(false);
    teaser.rewardView = &reward;
}

namespace {

// --- Map selection

MapSelectButton& BuildMapButton(Object& parent, std::size_t index) {
    // The index is used for the object's name only. The button is created at 0, 0 and the caller
    // moves it to its place in the list.
    Object& object = content::AddRect(parent, "MapButton" + std::to_string(index), 0, 0, 240, 170);
    auto& frame = object.AddComponent<foundation::SkinableImage>();
    auto& button = object.AddComponent<MapSelectButton>();
    button.buttonImage = &frame;
    Object& teaserObject = content::AddRect(object, "MapTeaser", 0, 15, 220, 120);
    auto& teaserImage = teaserObject.AddComponent<platform::ui::Image>();
    // Keeps the picture from taking the touch that should reach the button around it.
    teaserImage.SetRaycastTarget(false);
    button.mapTeaser = &teaserImage;
    button.mapName = &AddText(object, "MapName", -65, 230, 20);
    Object& locked = content::AddBox(object, "LockedIcon", 95, 60, 30, 30, {0.5, 0.5, 0.5, 1});
    locked.SetActive(false);
    button.lockedIcon = &locked;
    button.priceText = &AddText(object, "PriceText", 55, 120, 20);
    // Lock and price both start hidden, so a button that gets no further data looks like a free,
    // open map.
    button.priceText->GetObject().SetActive(false);
    return button;
}

// Fills the fields of two components: the MapPreview created here, and buyButton and mapPreview of
// the scene. The clicks all go to the scene, so the preview only displays.
void FillPreview(Object& window, MapSelectScene& scene) {
    Object& object = content::AddRect(window, "MapPreview", 200, 0, 900, 760);
    auto& preview = object.AddComponent<MapPreview>();
    preview.mapName = &AddText(object, "PreviewName", 330, 800, 32);
    Object& picture = content::AddRect(object, "PreviewImage", 0, 90, 600, 340);
    auto& image = picture.AddComponent<platform::ui::Image>();
    image.SetRaycastTarget(false);
    preview.mapPreview = &image;
    // The title is created in the middle and then moved over its star bar: title at -250, -110 and
    // bar at -250, -140. The difficulty pair uses x 0, and the runtime text at 260 carries its
    // value in the translation instead of a bar.
    Place(AddLocalized(object, "RewardTitle", -110, 200, "rudevavjourney.mapselection_reward", 20),
          -250, -110);
    preview.reward = &AddStarBar(object, "RewardStars", -250, -140);
    Place(AddLocalized(object, "DifficultyTitle", -110, 200,
                       "rudevavjourney.mapselection_difficulty", 20),
          0, -110);
    preview.difficulty = &AddStarBar(object, "DifficultyStars", 0, -140);
    auto& runtime =
        AddLocalized(object, "Runtime", -110, 220, "rudevavjourney.mapselection_runtime", 20);
    Place(runtime, 260, -110);
    preview.runtime = &runtime;
    Object& newMark = content::AddBox(object, "NewMap", -380, 330, 80, 34, {0.9, 0.3, 0.1, 1});
    AddLocalized(newMark, "Text", 0, 76, "rudevavjourney.mapselection_new", 18);
    preview.newMap = &newMark;
    Object& limited = content::AddBox(object, "TimeLimited", 380, 330, 80, 34, {0.2, 0.4, 0.9, 1});
    AddLocalized(limited, "Text", 0, 76, "rudevavjourney.mapselection_limited", 18);
    preview.timeLimited = &limited;

    // PreviewMode and BuyMode lie on the same spot at y -260. PreviewMode is the one visible at
    // first; BuyMode is switched off below.
    Object& previewMode = content::AddRect(object, "PreviewMode", 0, -260, 800, 120);
    preview.previewMode = &previewMode;
    auto& select =
        AddButton(previewMode, "SelectButton", 0, 0, 300, "rudevavjourney.mapselection_playnow",
                  Call(scene, &MapSelectScene::StartMap));
    preview.selectButton = &select;
    // Finds the label that AddButton created inside the button, so the button must exist first.
    // The preview needs it because the button's text changes with the map.
    preview.buttonText = select.GetObject().GetComponentInChildren<ui::LocalizedText>();
    Object& playNow = content::AddBox(previewMode, "PlayNow", -190, 0, 40, 40, {0.3, 0.9, 0.3, 1});
    preview.playNow = &playNow;
    Object& unlock =
        content::AddBox(previewMode, "UnlockIcon", -190, 0, 40, 40, {0.5, 0.5, 0.5, 1});
    unlock.SetActive(false);
    preview.unlockIcon = &unlock;
    Object& realBuy = content::AddBox(previewMode, "RealBuyButton", 0, 0, 300, 56, ButtonColor);
    auto& buy = realBuy.AddComponent<ui::BuyButton>();
    // With this off, the click does not start the purchase by itself; it goes to
    // MapSelectScene::OnPressPurchase, which is subscribed below and knows the selected map.
    buy.triggerPurchaseOnClick = false;
    buy.prizeLabel = &content::AddLabel(realBuy, "Price", 0, 290, 24);
    buy.Clicked.Subscribe(Call(scene, &MapSelectScene::OnPressPurchase));
    // The store button covers the select button's place exactly, both 300 wide at 0, 0. It starts
    // hidden, since two active buttons there would compete for the touch.
    realBuy.SetActive(false);
    preview.realBuyButton = &buy;

    Object& buyMode = content::AddRect(object, "BuyMode", 0, -260, 800, 120);
    preview.jokerPrice =
        &AddLocalized(buyMode, "JokerPrice", 40, 400, "rudevavjourney.mapselection_jokerprice", 22);
    // The button is stored in the scene, while the price text above it and the BuyMode object
    // belong to the preview.
    scene.buyButton =
        &AddButton(buyMode, "JokerBuyButton", 0, -20, 300, "rudevavjourney.mapselection_buy",
                   Call(scene, &MapSelectScene::BuyByJokerMap));
    buyMode.SetActive(false);
    preview.buyMode = &buyMode;
    scene.mapPreview = &preview;
}

}  // namespace

// Builds the full-size popup: the map list on the left, the preview on the right, and a loading
// text in the middle. The scene component goes on the skeleton's root and the window on its
// canvas.
void BuildMapSelection(platform::engine::Scene& built) {
    content::SceneSkeleton skeleton = content::MakeSceneSkeleton(built, "JourneyMapSelection");
    auto& scene = skeleton.root->AddComponent<MapSelectScene>();
    // Given a margin and no size, the window grows with the screen, so the close button is placed
    // from the top right corner. The popups of fixed size place theirs from the middle instead.
    content::BuildPopup(
        *skeleton.canvas,
        {.margin = 20.0,
         .color = {0.06, 0.16, 0.12, 1},
         .close = content::PopupCloseButton{.position = {20, 20},
                                            .anchor = content::BoxAnchor::TopRight}},
        [&](Object& window) {
            // Loader and title are CanvasGroups, so each can be faded together with the text
            // inside it.
            scene.loader = &AddGroup(window, "Loader", 0, 400, 60);
            AddLocalized(scene.loader->GetObject(), "LoadingText", 0, 400,
                         "rudevavjourney.mapselection_loading", 26);
            scene.chooseAmap = &AddGroup(window, "ChooseAMap", 440, 800, 60);
            AddLocalized(scene.chooseAmap->GetObject(), "ChooseText", 0, 800,
                         "rudevavjourney.mapselection_title", 30);
            Object& selection = content::AddRect(window, "MapSelection", -600, -20, 280, 780);
            auto& scroll = selection.AddComponent<platform::ui::ScrollRect>();
            Object& list = content::AddRect(selection, "MapList", 0, 0, 260, 780);
            // The list is the part that moves and the 280 wide selection around it is the window
            // onto it. Scrolling sideways is off because the buttons form a single column.
            scroll.SetContent(&EnsureRect(list));
            scroll.SetHorizontal(false);
            scene.mapSelection = &selection;
            scene.mapSelectionList = &list;
            // The scene calls this once for each map button it wants. The function owns its
            // counter and captures nothing else, so it stays valid after this builder has
            // returned.
            scene.mapButtonPrefab =
                [count = std::size_t{0}](Object& parent) mutable -> MapSelectButton& {
                auto& button = BuildMapButton(parent, count);
                // Buttons are 170 high and 190 apart, which leaves gaps of 20: the first lies at y
                // 290, the second at 100, the third at -90. The counter never goes back, so the
                // place depends on how many buttons were ever made with this function.
                Place(button, 0, 290 - 190.0 * static_cast<double>(count));
                ++count;
                return button;
            };
            for (const auto& [name, y] :
                 {std::pair{"ScrollUp", 400.0}, std::pair{"ScrollDown", -440.0}}) {
                // The selection reaches from y 370 down to -410. The arrows, 30 high at 400 and
                // -440, sit 15 clear of it above and below. Their order in the list is up, then
                // down.
                auto& arrow = content::AddBox(window, name, -600, y, 60, 30, {1, 1, 1, 1})
                                  .AddComponent<platform::ui::CanvasGroup>();
                // Starts invisible through alpha and not by being switched off, so showing an
                // arrow means raising its alpha.
                arrow.SetAlpha(0);
                scene.scrollArrows.emplace_back(arrow);
            }
            FillPreview(window, scene);
        });
}

namespace {

// Builds the question that comes before a running journey is replaced. Its three accept buttons,
// OK, joker and store price, share the spot 0, -80 and none is hidden here, so
// RudevavJourneyNewStart must leave just the one that fits the selected map.
void BuildNewStart(platform::engine::Scene& built) {
    content::SceneSkeleton skeleton = content::MakeSceneSkeleton(built, "RudevavJourneyNewStart");
    auto& popup = skeleton.root->AddComponent<RudevavJourneyNewStart>();
    // The window is measured from its middle: 680 by 420 reaches 340 and 210, so the close button
    // at 300, 170 sits 40 in from the right and upper edges. BuildHelp keeps the same distance
    // with 410, 280 in 900 by 640. A change of size must move the button too.
    content::BuildPopup(
        *skeleton.canvas,
        {.size = {680, 420},
         .color = {0.06, 0.16, 0.12, 1},
         .close = content::PopupCloseButton{.position = {300, 170}}},
        [&](Object& window) {
            popup.headline = &AddText(window, "Headline", 150, 560, 30);
            AddLocalized(window, "Question", 70, 600, "rudevavjourney.newstart_text", 22);
            // OnPressActive returns a Task, which Call does not accept. The lambda tests the Ref
            // itself and lets the task run on without waiting for it.
            Object& ok =
                AddButton(window, "NewStartOkButton", 0, -80, 240, "rudevavjourney.newstart_ok",
                          [ref = platform::engine::Ref<RudevavJourneyNewStart>(popup)] {
                              if (auto* p = ref.Get()) {
                                  p->OnPressActive().Forget(LogChannelName);
                              }
                          })
                    .GetObject();
            popup.okButton = &ok;
            // Runs the same OnPressActive as the OK button; the two differ in what they show, not
            // in what the click calls.
            Object& joker = AddButton(window, "NewStartJokerButton", 0, -80, 240,
                                      "rudevavjourney.newstart_joker",
                                      [ref = platform::engine::Ref<RudevavJourneyNewStart>(popup)] {
                                          if (auto* p = ref.Get()) {
                                              p->OnPressActive().Forget(LogChannelName);
                                          }
                                      })
                                .GetObject();
            // Lies below the button's face, which ends at -28, but is its child, so it appears and
            // vanishes with the joker button. In the window it is at y -120, between that button
            // and cancel.
            popup.jokerPriceText = &AddText(joker, "JokerPrice", -40, 230, 20);
            popup.jokerButton = &joker;
            Object& realPrice =
                content::AddBox(window, "NewStartBuyButton", 0, -80, 240, 56, ButtonColor);
            auto& buy = realPrice.AddComponent<ui::BuyButton>();
            // As in the map preview, the purchase is left to the popup's own handler,
            // OnPressPurchase.
            buy.triggerPurchaseOnClick = false;
            buy.prizeLabel = &content::AddLabel(realPrice, "Price", 0, 230, 24);
            buy.Clicked.Subscribe(Call(popup, &RudevavJourneyNewStart::OnPressPurchase));
            popup.realPriceButton = &buy;
            AddButton(window, "NewStartCancelButton", 0, -160, 240,
                      "rudevavjourney.newstart_cancel",
                      Call(popup, &RudevavJourneyNewStart::OnPressCancel));
        });
}

}  // namespace

// Builds the chest popup. Unlike the other popups here it is given no close button. Several parts
// are pairs of which one is meant to be seen: missing stars or journey complete, chest closed or
// chest open. All are active after building, so TreasureScene must choose before the popup is
// looked at.
void BuildTreasure(platform::engine::Scene& built) {
    content::SceneSkeleton skeleton = content::MakeSceneSkeleton(built, "RudevavJourneyTreasure");
    auto& scene = skeleton.root->AddComponent<TreasureScene>();
    content::BuildPopup(
        *skeleton.canvas, {.size = {900, 700}, .color = {0.1, 0.08, 0.04, 1}}, [&](Object& window) {
            // The map is as large as the window and is added first, so it forms the backdrop for
            // everything created after it.
            Object& map = content::AddRect(window, "TreasureMap", 0, 0, 900, 700);
            auto& mapImage = map.AddComponent<platform::ui::Image>();
            mapImage.SetRaycastTarget(false);
            scene.mapScroller = &map.AddComponent<MapScroller>();
            auto& progress = AddLocalized(window, "StarProgress", 290, 700,
                                          "rudevavjourney.treasure_progress", 26);
            scene.starProgress = &progress;
            // Sits on the same spot as JourneyComplete below, at y 220, with a fixed text in each;
            // only the one to show changes, not the words.
            Object& missing = content::AddRect(window, "MissingStars", 0, 220, 800, 50);
            AddLocalized(missing, "Text", 0, 800, "rudevavjourney.treasure_missing", 22);
            scene.missingStars = &missing;
            Object& complete = content::AddRect(window, "JourneyComplete", 0, 220, 800, 50);
            AddLocalized(complete, "Text", 0, 800, "rudevavjourney.treasure_complete", 22);
            scene.journeyComplete = &complete;
            // Both chests are centred at 0, 20; the open one is larger by 20 each way, so swapping
            // them does not shift the middle.
            scene.chestClose =
                &content::AddBox(window, "ChestClose", 0, 20, 200, 160, {0.55, 0.35, 0.1, 1});
            scene.chestOpen =
                &content::AddBox(window, "ChestOpen", 0, 20, 220, 180, {0.9, 0.7, 0.2, 1});
            scene.starsGathered = &AddText(window, "StarsGathered", -90, 300, 28);
            // Holds the rewards and the tap hint, so hiding this one object hides the whole ending
            // of the popup.
            Object& sequence = content::AddRect(window, "OpenSequence", 0, -200, 800, 200);
            scene.openSequence = &sequence;
            Object& rewards = content::AddRect(sequence, "Rewards", 0, 40, 700, 100);
            // Lines up the spawned rewards side by side, so BuildRewardItem does not have to place
            // itself. The 700 wide row has room for five items of 140.
            rewards.AddComponent<platform::ui::HorizontalLayoutGroup>();
            auto& spawner = rewards.AddComponent<ui::RewardSpawner>();
            // A name and a builder in place of a finished object: the spawner can make as many
            // rewards as it needs.
            spawner.rewardPrefab = {"TreasureReward", &BuildRewardItem};
            scene.rewardSpawner = &spawner;
            Object& tap = content::AddRect(sequence, "TapToCollect", 0, -60, 600, 40);
            AddLocalized(tap, "Text", 0, 600, "rudevavjourney.treasure_tap", 22);
            scene.tapToCollect = &tap;
            // Lies outside the tap area added after it: the button spans y -318 to -262 and the
            // tap area ends at -220. Moving either so that they overlap would let the tap area,
            // which is on top, take the button's touches.
            AddButton(window, "TreasureOpenButton", 0, -290, 240, "rudevavjourney.treasure_open",
                      Call(scene, &TreasureScene::OpenTreasure));
            // Over everything: the tap that collects once the sequence has ended.
            Object& screen =
                content::AddBox(window, "TreasureScreen", 0, 60, 900, 560, {0, 0, 0, 0});
            // Fully transparent, yet it takes touches. It is active from the start, so
            // ScreenClicked is also called before the sequence has ended and has to cope with
            // that.
            screen.AddComponent<ui::DefaultButton>().Clicked.Subscribe(
                Call(scene, &TreasureScene::ScreenClicked));
        });
}

// Builds the two help pages as one wide strip behind a 700 wide opening. HelpScene moves the strip
// through the ScrollRect, and the player can also drag it.
void BuildHelp(platform::engine::Scene& built) {
    content::SceneSkeleton skeleton = content::MakeSceneSkeleton(built, "RudevavJourneyHelp");
    auto& scene = skeleton.root->AddComponent<HelpScene>();
    content::BuildPopup(
        *skeleton.canvas,
        {.size = {900, 640},
         .color = {0.06, 0.16, 0.12, 1},
         .close = content::PopupCloseButton{.position = {410, 280}}},
        [&](Object& window) {
            // Starts with the title of the first page. It is kept in a field because the title has
            // to change with the page.
            scene.headline =
                &AddLocalized(window, "Headline", 260, 700, "rudevavjourney.help_title1", 30);
            Object& view = content::AddRect(window, "HelpPages", 0, 0, 700, 420);
            // Hides whatever lies outside the opening, which is the page not being read.
            view.AddComponent<platform::ui::RectMask2D>();
            auto& scroll = view.AddComponent<platform::ui::ScrollRect>();
            // The strip is 1400 wide, two openings. Centred at 350 it starts at -350, exactly the
            // left edge of the opening, so the first page is in view.
            Object& pages = content::AddRect(view, "Pages", 350, 0, 1400, 420);
            for (const auto& [name, x, slug] :
                 {std::tuple{"Page1", -350.0, "rudevavjourney.help_page1"},
                  std::tuple{"Page2", 350.0, "rudevavjourney.help_page2"}}) {
                // Page centres are -350 and 350 within the strip, which puts them at 0 and 700 in
                // the opening: the first is centred, the second fully outside. At 680 wide each
                // page leaves 10 on both sides. A third page needs a wider strip and a new start
                // position.
                Object& page = content::AddRect(pages, name, x, 0, 680, 400);
                // Gives the text an area 160 high in place of the label's own height, so a longer
                // help text can wrap over several lines.
                EnsureRect(AddLocalized(page, "Text", 0, 660, slug, 22).GetObject())
                    .SetSizeDelta({660, 160});
            }
            scroll.SetContent(&EnsureRect(pages));
            scroll.SetVertical(false);
            scene.scrollView = &scroll;
            // The arrows lie below the opening, which ends at y -210, so they do not cover the
            // text. Each click is a single call of the scene's nudge method for that side.
            AddButton(window, "HelpLeftButton", -380, -260, 80, "rudevavjourney.help_left",
                      Call(scene, &HelpScene::NudgeLeft));
            AddButton(window, "HelpRightButton", 380, -260, 80, "rudevavjourney.help_right",
                      Call(scene, &HelpScene::NudgeRight));
        });
}

// Makes the four teasers and four popups known to the content system. This has to run before any
// of the addresses is asked for. All eight get the same skin labels.
void RegisterRudevavJourneyContent(std::vector<std::string> skinLabels) {
    using platform::content::BuiltInContent;
    // RegistryAddress turns the Feature's address into the form the registry uses, so the
    // Feature's constants remain the one place where the addresses are written.
    BuiltInContent::RegisterTemplate(content::RegistryAddress(Feature::FeatureTeaserAddress),
                                     skinLabels, &BuildFeatureTeaser);
    BuiltInContent::RegisterTemplate(content::RegistryAddress(Feature::BarTeaserAddress),
                                     skinLabels, &BuildBarTeaser);
    BuiltInContent::RegisterTemplate(content::RegistryAddress(Feature::TabTeaserAddress),
                                     skinLabels, &BuildTabTeaser);
    BuiltInContent::RegisterTemplate(content::RegistryAddress(Feature::GameTeaserAddress),
                                     skinLabels, &BuildGameTeaser);
    BuiltInContent::RegisterScene(content::RegistryAddress(Feature::MapSelectionAddress),
                                  skinLabels, &BuildMapSelection);
    BuiltInContent::RegisterScene(content::RegistryAddress(Feature::NewStartAddress), skinLabels,
                                  &BuildNewStart);
    BuiltInContent::RegisterScene(content::RegistryAddress(Feature::TreasureAddress), skinLabels,
                                  &BuildTreasure);
    // The last use of skinLabels, so the vector is moved. A registration added after this line
    // would get an emptied vector; add new ones above it.
    BuiltInContent::RegisterScene(content::RegistryAddress(Feature::HelpAddress),
                                  std::move(skinLabels), &BuildHelp);
}

}  // namespace features::leagues::RudevavJourney
