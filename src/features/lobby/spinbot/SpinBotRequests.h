#pragma once
// The spin bot's backend calls (namespace features::lobby::SpinBot). All five carry the
// session, are resent on a bad connection and show no error to the player; none changes any
// state itself: SpinBotDataController applies the answers.
//
//   "idleslot/config"  no body   data: Config
//   "idleslot/get"     no body   data: {"Slot": SpinBotStatus (absent: no run), "Stats": Stats}
//   "idleslot/start"   {"bet", "spins"?, "chips"?, "wallet"?, "useBoosters"}  data: SpinBotStatus
//   "idleslot/stop"    no body   data: SpinBotStatus
//   "idleslot/stats"   no body   data: Stats
//
// The backend sends an empty "data" of start, stop and stats as an empty list: those three
// read the raw text "data":[] as "data":{} (an empty record).
//
// Rules: main thread only; one call per object.

#include <optional>
#include <string>
#include <string_view>

#include "core/network/transport/GenericRequest.h"
#include "core/network/transport/MapiResponse.h"
#include "features/lobby/spinbot/SpinBotData.h"
#include "foundation/json/JsonMapping.h"

namespace features::lobby::SpinBot {

template <class D>
struct DataResponse : core::network::BaseResponse {
    std::optional<D> data;

    static void Map(foundation::json::Mapper<DataResponse<D>>& m) {
        m.Field("data", &DataResponse<D>::data);
    }
};

struct GetData {
    std::optional<SpinBotStatus> Slot;
    std::optional<SpinBot::Stats> Stats;

    static void Map(foundation::json::Mapper<GetData>& m);
};

using ConfigResponse = DataResponse<Config>;
using GetResponse = DataResponse<GetData>;
using StatusResponse = DataResponse<SpinBotStatus>;
using StatsResponse = DataResponse<SpinBot::Stats>;

// A request of the bot: session, resends, no error popup.
template <class R>
class IdleSlotRequest : public core::network::GenericRequest<R> {
public:
    explicit IdleSlotRequest(std::string_view path)
        : core::network::GenericRequest<R>(std::string(path), true, true, false) {}
};

// Start, stop and stats: an empty list as "data" reads as an empty object.
template <class R>
class EmptyListDataRequest : public IdleSlotRequest<R> {
public:
    using IdleSlotRequest<R>::IdleSlotRequest;

protected:
    std::string PreParseRawJson(std::string text) override;
};

class ConfigRequest : public IdleSlotRequest<ConfigResponse> {
public:
    static constexpr std::string_view Path = "idleslot/config";
    ConfigRequest() : IdleSlotRequest(Path) {}
};

class GetRequest : public IdleSlotRequest<GetResponse> {
public:
    static constexpr std::string_view Path = "idleslot/get";
    GetRequest() : IdleSlotRequest(Path) {}
};

class StartRequest : public EmptyListDataRequest<StatusResponse> {
public:
    static constexpr std::string_view Path = "idleslot/start";
    explicit StartRequest(const Conditions& conditions);
};

class StopRequest : public EmptyListDataRequest<StatusResponse> {
public:
    static constexpr std::string_view Path = "idleslot/stop";
    StopRequest() : EmptyListDataRequest(Path) {}
};

class StatsRequest : public EmptyListDataRequest<StatsResponse> {
public:
    static constexpr std::string_view Path = "idleslot/stats";
    StatsRequest() : EmptyListDataRequest(Path) {}
};

// "data":[] -> "data":{} in a raw answer.
std::string EmptyListDataToObject(std::string text);

template <class R>
std::string EmptyListDataRequest<R>::PreParseRawJson(std::string text) {
    return EmptyListDataToObject(std::move(text));
}

}  // namespace features::lobby::SpinBot
