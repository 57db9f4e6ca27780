// The draw's wheel and prize bar: the turn of each ring from the digits it stands on, the calls
// it ignores, the completion after spinTime, and the bar's secured fields and marker.

#include "features/leagues/myrudevav/Wheel.h"

#include <gtest/gtest.h>

#include <vector>

#include "features/leagues/myrudevav/WinBar.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Loop.h"
#include "platform/engine/Object.h"
#include "platform/engine/Scene.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"

namespace myrudevavwheeltest {
namespace {

using features::leagues::MyRudevav::InitResponse;
using features::leagues::MyRudevav::Wheel;
using features::leagues::MyRudevav::WinBar;
using features::leagues::MyRudevav::WinField;
using platform::engine::Object;

class WheelTest : public ::testing::Test {
protected:
    WheelTest() {
        // The wheel has no ring objects here; the tests check the computed turns and the timing,
        // not a picture.
        Object& root = loop.Scenes().ActiveScene().CreateObject("Wheel");
        wheel = &root.AddComponent<Wheel>();
        // minSpin is pinned to two whole turns, which gives the 720 degrees in the expected
        // values.
        wheel->minSpin = 2;
        wheel->onSpinComplete.Subscribe([this] { ++completions; });
        loop.RunFrame();
    }

    // Spins to the number and lets the spin end.
    void StandOn(int number) {
        // A refused spin is a failure here, so a test cannot go on from a number the wheel does
        // not stand on. The extra 0.1 carries the loop past the end of the spin.
        ASSERT_TRUE(wheel->SpinToNumber(number));
        loop.RunFor(wheel->spinTime + 0.1);
        ASSERT_FALSE(wheel->IsSpinning());
    }

    platform::engine::ManualClock clock;
    // Declared after the clock because members are built in this order and the loop is given the
    // clock.
    platform::engine::Loop loop{clock};
    Wheel* wheel = nullptr;
    int completions = 0;
};

// Tens sit on the inner ring and units on the outer one. The inner ring turns by negative angles
// and the outer by positive ones, and neither takes the shorter way back.
TEST_F(WheelTest, EachRingTurnsForwardToItsDigitAfterTheWholeTurns) {
    struct Case {
        int from, to;
        int inner, outer;
    };
    // Inner sectors are 72 degrees, outer 36; minSpin 2 adds 720 to each.
    const Case cases[] = {
        {19, 37, -(720 + 144), 720 + 288},
        {37, 37, -720, 720},
        {37, 0, -(720 + 72 * 2), 720 + 36 * 3},
        {0, 49, -(720 + 288), 720 + 324},
    };
    // From 19 to 37 the tens go from 1 to 3, two sectors of 72, so 144. The units go from 9
    // forward to 7, (7 - 9) mod 10 = 8 sectors of 36, so 288. From 37 to 0 the tens wrap from 3 to
    // 0 in two of five sectors and the units from 7 to 0 in three of ten.
    for (const auto& c : cases) {
        StandOn(c.from);
        ASSERT_TRUE(wheel->SpinToNumber(c.to));
        ASSERT_TRUE(wheel->LastTurn());
        EXPECT_EQ(wheel->LastTurn()->inner, c.inner) << c.from << " to " << c.to;
        EXPECT_EQ(wheel->LastTurn()->outer, c.outer) << c.from << " to " << c.to;
        // The spin has to end before the next case, since StandOn would be refused while it runs.
        loop.RunFor(wheel->spinTime + 0.1);
    }
}

TEST_F(WheelTest, NumbersOutsideTheWheelAndCallsDuringASpinAreIgnored) {
    // Five tens of ten units give 0 to 49, so 50 and -1 are the first values outside on either
    // side.
    EXPECT_FALSE(wheel->SpinToNumber(50));
    EXPECT_FALSE(wheel->SpinToNumber(-1));
    EXPECT_FALSE(wheel->IsSpinning());
    ASSERT_TRUE(wheel->SpinToNumber(12));
    EXPECT_FALSE(wheel->SpinToNumber(30)) << "a spin is running";
    // The two waits enclose the end of the spin: 0.2 before spinTime nothing has been reported,
    // and 0.1 after it there is exactly one completion.
    loop.RunFor(wheel->spinTime - 0.2);
    EXPECT_EQ(completions, 0);
    loop.RunFor(0.3);
    EXPECT_EQ(completions, 1) << "the completion comes spinTime after the start";
    StandOn(30);
    // From 30 to 30 no sector is left to travel, so only the two whole turns remain.
    EXPECT_EQ(wheel->TurnTo(30).inner, -720) << "the wheel stands on 30, not on the ignored call";
}

class WinBarTest : public ::testing::Test {
protected:
    WinBarTest() {
        Object& root = loop.Scenes().ActiveScene().CreateObject("WinBar");
        bar = &root.AddComponent<WinBar>();
        bar->indicator = &Object::Create("Indicator", &root);
        for (int i = 0; i < 6; ++i) {
            Object& o = Object::Create("Field" + std::to_string(i), &root);
            auto& field = o.AddComponent<WinField>();
            field.group = &o.AddComponent<platform::ui::CanvasGroup>();
            field.payoutFill = &Object::Create("Fill", &o);
            // The fill starts inactive, so an active one after SetupBar marks a field the bar has
            // secured.
            field.payoutFill->SetActive(false);
            field.amountLabel = &Object::Create("Amount", &o).AddComponent<platform::ui::Text>();
            fields.push_back(&field);
            // The bar gets its own reference to the field, while the pointer kept above lets the
            // tests read each field by its index.
            bar->winFields.emplace_back(field);
        }
        loop.RunFrame();
    }

