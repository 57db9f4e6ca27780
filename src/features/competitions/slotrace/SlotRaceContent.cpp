/*
 * Builds the slot race's teasers and overlay scenes in code and registers them under the addresses
 * in Event. RegisterSlotRaceContent hands over one builder per address; a template builder gets a
 * root object, adds components and boxes to it and assigns the references those components work
 * with. The game teaser is the largest: it joins the track and the views of a race, with small
 * helpers for the repeated parts. Sibling order matters, because later children are drawn over
 * earlier ones. The builders share constants but no changing state.
 */
#include "features/competitions/slotrace/SlotRaceContent.h"

#include <functional>
#include <utility>

#include "content/PopupKit.h"
#include "content/SceneSkeleton.h"
#include "features/competitions/shared/CompetitionContentKit.h"
#include "features/competitions/slotrace/BigTeaser.h"
#include "features/competitions/slotrace/CollectableReward.h"
#include "features/competitions/slotrace/CollectableView.h"
#include "features/competitions/slotrace/ConnectingView.h"
#include "features/competitions/slotrace/CountdownView.h"
#include "features/competitions/slotrace/FeatureTeaser.h"
#include "features/competitions/slotrace/FinishView.h"
#include "features/competitions/slotrace/FlagBonusScene.h"
#include "features/competitions/slotrace/GameTeaser.h"
#include "features/competitions/slotrace/HelpScene.h"
#include "features/competitions/slotrace/LeaderBoardEntry.h"
#include "features/competitions/slotrace/LeaderBoardView.h"
#include "features/competitions/slotrace/ListEntry.h"
#include "features/competitions/slotrace/LobbyTeaser.h"
#include "features/competitions/slotrace/OptInView.h"
#include "features/competitions/slotrace/Place.h"
#include "features/competitions/slotrace/QualifyView.h"
#include "features/competitions/slotrace/RaceTrack.h"
#include "features/competitions/slotrace/Racer.h"
#include "features/competitions/slotrace/RewardBar.h"
#include "features/competitions/slotrace/RewardsView.h"
#include "features/competitions/slotrace/Round.h"
#include "features/competitions/slotrace/SlotRaceEvent.h"
#include "foundation/assets/SkinableImage.h"
#include "foundation/assets/SkinableText.h"
#include "platform/content/BuiltInContent.h"
#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Scene.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "ui/Avatar.h"
#include "ui/DefaultButton.h"
#include "ui/LocalizedText.h"
#include "ui/ProgressBar.h"
#include "ui/RemoteImage.h"
#include "ui/RewardItem.h"
#include "ui/SwitchViewManager.h"

