// The loyalty views as the player reads them: the percentages of the benefits and of the shop
// badge, the progress shares, the status card at tier 0 and at the top tier, the benefit tiles,
// the benefit matrix without a tier table, the shop badge, the offer flag and the card
// carousel.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/l10n/LocalizationManager.h"
#include "features/progression/loyalty/Benefit.h"
#include "features/progression/loyalty/BenefitList.h"
#include "features/progression/loyalty/BenefitMatrix.h"
#include "features/progression/loyalty/LoyaltyFeature.h"
#include "features/progression/loyalty/LoyaltyNumbers.h"
#include "features/progression/loyalty/LoyaltyOfferScene.h"
#include "features/progression/loyalty/LoyaltyOverview.h"
#include "features/progression/loyalty/LoyaltyStatus.h"
#include "features/progression/loyalty/OfferFlag.h"
#include "features/progression/loyalty/ShopLoyalty.h"
#include "foundation/Log.h"
#include "foundation/assets/SkinableText.h"
#include "foundation/assets/TextIcons.h"
#include "foundation/json/JsonValue.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Loop.h"
#include "platform/engine/Object.h"
#include "platform/engine/PlatformLog.h"
#include "platform/engine/Scene.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/LocalizedText.h"
#include "ui/ProgressBar.h"

namespace loyaltyviewstest {
namespace {

namespace Loyalty = features::progression::Loyalty;
using Loyalty::Feature;
using platform::engine::Object;

// Feeds loyalty data to a Feature and compares what the views make of it: texts, visibility,
// colours and bar progress. The fixture sets up the log sink, the texts and the Feature in that
// order; Heartbeat and Tier send JSON through SetLoyaltyData, while NineTiers sets the tier table
// directly. Most views are built on an inactive object, get their parts and are then activated,
// since they fill themselves when shown. The number helpers are tested first and need no scene.
TEST(LoyaltyNumbersTest, BenefitsRoundClampedFractionsAndTheShopBadgeCutsItsProduct) {
    // The fraction is clamped to 0..1 before it becomes a percentage: 1.2 gives 100 and -0.1 gives
    // 0. A half goes to the even number, so 0.125, which is 12.5 %, gives 12.
    const std::pair<float, int> benefits[] = {
        {0.15f, 15}, {1.2f, 100}, {-0.1f, 0}, {0.125f, 12}, {0.05f, 5}};
    for (const auto& [fraction, percent] : benefits) {
        EXPECT_EQ(Loyalty::BenefitPercent(fraction), percent) << fraction;
    }
    // Here the product is cut, so 0.159 gives 15. The float 0.29f lies slightly below 0.29: times
    // 100 it rounds to 29 in single precision, but a product in double stays just under 29 and
    // would be cut to 28. 0.57f is the same kind of case, with 57 and 56.
    const std::pair<float, int> badges[] = {{0.15f, 15}, {0.159f, 15}, {0.29f, 29},
                                            {0.57f, 57}, {0.0f, 0},    {1.0f, 100}};
    for (const auto& [fraction, percent] : badges) {
        EXPECT_EQ(Loyalty::ShopBonusPercent(fraction), percent) << fraction;
    }
    EXPECT_FLOAT_EQ(Loyalty::Share(120, 1000), 0.12f);
    EXPECT_FLOAT_EQ(Loyalty::Share(999, 1000), 0.999f) << "a division of reals";
    // A total of zero gives an empty share instead of a division by zero. This is the case of a
    // view without a tier table.
    EXPECT_FLOAT_EQ(Loyalty::Share(5, 0), 0.0f);
}

class LoyaltyViewsTest : public ::testing::Test {
protected:
    // The section and the key together form the slug, so level_1 under loyalty is found as
    // loyalty.level_1. Names in braces are filled in by the views. Some slugs are left out on
    // purpose of the cases below: a missing one is shown between ### marks.
    static constexpr const char* TextMapping =
        "[loyalty]\nlevel_0 = No status\nlevel_1 = Quartz\nlevel_2 = Amber\nlevel_8 = Diamond\n"
        "nextstep = {amount} to {status}\npoints = {amount} points\nnextstate = Next {state}\n"
        "shop_bonus = +{amount}\n"
        "jade = Jade\noffer_points = points\noffer_title = Monthly\n"
        "offer_holdstate_title = Keep it\noffer_holdstate_desc = Get {statuspoints} to keep "
        "{savestatus}\noffer_holdstate_button = Keep\noffer_dropped_desc = {points} back\n";

