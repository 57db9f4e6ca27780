// The prize tool: the address form's checks (first failure only), the e-mail rule, the chips
// slug rule of the claim popup, the open check, and the logs of "prizetool/update" and of its
// 610 answer, which carry no entered value.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "features/bonuses/magicbonuswheel/MagicWheelFixture.h"
#include "features/bonuses/prizetool/AddressMask.h"
#include "features/bonuses/prizetool/AddressValidation.h"
#include "features/bonuses/prizetool/PrizeToolContent.h"
#include "features/bonuses/prizetool/PrizeToolFeature.h"
#include "features/bonuses/prizetool/PrizeToolScene.h"
#include "platform/ui/InputField.h"
#include "ui/DefaultButton.h"
#include "ui/SwitchViewController.h"

namespace prizetooltest {
namespace {

namespace PrizeTool = features::bonuses::PrizeTool;
using platform::engine::Object;
using PrizeTool::AddressEntries;
using PrizeTool::ValidateAddress;

// Every check passes on these entries, so a test breaks one field and knows which check must
// answer. Values are given by position. The birthday is a leap day, 29.2.2000, so changing the
// year to 2001 is enough to make the date invalid. The blanks and the name in front of the mail
// address exercise the clean-up that the record test looks at.
AddressEntries Valid() {
    return {" Ann ", "Lee",     " Main Street ",
            "12a",   "10115",   "Berlin",
            "",      "Germany", "Ann Lee <ann.lee@example.org>",
            " 29 ",  "2",       "2000"};
}

// Each case starts from a fresh Valid() and applies one change. The cases also fix which length
// counts: "  A  " has five characters but one letter and fails, so the first name is measured
// without its blanks, while a postal code of one blank passes and an empty one does not.
TEST(PrizeToolForm, TheFirstFailingCheckIsTheOneReported) {
    const struct {
        const char* name;
        std::function<void(AddressEntries&)> change;
        const char* key;  // "" when the form passes
    } cases[] = {
        {"valid", [](AddressEntries&) {}, ""},
        {"one-letter first name in blanks", [](AddressEntries& e) { e.firstName = "  A  "; },
         "form_err_first_name"},
        {"two-letter first name", [](AddressEntries& e) { e.firstName = "Al"; }, ""},
        {"empty last name", [](AddressEntries& e) { e.lastName = ""; }, "form_err_last_name"},
        {"31.4.2000",
         [](AddressEntries& e) {
             // The day and the month must change together: April has 30 days, so 31.4. tests the
             // month's length, not just an upper limit of 31 for the day.
             e.birthDay = "31";
             e.birthMonth = "4";
         },
         "form_err_birth_missing"},
        {"29.2.2001", [](AddressEntries& e) { e.birthYear = "2001"; }, "form_err_birth_missing"},
        {"day not a number", [](AddressEntries& e) { e.birthDay = "x"; }, "form_err_birth_missing"},
        {"empty year", [](AddressEntries& e) { e.birthYear = ""; }, "form_err_birth_missing"},
        {"street of two letters", [](AddressEntries& e) { e.street = "Ab"; }, "form_err_street"},
        {"number without digit", [](AddressEntries& e) { e.streetNumber = "a"; },
         "form_err_street"},
        {"street of three letters", [](AddressEntries& e) { e.street = "Abc"; }, ""},
        {"empty postal code", [](AddressEntries& e) { e.postalCode = ""; }, "form_err_zip"},
        {"postal code of one blank", [](AddressEntries& e) { e.postalCode = " "; }, ""},
        {"one-letter city", [](AddressEntries& e) { e.city = "B"; }, "form_err_city"},
        {"host without dot", [](AddressEntries& e) { e.email = "ann@example"; }, "form_err_email"},
        {"host ending in its dot", [](AddressEntries& e) { e.email = "ann@example."; },
         "form_err_email"},
        {"one letter after the dot", [](AddressEntries& e) { e.email = "ann@example.o"; }, ""},
        {"no at sign", [](AddressEntries& e) { e.email = "ann.example.org"; }, "form_err_email"},
        {"several wrong: the first",
         [](AddressEntries& e) {
             // Three fields are wrong here and the last name's key is expected, so its check has
             // to run before those of the city and the e-mail. Reordering the checks would break
             // this case.
             e.lastName = "";
             e.city = "";
             e.email = "";
         },
         "form_err_last_name"},
    };
    for (const auto& c : cases) {
        auto entries = Valid();
        c.change(entries);
        const auto result = ValidateAddress(entries);
        // A missing error is mapped to an empty string so that it compares equal to the "" of the
        // passing cases.
        EXPECT_EQ(result.error ? result.error->key : std::string(), c.key) << c.name;
        // The record and the error exclude each other: a record exists exactly when no key is
        // expected.
        EXPECT_EQ(result.record.has_value(), std::string(c.key).empty()) << c.name;
    }
}

TEST(PrizeToolForm, TheRecordIsTrimmedWhereTheRulesSayAndKeepsNoStateOrCountry) {
    const auto result = ValidateAddress(Valid());
    // Stops the test before the next line dereferences an empty record.
    ASSERT_TRUE(result.record);
    const auto& record = *result.record;
    EXPECT_EQ(record.FirstName, "Ann");
    EXPECT_EQ(record.Street, "Main Street");
    EXPECT_EQ(record.StreetNumber, "12a");
    EXPECT_EQ(record.Mail, "ann.lee@example.org");
    EXPECT_EQ(record.Birthday.Day, 29);
    EXPECT_EQ(record.State, "");
    EXPECT_EQ(record.Country, "");
}

// The prefix includes the hyphen and its case: "chips500k" and "CHIPS-500k" are both no chips
// prizes. The image address takes the slug unchanged, whichever kind of prize it is.
TEST(PrizeToolPrize, OnlyALowerCaseChipsPrefixMakesAChipsPrize) {
    const struct {
        const char* slug;
        bool chips;
    } cases[] = {
        {"chips-500k", true}, {"CHIPS-500k", false}, {"chips500k", false}, {"tablet", false}};
    for (const auto& c : cases) {
        PrizeTool::OpenPrize prize;
        prize.PrizeSlug = c.slug;
        EXPECT_EQ(prize.IsChips(), c.chips) << c.slug;
        EXPECT_EQ(prize.ImageAddress(), std::string("prizetool/prizes/") + c.slug);
    }
}

// The slug lacks the chips prefix, so this answer leads to the physical choice and its address
// form. Its id 4 is the one the update request must send back.
constexpr std::string_view PhysicalPrize =
    R"({"status":200,"open":{"id":4,"prizeSlug":"tablet-x10","winDate":1,"altChips":150000,"title":"Tablet X10"}})";

class PrizeToolTest : public magicwheeltest::MagicWheelTest {
protected:
    void RegisterContent() override { PrizeTool::RegisterPrizeToolContent({"default"}); }
    // The base set-up runs first, so the log settings made here are the last ones applied. The
    // prize tool's tag has to be among them: the tests count its log lines, and a count of zero
    // proves nothing when the channel is off.
    void SetUp() override {
        MagicWheelTest::SetUp();
        foundation::LogSettings logSettings;
        logSettings.tags = {"prizetool", "overlay", "mapi"};
        foundation::Log::SetLogSettings(logSettings);
        foundation::Log::SetLogTags({foundation::LogTag{"prizetool"}, foundation::LogTag{"overlay"},
                                     foundation::LogTag{"mapi"}});
    }
    // The feature name is set before the first frame and before the initialisation. The form tests
    // answer "prizetool/open" straight after this call without a check of their own, so they rely
    // on start-up leading to that request.
    PrizeTool::Feature& StartPrizeTool() {
        tool = &Object::Create("PrizeTool", root).AddComponent<PrizeTool::Feature>();
        tool->featureName = "prizetool";
        loop.RunFrame();
        Await(tool->InitializeOnStartUpAsync());
        return *tool;
    }
    // Runs the loop until the scene is activated, for at most 5 seconds, and then looks once more.
    // A timeout or a controller of another type gives null, which is why callers assert on the
    // result before using it.
    PrizeTool::PrizeToolScene* Shown() {
        const auto find = [&]() -> PrizeTool::PrizeToolScene* {
            const auto* handle = scenes->FindSceneHandle(PrizeTool::Feature::SceneAddress);
            return handle && handle->IsActivated()
                       ? dynamic_cast<PrizeTool::PrizeToolScene*>(handle->Controller())
                       : nullptr;
        };
        loop.RunUntil([&] { return find() != nullptr; }, 5);
        return find();
    }
    PrizeTool::Feature* tool = nullptr;
};

// Two checks in a row must leave a single request, as the first is still unanswered when the
// second comes. An answer whose "open" is null ends the check without a scene.
TEST_F(PrizeToolTest, ChecksAreDroppedWhileOneIsInFlightAndNoPrizeOpensNothing) {
    StartPrizeTool();
    tool->CheckForOpenPrize();
    tool->CheckForOpenPrize();
    loop.RunFrames(2);
    EXPECT_EQ(Sent("prizetool/open"), 1u);
    backend->Answer("prizetool/open", R"({"status":200,"open":null})");
    loop.RunFrames(5);
    EXPECT_FALSE(scenes->IsSceneOpen(PrizeTool::Feature::SceneAddress));
}

// Both rounds use the same running feature: "chips-250k" must show the chips view and hide the
// choice, and "tablet-x10" the reverse.
TEST_F(PrizeToolTest, TheSlugChoosesTheChipsViewOrThePhysicalChoice) {
    const struct {
        std::string answer;
        bool chips;
    } cases[] = {
        {R"({"status":200,"open":{"id":3,"prizeSlug":"chips-250k","altChips":250000,"title":"250k"}})",
         true},
        {std::string(PhysicalPrize), false},
    };
    StartPrizeTool();
    for (const auto& c : cases) {
        tool->CheckForOpenPrize();
        backend->Answer("prizetool/open", c.answer);
        auto* scene = Shown();
        ASSERT_NE(scene, nullptr) << c.answer;
        loop.RunFor(1);
        EXPECT_EQ(scene->wonChips->GetObject().ActiveSelf(), c.chips) << c.answer;
        EXPECT_EQ(scene->selectMask->GetObject().ActiveSelf(), !c.chips) << c.answer;
        scene->CloseScene();
        // The scene has to be gone before the next round. Otherwise Shown() could return the old
        // one, and the tablet would be judged by the view of the chips prize.
        loop.RunUntil([&] { return !scenes->IsSceneOpen(PrizeTool::Feature::SceneAddress); }, 5);
    }
}

TEST_F(PrizeToolTest, TheFormSendsTheRecordAndNoLogCarriesAnEnteredValue) {
    StartPrizeTool();
    backend->Answer("prizetool/open", std::string(PhysicalPrize));
    auto* scene = Shown();
    ASSERT_NE(scene, nullptr);
    auto* form = scene->addressMask->GetObject().GetComponent<PrizeTool::AddressMask>();
    ASSERT_NE(form, nullptr);
    // The values are distinctive words and numbers, so that finding one in a log line can only
    // mean that the form's content leaked into it.
    form->firstName->SetText("Annabel");
    form->lastName->SetText("Leeward");
    form->street->SetText("Sesamstrasse");
    form->streetNumber->SetText("77b");
    form->postalCode->SetText("54321");
    form->city->SetText("Quedlinburg");
    form->email->SetText("annabel@mailhost.example");
    form->birthDay->SetText("17");
    form->birthMonth->SetText("3");
    form->birthYear->SetText("1981");

    // Drops the lines of start-up and of opening the scene, so the counts below cover the
    // submission and its answer.
    log.lines.clear();
    form->Submit();
    loop.RunFrames(2);
    // Exactly one request must exist before its body is read.
    ASSERT_EQ(Sent("prizetool/update"), 1u);
    const auto body = Body("prizetool/update");
    EXPECT_EQ(body["id"].AsInt64(), 4);
    EXPECT_EQ(body["firstName"].AsString(), "Annabel");
    // The year was typed as text but travels as a number. The state is left out of the body
    // altogether instead of being sent as an empty string.
    EXPECT_EQ(body["birthYear"].AsInt64(), 1981);
    EXPECT_FALSE(body.Has("state"));
    // The button is locked while the request is unanswered, which keeps a second tap from sending
    // the record again. The 610 answer must unlock it, or the player could not correct the form.
    EXPECT_TRUE(form->submitButton->Disabled());
    backend->Answer(
        "prizetool/update",
        R"({"status":400,"errors":[{"code":610,"message":"Missing"}],"missing":["city","email"]})");
    // The answer's "missing" list is logged as field names joined by a comma and a blank; names
    // may be logged, entered values may not.
    EXPECT_EQ(Lines("Missing fields: city, email"), 1u);
    EXPECT_FALSE(form->submitButton->Disabled());
    EXPECT_FALSE(form->backButton->Disabled());
    // Shows that the update call was logged at all. Without this, the zero counts below would also
    // hold for an empty log.
    EXPECT_GT(Lines("prizetool/update"), 0u);
    // The search is case-sensitive, so "annabel" and "mailhost" cover the two halves of the mail
    // address separately from the first name. Day and month are not searched: "17" and "3" are
    // short enough to occur in unrelated lines.
    for (const auto* value : {"Annabel", "Leeward", "Sesamstrasse", "77b", "54321", "Quedlinburg",
                              "annabel", "mailhost", "1981"}) {
        EXPECT_EQ(Lines(value), 0u) << value;
    }
}

// With just the first name filled in, the last name is the first check to fail. Its error mark
// must show alone, although street, city and the rest are empty too.
TEST_F(PrizeToolTest, AFailedCheckShowsTheOneErrorAndSendsNothing) {
    StartPrizeTool();
    backend->Answer("prizetool/open", std::string(PhysicalPrize));
    auto* scene = Shown();
    ASSERT_NE(scene, nullptr);
    auto* form = scene->addressMask->GetObject().GetComponent<PrizeTool::AddressMask>();
    form->firstName->SetText("Annabel");
    form->Submit();
    // Gives a wrongly sent request the frames to go out before the count of zero is taken.
    loop.RunFrames(2);
    EXPECT_EQ(Sent("prizetool/update"), 0u);
    EXPECT_EQ(Lines("Errors validating."), 1u);
    EXPECT_TRUE(form->eLastName->ActiveSelf());
    EXPECT_FALSE(form->eFirstName->ActiveSelf());
    EXPECT_EQ(Lines("Annabel"), 0u);
}

}  // namespace
}  // namespace prizetooltest
