// The older profile overlay's parts on a manual clock: the account block's details area by
// the number of level-up cards (the arrow only shakes without cards), the avatar reward's
// picture address.

#include <gtest/gtest.h>

#include <string>

#include "core/config/Config.h"
#include "core/data/UserData.h"
#include "core/network/requests/user/UserResponseData.h"
#include "features/profile/legacy/Account.h"
#include "features/profile/legacy/AvatarRewardPrefab.h"
#include "features/profile/profile/LevelReward.h"
#include "features/profile/profile/ProfileFixture.h"
#include "foundation/json/JsonMapping.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/ui/RectTransform.h"
#include "ui/RemoteImage.h"

namespace profiletest {
namespace {

namespace Profile = features::profile::Profile;
using platform::engine::Object;
using platform::engine::Ref;
using platform::ui::EnsureRect;

// Builds an account block and an avatar reward by hand and checks the sizes, scales and addresses
// they end up with. UserWithCards writes a user as JSON, in which card i carries the amount 100 *
// (i + 1), so two cards give 100 and 200, and zero cards give an empty list. MakeAccount builds
// the objects, UpdateUI fills them from the parsed user, and ToggleDetails starts an animation
// that the loop must finish before the final sizes can be compared exactly.
std::string UserWithCards(int cards) {
    std::string list;
    for (int i = 0; i < cards; ++i) {
        list += (list.empty() ? "" : ",") + std::string(R"({"rewardType":"reward","amount":)") +
                std::to_string(100 * (i + 1)) + R"(,"slug":"card)" + std::to_string(i) + "\"}";
    }
    return R"({"id":"u-1","name":"Ada","level":12,"levelProgress":0.5,"levelUp":{"cards":[)" +
           list + "]}}";
}

// EnsureRect wants a mutable object, hence the cast; the helper itself changes no size.
double Height(const Object& object) {
    return EnsureRect(const_cast<Object&>(object)).SizeDelta().y;
}

class LegacyAccountTest : public ProfileTest {
protected:
    // A block as the overlay builds it: 320 high, an extender, a mask and the grid.
    Profile::Account& MakeAccount() {
        Object& block = Scene().CreateObject("Account");
        EnsureRect(block).SetSizeDelta({560, 320});
        auto& account = block.AddComponent<Profile::Account>();
        extender = &Object::Create("Extender", &block);
        mask = &Object::Create("Mask", extender);
        grid = &Object::Create("Grid", mask);
        arrow = &Object::Create("Arrow", &block);
        EnsureRect(*extender).SetSizeDelta({540, Profile::Account::RetractedHeight});
        account.contentExtender = Ref<Object>(*extender);
        account.contentMask = Ref<Object>(*mask);
        account.additionalInfoGrid = Ref<Object>(*grid);
        account.extendArrow = Ref<Object>(*arrow);
        // The row is created under whatever parent the account passes in, so the grid's child
        // count shows both how many rows were made and where they went.
        account.rewardPrefab = [](Object& parent) {
            return &Object::Create("Row", &parent).AddComponent<ProfileV2::LevelReward>();
        };
        // The references and the row factory are set before this first frame, so the component
        // already finds them when it runs.
        loop.RunFrame();
        return account;
    }

