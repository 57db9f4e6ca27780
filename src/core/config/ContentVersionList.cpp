#include "core/config/ContentVersionList.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <unordered_map>

#include <nlohmann/json.hpp>

namespace core::Configuration {
namespace {

using Json = nlohmann::json;

struct Member {
    std::string path;
    bool versioned = false;
    // The version, or the type name of a value that gives none.
    std::string text;
};

// Events of the reader; depth counts the open objects and arrays.
class ListReader : public nlohmann::json_sax<Json> {
public:
    bool null() override { return Value("null", std::nullopt); }
    bool boolean(bool) override { return Value("boolean", std::nullopt); }
    bool number_integer(number_integer_t value) override {
        return Value("number", std::to_string(value));
    }
    bool number_unsigned(number_unsigned_t value) override {
        return Value("number", std::to_string(value));
    }
    // The document's own text of a double, as a parsed value would print it.
    bool number_float(number_float_t value, const string_t&) override {
        return Value("number", Json(value).dump());
    }
    bool string(string_t& value) override { return Value("string", std::move(value)); }
    bool binary(binary_t&) override { return Value("binary", std::nullopt); }
    bool start_object(std::size_t) override { return Open("object"); }
    bool start_array(std::size_t) override { return Open("array"); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }
    bool key(string_t& key) override {
        if (_depth == 1) {
            _key = std::move(key);
        }
        return true;
    }
    bool parse_error(std::size_t, const std::string&,
                     const nlohmann::detail::exception& e) override {
        _error = e.what();
        return false;
    }

    ContentVersionList Finish() {
        if (_error) {
            throw ContentVersionListError(true, *_error);
        }
        if (_topType != "object") {
            throw ContentVersionListError(false, _topType);
        }
        ContentVersionList list;
        for (Member& member : _members) {
            if (member.versioned) {
                list.versions.emplace(std::move(member.path), std::move(member.text));
            } else {
                list.untyped.emplace_back(std::move(member.path), std::move(member.text));
            }
        }
        return list;
    }

private:
    // version: none for a type that gives no version.
    bool Value(const char* type, std::optional<std::string> version) {
        if (_depth == 0) {
            _topType = type;
        } else if (_depth == 1) {
            version ? Add(true, std::move(*version)) : Add(false, type);
        }
        return true;
    }
    bool Open(const char* type) {
        if (_depth == 0) {
            _topType = type;
        } else if (_depth == 1) {
            Add(false, type);
        }
        ++_depth;
        return true;
    }
    bool Close() {
        --_depth;
        return true;
    }
    void Add(bool versioned, std::string text) {
        const auto [at, added] = _index.try_emplace(_key, _members.size());
        if (added) {
            _members.push_back(Member{_key, versioned, std::move(text)});
            return;
        }
        Member& member = _members[at->second];
        member.versioned = versioned;
        member.text = std::move(text);
    }

    int _depth = 0;
    std::optional<std::string> _error;
    std::string _topType;
    std::string _key;
    std::vector<Member> _members;
    std::unordered_map<std::string, std::size_t> _index;
};

}  // namespace

ContentVersionList ReadContentVersionList(std::string_view text) {
    ListReader reader;
    Json::sax_parse(text.begin(), text.end(), &reader);
    return reader.Finish();
}

}  // namespace core::Configuration
