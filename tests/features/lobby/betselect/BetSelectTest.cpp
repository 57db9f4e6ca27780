// The bet-select popups as the play flow opens them: the bet buttons of each kind (the
// session's bets in order, buttons past them removed, bets past the buttons left out, rudevav
// bets marked and locked by the first rudevav's minimum bet and level), the rudevav parts,
// the choice handed to "onSelectBet", the joker popup's buy and active views, and a popup
// opened without its game or session closing again.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/data/Game.h"
#include "core/feature/FeatureServices.h"
#include "core/scenes/ScenesFixture.h"
#include "features/lobby/betselect/BetOption.h"
#include "features/lobby/betselect/BetSelect.h"
#include "features/lobby/betselect/BetSelectContent.h"
#include "features/lobby/betselect/BetSelectLogChannel.h"
#include "features/lobby/betselect/BetSelectScene.h"
#include "features/lobby/betselect/JokerRudevavBetSelect.h"
#include "features/lobby/betselect/RudevavAmountDisplay.h"
#include "features/lobby/betselect/RudevavBetSelect.h"
#include "foundation/LogChannels.h"
#include "foundation/assets/ImgFX.h"
#include "foundation/assets/SkinableImage.h"
#include "foundation/assets/TextIcons.h"
#include "foundation/json/JsonMapping.h"
#include "platform/ui/Material.h"
#include "platform/ui/Text.h"
#include "ui/LocalizedText.h"

namespace betselecttest {
namespace {

using core::data::Data::Game;
using core::scenes::SceneParameter;
using features::lobby::BetOption;
using features::lobby::BetSelect;
using features::lobby::BetSelectScene;
using features::lobby::JokerRudevavBetSelect;
using features::lobby::RudevavBetSelect;
using platform::engine::LogLevel;
using PlaySessionData = BetSelect::PlaySessionData;

// An active mega rudevav that counts from 1 000 000 and needs level 20.
constexpr const char* MegaRudevav =
    R"({"slug": "m", "type": "internal", "style": "mega-rudevav", "active": true,
        "minBetAmount": 1000000, "minUserLevel": 20})";
// Differs from the active rudevav only in its active flag, so a different result between the two
// comes from that flag alone.
constexpr const char* InactiveRudevav =
    R"({"slug": "m", "type": "internal", "style": "mega-rudevav", "active": false,
        "minBetAmount": 1000000, "minUserLevel": 20})";

