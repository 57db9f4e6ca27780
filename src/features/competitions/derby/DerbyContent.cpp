/*
 * Builds the derby's teasers, game view and overlay scenes in code and registers the builders as
 * built-in content under the event's addresses. A builder creates the objects, adds the components
 * and fills their public fields, which is how the view classes get hold of their parts. The game
 * teaser is put together from a frame, the race track, a score bar and a set of status views under
 * one view manager. Racers, step rewards and leaderboard rows are handed over as builder functions
 * instead, so they can be made when needed.
 */
#include "features/competitions/derby/DerbyContent.h"

#include <array>
#include <string>
#include <utility>

#include "content/PopupKit.h"
#include "content/SceneSkeleton.h"
#include "features/competitions/derby/AdditionalReward.h"
#include "features/competitions/derby/BigTeaser.h"
#include "features/competitions/derby/CountdownView.h"
#include "features/competitions/derby/DerbyEvent.h"
#include "features/competitions/derby/FeatureTeaser.h"
#include "features/competitions/derby/FinishLine.h"
#include "features/competitions/derby/FinishView.h"
#include "features/competitions/derby/GameTeaser.h"
#include "features/competitions/derby/HelpScene.h"
#include "features/competitions/derby/LeaderBoardEntry.h"
#include "features/competitions/derby/LeaderBoardView.h"
#include "features/competitions/derby/OptInView.h"
#include "features/competitions/derby/PaidView.h"
#include "features/competitions/derby/Place.h"
#include "features/competitions/derby/PlaceReward.h"
#include "features/competitions/derby/RaceTrack.h"
#include "features/competitions/derby/Racer.h"
#include "features/competitions/derby/WinScene.h"
#include "features/competitions/shared/CompetitionContentKit.h"
#include "foundation/assets/SkinableImage.h"
#include "foundation/assets/SkinableSpriteSheetAnimator.h"
#include "foundation/assets/SkinableText.h"
#include "platform/content/BuiltInContent.h"
#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Scene.h"
#include "platform/tween/TweenAnimation.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "ui/Avatar.h"
#include "ui/DefaultButton.h"
#include "ui/LocalizedText.h"
#include "ui/RewardItem.h"
#include "ui/SwitchViewController.h"
#include "ui/SwitchViewManager.h"

