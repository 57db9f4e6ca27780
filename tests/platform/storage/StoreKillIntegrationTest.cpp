// The settings store and the credential store against SIGKILL: a child process writes numbered
// values in a loop and reports each write that returned; it is killed at random moments. After
// each kill the stores open without an error and hold every reported value intact.

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <map>
#include <random>
#include <string>
#include <thread>

#include "StorageTestFolder.h"
#include "platform/storage/CredentialStore.h"
#include "platform/storage/SettingsStore.h"

namespace platform::storage::testing {
namespace {

constexpr int kKills = 50;
constexpr int kSecretKeys = 8;  // the vault is rewritten whole, so few keys written often

std::string SettingKey(std::int64_t i) {
    return "value." + std::to_string(i);
}
// Long enough to span pages of the database now and then.
std::string SettingValue(std::int64_t i) {
    return "v" + std::to_string(i) + std::string(static_cast<std::size_t>(i % 97) * 13, 'x');
}
std::string SecretKey(std::int64_t i) {
    return "secret." + std::to_string(i % kSecretKeys);
}
std::string SecretValue(std::int64_t i) {
    return "s" + std::to_string(i);
}

// The child: from `first` on, one setting and one secret per number, each number written to
// the pipe once both writes returned. Never returns.
[[noreturn]] void WriteForever(const std::filesystem::path& folder, std::int64_t first, int ack) {
    engine::PlatformLog::SetSink([](engine::LogLevel, std::string_view) {});
    SettingsStore settings(folder / "settings");
    CredentialStore credentials(folder / "credentials");
    for (std::int64_t i = first;; ++i) {
        settings.SetString(SettingKey(i), SettingValue(i));
        if (!credentials.Put(SecretKey(i), SecretValue(i))) {
            _exit(3);
        }
        const std::string line = std::to_string(i) + "\n";
        if (write(ack, line.data(), line.size()) != static_cast<ssize_t>(line.size())) {
            _exit(4);
        }
    }
}

class StoreKillTest : public StorageTestFolder {
protected:
    // Reads reported numbers until `count` more arrived; false on a silent child (10 s).
    bool ReadAcks(int fd, int count, std::string& pending) {
        while (count > 0) {
            pollfd ready{fd, POLLIN, 0};
            if (poll(&ready, 1, 10000) != 1) {
                return false;
            }
            char buffer[256];
            const ssize_t got = read(fd, buffer, sizeof(buffer));
            if (got <= 0) {
                return false;
            }
            pending.append(buffer, static_cast<std::size_t>(got));
            for (auto end = pending.find('\n'); end != std::string::npos;
                 end = pending.find('\n')) {
                lastAcked = std::stoll(pending.substr(0, end));
                pending.erase(0, end + 1);
                --count;
            }
        }
        return true;
    }

    std::int64_t lastAcked = -1;
};

TEST_F(StoreKillTest, EveryReturnedWriteSurvivesSigkill) {
    std::mt19937 random(20261227);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(4);
    for (int kill = 0; kill < kKills; ++kill) {
        ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "after " << kill << " kills";
        int pipeFds[2];
        ASSERT_EQ(pipe(pipeFds), 0);
        const std::int64_t first = lastAcked + 1;
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(pipeFds[0]);
            WriteForever(Temp(), first, pipeFds[1]);
        }
        close(pipeFds[1]);
        std::string pending;
        const bool reported = ReadAcks(pipeFds[0], 1 + static_cast<int>(random() % 20), pending);
        // Somewhere inside the next writes.
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 3000));
        ::kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        // What the child reported before it died counts too.
        char buffer[256];
        for (ssize_t got; (got = read(pipeFds[0], buffer, sizeof(buffer))) > 0;) {
            pending.append(buffer, static_cast<std::size_t>(got));
        }
        close(pipeFds[0]);
        ASSERT_TRUE(reported) << "the writer reported nothing (kill " << kill << ")";
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer ended by itself: " << status;
        for (auto end = pending.find('\n'); end != std::string::npos; end = pending.find('\n')) {
            lastAcked = std::stoll(pending.substr(0, end));
            pending.erase(0, end + 1);
        }

        SettingsStore settings(Temp() / "settings");
        CredentialStore credentials(Temp() / "credentials");
        ASSERT_TRUE(settings.IsPersistent());
        for (std::int64_t i = 0; i <= lastAcked; ++i) {
            ASSERT_EQ(settings.GetString(SettingKey(i)), SettingValue(i)) << "kill " << kill;
        }
        // A secret holds its last reported value, or a later one whose report the kill cut off.
        for (std::int64_t i = std::max<std::int64_t>(0, lastAcked - kSecretKeys + 1);
             i <= lastAcked; ++i) {
            const auto value = credentials.Read(SecretKey(i));
            ASSERT_TRUE(value.has_value()) << SecretKey(i) << " lost at kill " << kill;
            ASSERT_GE(std::stoll(value->substr(1)), i) << SecretKey(i) << " went back";
        }
        ASSERT_TRUE(Errors().empty()) << Errors().front();
        for (const char* folder : {"settings", "credentials"}) {
            for (const auto& name : NamesIn(Temp() / folder)) {
                ASSERT_EQ(name.find(".corrupt"), std::string::npos) << name << ", kill " << kill;
            }
        }
    }
}

}  // namespace
}  // namespace platform::storage::testing
