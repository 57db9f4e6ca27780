// The localisation files from the emulator's static host: downloads, last good copies in the
// saves folder, the built-in copy, and loads racing a language change or a reload.

#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "L10nFixture.h"
#include "foundation/FoundationFixture.h"
#include "foundation/LocalStorage.h"
#include "foundation/Log.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Task.h"
#include "platform/storage/Files.h"
#include "platform/storage/SettingsStore.h"
#include "support/BackendSim.h"
#include "support/CasePrinter.h"
#include "support/SourcePaths.h"

namespace {

using core::l10n::LocalizationManager;
using core::l10n::TextReplacement;
using coretest::LogCapture;
using coretest::LogLevel;
using foundation::LocalStorage;
using l10ntest::L10nApp;
namespace engine = platform::engine;

constexpr const char* kMappingPath = "/static/localization/textmapping2.ini";
constexpr const char* kGermanPath = "/static/localization/de_DE/default.po";
constexpr const char* kMappingCopy = "previously_loaded_textmappingini";
// The locale is part of this name, so each language keeps its own copy, while the mapping has a
// single one for all.
constexpr const char* kGermanCopy = "previously_loaded_po_de_DE";

// Reads a file the emulator serves straight from the source tree, in binary mode so that line ends
// stay as they are and the tests can compare exact text. The path is appended as it stands and
// must begin with a slash; a file that can't be opened gives an empty text.
std::string ServedFile(const std::string& relative) {
    std::ifstream in(std::string(CASINO_SOURCE_DIR) + "/tools/backend-sim/static" + relative,
                     std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class LocalizationIntegrationTest : public ::testing::Test {
protected:
    LocalizationIntegrationTest() {
        // Comes before any load, because the manager reads and writes its copies through this
        // storage.
        LocalStorage::Initialize(store, files.Data());
        foundation::Log::BreadcrumbTraceImpl = [this](const std::string& message, const auto&) {
            breadcrumbs.push_back(message);
        };
        LocalizationManager::OnLocaleChanged.Subscribe(
            [this](const std::string& locale) { localeChanges.push_back(locale); });
        app.userLocale = "de_DE";
    }
    ~LocalizationIntegrationTest() override { foundation::Log::BreadcrumbTraceImpl = {}; }

    // True only if the task ends within the limit and without a fault. A task that is still
    // running at the limit counts as failed.
    bool Finish(const engine::Task<void>& task) {
        return loop.RunUntil([&] { return task.IsCompleted(); }, 10.0) && !task.IsFaulted();
    }
    // Counts in the emulator's own log, so a request is seen even when its answer was dropped or
    // ignored.
    int Requests(const std::string& path) const {
        int count = 0;
        for (const auto& entry : nlohmann::json::parse(sim.Log())) {
            count += entry["path"] == path ? 1 : 0;
        }
        return count;
    }
    // Every answer for the path fails the same way, for the whole test.
    void Fail(const std::string& path, const std::string& entry) {
        // Five equal answers in a row, so that a repeated request meets the same failure.
        std::string entries = entry;
        for (int i = 0; i < 4; ++i) {
            entries += "," + entry;
        }
        sim.Script("{\"" + path + "\": [" + entries + "]}");
    }
    std::vector<std::string> Infos() const { return log.Texts(LogLevel::Log); }

    LogCapture log;
    coretest::DeviceOverride device;
    testsupport::BackendSim sim;
    foundationtest::TempFolder temp;
    // files and store both work inside temp, which is therefore declared before them and destroyed
    // after them.
    platform::storage::Files files{temp.Path()};
    platform::storage::SettingsStore store{temp.Path() / "prefs"};
    // The downloads take real time, so this loop runs on a steady clock and not on a manual one.
    engine::SteadyClock clock;
    engine::Loop loop{clock};
    // Takes the emulator's base URL and keeps a reference to loop, so both have to exist before
    // it.
    L10nApp app{loop, sim.BaseUrl() + "/static/"};
    std::vector<std::string> breadcrumbs;
    std::vector<std::string> localeChanges;
};

TEST_F(LocalizationIntegrationTest, LoadsBothFilesAndKeepsTheirExactText) {
    LocalizationManager& manager = app.Load();
    ASSERT_TRUE(Finish(manager.LoadAsync()));

    EXPECT_EQ(manager.CurrentLocaleLong(), "de_DE");
    EXPECT_TRUE(manager.KeyExists("lobby.server_only"));
    // Two lookups in a row: the mapping turns the slug into the message id "Only on the server",
    // and the catalogue turns that id into the German text.
    EXPECT_EQ(manager.GetTranslatedText("lobby.server_only"), "Nur auf dem Server");
    EXPECT_EQ(manager.GetTranslatedText("lobby.chips", TextReplacement("amount", "5")),
              "Du hast 5 Chips");
    EXPECT_EQ(localeChanges, std::vector<std::string>{"de_DE"});
    // The copies hold the text as it was served, not a version written back from the parsed
    // entries.
    EXPECT_EQ(LocalStorage::LoadText(kMappingCopy), ServedFile(kMappingPath));
    EXPECT_EQ(LocalStorage::LoadText(kGermanCopy), ServedFile(kGermanPath));
    // The order is part of the check: the mapping is read before the PO file is asked for.
    EXPECT_EQ(Infos(),
              (std::vector<std::string>{
                  "Loading textmapping2.ini file from server", "Read server textmapping2.ini file",
                  "Load PO file from server 'de_DE/default.po'", "Parsed PO file"}));

    log.Take();
    // The mapping knows this slug but the catalogue has no entry for its text, so the mapping's
    // text is shown along with a warning. Without a mapping entry the slug would appear between
    // hash marks instead.
    EXPECT_EQ(manager.GetTranslatedText("lobby.untranslated"), "Not in any catalogue");
    EXPECT_EQ(
        log.Texts(LogLevel::Warning),
        std::vector<std::string>{"Text could not be translated "
                                 "'lobby.untranslated=Not in any catalogue'. Using fallback"});

    // A second load in the same run and locale downloads nothing.
    ASSERT_TRUE(Finish(manager.LoadAsync()));
    EXPECT_EQ(Requests(kMappingPath), 1);
    EXPECT_EQ(Requests(kGermanPath), 1);
}

TEST_F(LocalizationIntegrationTest, AnEmptyTranslationShowsTheMessageId) {
    app.userLocale = "en_GB";
    LocalizationManager& manager = app.Load();
    ASSERT_TRUE(Finish(manager.LoadAsync()));
    EXPECT_EQ(manager.GetTranslatedText("lobby.title"), "Welcome to the lobby!");
    EXPECT_EQ(manager.GetTranslatedText("lobby.server_only"), "Only on the server");
    // Takes a message id directly, without the slug lookup, and falls back to the id in the same
    // way.
    EXPECT_EQ(manager.GetLocalizedText("Only on the server"), "Only on the server");
}

TEST_F(LocalizationIntegrationTest, LoadingDataStillLoadsTheMappingAfterAnEarlierPublication) {
    LocalizationManager& manager = app.Load();
    app.userUpdated.Raise();  // the first user-data publication, before "Loading Data"
    EXPECT_EQ(app.assetLocales, std::vector<std::string>{"de-DE"});

    // The publication alone has started the catalogue load but not the mapping. LoadAsync has to
    // add the mapping and wait for the catalogue already on its way, without asking for it twice.
    ASSERT_TRUE(Finish(manager.LoadAsync()));

    EXPECT_EQ(Requests(kMappingPath), 1);
    EXPECT_EQ(Requests(kGermanPath), 1);  // the running catalogue load was awaited
    EXPECT_EQ(manager.GetTranslatedText("lobby.server_only"), "Nur auf dem Server");
    EXPECT_EQ(localeChanges, std::vector<std::string>{"de_DE"});

    // The same locale again changes nothing.
    app.userUpdated.Raise();
    // Gives a needless reload the chance to send its request before the count is checked.
    loop.RunFrames(2);
    EXPECT_EQ(Requests(kGermanPath), 1);
}

struct FailureCase {
    // Becomes the suffix of the test name, where only letters, digits and underscores are allowed.
    const char* name;
    std::string entry;  // the scripted answer of both files
    // What the error lines name after the file; nullptr: some transport error.
    const char* reason;
};

using testsupport::PrintTo;

class DownloadFailureTest : public LocalizationIntegrationTest,
                            public ::testing::WithParamInterface<FailureCase> {};

TEST_P(DownloadFailureTest, UsesTheLastGoodCopiesAndKeepsThem) {
    // The two copies depend on each other: the text in the mapping is the msgid of the catalogue.
    // "Aus der Kopie" can therefore appear only if both copies were used.
    const std::string mappingCopy = "[lobby]\nserver_only = From the copy\n";
    const std::string germanCopy = "msgid \"From the copy\"\nmsgstr \"Aus der Kopie\"\n";
    LocalStorage::SaveAsText(mappingCopy, kMappingCopy, true);
    LocalStorage::SaveAsText(germanCopy, kGermanCopy, true);
    Fail(kMappingPath, GetParam().entry);
    Fail(kGermanPath, GetParam().entry);

    LocalizationManager& manager = app.Load();
    ASSERT_TRUE(Finish(manager.LoadAsync()));

    EXPECT_EQ(manager.GetTranslatedText("lobby.server_only"), "Aus der Kopie");
    // A bad answer must not replace a good copy, not even one that came with status 200.
    EXPECT_EQ(LocalStorage::LoadText(kMappingCopy), mappingCopy);
    EXPECT_EQ(LocalStorage::LoadText(kGermanCopy), germanCopy);
    EXPECT_EQ(localeChanges, std::vector<std::string>{"de_DE"});
    EXPECT_EQ(breadcrumbs, (std::vector<std::string>{"Loading textmapping2.ini file from cache",
                                                     "Loading PO file 'de_DE' from cache"}));
    const auto errors = log.Texts(LogLevel::Error);
    // Stops the test on any other count, because the loop below reads both entries by index.
    ASSERT_EQ(errors.size(), 2u);
    const char* reason = GetParam().reason;
    for (const auto& [line, file] :
         {std::pair{errors[0], "Textmapping file (de_DE) could not be loaded"},
          std::pair{errors[1], "PO file (de_DE) could not be loaded"}}) {
        // An empty reason is still compared in full, so the line has to end right after "could not
        // be loaded". Only a null reason relaxes the check to the beginning of the line.
        if (reason) {
            EXPECT_EQ(line, std::string(file) + reason);
        } else {
            EXPECT_TRUE(line.starts_with(std::string(file) + ": ")) << line;
        }
    }
}

// Status 200 counts as a failure too when the body is empty or has no entries, and the error line
// then gives no reason.
INSTANTIATE_TEST_SUITE_P(
    Cases, DownloadFailureTest,
    ::testing::Values(FailureCase{"server_error", R"({"httpStatus": 500, "body": "oops"})",
                                  ": HTTP 500"},
                      FailureCase{"not_found", R"({"httpStatus": 404, "body": ""})", ": HTTP 404"},
                      FailureCase{"empty_answer", R"({"httpStatus": 200, "body": ""})", ""},
                      FailureCase{"no_entries", R"({"httpStatus": 200, "body": "<html>\n"})", ""},
                      FailureCase{"connection_closed", R"({"drop": "close"})", nullptr}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(LocalizationIntegrationTest, WithoutCopiesTheBuiltInMappingServes) {
    Fail(kMappingPath, R"({"httpStatus": 503, "body": ""})");
    Fail(kGermanPath, R"({"httpStatus": 503, "body": ""})");
    LocalizationManager& manager = app.Load();
    ASSERT_TRUE(Finish(manager.LoadAsync()));

    EXPECT_EQ(log.Texts(LogLevel::Warning), std::vector<std::string>{"Using textMappingFallback"});
    EXPECT_EQ(manager.GetTranslatedText("numbers.G"), "BIL");
    // The built-in mapping has the number words but not this slug, which therefore shows between
    // hash marks.
    EXPECT_EQ(manager.GetTranslatedText("lobby.server_only"), "###lobby.server_only###");
    // No catalogue was loaded, so no change of locale is announced.
    EXPECT_TRUE(localeChanges.empty());
    // The built-in mapping is used but not saved, so it can't later pass for a good download.
    EXPECT_EQ(LocalStorage::LoadText(kMappingCopy), std::nullopt);
    EXPECT_EQ(LocalStorage::LoadText(kGermanCopy), std::nullopt);
}

TEST_F(LocalizationIntegrationTest, ADamagedCopyIsReadAsValidText) {
    // A lone continuation byte, a truncated sequence, an overlong "/" and a surrogate.
    LocalStorage::SaveAsText(
        "[lobby]\nserver_only = a\x80"
        "b\xE2\x82 c\xC0\xAF d\xED\xA0\x80\n",
        kMappingCopy, true);
    Fail(kMappingPath, R"({"httpStatus": 500, "body": ""})");
    LocalizationManager& manager = app.Load();
    ASSERT_TRUE(Finish(manager.LoadAsync()));
    // U+FFFD, the Unicode replacement character, in UTF-8.
    const std::string bad = "\xEF\xBF\xBD";
    // Each invalid byte gets its own replacement character: one for 80, two for E2 82, two for C0
    // AF and three for ED A0 80, eight in all. The letters and blanks between them survive.
    EXPECT_EQ(manager.GetLocalizedText(manager.GetTranslatedText("lobby.server_only")),
              "a" + bad + "b" + bad + bad + " c" + bad + bad + " d" + bad + bad + bad);
}

TEST_F(LocalizationIntegrationTest, TheDeviceLocaleLoadIgnoresTheSupportedList) {
    device.SetLocale("de_DE");
    app.supported = std::vector<std::string>{"en_GB"};
    LocalizationManager& manager = app.Load();
    ASSERT_TRUE(Finish(manager.LoadDeviceLocaleAsync()));
    EXPECT_EQ(manager.CurrentLocaleLong(), "de_DE");
    EXPECT_EQ(manager.GetTranslatedText("lobby.title"), "Willkommen!");
    // The user's locale is de_DE as well, but LocaleLong keeps to the supported list and answers
    // en_GB, while the load above went by the device alone.
    EXPECT_EQ(manager.LocaleLong(), "en_GB");
}

TEST_F(LocalizationIntegrationTest, ALateCatalogueOfAnEarlierLocaleDoesNotWin) {
    nlohmann::json script;
    // The delay makes the German file, which is asked for first, arrive after the English one.
    script[kGermanPath] = {{{"delayMs", 400}, {"body", ServedFile(kGermanPath)}}};
    sim.Script(script.dump());
    LocalizationManager& manager = app.Load();
    app.userUpdated.Raise();  // de_DE, slow
    app.userLocale = "en_GB";
    app.userUpdated.Raise();  // en_GB, quick

    ASSERT_TRUE(loop.RunUntil([&] { return Requests(kGermanPath) == 1; }, 10.0));
    // This log line is the sign that the late file has arrived and been set aside. Checking any
    // sooner could pass before the two loads had met.
    ASSERT_TRUE(loop.RunUntil(
        [&] {
            for (const auto& line : Infos()) {
                if (line.starts_with("Ignoring PO file 'de_DE'")) {
                    return true;
                }
            }
            return false;
        },
        10.0));

    EXPECT_EQ(localeChanges, std::vector<std::string>{"en_GB"});
    EXPECT_EQ(manager.GetLocalizedText("Welcome!"), "Welcome to the lobby!");
    // The asset locale follows each publication, whether or not the catalogue for it is ever
    // applied.
    EXPECT_EQ(app.assetLocales, (std::vector<std::string>{"de-DE", "en-GB"}));
    // The good download is still kept for its locale.
    EXPECT_EQ(LocalStorage::LoadText(kGermanCopy), ServedFile(kGermanPath));
}

TEST_F(LocalizationIntegrationTest, APoFileIsFetchedOncePerRunEvenWhenThatFetchFailed) {
    Fail(kGermanPath, R"({"drop": "close"})");
    LocalizationManager& manager = app.Load();
    app.userUpdated.Raise();  // de_DE: the catalogue load starts here
    // Waits until the first fetch has reached the server, so that LoadAsync meets a load that has
    // already used up its one request.
    ASSERT_TRUE(loop.RunUntil([&] { return Requests(kGermanPath) == 1; }, 10.0));
    ASSERT_TRUE(Finish(manager.LoadAsync()));
    // Keeps the loop going a little longer, so that a late second request would still show in the
    // counts.
    loop.RunFor(0.5);
    EXPECT_EQ(Requests(kGermanPath), 1);
    EXPECT_EQ(Requests(kMappingPath), 1);
}

TEST_F(LocalizationIntegrationTest, AReloadDuringADownloadEndsTheLoadQuietly) {
    sim.Script(std::string(R"({")") + kMappingPath + R"(": [{"delayMs": 300}]})");
    LocalizationManager& manager = app.Load();
    // The task is kept apart from the manager, which must not be used after Unload; the task is
    // what remains to be checked.
    engine::Task<void> load = manager.LoadAsync();
    // Makes sure that the request is under way, so that the unload falls within the 300 ms before
    // the answer.
    ASSERT_TRUE(loop.RunUntil([&] { return Requests(kMappingPath) == 1; }, 10.0));
    app.Unload();

    ASSERT_TRUE(loop.RunUntil([&] { return load.IsCompleted(); }, 5.0));
    EXPECT_FALSE(load.IsFaulted());
    // The PO file is normally asked for once the mapping has been read. A load that carried on
    // after the unload would send that request in this half second.
    loop.RunFor(0.5);
    EXPECT_EQ(Requests(kGermanPath), 0);
    EXPECT_TRUE(log.Texts(LogLevel::Error).empty());
}

}  // namespace