namespace features::competitions::Derby {

namespace {

using platform::engine::Color;
using platform::engine::Object;
using platform::engine::Ref;
using platform::ui::EnsureRect;
namespace ContentKit = Competition2Shared::ContentKit;
using ContentKit::AddLocalized;
using ContentKit::TeaserSize;

// Also sets the track's height, the y of its lane and rest places, and the leaderboard's close
// button, so a change here moves all of these.
constexpr double ViewHeight = 520;
constexpr double WinWidth = 640;
constexpr Color Button{0.45, 0.3, 0.1, 1};

// A button that runs the operation while its target lives.
template <class T>
Object& AddButton(Object& parent, const char* name, double x, double y, double width, double height,
                  T& target, void (T::*operation)(), const char* slug) {
    Object& object = content::AddBox(parent, name, x, y, width, height, Button);
    // A null slug leaves the button without text: the wager button adds its own amount label, and
    // the info button has none.
    if (slug) {
        AddLocalized(object, "Label", 0, width - 10, slug, 22);
    }
    // The click handler stays with the button, so it holds a Ref and does nothing once the target
    // is gone.
    const Ref<T> self(target);
    object.AddComponent<ui::DefaultButton>().Clicked.Subscribe([self, operation] {
        if (auto* live = self.Get()) {
            (live->*operation)();
        }
    });
    return object;
}

// Makes a square image with a colour but no address. BuildRacer sets the address on its badges
// itself; the other callers store the image in a field of the component that owns it.
foundation::SkinableImage& AddImage(Object& parent, const char* name, double x, double y,
                                    double size, Color color) {
    Object& object = content::AddRect(parent, name, x, y, size, size);
    auto& image = object.AddComponent<foundation::SkinableImage>();
    image.SetColor(color);
    return image;
}

ui::RewardItem& AddRewardItem(Object& parent, const char* name, double y, double width) {
    Object& object = content::AddRect(parent, name, 0, y, width, 60);
    auto& item = object.AddComponent<ui::RewardItem>();
    // Both labels are created without text and handed to the item as the places for its amount and
    // name.
    item.amount = &content::AddLabel(object, "Amount", 8, width, 22);
    item.itemName = &content::AddLabel(object, "Name", -16, width, 16);
    return item;
}

// A punch of the object's scale under the id, played on request only.
void AddPunch(Object& object, std::string id) {
    platform::tween::TweenAnimationSettings punch;
    punch.kind = platform::tween::TweenAnimationKind::PunchScale;
    punch.duration = 0.4;
    punch.to = {0.2, 0.2, 0};
    auto& tween = object.AddComponent<platform::tween::TweenAnimation>(std::move(id), punch);
    // With autoplay off the tween waits to be started by its id, as CountdownView does through
    // RestartById.
    tween.SetAutoPlay(false);
}

// --- Teasers

template <class View>
View& BuildTile(Object& root, const char* name, const char* slug, Color color,
                double width = TeaserSize * 2) {
    return ContentKit::BuildTile<View>(root, name, slug, color, -35, width);
}

void BuildFeatureTeaser(Object& root) {
    BuildTile<FeatureTeaser>(root, "DerbyFeatureTeaser", "derby.teaser", {0.45, 0.3, 0.1, 1});
}

void BuildBarTeaser(Object& root) {
    BuildTile<ui::DefaultTeaser>(root, "DerbyBarTeaser", "derby.teaser", {0.4, 0.25, 0.1, 1});
}

void BuildTabTeaser(Object& root) {
    // Half as wide as the other tiles, which take the default of TeaserSize * 2.
    BuildTile<ui::DefaultTeaser>(root, "DerbyTab", "derby.tab", {0.4, 0.3, 0.15, 1}, TeaserSize);
}

void BuildBigTeaser(Object& root) {
    BuildTile<BigTeaser>(root, "DerbyBigTeaser", "derby.teaser", {0.35, 0.2, 0.05, 1});
}

// --- The game teaser

template <class View>
View& AddView(Object& parent, const char* name, const char* titleSlug) {
    // The title slug may be null, as it is for the countdown, which shows labels of its own.
    return ContentKit::AddView<View>(parent, name, titleSlug,
                                     {PanelWidth, ViewHeight, {0.12, 0.09, 0.05, 0.96}});
}

constexpr Color ColorOf(RaceColor color) {
    switch (color) {
        case RaceColor::Yellow:
            return {0.95, 0.85, 0.2, 1};
        case RaceColor::Purple:
            return {0.6, 0.3, 0.8, 1};
        case RaceColor::Pink:
            return {0.95, 0.5, 0.7, 1};
        case RaceColor::Blue:
            // Blue leaves the switch for the return below it, so a value outside the listed
            // colours also gets blue and every path returns.
            break;
    }
    return {0.2, 0.45, 0.95, 1};
}

// Builds one horse with its avatar and place badges. The colour picks both the body's tint and the
// sheet address, while the user flag reaches only the avatar.
void BuildRacer(Object& root, RaceColor color, bool user) {
    EnsureRect(root).SetSizeDelta({44, 44});
    auto& racer = root.AddComponent<Racer>();
    // The horse hangs on the pivot, but the avatar and badges hang on the root, so moving or
    // turning the pivot leaves them alone.
    Object& pivot = content::AddRect(root, "Pivot", 0, 0, 44, 44);
    racer.horseAnimationPivot = &pivot;
    Object& body = content::AddRect(pivot, "Horse", 0, 0, 40, 24);
    body.AddComponent<platform::ui::Image>().SetColor(ColorOf(color));
    auto& frames = body.AddComponent<foundation::SkinableSpriteSheetAnimator>();
    frames.animateOnAwake = false;
    frames.SetAddress("derby/game/horse/horseanim_" + ColorName(color));
    racer.horseAnimation = &frames;
    auto& avatar = content::AddRect(root, "Avatar", 0, 22, 26, 26).AddComponent<ui::Avatar>();
    avatar.userAvatar = user;
    racer.avatar = &avatar;
    // Counts from 1 because the badge's address ends in the place number. The list still starts at
    // zero, so place 1 is at index 0 and place 4 at index 3.
    for (int i = 1; i <= 4; ++i) {
        auto& badge =
            AddImage(root, ("Place" + std::to_string(i)).c_str(), 24, 24, 18, {1, 0.9, 0.2, 1});
        badge.SetAddress(std::string(Place::RankImage) + std::to_string(i));
        // All four badges start hidden, and the racer gets them through placeBadges.
        badge.GetObject().SetActive(false);
        racer.placeBadges.emplace_back(&badge);
    }
}

void BuildStepReward(Object& root) {
    // The same 70 by 50 as the rest places made in BuildTrack, so a step reward fills one exactly.
    EnsureRect(root).SetSizeDelta({70, 50});
    root.AddComponent<platform::ui::Image>().SetColor({0.2, 0.6, 0.3, 0.9});
    auto& reward = root.AddComponent<AdditionalReward>();
    reward.reward = &AddRewardItem(root, "Reward", 0, 70);
}

// Lays out the race track and gives it what it needs to fill itself: the path, the lane, the rest
// places, the place display and the builders for racers and step rewards.
RaceTrack& BuildTrack(Object& column) {
    Object& object = content::AddRect(column, "Track", 0, -20, PanelWidth - 20, ViewHeight);
    content::AddPanel(object, "Grass", {0.2, 0.45, 0.2, 1});
    content::AddBox(object, "Infield", 0, -190, 220, 230, {0.25, 0.55, 0.25, 1});
    auto& track = object.AddComponent<RaceTrack>();
    // An oval from the start at the bottom, round through the far end, back to the finish.
    track.pathPoints = {{-20, -30, 0},   {-150, -70, 0}, {-190, -190, 0},
                        {-150, -310, 0}, {0, -355, 0},   {150, -310, 0},
                        {190, -190, 0},  {150, -70, 0},  {20, -30, 0}};
    // A rect of no size and with no picture; the track only needs it as a reference.
    Object& lane = content::AddRect(object, "Lane", 0, ViewHeight / 2, 0, 0);
    track.lane = &lane;
    // Five places at x = -160, -80, 0, 80 and 160. At 70 wide and 80 apart they leave gaps of 10;
    // a wider reward would need a wider step.
    for (int i = 0; i < 5; ++i) {
        track.collectTransforms.emplace_back(&content::AddRect(
            object, "Rest" + std::to_string(i), -160 + 80 * i, ViewHeight / 2 - 40, 70, 50));
    }
    Object& place = content::AddRect(object, "PlaceDisplay", PanelWidth / 2 - 60, -60, 60, 60);
    place.AddComponent<foundation::SkinableImage>();
    track.placeDisplay = &place.AddComponent<Place>();
    // Switched off only after its components are added; the track holds the Place and starts with
    // it hidden.
    place.SetActive(false);
    // The builders work on the root they are given and capture nothing, so they do not depend on
    // this function's locals. Blue comes in two forms that differ only in whether the avatar is
    // marked as the user's.
    track.racerBlueActivePrefab = [](Object& root) { BuildRacer(root, RaceColor::Blue, true); };
    track.racerBlueDefaultPrefab = [](Object& root) { BuildRacer(root, RaceColor::Blue, false); };
    track.racerYellowDefaultPrefab = [](Object& root) {
        BuildRacer(root, RaceColor::Yellow, false);
    };
    track.racerPurpleDefaultPrefab = [](Object& root) {
        BuildRacer(root, RaceColor::Purple, false);
    };
    track.racerPinkDefaultPrefab = [](Object& root) { BuildRacer(root, RaceColor::Pink, false); };
    track.additionalRewardPrefab = &BuildStepReward;
    return track;
}

// Builds one leaderboard row. The user flag changes only the background colour, so both kinds of
// row share their layout and fields.
void BuildLeaderBoardEntry(Object& root, bool user) {
    EnsureRect(root).SetSizeDelta({PanelWidth - 60, 70});
    root.AddComponent<platform::ui::Image>().SetColor(user ? Color{0.2, 0.3, 0.6, 1}
                                                           : Color{0.25, 0.2, 0.15, 1});
    auto& entry = root.AddComponent<LeaderBoardEntry>();
    // Offsets count from the row's centre. The row is PanelWidth - 60 wide, so its left edge is at
    // -PanelWidth / 2 + 30 and this 40 wide image begins 10 inside it.
    entry.place = &AddImage(root, "Place", -PanelWidth / 2 + 60, 0, 40, {1, 0.9, 0.2, 1});
    entry.avatar = &content::AddRect(root, "Avatar", -PanelWidth / 2 + 115, 0, 46, 46)
                        .AddComponent<ui::Avatar>();
    // Set for both kinds of row, the user's own included.
    entry.avatar->userAvatar = false;
    entry.userName = &content::AddLabel(root, "Name", 0, 180, 22);
    entry.horse = &AddImage(root, "Horse", PanelWidth / 2 - 80, 0, 50, {1, 1, 1, 1});
}

void AddMetaView(Object& column, GameTeaser& teaser) {
    Object& meta = content::AddRect(column, "MetaView", 0, -330, PanelWidth - 20, 70);
    content::AddPanel(meta, "Background", {0.1, 0.07, 0.04, 0.9});
    teaser.scoreLabel = &content::AddLabel(meta, "Score", 0, 220, 28);
    // AddLabel takes no x, so the label is moved afterwards to make room for the button. Being 220
    // wide it now spans -210 to 10, and the 200 wide button at 120 starts at 20.
    EnsureRect(teaser.scoreLabel->GetObject()).SetAnchoredPosition({-100, 0});
    AddButton(meta, "LeaderBoardButton", 120, 0, 200, 50, teaser, &GameTeaser::OnTapLeaderBoard,
              "derby.leaderboard");
    // The bar starts hidden; the teaser keeps the object itself so that it can switch the whole
    // bar.
    meta.SetActive(false);
    teaser.metaView = &meta;
}

// Creates the views for the stages of a race as children of one object that carries the view
// manager. The teaser gets a field for each of them, so a new view needs both a place here and a
// field there.
void AddStatusViews(Object& column, GameTeaser& teaser) {
    Object& views = content::AddRect(column, "Views", 0, 0, PanelWidth, 800);
    auto& manager = views.AddComponent<ui::SwitchViewManager>();

    auto& connecting =
        AddView<ui::SwitchViewController>(views, "ConnectingView", "derby.connecting");
    teaser.connectingView = &connecting;
    // Names the view to begin with; the others are reached through the teaser's fields.
    manager.SetInitialActiveView(&connecting);

    auto& optIn = AddView<OptInView>(views, "OptInView", "derby.optin_title");
    // Made without a slug because its text is an amount, written through wagerAmountLabel, rather
    // than a fixed phrase.
    Object& wager = AddButton(optIn.GetObject(), "DerbyWagerButton", 0, 40, 300, 70, optIn,
                              &OptInView::OnTapWager, nullptr);
    optIn.wagerAmountLabel = &content::AddLabel(wager, "Amount", 0, 280, 28);
    // Has the button's full 300 by 70, so it covers all of it when shown, and starts hidden.
    optIn.wagerGreyOutButton = &content::AddBox(wager, "GreyOut", 0, 0, 300, 70, {0, 0, 0, 0.6});
    optIn.wagerGreyOutButton->SetActive(false);
    AddLocalized(optIn.GetObject(), "WagerHint", 100, PanelWidth - 60, "derby.wager", 22);
    AddButton(optIn.GetObject(), "DerbyFreeButton", 0, -80, 300, 60, optIn, &OptInView::OnTapFree,
              "derby.free");
    teaser.optInView = &optIn;

    auto& paid = AddView<PaidView>(views, "PaidView", "derby.paid");
    // The field takes the object rather than the text component, so the line is shown or hidden as
    // a whole.
    paid.getWagerBack =
        &AddLocalized(paid.GetObject(), "WagerBack", 40, PanelWidth - 60, "derby.wager_back", 22)
             .GetObject();
    AddButton(paid.GetObject(), "DerbyCancelButton", 0, -120, 240, 60, paid, &PaidView::OnTapCancel,
              "derby.cancel");
    teaser.paidView = &paid;

    teaser.matchingView =
        &AddView<ui::SwitchViewController>(views, "MatchingView", "derby.matching");

    // Needs no title: Ready and Go share the same spot, and CountdownView shows one at a time.
    auto& countdown = AddView<CountdownView>(views, "CountdownView", nullptr);
    Object& ready =
        AddLocalized(countdown.GetObject(), "Ready", 0, 300, "derby.ready", 48).GetObject();
    // The id has to match the one CountdownView passes to Restart, or its request finds no tween
    // with that name. The same holds for "go" below.
    AddPunch(ready, "punch");
    countdown.readyLabel = &ready;
    Object& go = AddLocalized(countdown.GetObject(), "Go", 0, 300, "derby.go", 56).GetObject();
    AddPunch(go, "go");
    countdown.goLabel = &go;
    teaser.countdownView = &countdown;

    auto& finish = AddView<FinishView>(views, "FinishView", "derby.finish");
    finish.placeIcon = &AddImage(finish.GetObject(), "PlaceIcon", 0, 0, 120, {1, 0.9, 0.2, 1});
    teaser.finishView = &finish;

    auto& board = AddView<LeaderBoardView>(views, "LeaderBoardView", "derby.leaderboard");
    // Slots are 70 high and 80 apart, so they sit at y = 150, 70, -10 and so on with gaps of 10.
    // The names count from 1 while the list counts from zero.
    for (int i = 0; i < LeaderBoardView::MaxPlaces; ++i) {
        board.places.emplace_back(&content::AddRect(board.GetObject(),
                                                    "Place" + std::to_string(i + 1), 0,
                                                    150 - 80 * i, PanelWidth - 60, 70));
    }
    // The slots stay empty here. The board gets one builder for the user's row and one for the
    // others.
    board.listEntryUser = [](Object& entry) { BuildLeaderBoardEntry(entry, true); };
    board.listEntryDefault = [](Object& entry) { BuildLeaderBoardEntry(entry, false); };
    // The template argument has to be written out: the board is a LeaderBoardView but the method
    // belongs to its base class, so T would be deduced in two different ways.
    AddButton<ui::SwitchViewController>(board.GetObject(), "LeaderBoardCloseButton", 0,
                                        -ViewHeight / 2 + 40, 200, 44, board,
                                        &ui::SwitchViewController::EditorDeactivate, "derby.close");
    teaser.leaderBoardView = &board;
}

void BuildGameTeaser(Object& root) {
    // The frame builder gives back both the teaser component and the column, the object that the
    // parts below are attached to.
    auto [teaser, column] = ContentKit::BuildGameTeaserFrame<GameTeaser>(
        root, {PanelWidth, {0.1, 0.07, 0.03, 0.97}, "derby.title", PanelWidth - 140});
    AddButton(column, "DerbyInfoButton", PanelWidth / 2 - 40, 330, 56, 56, teaser,
              &GameTeaser::OnTapInfo, nullptr);
    teaser.raceTrack = &BuildTrack(column);
    AddMetaView(column, teaser);
    AddStatusViews(column, teaser);
}

// --- Overlays

void BuildHelp(platform::engine::Scene& scene) {
    content::SceneSkeleton skeleton = content::MakeSceneSkeleton(scene, "HelpScene");
    // Created before the button, which needs the controller as its click target.
    auto& controller = skeleton.root->AddComponent<HelpScene>();
    ContentKit::BuildInfoWindow(*skeleton.canvas,
                                {.name = "HelpScene",
                                 .size = {WinWidth, 620},
                                 .color = {0.2, 0.12, 0.05, 1},
                                 .titleSlug = "derby.help_title",
                                 .titleY = 270,
                                 .lines = {{"Race", 140, "derby.help_race"},
                                           {"Wager", 40, "derby.help_wager"},
                                           {"Rewards", -60, "derby.help_rewards"}}});
    AddButton(*skeleton.canvas, "PlayNowButton", 0, -220, 260, 64, controller,
              &HelpScene::OnTapPlayNow, "derby.play_now");
}

// Adds one reward slot of the win summary. Indexes 0, 1 and 2 land at x = -180, 0 and 180, and
// with a width of 160 neighbours are 20 apart.
PlaceReward& AddPlaceReward(Object& parent, int index) {
    Object& slot = content::AddRect(parent, "Reward" + std::to_string(index), -180 + 180 * index,
                                    -85, 160, 80);
    auto& reward = slot.AddComponent<PlaceReward>();
    Object& container = content::AddBox(slot, "Container", 0, 0, 160, 80, {0.2, 0.5, 0.3, 1});
    reward.rewardItem = &AddRewardItem(container, "Item", 0, 150);
    reward.rewardItemContainer = &container;
    // Only the inner container is switched off; the slot with the PlaceReward component stays
    // active.
    container.SetActive(false);
    return reward;
}

// Builds the finish animation as two separate groups, the running horses and the photo, each with
// its own punch tween under FinishLine::StartState.
void AddFinishLine(Object& window, WinScene& controller) {
    Object& object = content::AddRect(window, "FinishLineAnimation", 0, 120, WinWidth - 40, 260);
    auto& line = object.AddComponent<FinishLine>();
    Object& horses = content::AddRect(object, "Horses", 0, 0, WinWidth - 40, 240);
    AddPunch(horses, std::string(FinishLine::StartState));
    line.horseAnimation = &horses;
    // Pointers to the three fields let one loop fill them. Entry 0 is the runner for place 2 at x
    // = -150, entry 1 place 3 at 0 and entry 2 place 4 at 150, so the order of this list matters.
    const std::array sheets{&line.runningHorsePlace2, &line.runningHorsePlace3,
                            &line.runningHorsePlace4};
    for (std::size_t i = 0; i < sheets.size(); ++i) {
        Object& horse =
            content::AddBox(horses, "Runner" + std::to_string(i + 2),
                            -150 + 150 * static_cast<double>(i), 0, 90, 60, {0.6, 0.4, 0.2, 1});
        auto& frames = horse.AddComponent<foundation::SkinableSpriteSheetAnimator>();
        *sheets[i] = &frames;
    }
    Object& polaroid = content::AddBox(object, "Polaroid", 0, 0, 360, 220, {0.95, 0.95, 0.9, 1});
    AddPunch(polaroid, std::string(FinishLine::StartState));
    // The photo starts hidden, while the horses are active from the start.
    polaroid.SetActive(false);
    line.polaroidAnimation = &polaroid;
    // Place 2 has a pair of images and places 3 and 4 have one each, spread from -110 to 110.
    line.place2PolaroidHorses = {&AddImage(polaroid, "Place2a", -110, 0, 70, {1, 1, 1, 1}),
                                 &AddImage(polaroid, "Place2b", -40, 0, 70, {1, 1, 1, 1})};
    line.place3PolaroidHorse = &AddImage(polaroid, "Place3", 40, 0, 70, {1, 1, 1, 1});
    line.place4PolaroidHorse = &AddImage(polaroid, "Place4", 110, 0, 70, {1, 1, 1, 1});
    // BuildWinScene reads this field straight after the call, so it must be set before this
    // function returns.
    controller.finishLine = &line;
}

void BuildWinScene(platform::engine::Scene& scene) {
    content::SceneSkeleton skeleton = content::MakeSceneSkeleton(scene, "FinishLine");
    auto& controller = skeleton.root->AddComponent<WinScene>();
    content::PopupLook look{
        .size = {WinWidth, 720},
        .color = {0.2, 0.12, 0.05, 1},
        .title = content::PopupTitle{.slug = "derby.win_title", .y = 320, .width = WinWidth - 80}};
    content::BuildPopup(*skeleton.canvas, look, [&controller](Object& window) {
        // Has to come first, because it sets controller.finishLine, which is used below to pass on
        // the summary.
        AddFinishLine(window, controller);
        Object& summary = content::AddRect(window, "Summary", 0, -150, WinWidth - 40, 360);
        // Both the controller and the finish line keep the summary, so either of them can reach
        // it.
        controller.summary = &summary;
        controller.finishLine->summary = &summary;
        controller.placeIcon = &AddImage(summary, "PlaceIcon", -220, 110, 90, {1, 0.9, 0.2, 1});
        controller.userNameLabel = &content::AddLabel(summary, "UserName", 110, 300, 26);
        // Shares its place at y = 55 with WinOnly below. The two are alternatives and would
        // overlap if shown together.
        Object& withAmount = content::AddRect(summary, "WinWithAmount", 0, 55, WinWidth - 80, 50);
        controller.winAmountLabel = &content::AddLabel(withAmount, "Amount", 0, 400, 34);
        controller.gameObjectWinWithAmountContent = &withAmount;
        Object& winOnly = content::AddRect(summary, "WinOnly", 0, 55, WinWidth - 80, 50);
        AddLocalized(winOnly, "Text", 0, 400, "derby.win_only", 30);
        controller.gameObjectWinOnlyContent = &winOnly;
        Object& lose = content::AddRect(summary, "LoseContent", 0, 0, WinWidth - 80, 50);
        // Starts with the text for place 2; the controller keeps the label so that it can be given
        // another text.
        controller.loseResultLabel =
            &AddLocalized(lose, "Result", 0, WinWidth - 100, "derby.place2", 24);
        controller.loseContent = &lose;
        // Three slots at the spacing of AddPlaceReward reach from -260 to 260, inside the
        // summary's width of 600. A fourth, at 360, would lie outside it.
        for (int i = 0; i < 3; ++i) {
            controller.rewards.emplace_back(&AddPlaceReward(summary, i));
        }
        AddButton(summary, "DerbyCollectButton", 0, -170, 240, 60, controller,
                  &WinScene::OnTapCollect, "derby.collect");
    });
}

}  // namespace

void RegisterDerbyContent(std::vector<std::string> skinLabels) {
    using platform::content::BuiltInContent;
    // Captures the labels by reference, which holds because the lambda is used only within this
    // call. It gives each template the same skin labels and the same address conversion.
    const auto templateOf = [&skinLabels](std::string_view address, auto builder) {
        BuiltInContent::RegisterTemplate(content::RegistryAddress(address), skinLabels, builder);
    };
    templateOf(Event::FeatureTeaserAddress, &BuildFeatureTeaser);
    templateOf(Event::BarTeaserAddress, &BuildBarTeaser);
    templateOf(Event::TabTeaserAddress, &BuildTabTeaser);
    templateOf(Event::BigTeaserAddress, &BuildBigTeaser);
    templateOf(Event::GameTeaserAddress, &BuildGameTeaser);
    // Scenes are registered through a call of their own because their builders take a Scene, not
    // the root object that a template builder fills.
    BuiltInContent::RegisterScene(content::RegistryAddress(Event::HelpSceneAddress), skinLabels,
                                  &BuildHelp);
    BuiltInContent::RegisterScene(content::RegistryAddress(Event::FinishLineAddress), skinLabels,
                                  &BuildWinScene);
}

}  // namespace features::competitions::Derby
