// The avatar data cache on the API test fixture: batching, shared waits, unknown players,
// failed requests, relative picture addresses and listeners that throw.

#include "core/data/AvatarDataCache.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "core/network/ApiFixture.h"

namespace core::data {
namespace {

namespace json = foundation::json;
using AvatarMap = AvatarDataCache::AvatarMap;

// "id=name" per entry, "id=-" for an unknown player.
std::string Describe(const AvatarMap& avatars) {
    std::string text;
    for (const auto& [id, data] : avatars) {
        text += (text.empty() ? "" : " ") + id + "=" + (data ? data->Name : "-");
    }
    return text;
}

// The cache is static, so it is reset before and after each test. What it does is read from four
// records: requests in sent, and callbacks, changes and traces below.
class AvatarDataCacheTest : public apitest::ApiTest {
protected:
    AvatarDataCacheTest() {
        AvatarDataCache::ResetForTesting();
        AvatarDataCache::SetWebCdnProvider([] { return std::string("https://web.test"); });
        // The hook holds this, so the destructor has to clear it; a later trace would otherwise
        // write into a destroyed fixture.
        foundation::Log::BugsnagTraceImpl = [this](const std::string& type,
                                                   const std::string& description) {
            traces.push_back(type + " | " + description);
        };
    }
    ~AvatarDataCacheTest() override {
        AvatarDataCache::ResetForTesting();
        foundation::Log::BugsnagTraceImpl = {};
    }

    AvatarDataCache::Callback Record(std::string name) {
        return [this, name](const AvatarMap& avatars) {
            callbacks.push_back(name + ": " + Describe(avatars));
        };
    }
    // The ids the n-th request asked for.
    std::string RequestedIds(std::size_t n) {
        return json::Value::Parse(sent.at(n).body)["userIds"].Dump();
    }
    // Answers the oldest request and steps until its ids have left the loading set.
    void AnswerAndSettle(const std::string& body) {
        // Counted before the answer, so the wait ends as soon as the set shrinks: with a and b
        // loading, from 2 to 1. At least one id must be loading, since no size is below 0. A
        // failed assertion leaves only this helper, not the calling test.
        const auto loading = AvatarDataCache::LoadingIDs().size();
        AnswerJson(body);
        ASSERT_TRUE(
            loop.RunUntil([&] { return AvatarDataCache::LoadingIDs().size() < loading; }, 1.0));
    }
    // Before :: only types and namespaces are looked up, so Avatar::AvatarData is found although
    // this function is named Avatar too. Id stays unset, because AddOrReplace gets the id as an
    // argument.
    static std::shared_ptr<Avatar::AvatarData> Avatar(std::string name, std::string url = {}) {
        auto data = std::make_shared<Avatar::AvatarData>();
        data->Name = std::move(name);
        data->AvatarUrl = std::move(url);
        return data;
    }

    std::vector<std::string> callbacks;
    std::vector<std::string> changes;
    std::vector<std::string> traces;
    // Declared after changes, so it unsubscribes before that vector is destroyed. It also
    // subscribes before the constructor body runs, and therefore relies on ResetForTesting leaving
    // subscribers in place.
    platform::engine::Subscription changed = AvatarDataCache::AvatarDataChanged.SubscribeScoped(
        [this](const std::vector<std::string>& ids) {
            std::string text;
            for (const auto& id : ids) {
                text += (text.empty() ? "" : ",") + id;
            }
            changes.push_back(text);
        });
};

TEST_F(AvatarDataCacheTest, AnEmptySetIsCalledBackAtOnce) {
    AvatarDataCache::Load({}, Record("empty"));
    // An empty id does not count, which leaves an empty set: called back inside Load, with no
    // request and no waiting registration.
    AvatarDataCache::Load({""}, Record("no id"));
    EXPECT_EQ(callbacks, (std::vector<std::string>{"empty: ", "no id: "}));
    EXPECT_TRUE(sent.empty());
    EXPECT_EQ(AvatarDataCache::WaitingSetCount(), 0u);
}

TEST_F(AvatarDataCacheTest, OnlyMissingIdsAreRequestedAndUnknownOnesCachedAsNone) {
    AvatarDataCache::AddOrReplace("a", Avatar("Anna"));
    EXPECT_EQ(changes, (std::vector<std::string>{"a"}));
    AvatarDataCache::Load({"a", "b"}, Record("list"));
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].url, "https://api.test.invalid/users/avatar-data/get");
    EXPECT_EQ(RequestedIds(0), R"(["b"])");
    EXPECT_TRUE(callbacks.empty());
    EXPECT_EQ(AvatarDataCache::LoadingIDs(), (AvatarDataCache::IdSet{"b"}));

