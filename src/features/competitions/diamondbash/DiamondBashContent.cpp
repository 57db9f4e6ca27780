/*
 * Builds the gem race's teasers and info overlay in code: each builder fills a root object with
 * boxes, labels and components, then stores references to those parts in the components' fields,
 * so the components find their parts without searching. BuildGameTeaser is the largest and nests
 * the header, track and reward builders, while BuildTrack passes BuildRacer on as a function so
 * that racers can be made later. RegisterDiamondBashContent ties the outer builders to the
 * addresses declared in Event. Names and positions matter beyond looks: GameTeaser finds views by
 * name, and the track's ranges rely on the order in which gems are added.
 */
#include "features/competitions/diamondbash/DiamondBashContent.h"

#include <string>

#include "content/PopupKit.h"
#include "content/SceneSkeleton.h"
#include "features/competitions/diamondbash/DiamondBashEvent.h"
#include "features/competitions/diamondbash/FeatureTeaser.h"
#include "features/competitions/diamondbash/GameTeaser.h"
#include "features/competitions/diamondbash/Gem.h"
#include "features/competitions/diamondbash/InfoScene.h"
#include "features/competitions/diamondbash/LobbyTeaser.h"
#include "features/competitions/diamondbash/PlayView.h"
#include "features/competitions/diamondbash/ProgressBar.h"
#include "features/competitions/diamondbash/RaceTrack.h"
#include "features/competitions/diamondbash/Racer.h"
#include "features/competitions/diamondbash/RewardView.h"
#include "features/competitions/diamondbash/StartView.h"
#include "features/competitions/diamondbash/TabTeaser.h"
#include "features/competitions/diamondbash/TeaserHeader.h"
#include "features/competitions/shared/CompetitionContentKit.h"
#include "foundation/assets/SkinableImage.h"
#include "foundation/assets/SkinableText.h"
#include "platform/content/BuiltInContent.h"
#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Scene.h"
#include "platform/tween/Ease.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "ui/Avatar.h"
#include "ui/DefaultButton.h"
#include "ui/LocalizedText.h"
#include "ui/SwitchViewManager.h"
#include "ui/layout/ImageFX.h"

