// The joker rudevav: the purchase (request body, answer order, a short wallet, a game without
// a joker rudevav, failures), the socket push, and the bar row drawing only its own rudevav.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/data/games/GamesFixture.h"
#include "core/l10n/CoreExtensionMethods.h"
#include "features/lobby/jokerrudevav/BuyJokerRudevavSpinsScene.h"
#include "features/lobby/jokerrudevav/JokerRudevavBarRow.h"
#include "features/lobby/jokerrudevav/JokerRudevavFeature.h"
#include "features/lobby/rudevavbar/RudevavCatalogue.h"
#include "foundation/assets/SkinableImage.h"
#include "foundation/json/JsonValue.h"
#include "platform/engine/Object.h"
#include "platform/engine/Scene.h"
#include "platform/tween/TweenAnimation.h"
#include "platform/ui/Text.h"
#include "ui/LocalizedText.h"

namespace jokerrudevavtest {
namespace {

using features::lobby::RudevavCatalogue;
using features::lobby::JokerRudevav::BuyJokerRudevavSpinsScene;
using features::lobby::JokerRudevav::Feature;
using features::lobby::JokerRudevav::JokerRudevavBarRow;
using platform::engine::Object;

// Builds the joker record shared by purchase answers, pushes and catalogue entries. The remaining
// spins come before the total in the arguments, although the JSON lists them the other way round:
// ("joker", 12, 20) means 12 of 20 left.
std::string JokerData(const std::string& game, int remaining, int total, int cost = 50,
                      int spins = 20) {
    return R"({"total_spins": )" + std::to_string(total) + R"(, "remaining_spins": )" +
           std::to_string(remaining) + R"(, "Activated": true, "Expired": false, "game": ")" +
           game + R"(", "Config": {"Spins": )" + std::to_string(spins) + R"(, "Cost": )" +
           std::to_string(cost) + "}}";
}

// A game with a single joker rudevav, worth 7000 and without spins. The rudevav's slug gets a "j-"
// in front, so a test can tell it from the game's slug: "j-joker" belongs to "joker".
std::string JokerEntry(const std::string& slug, int cost) {
    return gamestest::Entry(slug, R"("rudevavs": [{"slug": "j-)" + slug +
                                      R"(", "type": "joker", "amount": 7000, "joker": )" +
                                      JokerData(slug, 0, 0, cost) + "}]");
}

// The payload is pasted in as it is, so it must be JSON text itself. A string payload has to bring
// its own quotes.
std::string Push(const std::string& payload) {
    return R"({"s": "suite", "target": "user", "type": "jokerRudevav", "payload": )" + payload +
           "}";
}

// Makes Initialize public, so that the tests can open the popup with parameters of their choice.
class TestBuyScene : public BuyJokerRudevavSpinsScene {
public:
    using BuyJokerRudevavSpinsScene::Initialize;
};

class JokerRudevavTest : public gamestest::GamesTest {
protected:
    JokerRudevavTest() {
        foundation::LogSettings logSettings;
        logSettings.tags = {"mapi", "JokerRudevav"};
        foundation::Log::SetLogSettings(logSettings);
        foundation::Log::SetLogTags(
            {foundation::LogTag{"mapi"}, foundation::LogTag{"JokerRudevav"}});
        // "other" is a second joker game, there to show that a change to one leaves its neighbour
        // alone. "plain" has a rudevav, but not of the joker type.
        Catalogue(
            {JokerEntry("joker", 50), JokerEntry("other", 50),
             gamestest::Entry("plain", R"("rudevavs": [{"slug": "p", "type": "internal"}])")});
        // The source looks the manager up at each call and does not keep a pointer from this
        // moment.
        RudevavCatalogue::SetSource([this] { return games.get(); });
        core::l10n::CoreExtensionServices extensions;
        extensions.game = [this](const std::string& slug) { return games->GetGame(slug); };
        core::l10n::CoreExtensionMethods::SetServices(std::move(extensions));
        Feature::Services services;
        // Notes every amount asked for and returns true when the wallet is too small, which stops
        // the purchase. With 100 in the wallet a cost of 50 goes on; with 30 it does not.
        services.tryJokerBailout = [this](std::int32_t needed) {
            bailouts.push_back(needed);
            return wallet < needed;
        };
        // Set before the component exists, so the feature never runs without its services.
        Feature::SetServices(std::move(services));
        feature = &loop.Scenes().ActiveScene().CreateObject("JokerRudevav").AddComponent<Feature>();
        feature->featureName = "joker-rudevav";
        loop.RunFrame();
    }
    // The hooks are static and capture this fixture. Left in place, they would point to a
    // destroyed object once the next test runs.
    ~JokerRudevavTest() override {
        Feature::SetServices({});
        RudevavCatalogue::SetSource({});
        core::l10n::CoreExtensionMethods::SetServices({});
    }

