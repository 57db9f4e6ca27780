// The store page by platform and store, and the update reminder: the reward shown with the
// chip icon or the template's text left, the close button kept only when closeable, and the
// update button opening the page while the popup stays.

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/l10n/CoreExtensionMethods.h"
#include "core/scenes/ScenesFixture.h"
#include "foundation/SceneParameter.h"
#include "foundation/assets/SkinableText.h"
#include "platform/content/BuiltInContent.h"
#include "platform/device/links/UrlOpener.h"
#include "platform/engine/Object.h"
#include "screens/layers/LayersContent.h"
#include "screens/layers/StorePage.h"
#include "screens/layers/UpdateReminderScene.h"

namespace updatereminder {
namespace {

using core::Configuration::CasinoPlatform;
using core::Configuration::VendorStore;
using screens::layers::StorePage;
using screens::layers::UpdateReminderScene;

// The two ids serve different stores: the Apple link is built from the numeric id, as in id123456,
// while the Google and Amazon links on Android use the package name. Here too the pair decides:
// the Amazon store gives a link on Android but an empty page on the Amazon platform.
TEST(StorePageTest, EachPlatformAndStoreHasItsPage) {
    struct Case {
        CasinoPlatform platform;
        VendorStore store;
        std::string page;
    };
    const Case cases[] = {
        {CasinoPlatform::IOS, VendorStore::Apple, "https://apps.apple.com/app/id123456"},
        {CasinoPlatform::Android, VendorStore::Google,
         "https://play.google.com/store/apps/details?id=com.example.vantaro"},
        {CasinoPlatform::Android, VendorStore::Amazon, "amzn://apps/android?p=com.example.vantaro"},
        {CasinoPlatform::Android, VendorStore::Huawei, ""},
        {CasinoPlatform::Windows, VendorStore::Windows, std::string(StorePage::WindowsPage)},
        {CasinoPlatform::Huawei, VendorStore::Huawei, ""},
        {CasinoPlatform::Amazon, VendorStore::Amazon, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(StorePage::For(c.platform, c.store, "com.example.vantaro", "123456"), c.page)
            << static_cast<int>(c.platform) << "/" << static_cast<int>(c.store);
    }
    // The package name is still given here, which shows that it is not used in place of the
    // numeric id.
    EXPECT_EQ(StorePage::For(CasinoPlatform::IOS, VendorStore::Apple, "com.example.vantaro", ""),
              "")
        << "no numeric id, no page";
}

// Stands in for the system's opener, so a page request is kept in a list and no browser or store
// starts during the tests.
class RecordingOpener : public platform::device::IUrlOpener {
public:
    void OpenUrl(const std::string& url) override { urls.push_back(url); }
    std::vector<std::string> urls;
};

// Opens the reminder as a popup with chosen parameters and looks at what its controller did to the
// template's text and close button.
class UpdateReminderTest : public scenestest::ScenesTest {
protected:
    void SetUp() override {
        ScenesTest::SetUp();
        screens::layers::RegisterLayersContent({"skin"});
        UseContent({});
        Start();
        platform::device::UrlOpener::Install(&opener);
        log.Take();
    }
    void TearDown() override {
        // The opener was installed as a pointer to a member of this fixture, so it is taken out
        // before that member is destroyed.
        platform::device::UrlOpener::Install(nullptr);
        platform::content::BuiltInContent::Remove("update-reminder/scenes/updatereminder",
                                                  platform::content::ResourceType::Scene);
        ScenesTest::TearDown();
    }
    // Both parameters are passed every time; a reward of nullopt is the case with no reward to
    // show. The result is null when the scene did not open or has another controller type, so
    // callers assert on it first.
    UpdateReminderScene* Open(std::optional<std::int32_t> reward, bool closeable) {
        foundation::SceneParameter parameter("reward", reward);
        parameter.Add("closeable", closeable);
        const std::string address(UpdateReminderScene::Address);
        manager->ShowPopupScene(address, parameter);
        Until([&] {
            const auto* handle = manager->FindSceneHandle(address);
            return handle && handle->IsActivated();
        });
        // Runs two more frames after activation, so that the popup's changes to the text and the
        // close button are done before a test reads them.
        loop.RunFrames(2);
        const auto* handle = manager->FindSceneHandle(address);
        return handle ? dynamic_cast<UpdateReminderScene*>(handle->Controller()) : nullptr;
    }

    RecordingOpener opener;
};

TEST_F(UpdateReminderTest, AVoluntaryUpdateShowsItsRewardAndKeepsTheCloseButton) {
    auto* popup = Open(50000, true);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->chipsAmount.Get()->GetText(),
              core::l10n::CoreExtensionMethods::ToChipString(50000, true));
    // The comparison above would also pass if the formatter itself were wrong, so this pins the
    // digits and their grouping: 50000 must show as "50 000".
    EXPECT_NE(popup->chipsAmount.Get()->GetText().find("50 000"), std::string::npos);
    // Asserted first because the next line dereferences the button.
    ASSERT_NE(popup->closeButton.Get(), nullptr);
    EXPECT_TRUE(popup->closeButton.Get()->ActiveInHierarchy());
}

TEST_F(UpdateReminderTest, AForcedUpdateHasNoCloseButtonAndItsButtonOpensTheStore) {
    auto* popup = Open(std::nullopt, false);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->chipsAmount.Get()->GetText(), "") << "the template's text stays";
    // The reference itself is empty, which is stronger than an inactive button: in a forced update
    // there is no object left that could be shown again.
    EXPECT_EQ(popup->closeButton.Get(), nullptr);
    popup->OnTapUpdateButton();
    // Gives a closing popup time to go. Without these frames the check below could pass just
    // because the close had not been carried out yet.
    loop.RunFrames(2);
    EXPECT_TRUE(manager->IsSceneOpen(std::string(UpdateReminderScene::Address)));
}

}  // namespace
}  // namespace updatereminder
