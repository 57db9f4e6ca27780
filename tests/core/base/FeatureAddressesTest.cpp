// The addresses core opens for features: each role's default until its feature registers one,
// the registered one after, and the default again once it is unregistered.

#include <gtest/gtest.h>

#include <string>

#include "core/base/FeatureAddresses.h"

namespace {

using core::scenes::FeatureAddress;
using core::scenes::FeatureAddresses;

// The role is held by reference to the FeatureAddresses constant; unregistered is the address
// expected while no feature has registered, which is empty for JokerBailout.
struct RoleCase {
    const FeatureAddress& role;
    const char* unregistered;
};

TEST(FeatureAddresses, EachRoleAnswersItsDefaultOrTheRegisteredAddress) {
    const RoleCase cases[] = {
        {FeatureAddresses::JokerBailout, ""},
        {FeatureAddresses::DeleteAccount, "support/scenes/DeleteAccount"},
        {FeatureAddresses::LevelUp, "levelup/scenes/LevelUp"},
        {FeatureAddresses::MaxLevel, "levelup/scenes/MaxLevel"},
        {FeatureAddresses::JokersSubscriptionPurchased,
         "shop/scenes/subscription/jokers dbl purchased"},
        {FeatureAddresses::ChipsSubscriptionPurchased,
         "shop/scenes/subscription/chips dbl purchased"},
        {FeatureAddresses::Subscription, "shop/scenes/subscription/subscription scene"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.role.role));
        EXPECT_EQ(FeatureAddresses::Get(c.role), c.unregistered);
        // Two registrations in a row show that the later one wins and "tests/first" is gone.
        FeatureAddresses::Register(c.role, "tests/first");
        FeatureAddresses::Register(c.role, "tests/" + std::string(c.role.role));
        EXPECT_EQ(FeatureAddresses::Get(c.role), "tests/" + std::string(c.role.role));
        // The current case is skipped by comparing addresses. The others must still give their
        // defaults, which holds only because each pass ends by unregistering its role.
        for (const auto& other : cases) {
            if (&other != &c) {
                EXPECT_EQ(FeatureAddresses::Get(other.role), other.unregistered)
                    << "registering one role leaves " << other.role.role << " alone";
            }
        }
        // One Unregister undoes both registrations: the answer is the default again, not
        // "tests/first". Registrations outlast a pass, so leaving one would fail the checks of the
        // next.
        FeatureAddresses::Unregister(c.role);
        EXPECT_EQ(FeatureAddresses::Get(c.role), c.unregistered);
    }
}

}  // namespace