    // A joker row as its template builds it, bound to the game's first rudevav.
    JokerRudevavBarRow& MakeRow(const std::string& slug) {
        Object& root = loop.Scenes().ActiveScene().CreateObject("Row");
        auto& row = root.AddComponent<JokerRudevavBarRow>();
        row.amountLabel = &Object::Create("AmountLabel", &root).AddComponent<platform::ui::Text>();
        row.spinCountLabel =
            &Object::Create("SpinCountLabel", &root).AddComponent<platform::ui::Text>();
        // The image and the animation share one object, because the animation is later looked up
        // through jokerBuyIcon.
        Object& icon = Object::Create("JokerBuyIcon", &root);
        row.jokerBuyIcon = &icon.AddComponent<foundation::SkinableImage>();
        platform::tween::TweenAnimationSettings invite;
        invite.kind = platform::tween::TweenAnimationKind::PunchScale;
        invite.to = {0.3, 0.3, 0};
        auto& animation = icon.AddComponent<platform::tween::TweenAnimation>("invite", invite);
        // Without auto-play the animation runs only when the row starts it, so IsPlaying tells of
        // an invitation. Without auto-kill it is still there for the next one.
        animation.SetAutoPlay(false);
        animation.SetAutoKill(false);
        // Comes last because it draws at once and needs the labels and the icon. With no spins
        // left it also counts a first invitation.
        row.SetRudevav(slug, 0, 0);
        return row;
    }
    TestBuyScene& MakePopup() {
        Object& root = loop.Scenes().ActiveScene().CreateObject("BuyJokerRudevavSpins");
        auto& popup = root.AddComponent<TestBuyScene>();
        Object& label = Object::Create("Label", &root);
        label.AddComponent<platform::ui::Text>();
        popup.label = &label.AddComponent<ui::LocalizedText>();
        return popup;
    }
    // Fetches the record anew on every call, so a check after a purchase or push sees the one
    // attached by then. The game must exist and have a rudevav, as front() is taken unchecked.
    std::shared_ptr<core::data::RudevavJoker> JokerOf(const std::string& slug) {
        return games->GetGame(slug)->Rudevavs().front()->Joker();
    }
    // Hands the message straight to the feature without a socket. It is handled before the call
    // returns, so the tests check the result without running a frame.
    void Receive(const std::string& payload) {
        feature->ParseMessage(foundation::json::Value::Parse(Push(payload)));
    }

    // The scene's object owns the component; this is only a pointer to it.
    Feature* feature = nullptr;
    // Enough for the usual cost of 50. Tests lower it to make the purchase stop.
    std::int32_t wallet = 100;
    // The amounts the feature asked the wallet for, in order. An empty list shows that it gave up
    // before looking at the wallet.
    std::vector<std::int32_t> bailouts;
};

