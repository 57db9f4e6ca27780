// The game search's keyboard and filter on a manual clock: the keys and what they ask for
// (with and without the frequent-invoke guard), the filter by upper-cased name in both
// orders, the culture order of the alphabetical list, the query cache, and the scene that
// upper-cases the keyboard's query.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "content/SceneSkeleton.h"
#include "features/lobby/search/LobbyGameSearchScene.h"
#include "features/lobby/search/Pads.h"
#include "features/lobby/search/SearchFixture.h"
#include "features/lobby/search/SearchKey.h"
#include "features/lobby/search/SearchKeyboard.h"
#include "foundation/assets/SkinableText.h"
#include "platform/ui/PointerEventData.h"
#include "ui/DefaultButton.h"

namespace searchtest {
namespace {

using features::lobby::LobbyGameSearchScene;
using features::lobby::Pads;
using features::lobby::PadsType;
using features::lobby::SearchKey;
using features::lobby::SearchKeyboard;
using Strings = std::vector<std::string>;

// Cluster order; alphabetically: Book of Ra, Fastest Wheel, Lucky Stars, Mega Star,
// Sizzling Hot, Starburst.
const Strings SearchCatalogue = {"Starburst", "Book of Ra",    "Lucky Stars",
                                 "Mega Star", "Fastest Wheel", "Sizzling Hot"};

// A keyboard as the scene builds it: letter pads S, T and s, number pads 1, each with its
// switch, space, backspace and recommended buttons.
class KeyboardTest : public SearchTest {
protected:
    // Builds the keyboard on top of the base fixture, whose SetUp has to run first. Each pad set's
    // type names the set that its switch brings up, not its own, so the letter pads get Num and
    // the number pads get Char.
    void SetUp() override {
        SearchTest::SetUp();
        Object& root = Object::Create("Keyboard");
        keyboard = &root.AddComponent<SearchKeyboard>();
        keyboard->output = &content::AddLabel(root, "Output", 0, 300, 30);
        hint = &Object::Create("Hint", &root);
        keyboard->tapToSearchMsg = hint;
        keyboard->charPads = &MakePads(root, "CharPads", PadsType::Num, {"S", "T", "s"});
        keyboard->numPads = &MakePads(root, "NumPads", PadsType::Char, {"1"});
        // Records each query that the keyboard asks for with its order, so a press dropped by the
        // guard leaves no entry here.
        keyboard->OnPressKey.Subscribe([this](const std::string& query, GameOrder order) {
            asked.emplace_back(query, order);
        });
    }

    // Makes one pad set as a child of the keyboard, with four buttons and one key for each text.
    // The button and the label are in place before the SearchKey is added. Only the key's output
    // is set here, so the key finds both by itself and fills in the label.
    Pads& MakePads(Object& root, const char* name, PadsType brings, const Strings& texts) {
        Object& object = Object::Create(name, &root);
        auto& pads = object.AddComponent<Pads>();
        pads.type = brings;
        auto button = [&object](const char* buttonName) {
            return &Object::Create(buttonName, &object).AddComponent<ui::DefaultButton>();
        };
        pads.switchBtn = button("Switch");
        pads.spaceBtn = button("Space");
        pads.backspaceBtn = button("Backspace");
        pads.recommendedBtn = button("Recommended");
        for (const auto& text : texts) {
            Object& keyObject = Object::Create("Key_" + text, &object);
            keyObject.AddComponent<ui::DefaultButton>();
            Object& label = Object::Create("Text", &keyObject);
            label.AddComponent<foundation::SkinableText>();
            auto& key = keyObject.AddComponent<SearchKey>();
            key.output = text;
            pads.keys.push_back(&key);
        }
        return pads;
    }

    // Goes through the button's own click handler with a default event, so the button's click path
    // is tested without an event system.
    static void Click(ui::DefaultButton* button) {
        platform::ui::PointerEventData tap;
        button->OnPointerClick(tap);
    }

    // "S", "T", "s", "1" press that key (of either set); "space", "back", "top" and "switch" the
    // buttons of the pad set shown.
    void Press(const std::string& what) {
        // Picked anew for each press, since "switch" changes which set is shown.
        Pads* shown = keyboard->charPads->Visibility() ? keyboard->charPads : keyboard->numPads;
        if (what == "space") {
            Click(shown->spaceBtn);
        } else if (what == "back") {
            Click(shown->backspaceBtn);
        } else if (what == "top") {
            Click(shown->recommendedBtn);
        } else if (what == "switch") {
            Click(shown->switchBtn);
        } else {
            // Also the key of the hidden set: the keyboard no longer listens to that set.
            for (auto* pads : {keyboard->charPads, keyboard->numPads}) {
                for (auto* key : pads->keys) {
                    if (key->output == what) {
                        // Calls the key directly and not through its button, which lets a test
                        // press a key whose set is hidden.
                        key->OnPressed();
                    }
                }
            }
        }
        loop.RunFrame();
    }

