// The player's tracking choice: its integer slot in the settings store, the change event, and
// the system prompt where one exists.

#include <string>
#include <vector>

#include "ServicesFixture.h"
#include "services/ads/AppTracking.h"

namespace servicestest {
namespace {

using services::ads::AppTracking;
using Status = AppTracking::TrackingStatus;
using platform::device::AppTrackingStatus;

class AppTrackingTest : public ServicesTest {
protected:
    AppTrackingTest() {
        // AppTracking is static, so each test has to install its own services again. The members
        // whose addresses are passed are already built when this body runs.
        AppTracking::SetServices({&store, &permission, &loop.GetDispatcher()});
        AppTracking::TrackingStatusChanged.Subscribe(
            [this](Status status) { changes.push_back(status); });
    }

    platform::device::AppTrackingPermissionStandIn permission{loop};
    std::vector<Status> changes;
};

// An absent key counts as consent, but a present one has to be exactly 1. The values 2 and -1 are
// there to rule out a reading where any non-zero number means yes.
TEST_F(AppTrackingTest, TheStoredIntegerDecidesTheStatus) {
    EXPECT_EQ(AppTracking::Status(), Status::Authorized);  // first start: absent
    const std::vector<std::pair<std::int64_t, Status>> cases{{1, Status::Authorized},
                                                             {0, Status::Rejected},
                                                             {2, Status::Rejected},
                                                             {-1, Status::Rejected}};
    for (const auto& [stored, status] : cases) {
        store.SetInt("appTrackingAllowed", stored);
        EXPECT_EQ(AppTracking::Status(), status) << stored;
    }
    // Writing straight to the store bypasses SetStatus, so the status differs on the next read
    // while no event is raised.
    EXPECT_TRUE(changes.empty());
}

TEST_F(AppTrackingTest, ChangesAreStoredAndAnnounced) {
    AppTracking::SetStatus(Status::Authorized);  // already so: no write, no event
    EXPECT_FALSE(store.HasKey("appTrackingAllowed"));
    EXPECT_TRUE(changes.empty());

    AppTracking::SetStatus(Status::Rejected);
    // The fallback 99 is neither 0 nor 1, so a key that was not written cannot pass for a stored
    // choice.
    EXPECT_EQ(store.GetInt("appTrackingAllowed", 99), 0);
    // Repeating the current status adds no event, which is why three calls leave two entries in
    // the list.
    AppTracking::SetStatus(Status::Rejected);
    AppTracking::SetStatus(Status::Authorized);
    EXPECT_EQ(store.GetInt("appTrackingAllowed", 99), 1);
    EXPECT_EQ(changes, (std::vector<Status>{Status::Rejected, Status::Authorized}));

    // A second store opened on the same path reads 1, so the choice outlives the store object that
    // wrote it.
    platform::storage::SettingsStore reopened(temp.Path() / "prefs");
    EXPECT_EQ(reopened.GetInt("appTrackingAllowed", 99), 1);
}

TEST_F(AppTrackingTest, PendingCannotBeSet) {
    AppTracking::SetStatus(Status::Rejected);
    // Drops the event of the preparing Rejected call, so the last check concerns Pending alone.
    changes.clear();
    AppTracking::SetStatus(Status::Pending);
    EXPECT_EQ(Errors(), std::vector<std::string>{"Can't set AppTracking.Status back to "
                                                 "'Pending'. Chose 'Authorized' or 'Rejected'."});
    EXPECT_EQ(AppTracking::Status(), Status::Rejected);
    EXPECT_TRUE(changes.empty());
}

TEST_F(AppTrackingTest, WithoutAStoreTheChoiceCannotChange) {
    // With null services, reading falls back to Authorized as it does for an absent key. The
    // attempted change is refused with one error and no event.
    AppTracking::SetServices({});
    EXPECT_EQ(AppTracking::Status(), Status::Authorized);
    AppTracking::SetStatus(Status::Rejected);
    EXPECT_EQ(AppTracking::Status(), Status::Authorized);
    EXPECT_TRUE(changes.empty());
    EXPECT_EQ(Errors().size(), 1u);
}

TEST_F(AppTrackingTest, OnlyAnIPhoneAsksTheSystem) {
    AppTracking::RequestTrackingAuthorization();  // the desktop
    device.SetPlatform(platform::device::RuntimePlatform::Android);
    AppTracking::RequestTrackingAuthorization();
    EXPECT_EQ(permission.Requests(), 0);

    device.SetPlatform(platform::device::RuntimePlatform::IPhonePlayer);
    AppTracking::RequestTrackingAuthorization();
    EXPECT_TRUE(permission.IsPromptShowing());
    permission.AnswerPrompt(AppTrackingStatus::Denied);
    // The prompt's answer passes through the dispatcher, so neither the status nor the event
    // follows until frames have run.
    EXPECT_TRUE(changes.empty());  // the answer comes on the main thread, later
    loop.RunFrames(2);
    EXPECT_EQ(changes, std::vector<Status>{Status::Rejected});
    EXPECT_EQ(AppTracking::Status(), Status::Rejected);

    // Decided once: a later start does not ask again, and the player's switch stays.
    AppTracking::SetStatus(Status::Authorized);
    // The earlier denial must not be applied again here, or it would undo the switch to Authorized
    // that the player has just made.
    AppTracking::RequestTrackingAuthorization();
    loop.RunFrames(2);
    EXPECT_EQ(permission.Requests(), 1);
    EXPECT_EQ(AppTracking::Status(), Status::Authorized);
}

// The system's answer overrides the stored choice: 0 reads as Rejected, the prompt grants
// tracking, and that one real change raises one event.
TEST_F(AppTrackingTest, ASystemAuthorisationIsTheChoice) {
    store.SetInt("appTrackingAllowed", 0);
    device.SetPlatform(platform::device::RuntimePlatform::IPhonePlayer);
    AppTracking::RequestTrackingAuthorization();
    permission.AnswerPrompt(AppTrackingStatus::Authorized);
    loop.RunFrames(2);
    EXPECT_EQ(AppTracking::Status(), Status::Authorized);
    EXPECT_EQ(changes, std::vector<Status>{Status::Authorized});
}

}  // namespace
}  // namespace servicestest
