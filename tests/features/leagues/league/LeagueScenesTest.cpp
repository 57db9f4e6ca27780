// The league scene's ladder: the count check that keeps the loader, the collapsed divisions,
// the zone dividers, the rows' avatars and bonuses, the player's own row, the first and last
// divisions' texts; and the season finale's outcome and reward timing.

#include "features/leagues/league/DivisionListEntry.h"
#include "features/leagues/league/LeagueFeature.h"
#include "features/leagues/league/LeagueScene.h"
#include "features/leagues/league/LeagueUser.h"
#include "features/leagues/league/SeasonFinaleScene.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "core/l10n/CoreExtensionMethods.h"
#include "foundation/Log.h"
#include "foundation/assets/SkinableImage.h"
#include "foundation/assets/SkinableText.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Loop.h"
#include "platform/engine/Object.h"
#include "platform/engine/PlatformLog.h"
#include "platform/engine/Scene.h"
#include "platform/ui/Image.h"
#include "ui/Avatar.h"
#include "ui/LocalizedText.h"

namespace leaguescenestest {
namespace {

using features::leagues::League::DetailsResponse;
using features::leagues::League::DivisionListEntry;
using features::leagues::League::Feature;
using features::leagues::League::LeagueScene;
using features::leagues::League::LeagueUser;
using features::leagues::League::RankingStatus;
using features::leagues::League::SeasonFinaleScene;
using platform::engine::Object;

// Builds the league's scenes by hand from bare objects and checks them without an app or a
// backend. The base fixture puts small fakes into the static services, wires a Feature and a
// LeagueScene with three division entries, and runs one frame. Tests then hand a DetailsResponse
// to the scene, or call an entry's setters, and read back rows, texts and active flags. The
// derived fixture adds a finale scene, fed through the feature's setters before SetupUI. Time
// comes from a manual clock, so waits are simulated with RunFor. Services and log sink are global
// and are reset at the end.
foundation::SkinableText& Text(Object& parent, const std::string& name, bool localized = false) {
    auto& text = Object::Create(name, &parent).AddComponent<foundation::SkinableText>();
    if (localized) {
        text.GetObject().AddComponent<ui::LocalizedText>();
    }
    return text;
}

// Serves as the row template of the entries: it is called with a row's object and hangs the parts
// of a LeagueUser on it. The bonus text starts as "template bonus", so a row whose status sets no
// bonus can be told from one that got an amount.
void BuildRow(Object& root) {
    auto& row = root.AddComponent<LeagueUser>();
    row.background = &root.AddComponent<platform::ui::Image>();
    row.rankText = &Text(root, "Rank");
    row.nameText = &Text(root, "Name");
    row.levelText = &Text(root, "Level");
    row.leaguePointsText = &Text(root, "Points");
    row.bonusText = &Text(root, "Bonus");
    row.bonusText->SetText("template bonus");
    auto& avatar = Object::Create("Avatar", &root).AddComponent<ui::Avatar>();
    avatar.userAvatar = false;
    row.avatar = &avatar;
}

// Derives all fields from the rank, so a row can be traced back to its user: rank 4 gives id "u4",
// name "Player 4", 2600 points and level 24. The id matters most, because the own row is found by
// comparing it with the userId service.
DetailsResponse::RankingUser User(int rank, RankingStatus status = RankingStatus::Retaining,
                                  std::string avatarUrl = "") {
    DetailsResponse::RankingUser user;
    user.Rank = rank;
    user.UserId = "u" + std::to_string(rank);
    user.Name = "Player " + std::to_string(rank);
    user.Score = 3000 - rank * 100;
    user.Level = 20 + rank;
    user.Status = status;
    user.AvatarUrl = std::move(avatarUrl);
    return user;
}

// Ranks run from 1 to count in ascending order, all with the Retaining status; a count of 0 gives
// an empty list.
std::vector<DetailsResponse::RankingUser> Users(int count) {
    std::vector<DetailsResponse::RankingUser> users;
    for (int rank = 1; rank <= count; ++rank) {
        users.push_back(User(rank));
    }
    return users;
}

class LeagueScenesTest : public ::testing::Test {
protected:
    LeagueScenesTest() {
        // SetSink hands back the sink it replaces, which the destructor needs to restore. The new
        // one keeps only error lines carrying the league tag, so other output cannot disturb the
        // counts in the tests.
        previousSink = platform::engine::PlatformLog::SetSink(
            [this](platform::engine::LogLevel level, std::string_view line) {
                if (level == platform::engine::LogLevel::Error &&
                    line.find("[league]") != std::string_view::npos) {
                    errors.emplace_back(line);
                }
            });
        foundation::LogSettings settings;
        settings.tags = {"league"};
        foundation::Log::SetLogSettings(settings);
        foundation::Log::SetLogTags({foundation::LogTag{"league"}});
        Feature::Services services;
        // Makes rank 4 of the users built by Users the player's own row, since that user's id is
        // "u4".
        services.userId = [] { return std::string("u4"); };
        services.webCdn = [] { return std::string("https://web.example"); };
        services.level = [] { return 12; };
        services.showPopupScene = [](const std::string&) {};
        services.showOverlayScene = [](const std::string&) {};
        Feature::SetServices(std::move(services));
        core::l10n::CoreExtensionServices extensions;
        // Instead of translating, the fake stores the slug on the object's LocalizedText, where a
        // test can read it. It returns false for an object without one, which is why labels that
        // take a slug are created with the localized flag.
        extensions.setLocalizedSlug = [](Object& object, const std::string& slug,
                                         const std::optional<core::l10n::TextReplacement>&) {
            auto* text = object.GetComponent<ui::LocalizedText>();
            if (text) {
                text->SetTranslationSlug(slug);
            }
            return text != nullptr;
        };
        core::l10n::CoreExtensionMethods::SetServices(std::move(extensions));
        auto& scene = loop.Scenes().ActiveScene();
        feature = &scene.CreateObject("League").AddComponent<Feature>();
        Object& root = scene.CreateObject("LeagueScene");
        league = &root.AddComponent<LeagueScene>();
        loading = &Object::Create("Loading", &root);
        list = &Object::Create("List", &root);
        // Three entries fix the count the scene expects: an answer with three divisions fills
        // them, any other count is refused.
        for (int i = 0; i < 3; ++i) {
            league->divisions.emplace_back(AddEntry(*list, i));
        }
        // The frame comes after the wiring, so the components run it with their entries already in
        // place.
        loop.RunFrame();
    }
    // The sink captures this fixture and writes into `errors`, so it has to be replaced before the
    // members are destroyed. The services and log settings are static too and would otherwise
    // carry over into the next test.
    ~LeagueScenesTest() override {
        Feature::SetServices({});
        core::l10n::CoreExtensionMethods::SetServices({});
        platform::engine::PlatformLog::SetSink(previousSink);
        foundation::Log::SetLogTags({});
        foundation::Log::SetLogSettings({});
    }

