// The avatar tab's rules without the backend: which cells a filter shows, how the placeholders
// fill a short first row, and how a body selects its cells and its none cell.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "features/profile/profile/AvatarItem.h"
#include "features/profile/profile/FilterController.h"
#include "features/profile/profile/ProfileFixture.h"
#include "features/profile/profile/TabBody.h"
#include "features/profile/profile/UnselectCosmeticButton.h"

namespace profiletest {
namespace {

using platform::engine::Object;
using platform::engine::Ref;
using ProfileV2::AvatarFilter;
using GroupType = ProfileV2::TabBody::GroupType;

// Checks the grid's rules by calling the filter and the tab body directly. The filter test needs
// no objects, as it asks a static function about owned and unowned items. The other tests get a
// body from AddBody; the selection test fills it through AddPicture, while the placeholder and
// scroll tests only pass in a number of visible cells, so they need no cells at all.
TEST(AvatarFilterTest, PremiumShowsTheUnownedStandardTheOwnedAndTheOtherBitsNothing) {
    struct Case {
        AvatarFilter filter;
        bool owned;
        bool unowned;
    };
    // Lets a case use a number that has no enumerator of its own in the list, such as 3.
    const auto bits = [](int value) { return static_cast<AvatarFilter>(value); };
    for (const Case c :
         {Case{AvatarFilter::Achievements, false, false}, Case{AvatarFilter::Events, false, false},
          Case{bits(3), false, false}, Case{AvatarFilter::Premium, false, true},
          Case{AvatarFilter::Standard, true, false}, Case{AvatarFilter::All, true, true},
          Case{AvatarFilter::None, false, false}}) {
        SCOPED_TRACE(static_cast<int>(c.filter));
        EXPECT_EQ(ProfileV2::FilterController::IsVisibleWith(c.filter, true), c.owned);
        EXPECT_EQ(ProfileV2::FilterController::IsVisibleWith(c.filter, false), c.unowned);
    }
}

class AvatarGridTest : public ProfileTest {
protected:
    // The none cell, the placeholders and canUnselect are all in place before Setup runs. With
    // canUnselect the none cell is selected from the start, as the selection test expects of a
    // body without pictures.
    ProfileV2::TabBody& AddBody(bool canUnselect) {
        Object& object = Scene().CreateObject("Body");
        auto& body = object.AddComponent<ProfileV2::TabBody>();
        body.canUnselect = canUnselect;
        auto& none =
            Object::Create("None", &object).AddComponent<ProfileV2::UnselectCosmeticButton>();
        body.unselectBtn = Ref<ProfileV2::UnselectCosmeticButton>(none);
        // The loop goes over the addresses of the three fields, so that the assignment reaches the
        // body's own references and not copies.
        for (auto* holder : {&body.placeHolder1, &body.placeHolder2, &body.placeHolder3}) {
            *holder = Ref<Object>(Object::Create("PlaceHolder", &object));
        }
        body.Setup(GroupType::Hat, {});
        return body;
    }

    // Expects the body to accept the cell, so each id can be used only once per body; the test for
    // a repeated key calls AddItem itself.
    ProfileV2::AvatarItem& AddPicture(ProfileV2::TabBody& body, const std::string& id,
                                      bool active) {
        auto& item = Scene().CreateObject(id).AddComponent<ProfileV2::AvatarItem>();
        item.Initialize();
        item.SetData({id, active, ""});
        EXPECT_TRUE(body.AddItem(id, item, active));
        return item;
    }

    static std::vector<bool> Shown(const ProfileV2::TabBody& body) {
        return {body.placeHolder1->ActiveSelf(), body.placeHolder2->ActiveSelf(),
                body.placeHolder3->ActiveSelf()};
    }
};

TEST_F(AvatarGridTest, PlaceholdersFillAFirstRowOfOneToThreeCellsUpToFour) {
    struct Case {
        bool canUnselect;
        std::size_t visible;
        std::vector<bool> shown;
    };
    // The none cell takes a place of its own when canUnselect is set. So {true, 0} is a row of one
    // cell that needs three placeholders, and {true, 3} is already full, like {false, 4}. A row
    // with no cell at all stays empty, and the placeholders fill up from the first one.
    const std::vector<Case> cases = {
        {false, 0, {false, false, false}}, {false, 1, {true, true, true}},
        {false, 2, {true, true, false}},   {false, 3, {true, false, false}},
        {false, 4, {false, false, false}}, {true, 0, {true, true, true}},
        {true, 3, {false, false, false}},
    };
    for (const auto& c : cases) {
        auto& body = AddBody(c.canUnselect);
        body.UpdatePlaceholders(c.visible);
        EXPECT_EQ(Shown(body), c.shown) << c.canUnselect << " " << c.visible;
    }
}

TEST_F(AvatarGridTest, TheLaterActiveCellIsSelectedAndARepeatedKeyIsRefused) {
    auto& body = AddBody(true);
    EXPECT_TRUE(body.unselectBtn->IsSelected());
    auto& first = AddPicture(body, "a", true);
    auto& second = AddPicture(body, "b", true);
    // Both pictures are added as active; the second takes the selection over and the first loses
    // its mark, so only one cell is selected at a time.
    EXPECT_EQ(body.SelectedItem(), &second);
    EXPECT_FALSE(first.IsSelected());
    EXPECT_FALSE(body.unselectBtn->IsSelected());
    EXPECT_EQ(second.ItemIndex, 1U);
    auto& twin = Scene().CreateObject("twin").AddComponent<ProfileV2::AvatarItem>();
    // The twin asks to be active too, yet a refused key must leave both the number of items and
    // the selection untouched.
    EXPECT_FALSE(body.AddItem("a", twin, true));
    EXPECT_EQ(body.Items().size(), 2U);
    EXPECT_EQ(body.SelectedItem(), &second);

    body.SelectNone();
    EXPECT_EQ(body.SelectedItem(), nullptr);
    EXPECT_FALSE(second.IsSelected());
    EXPECT_TRUE(body.unselectBtn->IsSelected());
    // The none cell cannot be pressed while it is the selected one.
    EXPECT_FALSE(body.unselectBtn->Interactable());
}

TEST_F(AvatarGridTest, ABodyScrollsOnlyWithMoreCellsThanItsMaximum) {
    auto& body = AddBody(true);
    const auto max = static_cast<std::size_t>(ProfileV2::TabBody::GetMaxItems());
    // The none cell counts here too: max - 1 pictures and the none cell make exactly the maximum,
    // which still fits, and one picture more goes over it.
    body.UpdateScrollState(max - 1);
    EXPECT_FALSE(body.CanScroll());
    body.UpdateScrollState(max);
    EXPECT_TRUE(body.CanScroll());
}

}  // namespace
}  // namespace profiletest
