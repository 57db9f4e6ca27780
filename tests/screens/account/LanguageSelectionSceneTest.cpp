// The language popup through the scene manager: the selected language first, a tap selects,
// confirm calls back once with the choice, and without a callback it logs and closes.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/l10n/LocalizationManager.h"
#include "core/scenes/ScenesFixture.h"
#include "foundation/SceneParameter.h"
#include "platform/content/BuiltInContent.h"
#include "platform/device/locale/CultureInfo.h"
#include "platform/engine/Object.h"
#include "screens/account/LanguageSelectionContent.h"
#include "screens/account/LanguageSelectionScene.h"
#include "ui/DefaultButton.h"
#include "ui/LocalizedText.h"

namespace languageselection {
namespace {

using core::l10n::LocalizationManager;
using platform::engine::LogLevel;
using screens::account::LanguageSelectionScene;

// Runs the popup on a fixed set of three languages and records what its callback reports, so no
// test depends on the languages of the real configuration.
class LanguageSelectionSceneTest : public scenestest::ScenesTest {
protected:
    void SetUp() override {
        ScenesTest::SetUp();
        core::l10n::LocalizationServices services;
        // German is deliberately not first here: its place at the top in the first test can then
        // come only from being selected.
        services.supportedLanguages = [] {
            return std::optional<std::vector<std::string>>({"en_GB", "de_DE", "fr_FR"});
        };
        LocalizationManager::SetServices(std::move(services));
        screens::account::RegisterLanguageSelectionContent({"skin"});
        UseContent({});
        Start();
        log.Take();
    }
    void TearDown() override {
        platform::content::BuiltInContent::Remove("languageselection/scenes/languageselection",
                                                  platform::content::ResourceType::Scene);
        // The services are static, so the fixed list is dropped again before the next test.
        LocalizationManager::SetServices({});
        ScenesTest::TearDown();
    }

    // The wait also ends when the handle is gone. A popup without a callback closes itself and may
    // never be seen as activated, so waiting for activation alone could run to the limit. The
    // result may therefore be null.
    LanguageSelectionScene* Open(foundation::SceneParameter parameter) {
        const std::string address(LanguageSelectionScene::Address);
        manager->ShowPopupScene(address, std::move(parameter));
        Until([&] {
            const auto* handle = manager->FindSceneHandle(address);
            return !handle || handle->IsActivated();
        });
        const auto* handle = manager->FindSceneHandle(address);
        return handle ? dynamic_cast<LanguageSelectionScene*>(handle->Controller()) : nullptr;
    }
    // Closing takes frames, so this runs the loop until the scene is gone and returns false if it
    // stays open.
    bool Closed() {
        return Until(
            [&] { return !manager->IsSceneOpen(std::string(LanguageSelectionScene::Address)); });
    }
    // Builds a complete parameter: the selected language as a culture and a callback that stores
    // the choice as a long locale name such as "de_DE". The callback captures this fixture, so it
    // must not be called after the fixture is gone.
    foundation::SceneParameter WithCallback(const std::string& selected) {
        foundation::SceneParameter parameter;
        parameter.Add("selectedLanguage", LocalizationManager::LocaleLongToCulturalInfo(selected));
        parameter.Add(
            "callback",
            LanguageSelectionScene::Callback([this](const platform::device::CultureInfo& culture) {
                chosen.push_back(LocalizationManager::CulturalInfoToLocaleLong(culture));
            }));
        return parameter;
    }
    // Reads the rows in display order, in one of two ways. For "Name" it returns the translation
    // slug of every row; for any other child it returns the names of the rows where that child is
    // active, so "Selected" yields the marked languages.
    static std::vector<std::string> Shown(const LanguageSelectionScene& popup, const char* child) {
        std::vector<std::string> out;
        for (const auto* row : popup.listHolder->Children()) {
            if (std::string(child) == "Name") {
                out.push_back(
                    row->Find("Name")->GetComponent<ui::LocalizedText>()->TranslationSlug());
            } else if (row->Find(child)->ActiveSelf()) {
                out.push_back(row->Name());
            }
        }
        return out;
    }

