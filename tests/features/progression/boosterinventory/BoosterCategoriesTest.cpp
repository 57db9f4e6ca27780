// The inventory scene's rows on a manual clock, built from the compiled-in scene: a holder that
// fits its content only above six items, the start category the column scrolls to, and which
// active item plays the selection animation when a change arrives.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/network/ApiFixture.h"
#include "features/progression/boosterinventory/BoosterData.h"
#include "features/progression/boosterinventory/BoosterIcon.h"
#include "features/progression/boosterinventory/BoosterInventoryContent.h"
#include "features/progression/boosterinventory/BoosterInventoryFeature.h"
#include "features/progression/boosterinventory/BoosterItemV2.h"
#include "features/progression/boosterinventory/BoostersCategory.h"
#include "features/progression/boosterinventory/CategoriesController.h"
#include "features/progression/boosterinventory/SpecialBoosterCategory.h"
#include "foundation/json/JsonValue.h"
#include "platform/engine/Object.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Template.h"
#include "platform/engine/Transform.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"
#include "platform/ui/ScrollRect.h"

namespace boostercategoriestest {
namespace {

namespace BoosterInventoryV2 = features::progression::BoosterInventoryV2;
namespace json = foundation::json;
using BoosterInventoryV2::BoostersCategory;
using BoosterInventoryV2::CategoriesController;
using BoosterInventoryV2::CategoryData;
using BoosterInventoryV2::DataResponse;
using BoosterInventoryV2::ModifiedBy;

// Generates category JSON and feeds it to inventory rows, either to one row made from the template
// (MakeRow) or to the whole scene through a finalised answer (OpenScene). Multipliers run from 1
// to the count, so the item at index i carries multiplier i + 1, and the tests rely on that when
// they pick items by index. Layout, scrolling and scene loading need loop time, so the helpers run
// frames before a test measures. A scene opened with OpenScene has to be closed before the next
// one is opened, because it is found by its path.
std::string Boosters(const std::string& type, int count, const std::string& activeMultiplier) {
    std::string list;
    for (int i = 1; i <= count; ++i) {
        const std::string multiplier = std::to_string(i);
        list += (list.empty() ? "" : ",") + std::string(R"({"type":")") + type +
                R"(","multiplier":")" + multiplier + R"(","status":")" +
                (multiplier == activeMultiplier ? "active" : "open") +
                R"(","spinCount":3,"buy":{"spins":5,"chips":100}})";
    }
    return list;
}

// Category(1, "xp-booster", 3, "1") gives x1 active and x2 and x3 open. The default active
// multiplier is empty and equals none of the generated ones, so the boosters all stay open.
std::string Category(int id, const std::string& type, int count,
                     const std::string& activeMultiplier = "") {
    return R"({"type":")" + type + R"(","enabled":true,"categoryId":)" + std::to_string(id) +
           R"(,"boosters":[)" + Boosters(type, count, activeMultiplier) + "]}";
}

// Parses one category on its own, without the ordering and type lookup that DataResponse::Finalize
// adds.
CategoryData CategoryRecord(const std::string& json) {
    return json::Parse<CategoryData>(json);
}

class BoosterCategoriesTest : public apitest::ApiTest {
protected:
    BoosterCategoriesTest() {
        // The content has to be registered before a row template is instantiated or the scene is
        // loaded, since both are asked for by address.
        BoosterInventoryV2::RegisterBoosterInventoryContent({"default"});
        loop.RunFrame();
    }

    platform::engine::Object& Root() { return loop.Scenes().ActiveScene().CreateObject("Root"); }

    // The row gets a new root and a null feature, so it works from its record alone. The frame at
    // the end lets the delayed title layout finish before the caller looks at the row.
    BoostersCategory& MakeRow(const std::string& category) {
        auto* object =
            platform::engine::Instantiate(CategoriesController::RowTemplateAddress, &Root());
        auto* row = object->GetComponent<BoostersCategory>();
        row->Initialize(std::make_shared<CategoryData>(CategoryRecord(category)), nullptr);
        loop.RunFrame();
        return *row;
    }

