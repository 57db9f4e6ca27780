/*
 * Builds the raffle page and the ticket popup as object trees in code and wires their components
 * by pointer. FillRafflePage puts a strip of days above two detail pages that share one spot, then
 * joins them: a day picked in DaySelection goes to RaffleView::OnDaySelected, which picks the page
 * to show. Cells of the scrolling lists aren't made here. The views are handed builder functions
 * such as BuildTicketSlot in their prefab fields, so a builder must set up everything its cell
 * needs, starting from a bare root object.
 */
#include "features/calendars/dailybonuscalendar/RaffleThemeContent.h"

#include <string>

#include "content/BoxButton.h"
#include "content/PopupKit.h"
#include "content/SceneSkeleton.h"
#include "features/calendars/dailybonuscalendar/DaySelect.h"
#include "features/calendars/dailybonuscalendar/DaySelection.h"
#include "features/calendars/dailybonuscalendar/DefaultThemeKit.h"
#include "features/calendars/dailybonuscalendar/PreviousRaffleDetailsView.h"
#include "features/calendars/dailybonuscalendar/RaffleView.h"
#include "features/calendars/dailybonuscalendar/Symbols.h"
#include "features/calendars/dailybonuscalendar/TicketBuyScene.h"
#include "features/calendars/dailybonuscalendar/TicketSlot.h"
#include "features/calendars/dailybonuscalendar/UpcomingRaffleDetailsView.h"
#include "features/calendars/dailybonuscalendar/WinnerEntry.h"
#include "foundation/assets/SkinableImage.h"
#include "foundation/assets/SkinableText.h"
#include "platform/engine/Object.h"
#include "platform/engine/Scene.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "ui/Avatar.h"
#include "ui/LocalizedText.h"
#include "ui/RayCastTarget.h"
#include "ui/SwapButton.h"
#include "ui/SwitchViewManager.h"

