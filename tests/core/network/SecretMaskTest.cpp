// Masking of what the backend connection logs: texts that cannot be parsed are masked by key
// pattern, every logged body is cut, and JSON keeps its tree masking byte for byte.

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

#include "core/network/transport/BaseRequest.h"
#include "core/network/transport/SecretMask.h"
#include "foundation/json/JsonValue.h"

namespace core::network {
namespace {

namespace json = foundation::json;

// One text for the loose masker. The texts are std::string and not char pointers because one case
// holds NUL bytes. The label becomes the test name, so it must be unique and made of letters,
// digits or underscores.
struct LooseCase {
    const char* label;
    std::string text;
    std::string masked;
};

// GoogleTest finds this by argument lookup and prints the label, not the raw bytes of the struct.
void PrintTo(const LooseCase& c, std::ostream* out) {
    *out << c.label;
}

class LooseTextMask : public ::testing::TestWithParam<LooseCase> {};

// The text need not be JSON. A key counts only as a whole word followed by : or =, quoted or bare
// and in any case, which is why tokens, userId and idx stay readable, as does a token merely
// mentioned in prose.
TEST_P(LooseTextMask, MasksEveryValueAfterASecretKey) {
    EXPECT_EQ(SecretMask::MaskLooseText(GetParam().text), GetParam().masked);
}

// The sign-up answer as the emulator sends it.
const std::string kSignup =
    R"({"status":200,"r":{"session":{"id":"5f2c9a7e-41d3-4b8e-9c1a-0d6e2f3b7a91","validUntil":1700000000}}})";

// Session keys and ids keep their last four characters when the value is long enough: abcdefgh99
// becomes ******gh99, while the one-letter s is masked whole. Tokens and passwords show nothing,
// and null stays. substr(0, 50) ends 14 characters into the id, after 41d3-, so the kept tail is
// 1d3-. The NUL case passes its lengths, 17 and 14, because a plain literal would end at the first
// NUL; its masked value runs on through the second NUL to the end.
INSTANTIATE_TEST_SUITE_P(
    Cases, LooseTextMask,
    ::testing::Values(
        LooseCase{
            "junkAfterJson", kSignup + "x!",
            R"({"status":200,"r":{"session":{"id":"******7a91","validUntil":1700000000}}}x!)"},
        LooseCase{"cutInsideTheSessionId", kSignup.substr(0, 50),
                  R"({"status":200,"r":{"session":{"id":"******1d3-)"},
        LooseCase{"cutRightAfterTheKey", R"({"sessionId":)", R"({"sessionId":)"},
        LooseCase{"keysOfAnyCaseWithBlanks",
                  R"({"Password" : "hunter2", "SESSIONID":"abcdefgh1234", "n":1,)",
                  R"({"Password" : "******", "SESSIONID":"******1234", "n":1,)"},
        LooseCase{"escapedQuoteInAValue", R"({"token":"a\"b\"c","x":2)",
                  R"({"token":"******","x":2)"},
        LooseCase{"bareValues", "token: abc123; receipt=MIIT4g== done",
                  "token: ******; receipt=****** done"},
        LooseCase{"formSyntax", "grant_type=x&password=hunter2&idToken=eyJhbGciOi&sessionId=s",
                  "grant_type=x&password=******&idToken=******&sessionId=******"},
        LooseCase{"singleQuotes", "{'migrationToken': 'mt-77', 'hash':'h'}",
                  "{'migrationToken': '******', 'hash':'******'}"},
        LooseCase{"aSecretObjectIsMaskedWhole",
                  R"({"receipt":{"data":"MIIT","sig":[1,{"x":"}"}]},"after":1)",
                  R"({"receipt":******,"after":1)"},
        LooseCase{"nullStays", R"({"password":null,"token" :null})",
                  R"({"password":null,"token" :null})"},
        LooseCase{"emailKeepsItsMiddle", R"({"email":"abcd@x.invalid")",
                  R"({"email":"**bc**@x.invalid")"},
        LooseCase{"wordsThatOnlyContainAKeyStay", R"({"userId":"u-123456789","tokens":5,"idx"=2})",
                  R"({"userId":"u-123456789","tokens":5,"idx"=2})"},
        LooseCase{"aKeyWithoutValueStays", "the token expired; password wrong",
                  "the token expired; password wrong"},
        LooseCase{"anHtmlErrorPage", "<html><body>502 Bad Gateway</body></html>",
                  "<html><body>502 Bad Gateway</body></html>"},
        LooseCase{"numericIds", R"({"id": 1234567890123,"dl":"x")",
                  R"({"id": ******0123,"dl":"******")"},
        // A key without a value must not take the next key as its value and skip its secret.
        LooseCase{"anEmptyValueBeforeTheNextKey", "id= password=hunter2&token: tk-1",
                  "id= password=******&token: ******"},
        LooseCase{"aQuotedKeyAfterAnEmptyValue", R"({"id": "token": "tk-123456"})",
                  R"({"id": "token": "******"})"},
        // Keys are found from their separators: what stands around one, and a key inside a
        // value that is masked already.
        LooseCase{"aKeyRightAfterAMaskedObject", R"({"receipt":{"a":1}password=hunter2,"n":2})",
                  R"({"receipt":******password=******,"n":2})"},
        LooseCase{"aKeyInsideAMaskedValue", R"(token="x password=y" id=abcdefgh99)",
                  R"(token="******" id=******gh99)"},
        LooseCase{"separatorsWithoutKeysAndAQuotedKeyAsValue", R"(:=password= "token" : 'abc', x)",
                  R"(:=password= "token" : '******', x)"},
        LooseCase{"nulBytesAreText", std::string("a\0token=abc\0def:1", 17),
                  std::string("a\0token=******", 14)},
        LooseCase{"aSeparatorAtTheEnd", "session=abcdefgh1234&=id", "session=******1234&=id"}),
    [](const auto& c) { return std::string(c.param.label); });

