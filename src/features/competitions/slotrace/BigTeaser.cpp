/*
 * Loads the slot race picture for the event's theme and the player's language when the teaser
 * wakes, and passes a tap on to the event. Both steps look the event up anew and do nothing
 * without one.
 */
#include "features/competitions/slotrace/BigTeaser.h"

#include "features/competitions/slotrace/SlotRaceEvent.h"
#include "foundation/assets/AssetManager.h"
#include "platform/device/locale/CultureInfo.h"
#include "ui/RemoteImage.h"

namespace features::competitions::SlotRace {

std::string BigTeaser::ImageUrl(const std::string& theme, const std::string& language) {
    // Theme "x" with language "de" gives "events/slot-race-helmets/x/bigteaser/bigteaser_de.png".
    return "events/slot-race-helmets/" + theme + "/bigteaser/bigteaser_" + language + ".png";
}

void BigTeaser::Awake() {
    DefaultTeaser::Awake();
    auto* event = Event::Instance();
    if (!event || !image) {
        return;
    }
    const auto locale = foundation::AssetManager::Locale();
    // English stands in while the asset manager has no locale, so the address always has a
    // language part.
    const std::string language = locale ? locale->TwoLetterIsoLanguageName() : std::string("en");
    image->LoadUrl(ImageUrl(event->Theme(), language)).Forget(Event::LogTag);
}

void BigTeaser::Clicked() {
    if (auto* event = Event::Instance()) {
        event->PlayLastGame();
    }
}

}  // namespace features::competitions::SlotRace