// The spins' activated state is the only thing that varies; it decides whether the joker popup
// starts with its buy view or goes straight on to the bets.
std::string JokerRudevav(bool activated) {
    return std::string(R"({"slug": "j", "type": "joker", "active": true, "minBetAmount": 100,
        "joker": {"total_spins": 50, "remaining_spins": 50, "game": "joker", "Activated": )") +
           (activated ? "true" : "false") + R"(, "Config": {"Spins": 50, "Cost": 5}}})";
}

// A game whose rudevavs are these, in this order, as after its first "play".
std::shared_ptr<Game> MakeGame(const std::string& rudevavs, const std::string& extra = "") {
    auto entry = foundation::json::Parse<Game::Entry>(
        R"({"id": "g-1", "slug": "book", "title": "Book")" + extra + "}", "test");
    auto game = std::make_shared<Game>(std::move(entry), true,
                                       platform::engine::Ref<core::data::GamesManager>());
    // The order of the list is kept, which matters because the popup judges its bets by the first
    // rudevav.
    for (auto& config :
         foundation::json::Parse<std::vector<core::network::RudevavConfig>>(rudevavs, "test")) {
        game->Rudevavs().push_back(std::make_shared<core::data::Data::Rudevav>(std::move(config)));
    }
    return game;
}

// The session parses its own copy of the rudevavs, so the game and the session hold separate
// objects even when a test gives both the same text.
std::shared_ptr<PlaySessionData> MakeSession(const std::string& rudevavs, const std::string& bets) {
    return std::make_shared<PlaySessionData>(foundation::json::Parse<PlaySessionData>(
        R"({"token": "t", "gameId": "g-1", "rudevavs": )" + rudevavs +
            R"(, "suggestedBetSizes": )" + bets + "}",
        "test"));
}

// Opens the popups with the parameters of the play flow and reads back what they show. The
// player's level and the chosen bets live in the fixture: a hook hands the level to the popups,
// and the callback passed by Open collects each choice. Tests that open several popups in turn
// close one and wait until it is gone before the same address is opened again.
class BetSelectTest : public scenestest::ScenesTest {
protected:
    void SetUp() override {
        ScenesTest::SetUp();
        // Names the popups' log channel, as the tests compare its lines; TearDown empties the list
        // again.
        foundation::Log::SetLogTags(
            {foundation::LogTag{std::string(features::lobby::BetSelectLogChannel)}});
        // The popups come from the content the feature registers itself, so the test adds no
        // entries of its own.
        features::lobby::RegisterBetSelectContent({"skin"});
        UseContent({});
        Start();
        core::feature::FeatureServices services;
        // Reads the level at each call, so a case can set it before it opens its popup.
        services.playerLevel = [this] { return level; };
        core::feature::SetServices(std::move(services));
        // Throws away what the start logged, so that later checks see only lines from the test.
        log.Take();
    }
    void TearDown() override {
        // The level hook captures this fixture and the services are global, so they are cleared
        // before the fixture goes.
        core::feature::SetServices({});
        foundation::Log::SetLogTags({});
        ScenesTest::TearDown();
    }

    // Opens the popup with the parameters the play flow gives (a null value is left out) and
    // waits until it shows; its controller, or null when it never showed.
    BetSelectScene* Open(std::string_view address, std::shared_ptr<Game> game,
                         std::shared_ptr<PlaySessionData> session, bool withCallback = true) {
        SceneParameter parameters;
        if (game) {
            parameters.Add("game", game);
        }
        if (session) {
            parameters.Add("session", session);
        }
        if (withCallback) {
            // The lambda is wrapped in a std::function of a fixed signature because the popup has
            // to ask for the parameter by type, and a closure's own type cannot be named
            // elsewhere.
            parameters.Add("onSelectBet", std::function<void(std::int64_t)>(
                                              [this](std::int64_t bet) { chosen.push_back(bet); }));
        }
        const std::string at(address);
        manager->ShowPopupScene(at, parameters);
        // Ends on either outcome: the popup is active, or it has closed itself and its handle is
        // gone. Waiting for activation alone would never be satisfied by a popup that refuses its
        // parameters.
        Until([&] {
            const auto* handle = manager->FindSceneHandle(at);
            return !handle || handle->IsActivated();
        });
        const auto* handle = manager->FindSceneHandle(at);
        return handle ? dynamic_cast<BetSelectScene*>(handle->Controller()) : nullptr;
    }

    // Casts the popup's select part to the kind the test needs. It uses EXPECT because the ASSERT
    // macros return without a value and cannot stand in a function that returns a reference.
    template <class Select = BetSelect>
    Select& SelectOf(BetSelectScene* popup) {
        EXPECT_NE(popup, nullptr);
        auto* select = popup ? dynamic_cast<Select*>(popup->betSelect) : nullptr;
        EXPECT_NE(select, nullptr);
        return *select;
    }

    // "<label>[ rudevav][ locked][ off]" for each shown button, " | " between.
    static std::string Describe(const BetSelect& select) {
        // A locked rudevav bet of two million reads "2 000 000 rudevav locked off". Locked and off
        // come from separate properties of the button, so a lock that left the button usable would
        // show up in the text.
        std::string text;
        for (const auto* option : select.ShownOptions()) {
            text += (text.empty() ? "" : " | ") + option->label->PlainText() +
                    (option->IsRudevav() ? " rudevav" : "") +
                    (option->IsLocked() ? " locked" : "") + (option->Interactable() ? "" : " off");
        }
        return text;
    }

    // The popup's own error lines (the test content has no fonts or sounds).
    std::vector<std::string> PopupErrors() const {
        std::vector<std::string> errors;
        for (const auto& line : Logged(LogLevel::Error)) {
            // Finding the prefix at position 0 means the line starts with it, so errors from other
            // parts are left out.
            if (line.rfind("[BetSelectScene] ", 0) == 0) {
                errors.push_back(line);
            }
        }
        return errors;
    }

    // Calls the button's handler directly, without an event system or a hit test. The press
    // therefore also reaches a button that is not interactable, and the button itself has to
    // refuse it.
    static void Click(ui::DefaultButton& button) {
        platform::ui::PointerEventData data;
        button.OnPointerClick(data);
    }

    // Searches the popup's scene and not the list of shown options, so a button that was only
    // hidden would still be counted.
    std::size_t ButtonsInScene(const BetSelectScene& popup) const {
        return popup.GetObject().GetScene()->FindComponents<BetOption>(true).size();
    }

    // Below the mega rudevav's level of 20, so its bets are locked unless a test raises this.
    int level = 15;
    // Collects the choices of all popups a test opens, in order, so a check sees the earlier ones
    // too unless the test clears it.
    std::vector<std::int64_t> chosen;
};

TEST_F(BetSelectTest, TheButtonsOfferTheSessionsBetsMarkedByTheFirstRudevav) {
    struct Case {
        const char* name;
        std::string_view address;
        std::string rudevavs;
        int level;
        const char* bets;
        const char* shown;
    };
    // The mega rudevav starts at 1 000 000 and level 20. At level 15 the bet of 500 000 stays
    // plain while 2 000 000 is marked and locked. At level 20 a bet of exactly 1 000 000 is marked
    // and free, so both limits include their own value. In the last case the first rudevav is
    // inactive, and the two active ones behind it change nothing even at level 30.
    const Case cases[] = {
        {"five bets on six buttons: the sixth goes", features::lobby::BetSelectAddress, "[]", 15,
         "[100, 200, 500, 1000, 2500]", "100 | 200 | 500 | 1000 | 2500"},
        {"eight bets on six buttons: the first six", features::lobby::BetSelectAddress, "[]", 15,
         "[1, 2, 3, 4, 5, 6, 7, 8]", "1 | 2 | 3 | 4 | 5 | 6"},
        {"below the minimum plain, above it locked below the level",
         features::lobby::MegaRudevavBetSelectAddress, std::string("[") + MegaRudevav + "]", 15,
         "[500000, 2000000]", "500 000 | 2 000 000 rudevav locked off"},
        {"the level reached: the rudevav bet can be chosen",
         features::lobby::MegaRudevavBetSelectAddress, std::string("[") + MegaRudevav + "]", 20,
         "[500000, 1000000]", "500 000 | 1 000 000 rudevav"},
        {"an inactive rudevav marks no bet", features::lobby::MegaRudevavBetSelectAddress,
         std::string("[") + InactiveRudevav + "]", 15, "[500000, 2000000]", "500 000 | 2 000 000"},
        {"three rudevavs: only the first counts", features::lobby::TripleRudevavBetSelectAddress,
         std::string("[") + InactiveRudevav + ", " + MegaRudevav + ", " + MegaRudevav + "]", 30,
         "[500000, 2000000]", "500 000 | 2 000 000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Has to be set before the popup opens, because the buttons are compared as soon as it
        // shows.
        level = c.level;
        auto* popup = Open(c.address, MakeGame(c.rudevavs), MakeSession(c.rudevavs, c.bets));
        auto& select = SelectOf(popup);
        EXPECT_EQ(Describe(select), c.shown);
        for (const auto* option : select.ShownOptions()) {
            const std::string image = option->buttonImage->Address();
            // The lock matters only for a rudevav bet: 2 000 000 at level 15 expects the locked
            // image, 1 000 000 at level 20 the open one.
            EXPECT_EQ(image, !option->IsRudevav() ? ""
                             : option->IsLocked() ? "rudevavbet/rudevav_button_locked"
                                                  : "rudevavbet/rudevav_button");
        }
        // Removed buttons are counted only after a frame has run, which gives the removal time to
        // take effect.
        loop.RunFrame();
        EXPECT_EQ(ButtonsInScene(*popup), select.ShownOptions().size())
            << "the buttons past the bets are removed";
        manager->CloseAllPopupScenes();
        // Several cases use the same address, so the old popup has to be gone before the next one
        // opens, or the lookup could find the old one.
        ASSERT_TRUE(Until([&] { return !manager->IsSceneOpen(std::string(c.address)); }));
    }
}

// The same popup is opened with an active and an inactive rudevav; the flag's text and the grey
// display must follow the active flag in opposite ways.
TEST_F(BetSelectTest, ARudevavPopupShowsItsRudevavsAndTheirMinimumBet) {
    struct Case {
        const char* name;
        const char* rudevav;
        const char* flagSlug;
        bool grey;
    };
    const Case cases[] = {
        {"active: the flag reads rudevav", MegaRudevav, "rudevav.type_rudevav", false},
        {"inactive: the flag keeps its text, the rudevav turns grey", InactiveRudevav,
         "rudevavbet.max_bet", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string rudevavs = std::string("[") + c.rudevav + "]";
        auto game = MakeGame(rudevavs);
        auto& select = SelectOf<RudevavBetSelect>(
            Open(features::lobby::RudevavBetSelectAddress, game, MakeSession(rudevavs, "[100]")));
        EXPECT_EQ(select.maxBetFlag->TranslationSlug(), c.flagSlug);
        ASSERT_EQ(select.rudevavAmountDisplays.size(), 1u);
        auto* display = select.rudevavAmountDisplays[0];
        // Compares with the game's own rudevav object, not with the session's parsed copy, so the
        // display follows the object the game holds.
        EXPECT_EQ(display->Rudevav(), game->Rudevavs().front());
        loop.RunFrame();
        const auto material = display->rudevavDisplay->GetMaterial();
        // A display without a material counts as not grey, so the active case passes with no
        // material or with a greyscale amount other than 1.
        EXPECT_EQ(material && material->GetFloat("_GreyscaleAmount") == 1, c.grey);
        manager->CloseAllPopupScenes();
        ASSERT_TRUE(Until([&] {
            return !manager->IsSceneOpen(std::string(features::lobby::RudevavBetSelectAddress));
        }));
    }
}

TEST_F(BetSelectTest, AChosenBetGoesToOnSelectBetAndALockedOneCannotBeChosen) {
    const std::string rudevavs = std::string("[") + MegaRudevav + "]";
    auto* popup = Open(features::lobby::MegaRudevavBetSelectAddress, MakeGame(rudevavs),
                       MakeSession(rudevavs, "[500000, 2000000]"));
    // The options are in the order of the bets: index 0 is the plain 500 000, index 1 the 2 000
    // 000 that level 15 keeps locked.
    auto options = SelectOf(popup).ShownOptions();
    ASSERT_EQ(options.size(), 2u);
    Click(*options[1]);
    EXPECT_TRUE(chosen.empty()) << "the locked rudevav bet";
    Click(*options[0]);
    EXPECT_EQ(chosen, std::vector<std::int64_t>{500000});
    // Two frames give a close the time to begin, had the choice started one.
    loop.RunFrames(2);
    EXPECT_FALSE(popup->IsClosing()) << "the play flow closes the popups, not the choice";

    // Opens a second popup without the callback. A choice there must log one error and leave the
    // recorded list as it was, with the single 500 000 from the first popup.
    auto* bare = Open(features::lobby::BetSelectAddress, MakeGame("[]"),
                      MakeSession("[]", "[100, 200]"), false);
    // Clears the log so that the comparison below sees only what this press writes.
    log.Take();
    Click(*SelectOf(bare).ShownOptions()[1]);
    EXPECT_EQ(PopupErrors(),
              std::vector<std::string>{"[BetSelectScene] No 'onSelectBet' callback provided!"});
    EXPECT_EQ(chosen, std::vector<std::int64_t>{500000});
}

TEST_F(BetSelectTest, APopupWithoutItsGameOrSessionLogsAndClosesAgain) {
    struct Case {
        const char* name;
        bool game;
        bool session;
        std::vector<std::string> errors;
    };
    // The last case expects both lines, game first, so a missing game does not keep the session
    // from being checked.
    const Case cases[] = {
        {"no game", false, true, {"[BetSelectScene] No game supplied!"}},
        {"no session", true, false, {"[BetSelectScene] No session supplied!"}},
        {"neither",
         false,
         false,
         {"[BetSelectScene] No game supplied!", "[BetSelectScene] No session supplied!"}},
    };
    const std::string address(features::lobby::BetSelectAddress);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        log.Take();
        // The fixture's record of activated scenes is emptied here, so the check for a popup that
        // was never shown concerns this case alone.
        activated.clear();
        // The returned controller is not needed: the popup is expected to close itself, and the
        // wait that follows makes sure it has.
        Open(address, c.game ? MakeGame("[]") : nullptr,
             c.session ? MakeSession("[]", "[100]") : nullptr);
        EXPECT_TRUE(Until([&] { return !manager->IsSceneOpen(address); }));
        EXPECT_EQ(PopupErrors(), c.errors);
        EXPECT_TRUE(activated.empty()) << "never shown";
        EXPECT_TRUE(chosen.empty());
    }
}

TEST_F(BetSelectTest, TheJokerPopupSellsTheSpinsBeforeTheBet) {
    struct Case {
        const char* name;
        bool activated;
        const char* bets;
        bool activeView;
        const char* shown;
        std::vector<std::int64_t> chosen;
    };
    // Without activated spins the buy view comes first, whether there are bets or not. With
    // activated spins the bets decide: 100 and 200 are offered at once, while an empty list plays
    // with bet 0 during the opening, with no press, and leaves the active view off.
    const Case cases[] = {
        {"spins not bought: the buy view", false, "[100, 200]", false, "", {}},
        {"spins not bought, no bets: the buy view", false, "[]", false, "", {}},
        {"active spins and bets: the bets at once", true, "[100, 200]", true, "100 | 200", {}},
        {"active spins without bets: plays with bet 0 at once", true, "[]", false, "", {0}},
    };
    const std::string address(features::lobby::JokerRudevavBetSelectAddress);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The last case records a bet while it opens, so the list has to be empty before Open is
        // called.
        chosen.clear();
        const std::string rudevavs = "[" + JokerRudevav(c.activated) + "]";
        auto& select = SelectOf<JokerRudevavBetSelect>(
            Open(address, MakeGame(rudevavs), MakeSession(rudevavs, c.bets)));
        EXPECT_EQ(select.InActiveView(), c.activeView);
        EXPECT_EQ(select.activeView->ActiveSelf(), c.activeView);
        EXPECT_EQ(select.buyView->ActiveSelf(), !c.activeView);
        // The buttons are described only while the popup shows its bets; in the buy view the
        // expected text is empty even though the session has bets.
        EXPECT_EQ(select.ShowsBets() ? Describe(select) : "", c.shown);
        EXPECT_EQ(select.buySpinsText->Suffix(), foundation::TextIcons::JokerBig());
        EXPECT_EQ(chosen, c.chosen);
        manager->CloseAllPopupScenes();
        ASSERT_TRUE(Until([&] { return !manager->IsSceneOpen(address); }));
    }
}

// Calls the purchase handlers directly, as the test installs no joker feature that could answer a
// real purchase. One popup without bets goes through the failing and the succeeding paths in turn,
// then a second one with bets shows the choice that follows a purchase.
TEST_F(BetSelectTest, TheJokerPopupsBuyViewContinuesWithBetZeroOrAfterAnActivatingPurchase) {
    const std::string address(features::lobby::JokerRudevavBetSelectAddress);
    const std::string rudevavs = "[" + JokerRudevav(false) + "]";
    core::network::RudevavConfig::JokerData bought;
    // The two results differ only here; the other one keeps its default values and stands for a
    // purchase that leaves the spins inactive.
    bought.Activated = true;
    core::network::RudevavConfig::JokerData notActivated;

    // Continue plays without a bet choice.
    auto& plain = SelectOf<JokerRudevavBetSelect>(
        Open(address, MakeGame(rudevavs), MakeSession(rudevavs, "[]")));
    // Without the joker-rudevav feature the buy button buys nothing.
    log.Take();
    // With no feature to buy from, the press leaves one warning that names the game's slug, keeps
    // the buy view and chooses nothing.
    Click(*plain.buySpinsButton);
    EXPECT_EQ(Logged(LogLevel::Warning),
              std::vector<std::string>{"[BetSelectScene] No joker rudevav feature to buy spins "
                                       "for book"});
    EXPECT_FALSE(plain.InActiveView());
    EXPECT_TRUE(chosen.empty());
    Click(*plain.continueButton);
    EXPECT_EQ(chosen, std::vector<std::int64_t>{0});
    // A purchase that does not activate the spins keeps the buy view; a failed one gives the
    // buy button back.
    plain.buySpinsButton->SetInteractable(false);
    plain.OnPurchasedJokerSpins(notActivated);
    EXPECT_FALSE(plain.InActiveView());
    // The button was switched off above as it would be during a purchase, so finding it usable
    // again shows that the failure handler did it.
    plain.OnPurchasedJokerSpinsFailed();
    EXPECT_TRUE(plain.buySpinsButton->Interactable());
    // An activating purchase without bets plays with bet 0.
    plain.OnPurchasedJokerSpins(bought);
    // The first 0 came from the continue button, the second from this purchase.
    EXPECT_EQ(chosen, (std::vector<std::int64_t>{0, 0}));
    // The references into the first popup end with it, so plain is not used past this point.
    manager->CloseAllPopupScenes();
    ASSERT_TRUE(Until([&] { return !manager->IsSceneOpen(address); }));

    // With bets, an activating purchase shows them.
    chosen.clear();
    auto& withBets = SelectOf<JokerRudevavBetSelect>(
        Open(address, MakeGame(rudevavs), MakeSession(rudevavs, "[100, 200, 500]")));
    withBets.OnPurchasedJokerSpins(bought);
    EXPECT_TRUE(withBets.InActiveView());
    EXPECT_EQ(Describe(withBets), "100 | 200 | 500");
    // Index 2 is the third bet, so the callback receives 500, the bet itself and not its index.
    Click(*withBets.ShownOptions()[2]);
    EXPECT_EQ(chosen, std::vector<std::int64_t>{500});
}

}  // namespace
}  // namespace betselecttest
