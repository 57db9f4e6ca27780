// The bet-select registry as the play flow reads it: the popup registered for the kind of the
// session's first rudevav, core's plain rudevav popup for a kind nobody registered, and the
// choices the registry does not decide.

#include <string>
#include <utility>
#include <vector>

#include "GamesFixture.h"
#include "core/data/BetSelectRegistry.h"

namespace gamestest {
namespace {

using core::data::BetSelectRegistry;

// Turned into a string because RegistryCase holds the expected address as one.
const std::string Default(BetSelectRegistry::DefaultAddress);

// One session answer and the scene it must lead to: registered is applied before the game is
// played, rudevavs and bets are JSON arrays put into the answer, and name labels the case.
struct RegistryCase {
    const char* name;
    std::vector<std::pair<RudevavType, std::string>> registered;
    const char* rudevavs;
    const char* bets;
    std::string opens;  // a popup address, or "play" for the play scene with bet 0
};

// GoogleTest finds this overload by its name and argument type and prints the case's name instead
// of the raw bytes of the struct.
void PrintTo(const RegistryCase& c, std::ostream* out) {
    *out << c.name;
}

class BetSelectRegistryTest : public GamesTest, public ::testing::WithParamInterface<RegistryCase> {
protected:
    // GetParam() may be used here because GoogleTest sets the parameter before it builds the
    // fixture. The catalogue needs "book", since each case plays that game.
    BetSelectRegistryTest() {
        Catalogue({Entry("book")});
        for (const auto& [kind, address] : GetParam().registered) {
            BetSelectRegistry::Register(kind, address);
        }
    }
    // The registry is static and outlives the fixture. Without this, "tests/Plain" from one case
    // would still be registered in a later one that expects the default.
    ~BetSelectRegistryTest() override {
        for (const auto& entry : GetParam().registered) {
            BetSelectRegistry::Unregister(entry.first);
        }
    }
};

// Play sends the session request, AnswerJson answers it with the case's rudevavs and bets, and two
// frames let the flow go on to open its scene. Exactly one scene must open, and the assertion on
// the size guards the index after it.
TEST_P(BetSelectRegistryTest, OpensTheRegisteredPopupOrCoresDefault) {
    const auto& c = GetParam();
    games->Play("book");
    AnswerJson(SessionAnswer("g-book", c.rudevavs, c.bets));
    loop.RunFrames(2);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].address, c.opens);
}

constexpr const char* Mega = R"([{"slug": "m", "type": "internal", "style": "mega-rudevav"}])";

// The kind comes from the first rudevav's type and style together, so a popup registered for the
// plain kind is not used for a highroller one. An empty list and a list of three skip the registry
// and use fixed addresses. Without bets, a joker rudevav opens its popup only if one is
// registered; otherwise the game starts directly, with no fall back to the default popup.
INSTANTIATE_TEST_SUITE_P(
    PlayFlow, BetSelectRegistryTest,
    ::testing::Values(RegistryCase{"RegisteredKind",
                                   {{RudevavType::MegaRudevav, "tests/Mega"}},
                                   Mega,
                                   "[100]",
                                   "tests/Mega"},
                      RegistryCase{"UnregisteredKindFallsBack",
                                   {{RudevavType::MegaRudevav, "tests/Mega"}},
                                   R"([{"slug": "j", "type": "jumbo"}])",
                                   "[100]",
                                   Default},
                      RegistryCase{"NothingRegistered", {}, Mega, "[100]", Default},
                      RegistryCase{"ThePlainKindCanBeRegistered",
                                   {{RudevavType::Rudevav, "tests/Plain"}},
                                   R"([{"slug": "r", "type": "internal"}])",
                                   "[100]",
                                   "tests/Plain"},
                      RegistryCase{"HighrollerIsAKindOfItsOwn",
                                   {{RudevavType::Rudevav, "tests/Plain"}},
                                   R"([{"slug": "h", "type": "internal", "style": "highroller"}])",
                                   "[100]",
                                   Default},
                      RegistryCase{
                          "OnlyTheFirstRudevavCounts",
                          {{RudevavType::JumboRudevav, "tests/Jumbo"}},
                          R"([{"slug": "r", "type": "internal"}, {"slug": "j", "type": "jumbo"}])",
                          "[100]",
                          Default},
                      RegistryCase{"NoRudevavIsNotAKind",
                                   {{RudevavType::Rudevav, "tests/Plain"}},
                                   "[]",
                                   "[100]",
                                   std::string(BetSelectRegistry::NoRudevavAddress)},
                      RegistryCase{"ThreeRudevavsAreNotAKind",
                                   {{RudevavType::MegaRudevav, "tests/Mega"}},
                                   R"([{"slug": "a", "type": "internal", "style": "mega-rudevav"},
                         {"slug": "b", "type": "internal", "style": "mega-rudevav"},
                         {"slug": "c", "type": "internal", "style": "mega-rudevav"}])",
                                   "[100]",
                                   std::string(BetSelectRegistry::TripleRudevavAddress)},
                      RegistryCase{"NoBetsOpensTheRegisteredJokerPopup",
                                   {{RudevavType::JokerRudevav, "tests/Joker"}},
                                   R"([{"slug": "j", "type": "joker"}])",
                                   "[]",
                                   "tests/Joker"},
                      RegistryCase{"NoBetsWithoutAJokerPopupPlays",
                                   {},
                                   R"([{"slug": "j", "type": "joker"}])",
                                   "[]",
                                   "play"}),
    CaseName());

// Find and AddressFor differ for a kind without an entry: Find returns an empty optional,
// AddressFor the default address. A caller that must know whether a popup was registered has to
// use Find.
TEST(BetSelectRegistry, ASecondRegistrationReplacesAndUnregisterFallsBack) {
    BetSelectRegistry::Register(RudevavType::ClubRudevav, "tests/Club");
    BetSelectRegistry::Register(RudevavType::ClubRudevav, "tests/OtherClub");
    EXPECT_EQ(BetSelectRegistry::Find(RudevavType::ClubRudevav), "tests/OtherClub");
    EXPECT_EQ(BetSelectRegistry::AddressFor(RudevavType::ClubRudevav), "tests/OtherClub");
    EXPECT_FALSE(BetSelectRegistry::Find(RudevavType::JumboRudevav).has_value());

    // One Unregister is enough after two registrations, and the replaced "tests/Club" does not
    // come back: the registry keeps a single address for each kind.
    BetSelectRegistry::Unregister(RudevavType::ClubRudevav);
    EXPECT_FALSE(BetSelectRegistry::Find(RudevavType::ClubRudevav).has_value());
    EXPECT_EQ(BetSelectRegistry::AddressFor(RudevavType::ClubRudevav), Default);
}

}  // namespace
}  // namespace gamestest
