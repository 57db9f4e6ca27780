/*
 * Checks the HTTP value types on their own, with no client, loop or network. The header tests pin
 * down how a list that keeps order and duplicates behaves under case-insensitive lookup,
 * replacement and removal. The form encoder is driven by a table of field lists and exact output
 * strings. The request tests then build on both, since the factories fill in headers and encode
 * form bodies.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/net/http/HttpHeaders.h"
#include "platform/net/http/HttpRequest.h"

namespace platform::net {
namespace {

// "Content-Typ" guards against a prefix match: the whole name has to agree, with case alone
// ignored.
TEST(HttpHeadersTest, LooksUpNamesWithoutRegardToCase) {
    HttpHeaders headers;
    headers.Add("Content-Type", "text/plain");
    headers.Add("X-Trace", "a");
    EXPECT_EQ(headers.Get("content-type"), "text/plain");
    EXPECT_EQ(headers.Get("X-TRACE"), "a");
    EXPECT_FALSE(headers.Get("Content-Length").has_value());
    EXPECT_FALSE(headers.Has("Content-Typ"));
}

TEST(HttpHeadersTest, AddKeepsDuplicatesAndGetGivesTheFirst) {
    HttpHeaders headers;
    headers.Add("Set-Cookie", "a=1");
    headers.Add("set-cookie", "b=2");
    ASSERT_EQ(headers.Size(), 2u);
    EXPECT_EQ(headers.Get("Set-Cookie"), "a=1");
}

// Starting from Accept, X-A, Connection, x-a, setting "X-a" overwrites index 1, including the
// spelling of the name, and drops the later x-a. Three fields remain and Connection moves to the
// end. A name not yet present is appended.
TEST(HttpHeadersTest, SetReplacesEveryFieldOfTheNameAtThePlaceOfTheFirst) {
    HttpHeaders headers;
    headers.Add("Accept", "x");
    headers.Add("X-A", "1");
    headers.Add("Connection", "y");
    headers.Add("x-a", "2");
    headers.Set("X-a", "3");
    ASSERT_EQ(headers.Size(), 3u);
    EXPECT_EQ(headers.Entries()[0].name, "Accept");
    EXPECT_EQ(headers.Entries()[1].name, "X-a");
    EXPECT_EQ(headers.Entries()[1].value, "3");
    EXPECT_EQ(headers.Entries()[2].name, "Connection");

    headers.Set("New", "n");
    EXPECT_EQ(headers.Entries().back().name, "New");
}

// Remove returns how many fields it dropped: 2 for "A" and "a" together, 0 for a name that is
// absent.
TEST(HttpHeadersTest, RemoveDropsEveryFieldOfTheName) {
    HttpHeaders headers;
    headers.Add("A", "1");
    headers.Add("B", "2");
    headers.Add("a", "3");
    EXPECT_EQ(headers.Remove("A"), 2u);
    ASSERT_EQ(headers.Size(), 1u);
    EXPECT_EQ(headers.Entries()[0].name, "B");
    EXPECT_EQ(headers.Remove("missing"), 0u);
}

struct FormCase {
    FormFields fields;
    const char* encoded;
};

void PrintTo(const FormCase& c, std::ostream* os) {
    *os << '"' << c.encoded << '"';
}

class FormEncodeTest : public ::testing::TestWithParam<FormCase> {};

TEST_P(FormEncodeTest, EncodesAsWwwFormUrlencoded) {
    EXPECT_EQ(FormEncode(GetParam().fields), GetParam().encoded);
}

// A space becomes "+", so a literal plus must become %2B to stay distinct. Only *-._ pass
// unescaped among the punctuation tried here; "~" does not, unlike in ordinary URL encoding.
// Escaping works byte by byte, so a two-byte UTF-8 character gives two escapes.
INSTANTIATE_TEST_SUITE_P(Cases, FormEncodeTest,
                         ::testing::Values(FormCase{{}, ""}, FormCase{{{"a", "1"}}, "a=1"},
                                           FormCase{{{"a", "1"}, {"b", ""}}, "a=1&b="},
                                           FormCase{{{"q", "x y"}}, "q=x+y"},
                                           FormCase{{{"k&=", "a+b/c?"}}, "k%26%3D=a%2Bb%2Fc%3F"},
                                           FormCase{{{"safe", "AZaz09*-._"}}, "safe=AZaz09*-._"},
                                           FormCase{{{"tilde", "~!"}}, "tilde=%7E%21"},
                                           FormCase{{{"utf8", "\xC3\xA9"}}, "utf8=%C3%A9"},
                                           FormCase{{{"nl", "a\r\nb"}}, "nl=a%0D%0Ab"}));

TEST(HttpRequestTest, FactoriesSetMethodBodyAndContentType) {
    const auto get = HttpRequest::Get("http://127.0.0.1/x");
    EXPECT_EQ(get.method, HttpMethod::Get);
    EXPECT_EQ(get.url, "http://127.0.0.1/x");
    EXPECT_TRUE(get.headers.Empty());
    EXPECT_TRUE(get.followRedirects);

    EXPECT_EQ(HttpRequest::Head("http://h/").method, HttpMethod::Head);

    const auto post = HttpRequest::Post("http://h/p", "{\"a\":1}", "application/json");
    EXPECT_EQ(post.method, HttpMethod::Post);
    EXPECT_EQ(post.body, "{\"a\":1}");
    EXPECT_EQ(post.headers.Get("Content-Type"), "application/json");

    // An empty content type means that no header is added at all, not a header with an empty
    // value.
    const auto untyped = HttpRequest::Post("http://h/p", "raw", "");
    EXPECT_FALSE(untyped.headers.Has("Content-Type"));

    const auto form = HttpRequest::PostForm("http://h/f", {{"a", "b c"}, {"d", "é"}});
    EXPECT_EQ(form.body, "a=b+c&d=%C3%A9");
    EXPECT_EQ(form.headers.Get("Content-Type"), "application/x-www-form-urlencoded");
}

// The bytes begin with 0, so a body handled as a C string would come out empty; the size check
// catches that.
TEST(HttpRequestTest, BinaryBodyKeepsEveryByte) {
    std::vector<std::uint8_t> bytes;
    for (int i = 0; i < 256; ++i) {
        bytes.push_back(static_cast<std::uint8_t>(i));
    }
    const auto request = HttpRequest::Post("http://h/b", bytes, "application/octet-stream");
    ASSERT_EQ(request.body.size(), 256u);
    for (int i = 0; i < 256; ++i) {
        // The cast back to unsigned matters where char is signed: byte 255 would otherwise read as
        // -1 and differ from i.
        EXPECT_EQ(static_cast<std::uint8_t>(request.body[static_cast<std::size_t>(i)]), i);
    }
}

// The earlier field is spelled in lower case, so a case-sensitive replacement would leave two
// Authorization headers and the size check would fail.
TEST(HttpRequestTest, BearerTokenReplacesAnEarlierAuthorization) {
    auto request = HttpRequest::Get("http://h/");
    request.headers.Add("authorization", "Basic abc");
    request.SetBearerToken("t0k3n");
    ASSERT_EQ(request.headers.Size(), 1u);
    EXPECT_EQ(request.headers.Get("Authorization"), "Bearer t0k3n");
}

}  // namespace
}  // namespace platform::net
