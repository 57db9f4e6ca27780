/*
 * Reads the store name through _native, which is declared first and therefore already constructed.
 */
#include "services/frameworks/AndroidTargetStore.h"

namespace services::frameworks {

AndroidTargetStore::AndroidTargetStore() : _storeName(_native.Get()) {}

}  // namespace services::frameworks