    // The answer lacks b and brings x instead: b is cached as a null entry, x is ignored.
    AnswerAndSettle(R"({"status":200,"avatarData":{"x":{"_id":"x","name":"Other"}}})");
    EXPECT_EQ(callbacks, (std::vector<std::string>{"list: a=Anna b=-"}));
    EXPECT_EQ(changes, (std::vector<std::string>{"a", "b"}));
    // Starts non-null, so that the null seen afterwards must come from TryGet. True with a null
    // entry means asked for and unknown; false means not cached.
    AvatarDataCache::AvatarPtr entry = Avatar("not replaced");
    EXPECT_TRUE(AvatarDataCache::TryGet("b", entry));
    EXPECT_EQ(entry, nullptr);
    EXPECT_FALSE(AvatarDataCache::TryGet("x", entry)) << "only requested ids are cached";
    EXPECT_TRUE(AvatarDataCache::LoadingIDs().empty());
}

TEST_F(AvatarDataCacheTest, IdsInFlightAreNeverRequestedTwice) {
    AvatarDataCache::Load({"a"}, Record("first"));
    AvatarDataCache::Load({"a"}, Record("second"));
    // Sends only b but waits for a as well, so the first answer must not call it back.
    AvatarDataCache::Load({"a", "b"}, Record("pair"));
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(RequestedIds(0), R"(["a"])");
    EXPECT_EQ(RequestedIds(1), R"(["b"])") << "a is already being loaded";
    EXPECT_EQ(AvatarDataCache::WaitingSetCount(), 2u) << "equal sets share one registration";

    AnswerAndSettle(R"({"status":200,"avatarData":{"a":{"_id":"a","name":"Anna",
        "league":{"division":3},"cosmetics":[{"itemSlug":"hat-1","group":2,"status":"active"}]}}})");
    EXPECT_EQ(callbacks, (std::vector<std::string>{"first: a=Anna", "second: a=Anna"}));
    AnswerAndSettle(R"({"status":200,"avatarData":{"b":{"_id":"b","name":"Ben"}}})");
    EXPECT_EQ(callbacks.back(), "pair: a=Anna b=Ben");
    EXPECT_EQ(callbacks.size(), 3u);

    AvatarDataCache::AvatarPtr anna;
    ASSERT_TRUE(AvatarDataCache::TryGet("a", anna));
    EXPECT_EQ(anna->Id, "a");
    EXPECT_EQ(anna->League.Division, 3);
    ASSERT_EQ(anna->Cosmetics.size(), 1u);
    EXPECT_EQ(anna->Cosmetics[0].ItemSlug, "hat-1");
    EXPECT_TRUE(anna->Cosmetics[0].Equipped());

    AvatarDataCache::Load({"a", "b"}, Record("cached"));
    EXPECT_EQ(callbacks.back(), "cached: a=Anna b=Ben");
    EXPECT_EQ(sent.size(), 2u) << "a cached set sends nothing";
}

TEST_F(AvatarDataCacheTest, AFailedRequestCachesNothingAndItsCallbacksWait) {
    AvatarDataCache::Load({"a"}, Record("early"));
    // The failure frees the id for a new request but keeps the waiting registration. No repeat is
    // sent by itself; the next Load for a does that, and its answer serves both callbacks in
    // order.
    AnswerAndSettle(R"({"status":500,"errors":[{"code":1,"message":"down"}]})");
    EXPECT_TRUE(Logged("GetAvatarDataRequest() failed (1 users)."));
    EXPECT_TRUE(callbacks.empty());
    // Listeners hear of a although nothing was cached, so the event alone does not prove that data
    // is there.
    EXPECT_EQ(changes, (std::vector<std::string>{"a"})) << "raised in every case";
    AvatarDataCache::AvatarPtr entry;
    EXPECT_FALSE(AvatarDataCache::TryGet("a", entry));
    EXPECT_TRUE(AvatarDataCache::LoadingIDs().empty());
    EXPECT_EQ(AvatarDataCache::WaitingSetCount(), 1u);

    AvatarDataCache::Load({"a"}, Record("later"));
    ASSERT_EQ(sent.size(), 2u);
    AnswerAndSettle(R"({"status":200,"avatarData":{"a":{"_id":"a","name":"Anna"}}})");
    EXPECT_EQ(callbacks, (std::vector<std::string>{"early: a=Anna", "later: a=Anna"}));
}

