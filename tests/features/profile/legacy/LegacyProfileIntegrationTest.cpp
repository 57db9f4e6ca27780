// The older profile overlay against the backend emulator: the profile button opens it, it
// triggers the profile offers, its shop previews any choice, saves exactly the choice and
// replaces a purchase the player cannot afford by the joker bail-out popup; its items show their
// packs' objects, its toggles set the filter flags, its upload control sends a 185 x 185 photo,
// and a cosmetic reward given a second reward while the first pack loads keeps one object.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/App.h"
#include "app/AppPlatform.h"
#include "app/StartUpFixture.h"
#include "core/data/DataManager.h"
#include "core/data/RewardHelper.h"
#include "core/data/UserData.h"
#include "core/l10n/CoreExtensionMethods.h"
#include "core/scenes/ScenesManager.h"
#include "features/profile/legacy/Account.h"
#include "features/profile/legacy/AvatarRewardPrefab.h"
#include "features/profile/legacy/CosmeticsList.h"
#include "features/profile/legacy/ImageUpload.h"
#include "features/profile/legacy/ProfileOverlay.h"
#include "foundation/Base64.h"
#include "foundation/assets/SkinableText.h"
#include "foundation/assets/TextIcons.h"
#include "foundation/json/JsonValue.h"
#include "platform/content/ImageDecoder.h"
#include "platform/content/ImageEncoder.h"
#include "platform/device/gallery/GalleryPickerStandIn.h"
#include "platform/engine/Object.h"
#include "platform/engine/Scene.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "ui/DefaultButton.h"

