#include <gtest/gtest.h>

#include <optional>
#include <string_view>

#include "platform/engine/EnumTraits.h"

namespace enumtraitstest {

enum class Method { Get = 0, Post = 1, Head = 2 };

}  // namespace enumtraitstest

template <>
struct platform::engine::EnumTraits<enumtraitstest::Method> {
    using enum enumtraitstest::Method;
    // Declared out of value order, with a name that is not the enumerator's.
    static constexpr std::array<EnumEntry<enumtraitstest::Method>, 2> entries{{
        {Post, "POST"},
        {Get, "GET"},
    }};
};

namespace enumtraitstest {
namespace {

using platform::engine::EnumName;
using platform::engine::ParseEnum;

TEST(EnumTraits, NamesTheDeclaredValuesOnly) {
    EXPECT_EQ(EnumName(Method::Get), std::optional<std::string_view>("GET"));
    EXPECT_EQ(EnumName(Method::Post), std::optional<std::string_view>("POST"));
    EXPECT_EQ(EnumName(Method::Head), std::nullopt) << "declared without a name";
    EXPECT_EQ(EnumName(static_cast<Method>(7)), std::nullopt);
    // GCC 12 with the sanitizers cannot evaluate the entry's null test at compile time.
#if !defined(__SANITIZE_ADDRESS__)
    static_assert(EnumName(Method::Post) == "POST", "usable in constant expressions");
#endif
}

TEST(EnumTraits, ParsesExactNamesOnly) {
    EXPECT_EQ(ParseEnum<Method>("POST"), Method::Post);
    EXPECT_EQ(ParseEnum<Method>("GET"), Method::Get);
    EXPECT_EQ(ParseEnum<Method>("post"), std::nullopt) << "letter case counts";
    EXPECT_EQ(ParseEnum<Method>("Post"), std::nullopt) << "the enumerator's own name is not it";
    EXPECT_EQ(ParseEnum<Method>(""), std::nullopt);
    EXPECT_EQ(ParseEnum<Method>("HEAD"), std::nullopt);
}

}  // namespace
}  // namespace enumtraitstest
