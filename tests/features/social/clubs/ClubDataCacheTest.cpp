// The public club-data cache: what it asks for, when it calls back, null entries, failures,
// the empty id and a load cut by the request manager going away.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "features/social/clubs/ClubsFixture.h"

namespace clubstest {
namespace {

using Clubs::ClubDataCache;

// Drives the club-data cache through its static calls and checks it against the requests the
// fixture records. A test passes ids and a named callback to Load or Update, reads the ids asked
// for from the sent body, then answers the exchanges in the order they were sent. Each callback
// adds one line to a shared list, so its order and content show when a set completed and what it
// got. Ids the answer leaves out become null entries, while a failed load leaves no entry at all.
class ClubDataCacheTest : public ClubsTest {
protected:
    // A callback that notes its name and the ids it got.
    ClubDataCache::Callback Note(const std::string& name) {
        // The name is captured by value because the callback may run long after Note has returned.
        return [this, name](const ClubDataCache::ClubMap& clubs) {
            std::string entry = name + ":";
            for (const auto& [id, data] : clubs) {
                // "null" marks an id that is known to have no club; an id that was dropped does
                // not appear in the line at all.
                entry += " " + id + "=" + (data ? data->Name : "null");
            }
            called.push_back(entry);
        };
    }
    std::vector<std::string> AskedIds(std::size_t i) const {
        std::vector<std::string> ids;
        const auto body = Body(i);
        for (std::size_t k = 0; k < body["clubIds"].Size(); ++k) {
            ids.push_back(body["clubIds"].At(k).AsString());
        }
        return ids;
    }
    static std::string Clubs(const std::vector<std::string>& ids) {
        std::string list = "[";
        for (const auto& id : ids) {
            // The list starts as "[", so a size above 1 means an entry is already there and a
            // comma is due. Ids {"a", "b"} give two objects named N-a and N-b.
            list += std::string(list.size() > 1 ? "," : "") + R"({"ClubId": ")" + id +
                    R"(", "Name": "N-)" + id + R"(", "UserTotal": 20, "UserCurrent": 3})";
        }
        return DataAnswer(list + "]");
    }
    std::vector<std::string> called;
};

