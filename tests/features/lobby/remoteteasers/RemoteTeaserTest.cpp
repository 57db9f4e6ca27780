// The remote teasers across successive heartbeats: teaserables made, kept, replaced and
// removed as the descriptions come, repeat, change and go; the kinds and view addresses a
// description gives; teaser data and descriptions that cannot be read; full-screen images
// shown once after their pictures preloaded; and the generic remote-image view.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/feature/FeatureFixture.h"
#include "core/feature/RemoteTeaserConfig.h"
#include "core/feature/TeaserActionsManager.h"
#include "core/scenes/ScenesManager.h"
#include "features/lobby/remoteteasers/DynamicRemoteTeaserable.h"
#include "features/lobby/remoteteasers/RemoteImageFullscreenTeaserScene.h"
#include "features/lobby/remoteteasers/RemoteImageTeaser.h"
#include "features/lobby/remoteteasers/RemoteTeaserFeature.h"
#include "foundation/Log.h"
#include "foundation/UnixTime.h"
#include "foundation/assets/AssetManager.h"
#include "foundation/extensions/TypedReads.h"
#include "foundation/json/JsonMapping.h"
#include "foundation/json/JsonValue.h"
#include "platform/content/Texture.h"
#include "platform/device/locale/CultureInfo.h"
#include "platform/ui/PointerEventData.h"
#include "ui/DefaultButton.h"
#include "ui/RemoteImage.h"

namespace featuretest {
namespace {

using core::feature::RemoteTeaserConfig;
using core::scenes::ScenesManager;
using features::lobby::RemoteTeaser::DynamicRemoteTeaserable;
using features::lobby::RemoteTeaser::RemoteImageFullscreenTeaserScene;
using features::lobby::RemoteTeaser::RemoteImageTeaser;
using RemoteTeasers = features::lobby::RemoteTeaser::Feature;
using LogLevel = platform::engine::LogLevel;
using TexturePtr = ui::RemoteImageServices::TexturePtr;

// The buffer holds 16 * 16 * 4 = 1024 bytes, four for each pixel, each 255. Passing this to Answer
// stands for a successful load; a null pointer stands for a failed one.
TexturePtr Picture() {
    return std::make_shared<platform::content::Texture>("picture", 16, 16,
                                                        std::vector<std::uint8_t>(16 * 16 * 4, 255),
                                                        platform::content::ImageFormat::Png);
}

// An event whose teaser data is the text given.
EventConfigResponseData Event(std::string slug, std::string teasers, std::int32_t end = 5000) {
    EventConfigResponseData config(std::move(slug), "promo");
    // The start is fixed and the end defaults to 5000, so a test that cares about the end passes
    // its own, as the one using 7200 does.
    config.Start = 1000;
    config.End = end;
    config.TeaserDataAsJson = std::move(teasers);
    config.OutputDataAsJson = "{}";
    config.SettingsDataAsJson = "{}";
    return config;
}

// Runs the feature on heartbeats made by hand, with image loading replaced by a recorder. Nothing
// loads by itself: a request waits in loads until the test calls Answer with its index, which lets
// a test choose the order of arrival and which pictures fail.
class RemoteTeaserTest : public FeatureTest {
protected:
    RemoteTeaserTest() {
        foundation::LogSettings settings;
        // Both channels are needed: the feature's own lines come on teasersystem, while the view's
        // warning about a missing asset comes on eventsystem.
        settings.tags = {"teasersystem", "eventsystem"};
        foundation::Log::SetLogSettings(settings);
        foundation::Log::SetLogTags(
            {foundation::LogTag{"teasersystem"}, foundation::LogTag{"eventsystem"}});
        // Queued overlays wait in the queue, where the test reads them.
        core::scenes::ScenesServices scenesServices;
        scenesServices.isStarted = [] { return false; };
        // Handled exceptions are only counted here, so a test can check that bad data was reported
        // without the heartbeat being cut short.
        scenesServices.reportHandledException = [this](std::exception_ptr) { ++reports; };
        ScenesManager::SetServices(std::move(scenesServices));
        scenes = &root->AddComponent<ScenesManager>();
        ui::RemoteImageServices images;
        // Keeps the callback instead of calling it, so the picture stays pending until Answer.
        // Requests are appended, which makes the index passed to Answer the order in which they
        // were made.
        images.load = [this](std::string address, std::function<void(TexturePtr)> done) {
            loads.emplace_back(std::move(address), std::move(done));
        };
        ui::RemoteImage::SetServices(std::move(images));
        feature = &AddFeature<RemoteTeasers>("RemoteTeaser", "remote-teaser");
        StartUp(*feature);
        // Drops what start-up logged, so that the first call of Lines returns only what the first
        // heartbeat wrote.
        log.Take();
    }
    // The services are static and the functions set in the constructor capture this fixture. They
    // are replaced by empty ones here so that nothing can call into it once it is gone.
    ~RemoteTeaserTest() override {
        ui::RemoteImage::SetServices({});
        ScenesManager::SetServices({});
    }