    LoyaltyViewsTest() {
        // SetSink hands back the sink it replaces, which the destructor needs to restore. Each
        // line is copied, because the view is valid only during the call.
        previousSink = platform::engine::PlatformLog::SetSink(
            [this](platform::engine::LogLevel, std::string_view line) {
                lines.emplace_back(line);
            });
        foundation::LogSettings settings;
        // The loyalty tag is named in the settings and in the active tags, so that the feature's
        // messages reach the sink that Logged searches.
        settings.tags = {"loyalty"};
        foundation::Log::SetLogSettings(settings);
        foundation::Log::SetLogTags({foundation::LogTag{"loyalty"}});
        Object& texts = Scene().CreateObject("Localization");
        // The object is inactive until the fallback is assigned, so the manager finds the texts
        // when it becomes active.
        texts.SetActive(false);
        texts.AddComponent<core::l10n::LocalizationManager>().textMappingFallback = TextMapping;
        texts.SetActive(true);
        feature = &Scene().CreateObject("Loyalty").AddComponent<Feature>();
        loop.RunFrame();
    }
    // The sink captures this fixture, so it must be replaced before the fixture's lines are
    // destroyed. The log settings are global too and are reset for the next test.
    ~LoyaltyViewsTest() override {
        platform::engine::PlatformLog::SetSink(previousSink);
        foundation::Log::SetLogTags({});
        foundation::Log::SetLogSettings({});
    }

    platform::engine::Scene& Scene() { return loop.Scenes().ActiveScene(); }
    // Takes the inside of a JSON object, without the outer braces. The two frames leave room for
    // the late step in which Updated is published, so the views that are shown have refreshed on
    // return.
    void Heartbeat(const std::string& fields) {
        feature->SetLoyaltyData(foundation::json::Value::Parse("{" + fields + "}"));
        loop.RunFrames(2);
    }
    // The extra fields are appended straight after the points and must therefore begin with a
    // comma. Tier 2 with 0 points and a bonus_purchase of 0.29 gives {"loyalty": {"level": 2,
    // "currentPoints": 0, "bonus_purchase": 0.29}}.
    void Tier(int level, int points, const std::string& more = "") {
        Heartbeat(R"("loyalty": {"level": )" + std::to_string(level) + R"(, "currentPoints": )" +
                  std::to_string(points) + more + "}");
    }
    void NineTiers() {
        // The index is the tier, 0 to 8. Tier 1 needs 1000 points and has a shop bonus of 5 %,
        // tier 8 needs 8000 and has 40 %; phone service begins at tier 4.
        std::vector<Loyalty::LoyaltyLevelDetails> table(9);
        for (int i = 0; i < 9; ++i) {
            table[static_cast<std::size_t>(i)].Points = i * 1000;
            table[static_cast<std::size_t>(i)].BonusPurchase = 0.05f * static_cast<float>(i);
            table[static_cast<std::size_t>(i)].PhoneService = i >= 4;
        }
        feature->SetTierTable(table);
    }
    // The object carries a plain Text beside the LocalizedText; the offer test writes the button's
    // own wording into it.
    ui::LocalizedText& Localized(Object& parent, const std::string& name, const std::string& slug) {
        Object& object = Object::Create(name, &parent);
        object.AddComponent<platform::ui::Text>();
        auto& text = object.AddComponent<ui::LocalizedText>();
        text.translationSlug = slug;
        return text;
    }
    foundation::SkinableText& Skinned(Object& parent, const std::string& name) {
        return Object::Create(name, &parent).AddComponent<foundation::SkinableText>();
    }
    // Looks for a part of a line among everything logged since the fixture was set up.
    bool Logged(const std::string& fragment) const {
        for (const auto& line : lines) {
            if (line.find(fragment) != std::string::npos) {
                return true;
            }
        }
        return false;
    }

    // A status card with every part, made inactive so that it fills itself when shown.
    Loyalty::LoyaltyStatus& StatusCard() {
        Object& root = Scene().CreateObject("Status");
        root.SetActive(false);
        auto& status = root.AddComponent<Loyalty::LoyaltyStatus>();
        status.noStatusCard = &Object::Create("NoStatusCard", &root);
        status.nextStep = &Localized(*status.noStatusCard, "NextStep", "loyalty.nextstep");
        status.statusCard = &Object::Create("StatusCard", &root);
        // This slug is only a starting value: the card replaces it with the name of the player's
        // tier, such as Amber for tier 2.
        status.rank = &Localized(*status.statusCard, "Rank", "loyalty.level_1");
        status.loyaltyPoints = &Localized(*status.statusCard, "Points", "loyalty.points");
        status.nextState = &Localized(*status.statusCard, "NextState", "loyalty.nextstate");
        status.progressBar =
            &Object::Create("Bar", status.statusCard).AddComponent<ui::ProgressBar>();
        status.loyaltyPointsProgress = &Skinned(*status.statusCard, "Progress");
        return status;
    }

