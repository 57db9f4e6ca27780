// The feature card base of the older profile overlay: availability switches the content and
// the big icon's alpha, from the set-up value on creation.

#include <gtest/gtest.h>

#include "features/profile/legacy/ProfileFeature.h"
#include "features/profile/profile/ProfileFixture.h"
#include "platform/ui/Image.h"

namespace profiletest {
namespace {

using platform::engine::Object;
using platform::engine::Ref;

// Builds a card by hand for each starting value, checks which content is shown and how opaque the
// icon is, then switches the availability and checks again. Both directions are covered, since
// each round ends in the opposite state.
TEST_F(ProfileTest, ACardStartsFromItsSetUpAvailabilityAndKeepsTheIconColour) {
    for (const bool available : {false, true}) {
        SCOPED_TRACE(available);
        Object& object = Scene().CreateObject("Card");
        // Kept inactive while the parts are attached, so that the component's start-up waits for
        // SetActive(true) and finds its references and available already set.
        object.SetActive(false);
        Object& active = Object::Create("Active", &object);
        Object& inactive = Object::Create("Inactive", &object);
        auto& icon = Object::Create("Icon", &object).AddComponent<platform::ui::Image>();
        icon.SetColor({0.2, 0.4, 0.6, 1});
        auto& card = object.AddComponent<features::profile::Profile::ProfileFeature>();
        card.activeContent = Ref<Object>(active);
        card.inactiveContent = Ref<Object>(inactive);
        card.bigIcon = Ref<platform::ui::Image>(icon);
        card.available = available;
        object.SetActive(true);
        EXPECT_EQ(active.ActiveSelf(), available);
        EXPECT_EQ(inactive.ActiveSelf(), !available);
        EXPECT_DOUBLE_EQ(icon.GetColor().a, available ? 1 : 0.5);
        // Only the alpha may change: 1 becomes 0.5 for an unavailable card, while the blue stays
        // at 0.6.
        EXPECT_DOUBLE_EQ(icon.GetColor().b, 0.6);
        card.SetAvailable(!available);
        EXPECT_EQ(active.ActiveSelf(), !available);
        EXPECT_DOUBLE_EQ(icon.GetColor().a, available ? 0.5 : 1);
    }
}

}  // namespace
}  // namespace profiletest
