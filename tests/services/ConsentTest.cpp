// The consent step before a rewarded video: off by default, the consent service's update
// (never tagged under age) and form when on, its errors with their log lines, the latest
// callbacks winning, and a missing service.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "ServicesFixture.h"
#include "core/data/RemoteConfig.h"
#include "foundation/json/JsonValue.h"
#include "platform/device/services/ads/ConsentStandIn.h"
#include "services/frameworks/Consent.h"

namespace servicestest {
namespace {

using platform::device::ConsentError;
using platform::device::ConsentStandIn;
using services::frameworks::Consent;

// Wires the static Consent to a remote config and a replaceable service, with consent switched on
// unless a test says otherwise. The outcomes list holds the callbacks in the order they ran.
class ConsentTest : public ServicesTest {
protected:
    ConsentTest() {
        SetConsent(true);
        services::frameworks::ConsentServices wiring;
        // The pointer is read on each call, so a test can assign another service, or null, to the
        // member without wiring Consent again.
        wiring.consentService = [this]() -> platform::device::IConsentService* { return service; };
        wiring.remoteConfig = [this] { return &remote; };
        Consent::SetServices(std::move(wiring));
    }
    // The wiring's lambdas capture this fixture, so they must be removed from the static Consent
    // before its members go away.
    ~ConsentTest() override { Consent::SetServices({}); }

    // An empty optional yields the config {}, where the key is absent, which is a different input
    // from an explicit false.
    void SetConsent(std::optional<bool> enabled) {
        remote.SetRemoteConfig(
            1, foundation::json::Value::Parse(enabled ? std::string(R"({"consentEnabled": )") +
                                                            (*enabled ? "true" : "false") + "}"
                                                      : std::string("{}")));
    }
    void Execute(const std::string& name) {
        Consent::Execute([this, name] { outcomes.push_back(name + " success"); },
                         [this, name] { outcomes.push_back(name + " error"); });
    }

    core::data::RemoteConfig remote;
    ConsentStandIn consent{loop};
    platform::device::IConsentService* service = &consent;
    std::vector<std::string> outcomes;
};

// Absent and false behave alike. No frame is run before the check, so the success callback has to
// come from within Execute itself.
TEST_F(ConsentTest, SwitchedOffTheStepSucceedsAtOnceWithoutAskingTheService) {
    for (std::optional<bool> setting : {std::optional<bool>(), std::optional<bool>(false)}) {
        SCOPED_TRACE(setting ? "false" : "absent");
        outcomes.clear();
        SetConsent(setting);
        Execute("a");
        EXPECT_EQ(outcomes, std::vector<std::string>{"a success"});
        EXPECT_TRUE(consent.UpdateRequests().empty());
    }
}

TEST_F(ConsentTest, SwitchedOnTheStepEndsWhenTheServiceHasAnswered) {
    struct Case {
        const char* label;
        bool formRequired;
        std::optional<ConsentError> updateError;
        std::optional<ConsentError> dismissError;
        const char* outcome;
        const char* errorLine;  // nullptr: none
        int formsShown;
    };
    // The failed update has a form required as well, yet expects none shown: an update error ends
    // the step before the form. An error on dismissal also counts as failure, though the form was
    // seen.
    const Case cases[] = {
        {"no form needed", false, std::nullopt, std::nullopt, "a success", nullptr, 0},
        {"form dismissed", true, std::nullopt, std::nullopt, "a success", nullptr, 1},
        {"update failed", true, ConsentError{3, "offline"}, std::nullopt, "a error",
         "Form Error (3): offline", 0},
        {"form dismissed with an error", true, std::nullopt, ConsentError{5, "closed"}, "a error",
         "Dismissed (5): closed", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        ConsentStandIn fresh(loop);
        service = &fresh;
        outcomes.clear();
        log.lines.clear();
        fresh.SetFormRequired(c.formRequired);
        fresh.SetUpdateError(c.updateError);

        Execute("a");
        EXPECT_TRUE(outcomes.empty());
        loop.RunFrames(3);
        // One entry means one update request, and its false is the under-age tag.
        EXPECT_EQ(fresh.UpdateRequests(), std::vector<bool>{false});
        EXPECT_EQ(fresh.FormsShown(), c.formsShown);
        // While the form is open the step stays undecided. Dismissing it produces the outcome,
        // which again takes frames to arrive.
        if (fresh.IsFormShowing()) {
            EXPECT_TRUE(outcomes.empty());
            if (c.dismissError) {
                fresh.DismissFormWithError(*c.dismissError);
            } else {
                fresh.DismissForm();
            }
            loop.RunFrames(2);
        }
        EXPECT_EQ(outcomes, std::vector<std::string>{c.outcome});
        if (c.errorLine) {
            EXPECT_EQ(Errors(), std::vector<std::string>{c.errorLine});
        } else {
            EXPECT_TRUE(Errors().empty());
        }
    }
}

// Both runs finish, but the second call has replaced the stored callbacks. Its success callback
// therefore runs twice, and the first caller hears nothing.
TEST_F(ConsentTest, AStepStillRunningEndsInTheLatestCallbacks) {
    Execute("first");
    Execute("second");
    loop.RunFrames(3);
    EXPECT_EQ(outcomes, (std::vector<std::string>{"second success", "second success"}));
}

TEST_F(ConsentTest, WithoutAConsentServiceTheStepFails) {
    // The failure is reported within Execute, with one error logged and no frame needed.
    service = nullptr;
    Execute("a");
    EXPECT_EQ(outcomes, std::vector<std::string>{"a error"});
    EXPECT_EQ(Errors().size(), 1u);
}

TEST_F(ConsentTest, ResetClearsTheStoredConsentOnlyWhenConsentIsOn) {
    struct Case {
        const char* label;
        std::optional<bool> enabled;
        bool withService;
        int resets;
        std::size_t warnings;
    };
    // A missing service matters when consent is on, and then costs a warning, not an error. The
    // absent setting is treated as off here too.
    const Case cases[] = {
        {"on", true, true, 1, 0},
        {"off", false, true, 0, 0},
        {"absent", std::nullopt, true, 0, 0},
        {"on without a service", true, false, 0, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        ConsentStandIn fresh{loop};
        service = c.withService ? &fresh : nullptr;
        log.lines.clear();
        SetConsent(c.enabled);
        Consent::Reset();
        EXPECT_EQ(fresh.Resets(), c.resets);
        EXPECT_EQ(LinesWith("No consent service to reset").size(), c.warnings);
    }
}

// Calling an empty std::function throws, so Consent has to check its callbacks on both routes:
// later through the service, and at once when switched off. The single update request belongs to
// the first route.
TEST_F(ConsentTest, EmptyCallbacksAreAllowed) {
    Consent::Execute({}, {});
    loop.RunFrames(3);
    SetConsent(false);
    Consent::Execute({}, {});
    EXPECT_EQ(consent.UpdateRequests().size(), 1u);
}

}  // namespace
}  // namespace servicestest
