// The rudevav wheel: which wheel data opens which overlay (status and type), the init answer
// and the pushes, the rudevav toasts, the winning-field draw among filled fields, the prize
// texts, the spin's landing on the manual clock, and the collect (good and failed).

#include "features/lobby/rudevavwheel/RudevavWheelFixture.h"

#include <cmath>
#include <optional>
#include <string>

#include "features/lobby/rudevavwheel/RudevavNotification.h"
#include "features/lobby/rudevavwheel/RudevavNotificationView.h"
#include "features/lobby/rudevavwheel/RudevavWheel.h"
#include "features/lobby/rudevavwheel/RudevavWheelRequests.h"
#include "features/lobby/rudevavwheel/WheelField.h"
#include "foundation/assets/SkinableText.h"
#include "foundation/extensions/TypedReads.h"
#include "foundation/json/JsonValue.h"
#include "platform/ui/Text.h"
#include "ui/DefaultButton.h"
#include "ui/LocalizedText.h"

namespace rudevavwheeltest {
namespace {

using features::lobby::RudevavWheel::RudevavNotification;
using features::lobby::RudevavWheel::RudevavWheel;
using features::lobby::RudevavWheel::WheelField;
using State = RudevavWheelScene::State;

// Runs the wheel feature and its scene on a manual clock and checks what they leave behind. Scenes
// to open, toasts, requests, reloads and log lines are collected in lists that the tests read, and
// AnswerJson plays the server's reply to a request. Scene tests first pin or seed the draw, then
// open the wheel, then move the clock past the intro and the spin, since the field is drawn as the
// scene opens. Expected prize texts come from the core chip formatter through the helper here, so
// most checks follow its format instead of repeating it.
std::string ChipText(std::int64_t amount, bool icon = false, bool shortened = false) {
    return core::l10n::CoreExtensionMethods::ToChipString(amount, icon, shortened);
}

// Intro: 1 s, three klings of 0.2 s, 3 s of fill; then the spin.
constexpr double IntroSeconds = 1 + 3 * 0.2 + 3;

TEST_F(RudevavWheelTest, OnlyCollectableDataWithValuesOpensTheOverlayOfItsType) {
    struct Case {
        const char* label;
        WheelData data;
        std::optional<std::string> address;
    };
    // The status is matched with its case, so "new" opens nothing although "NEW" does. The type
    // only selects the address, and one that is not known, such as "mega", falls back to the
    // normal wheel.
    const Case cases[] = {
        {"NEW", Wheel(TwoWinningFields(), 20000, "NEW"), "rudevavwheel/normal/scenes/RudevavWheel"},
        {"COLLECTABLE", Wheel(), "rudevavwheel/normal/scenes/RudevavWheel"},
        {"COLLECTED", Wheel(TwoWinningFields(), 20000, "COLLECTED"), std::nullopt},
        {"lower-case new", Wheel(TwoWinningFields(), 20000, "new"), std::nullopt},
        {"no status", Wheel(TwoWinningFields(), 20000, ""), std::nullopt},
        {"no wheel values", Wheel({}, 20000), std::nullopt},
        {"joker", Wheel(TwoWinningFields(), 20000, "NEW", "joker"),
         "rudevavwheel/joker/scenes/JokerRudevavWheel"},
        {"jumbo", Wheel(TwoWinningFields(), 20000, "NEW", "jumbo"),
         "rudevavwheel/jumbo/scenes/JumboRudevavWheel"},
        {"unknown type", Wheel(TwoWinningFields(), 20000, "NEW", "mega"),
         "rudevavwheel/normal/scenes/RudevavWheel"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // Emptied for each case, so that a size of 1 below counts this case's overlay alone.
        queued.clear();
        feature->HandleResponse(c.data);
        if (!c.address) {
            EXPECT_TRUE(queued.empty());
            continue;
        }
        ASSERT_EQ(queued.size(), 1u);
        EXPECT_EQ(queued[0].address, *c.address);
        // The wheel data travels as a scene parameter under ParameterKey; reading it back as
        // WheelData checks both the key and the stored type.
        WheelData handed;
        ASSERT_TRUE(foundation::ExtensionMethods::TryGetValueAs(queued[0].parameter,
                                                                Feature::ParameterKey, handed));
        EXPECT_EQ(handed.Type, c.data.Type);
        EXPECT_EQ(handed.WheelValues, c.data.WheelValues);
    }
    // Missing data is ignored. The one entry still queued is that of the last case, "unknown
    // type", which is why the size is 1 and not 0.
    feature->HandleResponse(std::nullopt);
    EXPECT_EQ(queued.size(), 1u);
}

TEST_F(RudevavWheelTest, TheInitAnswerAndThePushesHandTheirDataToTheFeature) {
    std::make_shared<features::lobby::RudevavWheel::WheelInitRequest>()->Request();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].url, "https://api.test.invalid/rudevav-wheel/init");
    // A good answer whose wheel is null means that there is nothing to show: no overlay is queued.
    AnswerJson(R"({"status": 200, "Rudevavv2": null})");
    EXPECT_TRUE(queued.empty());

