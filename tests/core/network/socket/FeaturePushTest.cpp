// The push seam of the features: the one envelope reader of a payload, and a feature's
// listener on the main socket that ends with the feature.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "MainSocketFixture.h"
#include "core/feature/BaseFeature.h"
#include "core/feature/FeatureServices.h"
#include "core/network/socket/PushEnvelope.h"
#include "foundation/json/JsonValue.h"

namespace sockettest {
namespace {

namespace json = foundation::json;
using core::network::PushEnvelope;

// Checks how PushEnvelope reads the payload of a message, and how a feature's push listener lives
// and ends with the feature. The first test reads literal JSON without a socket. The others let a
// Listener feature register one key on the fixture's socket, push a message through the scripted
// server and run a frame before looking at the result. The feature gets its socket from the shared
// feature services, so these must be set before it listens and are cleared when the test ends.
TEST(PushEnvelope, ReadsEveryShapeOfPayload) {
    struct Case {
        const char* message;
        // Empty when no payload is expected; a missing and a null payload are then told apart by
        // the problem text alone.
        std::optional<std::string> payload;  // its JSON text
        const char* problem;
    };
    // Text that holds a JSON object or array is unpacked: " [1,2]" becomes [1,2]. Text that does
    // not parse, such as "{broken", stays a string without counting as a problem.
    for (const auto& c : {
             Case{R"({"type":"x"})", std::nullopt, "no payload"},
             Case{R"({"payload":null})", std::nullopt, "a null payload"},
             Case{R"({"payload":{"a":1}})", R"({"a":1})", ""},
             Case{R"({"Payload":{"a":1}})", R"({"a":1})", ""},
             Case{R"({"payload":"{\"a\":1}"})", R"({"a":1})", ""},
             Case{R"({"payload":" [1,2]"})", "[1,2]", ""},
             Case{R"({"payload":"{broken"})", R"("{broken")", ""},
             Case{R"({"payload":"done"})", R"("done")", ""},
             Case{R"({"payload":7})", "7", ""},
             Case{R"([1])", std::nullopt, "not an object"},
         }) {
        const auto envelope = PushEnvelope::Read(json::Value::Parse(c.message));
        ASSERT_EQ(envelope.Payload().has_value(), c.payload.has_value()) << c.message;
        if (c.payload) {
            EXPECT_EQ(envelope.Payload()->Dump(), *c.payload) << c.message;
        }
        EXPECT_EQ(envelope.Problem(), c.problem) << c.message;
        // For [1,2], "done" and 7 there is a payload but no object payload.
        EXPECT_EQ(envelope.ObjectPayload().has_value(),
                  envelope.Payload() && envelope.Payload()->IsObject())
            << c.message;
    }
}

// A feature that records the payloads of one key.
class Listener : public core::feature::BaseFeature<Listener> {
public:
    std::vector<std::string> seen;

    void Listen(const std::string& key) {
        // The handler captures this, so the registration must not outlive the feature.
        ListenToPush(key, [this](const json::Value& message) {
            seen.push_back(PushEnvelope::Read(message).PayloadOrNull().ToText());
        });
    }
    void Stop(const std::string& key) { StopListeningToPush(key); }

protected:
    platform::engine::Task<void> InitializeAsync() override {
        return platform::engine::Task<void>::Completed();
    }
};

class FeaturePushTest : public MainSocketTest {
protected:
    static constexpr const char* Key = "_user_sample";
    static constexpr const char* Message = R"({"target":"user","type":"sample","payload":"hi"})";

    FeaturePushTest() {
        core::feature::FeatureServices services;
        services.mainSocket = [this] { return &socket; };
        core::feature::SetServices(std::move(services));
    }
    // Runs before the fixture's socket is destroyed, so the services never hand out a dead one.
    ~FeaturePushTest() override { core::feature::SetServices({}); }

    void SetUp() override {
        Open();
        listener.Listen(Key);
    }

    // The object owns the feature, so this reference is dead once the object is destroyed. It is
    // created before the constructor body sets the services, which is why listening waits for
    // SetUp.
    Listener& listener = platform::engine::Object::Create("Sample").AddComponent<Listener>();
};

TEST_F(FeaturePushTest, APushOfTheKeyReachesTheListeningFeature) {
    Push(Message);
    loop.RunFrames(1);

    EXPECT_EQ(listener.seen, std::vector<std::string>{"hi"});
}

TEST_F(FeaturePushTest, TheListenerGoesWithTheFeature) {
    platform::engine::Object::Destroy(listener.GetObject());
    loop.RunFrames(1);

    EXPECT_FALSE(socket.Parser().HasParser(Key));
}

TEST_F(FeaturePushTest, APushAfterStopReachesNobody) {
    auto& seen = listener.seen;
    listener.Stop(Key);
    Push(Message);
    loop.RunFrames(1);

    EXPECT_TRUE(seen.empty());
    // The key itself is unregistered; the handler is not merely silent.
    EXPECT_FALSE(socket.Parser().HasParser(Key));
}

}  // namespace
}  // namespace sockettest
