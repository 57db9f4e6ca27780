// The scene layer's own popups on their compiled-in scenes: the error popup's texts and its
// continue action after the close, the confirmation popup's layouts, the joker confirmation
// with and without enough jokers (repeated taps included), and the services it reaches after
// a reload.

#include <gtest/gtest.h>

#include "ScenesFixture.h"
#include "content/CommonScenesContent.h"
#include "content/ConfirmationContent.h"
#include "core/l10n/LocalizationManager.h"
#include "core/scenes/ConfirmationPopup.h"
#include "core/scenes/ErrorScene.h"
#include "foundation/Action.h"
#include "foundation/assets/SkinableImage.h"
#include "foundation/assets/SkinableText.h"
#include "foundation/assets/TextIcons.h"
#include "platform/ui/Button.h"

namespace scenestest {
namespace {

using core::scenes::ConfirmationLayout;
using core::scenes::ConfirmationPopup;
using core::scenes::ErrorScene;
using platform::engine::LogLevel;

// The addresses are kept as std::string because the helpers and the recorded lists below use that
// type.
const std::string ErrorAddress(ErrorScene::Address);
const std::string ConfirmationAddress(ConfirmationPopup::Address);

// These tests open the real popups through the scene manager and use them by object path. The
// wallet and the shop are replaced by the two fields at the end.
class PopupsTest : public ScenesTest {
protected:
    void SetUp() override {
        ScenesTest::SetUp();
        content::RegisterCommonScenesContent({"skin"});
        content::RegisterConfirmationContent({"skin"});
        UseScenes({});
        auto services = ScenesManager::Services();
        // The balance is read through this at each call, so a test can change jokers after SetUp.
        services.walletJoker = [this] { return jokers; };
        services.openFeatureMainScene = [this](const std::string& feature,
                                               const std::string& parameter) {
            // Feature and parameter are joined with a space, so opening the shop for jokers is
            // recorded as "shopv2 joker". Returning true reports that the shop was opened.
            shops.push_back(feature + " " + parameter);
            return true;
        };
        ScenesManager::SetServices(std::move(services));
    }

    // Paths are relative to the window, for example "CustomButton/Text". The scene must be open,
    // since the handle is used unchecked; a wrong path throws with its name, which gtest reports
    // as a failure.
    Object& Part(const std::string& address, const std::string& path) const {
        auto* handle = manager->FindSceneHandle(address);
        Object* root = handle->Scene()->RootObjects().front();
        Object* part = root->Find("Canvas/Window/" + path);
        if (!part) {
            throw std::runtime_error("no part " + path);
        }
        return *part;
    }
    std::string TextOf(const std::string& address, const std::string& path) const {
        return Part(address, path).GetComponent<foundation::SkinableText>()->GetText();
    }
    bool Active(const std::string& address, const std::string& path) const {
        // This is the part's own flag; an inactive parent does not change it.
        return Part(address, path).ActiveSelf();
    }
    void Tap(const std::string& address, const std::string& button) const {
        // Raises the click event directly, without going through pointer input. A tap therefore
        // also arrives while the window is closing, which the repeated-tap test relies on.
        Part(address, button).GetComponent<platform::ui::Button>()->OnClick.Raise();
    }
    bool UntilShown(const std::string& address) {
        return Until([&] {
            // The handle may not exist yet in the first frames after the request, and it exists
            // before the scene is activated, so both are checked.
            auto* handle = manager->FindSceneHandle(address);
            return handle && handle->IsActivated();
        });
    }
    bool UntilClosed(const std::string& address) {
        return Until([&] { return !manager->IsSceneOpen(address); });
    }

