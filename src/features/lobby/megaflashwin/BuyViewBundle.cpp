/*
 * Shows the bundle offer with a moving strip of game thumbnails and buys the bundle. Setup fills
 * the texts and the strip, and decides whether the strip scrolls; Update then keeps an enabled
 * strip moving. BuyBundle starts the Buy coroutine, which waits for the event's answer and passes
 * the result to Finish.
 */
#include "features/lobby/megaflashwin/BuyViewBundle.h"

#include <cmath>
#include <string>

#include "core/data/Game.h"
#include "features/lobby/megaflashwin/MegaFlashWinEvent.h"
#include "features/lobby/megaflashwin/MegaFlashWinLogChannel.h"
#include "foundation/Log.h"
#include "foundation/LogChannels.h"
#include "foundation/assets/TextIcons.h"
#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "ui/LocalizedText.h"
#include "ui/RemoteImage.h"

namespace features::lobby::MegaFlashWin {

namespace {

constexpr std::string_view BuyViewBundleLogTag = features::lobby::MegaFlashWin::LogChannelName;
// More games than this run as an endless strip; fewer cannot scroll.
constexpr std::size_t StillStripGames = 3;

}  // namespace

void BuyViewBundle::Setup(GamePtr game) {
    BuyView::Setup(std::move(game));
    const auto* event = Event::Instance();
    if (!event) {
        return;
    }
    if (remainingTime) {
        remainingTime->SetSuffix(" " + Largest(event->TimeUntilExpiry()));
    }
    if (priceBundle) {
        const auto price = event->BundleJokerPrice();
        priceBundle->SetText(price ? std::to_string(*price) + foundation::TextIcons::JokerBig()
                                   : std::string());
    }
    if (timeBundle) {
        timeBundle->SetReplacements("period", Largest(event->TimeLeft(UnlockPeriod::Week)), "", "");
    }
    auto games = event->AvailableGames();
    // Counted before the list is doubled: 5 games give a count of 5 and 10 icons, while 3 games
    // give 3 icons and a strip that stands still.
    _availableGames = games.size();
    if (games.size() > StillStripGames) {
        // The copy is needed because a vector must not insert a range of its own elements into
        // itself.
        const auto once = games;
        games.insert(games.end(), once.begin(), once.end());
    }
    auto* content = scrollRect ? scrollRect->Content() : nullptr;
    if (content && slotIconPrefab) {
        for (const auto& listed : games) {
            auto& icon =
                platform::engine::Instantiate(slotIconPrefab, "SlotIcon", &content->GetObject());
            if (auto* image = icon.GetComponent<ui::RemoteImage>()) {
                image->LoadUrl(listed->RoundThumbnailUrl()).Forget(BuyViewBundleLogTag);
            }
            _slotIcons.push_back(&icon);
        }
    }
    if (scrollRect && _availableGames <= StillStripGames) {
        // Update returns early on a disabled scroll view, so this also stops the automatic motion.
        scrollRect->SetEnabled(false);
    }
}

void BuyViewBundle::Update() {
    if (!scrollRect || !scrollRect->Enabled()) {
        return;
    }
    const auto velocity = scrollRect->Velocity();
    const double speed = std::hypot(velocity.x, velocity.y);
    if (speed >= scrollSpeed) {
        return;
    }
    // With scrollSpeed 50, a velocity of (-20, 0) becomes (-50, 0) and (0, 10) becomes (50, 0);
    // (30, 40) has speed 50 and is left alone.
    const double direction = velocity.x >= 0 ? 1.0 : -1.0;
    scrollRect->SetVelocity({direction * scrollSpeed, 0});
}

void BuyViewBundle::BuyBundle() {
    Buy().Forget(BuyViewBundleLogTag);
}

platform::engine::Task<void> BuyViewBundle::Buy() {
    auto* event = Event::Instance();
    if (_buying || !event) {
        co_return;
    }
    // Checked before _buying is set, so a later tap can still buy once the price is known.
    if (!event->BundleJokerPrice()) {
        foundation::Log::Warning("Mega-Flash-Win Bundle price unknown, nothing sent",
                                 BuyViewBundleLogTag);
        co_return;
    }
    _buying = true;
    // The view may be destroyed while the coroutine waits, so members are touched again only after
    // this reference has been tested.
    const platform::engine::Ref<BuyViewBundle> self(this);
    std::string error;
    auto answer = co_await event->UnlockBundle(&error);
    if (!self) {
        co_return;
    }
    _buying = false;
    Finish(answer != nullptr, "Mega-Flash-Win Bundle couldn't be purchased. Error: " + error);
}

}  // namespace features::lobby::MegaFlashWin
