/*
 * Makes the Java object without arguments and hands it the current activity with each Get instead.
 */
#include "services/native/NativeTargetStore.h"

namespace services::native::Plugins::TargetStore::Android {

NativeTargetStore::NativeTargetStore() : _object(ClassName) {}

std::string NativeTargetStore::Get() {
    return _object.CallString("get", {AndroidClasses::CurrentActivity()});
}

}  // namespace services::native::Plugins::TargetStore::Android
