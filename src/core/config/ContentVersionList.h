#pragma once
// ContentVersionList: reads the text of the CDN's content-version list "cv.json" (a JSON
// object of path -> version) in one pass, without building a document of it (namespace
// core::Configuration). A big lobby's list has thousands of members.
//
//   auto list = ReadContentVersionList(R"({"a.png": "7", "b.png": 3, "c.png": true})");
//   list.versions;   // {"a.png": "7", "b.png": "3"}
//   list.untyped;    // {{"c.png", "boolean"}}
//
// A text version is kept as it stands, a number as its decimal text; a path whose value is
// of another type gets no version and is listed in untyped with that type's name, in the
// order the paths first appear. A repeated path takes its last value. Members of nested
// values are no paths.
//
// Failures: a text that is no JSON throws ContentVersionListError with the reader's message;
// valid JSON that is no object throws it with the type's name ("array").
//
// Rules: pure; any thread.

#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace core::Configuration {

struct ContentVersionList {
    std::map<std::string, std::string> versions;
    // Path and type name of each value that is no text or number.
    std::vector<std::pair<std::string, std::string>> untyped;
};

class ContentVersionListError : public std::runtime_error {
public:
    // notJson: the text does not parse; otherwise it parses to something other than an object.
    ContentVersionListError(bool notJson, const std::string& message)
        : std::runtime_error(message), _notJson(notJson) {}
    bool NotJson() const { return _notJson; }

private:
    bool _notJson;
};

ContentVersionList ReadContentVersionList(std::string_view text);

}  // namespace core::Configuration
