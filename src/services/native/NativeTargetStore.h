#pragma once
// NativeTargetStore: asks the app's Android class "com.gelv.common.TargetStore" which store
// the build was made for ("playstore", "amazon", ...). AndroidTargetStore reads it once per
// load of the root scene.
//
//   Plugins::TargetStore::Android::NativeTargetStore store;
//   std::string name = store.Get();
//
// Rules: main thread only. Nothing is caught: an error of the Android side
// (AndroidJavaException) reaches the caller.

#include <string>
#include <string_view>

#include "services/native/AndroidJavaObject.h"

namespace services::native::Plugins::TargetStore::Android {

class NativeTargetStore {
public:
    static constexpr std::string_view ClassName = "com.gelv.common.TargetStore";

    // Made without arguments.
    NativeTargetStore();

    // "get" with the current activity.
    std::string Get();

private:
    AndroidJavaObject _object;
};

}  // namespace services::native::Plugins::TargetStore::Android
