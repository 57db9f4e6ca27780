/*
 * Builds the league's scenes and its teaser template in code and registers them under the
 * feature's addresses. Each builder creates an object tree, adds the scene or view component to it
 * and fills that component's references, so the references set here are the link between layout
 * and behaviour. The division list is made of nested columns: rows inside a division, divisions
 * inside the scroll content, each sized from its children. Rows and zone dividers are not built
 * here; the division entries get pointers to their builders instead.
 */
#include "features/leagues/league/LeagueContent.h"

#include <functional>
#include <string>
#include <utility>

#include "content/PopupKit.h"
#include "content/SceneSkeleton.h"
#include "features/leagues/league/DivisionListEntry.h"
#include "features/leagues/league/FeatureTeaser.h"
#include "features/leagues/league/LeagueFeature.h"
#include "features/leagues/league/LeagueScene.h"
#include "features/leagues/league/LeagueUser.h"
#include "features/leagues/league/LockedScene.h"
#include "features/leagues/league/SeasonFinaleScene.h"
#include "foundation/assets/SkinableImage.h"
#include "foundation/assets/SkinableText.h"
#include "platform/content/BuiltInContent.h"
#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Scene.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "ui/Avatar.h"
#include "ui/DefaultButton.h"
#include "ui/LocalizedText.h"
#include "ui/ProgressBar.h"
#include "ui/RemoteImage.h"

