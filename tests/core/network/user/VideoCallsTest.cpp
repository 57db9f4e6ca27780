/*
 * Checks the video and ad reward requests from both ends: the JSON they send and the typed answers
 * read back. Apart from the first test, which inspects request objects without sending them, each
 * test passes Request a callback that stores its result in a local, feeds a reply through
 * AnswerJson and then reads that local. The callbacks capture by reference, so the reply has to
 * arrive while the test body is still running.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/data/RewardHelper.h"
#include "core/network/ApiFixture.h"
#include "core/network/requests/video/AdRewardRequest.h"
#include "core/network/requests/video/VideoRequests.h"

namespace apitest {
namespace {

// The closing brace is left off so that a case can append its own fields, each starting with a
// comma, before the test adds "}".
constexpr const char* kVideoCallsTestEnvelope =
    R"({"deviceId":"device-1","sessionId":"session-abcdef123456")";

TEST_F(ApiTest, VideoCallsCarryTheSessionAndTheirFields) {
    struct Case {
        std::shared_ptr<BaseRequest> request;
        const char* path;
        const char* fields;
    };
    const std::vector<Case> cases{
        {std::make_shared<VideoBookableRequest>(), "/video/bookable", ""},
        {std::make_shared<VideoBookRequest>(), "/video/book", ""},
        {std::make_shared<VideoBookRandomRequest>(), "/video/bookRandom",
         R"(,"provider":"rewarded-video")"},
        {std::make_shared<AdRewardRequest>(), "/video/rewardList", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(c.request->Path(), c.path);
        // This compares text, so the order and spacing of the fields count as well as their
        // values. The bookRandom case must end in ,"provider":"rewarded-video"} straight after the
        // session id.
        EXPECT_EQ(c.request->PostData().ToJson(),
                  std::string(kVideoCallsTestEnvelope) + c.fields + "}");
        EXPECT_TRUE(c.request->HandleBadConnection());
        EXPECT_FALSE(c.request->ShowResponseErrorToUser());
    }
}

TEST_F(ApiTest, BookableTellsTheWaitInStartedMinutes) {
    std::shared_ptr<VideoBookableResponse> answer;
    std::make_shared<VideoBookableRequest>()->Request([&](const auto& r) { answer = r; });
    AnswerJson(R"({"status":200,"video":{"video":false,"nextVideo":90}})");
    ASSERT_NE(answer, nullptr);
    EXPECT_FALSE(answer->Video.Video);
    EXPECT_EQ(answer->Video.NextVideo, 90);

    struct Case {
        std::int32_t seconds;
        std::int32_t minutes;
    };
    // A started minute counts as a whole one: 60 seconds give 1, 61 give 2. Zero and negative
    // waits give 0. The largest 32-bit value, 2147483647, is 35791394 minutes and 7 seconds, hence
    // 35791395; adding 59 before the division would overflow in 32 bits.
    for (const Case c : {Case{90, 2}, Case{30, 1}, Case{60, 1}, Case{61, 2}, Case{0, 0},
                         Case{-5, 0}, Case{2147483647, 35791395}}) {
        VideoBookableResponse::VideoStatus status;
        status.NextVideo = c.seconds;
        EXPECT_EQ(status.NextVideoMinutes(), c.minutes) << c.seconds;
    }
}

TEST_F(ApiTest, AGiftBoxDrawReadsTheRewardAndTheOthers) {
    std::shared_ptr<VideoBookRandomResponse> answer;
    std::make_shared<VideoBookRandomRequest>()->Request([&](const auto& r) { answer = r; });
    // No frame is run before this check, so the exchange must have been sent within Request
    // itself.
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].url, "https://api.test.invalid/video/bookRandom");
    AnswerJson(R"({"status":200,"video":{"reward":{"type":"chips","amount":"5000"},
                   "otherRewards":[{"type":"XPBooster","subType":"3"},
                                   {"type":"rudevav-joker","amount":"2"}]}})");
    ASSERT_NE(answer, nullptr);
    EXPECT_EQ(answer->Video.Reward.Type, "chips");
    EXPECT_EQ(answer->Video.Reward.Amount, "5000");
    ASSERT_EQ(answer->Video.OtherRewards.size(), 2u);
    // Only the conversion turns the sent type "XPBooster" into the key "xp-booster".
    EXPECT_EQ(core::data::RewardHelper::ToReward(answer->Video.OtherRewards[0]).Key(),
              "xp-booster");
    EXPECT_EQ(answer->Video.OtherRewards[1].Type, "rudevav-joker");  // the record stays as sent
}

TEST_F(ApiTest, TheRewardListKeepsItsOrderWeightsAndChances) {
    std::shared_ptr<AdRewardResponse> answer;
    std::make_shared<AdRewardRequest>()->Request([&](const auto& r) { answer = r; });
    AnswerJson(R"({"status":200,"data":[
        {"type":"chips","amount":"1000","weight":60,"chance":0.6},
        {"type":"xpbooster","duration":900,"weight":"heavy","chance":0.4,"spins":"many"},
        {"type":"rudevav-joker","amount":"1","weight":10}]})");
    ASSERT_NE(answer, nullptr);
    // A field of the wrong type costs just that field: the second entry loses "heavy" and "many"
    // to 0 but keeps its duration and chance, and the list keeps all three entries.
    ASSERT_EQ(answer->Data.size(), 3u);
    EXPECT_EQ(answer->Data[0].Type, "chips");
    EXPECT_EQ(answer->Data[0].Weight, 60);
    EXPECT_DOUBLE_EQ(answer->Data[0].Chance, 0.6);
    EXPECT_EQ(answer->Data[1].Duration, 900);
    EXPECT_EQ(answer->Data[1].Weight, 0);  // unreadable, silently
    EXPECT_EQ(answer->Data[1].Spins, 0);
    EXPECT_DOUBLE_EQ(answer->Data[1].Chance, 0.4);
    EXPECT_EQ(answer->Data[2].Type, "rudevav-joker");
    EXPECT_DOUBLE_EQ(answer->Data[2].Chance, 0);
    EXPECT_FALSE(Logged("Error deserializing"));

    // Reading accepts the lower-case "weight" of the answer, while writing uses the capitalised
    // member names.
    const auto back = json::Write(answer->Data[0]);
    EXPECT_EQ(back["Weight"].AsInt64(), 60);
    EXPECT_EQ(back["Type"].AsString(), "chips");
}

TEST_F(ApiTest, AFailedVideoCallReachesTheCaller) {
    std::optional<RequestError> failure;
    std::make_shared<VideoBookableRequest>()->Request({},
                                                      [&](const RequestError& e) { failure = e; });
    AnswerJson(R"({"status":429,"errors":[{"code":88,"message":"no video"}]})");
    ASSERT_TRUE(failure);
    // The code of the error entry, 88, wins over the envelope's status 429.
    EXPECT_EQ(failure->ErrorStatusCode, 88);
    EXPECT_TRUE(popups.empty());
}

}  // namespace
}  // namespace apitest
