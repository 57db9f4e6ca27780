// The collect call: its path and session, the session reload only after an accepted answer, and
// the callback told whether the chips were granted.

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "core/network/ApiFixture.h"
#include "features/shop/bailout/BailoutFeature.h"
#include "foundation/json/JsonValue.h"

namespace collectbailouttest {
namespace {

using features::shop::Bailout::Feature;

// The session reload is replaced by a recorder that stores the force flag of each request, so a
// test sees both whether and how a reload was asked for. A case sends the collect, runs frames
// until the call is in sent, answers it, and then compares the callback's value with the recorded
// reloads.
class CollectBailoutTest : public apitest::ApiTest {
protected:
    CollectBailoutTest() {
        Feature::Services services;
        services.reloadSession = [this](bool force) { reloadsAsked.push_back(force); };
        Feature::SetServices(std::move(services));
    }
    ~CollectBailoutTest() override { Feature::SetServices({}); }

    std::vector<bool> reloadsAsked;
};

// A grant needs both levels to agree: the second case has HTTP status 200 but 400 in the body and
// counts as refused.
TEST_F(CollectBailoutTest, OnlyAGrantedCollectReloadsTheSessionAndTheCallbackKnowsWhich) {
    struct Case {
        int httpStatus;
        std::string body;
        bool collected;
    };
    const std::vector<Case> cases = {
        {200, R"({"status": 200})", true},
        {200, R"({"status": 400, "errors": [{"code": 400, "message": "No bail-out"}]})", false},
        {500, R"({"status": 500})", false},
    };
    for (const auto& c : cases) {
        reloadsAsked.clear();
        // Optional, so that a callback told false differs from one that was not called.
        std::optional<bool> told;
        Feature::SendCollectBailoutRequest([&](bool collected) { told = collected; }).Forget();
        loop.RunFrames(2);
        ASSERT_FALSE(sent.empty());
        EXPECT_TRUE(sent.back().url.ends_with("/bailout2/collect"));
        EXPECT_TRUE(foundation::json::Value::Parse(sent.back().body)["sessionId"].IsString());
        AnswerJson(c.body, c.httpStatus);
        loop.RunFrames(3);
        ASSERT_TRUE(told.has_value()) << c.body;
        EXPECT_EQ(*told, c.collected) << c.body;
        // A grant asks for exactly one reload, unforced; a refusal leaves the list empty.
        EXPECT_EQ(reloadsAsked, c.collected ? std::vector<bool>{false} : std::vector<bool>{})
            << c.body;
    }
}

}  // namespace
}  // namespace collectbailouttest