    // One heartbeat, then the frame that destroys what it dropped.
    void Handle(std::vector<EventConfigResponseData> events) {
        Beat(std::move(events));
        loop.RunFrames(1);
    }
    // The ids come in the table's own iteration order, and tests compare them as a list, so
    // expected ids must be written in that order.
    std::vector<std::string> Ids() const {
        std::vector<std::string> ids;
        for (const auto& [id, teaserable] : feature->DynamicRemoteTeaserables()) {
            ids.push_back(id);
        }
        return ids;
    }
    // Gives null for an id that is not in the table. The raw pointer serves to compare identity
    // between heartbeats; it does not keep the teaserable alive.
    DynamicRemoteTeaserable* Held(const std::string& id) const {
        const auto& table = feature->DynamicRemoteTeaserables();
        auto it = table.find(id);
        return it == table.end() ? nullptr : it->second.Get();
    }
    // The log lines of this step, without the channel prefix's decoration.
    std::vector<std::string> Lines() {
        // Taking the log also empties it, so each call returns only the lines written since the
        // one before. The channel name in brackets is part of the text, which is why expectations
        // are built with Line.
        std::vector<std::string> texts;
        for (const auto& line : log.Take()) {
            texts.push_back(line.text);
        }
        return texts;
    }
    // Completes one recorded load and runs a frame for what follows from it. The callback is moved
    // out first because it may start another load, which would grow the vector and move its
    // entries while the callback runs. The entry itself stays, so later indices keep their
    // meaning, but each index can be answered only once.
    void Answer(std::size_t index, TexturePtr texture) {
        auto done = std::move(loads.at(index).second);
        done(std::move(texture));
        loop.RunFrames(1);
    }
    // Lists answered requests as well as pending ones, since Answer leaves its entry in place. A
    // repeated address therefore means that the picture was requested again.
    std::vector<std::string> LoadAddresses() const {
        std::vector<std::string> addresses;
        for (const auto& [address, done] : loads) {
            addresses.push_back(address);
        }
        return addresses;
    }

