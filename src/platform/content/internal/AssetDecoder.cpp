/*
 * Turns the bytes of one location into an immutable asset, chosen by the requested type.
 * DecodeAsset settles scenes and object templates first, as they have no file, then reads the file
 * through the caller's reader and passes the bytes to the decoder for that type. The three image
 * types share LoadSheet, which may call the reader a second time for a sheet's image. The small
 * member helpers check JSON fields and put the file, frame or key into the ContentError they
 * throw. Nothing is kept between calls.
 */
#include "platform/content/internal/AssetDecoder.h"
#include "platform/text/Hex.h"

#include <cmath>
#include <cstring>
#include <map>
#include <nlohmann/json.hpp>
#include <span>

#include "platform/content/AudioClip.h"
#include "platform/content/ColorAsset.h"
#include "platform/content/Font.h"
#include "platform/content/ImageDecoder.h"
#include "platform/content/JsonAsset.h"
#include "platform/content/Material.h"
#include "platform/content/ObjectTemplate.h"
#include "platform/content/Sprite.h"
#include "platform/content/SpriteArray.h"
#include "platform/content/TextAsset.h"
#include "platform/content/Texture.h"
#include "platform/content/internal/CatalogFiles.h"
#include "platform/content/internal/ContentError.h"
#include "platform/engine/Template.h"