TEST(SecretMaskTest, JsonIsMaskedOnItsTreeAndKeepsItsBytes) {
    // Only the session object's "id" is a session id in a parsed answer.
    const json::Value parsed = json::Value::Parse(kSignup);
    EXPECT_EQ(SecretMask::ForLog(kSignup, &parsed),
              R"({"status":200,"r":{"session":{"id":"******7a91","validUntil":1700000000}}})");
    // The text is valid JSON, but without a parsed value ForLog goes by key pattern and cannot see
    // that this id belongs to a game. The six characters of slot-7 are too few to keep a tail.
    EXPECT_EQ(SecretMask::ForLog(R"({"game":{"id":"slot-7"}})", nullptr),
              R"({"game":{"id":"******"}})")
        << "unparsed text masks every id";
}

// The masked log text of parsed answers, pinned byte for byte: the text as the log showed it
// before the answer was parsed only once must not change.
struct AnswerCase {
    // Shown by PrintTo only; the suite below passes no name generator, so its tests are named by
    // index.
    const char* label;
    std::string answer;
    std::string logged;
};

void PrintTo(const AnswerCase& c, std::ostream* out) {
    *out << c.label;
}

class AnswerMask : public ::testing::TestWithParam<AnswerCase> {};

// ForLog takes the tree the caller has parsed, MaskJsonText gets only the text. Both are held to
// one expected string, so a masking rule changed for one route and not the other fails here.
TEST_P(AnswerMask, ParsedAndUnparsedRoutesLogTheSameText) {
    const auto& c = GetParam();
    const json::Value parsed = json::Value::Parse(c.answer);
    EXPECT_EQ(SecretMask::ForLog(c.answer, &parsed), c.logged);
    EXPECT_EQ(SecretMask::MaskJsonText(c.answer), c.logged);
}

