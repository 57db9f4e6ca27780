// The parameter bag of scenes: construction, exact-type reads and the log form that never
// shows an object's content.

#include "foundation/SceneParameter.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "core/CoreTestSupport.h"
#include "foundation/extensions/TypedReads.h"

namespace scenestest {
namespace {

using foundation::SceneParameter;
namespace ExtensionMethods = foundation::ExtensionMethods;

// Recognisable text inside a stored object. The log-form test searches for it to prove that an
// object's content stays out of the log.
struct Session {
    std::string token = "secret-token";
};

// An empty key drops its value too: SceneParameter("", 5) counts 0 pairs, the same as a bag built
// with no arguments.
TEST(SceneParameterTest, FirstPairIsLeftOutForAnEmptyKey) {
    EXPECT_EQ(SceneParameter().Count(), 0u);
    EXPECT_EQ(SceneParameter("", 5).Count(), 0u);
    SceneParameter one("layout", std::string("wide"));
    EXPECT_EQ(one.Count(), 1u);
    EXPECT_TRUE(one.ContainsKey("layout"));
    // Add refuses a key that is already present, whatever the type of the new value: "layout"
    // holds text, and the int is still rejected.
    EXPECT_THROW(one.Add("layout", 1), std::invalid_argument);
}

TEST(SceneParameterTest, ReadsAskForTheExactStoredType) {
    coretest::LogCapture log;
    SceneParameter parameters("userDefinedBet", std::int64_t{500});
    parameters.Add("count", 3);
    // A literal is stored as std::string, so the read into url below is an exact match.
    parameters.Add("url", "https://example.test/a");
    parameters.Add("session", std::make_shared<Session>());
    parameters.Add("none", nullptr);

    struct Case {
        const char* key;
        std::function<bool()> read;
        bool found;
        // Whether the read logs a warning. A stored value of another type logs one; an absent key
        // or a stored nullptr fails silently.
        bool warns;
    };
    std::int64_t bet = 0;
    int count = 0;
    std::string url;
    std::shared_ptr<Session> session;
    // Starts at 7 so that the 0 checked at the end shows a failed read overwrote it. The three
    // failing cases share it.
    int wrong = 7;
    const Case cases[] = {
        {"64-bit",
         [&] { return ExtensionMethods::TryGetValueAs(parameters, "userDefinedBet", bet); }, true,
         false},
        {"int", [&] { return ExtensionMethods::TryGetValueAs(parameters, "count", count); }, true,
         false},
        {"text literal", [&] { return ExtensionMethods::TryGetValueAs(parameters, "url", url); },
         true, false},
        {"object", [&] { return ExtensionMethods::TryGetValueAs(parameters, "session", session); },
         true, false},
        {"64-bit read as int",
         [&] { return ExtensionMethods::TryGetValueAs(parameters, "userDefinedBet", wrong); },
         false, true},
        {"absent", [&] { return ExtensionMethods::TryGetValueAs(parameters, "game", wrong); },
         false, false},
        {"none", [&] { return ExtensionMethods::TryGetValueAs(parameters, "none", wrong); }, false,
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        // Empties the log so that the count below covers this read alone.
        log.Take();
        // The read also fills the local it captured, which is checked after the loop.
        EXPECT_EQ(c.read(), c.found);
        EXPECT_EQ(log.Texts(platform::engine::LogLevel::Warning).size(), c.warns ? 1u : 0u);
    }
    EXPECT_EQ(bet, 500);
    EXPECT_EQ(count, 3);
    EXPECT_EQ(url, "https://example.test/a");
    ASSERT_NE(session, nullptr);
    EXPECT_EQ(wrong, 0);  // a failed read leaves the default
}

TEST(SceneParameterTest, LogFormShowsPlainValuesAndOnlyTheTypeOfObjects) {
    SceneParameter parameters;
    parameters.Add("bet", std::int64_t{500});
    parameters.Add("ratio", 1.5);
    parameters.Add("show", true);
    parameters.Add("layout", "wide");
    parameters.Add("none", nullptr);
    parameters.Add("session", std::make_shared<Session>());
    const std::string text = parameters.ToJsonText();
    // Pairs come out sorted by key, not in the order they were added: "show" was added third and
    // is printed last. Numbers and bools are quoted like text, while nullptr becomes a bare null.
    EXPECT_EQ(text, R"({"bet":"500","layout":"wide","none":null,"ratio":"1.5",)"
                    R"("session":"std::shared_ptr<scenestest::(anonymous namespace)::Session>",)"
                    R"("show":"true"})");
    EXPECT_EQ(text.find("secret-token"), std::string::npos);
    EXPECT_EQ(SceneParameter().ToJsonText(), "{}");
}

}  // namespace
}  // namespace scenestest