    std::vector<std::string> lines;
    platform::engine::PlatformLog::Sink previousSink;
    platform::engine::ManualClock clock;
    platform::engine::Loop loop{clock};
    Feature* feature = nullptr;
};

TEST_F(LoyaltyViewsTest, TierZeroShowsTheNoStatusCardWithThePointsMissingForTierOne) {
    NineTiers();
    Tier(0, 0);
    auto& status = StatusCard();
    status.GetObject().SetActive(true);
    EXPECT_TRUE(status.noStatusCard->ActiveSelf());
    EXPECT_FALSE(status.statusCard->ActiveSelf());
    // Tier 1 needs 1000 points and the player has none, so all 1000 are missing.
    EXPECT_EQ(status.nextStep->Text(),
              "1000" + foundation::TextIcons::LoyaltyBadge() + " to Quartz");
    // The texts of the hidden status card are filled as well.
    EXPECT_EQ(status.loyaltyPoints->Text(), "0 points");
    EXPECT_EQ(status.loyaltyPointsProgress->GetText(), "0 / 1000");
}

TEST_F(LoyaltyViewsTest, TheCardFollowsTheTierWhileShownAndTheTopTierHasAFullBar) {
    NineTiers();
    Tier(2, 2500);
    auto& status = StatusCard();
    status.GetObject().SetActive(true);
    EXPECT_TRUE(status.statusCard->ActiveSelf());
    EXPECT_EQ(status.rank->Text(), "Amber");
    EXPECT_EQ(status.loyaltyPointsProgress->GetText(), "2500 / 3000");
    // The share is taken from zero and not from the start of the tier: 2500 of 3000 is about 0.83,
    // whereas counting from tier 2's 2000 would give 0.5. The value is there at once when the card
    // is shown.
    EXPECT_FLOAT_EQ(status.progressBar->Progress(), 2500.0f / 3000.0f);
    EXPECT_TRUE(status.nextState->GetObject().ActiveSelf());
    Tier(8, 9100);
    EXPECT_EQ(status.rank->Text(), "Diamond") << "refreshed on Updated";
    EXPECT_FALSE(status.nextState->GetObject().ActiveSelf());
    // On a refresh the bar moves to its new value over time, so the full bar can only be checked
    // after a wait.
    loop.RunFor(3);
    EXPECT_FLOAT_EQ(status.progressBar->Progress(), 1.0f) << "once the bar has moved";
    // No tier follows tier 8, so the text is the bare number of points without a target.
    EXPECT_EQ(status.loyaltyPointsProgress->GetText(), "9100");
    status.GetObject().SetActive(false);
    // The card is inactive during this heartbeat and keeps what it showed last.
    Tier(1, 10);
    EXPECT_EQ(status.rank->Text(), "Diamond") << "a hidden card does not follow";
}

TEST_F(LoyaltyViewsTest, WithoutTheTierTableTheProgressStaysEmpty) {
    Tier(1, 250);
    auto& status = StatusCard();
    status.GetObject().SetActive(true);
    EXPECT_FLOAT_EQ(status.progressBar->Progress(), 0.0f);
    // Without the table the next tier's threshold is 0, and the share of 250 in 0 is 0.
    EXPECT_EQ(status.loyaltyPointsProgress->GetText(), "250 / 0");
}

TEST_F(LoyaltyViewsTest, BenefitTilesShowPercentagesOrYesAndNo) {
    // The values sit outside or between whole percentages: 0.159 is rounded to 16, unlike in the
    // shop badge, 1.2 is clamped to 100 and -0.1 to 0. The 15 % expected for personalrudevav
    // matches none of these fields.
    Tier(2, 0, R"(, "bonus_purchase": 0.159, "bonus_level_hourly_dlb": 1.2,
                 "bonus_loyalty_points": -0.1, "phone_service": true, "monthly_surprise": false)");
    const struct {
        Loyalty::Benefit::BenefitType type;
        std::string state;
    } cases[] = {
        {Loyalty::Benefit::BenefitType::shopbonus, "16%"},
        {Loyalty::Benefit::BenefitType::extrachips, "100%"},
        {Loyalty::Benefit::BenefitType::statepoints, "0%"},
        {Loyalty::Benefit::BenefitType::personalrudevav, "15%"},
        {Loyalty::Benefit::BenefitType::vipsupport, "<size=200%>" + foundation::TextIcons::Yes()},
        {Loyalty::Benefit::BenefitType::monthlygift, "<size=200%>" + foundation::TextIcons::No()},
    };
    for (const auto& c : cases) {
        Object& tile = Scene().CreateObject("Tile");
        tile.SetActive(false);
        auto& benefit = tile.AddComponent<Loyalty::Benefit>();
        benefit.benefitType = c.type;
        benefit.name = &Localized(tile, "Name", "");
        benefit.state = &Skinned(tile, "State");
        // Activation alone fills the tile; no frame runs before the checks.
        tile.SetActive(true);
        EXPECT_EQ(benefit.state->GetText(), c.state) << Loyalty::Benefit::TypeName(c.type);
        EXPECT_EQ(benefit.name->TranslationSlug(),
                  "loyalty." + std::string(Loyalty::Benefit::TypeName(c.type)));
    }
}

TEST_F(LoyaltyViewsTest, TheMatrixFillsTiersOneToEightAndStopsWithoutTheirDetails) {
    // Builds a new matrix on each call, because the cells are filled when the matrix is activated.
    // All cells are assigned before that moment.
    auto make = [this] {
        Object& root = Scene().CreateObject("Matrix");
        root.SetActive(false);
        auto& matrix = root.AddComponent<Loyalty::BenefitMatrix>();
        matrix.shopBonus = &root.AddComponent<Loyalty::BenefitList>();
        for (auto& cell : matrix.shopBonus->benefits) {
            cell = &Skinned(root, "Cell");
        }
        root.SetActive(true);
        return matrix.shopBonus;
    };
    const auto* empty = make();
    EXPECT_TRUE(Logged("Loyalty level details data not available to show benefits"));
    EXPECT_EQ(empty->benefits[0]->GetText(), "");
    NineTiers();
    const auto* row = make();
    // The row has no cell for tier 0, so a cell's index is one less than its tier: index 0 is tier
    // 1 with 5 % and index 7 is tier 8 with 40 %.
    EXPECT_EQ(row->benefits[0]->GetText(), "5%");
    EXPECT_EQ(row->benefits[7]->GetText(), "40%");
}

TEST_F(LoyaltyViewsTest, TheShopBadgeShowsTheBonusOnlyWithAStatus) {
    // Tier 0 has the same bonus as the first tier 2 case, so it is the tier and not the bonus that
    // hides the badge. The bonus is a string because it goes into the JSON as written.
    const struct {
        int tier;
        const char* bonus;
        bool shown;
        const char* text;
    } cases[] = {{0, "0.29", false, ""},
                 {2, "0.29", true, "+29%"},
                 {3, "0.57", true, "+57%"},
                 {1, "0.159", true, "+15%"}};
    for (const auto& c : cases) {
        Tier(c.tier, 0, std::string(R"(, "bonus_purchase": )") + c.bonus);
        Object& root = Scene().CreateObject("ShopLoyalty");
        root.SetActive(false);
        auto& badge = root.AddComponent<Loyalty::ShopLoyalty>();
        badge.defaultIcon = &Object::Create("Default", &root);
        badge.bonusTxt = &Localized(root, "Bonus", "loyalty.shop_bonus");
        root.SetActive(true);
        EXPECT_EQ(badge.bonusTxt->GetObject().ActiveSelf(), c.shown) << c.tier;
        // The default icon and the bonus exclude each other: exactly one of them is visible.
        EXPECT_EQ(badge.defaultIcon->ActiveSelf(), !c.shown) << c.tier;
        if (c.shown) {
            EXPECT_EQ(badge.bonusTxt->Text(), c.text) << c.bonus;
        }
    }
}

TEST_F(LoyaltyViewsTest, TheOfferFlagHidesOnceTheHeartbeatHasNoOffer) {
    Heartbeat(
        R"("loyaltyOffer": {"slug": "offer499", "goods": [{"type": "chips", "amount": "500000"},
        {"type": "loyaltypoints", "amount": "250"}]})");
    Object& root = Scene().CreateObject("Flag");
    auto& flag = root.AddComponent<Loyalty::OfferFlag>();
    flag.chipsValue = &Skinned(root, "Chips");
    flag.loyaltyValue = &Skinned(root, "Points");
    // The flag was added to an active object and got its texts afterwards; these frames let it
    // start and read the offer.
    loop.RunFrames(2);
    EXPECT_TRUE(root.ActiveSelf());
    EXPECT_NE(flag.chipsValue->GetText(), "");
    EXPECT_NE(flag.loyaltyValue->GetText(), "");
    // The field is false where an offer would be an object, which counts as no offer.
    Heartbeat(R"("loyaltyOffer": false)");
    EXPECT_FALSE(root.ActiveSelf());
}

