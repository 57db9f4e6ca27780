// Broadcast toasts of the running client: the emulator's example broadcast travels its main
// socket to the toast service and shows as a toast.

#include <algorithm>
#include <string>

#include "app/StartUpFixture.h"

namespace apptest {
namespace {

TEST_F(StartUpTest, TheEmulatorsExampleBroadcastShowsAsAToast) {
    Boot();
    ASSERT_TRUE(RunUntil(&Started)) << ::testing::PrintToString(player);

    // Sent 5 s after the socket connected; its kind is not on a cooldown yet.
    const std::string toast = "[player]   toast: Sim Player | 4711";
    EXPECT_TRUE(RunUntil([&] {
        return std::find(player.begin(), player.end(), toast) != player.end();
    })) << ::testing::PrintToString(player);
    EXPECT_EQ(CountLogs("Notification example broadcast without"), 0u);
}

}  // namespace
}  // namespace apptest