// The output is written from the tree, so blanks go, and a repeated key keeps its first place with
// its last value. A session keeps four characters only as a string: 0123456789abcdef gives
// ******cdef, while a number, array or object is masked whole, unlike a numeric id in loose text.
// In the gameSession Url the masked token ends at the next &, and the similar text under Help
// stays. 18446744073709551615 is 2^64 - 1, which neither a signed 64-bit integer nor a double
// holds exactly.
INSTANTIATE_TEST_SUITE_P(
    SecretMaskTest, AnswerMask,
    ::testing::Values(
        AnswerCase{"secretsInNestedObjects",
                   R"({"r":{"user":{"login":{"Token":"t-1","refreshToken":"rt-2"},"n":3}}})",
                   R"({"r":{"user":{"login":{"Token":"******","refreshToken":"******"},"n":3}}})"},
        AnswerCase{
            "secretsInArrays",
            R"({"list":[{"receipt":"MIIT"},{"sessionId":"abcdefgh9876"},[{"dl":1}]]})",
            R"({"list":[{"receipt":"******"},{"sessionId":"******9876"},[{"dl":"******"}]]})"},
        AnswerCase{"oddSpacingIsNotKept", "{ \"hash\" :\t\"h-1\" ,\n \"a\" : [ 1 , 2 ] }",
                   R"({"hash":"******","a":[1,2]})"},
        AnswerCase{"unicodeEscapesAreWrittenAsUtf8",
                   R"({"name":"Ren\u00e9e \ud83c\udfb0","password":"p\u00e4ss"})",
                   "{\"name\":\"Ren\xC3\xA9"
                   "e \xF0\x9F\x8E\xB0\",\"password\":\"******\"}"},
        AnswerCase{"controlCharactersStayEscaped", R"({"msg":"a\nb\u0001"})",
                   R"({"msg":"a\nb\u0001"})"},
        AnswerCase{"sessionObjectOnlyItsId",
                   R"({"session":{"id":"0123456789abcdef","user":{"id":"u-1"}}})",
                   R"({"session":{"id":"******cdef","user":{"id":"u-1"}}})"},
        AnswerCase{"duplicateKeysKeepFirstPlaceLastValue", R"({"token":"a","x":1,"token":"b"})",
                   R"({"token":"******","x":1})"},
        AnswerCase{
            "theSessionInAGamePagesQuery",
            R"({"gameSession":{"Url":"https://g.invalid/slot?game=b&token=d8d12c2e&sound=1",)"
            R"("Help":"see ?token=x","Art":"https://cdn.invalid/a.png?__cv=9"}})",
            R"({"gameSession":{"Url":"https://g.invalid/slot?game=b&token=******&sound=1",)"
            R"("Help":"see ?token=x","Art":"https://cdn.invalid/a.png?__cv=9"}})"},
        AnswerCase{"aSessionOfEveryShape",
                   R"({"a":{"session":"0123456789abcdef"},"b":{"session":["0123456789abcdef"]},)"
                   R"("c":{"session":12345678901},"d":{"sessionId":1234567890},)"
                   R"("e":{"sessionId":{"v":"0123456789abcdef"}},"f":{"session":null}})",
                   R"({"a":{"session":"******cdef"},"b":{"session":"******"},)"
                   R"("c":{"session":"******"},"d":{"sessionId":"******"},)"
                   R"("e":{"sessionId":"******"},"f":{"session":null}})"},
        AnswerCase{"aSessionInAnErrorBody",
                   R"({"status":400,"errors":[{"message":"bad","session":"0123456789abcdef"}]})",
                   R"({"status":400,"errors":[{"message":"bad","session":"******cdef"}]})"},
        AnswerCase{"amazonCloseBody",
                   R"({"receipt":"{\"receiptId\":\"r-1\"}","amazon_user_id":"amzn1.account.AE7)"
                   R"(","sessionId":"session-abcdef123456"})",
                   R"({"receipt":"******","amazon_user_id":"******","sessionId":"******3456"})"},
        AnswerCase{"theEmailOfAUserAnswer",
                   R"({"status":200,"r":{"user":{"Email":"player-7@example.invalid","n":1}}})",
                   R"({"status":200,"r":{"user":{"Email":"**layer-**@example.invalid","n":1}}})"},
        AnswerCase{"numbersKeepTheirForm", R"({"big":18446744073709551615,"f":1.5,"e":-2})",
                   R"({"big":18446744073709551615,"f":1.5,"e":-2})"}));

