/*
 * Shows the offer for one game and buys it for a day or a week. Setup stores the game through the
 * base class and fills the widgets that are set. BuySingle and BuyWeek differ only in the period
 * they pass to the shared Buy coroutine, which ends in BuyView::Finish.
 */
#include "features/lobby/megaflashwin/BuyViewSingle.h"

#include <string>

#include "core/data/Game.h"
#include "features/lobby/megaflashwin/MegaFlashWinEvent.h"
#include "features/lobby/megaflashwin/MegaFlashWinLogChannel.h"
#include "foundation/LogChannels.h"
#include "foundation/assets/TextIcons.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Text.h"
#include "ui/LocalizedText.h"
#include "ui/RemoteImage.h"

namespace features::lobby::MegaFlashWin {

namespace {

void SetPeriod(ui::LocalizedText* text, const std::string& period) {
    if (text) {
        text->SetReplacements("period", period, "", "");
    }
}

}  // namespace

void BuyViewSingle::Setup(GamePtr game) {
    BuyView::Setup(std::move(game));
    const auto* event = Event::Instance();
    // The argument has been moved into the base class, so the game is read through Game() from
    // here on. Without a game or an event the widgets stay as the scene built them.
    if (!Game() || !event) {
        return;
    }
    if (slotIcon) {
        slotIcon->LoadUrl(Game()->RoundThumbnailUrl())
            .Forget(features::lobby::MegaFlashWin::LogChannelName);
    }
    if (remainingTime) {
        remainingTime->SetSuffix(" " + Largest(event->TimeUntilExpiry()));
    }
    for (auto* text : slotNameReplace) {
        if (text) {
            text->SetReplacements("slotName", Game()->Name(), "", "");
        }
    }
    // Without options the price texts are not touched, while the periods below are still filled
    // in.
    if (const auto* options = event->GetSlotBuyOptions(*Game())) {
        const std::string icon = foundation::TextIcons::JokerBig();
        if (priceDay) {
            priceDay->SetText(std::to_string(options->Day.Joker) + icon);
        }
        if (priceWeek) {
            priceWeek->SetText(std::to_string(options->Week.Joker) + icon);
        }
    }
    SetPeriod(timeDay, Largest(event->TimeLeft(UnlockPeriod::Day)));
    const std::string week = Largest(event->TimeLeft(UnlockPeriod::Week));
    SetPeriod(timeWeek, week);
    SetPeriod(timeBundle, week);
}

void BuyViewSingle::BuySingle() {
    Buy(UnlockPeriod::Day).Forget(features::lobby::MegaFlashWin::LogChannelName);
}

void BuyViewSingle::BuyWeek() {
    Buy(UnlockPeriod::Week).Forget(features::lobby::MegaFlashWin::LogChannelName);
}

platform::engine::Task<void> BuyViewSingle::Buy(UnlockPeriod period) {
    auto* event = Event::Instance();
    if (_buying || !event || !Game()) {
        co_return;
    }
    // Set before the wait, so a second tap on either button returns at once until the answer
    // arrives.
    _buying = true;
    const platform::engine::Ref<BuyViewSingle> self(this);
    // This copy keeps the game alive across the wait and supplies the slug for the error line.
    const GamePtr game = Game();
    std::string error;
    auto answer = co_await event->UnlockSlot(game, period, &error);
    // The view can be gone by now; in that case neither the flag nor the layer may be touched.
    if (!self) {
        co_return;
    }
    _buying = false;
    Finish(answer != nullptr,
           "Mega-Flash-Win Slot '" + game->Slug() + "' couldn't be purchased. Error: " + error);
}

}  // namespace features::lobby::MegaFlashWin