namespace features::calendars::DailyBonusCalendar {

namespace {

using namespace DefaultThemeKit;
using platform::engine::Object;
using platform::ui::EnsureRect;

// Passed to DaySelection as the width of one day. BuildDaySelect draws its cell 10 narrower, 110,
// so a change here moves both values together.
constexpr double DayWidth = 120;
// Width of the visible strip: 1000 / 120 is a little over eight day widths, and further days need
// scrolling.
constexpr double StripWidth = 1000;

// Lays four square symbols in a row centred on x = 0 of the parent. Both the 22-unit row in a
// ticket and the 44-unit row of drawn symbols come from here, and symbols.images keeps them from
// left to right.
Symbols& AddSymbols(Object& parent, double y, double size) {
    Object& row = content::AddRect(parent, "Symbols", 0, y, size * 4, size);
    auto& symbols = row.AddComponent<Symbols>();
    for (int i = 0; i < 4; ++i) {
        // With four cells the middle lies between index 1 and 2, hence the 1.5: for size 22 the
        // centres are -33, -11, 11 and 33. Each image takes 0.9 of its cell, 19.8 here, which
        // leaves a gap of 2.2.
        symbols.images.push_back(&AddImage(row, ("Symbol" + std::to_string(i)).c_str(),
                                           (i - 1.5) * size, 0, size * 0.9));
    }
    return symbols;
}

// Cell builder shared by the upcoming and the past ticket lists, so a change shows in both. The
// two backgrounds cover the same area, as do the checkmark and the cross. This builder hides none
// of them, so choosing between them is left to the code that fills the slot.
void BuildTicketSlot(Object& root) {
    EnsureRect(root).SetSizeDelta({96, 110});
    root.AddComponent<platform::ui::Image>().SetColor({0.2, 0.12, 0.3, 1});
    auto& slot = root.AddComponent<TicketSlot>();
    // Everything but the root's own dark plate hangs under this object, so switching ticketContent
    // off leaves an empty slot of the same size.
    Object& ticket = content::AddRect(root, "Ticket", 0, 0, 96, 110);
    slot.ticketContent = &ticket;
    slot.activeTicketBg = &content::AddBox(ticket, "ActiveBg", 0, 0, 92, 106, {0.75, 0.55, 0.2, 1});
    slot.oldTicketBg = &content::AddBox(ticket, "OldBg", 0, 0, 92, 106, {0.35, 0.35, 0.35, 1});
    slot.symbols = &AddSymbols(ticket, 10, 22);
    slot.checkmark = &content::AddBox(ticket, "Checkmark", 0, -35, 26, 26, {0.1, 0.8, 0.2, 1});
    slot.cross = &content::AddBox(ticket, "Cross", 0, -35, 26, 26, {0.8, 0.15, 0.1, 1});
}

// Cell for one winner, 180 x 60, the height of the winners list it goes into.
void BuildWinner(Object& root) {
    EnsureRect(root).SetSizeDelta({180, 60});
    auto& entry = root.AddComponent<WinnerEntry>();
    Object& picture = content::AddRect(root, "Avatar", -60, 0, 50, 50);
    entry.avatar = &picture.AddComponent<ui::Avatar>();
    entry.avatar->userAvatar = false;
    entry.nameLabel = &content::AddLabel(root, "Name", 0, 110, 20);
    // AddLabel takes no x, so the label is moved afterwards. The avatar spans -85 to -35; at x =
    // 30 the 110-wide name spans -25 to 85, a gap of 10 between them.
    EnsureRect(entry.nameLabel->GetObject()).SetAnchoredPosition({30, 0});
}

// Builds a day button with two complete faces, "Off" and "On", that the SwapButton exchanges. Each
// face has its own day and month label, so whoever fills the cell must write both pairs or one
// face shows stale text. It serves as the cell builder of the day strip and is also called
// directly for the popup's single day.
void BuildDaySelect(Object& root) {
    EnsureRect(root).SetSizeDelta({DayWidth - 10, 80});
    root.AddComponent<platform::ui::Image>().SetColor({0.3, 0.2, 0.45, 1});
    root.AddComponent<platform::ui::CanvasGroup>();
    root.AddComponent<ui::RayCastTarget>();
    auto& button = root.AddComponent<ui::SwapButton>();
    button.clickSound = false;
    auto& day = root.AddComponent<DaySelect>();
    day.button = &button;
    Object& off = content::AddRect(root, "Off", 0, 0, DayWidth - 10, 80);
    day.offDayLabel = &content::AddLabel(off, "Day", 14, 100, 26);
    day.offMonthLabel = &AddLocalized(off, "Month", -18, "", 18, 100);
    Object& on = content::AddBox(root, "On", 0, 0, DayWidth - 10, 80, {0.85, 0.6, 0.2, 1});
    day.dayLabel = &content::AddLabel(on, "Day", 14, 100, 26);
    day.monthLabel = &AddLocalized(on, "Month", -18, "", 18, 100);
    button.defaultSwap = &off;
    button.activeSwap = &on;
    button.allowToggleBack = false;
}

// AddScrollList returns the inner content object, while the ScrollRect sits on its parent.
// DaySelection therefore goes on the parent and takes the layout group from the content; adding
// the component to the list itself would mix it with the day cells.
DaySelection& AddDaySelection(Object& page) {
    Object& list = AddScrollList(page, "Days", 0, 140, {StripWidth, 90}, true, 0);
    auto& selection = list.Parent()->AddComponent<DaySelection>();
    selection.scrollRect = list.Parent()->GetComponent<platform::ui::ScrollRect>();
    selection.content = list.GetComponent<platform::ui::HorizontalLayoutGroup>();
    selection.daySelectPrefab = &BuildDaySelect;
    selection.dayWidth = DayWidth;
    return selection;
}

Object& AddDetailsPage(Object& parent, const char* name) {
    // Both detail pages get this same place and size, so they cover each other and only one should
    // be visible at a time.
    Object& page = content::AddRect(parent, name, 0, 0, 1200, 400);
    page.AddComponent<platform::ui::CanvasGroup>();
    return page;
}

UpcomingRaffleDetailsView& AddUpcoming(Object& details) {
    Object& page = AddDetailsPage(details, "Upcoming");
    auto& view = page.AddComponent<UpcomingRaffleDetailsView>();
    view.prizeImage = &AddImage(page, "PrizeImage", -420, 100, 100);
    view.prizeLabel = &content::AddLabel(page, "PrizeLabel", 130, 400, 28);
    view.prizeAmount = &content::AddLabel(page, "PrizeAmount", 95, 400, 22);
    view.startAtLabel = &AddLocalized(page, "StartAt", 60, "dbc_default.raffle_starts_at", 22);
    view.content = &AddScrollList(page, "Tickets", 0, -10, {1060, 116}, true, 8);
    view.raffleTicketPrefab = &BuildTicketSlot;
    // The button calls back into this view, so the view component has to exist before the button
    // is made.
    AddButton(page, "BuyTicketButton", 0, -105, "dbc_default.raffle_buy_ticket",
              Call<UpcomingRaffleDetailsView>(view, &UpcomingRaffleDetailsView::OnTapBuyTicket));
    // The price beside the button.
    view.buyAmountLabel = &content::AddLabel(page, "TicketPrice", -105, 120, 24);
    // Moved to the right of the button for want of an x in AddLabel: at 180 the 120-wide price
    // spans 120 to 240, on the button's own height of -105.
    EnsureRect(view.buyAmountLabel->GetObject()).SetAnchoredPosition({180, -105});
    return view;
}

PreviousRaffleDetailsView& AddPast(Object& details) {
    Object& page = AddDetailsPage(details, "Past");
    auto& view = page.AddComponent<PreviousRaffleDetailsView>();
    view.rewardIcon = &AddImage(page, "RewardIcon", -420, 100, 100);
    view.rewardLabel = &content::AddLabel(page, "RewardLabel", 130, 400, 28);
    AddLocalized(page, "DrawnTitle", 95, "dbc_default.raffle_drawn", 20);
    // The rows are packed tightly: these symbols reach from 77 down to 33, the tickets from 30 to
    // -80 and the winners from -108 to -168. Enlarging one means moving its neighbours.
    view.winningSymbols = &AddSymbols(page, 55, 44);
    view.ticketsContent = &AddScrollList(page, "Tickets", 0, -25, {1060, 110}, true, 8);
    view.ticketSlotPrefab = &BuildTicketSlot;
    AddLocalized(page, "WinnersTitle", -95, "dbc_default.raffle_winners", 20);
    view.winnerListContent = &AddScrollList(page, "Winners", 0, -138, {1060, 60}, true, 8);
    view.winnerEntryPrefab = &BuildWinner;
    return view;
}

}  // namespace

// Fills an existing page and returns its RaffleView. Both detail views are assigned before the
// selection is subscribed, so the first selected day already finds its target.
RaffleView& FillRafflePage(Object& page) {
    auto& raffle = page.AddComponent<RaffleView>();
    AddLocalized(page, "Title", 220, "dbc_default.raffle_title");
    auto& selection = AddDaySelection(page);
    Object& details = content::AddRect(page, "Details", 0, -100, 1200, 400);
    raffle.upcomingRaffleView = &AddUpcoming(details);
    raffle.previousRaffleView = &AddPast(details);
    details.AddComponent<ui::SwitchViewManager>();
    // The handler belongs to the day selection, not to the raffle view, so it holds a Ref and
    // checks it: a day selected after the view is gone does nothing instead of using a dead
    // object.
    const platform::engine::Ref<RaffleView> view(raffle);
    selection.onDaySelected.Subscribe([view](const DataResponse::Broadcast& broadcast) {
        if (auto* live = view.Get()) {
            live->OnDaySelected(broadcast);
        }
    });
    return raffle;
}

void BuildBuyTicketScene(platform::engine::Scene& scene) {
    content::SceneSkeleton skeleton = content::MakeSceneSkeleton(scene, "DbcBuyTicket");
    auto& popup = skeleton.root->AddComponent<TicketBuyScene>();
    // The callback captures popup by reference and fills in its fields, so the component is added
    // to the root first, and the callback must not be kept beyond this function.
    content::BuildPopup(
        *skeleton.canvas,
        {.size = {680, 480},
         .color = {0.16, 0.08, 0.28, 1},
         .title =
             content::PopupTitle{
                 .slug = "dbc_default.raffle_ticket_title", .y = 200, .width = 560, .fontSize = 30},
         .close = content::PopupCloseButton{.position = {300, 200}}},
        [&](Object& window) {
            Object& day = content::AddRect(window, "Day", 0, 100, DayWidth, 80);
            // Replaces the 120 x 80 size given above with 110 x 80; the position at y = 100 stays.
            BuildDaySelect(day);
            popup.daySelect = day.GetComponent<DaySelect>();
            Object& desc = content::AddRect(window, "Description", 0, 0, 640, 100);
            AddLocalized(desc, "Price", 20, "dbc_default.raffle_ticket_desc", 24);
            AddLocalized(desc, "Date", -20, "dbc_default.raffle_ticket_date", 22);
            // Price and date share this parent, so the popup can address both texts as one object.
            popup.desc = &desc;
            auto& yes = AddButton(window, "YesButton", -130, -150, "dbc_default.raffle_yes",
                                  Call<TicketBuyScene>(popup, &TicketBuyScene::OnTapYesButton));
            // A child of the button, so -45 counts from the button's centre: -150 - 45 puts the
            // amount at -195 in the window, whose lower edge is at -240.
            popup.amountLabel = &content::AddLabel(yes.GetObject(), "Amount", -45, 200, 22);
            AddButton(window, "NoButton", 130, -150, "dbc_default.raffle_no",
                      Call<TicketBuyScene>(popup, &TicketBuyScene::OnTapNoButton),
                      {0.45, 0.2, 0.2, 1});
        });
}

}  // namespace features::calendars::DailyBonusCalendar