    RemoteTeasers* feature = nullptr;
    ScenesManager* scenes = nullptr;
    int reports = 0;
    // Address and completion callback of each request, in request order.
    std::vector<std::pair<std::string, std::function<void(TexturePtr)>>> loads;
};

std::string Line(const std::string& text) {
    return "[teasersystem] " + text;
}

// One heartbeat and the state expected right after it. The cases form a sequence: each starts from
// the table the previous one left, so moving or removing one changes what the next must expect.
struct BeatCase {
    const char* label;
    std::vector<EventConfigResponseData> events;
    // The complete table after the heartbeat. The registered teasers and the child objects are
    // counted against it too, so leftovers also fail.
    std::vector<std::string> ids;
    // Ids whose teaserable must be the one of the step before.
    std::vector<std::string> kept;
    // Compared as a whole and in order, so an extra, missing or moved log line fails the case.
    std::vector<std::string> lines;
};

TEST_F(RemoteTeaserTest, SuccessiveHeartbeatsAddKeepReplaceAndRemoveTeaserables) {
    const std::string a = R"({"Asset": "a.png", "Prefab": "RemoteImage", "Priority": 1})";
    const std::string b = R"({"Asset": "b.png", "Prefab": "RemoteImage", "Priority": 2})";
    // Has the same asset as b, and so the same id b.png@Lobby, but another priority. This is what
    // separates a changed description from a new one.
    const std::string b5 = R"({"Asset": "b.png", "Prefab": "RemoteImage", "Priority": 5})";
    // Shares its id with a. Once deactivated it is not even logged as found, and the teaserable
    // held under that id is removed as obsolete.
    const std::string offA = R"({"Asset": "a.png", "Deactivated": true})";
    // The expected lines show two phases: first the descriptions of all events are collected, then
    // the table is adjusted. With priority 2 changed to 5, both assets are found, b.png@Lobby is
    // removed and created again, and a.png@Lobby stays untouched. When a.png comes three times
    // over two events, the first is kept, two are logged as duplicates, and b.png goes because
    // nobody describes it any more.
    const BeatCase beats[] = {
        {"two assets",
         {Event("spring", R"({"_lobbyteaser": [)" + a + "," + b + "]}")},
         {"a.png@Lobby", "b.png@Lobby"},
         {},
         {Line("Teaser found: a.png@Lobby in spring "),
          Line("Teaser found: b.png@Lobby in spring "), Line("Teaser Created: a.png@Lobby"),
          Line("Teaser Created: b.png@Lobby")}},
        {"repeated",
         {Event("spring", R"({"_lobbyteaser": [)" + a + "," + b + "]}")},
         {"a.png@Lobby", "b.png@Lobby"},
         {"a.png@Lobby", "b.png@Lobby"},
         {Line("Teaser found: a.png@Lobby in spring "),
          Line("Teaser found: b.png@Lobby in spring ")}},
        {"changed priority",
         {Event("spring", R"({"_lobbyteaser": [)" + a + "," + b5 + "]}")},
         {"a.png@Lobby", "b.png@Lobby"},
         {"a.png@Lobby"},
         {Line("Teaser found: a.png@Lobby in spring "),
          Line("Teaser found: b.png@Lobby in spring "), Line("Remove updated Teaser: b.png@Lobby"),
          Line("Teaser Created: b.png@Lobby")}},
        {"same asset twice, across events the first wins",
         {Event("spring", R"({"_lobbyteaser": [)" + a + "," + a + "]}"),
          Event("summer", R"({"_lobbyteaser": )" + a + "}")},
         {"a.png@Lobby"},
         {"a.png@Lobby"},
         {Line("Teaser found: a.png@Lobby in spring "),
          Line("Invalid or duplicated Teaser (a.png@Lobby) in spring"),
          Line("Invalid or duplicated Teaser (a.png@Lobby) in summer"),
          Line("Remove Obsolete Teaser: b.png@Lobby")}},
        {"deactivated",
         {Event("spring", R"({"_lobbyteaser": )" + offA + "}")},
         {},
         {},
         {Line("Remove Obsolete Teaser: a.png@Lobby")}},
        {"again, then the event ends",
         {Event("spring", R"({"_rotationteaser": )" + a + "}")},
         {"a.png@Rotation"},
         {},
         {Line("Teaser found: a.png@Rotation in spring "), Line("Teaser Created: a.png@Rotation")}},
        {"ended", {}, {}, {}, {Line("Remove Obsolete Teaser: a.png@Rotation")}},
    };
    // Addresses from the previous heartbeat, only compared and never followed, because the objects
    // may be destroyed by now. A replaced id is not checked for a different address, which a new
    // object could happen to reuse; the log lines show the replacement instead.
    std::map<std::string, DynamicRemoteTeaserable*> before;
    for (const auto& beat : beats) {
        SCOPED_TRACE(beat.label);
        Handle(beat.events);
        EXPECT_EQ(Lines(), beat.lines);
        EXPECT_EQ(Ids(), beat.ids);
        for (const auto& id : beat.kept) {
            EXPECT_EQ(Held(id), before[id]) << id;
        }
        std::size_t registered = 0;
        for (const auto& id : beat.ids) {
            ASSERT_NE(Held(id), nullptr) << id;
            EXPECT_TRUE(teasers->IsRegistered(*Held(id))) << id;
            EXPECT_EQ(Held(id)->GetObject().Name(), id);
            EXPECT_EQ(Held(id)->GetObject().Parent(), &feature->GetObject());
            ++registered;
        }
        // These beats use only the lobby and rotation kinds, and each teaserable offers one
        // teaser, so the two lists together must match the ids. A teaser left registered after its
        // teaserable was dropped would make the sum too large.
        EXPECT_EQ(teasers->GetTeaser(TeaserType::Lobby).size() +
                      teasers->GetTeaser(TeaserType::Rotation).size(),
                  registered);
        // Each teaserable lives on its own child of the feature's object. The count is right only
        // because Handle ran a frame after the heartbeat, in which dropped objects are destroyed.
        EXPECT_EQ(feature->GetObject().Children().size(), beat.ids.size());
        // Rebuilt from scratch, so that an id last seen two heartbeats ago cannot pass as kept.
        before.clear();
        for (const auto& id : beat.ids) {
            before[id] = Held(id);
        }
    }
}

TEST_F(RemoteTeaserTest, ChangedPriorityReachesTheListsTeaser) {
    Handle({Event("spring", R"({"_lobbyteaser": {"Asset": "a.png", "Priority": 2}})")});
    auto lobby = teasers->GetTeaser(TeaserType::Lobby);
    ASSERT_EQ(lobby.size(), 1u);
    EXPECT_EQ(lobby[0]->Priority(), 2);
    Handle({Event("spring", R"({"_lobbyteaser": {"Asset": "a.png", "Priority": 7}})")});
    // The list still holds the teaser of the first heartbeat, which lets its removal be seen by
    // someone who kept it. Only the fetch below brings in the replacement, with priority 7 instead
    // of 2.
    EXPECT_TRUE(lobby[0]->IsRemoved());
    lobby = teasers->GetTeaser(TeaserType::Lobby);
    ASSERT_EQ(lobby.size(), 1u);
    EXPECT_EQ(lobby[0]->Priority(), 7);
}

struct KindCase {
    const char* key;
    const char* description;
    TeaserType type;
    // The one teaser's view address; none: no list teaser at all.
    std::optional<std::string> address;
    // A description without a priority gets 100. The value is not looked at when there is no
    // address, as in the full-screen row.
    int priority;
};

// The generic view is chosen by "RemoteImage" in either letter case or by "1", and its address
// depends on the kind. Other prefab names serve as the address themselves, except that
// "CustomTeaser" in the lobby takes its address from Source: the same description gives
// "promo/Card" there but plain "CustomTeaser" as a big teaser.
TEST_F(RemoteTeaserTest, KeysGiveKindsAndPrefabsGiveViewAddresses) {
    const KindCase cases[] = {
        {"_rotationteaser", R"({"Asset": "r", "Prefab": "RemoteImage"})", TeaserType::Rotation,
         "teaser/Rotation Event Remote Image", 100},
        {"_lobbyteaser", R"({"Asset": "l", "Prefab": "remoteimage", "Priority": 3})",
         TeaserType::Lobby, "teaser/Lobby Event Remote Image", 3},
        {"_barteaser", R"({"Asset": "b", "Prefab": "1"})", TeaserType::Bar,
         "teaser/Bar Event Remote Image", 100},
        {"_featureteaser", R"({"Asset": "f", "Prefab": "RemoteImage"})", TeaserType::Feature,
         "teaser/Feature Event Remote Image", 100},
        {"_bigteaser", R"({"Asset": "g", "Prefab": "RemoteImage"})", TeaserType::Big,
         "teaser/Big Event Remote Image", 100},
        {"_tabrightteaser", R"({"Asset": "t", "Prefab": "RemoteImage"})", TeaserType::TabRight,
         "teaser/Remote Image Event TabRight", 100},
        {"_lobbyteaser", R"({"Asset": "c", "Prefab": "CustomTeaser", "Source": "promo/Card"})",
         TeaserType::Lobby, "promo/Card", 100},
        {"_bigteaser", R"({"Asset": "c", "Prefab": "CustomTeaser", "Source": "promo/Card"})",
         TeaserType::Big, "CustomTeaser", 100},
        {"_barteaser", R"({"Asset": "c", "Prefab": "promo/BarView"})", TeaserType::Bar,
         "promo/BarView", 100},
        {"_fullscreenteaser", R"({"Asset": "s", "Prefab": "RemoteImage"})", TeaserType::Fullscreen,
         std::nullopt, 0},
    };
    // Every kind in this list is queried for each row, so a teaser that also turned up under a
    // wrong kind would fail. Game and Tab have no row and must stay empty throughout.
    const TeaserType listed[] = {TeaserType::Rotation, TeaserType::Lobby, TeaserType::Bar,
                                 TeaserType::Feature,  TeaserType::Big,   TeaserType::TabRight,
                                 TeaserType::Game,     TeaserType::Tab,   TeaserType::Fullscreen};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " " + c.description);
        Handle({Event("spring", std::string(R"({")") + c.key + R"(": )" + c.description + "}")});
        ASSERT_EQ(Ids().size(), 1u);
        auto* teaserable = Held(Ids()[0]);
        ASSERT_NE(teaserable, nullptr);
        EXPECT_EQ(teaserable->Config()->Type, c.type);
        EXPECT_EQ(RemoteTeasers::GetTypeFromTeaserKey(c.key), c.type);
        for (const auto type : listed) {
            auto offered = teasers->GetTeaser(type);
            if (type == c.type && c.address) {
                ASSERT_EQ(offered.size(), 1u);
                EXPECT_EQ(offered[0]->AssetAddress(), *c.address);
                EXPECT_EQ(offered[0]->Priority(), c.priority);
            } else {
                EXPECT_TRUE(offered.empty()) << core::feature::TeaserTypeName(type);
            }
        }
        // A heartbeat without events empties the table, so each row starts clean and Ids holds
        // just its own teaserable.
        Handle({});
    }
    // A key that is not recognised falls back to rotation, even though a Game kind exists.
    EXPECT_EQ(RemoteTeasers::GetTypeFromTeaserKey("_gameteaser"), TeaserType::Rotation);
}

// The end of 7200 differs from the default of Event, which proves that it came from the event.
// With HideCountDown the end time is the first day of year 1 instead, so code reading it must not
// take it for a real end. The slug and type are fixed texts and not those of the event, which is
// called "spring" here.
TEST_F(RemoteTeaserTest, TeaserableIsAnAlwaysOnEventEndingWithItsEvent) {
    Handle({Event("spring",
                  R"({"_lobbyteaser": [{"Asset": "a"}, {"Asset": "h", "HideCountDown": true}]})",
                  7200)});
    auto* shown = Held("a@Lobby");
    auto* hidden = Held("h@Lobby");
    ASSERT_TRUE(shown && hidden);
    EXPECT_EQ(shown->EventEndTime(), foundation::UnixTime::ToDateTime(7200).ToLocalTime());
    EXPECT_EQ(hidden->EventEndTime(), foundation::DateTime::FromCalendar(
                                          1, 1, 1, 0, 0, 0, foundation::DateTimeKind::Local));
    EXPECT_EQ(shown->EventSlug(), "dynamic remote teaser event");
    EXPECT_EQ(shown->EventType(), "dynamic");
    EXPECT_TRUE(shown->OutputData().IsObject());
    EXPECT_EQ(shown->FeatureName(), "dynamic_remote");
    EXPECT_TRUE(shown->IsActive() && shown->IsUnlocked() && shown->IsEnabled());
    // Being active, unlocked and enabled does not mean there is a main scene: asking for one
    // throws.
    EXPECT_THROW(shown->OpenMainScene(""), std::logic_error);
}

// Data that is a JSON string or a filled array is logged and skipped, while an empty array passes
// silently. Within "spring", the number 5 cannot be parsed and the entry without an asset gets the
// id "@Lobby" and is refused, yet "a" is still created. The value true under the bar key leaves no
// line and no teaser.
TEST_F(RemoteTeaserTest, UnreadableDataIsSkippedAndTheRestGoesOn) {
    int otherListener = 0;
    // Subscribes to the same heartbeat as the feature, to show that unreadable data does not stop
    // other listeners from being called. The subscription is scoped, so the handle must live
    // through the heartbeat.
    auto other =
        heartbeatReceived.SubscribeScoped([&](const HeartbeatResponse*) { ++otherListener; });
    Handle({Event("broken", R"("teasers")"), Event("listed", "[1, 2]"), Event("empty", "[]"),
            Event("spring", R"({"_lobbyteaser": [{"Asset": "a"}, 5, {"Priority": 1}],
                               "_barteaser": true})")});
    EXPECT_EQ(Ids(), (std::vector<std::string>{"a@Lobby"}));
    EXPECT_EQ(otherListener, 1);
    EXPECT_EQ(reports, 1);
    const auto lines = Lines();
    EXPECT_EQ(lines, (std::vector<std::string>{
                         Line("Teaser data of broken is not a JSON object; its remote teasers "
                              "are skipped"),
                         Line("Teaser data of listed is not a JSON object; its remote teasers "
                              "are skipped"),
                         Line("Teaser found: a@Lobby in spring "),
                         Line("In spring Remote Teaser (_lobbyteaser) Configuration could not be "
                              "parsed: 5"),
                         Line("Invalid or duplicated Teaser (@Lobby) in spring"),
                         Line("Teaser Created: a@Lobby"),
                     }));
}

// The asset names a folder here: "teasers/spring" becomes bg_en.png and, as there is an action,
// button_en.png inside it. The overlay is queued only when both have arrived.
TEST_F(RemoteTeaserTest, FullscreenImageIsShownOnceAfterItsPicturesPreloaded) {
    const std::string shop =
        R"({"_fullscreenteaser": {"Scene": "remoteimage", "Asset": "teasers/spring",
            "Action": "open_shop", "Param": "chips"}})";
    Handle({Event("spring", shop)});
    EXPECT_EQ(LoadAddresses(), (std::vector<std::string>{"teasers/spring/bg_en.png",
                                                         "teasers/spring/button_en.png"}));
    // The button is answered before the background, so the scene must wait for both pictures and
    // not just for whichever was requested last.
    Answer(1, Picture());
    EXPECT_TRUE(scenes->OverlayQueue().empty()) << "the background is still loading";
    Answer(0, Picture());
    ASSERT_EQ(scenes->OverlayQueue().size(), 1u);
    const auto& item = *scenes->OverlayQueue()[0];
    EXPECT_EQ(item.Address, RemoteImageFullscreenTeaserScene::SceneAddress);
    RemoteTeaserConfig shown;
    ASSERT_TRUE(item.Parameter);
    // The description travels to the scene as the parameter "teaserConfig". Its id is the asset
    // and the kind joined by "@".
    ASSERT_TRUE(
        foundation::ExtensionMethods::TryGetValueAs(*item.Parameter, "teaserConfig", shown));
    EXPECT_EQ(shown.Id(), "teasers/spring@Fullscreen");
    EXPECT_EQ(shown.Param, "chips");

    Handle({Event("spring", shop)});
    EXPECT_EQ(loads.size(), 2u) << "an unchanged description is not shown again";
    EXPECT_EQ(scenes->OverlayQueue().size(), 1u);
}