    // The compiled-in inventory scene, its rows built from the answer without the feature.
    CategoriesController& OpenScene(const std::string& data, const std::string& startCategory) {
        loop.Scenes().LoadAdditive(std::string(BoosterInventoryV2::Feature::InventoryScenePath));
        // The additive load gets two frames to finish before the scene is looked up by its path.
        loop.RunFrames(2);
        auto* scene = loop.Scenes().Find(BoosterInventoryV2::Feature::InventoryScenePath);
        CategoriesController* controller = nullptr;
        // The controller may sit anywhere below a root object, so the roots are searched one after
        // the other. The scene must contain one, as it is used right after the loop.
        for (auto* root : scene->RootObjects()) {
            if (auto* found = root->GetComponentInChildren<CategoriesController>(true)) {
                controller = found;
            }
        }
        DataResponse inventory;
        inventory.Finalize(json::Value::Parse(data));
        controller->Initialize(inventory, startCategory, nullptr);
        // Two seconds let the rows be built and the scrolling come to rest before anything is
        // measured.
        loop.RunFor(2.0);
        return *controller;
    }
    // The controller dies with its scene, so the caller must not use the reference afterwards. The
    // two frames let the unload finish before another OpenScene searches for the same path.
    void Close(CategoriesController& controller) {
        loop.Scenes().Unload(*controller.GetObject().GetScene());
        loop.RunFrames(2);
    }
};

TEST_F(BoosterCategoriesTest, ARowsStripLosesTwiceTheNotchAndItsTitleIsLaidOutAFrameLater) {
    struct Case {
        std::vector<platform::ui::Rect> cutouts;
        double stripWidth;
    };
    // The notch counts as 35 on either side although the cutout itself is 80 wide, so the strip
    // shrinks from 1800 to 1730.
    const Case cases[] = {{{}, 1800}, {{{0, 0, 80, 1080}}, 1800 - 2 * 35}};
    for (const auto& c : cases) {
        // Cutouts are global to the screen and are set before the row exists, so that it is laid
        // out with them from the start.
        platform::ui::Screen::SetCutouts(c.cutouts);
        auto* object =
            platform::engine::Instantiate(CategoriesController::RowTemplateAddress, &Root());
        auto& row = *object->GetComponent<BoostersCategory>();
        auto* titleLayout = row.header->GetComponentInChildren<platform::ui::LayoutGroup>();
        // Initialised by hand instead of through MakeRow, whose extra frame would hide that the
        // title layout is still off directly after this call.
        row.Initialize(std::make_shared<CategoryData>(CategoryRecord(Category(1, "xp-booster", 2))),
                       nullptr);
        EXPECT_FALSE(titleLayout->Enabled());
        loop.RunFrame();
        EXPECT_TRUE(titleLayout->Enabled());
        EXPECT_DOUBLE_EQ(platform::ui::EnsureRect(object->Child(0)).SizeDelta().x, c.stripWidth)
            << c.cutouts.size() << " cutouts";
    }
    // The static cutouts would otherwise carry over into later tests.
    platform::ui::Screen::SetCutouts({});
}

TEST_F(BoosterCategoriesTest, AHolderFitsItsContentOnlyAboveSixItems) {
    struct Case {
        int items;
        bool fits;
    };
    // The two sides of the limit. The special row combines 3 symbols items with items - 3 piggy
    // bank items, so it holds 3 + 3 = 6 and then 3 + 4 = 7, the same totals as the regular row.
    const Case cases[] = {{6, false}, {7, true}};
    for (const auto& c : cases) {
        // The special row counts its holder's items, here of two types.
        auto& controller =
            OpenScene("{\"xp\":" + Category(1, "xp-booster", c.items) +
                          ",\"symbols\":" + Category(2, "symbols-booster", 3) +
                          ",\"piggy\":" + Category(3, "piggy-bank-booster", c.items - 3) + "}",
                      "xp-booster");
        // Only xp becomes a regular row; the symbols and piggy bank categories share the special
        // one.
        ASSERT_EQ(controller.Categories().size(), 1u);
        const auto& row = *controller.Categories().front().second;
        EXPECT_EQ(row.Boosters.size(), static_cast<std::size_t>(c.items));
        EXPECT_EQ(row.holder->GetComponent<platform::ui::ContentSizeFitter>()->Enabled(), c.fits)
            << c.items << " items in a regular row";
        const auto& special = *controller.specialCategory;
        EXPECT_EQ(special.Boosters.size(), static_cast<std::size_t>(c.items));
        EXPECT_EQ(special.holder->GetComponent<platform::ui::ContentSizeFitter>()->Enabled(),
                  c.fits)
            << c.items << " items in the special row";
        Close(controller);
    }
}

