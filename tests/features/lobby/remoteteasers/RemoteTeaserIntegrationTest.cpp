// The remote teasers against the backend emulator: the heartbeat's running event registers its
// two rotation teasers and its lobby teaser, a rotation teaser's view shows the picture from
// the emulator's CDN, and a later heartbeat without the event removes them all.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/StartUpFixture.h"
#include "core/app/Session.h"
#include "core/feature/Teaser.h"
#include "core/feature/TeaserManager.h"
#include "features/lobby/remoteteasers/DynamicRemoteTeaserable.h"
#include "features/lobby/remoteteasers/RemoteImageTeaser.h"
#include "features/lobby/remoteteasers/RemoteTeaserFeature.h"
#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
#include "ui/RemoteImage.h"

namespace remoteteaserintegration {
namespace {

using core::feature::TeaserManager;
using core::feature::TeaserType;
using features::lobby::RemoteTeaser::DynamicRemoteTeaserable;
using features::lobby::RemoteTeaser::RemoteImageTeaser;
using RemoteTeasers = features::lobby::RemoteTeaser::Feature;

constexpr const char* EventSlug = "remote-teasers-spring";

// The assets of the registered remote teasers of a kind, in registration order.
std::vector<std::string> RemoteAssets(TeaserType type) {
    std::vector<std::string> assets;
    auto* manager = TeaserManager::Running();
    if (!manager) {
        return assets;
    }
    for (const auto& teaser : manager->GetTeaser(type)) {
        if (auto* remote = dynamic_cast<DynamicRemoteTeaserable*>(teaser->AssociatedTeaserable())) {
            assets.push_back(remote->Config()->Asset.value_or(""));
        }
    }
    return assets;
}

class RemoteTeaserIntegrationTest : public apptest::StartUpTest {
protected:
    // One more heartbeat, answered and handed on.
    void Heartbeat() {
        const std::size_t before = CountLogs("Teaser found: ");
        const std::size_t heartbeats = CountRequests("/heartbeat");
        App()->Session()->Reload(true);
        ASSERT_TRUE(
            RunUntil([heartbeats, this] { return CountRequests("/heartbeat") > heartbeats; }));
        ASSERT_TRUE(RunUntil([before, this] {
            return CountLogs("Teaser found: ") > before || CountLogs("Remove Obsolete Teaser") > 0;
        }));
    }
};

TEST_F(RemoteTeaserIntegrationTest, HeartbeatTeasersComeAndGoWithTheirEvent) {
    // The community event's own rotation teaser would stand in the banner beside them.
    sim.Post("/__sim/events", R"({"ended": ["community-spring"]})");
    Boot();
    ASSERT_TRUE(RunUntil(&Started)) << ::testing::PrintToString(player);
    ASSERT_TRUE(RunUntil([] { return RemoteAssets(TeaserType::Rotation).size() == 2; }));
    EXPECT_EQ(RemoteAssets(TeaserType::Rotation),
              (std::vector<std::string>{"teasers/spring-slots/bg_{locale}.png",
                                        "teasers/club-week/bg_{locale}.png"}));
    EXPECT_EQ(RemoteAssets(TeaserType::Lobby),
              (std::vector<std::string>{"teasers/golden-hour/bg_{locale}.png"}));
    ASSERT_NE(RemoteTeasers::Instance(), nullptr);
    EXPECT_EQ(RemoteTeasers::Instance()->DynamicRemoteTeaserables().size(), 3u);

    // The banner's view as a list loads it: the generic template, its picture from the CDN.
    auto rotation = TeaserManager::Running()->GetTeaser(TeaserType::Rotation);
    ASSERT_EQ(rotation.size(), 2u);
    platform::engine::Ref<platform::engine::Object> view;
    rotation[0]->Load([&view](platform::engine::Object& loaded) { view = &loaded; });
    ASSERT_TRUE(RunUntil([&view] { return static_cast<bool>(view); }));
    auto* component = view->GetComponent<RemoteImageTeaser>();
    ASSERT_NE(component, nullptr);
    EXPECT_EQ(component->teaserAction, "start_game");
    ASSERT_TRUE(RunUntil([component] {
        auto* image = component->remoteImage.Get();
        return image && image->IsLoaded();
    }));
    EXPECT_EQ(component->remoteImage->Url(), "teasers/spring-slots/bg_en.png");
    EXPECT_FALSE(component->spinner);

    // The same event again keeps every teaserable, and so the loaded view.
    Heartbeat();
    EXPECT_FALSE(rotation[0]->IsRemoved());
    EXPECT_EQ(CountLogs("Remove updated Teaser"), 0u);
    EXPECT_EQ(RemoteTeasers::Instance()->DynamicRemoteTeaserables().size(), 3u);

    sim.Post("/__sim/events",
             std::string(R"({"ended": ["community-spring", ")") + EventSlug + R"("]})");
    Heartbeat();
    EXPECT_TRUE(RunUntil([] {
        return RemoteTeasers::Instance()->DynamicRemoteTeaserables().empty() &&
               RemoteAssets(TeaserType::Rotation).empty() &&
               RemoteAssets(TeaserType::Lobby).empty();
    }));
    EXPECT_TRUE(rotation[0]->IsRemoved());
    EXPECT_EQ(CountLogs("Remove Obsolete Teaser: teasers/club-week/bg_{locale}.png@Rotation"), 1u);
    if (view) {
        platform::engine::Object::Destroy(*view);
    }
}

}  // namespace
}  // namespace remoteteaserintegration
