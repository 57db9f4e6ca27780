// The personal tab without a backend: the dialling-code table, reading stored phones and
// birthdays, what each input saves, and the date entry's hold-to-repeat.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "features/profile/profile/DateEntry.h"
#include "features/profile/profile/PersonalView.h"
#include "features/profile/profile/PhoneCodesManager.h"
#include "features/profile/profile/ProfileBirthdateInput.h"
#include "features/profile/profile/ProfileFixture.h"
#include "features/profile/profile/ProfileGenderInput.h"
#include "features/profile/profile/ProfilePhoneInput.h"
#include "platform/engine/Object.h"

namespace profiletest {
namespace {

using platform::engine::Object;
using platform::engine::Ref;
using ProfileV2::BirthDate;
using ProfileV2::CountryCodeData;
using ProfileV2::Gender;
using ProfileV2::PhoneCodesManager;
using ProfileV2::ProfilePhoneInput;
using ProfileV2::UpdateType;
using ProfileV2::ViewType;

// Tests the personal tab from its parts upward: the dialling-code table, the phone and birthday
// parsers on their own, then the phone, gender and birthday inputs wired to one view. Stored data
// enters through the view's update, and changes come out through one end-edit event, which the
// fixture records in order. The table here is the shared input, an Other row and two countries,
// one with a flag name that needs tidying. The last test leaves the view out and times a held date
// button against the loop's clock.
std::vector<CountryCodeData> Table() {
    return {{.geoCountry = "Other", .E164 = "OTHER", .country_name = "Other", .flagName = "other"},
            {.geoCountry = "DE", .E164 = "+49", .country_name = "Germany", .flagName = " DE "},
            {.geoCountry = "AT", .E164 = "+43", .country_name = "Austria", .flagName = "at"}};
}

TEST_F(ProfileTest, TheCodeTableKeepsTheFirstRowOfEachKeyAndItsOrder) {
    auto rows = Table();
    // Clashes by name only. The name map refuses it, while "+4999" and "XX" are new keys and still
    // lead to this row, so each map decides for itself.
    rows.push_back(
        {.geoCountry = "XX", .E164 = "+4999", .country_name = "Germany", .flagName = "x"});
    // Clashes by code and by geo country, but the name is new, so the row can be found as Tyrol.
    rows.push_back({.geoCountry = "AT", .E164 = "+43", .country_name = "Tyrol", .flagName = "t"});
    const PhoneCodesManager codes(rows);

    EXPECT_EQ(Logged("Country name Germany already exists in the map!"), 1U);
    EXPECT_EQ(Logged("Country code +43 already exists in the map!"), 1U);
    EXPECT_EQ(Logged("Geo country AT already exists in the map!"), 1U);
    // The first Germany wins: a map that overwrote would give "+4999" here.
    EXPECT_EQ(PhoneCodesManager::Find(codes.CodesMapByName(), "Germany")->E164, "+49");
    EXPECT_EQ(PhoneCodesManager::Find(codes.CodeMapByE164(), "+4999")->country_name, "Germany");
    EXPECT_EQ(PhoneCodesManager::Find(codes.CodesMapByGeo(), "XX")->E164, "+4999");
    EXPECT_EQ(PhoneCodesManager::Find(codes.CodesMapByName(), "Tyrol")->geoCountry, "AT");

    // The name map must be walked in the order of the rows. Sorted keys would put Austria first,
    // and a second Germany must not show up.
    std::vector<std::string> names;
    for (const auto& [name, row] : codes.CodesMapByName()) {
        names.push_back(name);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"Other", "Germany", "Austria", "Tyrol"}));
    // The Other row is keyed by the text it came with and carries no code.
    EXPECT_EQ(PhoneCodesManager::Find(codes.CodeMapByE164(), "OTHER"), codes.OtherCountryCode());
    // The text "OTHER" stays the key, but the row's own code is blanked so that it can't be shown
    // or saved as a dialling code.
    EXPECT_EQ(codes.OtherCountryCode()->E164, "");
    EXPECT_TRUE(codes.IsSupported("DE"));
    EXPECT_FALSE(codes.IsSupported("FR"));
    // The flag name is trimmed and lower-cased before it goes into the path, so " DE " ends as
    // "de".
    EXPECT_EQ(PhoneCodesManager::GetFlagAddress(" DE "), "profile/v2/images/pop-up/flags/de");