namespace features::competitions::DiamondBash {

namespace {

using platform::engine::Color;
using platform::engine::Object;
using platform::engine::Ref;
using platform::ui::EnsureRect;
namespace ContentKit = Competition2Shared::ContentKit;
using ContentKit::AddLocalized;
using ContentKit::TeaserSize;

// A view spans -320 to 320 vertically. The header (y 230, 60 high) ends at 200 and the track (y
// -60, 440 high) covers -280 to 160, which leaves 40 free above and below the track. Check these
// sums when changing a height.
constexpr double ViewHeight = 640;
// Within the panel's 480 this leaves 30 on either side. Gems and side strips both derive their x
// from it, so they move together.
constexpr double TrackWidth = 420;
constexpr double TrackHeight = 440;
constexpr double InfoWidth = 600;
constexpr const char* BarImages = "diamondbash/gembar";

// The image sits on the bar's own object, and the bar picks its picture by an address that starts
// with BarImages. The bar is square: 36 in the tab, 18 on a racer.
ProgressBar& AddGemBar(Object& parent, double x, double y, double size) {
    Object& object = content::AddRect(parent, "GemBar", x, y, size, size);
    auto& bar = object.AddComponent<ProgressBar>();
    bar.barImage = &object.AddComponent<foundation::SkinableImage>();
    bar.progressPrefixAddress = BarImages;
    return bar;
}

// --- Teasers of the lobby, the feature bar and the tab list

template <class View>
View& BuildTile(Object& root, const char* name, const char* slug, Color color,
                double width = TeaserSize * 2) {
    return ContentKit::BuildTile<View>(root, name, slug, color, 30, width);
}

// A template because it needs no common base, just a view with the fields countDownContent and
// countDownLabel. The content object is stored apart from the label, so the whole count-down can
// be switched as one.
template <class View>
void AddCountDown(View& view) {
    Object& content = content::AddRect(view.GetObject(), "CountDown", 0, -30, TeaserSize * 2, 30);
    view.countDownContent = &content;
    auto& label = content::AddLabel(content, "Time", 0, TeaserSize * 2 - 20, 20);
    // Shrinks to one line: the German count-down is longer than the box.
    label.SetAutoSize(true);
    label.SetFontSizeMin(12);
    label.SetFontSizeMax(20);
    view.countDownLabel = &label;
}

void BuildLobbyTeaser(Object& root) {
    AddCountDown(BuildTile<LobbyTeaser>(root, "GemRaceLobbyTeaser", "diamondbash.teaser",
                                        {0.1, 0.35, 0.6, 1}));
}

void BuildFeatureTeaser(Object& root) {
    AddCountDown(BuildTile<FeatureTeaser>(root, "GemRaceFeatureTeaser", "diamondbash.teaser",
                                          {0.1, 0.3, 0.55, 1}));
}

// Uses the stock teaser class directly, so there are no fields for a count-down to fill.
void BuildBigTeaser(Object& root) {
    BuildTile<ui::DefaultTeaser>(root, "GemRaceBigTeaser", "diamondbash.teaser",
                                 {0.1, 0.25, 0.5, 1});
}

void BuildTabTeaser(Object& root) {
    // Square, as the play scene's tab column is narrow.
    auto& tab =
        BuildTile<TabTeaser>(root, "GemRaceTab", "diamondbash.tab", {0.1, 0.3, 0.5, 1}, TeaserSize);
    tab.badge = &content::AddBox(root, "Badge", TeaserSize / 2 - 12, TeaserSize / 2 - 12, 20, 20,
                                 {1, 0.3, 0.2, 1});
    // "Round" and "Rank" below take up the same rectangle (y -20, 50 high), so showing both at
    // once would print their labels over each other.
    Object& round = content::AddRect(root, "Round", 0, -20, TeaserSize, 50);
    tab.roundContent = &round;
    tab.roundTimeTxt = &content::AddLabel(round, "Time", 10, TeaserSize - 40, 20);
    tab.gemAmount = &content::AddLabel(round, "Gems", -14, TeaserSize - 40, 18);
    tab.customProgressBar = &AddGemBar(root, -TeaserSize / 2 + 20, -20, 36);
    Object& reward = content::AddRect(root, "Rank", 0, -20, TeaserSize, 50);
    AddLocalized(reward, "Label", 10, TeaserSize - 10, "diamondbash.place", 18);
    tab.userRank = &content::AddLabel(reward, "Place", -14, TeaserSize - 10, 22);
    tab.rewardContent = &reward;
}

// --- The game teaser

template <class View>
View& AddView(Object& parent, const char* name, const char* titleSlug) {
    return ContentKit::AddView<View>(parent, name, titleSlug,
                                     {PanelWidth, ViewHeight, {0.05, 0.1, 0.2, 0.96}});
}

// Gem i of the loop: the left side runs up, the right side down.
platform::engine::Vector2 GemPlace(int index) {
    // GemCount must be even and at least 4. With 31, perSide stays 15 and the right side gets a
    // step 15, which lands at y -228.6, outside the track's edge of -220; with 2, the division
    // below would be by zero.
    const int perSide = GemCount / 2;
    const bool left = index < perSide;
    const int step = left ? index : index - perSide;
    // The steps spread evenly from -200 to 200, about 28.6 apart, so gems of 24 do not touch.
    // Multiplying by the double first keeps the fraction; step 1 gives -171.4.
    const double y = -TrackHeight / 2 + 20 + step * (TrackHeight - 40) / (perSide - 1);
    // Negating y on the right closes the loop: gem 14 at (-170, 200) faces gem 15 at (170, 200),
    // and gem 29 at (170, -200) faces gem 0 at (-170, -200).
    return {left ? -TrackWidth / 2 + 40 : TrackWidth / 2 - 40, left ? y : -y};
}

// Both looks hang under "Animated", so its canvas group fades them together. The flash effect
// belongs to the default look alone and waits to be started, as tweenOnAwake is off.
void BuildGem(Object& root, Gem& gem) {
    EnsureRect(root).SetSizeDelta({24, 24});
    Object& animated = content::AddRect(root, "Animated", 0, 0, 24, 24);
    animated.AddComponent<platform::ui::CanvasGroup>();
    Object& normal = content::AddBox(animated, "Default", 0, 0, 20, 20, {0.3, 0.9, 1, 1});
    auto& fx = normal.AddComponent<ui::ImageFX>();
    fx.effect = ui::ImageFX::Effect::Flash;
    fx.tweenOnAwake = false;
    gem.defaultGem = &normal;
    // Slightly larger than the default gem and added after it, so it covers it while both are
    // active.
    gem.markedGem = &content::AddBox(animated, "Marked", 0, 0, 22, 22, {1, 0.85, 0.2, 1});
}

// Serves as the track's racer prefab, so it may depend on nothing but the root it is given;
// whatever differs between racers has to be set afterwards.
void BuildRacer(Object& root) {
    EnsureRect(root).SetSizeDelta({44, 44});
    auto& racer = root.AddComponent<Racer>();
    racer.moveEase = platform::tween::Ease::InOutSine;
    racer.takeOverSpeed = 0.6F;
    racer.moveSpeed = 0.6F;
    racer.collisionDistance = 14;
    Object& holder = content::AddRect(root, "Holder", 0, 0, 44, 44);
    racer.holder = &holder;
    // The two frames have the same size and place, and tell the user's racer from an opponent's by
    // colour. The avatar on top is 36 wide, which leaves a rim of 4 visible all round.
    racer.userFrame = &content::AddBox(holder, "UserFrame", 0, 0, 44, 44, {0.2, 0.9, 0.3, 1});
    racer.opponentFrame =
        &content::AddBox(holder, "OpponentFrame", 0, 0, 44, 44, {0.8, 0.8, 0.8, 1});
    Object& avatar = content::AddRect(holder, "Avatar", 0, 0, 36, 36);
    racer.avatarCg = &avatar.AddComponent<platform::ui::CanvasGroup>();
    auto& widget = avatar.AddComponent<ui::Avatar>();
    widget.userAvatar = false;
    racer.avatar = &widget;
    // The bar and the "Zzz" object are children of the root, not of the holder, so changing the
    // holder alone does not affect them.
    racer.progressBar = &AddGemBar(root, 18, -18, 18);
    Object& zzz = content::AddRect(root, "Zzz", 16, 20, 24, 16);
    content::AddLabel(zzz, "Label", 0, 24, 14).SetText("zzz");
    zzz.SetActive(false);
    racer.zzzAnim = &zzz;
}

// Parts are added from back to front: ground, side strips, gems, then racers. Reordering the calls
// changes what covers what.
RaceTrack& BuildTrack(Object& view) {
    Object& object = content::AddRect(view, "Track", 0, -60, TrackWidth, TrackHeight);
    content::AddPanel(object, "Ground", {0.08, 0.15, 0.3, 1});
    auto& track = object.AddComponent<RaceTrack>();
    // The strip is centred on the x that GemPlace uses for this side, so the offset of 40 must
    // change in both places. Its height of 430 just encloses the gems, whose outer edges reach 212
    // from the centre.
    Object& left = content::AddBox(object, "LeftSide", -TrackWidth / 2 + 40, 0, 60,
                                   TrackHeight - 10, {0.3, 0.6, 1, 0.35});
    track.leftTrackBg = &left.AddComponent<platform::ui::CanvasGroup>();
    Object& right = content::AddBox(object, "RightSide", TrackWidth / 2 - 40, 0, 60,
                                    TrackHeight - 10, {0.3, 0.6, 1, 0.35});
    track.rightTrackBg = &right.AddComponent<platform::ui::CanvasGroup>();
    const int perSide = GemCount / 2;
    // The gems take their draw order among themselves.
    Object& gemLayer = content::AddRect(object, "Gems", 0, 0, TrackWidth, TrackHeight);
    for (int i = 0; i < GemCount; ++i) {
        const auto place = GemPlace(i);
        Object& gemObject = content::AddRect(gemLayer, "Gem", place.x, place.y, 24, 24);
        auto& gem = gemObject.AddComponent<Gem>();
        BuildGem(gemObject, gem);
        // The corners: racers run straight along a side and turn here.
        gem.isWaypoint = i == 0 || i == perSide - 1 || i == perSide || i == GemCount - 1;
        // The position in this list is the gem's number on the loop, which both ranges below
        // index. Adding gems in another order would break the sides.
        track.gems.emplace_back(&gem);
    }
    // Both ends are inclusive: 0 to 14 on the left, 15 to 29 on the right.
    track.leftRange = {0, perSide - 1};
    track.rightRange = {perSide, GemCount - 1};
    track.convertProgress = ProgressConvertType::Floor;
    // Same centre and size as the gem layer, so a gem's position can serve as a racer's position
    // without conversion.
    track.racersHolder = &content::AddRect(object, "Racers", 0, 0, TrackWidth, TrackHeight);
    track.racerPrefab = &BuildRacer;
    return track;
}

TeaserHeader& BuildHeader(Object& view) {
    Object& object = content::AddRect(view, "Header", 0, ViewHeight / 2 - 90, PanelWidth - 40, 60);
    auto& header = object.AddComponent<TeaserHeader>();
    // The gem count and the time sit in an inner object of their own. The info button hangs on the
    // outer one, so hiding the content leaves the button usable.
    Object& shown = content::AddRect(object, "Content", 0, 0, PanelWidth - 40, 60);
    header.content = &shown;
    AddLocalized(shown, "GemsLabel", 14, 160, "diamondbash.gems", 18);
    Object& gems = content::AddRect(shown, "Gems", -120, -12, 80, 30);
    // Alpha 0 keeps the image itself invisible, so the amount label is all that shows here.
    gems.AddComponent<platform::ui::Image>().SetColor({0, 0, 0, 0});
    header.gemsAmount = &content::AddLabel(gems, "Amount", 0, 80, 24);
    auto& fx = gems.AddComponent<ui::ImageFX>();
    fx.tweenOnAwake = false;
    header.amountFx = &fx;
    header.remainingTime = &content::AddLabel(shown, "Time", -12, 120, 24);
    // AddLabel takes a y but no x, so the label is moved to the right half afterwards.
    EnsureRect(header.remainingTime->GetObject()).SetAnchoredPosition({120, -12});
    Object& info =
        content::AddBox(object, "InfoButton", PanelWidth / 2 - 50, 0, 40, 40, {0.3, 0.5, 0.8, 1});
    // The click handler keeps a Ref and resolves it at each tap, so a tap after the header is gone
    // does nothing.
    const Ref<TeaserHeader> self(header);
    info.AddComponent<ui::DefaultButton>().Clicked.Subscribe([self] {
        if (auto* live = self.Get()) {
            live->OnTapInfo();
        }
    });
    return header;
}

// Lays out a single column from y 170 down to the button at -200. Captions get their text from
// slugs here, while the value labels are handed to the view to fill.
void BuildRewardView(RewardView& view) {
    Object& object = view.GetObject();
    AddLocalized(object, "PlaceLabel", 170, 300, "diamondbash.place", 22);
    view.rankTxt = &content::AddLabel(object, "Place", 130, 200, 40);
    view.usernameTxt = &content::AddLabel(object, "Name", 80, 300, 26);
    AddLocalized(object, "OvertakenLabel", 40, 300, "diamondbash.overtaken", 20);
    view.overtakenTxt = &content::AddLabel(object, "Overtaken", 10, 200, 24);
    AddLocalized(object, "GemsLabel", -30, 300, "diamondbash.gems", 20);
    view.totalGemsTxt = &content::AddLabel(object, "Gems", -60, 200, 28);
    view.rewardAmount = &content::AddLabel(object, "Chips", -110, 360, 34);
    Object& button = content::AddBox(object, "CollectButton", 0, -200, 240, 60, {0.2, 0.6, 0.3, 1});
    AddLocalized(button, "Label", 0, 230, "diamondbash.collect", 24);
    // No click handler is attached here; the view just receives the button.
    view.collectBtn = &button.AddComponent<ui::DefaultButton>();
}

// The view names must match GameTeaser::ViewName exactly, because ShowView ignores a name it
// cannot find and the old view would simply stay. The view types matter too: GameTeaser casts
// "Start", "Play" and "Reward" to their classes.
void BuildGameTeaser(Object& root) {
    auto [teaser, column] = ContentKit::BuildGameTeaserFrame<GameTeaser>(
        root, {PanelWidth, {0.04, 0.08, 0.16, 0.97}, "diamondbash.title", PanelWidth - 60});

    Object& views = content::AddRect(column, "Views", 0, 0, PanelWidth, 800);
    auto& manager = views.AddComponent<ui::SwitchViewManager>();
    teaser.viewsManager = &manager;

    auto& prepare = AddView<ui::SwitchViewController>(views, "Prepare", "diamondbash.prepare");
    manager.SetInitialActiveView(&prepare);
    AddView<ui::SwitchViewController>(views, "Queued", "diamondbash.queued");
    AddView<StartView>(views, "Start", "diamondbash.start");
    // No title slug, since the header built next takes the top of this view.
    auto& play = AddView<PlayView>(views, "Play", nullptr);
    play.header = &BuildHeader(play.GetObject());
    play.raceTrack = &BuildTrack(play.GetObject());
    BuildRewardView(AddView<RewardView>(views, "Reward", "diamondbash.reward"));
}

// --- The info overlay

void BuildInfo(platform::engine::Scene& scene) {
    ContentKit::BuildInfoPopup<InfoScene>(scene,
                                          {.name = "Info",
                                           .size = {InfoWidth, 560},
                                           .color = {0.05, 0.1, 0.2, 1},
                                           .titleSlug = "diamondbash.info_title",
                                           .titleY = 240,
                                           .lines = {{"Race", 110, "diamondbash.info_race"},
                                                     {"Gems", 0, "diamondbash.info_gems"},
                                                     {"Freeze", -110, "diamondbash.info_freeze"}}});
}

}  // namespace

// The labels are captured by reference, which is fine as long as templateOf is used within this
// call alone. The info overlay is registered separately because its builder takes a Scene instead
// of a root Object.
void RegisterDiamondBashContent(std::vector<std::string> skinLabels) {
    using platform::content::BuiltInContent;
    const auto templateOf = [&skinLabels](std::string_view address, auto builder) {
        BuiltInContent::RegisterTemplate(content::RegistryAddress(address), skinLabels, builder);
    };
    templateOf(Event::GameTeaserAddress, &BuildGameTeaser);
    templateOf(Event::TabTeaserAddress, &BuildTabTeaser);
    templateOf(Event::LobbyTeaserAddress, &BuildLobbyTeaser);
    templateOf(Event::FeatureTeaserAddress, &BuildFeatureTeaser);
    templateOf(Event::BigTeaserAddress, &BuildBigTeaser);
    BuiltInContent::RegisterScene(content::RegistryAddress(Event::InfoSceneAddress), skinLabels,
                                  &BuildInfo);
}

}  // namespace features::competitions::DiamondBash