namespace legacyprofile {
namespace {

namespace Profile = features::profile::Profile;

// Boots the whole app against the emulator and drives the overlay's components through their own
// methods. The outcome is read from the lines collected in player, the emulator's request counts
// and the components' state. Each test first boots and waits for Started; after that, work that
// needs loading or an answer from the backend is awaited with RunUntil before its result is read.
// List() and Choose() work on the current overlay, so they can be used only once it is open.
class LegacyProfileIntegrationTest : public apptest::StartUpTest {
protected:
    // The pack manager outlives the test's platform: an item whose pack still loads when the
    // loop stops never gives its use back, and the stale pack fails the tests after this one.
    void TearDown() override {
        // Current() is tested first because List() dereferences it, and a test that never opens
        // the overlay ends here as well.
        if (Profile::Profile::Current() && List().Loaded()) {
            // The result is not asserted, so the teardown goes on even if an item never receives
            // its object.
            RunUntil([] {
                for (const auto& entry : List().CosmeticsDataList()) {
                    auto* item = List().Item(entry.ItemSlug);
                    // Only an item that exists and still has no object keeps the loop running; an
                    // entry without an item does not hold up the teardown.
                    if (item && !item->CosmeticInstance()) {
                        return false;
                    }
                }
                return true;
            });
        }
        apptest::StartUpTest::TearDown();
    }
    // Counts the lines that end with the given text, whatever stands before it. The length is
    // compared first because the subtraction is unsigned and would wrap around for a shorter line.
    // The count covers everything collected so far, so an expected 1 also means that the line was
    // not repeated.
    std::size_t Said(const std::string& line) const {
        return static_cast<std::size_t>(
            std::count_if(player.begin(), player.end(), [&line](const std::string& said) {
                return said.size() >= line.size() &&
                       said.compare(said.size() - line.size(), line.size(), line) == 0;
            }));
    }
    static Profile::CosmeticsList& List() { return *Profile::Profile::Current()->cosmeticsList; }
    // Hands the list a choice made up from the slug alone: "hat-crown" begins with "hat" and goes
    // to the hat group, any other beginning to the frames. The price comes from here too: none for
    // the cowboy hat, 40 for the crown and 10 for the rest.
    static void Choose(const std::string& slug) {
        Profile::CosmeticData chosen;
        chosen.ItemSlug = slug;
        chosen.Group = slug.rfind("hat", 0) == 0 ? Profile::CosmeticData::GroupType::Hat
                                                 : Profile::CosmeticData::GroupType::Frame;
        if (slug != "hat-cowboy") {
            chosen.Shop = Profile::CosmeticData::PriceShop{slug == "hat-crown" ? 40 : 10};
        }
        List().SelectCosmetic(chosen);
    }
};

TEST_F(LegacyProfileIntegrationTest, TheShopPreviewsAnyChoiceAndBuysOnlyWithEnoughJokers) {
    Boot();
    ASSERT_TRUE(RunUntil(&Started)) << ::testing::PrintToString(player);
    App()->Scenes()->ShowOverlayScene(std::string(Profile::Profile::Address));
    // This line doubles as the sign that the overlay is open and its list is filled with the
    // equipped hat; the calls to List() below rely on that.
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
    EXPECT_EQ(List().buyText->GetText(), "40 " + foundation::TextIcons::Joker() + " Buy");
    // Nothing deselects the cowboy hat explicitly: a choice in the same group replaces the one
    // before it.
    EXPECT_FALSE(List().ItemChecked("hat-cowboy"));
    EXPECT_TRUE(List().ItemChecked("hat-crown"));
    List().BuyCosmetics();
    ASSERT_TRUE(RunUntil([] { return ShownPopup("jokerbailout/scenes/JokerBailout"); }));
    // Checked only once the popup is shown, when the outcome of the purchase is settled; a count
    // taken right after the call could be zero just because no request had gone out yet.
    EXPECT_EQ(CountRequests("/cosmetic-items/buy"), 0U);

    // The same hat again clears the hat; an empty choice cannot be reset.
    Choose("hat-crown");
    loop.RunFrames(1);
    EXPECT_EQ(Said("Cosmetics: none | save"), 1U);
    EXPECT_TRUE(List().resetButton->Disabled());
    // The cowboy hat is still the equipped one, so wearing nothing is a change that can be saved,
    // while there is nothing left to reset.
    EXPECT_FALSE(List().saveButton->Disabled());
    List().ActivateCosmetics();
    ASSERT_TRUE(RunUntil([&] { return CountRequests("/cosmetic-items/activate") == 1; }));

    // Bought only: every unowned item hides; without Hats every hat hides.
    List().SetFilter(1 | 2 | 4 | 8);
    EXPECT_TRUE(List().ItemShown("hat-cowboy"));
    EXPECT_FALSE(List().ItemShown("hat-crown"));
    EXPECT_FALSE(List().ItemShown("frame-neon"));
    // This drops the flags 1 and 2 together. Without 1, items the player does not own come back,
    // such as the neon frame; without 2, the hats go, even the owned cowboy hat.
    List().SetFilter(4 | 8);
    EXPECT_FALSE(List().ItemShown("hat-cowboy"));
    EXPECT_TRUE(List().ItemShown("frame-neon"));
}

TEST_F(LegacyProfileIntegrationTest, ItemsShowTheirPacksAndTheTogglesSetTheFilterFlags) {
    Boot();
    ASSERT_TRUE(RunUntil(&Started)) << ::testing::PrintToString(player);
    App()->Scenes()->ShowOverlayScene(std::string(Profile::Profile::Address));
    // Current() stands first in the condition because List() must not be called before the overlay
    // exists.
    ASSERT_TRUE(RunUntil([] { return Profile::Profile::Current() && List().Loaded(); }));
    // The pack's object sits in the item, the price names the jokers.
    ASSERT_TRUE(RunUntil([] {
        // A loaded list does not mean loaded packs: the item may already be there while its object
        // is still on the way, so both are awaited.
        auto* item = List().Item("hat-crown");
        return item && item->CosmeticInstance();
    }));
    auto* crown = List().Item("hat-crown");
    EXPECT_EQ(crown->CosmeticInstance()->Name(), "cosmetic");
    // The expected text is built with the same helpers the app has for chips and icons, so this
    // checks how the parts are combined and not how a number is formatted.
    EXPECT_EQ(crown->price->GetText(), core::l10n::CoreExtensionMethods::ToChipString(40) + " " +
                                           foundation::TextIcons::Joker());
    EXPECT_EQ(List().Item("hat-cowboy")->price->GetText(), "");
    const auto account = Profile::Profile::Current()->account;
    ASSERT_TRUE(account.Get());
    EXPECT_EQ(account->userId->GetText(), "USER-ID: " + App()->Data()->User().Id());

    auto& window = Profile::Profile::Current()->GetObject();
    // Finds a toggle by the name of its object. The cast on the last return is needed because a
    // lambda without a declared return type must return the same type everywhere, and a bare
    // nullptr has another one.
    const auto toggle = [&window](const std::string& name) {
        for (auto* found : window.GetComponentsInChildren<platform::ui::Toggle>(true)) {
            if (found->GetObject().Name() == name) {
                return found;
            }
        }
        return static_cast<platform::ui::Toggle*>(nullptr);
    };
    // The toggles are switched here instead of calling SetFilter, so that their connection to the
    // flags is tested too. The steps build on each other: each expectation depends on the toggles
    // set before it.
    toggle("HatsToggle")->SetIsOn(false);
    EXPECT_EQ(List().Filter() & 2, 0);
    EXPECT_FALSE(List().ItemShown("hat-cowboy"));
    EXPECT_TRUE(List().ItemShown("frame-neon"));
    // The two conditions add up: with hats off and owned only, the unowned neon frame disappears
    // as well.
    toggle("OwnedToggle")->SetIsOn(true);
    EXPECT_FALSE(List().ItemShown("frame-neon"));
    // Hats are allowed again but owned only still holds, so the cowboy hat returns and the crown
    // has to wait for the last step.
    toggle("HatsToggle")->SetIsOn(true);
    EXPECT_TRUE(List().ItemShown("hat-cowboy"));
    EXPECT_FALSE(List().ItemShown("hat-crown"));
    toggle("OwnedToggle")->SetIsOn(false);
    EXPECT_TRUE(List().ItemShown("hat-crown"));
}

TEST_F(LegacyProfileIntegrationTest, ASecondCosmeticRewardWhileTheFirstLoadsLeavesOneObject) {
    Boot();
    ASSERT_TRUE(RunUntil(&Started)) << ::testing::PrintToString(player);
    auto& root = loop.Scenes().ActiveScene().CreateObject("CosmeticReward");
    auto& place = platform::engine::Object::Create("Content", &root);
    auto& extension = root.AddComponent<Profile::CosmeticRewardPrefab>();
    // The parent for the cosmetic's object is set before the first frame and before any reward
    // arrives.
    extension.content = platform::engine::Ref<platform::engine::Object>(place);
    loop.RunFrame();
    // Goes through RewardHelper from a serialized record, so the prefab receives a converted
    // reward and not one put together by the test.
    const auto reward = [](const std::string& slug) {
        core::data::SerializedReward record;
        record.Type = "cosmetic";
        record.SubType = "HAT";
        record.Data = slug;
        return core::data::RewardHelper::ToReward(record);
    };
    // The crown's pack is not loaded yet; the worn cowboy hat's may be.
    extension.SetReward(reward("hat-crown"));
    EXPECT_EQ(extension.CosmeticInstance(), nullptr) << "the pack loads first";
    extension.SetReward(reward("hat-cowboy"));
    ASSERT_TRUE(RunUntil([&] { return extension.CosmeticInstance() != nullptr; }));
    // Two more seconds after the first object appears give the other pack time to arrive. Counted
    // at once, the children could be right merely because the late object had not come yet.
    const double later = clock.Now() + 2;
    ASSERT_TRUE(RunUntil([&] { return clock.Now() > later; }));
    EXPECT_EQ(place.ChildCount(), 1u);
    // The one child must also be the object the prefab itself reports, which rules out a leftover
    // from the first reward.
    EXPECT_EQ(&place.Child(0), extension.CosmeticInstance());
}

TEST_F(LegacyProfileIntegrationTest, TheUploadControlSendsTheCroppedPhotoAt185Square) {
    const auto photo = dir.path / "photo.jpg";
    {
        // The picture is deliberately not square: 600 x 400 merely scaled to a width of 185 would
        // be about 123 high, so a square result needs the crop as well. One RGBA pixel takes four
        // bytes, which makes 960,000 in all.
        platform::content::DecodedImage image;
        image.width = 600;
        image.height = 400;
        image.rgba.assign(600U * 400U * 4U, 120);
        const auto jpeg = platform::content::EncodeJpeg(image);
        ASSERT_TRUE(jpeg);
        // The stream is a temporary that closes at the end of this statement, so the file is
        // complete before the gallery hands out its path.
        std::ofstream(photo, std::ios::binary)
            .write(reinterpret_cast<const char*>(jpeg->data()),
                   static_cast<std::streamsize>(jpeg->size()));
    }
    Boot();
    ASSERT_TRUE(RunUntil(&Started)) << ::testing::PrintToString(player);
    App()->Scenes()->ShowOverlayScene(std::string(Profile::Profile::Address));
    ASSERT_TRUE(RunUntil([] { return Profile::Profile::Current() && List().Loaded(); }));
    auto* upload =
        Profile::Profile::Current()->GetObject().GetComponentInChildren<Profile::ImageUpload>();
    ASSERT_NE(upload, nullptr);
    // Cancelled: nothing goes up.
    upload->PickImage();
    loop.RunFrames(5);
    EXPECT_EQ(CountRequests("/user/uploadAvatar"), 0U);

    app::AppPlatform::Current()->Gallery().SetPickedFile(photo.string());
    upload->PickImage();
    // Sent, answered, and the new picture is the player's.
    ASSERT_TRUE(RunUntil([] {
        return App()->Data()->User().Avatar().find("/avatars/upload/") != std::string::npos;
    }));
    EXPECT_EQ(CountRequests("/user/uploadAvatar"), 1U);
    const auto log = foundation::json::Value::Parse(sim.Log());
    std::string body;
    // Keeps the last matching body; the count of 1 above makes it the only one.
    for (std::size_t i = 0; i < log.Size(); ++i) {
        if (log.At(i)["path"].AsString() == "/user/uploadAvatar") {
            body = log.At(i)["json"]["imageBase64"].AsString();
        }
    }
    // The size is read from the image the emulator received, undoing first the Base64 and then the
    // image encoding.
    const auto bytes = foundation::Base64::Decode(body);
    ASSERT_TRUE(bytes);
    const auto uploaded = platform::content::DecodeImage(*bytes);
    ASSERT_TRUE(uploaded);
    EXPECT_EQ(uploaded->width, 185);
    EXPECT_EQ(uploaded->height, 185);
}

}  // namespace
}  // namespace legacyprofile