TEST_F(LoyaltyViewsTest, APickedCardStaysUntilTheCarouselIsShownAgain) {
    Object& root = Scene().CreateObject("Carousel");
    root.SetActive(false);
    auto& carousel = root.AddComponent<Loyalty::LoyaltyOverview>();
    carousel.description = &Localized(root, "Description", "");
    for (int i = 0; i < 5; ++i) {
        carousel.cards.push_back(
            &Object::Create("Card", &root).AddComponent<platform::ui::Image>());
    }
    root.SetActive(true);
    EXPECT_EQ(carousel.CurrentCard(), 0);
    // Cards change every five seconds, so 5.1 s passes exactly one change. Cards are numbered from
    // 0, and the slug ends in that number.
    loop.RunFor(5.1);
    EXPECT_EQ(carousel.CurrentCard(), 1);
    EXPECT_EQ(carousel.description->TranslationSlug(), "loyalty.infoview_card1");
    carousel.ActivateCard(2);
    // Twelve seconds would hold two automatic changes, so card 2 is still there only because the
    // pick stopped them.
    loop.RunFor(12);
    EXPECT_EQ(carousel.CurrentCard(), 2);
    // The current card has its full colour and the others are dimmed.
    EXPECT_EQ(carousel.cards[2]->GetColor().r, 1.0);
    EXPECT_LT(carousel.cards[0]->GetColor().r, 1.0);
    // Showing the carousel again goes back to card 0 and starts the automatic change again.
    root.SetActive(false);
    root.SetActive(true);
    EXPECT_EQ(carousel.CurrentCard(), 0);
    loop.RunFor(5.1);
    EXPECT_EQ(carousel.CurrentCard(), 1);
}

