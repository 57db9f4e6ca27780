#pragma once
// SkinColor: the colour asset that skin colour addresses ("colors/...") load (namespace
// foundation). It is the content system's colour asset: a plain colour (opaque white by
// default), whether the four corner colours apply as a gradient over it, the corners and the
// colour mode.
//
//   auto gold = co_await AssetManager::LoadSkinnedAssetAsync<SkinColor>("colors/gold");
//   if (gold.Asset && gold.Asset->HasColorGradient()) {
//       ColorGradient gradient = GetGradientClone(*gold.Asset);   // the caller's own copy
//   }
//
// Rules: assets are immutable and shared; see platform::content::Asset.

#include "platform/content/ColorAsset.h"

namespace foundation {

using SkinColor = platform::content::ColorAsset;

// A new gradient with the same four corner colours and colour mode.
platform::content::ColorGradient GetGradientClone(const SkinColor& color);

}  // namespace foundation