// Four entries take four paths: with an action two pictures are loaded, without one only the
// background; a custom scene is queued at once under its asset as address; and "video" brings
// neither a load nor an overlay.
TEST_F(RemoteTeaserTest, FullscreenImageWhosePreloadFailsIsNotShown) {
    Handle({Event("spring", R"({"_fullscreenteaser": [
        {"Scene": "remoteimage", "Asset": "teasers/a", "Action": "open_shop"},
        {"Scene": "remoteimage", "Asset": "teasers/b"},
        {"Scene": "customscene", "Asset": "promo/scenes/Spring"},
        {"Scene": "video", "Asset": "teasers/c"}]})")});
    EXPECT_EQ(LoadAddresses(),
              (std::vector<std::string>{"teasers/a/bg_en.png", "teasers/a/button_en.png",
                                        "teasers/b/bg_en.png"}));
    ASSERT_EQ(scenes->OverlayQueue().size(), 1u);
    EXPECT_EQ(scenes->OverlayQueue()[0]->Address, "promo/scenes/Spring");
    log.Take();
    Answer(0, Picture());
    // One missing picture is enough to drop the teaser, even though its background had loaded. The
    // failure stays with "teasers/a": "teasers/b" is still queued after its own picture arrives.
    Answer(1, nullptr);
    Answer(2, Picture());
    EXPECT_EQ(log.Texts(LogLevel::Warning),
              (std::vector<std::string>{
                  "[teasersystem] Fullscreen Teaser (teasers/a@Fullscreen) not shown: "
                  "teasers/a/button_en.png could not be loaded"}));
    ASSERT_EQ(scenes->OverlayQueue().size(), 2u);
    EXPECT_EQ(scenes->OverlayQueue()[1]->Address, RemoteImageFullscreenTeaserScene::SceneAddress);
}