    SearchKeyboard* keyboard = nullptr;
    Object* hint = nullptr;
    std::vector<std::pair<std::string, GameOrder>> asked;
};

TEST_F(KeyboardTest, KeysAskForTheQueryAndTheGuardDropsRepeats) {
    using Asked = std::vector<std::pair<std::string, GameOrder>>;
    // Short names that keep the table below readable: typing and backspace ask for the
    // alphabetical order, the recommended button for the other.
    constexpr auto A = GameOrder::Alphabet;
    constexpr auto R = GameOrder::Recommended;
    struct Case {
        const char* name;
        bool guard;
        Strings presses;
        Asked expected;
        std::string query;
    };
    // With the guard, a press that leaves the query as it was last asked for is dropped: three
    // backspaces on an empty query ask once. The recommended button is not held back and asks each
    // time. In the last case "S" belongs to the hidden letter set and does nothing, "1" gives "1",
    // and after switching back "T" gives "1T".
    const Case cases[] = {
        {"two letters", true, {"S", "T"}, {{"S", A}, {"ST", A}}, "ST"},
        {"a lower-case key as typed", true, {"s"}, {{"s", A}}, "s"},
        {"backspace on an empty query: once", true, {"back", "back", "back"}, {{"", A}}, ""},
        {"backspace on an empty query without the guard",
         false,
         {"back", "back"},
         {{"", A}, {"", A}},
         ""},
        {"backspace after a letter, then on empty",
         true,
         {"S", "back", "back"},
         {{"S", A}, {"", A}},
         ""},
        {"recommended twice filters twice", true, {"top", "top"}, {{"", R}, {"", R}}, ""},
        {"recommended after a letter, then a letter",
         true,
         {"S", "top", "T"},
         {{"S", A}, {"S", R}, {"ST", A}},
         "ST"},
        {"space", true, {"S", "space"}, {{"S", A}, {"S ", A}}, "S "},
        {"space twice on the same query state",
         true,
         {"space", "back", "space"},
         {{" ", A}, {"", A}, {" ", A}},
         " "},
        {"the number pads", true, {"switch", "S", "1", "switch", "T"}, {{"1", A}, {"1T", A}}, "1T"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        asked.clear();
        keyboard->preventFrequentInvoke = c.guard;
        keyboard->SetPads(PadsType::Char);
        keyboard->Initialize();
        // A fresh query for each case.
        while (!keyboard->Query().empty()) {
            keyboard->BackspacePressed();
        }
        // The reset above may itself have asked for an empty query, which the guard would
        // remember. Initializing again clears that memory, so a case's first backspace on an empty
        // query still asks once.
        keyboard->Initialize();
        // Drops what the reset asked for, so that only the case's own presses are compared.
        asked.clear();
        for (const auto& press : c.presses) {
            Press(press);
        }
        EXPECT_EQ(asked, c.expected);
        EXPECT_EQ(keyboard->Query(), c.query);
        // The output shows the query as typed, lower case included, and the hint is visible only
        // while the query is empty.
        EXPECT_EQ(keyboard->output->GetText(), c.query);
        EXPECT_EQ(hint->ActiveSelf(), c.query.empty());
    }
}

TEST_F(KeyboardTest, ShowsTheLetterPadsAndTheKeysTheirTexts) {
    keyboard->Initialize();
    EXPECT_TRUE(keyboard->charPads->GetObject().ActiveSelf());
    EXPECT_FALSE(keyboard->numPads->GetObject().ActiveSelf());
    // After Initialize the last state holds a marker instead of a query, so the first press counts
    // as a change even when the query stays empty.
    EXPECT_EQ(keyboard->LastState().output, SearchKeyboard::NewState);
    // MakePads sets only the key's output, so this text shows that the key wrote its own label.
    EXPECT_EQ(keyboard->charPads->keys[1]->Label()->GetText(), "T");
    EXPECT_TRUE(hint->ActiveSelf());
    // Uses the key's button, unlike Press, and so covers the link from the button to the key.
    Click(keyboard->charPads->keys[0]->Button());
    EXPECT_EQ(asked, (std::vector<std::pair<std::string, GameOrder>>{{"S", GameOrder::Alphabet}}));
    EXPECT_FALSE(hint->ActiveSelf());
    Press("switch");
    EXPECT_FALSE(keyboard->charPads->GetObject().ActiveSelf());
    EXPECT_TRUE(keyboard->numPads->GetObject().ActiveSelf());
}

// Starts each test with the six catalogue games loaded, the search list initialized and two frames
// run. The first list has then been shown already, so tests look at the last entry of the shown
// lists or clear them first.
class FilterTest : public SearchTest {
protected:
    void SetUp() override {
        SearchTest::SetUp();
        Games(SearchCatalogue);
        MakeSearchList().Initialize();
        loop.RunFrames(2);
    }
};

TEST_F(FilterTest, FiltersByUpperCaseNameInEitherOrder) {
    struct Case {
        const char* query;
        GameOrder order;
        Strings titles;
        bool noResult;
    };
    // A name matches when its upper-cased form contains the query anywhere: "ST" is found inside
    // "Fastest Wheel" as well as at the start of "Starburst". A single space finds the five names
    // of more than one word and leaves out "Starburst". The list does not change the query's case,
    // so "st" finds nothing; raising it is the scene's part.
    const Case cases[] = {
        {"ST",
         GameOrder::Alphabet,
         {"Fastest Wheel", "Lucky Stars", "Mega Star", "Starburst"},
         false},
        {"ST",
         GameOrder::Recommended,
         {"Starburst", "Lucky Stars", "Mega Star", "Fastest Wheel"},
         false},
        {"",
         GameOrder::Alphabet,
         {"Book of Ra", "Fastest Wheel", "Lucky Stars", "Mega Star", "Sizzling Hot", "Starburst"},
         false},
        {"", GameOrder::Recommended, SearchCatalogue, false},
        {"BOOK OF", GameOrder::Alphabet, {"Book of Ra"}, false},
        {" ",
         GameOrder::Alphabet,
         {"Book of Ra", "Fastest Wheel", "Lucky Stars", "Mega Star", "Sizzling Hot"},
         false},
        {"XYZ", GameOrder::Alphabet, {}, true},
        {"st", GameOrder::Alphabet, {}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("'") + c.query + "'");
        search->FilterList(c.query, c.order);
        ASSERT_FALSE(shownTitles.empty());
        // The query and the titles are reported during the FilterList call, while the tiles are
        // compared only after Settle.
        EXPECT_EQ(shownQueries.back(), c.query);
        EXPECT_EQ(shownTitles.back(), c.titles);
        EXPECT_EQ(noResult->ActiveSelf(), c.noResult);
        EXPECT_EQ(search->CurrentOrder(), c.order);
        Settle();
        EXPECT_EQ(ShownTiles(), c.titles);
    }
}

TEST_F(FilterTest, TheSceneUpperCasesTheKeyboardsQuery) {
    Object& root = Object::Create("SearchScene");
    auto& scene = root.AddComponent<LobbyGameSearchScene>();
    // The scene needs only its list here, because UpdateGameList is called directly and no
    // keyboard takes part.
    scene.gameList2 = search;
    scene.UpdateGameList("st", GameOrder::Alphabet);
    EXPECT_EQ(shownQueries.back(), "ST");
    EXPECT_EQ(shownTitles.back(),
              (Strings{"Fastest Wheel", "Lucky Stars", "Mega Star", "Starburst"}));
    scene.UpdateGameList("straße", GameOrder::Alphabet);
    // Upper-casing can lengthen the query: "ß" becomes "SS", so six letters turn into seven. A
    // mapping of one letter to one letter would fail here.
    EXPECT_EQ(shownQueries.back(), "STRASSE");
}

TEST_F(FilterTest, CachesEachQueryAndOrderThatFoundGames) {
    search->FilterList("ST", GameOrder::Alphabet);
    // Kept to compare with the entry after the repeat, which has to be served from the cache and
    // not replaced.
    const auto first = search->CachedGames().at({"ST", GameOrder::Alphabet});
    EXPECT_EQ(search->FilterCount(), 1);
    search->FilterList("", GameOrder::Alphabet);
    search->FilterList("ST", GameOrder::Alphabet);
    // Still 1: the empty query shows the whole list without filtering, and the second "ST" comes
    // from the cache.
    EXPECT_EQ(search->FilterCount(), 1);
    EXPECT_EQ(search->CachedGames().at({"ST", GameOrder::Alphabet}), first);
    // The order is part of the cache key, so the same query in the other order is filtered once
    // more.
    search->FilterList("ST", GameOrder::Recommended);
    EXPECT_EQ(search->FilterCount(), 2);
    search->FilterList("XYZ", GameOrder::Alphabet);
    search->FilterList("XYZ", GameOrder::Alphabet);
    // A query that finds nothing is not cached, so both "XYZ" calls filter: 2 + 2 = 4. The cache
    // keeps two entries, "ST" in each order.
    EXPECT_EQ(search->FilterCount(), 4);
    EXPECT_EQ(search->CachedGames().size(), 2u);
    // The cached list shows its games again, and hides the no-result message.
    EXPECT_TRUE(noResult->ActiveSelf());
    search->FilterList("ST", GameOrder::Alphabet);
    EXPECT_FALSE(noResult->ActiveSelf());
    EXPECT_EQ(shownTitles.back(),
              (Strings{"Fastest Wheel", "Lucky Stars", "Mega Star", "Starburst"}));
}

TEST_F(SearchTest, SortsByCultureOrderKeepingClusterOrderAmongEqualNames) {
    Games({"Zebra", "Twin", "apple", "Éclair", "Twin", "Eagle"});
    MakeSearchList().Initialize();
    const auto& alphabet = *search->AlphabetOrder();
    // Culture order ignores case at first and puts "É" next to "E". Comparing bytes would put
    // "Zebra" before "apple" and "Éclair" last.
    EXPECT_EQ(Titles(alphabet), (Strings{"apple", "Eagle", "Éclair", "Twin", "Twin", "Zebra"}));
    // The slugs carry the place in the cluster: the two "Twin" games are at 1 and 4 and have to
    // stay in that order, so the sort must be stable.
    EXPECT_EQ(alphabet[3]->GameData()->Slug(), "g1");
    EXPECT_EQ(alphabet[4]->GameData()->Slug(), "g4");
    EXPECT_EQ(Titles(*search->RecommendedOrder()),
              (Strings{"Zebra", "Twin", "apple", "Éclair", "Twin", "Eagle"}));
    // Upper-cased by the invariant rules, "É" matches "É".
    search->FilterList("ÉC", GameOrder::Alphabet);
    EXPECT_EQ(shownTitles.back(), Strings{"Éclair"});
}

TEST_F(SearchTest, WithoutTheAllClusterEveryQueryFindsNothing) {
    // The catalogue has a game but no "all" cluster, and the search takes its games from that
    // cluster alone.
    Catalogue({Titled("g0", "Starburst")});
    MakeSearchList().Initialize();
    loop.RunFrames(2);
    ASSERT_EQ(shownTitles.size(), 1u);
    EXPECT_TRUE(shownTitles.back().empty());
    search->FilterList("", GameOrder::Alphabet);
    // An empty list for an empty query is no failed search, so the message stays hidden until
    // something is typed.
    EXPECT_FALSE(noResult->ActiveSelf());
    search->FilterList("S", GameOrder::Alphabet);
    EXPECT_TRUE(noResult->ActiveSelf());
    Settle();
    EXPECT_TRUE(ShownTiles().empty());
    EXPECT_FALSE(viewportCanvas->Enabled());
}

TEST_F(FilterTest, TheKeyboardDrivesTheSceneAndRetypingShowsTheCachedList) {
    // Makes Initialize callable from the test; nothing else of the scene is changed.
    class Scene : public LobbyGameSearchScene {
    public:
        using LobbyGameSearchScene::Initialize;
    };
    Object& root = Object::Create("SearchScene");
    // No pads, output or hint are set on this keyboard, so the test calls its press methods
    // directly.
    auto& keyboard = root.AddComponent<SearchKeyboard>();
    keyboard.preventFrequentInvoke = true;
    auto& scene = root.AddComponent<Scene>();
    scene.keyboard = &keyboard;
    scene.gameList2 = search;
    scene.Initialize({});
    // Initialize may already have shown a list; clearing here leaves only the queries caused by
    // the presses.
    shownQueries.clear();
    for (const char* key : {"s", "t"}) {
        keyboard.OnKeyPressed(key);
    }
    keyboard.BackspacePressed();
    keyboard.BackspacePressed();
    // Taken after "s", "st" and both backspaces, when both queries have been filtered once. Typing
    // them again must leave it unchanged.
    const int filtered = search->FilterCount();
    for (const char* key : {"s", "t"}) {
        keyboard.OnKeyPressed(key);
    }
    EXPECT_EQ(search->FilterCount(), filtered);
    // Lists from the cache are reported too, so all six presses appear: two letters, two
    // backspaces, two letters. The keyboard holds "st" in lower case, and the scene hands it on as
    // "ST".
    EXPECT_EQ(shownQueries, (Strings{"S", "ST", "S", "", "S", "ST"}));
    keyboard.RecommendedPressed();
    EXPECT_EQ(shownTitles.back(),
              (Strings{"Starburst", "Lucky Stars", "Mega Star", "Fastest Wheel"}));
    keyboard.OnKeyPressed("a");
    // The recommended order lasts only until the next letter, which goes back to the alphabetical
    // one while keeping the query. "STA" then drops "Fastest Wheel", where "ST" is followed by "W"
    // only after "E" and never by "A".
    EXPECT_EQ(search->CurrentOrder(), GameOrder::Alphabet);
    EXPECT_EQ(shownQueries.back(), "STA");
    EXPECT_EQ(shownTitles.back(), (Strings{"Lucky Stars", "Mega Star", "Starburst"}));
}

}  // namespace
}  // namespace searchtest
