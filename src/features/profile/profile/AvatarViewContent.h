#pragma once
// The avatar tab of the profile overlay as compiled-in content (namespace
// features::profile::ProfileV2): the AvatarView with its preview, tabs, filter bar, grids and
// cell templates, added to the overlay's scroll content.
//
// Objects a player (or a play file) reaches: AvatarPreview, ResetAvatarButton,
// UploadAvatarButton; the tabs HatsTab, FramesTab, EffectsTab, PicturesTab; the chips
// FilterOwned (Standard) and FilterShop (Premium); each cosmetic cell by its slug
// ("hat-crown"), each picture as "picture-<id>", the none cells HatsNone, FramesNone and
// EffectsNone.
//
// Rules: main thread only.

namespace platform::engine {
class Object;
}

namespace features::profile::ProfileV2 {

class AvatarView;

AvatarView& BuildAvatarView(platform::engine::Object& content, double width, double height);

}  // namespace features::profile::ProfileV2