// The generic view over a teaserable of the feature, its parts on child objects.
class RemoteImageViewTest : public RemoteTeaserTest {
protected:
    // Takes a real teaser from the feature by way of a heartbeat, then builds the view around it.
    // The parts are attached before the first frame, and Initialize comes after it, when they are
    // all in place. A description that gives no teaserable makes at(0) throw.
    RemoteImageTeaser& MakeView(const std::string& description) {
        Handle({Event("spring", R"({"_lobbyteaser": )" + description + "}")});
        auto* teaserable = Held(Ids().at(0));
        teaser = teaserable->GetTeaser(TeaserType::Lobby)->at(0);
        auto& view = engine::Object::Create("View", root);
        button = &view.AddComponent<ui::DefaultButton>();
        auto& component = view.AddComponent<RemoteImageTeaser>();
        auto& image = engine::Object::Create("RemoteImage", &view);
        auto& remote = image.AddComponent<ui::RemoteImage>();
        // Set before any frame runs, so that the loads recorded come from Initialize and not from
        // the image waking up.
        remote.loadOnAwake = false;
        component.remoteImage = &remote;
        component.spinner = &engine::Object::Create("Spinner", &view);
        auto& countDown = engine::Object::Create("CountDown", &view);
        component.countDownContent = &countDown;
        loop.RunFrames(1);
        component.Initialize(*teaser);
        loop.RunFrames(1);
        return component;
    }
    void Click() {
        platform::ui::PointerEventData data;
        button->OnPointerClick(data);
        loop.RunFrames(1);
    }