    std::make_shared<features::lobby::RudevavWheel::WheelInitRequest>()->Request();
    AnswerJson(R"({"status": 200, "Rudevavv2": {"Type": "jumbo", "RudevavStatus": "NEW",
               "Amount": 7, "WheelValues": [1, 7], "GameSlug": "jumbo"}})");
    ASSERT_EQ(queued.size(), 1u);
    EXPECT_EQ(queued[0].address, Feature::JumboWheelAddress);

    // Wraps the data in the push envelope. The text goes in unquoted, so "null" and "5" arrive as
    // a JSON null and a number, not as strings.
    const auto push = [this](const std::string& data) {
        feature->ParseMessage(foundation::json::Value::Parse(
            R"({"s": "suite", "target": "user", "type": "rudevavWheel", "payload": {"data": )" +
            data + "}}"));
    };
    push(R"({"Type": "joker", "RudevavStatus": "COLLECTABLE", "Amount": 3, "WheelValues": [3]})");
    ASSERT_EQ(queued.size(), 2u);
    EXPECT_EQ(queued[1].address, Feature::JokerWheelAddress);
    // Neither push adds to the two overlays already queued, one from the init answer and one from
    // the joker push. The log is checked once after both, so it does not tell which of them wrote
    // the line.
    push("null");
    push("5");
    EXPECT_EQ(queued.size(), 2u);
    EXPECT_TRUE(Logged("Rudevav wheel push could not be read"));
}

TEST_F(RudevavWheelTest, RudevavBroadcastsForAGameShowAToastAndOthersAreLogged) {
    const auto payload = [](const std::string& slug) {
        return foundation::json::Value::Parse(
            R"({"type": "rudevav", "avatarData": {"name": "Mia!"}, "gameSlug": ")" + slug +
            R"(", "amount": 2500000})");
    };
    feature->OnNotificationReceived("rudevav", payload("book"));
    ASSERT_EQ(toasts.size(), 1u);
    EXPECT_EQ(toasts[0]->PrefabAddress, RudevavNotification::Address);

    // The view fills each part from the toast's data.
    auto& root = loop.Scenes().ActiveScene().CreateObject("Toast");
    // The build puts the view on the root, so it has to run before GetComponent can find it.
    features::lobby::RudevavWheel::BuildRudevavNotification(root);
    auto* view = root.GetComponent<features::lobby::RudevavWheel::RudevavNotificationView>();
    ASSERT_NE(view, nullptr);
    view->SetupPrefab(*toasts[0]);
    EXPECT_EQ(view->chipsText->GetText(), ChipText(2500000));
    // The payload's name is "Mia!", and the view's name drops the exclamation mark.
    EXPECT_EQ(features::lobby::RudevavWheel::RudevavNotificationView::UserNameOf(*toasts[0]),
              "Mia");

    // Three broadcasts that show no toast: an empty slug, a slug of no known game, and another
    // notification type with a good slug. The count stays at the one toast from "book".
    feature->OnNotificationReceived("rudevav", payload(""));
    feature->OnNotificationReceived("rudevav", payload("no-such-game"));
    feature->OnNotificationReceived("notification-example", payload("book"));
    EXPECT_EQ(toasts.size(), 1u);
    EXPECT_TRUE(Logged("Received rudevav for an unknown game: no-such-game"));
}

