/*
 * Builds four scenes in code: the album, the chapter and book completion popups and the booster
 * opening. RegisterAlbumContent ties a scene path to each builder; a builder makes the scene
 * skeleton, puts the controller on its root and fills a popup window. Helpers create the objects
 * and store pointers to them in the fields of the component they serve. Repeated entries are not
 * built up front: views receive the address of a build function as their prefab. Order matters in
 * the album, where the header must exist before the book and chapter views that share it, and the
 * book view before the chapter view that is hung on it.
 */
#include "features/collection/symbols/AlbumContent.h"

#include <utility>

#include "content/BoxButton.h"
#include "content/PopupKit.h"
#include "content/SceneSkeleton.h"
#include "features/collection/symbols/BookChapter.h"
#include "features/collection/symbols/BookCover.h"
#include "features/collection/symbols/BookListEntry.h"
#include "features/collection/symbols/BookView.h"
#include "features/collection/symbols/BoosterCutter.h"
#include "features/collection/symbols/BoosterOpenFoundScene.h"
#include "features/collection/symbols/BuyBoosterButton.h"
#include "features/collection/symbols/ChapterCard.h"
#include "features/collection/symbols/ChapterCompleteScene.h"
#include "features/collection/symbols/ChapterView.h"
#include "features/collection/symbols/CollectingCard.h"
#include "features/collection/symbols/HeaderController.h"
#include "features/collection/symbols/HistoryView.h"
#include "features/collection/symbols/InfoView.h"
#include "features/collection/symbols/LineVisualizer.h"
#include "features/collection/symbols/MainView.h"
#include "features/collection/symbols/RaceOverview.h"
#include "features/collection/symbols/RaceUser.h"
#include "features/collection/symbols/SymbolsContentKit.h"
#include "features/collection/symbols/SymbolsFeature.h"
#include "features/collection/symbols/SymbolsScene.h"
#include "features/collection/symbols/SymbolsShopContent.h"
#include "foundation/assets/SkinableImage.h"
#include "foundation/assets/SkinableText.h"
#include "platform/content/BuiltInContent.h"
#include "platform/device/physics/PhysicsWorld.h"
#include "platform/device/physics/RectBody.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Scene.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/LineRenderer.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "ui/LocalizedText.h"
#include "ui/RayCastTarget.h"
#include "ui/RemoteImage.h"
#include "ui/SwitchViewManager.h"