TEST_F(AvatarDataCacheTest, UpdateRequestsCachedIdsAgain) {
    AvatarDataCache::AddOrReplace("a", Avatar("Old"));
    // Load would answer from the cache here and send nothing; Update asks again and calls back
    // with the new entry.
    AvatarDataCache::Update({"a"}, Record("update"));
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(RequestedIds(0), R"(["a"])");
    AnswerAndSettle(R"({"status":200,"avatarData":{"a":{"_id":"a","name":"New"}}})");
    EXPECT_EQ(callbacks, (std::vector<std::string>{"update: a=New"}));
}

TEST_F(AvatarDataCacheTest, AnswersWithoutTheMapCacheEveryIdAsNone) {
    struct Case {
        const char* body;
        bool memberError;
    };
    int n = 0;
    // The first two bodies differ by one space: an empty array written exactly as "avatarData":[]
    // passes without an error line, while with the space it is logged. The id ends as unknown in
    // all three cases.
    for (const auto& c : {
             Case{R"({"status":200,"avatarData":[]})", false},
             Case{R"({"status":200,"avatarData": []})", true},
             Case{R"({"status":200})", false},
         }) {
        // A fresh id each time, as one already cached as none would send no request.
        const std::string id = "u" + std::to_string(n++);
        lines.clear();
        AvatarDataCache::Load({id}, Record(id));
        AnswerAndSettle(c.body);
        EXPECT_EQ(callbacks.back(), id + ": " + id + "=-") << c.body;
        EXPECT_EQ(Logged("Property 'avatarData'"), c.memberError)
            << c.body << "\n"
            << ::testing::PrintToString(lines);
    }
}

TEST_F(AvatarDataCacheTest, RelativePictureAddressesGetTheWebHost) {
    struct Case {
        const char* stored;
        const char* read;
    };
    // Host and path are joined by exactly one slash, whether or not the stored address begins with
    // one; absolute and empty addresses stay as they are.
    for (const auto& c : {
             Case{"avatars/1.png", "https://web.test/avatars/1.png"},
             Case{"/avatars/2.png", "https://web.test/avatars/2.png"},
             Case{"https://cdn.test/3.png", "https://cdn.test/3.png"},
             Case{"", ""},
         }) {
        AvatarDataCache::AddOrReplace("p", Avatar("P", c.stored));
        AvatarDataCache::AvatarPtr entry;
        ASSERT_TRUE(AvatarDataCache::TryGet("p", entry));
        EXPECT_EQ(entry->AvatarUrl, c.read) << c.stored;
    }
    // Fetched entries get the host just like added ones. The callback may be empty when only the
    // caching is wanted.
    AvatarDataCache::Load({"q"}, {});
    AnswerAndSettle(R"({"status":200,"avatarData":{"q":{"_id":"q","avatarUrl":"q.png"}}})");
    AvatarDataCache::AvatarPtr q;
    ASSERT_TRUE(AvatarDataCache::TryGet("q", q));
    EXPECT_EQ(q->AvatarUrl, "https://web.test/q.png");
}

TEST_F(AvatarDataCacheTest, ThrowingListenersAndCallbacksAreCaught) {
    auto throwing = AvatarDataCache::AvatarDataChanged.SubscribeScoped(
        [](const std::vector<std::string>&) { throw std::runtime_error("listener broke"); });
    AvatarDataCache::Load({"a"}, [](const AvatarMap&) { throw std::runtime_error("cb broke"); });
    // Same set as the throwing callback and registered after it, so it shows that one failure does
    // not stop the next.
    AvatarDataCache::Load({"a"}, Record("next"));
    AnswerAndSettle(R"({"status":200,"avatarData":{"a":{"_id":"a","name":"Anna"}}})");
    EXPECT_EQ(callbacks, (std::vector<std::string>{"next: a=Anna"}));
    // The listener's trace comes first: the change event is raised before the callbacks run.
    EXPECT_EQ(traces, (std::vector<std::string>{
                          "Avatar loading error | Error while invoking AvatarChangedEvent: "
                          "listener broke",
                          "Avatar loading error | Error while avatar callback invoke: cb broke",
                      }));
    // Ids must leave the loading set in spite of the throws; one left there would not be requested
    // again.
    EXPECT_TRUE(AvatarDataCache::LoadingIDs().empty());
}

TEST_F(AvatarDataCacheTest, AnEntryNeedsAnId) {
    // Refused with a log line: nothing is cached and no change event is raised.
    AvatarDataCache::AddOrReplace("", Avatar("Nobody"));
    EXPECT_TRUE(Logged("AddOrReplaceInternal id is not set"));
    EXPECT_TRUE(AvatarDataCache::CachedAvatars().empty());
    EXPECT_TRUE(changes.empty());
}

}  // namespace
}  // namespace core::data
