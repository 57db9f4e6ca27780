/*
 * Pins down the helpers for collections, enumerations and bit flags, mostly at their edges: nulls,
 * empty input, ties, wrap-around and bad sizes. Two small enums are declared first and given name
 * tables through EnumTraits, which the enumeration tests then step through and print. The tests
 * share no state, except that the random one seeds the engine's generator before it draws.
 */
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "FoundationFixture.h"
#include "foundation/FlagsHelper.h"
#include "foundation/extensions/Collections.h"
#include "foundation/extensions/Enumerations.h"
#include "platform/engine/Random.h"

namespace foundationtest {

// Values run without gaps from 0 to 2, so stepping past Gold has to wrap to Bronze.
enum class Tier { Bronze = 0, Silver = 1, Gold = 2 };
// Declared out of order, with a value that is large when read as unsigned.
enum class Signed : int { One = 1, Minus = -1, Zero = 0 };

}  // namespace foundationtest

// A specialisation cannot be defined inside foundationtest, so that namespace is closed and
// reopened around these tables. Only Silver has a description of its own, which lets a test see
// the fall back to the name.
template <>
struct platform::engine::EnumTraits<foundationtest::Tier> {
    static constexpr std::array entries{
        EnumEntry<foundationtest::Tier>{foundationtest::Tier::Bronze, "Bronze"},
        EnumEntry<foundationtest::Tier>{foundationtest::Tier::Silver, "Silver", "Silver tier"},
        EnumEntry<foundationtest::Tier>{foundationtest::Tier::Gold, "Gold"},
    };
};

// Entries keep the declaration order One, Minus, Zero, which differs from the order by value, so a
// helper that merely walked this table would fail the order test.
template <>
struct platform::engine::EnumTraits<foundationtest::Signed> {
    static constexpr std::array entries{
        EnumEntry<foundationtest::Signed>{foundationtest::Signed::One, "One"},
        EnumEntry<foundationtest::Signed>{foundationtest::Signed::Minus, "Minus"},
        EnumEntry<foundationtest::Signed>{foundationtest::Signed::Zero, "Zero"},
    };
};