TEST_F(RudevavWheelTest, ThePinnedDrawPicksAmongTheFieldsWithTheWonAmount) {
    for (const int pick : {0, 1}) {
        SCOPED_TRACE(pick);
        // The picker is given how many fields hold the won amount and returns an index among
        // those, not a field number. With the amount on fields 2 and 7 the count is 2, index 0
        // gives field 2 and index 1 gives field 7.
        RudevavWheelScene::SetFieldPicker([pick](int count) {
            EXPECT_EQ(count, 2);
            return pick;
        });
        auto& scene = OpenWheel(Wheel());
        EXPECT_EQ(scene.WinningField(), pick == 0 ? 2 : 7);
        // Twelve fields share the circle, 30 degrees each, and the angle runs negative: field 2 is
        // at -60 and field 7 at -210.
        EXPECT_EQ(scene.wheel->WinningAngle(), scene.WinningField() * -30.0);
        EXPECT_EQ(scene.CurrentState(), State::Intro);
    }
}

TEST_F(RudevavWheelTest, TheEnginesDrawLandsOnBothWinningFieldsAboutEvenly) {
    // A fixed seed makes the 200 draws the same on each run, so the bounds below cannot fail by
    // chance.
    platform::engine::Random::Seed(7);
    int onTwo = 0;
    constexpr int Draws = 200;
    for (int i = 0; i < Draws; ++i) {
        // No picker is set in this test, so the draw comes from the seeded engine random.
        auto& scene = OpenWheel(Wheel());
        ASSERT_TRUE(scene.WinningField() == 2 || scene.WinningField() == 7);
        onTwo += scene.WinningField() == 2 ? 1 : 0;
        platform::engine::Object::Destroy(scene.GetObject());
    }
    // In whole numbers the bounds are 70 and 130, both exclusive, so field 2 may win from 71 to
    // 129 times.
    EXPECT_GT(onTwo, Draws * 35 / 100);
    EXPECT_LT(onTwo, Draws * 65 / 100);
}

TEST_F(RudevavWheelTest, SetupFillsOnlyTheWheelsFieldsAndDrawsOnlyAmongThem) {
    struct Case {
        const char* label;
        std::vector<std::int64_t> values;
        std::int64_t amount;
        std::optional<int> field;  // none: the scene closes
        bool warned;
    };
    std::vector<std::int64_t> thirteen = TwoWinningFields();
    thirteen.push_back(777);
    // The wheel has 12 fields, so a 13th value has no place. In the first case 20000 is on a
    // filled field, and the extra value only brings a warning. In the second 777 is at index 12
    // alone, which counts as being on no field: the scene closes, and the warning about the number
    // of values is not logged. In the last case 7 is at index 2, so three values are enough to win
    // on field 2.
    const Case cases[] = {
        {"13 values, the amount on a filled field", thirteen, 20000, 2, true},
        {"13 values, the amount only on the 13th", thirteen, 777, std::nullopt, false},
        {"the amount on no field", TwoWinningFields(), 123, std::nullopt, false},
        {"fewer values than fields", {9, 8, 7}, 7, 2, false},
    };
    // Takes the first match, which makes field 2 the expected one where the amount is also on
    // field 7.
    RudevavWheelScene::SetFieldPicker([](int) { return 0; });
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // Logged searches the collected lines, so a warning from an earlier case would otherwise
        // count for this one.
        lines.clear();
        auto& scene = OpenWheel(Wheel(c.values, c.amount));
        EXPECT_EQ(Logged("values for 12 fields"), c.warned);
        if (!c.field) {
            EXPECT_EQ(scene.CurrentState(), State::Closed);
            EXPECT_EQ(scene.WinningField(), -1);
            EXPECT_TRUE(Logged("is on no field of the wheel"));
            continue;
        }
        EXPECT_EQ(scene.WinningField(), *c.field);
        const auto& fields = scene.wheel->Fields();
        ASSERT_EQ(fields.size(), 12u);
        // Bounded by both sizes: with 13 values the last has no field, and with three values only
        // the first three fields are compared.
        for (std::size_t i = 0; i < c.values.size() && i < fields.size(); ++i) {
            EXPECT_EQ(fields[i]->PrizeAmount(), c.values[i]) << i;
        }
    }
}

