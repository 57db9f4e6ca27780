/*
 * Turns a catalogue entry into a playable game with an aspect ratio, artwork addresses and a way
 * to start it. The ratio is worked out once in the constructor, from the entry and the current
 * platform, with -1 meaning unknown. Artwork addresses are built on request from the slug, and two
 * of them get a locale suffix when the manager lists the game for it. The Play overloads meet in
 * PlayWith, which hands the game to its manager and does nothing once the manager is gone.
 */
#include "core/data/Game.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "core/config/Device.h"
#include "core/data/GamesCategory.h"
#include "core/data/GamesManager.h"
#include "foundation/Log.h"
#include "foundation/LogChannels.h"

namespace core::data::Data {
namespace {

using foundation::Log;

std::string Trim(std::string_view text) {
    auto begin = text.begin();
    auto end = text.end();
    // The cast matters: isspace is undefined for negative values, which a plain char can hold for
    // bytes outside ASCII.
    while (begin != end && std::isspace(static_cast<unsigned char>(*begin))) {
        ++begin;
    }
    while (end != begin && std::isspace(static_cast<unsigned char>(*(end - 1)))) {
        --end;
    }
    return std::string(begin, end);
}

// A whole number, blanks around it allowed.
std::optional<int> WholeNumber(std::string_view text) {
    const std::string trimmed = Trim(text);
    int value = 0;
    const char* first = trimmed.data();
    const char* last = first + trimmed.size();
    // from_chars accepts a minus but no plus sign, so a leading plus is skipped by hand.
    if (!trimmed.empty() && *first == '+') {
        ++first;
    }
    auto [ptr, ec] = std::from_chars(first, last, value);
    // Requiring ptr to reach last rejects trailing text such as "16px". Empty text, a lone "+" and
    // numbers too large for int also give nullopt.
    if (ec != std::errc() || ptr != last || first == last) {
        return std::nullopt;
    }
    return value;
}

float RatioByIntegrationType(const std::string& type) {
    if (type == "html5") {
        return 1.6f;
    }
    if (type == "html5_gamomat") {
        return app::Device::IsPhoneAspectRatio() ? 1.77f : 1.505f;
    }
    if (type == "html5_oryx" || type == "html5_netent" || type == "html5_betsoft2" ||
        type == "html5_16_9") {
        return 1.77f;
    }
    return -1.0f;
}

float RatioByPublisher(const std::string& publisher) {
    if (publisher == "gamomat") {
        return app::Device::IsPhoneAspectRatio() ? 1.777f : 1.5f;
    }
    if (publisher == "spinomenal" || publisher == "netent") {
        return 1.777f;
    }
    return -1.0f;
}

// "w:h" as width / height; -1 for an empty ratio (silently) or an unreadable one.
float RatioFromText(const std::string& mobileRatio) {
    const std::string trimmed = Trim(mobileRatio);
    if (trimmed.empty()) {
        return -1.0f;
    }
    const auto colon = trimmed.find(':');
    std::optional<int> width;
    std::optional<int> height;
    // Exactly one colon is accepted. "16:9" splits into 16 and 9, while "16" and "16:9:1" leave
    // both numbers unset and end in the error below.
    if (colon != std::string::npos && trimmed.find(':', colon + 1) == std::string::npos) {
        width = WholeNumber(std::string_view(trimmed).substr(0, colon));
        height = WholeNumber(std::string_view(trimmed).substr(colon + 1));
    }
    if (!width || !height || *height == 0) {
        Log::Error("Games 'MobileRatio' string was not formatted correctly!");
        return -1.0f;
    }
    // Both sides are cast before dividing; as integers 16 / 9 would give 1 instead of about 1.78.
    return static_cast<float>(*width) / static_cast<float>(*height);
}

std::string ArtworkAddress(const std::string& slug, std::string_view file) {
    return "games-live/" + slug + "/" + std::string(file);
}

}  // namespace

std::string GetLocalizedAddress(const std::string& originalUrl, const std::string& locale) {
    // Only the file name carries the extension and the locale suffix; folders (the game's
    // slug among them) may hold dots and underscores of their own.
    const auto slash = originalUrl.rfind('/');
    const std::size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
    const auto dot = originalUrl.rfind('.');
    std::string extension;
    std::string rest;
    // A dot before the file name belongs to a folder: in "games-live/a.b/preview" it is no
    // extension, so .png is added.
    if (dot == std::string::npos || dot < nameStart) {
        Log::Warning("File extension in '" + originalUrl + "' missing! Adding .png",
                     foundation::LogChannel::RemoteAsset);
        extension = ".png";
        rest = originalUrl;
    } else {
        extension = originalUrl.substr(dot);
        rest = originalUrl.substr(0, dot);
    }
    const std::string suffix = "_" + locale;
    // An address that already ends in the wanted locale is returned unchanged, which makes a
    // repeated call harmless.
    if (rest.size() >= suffix.size() && rest.ends_with(suffix)) {
        return originalUrl;
    }
    // The part after the last underscore of the file name is taken for another locale and
    // replaced: with "de", "thumbnail_en.png" becomes "thumbnail_de.png". "thumbnail.png" has no
    // such part and just gains "_de".
    const auto underscore = rest.rfind('_');
    if (underscore != std::string::npos && underscore >= nameStart) {
        rest.erase(underscore);
    }
    return rest + suffix + extension;
}

Game::Game(Entry entry, bool isValid, platform::engine::Ref<GamesManager> manager)
    : _entry(std::move(entry)),
      _isValid(isValid),
      _manager(std::move(manager)),
      _aspectRatio(GetSlotAspectRatio(_entry)) {
    // The list is filled back to front, so _rudevavs holds the entry's items in reverse order.
    for (auto it = _entry.Rudevavs.rbegin(); it != _entry.Rudevavs.rend(); ++it) {
        _rudevavs.push_back(std::make_shared<Rudevav>(*it));
    }
}

float Game::GetSlotAspectRatio(const Entry& entry) {
    app::Device::Platform platform;
    try {
        platform = app::Device::CurrentPlatform();
    } catch (const app::PlatformNotSupportedError&) {
        Log::Error("Unknown Platform while GetSlotAspectRatio()");
        return -1.0f;
    }
    switch (platform) {
        case app::Device::Platform::Editor:
        case app::Device::Platform::IOS:
        case app::Device::Platform::Android: {
            const float ratio = RatioFromText(entry.MobileRatio);
            // The entry's own ratio wins. The integration type decides only when that text is
            // empty or unreadable, and the result stays -1 if the type is not known either.
            return ratio == -1.0f ? RatioByIntegrationType(entry.MobileIntegrationType) : ratio;
        }
        case app::Device::Platform::Windows:
            return RatioByPublisher(entry.Publisher);
    }
    Log::Error("Unknown Platform while GetSlotAspectRatio()");
    return -1.0f;
}

bool Game::HasJokerRudevav() const {
    return std::any_of(_rudevavs.begin(), _rudevavs.end(), [](const auto& rudevav) {
        return rudevav->Type() == RudevavType::JokerRudevav;
    });
}

std::string Game::RectThumbnailUrl() const {
    return LocalizeIfNeeded(ArtworkAddress(Slug(), "artwork-256x140.jpg"));
}

std::string Game::RoundThumbnailUrl() const {
    return LocalizeIfNeeded(ArtworkAddress(Slug(), "thumbnail.png"));
}

std::string Game::ForegroundTowerThumbnailUrl() const {
    return ArtworkAddress(Slug(), "fg_tower.png");
}

std::string Game::BackgroundTowerThumbnailUrl() const {
    return ArtworkAddress(Slug(), "bg_tower.png");
}

std::string Game::PreviewImageUrl() const {
    return ArtworkAddress(Slug(), "preview.png");
}

std::string Game::LocalizeIfNeeded(const std::string& address) const {
    const GamesManager* manager = _manager.Get();
    // Without a manager or a locale hook the plain address is still usable, so it is returned as
    // it is.
    if (!manager || !manager->GetServices().locale) {
        return address;
    }
    const auto& listed = manager->GetSettings().localizedArtworkGameSlugs;
    // Only listed slugs get the suffix; for other games the address stays without a locale.
    if (std::find(listed.begin(), listed.end(), Slug()) == listed.end()) {
        return address;
    }
    return GetLocalizedAddress(address, manager->GetServices().locale());
}

void Game::Play() {
    PlayWith(std::nullopt);
}

void Game::Play(const GamesCategory* category) {
    if (!category) {
        Play();
        return;
    }
    PlayWith(foundation::SceneParameter("category", *category));
}

void Game::Play(foundation::SceneParameter parameters) {
    PlayWith(std::move(parameters));
}

void Game::PlayWith(std::optional<foundation::SceneParameter> parameters) {
    if (auto* manager = _manager.Get()) {
        // shared_from_this needs a game that is owned by a shared_ptr; on one created any other
        // way it throws std::bad_weak_ptr.
        manager->PlayGame(shared_from_this(), std::move(parameters));
    }
}

}  // namespace core::data::Data
