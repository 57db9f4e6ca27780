/*
 * Checks how a request builds its path and JSON body, and how the masking helpers hide secrets.
 * The request tests build a TestRequest on the ApiTest fixture, whose device id and session id
 * fill the body, and read it back without sending anything. The masking tests need neither a
 * request nor that fixture.
 */
#include "ApiFixture.h"
#include "core/network/transport/SecretMask.h"

namespace apitest {
namespace {

TEST_F(ApiTest, PathGetsALeadingSlashAndTheBodyItsIdentityFields) {
    TestRequest request("heartbeat", false, false);
    EXPECT_EQ(request.Path(), "/heartbeat");
    EXPECT_EQ(request.PostData().ToJson(),
              R"({"deviceId":"device-1","sessionId":"session-abcdef123456"})");
}

TEST_F(ApiTest, NoSessionMeansNoSessionField) {
    sessionId.reset();
    TestRequest request("heartbeat", false, false);
    EXPECT_FALSE(request.PostData().Has("sessionId"));
}

TEST_F(ApiTest, NullFieldsAreAddedOnlyOverAnExistingValue) {
    // With the last argument false the body starts with deviceId alone. A null for a new key is
    // dropped, while a null over the stored 5 replaces it and is written out as null.
    TestRequest request("x", false, false, false);
    request.AddField("x", json::Value());
    EXPECT_FALSE(request.PostData().Has("x"));
    request.AddField("x", json::Value(5));
    request.AddField("x", json::Value());
    EXPECT_EQ(request.PostData().ToJson(), R"({"deviceId":"device-1","x":null})");
}

TEST_F(ApiTest, IdentityFollowsPathAndBody) {
    TestRequest a("heartbeat", false, false);
    TestRequest b("/heartbeat", false, false);
    // Both paths become /heartbeat, so the ids agree until the bodies differ.
    EXPECT_EQ(a.ID(), b.ID());
    b.AddField("level", json::Value(1));
    EXPECT_NE(a.ID(), b.ID());
}

TEST_F(ApiTest, PostedValuesReadBack) {
    TestRequest request("login", false, false);
    request.AddField("token", json::Value("t-1"));
    EXPECT_EQ(request.PostData().Value<std::string>("token"), "t-1");
    EXPECT_THROW(request.PostData().Value<std::string>("missing"), std::out_of_range);
    EXPECT_THROW(request.PostData().Value<int>("token"), json::TypeError);
}

struct EmailCase {
    const char* email;
    const char* logged;
};

void PrintTo(const EmailCase& c, std::ostream* os) {
    *os << c.email;
}

class EmailMask : public ::testing::TestWithParam<EmailCase> {};

TEST_P(EmailMask, KeepsOnlyTheMiddleOfTheLocalPart) {
    EXPECT_EQ(SecretMask::MaskEmail(GetParam().email), GetParam().logged);
}

// Each end letter of the local part becomes two stars, so abc gives **b**. Two letters have no
// middle, and a second @ leaves no clear local part, so both stay as they are.
INSTANTIATE_TEST_SUITE_P(Api, EmailMask,
                         ::testing::Values(EmailCase{"abcd@x.invalid", "**bc**@x.invalid"},
                                           EmailCase{"abc@x.invalid", "**b**@x.invalid"},
                                           EmailCase{"ab@x.invalid", "ab@x.invalid"},
                                           EmailCase{"a@b@x.invalid", "a@b@x.invalid"},
                                           EmailCase{"", ""}));

TEST(SecretMaskTest, MasksSecretsAnywhereInAnAnswer) {
    EXPECT_EQ(SecretMask::MaskJsonText(
                  R"({"r":{"list":[{"Token":"a"}],"sessionId":"short"},"password":null,"n":1})"),
              R"({"r":{"list":[{"Token":"******"}],"sessionId":"******"},"password":null,"n":1})");
    EXPECT_EQ(SecretMask::MaskJsonText("<html>"), "<html>");
}

}  // namespace
}  // namespace apitest
