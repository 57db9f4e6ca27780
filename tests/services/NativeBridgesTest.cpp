// The Android bridges and the app's own Android classes: class and method names, arguments,
// answers, and errors of the Android side reaching the caller.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/device/services/analytics/PerformanceTracesStandIn.h"
#include "services/native/AndroidJavaObject.h"
#include "services/native/AppAndroidClasses.h"
#include "services/native/FirebasePerformanceBridge.h"
#include "services/native/NativeLibraryBridge.h"
#include "services/native/NativeTargetStore.h"

namespace {

using services::native::AndroidActivity;
using services::native::AndroidArguments;
using services::native::AndroidClass;
using services::native::AndroidClasses;
using services::native::AndroidJavaException;
namespace TargetStore = services::native::Plugins::TargetStore::Android;
namespace NativeLibrary = services::native::Plugins::NativeLibrary::Android;
namespace Performance = services::native::GelvNative::FirebasePerformance::Android;

// An Android class that records what it was made with and called with.
struct Recorder {
    struct Call {
        std::string method;
        AndroidArguments arguments;
    };
    std::vector<AndroidArguments> made;
    std::vector<Call> calls;
    std::optional<std::string> answer;
};

class RecordingClass final : public AndroidClass {
public:
    explicit RecordingClass(Recorder& recorder) : _recorder(recorder) {}
    std::optional<std::string> Invoke(std::string_view method,
                                      const AndroidArguments& arguments) override {
        _recorder.calls.push_back({std::string(method), arguments});
        return _recorder.answer;
    }

private:
    Recorder& _recorder;
};

void RegisterRecorder(const std::string& className, Recorder& recorder) {
    AndroidClasses::Register(className, [&recorder](const AndroidArguments& arguments) {
        recorder.made.push_back(arguments);
        return std::make_unique<RecordingClass>(recorder);
    });
}

bool IsActivity(const services::native::AndroidArgument& argument) {
    return std::holds_alternative<AndroidActivity>(argument);
}

class NativeBridgesTest : public ::testing::Test {
protected:
    ~NativeBridgesTest() override { AndroidClasses::Clear(); }

    void InstallApp(platform::device::IPerformanceTraces* withTraces) {
        services::native::AppAndroidSide side;
        side.targetStore = "amazon";
        side.internalDataPath = "/data/user/0/com.example.vantaro/files";
        side.deviceUniqueId = "3f2b8c1e-0000-4000-8000-000000000001";
        side.traces = withTraces;
        services::native::InstallAppAndroidClasses(side);
    }

