#include "platform/device/links/ApplicationEvents.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Clock.h"
#include "platform/engine/Component.h"
#include "platform/engine/Loop.h"
#include "platform/engine/Object.h"

namespace platform::device {
namespace {

class Listener : public engine::Component {
public:
    explicit Listener(std::vector<std::string>& heard) : _heard(heard) {}

protected:
    void OnApplicationFocus(bool focus) override { _heard.push_back(focus ? "focus" : "blur"); }
    void OnApplicationPause(bool paused) override { _heard.push_back(paused ? "pause" : "resume"); }

private:
    std::vector<std::string>& _heard;
};

TEST(ApplicationEventsTest, ForwardsChangesToTheLoopAndRecordsTheFocusLoss) {
    std::vector<std::string> heard;
    engine::ManualClock clock;
    engine::Loop loop(clock);
    engine::Object::Create("Listener").AddComponent<Listener>(heard);
    ApplicationEvents app(loop);
    EXPECT_EQ(app.LastFocusLossTime(), std::nullopt);

    loop.RunFor(2.0);
    app.SetFocus(true);  // already focused: nothing
    app.SetFocus(false);
    app.SetPause(true);
    EXPECT_FALSE(loop.HasFocus());
    ASSERT_TRUE(app.LastFocusLossTime().has_value());
    EXPECT_NEAR(*app.LastFocusLossTime(), 2.0, 1e-6);

    loop.RunFor(3.0);
    app.SetPause(true);
    app.SetPause(false);
    app.SetFocus(true);
    EXPECT_TRUE(app.HasFocus());
    EXPECT_NEAR(*app.LastFocusLossTime(), 2.0, 1e-6) << "regaining focus keeps the loss time";
    EXPECT_EQ(heard, (std::vector<std::string>{"blur", "pause", "resume", "focus"}));
}

}  // namespace
}  // namespace platform::device
