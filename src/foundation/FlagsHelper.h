#pragma once
// FlagsHelper: bit-flag tests on integers and on enumerations with integer values
// (namespace foundation).
//
//   if (FlagsHelper::IsSet(state, Flags::Muted)) { ... }
//   state = FlagsHelper::Set(state, Flags::Paused);
//   state = FlagsHelper::Unset(state, Flags::Paused);
//
// Rules: stateless; any thread.

#include <concepts>
#include <type_traits>

namespace foundation {

class FlagsHelper {
public:
    // True when flags and flag share at least one set bit.
    template <class T>
    requires std::integral<T> || std::is_enum_v<T>
    static constexpr bool IsSet(T flags, T flag) { return (Bits(flags) & Bits(flag)) != 0; }
    template <class T>
    requires std::integral<T> || std::is_enum_v<T>
    static constexpr T Set(T flags, T flag) { return static_cast<T>(Bits(flags) | Bits(flag)); }
    template <class T>
    requires std::integral<T> || std::is_enum_v<T>
    static constexpr T Unset(T flags, T flag) { return static_cast<T>(Bits(flags) & ~Bits(flag)); }

private:
    template <class T>
    static constexpr auto Bits(T value) {
        if constexpr (std::is_enum_v<T>) {
            return static_cast<std::make_unsigned_t<std::underlying_type_t<T>>>(value);
        } else if constexpr (std::is_same_v<T, bool>) {
            return static_cast<unsigned>(value);
        } else {
            return static_cast<std::make_unsigned_t<T>>(value);
        }
    }
};

}  // namespace foundation
