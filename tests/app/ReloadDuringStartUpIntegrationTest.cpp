// A reload (the developer bar's, a session expiry's, a login's) can land at any stage of the
// start-up or of the lobby's load: the old sequence ends quietly and the next start completes.

#include <string>
#include <string_view>

#include "app/StartUpFixture.h"

namespace apptest {
namespace {

struct Stage {
    const char* name;
    // The loading bar's message after which the reload lands; empty: as soon as "App" exists.
    std::string_view progress;
};

void PrintTo(const Stage& stage, std::ostream* out) {
    *out << stage.name;
}

class ReloadDuringStartUpTest : public StartUpTest, public ::testing::WithParamInterface<Stage> {
protected:
    bool Reached(std::string_view progress) const {
        if (progress.empty()) {
            return true;
        }
        for (const auto& line : ProgressSince(0)) {
            if (line.ends_with(progress)) {
                return true;
            }
        }
        return false;
    }
};

TEST_P(ReloadDuringStartUpTest, EndsTheOldSequenceAndTheNextStartCompletes) {
    const Stage& stage = GetParam();
    Boot();
    ASSERT_TRUE(RunUntil([&] { return App() && Reached(stage.progress); }));
    ASSERT_FALSE(Started());
    App()->Reload(std::string("test: reload at ") + stage.name);

    ASSERT_TRUE(RunUntil([] { return Started() && !App()->IsReloading(); }))
        << ::testing::PrintToString(ProgressSince(0));
    EXPECT_EQ(CountLogs("Error while app startup"), 0u);
    EXPECT_EQ(ShownError(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(EveryStage, ReloadDuringStartUpTest,
                         ::testing::Values(Stage{"boot", ""}, Stage{"config", "Loading Config"},
                                           Stage{"session", "Validating Session"},
                                           Stage{"new session", "Creating new session"},
                                           Stage{"downloads", "Downloading Assets"},
                                           Stage{"data", "Loading Data"},
                                           Stage{"features", "Initializing Features"},
                                           Stage{"lobby load", "Complete"}),
                         [](const ::testing::TestParamInfo<Stage>& param) {
                             std::string name;
                             for (const char c : std::string_view(param.param.name)) {
                                 name += c == ' ' ? '_' : c;
                             }
                             return name;
                         });

}  // namespace
}  // namespace apptest
