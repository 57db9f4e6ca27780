#pragma once
// The extra-bets calls (namespace features::lobby::ExtraBets). Each carries the session, is
// resent on a bad connection and shows no error to the player; both answer the event data.
// The raw answer is rewritten before it is read: a "data" holding an empty array (how the
// backend sends an empty record) reads as an empty object.
//
// | class              | path                            | body                              |
// |--------------------|---------------------------------|-----------------------------------|
// | GetRequest         | "extra-bets/event/get"          | "gameSlug"                        |
// | SetSettingsRequest | "extra-bets/event/settings/set" | "betSize", "isActive", "gameSlug" |
//
// Rules: main thread only; one call per object.

#include <cstdint>
#include <string>
#include <string_view>

#include "core/network/transport/GenericRequest.h"
#include "features/lobby/extrabets/ExtraBetsData.h"

namespace features::lobby::ExtraBets {

// What both requests share: the answer type and the rewrite of an empty "data".
class EventRequest : public core::network::GenericRequest<GetResponse> {
public:
    explicit EventRequest(std::string path);

    // The text with a top-level "data": [] as "data": {}; any other text unchanged.
    static std::string EmptyDataAsObject(std::string text);

protected:
    std::string PreParseRawJson(std::string text) override;
};

class GetRequest : public EventRequest {
public:
    static constexpr std::string_view kPath = "extra-bets/event/get";
    explicit GetRequest(const std::string& gameSlug);
};

class SetSettingsRequest : public EventRequest {
public:
    static constexpr std::string_view kPath = "extra-bets/event/settings/set";
    SetSettingsRequest(std::int64_t betSize, bool isActive, const std::string& gameSlug);
};

}  // namespace features::lobby::ExtraBets
