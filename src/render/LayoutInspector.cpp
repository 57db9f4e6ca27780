/*
 * Checks the UI as it is currently laid out and reports likely mistakes as findings. InspectLayout
 * first walks the draw items, testing visible graphics for cut edges and texts also for raw keys
 * and overflow, then walks the selectables of the drawn canvases for covered centres. The tests
 * return an empty optional when nothing is wrong, and InspectLayout collects the rest. Nothing is
 * stored between calls, so a result describes just the moment of the call.
 */
#include "render/LayoutInspector.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "platform/engine/Object.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "render/DrawOrder.h"
#include "render/internal/ScreenMap.h"

namespace render {
namespace {

using platform::engine::Object;
using platform::ui::Screen;

// Layout rounding and the half pixel of the pixel boxes stay below this.
constexpr double kSlack = 1.5;
constexpr double kInvisibleAlpha = 0.01;

std::string Size(double width, double height) {
    return std::to_string(std::lround(width)) + " x " + std::to_string(std::lround(height));
}

const Object* RootOf(const Object& object) {
    const Object* root = &object;
    while (root->Parent()) {
        root = root->Parent();
    }
    return root;
}

// The text as one short line: a finding is one log line.
std::string Quoted(const std::string& text) {
    constexpr std::size_t kShown = 40;
    // The limit counts bytes, not characters. If a two-byte character occupies bytes 39 and 40,
    // end moves back from 40 to 39 and the character is left out whole.
    std::size_t end = std::min(text.size(), kShown);
    // Never inside a UTF-8 sequence.
    while (end < text.size() && end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) {
        --end;
    }
    // Line breaks are escaped after the cut, so the result can be longer than the limit.
    std::string line;
    for (char c : text.substr(0, end)) {
        line += c == '\n' ? std::string("\\n") : std::string(1, c);
    }
    return "\"" + line + (end < text.size() ? "...\"" : "\"");
}

// The graphic's own alpha and that of its canvas groups multiply: 0.5 under a group of 0.01 gives
// 0.005 and counts as invisible. A text whose plain text is empty has nothing to show either.
bool Visible(const platform::ui::Graphic& graphic) {
    if (graphic.GetColor().a * platform::ui::CanvasGroup::EffectiveAlpha(graphic.GetObject()) <
        kInvisibleAlpha) {
        return false;
    }
    auto* text = dynamic_cast<const platform::ui::Text*>(&graphic);
    return !text || !text->PlainText().empty();
}

// Two separate markers are needed. The second search starts after the first marker, so "####" is
// not a match while "###title###" is.
std::optional<LayoutFinding> RawKey(const platform::ui::Text& text) {
    const std::string shown = text.PlainText();
    const auto open = shown.find("###");
    if (open == std::string::npos || shown.find("###", open + 3) == std::string::npos) {
        return std::nullopt;
    }
    return LayoutFinding{LayoutFinding::Kind::RawKey, text.GetObject().PathName(), Quoted(shown)};
}

// A text whose own box, or its parent, clips it shows what fits by design (a console).
bool InClippingBox(const platform::ui::Text& text) {
    const auto clips = [](const Object* object) {
        if (!object) {
            return false;
        }
        for (const auto* mask : object->GetComponents<platform::ui::RectMask2D>()) {
            if (mask->Enabled()) {
                return true;
            }
        }
        return false;
    };
    // Looks no further than the direct parent; a mask higher up does not excuse an overflowing
    // text.
    return clips(&text.GetObject()) || clips(text.GetObject().Parent());
}

std::optional<LayoutFinding> Overflow(const platform::ui::Text& text) {
    if (InClippingBox(text)) {
        return std::nullopt;
    }
    const auto rect = text.GetRectTransform().GetRect();
    const auto needs = text.MeasuredSize();
    // A wrapping text breaks its lines to fit, so its width is not tested and lack of room shows
    // up as height. In a box 100 wide, an unwrapped text needing 101 passes and one needing 102 is
    // reported.
    const bool tooWide = !text.WordWrapping() && needs.x > rect.width + kSlack;
    const bool tooTall = needs.y > rect.height + kSlack;
    if (!tooWide && !tooTall) {
        return std::nullopt;
    }
    return LayoutFinding{LayoutFinding::Kind::TextOverflow, text.GetObject().PathName(),
                         "needs " + Size(needs.x, needs.y) + ", has " +
                             Size(rect.width, rect.height) + ", " + Quoted(text.PlainText())};
}

// The part of the box outside the screen, on an axis the box does not span.
std::optional<LayoutFinding> Cut(const DrawItem& item, int width, int height) {
    const Object& object = item.graphic->GetObject();
    auto box = internal::BoundsOf(item.graphic->GetRectTransform(), item.camera, height);
    // Clipping comes first, so content that a mask already hides beyond the screen, as in a
    // scrolled list, is not taken for cut.
    if (const auto clip = internal::ClipOf(object, item.camera, height)) {
        box = {std::max(box.x0, clip->x0), std::max(box.y0, clip->y0), std::min(box.x1, clip->x1),
               std::min(box.y1, clip->y1)};
    }
    // A box entirely off the screen is not partly cut and gives no finding.
    if (box.Empty() || box.x1 <= 0 || box.y1 <= 0 || box.x0 >= width || box.y0 >= height) {
        return std::nullopt;
    }
    // On a screen 1080 wide, a box from -100 to 1200 spans x and is accepted like a background,
    // while one from -100 to 500 is reported. The axes are judged apart, so a box spanning x can
    // still be cut in y.
    const bool spansX = box.x0 <= 0 && box.x1 >= width;
    const bool spansY = box.y0 <= 0 && box.y1 >= height;
    const bool cutX = !spansX && (box.x0 < -kSlack || box.x1 > width + kSlack);
    const bool cutY = !spansY && (box.y0 < -kSlack || box.y1 > height + kSlack);
    if (!cutX && !cutY) {
        return std::nullopt;
    }
    return LayoutFinding{LayoutFinding::Kind::CutByEdge, object.PathName(),
                         "spans x " + std::to_string(box.x0) + ".." + std::to_string(box.x1) +
                             ", y " + std::to_string(box.y0) + ".." + std::to_string(box.y1) +
                             " of a " + Size(width, height) + " screen"};
}

std::optional<LayoutFinding> Covered(const platform::ui::Selectable& button, int width,
                                     int height) {
    const Object& object = button.GetObject();
    // A centre that has no screen point or lies off the screen cannot be tested by a hit there.
    const auto centre = platform::ui::EventSystem::ScreenPointOf(object);
    if (!centre || centre->x < 0 || centre->y < 0 || centre->x > width || centre->y > height) {
        return std::nullopt;
    }
    // The first hit is the topmost object, the one that would receive a tap.
    const auto hits = platform::ui::EventSystem::RaycastAll(*centre);
    if (hits.empty()) {
        return std::nullopt;
    }
    const Object* top = hits.front().object.Get();
    // A popup over the screen covers all of it on purpose: only an object of the button's own
    // tree takes its taps by mistake.
    if (!top || top == &object || top->IsChildOf(object) || RootOf(*top) != RootOf(object)) {
        return std::nullopt;
    }
    return LayoutFinding{LayoutFinding::Kind::CoveredButton, object.PathName(),
                         "its centre hits " + top->PathName()};
}

}  // namespace

// The last case needs no test of its own, so a new kind must get one or it is described as a
// covered button.
std::string LayoutFinding::Describe() const {
    const char* what = kind == Kind::RawKey         ? "raw text key"
                       : kind == Kind::TextOverflow ? "text overflows its box"
                       : kind == Kind::CutByEdge    ? "cut by the screen's edge"
                                                    : "button covered";
    return std::string(what) + ": " + path + " (" + detail + ")";
}

std::vector<LayoutFinding> InspectLayout() {
    const int width = Screen::Width();
    const int height = Screen::Height();
    std::vector<LayoutFinding> findings;
    for (const DrawItem& item : CollectDrawItems()) {
        if (!Visible(*item.graphic)) {
            continue;
        }
        if (auto* text = dynamic_cast<const platform::ui::Text*>(item.graphic)) {
            // An initializer list holds const elements, so the loop takes copies, which can then
            // be moved from.
            for (auto finding : {RawKey(*text), Overflow(*text)}) {
                if (finding) {
                    findings.push_back(std::move(*finding));
                }
            }
        }
        if (auto finding = Cut(item, width, height)) {
            findings.push_back(std::move(*finding));
        }
    }
    // Selectables are not draw items, so they need a walk of their own. Disabled or
    // non-interactable ones are left out, as they take no taps that something could intercept.
    for (platform::ui::Canvas* canvas : platform::ui::Canvas::EnabledCanvases()) {
        if (!canvas->IsDrawn()) {
            continue;
        }
        for (auto* button :
             canvas->GetObject().GetComponentsInChildren<platform::ui::Selectable>()) {
            if (button->IsActiveAndEnabled() && button->IsInteractable()) {
                if (auto finding = Covered(*button, width, height)) {
                    findings.push_back(std::move(*finding));
                }
            }
        }
    }
    return findings;
}

}  // namespace render
