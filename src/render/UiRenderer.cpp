/*
 * Draws a whole frame of the UI model through one SDL renderer: the graphics in the order
 * CollectDrawItems gives them, then the panels, then the immediate GUI on top. DrawItemOf maps and
 * clips one graphic and hands it to the text drawer, to DrawLine or to the image path, which
 * builds a mesh and tints it. The font and texture caches live across frames. Draw ends by letting
 * the text drawer and the texture cache drop what is no longer used, and leaves presenting to the
 * caller.
 */
#include "render/UiRenderer.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "foundation/Log.h"
#include "foundation/LogChannels.h"
#include "platform/engine/Object.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImmediateGui.h"
#include "platform/ui/LineRenderer.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"
#include "platform/ui/SpriteClip.h"
#include "platform/ui/Text.h"
#include "render/DrawOrder.h"
#include "render/FontCache.h"
#include "render/ImageMesh.h"
#include "render/MeshClip.h"
#include "render/TextureCache.h"
#include "render/internal/Geometry.h"
#include "render/internal/ScreenMap.h"

namespace render {
namespace {

using platform::engine::Object;
using platform::ui::Screen;

}  // namespace

// The text drawer is given both caches by reference, so they must be built before it and outlive
// it.
UiRenderer::UiRenderer(SDL_Renderer* renderer)
    : _renderer(renderer),
      _fonts(std::make_unique<FontCache>()),
      _textures(std::make_unique<TextureCache>(renderer)),
      _text(std::make_unique<TextDrawer>(renderer, *_fonts, *_textures)) {}

UiRenderer::~UiRenderer() = default;

void UiRenderer::SetFontResolver(TextDrawer::FontResolver resolver) {
    _text->SetFontResolver(std::move(resolver));
}

void UiRenderer::SetSpriteResolver(TextDrawer::SpriteResolver resolver) {
    _text->SetSpriteResolver(std::move(resolver));
}

// With an empty shader name no image gets the grey pass.
void UiRenderer::SetGreyscaleMaterial(std::string shader, std::string amountProperty) {
    _greyShader = std::move(shader);
    _greyAmount = std::move(amountProperty);
}

// Counts cache entries: a texture with both a colour and a grey upload counts once.
std::size_t UiRenderer::UploadedTextures() const {
    return _textures->Size();
}

// Cuts at the first ? or #: "page?id=5#top" becomes "page". With neither, find_first_of gives npos
// and the url stays whole.
std::string UiRenderer::WithoutQuery(const std::string& url) {
    return url.substr(0, url.find_first_of("?#"));
}

void UiRenderer::Draw() {
    // Translucent GUI boxes are filled with the draw colour and need this blend mode to let the
    // picture below show through.
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(_renderer, 0, 0, 0, 255);
    SDL_RenderSetClipRect(_renderer, nullptr);
    SDL_RenderClear(_renderer);
    const int height = Screen::Height();
    for (const DrawItem& item : CollectDrawItems()) {
        DrawItemOf(item, height);
    }
    // The last item may have left its clip set, which would cut the panels and the GUI.
    SDL_RenderSetClipRect(_renderer, nullptr);
    if (_panels) {
        for (const Panel& panel : _panels()) {
            DrawPanel(panel);
        }
    }
    for (const auto& command : platform::ui::ImmediateGui::RunPass()) {
        DrawGui(command);
    }
    // Comes after all drawing: a run not yet drawn would count as unused and be freed.
    _text->EndFrame();
    _textures->Prune();
}

// Draws one GUI command, with its rect taken as output pixels and y down from the top. A box is
// filled; any other kind is drawn as text with its colour already in the rendered surface, so the
// texture is made and destroyed within the call.
void UiRenderer::DrawGui(const platform::ui::GuiCommand& command) {
    const auto channel = [](double v) {
        return static_cast<Uint8>(std::lround(std::clamp(v, 0.0, 1.0) * 255));
    };
    const SDL_Color color{channel(command.color.r), channel(command.color.g),
                          channel(command.color.b), channel(command.color.a)};
    const SDL_Rect box{static_cast<int>(std::lround(command.rect.x)),
                       static_cast<int>(std::lround(command.rect.y)),
                       static_cast<int>(std::lround(command.rect.width)),
                       static_cast<int>(std::lround(command.rect.height))};
    if (box.w <= 0 || box.h <= 0) {
        return;
    }
    if (command.kind == platform::ui::GuiCommand::Kind::Box) {
        SDL_SetRenderDrawColor(_renderer, color.r, color.g, color.b, color.a);
        SDL_RenderFillRect(_renderer, &box);
        return;
    }
    TTF_Font* font = _fonts->Get("", std::max(1, command.fontSize), false, false);
    if (!font || command.text.empty()) {
        return;
    }
    // A GUI label breaks only at its line breaks and may run past its rect, as GUI labels do.
    SDL_Surface* surface = TTF_RenderUTF8_Blended_Wrapped(font, command.text.c_str(), color, 0);
    if (!surface) {
        return;
    }
    if (SDL_Texture* texture = SDL_CreateTextureFromSurface(_renderer, surface)) {
        const SDL_Rect at{box.x, box.y, surface->w, surface->h};
        SDL_RenderCopy(_renderer, texture, nullptr, &at);
        SDL_DestroyTexture(texture);
    }
    SDL_FreeSurface(surface);
}

// Draws one graphic, or nothing when it has no screen mapping or its clip is empty. The concrete
// type decides the path, and a type other than text, line or image is passed over.
void UiRenderer::DrawItemOf(const DrawItem& item, int screenHeight) {
    const Object& object = item.graphic->GetObject();
    const auto map =
        internal::ScreenMap::Of(item.graphic->GetRectTransform(), item.camera, screenHeight);
    if (!map) {
        return;
    }
    const auto clip = internal::ClipOf(object, item.camera, screenHeight);
    if (clip && clip->Empty()) {
        return;
    }
    // The clip rect stays on the renderer between items, so it is set or cleared for each one
    // drawn.
    if (clip) {
        const SDL_Rect r{clip->x0, clip->y0, clip->x1 - clip->x0, clip->y1 - clip->y0};
        SDL_RenderSetClipRect(_renderer, &r);
    } else {
        SDL_RenderSetClipRect(_renderer, nullptr);
    }

    if (auto* text = dynamic_cast<const platform::ui::Text*>(item.graphic)) {
        _text->Draw(*text, *map, platform::ui::CanvasGroup::EffectiveAlpha(object));
        return;
    }
    if (auto* line = dynamic_cast<const platform::ui::LineRenderer*>(item.graphic)) {
        DrawLine(*line, *map);
        return;
    }
    auto* image = dynamic_cast<const platform::ui::Image*>(item.graphic);
    if (!image) {
        return;
    }
    SDL_Texture* texture = nullptr;
    const auto& sprite = image->GetSprite();
    if (sprite) {
        texture = _textures->Get(sprite->pixels, false);
        // insert gives true only for a name not yet in the set, so a texture is reported once and
        // not in each frame.
        if (!texture && _reportedWithoutPixels.insert(sprite->texture).second) {
            foundation::Log::Warning(
                "texture " + sprite->texture + " has no pixels; its sprites draw as their colour",
                foundation::LogChannel::Render);
        }
    }
    const auto* clipped = object.GetComponent<platform::ui::SpriteClip>();
    const auto mesh = clipped && clipped->IsClipping()
                          ? MeshClip::ToPolygon(ImageMesh::Build(*image), clipped->Polygon())
                          : ImageMesh::Build(*image);
    const SDL_Color color = internal::ToSdl(image->GetColor(), 1);
    const double alpha = image->EffectiveAlpha();
    // Draws the mesh with the image's alpha times strength: alpha 0.5 and strength 0.4 give 0.2,
    // or 51 of 255.
    const auto emit = [&](SDL_Texture* with, double strength) {
        SDL_Color c = color;
        c.a = static_cast<Uint8>(std::lround(std::clamp(alpha * strength, 0.0, 1.0) * 255));
        std::vector<SDL_Vertex> triangles;
        triangles.reserve(mesh.size());
        for (const MeshVertex& v : mesh) {
            triangles.push_back(internal::Vertex((*map)(v.x, v.y), c, v.u, v.v));
        }
        internal::Draw(_renderer, with, triangles);
    };
    emit(texture, 1);
    const auto& material = image->GetMaterial();
    if (texture && material && !_greyShader.empty() && material->ShaderName() == _greyShader) {
        // The grey copy is laid over the coloured one with amount as its strength: on an opaque
        // image 0.25 shows three parts colour and one part grey.
        const double amount = std::clamp(material->GetFloat(_greyAmount), 0.0, 1.0);
        if (amount > 0) {
            emit(_textures->Get(sprite->pixels, true), amount);
        }
    }
}

// Turns each pair of neighbouring points into a quad of its own. Points go into the line's local
// space and then through the map; the width is added afterwards, on the screen. Nothing fills the
// corner between two quads.
void UiRenderer::DrawLine(const platform::ui::LineRenderer& line, const internal::ScreenMap& map) {
    const auto& transform = line.GetObject().GetTransform();
    const double alpha = platform::ui::CanvasGroup::EffectiveAlpha(line.GetObject());
    const int count = line.PositionCount();
    const double half = line.Width() / 2;
    std::vector<SDL_Vertex> triangles;
    const auto colourAt = [&](int i) {
        // Colour goes by point index, not by length: of 3 points the middle one is halfway. The
        // test avoids dividing by zero for a single point.
        const double t = count > 1 ? static_cast<double>(i) / (count - 1) : 0;
        const auto a = line.StartColor();
        const auto b = line.EndColor();
        return internal::ToSdl({a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
                                a.a + (b.a - a.a) * t},
                               alpha);
    };
    const auto screenOf = [&](int i) {
        const auto local = transform.InverseTransformPoint(line.GetPosition(i));
        return map(local.x, local.y);
    };
    for (int i = 0; i + 1 < count; ++i) {
        const auto p = screenOf(i);
        const auto q = screenOf(i + 1);
        const double length = (q - p).Length();
        // Two equal points give no direction, and the division below would be by zero.
        if (!(length > 0)) {
            continue;
        }
        // The direction turned by 90 degrees and half the width long: p (0,0), q (10,0) and half 2
        // give (0,2).
        const platform::engine::Vector2 side{-(q.y - p.y) / length * half,
                                             (q.x - p.x) / length * half};
        const auto cp = colourAt(i);
        const auto cq = colourAt(i + 1);
        const auto a = internal::Vertex(p - side, cp, 0, 0);
        const auto b = internal::Vertex(p + side, cp, 0, 0);
        const auto c = internal::Vertex(q + side, cq, 0, 0);
        const auto d = internal::Vertex(q - side, cq, 0, 0);
        triangles.insert(triangles.end(), {a, b, c, a, c, d});
    }
    internal::Draw(_renderer, nullptr, triangles);
}

// Draws a panel as a dark framed box with its url, cut by WithoutQuery, or a fixed label when
// nothing is left of it. A panel without area draws nothing.
void UiRenderer::DrawPanel(const Panel& panel) {
    if (panel.width <= 0 || panel.height <= 0) {
        return;
    }
    const SDL_Rect box{panel.x, panel.y, panel.width, panel.height};
    SDL_SetRenderDrawColor(_renderer, 24, 24, 28, 255);
    SDL_RenderFillRect(_renderer, &box);
    SDL_SetRenderDrawColor(_renderer, 90, 90, 100, 255);
    SDL_RenderDrawRect(_renderer, &box);
    TTF_Font* font = _fonts->Get("", 20, false, false);
    if (!font) {
        return;
    }
    const std::string label = WithoutQuery(panel.url);
    SDL_Surface* surface = TTF_RenderUTF8_Blended(
        font, label.empty() ? "(web view)" : label.c_str(), {200, 200, 210, 255});
    if (!surface) {
        return;
    }
    if (SDL_Texture* texture = SDL_CreateTextureFromSurface(_renderer, surface)) {
        // The label is cropped, not scaled, as from and at have the same size: a 300 pixel label
        // in a panel 200 wide shows 184 pixels.
        const SDL_Rect at{panel.x + 8, panel.y + 8, std::min(surface->w, panel.width - 16),
                          std::min(surface->h, panel.height - 16)};
        const SDL_Rect from{0, 0, at.w, at.h};
        SDL_RenderSetClipRect(_renderer, &box);
        SDL_RenderCopy(_renderer, texture, &from, &at);
        // Cleared again so that the next panel and the GUI are not cut.
        SDL_RenderSetClipRect(_renderer, nullptr);
        SDL_DestroyTexture(texture);
    }
    SDL_FreeSurface(surface);
}

}  // namespace render
