// The avatar tab against the backend emulator: the catalogue and the pictures fill the grids
// (Tournament items never), a tap equips and saves, an unowned item is bought only after the
// confirmation and only with enough jokers, one confirmation buys one item, failures give the
// taps back, a reset with nothing worn sends an empty list, and a photo of the gallery goes up
// as a 185 x 185 JPEG that then shows once, after the other pictures.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/AppPlatform.h"
#include "app/StartUpFixture.h"
#include "core/data/DataManager.h"
#include "core/data/UserData.h"
#include "features/profile/profile/AvatarItem.h"
#include "features/profile/profile/AvatarLine.h"
#include "features/profile/profile/AvatarTab.h"
#include "features/profile/profile/AvatarView.h"
#include "features/profile/profile/ConfirmPurchaseLayer.h"
#include "features/profile/profile/CosmeticItem.h"
#include "features/profile/profile/ProfileFeature.h"
#include "features/profile/profile/ProfileScene.h"
#include "features/profile/profile/ProfileViewsManager.h"
#include "features/profile/profile/TabBody.h"
#include "features/profile/profile/UnselectCosmeticButton.h"
#include "features/profile/profile/UpdatingStatus.h"
#include "foundation/Base64.h"
#include "platform/content/ImageEncoder.h"
#include "platform/device/gallery/GalleryPickerStandIn.h"
#include "platform/engine/Object.h"
#include "platform/ui/EventSystem.h"

namespace profileintegration {
namespace {

namespace ProfileV2 = features::profile::ProfileV2;
using GroupType = ProfileV2::AvatarView::GroupType;
using ProfileV2::AvatarView;
using ProfileV2::ProfileScene;
using ProfileV2::ViewType;

// Runs the avatar tab inside the booted app, frame by frame, against the emulator. Start brings
// the app up and opens the overlay on the tab; Tab and Tap then call the view's own click
// handlers. Requests, pictures and popups finish some frames later, so a test polls with RunUntil
// before it checks anything. The static helpers look scene, view and cells up anew on each call
// and keep no pointer between frames. Outcomes are read from the view's state, from the player
// lines through Said, and from the emulator's request log through SlugsSent and LastBodyText.
class AvatarIntegrationTest : public apptest::StartUpTest {
protected:
    // An ASSERT in here leaves only this function, so the tests wrap the call in
    // ASSERT_NO_FATAL_FAILURE to stop when the boot or the overlay fails.
    void Start() {
        Boot();
        ASSERT_TRUE(RunUntil(&Started)) << ::testing::PrintToString(player);
        if (!platform::ui::EventSystem::Current()) {
            platform::engine::Object::Create("EventSystem")
                .AddComponent<platform::ui::EventSystem>();
            loop.RunFrame();
        }
        ProfileV2::Feature::Instance()->OpenMainScene(ViewType::Avatar);
        // Opening the overlay takes several frames. Body, Tab and Tap dereference View() without a
        // check, so they may only be used once this wait has passed.
        ASSERT_TRUE(RunUntil([] { return View() && View()->SelectedTab(); }))
            << ::testing::PrintToString(player);
        loop.RunFrames(2);
    }

    // The confirmation shows the item's picture, which a tab switch reloads: wait until the
    // cell shows its own.
    bool WaitForSprite(GroupType group, const std::string& key) {
        // The cell is looked up again on each poll. A missing key, or a cell that is not a
        // CosmeticItem, gives null here, so the wait goes on and fails cleanly instead of
        // crashing.
        return RunUntil([group, key] {
            auto* item = dynamic_cast<ProfileV2::CosmeticItem*>(Cell(group, key));
            return item && item->CosmeticSprite() != nullptr;
        });
    }

