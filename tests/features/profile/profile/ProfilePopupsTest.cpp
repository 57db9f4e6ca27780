// The profile's popups opened through the scene manager: the date, gender and country-code
// pickers and the purchase confirmation, each with at most one result per opening.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/scenes/ScenesFixture.h"
#include "features/profile/profile/Calendar.h"
#include "features/profile/profile/ConfirmPurchaseLayer.h"
#include "features/profile/profile/CountryCodeItem.h"
#include "features/profile/profile/DatePickerLayer.h"
#include "features/profile/profile/GenderItem.h"
#include "features/profile/profile/OtherPhoneCodeItem.h"
#include "features/profile/profile/PopupsContent.h"
#include "features/profile/profile/ProfilePhoneInput.h"
#include "features/profile/profile/SelectCountryCodeLayer.h"
#include "features/profile/profile/SelectGenderLayer.h"
#include "foundation/SceneParameter.h"
#include "platform/engine/Object.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Sprite.h"
#include "ui/DefaultButton.h"

namespace profilepopups {
namespace {

namespace ProfileV2 = features::profile::ProfileV2;
using foundation::SceneParameter;
using platform::engine::LogLevel;
using ProfileV2::BirthDate;
using ProfileV2::DatePickerLayer;
using ProfileV2::Gender;
using ProfileV2::PhoneCodesManager;

// Opens popups through the scene manager, plays the user by raising button and input events, and
// checks what the popup answers. Input travels in as a scene parameter, and the answer comes back
// on an event owned by the popup's type. Closing a popup empties that event, so a test subscribes
// afresh for each opening. Opening and closing take time on the loop, which is why the helpers
// wait for the scene to be active or gone before a test goes on.
class ProfilePopupsTest : public scenestest::ScenesTest {
protected:
    void SetUp() override {
        ScenesTest::SetUp();
        // The popups' content is registered before Start, so the scenes are known by the time a
        // test asks for them.
        ProfileV2::RegisterProfilePopupsContent({"skin"});
        UseContent({});
        Start();
        // Takes out what start-up logged, so the later log checks concern the popup alone.
        log.Take();
    }

    template <class Layer>
    Layer* Open(std::string_view address, SceneParameter parameters = {}) {
        const std::string at(address);
        manager->ShowPopupScene(at, parameters);
        // A missing handle ends the wait too: a popup that refuses its parameters closes itself
        // and would never become active.
        Until([&] {
            const auto* handle = manager->FindSceneHandle(at);
            return !handle || handle->IsActivated();
        });
        const auto* handle = manager->FindSceneHandle(at);
        // Null when the popup has already gone or its controller is of another type, so callers
        // assert on the result before using it.
        return handle ? dynamic_cast<Layer*>(handle->Controller()) : nullptr;
    }

    // Closing isn't finished when Close returns. This runs the loop until the scene is gone and
    // reports whether that happened.
    bool Closed(std::string_view address) {
        return Until([&] { return !manager->IsSceneOpen(std::string(address)); });
    }