namespace features::collection::Symbols {

namespace {

using ContentKit::AddSkinImage;
using ContentKit::AddSlugLabel;
using ContentKit::Panel;
using platform::engine::Color;
using platform::engine::Object;
using platform::engine::Ref;

constexpr Color Tile{0.2, 0.22, 0.35, 1};
constexpr Color Button{0.3, 0.4, 0.7, 1};
// Size of the Views area and of the pages that AddPage puts in it. Inner sizes are derived from
// it: the book list is 420 - 20 = 400 high, the history list 420 - 80 = 340.
constexpr double PageWidth = 1180;
constexpr double PageHeight = 420;

// Adds a labelled button that calls a member function of target. Target is deduced from both the
// object and the method pointer, and the two must agree: a method declared in a base class would
// not compile here without naming the type. An empty slug gives a button without a label;
// otherwise the label is 8 narrower than the button, 72 for a width of 80.
template <class Target>
ui::DefaultButton& AddAction(Object& parent, std::string name, double x, double y, double width,
                             std::string slug, Target& target, void (Target::*press)()) {
    auto& button =
        content::AddBoxButton<ui::DefaultButton>(parent, std::move(name), x, y, width, 44, Button);
    if (!slug.empty()) {
        AddSlugLabel(button.GetObject(), "Label", 0, width - 8, 18, std::move(slug));
    }
    // The handler keeps a Ref and resolves it at the tap, so a tap that finds the target gone does
    // nothing. Capturing the plain reference would leave it dangling in that case.
    const Ref<Target> self(&target);
    button.onClickEvent.Subscribe([self, press] {
        if (auto* to = self.Get()) {
            (to->*press)();
        }
    });
    return button;
}

// The name is more than a label for three of the pages: the album's buttons switch views by the
// strings "Main View", "History View" and "Info View", so a page and its button have to be renamed
// together.
Object& AddPage(Object& parent, std::string name) {
    Object& page = content::AddRect(parent, std::move(name), 0, 0, PageWidth, PageHeight);
    page.AddComponent<platform::ui::CanvasGroup>();
    return page;
}

// A scroll view with a laid-out content; horizontal lists grow to the right.
platform::ui::ScrollRect& AddScroll(Object& parent, std::string name, double y, double width,
                                    double height, bool horizontal) {
    Object& view = content::AddRect(parent, std::move(name), 0, y, width, height);
    auto& scroll = view.AddComponent<platform::ui::ScrollRect>();
    scroll.SetHorizontal(horizontal);
    scroll.SetVertical(!horizontal);
    // Three levels are needed: the outer view carries the ScrollRect, the viewport fills it and
    // clips, and the content inside is free to be larger than both.
    Object& viewport = Object::Create("Viewport", &view);
    platform::ui::EnsureRect(viewport).StretchToParent();
    viewport.AddComponent<platform::ui::RectMask2D>();
    scroll.SetViewport(&platform::ui::EnsureRect(viewport));
    Object& list = Object::Create("Content", &viewport);
    auto& rect = platform::ui::EnsureRect(list);
    auto& fitter = list.AddComponent<platform::ui::ContentSizeFitter>();
    if (horizontal) {
        // The pivot on the left edge makes the list keep its start in place while its width grows.
        // The anchors pin it to the left side and stretch it over the viewport's height, so the
        // width alone is left to the fitter.
        rect.SetPivot({0, 0.5});
        rect.SetPlacement({0, 0}, {0, 1}, {0, 0}, {0, 0});
        auto& layout = list.AddComponent<platform::ui::HorizontalLayoutGroup>();
        layout.SetSpacing(16);
        layout.SetChildAlignment(platform::ui::TextAnchor::MiddleLeft);
        // The layout only places the entries. With size control and expansion off, they keep the
        // width and height their build functions gave them.
        layout.SetChildControlWidth(false);
        layout.SetChildControlHeight(false);
        layout.SetChildForceExpandWidth(false);
        layout.SetChildForceExpandHeight(false);
        // Fits just the scrolling axis. Two list books of 220 with the gap of 16 ask for a content
        // 456 wide; without the fitter the content would stay at zero width and there would be
        // nothing to scroll.
        fitter.SetHorizontalFit(platform::ui::FitMode::PreferredSize);
    } else {
        // The same idea turned by a quarter: the pivot sits on the top edge and the anchors
        // stretch across the width, so added rows extend the list downwards.
        rect.SetPivot({0.5, 1});
        rect.SetPlacement({0, 1}, {1, 1}, {0, 0}, {0, 0});
        auto& layout = list.AddComponent<platform::ui::VerticalLayoutGroup>();
        layout.SetSpacing(10);
        layout.SetChildAlignment(platform::ui::TextAnchor::UpperCenter);
        layout.SetChildControlWidth(false);
        layout.SetChildControlHeight(false);
        layout.SetChildForceExpandWidth(false);
        layout.SetChildForceExpandHeight(false);
        fitter.SetVerticalFit(platform::ui::FitMode::PreferredSize);
    }
    // Callers may rely on the content being set: the booster scene takes it back through Content()
    // without a null check.
    scroll.SetContent(&rect);
    return scroll;
}

// Builds a tappable book cover whose parts are placed from the given size, so one function serves
// the album list, the history and the completion popup. For 190 x 220 the picture is 180 x 180,
// the status strip stands at y 110 - 14 = 96, the collected count at -96, and the two side badges
// at x -79 and 79.
BookCover& AddCover(Object& parent, double y, double width, double height) {
    auto& tap = content::AddBoxButton<ui::DefaultButton>(parent, "Book Cover", 0, y, width, height,
                                                         {0.45, 0.3, 0.2, 1});
    Object& root = tap.GetObject();
    // The cover component shares the object with its button, so the whole box is the tap area and
    // the entries that use a cover need no handler of their own for it.
    auto& cover = root.AddComponent<BookCover>();
    cover.bookCover = &content::AddRect(root, "Picture", 0, 10, width - 10, height - 40)
                           .AddComponent<ui::RemoteImage>();
    cover.padlock = &content::AddBox(root, "Padlock", 0, 10, 40, 40, {0.6, 0.6, 0.6, 1});
    cover.statusRays = &AddSkinImage(content::AddRect(root, "Rays", 0, 10, 30, 30));
    cover.statusBadge =
        &AddSkinImage(content::AddRect(root, "StatusBadge", 0, height / 2 - 14, width - 20, 24));
    cover.statusText =
        &AddSlugLabel(root, "StatusText", height / 2 - 14, width - 20, 14, "symbols.ends_in");
    cover.collectedAmount = &content::AddLabel(root, "Collected", -height / 2 + 14, width - 20, 18);
    cover.newBadge =
        &content::AddBox(root, "NewBadge", -width / 2 + 16, 0, 24, 24, {0.2, 0.7, 0.3, 1});
    cover.betterBadge =
        &content::AddBox(root, "BetterBadge", width / 2 - 16, 0, 24, 24, {0.9, 0.6, 0.1, 1});
    cover.completedBadge =
        &content::AddBox(root, "CompletedBadge", 0, -20, 30, 30, {0.95, 0.8, 0.2, 1});
    const Ref<BookCover> self(&cover);
    tap.onClickEvent.Subscribe([self] {
        if (auto* tapped = self.Get()) {
            tapped->BookClicked();
        }
    });
    return cover;
}

// Entry of the main list, used as its prefab. The cover is 220 high and centred at 60, so it
// covers -50 to 170 of the 360 high box; the value lines and the booster button fit below it, down
// to the edge at -180.
BookListEntry& BuildListEntry(Object& parent) {
    Object& root = content::AddBox(parent, "List Book", 0, 0, 220, 360, Tile);
    auto& entry = root.AddComponent<BookListEntry>();
    entry.bookCover = &AddCover(root, 60, 190, 220);
    entry.valueText = &AddSlugLabel(root, "ValueText", -72, 200, 14, "symbols.book_value");
    entry.valueAmount = &content::AddLabel(root, "ValueAmount", -96, 200, 18);
    entry.boosterButton = &AddBuyBoosterButton(root, 0, -145);
    return entry;
}

// As high as a list book, so that it lines up with its neighbours in the horizontal list. Its text
// also carries a LocalizedText, which the year divider below does without.
Divider& BuildDivider(Object& parent) {
    Object& root = content::AddRect(parent, "Divider", 0, 0, 150, 360);
    auto& divider = root.AddComponent<Divider>();
    divider.text = &content::AddLabel(root, "Text", 0, 140, 20);
    divider.text->GetObject().AddComponent<ui::LocalizedText>();
    return divider;
}

// Returns the same component type as BuildDivider but is shaped for the vertical history list: a
// flat strip, as wide as the book grid's 1100.
Divider& BuildYearDivider(Object& parent) {
    Object& root = content::AddRect(parent, "Divider", 0, 0, 1100, 36);
    auto& divider = root.AddComponent<Divider>();
    divider.text = &content::AddLabel(root, "Text", 0, 1000, 24);
    return divider;
}

// The box has to stay at 340 x 160, the cell size that BuildBookGrid sets; changing one of them
// means changing the other.
HistoryBook& BuildHistoryBook(Object& parent) {
    Object& root = content::AddBox(parent, "History Book", 0, 0, 340, 160, Tile);
    auto& entry = root.AddComponent<HistoryBook>();
    // AddCover takes a y but no x, so a placing rect shifts the cover to the left half of the box.
    // The Texts rect does the same for the labels on the right.
    Object& coverPlace = content::AddRect(root, "CoverPlace", -100, 0, 110, 150);
    entry.bookCover = &AddCover(coverPlace, 0, 100, 140);
    entry.congratulation =
        &content::AddBox(root, "Congratulation", 60, 60, 200, 24, {0.95, 0.8, 0.2, 1});
    entry.statusFlag = &AddSkinImage(content::AddRect(root, "StatusFlag", 60, 30, 200, 24));
    Object& texts = content::AddRect(root, "Texts", 60, 0, 200, 120);
    entry.statusText = &AddSlugLabel(texts, "StatusText", 30, 200, 16, "symbols.closed");
    entry.chipsDescription =
        &AddSlugLabel(texts, "ChipsDescription", 0, 200, 14, "symbols.book_value");
    entry.chipsAmount = &content::AddLabel(texts, "ChipsAmount", -24, 200, 18);
    entry.buyButton = &AddBuyBoosterButton(root, 60, -56);
    return entry;
}

// The caller picks the number of columns, and the width does not adapt to it. Three columns need 3
// * 340 + 2 * 16 = 1052 and fit into 1100; four would need 1408.
Object& BuildBookGrid(Object& parent, int columns) {
    Object& grid = content::AddRect(parent, "Books", 0, 0, 1100, 160);
    auto& layout = grid.AddComponent<platform::ui::GridLayoutGroup>();
    layout.SetCellSize({340, 160});
    layout.SetSpacing({16, 12});
    layout.SetConstraint(platform::ui::GridConstraint::FixedColumnCount);
    layout.SetConstraintCount(columns);
    layout.SetChildAlignment(platform::ui::TextAnchor::UpperCenter);
    // The height of 160 given above is just the start. The fitter follows the rows, so two rows
    // make 2 * 160 + 12 = 332 and the list around the grid can place the next year below it.
    grid.AddComponent<platform::ui::ContentSizeFitter>().SetVerticalFit(
        platform::ui::FitMode::PreferredSize);
    return grid;
}

// Here the entry component is the button itself, so no separate tap object is made and no handler
// is attached at this point. Its height of 40 fits the 50 high year strip.
YearEntry& BuildYearEntry(Object& parent) {
    auto& button = content::AddBoxButton<YearEntry>(parent, "YearEntry", 0, 0, 110, 40, Button);
    button.year = &content::AddLabel(button.GetObject(), "Year", 0, 100, 20);
    return button;
}

// Used in two ways: as the prefab for the cards in the book view, and called directly for the
// single card of the chapter completion popup.
ChapterCard& BuildChapterCard(Object& parent) {
    auto& tap =
        content::AddBoxButton<ui::DefaultButton>(parent, "Chapter Card", 0, 0, 150, 210, Tile);
    Object& root = tap.GetObject();
    auto& card = root.AddComponent<ChapterCard>();
    // The visible parts hang under Pivot, not under the tapped root. Moving, turning or scaling
    // the pivot therefore changes the picture while the tap box stays where the layout put it.
    Object& pivot = content::AddRect(root, "Pivot", 0, 0, 150, 210);
    card.pivot = &pivot;
    card.card = &AddSkinImage(content::AddRect(pivot, "Card", 0, 0, 140, 200));
    card.logo = &content::AddRect(pivot, "Logo", 0, 30, 120, 80).AddComponent<ui::RemoteImage>();
    card.collected = &content::AddLabel(pivot, "Collected", -80, 140, 20);
    card.newBadge = &content::AddBox(pivot, "NewBadge", -55, 85, 24, 24, {0.2, 0.7, 0.3, 1});
    card.betterBadge = &content::AddBox(pivot, "BetterBadge", 55, 85, 24, 24, {0.9, 0.6, 0.1, 1});
    card.completedBadge =
        &content::AddBox(pivot, "CompletedBadge", 0, -40, 30, 30, {0.95, 0.8, 0.2, 1});
    const Ref<ChapterCard> self(&card);
    tap.onClickEvent.Subscribe([self] {
        if (auto* tapped = self.Get()) {
            tapped->CardClicked();
        }
    });
    return card;
}

// One line of a ranking, 380 x 30, shared by the race overview and the book completion popup.
// AddLabel takes no x, so each of the three columns gets a placing rect with its own offset and a
// label centred in it.
RaceUser& AddRaceRow(Object& parent, std::string name, double y) {
    Object& root = content::AddRect(parent, std::move(name), 0, y, 380, 30);
    auto& row = root.AddComponent<RaceUser>();
    row.background = &AddSkinImage(content::AddRect(root, "Background", 0, 0, 380, 30));
    Object& rank = content::AddRect(root, "RankPlace", -160, 0, 50, 30);
    row.rank = &content::AddLabel(rank, "Rank", 0, 50, 18);
    // The trailing underscore keeps this apart from the name parameter, which has already been
    // moved from and must not be read again.
    Object& name_ = content::AddRect(root, "NamePlace", -10, 0, 220, 30);
    row.userName = &content::AddLabel(name_, "Name", 0, 220, 18);
    Object& done = content::AddRect(root, "CompletedPlace", 140, 0, 100, 30);
    row.completed = &content::AddLabel(done, "Completed", 0, 100, 16);
    return row;
}

RaceOverview& AddRace(Object& parent, double x) {
    Object& root = content::AddBox(parent, "RaceOverview", x, -20, 400, 360, Tile);
    auto& race = root.AddComponent<RaceOverview>();
    race.crown = &AddSkinImage(content::AddRect(root, "Crown", -170, 160, 30, 30));
    race.raceTitle = &content::AddLabel(root, "RaceTitle", 160, 260, 22);
    race.raceTitle->GetObject().AddComponent<ui::LocalizedText>();
    race.minBet = &AddSlugLabel(root, "MinBet", 128, 380, 14, "symbols.ranking_betsize_not_need");
    race.qualifyInfo =
        &AddSlugLabel(root, "QualifyInfo", 104, 380, 12, "symbols.ranking_desc_wihout_betsize");
    // AddSlugLabel takes a width but no height, so the height is set afterwards. 36 leaves room
    // for the text to wrap at size 12.
    platform::ui::EnsureRect(race.qualifyInfo->GetObject()).SetSizeDelta({380, 36});
    // Creates exactly five rows, 34 apart: at y 70, 36, 2, -32 and -66. The player's own row
    // follows at -110, set off by a wider gap and kept outside raceUsers, so loops over that list
    // do not touch it.
    for (int i = 0; i < 5; ++i) {
        race.raceUsers.emplace_back(
            &AddRaceRow(root, "RaceUser " + std::to_string(i + 1), 70 - 34.0 * i));
    }
    race.playerUser = &AddRaceRow(root, "PlayerUser", -110);
    AddAction(root, "PreviousDivision", -150, -155, 80, "symbols.previous", race,
              &RaceOverview::PreviousDivision);
    AddAction(root, "NextDivision", 150, -155, 80, "symbols.next", race,
              &RaceOverview::NextDivision);
    return race;
}

// There is one header for the whole album. The book view and the chapter view both receive this
// same instance, so whatever one of them writes into it is what the other finds.
HeaderController& AddHeader(Object& parent) {
    Object& root = content::AddRect(parent, "Header", 0, 250, 1180, 50);
    auto& header = root.AddComponent<HeaderController>();
    Object& titlePlace = content::AddRect(root, "TitlePlace", -420, 0, 300, 50);
    header.title = &content::AddLabel(titlePlace, "Title", 0, 300, 26);
    header.hourGlass = &content::AddBox(root, "HourGlass", -240, 0, 20, 30, {0.8, 0.8, 0.8, 1});
    Object& timePlace = content::AddRect(root, "TimePlace", -130, 0, 180, 50);
    header.timeLeft = &content::AddLabel(timePlace, "TimeLeft", 0, 180, 18);
    Object& collectedPlace = content::AddRect(root, "CollectedPlace", 40, 0, 120, 50);
    header.collected = &content::AddLabel(collectedPlace, "Collected", 0, 120, 22);
    Object& valuePlace = content::AddRect(root, "ValuePlace", 260, 0, 260, 50);
    header.valueDescription =
        &AddSlugLabel(valuePlace, "ValueDescription", 10, 260, 14, "symbols.book_value");
    header.chipsAmount = &content::AddLabel(valuePlace, "ChipsAmount", -12, 260, 18);
    header.completedFlag =
        &content::AddBox(root, "CompletedFlag", 440, 0, 30, 30, {0.95, 0.8, 0.2, 1});
    return header;
}

// A card of a chapter page: tapping it opens the card view.
CollectingCard& BuildPageCard(Object& parent) {
    // The plain card is built first and the tap added on top, because the booster scene uses
    // BuildCollectingCard directly as its prefab and should get cards without this button.
    auto& card = BuildCollectingCard(parent);
    card.GetObject().AddComponent<ui::RayCastTarget>();
    auto& button = card.GetObject().AddComponent<ui::DefaultButton>();
    button.clickSound = false;
    const Ref<CollectingCard> self(&card);
    button.onClickEvent.Subscribe([self] {
        if (auto* tapped = self.Get()) {
            tapped->CardClicked();
        }
    });
    return card;
}

void BuildMainView(Object& views, SymbolsScene& album) {
    Object& page = AddPage(views, "Main View");
    auto& view = page.AddComponent<MainView>();
    // The strip is 400 high, which leaves 20 above and below a list book of 360.
    view.scrollRect = &AddScroll(page, "BookList", 0, PageWidth, PageHeight - 20, true);
    // Stores the function, not an object made by it. The view gets a fresh entry with each call
    // and there is no hidden template in the scene to keep inactive.
    view.bookListPrefab = &BuildListEntry;
    view.mainDivider = &BuildDivider;
    album.mainView = &view;
}

void BuildHistoryView(Object& views, SymbolsScene& album) {
    Object& page = AddPage(views, "History View");
    auto& view = page.AddComponent<HistoryView>();
    // The two lists share the page without touching: the year strip covers y 155 to 205, the book
    // list -200 to 140.
    view.headerScrollRect = &AddScroll(page, "Years", 180, PageWidth, 50, true);
    view.bookScrollRect = &AddScroll(page, "HistoryBooks", -30, PageWidth, PageHeight - 80, false);
    view.historyBookPrefab = &BuildHistoryBook;
    view.bookContainerPrefab = &BuildBookGrid;
    view.divider = &BuildYearDivider;
    view.yearEntry = &BuildYearEntry;
    album.historyView = &view;
}

void BuildCardView(Object& page, ChapterView& chapter) {
    Object& root = content::AddBox(page, "Card View", 0, 0, 700, PageHeight, Panel);
    auto& view = root.AddComponent<CardView>();
    view.canvasGroup = &root.AddComponent<platform::ui::CanvasGroup>();
    view.colorBand1 = &AddSkinImage(content::AddRect(root, "ColorBand1", -330, 0, 20, 400));
    view.colorBand2 = &AddSkinImage(content::AddRect(root, "ColorBand2", 330, 0, 20, 400));
    view.cardPosition = &content::AddRect(root, "CardPosition", -140, 0, 200, 300);
    view.slotIcon =
        &content::AddRect(root, "SlotIcon", 150, 80, 160, 120).AddComponent<ui::RemoteImage>();
    view.replaceGameTitle = &AddSlugLabel(root, "GameTitle", 0, 260, 18, "symbols.card_game");
    // The label helper centres its text, so the title is moved to x 150 afterwards to stand under
    // the slot icon and above the play button.
    platform::ui::EnsureRect(view.replaceGameTitle->GetObject()).SetAnchoredPosition({150, 0});
    AddAction(root, "PlayGameButton", 150, -70, 200, "symbols.play", view,
              &CardView::PlayGameOfSelectedCard);
    AddAction(root, "CloseCardButton", 150, -150, 200, "symbols.close", view,
              &CardView::CloseCardView);
    // Starts hidden, as the detail of a single card has nothing to show before one is tapped. It
    // is switched off after its parts and buttons are in place.
    root.SetActive(false);
    chapter.cardView = &view;
}

void BuildChapterView(Object& views, SymbolsScene& album, BookView& book) {
    Object& page = AddPage(views, "Chapter View");
    auto& view = page.AddComponent<ChapterView>();
    // Copies the pointer as it is now. If the header were built after this call, the view would
    // keep a null one.
    view.header = album.header;
    Object& pageRoot = content::AddBox(page, "Chapter Page", 0, -10, 760, 400, Tile);
    auto& chapterPage = pageRoot.AddComponent<BookChapter>();
    chapterPage.collectingCardPrefab = &BuildPageCard;
    Object& holder = content::AddRect(pageRoot, "CardHolder", 0, 0, 720, 380);
    // Nine places, five above and four below. Index 4 lands at x -240 + 4 * 120 = 240, y 95; index
    // 5 starts the lower row at x -240, y -95; index 8 ends it at x 120. The lower row is thus
    // aligned to the left, not centred.
    for (int i = 0; i < 9; ++i) {
        content::AddRect(holder, "Place " + std::to_string(i + 1), -240 + (i % 5) * 120.0,
                         i < 5 ? 95 : -95, 110, 180);
    }
    chapterPage.cardHolder = &holder;
    chapterPage.chapterLogo =
        &content::AddRect(pageRoot, "ChapterLogo", 0, 170, 160, 40).AddComponent<ui::RemoteImage>();
    chapterPage.leftBand = &AddSkinImage(content::AddRect(pageRoot, "LeftBand", -370, 0, 16, 380));
    chapterPage.rightBand = &AddSkinImage(content::AddRect(pageRoot, "RightBand", 370, 0, 16, 380));
    view.bookChapter = &chapterPage;
    view.prevLogo =
        &content::AddRect(page, "PrevLogo", -500, 60, 120, 60).AddComponent<ui::RemoteImage>();
    view.nextLogo =
        &content::AddRect(page, "NextLogo", 500, 60, 120, 60).AddComponent<ui::RemoteImage>();
    view.prevColorBand = &AddSkinImage(content::AddRect(page, "PrevBand", -500, 0, 120, 10));
    view.nextColorBand = &AddSkinImage(content::AddRect(page, "NextBand", 500, 0, 120, 10));
    AddAction(page, "PreviousChapter", -500, -60, 140, "symbols.previous", view,
              &ChapterView::DisplayPreviousChapter);
    AddAction(page, "NextChapter", 500, -60, 140, "symbols.next", view,
              &ChapterView::DisplayNextChapter);
    view.boosterButton = &AddBuyBoosterButton(page, 500, -150);
    BuildCardView(page, view);
    // The chapter view is reached through the book view, not through the album, which is why the
    // book has to be passed in ready made.
    book.chapterView = &view;
}

// Lays the book on the left and the race on the right of a page reaching from -590 to 590: the
// book covers x -530 to 150, the race 180 to 580. The chapter view is still unset when this
// returns; BuildChapterView fills it in.
BookView& BuildBookView(Object& views, SymbolsScene& album) {
    Object& page = AddPage(views, "Book View");
    auto& view = page.AddComponent<BookView>();
    view.header = album.header;
    // 20 larger than the book in both directions and at the same centre, so it shows as a rim of
    // 10 around it.
    view.bookRays = &content::AddBox(page, "BookRays", -190, -10, 700, 400, {0.25, 0.25, 0.4, 1});
    view.animatedBook = &content::AddBox(page, "AnimatedBook", -190, -10, 680, 380, Tile);
    Object& holder = content::AddRect(*view.animatedBook, "ChapterCards", 0, 0, 640, 260);
    holder.AddComponent<platform::ui::HorizontalLayoutGroup>().SetSpacing(20);
    view.chapterCardHolder = &holder;
    view.chapterCardPrefab = &BuildChapterCard;
    // Being a child of the animated book, the button moves with it, as do the chapter cards.
    view.boosterButton = &AddBuyBoosterButton(*view.animatedBook, 0, -160);
    view.raceOverview = &AddRace(page, 380);
    return view;
}

// Takes the button that opens it as an argument, so the button must be built before the page. The
// text itself is fixed and needs no field in the view.
void BuildInfoView(Object& views, SymbolsScene& album, Object& infoButton) {
    Object& page = AddPage(views, "Info View");
    auto& view = page.AddComponent<InfoView>();
    view.infoButton = &infoButton;
    AddSlugLabel(page, "InfoText", 60, 900, 22, "symbols.info_text");
    album.infoView = &view;
}

void BuildAlbum(platform::engine::Scene& scene) {
    content::SceneSkeleton skeleton = content::MakeSceneSkeleton(scene, "Symbols");
    auto& album = skeleton.root->AddComponent<SymbolsScene>();
    content::BuildPopup(
        *skeleton.canvas,
        {.size = {1240, 680},
         .color = Panel,
         .close = content::PopupCloseButton{.position = {590, 310}}},
        [&album](Object& window) {
            album.headline = &AddSlugLabel(window, "Headline", 310, 500, 30, "symbols.headline");
            Object& shared = content::AddRect(window, "SharedViews", 0, 0, 1180, 560);
            album.sharedViews = &shared;
            // Has to come before BuildBookView and BuildChapterView, which copy this pointer. The
            // shared group starts switched off, and the header with it.
            album.header = &AddHeader(shared);
            shared.SetActive(false);
            Object& views = content::AddRect(window, "Views", 0, -10, PageWidth, PageHeight);
            auto& manager = views.AddComponent<ui::SwitchViewManager>();
            album.switchView = &manager;
            const Ref<ui::SwitchViewManager> to(&manager);
            // Makes a tap handler for one view name. The inner lambda keeps the bare character
            // pointer, not a copy of the text, so pass string literals only; a temporary string
            // would be gone by the time of the tap.
            auto show = [to](const char* name) {
                return [to, name] {
                    if (auto* views_ = to.Get()) {
                        views_->ActivateViewByName(name);
                    }
                };
            };
            auto& mainButton = content::AddBoxButton<ui::DefaultButton>(window, "MainButton", -520,
                                                                        310, 120, 40, Button);
            AddSlugLabel(mainButton.GetObject(), "Label", 0, 110, 18, "symbols.books");
            mainButton.onClickEvent.Subscribe(show("Main View"));
            auto& history = content::AddBoxButton<ui::DefaultButton>(window, "HistoryButton", -380,
                                                                     310, 120, 40, Button);
            AddSlugLabel(history.GetObject(), "Label", 0, 110, 18, "symbols.history");
            history.onClickEvent.Subscribe(show("History View"));
            album.historyButton = &history;
            auto& info = content::AddBoxButton<ui::DefaultButton>(window, "InfoButton", 480, 310,
                                                                  80, 40, Button);
            AddSlugLabel(info.GetObject(), "Label", 0, 70, 18, "symbols.info");
            info.onClickEvent.Subscribe(show("Info View"));
            BuildMainView(views, album);
            BuildHistoryView(views, album);
            // The book view comes first, because BuildChapterView writes into it and the previous
            // and next buttons further down call its methods.
            auto& book = BuildBookView(views, album);
            album.bookView = &book;
            BuildChapterView(views, album, book);
            BuildInfoView(views, album, info.GetObject());
            // Only now does mainView point to something; asked before BuildMainView it would hand
            // over null.
            manager.SetInitialActiveView(album.mainView.Get());
            // The buttons sit in the shared group but have their own switch: they need both this
            // rect and the group to be active before they can be seen or tapped.
            Object& controls = content::AddRect(shared, "NextPrevBook", 0, -250, 1180, 44);
            AddAction(controls, "PreviousBook", -520, 0, 120, "symbols.previous", book,
                      &BookView::DisplayPreviousBook);
            AddAction(controls, "NextBook", -380, 0, 120, "symbols.next", book,
                      &BookView::DisplayNextBook);
            controls.SetActive(false);
            album.nextPrevBook = &controls;
            album.loader = &content::AddBox(window, "Loader", 0, 0, 80, 80, {0.5, 0.5, 0.5, 1});
            BuildQuickWinBar(window, -300);
        });
}

// Kept apart from the builder so that its lambda stays a single call. The popup holds its cards in
// a list, though one card is all that is added here.
void AddChapterCompleteContent(Object& window, ChapterCompleteScene& popup) {
    Object& cardPlace = content::AddRect(window, "ChapterCardPlace", 0, 40, 160, 220);
    auto& card = BuildChapterCard(cardPlace);
    // Set on this card after the common build, so the cards of the book view keep the default.
    card.revealedOnAwake = true;
    popup.chapterCards.emplace_back(&card);
    popup.winAmount = &content::AddLabel(window, "WinAmount", -110, 400, 30);
    AddAction(window, "ConfirmButton", 0, -180, 240, "symbols.collect", popup,
              &ChapterCompleteScene::Collect);
}

void BuildChapterComplete(platform::engine::Scene& scene) {
    content::SceneSkeleton skeleton = content::MakeSceneSkeleton(scene, "ChapterComplete");
    auto& popup = skeleton.root->AddComponent<ChapterCompleteScene>();
    content::BuildPopup(
        *skeleton.canvas,
        {.size = {700, 520},
         .color = Panel,
         .title =
             content::PopupTitle{.slug = "symbols.chapter_complete_title", .y = 220, .width = 600}},
        [&popup](Object& window) { AddChapterCompleteContent(window, popup); });
}

void BuildBookComplete(platform::engine::Scene& scene) {
    content::SceneSkeleton skeleton = content::MakeSceneSkeleton(scene, "BookComplete");
    auto& popup = skeleton.root->AddComponent<BookCompleteScene>();
    content::BuildPopup(
        *skeleton.canvas,
        {.size = {900, 560},
         .color = Panel,
         .title =
             content::PopupTitle{.slug = "symbols.book_complete_title", .y = 240, .width = 700}},
        [&popup](Object& window) {
            popup.cashbookComplete =
                &AddSlugLabel(window, "CashbookComplete", 190, 800, 20, "symbols.book_complete");
            Object& coverPlace = content::AddRect(window, "CoverPlace", -250, 0, 200, 260);
            popup.bookCover = &AddCover(coverPlace, 0, 190, 250);
            // Gathers the race name and the row under one object, so the popup can show or hide
            // the race part with a single switch.
            Object& race = content::AddRect(window, "Race", 150, 0, 400, 100);
            popup.race = &race;
            popup.raceName = &content::AddLabel(race, "RaceName", 30, 380, 22);
            popup.raceName->GetObject().AddComponent<ui::LocalizedText>();
            popup.raceUser = &AddRaceRow(race, "RaceUser", -20);
            AddAction(window, "ConfirmButton", 0, -210, 240, "symbols.collect", popup,
                      &BookCompleteScene::Collect);
        });
}

// The prefab for the line drawn by a swipe. Renderer and visualizer share one object and are wired
// to each other here, so the cutter needs to deal with the visualizer alone. The 1 x 1 rect does
// not limit the line, whose thickness comes from SetWidth.
LineVisualizer& BuildCutLine(Object& parent) {
    Object& object = content::AddRect(parent, "CutLine", 0, 0, 1, 1);
    auto& visualizer = object.AddComponent<LineVisualizer>();
    auto& line = object.AddComponent<platform::ui::LineRenderer>(12);
    line.SetColors({1, 1, 0.85, 1}, {1, 1, 0.85, 1});
    line.SetWidth(6);
    visualizer.lineRenderer = &line;
    return visualizer;
}

// Builds both stages of the opening into one window: the pack to be cut and the stack of cards.
// Both start inactive, and the popup holds a pointer to each so that it can switch from one to the
// other.
void BuildBoosterOpen(platform::engine::Scene& scene) {
    content::SceneSkeleton skeleton = content::MakeSceneSkeleton(scene, "BoosterOpen");
    auto& popup = skeleton.root->AddComponent<BoosterOpenFoundScene>();
    popup.cardPrefab = &BuildCollectingCard;
    content::BuildPopup(
        *skeleton.canvas,
        {.size = {1180, 640},
         .color = Panel,
         .title =
             content::PopupTitle{.slug = "symbols.booster_open_title", .y = 280, .width = 800}},
        [&popup](Object& window) {
            popup.bookHeadline = &content::AddRect(window, "BookHeadline", 0, 220, 300, 60)
                                      .AddComponent<ui::RemoteImage>();
            Object& unboxing = content::AddRect(window, "BoosterUnboxing", 0, 0, 600, 380);
            unboxing.AddComponent<platform::ui::CanvasGroup>();
            popup.boosterUnboxing = &unboxing;
            // The world sits on the parent of the pack, so the bodies added further down, for the
            // pictures and the corner sensors, all lie below it.
            unboxing.AddComponent<platform::device::PhysicsWorld>();
            auto& cutter = unboxing.AddComponent<BoosterCutter>();
            Object& pack = content::AddRect(unboxing, "BoosterPack", 0, 0, 200, 280);
            cutter.boosterPack = &pack;
            // Both pack pictures get the same place, size and kind of body, so a cut works alike
            // on either. They lie exactly on top of each other; the popup has a separate field for
            // each to tell them apart.
            const auto picture = [&pack](std::string name, platform::engine::Color colour) {
                Object& box = content::AddBox(pack, std::move(name), 0, 0, 190, 270, colour);
                box.AddComponent<platform::device::RectBody>();
                return &box;
            };
            popup.boosterPackUnboxing = picture("PackStandard", {0.8, 0.25, 0.25, 1});
            popup.boosterPackGreenUnboxing = picture("PackGreen", {0.25, 0.7, 0.3, 1});
            // The hint stands under the pack, where the swipe does not cut it.
            AddSlugLabel(pack, "Label", -165, 420, 20, "symbols.booster_open");
            // A corner cut off the pack opens it: a sensor just inside each corner.
            for (const auto& [x, y] : {std::pair{-85, 125}, {85, 125}, {-85, -125}, {85, -125}}) {
                // The picture reaches 95 to the side and 135 up. A 10 x 10 sensor at (85, 125)
                // covers 80 to 90 and 120 to 130, which leaves 5 to both edges. If the pack size
                // changes, these offsets must follow, or the sensors end up outside the picture.
                Object& sensor = content::AddRect(pack, "OpenDetector", x, y, 10, 10);
                cutter.openDetectors.emplace_back(&sensor);
                // Static, so the detectors stay put, and a sensor, so they report contact without
                // pushing the pack or its pieces.
                sensor.AddComponent<platform::device::RectBody>(
                    platform::device::BodyType::Static,
                    platform::device::ShapeOptions{.isSensor = true});
            }
            cutter.lineVisualizerPrefab = &BuildCutLine;
            // Both cutter events share this Ref. They may fire when the scene is already going
            // away, and then they do nothing.
            const Ref<BoosterOpenFoundScene> self(&popup);
            cutter.onCut.Subscribe([self] {
                if (auto* opening = self.Get()) {
                    opening->PackCut();
                }
            });
            cutter.onPackOpened.Subscribe([self] {
                if (auto* opening = self.Get()) {
                    opening->PackOpened();
                }
            });
            unboxing.SetActive(false);
            Object& stack = content::AddRect(window, "CardStack", 0, 20, 1100, 400);
            popup.cardStack = &stack;
            Object& fan = content::AddRect(stack, "CardFan", 0, 0, 1100, 320);
            auto& row = fan.AddComponent<platform::ui::HorizontalLayoutGroup>();
            // The negative gap makes neighbours overlap: each card starts 40 before the previous
            // one ends, which gives the look of a fanned hand.
            row.SetSpacing(-40);
            row.SetChildAlignment(platform::ui::TextAnchor::MiddleCenter);
            popup.cardFan = &fan;
            auto& grid = AddScroll(stack, "CardGrid", 0, 1100, 320, true);
            // The popup gets the content object inside the scroll view, not the view itself. Cards
            // must be added there to be laid out, clipped and scrolled. Despite the name it is a
            // single horizontal row.
            popup.cardGrid = &grid.Content()->GetObject();
            stack.SetActive(false);
            // Belongs to the window, not to the stack, so it stays independent of the stack's
            // switch. The popup keeps the button's object, which is enough to show or hide it.
            popup.collectButton =
                &AddAction(window, "CollectButton", 0, -250, 240, "symbols.collect", popup,
                           &BoosterOpenFoundScene::Collect)
                     .GetObject();
        });
}

}  // namespace

// Nothing is built here; the builders are handed over as function addresses. The skin labels are
// the same for all four scenes. A further album scene needs its own path and builder added to this
// list.
void RegisterAlbumContent(const std::vector<std::string>& skinLabels) {
    using platform::content::BuiltInContent;
    BuiltInContent::RegisterScene(content::RegistryAddress(Feature::MainScenePath), skinLabels,
                                  &BuildAlbum);
    BuiltInContent::RegisterScene(content::RegistryAddress(Feature::ChapterCompleteScenePath),
                                  skinLabels, &BuildChapterComplete);
    BuiltInContent::RegisterScene(content::RegistryAddress(Feature::BookCompleteScenePath),
                                  skinLabels, &BuildBookComplete);
    BuiltInContent::RegisterScene(content::RegistryAddress(Feature::BoosterOpenScenePath),
                                  skinLabels, &BuildBoosterOpen);
}

}  // namespace features::collection::Symbols