    const PhoneCodesManager empty({});
    EXPECT_EQ(Logged("Country codes are null or empty!"), 1U);
    // An empty table leaves no Other row, so users of the manager must be ready for null.
    EXPECT_EQ(empty.OtherCountryCode(), nullptr);
}

TEST_F(ProfileTest, AStoredPhoneGivesARowAndANumber) {
    struct Case {
        std::string stored;
        std::string name;
        std::string code;
        std::string number;
    };
    // A readable phone is a plus with digits, alone or followed by one space and more digits.
    // "+999 123" fits that form but matches no country, so it keeps its code on the Other row; a
    // text that breaks the form loses both code and number.
    const std::vector<Case> cases = {
        {"+49 1701234567", "Germany", "+49", "1701234567"},
        {"+43", "Austria", "+43", ""},
        {"+999 123", "Other", "+999", "123"},
        // No geo country is known here: the default is the Other row.
        {"", "Other", "", ""},
        {"   ", "Other", "", ""},
        {"+ab", "Other", "", ""},
        {"0049 170", "Other", "", ""},
        {"+49  170", "Other", "", ""},
        {"+49 170 1", "Other", "", ""},
    };
    for (const auto& c : cases) {
        // The returned Other row is the manager's own and holds the code that was read, such as
        // "+999". A new manager for each case keeps that code out of the next one.
        PhoneCodesManager codes(Table());
        const auto [row, number] = ProfilePhoneInput::ProcessInput(&codes, c.stored);
        ASSERT_NE(row, nullptr) << c.stored;
        EXPECT_EQ(row->country_name, c.name) << c.stored;
        EXPECT_EQ(row->E164, c.code) << c.stored;
        EXPECT_EQ(number, c.number) << c.stored;
        if (c.name == "Other") {
            // Compares the rows themselves, not their contents: a copy of the Other row would
            // fail.
            EXPECT_EQ(codes.OtherCountryCode(), row) << "the manager's Other row: " << c.stored;
        }
    }
    // Without a table every text still gives a row.
    EXPECT_EQ(ProfilePhoneInput::ProcessInput(nullptr, "+49 1").first->E164, "+49");
    EXPECT_EQ(ProfilePhoneInput::ProcessInput(nullptr, "x").first->country_name, "Other");
}

TEST_F(ProfileTest, StoredBirthdaysReadDayMonthYear) {
    struct Case {
        std::string stored;
        std::optional<BirthDate> date;
    };
    // The year may stand first or last, and day and month may have one digit, but the separator
    // must be a dash and there must be three parts. The date must also exist: 29 February passes
    // in 2000, a leap year, and fails in 2001.
    const std::vector<Case> cases = {
        {"1990-03-05", BirthDate{5, 3, 1990}},
        {"05-03-1990", BirthDate{5, 3, 1990}},
        {"5-3-1990", BirthDate{5, 3, 1990}},
        {"29-02-2000", BirthDate{29, 2, 2000}},
        {"05.03.1990", std::nullopt},
        {"29-02-2001", std::nullopt},
        {"1990-03", std::nullopt},
        {"1990-03-05-01", std::nullopt},
        {"aa-bb-cccc", std::nullopt},
        {"", std::nullopt},
        {"--", std::nullopt},
        {"05-13-1990", std::nullopt},
    };
    for (const auto& c : cases) {
        const auto date = ProfileV2::PersonalView::ParseBirthdate(c.stored);
        // Stops the test if only one side has a value, so the check on date below also covers
        // reading c.date.
        ASSERT_EQ(date.has_value(), c.date.has_value()) << c.stored;
        if (date) {
            // Comparing plain vectors needs no equality operator on BirthDate, and a failure
            // prints all three numbers.
            EXPECT_EQ(std::vector<int>({date->day, date->month, date->year}),
                      std::vector<int>({c.date->day, c.date->month, c.date->year}))
                << c.stored;
        }
    }
}