// Makes the inherited Initialize public, so each case can hand over its offer without opening the
// popup's scene.
class TestOfferScene : public Loyalty::LoyaltyOfferScene {
public:
    using LoyaltyOfferScene::Initialize;
};

TEST_F(LoyaltyViewsTest, TheOfferPopupWordsItsKindWithTheMissingPointsAndTheTier) {
    const struct {
        Loyalty::OfferType type;
        const char* header;
        const char* description;
        const char* button;
    } cases[] = {
        {Loyalty::OfferType::HoldState, "Keep it", "Get 12 000 points to keep Jade", "Keep"},
        {Loyalty::OfferType::StateDown, "###loyalty.offer_dropped_title###", "12 000 back", "Buy"},
        {Loyalty::OfferType::Default, "Monthly", "###loyalty.offer_monthly_desc###", "Buy"},
    };
    for (const auto& c : cases) {
        Object& root = Scene().CreateObject("Offer");
        auto& popup = root.AddComponent<TestOfferScene>();
        popup.headerTxt = &Localized(root, "Header", "");
        popup.descriptionTxt = &Localized(root, "Description", "");
        popup.buttonText = &Localized(root, "Button", "");
        // The button begins with its own wording. Only HoldState replaces it; the other two kinds
        // must leave it alone.
        popup.buttonText->GetObject().GetComponent<platform::ui::Text>()->SetText("Buy");
        Loyalty::LoyaltyOffer offer;
        offer.OfferType = c.type;
        offer.MissingPoints = 12000;
        offer.CurrentLevel = 4;
        popup.Initialize(core::scenes::SceneParameter("offer", offer));
        EXPECT_EQ(popup.headerTxt->Text(), c.header);
        EXPECT_EQ(popup.descriptionTxt->Text(), c.description);
        EXPECT_EQ(popup.buttonText->Text(), c.button);
        EXPECT_EQ(popup.Offer().MissingPoints, 12000);
    }
}

}  // namespace
}  // namespace loyaltyviewstest