TEST_F(BoosterCategoriesTest, TheColumnScrollsToTheStartCategorysRow) {
    // Special row, then xp (1), personal rudevav (3); no rudevav row. Five items a row.
    const std::string data = "{\"xp\":" + Category(1, "xp-booster", 5) +
                             ",\"personal\":" + Category(3, "personal-rudevav-booster", 5) +
                             ",\"symbols\":" + Category(2, "symbols-booster", 5) + "}";
    struct Case {
        const char* start;
        const char* expected;
    };
    // A start category that is empty, unknown or without a row leaves the column at the top. The
    // rudevav case also shows that the type must match as a whole, because its name is contained
    // in that of the personal row, which does exist.
    const Case cases[] = {
        {"", "top"},
        {"plus-calendar-booster", "top"},
        {"rudevav-booster", "top"},
        {"xp-booster", "middle"},
        {"personal-rudevav-booster", "lower"},
    };
    // Positions are collected first because the middle case is compared with the last one. The
    // personal row must therefore stay at the end of the table.
    std::vector<double> positions;
    for (const auto& c : cases) {
        auto& controller = OpenScene(data, c.start);
        positions.push_back(controller.nestedScrollRect->VerticalNormalizedPosition());
        Close(controller);
    }
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const std::string expected = cases[i].expected;
        if (expected == "top") {
            EXPECT_DOUBLE_EQ(positions[i], 1.0) << cases[i].start;
        } else if (expected == "middle") {
            EXPECT_LT(positions[i], 1.0) << cases[i].start;
            // A normalized position of 1 is the top, so the larger value belongs to the row higher
            // up.
            EXPECT_GT(positions[i], positions.back()) << cases[i].start;
        } else {
            EXPECT_LT(positions[i], 1.0) << cases[i].start;
        }
    }
}

TEST_F(BoosterCategoriesTest, OnlyTheBoosterBoughtFromTheRowOrANewActivationAnimates) {
    struct Case {
        ModifiedBy reason;
        const char* bought;  // multiplier of the row's last purchase, "" for none
        bool animates;
    };
    // The update makes x2 the active booster in each case. After a purchase or unlock it animates
    // only if x2 was also the one bought from this row; a selection animates with nothing bought,
    // while a socket update or a fresh load stays still even when the bought multiplier matches.
    const Case cases[] = {
        {ModifiedBy::Purchase, "2", true}, {ModifiedBy::Purchase, "3", false},
        {ModifiedBy::Unlock, "2", true},   {ModifiedBy::Unlock, "", false},
        {ModifiedBy::Select, "", true},    {ModifiedBy::SocketUpdate, "2", false},
        {ModifiedBy::Get, "2", false},
    };
    for (const auto& c : cases) {
        auto& row = MakeRow(Category(1, "xp-booster", 3, "1"));
        row.Generate(false);
        if (*c.bought) {
            // Tapping is how the row learns what was bought last. Multiplier "3" maps to index 2.
            row.OnTapMoreSpins(*row.Boosters.at(std::stoi(c.bought) - 1),
                               BoosterInventoryV2::BoosterPurchaseTypes::Chips);
        }
        // Moves the active status from x1 to x2, so the selection really changes.
        row.UpdateView(CategoryRecord(Category(1, "xp-booster", 3, "2")), c.reason);
        auto* selected = row.SelectedBooster();
        ASSERT_EQ(selected, row.Boosters.at(1));
        // The selection animation starts the icon from 0.85 of its size.
        const double scale = selected->boosterIcon->GetTransform().LocalScale().x;
        // Read before another frame runs, while an animated icon is still at its reduced start
        // size; an icon that does not animate keeps a scale of 1.
        EXPECT_EQ(scale < 1.0, c.animates) << static_cast<int>(c.reason) << " " << c.bought;
    }
}

}  // namespace
}  // namespace boostercategoriestest
