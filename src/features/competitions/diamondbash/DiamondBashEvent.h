#pragma once
// DiamondBash::Event: the gem race, the live competition "competitions2" / "ZOK-ZAK" (namespace
// features::competitions::DiamondBash). Each activation forgets the previous service, registers
// the teasers at once and makes a new, unconnected competition service from the configuration's
// "socket" (or "socket_dev"); the game teaser connects it when it is shown. A configuration
// without that entry fails the activation (the framework logs it) and leaves no service, so the
// teasers show their first view and connect nothing.
//
//   auto* event = DiamondBash::Event::Instance();
//   if (auto* service = event->Service()) service->SendCollectCommand();
//   int seconds = Event::GetServerDelay(coin.EndTime);   // whole seconds until then
//
// Rules: main thread only. Avatar answers that arrive after the caller went are the caller's to
// check (the callback holds what it needs weakly).

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/base/Avatar.h"
#include "features/competitions/shared/Competition2Service.h"
#include "features/competitions/shared/CompetitionEvent.h"
#include "features/competitions/shared/CompetitionLogChannels.h"
#include "platform/engine/Event.h"

namespace features::competitions::DiamondBash {

class Event : public Competition2Shared::CompetitionEvent<Event> {
public:
    using AvatarCallback =
        std::function<void(const std::shared_ptr<core::data::Avatar::AvatarData>&)>;

    static constexpr std::string_view LogTag = DiamondBashLogChannel;
    static constexpr std::string_view EventType = "competitions2";
    static constexpr std::string_view SubType = "ZOK-ZAK";

    static constexpr std::string_view GameTeaserAddress = "diamondbash/teasers/gameview teaser";
    static constexpr std::string_view TabTeaserAddress = "diamondbash/teasers/tab teaser";
    static constexpr std::string_view LobbyTeaserAddress = "diamondbash/teasers/lobby teaser";
    static constexpr std::string_view FeatureTeaserAddress =
        "diamondbash/teasers/eventfeature teaser";
    static constexpr std::string_view BigTeaserAddress = "diamondbash/teasers/big teaser";
    static constexpr std::string_view InfoSceneAddress = "diamondbash/scenes/info_layer";

    // What the views show, for the player view: the view's name ("Prepare", "Play" ...) with
    // the player's gems and the time left, and the reward view's place, gems and chips.
    platform::engine::Event<const std::string&> ViewShown;

    // --- Teasers (the big, tab, game and feature teasers are the base's)
    std::optional<core::feature::TeaserList> GetLobbyTeaser() override;
    bool HasUserNotification() const override;

    void OpenInfoScene();
    // Whole seconds from the server's now until endTime (milliseconds since the epoch, cut to
    // whole seconds); negative once it has passed.
    static std::int32_t GetServerDelay(std::int64_t endTime);
    // The cached avatar data at once, else after a load that brought the user; never when the
    // load did not.
    static void GetAvatar(const std::string& userId, AvatarCallback callback);

protected:
    void Activate(bool addTeaserable) override;
    void Deactivate() override;
    void OnDestroy() override;

private:
};

// The running event's competition service; null without the event or a service.
inline Competition2Shared::Service* LiveService() {
    auto* event = Event::Instance();
    return event ? event->Service() : nullptr;
}

}  // namespace features::competitions::DiamondBash
