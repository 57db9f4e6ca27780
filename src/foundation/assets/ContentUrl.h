#pragma once
// ContentUrl: the few facts of a download URL that the asset layer needs (namespace
// foundation::ContentUrl): its host, its absolute path as written (percent-escapes kept), and
// the content-version tag "__cv=" that makes a changed CDN file a new URL.
//
//   ContentUrl::AbsolutePath("https://cdn.example.com/app_production/cv.json?x=1");
//                                                      // "/app_production/cv.json"
//   ContentUrl::Host("https://CDN.example.com:8443/a"); // "cdn.example.com"
//   ContentUrl::AddContentVersion("https://cdn/a.png", "7");      // ".../a.png?__cv=7"
//   ContentUrl::AddContentVersion("https://cdn/a.png?w=2", "7");  // ".../a.png?w=2&__cv=7"
//
// Only absolute URLs ("scheme://authority/path?query#fragment") are understood; for any
// other text Parse gives nullopt, the path reads "" and the host "". The tag goes before a
// fragment, and joins an existing query with "&".
//
// Rules: pure functions, any thread.

#include <optional>
#include <string>
#include <string_view>

namespace foundation::ContentUrl {

struct Parts {
    std::string scheme;  // lower-case, "https"
    std::string host;    // lower-case, without port or brackets
    std::string path;    // "/a/b.png" as written; "/" when the URL has none
    std::string query;   // without "?"; empty when none
    std::string fragment;
    bool hasQuery = false;
};

std::optional<Parts> Parse(std::string_view url);
bool IsAbsolute(std::string_view url);
std::string Host(std::string_view url);
std::string AbsolutePath(std::string_view url);

// Whether the query already carries a "__cv" parameter.
bool HasContentVersion(std::string_view url);
// The URL with "__cv=" + version added to its query (see above).
std::string AddContentVersion(std::string_view url, std::string_view version);

// Percent-escapes decoded ("%20" becomes a blank); a "%" not followed by two hex digits stays.
std::string Unescape(std::string_view text);

}  // namespace foundation::ContentUrl