// The event and both callbacks write to the same journal, so that their order can be checked and
// not just that they happened.
TEST_F(JokerRudevavTest, APurchaseSendsTheSlugAndAttachesTheAnswerAfterTheCallback) {
    std::vector<std::string> journal;
    games->RudevavChanged.Subscribe([&](const auto& rudevav) {
        journal.push_back("changed " + rudevav->Slug() + " " +
                          std::to_string(rudevav->Joker()->RemainingSpins));
    });
    feature->BuyJokerRudevavSpins(
        games->GetGame("joker"),
        [&](const Feature::JokerData& data) {
            // Reads the attached record while the callback runs. It still shows 0 although the
            // data already says 20, which proves that the record is attached afterwards.
            journal.push_back("purchased " + data.GameSlug + " " +
                              std::to_string(data.RemainingSpins) + " (record still " +
                              std::to_string(JokerOf("joker")->RemainingSpins) + ")");
        },
        [&] { journal.push_back("failed"); });
    ASSERT_EQ(sent.size(), 1U);
    EXPECT_EQ(sent[0].url, "https://api.test.invalid/playJokerRudevav");
    EXPECT_EQ(foundation::json::Value::Parse(sent[0].body)["slug"].AsString(), "joker");
    // The wallet is asked for the cost of 50, not for the 20 spins.
    EXPECT_EQ(bailouts, std::vector<std::int32_t>{50});

    AnswerJson(R"({"status": 200, "JokerRudevav": {"Data": )" + JokerData("joker", 20, 20) + "}}");
    loop.RunFrames(2);
    EXPECT_EQ(journal, (std::vector<std::string>{"purchased joker 20 (record still 0)",
                                                 "changed j-joker 20"}));
    EXPECT_EQ(JokerOf("joker")->TotalSpins, 20);
    EXPECT_EQ(JokerOf("joker")->JokerCost, 50);
}

TEST_F(JokerRudevavTest, NothingIsSentWithoutAJokerRudevavOrWithAShortWallet) {
    int callbacks = 0;
    // Takes any arguments, so one lambda can stand for both the callback with data and the one
    // without.
    auto count = [&](const auto&...) { ++callbacks; };
    feature->BuyJokerRudevavSpins(games->GetGame("plain"), count, count);
    feature->BuyJokerRudevavSpins(nullptr, count, count);
    // A game without a joker rudevav and a null game both end before the wallet is asked.
    EXPECT_TRUE(bailouts.empty());
    wallet = 30;
    feature->BuyJokerRudevavSpins(games->GetGame("joker"), count, count);
    // 30 is less than 50, so the purchase stops at the wallet. The single entry also confirms that
    // the two calls before it added none.
    EXPECT_EQ(bailouts, std::vector<std::int32_t>{50});
    EXPECT_TRUE(sent.empty());
    // These early exits are silent: not even onFailed is called, so a caller cannot rely on
    // hearing back.
    EXPECT_EQ(callbacks, 0);
}

TEST_F(JokerRudevavTest, AFailedOrEmptyAnswerCallsOnlyOnFailed) {
    // A refused call, an answer whose record is missing and one without the joker part at all have
    // to end in the same way.
    const char* answers[] = {R"({"status": 400, "errors": [{"code": 17, "message": "refused"}]})",
                             R"({"status": 200, "JokerRudevav": {}})", R"({"status": 200})"};
    for (const char* answer : answers) {
        std::vector<std::string> journal;
        feature->BuyJokerRudevavSpins(
            games->GetGame("joker"), [&](const auto&) { journal.push_back("purchased"); },
            [&] { journal.push_back("failed"); });
        AnswerJson(answer);
        loop.RunFrames(2);
        // Comparing the whole journal shows that onFailed ran exactly once and the success
        // callback not at all.
        EXPECT_EQ(journal, std::vector<std::string>{"failed"}) << answer;
        EXPECT_EQ(JokerOf("joker")->RemainingSpins, 0) << answer;
    }
}

TEST_F(JokerRudevavTest, APushAttachesTheRecordOfItsGame) {
    // The push lowers the cost from the catalogue's 50 to 40, which shows that the configuration
    // is taken over together with the counts.
    Receive(JokerData("other", 12, 20, 40, 20));
    EXPECT_EQ(JokerOf("other")->RemainingSpins, 12);
    EXPECT_EQ(JokerOf("other")->JokerCost, 40);
    EXPECT_EQ(JokerOf("joker")->RemainingSpins, 0);

    // Unreadable or game-less pushes change nothing.
    for (const char* bad :
         {R"("text")", R"([1, 2])", R"({"total_spins": 3, "remaining_spins": 1})"}) {
        // The envelope is valid each time and only the payload is bad: a string, an array, and an
        // object with counts but no game to attach them to.
        Receive(bad);
        EXPECT_EQ(JokerOf("other")->RemainingSpins, 12) << bad;
    }
}

