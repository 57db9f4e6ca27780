/*
 * Draws one Text in three steps: PiecesOf splits the model's lines into runs of one style and
 * inline sprites, Draw sums the line heights to place the block, then each line is measured with
 * the real font and drawn piece by piece. Positions stay in the rect's local units with y up until
 * the ScreenMap turns them into output positions. RunOf caches a white texture per font and text,
 * which vertex colours tint. EndFrame must follow the frame's last Draw, since it frees the runs
 * that were not asked for.
 */
#include "render/TextDrawer.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <vector>

#include "platform/ui/RectTransform.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextAnchor.h"
#include "render/FontCache.h"
#include "render/TextureCache.h"
#include "render/internal/Geometry.h"
#include "render/internal/ScreenMap.h"

namespace render {
namespace {

using platform::engine::Color;
using platform::engine::Vector2;
using platform::ui::TextGlyph;

// One piece of a line: a run of characters of one style, or an inline sprite.
struct Piece {
    bool sprite = false;
    // The characters of a run, or the sprite's name when sprite is set.
    std::string text;
    std::string atlas;
    bool bold = false;
    bool italic = false;
    bool strike = false;
    std::optional<Color> color;
    double size = 0;
    double offset = 0;

    bool SameStyle(const TextGlyph& g, double glyphSize, double glyphOffset) const {
        return !sprite && bold == g.bold && italic == g.italic && strike == g.strikethrough &&
               color == g.color && size == glyphSize && offset == glyphOffset;
    }
};

// The glyphs of each laid-out line: the model's lines carry no markup, so the parsed glyphs
// are walked along them (spaces dropped at a wrap and line breaks are skipped).
std::vector<std::vector<Piece>> PiecesOf(const platform::ui::Text& text) {
    const auto glyphs = platform::ui::RichText::Parse(text.GetText(), text.RichTextEnabled());
    const double base = text.ComputedFontSize();
    std::vector<std::vector<Piece>> lines;
    std::size_t gi = 0;
    // Sprites are not matched against the plain line, so they are taken as soon as the walk
    // reaches them.
    const auto takeSprites = [&](std::vector<Piece>& line) {
        while (gi < glyphs.size() && glyphs[gi].kind == TextGlyph::Kind::Sprite) {
            const auto& g = glyphs[gi++];
            Piece p;
            p.sprite = true;
            p.text = g.spriteName;
            p.atlas = g.spriteAtlas;
            p.color = g.color;
            p.size = g.size.Resolve(base);
            p.offset = g.verticalOffset.Resolve(base);
            line.push_back(std::move(p));
        }
    };
    for (const std::string& plain : text.Lines()) {
        std::vector<Piece>& line = lines.emplace_back();
        std::size_t pos = 0;
        while (pos < plain.size() && gi < glyphs.size()) {
            takeSprites(line);
            if (gi >= glyphs.size()) {
                break;
            }
            // A glyph that does not match the plain text is used up while pos stays. With "ab cd"
            // wrapped into "ab" and "cd", the space is still waiting when the second line starts;
            // it differs from "c" and is skipped, then c and d follow.
            const TextGlyph& g = glyphs[gi++];
            if (g.kind != TextGlyph::Kind::Character || g.text.empty() ||
                plain.compare(pos, g.text.size(), g.text) != 0) {
                continue;
            }
            pos += g.text.size();
            const double size = g.size.Resolve(base);
            const double offset = g.verticalOffset.Resolve(base);
            if (line.empty() || !line.back().SameStyle(g, size, offset)) {
                Piece p;
                p.bold = g.bold;
                p.italic = g.italic;
                p.strike = g.strikethrough;
                p.color = g.color;
                p.size = size;
                p.offset = offset;
                line.push_back(std::move(p));
            }
            line.back().text += g.text;
        }
        // The loop ends with the last character, so sprites after it, or on an empty line, are
        // taken here.
        takeSprites(line);
        // At most one break per line: in "a", "", "b" the empty middle line uses up the second
        // break, which keeps the later lines in step.
        if (gi < glyphs.size() && glyphs[gi].kind == TextGlyph::Kind::LineBreak) {
            ++gi;
        }
    }
    return lines;
}

Color Times(Color a, Color b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

}  // namespace

// The textures belong to the renderer, so this has to run while it still exists.
TextDrawer::~TextDrawer() {
    for (auto& [key, run] : _runs) {
        if (run.texture) {
            SDL_DestroyTexture(run.texture);
        }
    }
}

// Gives the cached texture of a text in one font, rendering it on first use. A failed render
// leaves an entry without a texture, so it is not tried again as long as every frame asks for it.
// The pointer leads into the map and is good until EndFrame erases the entry.
const TextDrawer::Run* TextDrawer::RunOf(void* font, const std::string& text) {
    auto [it, added] = _runs.try_emplace({font, text});
    Run& run = it->second;
    run.used = true;
    if (added) {
        if (SDL_Surface* surface = TTF_RenderUTF8_Blended(static_cast<TTF_Font*>(font),
                                                          text.c_str(), {255, 255, 255, 255})) {
            run.texture = SDL_CreateTextureFromSurface(_renderer, surface);
            run.width = surface->w;
            run.height = surface->h;
            SDL_FreeSurface(surface);
            if (run.texture) {
                SDL_SetTextureBlendMode(run.texture, SDL_BLENDMODE_BLEND);
            }
        }
    }
    return run.texture ? &run : nullptr;
}

// A run drawn since the last call has its mark cleared and stays; one not drawn still has used
// false and is freed.
void TextDrawer::EndFrame() {
    for (auto it = _runs.begin(); it != _runs.end();) {
        if (!it->second.used) {
            if (it->second.texture) {
                SDL_DestroyTexture(it->second.texture);
            }
            it = _runs.erase(it);
        } else {
            it->second.used = false;
            ++it;
        }
    }
}

void TextDrawer::Draw(const platform::ui::Text& text, const internal::ScreenMap& map,
                      double groupAlpha) {
    // Scale is a divisor below, so it must be above zero; the negated test also turns away NaN.
    const double scale = map.Scale();
    if (!(scale > 0)) {
        return;
    }
    const std::string file = _fontResolver ? _fontResolver(text.Font()) : std::string();
    // Fonts are opened at output size: size 24 at scale 1.5 asks for 36. Their measures are
    // divided by the scale to get back to local units.
    const auto fontOf = [&](const Piece& p) {
        return _fonts.Get(file, static_cast<int>(std::lround(p.size * scale)), p.bold, p.italic,
                          p.strike);
    };
    const auto lines = PiecesOf(text);
    const double base = text.ComputedFontSize();
    std::vector<double> heights;
    double total = 0;
    for (const auto& line : lines) {
        // An empty line takes the base size, so blank lines keep their height.
        double largest = line.empty() ? base : 0;
        for (const auto& p : line) {
            largest = std::max(largest, p.size);
        }
        heights.push_back(largest * platform::ui::Text::kLineHeightPerFontSize);
        total += heights.back();
    }
    const platform::ui::Rect& rect = map.rect;
    double top =
        rect.YMax() - (rect.height - total) * platform::ui::AnchorFractionFromTop(text.Alignment());
    const Color textColor = text.GetColor();
    const auto gradient = text.GetColorGradient();
    for (std::size_t li = 0; li < lines.size(); ++li) {
        const auto& line = lines[li];
        // Widths in local units, and the line's largest ascent and height.
        std::vector<double> widths;
        double width = 0;
        double ascent = 0;
        double height = 0;
        for (const auto& p : line) {
            double w = p.size * platform::ui::Text::kSpriteAdvancePerFontSize;
            if (!p.sprite) {
                int pw = 0;
                int ph = 0;
                TTF_Font* font = fontOf(p);
                // Alignment uses the real font's width, although the model chose the line breaks.
                // If measuring fails, the piece takes no space.
                if (font && TTF_SizeUTF8(font, p.text.c_str(), &pw, &ph) == 0) {
                    w = pw / scale;
                    ascent = std::max(ascent, TTF_FontAscent(font) / scale);
                    height = std::max(height, TTF_FontHeight(font) / scale);
                } else {
                    w = 0;
                }
            } else {
                // A sprite stands 0.8 em above the baseline and 0.2 em below it, which must match
                // its y0 in the drawing loop.
                ascent = std::max(ascent, p.size * 0.8);
                height = std::max(height, p.size);
            }
            widths.push_back(w);
            width += w;
        }
        const double baseline = top - (heights[li] - height) / 2 - ascent;
        double x = rect.x + (rect.width - width) * platform::ui::AnchorFractionX(text.Alignment());
        for (std::size_t pi = 0; pi < line.size(); ++pi) {
            const Piece& p = line[pi];
            // A colour of the piece's own replaces the text's colour but is still faded by its
            // alpha: 1 with 0.5 gives 0.5.
            const Color color =
                p.color ? Color{p.color->r, p.color->g, p.color->b, p.color->a * textColor.a}
                        : textColor;
            Color corners[4] = {color, color, color, color};  // lower left, upper left, ...
            if (gradient) {
                corners[0] = Times(color, gradient->bottomLeft);
                corners[1] = Times(color, gradient->topLeft);
                corners[2] = Times(color, gradient->topRight);
                corners[3] = Times(color, gradient->bottomRight);
            }
            // x moves on before any continue below, so a piece that is not drawn still keeps its
            // measured width.
            const double x0 = x;
            const double x1 = x + widths[pi];
            x = x1;
            SDL_Texture* texture = nullptr;
            double y0 = 0;
            double y1 = 0;
            double u0 = 0, v0 = 1, u1 = 1, v1 = 0;
            if (p.sprite) {
                y0 = baseline + p.offset - p.size * 0.2;
                y1 = y0 + p.size;
                const auto sprite = _spriteResolver ? _spriteResolver(p.atlas, p.text) : nullptr;
                texture = sprite ? _textures.Get(sprite->pixels, false) : nullptr;
                if (texture && sprite->textureWidth > 0 && sprite->textureHeight > 0) {
                    // The sprite's rect counts y from the bottom of the texture, while v runs from
                    // the top: height 100, y 20 and YMax 50 give v0 0.8 and v1 0.5.
                    u0 = sprite->rect.x / sprite->textureWidth;
                    u1 = sprite->rect.XMax() / sprite->textureWidth;
                    v0 = 1 - sprite->rect.y / sprite->textureHeight;
                    v1 = 1 - sprite->rect.YMax() / sprite->textureHeight;
                } else {
                    // A box of one em: its four edges, a tenth of an em thick.
                    const double t = p.size * 0.1;
                    const SDL_Color c = internal::ToSdl(color, groupAlpha);
                    std::vector<SDL_Vertex> box;
                    // Bottom, top, left and right strip, each as two triangles in the piece's
                    // colour without the gradient.
                    for (const auto& [a0, b0, a1, b1] : {std::array<double, 4>{x0, y0, x1, y0 + t},
                                                         {x0, y1 - t, x1, y1},
                                                         {x0, y0, x0 + t, y1},
                                                         {x1 - t, y0, x1, y1}}) {
                        const auto pa = map(a0, b0), pb = map(a0, b1), pc = map(a1, b1),
                                   pd = map(a1, b0);
                        box.insert(box.end(),
                                   {internal::Vertex(pa, c, 0, 0), internal::Vertex(pb, c, 0, 0),
                                    internal::Vertex(pc, c, 0, 0), internal::Vertex(pa, c, 0, 0),
                                    internal::Vertex(pc, c, 0, 0), internal::Vertex(pd, c, 0, 0)});
                    }
                    internal::Draw(_renderer, nullptr, box);
                    continue;
                }
            } else {
                TTF_Font* font = fontOf(p);
                const Run* run = font ? RunOf(font, p.text) : nullptr;
                if (!run) {
                    continue;
                }
                texture = run->texture;
                // The rendered surface has its baseline one font ascent below its top edge, so y1
                // is found from the baseline upwards.
                y1 = baseline + p.offset + TTF_FontAscent(font) / scale;
                y0 = y1 - run->height / scale;
            }
            const SDL_Vertex ll =
                internal::Vertex(map(x0, y0), internal::ToSdl(corners[0], groupAlpha), u0, v0);
            const SDL_Vertex ul =
                internal::Vertex(map(x0, y1), internal::ToSdl(corners[1], groupAlpha), u0, v1);
            const SDL_Vertex ur =
                internal::Vertex(map(x1, y1), internal::ToSdl(corners[2], groupAlpha), u1, v1);
            const SDL_Vertex lr =
                internal::Vertex(map(x1, y0), internal::ToSdl(corners[3], groupAlpha), u1, v0);
            internal::Draw(_renderer, texture, internal::Quad(ll, ul, ur, lr));
        }
        // Uses the height summed above, so line spacing follows the model and not the real font.
        top -= heights[li];
    }
}

}  // namespace render
