#pragma once
// Asset: the base of every value the content system loads (sprites, textures, fonts,
// materials, colours, audio clips, texts, JSON documents, object templates).
//
//   ContentHandle handle = content.LoadAssetAsync(location);
//   co_await handle.Completion();
//   if (const Sprite* sprite = handle.ResultAs<Sprite>()) { ... sprite->Width() ... }
//   content.Release(handle);              // or content.Release(*sprite)
//
// Rules: main thread only. An asset is shared by every handle that loaded it and lives until
// the last of them is released; it is immutable. It is Trackable, so a Ref<const Sprite>
// reads null once the asset has been freed.

#include <string>
#include <utility>

#include "platform/content/ResourceType.h"
#include "platform/engine/Ref.h"

namespace platform::content {

class Asset : public engine::Trackable {
public:
    ~Asset() override = default;

    // The last segment of the address it was loaded from ("coin" for "common/sprites/coin").
    const std::string& Name() const { return _name; }
    virtual ResourceType Type() const = 0;

protected:
    explicit Asset(std::string name) : _name(std::move(name)) {}

private:
    std::string _name;
};

}  // namespace platform::content