    // Builds six prizes from 1000 to 6000 with at most one current and one possible. An index
    // outside 0 to 5 marks none.
    static std::vector<InitResponse::DrawPrize> Ladder(int current, int possible) {
        std::vector<InitResponse::DrawPrize> prizes(6);
        for (int i = 0; i < 6; ++i) {
            prizes[i].AmountText = std::to_string((i + 1) * 1000);
            prizes[i].Current = i == current;
            prizes[i].Possible = i == possible;
        }
        return prizes;
    }

    platform::engine::ManualClock clock;
    platform::engine::Loop loop{clock};
    WinBar* bar = nullptr;
    std::vector<WinField*> fields;
};

TEST_F(WinBarTest, TheFieldsUpToTheCurrentPrizeAreSecuredAndTheMarkerStandsOnThePossible) {
    // Current prize 2 has to secure fields 0, 1 and 2, not field 2 alone, and the marker goes to
    // the possible prize 3.
    bar->SetupBar(Ladder(2, 3));
    loop.RunFor(1);
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(fields[i]->IsSafe(), i <= 2) << i;
        EXPECT_EQ(fields[i]->payoutFill->ActiveSelf(), i <= 2) << i;
        EXPECT_EQ(fields[i]->amountLabel->GetText(), std::to_string((i + 1) * 1000)) << i;
    }
    EXPECT_EQ(bar->IndicatorField(), 3);
    EXPECT_DOUBLE_EQ(fields[3]->group->Alpha(), 1.0);

    bar->SetSafeField(3);
    bar->MoveIndicatorToPosition(4);
    // A quarter of a second is still within the move, when field 5 has begun to fade. The exact
    // 0.5 and the full alpha of field 4 can be checked only after the further 1.5 seconds.
    loop.RunFor(0.25);
    EXPECT_LT(fields[5]->group->Alpha(), 1.0) << "the fields from the marker on fade to half";
    loop.RunFor(1.5);
    EXPECT_TRUE(fields[3]->IsSafe());
    EXPECT_EQ(bar->IndicatorField(), 4);
    EXPECT_DOUBLE_EQ(fields[4]->group->Alpha(), 1.0);
    EXPECT_DOUBLE_EQ(fields[5]->group->Alpha(), 0.5);

    // Valid indexes are 0 to 5. A 6 must not be pulled back to the last field, which is why field
    // 5 is checked to be unsecured, and neither -1 nor 6 may move the marker away from 4.
    bar->SetSafeField(6);
    bar->MoveIndicatorToPosition(-1);
    bar->MoveIndicatorToPosition(6);
    EXPECT_EQ(bar->IndicatorField(), 4) << "out of the bar: nothing";
    EXPECT_FALSE(fields[5]->IsSafe());
}

}  // namespace
}  // namespace myrudevavwheeltest