    // Shares ownership of the teaser, so it stays alive while the view works with it, even if the
    // feature drops its teaserable.
    std::shared_ptr<core::Teasers::Teaser> teaser;
    ui::DefaultButton* button = nullptr;
};

// The mark is replaced in the folder as well as in the file name. CountDownPosition becomes the
// vertical position of the countdown's object.
TEST_F(RemoteImageViewTest, LoadsTheLocalisedPictureAndDropsTheSpinner) {
    auto& view =
        MakeView(R"({"Asset": "teasers/{locale}/bg_{locale}.png", "CountDownPosition": 40})");
    EXPECT_EQ(LoadAddresses(), (std::vector<std::string>{"teasers/en/bg_en.png"}));
    EXPECT_FLOAT_EQ(static_cast<float>(view.countDownContent->GetTransform().LocalPosition().y),
                    40);
    Answer(0, Picture());
    EXPECT_FALSE(view.spinner) << "destroyed once the picture arrived";
    EXPECT_FALSE(view.LoadFailed());

    // A change of locale makes the view work out the address anew and load again. The culture
    // "de-DE" contributes only "de".
    foundation::AssetManager::LocaleChanged.Raise(platform::device::CultureInfo::Get("de-DE"));
    loop.RunFrames(1);
    EXPECT_EQ(LoadAddresses().back(), "teasers/de/bg_de.png");
}