    platform::device::PerformanceTracesStandIn traces;
};

TEST_F(NativeBridgesTest, BridgesCallTheirClassesAndMethodsWithTheFixedArguments) {
    Recorder store, library, performance;
    store.answer = "playstore";
    library.answer = "answer";
    RegisterRecorder("com.gelv.common.TargetStore", store);
    RegisterRecorder("net.gelv.nativelibrary.Bridge", library);
    RegisterRecorder("com.gelv.unity.FirebasePerformance.FPBridge", performance);

    TargetStore::NativeTargetStore target;
    EXPECT_EQ(target.Get(), "playstore");
    ASSERT_EQ(store.made.size(), 1u);
    EXPECT_TRUE(store.made[0].empty());  // made without arguments
    ASSERT_EQ(store.calls.size(), 1u);
    EXPECT_EQ(store.calls[0].method, "get");
    ASSERT_EQ(store.calls[0].arguments.size(), 1u);
    EXPECT_TRUE(IsActivity(store.calls[0].arguments[0]));

    NativeLibrary::NativeBridge bridge;
    bridge.GetInternalDataPath();
    bridge.GetDeviceId("com.example.vantaro");
    ASSERT_EQ(library.made.size(), 1u);
    ASSERT_EQ(library.made[0].size(), 1u);
    EXPECT_TRUE(IsActivity(library.made[0][0]));
    ASSERT_EQ(library.calls.size(), 2u);
    EXPECT_EQ(library.calls[0].method, "getInternalDataPath");
    EXPECT_TRUE(library.calls[0].arguments.empty());
    EXPECT_EQ(library.calls[1].method, "getDeviceId");
    EXPECT_EQ(library.calls[1].arguments, AndroidArguments{std::string("com.example.vantaro")});

    Performance::NativeBridge traceBridge;
    traceBridge.StartTrace("app_startup");
    traceBridge.StopTrace("app_startup");
    ASSERT_EQ(performance.made.size(), 1u);
    EXPECT_TRUE(IsActivity(performance.made[0].at(0)));
    ASSERT_EQ(performance.calls.size(), 2u);
    EXPECT_EQ(performance.calls[0].method, "startTrace");
    EXPECT_EQ(performance.calls[1].method, "stopTrace");
    EXPECT_EQ(performance.calls[1].arguments, AndroidArguments{std::string("app_startup")});
}

TEST_F(NativeBridgesTest, ErrorsOfTheAndroidSideReachTheCaller) {
    EXPECT_THROW(TargetStore::NativeTargetStore(), AndroidJavaException);

    Recorder store;  // answers no text
    RegisterRecorder("com.gelv.common.TargetStore", store);
    TargetStore::NativeTargetStore target;
    EXPECT_THROW(target.Get(), AndroidJavaException);

    AndroidClasses::Register("net.gelv.nativelibrary.Bridge",
                             [](const AndroidArguments&) -> std::unique_ptr<AndroidClass> {
                                 throw AndroidJavaException("java.lang.SecurityException");
                             });
    try {
        NativeLibrary::NativeBridge bridge;
        FAIL() << "made a bridge whose class failed";
    } catch (const AndroidJavaException& e) {
        EXPECT_STREQ(e.what(), "java.lang.SecurityException");
    }
}

TEST_F(NativeBridgesTest, AppClassesAnswerFromTheDeviceServices) {
    InstallApp(&traces);

    EXPECT_EQ(TargetStore::NativeTargetStore().Get(), "amazon");

    NativeLibrary::NativeBridge bridge;
    EXPECT_EQ(bridge.GetInternalDataPath(), "/data/user/0/com.example.vantaro/files");
    const std::string id = bridge.GetDeviceId("com.example.vantaro");
    EXPECT_EQ(id.size(), 40u);
    EXPECT_EQ(id.find_first_not_of("0123456789abcdef"), std::string::npos) << id;
    EXPECT_EQ(id.find("3f2b8c1e"), std::string::npos) << "the device's own id shows";
    EXPECT_EQ(NativeLibrary::NativeBridge().GetDeviceId("com.example.vantaro"), id);
    EXPECT_NE(bridge.GetDeviceId("com.example.tavrin"), id);
    EXPECT_THROW(bridge.GetDeviceId(""), AndroidJavaException);

    Performance::NativeBridge traceBridge;
    traceBridge.StartTrace("app_package_download");
    EXPECT_TRUE(traces.IsRunning("app_package_download"));
    traceBridge.StopTrace("app_package_download");
    EXPECT_FALSE(traces.IsRunning("app_package_download"));
    ASSERT_EQ(traces.Traces().size(), 1u);
    EXPECT_TRUE(traces.Traces()[0].stopped.has_value());
}

TEST_F(NativeBridgesTest, AppClassesRefuseWhatTheyDoNotHave) {
    InstallApp(nullptr);
    EXPECT_THROW(Performance::NativeBridge(), AndroidJavaException);

    services::native::AndroidJavaObject store("com.gelv.common.TargetStore");
    EXPECT_THROW(store.CallString("get"), AndroidJavaException);  // no activity given
    EXPECT_THROW(store.CallString("set", {AndroidClasses::CurrentActivity()}),
                 AndroidJavaException);
    EXPECT_THROW(services::native::AndroidJavaObject("net.gelv.nativelibrary.Bridge"),
                 AndroidJavaException);  // made without the activity
}

TEST(TargetStoreNameTest, OnlyGoogleAndAmazonGetTheNamesTheClientTestsFor) {
    using core::Configuration::VendorStore;
    const std::vector<std::pair<VendorStore, std::string>> cases{
        {VendorStore::Google, "playstore"}, {VendorStore::Amazon, "amazon"},
        {VendorStore::Huawei, "huawei"},    {VendorStore::Apple, "apple"},
        {VendorStore::Windows, "windows"},
    };
    for (const auto& [store, name] : cases) {
        EXPECT_EQ(services::native::TargetStoreName(store), name);
    }
}

}  // namespace