namespace platform::content::internal {
namespace {

using nlohmann::json;

// A view without a copy: the string must stay alive and unchanged while the span is in use.
std::span<const std::uint8_t> Bytes(const std::string& data) {
    return {reinterpret_cast<const std::uint8_t*>(data.data()), data.size()};
}

json ParseJson(const std::string& text, const std::string& what) {
    // The false argument makes the parser return a discarded value instead of throwing its own
    // exception, so the caller gets a ContentError that names the file.
    json doc = json::parse(text, nullptr, false);
    if (doc.is_discarded()) {
        throw ContentError(what + " is not valid JSON");
    }
    return doc;
}

json ParseObject(const std::string& text, const std::string& what) {
    json doc = ParseJson(text, what);
    if (!doc.is_object()) {
        throw ContentError(what + " is not a JSON object");
    }
    return doc;
}

// "#RRGGBB", "#RRGGBBAA" or [r, g, b] / [r, g, b, a] with numbers 0..1.
std::optional<engine::Color> ColorValue(const json& value) {
    if (value.is_string()) {
        const auto& text = value.get_ref<const std::string&>();
        // Seven characters carry three channels and nine carry four; any other length is not a
        // colour.
        if ((text.size() != 7 && text.size() != 9) || text[0] != '#') {
            return std::nullopt;
        }
        double channels[4] = {1, 1, 1, 1};
        // Each round takes two hex digits, and alpha stays 1 when only three pairs exist.
        // "#FF8000" gives 255, 128 and 0, so about 1, 0.502 and 0.
        for (std::size_t i = 0; i * 2 + 1 < text.size(); ++i) {
            const int high = text::HexDigitValue(text[1 + i * 2]);
            const int low = text::HexDigitValue(text[2 + i * 2]);
            if (high < 0 || low < 0) {
                return std::nullopt;
            }
            channels[i] = (high * 16 + low) / 255.0;
        }
        return engine::Color{channels[0], channels[1], channels[2], channels[3]};
    }
    if (value.is_array() && (value.size() == 3 || value.size() == 4)) {
        double channels[4] = {1, 1, 1, 1};
        for (std::size_t i = 0; i < value.size(); ++i) {
            if (!value[i].is_number()) {
                return std::nullopt;
            }
            channels[i] = value[i].get<double>();
            // Written as a negated range test so that a NaN, for which both comparisons are false,
            // would be refused too.
            if (!(channels[i] >= 0 && channels[i] <= 1)) {
                return std::nullopt;
            }
        }
        return engine::Color{channels[0], channels[1], channels[2], channels[3]};
    }
    // No colour is a normal answer here, not a fault: DecodeMaterial goes on to try the value as
    // text, while ColorMember turns it into an error.
    return std::nullopt;
}

engine::Color ColorMember(const json& doc, const char* key, const std::string& what) {
    auto it = doc.find(key);
    // A missing key yields a default-constructed Color, but a key that is present with an unusable
    // value, null included, is an error.
    if (it == doc.end()) {
        return {};
    }
    auto color = ColorValue(*it);
    if (!color) {
        throw ContentError(what + ": '" + key + "' is not a colour");
    }
    return *color;
}

// The fallback is returned as it is, without the range test, so a caller can pass a value the file
// itself could never supply. DecodeAudio uses -1 in this way to notice a missing length.
double NumberMember(const json& doc, const char* key, double fallback, const std::string& what,
                    bool positive) {
    auto it = doc.find(key);
    if (it == doc.end()) {
        return fallback;
    }
    if (!it->is_number() || !std::isfinite(it->get<double>()) ||
        (positive ? it->get<double>() <= 0 : it->get<double>() < 0)) {
        throw ContentError(what + ": '" + key + "' is not a " +
                           (positive ? "positive" : "non-negative") + " number");
    }
    return it->get<double>();
}

// An optional text may be present and empty; a required one must be present and non-empty. A value
// of another type is an error in both cases, never replaced by the fallback.
std::string TextMember(const json& doc, const char* key, std::string fallback,
                       const std::string& what, bool required = false) {
    auto it = doc.find(key);
    if (it == doc.end()) {
        if (required) {
            throw ContentError(what + ": '" + key + "' is missing");
        }
        return fallback;
    }
    if (!it->is_string() || (required && it->get_ref<const std::string&>().empty())) {
        throw ContentError(what + ": '" + key + "' is not a " + (required ? "non-empty " : "") +
                           "string");
    }
    return it->get<std::string>();
}

// Accepts JSON integers only, so 10.0 is refused. An unsigned value too large for int64 turns
// negative in the conversion and fails the minimum test. The upper limit also bounds the x + width
// and y + height sums in LoadSheet.
int IntMember(const json& frame, const char* key, const std::string& what, int minimum) {
    auto it = frame.find(key);
    if (it == frame.end() || !it->is_number_integer() || it->get<std::int64_t>() < minimum ||
        it->get<std::int64_t>() > kMaxImageSide) {
        throw ContentError(what + ": '" + key + "' is not a whole number from " +
                           std::to_string(minimum));
    }
    return static_cast<int>(it->get<std::int64_t>());
}

std::shared_ptr<const Texture> DecodeTexture(const std::string& name, const std::string& bytes,
                                             const std::string& file) {
    std::string error;
    auto image = DecodeImage(Bytes(bytes), &error);
    if (!image) {
        throw ContentError("'" + file + "' cannot be decoded: " + error);
    }
    return MakeTexture(name, std::move(*image));
}

// The result shared by the three image types: the whole image and at least one sprite on it. The
// sprites hold their own references to the texture, so they outlive this struct.
struct Sheet {
    std::shared_ptr<const Texture> texture;
    std::vector<std::shared_ptr<const Sprite>> sprites;
};

// A plain image is a sheet of one frame covering it.
Sheet LoadSheet(const std::string& name, const std::string& file, const std::string& bytes,
                const FileReader& read) {
    Sheet sheet;
    // The bytes decide, not the file's extension, so the same location may point at an image or at
    // a JSON sheet.
    if (LooksLikeImage(Bytes(bytes))) {
        sheet.texture = DecodeTexture(name, bytes, file);
        sheet.sprites.push_back(std::make_shared<Sprite>(
            name, sheet.texture, PixelRect{0, 0, sheet.texture->Width(), sheet.texture->Height()}));
        return sheet;
    }
    const std::string what = "sprite sheet '" + file + "'";
    json doc = json::parse(bytes, nullptr, false);
    // Text that does not parse comes back as a discarded value, which is no object either, so one
    // test covers both broken JSON and JSON of the wrong shape.
    if (!doc.is_object()) {
        throw ContentError("'" + file + "' is neither a PNG or JPEG image nor a sprite sheet");
    }
    const std::string image = TextMember(doc, "image", {}, what, true);
    // With "..", a leading slash and empty segments refused, the joined path stays in the sheet's
    // own folder or below it.
    if (!IsSafeRelativePath(image)) {
        throw ContentError(what + ": image '" + image + "' is not a plain relative path");
    }
    // The image is named relative to the sheet: "common/chips.json" with image "chips.png" reads
    // "common/chips.png". It goes straight to the image decoder, so one sheet cannot refer to
    // another.
    const std::string imageFile = JoinPath(ParentFolder(file), image);
    sheet.texture = DecodeTexture(name, read(imageFile), imageFile);
    auto frames = doc.find("frames");
    // An empty list is refused because DecodeAsset takes the front sprite without asking whether
    // there is one.
    if (frames == doc.end() || !frames->is_array() || frames->empty()) {
        throw ContentError(what + ": 'frames' is not a non-empty array");
    }
    for (std::size_t i = 0; i < frames->size(); ++i) {
        const json& frame = (*frames)[i];
        const std::string at = what + " frame " + std::to_string(i);
        if (!frame.is_object()) {
            throw ContentError(at + " is not an object");
        }
        const std::string frameName = TextMember(frame, "name", {}, at, true);
        // Position may be 0 but each side must be at least 1, which matches what the Sprite
        // constructor demands.
        const PixelRect rect{IntMember(frame, "x", at, 0), IntMember(frame, "y", at, 0),
                             IntMember(frame, "width", at, 1), IntMember(frame, "height", at, 1)};
        // Tested before the Sprite is made so that the failure is a ContentError naming the frame;
        // the constructor would throw std::invalid_argument for the same rect.
        if (rect.x + rect.width > sheet.texture->Width() ||
            rect.y + rect.height > sheet.texture->Height()) {
            throw ContentError(at + " lies outside the " + std::to_string(sheet.texture->Width()) +
                               "x" + std::to_string(sheet.texture->Height()) + " image");
        }
        engine::Vector2 pivot{0.5, 0.5};
        if (auto p = frame.find("pivot"); p != frame.end()) {
            if (!p->is_array() || p->size() != 2 || !(*p)[0].is_number() || !(*p)[1].is_number()) {
                throw ContentError(at + ": 'pivot' is not [x, y]");
            }
            pivot = {(*p)[0].get<double>(), (*p)[1].get<double>()};
        }
        // Frames are appended in file order. That order decides which frame a Sprite load returns
        // and which duplicate SpriteArray::Find returns.
        sheet.sprites.push_back(std::make_shared<Sprite>(frameName, sheet.texture, rect, pivot));
    }
    return sheet;
}

std::shared_ptr<const Asset> DecodeMaterial(const std::string& name, const std::string& bytes,
                                            const std::string& what) {
    const json doc = ParseObject(bytes, what);
    std::string shader = TextMember(doc, "shader", {}, what, true);
    std::map<std::string, MaterialValue, std::less<>> properties;
    if (auto props = doc.find("properties"); props != doc.end()) {
        if (!props->is_object()) {
            throw ContentError(what + ": 'properties' is not an object");
        }
        for (const auto& [key, value] : props->items()) {
            if (value.is_number()) {
                properties.emplace(key, value.get<double>());
            } else if (auto color = ColorValue(value)) {
                properties.emplace(key, *color);
            } else if (value.is_string()) {
                properties.emplace(key, value.get<std::string>());
            } else {
                throw ContentError(what + ": property '" + key +
                                   "' is not a number, a colour or a text");
            }
        }
    }
    return std::make_shared<Material>(name, std::move(shader), std::move(properties));
}

std::shared_ptr<const Asset> DecodeColor(const std::string& name, const std::string& bytes,
                                         const std::string& what) {
    const json doc = ParseObject(bytes, what);
    bool gradient = false;
    if (auto it = doc.find("colorGradient"); it != doc.end()) {
        if (!it->is_boolean()) {
            throw ContentError(what + ": 'colorGradient' is not true or false");
        }
        gradient = it->get<bool>();
    }
    // The corners are read even when the gradient is off, so a malformed corner colour fails the
    // load either way. A corner that is left out gets the default Color.
    ColorGradient corners{ColorMember(doc, "topLeft", what), ColorMember(doc, "topRight", what),
                          ColorMember(doc, "bottomLeft", what),
                          ColorMember(doc, "bottomRight", what),
                          TextMember(doc, "colorMode", "Single", what)};
    return std::make_shared<ColorAsset>(name, ColorMember(doc, "color", what), gradient,
                                        std::move(corners));
}

std::shared_ptr<const Asset> DecodeFont(const std::string& name, const std::string& bytes,
                                        const std::string& what) {
    const json doc = ParseObject(bytes, what);
    // Only family is required; an absent file becomes an empty text. The arguments may be
    // evaluated in any order, so with several faulty fields it is not fixed which one gets
    // reported.
    return std::make_shared<Font>(
        name, TextMember(doc, "family", {}, what, true), TextMember(doc, "style", "Regular", what),
        NumberMember(doc, "pointSize", 16, what, true),
        NumberMember(doc, "lineHeight", 1, what, true), TextMember(doc, "file", {}, what));
}

// Reads a little-endian number of up to four bytes, from the highest byte down. The bytes 44 AC 00
// 00 become 0xAC44, which is 44100. The cast to unsigned char stops bytes from 0x80 up from being
// sign-extended. The caller must make sure the range lies inside the data.
std::uint32_t ReadLe(const std::string& data, std::size_t at, int bytes) {
    std::uint32_t value = 0;
    for (int i = bytes - 1; i >= 0; --i) {
        value = (value << 8) | static_cast<unsigned char>(data[at + static_cast<std::size_t>(i)]);
    }
    return value;
}

// Walks the RIFF chunks and keeps only what the length needs; the samples are not stored in the
// clip. The sums are done after the walk, so the order of the format and data chunks does not
// matter, and of repeated chunks the last one counts.
std::shared_ptr<const Asset> DecodeWav(const std::string& name, const std::string& data,
                                       const std::string& what) {
    // Skips the 12-byte RIFF header, whose presence DecodeAudio has checked.
    std::size_t at = 12;
    int channels = 0;
    std::uint32_t rate = 0;
    std::uint32_t blockAlign = 0;
    std::optional<std::uint64_t> dataBytes;
    while (at + 8 <= data.size()) {
        const std::string id = data.substr(at, 4);
        const std::uint64_t size = ReadLe(data, at + 4, 4);
        const std::size_t body = at + 8;
        // The loop condition guarantees body <= data.size(), so the subtraction cannot wrap.
        // Comparing this way also avoids adding a size read from the file to an offset.
        if (size > data.size() - body) {
            throw ContentError(what + ": WAV chunk '" + id + "' runs past the end of the file");
        }
        // At least 16 bytes are needed because the fields read here end at offset 14 of the chunk;
        // together with the check above, the reads stay inside the data.
        if (id == "fmt " && size >= 16) {
            channels = static_cast<int>(ReadLe(data, body + 2, 2));
            rate = ReadLe(data, body + 4, 4);
            blockAlign = ReadLe(data, body + 12, 2);
        } else if (id == "data") {
            dataBytes = size;
        }
        // RIFF pads chunks to an even length: a 5-byte chunk advances by 6. Without the extra byte
        // the next id would be read one position early.
        at = body + static_cast<std::size_t>(size) + (size & 1);
    }
    // An empty data chunk is accepted and gives length 0; dataBytes is optional to tell that from
    // no data chunk at all. The zero tests also protect the two divisions below.
    if (channels <= 0 || rate == 0 || blockAlign == 0 || !dataBytes) {
        throw ContentError(what + ": WAV file without a usable format or data chunk");
    }
    // The integer division drops an incomplete last frame. With 176400 bytes, 4 bytes a frame and
    // 44100 frames a second, the clip lasts 1 second.
    const double length = static_cast<double>(*dataBytes / blockAlign) / rate;
    return std::make_shared<AudioClip>(name, length, channels, static_cast<int>(rate));
}

std::shared_ptr<const Asset> DecodeAudio(const std::string& name, const std::string& bytes,
                                         const std::string& what) {
    // The size test comes first because comparing at offset 8 would throw std::out_of_range on a
    // shorter text. Whatever is not a WAV file is read as a JSON description of the clip.
    if (bytes.size() >= 12 && bytes.compare(0, 4, "RIFF") == 0 &&
        bytes.compare(8, 4, "WAVE") == 0) {
        return DecodeWav(name, bytes, what);
    }
    const json doc = ParseObject(bytes, what);
    const double length = NumberMember(doc, "length", -1, what, false);
    // NumberMember refuses negative values from the file, so a negative length can only be the
    // fallback of a missing key.
    if (length < 0) {
        throw ContentError(what + ": 'length' is missing");
    }
    const double channels = NumberMember(doc, "channels", 1, what, true);
    const double frequency = NumberMember(doc, "frequency", 44100, what, true);
    // The limits also keep the conversions to int below within range.
    if (channels != std::floor(channels) || frequency != std::floor(frequency) || channels > 64 ||
        frequency > 1e6) {
        throw ContentError(what + ": 'channels' and 'frequency' must be whole numbers in range");
    }
    return std::make_shared<AudioClip>(name, length, static_cast<int>(channels),
                                       static_cast<int>(frequency));
}

}  // namespace

// Works from the requested type rather than the location's own, which is how one sheet file can
// give a Texture, a Sprite or a SpriteArray. The asset is named after the last segment of the
// address: "common/sprites/coin" becomes "coin".
std::shared_ptr<const Asset> DecodeAsset(ResourceType requested, const ResourceLocation& location,
                                         const FileReader& read) {
    const std::string name(LastSegment(location.primaryKey));
    if (requested == ResourceType::Scene) {
        throw ContentError("a scene is loaded with LoadSceneAsync, not as an asset");
    }
    // Handled before the read because internalId is a registry key here, not a file. The builder
    // is copied into the asset, so no pointer into the registry is kept.
    if (requested == ResourceType::ObjectTemplate) {
        const engine::TemplateBuilder* builder =
            engine::TemplateRegistry::Find(location.internalId);
        if (!builder) {
            throw ContentError("no object template builder is registered as '" +
                               location.internalId + "'");
        }
        return std::make_shared<ObjectTemplate>(name, location.internalId, *builder);
    }
    const std::string& file = location.internalId;
    const std::string bytes = read(file);
    const std::string what = "'" + file + "'";
    switch (requested) {
        case ResourceType::Texture: {
            Sheet sheet = LoadSheet(name, file, bytes, read);
            return sheet.texture;
        }
        case ResourceType::Sprite: {
            Sheet sheet = LoadSheet(name, file, bytes, read);
            // LoadSheet returns at least one sprite, so front() is valid, and the reference lasts
            // because the sheet lives until the return.
            const Sprite& first = *sheet.sprites.front();
            // The sprite takes the address's name; its frame keeps its place and pivot.
            return std::make_shared<Sprite>(name, sheet.texture, first.Rect(), first.Pivot());
        }
        case ResourceType::SpriteArray: {
            Sheet sheet = LoadSheet(name, file, bytes, read);
            return std::make_shared<SpriteArray>(name, std::move(sheet.sprites));
        }
        case ResourceType::Font:
            return DecodeFont(name, bytes, what);
        case ResourceType::Material:
            return DecodeMaterial(name, bytes, what);
        case ResourceType::Color:
            return DecodeColor(name, bytes, what);
        case ResourceType::AudioClip:
            return DecodeAudio(name, bytes, what);
        case ResourceType::Text:
            return std::make_shared<TextAsset>(name, bytes);
        case ResourceType::Json:
            // Parsed only to reject invalid text; the result is dropped and the asset receives the
            // original bytes. Any JSON value will do, not just an object.
            static_cast<void>(ParseJson(bytes, what));
            return std::make_shared<JsonAsset>(name, bytes);
        // Of the declared types only Pack gets this far, as scenes and templates were dealt with
        // above.
        default:
            throw ContentError(std::string(ResourceTypeName(requested)) +
                               " cannot be loaded as an asset");
    }
}

}  // namespace platform::content::internal
