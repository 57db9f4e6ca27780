#pragma once
// Utils: small helpers of the asset layer (namespace foundation).
//
//   Utils::ToDebugString(std::vector<std::string>{"a", "b"});   // "[a, b]"
//   Utils::ToDebugString(std::set<std::string>{});             // "[]"
//   net::HttpResponse response = co_await Utils::GetAwaiter(http, net::HttpRequest::Get(url));
//
// ToDebugString writes each item's text form: texts as they are, numbers in decimal, a null
// pointer or empty optional as the empty text, anything else through operator<<.
// GetAwaiter sends a request and completes on the main thread with its response; when the
// client is destroyed first the wait fails with engine::BrokenPromise.
//
// Rules: main thread only (GetAwaiter); ToDebugString is pure.

#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/engine/Task.h"
#include "platform/net/http/HttpRequest.h"
#include "platform/net/http/HttpResponse.h"

namespace platform::net {
class HttpClient;
}

namespace foundation {

class Utils {
public:
    template <class Collection>
    static std::string ToDebugString(const Collection& collection) {
        std::string text = "[";
        bool first = true;
        for (const auto& item : collection) {
            if (!first) {
                text += ", ";
            }
            first = false;
            text += ItemText(item);
        }
        return text + "]";
    }

    static platform::engine::Task<platform::net::HttpResponse> GetAwaiter(
        platform::net::HttpClient& http, platform::net::HttpRequest request);

private:
    template <class T>
    static std::string ItemText(const T& item) {
        if constexpr (std::is_convertible_v<const T&, std::string_view>) {
            return std::string(std::string_view(item));
        } else if constexpr (std::is_same_v<T, bool>) {
            return item ? "True" : "False";
        } else if constexpr (std::is_arithmetic_v<T>) {
            std::ostringstream out;
            out << item;
            return out.str();
        } else if constexpr (std::is_pointer_v<T>) {
            return item ? ItemText(*item) : std::string();
        } else if constexpr (requires {
                                 item.has_value();
                                 *item;
                             }) {
            return item.has_value() ? ItemText(*item) : std::string();
        } else if constexpr (requires { item.get(); }) {
            return item ? ItemText(*item) : std::string();
        } else {
            std::ostringstream out;
            out << item;
            return out.str();
        }
    }
};

}  // namespace foundation