TEST_F(JokerRudevavTest, TheRowDrawsOnlyItsOwnRudevav) {
    auto& row = MakeRow("joker");
    EXPECT_EQ(row.amountLabel->GetText(), "<nobr>7000</nobr>");
    // With no spins left the label is empty and does not read "0/0".
    EXPECT_EQ(row.spinCountLabel->GetText(), "");
    EXPECT_EQ(row.PurchaseInvitations(), 1);

    Receive(JokerData("joker", 12, 20));
    // The count reads remaining/total.
    EXPECT_EQ(row.spinCountLabel->GetText(), "12/20");

    // Another game's joker rudevav changing leaves the row as it is.
    games->GetGame("other")->Rudevavs().front()->SetAmount(99);
    // By now both the amount and the joker record of "other" have changed. A row that reacted to
    // any rudevav would show 99 or 3/20.
    Receive(JokerData("other", 3, 20));
    EXPECT_EQ(row.spinCountLabel->GetText(), "12/20");
    EXPECT_EQ(row.amountLabel->GetText(), "<nobr>7000</nobr>");

    // No spin left: an empty count and the buy icon invites a purchase.
    Receive(JokerData("joker", 0, 20));
    EXPECT_EQ(row.spinCountLabel->GetText(), "");
    // One invitation came from binding the row and one from this push. The push with 12 spins left
    // added none.
    EXPECT_EQ(row.PurchaseInvitations(), 2);
    auto* animation = row.jokerBuyIcon->GetObject().GetComponent<platform::tween::TweenAnimation>();
    EXPECT_TRUE(animation->Tween().IsPlaying());
}

TEST_F(JokerRudevavTest, ARowPastItsGamesRudevavsDrawsNothing) {
    auto& row = MakeRow("joker");
    // The game has one rudevav at index 0, so index 1 is just past the end.
    row.SetRudevav("joker", 1, 0);
    // Put in after the row is bound again, so that any later drawing would overwrite it. A row
    // still tied to index 0 would show "5/20".
    row.spinCountLabel->SetText("untouched");
    Receive(JokerData("joker", 5, 20));
    EXPECT_EQ(row.spinCountLabel->GetText(), "untouched");
    EXPECT_EQ(row.GetRudevav(), nullptr);
}

TEST_F(JokerRudevavTest, ThePurchasePopupTakesItsTermsAndBuysForItsGame) {
    auto& popup = MakePopup();
    // The values are given as std::int32_t and std::string explicitly, so that each parameter is
    // stored with that type.
    foundation::SceneParameter parameters("jokerAmount", std::int32_t{50});
    parameters.Add("spins", std::int32_t{20});
    parameters.Add("gameSlug", std::string("joker"));
    popup.Initialize(parameters);
    EXPECT_EQ(popup.JokerAmount(), 50);
    EXPECT_EQ(popup.Spins(), 20);
    // Opening the popup only takes in the terms. The request is sent on the tap.
    EXPECT_TRUE(sent.empty());
    popup.OnTapPurchaseButton();
    ASSERT_EQ(sent.size(), 1U);
    EXPECT_EQ(foundation::json::Value::Parse(sent[0].body)["slug"].AsString(), "joker");
}

TEST_F(JokerRudevavTest, APopupWithoutItsTermsBuysNothing) {
    struct Case {
        const char* name;
        bool amount, spins, slug;
    };
    // Each case leaves out one of the three terms, which shows that every one of them is required.
    for (const Case c : {Case{"no amount", false, true, true}, Case{"no spins", true, false, true},
                         Case{"no game", true, true, false}}) {
        auto& popup = MakePopup();
        foundation::SceneParameter parameters;
        if (c.amount) {
            parameters.Add("jokerAmount", std::int32_t{50});
        }
        if (c.spins) {
            parameters.Add("spins", std::int32_t{20});
        }
        if (c.slug) {
            parameters.Add("gameSlug", std::string("joker"));
        }
        popup.Initialize(parameters);
        // Tapped in spite of the incomplete terms, because the button must do nothing even when it
        // can still be pressed.
        popup.OnTapPurchaseButton();
        // Requests pile up over the loop, so an empty list here covers the earlier cases as well.
        EXPECT_TRUE(sent.empty()) << c.name;
        EXPECT_TRUE(Logged("BuyJokerRudevavSpinsScene needs")) << c.name;
    }
}

}  // namespace
}  // namespace jokerrudevavtest
