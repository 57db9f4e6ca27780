#pragma once
// Puts the asset layer's process-wide values back to their start: skin names, the skin
// index, the download bookkeeping, the locale, the content-version map and the content-pack
// manager (its packs are forgotten, not unloaded). For tests, which run many starts in one
// process on loops and content systems of their own. Main thread only.

#include <optional>

#include "foundation/assets/BundleCatalog.h"

namespace foundation::internal {

void ResetSkinManager();
void ResetResourceLocationDatabase();
void ResetAssetManager();
void ResetSharedProperties();
void ResetDLCManager();

// Makes the catalogue the content-pack manager answers from, as CheckForUpdatesAsync would.
void SetDLCCatalog(std::optional<BundleCatalog> catalog);

inline void ResetAssetLayer() {
    ResetDLCManager();
    ResetAssetManager();
    ResetResourceLocationDatabase();
    ResetSharedProperties();
    ResetSkinManager();
}

}  // namespace foundation::internal