    // One entry for each call of the callback, so its length shows how often the popup called back
    // as well as with what.
    std::vector<std::string> chosen;
};

TEST_F(LanguageSelectionSceneTest, TheSelectedLanguageComesFirstAndConfirmCallsBackOnce) {
    auto* popup = Open(WithCallback("de_DE"));
    ASSERT_NE(popup, nullptr);
    // From en_GB, de_DE, fr_FR with de_DE selected, German moves to the front and the other two
    // follow.
    EXPECT_EQ(popup->Languages(), (std::vector<std::string>{"de_DE", "en_GB", "fr_FR"}));
    EXPECT_EQ(Shown(*popup, "Name"),
              (std::vector<std::string>{"settings.lang_de_DE", "settings.lang_en_GB",
                                        "settings.lang_fr_FR"}));
    EXPECT_EQ(Shown(*popup, "Selected"), std::vector<std::string>{"de_DE"});

    // Rows are named after their locale, which is how a tap on English is raised here. The mark
    // has to move: a list with both languages would fail the next check.
    popup->listHolder->Find("en_GB")->GetComponent<ui::DefaultButton>()->Clicked.Raise();
    EXPECT_EQ(Shown(*popup, "Selected"), std::vector<std::string>{"en_GB"});
    ui::DefaultButton* confirm = nullptr;
    // The language rows carry buttons of the same type, so the confirm button is told apart by its
    // object's name.
    for (auto* button : popup->GetObject().GetComponentsInChildren<ui::DefaultButton>(true)) {
        if (button->GetObject().Name() == "ConfirmButton") {
            confirm = button;
        }
    }
    ASSERT_NE(confirm, nullptr);
    confirm->Clicked.Raise();
    // A second confirm straight after the first, before the loop runs again; it must not add
    // another entry to chosen.
    popup->Confirm();
    EXPECT_TRUE(Closed());
    EXPECT_EQ(chosen, std::vector<std::string>{"en_GB"});
}

TEST_F(LanguageSelectionSceneTest, ALanguageOutsideTheListJoinsItFirst) {
    // Italian is not supported here but is still listed, in front, because it is the selected
    // language. An empty selection adds nothing.
    EXPECT_EQ(LanguageSelectionScene::OrderedLanguages({"en_GB", "de_DE"}, "it_IT"),
              (std::vector<std::string>{"it_IT", "en_GB", "de_DE"}));
    EXPECT_EQ(LanguageSelectionScene::OrderedLanguages({"en_GB", "de_DE"}, ""),
              (std::vector<std::string>{"en_GB", "de_DE"}));
}

TEST_F(LanguageSelectionSceneTest, TheOthersFollowByDisplayNameEachOnce) {
    // Fixed display names keep the order independent of any loaded translations.
    const auto name = [](const std::string& locale) {
        return locale == "en_GB"   ? std::string("English")
               : locale == "de_DE" ? std::string("Deutsch")
                                   : std::string("Francais");
    };
    struct Case {
        std::vector<std::string> supported;
        std::string selected;
        std::vector<std::string> shown;
    };
    // The selected language leads and the rest sort by name: with fr_FR selected, Deutsch and
    // English follow it. Repeats collapse, so en_GB given twice appears once, and a selected de_DE
    // that is also given twice appears only at the front.
    const Case cases[] = {
        {{"fr_FR", "en_GB", "de_DE"}, "", {"de_DE", "en_GB", "fr_FR"}},
        {{"fr_FR", "en_GB", "de_DE"}, "fr_FR", {"fr_FR", "de_DE", "en_GB"}},
        {{"en_GB", "de_DE", "en_GB"}, "", {"de_DE", "en_GB"}},
        {{"en_GB", "de_DE", "de_DE"}, "de_DE", {"de_DE", "en_GB"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(LanguageSelectionScene::OrderedLanguages(c.supported, c.selected, name), c.shown)
            << c.selected;
    }
}

TEST_F(LanguageSelectionSceneTest, WithoutACallbackItLogsAndCloses) {
    foundation::SceneParameter parameter;
    parameter.Add("selectedLanguage", LocalizationManager::LocaleLongToCulturalInfo("en_GB"));
    // The returned pointer is ignored on purpose, as the popup may already have closed itself.
    Open(parameter);
    EXPECT_TRUE(Closed());
    const auto errors = Texts(LogLevel::Error);
    // Counts exact matches among the errors, so a message logged twice fails as well as a missing
    // one.
    EXPECT_EQ(std::count(errors.begin(), errors.end(),
                         "LanguageSelectionScene: no \"callback\" given, closing."),
              1);
    EXPECT_TRUE(chosen.empty());
}

}  // namespace
}  // namespace languageselection
