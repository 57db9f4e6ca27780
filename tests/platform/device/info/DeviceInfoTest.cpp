#include "platform/device/info/DeviceInfo.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/device/DeviceTestSupport.h"

namespace platform::device {
namespace {

using testing::LogCapture;
using testing::TempFolder;

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

class DeviceInfoTest : public ::testing::Test {
protected:
    TempFolder data;
    LogCapture log;
    std::filesystem::path IdFile() const { return data.Path() / DeviceInfo::kDeviceIdFile; }
};

TEST_F(DeviceInfoTest, DeviceIdIsMadeOnceAndKeptAcrossStarts) {
    const std::string first = DeviceInfo(data.Path()).DeviceUniqueId();
    EXPECT_TRUE(DeviceInfo::IsDeviceId(first)) << first;
    EXPECT_EQ(first[14], '4') << "a version 4 UUID";
    EXPECT_EQ(ReadFile(IdFile()), first + "\n");
    EXPECT_EQ(DeviceInfo(data.Path()).DeviceUniqueId(), first);

    TempFolder otherInstall;
    EXPECT_NE(DeviceInfo(otherInstall.Path()).DeviceUniqueId(), first);
    EXPECT_TRUE(log.Texts().empty());
}

TEST_F(DeviceInfoTest, TheIdFileIsTheOwnersAloneWhateverTheUmask) {
    namespace fs = std::filesystem;
    const mode_t previous = ::umask(0);
    DeviceInfo device(data.Path());
    ::umask(previous);
    EXPECT_EQ(fs::status(IdFile()).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(DeviceInfoTest, ReplacesADamagedIdFile) {
    for (const char* bad : {"", "not-a-uuid", "3F2B8C1E-0000-4000-8000-000000000000",
                            "3f2b8c1e-0000-4000-8000-0000000000001"}) {
        std::ofstream(IdFile()) << bad;
        const std::string id = DeviceInfo(data.Path()).DeviceUniqueId();
        EXPECT_TRUE(DeviceInfo::IsDeviceId(id)) << bad;
        EXPECT_NE(id, bad);
        EXPECT_EQ(DeviceInfo(data.Path()).DeviceUniqueId(), id) << "the new id must be stored";
    }
    EXPECT_EQ(log.Texts().size(), 4u);
    EXPECT_EQ(log.Texts()[0], "Device id file was not valid, made a new device id");
}

TEST_F(DeviceInfoTest, KeepsTheIdForThisRunWhenItCannotBeStored) {
    const auto notAFolder = data.Path() / "plain-file";
    std::ofstream(notAFolder) << "x";
    DeviceInfo device(notAFolder);
    EXPECT_TRUE(DeviceInfo::IsDeviceId(device.DeviceUniqueId()));
    EXPECT_TRUE(log.Contains("Device id could not be stored: "))
        << ::testing::PrintToString(log.Texts());
}

TEST_F(DeviceInfoTest, DefaultsDescribeADevelopmentRun) {
    DeviceInfo device(data.Path());
    EXPECT_EQ(device.Platform(), RuntimePlatform::LinuxEditor);
    EXPECT_EQ(device.PlatformName(), "LinuxEditor");
    EXPECT_TRUE(device.IsEditor());
    EXPECT_EQ(device.ScreenDpi(), 96.0);
}

TEST_F(DeviceInfoTest, SettingsOverrideEveryValue) {
    DeviceInfo::Settings settings;
    settings.platform = RuntimePlatform::Android;
    settings.deviceUniqueId = "android-id-1";
    settings.applicationIdentifier = "com.example.casino";
    settings.productName = "Casino";
    settings.appVersion = "4.12.0";
    settings.debugBuild = false;
    settings.screenDpi = 440;
    DeviceInfo device(data.Path(), settings);
    EXPECT_EQ(device.Platform(), RuntimePlatform::Android);
    EXPECT_FALSE(device.IsEditor());
    EXPECT_EQ(device.DeviceUniqueId(), "android-id-1");
    EXPECT_EQ(device.ApplicationIdentifier(), "com.example.casino");
    EXPECT_EQ(device.ProductName(), "Casino");
    EXPECT_EQ(device.AppVersion(), "4.12.0");
    EXPECT_FALSE(device.IsDebugBuild());
    EXPECT_EQ(device.ScreenDpi(), 440);
    EXPECT_FALSE(std::filesystem::exists(IdFile())) << "an overridden id touches no file";
}

TEST(RuntimePlatformTest, NamesReadBack) {
    for (auto platform :
         {RuntimePlatform::LinuxEditor, RuntimePlatform::WindowsEditor, RuntimePlatform::OSXEditor,
          RuntimePlatform::LinuxPlayer, RuntimePlatform::IPhonePlayer, RuntimePlatform::Android,
          RuntimePlatform::WSAPlayerX86, RuntimePlatform::WSAPlayerX64,
          RuntimePlatform::WSAPlayerARM}) {
        EXPECT_EQ(ParseRuntimePlatform(RuntimePlatformName(platform)), platform);
    }
    EXPECT_EQ(ParseRuntimePlatform("android"), std::nullopt);
    EXPECT_EQ(ParseRuntimePlatform(""), std::nullopt);
    EXPECT_FALSE(IsEditor(RuntimePlatform::LinuxPlayer));
}

}  // namespace
}  // namespace platform::device