    // These point into the block built last; each call of MakeAccount overwrites them, so a test
    // has to finish with one block before it makes the next.
    Object* extender = nullptr;
    Object* mask = nullptr;
    Object* grid = nullptr;
    Object* arrow = nullptr;
};

TEST_F(LegacyAccountTest, TheDetailsAreaGrowsByLinesOfFiveCards) {
    struct Case {
        int cards;
        double gridHeight;
        double extendedHeight;
    };
    // Each started line of five cards adds 120 to the grid, and the extended height is the
    // retracted 180 plus the grid. Five cards still fit one line (120, 300), the sixth opens a
    // second (240, 420), and twelve need three (360, 540).
    const Case cases[] = {{1, 120, 300}, {5, 120, 300}, {6, 240, 420}, {12, 360, 540}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cards);
        auto& account = MakeAccount();
        core::data::Data::UserData user;
        user.Set(foundation::json::Parse<core::network::UserResponseData>(UserWithCards(c.cards)));
        account.UpdateUI(user);
        EXPECT_EQ(account.RewardRows(), static_cast<std::size_t>(c.cards));
        EXPECT_EQ(grid->ChildCount(), static_cast<std::size_t>(c.cards));
        EXPECT_DOUBLE_EQ(Height(*grid), c.gridHeight);
        EXPECT_DOUBLE_EQ(account.ExtendedHeight(), c.extendedHeight);

        account.ToggleDetails();
        // 0.6 s is enough for the animation to end; measured earlier, the heights would lie
        // between the two states.
        loop.RunFor(0.6);
        EXPECT_TRUE(account.ShowDetails());
        EXPECT_DOUBLE_EQ(Height(*extender), c.extendedHeight);
        // The mask gets only what lies beyond the retracted height: 300 - 180 = 120 for one line,
        // which is exactly the grid's height.
        EXPECT_DOUBLE_EQ(Height(*mask), c.extendedHeight - 180);
        // The block grows by the same amount as its extender, so one line of cards takes it from
        // 320 to 440.
        EXPECT_DOUBLE_EQ(Height(account.GetObject()), c.extendedHeight + 320 - 180);
        EXPECT_DOUBLE_EQ(arrow->GetTransform().LocalScale().y, -1);

        account.ToggleDetails();
        loop.RunFor(0.6);
        EXPECT_DOUBLE_EQ(Height(*extender), 180);
        EXPECT_DOUBLE_EQ(Height(account.GetObject()), 320);
        EXPECT_DOUBLE_EQ(arrow->GetTransform().LocalScale().y, 1);

        // A new update replaces the rows instead of adding to them.
        account.UpdateUI(user);
        // The frame lets the removal of the old rows take effect before they are counted. If the
        // update added rows instead, twelve cards would leave 24 children.
        loop.RunFrame();
        EXPECT_EQ(grid->ChildCount(), static_cast<std::size_t>(c.cards));
    }
}

TEST_F(LegacyAccountTest, WithoutCardsTheArrowOnlyShakesAndTheFlagStillFlips) {
    auto& account = MakeAccount();
    core::data::Data::UserData user;
    user.Set(foundation::json::Parse<core::network::UserResponseData>(UserWithCards(0)));
    account.UpdateUI(user);
    // With no cards the extended height equals the retracted one, so there is nothing to open.
    EXPECT_DOUBLE_EQ(account.ExtendedHeight(), 180);
    account.ToggleDetails();
    // At 0.25 s the shake is still under way and the arrow is tilted; after another 0.5 s it has
    // come to rest at exactly 0. ShowDetails() is already true by then, because it follows the
    // toggle and not the visible height.
    loop.RunFor(0.25);
    EXPECT_TRUE(account.ShowDetails());
    EXPECT_NE(arrow->GetTransform().LocalEulerAngles().z, 0);
    loop.RunFor(0.5);
    EXPECT_DOUBLE_EQ(arrow->GetTransform().LocalEulerAngles().z, 0);
    EXPECT_DOUBLE_EQ(arrow->GetTransform().LocalScale().y, 1);
    EXPECT_DOUBLE_EQ(Height(*extender), 180);
    EXPECT_DOUBLE_EQ(Height(account.GetObject()), 320);
}

TEST_F(LegacyAccountTest, AnAvatarPictureTakesTheWebCdnBeforeARelativeAddressOnly) {
    auto& config = Scene().CreateObject("Config").AddComponent<core::Configuration::Config>();
    // Initialised before the cases are built, because the first expected address is put together
    // from WebCdn().
    config.Initialize();
    Object& root = Scene().CreateObject("AvatarReward");
    auto& image = Object::Create("Image", &root).AddComponent<ui::RemoteImage>();
    image.SetLoadOnAwake(false);
    auto& reward = root.AddComponent<Profile::AvatarRewardPrefab>();
    reward.image = Ref<ui::RemoteImage>(image);
    loop.RunFrame();
    struct Case {
        const char* url;
        std::string expected;
    };
    // The order matters: all cases share one reward, and the empty address expects the picture set
    // by the case before it to stay. A relative path gets the CDN address in front, a full address
    // is taken as it is.
    const Case cases[] = {
        {"avatars/default/3.png", config.WebCdn() + "avatars/default/3.png"},
        {"https://img.example/ada.png", "https://img.example/ada.png"},
        {"", "https://img.example/ada.png"},
    };
    for (const auto& c : cases) {
        reward.SetAvatar(c.url);
        loop.RunFrame();
        EXPECT_EQ(image.Url(), c.expected) << c.url;
    }
}

}  // namespace
}  // namespace profiletest
