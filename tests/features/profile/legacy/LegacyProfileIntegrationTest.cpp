// The older profile overlay against the backend emulator: the profile button opens it, it
// triggers the profile offers, its shop previews any choice, saves exactly the choice and
// replaces a purchase the player cannot afford by the joker bail-out popup.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "app/StartUpFixture.h"
#include "core/scenes/ScenesManager.h"
#include "features/profile/legacy/CosmeticsList.h"
#include "features/profile/legacy/ProfileOverlay.h"
#include "platform/engine/Object.h"
#include "ui/DefaultButton.h"

namespace legacyprofile {
namespace {

namespace Profile = features::profile::Profile;

class LegacyProfileIntegrationTest : public apptest::StartUpTest {
protected:
    std::size_t Said(const std::string& line) const {
        return static_cast<std::size_t>(
            std::count_if(player.begin(), player.end(), [&line](const std::string& said) {
                return said.size() >= line.size() &&
                       said.compare(said.size() - line.size(), line.size(), line) == 0;
            }));
    }
    static Profile::CosmeticsList& List() { return *Profile::Profile::Current()->cosmeticsList; }
    static void Choose(const std::string& slug) {
        Profile::Cosmetic chosen;
        chosen.ItemSlug = slug;
        chosen.Group = slug.rfind("hat", 0) == 0 ? Profile::Cosmetic::GroupType::Hat
                                                 : Profile::Cosmetic::GroupType::Frame;
        if (slug != "hat-cowboy") {
            chosen.Shop = Profile::Cosmetic::PriceShop{slug == "hat-crown" ? 40 : 10};
        }
        List().SelectCosmetic(chosen);
    }
};

TEST_F(LegacyProfileIntegrationTest, TheShopPreviewsAnyChoiceAndBuysOnlyWithEnoughJokers) {
    Boot();
    ASSERT_TRUE(RunUntil(&Started)) << ::testing::PrintToString(player);
    App()->Scenes()->ShowOverlayScene(std::string(Profile::Profile::Address));
    ASSERT_TRUE(RunUntil([&] { return Said("Cosmetics: hat-cowboy | save") == 1; }))
        << ::testing::PrintToString(player);
    EXPECT_EQ(CountRequests("/offers/trigger"), 1U);
    EXPECT_FALSE(List().ItemShown("frame-champion"));
    EXPECT_TRUE(List().ItemChecked("hat-cowboy"));
    // Exactly the equipped set: nothing to save.
    EXPECT_TRUE(List().saveButton->Disabled());

    Choose("hat-crown");
    loop.RunFrames(1);
    EXPECT_EQ(Said("Cosmetics: hat-crown | buy 40 jokers"), 1U);
    EXPECT_FALSE(List().ItemChecked("hat-cowboy"));
    EXPECT_TRUE(List().ItemChecked("hat-crown"));
    List().BuyCosmetics();
    ASSERT_TRUE(RunUntil([] { return ShownPopup("jokerbailout/scenes/JokerBailout"); }));
    EXPECT_EQ(CountRequests("/cosmetic-items/buy"), 0U);

    // The same hat again clears the hat; an empty choice cannot be reset.
    Choose("hat-crown");
    loop.RunFrames(1);
    EXPECT_EQ(Said("Cosmetics: none | save"), 1U);
    EXPECT_TRUE(List().resetButton->Disabled());
    EXPECT_FALSE(List().saveButton->Disabled());
    List().ActivateCosmetics();
    ASSERT_TRUE(RunUntil([&] { return CountRequests("/cosmetic-items/activate") == 1; }));

    // Bought only: every unowned item hides; without Hats every hat hides.
    List().SetFilter(1 | 2 | 4 | 8);
    EXPECT_TRUE(List().ItemShown("hat-cowboy"));
    EXPECT_FALSE(List().ItemShown("hat-crown"));
    EXPECT_FALSE(List().ItemShown("frame-neon"));
    List().SetFilter(4 | 8);
    EXPECT_FALSE(List().ItemShown("hat-cowboy"));
    EXPECT_TRUE(List().ItemShown("frame-neon"));
}

}  // namespace
}  // namespace legacyprofile
