// The profile's backend calls: the bodies each request sends, the mapping of the answers and
// the tab names of "startView".

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/network/ApiFixture.h"
#include "features/profile/profile/ProfileRequests.h"
#include "features/profile/profile/ProfileResponses.h"
#include "features/profile/profile/ProfileTypes.h"
#include "foundation/json/JsonMapping.h"

namespace profilerequests {
namespace {

namespace ProfileV2 = features::profile::ProfileV2;
using ProfileV2::UpdateType;
namespace json = foundation::json;

// Pushes requests through the fixture's api and compares the JSON that leaves with a table, then
// feeds JSON literals to the response types. A body test builds a request and hands it to Sent,
// which runs the loop and parses the newest entry of sent; the test must then call AnswerJson
// before its next case goes out. The tests without the fixture need no loop: they call json::Read,
// or the name functions, directly on text. Since the cases of a table share one api, checks look
// at sent.back() and not at a fixed index.
class ProfileRequestsTest : public apitest::ApiTest {
protected:
    // Sends the request and returns the body as it went out.
    json::Value Sent(const std::shared_ptr<core::network::BaseRequest>& request) {
        // Both callbacks stay empty because the callers look only at the outgoing body, and that
        // is complete before any answer arrives.
        api->Request(
            request, [](core::network::BaseRequest&) {}, [](core::network::BaseRequest&) {}, true);
        // The frames must run before sent is read below.
        loop.RunFrames(2);
        EXPECT_FALSE(sent.empty());
        // EXPECT_FALSE records a failure but does not leave the function, so this guard keeps
        // back() from being called on an empty vector. The caller then gets a default json::Value
        // and fails on its own checks too.
        return sent.empty() ? json::Value() : json::Value::Parse(sent.back().body);
    }
};

TEST_F(ProfileRequestsTest, APersonalUpdateSendsOneFieldUnderTheTypesKey) {
    struct Case {
        UpdateType type;
        std::string key;
        std::string value;
    };
    // Phone appears twice on purpose: an empty text still goes out as a string member, and "+49
    // 1701234" keeps its plus sign and its space. Gender is sent as the lower-case words male,
    // female and na.
    const std::vector<Case> cases = {
        {UpdateType::Forename, "forename", "Ann"},   {UpdateType::Address, "address", "Main 1"},
        {UpdateType::City, "city", "Bonn"},          {UpdateType::Country, "country", "DE"},
        {UpdateType::State, "state", "NRW"},         {UpdateType::Zip, "zip", "53111"},
        {UpdateType::Lastname, "lastname", "Lee"},   {UpdateType::Phone, "phone", ""},
        {UpdateType::Phone, "phone", "+49 1701234"}, {UpdateType::Gender, "gender", "male"},
        {UpdateType::Gender, "gender", "female"},    {UpdateType::Gender, "gender", "na"},
        {UpdateType::Name, "name", "Lucky Ann"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key + "=" + c.value);
        const auto body =
            Sent(std::make_shared<ProfileV2::UpdatePersonalDataRequest>(c.type, c.value));
        EXPECT_EQ(sent.back().url, "https://api.test.invalid/user/profile/personal/update");
        // ASSERT ends the whole test here, so AsString below runs only on a member that exists and
        // is text.
        ASSERT_TRUE(body[c.key].IsString());
        EXPECT_EQ(body[c.key].AsString(), c.value);
        EXPECT_EQ(body.Size(), 3U);  // deviceId, sessionId and the field
        // Answers the request of this pass, so that the next case, which is a request of the same
        // class, does not start with one still open.
        AnswerJson(R"({"status": 200, "personalData": {}})");
    }
}

// The requests have different classes, so the table holds them ready built behind BaseRequest
// pointers and one loop can send them all.
TEST_F(ProfileRequestsTest, TheOtherBodiesCarryTheirKeysAsText) {
    struct Case {
        std::shared_ptr<core::network::BaseRequest> request;
        std::string path;
        std::vector<std::pair<std::string, std::string>> fields;
    };
    // BirthDate takes day, month, year. Each part is sent as text padded with zeros: 5 becomes
    // "05", 3 becomes "03" and the year 987 becomes "0987". The two get requests have no fields of
    // their own.
    const std::vector<Case> cases = {
        {std::make_shared<ProfileV2::UpdatePersonalDataRequest>(ProfileV2::BirthDate{5, 3, 1990}),
         "user/profile/personal/update",
         {{"day", "05"}, {"month", "03"}, {"year", "1990"}}},
        {std::make_shared<ProfileV2::UpdatePersonalDataRequest>(ProfileV2::BirthDate{28, 11, 987}),
         "user/profile/personal/update",
         {{"day", "28"}, {"month", "11"}, {"year", "0987"}}},
        {std::make_shared<ProfileV2::UpdateEmailRequest>("ann@example.invalid"),
         "user/updateEmail",
         {{"email", "ann@example.invalid"}}},
        {std::make_shared<ProfileV2::UpdatePasswordRequest>("old-1", "new-1", "new-2"),
         "user/password/update",
         {{"currentPassword", "old-1"}, {"newPassword", "new-1"}, {"newPasswordRepeat", "new-2"}}},
        {std::make_shared<ProfileV2::SetAvatarRequest>("upload-2"),
         "user/setAvatar",
         {{"id", "upload-2"}}},
        {std::make_shared<ProfileV2::GetAvatarsRequest>(), "user/getAvatars", {}},
        {std::make_shared<ProfileV2::GetPersonalDataRequestRequest>(),
         "user/profile/personal/get",
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        const auto body = Sent(c.request);
        EXPECT_EQ(sent.back().url, "https://api.test.invalid/" + c.path);
        EXPECT_EQ(body["sessionId"].AsString(), "session-abcdef123456");
        // The 2 stands for deviceId and sessionId, so the password request must have 5 members and
        // the get requests exactly 2. An extra key fails here even though the loop below would not
        // look for it.
        EXPECT_EQ(body.Size(), 2 + c.fields.size());
        for (const auto& [key, value] : c.fields) {
            ASSERT_TRUE(body[key].IsString()) << key;
            EXPECT_EQ(body[key].AsString(), value) << key;
        }
        AnswerJson(R"({"status": 200})");
    }
}

// IsNotTraceable is asked directly on requests that are never sent. The personal data update
// serves as the counterexample: the same status 500 stays traceable there.
TEST_F(ProfileRequestsTest, TheEmailChangesServerErrorIsNotTraced) {
    ProfileV2::UpdateEmailRequest request("a@b.invalid");
    EXPECT_TRUE(request.IsNotTraceable(500));
    EXPECT_FALSE(ProfileV2::UpdatePersonalDataRequest(UpdateType::City, "x").IsNotTraceable(500));
}

TEST(ProfileAnswers, PersonalDataMapsMemberByMember) {
    struct Case {
        const char* name;
        const char* json;
        bool succeeded;
        ProfileV2::Gender gender;
        std::string firstError;
    };
    // Success depends on the error list alone: a list that is left out and an empty one both
    // succeed, one entry is enough to fail. Gender matches exactly, so "MALE" maps to None. In the
    // last case an object stands where a flag belongs and a number where the gender belongs; both
    // are passed over and the answer still succeeds.
    const std::vector<Case> cases = {
        {"errors missing", R"({"data": {"gender": "male", "city": "Bonn"}})", true,
         ProfileV2::Gender::Male, ""},
        {"errors empty", R"({"errors": [], "data": {"gender": "female"}})", true,
         ProfileV2::Gender::Female, ""},
        {"errors present", R"({"errors": [{"code": 3, "message": "Zip"}, {"message": "x"}]})",
         false, ProfileV2::Gender::None, "Zip"},
        {"exact gender only", R"({"data": {"gender": "MALE"}})", true, ProfileV2::Gender::None, ""},
        {"a bad member is skipped",
         R"({"usernameChangeAllowed": {"no": 1}, "data": {"gender": 7}})", true,
         ProfileV2::Gender::None, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The case's text becomes the personalData member of a full answer, so the mapping is
        // tested from the outermost level down.
        const auto answer = json::Read<ProfileV2::PersonalDataResponse>(
            json::Value::Parse(std::string(R"({"status": 200, "personalData": )") + c.json + "}"),
            "test");
        ASSERT_TRUE(answer.PersonalData.has_value());
        EXPECT_EQ(answer.PersonalData->Succeeded(), c.succeeded);
        EXPECT_EQ(answer.PersonalData->Data.UserGender(), c.gender);
        // Only the case with errors names a first message. In the others the list is absent or
        // empty, and front() would have nothing to return.
        if (!c.firstError.empty()) {
            EXPECT_EQ(answer.PersonalData->Errors->front().Message, c.firstError);
        }
    }
    // Without the member the optional stays empty instead of holding a default object, which lets
    // a caller tell "no data" from "data without errors".
    const auto missing =
        json::Read<ProfileV2::PersonalDataResponse>(json::Value::Parse(R"({"status": 200})"), "t");
    EXPECT_FALSE(missing.PersonalData.has_value());
}

TEST(ProfileAnswers, PasswordAndAvatarAnswers) {
    const auto password = json::Read<ProfileV2::UpdatePasswordResponse>(
        json::Value::Parse(R"({"status": 200, "updatePassword": {"errors": [],
            "successes": [{"code": 0, "message": "Saved"}]}})"),
        "t");
    ASSERT_TRUE(password.UpdatePassword.has_value());
    EXPECT_EQ(password.Status, 200);
    EXPECT_TRUE(password.UpdatePassword->Errors.empty());
    EXPECT_EQ(password.UpdatePassword->Successes.at(0).Message, "Saved");
    // The ids come once as text and once as a number; the number 8 must be read as the text "8".
    // The second entry has neither active nor big and still counts as an avatar.
    const auto avatars = json::Read<ProfileV2::AvatarsResponse>(
        json::Value::Parse(R"({"avatars": [{"id": "7", "active": true, "big": "/a.jpg"},
            {"id": 8}]})"),
        "t");
    ASSERT_EQ(avatars.Avatars.size(), 2U);
    EXPECT_TRUE(avatars.Avatars[0].Active);
    EXPECT_EQ(avatars.Avatars[0].Big, "/a.jpg");
    EXPECT_EQ(avatars.Avatars[1].Id, "8");
}

