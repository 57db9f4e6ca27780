#pragma once
// Data::Game: one slot game of the catalogue. It keeps the backend's catalogue entry whole and
// adds the slot's aspect ratio, its rudevavs and whether it is a real catalogue game or a
// placeholder for a slug the catalogue lacks.
//
//   std::shared_ptr<Data::Game> game = games.GetGame("book-of-ra");   // never null here
//   if (game->IsValid()) game->Play(category);                        // the play flow
//   std::string art = game->RectThumbnailUrl();   // "games-live/book-of-ra/artwork-256x140.jpg"
//
// Rudevavs. Built at construction from the entry's rudevavs from the last to the first (an
// entry with A, B, C gives C, B, A); every game session replaces the list in the session's
// order.
//
// Aspect ratio (width / height of the game page, -1 = unknown), worked out once: in the
// editor and on iOS and Android from "mobileRatio" ("16:9"), falling back to the integration
// type; on Windows by publisher; on any other platform -1 with an error line.
//
// Artwork. The addresses are content addresses under "games-live/<slug>/"; for the few
// partner games whose artwork exists per language (the build's localized-artwork slugs) the
// thumbnails are the current locale's.
//
// Rules: main thread only. A game may outlive its catalogue (a scene holds it across a
// reload); it then plays nothing and localises nothing.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/data/Rudevav.h"
#include "core/network/requests/games/GamesRequest.h"
#include "foundation/SceneParameter.h"
#include "platform/engine/Ref.h"

namespace core::data {

class GamesCategory;
class GamesManager;

namespace Data {

class Game : public std::enable_shared_from_this<Game> {
public:
    using Entry = network::GamesResponse::GameListGame;

    Game(Entry entry, bool isValid, platform::engine::Ref<GamesManager> manager);

    // --- From the catalogue entry
    const std::string& Slug() const { return _entry.Slug; }
    const std::string& Id() const { return _entry.Id; }
    const std::string& Name() const { return _entry.Title; }
    const std::string& Publisher() const { return _entry.Publisher; }
    const std::string& IntegrationType() const { return _entry.MobileIntegrationType; }
    bool DisableBetSizeLayer() const { return _entry.DisableBetSizeLayer; }
    bool DisableGoldenSlot() const { return _entry.DisableGoldenSlot; }
    std::int32_t UnlockLevel() const { return _entry.UnlockLevel; }
    std::int32_t UnlockGroup() const { return _entry.UnlockGroup; }
    bool IsMultilingual() const { return _entry.MobileMultilingual; }
    const std::vector<std::string>& Categories() const { return _entry.Categories; }
    const Entry& CatalogueEntry() const { return _entry; }

    // --- Own fields
    float AspectRatio() const { return _aspectRatio; }
    std::vector<std::shared_ptr<Rudevav>>& Rudevavs() { return _rudevavs; }
    const std::vector<std::shared_ptr<Rudevav>>& Rudevavs() const { return _rudevavs; }
    bool IsValid() const { return _isValid; }
    bool HasRudevav() const { return !_rudevavs.empty(); }
    bool HasJokerRudevav() const;

    // --- Artwork addresses
    std::string RectThumbnailUrl() const;
    std::string RoundThumbnailUrl() const;
    std::string ForegroundTowerThumbnailUrl() const;
    std::string BackgroundTowerThumbnailUrl() const;
    std::string PreviewImageUrl() const;
    // The address in the current locale's form when the game's artwork is localised.
    std::string LocalizeIfNeeded(const std::string& address) const;

    // --- Starting the game (the catalogue's play flow)
    void Play();
    // No category: as Play().
    void Play(const GamesCategory* category);
    void Play(foundation::SceneParameter parameters);
    // A teaser of any feature: the flow's parameters are {"event": teaser}.
    template <class Teaser>
    void Play(const std::shared_ptr<Teaser>& teaser) {
        PlayWith(foundation::SceneParameter("event", teaser));
    }

    // The slot aspect ratio of an entry on the running platform (see above).
    static float GetSlotAspectRatio(const Entry& entry);

private:
    void PlayWith(std::optional<foundation::SceneParameter> parameters);

    Entry _entry;
    bool _isValid;
    platform::engine::Ref<GamesManager> _manager;
    float _aspectRatio;
    std::vector<std::shared_ptr<Rudevav>> _rudevavs;
};

// RemoteImage's rule for a localised address: the extension cut off (".png" with a warning on
// "remoteAsset" when there is none), any suffix from the last "_" replaced by "_" + locale;
// unchanged when the address already ends with "_" + locale.
std::string GetLocalizedAddress(const std::string& originalUrl, const std::string& locale);

}  // namespace Data
}  // namespace core::data
