#pragma once
// AndroidTargetStore: which Android store the build was made for, read once from the app's
// target-store class (NativeTargetStore) when the object is made. The client tests the name
// for "playstore" and "amazon" (exact, case-sensitive); any other name counts as a store
// other than Google Play everywhere.
//
//   AndroidTargetStore store;                  // asks the Android side now
//   if (store.StoreName() == AndroidTargetStore::PlayStore) ...
//
// Rules: main thread only. Nothing is caught: an error of the Android side reaches the maker.

#include <string>
#include <string_view>

#include "services/native/NativeTargetStore.h"

namespace services::frameworks {

class AndroidTargetStore {
public:
    static constexpr std::string_view PlayStore = "playstore";
    static constexpr std::string_view Amazon = "amazon";

    AndroidTargetStore();

    const std::string& StoreName() const { return _storeName; }

private:
    native::Plugins::TargetStore::Android::NativeTargetStore _native;
    std::string _storeName;
};

}  // namespace services::frameworks