// A personal tab holding the three composite inputs, and every save it raises.
class PersonalTest : public ProfileTest {
protected:
    // A copy of the field's state at the moment of the save, so later edits to the same field
    // don't change what was recorded.
    struct Saved {
        UpdateType type;
        std::string value;
        std::optional<BirthDate> date;
    };

    // Builds the inputs, hands them to the view and subscribes last, so nothing raised during the
    // wiring can land in the record.
    PersonalTest() {
        auto& phoneObject = Scene().CreateObject("Phone");
        phone = &phoneObject.AddComponent<ProfilePhoneInput>();
        phone->numberField = Ref<ProfileV2::ProfileTextField>(AddField(UpdateType::Phone));
        // Set for the number alone. The code and birthday fields are left without it and must
        // report that they can't be edited; their text changes through a picker's answer.
        phone->numberField->isEditable = true;
        phone->codeField = Ref<ProfileV2::ProfileTextField>(AddField(UpdateType::Phone));
        codes = std::make_shared<PhoneCodesManager>(Table());
        // The fixture keeps a share of the same table, so a test can fetch a row, or alter the
        // Other row, and pass it to the input as a picker would.
        phone->UseCodes(codes);
        auto& genderObject = Scene().CreateObject("Gender");
        gender = &genderObject.AddComponent<ProfileV2::ProfileGenderInput>();
        gender->genderTxt = Ref<ProfileV2::ProfileTextField>(AddField(UpdateType::Gender));
        auto& birthObject = Scene().CreateObject("Birthday");
        birthday = &birthObject.AddComponent<ProfileV2::ProfileBirthdateInput>();
        birthday->birthdateTxt = Ref<ProfileV2::ProfileTextField>(AddField(UpdateType::Birthday));
        view = &AddView<ProfileV2::PersonalView>(ViewType::Personal);
        view->phoneField = Ref<ProfilePhoneInput>(*phone);
        view->genderField = Ref<ProfileV2::ProfileGenderInput>(*gender);
        view->birthDateField = Ref<ProfileV2::ProfileBirthdateInput>(*birthday);
        // The event belongs to the field type, not to one field, so this one subscription hears
        // all three inputs and also fields a test adds later.
        saves = ProfileV2::ProfileTextField::OnEndEdit().SubscribeScoped(
            [this](ProfileV2::ProfileTextField& field, ProfileV2::View&) {
                saved.push_back({field.TargetUpdate(), field.Value(), field.Date()});
            });
    }

    // Feeds the three texts through the view in one response, so a second call replaces all of
    // them, including those passed as empty.
    void Load(const std::string& phoneText, const std::string& genderText,
              const std::string& birthdayText) {
        ProfileV2::DataResponse data;
        data.Data.Phone = phoneText;
        data.Data.Gender = genderText;
        data.Data.Birthday = birthdayText;
        view->UpdateView(data);
    }

    // Types into the number and leaves the field.
    void TypeNumber(const std::string& keys) {
        auto& field = *phone->numberField;
        field.Select();
        // A failed ASSERT returns from this helper only; the calling test runs on.
        ASSERT_TRUE(field.InputField()->SimulateTyping(keys));
        // Leaving the field ends the edit, and that is when a changed number is saved. Typing
        // alone isn't enough.
        field.InputField()->DeactivateInputField();
    }

    // Plain pointers to components that were added to scene objects; the fixture doesn't delete
    // them.
    ProfilePhoneInput* phone = nullptr;
    ProfileV2::ProfileGenderInput* gender = nullptr;
    ProfileV2::ProfileBirthdateInput* birthday = nullptr;
    ProfileV2::PersonalView* view = nullptr;
    std::shared_ptr<PhoneCodesManager> codes;
    std::vector<Saved> saved;
    // Declared after the record it writes to. Members are destroyed in reverse order, so the
    // subscription goes first and its callback can't reach a dead vector.
    platform::engine::Subscription saves;
};