    // Creates an entry with all the parts its setters touch. The index only goes into the object's
    // name; the division id stays unset until a test or an answer provides it. The entry is not
    // added to the scene's list here, so a test can also use one on its own.
    DivisionListEntry& AddEntry(Object& parent, int index) {
        Object& root = Object::Create("Division " + std::to_string(index), &parent);
        auto& entry = root.AddComponent<DivisionListEntry>();
        entry.divisionIcon =
            &Object::Create("Icon", &root).AddComponent<foundation::SkinableImage>();
        entry.nameText = &Text(root, "Name", true);
        entry.frameImage = &root.AddComponent<platform::ui::Image>();
        entry.promotionRewardText = &Text(root, "PromotionReward");
        entry.promotionAmountText = &Text(root, "PromotionAmount");
        Object& maintaining = Object::Create("Maintaining", &root);
        // The label sits in an object of its own because the entry hides the label's parent.
        // Placed directly under the root, it would take the whole entry with it.
        entry.maintainingAmountText = &Text(maintaining, "MaintainingAmount");
        entry.promotionSection = &Object::Create("Section", &root);
        entry.promotion = &Object::Create("Promotion", &root);
        entry.noPromotion = &Object::Create("NoPromotion", &root);
        // The two "No" variants start hidden while their counterparts start shown, so each pair
        // begins in a consistent state.
        entry.noPromotion->SetActive(false);
        entry.promotionAtRank = &Text(root, "PromotionAtRank", true);
        entry.leaguePoints = &Text(root, "LeaguePoints", true);
        entry.relegation = &Object::Create("Relegation", &root);
        entry.noRelegation = &Object::Create("NoRelegation", &root);
        entry.noRelegation->SetActive(false);
        entry.relegationAtRank = &Text(root, "RelegationAtRank", true);
        entry.rowContainer = &Object::Create("Rows", &root);
        entry.rowTemplate = &BuildRow;
        // The divider builders add nothing, as the tests look only at the names and positions of
        // the divider objects.
        entry.promotionZoneDivider = [](Object&) {};
        entry.relegationZoneDivider = [](Object&) {};
        return entry;
    }

