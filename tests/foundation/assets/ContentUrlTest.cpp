// URL facts of the asset layer and the debug text of collections.

#include "foundation/assets/ContentUrl.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "foundation/assets/Utils.h"

namespace assettest {
namespace {

namespace ContentUrl = foundation::ContentUrl;

// Checks the URL helpers on plain strings, with no content system or fixture state. Each row of
// the case table holds one URL and the answers expected for it, and the parameterised test puts
// that row through all four functions. The tests after it cover absolute URLs, percent decoding
// and the debug text of collections.
struct UrlCase {
    std::string url;
    std::string host;
    std::string path;
    bool tagged;
    std::string withVersion;  // AddContentVersion(url, "7")
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// UrlCase; a failing case is then shown by its URL.
void PrintTo(const UrlCase& c, std::ostream* os) {
    *os << c.url;
}

class ContentUrlTest : public ::testing::TestWithParam<UrlCase> {};

TEST_P(ContentUrlTest, HostPathAndTag) {
    const auto& c = GetParam();
    EXPECT_EQ(ContentUrl::Host(c.url), c.host);
    EXPECT_EQ(ContentUrl::AbsolutePath(c.url), c.path);
    EXPECT_EQ(ContentUrl::HasContentVersion(c.url), c.tagged);
    // A tag already present is neither replaced nor a reason to skip: "?__cv=3" becomes
    // "?__cv=3&__cv=7". Avoiding a second tag is up to the caller.
    EXPECT_EQ(ContentUrl::AddContentVersion(c.url, "7"), c.withVersion);
}

// The host comes back in lower case without user, port or brackets. The tag goes before a
// fragment, and a bare "?" gets no "&". The key must match whole: "my__cv=1" is no tag, while
// "__cv" without a value is one.
INSTANTIATE_TEST_SUITE_P(
    Cases, ContentUrlTest,
    ::testing::Values(
        UrlCase{"https://CDN.Example.com/app_production/cv.json", "cdn.example.com",
                "/app_production/cv.json", false,
                "https://CDN.Example.com/app_production/cv.json?__cv=7"},
        UrlCase{"http://127.0.0.1:8080/cdn/a%20b.png?w=2", "127.0.0.1", "/cdn/a%20b.png", false,
                "http://127.0.0.1:8080/cdn/a%20b.png?w=2&__cv=7"},
        UrlCase{"https://user@cdn.test:443/a.png#top", "cdn.test", "/a.png", false,
                "https://user@cdn.test:443/a.png?__cv=7#top"},
        UrlCase{"http://[::1]:9000/x?__cv=3", "::1", "/x", true,
                "http://[::1]:9000/x?__cv=3&__cv=7"},
        UrlCase{"https://cdn.test/x?a=1&__cv", "cdn.test", "/x", true,
                "https://cdn.test/x?a=1&__cv&__cv=7"},
        UrlCase{"https://cdn.test/x?my__cv=1", "cdn.test", "/x", false,
                "https://cdn.test/x?my__cv=1&__cv=7"},
        UrlCase{"https://cdn.test/x?", "cdn.test", "/x", false, "https://cdn.test/x?__cv=7"},
        UrlCase{"https://cdn.test/x?next=/y?", "cdn.test", "/x", false,
                "https://cdn.test/x?next=/y?&__cv=7"},
        UrlCase{"https://cdn.test", "cdn.test", "/", false, "https://cdn.test?__cv=7"},
        UrlCase{"images/a.png", "", "", false, "images/a.png?__cv=7"}));

TEST(ContentUrlUnits, AbsoluteOnlyWithAScheme) {
    EXPECT_TRUE(ContentUrl::IsAbsolute("https://cdn.test/a"));
    EXPECT_TRUE(ContentUrl::IsAbsolute("ftp://files.test/a"));
    EXPECT_FALSE(ContentUrl::IsAbsolute("images/a.png"));
    EXPECT_FALSE(ContentUrl::IsAbsolute("/images/a.png"));
    // A scheme needs at least one character and can't begin with a digit.
    EXPECT_FALSE(ContentUrl::IsAbsolute("://cdn.test/a"));
    EXPECT_FALSE(ContentUrl::IsAbsolute("1http://cdn.test/a"));
}

TEST(ContentUrlUnits, UnescapeDecodesPercentEscapesOnly) {
    // A "+" is not turned into a space, and "%3d" becomes "=", hence the doubled "=" in "x==+1".
    EXPECT_EQ(ContentUrl::Unescape("http://h/a%20b%2Fc?x=%3d+1"), "http://h/a b/c?x==+1");
    EXPECT_EQ(ContentUrl::Unescape("100%"), "100%");
    EXPECT_EQ(ContentUrl::Unescape("%zz%4"), "%zz%4");
}

TEST(UtilsUnits, ToDebugStringOfCollections) {
    using foundation::Utils;
    EXPECT_EQ(Utils::ToDebugString(std::set<std::string>{}), "[]");
    EXPECT_EQ(Utils::ToDebugString(std::vector<std::string>{"a", "b"}), "[a, b]");
    EXPECT_EQ(Utils::ToDebugString(std::vector<int>{1, -2}), "[1, -2]");
    // An empty element prints as nothing but keeps its separator.
    EXPECT_EQ(Utils::ToDebugString(std::vector<std::optional<std::string>>{"a", std::nullopt}),
              "[a, ]");
    EXPECT_EQ(
        Utils::ToDebugString(std::vector<std::shared_ptr<int>>{nullptr, std::make_shared<int>(3)}),
        "[, 3]");
}

}  // namespace
}  // namespace assettest