namespace features::leagues::League {

namespace {

using platform::engine::Object;
using platform::ui::EnsureRect;

// AddList builds exactly this many entries, whatever number of divisions the server's ladder
// holds.
constexpr int Divisions = 11;
// The widths inside the list derive from this value: 900 gives divisions of 880 and rows and
// dividers of 860.
constexpr double ListWidth = 900;
constexpr double RowHeight = 56;

// Turns a scene method into a click handler. The handler keeps a Ref and asks it again at every
// click, so a click that comes after the scene component is gone does nothing. Only methods
// without arguments or result fit.
template <class Scene>
std::function<void()> Call(Scene& scene, void (Scene::*operation)()) {
    const platform::engine::Ref<Scene> self(scene);
    return [self, operation] {
        if (auto* s = self.Get()) {
            (s->*operation)();
        }
    };
}

// Adds a label whose text comes from a translation slug and returns the LocalizedText, for callers
// that keep working with the translation. AddSlugLabel does the same but returns the label itself.
ui::LocalizedText& AddLocalized(Object& parent, const char* name, double y, std::string slug,
                                double fontSize = 26, double width = 640) {
    auto& text = content::AddLabel(parent, name, y, width, fontSize)
                     .GetObject()
                     .AddComponent<ui::LocalizedText>();
    text.translationSlug = std::move(slug);
    return text;
}

// AddLabel takes no horizontal position, so the label is created first and its x is replaced
// afterwards; the y that AddLabel chose is read back and kept.
foundation::SkinableText& Place(Object& parent, const char* name, double x, double y, double width,
                                double fontSize) {
    auto& label = content::AddLabel(parent, name, y, width, fontSize);
    auto position = EnsureRect(label.GetObject()).AnchoredPosition();
    position.x = x;
    EnsureRect(label.GetObject()).SetAnchoredPosition(position);
    return label;
}

// For fields of type SkinableText whose wording is translated: the slug sits in a LocalizedText on
// the same object, while the caller gets the label.
foundation::SkinableText& AddSlugLabel(Object& parent, const char* name, double y, std::string slug,
                                       double fontSize, double width) {
    auto& label = content::AddLabel(parent, name, y, width, fontSize);
    label.GetObject().AddComponent<ui::LocalizedText>().translationSlug = std::move(slug);
    return label;
}

// Buttons share one size, 220 by 64, and their text is 210 wide, which leaves 5 on each side when
// it is centred. The whole object is returned so that a caller can hide it or store it.
Object& AddButton(Object& parent, const char* name, double x, double y, const char* slug,
                  std::function<void()> onClick) {
    Object& object = content::AddBox(parent, name, x, y, 220, 64, {0.2, 0.55, 0.3, 1});
    AddLocalized(object, "Text", 0, slug, 24, 210);
    object.AddComponent<ui::DefaultButton>().Clicked.Subscribe(std::move(onClick));
    return object;
}

// Gives an object its height inside a column. AddColumn's layout controls the heights of its
// children, so the height in the size delta alone does not hold there.
void Height(Object& object, double height) {
    object.AddComponent<platform::ui::LayoutElement>().SetPreferredHeight(height);
}

// Stacks the children by their preferred heights without stretching them, and lets the object grow
// to the sum. Three rows of 56 with a spacing of 2 make 3 * 56 + 2 * 2 = 172. Columns can be
// nested because the fitted height of the inner one is what the outer one stacks.
platform::ui::VerticalLayoutGroup& AddColumn(Object& object, double spacing) {
    auto& column = object.AddComponent<platform::ui::VerticalLayoutGroup>();
    column.SetSpacing(spacing);
    column.SetChildControlHeight(true);
    column.SetChildForceExpandHeight(false);
    object.AddComponent<platform::ui::ContentSizeFitter>().SetVerticalFit(
        platform::ui::FitMode::PreferredSize);
    return column;
}

// Fills the given root as one ranking row; DivisionListEntry holds this function as its row
// template. The fields' x values and widths have to stay inside the row's 860: the last one,
// Bonus, reaches 340 + 80 = 420 of the 430 available right of the middle.
void BuildRow(Object& root) {
    EnsureRect(root).SetSizeDelta({ListWidth - 40, RowHeight});
    // The size delta sets the width, this the height that the row column uses.
    Height(root, RowHeight);
    auto& background = root.AddComponent<platform::ui::Image>();
    background.SetColor({0.15, 0.15, 0.3, 1});
    auto& row = root.AddComponent<LeagueUser>();
    row.background = &background;
    row.rankText = &Place(root, "Rank", -390, 0, 60, 24);
    Object& picture = content::AddRect(root, "Avatar", -320, 0, 48, 48);
    auto& avatar = picture.AddComponent<ui::Avatar>();
    avatar.userAvatar = false;
    // The picture is a child of its own, stretched over the avatar's 48 by 48, so the avatar
    // component and the loaded image sit on separate objects.
    avatar.remoteImg = &Object::Create("Picture", &picture).AddComponent<ui::RemoteImage>();
    EnsureRect(avatar.remoteImg->GetObject()).StretchToParent();
    row.avatar = &avatar;
    row.nameText = &Place(root, "Name", -160, 0, 220, 22);
    row.levelText = &Place(root, "Level", 20, 0, 100, 22);
    row.leaguePointsText = &Place(root, "Points", 160, 0, 160, 22);
    row.bonusText = &Place(root, "Bonus", 340, 0, 160, 22);
}

// The shared part of both zone dividers. The templates take only a root object, so slug and colour
// are fixed by the two small functions below, which fit that signature.
void BuildDivider(Object& root, const char* slug, platform::engine::Color color) {
    EnsureRect(root).SetSizeDelta({ListWidth - 40, 30});
    Height(root, 30);
    root.AddComponent<platform::ui::Image>().SetColor(color);
    AddLocalized(root, "Text", 0, slug, 20, ListWidth - 60);
}

void BuildPromotionDivider(Object& root) {
    // The colour comes from LeagueScene, so a change there also changes the divider.
    BuildDivider(root, "league.promotion_zone", LeagueScene::PromotionColor);
}

void BuildRelegationDivider(Object& root) {
    BuildDivider(root, "league.relegation_zone", LeagueScene::RelegationColor);
}

// One division: header (icon, name, rewards), the threshold section and the row container.
DivisionListEntry& AddDivision(Object& list, int index) {
    // Names count from 1, so index 0 becomes "Division 1". The height of 120 is only a start
    // value: the column fits the root to header, section and rows.
    Object& root =
        content::AddRect(list, "Division " + std::to_string(index + 1), 0, 0, ListWidth - 20, 120);
    // Without any rows the entry is header, section and two gaps high: 110 + 80 + 2 * 4 = 198.
    AddColumn(root, 4);
    auto& entry = root.AddComponent<DivisionListEntry>();

    Object& header =
        content::AddBox(root, "Header", 0, 0, ListWidth - 20, 110, {0.1, 0.12, 0.28, 1});
    Height(header, 110);
    // Relies on AddBox having put an Image on the header; the entry gets that same image as its
    // frame.
    entry.frameImage = header.GetComponent<platform::ui::Image>();
    Object& icon = content::AddRect(header, "Icon", -390, 0, 80, 80);
    entry.divisionIcon = &icon.AddComponent<foundation::SkinableImage>();
    auto& name = Place(header, "Name", -220, 25, 240, 28);
    // No slug is set here, so the name shows nothing useful until the entry's text is filled in.
    name.GetObject().AddComponent<ui::LocalizedText>();
    entry.nameText = &name;
    entry.promotionRewardText = &Place(header, "PromotionReward", 40, 25, 380, 18);
    entry.promotionAmountText = &Place(header, "PromotionAmount", 40, -15, 380, 22);
    Object& maintaining = content::AddRect(header, "Maintaining", 320, 0, 220, 90);
    AddLocalized(maintaining, "MaintainingTitle", 25, "league.maintaining_reward", 20, 210);
    entry.maintainingAmountText =
        &content::AddLabel(maintaining, "MaintainingAmount", -15, 210, 22);

    // The section has two halves, at -220 and 220, and each half holds two alternatives in the
    // same place: the thresholds, or a line saying that there is no promotion or no relegation.
    // The "no" lines start hidden. Code that switches a half must change both of its objects, or
    // the texts overlap.
    Object& section = content::AddRect(root, "PromotionSection", 0, 0, ListWidth - 20, 80);
    Height(section, 80);
    entry.promotionSection = &section;
    Object& promotion = content::AddRect(section, "Promotion", -220, 0, 420, 80);
    entry.promotion = &promotion;
    entry.promotionHeadline = &content::AddLabel(promotion, "PromotionHeadline", 25, 400, 22);
    entry.promotionAtRank =
        &AddSlugLabel(promotion, "PromotionAtRank", 0, "league.promotion_at_rank", 20, 400);
    entry.leaguePoints =
        &AddSlugLabel(promotion, "LeaguePoints", -25, "league.points_needed", 20, 400);
    Object& noPromotion = content::AddRect(section, "NoPromotion", -220, 0, 420, 80);
    AddLocalized(noPromotion, "Text", 0, "league.no_promotion", 20, 400);
    noPromotion.SetActive(false);
    entry.noPromotion = &noPromotion;
    Object& relegation = content::AddRect(section, "Relegation", 220, 0, 420, 80);
    entry.relegation = &relegation;
    entry.relegationHeadline = &content::AddLabel(relegation, "RelegationHeadline", 25, 400, 22);
    entry.relegationAtRank =
        &AddSlugLabel(relegation, "RelegationAtRank", 0, "league.relegation_at_rank", 20, 400);
    Object& noRelegation = content::AddRect(section, "NoRelegation", 220, 0, 420, 80);
    AddLocalized(noRelegation, "Text", 0, "league.no_relegation", 20, 400);
    noRelegation.SetActive(false);
    entry.noRelegation = &noRelegation;

    // Starts with height 0 and grows as rows and dividers are put into it; the division's column
    // and the list grow along with it.
    Object& rows = content::AddRect(root, "Rows", 0, 0, ListWidth - 40, 0);
    AddColumn(rows, 2);
    entry.rowContainer = &rows;
    // Only the builders' addresses are stored. Nothing is built until the entry uses them, so a
    // division starts without rows.
    entry.rowTemplate = &BuildRow;
    entry.promotionZoneDivider = &BuildPromotionDivider;
    entry.relegationZoneDivider = &BuildRelegationDivider;
    return entry;
}

// Builds the scrolling list and appends the division entries to the scene, so position i in
// scene.divisions is the object "Division i + 1". The scene's other code has to count on this
// order.
platform::ui::ScrollRect& AddList(Object& window, LeagueScene& scene) {
    Object& view = content::AddRect(window, "DivisionList", 0, -60, ListWidth, 560);
    auto& scroll = view.AddComponent<platform::ui::ScrollRect>();
    scroll.SetHorizontal(false);
    scroll.SetVertical(true);
    Object& viewport = Object::Create("Viewport", &view);
    EnsureRect(viewport).StretchToParent();
    // Clips the divisions to the viewport; without it the content, which is taller than the view,
    // would be drawn over the rest of the window.
    viewport.AddComponent<platform::ui::RectMask2D>();
    scroll.SetViewport(&EnsureRect(viewport));
    Object& list = Object::Create("Content", &viewport);
    auto& listRect = EnsureRect(list);
    // Pivot and anchors lie on the top edge, so the list grows downwards when rows are added and
    // its top stays in place. The anchors from 0 to 1 make it as wide as the viewport.
    listRect.SetPivot({0.5, 1});
    listRect.SetPlacement({0, 1}, {1, 1}, {0, 0}, {0, 0});
    AddColumn(list, 10);
    scroll.SetContent(&listRect);
    for (int i = 0; i < Divisions; ++i) {
        scene.divisions.emplace_back(AddDivision(list, i));
    }
    return scroll;
}

// The look of the large overlay, given by a margin where the two popups give a fixed size.
content::PopupLook OverlayLook(const char* titleSlug) {
    return {.margin = 20.0,
            .color = {0.05, 0.08, 0.2, 1},
            .title = content::PopupTitle{.slug = titleSlug, .y = 300, .width = 600, .fontSize = 34},
            .close = content::PopupCloseButton{.position = {40, 40},
                                               .anchor = content::BoxAnchor::TopRight}};
}

void BuildLeague(platform::engine::Scene& scene) {
    content::SceneSkeleton skeleton = content::MakeSceneSkeleton(scene, "League");
    auto& overlay = skeleton.root->AddComponent<LeagueScene>();
    // The lambda captures overlay by reference and fills its fields, so BuildPopup has to run it
    // before this function returns.
    content::BuildPopup(*skeleton.canvas, OverlayLook("league.league"), [&](Object& window) {
        // With positions taken as centres, this block covers y 220 to 280 and the list below
        // covers -340 to 220, so they just touch. Moving or enlarging one means adjusting the
        // other.
        Object& time = content::AddRect(window, "TimeLeft", 0, 250, 600, 60);
        overlay.timeLeftText = &content::AddLabel(time, "TimeLeftText", 12, 580, 24);
        Object& barObject = content::AddRect(time, "ProgressBar", 0, -18, 500, 16);
        Object& filler = content::AddBox(barObject, "Filler", 0, 0, 500, 16, {0.95, 0.75, 0.15, 1});
        auto& bar = barObject.AddComponent<ui::ProgressBar>();
        // The bar shows no percentage and gets no text label of its own; the time left has the
        // separate label above it.
        bar.showPercent = false;
        bar.filler = &filler;
        overlay.progressBar = &bar;
        // Shares the list's centre at y -60, so the loading text and a filled list would lie over
        // each other.
        Object& loading = content::AddRect(window, "Loading", 0, -60, 400, 60);
        AddLocalized(loading, "LoadingText", 0, "league.loading");
        overlay.loadingIndicator = &loading;
        overlay.scrollRect = &AddList(window, overlay);
        AddButton(window, "TopButton", 380, 250, "league.to_top",
                  Call(overlay, &LeagueScene::ScrollToTop));
    });
}

void BuildLocked(platform::engine::Scene& scene) {
    content::SceneSkeleton skeleton = content::MakeSceneSkeleton(scene, "LeagueLocked");
    auto& popup = skeleton.root->AddComponent<LockedScene>();
    content::BuildPopup(
        *skeleton.canvas,
        {.size = {640, 380},
         .color = {0.08, 0.12, 0.3, 1},
         .close = content::PopupCloseButton{.position = {280, 150}}},
        [&](Object& window) {
            // The popup gets the LocalizedText objects, not the labels, and so can reach the
            // translation as well as the slug set here.
            popup.headline = &AddLocalized(window, "Headline", 80, "league.locked_title", 30, 560);
            popup.secondLine =
                &AddLocalized(window, "SecondLine", -20, "league.locked_text", 24, 560);
        });
}

// Like AddSlugLabel but without a slug: the LocalizedText is there for the scene to fill, since
// the wording depends on how the season ended.
foundation::SkinableText& AddSlugText(Object& parent, const char* name, double y, double fontSize) {
    auto& label = content::AddLabel(parent, name, y, 640, fontSize);
    label.GetObject().AddComponent<ui::LocalizedText>();
    return label;
}

// A label as tall as two lines of its font: the division texts break after "League".
foundation::SkinableText& TwoLines(Object& parent, const char* name, double y, double width,
                                   double fontSize) {
    // AddLabel's own height is replaced: a font size of 22 gives 22 * 1.5 * 2 = 66.
    auto& label = content::AddLabel(parent, name, y, width, fontSize);
    EnsureRect(label.GetObject()).SetSizeDelta({width, fontSize * 1.5 * 2});
    return label;
}

void BuildSeasonFinale(platform::engine::Scene& scene) {
    content::SceneSkeleton skeleton = content::MakeSceneSkeleton(scene, "LeagueSeasonFinale");
    auto& overlay = skeleton.root->AddComponent<SeasonFinaleScene>();
    // The default skin has no font materials of its own; a skin's content names its three.
    overlay.maintainMaterial = std::string(foundation::SkinableText::Default);
    // All three outcomes use the same material here, so the material does not tell them apart.
    overlay.promotionMaterial = std::string(foundation::SkinableText::Default);
    overlay.relegationMaterial = std::string(foundation::SkinableText::Default);
    content::BuildPopup(
        *skeleton.canvas, {.size = {820, 660}, .color = {0.06, 0.1, 0.26, 1}}, [&](Object& window) {
            // The look above asks for neither a title nor a close button; the headline is an
            // ordinary label, and both buttons of this window run Collect.
            overlay.headlineText = &AddSlugText(window, "Headline", 280, 34);
            Object& divisions = content::AddRect(window, "Divisions", 0, 140, 760, 180);
            Object& previous = content::AddRect(divisions, "PreviousDivision", -220, 0, 240, 180);
            overlay.previousDivisionImage = &content::AddRect(previous, "Icon", 0, 30, 100, 100)
                                                 .AddComponent<foundation::SkinableImage>();
            overlay.previousDivisionText = &TwoLines(previous, "Text", -60, 230, 22);
            Object& indicator = content::AddRect(divisions, "Direction", 0, 30, 120, 60);
            for (int i = 0; i < 3; ++i) {
                // The arrows stand at x -40, 0 and 40; at 30 wide they leave gaps of 10 and stay
                // within the indicator's 120. They are stored from left to right, which matters to
                // code that animates them by index.
                overlay.directionArrows.emplace_back(
                    content::AddBox(indicator, "Arrow" + std::to_string(i), -40 + 40 * i, 0, 30, 30,
                                    {1, 1, 1, 1})
                        .GetComponent<platform::ui::Image>());
            }
            overlay.directionIndicator = &indicator;
            Object& next = content::AddRect(divisions, "NewDivision", 220, 0, 240, 180);
            overlay.newDivisionImage = &content::AddRect(next, "Icon", 0, 30, 100, 100)
                                            .AddComponent<foundation::SkinableImage>();
            overlay.newDivisionText = &TwoLines(next, "Text", -60, 230, 22);
            overlay.description = &AddSlugText(window, "Description", 10, 24);
            Object& current = content::AddRect(window, "Current", 0, -70, 760, 60);
            overlay.currentDivisionText = &Place(current, "Division", -250, 0, 240, 22);
            overlay.currentRankText = &Place(current, "Rank", 0, 0, 200, 22);
            overlay.currentPointsText = &Place(current, "Points", 250, 0, 200, 22);
            Object& win = content::AddRect(window, "Win", 0, -150, 600, 60);
            AddLocalized(win, "WinTitle", 15, "league.season_reward", 22, 580);
            overlay.chipAmountText = &content::AddLabel(win, "ChipAmount", -15, 580, 30);
            // The reward block starts hidden and is one object, so title and amount appear
            // together.
            win.SetActive(false);
            overlay.winObjects = &win;
            // Both buttons have the same place and the same handler and differ only in their text.
            // They start hidden; showing both at once would put one on top of the other.
            Object& collect = AddButton(window, "CollectButton", 0, -260, "league.collect",
                                        Call(overlay, &SeasonFinaleScene::Collect));
            collect.SetActive(false);
            overlay.collectButton = &collect;
            Object& ok = AddButton(window, "OkButton", 0, -260, "league.ok",
                                   Call(overlay, &SeasonFinaleScene::Collect));
            ok.SetActive(false);
            overlay.okButton = &ok;
        });
}

// Builds the teaser with its three layers: the league content, the level lock and the badge. The
// view switches them through the references set here, so each layer is one object with its parts
// as children.
void BuildFeatureTeaser(Object& root) {
    EnsureRect(root).SetSizeDelta({220, 160});
    root.AddComponent<platform::ui::Image>().SetColor({0.1, 0.25, 0.45, 1});
    root.AddComponent<ui::DefaultButton>();
    auto& view = root.AddComponent<Teasers::FeatureTeaser>();
    // Takes the touch for the view's button above it.
    Object& body = content::AddBox(root, "LeagueFeatureTeaser", 0, 0, 220, 160, {0, 0, 0, 0});
    view.unlockedContent = &body;
    view.icon =
        &content::AddRect(body, "Icon", 0, 25, 80, 80).AddComponent<foundation::SkinableImage>();
    AddLocalized(body, "Title", 60, "league.league", 22, 200);
    Object& barObject = content::AddRect(body, "ProgressBar", 0, -55, 200, 28);
    Object& filler = content::AddBox(barObject, "Filler", 0, 0, 200, 28, {0.95, 0.75, 0.15, 1});
    auto& bar = barObject.AddComponent<ui::ProgressBar>();
    bar.showPercent = false;
    bar.filler = &filler;
    // Unlike the bar in the overlay, this one carries its own label, placed on the bar.
    bar.progressText = &content::AddLabel(barObject, "ProgressText", 0, 200, 18);
    view.progressBar = &bar;
    // As large as the teaser, so that it covers the content while the player's level is too low.
    // It starts hidden, like the badge.
    Object& lock = content::AddBox(root, "LevelLock", 0, 0, 220, 160, {0.2, 0.2, 0.2, 0.8});
    auto& lockText = content::AddLabel(lock, "LockText", 0, 200, 20);
    view.levelLockLabel = &lockText.GetObject().AddComponent<ui::LocalizedText>();
    view.levelLockLabel->translationSlug = "league.unlock_level";
    lock.SetActive(false);
    view.levelLock = &lock;
    // Centred at 95, 65 and 30 wide, the badge ends at 110 and 80, exactly in the corner of the
    // 220 by 160 teaser.
    Object& badge = content::AddBox(root, "Badge", 95, 65, 30, 30, {0.9, 0.1, 0.1, 1});
    badge.SetActive(false);
    view.badge = &badge;
}

}  // namespace

// Registers the builders without running them. The addresses go through RegistryAddress from the
// feature's own constants, so the names are kept in one place.
void RegisterLeagueContent(std::vector<std::string> skinLabels) {
    using platform::content::BuiltInContent;
    BuiltInContent::RegisterTemplate(content::RegistryAddress(Feature::FeatureTeaserAddress),
                                     skinLabels, &BuildFeatureTeaser);
    BuiltInContent::RegisterScene(content::RegistryAddress(Feature::LockedAddress), skinLabels,
                                  &BuildLocked);
    BuiltInContent::RegisterScene(content::RegistryAddress(Feature::SeasonFinaleAddress),
                                  skinLabels, &BuildSeasonFinale);
    // The labels are moved only in this last call; the calls before it still need them, so a new
    // registration belongs above it.
    BuiltInContent::RegisterScene(content::RegistryAddress(Feature::LeagueAddress),
                                  std::move(skinLabels), &BuildLeague);
}

}  // namespace features::leagues::League