    // The names of the row container's children, dividers included.
    static std::vector<std::string> Children(const DivisionListEntry& entry) {
        std::vector<std::string> names;
        for (auto* child : entry.rowContainer->Children()) {
            names.push_back(child->Name());
        }
        return names;
    }

    // Looks a row up by its object name rather than its position, because dividers among the
    // children shift the positions. Null means that no row was built for the rank.
    static LeagueUser* Row(const DivisionListEntry& entry, int rank) {
        for (auto* child : entry.rowContainer->Children()) {
            if (child->Name() == "Rank " + std::to_string(rank)) {
                return child->GetComponent<LeagueUser>();
            }
        }
        return nullptr;
    }

    // The index counts from zero while division ids count from one, so after an answer Entry(1)
    // holds division 2.
    DivisionListEntry& Entry(int i) { return *league->divisions[static_cast<std::size_t>(i)]; }

    // The loop refers to the clock, so the clock is declared first and destroyed last.
    platform::engine::ManualClock clock;
    platform::engine::Loop loop{clock};
    platform::engine::PlatformLog::Sink previousSink;
    Feature* feature = nullptr;
    LeagueScene* league = nullptr;
    Object* loading = nullptr;
    Object* list = nullptr;
    std::vector<std::string> errors;
};

TEST_F(LeagueScenesTest, ADivisionCountUnlikeTheScenesKeepsTheLoaderAndLogsAnError) {
    DetailsResponse answer;
    // Two divisions against the scene's three entries trigger the count check.
    answer.Data.Divisions.resize(2);
    league->OnDivisionDataChanged(answer);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find(
                  "Division Count in scene doesn't match the division count sent by the server!"),
              std::string::npos);
    EXPECT_EQ(Entry(0).DivisionId(), 0) << "no entry filled";
    EXPECT_FALSE(league->IsListShown());
}

TEST_F(LeagueScenesTest, CollapsedDivisionsBuildNoRowsAndTheOwnRowIsTintedAndFocused) {
    DetailsResponse answer;
    for (int id = 1; id <= 3; ++id) {
        DetailsResponse::Division division;
        division.DivisionId = id;
        division.RewardPromotion = 1000 * id;
        division.RewardRetaining = 100 * id;
        // Only division 2 carries ranking details and users. Divisions 1 and 3 arrive without them
        // and must therefore show up collapsed.
        if (id == 2) {
            division.RankingDetails = DetailsResponse::RankingDetails{};
            division.RankingUsers = Users(6);
        }
        answer.Data.Divisions.push_back(division);
    }
    // The list is filled without a scroll rect here, and the own row must still be recorded as
    // PlayerRank.
    league->scrollRect = nullptr;
    league->OnDivisionDataChanged(answer);
    EXPECT_TRUE(errors.empty());
    for (int i : {0, 2}) {
        EXPECT_FALSE(Entry(i).frameImage->Enabled()) << i;
        EXPECT_FALSE(Entry(i).rowContainer->ActiveSelf()) << i;
        EXPECT_FALSE(Entry(i).promotionSection->ActiveSelf()) << i;
        EXPECT_TRUE(Children(Entry(i)).empty()) << i;
    }
    EXPECT_TRUE(Entry(1).frameImage->Enabled());
    EXPECT_EQ(Children(Entry(1)).size(), 6u);
    auto* own = Row(Entry(1), 4);
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(own->background->GetColor(), (platform::engine::Color{0, 0, 0, 1}));
    // A neighbouring row is checked as well, since tinting all rows black would satisfy the check
    // on the own row alone.
    EXPECT_NE(Row(Entry(1), 3)->background->GetColor(), (platform::engine::Color{0, 0, 0, 1}));
    EXPECT_EQ(league->PlayerRank(), &own->GetObject());
    EXPECT_EQ(Entry(0).promotionRewardText->GetText(), "###league.first_place_reward###");
    EXPECT_EQ(Entry(1).divisionIcon->Address(), "league/icons/division_2");
}

TEST_F(LeagueScenesTest, ZoneDividersStandBeforeTheirRanksAndNeverTwiceBeforeOneRow) {
    struct Case {
        std::optional<std::int32_t> promotion, relegation;
        int rows;
        std::vector<std::string> expected;
        bool promotionShown;
    };
    const std::string up(DivisionListEntry::PromotionDividerName);
    const std::string down(DivisionListEntry::RelegationDividerName);
    // Promotion at rank 3 puts its divider after Rank 3, so before Rank 4, while relegation at
    // rank 4 puts its divider before Rank 4 itself. In the first case both claim the same place
    // and only the promotion divider appears. In the second there is no Rank 4 to stand before, so
    // none is added. The third has relegation alone, and in the fourth both appear: before ranks 2
    // and 18.
    const Case cases[] = {
        {3, 4, 5, {"Rank 1", "Rank 2", "Rank 3", up, "Rank 4", "Rank 5"}, true},
        {3, std::nullopt, 3, {"Rank 1", "Rank 2", "Rank 3"}, true},
        {std::nullopt, 3, 4, {"Rank 1", "Rank 2", down, "Rank 3", "Rank 4"}, false},
        {1, 18, 19,
         [&] {
             // Spells out 21 names: the 19 ranks, the promotion divider after Rank 1 and the
             // relegation divider before Rank 18.
             std::vector<std::string> names{"Rank 1", up};
             for (int rank = 2; rank <= 19; ++rank) {
                 if (rank == 18) {
                     names.push_back(down);
                 }
                 names.push_back("Rank " + std::to_string(rank));
             }
             return names;
         }(),
         true},
    };
    for (const auto& c : cases) {
        auto& entry = AddEntry(*list, 10);
        // Both limits are set before the users, because the rows and dividers are checked right
        // after SetRankingUsers with no further call.
        entry.SetPromotionAtRank(c.promotion);
        entry.SetRelegationAtRank(c.relegation);
        entry.SetRankingUsers(Users(c.rows));
        EXPECT_EQ(Children(entry), c.expected) << c.rows;
        EXPECT_EQ(entry.promotion->ActiveSelf(), c.promotionShown) << c.rows;
        EXPECT_EQ(entry.noPromotion->ActiveSelf(), !c.promotionShown) << c.rows;
        EXPECT_EQ(entry.noRelegation->ActiveSelf(), !c.relegation.has_value()) << c.rows;
        // Each case uses a fresh entry, so rows of one cannot show up in the next; the frame lets
        // the destroyed object go before another is added.
        Object::Destroy(entry.GetObject());
        loop.RunFrame();
    }
}

TEST_F(LeagueScenesTest, RowsTakeTheirAvatarAddressAndTheBonusOfTheirStatus) {
    auto& entry = Entry(1);
    // Division 11 is the lowest, which is what hides the maintaining amount checked at the end.
    entry.SetDivisionId(11);
    entry.SetPromotionAmount(50000);
    entry.SetMaintainingAmount(12000);
    // Rank 4 is left out, so none of these rows is the player's own. The four statuses meet the
    // four kinds of avatar address: a bare path, http, empty and https.
    entry.SetRankingUsers({User(1, RankingStatus::Promotion, "/avatars/default/1.png"),
                           User(2, RankingStatus::Retaining, "http://pictures.example/2.png"),
                           User(3, RankingStatus::Relegation, ""),
                           User(5, RankingStatus::Champion, "https://pictures.example/5.png")});
    struct Case {
        int rank;
        std::optional<std::string> avatar;
        std::string bonus;
    };
    // Only the bare path gets the web prefix, and an empty address leaves the avatar without a
    // URL. Promotion shows the 50000 as "50 " and Retaining the 12000 as "12 ", each followed by a
    // unit; Relegation and Champion set no bonus and keep the template's text.
    const Case cases[] = {
        {1, "https://web.example/avatars/default/1.png", "<nobr>50 "},
        {2, "http://pictures.example/2.png", "<nobr>12 "},
        {3, std::nullopt, "template bonus"},
        {5, "https://pictures.example/5.png", "template bonus"},
    };
    for (const auto& c : cases) {
        auto* row = Row(entry, c.rank);
        ASSERT_NE(row, nullptr) << c.rank;
        EXPECT_EQ(row->avatar->CurrentAvatarImageUrl(), c.avatar) << c.rank;
        EXPECT_EQ(row->rankText->GetText(), std::to_string(c.rank));
        // Only the start is compared, which leaves the unit after the number open. The space in
        // the expected text still matters: it rejects an unshortened "50000".
        EXPECT_TRUE(row->bonusText->GetText().starts_with(c.bonus))
            << c.rank << ": " << row->bonusText->GetText();
    }
    EXPECT_FALSE(entry.maintainingAmountText->GetObject().Parent()->ActiveSelf())
        << "the lowest division has nothing to hold";
    EXPECT_EQ(entry.promotionRewardText->GetText(), "###league.promotion_reward_next###");
}

class SeasonFinaleTest : public LeagueScenesTest {
protected:
    // The base constructor has already set the services and created the feature. The material
    // names are plain words, so the headline's material tells which outcome was chosen, and the
    // win objects and both buttons start hidden, so whatever is shown later was turned on by the
    // scene.
    SeasonFinaleTest() {
        Object& root = loop.Scenes().ActiveScene().CreateObject("Finale");
        finale = &root.AddComponent<SeasonFinaleScene>();
        finale->maintainMaterial = "maintain";
        finale->promotionMaterial = "promotion";
        finale->relegationMaterial = "relegation";
        finale->headlineText = &Text(root, "Headline", true);
        finale->description = &Text(root, "Description", true);
        finale->directionIndicator = &Object::Create("Direction", &root);
        finale->directionArrows.emplace_back(
            Object::Create("Arrow", &root).AddComponent<platform::ui::Image>());
        finale->newDivisionImage =
            &Object::Create("New", &root).AddComponent<foundation::SkinableImage>();
        finale->previousDivisionImage =
            &Object::Create("Previous", &root).AddComponent<foundation::SkinableImage>();
        finale->winObjects = &Object::Create("Win", &root);
        finale->winObjects->SetActive(false);
        finale->chipAmountText = &Text(root, "Chips");
        finale->collectButton = &Object::Create("Collect", &root);
        finale->collectButton->SetActive(false);
        finale->okButton = &Object::Create("Ok", &root);
        finale->okButton->SetActive(false);
        loop.RunFrame();
    }

