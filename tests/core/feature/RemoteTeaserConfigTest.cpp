/*
 * Checks how a remote teaser setting turns its prefab text into a load type, which members count
 * towards its id and its comparison, and what JSON parsing fills in. The prefab and comparison
 * rules are tables: one test body runs once per row, so a further case is one more row. The other
 * tests build or parse a config and check its members directly. No state is shared, since each
 * test makes its own configs.
 */
#include "core/feature/RemoteTeaserConfig.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "foundation/json/JsonMapping.h"
#include "support/CasePrinter.h"

namespace featuretest {
namespace {

using core::feature::RemoteTeaserConfig;
using core::feature::TeaserType;
using Load = RemoteTeaserConfig::PrefabLoadType;
using testsupport::PrintTo;

// The name becomes part of the gtest test name, so it must be unique within its table and hold
// only letters, digits and underscores.
struct PrefabCase {
    std::string name;
    std::optional<std::string> prefab;
    Load expected;
};

class PrefabTypeTest : public ::testing::TestWithParam<PrefabCase> {};

// Custom is the result whenever the text can't be matched. "1" gives RemoteImage because a value
// with that number is declared, while "7" is a number without a declared value and ends at Custom,
// as do a path, an empty text and a missing one.
TEST_P(PrefabTypeTest, ReadsTheNameInAnyCaseOrTheNumberElseCustom) {
    RemoteTeaserConfig config;
    config.Prefab = GetParam().prefab;
    EXPECT_EQ(config.PrefabType(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    RemoteTeaserConfig, PrefabTypeTest,
    ::testing::Values(PrefabCase{"None", std::nullopt, Load::Custom},
                      PrefabCase{"ExactName", "RemoteImage", Load::RemoteImage},
                      PrefabCase{"LowerCase", "customteaser", Load::CustomTeaser},
                      PrefabCase{"Number", "1", Load::RemoteImage},
                      PrefabCase{"UndeclaredNumber", "7", Load::Custom},
                      PrefabCase{"TemplateAddress", "lobby/teasers/Banner", Load::Custom},
                      PrefabCase{"Empty", "", Load::Custom}),
    [](const auto& item) { return item.param.name; });

TEST(RemoteTeaserConfigTest, IdIsTheAssetAndTheKindName) {
    RemoteTeaserConfig config;
    config.Asset = "events/spring/teaser";
    config.Type = TeaserType::Lobby;
    EXPECT_EQ(config.Id(), "events/spring/teaser@Lobby");

    RemoteTeaserConfig same;
    same.Asset = config.Asset;
    same.Type = TeaserType::Lobby;
    same.Priority = 3;  // an Id ignores everything else
    EXPECT_EQ(same.Id(), config.Id());

    // An untouched config has no asset and the kind Game, so its id is just the separator and the
    // kind.
    EXPECT_EQ(RemoteTeaserConfig{}.Id(), "@Game");
}

struct CompareCase {
    std::string name;
    std::function<void(RemoteTeaserConfig&)> change;
    bool equal;
};

class CompareTest : public ::testing::TestWithParam<CompareCase> {};

TEST_P(CompareTest, ComparesAllButSceneAndCountDownPosition) {
    RemoteTeaserConfig a;
    a.Asset = "asset";
    a.Prefab = "RemoteImage";
    // A full copy, so the row's change is the one difference between the two.
    RemoteTeaserConfig b = a;
    GetParam().change(b);
    EXPECT_EQ(a.Compare(b), GetParam().equal);
    // Asked from both sides, because the answer must not depend on which config is the argument.
    EXPECT_EQ(b.Compare(a), GetParam().equal);
}

// Scene and CountDownPosition are changed here yet still expect true: two configs that differ only
// in those members count as the same teaser setting.
INSTANTIATE_TEST_SUITE_P(
    RemoteTeaserConfig, CompareTest,
    ::testing::Values(
        CompareCase{"Unchanged", [](RemoteTeaserConfig&) {}, true},
        CompareCase{"Scene", [](RemoteTeaserConfig& c) { c.Scene = "remoteimage"; }, true},
        CompareCase{"CountDownPosition", [](RemoteTeaserConfig& c) { c.CountDownPosition = 40; },
                    true},
        CompareCase{"Priority", [](RemoteTeaserConfig& c) { c.Priority = 2; }, false},
        CompareCase{"Asset", [](RemoteTeaserConfig& c) { c.Asset = "other"; }, false},
        CompareCase{"Type", [](RemoteTeaserConfig& c) { c.Type = TeaserType::Bar; }, false},
        CompareCase{"Action", [](RemoteTeaserConfig& c) { c.Action = "open_feature"; }, false},
        CompareCase{"Param", [](RemoteTeaserConfig& c) { c.Param = "clubs"; }, false},
        CompareCase{"Prefab", [](RemoteTeaserConfig& c) { c.Prefab = "Custom"; }, false},
        CompareCase{"Source", [](RemoteTeaserConfig& c) { c.Source = "x/y"; }, false},
        CompareCase{"HideCountDown", [](RemoteTeaserConfig& c) { c.HideCountDown = true; }, false},
        CompareCase{"EndDateTime",
                    [](RemoteTeaserConfig& c) {
                        c.EndDateTime = foundation::DateTime::FromCalendar(
                            2026, 5, 1, 12, 0, 0, foundation::DateTimeKind::Utc);
                    },
                    false},
        CompareCase{"Deactivated", [](RemoteTeaserConfig& c) { c.Deactivated = true; }, false}),
    [](const auto& item) { return item.param.name; });

TEST(RemoteTeaserConfigTest, ReadsMembersInAnyCaseButNeverTheKindOrTheEnd) {
    const auto config = foundation::json::Parse<RemoteTeaserConfig>(
        R"({"prefab":"customteaser","SOURCE":"a/b","priority":4,"asset":"img/x","action":"open_feature",
            "param":"clubs","hideCountdown":true,"countDownPosition":-30,"deactivated":true,
            "scene":"customscene","type":4,"endDateTime":"2030-01-01T00:00:00"})",
        "remote teaser");

    EXPECT_EQ(config.PrefabType(), Load::CustomTeaser);
    EXPECT_EQ(config.Source, "a/b");
    EXPECT_EQ(config.Priority, 4);
    EXPECT_EQ(config.Asset, "img/x");
    EXPECT_EQ(config.Action, "open_feature");
    EXPECT_EQ(config.Param, "clubs");
    EXPECT_TRUE(config.HideCountDown);
    EXPECT_EQ(config.CountDownPosition, -30);
    EXPECT_TRUE(config.Deactivated);
    EXPECT_EQ(config.Scene, "customscene");
    // The JSON carries a type of 4 and an end in 2030, but both members keep their defaults.
    // Whoever needs them has to set them after parsing.
    EXPECT_EQ(config.Type, TeaserType::Game);
    EXPECT_EQ(config.EndDateTime, foundation::DateTime{});
}

TEST(RemoteTeaserConfigTest, DefaultsWhenTheKeysAreMissing) {
    const auto config = foundation::json::Parse<RemoteTeaserConfig>("{}", "remote teaser");
    // Minus one means that no priority was given, whereas zero is a real priority.
    EXPECT_EQ(config.Priority, -1);
    // A missing key leaves the optional unset instead of giving an empty text; PrefabType answers
    // Custom for either.
    EXPECT_FALSE(config.Prefab.has_value());
    EXPECT_FALSE(config.HideCountDown);
    EXPECT_EQ(config.CountDownPosition, 0);
    EXPECT_FALSE(config.Deactivated);
}

}  // namespace
}  // namespace featuretest
