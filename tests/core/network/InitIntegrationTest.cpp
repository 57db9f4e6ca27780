/*
 * Runs the init request end to end against a simulated backend, with the manager's exchanges going
 * to the simulator instead of being answered by the test. The first start has no device id, takes
 * the one the server assigns and stores it in the fixture; the provider then feeds it into the
 * second request. The simulator's log shows what was really sent.
 */
#include <gtest/gtest.h>

#include "core/network/requests/session/InitRequest.h"
#include "core/network/transport/ApiManager.h"
#include "foundation/json/JsonValue.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Loop.h"
#include "support/BackendSim.h"

namespace {

using namespace core::network;
namespace json = foundation::json;

class InitAgainstEmulator : public ::testing::Test {
protected:
    InitAgainstEmulator() {
        ApiManager::Services services;
        services.apiServiceUrl = [this] { return sim.BaseUrl(); };
        services.translate = [](const std::string& key) { return key; };
        services.showError = [](const std::string&, std::function<void()>, const std::string&) {};
        api = std::make_unique<ApiManager>(std::move(services));
        // An empty id is reported as missing, so that the body leaves the key out instead of
        // sending an empty value.
        RequestContext::SetDeviceIdProvider([this]() -> std::optional<std::string> {
            if (deviceId.empty()) {
                return std::nullopt;
            }
            return deviceId;
        });
    }
    ~InitAgainstEmulator() override {
        api.reset();
        // The provider captures this and would outlive the fixture if it were not cleared.
        RequestContext::SetDeviceIdProvider({});
    }

    // Declared first and so destroyed last, after the loop and the manager that talk to it.
    testsupport::BackendSim sim;
    // Real time, as answers arrive over a real connection and not on a test's command.
    platform::engine::SteadyClock clock;
    platform::engine::Loop loop{clock};
    std::unique_ptr<ApiManager> api;
    std::string deviceId;
};

TEST_F(InitAgainstEmulator, FirstStartGetsADeviceIdThatLaterRequestsCarry) {
    Init::InitTargets targets;
    std::string cdnUrl;
    targets.setCdnUrl = [&](std::string url) { cdnUrl = std::move(url); };
    targets.setDeviceId = [&](std::string id) { deviceId = std::move(id); };
    Init::InitFacts facts{"", "de_DE", "windows", "1.0.0", "de", ""};
    auto init = std::make_shared<Init::InitRequest>(std::nullopt, facts, targets);
    auto task = init->RequestAsync();
    // The limit of 10 seconds keeps a silent backend from hanging the run.
    ASSERT_TRUE(loop.RunUntil([&] { return task.IsCompleted(); }, 10));
    ASSERT_NE(task.Result(), nullptr) << (init->Error() ? init->Error()->Message : "");
    EXPECT_FALSE(deviceId.empty());
    EXPECT_EQ(cdnUrl, "https://127.0.0.1:" + std::to_string(sim.Port()) + "/cdn");

    // Passes no targets at all: the answer has to be accepted even when nobody wants its parts
    // applied.
    auto again = std::make_shared<Init::InitRequest>(std::nullopt, facts, Init::InitTargets{});
    auto second = again->RequestAsync();
    ASSERT_TRUE(loop.RunUntil([&] { return second.IsCompleted(); }, 10));
    ASSERT_NE(second.Result(), nullptr);
    EXPECT_EQ(second.Result()->DeviceId, deviceId);

    // Exactly two entries also prove that neither start was sent twice.
    auto log = json::Value::Parse(sim.Log());
    ASSERT_EQ(log.Size(), 2u);
    EXPECT_FALSE(log.At(0)["json"].Has("deviceId"));
    EXPECT_FALSE(log.At(0)["json"].Has("sessionId"));
    EXPECT_EQ(log.At(1)["json"]["deviceId"].AsString(), deviceId);
}

}  // namespace
