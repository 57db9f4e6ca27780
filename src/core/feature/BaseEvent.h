#pragma once
// BaseEvent<T>: a feature that exists only while the backend lists it (a competition, a
// calendar, a mini-game ...). Each heartbeat carries the running events; the event takes the
// first entry for which IsEvent holds, and is activated, re-activated or deactivated when
// that entry appears, changes or goes.
//
//   class SlotRace : public BaseEvent<SlotRace> {
//   protected:
//       bool IsEvent(const EventConfigResponseData& c) const override {
//           return c.EventType == "competitions2" && c.SubType == "SLOT-RACE";
//       }
//   };
//
// Two entries are the same when everything but the slug is equal: a renamed entry keeps the
// event running under its old slug. Each teaser kind can be switched off by the entry's
// teaser data ("_lobbyteaser": false). Events follow the heartbeat alone: at start-up they
// subscribe to it and do not run InitializeAsync nor follow level changes.
//
// Rules: main thread only. The heartbeat subscription ends with the component.

#include <optional>
#include <string>

#include "core/feature/BaseFeature.h"
#include "core/feature/IEvent.h"
#include "core/network/requests/session/EventConfigResponseData.h"

namespace core::network {
struct HeartbeatResponse;
}

namespace core::feature {

namespace internal {

// Everything of BaseEvent<T> that does not depend on T.
class EventCore : public FeatureCore, public IEvent {
public:
    using Config = network::EventConfigResponseData;

    // A configuration is held, and enabled with the activate level reached.
    bool IsActive() const override;
    platform::engine::Task<void> InitializeOnStartUpAsync() override;
    std::optional<TeaserList> GetTeaser(TeaserType type) override;

    // --- IEvent
    std::optional<std::string> EventSlug() const override;
    std::optional<std::string> EventType() const override;
    foundation::json::Value OutputData() const override;
    foundation::DateTime EventEndTime() const override;

    foundation::DateTime EventStartTime() const;
    const std::optional<Config>& CurrentConfig() const { return _config; }
    // The held configuration's data as a JSON object; empty when none is held or the text
    // is not a JSON object.
    foundation::json::Value ParseOutputData() const;
    foundation::json::Value ParseSettingsData() const;

    // Takes this event's entry from the heartbeat's list (see the header note).
    void Refresh(const network::HeartbeatResponse* heartbeat);

protected:
    virtual bool IsEvent(const Config& config) const = 0;
    // The base registers with the teaser manager when addTeaserable is true.
    virtual void Activate(bool addTeaserable);
    // The base leaves the teaser manager.
    virtual void Deactivate();
    platform::engine::Task<void> InitializeAsync() override;

private:
    std::optional<Config> _config;
    platform::engine::Subscription _heartbeatReceived;
};

}  // namespace internal

template <class T>
class BaseEvent : public BaseFeature<T, internal::EventCore> {};

}  // namespace core::feature