namespace features::competitions::SlotRace {

namespace {

using platform::engine::Color;
using platform::engine::Object;
using platform::engine::Ref;
using platform::ui::EnsureRect;
namespace ContentKit = Competition2Shared::ContentKit;
using ContentKit::AddLocalized;
using ContentKit::TeaserSize;

// Height of the views and of the track alike; the leader board places its container and close
// button from half of it, 260.
constexpr double ViewHeight = 520;
// Given to the leader board entry as its height, while the row itself is made 4 lower, at 56.
constexpr double EntryHeight = 60;
// Width of both popups. Parts inside subtract their margins from it, such as 600 - 60 = 540 for a
// ladder row.
constexpr double LadderWidth = 600;

// A button that runs the action while its target lives.
template <class T>
Object& AddButton(Object& parent, const char* name, double x, double y, double width, double height,
                  T& target, void (T::*operation)(), const char* slug) {
    Object& object = content::AddBox(parent, name, x, y, width, height, {0.3, 0.25, 0.6, 1});
    // A null slug gives a button without a label, as for the score and info buttons.
    if (slug) {
        AddLocalized(object, "Label", 0, width - 10, slug, 22);
    }
    // The button may outlive its target, so the handler keeps a Ref and looks it up on every tap;
    // once the target is gone a tap does nothing.
    const Ref<T> self(target);
    object.AddComponent<ui::DefaultButton>().Clicked.Subscribe([self, operation] {
        if (auto* live = self.Get()) {
            (live->*operation)();
        }
    });
    return object;
}

// Makes a square image with a colour but no address. The address comes at run time, for instance
// when Racer::UpdateRound sets the lap badge.
foundation::SkinableImage& AddImage(Object& parent, const char* name, double x, double y,
                                    double size, Color color) {
    Object& object = content::AddRect(parent, name, x, y, size, size);
    auto& image = object.AddComponent<foundation::SkinableImage>();
    image.SetColor(color);
    return image;
}

// Centred and 70 high, with the amount above the name. No reward is set here; RewardBar::Set, for
// one, fills the opt-in view's item later through SetReward.
ui::RewardItem& AddRewardItem(Object& parent, const char* name, double y, double width) {
    Object& object = content::AddRect(parent, name, 0, y, width, 70);
    auto& item = object.AddComponent<ui::RewardItem>();
    item.amount = &content::AddLabel(object, "Amount", 12, width, 28);
    item.itemName = &content::AddLabel(object, "Name", -20, width, 20);
    return item;
}

// --- Teasers of the lobby and the feature bar

template <class View>
View& BuildTile(Object& root, const char* name, const char* slug, Color color,
                double width = TeaserSize * 2) {
    return ContentKit::BuildTile<View>(root, name, slug, color, -35, width);
}

// Leaves 10 free on either side of a tile of the default width, so it is too wide for the square
// tab tile.
Ref<ui::RemoteImage> AddPicture(Object& root) {
    Object& picture =
        content::AddRect(root, "Picture", 0, 10, TeaserSize * 2 - 20, TeaserSize - 40);
    return &picture.AddComponent<ui::RemoteImage>();
}

void BuildFeatureTeaser(Object& root) {
    BuildTile<FeatureTeaser>(root, "SlotRaceFeatureTeaser", "slotrace.teaser",
                             {0.7, 0.15, 0.15, 1});
}

void BuildBarTeaser(Object& root) {
    BuildTile<ui::DefaultTeaser>(root, "SlotRaceBarTeaser", "slotrace.teaser",
                                 {0.6, 0.15, 0.15, 1});
}

void BuildTabTeaser(Object& root) {
    // Square, as the play scene's tab column is narrow.
    BuildTile<ui::DefaultTeaser>(root, "SlotRaceTab", "slotrace.tab", {0.6, 0.2, 0.2, 1},
                                 TeaserSize);
}

void BuildBigTeaser(Object& root) {
    auto& view =
        BuildTile<BigTeaser>(root, "SlotRaceBigTeaser", "slotrace.teaser", {0.5, 0.1, 0.1, 1});
    view.image = AddPicture(root);
}

void BuildLobbyTeaser(Object& root) {
    auto& view =
        BuildTile<LobbyTeaser>(root, "SlotRaceLobbyTeaser", "slotrace.teaser", {0.55, 0.1, 0.1, 1});
    // LobbyTeaser::Awake reads this reference once; unless it is set before the tile wakes, no
    // picture is loaded.
    view.image = AddPicture(root);
}

// --- The game teaser

template <class View>
View& AddView(Object& parent, const char* name, const char* titleSlug) {
    // Gives the race's views one size and background, so they cover the same area when one
    // replaces another. The title slug may be null, as for the countdown.
    return ContentKit::AddView<View>(parent, name, titleSlug,
                                     {PanelWidth, ViewHeight, {0.1, 0.08, 0.2, 0.96}});
}

// Four lights, 60 apart and centred: x is -90, -30, 30 and 90. The list keeps them from left to
// right.
std::vector<Ref<Object>> AddLights(Object& parent, double y) {
    std::vector<Ref<Object>> lights;
    for (int i = 0; i < 4; ++i) {
        lights.emplace_back(&content::AddBox(parent, "Light" + std::to_string(i), -90 + 60 * i, y,
                                             40, 40, {1, 0.8, 0.2, 1}));
    }
    return lights;
}

void AddRewardBar(OptInView& view) {
    Object& object = content::AddRect(view.GetObject(), "RewardBar", 0, 40, PanelWidth - 80, 140);
    Object& bar =
        content::AddBox(object, "ProgressBar", 0, -30, PanelWidth - 100, 30, {0.2, 0.2, 0.2, 1});
    auto& progress = bar.AddComponent<ui::ProgressBar>();
    // RewardBar sets its own text, such as "3/10", so the percentage is switched off.
    progress.showPercent = false;
    // Added before the label so that the text is drawn over the filler.
    progress.filler = &content::AddPanel(bar, "Filler", {0.9, 0.3, 0.2, 1});
    progress.progressText = &content::AddLabel(bar, "Label", 0, PanelWidth - 120, 22);
    // RewardBar::Set skips a null bar or item silently, so a reference left out here shows up as a
    // part that does not change. OptInView calls Set again on activation, which covers a first
    // draw made before the wiring.
    auto& rewardBar = object.AddComponent<RewardBar>();
    rewardBar.progressBar = &progress;
    rewardBar.rewardItem = &AddRewardItem(object, "Reward", 30, PanelWidth - 100);
    view.rewardBar = &rewardBar;
}

CollectableReward& AddSlot(Object& parent, const char* name, double y) {
    Object& object = content::AddRect(parent, name, 0, y, PanelWidth - 60, 150);
    auto& slot = object.AddComponent<CollectableReward>();
    slot.activeBg = &content::AddPanel(object, "ActiveBg", {0.3, 0.5, 0.2, 1});
    slot.rewardItem = &AddRewardItem(object, "Reward", 30, PanelWidth - 100);
    slot.flagAmount = &content::AddLabel(object, "Flags", -15, 200, 22);
    // The three buttons of a slot share one position and size and cover one another, so the
    // topmost active one is what the player sees. The collect button alone gets a tap handler
    // here; the other two are plain boxes.
    slot.inactiveButton =
        &content::AddBox(object, "InactiveButton", 0, -55, 200, 40, {0.3, 0.3, 0.3, 1});
    slot.collectButton = &AddButton(object, "RewardCollectButton", 0, -55, 200, 40, slot,
                                    &CollectableReward::OnTapCollect, "slotrace.collect");
    slot.collectedButton =
        &content::AddBox(object, "CollectedButton", 0, -55, 200, 40, {0.2, 0.6, 0.2, 1});
    return slot;
}

void AddRacerParts(Object& root, Racer& racer, Color color, bool user) {
    EnsureRect(root).SetSizeDelta({40, 40});
    root.AddComponent<platform::ui::Image>().SetColor(color);
    Object& avatar = content::AddRect(root, "Avatar", 0, 0, 32, 32);
    auto& widget = avatar.AddComponent<ui::Avatar>();
    // Marks the widget of the user's own figure. Racer::SetAvatarData puts no loaded picture into
    // a widget whose IsUserAvatar is true.
    widget.userAvatar = user;
    racer.avatar = &widget;
    racer.round = &AddImage(root, "Lap", 24, -20, 18, {1, 1, 1, 1});
    // The order counts: Racer::SetPlace shows badge i for place i + 1. The five badges lie on the
    // same spot and start hidden, so a figure has no badge until its first place, and a sixth
    // place would show none.
    for (int i = 0; i < 5; ++i) {
        auto& badge =
            AddImage(root, ("Place" + std::to_string(i + 1)).c_str(), 0, 30, 20, {1, 0.9, 0.2, 1});
        badge.GetObject().SetActive(false);
        racer.placeBadges.emplace_back(&badge);
    }
}

void BuildRacer(Object& root, bool user) {
    // The component comes first because AddRacerParts writes the references to the parts into it.
    // The user's figure is green, the others grey.
    auto& racer = root.AddComponent<Racer>();
    AddRacerParts(root, racer, user ? Color{0.2, 0.8, 0.3, 1} : Color{0.8, 0.8, 0.8, 1}, user);
}

void BuildLeaderBoardEntry(Object& root, bool user) {
    EnsureRect(root).SetSizeDelta({PanelWidth - 60, EntryHeight - 4});
    root.AddComponent<platform::ui::Image>().SetColor(user ? Color{0.2, 0.4, 0.2, 1}
                                                           : Color{0.2, 0.2, 0.3, 1});
    auto& entry = root.AddComponent<LeaderBoardEntry>();
    entry.height = EntryHeight;
    entry.place = &AddImage(root, "Place", -PanelWidth / 2 + 60, 0, 36, {1, 0.9, 0.2, 1});
    entry.avatar = &content::AddRect(root, "Avatar", -PanelWidth / 2 + 110, 0, 40, 40)
                        .AddComponent<ui::Avatar>();
    entry.avatar->userAvatar = false;
    entry.userName = &content::AddLabel(root, "Name", 10, 160, 20);
    entry.userRound = &AddLocalized(root, "Round", -14, 160, "slotrace.lap", 18);
    entry.rewardCount = &content::AddLabel(root, "Reward", 0, 100, 20);
    // AddLabel takes a vertical offset but no horizontal one, so the label is moved to the right
    // edge afterwards.
    EnsureRect(entry.rewardCount->GetObject()).SetAnchoredPosition({PanelWidth / 2 - 80, 0});
}

RaceTrack& BuildTrack(Object& column) {
    Object& object = content::AddRect(column, "Track", 0, -40, PanelWidth - 20, ViewHeight);
    // The order of the children below is the drawing order: asphalt, lower lane, bridge, upper
    // lane, displays. Figures in the lower lane therefore pass under the bridge and those in the
    // upper lane over it.
    content::AddPanel(object, "Asphalt", {0.25, 0.25, 0.28, 1});
    auto& track = object.AddComponent<RaceTrack>();
    // The first point must not be repeated at the end, since RaceTrack::Path closes the lap
    // itself: these six points become seven.
    track.pathPoints = {{-160, -180, 0}, {160, -180, 0}, {200, 0, 0},
                        {160, 180, 0},   {-160, 180, 0}, {-200, 0, 0}};
    // Both lanes have the same position and size, so a local position on the path means the same
    // point in either. With different ones a figure would jump when Racer::SetLane moves it
    // across.
    track.lowerLane = &content::AddRect(object, "LowerLane", 0, 0, PanelWidth - 20, ViewHeight);
    content::AddBox(object, "Bridge", 0, 180, 120, 50, {0.35, 0.3, 0.25, 1});
    track.upperLane = &content::AddRect(object, "UpperLane", 0, 0, PanelWidth - 20, ViewHeight);
    Object& lap =
        content::AddRect(object, "LapDisplay", -PanelWidth / 2 + 70, ViewHeight / 2 - 40, 60, 60);
    auto& round = lap.AddComponent<Round>();
    round.number = &lap.AddComponent<foundation::SkinableImage>();
    // Starts hidden; Round::ShowRound switches the object on with the first lap and Round::Reset
    // hides it again.
    lap.SetActive(false);
    track.lapDisplay = &round;
    Object& place =
        content::AddRect(object, "PlaceDisplay", PanelWidth / 2 - 70, ViewHeight / 2 - 40, 60, 60);
    place.AddComponent<foundation::SkinableImage>();
    track.placeDisplay = &place.AddComponent<Place>();
    place.SetActive(false);
    // RaceTrack::OnSpawnPlayer picks between these two by player and spawns nothing when the one
    // it needs is empty.
    track.racerDefaultPrefab = [](Object& root) { BuildRacer(root, false); };
    track.racerActivePrefab = [](Object& root) { BuildRacer(root, true); };
    return track;
}

void BuildGameTeaser(Object& root) {
    auto [teaser, column] = ContentKit::BuildGameTeaserFrame<GameTeaser>(
        root, {PanelWidth, {0.12, 0.05, 0.05, 0.97}, "slotrace.title", PanelWidth - 140});
    AddButton(column, "ScoreButton", -PanelWidth / 2 + 40, 330, 56, 56, teaser,
              &GameTeaser::OnTapScore, nullptr);
    AddButton(column, "InfoButton", PanelWidth / 2 - 40, 330, 56, 56, teaser,
              &GameTeaser::OnTapInfo, nullptr);

    auto& track = BuildTrack(column);
    teaser.raceTrack = &track;
    track.leaderBoardButton =
        &AddButton(column, "LeaderBoardButton", 0, -340, 220, 50, teaser,
                   &GameTeaser::OnTapLeaderBoardButton, "slotrace.leaderboard");
    // Stays hidden until the track spawns the user's figure; RaceTrack::ClearRace hides it again.
    track.leaderBoardButton->SetActive(false);

    // Added after the track and the leader board button, so an open view is drawn over both.
    Object& views = content::AddRect(column, "Views", 0, 0, PanelWidth, 800);
    auto& manager = views.AddComponent<ui::SwitchViewManager>();

    auto& connecting = AddView<ConnectingView>(views, "ConnectingView", "slotrace.connecting");
    connecting.lights = AddLights(connecting.GetObject(), 0);
    teaser.connectingView = &connecting;
    // The connecting view is the one to start with, before the state of a race is known.
    manager.SetInitialActiveView(&connecting);

    auto& optIn = AddView<OptInView>(views, "OptInView", "slotrace.optin_title");
    AddRewardBar(optIn);
    AddButton(optIn.GetObject(), "OptInButton", 0, -150, 240, 60, optIn, &OptInView::OnTapOptIn,
              "slotrace.optin");
    teaser.optInView = &optIn;

    auto& qualify = AddView<QualifyView>(views, "QualifyView", "slotrace.qualify");
    // QualifyView derives from ConnectingView and runs the same light cycle, so it needs a set of
    // lights of its own.
    qualify.lights = AddLights(qualify.GetObject(), 0);
    // The view keeps this button, unlike the opt-in one, because it shows or hides it depending on
    // how it is activated.
    qualify.cancelButton = &AddButton(qualify.GetObject(), "CancelButton", 0, -150, 240, 60,
                                      qualify, &QualifyView::OnTapCancel, "slotrace.cancel");
    teaser.qualifyView = &qualify;

    auto& countdown = AddView<CountdownView>(views, "CountdownView", nullptr);
    // Four lights 90 apart and centred: x is -135, -45, 45 and 135. They are images instead of the
    // plain boxes of AddLights, so their picture can be exchanged.
    for (int i = 0; i < 4; ++i) {
        countdown.lights.emplace_back(&AddImage(countdown.GetObject(),
                                                ("Light" + std::to_string(i)).c_str(),
                                                -135 + 90 * i, 60, 70, {1, 1, 1, 1}));
    }
    // The ready and go labels lie on the same spot and would overlap if both were active. The view
    // gets their objects, not the texts, which is enough to switch them.
    countdown.readyLabel =
        &AddLocalized(countdown.GetObject(), "Ready", -80, 300, "slotrace.ready", 40).GetObject();
    countdown.goLabel =
        &AddLocalized(countdown.GetObject(), "Go", -80, 300, "slotrace.go", 50).GetObject();
    teaser.countdownView = &countdown;

    auto& finish = AddView<FinishView>(views, "FinishView", "slotrace.finish");
    finish.placeIcon = &AddImage(finish.GetObject(), "PlaceIcon", 0, 60, 100, {1, 0.9, 0.2, 1});
    finish.flagRewardAmount = &content::AddLabel(finish.GetObject(), "Flags", -40, 300, 36);
    AddButton(finish.GetObject(), "FinishContinueButton", 0, -150, 240, 60, finish,
              &FinishView::OnTapContinue, "slotrace.continue");
    teaser.finishView = &finish;

    auto& collectable = AddView<CollectableView>(views, "CollectableView", "slotrace.collectable");
    AddButton(collectable.GetObject(), "ClaimContinueButton", 0, -150, 240, 60, collectable,
              &CollectableView::OnTapContinue, "slotrace.continue");
    teaser.collectableView = &collectable;

    auto& rewards = AddView<RewardsView>(views, "RewardsView", "slotrace.rewards");
    // Both slots are 150 high: the upper one spans 5 to 155 and the lower one -165 to -15, which
    // leaves 20 between them and keeps the ladder button at -210 clear.
    rewards.upper = &AddSlot(rewards.GetObject(), "Upper", 80);
    rewards.lower = &AddSlot(rewards.GetObject(), "Lower", -90);
    AddButton(rewards.GetObject(), "LadderButton", 0, -210, 200, 44, rewards,
              &RewardsView::OnTapLadderButton, "slotrace.ladder");
    teaser.rewardsView = &rewards;

    auto& board = AddView<LeaderBoardView>(views, "LeaderBoardView", "slotrace.leaderboard");
    // Placed at 520 / 2 - 100 = 160 with no height of its own, which leaves room for the title
    // above it.
    board.container = &content::AddRect(board.GetObject(), "Container", 0, ViewHeight / 2 - 100,
                                        PanelWidth - 40, 0);
    board.listEntryUser = [](Object& entry) { BuildLeaderBoardEntry(entry, true); };
    board.listEntryDefault = [](Object& entry) { BuildLeaderBoardEntry(entry, false); };
    // The type has to be named because EditorDeactivate is inherited: its member pointer belongs
    // to SwitchViewController while the target is a LeaderBoardView, so T could not be deduced
    // from the two.
    AddButton<ui::SwitchViewController>(board.GetObject(), "LeaderBoardCloseButton", 0,
                                        -ViewHeight / 2 + 40, 200, 44, board,
                                        &LeaderBoardView::EditorDeactivate, "slotrace.close");
    teaser.leaderBoardView = &board;
}

// --- Overlays

void BuildListEntry(Object& root) {
    EnsureRect(root).SetSizeDelta({LadderWidth - 60, 80});
    auto& entry = root.AddComponent<ListEntry>();
    // The backgrounds come before the label and the reward, which would otherwise be covered. The
    // active one lies over the default one while both are on.
    entry.defaultBg = &content::AddPanel(root, "DefaultBg", {0.2, 0.2, 0.3, 1});
    entry.activeBg = &content::AddPanel(root, "ActiveBg", {0.3, 0.55, 0.2, 1});
    entry.levelLabel = &content::AddLabel(root, "Flags", 0, 120, 26);
    EnsureRect(entry.levelLabel->GetObject()).SetAnchoredPosition({-LadderWidth / 2 + 100, 0});
    entry.reward = &AddRewardItem(root, "Reward", 0, 260);
}

void BuildFlagBonus(platform::engine::Scene& scene) {
    content::SceneSkeleton skeleton = content::MakeSceneSkeleton(scene, "FlagBonus");
    auto& controller = skeleton.root->AddComponent<FlagBonusScene>();
    content::PopupLook look{
        .size = {LadderWidth, 700},
        .color = {0.15, 0.05, 0.05, 1},
        .title =
            content::PopupTitle{
                .slug = "slotrace.flag_bonus", .y = 310, .width = LadderWidth - 100},
        .close = content::PopupCloseButton{.position = {LadderWidth / 2 - 30, 310}}};
    content::BuildPopup(*skeleton.canvas, look, [&controller](Object& window) {
        // The loader is a sibling of the content, not a part of it, so one can be hidden while the
        // other shows.
        controller.loader =
            &AddLocalized(window, "Loader", 0, 300, "slotrace.loading", 28).GetObject();
        Object& body = content::AddRect(window, "Content", 0, -20, LadderWidth, 600);
        controller.content = &body;
        controller.amountLabel = &content::AddLabel(body, "Amount", 250, 300, 30);
        Object& list = content::AddRect(body, "List", 0, 200, LadderWidth - 40, 0);
        // With the pivot on the top edge, that edge stays at y 200 when the list gains height, so
        // it grows downwards. Rows of 80 with a spacing of 6 start 86 apart.
        EnsureRect(list).SetPivot({0.5, 1});
        list.AddComponent<platform::ui::VerticalLayoutGroup>().SetSpacing(6);
        controller.list = &list;
        Object& hint = content::AddRect(body, "NoPointsInfo", 0, -240, LadderWidth - 40, 80);
        AddLocalized(hint, "Text", 0, LadderWidth - 60, "slotrace.no_points", 22);
        controller.noPointsInfo = &hint;
        // A child of the hint, so it disappears together with it.
        controller.pointer = &content::AddBox(hint, "Pointer", 0, 0, 30, 30, {1, 0.9, 0.2, 1});
    });
    controller.entryPrefab = &BuildListEntry;
}

void BuildHelp(platform::engine::Scene& scene) {
    // The three lines stand 120 apart around the middle of the popup, in the order of the entries
    // below.
    ContentKit::BuildInfoPopup<HelpScene>(scene,
                                          {.name = "Help",
                                           .size = {LadderWidth, 600},
                                           .color = {0.15, 0.05, 0.05, 1},
                                           .titleSlug = "slotrace.help_title",
                                           .titleY = 260,
                                           .lines = {{"Race", 120, "slotrace.help_race"},
                                                     {"Flags", 0, "slotrace.help_flags"},
                                                     {"Ladder", -120, "slotrace.help_ladder"}}});
}

}  // namespace

void RegisterSlotRaceContent(std::vector<std::string> skinLabels) {
    using platform::content::BuiltInContent;
    // Captures the labels by reference, which holds because the lambda is used only within this
    // call. Teasers register through it as templates; the two overlays are scenes and take the
    // other route below.
    const auto templateOf = [&skinLabels](std::string_view address, auto builder) {
        BuiltInContent::RegisterTemplate(content::RegistryAddress(address), skinLabels, builder);
    };
    templateOf(Event::FeatureTeaserAddress, &BuildFeatureTeaser);
    templateOf(Event::BarTeaserAddress, &BuildBarTeaser);
    templateOf(Event::TabTeaserAddress, &BuildTabTeaser);
    templateOf(Event::BigTeaserAddress, &BuildBigTeaser);
    templateOf(Event::LobbyTeaserAddress, &BuildLobbyTeaser);
    templateOf(Event::GameTeaserAddress, &BuildGameTeaser);
    // RewardsView::OnTapLadderButton opens the ladder by this same address, so the two have to
    // stay in step.
    BuiltInContent::RegisterScene(content::RegistryAddress(Event::FlagBonusAddress), skinLabels,
                                  &BuildFlagBonus);
    BuiltInContent::RegisterScene(content::RegistryAddress(Event::HelpAddress), skinLabels,
                                  &BuildHelp);
}

}  // namespace features::competitions::SlotRace