// After a failure nothing is retried by itself: the spinner stays and the load count remains one
// until a tap. That tap reloads only because the teaser has no action, and once a picture is there
// further taps load nothing.
TEST_F(RemoteImageViewTest, FailedPictureLoadsAgainOnTheNextTap) {
    auto& view = MakeView(R"({"Asset": "teasers/a.png"})");
    Answer(0, nullptr);
    EXPECT_TRUE(view.spinner) << "kept while nothing loaded";
    EXPECT_TRUE(view.teaserAction.empty());
    ASSERT_EQ(loads.size(), 1u);
    Click();
    EXPECT_EQ(LoadAddresses(), (std::vector<std::string>{"teasers/a.png", "teasers/a.png"}));
    Answer(1, Picture());
    EXPECT_FALSE(view.LoadFailed());
    Click();
    EXPECT_EQ(loads.size(), 2u) << "a loaded picture is not fetched again";
}

// An action takes precedence over the retry: even with a failed picture, the tap opens the popup
// and the load count stays at one.
TEST_F(RemoteImageViewTest, TapRunsTheDescribedActionInsteadOfReloading) {
    std::vector<std::string> popups;
    core::feature::TeaserActionServices actions;
    actions.showPopupScene = [&](const std::string& address) { popups.push_back(address); };
    core::feature::TeaserActionsManager::SetServices(std::move(actions));
    auto& view = MakeView(
        R"({"Asset": "teasers/a.png", "Action": "open_popup_scene", "Param": "promo/Spring"})");
    EXPECT_EQ(view.teaserAction, "open_popup_scene");
    EXPECT_EQ(view.teaserParam, "promo/Spring");
    Answer(0, nullptr);
    Click();
    EXPECT_EQ(popups, (std::vector<std::string>{"promo/Spring"}));
    EXPECT_EQ(loads.size(), 1u);
    // The static services hold a function that refers to the local popups, so they must be cleared
    // before the test returns.
    core::feature::TeaserActionsManager::SetServices({});
}