    std::int64_t jokers = 0;
    std::vector<std::string> shops;
};

TEST_F(PopupsTest, ErrorPopupContinuesOnceAfterItHasClosed) {
    struct Case {
        const char* title;
        bool namedAction;
        bool withCode;
    };
    // The continue action may be passed under the same key as either of two types, and the error
    // code is optional. The two cases cover both types and both states of the code.
    const Case cases[] = {{"function with code", false, true},
                          {"named action, no code", true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        // Removal and continue go into one list, so their order can be checked and not just their
        // number.
        std::vector<std::string> events;
        auto subscription = manager->SceneRemoved.SubscribeScoped(
            [&](const std::string& address) { events.push_back("removed " + address); });
        SceneParameter parameters("ErrorMessage", std::string("No connection to the server"));
        if (c.withCode) {
            parameters.Add("ErrorMessageCode", std::string("Code: 503"));
        }
        if (c.namedAction) {
            parameters.Add("OnContinue", foundation::Action([&] { events.push_back("continue"); }));
        } else {
            parameters.Add("OnContinue",
                           ErrorScene::ContinueAction([&] { events.push_back("continue"); }));
        }
        manager->ShowPopupScene(ErrorAddress, parameters);
        ASSERT_TRUE(UntilShown(ErrorAddress));
        EXPECT_EQ(TextOf(ErrorAddress, "Label"), "No connection to the server");
        EXPECT_EQ(TextOf(ErrorAddress, "ErrorCode"), c.withCode ? "Code: 503" : "");

        Tap(ErrorAddress, "ContinueButton");
        // The close has been requested; the window is still scaling away.
        EXPECT_TRUE(manager->IsSceneOpen(ErrorAddress));
        // The action must not run at the tap: it may open another scene, and this popup is still
        // in place.
        EXPECT_TRUE(events.empty());
        ASSERT_TRUE(UntilClosed(ErrorAddress));
        EXPECT_EQ(events, (std::vector<std::string>{"removed " + ErrorAddress, "continue"}));
        // A few more frames would reveal a continue action that runs a second time.
        loop.RunFrames(5);
        EXPECT_EQ(events.size(), 2u);
    }
}

// An empty description hides its object instead of showing a blank text, and this layout uses the
// single custom button in place of the confirm and cancel pair.
TEST_F(PopupsTest, ThreeTextLayoutShowsOneOkButtonThatCloses) {
    ConfirmationPopup::OpenConfirmationScene(
        ConfirmationLayout("confirmation/joker-cards", "Out of jokers", ""));
    ASSERT_TRUE(UntilShown(ConfirmationAddress));
    EXPECT_EQ(
        Part(ConfirmationAddress, "Icon").GetComponent<foundation::SkinableImage>()->Address(),
        "confirmation/joker-cards");
    EXPECT_TRUE(Active(ConfirmationAddress, "Headline"));
    EXPECT_EQ(TextOf(ConfirmationAddress, "Headline"), "Out of jokers");
    EXPECT_FALSE(Active(ConfirmationAddress, "Description"));
    EXPECT_TRUE(Active(ConfirmationAddress, "CustomButton"));
    EXPECT_FALSE(Active(ConfirmationAddress, "ConfirmButton"));
    EXPECT_FALSE(Active(ConfirmationAddress, "CancelButton"));
    // No localisation running: the slug marked as untranslated.
    EXPECT_EQ(TextOf(ConfirmationAddress, "CustomButton/Text"), "###div.ok###");
    // Drops the lines logged while opening, so the warning check below covers the close alone.
    log.Take();
    Tap(ConfirmationAddress, "CustomButton");
    ASSERT_TRUE(UntilClosed(ConfirmationAddress));
    EXPECT_TRUE(Logged(LogLevel::Warning).empty());
    EXPECT_EQ(removed, std::vector<std::string>{ConfirmationAddress});
}

TEST_F(PopupsTest, PopupWithoutLayoutClosesItself) {
    // The key is right but the value is a string and not a ConfirmationLayout, so the popup must
    // treat the layout as missing.
    manager->ShowPopupScene(ConfirmationAddress, SceneParameter("layout", std::string("wrong")));
    ASSERT_TRUE(Until([&] { return !removed.empty(); }));
    EXPECT_TRUE(HasLine(LogLevel::Error, "ConfirmationLayout missing!"));
    EXPECT_FALSE(manager->IsSceneOpen(ConfirmationAddress));
    // It never showed: no activation, and its cameras never joined the stack.
    EXPECT_TRUE(activated.empty());
    // A popup that closes during its set-up must not leave a camera behind on the base camera's
    // stack.
    EXPECT_TRUE(baseCamera->Stack().empty());
}

TEST_F(PopupsTest, JokerConfirmSpendsOrOffersTheShop) {
    struct Case {
        std::int64_t jokers;
        bool confirmed;
        bool bailout;
    };
    // The price is 30. A balance of 40 or exactly 30 confirms, so equality is enough; 20 is too
    // little and leads to the shop offer.
    for (const Case c : {Case{40, true, false}, Case{30, true, false}, Case{20, false, true}}) {
        SCOPED_TRACE(c.jokers);
        jokers = c.jokers;
        shops.clear();
        int confirmed = 0;
        ConfirmationPopup::JokerConfirm(30, [&] { ++confirmed; });
        ASSERT_TRUE(UntilShown(ConfirmationAddress));
        EXPECT_EQ(
            Part(ConfirmationAddress, "Icon").GetComponent<foundation::SkinableImage>()->Address(),
            "confirmation/joker-upgrade");
        EXPECT_EQ(TextOf(ConfirmationAddress, "Headline"), "###confirmation.unlock###");
        EXPECT_FALSE(Active(ConfirmationAddress, "Description"));
        EXPECT_FALSE(Active(ConfirmationAddress, "CustomButton"));
        EXPECT_EQ(TextOf(ConfirmationAddress, "ConfirmButton/Text"),
                  "30 " + foundation::TextIcons::Joker());
        EXPECT_EQ(TextOf(ConfirmationAddress, "CancelButton/Text"), "###div.no_button###");

        // Cleared before the tap, so that the wait ends with this popup's removal and not with an
        // entry from an earlier case.
        removed.clear();
        Tap(ConfirmationAddress, "ConfirmButton");
        ASSERT_TRUE(Until([&] { return !removed.empty(); }));
        EXPECT_EQ(confirmed, c.confirmed ? 1 : 0);
        // With enough jokers nothing may follow. The extra frames give a wrongly queued shop offer
        // time to appear at the same address.
        if (!c.bailout) {
            loop.RunFrames(3);
            EXPECT_FALSE(manager->IsSceneOpen(ConfirmationAddress));
            continue;
        }
        // The bail-out opened at the popup's removal.
        ASSERT_TRUE(UntilShown(ConfirmationAddress));
        EXPECT_EQ(
            Part(ConfirmationAddress, "Icon").GetComponent<foundation::SkinableImage>()->Address(),
            "confirmation/joker-cards");
        // The offer reuses the popup's address, so the new icon and texts are what prove that it
        // is a different popup.
        EXPECT_EQ(TextOf(ConfirmationAddress, "Headline"), "###confirmation.out_jokers###");
        EXPECT_EQ(TextOf(ConfirmationAddress, "Description"), "###confirmation.need_jokers###");
        EXPECT_EQ(TextOf(ConfirmationAddress, "CustomButton/Text"), "###confirmation.to_shop###");
        Tap(ConfirmationAddress, "CustomButton");
        // The shop is asked for at the tap itself, before the popup has closed.
        EXPECT_EQ(shops, std::vector<std::string>{"shopv2 joker"});
        ASSERT_TRUE(UntilClosed(ConfirmationAddress));
    }
}

TEST_F(PopupsTest, RepeatedTapsWithoutJokersOpenOneBailout) {
    jokers = 5;
    // The callback must not run at all with 5 jokers against a price of 30.
    ConfirmationPopup::JokerConfirm(30, [] { FAIL() << "not enough jokers"; });
    ASSERT_TRUE(UntilShown(ConfirmationAddress));
    // All three taps arrive before the window has gone, and each asks for a shop offer at the
    // popup's removal.
    for (int tap = 0; tap < 3; ++tap) {
        Tap(ConfirmationAddress, "ConfirmButton");
    }
    EXPECT_TRUE(manager->IsSceneOpen(ConfirmationAddress));  // closing, window scaling away
    // Taken after the taps and before the removal, so the warnings counted below come from the
    // requests made at the removal.
    log.Take();
    ASSERT_TRUE(Until([&] { return !removed.empty(); }));
    const auto warnings = Logged(LogLevel::Warning);
    // Of the three requests one opens the offer and the other two find its address taken, hence 3
    // - 1 = 2 warnings.
    EXPECT_EQ(std::count(warnings.begin(), warnings.end(),
                         "Scene already loaded: " + ConfirmationAddress),
              2);
    ASSERT_TRUE(UntilShown(ConfirmationAddress));
    EXPECT_EQ(TextOf(ConfirmationAddress, "Headline"), "###confirmation.out_jokers###");
    // One activation is the first popup and the other the single offer.
    EXPECT_EQ(activated, (std::vector<std::string>{ConfirmationAddress, ConfirmationAddress}));
    // Closing the bail-out opens nothing more.
    Tap(ConfirmationAddress, "CustomButton");
    ASSERT_TRUE(UntilClosed(ConfirmationAddress));
    loop.RunFrames(5);
    EXPECT_FALSE(manager->IsSceneOpen(ConfirmationAddress));
}

// A reload destroys the scene manager and the localisation service; the popup uses the new
// ones afterwards.
TEST_F(PopupsTest, AfterAReloadThePopupUsesTheNewServices) {
    auto makeLocalization = [&](const std::string& ok) -> Object& {
        Object& object = loop.Scenes().ActiveScene().CreateObject("Localization");
        // The object is inactive while the component is added and given its text, so the service
        // starts with the mapping already in place when the object is activated.
        object.SetActive(false);
        auto& l10n = object.AddComponent<core::l10n::LocalizationManager>();
        // The section and the key form the slug, so "ok" under [div] is looked up as "div.ok".
        l10n.textMappingFallback = "[div]\nok = " + ok + "\n";
        object.SetActive(true);
        return object;
    };
    Object& first = makeLocalization("First");
    // Translating once before the reload makes the popup code use the first service, so a
    // reference kept from it would show up at the end.
    EXPECT_EQ(ConfirmationPopup::Translate("div.ok"), "First");

    Object::Destroy(first);
    Object::Destroy(manager->GetObject());
    // The frame lets both destructions finish before their successors are created, so old and new
    // services never run side by side.
    loop.RunFrame();
    makeLocalization("Second");
    Object& app = loop.Scenes().ActiveScene().CreateObject("App");
    // The fixture's pointers still refer to the destroyed objects and must be set anew, because
    // Part and the Until helpers go through manager.
    baseCamera = &Object::Create("Main Camera", &app).AddComponent<platform::ui::Camera>();
    manager = &app.AddComponent<ScenesManager>();
    EXPECT_EQ(ScenesManager::Running(), manager);

    ConfirmationPopup::OpenConfirmationScene(
        ConfirmationLayout("confirmation/joker-cards", "Reloaded", ""));
    ASSERT_TRUE(UntilShown(ConfirmationAddress));
    // "First" here would mean a text kept from the old service, and the ### form would mean that
    // no service was found.
    EXPECT_EQ(TextOf(ConfirmationAddress, "CustomButton/Text"), "Second");
}

}  // namespace
}  // namespace scenestest