namespace foundationtest {
namespace {

namespace EM = foundation::ExtensionMethods;
using Strings = std::vector<std::string>;

// Covers raw pointers, shared pointers, optionals and plain values. An optional is unwrapped when
// added, and a plain 0 counts as a value, not as nothing.
TEST(CollectionsTest, AddIfNotNullSkipsNone) {
    int a = 1;
    std::vector<int*> pointers;
    EM::AddIfNotNull(pointers, &a);
    EM::AddIfNotNull(pointers, static_cast<int*>(nullptr));
    EXPECT_EQ(pointers, std::vector<int*>{&a});

    std::vector<std::shared_ptr<int>> shared;
    EM::AddIfNotNull(shared, std::shared_ptr<int>());
    EM::AddIfNotNull(shared, std::make_shared<int>(2));
    ASSERT_EQ(shared.size(), 1u);
    EXPECT_EQ(*shared[0], 2);

    std::vector<int> values;
    EM::AddIfNotNull(values, std::optional<int>());
    EM::AddIfNotNull(values, std::optional<int>(3));
    EM::AddIfNotNull(values, 0);
    EXPECT_EQ(values, (std::vector<int>{3, 0}));
}

TEST(CollectionsTest, AddRangeTellsWhetherEveryItemWasNew) {
    std::set<std::string> set{"a"};
    EXPECT_TRUE(EM::AddRange(set, Strings{"b", "c"}));
    // "a" is already present, so the result is false, but "d" must still go in: the call does not
    // stop at or undo because of a duplicate.
    EXPECT_FALSE(EM::AddRange(set, Strings{"d", "a"}));
    EXPECT_EQ(set, (std::set<std::string>{"a", "b", "c", "d"})) << "new items are still added";
}

TEST(CollectionsTest, EachAndIndexes) {
    const Strings items{"x", "y", "x", "z"};
    std::string seen;
    EM::Each(items, [&](const std::string& s) { seen += s; });
    EXPECT_EQ(seen, "xyxz");
    EXPECT_EQ(EM::FindIndex(items, [](const std::string& s) { return s == "x"; }), 0);
    EXPECT_EQ(EM::FindIndex(items, [](const std::string& s) { return s == "q"; }), -1);
    EXPECT_EQ(EM::IndexOf(items, std::string("z")), 3);
    EXPECT_EQ(EM::FindAllIndexOf(items, std::string("x")), (std::vector<int>{0, 2}));
    EXPECT_TRUE(EM::FindAllIndexOf(items, std::string("q")).empty());
    // Caught by hand instead of with EXPECT_THROW, because the message must also name the
    // offending argument.
    try {
        EM::FindIndex(items, {});
        ADD_FAILURE() << "an empty predicate was accepted";
    } catch (const std::invalid_argument& e) {
        EXPECT_NE(std::string(e.what()).find("predicate"), std::string::npos);
    }
}

// Accepts a raw pointer, a reference or a shared pointer; a null pointer counts as empty in both
// pointer forms.
TEST(CollectionsTest, IsNullOrEmpty) {
    const Strings* none = nullptr;
    const Strings empty;
    const Strings one{"a"};
    EXPECT_TRUE(EM::IsNullOrEmpty(none));
    EXPECT_TRUE(EM::IsNullOrEmpty(&empty));
    EXPECT_TRUE(EM::IsNullOrEmpty(empty));
    EXPECT_FALSE(EM::IsNullOrEmpty(one));
    EXPECT_TRUE(EM::IsNullOrEmpty(std::shared_ptr<Strings>()));
    EXPECT_FALSE(EM::IsNullOrEmpty(std::make_shared<Strings>(one)));
}

// Order and repeat counts do not matter, so a, a, b equals a, b, b. The lengths do: one "a"
// against two is different, though the distinct items are the same.
TEST(CollectionsTest, IsSameContentIgnoresDuplicates) {
    const Strings aab{"a", "a", "b"};
    EXPECT_TRUE(EM::IsSameContent(aab, Strings{"a", "b", "b"}));
    EXPECT_FALSE(EM::IsSameContent(Strings{"a", "b"}, Strings{"a", "a"}));
    EXPECT_FALSE(EM::IsSameContent(Strings{"a"}, Strings{"a", "a"}));
    EXPECT_TRUE(EM::IsSameContent(aab, aab));
    const std::array<int, 2> x{1, 2};
    EXPECT_TRUE(EM::IsSameContent(x, std::array<int, 2>{2, 1}));
}

// A tie goes to the item that comes first, and an empty list gives a default value, here the empty
// string.
TEST(CollectionsTest, MostContainedObject) {
    EXPECT_EQ(EM::MostContainedObject(Strings{"a", "b", "b", "c"}), "b");
    EXPECT_EQ(EM::MostContainedObject(Strings{"a", "b", "c"}), "a");
    EXPECT_EQ(EM::MostContainedObject(Strings{"x", "y"}), "x");
    EXPECT_EQ(EM::MostContainedObject(Strings{"a", "b", "c", "c", "c"}), "c");
    EXPECT_EQ(EM::MostContainedObject(Strings{}), "");
    int p = 0;
    // Null occurs three times and &p once, yet &p wins because nulls are passed over when
    // counting. With just two items the first is returned even if it is null, as the next check
    // shows.
    EXPECT_EQ(EM::MostContainedObject(std::vector<int*>{nullptr, nullptr, nullptr, &p}), &p)
        << "none is never chosen";
    EXPECT_EQ(EM::MostContainedObject(std::vector<int*>{nullptr, &p}), nullptr)
        << "two items: the first";
}

TEST(CollectionsTest, PopAt) {
    Strings items{"a", "b", "c"};
    EXPECT_EQ(EM::PopAt(items, 1), "b");
    EXPECT_EQ(items, (Strings{"a", "c"}));
    // Only two items are left after the first pop, so index 2 is now one past the end.
    EXPECT_THROW(EM::PopAt(items, 2), std::out_of_range);
}

TEST(CollectionsTest, RandomDrawsEveryItemIncludingTheLast) {
    // A fixed seed keeps the draws the same from run to run; 200 draws from three items are ample
    // to hit each one, so an upper bound that left out the last would show.
    platform::engine::Random::Seed(7);
    const Strings rewards{"chips", "gems", "booster"};
    std::set<std::string> drawn;
    for (int i = 0; i < 200; ++i) {
        drawn.insert(EM::Random(rewards));
    }
    EXPECT_EQ(drawn, (std::set<std::string>{"booster", "chips", "gems"}));
    EXPECT_EQ(EM::Random(Strings{"only"}), "only");
    EXPECT_THROW(EM::Random(Strings{}), std::out_of_range);
}

TEST(CollectionsTest, Matrices) {
    const std::vector<int> six{0, 1, 2, 3, 4, 5};
    using M = foundation::Matrix<int>;
    // ToMatrix takes the number of rows here: six items in 2 rows make 3 columns.
    EXPECT_EQ(EM::ToMatrix(six, 2), (M{{0, 1, 2}, {3, 4, 5}}));
    EXPECT_EQ(EM::ToMatrixByRow(six, 3), (M{{0, 1}, {2, 3}, {4, 5}}));
    // With both sizes given, spare items are dropped: 2 x 2 takes four of the five and leaves out
    // the 4. Too few items is an error, as with 3 x 3 below, which would need nine.
    EXPECT_EQ(EM::ToMatrix(std::vector<int>{0, 1, 2, 3, 4}, 2, 2), (M{{0, 1}, {2, 3}}));
    EXPECT_EQ(EM::ToMatrixByColumn(six, 3), (M{{0, 1}, {2, 3}, {4, 5}}));
    EXPECT_THROW(EM::ToMatrix(six, 0), std::invalid_argument);
    // Six items cannot be split evenly into 4 rows, so this is refused rather than cut short or
    // padded.
    EXPECT_THROW(EM::ToMatrix(six, 4), std::invalid_argument);
    EXPECT_THROW(EM::ToMatrix(six, 3, 3), std::invalid_argument);
    EXPECT_THROW(EM::ToMatrixByColumn(six, 0), std::invalid_argument);
}

// Booleans print with a capital letter, and a null pointer or empty optional prints as nothing
// while its separator stays, giving "[a, ]". Pointers show the text they point to, not an address.
TEST(CollectionsTest, ToDebugString) {
    EXPECT_EQ(EM::ToDebugString(std::vector<int>{1, 2}), "[1, 2]");
    EXPECT_EQ(EM::ToDebugString(Strings{}), "[]");
    EXPECT_EQ(EM::ToDebugString(Strings{"a", "b"}), "[a, b]");
    EXPECT_EQ(EM::ToDebugString(std::vector<float>{1.5f}), "[1.5]");
    EXPECT_EQ(EM::ToDebugString(std::vector<bool>{true, false}), "[True, False]");
    const std::string a = "a";
    EXPECT_EQ(EM::ToDebugString(std::vector<const std::string*>{&a, nullptr}), "[a, ]");
    EXPECT_EQ(EM::ToDebugString(std::vector<std::optional<int>>{3, std::nullopt}), "[3, ]");
}

TEST(EnumerationsTest, NextAndPrevWrapAround) {
    EXPECT_EQ(EM::Next(Tier::Bronze), Tier::Silver);
    EXPECT_EQ(EM::Next(Tier::Gold), Tier::Bronze);
    EXPECT_EQ(EM::Prev(Tier::Bronze), Tier::Gold);
    EXPECT_EQ(EM::Prev(Tier::Gold), Tier::Silver);
    EXPECT_EQ(EM::Next(static_cast<Tier>(7)), Tier::Bronze) << "undeclared: the first";
}

// Read as unsigned, -1 is the largest value, so the cycle is Zero, One, Minus and back to Zero. By
// signed value Minus would come before Zero instead.
TEST(EnumerationsTest, OrderIsByUnsignedValue) {
    EXPECT_EQ(EM::Next(Signed::Zero), Signed::One);
    EXPECT_EQ(EM::Next(Signed::One), Signed::Minus);
    EXPECT_EQ(EM::Next(Signed::Minus), Signed::Zero);
    EXPECT_EQ(EM::Prev(Signed::Zero), Signed::Minus);
}

TEST(EnumerationsTest, NamesAndDescriptions) {
    EXPECT_EQ(EM::GetEnumDescription(Tier::Silver), "Silver tier");
    EXPECT_EQ(EM::GetEnumDescription(Tier::Gold), "Gold");
    // An undeclared value has no description at all, whereas ToLowerString falls back to its
    // number, "9".
    EXPECT_EQ(EM::GetEnumDescription(static_cast<Tier>(9)), std::nullopt);
    EXPECT_EQ(EM::ToLowerString(Tier::Silver), "silver");
    EXPECT_EQ(EM::ToLowerString(static_cast<Tier>(9)), "9");
}

TEST(FlagsHelperTest, SetUnsetAndTest) {
    using foundation::FlagsHelper;
    EXPECT_TRUE(FlagsHelper::IsSet(0b101, 0b100));
    EXPECT_FALSE(FlagsHelper::IsSet(0b101, 0b010));
    // 101 and 110 share only the bit 100, and that suffices; a caller that needs all bits set must
    // test them one at a time.
    EXPECT_TRUE(FlagsHelper::IsSet(0b101, 0b110)) << "one shared bit is enough";
    EXPECT_EQ(FlagsHelper::Set(0b001, 0b100), 0b101);
    EXPECT_EQ(FlagsHelper::Unset(0b111, 0b010), 0b101);

    // The helpers also work on a scoped enum with a one-byte base. Hidden uses the top bit: 1 and
    // 128 combine to 129, and unsetting Muted leaves 128.
    enum class Flags : std::uint8_t { None = 0, Muted = 1, Paused = 2, Hidden = 128 };
    Flags state = FlagsHelper::Set(Flags::Muted, Flags::Hidden);
    EXPECT_TRUE(FlagsHelper::IsSet(state, Flags::Hidden));
    EXPECT_FALSE(FlagsHelper::IsSet(state, Flags::Paused));
    EXPECT_EQ(FlagsHelper::Unset(state, Flags::Muted), Flags::Hidden);
}

}  // namespace
}  // namespace foundationtest