TEST_F(PersonalTest, EveryInputStartsFilledFromTheStoredData) {
    Load("+49 1701234567", "female", "1990-03-05");
    EXPECT_EQ(phone->codeField->Text(), "+49");
    EXPECT_EQ(phone->numberField->Text(), "1701234567");
    EXPECT_FALSE(phone->codeField->Editable());
    EXPECT_TRUE(phone->numberField->Editable());
    EXPECT_EQ(gender->Selected(), Gender::Female);
    // Stored with the year first, shown with the day first and padded to two digits.
    EXPECT_EQ(birthday->birthdateTxt->Text(), "05-03-1990");
    EXPECT_FALSE(birthday->birthdateTxt->Editable());
    // Filling the inputs must not count as an edit, or opening the tab would send the stored data
    // straight back.
    EXPECT_TRUE(saved.empty());
}

TEST_F(PersonalTest, ABadBirthdayIsLoggedAndKeptAndAnEmptyOneIsNoError) {
    Load("", "", "05-03-1990");
    // The same date with dots can't be read, so the field keeps the one loaded before.
    Load("", "", "05.03.1990");
    EXPECT_EQ(Logged("Wrong date format"), 1U);
    EXPECT_EQ(birthday->birthdateTxt->Text(), "05-03-1990");

    // The first input already holds a date, so it couldn't show what an empty text does to a blank
    // one.
    auto& fresh = Scene().CreateObject("Fresh").AddComponent<ProfileV2::ProfileBirthdateInput>();
    fresh.birthdateTxt = Ref<ProfileV2::ProfileTextField>(AddField(UpdateType::Birthday));
    view->birthDateField = Ref<ProfileV2::ProfileBirthdateInput>(fresh);
    Load("", "", "");
    // The count runs over the whole test: still one means the empty text logged nothing.
    EXPECT_EQ(Logged("Wrong date format"), 1U);
    EXPECT_TRUE(fresh.IsInitialized());
    EXPECT_EQ(fresh.birthdateTxt->Text(), "");
    // The player can still set one.
    fresh.OnDatePicked({1, 2, 2003});
    ASSERT_EQ(saved.size(), 1U);
    EXPECT_EQ(saved[0].type, UpdateType::Birthday);
    EXPECT_EQ(fresh.birthdateTxt->Text(), "01-02-2003");
}

TEST_F(PersonalTest, APickedDateOrGenderIsSavedOnlyWhenItChanges) {
    Load("", "male", "1990-03-05");
    // The stored text has the year first, yet this is the same day, so nothing is sent.
    birthday->OnDatePicked({5, 3, 1990});
    gender->OnGenderSelected(Gender::Male, "male");
    EXPECT_TRUE(saved.empty());

    birthday->OnDatePicked({5, 4, 1990});
    gender->OnGenderSelected(Gender::Female, "female");
    // None is a choice of its own with its own text, "na", and is saved like the others.
    gender->OnGenderSelected(Gender::None, "na");
    ASSERT_EQ(saved.size(), 3U);
    ASSERT_TRUE(saved[0].date.has_value());
    EXPECT_EQ(saved[0].date->month, 4);
    EXPECT_EQ(birthday->birthdateTxt->Text(), "05-04-1990");
    EXPECT_EQ(saved[1].type, UpdateType::Gender);
    EXPECT_EQ(saved[1].value, "female");
    EXPECT_EQ(saved[2].value, "na");
}

TEST_F(PersonalTest, ThePhoneSavesCodeAndNumberOrTheEmptyText) {
    Load("+49 170", "", "");
    // Three backspaces remove "170". The code "+49" is still there, but a code alone is no phone,
    // so the saved text is empty.
    TypeNumber("\b\b\b");
    ASSERT_EQ(saved.size(), 1U);
    EXPECT_EQ(saved[0].value, "");  // erased: no phone

    // A new code without a number waits for the next number.
    const auto austria = PhoneCodesManager::Find(codes->CodesMapByName(), "Austria");
    phone->OnCountryCodeSelected(austria, "flags/at");
    // Still the one save from the erased number: the new code is shown but not sent.
    EXPECT_EQ(saved.size(), 1U);
    EXPECT_EQ(phone->codeField->Text(), "+43");
    TypeNumber("66");
    ASSERT_EQ(saved.size(), 2U);
    // Joined by one space, the form in which a stored phone is read back.
    EXPECT_EQ(saved[1].value, "+43 66");

    // With a number the new code goes at once; the same code again sends nothing.
    const auto germany = PhoneCodesManager::Find(codes->CodesMapByName(), "Germany");
    phone->OnCountryCodeSelected(germany, "flags/de");
    phone->OnCountryCodeSelected(germany, "flags/de");
    // Three, not four: only the first of the two equal picks is sent.
    ASSERT_EQ(saved.size(), 3U);
    EXPECT_EQ(saved[2].value, "+49 66");
    // Leaving an unchanged number sends nothing.
    TypeNumber("");
    EXPECT_EQ(saved.size(), 3U);
}