TEST(ProfileTypes, StartViewNamesATabByExactNameOrNumber) {
    struct Case {
        const char* text;
        std::optional<ProfileV2::ViewType> view;
    };
    // A name must match in case, so "account" gives nothing. A number must fill the whole text and
    // belong to a tab: "2" is Account and "0" is Profile, while "9", "-1" and "2x" give nullopt,
    // as does the empty text.
    const std::vector<Case> cases = {
        {"Account", ProfileV2::ViewType::Account},
        {"2", ProfileV2::ViewType::Account},
        {"Avatar", ProfileV2::ViewType::Avatar},
        {"0", ProfileV2::ViewType::Profile},
        {"", std::nullopt},
        {"account", std::nullopt},
        {"9", std::nullopt},
        {"-1", std::nullopt},
        {"2x", std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ProfileV2::ParseViewType(c.text), c.view) << '"' << c.text << '"';
    }
    // The two functions write names differently: UpdateTypeKey gives the lower-case key used in
    // the request body, ViewTypeName the capitalised name that ParseViewType accepts.
    EXPECT_EQ(ProfileV2::UpdateTypeKey(UpdateType::Lastname), "lastname");
    EXPECT_EQ(ProfileV2::ViewTypeName(ProfileV2::ViewType::Personal), "Personal");
}

}  // namespace
}  // namespace profilerequests