    static std::vector<int> DateOf(DatePickerLayer& picker) {
        return {picker.dayEntry->Value(), picker.monthEntry->Value(), picker.yearEntry->Value()};
    }
};

TEST_F(ProfilePopupsTest, TheDayFollowsMonthAndYearAndEntriesWrapOrClamp) {
    using Picker = DatePickerLayer;
    // The year entry's upper end moves with the calendar, so it is read here and not written as a
    // number.
    const int thisYear = ProfileV2::Calendar::Today().year;
    struct Case {
        const char* what;
        BirthDate start;
        // Acts through the entries' own buttons and text inputs, so the link from an entry to the
        // picker is tested as well.
        std::function<void(Picker&)> act;
        std::vector<int> date;
    };
    // Buttons and typed text differ at the ends: + on day 31 wraps to 1, but 45 typed as a month
    // stops at 12. The year doesn't wrap, so + on the current year changes nothing. Letters in the
    // day give 1, while an empty year keeps 2000. A day too large for the new month drops to its
    // last day.
    const std::vector<Case> cases = {
        {"month + on 31 January 2000",
         {31, 1, 2000},
         [](Picker& p) { p.monthEntry->increaseBtn->Clicked.Raise(); },
         {29, 2, 2000}},
        {"then year +",
         {31, 1, 2000},
         [](Picker& p) {
             p.monthEntry->increaseBtn->Clicked.Raise();
             // The day is cut twice: 31 January becomes 29 February in the leap year 2000, then 28
             // February in 2001.
             p.yearEntry->increaseBtn->Clicked.Raise();
         },
         {28, 2, 2001}},
        {"month typed 2 on 31 March 2001",
         {31, 3, 2001},
         [](Picker& p) { p.monthEntry->inputValue->OnEndEdit.Raise("2"); },
         {28, 2, 2001}},
        {"month typed 2 on 31 March 2004",
         {31, 3, 2004},
         [](Picker& p) { p.monthEntry->inputValue->OnEndEdit.Raise("2"); },
         {29, 2, 2004}},
        {"day 31 +",
         {31, 1, 2000},
         [](Picker& p) { p.dayEntry->increaseBtn->Clicked.Raise(); },
         {1, 1, 2000}},
        {"day 1 -",
         {1, 3, 2000},
         [](Picker& p) { p.dayEntry->decreaseBtn->Clicked.Raise(); },
         {31, 3, 2000}},
        {"the current year +",
         {1, 1, thisYear},
         [](Picker& p) { p.yearEntry->increaseBtn->Clicked.Raise(); },
         {1, 1, thisYear}},
        {"abc in the day",
         {15, 1, 2000},
         [](Picker& p) { p.dayEntry->inputValue->OnEndEdit.Raise("abc"); },
         {1, 1, 2000}},
        {"45 in the month",
         {15, 1, 2000},
         [](Picker& p) { p.monthEntry->inputValue->OnEndEdit.Raise("45"); },
         {15, 12, 2000}},
        {"empty in the year",
         {15, 1, 2000},
         [](Picker& p) { p.yearEntry->inputValue->OnEndEdit.Raise(""); },
         {15, 1, 2000}},
    };
    for (const auto& c : cases) {
        auto* picker = Open<Picker>(Picker::Address, SceneParameter("currentDate", c.start));
        ASSERT_NE(picker, nullptr) << c.what;
        c.act(*picker);
        EXPECT_EQ(DateOf(*picker), c.date) << c.what;
        // The day is shown with two digits even when it is below ten, as in "01".
        EXPECT_EQ(picker->dayEntry->inputValue->GetText().size(), 2U) << c.what;
        picker->Close();
        // Every case uses the same address, so the old picker must be gone before the next one
        // opens.
        ASSERT_TRUE(Closed(Picker::Address)) << c.what;
    }
}

TEST_F(ProfilePopupsTest, TheDatePickerAnswersOnceAndOnlyOnConfirm) {
    std::vector<std::vector<int>> picked;
    auto listen = [&] {
        // The callback holds a reference to the local list and has no scoped subscription. It ends
        // when the picker empties its event on closing, which the Empty checks below confirm.
        DatePickerLayer::OnDatePicked().Subscribe([&](const BirthDate& d) {
            picked.push_back({d.day, d.month, d.year});
        });
    };
    listen();
    auto* picker = Open<DatePickerLayer>(DatePickerLayer::Address,
                                         SceneParameter("currentDate", BirthDate{5, 3, 1990}));
    ASSERT_NE(picker, nullptr);
    picker->monthEntry->increaseBtn->Clicked.Raise();
    picker->confirmBtn->Clicked.Raise();
    // A second press while the picker is still closing must not send the date again.
    picker->confirmBtn->Clicked.Raise();
    ASSERT_TRUE(Closed(DatePickerLayer::Address));
    EXPECT_EQ(picked, (std::vector<std::vector<int>>{{5, 4, 1990}}));
    EXPECT_TRUE(DatePickerLayer::OnDatePicked().Empty());

    // The first closing removed the listener, so without this the next check would pass with
    // nobody listening.
    listen();
    picker = Open<DatePickerLayer>(DatePickerLayer::Address);
    ASSERT_NE(picker, nullptr);
    const auto today = ProfileV2::Calendar::Today();
    // Without a parameter the picker starts on today's date.
    EXPECT_EQ(DateOf(*picker), (std::vector<int>{today.day, today.month, today.year}));
    picker->Close();
    ASSERT_TRUE(Closed(DatePickerLayer::Address));
    // Still the one date from the first opening: closing without confirming sends nothing.
    EXPECT_EQ(picked.size(), 1U);
    EXPECT_TRUE(DatePickerLayer::OnDatePicked().Empty());
}

TEST_F(ProfilePopupsTest, TheGenderPickerListsThreeAndSendsTheWireText) {
    using Layer = ProfileV2::SelectGenderLayer;
    EXPECT_EQ(Layer::Evaluate(Gender::Male), "male");
    EXPECT_EQ(Layer::Evaluate(Gender::Female), "female");
    EXPECT_EQ(Layer::Evaluate(Gender::None), "na");

    std::vector<std::string> sent;
    Layer::OnGenderSelected().Subscribe(
        [&](Gender, const std::string& wire) { sent.push_back(wire); });
    // Passes None on purpose: it is a real choice and must not be taken for a missing parameter,
    // which would select Male.
    auto* layer = Open<Layer>(Layer::Address, SceneParameter("selected", Gender::None));
    ASSERT_NE(layer, nullptr);
    ASSERT_EQ(layer->Items().size(), 3U);
    std::vector<std::string> names;
    std::vector<bool> on;
    for (const auto& item : layer->Items()) {
        names.push_back(item->GetObject().Name());
        on.push_back(item->IsSelected());
    }
    EXPECT_EQ(names, (std::vector<std::string>{"Male", "Female", "None"}));
    EXPECT_EQ(on, (std::vector<bool>{false, false, true}));
    // Confirms without touching an item, so the gender passed in is what gets sent, and the second
    // press adds nothing.
    layer->confirmBtn->Clicked.Raise();
    layer->confirmBtn->Clicked.Raise();
    ASSERT_TRUE(Closed(Layer::Address));
    EXPECT_EQ(sent, (std::vector<std::string>{"na"}));
    EXPECT_TRUE(Layer::OnGenderSelected().Empty());

    Layer::OnGenderSelected().Subscribe(
        [&](Gender, const std::string& wire) { sent.push_back(wire); });
    layer = Open<Layer>(Layer::Address);
    ASSERT_NE(layer, nullptr);
    // Opened without a parameter, the picker falls back to Male.
    EXPECT_EQ(layer->Selected(), Gender::Male);
    // The items stand in the order checked above, Male, Female, None, so index 1 is Female.
    auto& female = *layer->Items()[1];
    layer->OnGenderClicked(female);
    // One choice at a time: clicking Female must also switch Male off.
    EXPECT_FALSE(layer->Items()[0]->IsSelected());
    EXPECT_TRUE(female.IsSelected());
    layer->Close();
    ASSERT_TRUE(Closed(Layer::Address));
    EXPECT_EQ(sent.size(), 1U);  // closed without confirming
}

TEST_F(ProfilePopupsTest, ThePurchaseConfirmationDeclinesBadParametersAtOnce) {
    using Layer = ProfileV2::ConfirmPurchaseLayer;
    struct Case {
        const char* what;
        SceneParameter parameters;
        const char* error;
    };
    // An empty sprite is enough, since the popup only has to find one among its parameters.
    auto sprite = std::make_shared<const platform::ui::Sprite>();
    SceneParameter noPrice("picUrl", std::string("/avatars/1.png"));
    noPrice.Add("cosmetic", platform::ui::SpriteRef(sprite));
    // The price is present but 0, which counts the same as no price.
    noPrice.Add("priceJoker", 0);
    SceneParameter noSprite("picUrl", std::string("/avatars/1.png"));
    noSprite.Add("priceJoker", 5);
    // The last case lacks the sprite as well as the picture; the check asks only that the
    // picture's line is among those logged.
    const std::vector<Case> cases = {
        {"price 0", noPrice, "Can't find joker price in ConfirmPurchaseLayer scene parameter."},
        {"no sprite", noSprite,
         "Can't find cosmetic sprite in ConfirmPurchaseLayer scene parameter."},
        {"no picture", SceneParameter("priceJoker", 5),
         "Can't find profile pic in ConfirmPurchaseLayer scene parameter."},
    };
    for (const auto& c : cases) {
        int declined = 0;
        int confirmed = 0;
        Layer::OnPurchaseDeclined().Subscribe([&] { ++declined; });
        Layer::OnPurchaseConfirmed().Subscribe([&] { ++confirmed; });
        // Doesn't use Open, because this popup is expected to decline and close before there is a
        // layer to work with.
        manager->ShowPopupScene(std::string(Layer::Address), c.parameters);
        ASSERT_TRUE(Until([&] { return declined > 0; })) << c.what;
        ASSERT_TRUE(Closed(Layer::Address)) << c.what;
        // Checked after the popup has closed, so a second decline raised by the closing would be
        // caught.
        EXPECT_EQ(declined, 1) << c.what;
        EXPECT_EQ(confirmed, 0) << c.what;
        EXPECT_TRUE(HasLine(LogLevel::Error, c.error)) << c.what;
        // Declining also clears the listeners for the other answer. One left behind would point at
        // this pass's counters after they are gone.
        EXPECT_TRUE(Layer::OnPurchaseConfirmed().Empty()) << c.what;
    }

    int declined = 0;
    int confirmed = 0;
    Layer::OnPurchaseDeclined().Subscribe([&] { ++declined; });
    Layer::OnPurchaseConfirmed().Subscribe([&] { ++confirmed; });
    SceneParameter good("picUrl", std::string("/avatars/1.png"));
    good.Add("cosmetic", platform::ui::SpriteRef(sprite));
    good.Add("priceJoker", 1500);
    auto* layer = Open<Layer>(Layer::Address, good);
    ASSERT_NE(layer, nullptr);
    layer->confirmBtn->Clicked.Raise();
    // Pressed while the popup is still closing: the first answer stands, so no decline may follow
    // the confirmation.
    layer->declineBtn->Clicked.Raise();
    ASSERT_TRUE(Closed(Layer::Address));
    EXPECT_EQ(confirmed, 1);
    EXPECT_EQ(declined, 0);
}

// Three countries beside Other, so that moving the chosen one to the front visibly changes the
// order.
std::vector<ProfileV2::CountryCodeData> Table() {
    return {{.geoCountry = "Other", .E164 = "other", .country_name = "Other", .flagName = "other"},
            {.geoCountry = "DE", .E164 = "+49", .country_name = "Germany", .flagName = "de"},
            {.geoCountry = "AT", .E164 = "+43", .country_name = "Austria", .flagName = "at"},
            {.geoCountry = "FR", .E164 = "+33", .country_name = "France", .flagName = "fr"}};
}

class CodePickerTest : public ProfilePopupsTest {
protected:
    // Opens the picker on the row of that name, with the table.
    ProfileV2::SelectCountryCodeLayer* OpenOn(const std::string& name) {
        // The row comes from the same manager the layer is given below, so the selection and the
        // list share their rows.
        const auto row = PhoneCodesManager::Find(codes->CodesMapByName(), name);
        auto* layer = Open<ProfileV2::SelectCountryCodeLayer>(
            ProfileV2::ProfilePhoneInput::SelectCountryCodeAddress,
            SceneParameter("selected", row));
        if (layer) {
            // The list is built from the table, so the table has to be set before the rows are
            // generated.
            layer->codes = codes;
            layer->GenerateCountryCodes();
            ProfileV2::SelectCountryCodeLayer::OnCountryCodeSelected().Subscribe(
                [this](const PhoneCodesManager::Row& chosen, const std::string&) {
                    // Name and code in one text, so a test sees both which row was chosen and what
                    // code it carried at that moment.
                    picked.push_back(chosen->country_name + " " + chosen->E164);
                });
        }
        return layer;
    }