TEST_F(RudevavWheelTest, AWheelWithoutItsDataClosesAtOnce) {
    auto& scene = OpenWheel(std::nullopt);
    EXPECT_EQ(scene.CurrentState(), State::Closed);
    // Runs past the time at which the spin would start, to show that a closed scene does not begin
    // it later.
    loop.RunFor(IntroSeconds + 1);
    EXPECT_FALSE(scene.wheel->IsSpinning());
}

TEST_F(RudevavWheelTest, PrizesAboveNineHundredNinetyNineMillionAreShortened) {
    struct Case {
        std::int64_t amount;
        std::string text;
    };
    // The limit lies between 999'999'999, which is written in full, and 1'000'000'000, the first
    // amount to be shortened.
    const Case cases[] = {
        {1'500'000'000, ChipText(1'500'000'000, false, true)},
        {999'999'999, ChipText(999'999'999)},
        {1'000'000'000, ChipText(1'000'000'000, false, true)},
    };
    auto& field = loop.Scenes().ActiveScene().CreateObject("Field").AddComponent<WheelField>();
    field.text = &platform::engine::Object::Create("Text", &field.GetObject())
                      .AddComponent<foundation::SkinableText>();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.amount);
        field.SetPrizeAmount(c.amount);
        EXPECT_EQ(field.text->GetText(), c.text);
    }
    // The short and the full text have to differ, or the cases above would pass whichever of the
    // two the field used.
    EXPECT_NE(ChipText(1'500'000'000, false, true), ChipText(1'500'000'000));
    EXPECT_EQ(ChipText(999'999'999), "<nobr>999 999 999</nobr>");
}

