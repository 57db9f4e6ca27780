#pragma once
// IEvent: what the teaser views read of anything that behaves as a timed event: the timed
// events themselves (BaseEvent<T>) and the remote teasers' teaserables.

#include <optional>
#include <string>

#include "foundation/UnixTime.h"
#include "foundation/json/JsonValue.h"

namespace core::feature {

class IEvent {
public:
    virtual ~IEvent() = default;

    // None while no configuration is held.
    virtual std::optional<std::string> EventSlug() const = 0;
    virtual std::optional<std::string> EventType() const = 0;
    // Always a JSON object (empty while none is held or the data is unreadable).
    virtual foundation::json::Value OutputData() const = 0;
    // Local date-time; countdowns compare it with the server time.
    virtual foundation::DateTime EventEndTime() const = 0;
};

}  // namespace core::feature