// An asset that is present but empty still yields a teaserable, or MakeView would throw, unlike an
// entry with no asset at all, which the feature refuses. The view then warns and requests nothing.
TEST_F(RemoteImageViewTest, EmptyAssetLeavesTheViewEmpty) {
    MakeView(R"({"Asset": ""})");
    EXPECT_TRUE(loads.empty());
    EXPECT_EQ(log.Texts(LogLevel::Warning),
              (std::vector<std::string>{
                  "[eventsystem] Remote Image Teaser initializing is missing Asset Url!"}));
}

// Makes Initialize callable from the tests, which hand the scene its parameter directly instead of
// going through the overlay queue.
class TestFullscreenScene : public RemoteImageFullscreenTeaserScene {
public:
    using RemoteImageFullscreenTeaserScene::Initialize;
};

// The full-screen scene's parts on child objects of one root.
class FullscreenSceneTest : public RemoteTeaserTest {
protected:
    TestFullscreenScene& MakeScene() {
        auto& object = engine::Object::Create("Fullscreen", root);
        auto& scene = object.AddComponent<TestFullscreenScene>();
        auto image = [&object](const char* name) {
            auto& remote = engine::Object::Create(name, &object).AddComponent<ui::RemoteImage>();
            remote.loadOnAwake = false;
            return &remote;
        };
        scene.background = image("Background");
        scene.buttonImage = image("Button");
        // The button sits on the same object as its picture, so hiding that object hides both.
        scene.button = &scene.buttonImage->GetObject().AddComponent<ui::DefaultButton>();
        loop.RunFrames(1);
        return scene;
    }
    // Wraps the parsed description under "teaserConfig", the same key the feature uses when it
    // queues the scene.
    static foundation::SceneParameter With(const std::string& description) {
        auto config = foundation::json::Read<RemoteTeaserConfig>(
            foundation::json::Value::Parse(description), "test");
        return foundation::SceneParameter("teaserConfig", config);
    }
};

TEST_F(FullscreenSceneTest, ShowsTheBackgroundAndTheActionsButton) {
    std::vector<std::string> popups;
    core::feature::TeaserActionServices actions;
    actions.showPopupScene = [&](const std::string& address) { popups.push_back(address); };
    core::feature::TeaserActionsManager::SetServices(std::move(actions));
    auto& scene = MakeScene();
    scene.Initialize(With(
        R"({"Asset": "teasers/spring", "Action": "open_popup_scene", "Param": "promo/Spring"})"));
    EXPECT_EQ(LoadAddresses(), (std::vector<std::string>{"teasers/spring/bg_en.png",
                                                         "teasers/spring/button_en.png"}));
    EXPECT_TRUE(scene.button->GetObject().ActiveSelf());
    scene.RunAction();
    EXPECT_EQ(popups, (std::vector<std::string>{"promo/Spring"}));
    core::feature::TeaserActionsManager::SetServices({});
}

// Without an action there is nothing for the button to do, so its picture is not requested and its
// object is switched off.
TEST_F(FullscreenSceneTest, WithoutActionTheButtonIsHiddenAndWithoutConfigNothingLoads) {
    auto& plain = MakeScene();
    plain.Initialize(With(R"({"Asset": "teasers/spring"})"));
    EXPECT_EQ(LoadAddresses(), (std::vector<std::string>{"teasers/spring/bg_en.png"}));
    EXPECT_FALSE(plain.button->GetObject().ActiveSelf());
    // Forgets the first scene's request, so that the check below counts only what the second scene
    // loads.
    loads.clear();
    auto& empty = MakeScene();
    // The parameter exists but lacks the key the scene looks for. Nothing is loaded, and the
    // button stays active as it was created, unlike in the case with a description but no action.
    empty.Initialize(foundation::SceneParameter("other", 1));
    EXPECT_TRUE(loads.empty());
    EXPECT_TRUE(empty.button->GetObject().ActiveSelf());
}

TEST(RemoteImageTeaserAddress, EveryLocaleMarkIsReplaced) {
    EXPECT_EQ(RemoteImageTeaser::WithLocale("a/{locale}/b_{locale}.png", "de"), "a/de/b_de.png");
    EXPECT_EQ(RemoteImageTeaser::WithLocale("plain.png", "de"), "plain.png");
    // The inserted text is not searched again. Otherwise a replacement that contains the mark
    // itself would be replaced without end.
    EXPECT_EQ(RemoteImageTeaser::WithLocale("{locale}", "{locale}"), "{locale}");
}

}  // namespace
}  // namespace featuretest
