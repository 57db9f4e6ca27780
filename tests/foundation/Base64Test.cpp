// Base64: the standard alphabet with padding, both ways, and what Decode refuses.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/Base64.h"

namespace {

// Converts char by char to unsigned, so "\xff" becomes 255 even where char is signed.
std::vector<std::uint8_t> Bytes(const std::string& text) {
    return {text.begin(), text.end()};
}

TEST(Base64Test, EncodesWithPaddingAndDecodesBack) {
    struct Case {
        std::string plain;
        std::string encoded;
    };
    // The last case gives its length explicitly, as the zero byte would otherwise end the string.
    // Its bits form the values 63, 63, 56 and 0, hence "//4A".
    for (const Case& c : {Case{"", ""}, Case{"f", "Zg=="}, Case{"fo", "Zm8="}, Case{"foo", "Zm9v"},
                          Case{"foob", "Zm9vYg=="}, Case{std::string("\xff\xfe\x00", 3), "//4A"}}) {
        EXPECT_EQ(foundation::Base64::Encode(Bytes(c.plain)), c.encoded);
        const auto decoded = foundation::Base64::Decode(c.encoded);
        ASSERT_TRUE(decoded) << c.encoded;
        EXPECT_EQ(*decoded, Bytes(c.plain));
    }
}

TEST(Base64Test, RefusesTextThatIsNotPaddedStandardBase64) {
    // In turn: missing padding, too little, too much, a URL-alphabet character, data after
    // padding, and a space.
    for (const char* text : {"Zg", "Zg=", "Z===", "Zm9v-A==", "Zg==Zg==", "Zm 9"}) {
        EXPECT_FALSE(foundation::Base64::Decode(text)) << text;
    }
}

}  // namespace