TEST_F(RudevavWheelTest, TheSpinLandsWithinFourteenDegreesOfTheWinningFieldThenShowsTheWin) {
    struct Case {
        std::vector<std::int64_t> values;
        int field;
        std::uint64_t seed;
    };
    // Fields 0 and 11 lie on either side of the point where the angle wraps round. Field 0 runs
    // with two seeds, so that its landing is checked for more than one random stop.
    const Case cases[] = {
        {{500, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, 0, 1},
        {{500, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, 0, 2},
        {TwoWinningFields(), 2, 3},
        {{1, 2, 3, 4, 5, 500, 6, 7, 8, 9, 10, 11}, 5, 4},
        {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 500}, 11, 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.field);
        platform::engine::Random::Seed(c.seed);
        // Pins the field while the seed still governs the rest of the randomness. It matters for
        // TwoWinningFields, where index 0 means field 2.
        RudevavWheelScene::SetFieldPicker([](int) { return 0; });
        auto& scene = OpenWheel(Wheel(c.values, c.values[static_cast<std::size_t>(c.field)]));
        ASSERT_EQ(scene.WinningField(), c.field);
        // The intro adds up to 4.6 s (1 + 0.6 + 3), so at 4.7 s the spin has just begun.
        loop.RunFor(IntroSeconds + 0.1);
        EXPECT_EQ(scene.CurrentState(), State::Spinning);
        EXPECT_TRUE(scene.wheel->IsSpinning());
        EXPECT_EQ(scene.rudevavAmountTeaser->GetText(), ChipText(5000000, true));
        loop.RunFor(scene.wheel->rotationTime + 0.1);
        EXPECT_FALSE(scene.wheel->IsSpinning());
        const double centre = c.field * 30.0;
        // Signed distance from the field's centre, folded into -180 to 180 so that the wrap at 360
        // does no harm. For field 0 and a spinner at 355: 355 - 0 + 540 = 895, modulo 360 is 175,
        // minus 180 is -5. A plain difference would give 355 and fail.
        double offset = std::fmod(scene.wheel->SpinnerAngle() - centre + 540.0, 360.0) - 180.0;
        // Half a field is 15 degrees, so a stop within 14 of the centre keeps the winning field in
        // focus. The small addition only allows for rounding.
        EXPECT_LE(std::abs(offset), RudevavWheel::MaxStopOffset + 1e-9);
        EXPECT_EQ(scene.wheel->FieldInFocus(), c.field);
        EXPECT_EQ(scene.CurrentState(), State::RewardShown);
        // RewardShown starts before the popup is up, so the state alone does not mean that the
        // player can collect yet.
        EXPECT_FALSE(scene.winPopup->ActiveSelf());
        loop.RunFor(1.1 + 3.1);
        EXPECT_TRUE(scene.winPopup->ActiveSelf());
        EXPECT_EQ(scene.winAmount->GetText(),
                  ChipText(c.values[static_cast<std::size_t>(c.field)], true));
        platform::engine::Object::Destroy(scene.GetObject());
        // A frame runs after the destroy and before the next case opens its scene.
        loop.RunFrame();
    }
}

TEST_F(RudevavWheelTest, AFailedCollectKeepsTheWheelOpenAndAGoodOneReloadsAndCloses) {
    RudevavWheelScene::SetFieldPicker([](int) { return 1; });
    auto& scene = OpenWheel(Wheel());
    // Passes the intro, the spin and the wait for the popup in one step; the two asserts below
    // confirm that the scene got there before the button is used.
    loop.RunFor(IntroSeconds + 6.2 + 1.1);
    ASSERT_EQ(scene.CurrentState(), State::RewardShown);
    ASSERT_TRUE(scene.winPopup->ActiveSelf());

    scene.collectButton->Clicked.Raise();
    // The state changes and the button locks as soon as the request is sent, before any answer.
    // CollectWin relies on this to ignore a second tap.
    EXPECT_EQ(scene.CurrentState(), State::Collecting);
    EXPECT_FALSE(scene.collectButton->Interactable());
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].url, "https://api.test.invalid/rudevav-wheel/collect");
    EXPECT_EQ(foundation::json::Value::Parse(sent[0].body)["gameId"].AsString(), "g-book");
    // A second tap while the first collect runs sends nothing.
    scene.CollectWin();
    EXPECT_EQ(sent.size(), 1u);

    AnswerJson(R"({"status": 500, "errors": [{"code": 500, "message": "Internal server error"}]})");
    EXPECT_TRUE(Logged("Rudevav Wheel couldn't be collected! "));
    // A refusal puts back all that a retry needs: the state, the button and the popup. Nothing is
    // reloaded or counted.
    EXPECT_EQ(scene.CurrentState(), State::RewardShown);
    EXPECT_TRUE(scene.collectButton->Interactable());
    EXPECT_TRUE(scene.winPopup->ActiveSelf());
    EXPECT_TRUE(reloads.empty());
    EXPECT_EQ(feature->CollectCount(), 0);

    scene.collectButton->Clicked.Raise();
    ASSERT_EQ(sent.size(), 2u);
    AnswerJson(R"({"status": 200})");
    // Exactly one reload, made with the flag false, and only after the good answer.
    EXPECT_EQ(reloads, std::vector<bool>{false});
    EXPECT_EQ(scene.CurrentState(), State::Closed);
    EXPECT_EQ(feature->CollectCount(), 1);
    EXPECT_EQ(feature->LastCollectedAmount(), 20000);
}

}  // namespace
}  // namespace rudevavwheeltest
