/*
 * Binds the event configuration's members to JSON keys for the mapper. The two members whose keys
 * are written with an underscore name them explicitly; the others go by their member name.
 */
#include "core/network/requests/session/EventConfigResponseData.h"

namespace core::network {

void EventConfigResponseData::Map(foundation::json::Mapper<EventConfigResponseData>& m) {
    using E = EventConfigResponseData;
    m.Field("Slug", &E::Slug);
    m.Field("EventType", &E::EventType).Key("event_type");
    m.Field("SubType", &E::SubType).Key("sub_type");
    m.Field("Order", &E::Order);
    m.Field("Start", &E::Start);
    m.Field("End", &E::End);
    m.Field("OutputDataAsJson", &E::OutputDataAsJson);
    m.Field("SettingsDataAsJson", &E::SettingsDataAsJson);
    m.Field("TeaserDataAsJson", &E::TeaserDataAsJson);
}

}  // namespace core::network
