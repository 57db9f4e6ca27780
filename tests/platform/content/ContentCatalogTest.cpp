#include "platform/content/ContentCatalog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace platform::content {
namespace {

LocationPtr Make(std::string address, ResourceType type, std::vector<std::string> labels) {
    auto location = std::make_shared<ResourceLocation>();
    location->primaryKey = std::move(address);
    location->resourceType = type;
    location->internalId = location->primaryKey;
    location->labels = std::move(labels);
    return location;
}

std::vector<std::string> Keys(const std::vector<LocationPtr>& locations) {
    std::vector<std::string> keys;
    for (const auto& location : locations) {
        keys.push_back(location->primaryKey + ":" +
                       std::string(ResourceTypeName(location->resourceType)));
    }
    return keys;
}

class ContentCatalogTest : public ::testing::Test {
protected:
    void SetUp() override {
        catalog.SetSource("builtin", {Make("scenes/lobby", ResourceType::Scene, {"default"}),
                                      Make("scenes/lobby", ResourceType::Scene, {"brandb"})});
        catalog.SetSource("local", {Make("sprites/coin", ResourceType::Sprite, {"default", "base"}),
                                    Make("sprites/coin", ResourceType::Texture, {"default"}),
                                    Make("texts/terms", ResourceType::Text, {"brandb", "base"})});
        catalog.SetSource("remote",
                          {Make("sprites/gem", ResourceType::Sprite, {"default", "base"})});
    }
    ContentCatalog catalog;
};

struct LabelCase {
    const char* label;
    std::optional<ResourceType> type;
    std::vector<std::string> expected;
};

void PrintTo(const LabelCase& c, std::ostream* os) {
    *os << c.label;
}

class LabelQuery : public ContentCatalogTest, public ::testing::WithParamInterface<LabelCase> {};

TEST_P(LabelQuery, FindsTheLabelledLocationsInSourceOrder) {
    EXPECT_EQ(Keys(catalog.LocationsByLabel(GetParam().label, GetParam().type)),
              GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LabelQuery,
    ::testing::Values(
        LabelCase{"default",
                  std::nullopt,
                  {"scenes/lobby:Scene", "sprites/coin:Sprite", "sprites/coin:Texture",
                   "sprites/gem:Sprite"}},
        LabelCase{"default", ResourceType::Sprite, {"sprites/coin:Sprite", "sprites/gem:Sprite"}},
        LabelCase{"base",
                  std::nullopt,
                  {"sprites/coin:Sprite", "texts/terms:Text", "sprites/gem:Sprite"}},
        LabelCase{"brandb", std::nullopt, {"scenes/lobby:Scene", "texts/terms:Text"}},
        LabelCase{"Default", std::nullopt, {}}, LabelCase{"none", std::nullopt, {}}));

TEST_F(ContentCatalogTest, IntersectionNeedsBothLabelsOnOneLocation) {
    EXPECT_EQ(Keys(catalog.LocationsByLabels("default", "base")),
              (std::vector<std::string>{"sprites/coin:Sprite", "sprites/gem:Sprite"}));
    EXPECT_EQ(Keys(catalog.LocationsByLabels("brandb", "base")),
              (std::vector<std::string>{"texts/terms:Text"}));
    EXPECT_TRUE(catalog.LocationsByLabels("brandb", "default").empty());
    EXPECT_EQ(Keys(catalog.LocationsByLabels("default", "base", ResourceType::Texture)),
              (std::vector<std::string>{}));
}

TEST_F(ContentCatalogTest, LocateByAddressAndType) {
    EXPECT_EQ(Keys(catalog.Locate("sprites/coin")),
              (std::vector<std::string>{"sprites/coin:Sprite", "sprites/coin:Texture"}));
    EXPECT_EQ(Keys(catalog.Locate("sprites/coin", ResourceType::Texture)),
              (std::vector<std::string>{"sprites/coin:Texture"}));
    EXPECT_EQ(catalog.Locate("scenes/lobby").size(), 2u);
    EXPECT_TRUE(catalog.Locate("Sprites/Coin").empty());
    EXPECT_TRUE(catalog.HasAddress("sprites/gem"));
    EXPECT_FALSE(catalog.HasAddress("sprites/none"));
}

TEST_F(ContentCatalogTest, ReplacingASourceKeepsItsPlaceAndDropsItsOldLocations) {
    catalog.SetSource("local", {Make("sprites/star", ResourceType::Sprite, {"default"})});
    EXPECT_EQ(Keys(catalog.LocationsByLabel("default")),
              (std::vector<std::string>{"scenes/lobby:Scene", "sprites/star:Sprite",
                                        "sprites/gem:Sprite"}));
    EXPECT_FALSE(catalog.HasAddress("sprites/coin"));
    EXPECT_TRUE(catalog.RemoveSource("remote"));
    EXPECT_FALSE(catalog.RemoveSource("remote"));
    EXPECT_FALSE(catalog.HasAddress("sprites/gem"));
    EXPECT_EQ(catalog.SourceIds(), (std::vector<std::string>{"builtin", "local"}));
    EXPECT_EQ(catalog.Count(), 3u);
}

}  // namespace
}  // namespace platform::content
