/*
 * Checks which texts Version::Parse accepts and how parsed versions compare, with literal texts in
 * and out.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/config/Version.h"

namespace {

using core::Configuration::Version;

TEST(VersionTest, ParsesTwoToFourParts) {
    struct Case {
        std::string text;
        std::optional<std::string> parsed;
    };
    // The last text fails on size alone: 99999999999 does not fit in 32 bits.
    const std::vector<Case> cases = {
        {"1.2", "1.2"},
        {"4.10.2", "4.10.2"},
        {"4.10.2.7", "4.10.2.7"},
        {"0.0", "0.0"},
        {"1", std::nullopt},
        {"", std::nullopt},
        {"1.2.3.4.5", std::nullopt},
        {"1..2", std::nullopt},
        {"1.2.", std::nullopt},
        {"v1.2", std::nullopt},
        {"-1.2", std::nullopt},
        {"1.2 ", std::nullopt},
        {"99999999999.1", std::nullopt},
    };
    for (const auto& c : cases) {
        auto version = Version::Parse(c.text);
        // Ends the test on a mismatch, since *c.parsed below needs a value.
        ASSERT_EQ(version.has_value(), c.parsed.has_value()) << c.text;
        if (version) {
            EXPECT_EQ(version->ToString(), *c.parsed);
        }
    }
}

TEST(VersionTest, ComparesPartByPartWithAbsentPartsFirst) {
    // Dereferences unchecked, so give it only texts that parse.
    auto v = [](const char* text) { return *Version::Parse(text); };
    EXPECT_LT(v("1.2"), v("1.2.0"));
    // Parts compare as numbers: 2 is less than 10, though as text "2" sorts after "10".
    EXPECT_LT(v("1.2.9"), v("1.10"));
    EXPECT_LT(v("2.3"), v("2.3.0.1"));
    EXPECT_EQ(v("2.03"), v("2.3"));
    EXPECT_GT(v("10.0"), v("9.99.99.99"));
}

}  // namespace