    std::vector<std::string> Listed(ProfileV2::SelectCountryCodeLayer& layer) {
        std::vector<std::string> names;
        // Reads the holder's children in their order in the scene, which is the order of the list.
        for (auto* child : layer.itemsHolder->Children()) {
            names.push_back(child->Name());
        }
        return names;
    }

    void TypeOther(ProfileV2::SelectCountryCodeLayer& layer, const std::string& text) {
        layer.otherCodeItem->input->SetText(text);
        // Lets one frame pass, so the new text has reached the confirm button before a test reads
        // it.
        loop.RunFrame();
    }

    // Made anew for each test, which matters because typing into Other changes the code on the
    // table's own Other row.
    std::shared_ptr<PhoneCodesManager> codes = std::make_shared<PhoneCodesManager>(Table());
    std::vector<std::string> picked;
};

TEST_F(CodePickerTest, TheListReadsOtherTheChoiceThenTheTable) {
    auto* layer = OpenOn("Austria");
    ASSERT_NE(layer, nullptr);
    // Austria moves up behind Other and isn't repeated at its old place after Germany.
    EXPECT_EQ(Listed(*layer), (std::vector<std::string>{"Other", "Austria", "Germany", "France"}));
    EXPECT_EQ(layer->SelectedItem()->Data()->country_name, "Austria");
    EXPECT_EQ(layer->SelectedItem()->FlagAddress(), "profile/v2/images/pop-up/flags/at");
}

TEST_F(CodePickerTest, OtherTakesOneToThreeDigits) {
    auto* layer = OpenOn("Germany");
    ASSERT_NE(layer, nullptr);
    // Letters reach the rule only through a text input.
    layer->otherCodeItem->input->SetContentType(platform::ui::InputContentType::Standard);
    // The typed text decides about the confirm button only while Other is the selected row.
    layer->OnCountryCodeClicked(*layer->otherCodeItem);
    struct Case {
        const char* typed;
        bool disabled;
    };
    // Good and bad texts alternate, so the button has to change in both directions. The list ends
    // with "123", which leaves a valid code to submit.
    for (const Case c : {Case{"", true}, Case{"123", false}, Case{"1234", true}, Case{"12a", true},
                         Case{"7", false}, Case{"  ", true}, Case{"123", false}}) {
        TypeOther(*layer, c.typed);
        EXPECT_EQ(layer->confirmBtn->Disabled(), c.disabled) << "\"" << c.typed << "\"";
    }
    layer->SubmitSelectedCodeCountry();
    ASSERT_TRUE(Closed(ProfileV2::ProfilePhoneInput::SelectCountryCodeAddress));
    // Only digits are typed; the plus is put in front, so "123" is sent as "+123".
    EXPECT_EQ(picked, (std::vector<std::string>{"Other +123"}));
    EXPECT_TRUE(ProfileV2::SelectCountryCodeLayer::OnCountryCodeSelected().Empty());
}

TEST_F(CodePickerTest, AListedCountryAfterTypingIntoOtherEmptiesIt) {
    auto* layer = OpenOn("Germany");
    ASSERT_NE(layer, nullptr);
    layer->OnCountryCodeClicked(*layer->otherCodeItem);
    TypeOther(*layer, "12");
    ProfileV2::CountryCodeItem* france = nullptr;
    for (auto* child : layer->itemsHolder->Children()) {
        if (child->Name() == "France") {
            france = child->GetComponent<ProfileV2::CountryCodeItem>();
        }
    }
    ASSERT_NE(france, nullptr);
    // Raises the event that items share, as a click would, so the layer's own subscription to it
    // is tested too.
    ProfileV2::CountryCodeItem::OnClicked().Raise(*france);
    EXPECT_FALSE(layer->otherCodeItem->IsSelected());
    // The button now follows the listed country and no longer the text in Other.
    EXPECT_FALSE(layer->confirmBtn->Disabled());
    layer->confirmBtn->Clicked.Raise();
    ASSERT_TRUE(Closed(ProfileV2::ProfilePhoneInput::SelectCountryCodeAddress));
    EXPECT_EQ(picked, (std::vector<std::string>{"France +33"}));
    // Emptying the input leaves a bare plus on the shared Other row, not the empty code it had
    // when the table was built. The phone input must therefore refuse a plus without digits.
    EXPECT_EQ(codes->OtherCountryCode()->E164, "+");
}

TEST_F(CodePickerTest, WithoutARowThePickerClosesAtOnce) {
    int answers = 0;
    ProfileV2::SelectCountryCodeLayer::OnCountryCodeSelected().Subscribe(
        [&](const PhoneCodesManager::Row&, const std::string&) { ++answers; });
    manager->ShowPopupScene(std::string(ProfileV2::ProfilePhoneInput::SelectCountryCodeAddress));
    // Gives the popup time to open first; otherwise the check for being closed could hold before
    // anything had happened.
    loop.RunFrames(5);
    ASSERT_TRUE(Closed(ProfileV2::ProfilePhoneInput::SelectCountryCodeAddress));
    EXPECT_EQ(answers, 0);
    // The listener is removed even though no answer was sent, so it can't hear the result of a
    // later opening.
    EXPECT_TRUE(ProfileV2::SelectCountryCodeLayer::OnCountryCodeSelected().Empty());
}

}  // namespace
}  // namespace profilepopups