    // Gives null while there is no scene, no views manager or no avatar view, which lets a test
    // poll it while the overlay is still loading.
    static AvatarView* View() {
        auto* scene = ProfileScene::Current();
        auto* views = scene ? scene->viewsManager.Get() : nullptr;
        return views ? dynamic_cast<AvatarView*>((*views)[ViewType::Avatar]) : nullptr;
    }
    // Needs an open view with its tabs set up, since no step of this chain is checked. Use it
    // after Start.
    static ProfileV2::TabBody& Body(GroupType group) { return *(*View())[group]->targetBody; }
    static ProfileV2::ViewItem* Cell(GroupType group, const std::string& key) {
        return Body(group).Find(key);
    }
    static void Tab(GroupType group) { View()->OnTabClicked(*(*View())[group]); }
    // A key without a cell records a fatal failure and skips the click, but it returns only to the
    // calling test, which carries on.
    static void Tap(GroupType group, const std::string& key) {
        auto* cell = Cell(group, key);
        ASSERT_NE(cell, nullptr) << key;
        View()->OnItemClicked(*cell, group);
    }
    static core::data::Data::UserData& User() { return core::data::DataManager::Running()->User(); }
    // Null while the popup is not shown or when its controller has another type. Tests wait for a
    // non-null result before they call ConfirmPurchase on it.
    static ProfileV2::ConfirmPurchaseLayer* Confirmation() {
        const auto* handle = ShownPopup(AvatarView::ConfirmSceneAddress);
        return handle ? dynamic_cast<ProfileV2::ConfirmPurchaseLayer*>(handle->Controller())
                      : nullptr;
    }

    // The "itemSlugs" of every request to the path, in order.
    std::vector<std::vector<std::string>> SlugsSent(const std::string& path) const {
        // The log is parsed again on each call, so the result is a snapshot of the requests so
        // far.
        const auto log = foundation::json::Value::Parse(sim.Log());
        std::vector<std::vector<std::string>> sent;
        for (std::size_t i = 0; i < log.Size(); ++i) {
            if (log.At(i)["path"].AsString() != path) {
                continue;
            }
            const auto slugs = log.At(i)["json"]["itemSlugs"];
            std::vector<std::string> list;
            for (std::size_t j = 0; j < slugs.Size(); ++j) {
                list.push_back(slugs.At(j).AsString());
            }
            // A request with an empty list still adds an entry. Two resets with nothing worn
            // therefore read as {{}, {}}, which is different from no request at all.
            sent.push_back(list);
        }
        return sent;
    }

    // Each match overwrites the text, so the latest request to the path wins. The result is empty
    // when the path was not requested.
    std::string LastBodyText(const std::string& path, const char* key) const {
        const auto log = foundation::json::Value::Parse(sim.Log());
        std::string text;
        for (std::size_t i = 0; i < log.Size(); ++i) {
            if (log.At(i)["path"].AsString() == path) {
                text = log.At(i)["json"][key].AsString();
            }
        }
        return text;
    }

