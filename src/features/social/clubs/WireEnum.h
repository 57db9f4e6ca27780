#pragma once
// WireEnum: the codec of a clubs enumeration that reads from its member name (any case), from
// its wire text or from its number, and writes its number.
//
//   template <> struct WireNames<Task::TaskTypes> {
//       static constexpr std::array<WireName, 11> names{{{"SpinCount", "spin-count"}, ...}};
//   };
//   template <> struct foundation::json::Codec<Task::TaskTypes> : WireEnumCodec<Task::TaskTypes>
//   {};
//
// The names are listed in value order starting at 0. A text or number outside the list fails
// the member (the mapping's member-error rule).

#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

#include "foundation/json/JsonMapping.h"

namespace features::social::Clubs {

struct WireName {
    std::string_view member;
    std::string_view wire;  // empty: the member name only
};

template <class E>
struct WireNames;

bool EqualsIgnoreCaseAscii(std::string_view a, std::string_view b);

template <class E>
struct WireEnumCodec {
    static E Read(const foundation::json::Value& v, foundation::json::ReadContext&) {
        const auto& names = WireNames<E>::names;
        if (v.IsString()) {
            const std::string& text = v.AsString();
            for (std::size_t i = 0; i < names.size(); ++i) {
                if (text == names[i].wire || EqualsIgnoreCaseAscii(text, names[i].member)) {
                    return static_cast<E>(i);
                }
            }
            throw std::invalid_argument("unknown value \"" + text + "\"");
        }
        if (!v.IsNumber()) {
            throw std::invalid_argument("not an enumeration value");
        }
        const std::int64_t number = v.AsInt64();
        if (number < 0 || number >= static_cast<std::int64_t>(names.size())) {
            throw std::invalid_argument("enumeration value " + std::to_string(number) +
                                        " out of range");
        }
        return static_cast<E>(number);
    }
    static foundation::json::Value Write(E v) {
        return foundation::json::Value(static_cast<std::int64_t>(v));
    }
};

// The member name of a value ("SpinCount").
template <class E>
std::string_view MemberName(E value) {
    const auto& names = WireNames<E>::names;
    const auto index = static_cast<std::size_t>(value);
    return index < names.size() ? names[index].member : std::string_view();
}

}  // namespace features::social::Clubs