    SeasonFinaleScene* finale = nullptr;
};

TEST_F(SeasonFinaleTest, TheOutcomeComparesTheDivisionWithThePreviousOne) {
    struct Case {
        int division, previous;
        SeasonFinaleScene::Outcome outcome;
        std::string material, slug;
        bool indicator;
    };
    // A lower number is a better division: from 5 to 3 is a promotion, from 5 to 6 a relegation. A
    // previous division of 0 means there is none to compare with; it gives Held, although 5 is
    // greater than 0.
    const Case cases[] = {
        {3, 5, SeasonFinaleScene::Outcome::Promoted, "promotion", "league.result_title_promote",
         true},
        {6, 5, SeasonFinaleScene::Outcome::Relegated, "relegation", "league.result_title_relegate",
         true},
        {5, 5, SeasonFinaleScene::Outcome::Held, "maintain", "league.result_title_hold", false},
        {5, 0, SeasonFinaleScene::Outcome::Held, "maintain", "league.result_title_hold", false},
    };
    for (const auto& c : cases) {
        feature->SetDivision(c.division);
        feature->SetPreviousDivision(c.previous);
        // A held outcome hides the indicator, so it is shown again before each case to keep one
        // result from leaking into the next.
        finale->directionIndicator->SetActive(true);
        EXPECT_EQ(SeasonFinaleScene::OutcomeOf(*feature), c.outcome) << c.division << c.previous;
        finale->SetupUI(*feature);
        EXPECT_EQ(finale->headlineText->MaterialAddress(), c.material);
        EXPECT_EQ(
            finale->headlineText->GetObject().GetComponent<ui::LocalizedText>()->TranslationSlug(),
            c.slug);
        EXPECT_EQ(finale->directionIndicator->ActiveSelf(), c.indicator);
        // When the division is held, the previous image shows the current one. With 5 and 0 that
        // is division_5, not an icon for division 0.
        EXPECT_EQ(finale->previousDivisionImage->Address(),
                  "league/icons/division_" + std::to_string(c.indicator ? c.previous : c.division));
    }
    // Relegated was the second case; the two held cases after it must leave the arrow's colour
    // alone.
    EXPECT_EQ(finale->directionArrows[0]->GetColor(), LeagueScene::RelegationColor);
}

TEST_F(SeasonFinaleTest, NoRewardShowsOnlyOkAndARewardCountsUpBeforeCollectAfterFiveSeconds) {
    feature->SetRankingReward(0);
    finale->SetupUI(*feature);
    EXPECT_TRUE(finale->okButton->ActiveSelf());
    // Six seconds is past the point where a reward would have brought up the collect button, so
    // its absence shows that no reward sequence was started.
    loop.RunFor(6);
    EXPECT_FALSE(finale->winObjects->ActiveSelf());
    EXPECT_FALSE(finale->collectButton->ActiveSelf());

    // Hidden by hand after the first half, so the next check shows that SetupUI with a reward does
    // not turn it on.
    finale->okButton->SetActive(false);
    feature->SetRankingReward(5000);
    finale->SetupUI(*feature);
    EXPECT_FALSE(finale->okButton->ActiveSelf());
    // Times add up from this SetupUI: at 0.9 s nothing is shown, at 1.1 s the win objects are, and
    // by 3.1 s the count must have reached the full amount.
    loop.RunFor(0.9);
    EXPECT_FALSE(finale->winObjects->ActiveSelf());
    loop.RunFor(0.2);
    EXPECT_TRUE(finale->winObjects->ActiveSelf());
    loop.RunFor(2.0);
    // 5000 is written out in full, unlike the 50000 of the rows, which is shortened to 50.
    EXPECT_TRUE(finale->chipAmountText->GetText().starts_with("<nobr>5000 "))
        << finale->chipAmountText->GetText();
    loop.RunFor(1.7);
    EXPECT_FALSE(finale->collectButton->ActiveSelf()) << "4.8 s";
    loop.RunFor(0.3);
    EXPECT_TRUE(finale->collectButton->ActiveSelf()) << "5.1 s";
}

}  // namespace
}  // namespace leaguescenestest