TEST_F(PersonalTest, APhoneThatWouldNotReadBackIsRefusedWithTheErrorLook) {
    Load("", "", "");
    auto other = codes->OtherCountryCode();
    other->E164 = "+";  // the Other row after its input was cleared
    phone->OnCountryCodeSelected(other, "flags/other");
    // The result would be "+ 123", which has no digits after the plus and would lose the number
    // when read again.
    TypeNumber("123");
    EXPECT_TRUE(saved.empty());
    EXPECT_EQ(phone->numberField->Look(), ProfileV2::FieldLook::Error);

    other->E164 = "+ab";
    phone->OnCountryCodeSelected(other, "flags/other");
    EXPECT_TRUE(saved.empty());
    // The same row object as in the two refused picks, so the decision rests on its current code.
    // The number 123 survived the refusals and goes out with "+7", a code outside the table that
    // can still be read back.
    other->E164 = "+7";
    phone->OnCountryCodeSelected(other, "flags/other");
    ASSERT_EQ(saved.size(), 1U);
    EXPECT_EQ(saved[0].value, "+7 123");
}

// The waits between steps while + is held.
TEST_F(ProfileTest, HoldingADateButtonRepeatsFasterDownToTheMaximumSpeed) {
    auto& object = Scene().CreateObject("Entry");
    auto& entry = object.AddComponent<ProfileV2::DateEntry>();
    entry.type = ProfileV2::DateEntry::DateEntryType::Day;
    // Wide enough that the held button never reaches the upper end, where the value would no
    // longer grow by one per step.
    entry.range = {1, 400};
    auto& plus = Object::Create("Plus", &object).AddComponent<ui::DefaultButton>();
    entry.increaseBtn = Ref<ui::DefaultButton>(plus);
    entry.Initialize(1);
    std::vector<double> steps;
    // Subscribed after Initialize, so setting the first value can't be counted as a step.
    auto recorded = entry.OnValueChanged.SubscribeScoped(
        [&](ProfileV2::DateEntry::DateEntryType, int) { steps.push_back(clock.Now()); });

    plus.HoldDown.Raise();
    plus.HoldDown.Raise();  // one repeat per button
    // The waits checked below add up to 1.65 seconds, so the first step has to come within about a
    // tenth of a second of the press.
    loop.RunFor(1.75);
    plus.Released.Raise();
    const std::size_t held = steps.size();
    loop.RunFor(1);
    // A whole second after the release adds no step, so the repeat has really ended.
    EXPECT_EQ(steps.size(), held);
    // Each recorded step adds exactly one to the starting value of 1.
    EXPECT_EQ(entry.Value(), 1 + static_cast<int>(held));

    // Each wait is a tenth shorter than the last until 0.1, then it halves to 0.05 and stays
    // there.
    const std::vector<double> waits = {0.5, 0.4, 0.3, 0.2, 0.1, 0.05, 0.05, 0.05};
    // Eight waits lie between nine steps; stopping here also keeps the indexing below in range.
    ASSERT_GE(steps.size(), waits.size() + 1);
    for (std::size_t i = 0; i < waits.size(); ++i) {
        // The tolerance allows for a clock that moves in small jumps, yet is less than the 0.05
        // between the two closest waits.
        EXPECT_NEAR(steps[i + 1] - steps[i], waits[i], 0.02) << "wait " << i;
    }
}

}  // namespace
}  // namespace profiletest