TEST_F(ClubDataCacheTest, LoadsOnlyWhatIsNeitherKnownNorOnItsWay) {
    ClubDataCache::Load({}, Note("empty"));
    EXPECT_EQ(called, std::vector<std::string>{"empty:"});
    EXPECT_TRUE(sent.empty());

    ClubDataCache::Load({"a", "b"}, Note("first"));
    ClubDataCache::Load({"b", "a"}, Note("same set"));
    // "b" is already on its way, so only "c" is asked for, yet the callback has to wait for both
    // answers.
    ClubDataCache::Load({"b", "c"}, Note("overlap"));
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(Path(0), "clubs/clubs/public/get");
    EXPECT_EQ(AskedIds(0), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(AskedIds(1), std::vector<std::string>{"c"});
    // Three callbacks make two sets: {a, b} in either order counts once, {b, c} is the other.
    EXPECT_EQ(ClubDataCache::WaitingSetCount(), 2u);

    std::vector<std::vector<std::string>> changed;
    auto s = ClubDataCache::ClubDataChanged.SubscribeScoped(
        [&](const std::vector<std::string>& ids) { changed.push_back(ids); });
    AnswerNext(Clubs({"b"}));  // "a" is unknown to the backend
    EXPECT_EQ(called, (std::vector<std::string>{"empty:", "first: a=null b=N-b",
                                                "same set: a=null b=N-b"}));
    AnswerNext(Clubs({"c"}));
    EXPECT_EQ(called.back(), "overlap: b=N-b c=N-c");
    // One event per answer, listing the ids asked for, so "a" is reported though its entry is
    // null.
    EXPECT_EQ(changed, (std::vector<std::vector<std::string>>{{"a", "b"}, {"c"}}));
    EXPECT_TRUE(ClubDataCache::LoadingIDs().empty());

    ClubDataCache::ClubPtr data;
    // True with a null pointer means "asked and not there"; false means nothing is known about the
    // id.
    EXPECT_TRUE(ClubDataCache::TryGet("a", data));
    EXPECT_EQ(data, nullptr);
    EXPECT_FALSE(ClubDataCache::TryGet("zzz", data));
    ClubDataCache::Load({"a", "c", ""}, Note("cached"));
    EXPECT_EQ(called.back(), "cached: a=null c=N-c");
    EXPECT_EQ(sent.size(), 2u);
}

TEST_F(ClubDataCacheTest, AFailedLoadCachesNothingAndALaterLoadAsksAgain) {
    ClubDataCache::Load({"a", "b"}, Note("waiting"));
    AnswerNext(R"({"status": 500})", 500);
    EXPECT_TRUE(called.empty());
    EXPECT_TRUE(Logged("GetClubDataRequest() failed (2 clubs)."));
    ClubDataCache::ClubPtr data;
    EXPECT_FALSE(ClubDataCache::TryGet("a", data));
    EXPECT_TRUE(ClubDataCache::LoadingIDs().empty());

    ClubDataCache::Load({"a"}, Note("again"));
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(AskedIds(1), std::vector<std::string>{"a"});
    AnswerNext(Clubs({"a"}));
    EXPECT_EQ(called, std::vector<std::string>{"again: a=N-a"});
    // "a" is known by now, so this answer completes the old set {a, b} as well as the new set {b}.
    ClubDataCache::Load({"b"}, Note("b"));
    AnswerNext(Clubs({"b"}));
    // The set of the failed load completes with the later loads, first registered first.
    EXPECT_EQ(called,
              (std::vector<std::string>{"again: a=N-a", "waiting: a=N-a b=N-b", "b: b=N-b"}));
    // Update asks even for cached ids, and "b", missing from the answer, turns from N-b into null.
    ClubDataCache::Update({"a", "b"}, Note("update"));
    ASSERT_EQ(sent.size(), 4u);
    EXPECT_EQ(AskedIds(3), (std::vector<std::string>{"a", "b"}));
    AnswerNext(Clubs({"a"}));
    EXPECT_EQ(called.back(), "update: a=N-a b=null");
}

TEST_F(ClubDataCacheTest, TheEmptyIdIsDroppedAndAddOrReplaceRaisesOnlyTheChange) {
    ClubDataCache::Load({""}, Note("only empty"));
    EXPECT_EQ(called, std::vector<std::string>{"only empty:"});
    EXPECT_EQ(ClubDataCache::WaitingSetCount(), 0u);
    std::vector<std::vector<std::string>> changed;
    auto s = ClubDataCache::ClubDataChanged.SubscribeScoped(
        [&](const std::vector<std::string>& ids) { changed.push_back(ids); });
    ClubDataCache::Load({"x"}, Note("x"));
    auto entry = std::make_shared<Clubs::PublicGetResponse::PublicClubData>();
    entry->Name = "Added";
    // The load of "x" is still on its way here; its answer later replaces "Added" with N-x.
    ClubDataCache::AddOrReplace("x", entry);
    EXPECT_EQ(changed, std::vector<std::vector<std::string>>{{"x"}});
    EXPECT_EQ(called.size(), 1u);  // waiting callbacks wait for a load
    AnswerNext(Clubs({"x"}));
    EXPECT_EQ(called.back(), "x: x=N-x");
}

TEST_F(ClubDataCacheTest, ALoadCutByTheRequestManagerGoingAwayCountsAsFailed) {
    ClubDataCache::Load({"a"}, Note("cut"));
    ASSERT_EQ(sent.size(), 1u);
    // A reload drops the request manager and the exchange it had on its way.
    api.reset();
    // With the exchange gone no answer can arrive, so the load has to end by itself within the
    // next frames.
    pending.clear();
    loop.RunFrames(5);
    EXPECT_TRUE(called.empty());
    EXPECT_TRUE(Logged("GetClubDataRequest() failed (1 clubs)."));
    EXPECT_TRUE(ClubDataCache::LoadingIDs().empty());
    ClubDataCache::ClubPtr data;
    EXPECT_FALSE(ClubDataCache::TryGet("a", data));
}

}  // namespace
}  // namespace clubstest