TEST(SecretMaskTest, LoggedBodiesAreCutWithTheirSize) {
    // Exactly at the limit nothing is cut and no size is added.
    const std::string small(SecretMask::kLogBodyLimit, 'a');
    EXPECT_EQ(SecretMask::CutForLog(small), small);

    const std::string big(10'000, 'b');
    // The size in the note is that of the whole text, not of the part that is kept.
    EXPECT_EQ(SecretMask::CutForLog(big),
              std::string(SecretMask::kLogBodyLimit, 'b') + "... (10000 bytes)");

    // Never inside a UTF-8 character: "é" is two bytes and would straddle the limit.
    const std::string accented = std::string(SecretMask::kLogBodyLimit - 1, 'c') + "\xC3\xA9zz";
    // The limit is 4096, as 4095 + 2 + 2 = 4099 shows. Cutting there would keep the first byte of
    // the accented letter alone, so the cut moves back one byte and leaves 4095 letters.
    EXPECT_EQ(SecretMask::CutForLog(accented),
              std::string(SecretMask::kLogBodyLimit - 1, 'c') + "... (4099 bytes)");

    // A long unparsed text: a secret that straddles the cut is masked as cut short.
    const std::string padded =
        std::string(SecretMask::kLogBodyLimit - 20, ' ') + R"({"sessionId":"abcdefghijklmnop"})";
    // The object is 32 bytes long and starts 20 bytes before the limit, so 14 bytes of key and
    // punctuation and the six letters abcdef fit before the cut. Six are too few to keep a tail,
    // so only stars are left. The size is that of the full text: 4076 + 32 = 4108.
    const std::string logged = SecretMask::ForLog(padded, nullptr);
    EXPECT_EQ(logged.find("abcdef"), std::string::npos) << logged.substr(logged.size() - 60);
    EXPECT_TRUE(logged.ends_with(R"({"sessionId":"******... (4108 bytes))")) << logged;

    const json::Value parsed = json::Value::Parse(R"({"pad":")" + big + R"("})");
    // A parsed answer is cut too. Eight bytes of JSON before the letters and two after them make
    // 10010.
    EXPECT_TRUE(SecretMask::ForLog("", &parsed).ends_with("... (10010 bytes)"));
}

}  // namespace
}  // namespace core::network

namespace core::network {
namespace {

TEST(SecretMaskTest, TheHeldSessionIdIsMaskedWhereverItStands) {
    // The provider is static state of RequestContext, so it outlives this test. The mask hides the
    // id it returns even inside a message, where no key name points to it, and keeps the last four
    // characters.
    RequestContext::SetSessionIdProvider(
        [] { return std::optional<std::string>("s-0123456789abcdef"); });
    const std::string error =
        R"({"status":403,"errors":[{"message":"session s-0123456789abcdef expired"}]})";
    const json::Value parsed = json::Value::Parse(error);
    const std::string masked =
        R"({"status":403,"errors":[{"message":"session ******cdef expired"}]})";
    EXPECT_EQ(SecretMask::ForLog(error, &parsed), masked);
    EXPECT_EQ(SecretMask::MaskJsonText(error), masked);
    EXPECT_EQ(SecretMask::ForLog("<p>s-0123456789abcdef, again s-0123456789abcdef</p>", nullptr),
              "<p>******cdef, again ******cdef</p>")
        << "a page that is no JSON";

    // Five letters could be an ordinary word, so an id this short is not searched for; otherwise
    // the word in the next line would turn to stars.
    RequestContext::SetSessionIdProvider([] { return std::optional<std::string>("short"); });
    EXPECT_EQ(SecretMask::ForLog("a short word", nullptr), "a short word")
        << "ids too short to tell from words";
    // Clears the provider so that later tests in this process do not mask by this id. The checks
    // above are EXPECT, since a failed ASSERT would return before this line.
    RequestContext::SetSessionIdProvider({});
}

}  // namespace
}  // namespace core::network
