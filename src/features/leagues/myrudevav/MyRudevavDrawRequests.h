#pragma once
// The draw and payout calls of the personal rudevav (namespace features::leagues::MyRudevav).
// Each carries the session, is resent on a bad connection and shows no error to the player;
// none sends fields of its own.
//
// - InitRequest "my-rudevav/rudevav/draw/init" and SpinRequest "my-rudevav/rudevav/draw/spin"
//   answer an InitResponse; its status becomes the feature's.
// - CollectRequest "my-rudevav/payout/collectChips" and CollectSolatiumRequest
//   "my-rudevav/payout/collectSolatium" pay the prize or the consolation; a success asks for
//   the rudevav's state again.
//
// Rules: main thread only; one call per object.

#include <string_view>

#include "core/network/transport/EmptyResponse.h"
#include "core/network/transport/GenericRequest.h"
#include "features/leagues/myrudevav/MyRudevavDrawResponse.h"

namespace features::leagues::MyRudevav {

class DrawRequest : public core::network::GenericRequest<InitResponse> {
public:
    explicit DrawRequest(std::string_view path);

protected:
    void HandleResponse(InitResponse& response) override;
};

class InitRequest : public DrawRequest {
public:
    static constexpr std::string_view Path = "my-rudevav/rudevav/draw/init";
    InitRequest() : DrawRequest(Path) {}
};

class SpinRequest : public DrawRequest {
public:
    static constexpr std::string_view Path = "my-rudevav/rudevav/draw/spin";
    SpinRequest() : DrawRequest(Path) {}
};

class PayoutRequest : public core::network::GenericRequest<core::network::EmptyResponse> {
public:
    explicit PayoutRequest(std::string_view path);

protected:
    void HandleResponse(core::network::EmptyResponse& response) override;
};

class CollectRequest : public PayoutRequest {
public:
    static constexpr std::string_view Path = "my-rudevav/payout/collectChips";
    CollectRequest() : PayoutRequest(Path) {}
};

class CollectSolatiumRequest : public PayoutRequest {
public:
    static constexpr std::string_view Path = "my-rudevav/payout/collectSolatium";
    CollectSolatiumRequest() : PayoutRequest(Path) {}
};

}  // namespace features::leagues::MyRudevav
