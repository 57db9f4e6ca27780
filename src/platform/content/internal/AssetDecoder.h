#pragma once
// AssetDecoder: turns a location's bytes into the asset a load asked for.
//
//   auto asset = DecodeAsset(ResourceType::SpriteArray, *location,
//                            [&](const std::string& file) { return ReadFromPack(file); });
//
// Files are told apart by their bytes: PNG and JPEG by signature, WAV by "RIFF....WAVE",
// everything else as JSON or text by the requested type. A sprite location whose file is a
// sheet ({"image": ..., "frames": [...]}) loads as its first frame (Sprite), all frames
// (SpriteArray) or the sheet's image (Texture). Object templates copy their builder from the
// engine's TemplateRegistry. Every fault throws ContentError.

#include <functional>
#include <memory>
#include <string>

#include "platform/content/Asset.h"
#include "platform/content/ResourceLocation.h"

namespace platform::content::internal {

// Reads one file of the location's source (a path relative to the content root, or an entry
// name inside the pack); throws ContentError.
using FileReader = std::function<std::string(const std::string& file)>;

std::shared_ptr<const Asset> DecodeAsset(ResourceType requested, const ResourceLocation& location,
                                         const FileReader& read);

}  // namespace platform::content::internal