    // Counts the lines that end with the text. Whatever precedes it is ignored, but a longer
    // ending does not match: "Avatar: hat-cowboy" does not count "Avatar: hat-cowboy |
    // frame-neon".
    std::size_t Said(const std::string& line) const {
        return static_cast<std::size_t>(
            std::count_if(player.begin(), player.end(), [&line](const std::string& said) {
                // The length test must come first. For a said line shorter than the 18 characters
                // of "Avatar: hat-cowboy" the unsigned subtraction would wrap, and compare would
                // throw for a position past the end.
                return said.size() >= line.size() &&
                       said.compare(said.size() - line.size(), line.size(), line) == 0;
            }));
    }
};

TEST_F(AvatarIntegrationTest, TheGridsHoldTheCatalogueWithoutTournamentItemsAndTheWornHat) {
    ASSERT_NO_FATAL_FAILURE(Start());
    // The tab line and the preview line are awaited in one condition, so their order does not
    // matter.
    ASSERT_TRUE(RunUntil([&] {
        return Said("Avatar tab Hats: hat-cowboy (worn), hat-crown 40 jokers") == 1 &&
               Said("Avatar: hat-cowboy") == 1;
    })) << ::testing::PrintToString(player);
    EXPECT_EQ(CountRequests("/cosmetic-items/get"), 1U);
    EXPECT_EQ(CountRequests("/user/getAvatars"), 1U);
    // The Tournament item must have no cell. The size of two leaves room for frame-neon and
    // frame-gold only, so it cannot slip in under another key either.
    EXPECT_EQ(Cell(GroupType::Frame, "frame-champion"), nullptr);
    EXPECT_EQ(Body(GroupType::Frame).Items().size(), 2U);
    EXPECT_EQ(View()->EquippedCosmeticsSlug(), std::vector<std::string>{"hat-cowboy"});
    EXPECT_TRUE(WaitForSprite(GroupType::Hat, "hat-crown"));
    // Hats: two cells and the none cell fill three of four places.
    EXPECT_TRUE(Body(GroupType::Hat).placeHolder1->ActiveSelf());
    EXPECT_FALSE(Body(GroupType::Hat).placeHolder2->ActiveSelf());
    // The none cell mirrors the group: it is unselected for hats because one is worn, and selected
    // for frames because none is.
    EXPECT_FALSE(Body(GroupType::Hat).unselectBtn->IsSelected());
    EXPECT_TRUE(Body(GroupType::Frame).unselectBtn->IsSelected());
    // The pictures: the stock one, active, in a body without a none cell.
    Tab(GroupType::Profile);
    ASSERT_TRUE(RunUntil([&] { return Said("Avatar tab Pictures: default (worn)") == 1; }));
}

TEST_F(AvatarIntegrationTest, TooFewJokersOpenOnlyTheBailOutPopup) {
    ASSERT_NO_FATAL_FAILURE(Start());
    // The crown costs 40 jokers. With 40 or more in the wallet the tap would lead to the
    // confirmation and the test would check the wrong path.
    ASSERT_LT(User().WalletJoker(), 40);
    Tap(GroupType::Hat, "hat-crown");
    ASSERT_TRUE(RunUntil([] { return ShownPopup("jokerbailout/scenes/JokerBailout"); }))
        << ::testing::PrintToString(player);
    // The extra frames give a wrongly opened confirmation or a stray request time to appear.
    // Without them the checks for nothing could pass just by looking too early.
    loop.RunFrames(5);
    EXPECT_EQ(Confirmation(), nullptr);
    EXPECT_FALSE(View()->ConfirmationOpen());
    EXPECT_EQ(CountRequests("/cosmetic-items/buy"), 0U);
    EXPECT_EQ(CountRequests("/cosmetic-items/activate"), 0U);
}

TEST_F(AvatarIntegrationTest, OneConfirmationBuysTheShownItemOnceAndThenSavesTheSet) {
    ASSERT_NO_FATAL_FAILURE(Start());
    // The client believes in more jokers: both items pass the bail-out check.
    User().SetWalletJoker(1000);
    std::vector<std::string> events;
    // Both handles are locals declared after the vector, so they are destroyed before it and no
    // callback can reach a dead vector.
    auto start = AvatarView::OnStartUpdating().SubscribeScoped([&] { events.push_back("start"); });
    auto finish =
        AvatarView::OnFinishUpdating().SubscribeScoped([&] { events.push_back("finish"); });
    Tab(GroupType::Frame);
    ASSERT_TRUE(WaitForSprite(GroupType::Frame, "frame-neon"));
    Tap(GroupType::Frame, "frame-neon");
    ASSERT_TRUE(RunUntil([] { return Confirmation() != nullptr; }))
        << ::testing::PrintToString(player);
    // This tap comes while the confirmation for frame-neon is open. It must neither swap the item
    // being bought nor lead to a second purchase.
    Tap(GroupType::Frame, "frame-gold");
    loop.RunFrames(3);
    Confirmation()->ConfirmPurchase();
    ASSERT_TRUE(RunUntil([&] { return Said("Avatar: hat-cowboy | frame-neon") == 1; }))
        << ::testing::PrintToString(player);
    ASSERT_TRUE(RunUntil([&] { return CountRequests("/cosmetic-items/activate") == 1; }));
    // The purchase and the save that follows it each raise a start and a finish. The save starts
    // before the first finish is raised, so the pairs overlap, and a listener that simply hides on
    // the first finish would hide too early.
    ASSERT_TRUE(RunUntil([&] { return events.size() == 4; }));
    EXPECT_EQ(SlugsSent("/cosmetic-items/buy"),
              (std::vector<std::vector<std::string>>{{"frame-neon"}}));
    // The save sends the whole worn set and not just the change, so the hat worn before goes along
    // with the new frame.
    EXPECT_EQ(SlugsSent("/cosmetic-items/activate"),
              (std::vector<std::vector<std::string>>{{"hat-cowboy", "frame-neon"}}));
    EXPECT_EQ(events, (std::vector<std::string>{"start", "start", "finish", "finish"}));
    EXPECT_TRUE(Cell(GroupType::Frame, "frame-neon")->Purchased());
    EXPECT_FALSE(Cell(GroupType::Frame, "frame-gold")->Purchased());
    // Once both updates have ended, taps are accepted again and the indicator is gone. A count
    // left unbalanced by the overlapping pairs would show here.
    EXPECT_TRUE(View()->CanSelectCosmetic());
    EXPECT_FALSE(ProfileScene::Current()->updatingStatus->Showing());
}

TEST_F(AvatarIntegrationTest, FailedPurchasesAndSavesGiveTheTapsBack) {
    // Chosen before the boot, so the scenario is already in place when the first tap asks for a
    // purchase.
    sim.Scenario("cosmetics-buy-fails");
    ASSERT_NO_FATAL_FAILURE(Start());
    std::size_t finished = 0;
    auto finish = AvatarView::OnFinishUpdating().SubscribeScoped([&] { ++finished; });
    Tab(GroupType::Frame);
    ASSERT_TRUE(WaitForSprite(GroupType::Frame, "frame-neon"));
    Tap(GroupType::Frame, "frame-neon");
    ASSERT_TRUE(RunUntil([] { return Confirmation() != nullptr; }))
        << ::testing::PrintToString(logs);
    Confirmation()->ConfirmPurchase();
    // A failed purchase must raise the finish as well. This count is the signal to wait for, since
    // no new preview line follows a failure.
    ASSERT_TRUE(RunUntil([&] { return finished == 1; })) << ::testing::PrintToString(player);
    EXPECT_TRUE(View()->CanSelectCosmetic());
    EXPECT_FALSE(Cell(GroupType::Frame, "frame-neon")->Purchased());
    EXPECT_FALSE(Cell(GroupType::Frame, "frame-neon")->IsSelected());
    // The save only follows a successful purchase, so no activate request may have gone out by
    // now.
    EXPECT_EQ(CountRequests("/cosmetic-items/activate"), 0U);

    // A failed save keeps the local choice in the preview.
    View()->UnselectCosmetic(GroupType::Hat);
    // The second finish belongs to the save of the removed hat; the first came from the purchase.
    ASSERT_TRUE(RunUntil([&] { return finished == 2; }));
    EXPECT_TRUE(View()->CanSelectCosmetic());
    EXPECT_TRUE(View()->EquippedCosmeticsSlug().empty());
    EXPECT_EQ(Said("Avatar: none"), 1U);
}

TEST_F(AvatarIntegrationTest, TapsOnTheWornItemFollowTapToUnselectAndResetSendsAnEmptyList) {
    ASSERT_NO_FATAL_FAILURE(Start());
    struct Case {
        bool tapToUnselect;
        std::size_t saves;
    };
    // The order of the cases matters because the request count runs on. With the setting off the
    // hat stays worn, so the second case starts from the same state. The other way round the hat
    // would already be off, and the tap would put it on again.
    for (const Case c : {Case{false, 0}, Case{true, 1}}) {
        SCOPED_TRACE(c.tapToUnselect);
        ProfileScene::Current()->settings.tapToUnselectCosmetic = c.tapToUnselect;
        Tap(GroupType::Hat, "hat-cowboy");
        // For the first case this holds at once, with zero saves. A save sent by mistake would
        // still turn up in the exact list of sent slugs further down.
        ASSERT_TRUE(RunUntil([&] { return CountRequests("/cosmetic-items/activate") == c.saves; }));
        // Taps are held back while a save is running, so the next step has to wait for it to end.
        ASSERT_TRUE(RunUntil([] { return View()->CanSelectCosmetic(); }));
    }
    EXPECT_TRUE(Body(GroupType::Hat).unselectBtn->IsSelected());
    // The none cell ignores taps while selected; the reset still saves the empty set.
    View()->ResetAvatar();
    ASSERT_TRUE(RunUntil([&] { return CountRequests("/cosmetic-items/activate") == 2; }));
    ASSERT_TRUE(RunUntil([] { return View()->CanSelectCosmetic(); }));
    EXPECT_EQ(SlugsSent("/cosmetic-items/activate"),
              (std::vector<std::vector<std::string>>{{}, {}}));
    EXPECT_EQ(CountLogs("Invalid itemSlugs"), 0U);
    // The value must be present and empty. A missing value would not show that the empty set was
    // stored.
    ASSERT_TRUE(User().EquippedCosmetics().has_value());
    EXPECT_TRUE(User().EquippedCosmetics()->empty());
    // An owned hat tapped again equips and saves it.
    Tap(GroupType::Hat, "hat-cowboy");
    // The first such line came when the tab opened with the hat worn, so the second one belongs to
    // this tap.
    ASSERT_TRUE(RunUntil([&] { return Said("Avatar: hat-cowboy") == 2; }))
        << ::testing::PrintToString(player);
}

TEST_F(AvatarIntegrationTest, APhotoGoesUpAsA185SquareAndShowsOnceAfterThePictures) {
    const auto photo = dir.path / "photo.jpg";
    {
        // A flat picture of 4000 x 3000 at four bytes a pixel, 48,000,000 bytes in all. It is
        // larger than the target and not square, so it has to be both shrunk and brought to a
        // square. The block frees the buffer before the app boots.
        platform::content::DecodedImage image;
        image.width = 4000;
        image.height = 3000;
        image.rgba.assign(4000U * 3000U * 4U, 200);
        const auto jpeg = platform::content::EncodeJpeg(image);
        ASSERT_TRUE(jpeg);
        // The stream is a temporary that closes at the end of the statement, so the file is
        // complete before the gallery hands it out. Binary mode keeps the bytes from being changed
        // as line ends.
        std::ofstream(photo, std::ios::binary)
            .write(reinterpret_cast<const char*>(jpeg->data()),
                   static_cast<std::streamsize>(jpeg->size()));
    }
    const auto broken = dir.path / "broken.png";
    // The file exists but holds plain text, so the load fails on its content and not on a missing
    // path.
    std::ofstream(broken) << "not a picture";
    ASSERT_NO_FATAL_FAILURE(Start());
    Tab(GroupType::Profile);
    auto& gallery = app::AppPlatform::Current()->Gallery();

    // Cancelled, then unreadable: nothing goes up.
    View()->OnTapUploadAvatarImage();
    gallery.SetPickedFile(broken.string());
    View()->OnTapUploadAvatarImage();
    // Waiting for the failure line makes sure the attempt is over before the upload count is
    // checked for zero.
    ASSERT_TRUE(RunUntil([&] {
        return CountLogs("Couldn't load texture from native path: " + broken.string()) == 1;
    }));
    EXPECT_EQ(CountRequests("/user/uploadAvatar"), 0U);

    gallery.SetPickedFile(photo.string());
    View()->OnTapUploadAvatarImage();
    ASSERT_TRUE(RunUntil([&] {
        return Said("Avatar tab Pictures: default, upload-1 (worn)") == 1;
    })) << ::testing::PrintToString(player);
    EXPECT_EQ(CountRequests("/user/uploadAvatar"), 1U);
    // One request filled the tab at the start, and one fetched the list again after the upload.
    EXPECT_EQ(CountRequests("/user/getAvatars"), 2U);
    EXPECT_EQ(LastBodyText("/user/uploadAvatar", "imageName"), "usercapture.jpg");
    const auto bytes =
        foundation::Base64::Decode(LastBodyText("/user/uploadAvatar", "imageBase64"));
    ASSERT_TRUE(bytes);
    // The sent bytes are decoded and judged by format and size, as JPEG is lossy and a byte
    // comparison would tie the test to the encoder.
    const auto uploaded = platform::content::DecodeImage(*bytes);
    ASSERT_TRUE(uploaded);
    EXPECT_EQ(uploaded->format, platform::content::ImageFormat::Jpeg);
    EXPECT_EQ(uploaded->width, 185);
    EXPECT_EQ(uploaded->height, 185);
    // The stock picture and the upload make two. An upload added by hand and again from the
    // fetched list would make three.
    const auto items = Body(GroupType::Profile).Items();
    ASSERT_EQ(items.size(), 2U);
    EXPECT_EQ(items[1]->PictureData()->Id, "upload-1");
    EXPECT_TRUE(items[1]->IsSelected());
    EXPECT_FALSE(items[0]->IsSelected());
    // The stored user data must point to the upload as well, not just the selected cell.
    EXPECT_NE(User().Avatar().find("/avatars/upload/"), std::string::npos);
}

}  // namespace
}  // namespace profileintegration
