/*
 * Follows one teaser's view from the load request to the moment it is shown, or destroyed if it is
 * no longer wanted. The fixture replaces the static view loader with one that records the address
 * and queues the callback, so a test can remove or drop the teaser while the load is still open.
 * Complete then answers the oldest request and reports whether the view survived.
 */
#include <string>
#include <vector>

#include "core/feature/FeatureFixture.h"

namespace featuretest {
namespace {

using Shop = Sample<1>;
using core::Teasers::Teaser;

class TeaserLoadTest : public FeatureTest {
protected:
    TeaserLoadTest() : shop(AddFeature<Shop>("shop")) {
        // Nothing is answered here; the callback waits in pending until Complete runs it.
        Teaser::SetViewLoader([this](const std::string& address, auto done) {
            addresses.push_back(address);
            pending.push_back(std::move(done));
        });
        Teaser::SetViewInitializer(
            [this](engine::Object& view, Teaser&) { initialized.push_back(view.Name()); });
        teasers->Add(shop);
        teaser = shop.CreateTeaser(TeaserType::Lobby, "shop/teasers/Lobby");
    }
    // Both hooks are static and capture this fixture, so they must be emptied before it is
    // destroyed.
    ~TeaserLoadTest() override {
        Teaser::SetViewLoader({});
        Teaser::SetViewInitializer({});
    }

    // Completes the pending load with a new object, or with none.
    engine::Ref<engine::Object> Complete(bool withObject, bool hadErrors) {
        engine::Object* view = withObject ? &engine::Object::Create("view", root) : nullptr;
        // Taken before the callback runs, since the callback may destroy the view. The reference
        // then tests false, while the raw pointer would dangle.
        engine::Ref<engine::Object> ref(view);
        // Needs an open request, as front on an empty vector is undefined. The callback is moved
        // out and erased first, so a load started from inside it could not disturb the one
        // running.
        auto done = std::move(pending.front());
        pending.erase(pending.begin());
        done(view, hadErrors);
        loop.RunFrames(1);
        return ref;
    }

    void Load() {
        teaser->Load([this](engine::Object& view) { shown.push_back(view.Name()); });
    }

    Shop& shop;
    std::shared_ptr<Teaser> teaser;
    std::vector<std::string> addresses;
    std::vector<std::function<void(engine::Object*, bool)>> pending;
    std::vector<std::string> initialized;
    std::vector<std::string> shown;
};

TEST_F(TeaserLoadTest, LoadedViewIsInitialisedThenHandedOver) {
    Load();
    EXPECT_EQ(addresses, (std::vector<std::string>{"shop/teasers/Lobby"}));
    auto view = Complete(true, false);
    EXPECT_TRUE(view);
    EXPECT_EQ(initialized, (std::vector<std::string>{"view"}));
    EXPECT_EQ(shown, (std::vector<std::string>{"view"}));
}

TEST_F(TeaserLoadTest, RemovedTeaserDoesNotLoad) {
    teasers->Remove(shop);
    EXPECT_TRUE(teaser->IsRemoved());
    Load();
    EXPECT_TRUE(addresses.empty());
}

TEST_F(TeaserLoadTest, TeaserRemovedWhileLoadingDestroysTheView) {
    Load();
    teasers->Remove(shop);
    auto view = Complete(true, false);
    EXPECT_FALSE(view);
    EXPECT_TRUE(shown.empty());
    EXPECT_TRUE(initialized.empty());
}

TEST_F(TeaserLoadTest, DroppedTeaserDestroysTheView) {
    Load();
    // The queued callback now outlives its teaser, so it must neither keep it alive nor touch it,
    // only clean up the view.
    teaser.reset();
    auto view = Complete(true, false);
    EXPECT_FALSE(view);
    EXPECT_TRUE(shown.empty());
}

TEST_F(TeaserLoadTest, ViewWithErrorsIsLoggedAndDestroyed) {
    Load();
    auto view = Complete(true, true);
    EXPECT_FALSE(view);
    EXPECT_TRUE(shown.empty());
    EXPECT_EQ(log.Texts(coretest::LogLevel::Error),
              (std::vector<std::string>{"Lobby Teaser loaded with errors. shop/teasers/Lobby"}));
}

// Without an object and without errors the load just ends: no view is handed over and nothing is
// logged.
TEST_F(TeaserLoadTest, NoObjectCallsNothingBack) {
    Load();
    Complete(false, false);
    EXPECT_TRUE(shown.empty());
    EXPECT_TRUE(log.Texts(coretest::LogLevel::Error).empty());
}

// An exception from the initializer stays inside the load; its message is logged and the view is
// handed over regardless.
TEST_F(TeaserLoadTest, FailingInitialisationIsLoggedAndTheViewStillShown) {
    Teaser::SetViewInitializer(
        [](engine::Object&, Teaser&) { throw std::runtime_error("no view"); });
    Load();
    Complete(true, false);
    EXPECT_EQ(shown, (std::vector<std::string>{"view"}));
    EXPECT_EQ(log.Texts(coretest::LogLevel::Error), (std::vector<std::string>{"no view"}));
}

}  // namespace
}  // namespace featuretest
