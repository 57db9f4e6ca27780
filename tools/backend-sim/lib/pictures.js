'use strict';

// The emulator's pictures, drawn from a small description:
//
//   {"width", "height", "rgba": [r, g, b, a], "text"?, "mark"?, "letter"?}
//
// The picture is a top-to-bottom gradient of its colour (lighter to darker). "text" is drawn on
// it in the bitmap font, as large as fits, wrapped and centred; "mark" draws one of MARKS in the
// middle ("letter" is the chip's letter, "C" unless given). With both, the mark takes the upper
// part and the text the lower one. A description without either is the plain gradient.

const { Canvas } = require('./canvas');

const WHITE = [255, 255, 255, 255];
const SHADE = [20, 16, 30, 210];
const GOLD = [255, 210, 60, 255];
// Behind a picture's text, so that it reads on light colours too.
const BAND = [0, 0, 0, 90];
// The face's skin tones, one chosen by the picture's colour.
const SKIN = [[255, 219, 172, 255], [241, 194, 125, 255], [224, 172, 105, 255], [198, 134, 66, 255], [141, 85, 36, 255]];

function mix(colour, target, t) {
    return colour.map((c, i) => (i === 3 ? c : Math.round(c + (target[i] - c) * t)));
}

const lighter = (colour, t) => mix(colour, WHITE, t);
const darker = (colour, t) => mix(colour, [0, 0, 0, 255], t);

// Shapes: functions (grow) => (x, y) => inside, in pixels; grow widens the shape for its outline.
const disc = (cx, cy, r) => (grow) => (x, y) => (x - cx) ** 2 + (y - cy) ** 2 <= (r + grow) ** 2;

function ring(cx, cy, outer, inner) {
    return (grow) => (x, y) => {
        const d2 = (x - cx) ** 2 + (y - cy) ** 2;
        return d2 <= (outer + grow) ** 2 && d2 >= Math.max(0, inner - grow) ** 2;
    };
}

// A stroke from (ax, ay) to (bx, by) with round ends.
function stroke(ax, ay, bx, by, half) {
    const lx = bx - ax;
    const ly = by - ay;
    const length2 = lx * lx + ly * ly;
    return (grow) => (x, y) => {
        const t = Math.max(0, Math.min(1, ((x - ax) * lx + (y - ay) * ly) / length2));
        return (x - ax - t * lx) ** 2 + (y - ay - t * ly) ** 2 <= (half + grow) ** 2;
    };
}

// A polygon of [x, y] points, grown away from the centre (cx, cy) for the outline.
function polygon(points, cx, cy, radius) {
    return (grow) => {
        const k = (radius + grow) / radius;
        const grown = points.map(([x, y]) => [cx + (x - cx) * k, cy + (y - cy) * k]);
        return (x, y) => {
            let inside = false;
            for (let i = 0, j = grown.length - 1; i < grown.length; j = i++) {
                const [xi, yi] = grown[i];
                const [xj, yj] = grown[j];
                if (yi > y !== yj > y && x < ((xj - xi) * (y - yi)) / (yj - yi) + xi) {
                    inside = !inside;
                }
            }
            return inside;
        };
    };
}

const union = (...shapes) => (grow) => {
    const tests = shapes.map((s) => s(grow));
    return (x, y) => {
        for (const t of tests) {
            if (t(x, y)) {
                return true;
            }
        }
        return false;
    };
};

// Draws each [shape, colour] layer within the box, all outlined together first.
function layers(canvas, box, list, outline) {
    if (outline > 0) {
        canvas.fillShape(union(...list.map(([shape]) => shape))(outline), SHADE, box);
    }
    for (const [shape, colour] of list) {
        canvas.fillShape(shape(0), colour, box);
    }
}

// Each mark draws in the square of side s whose centre is (cx, cy).
const MARKS = {
    // A casino chip: a white ring with notches of the colour, the letter on its middle.
    chip(canvas, { cx, cy, s, colour, letter, box }) {
        const r = s / 2;
        const notch = (grow) => {
            const inRing = ring(cx, cy, r, r * 0.72)(grow);
            return (x, y) => inRing(x, y) && Math.floor(((Math.atan2(y - cy, x - cx) + Math.PI) / Math.PI) * 6) % 2 === 0;
        };
        layers(canvas, box, [[disc(cx, cy, r), WHITE], [notch, darker(colour, 0.2)], [disc(cx, cy, r * 0.66), darker(colour, 0.35)]], Math.max(1, s / 24));
        const inner = r * 0.9;
        canvas.text(letter, { left: cx - inner / 2, top: cy - inner / 2, width: inner, height: inner }, { colour: GOLD });
    },
    // A close mark: a white X.
    close(canvas, { cx, cy, s, box }) {
        const h = s * 0.36;
        const half = s * 0.09;
        layers(canvas, box, [[union(stroke(cx - h, cy - h, cx + h, cy + h, half), stroke(cx - h, cy + h, cx + h, cy - h, half)), WHITE]], Math.max(1, s / 20));
    },
    // A check mark.
    check(canvas, { cx, cy, s, box }) {
        const u = s / 2;
        const half = s * 0.08;
        const shape = union(stroke(cx - u * 0.6, cy, cx - u * 0.15, cy + u * 0.45, half), stroke(cx - u * 0.15, cy + u * 0.45, cx + u * 0.65, cy - u * 0.5, half));
        layers(canvas, box, [[shape, WHITE]], Math.max(1, s / 20));
    },
    // A gold five-pointed star.
    star(canvas, { cx, cy, s, box }) {
        const outer = s * 0.48;
        const points = [];
        for (let i = 0; i < 10; ++i) {
            const r = i % 2 === 0 ? outer : outer * 0.42;
            const a = -Math.PI / 2 + (i * Math.PI) / 5;
            points.push([cx + r * Math.cos(a), cy + s * 0.04 + r * Math.sin(a)]);
        }
        layers(canvas, box, [[polygon(points, cx, cy, outer), GOLD]], Math.max(1, s / 24));
    },
    // A padlock.
    lock(canvas, { cx, cy, s, box }) {
        const u = s / 2;
        const body = (grow) => (x, y) => Math.abs(x - cx) <= u * 0.62 + grow && y >= cy - u * 0.1 - grow && y <= cy + u * 0.85 + grow;
        const shackleRing = ring(cx, cy - u * 0.1, u * 0.45, u * 0.26);
        const shackle = (grow) => {
            const inRing = shackleRing(grow);
            return (x, y) => y <= cy - u * 0.1 && inRing(x, y);
        };
        layers(canvas, box, [[shackle, [200, 200, 210, 255]], [body, GOLD]], Math.max(1, s / 24));
    },
    // A wheel: rim, eight spokes and a hub.
    wheel(canvas, { cx, cy, s, colour, box }) {
        const r = s / 2;
        const spokes = [];
        for (let i = 0; i < 4; ++i) {
            const a = (i * Math.PI) / 4;
            spokes.push(stroke(cx - r * Math.cos(a), cy - r * Math.sin(a), cx + r * Math.cos(a), cy + r * Math.sin(a), s * 0.035));
        }
        layers(canvas, box, [[disc(cx, cy, r), darker(colour, 0.4)], [union(...spokes), WHITE], [ring(cx, cy, r, r * 0.84), GOLD], [disc(cx, cy, r * 0.16), GOLD]], Math.max(1, s / 24));
    },
    // A lamp: a lit disc of the colour with a highlight.
    lamp(canvas, { cx, cy, s, colour, box }) {
        const r = s / 2;
        layers(canvas, box, [[disc(cx, cy, r), lighter(colour, 0.25)], [disc(cx - r * 0.3, cy - r * 0.3, r * 0.28), lighter(colour, 0.75)]], Math.max(1, s / 16));
    },
    // A smiling face.
    face(canvas, { cx, cy, s, colour, box }) {
        const r = s / 2;
        const skin = SKIN[(colour[0] + colour[1] + colour[2]) % SKIN.length];
        layers(canvas, box, [[disc(cx, cy, r), skin]], Math.max(1, s / 40));
        const eye = r * 0.13;
        layers(canvas, box, [[disc(cx - r * 0.35, cy - r * 0.18, eye), [40, 30, 30, 255]], [disc(cx + r * 0.35, cy - r * 0.18, eye), [40, 30, 30, 255]]], 0);
        const smile = ring(cx, cy + r * 0.05, r * 0.55, r * 0.43)(0);
        canvas.fillShape((x, y) => y > cy + r * 0.2 && smile(x, y), [120, 30, 40, 255], box);
    },
};

function validate(d) {
    if (!Number.isInteger(d.width) || !Number.isInteger(d.height) || d.width < 1 || d.height < 1 ||
        !Array.isArray(d.rgba) || d.rgba.length !== 4 || !d.rgba.every((c) => Number.isInteger(c) && c >= 0 && c <= 255)) {
        throw new Error('a picture needs whole "width" and "height" and four "rgba" values of 0 to 255');
    }
    if (d.text !== undefined && (typeof d.text !== 'string' || d.text.trim() === '')) {
        throw new Error('a picture\'s "text" must be a non-empty text');
    }
    if (d.mark !== undefined && !Object.hasOwn(MARKS, d.mark)) {
        throw new Error(`a picture's "mark" must be one of ${Object.keys(MARKS).join(', ')}`);
    }
    if (d.letter !== undefined && (typeof d.letter !== 'string' || [...d.letter].length !== 1)) {
        throw new Error('a picture\'s "letter" must be one character');
    }
}

// The canvas of a description (see the top of this file).
function draw(description) {
    validate(description);
    const { width, height, rgba, text, mark, letter = 'C' } = description;
    const canvas = new Canvas(width, height);
    canvas.verticalGradient(lighter(rgba, 0.3), darker(rgba, 0.45));
    const markHeight = mark && text ? height * 0.62 : height;
    if (mark) {
        const s = Math.min(width, markHeight) * 0.84;
        const cx = width / 2;
        const cy = markHeight / 2;
        // Every mark stays within its square and an outline's width around it.
        const reach = s * 0.6 + 2;
        const box = { left: cx - reach, top: cy - reach, right: cx + reach, bottom: cy + reach };
        MARKS[mark](canvas, { cx, cy, s, colour: rgba, letter, box });
    }
    if (text) {
        const top = mark ? markHeight : 0;
        const mx = Math.max(1, Math.round(width * 0.06));
        const my = Math.max(1, Math.round((height - top) * 0.08));
        canvas.text(text, { left: mx, top: top + my, width: width - 2 * mx, height: height - top - 2 * my }, { band: BAND });
    }
    return canvas;
}

// Pictures asked for again (a shop card's German variant, a size used twice) are encoded once.
const encoded = new Map();

function picturePng(description) {
    const key = JSON.stringify(description);
    if (!encoded.has(key)) {
        encoded.set(key, draw(description).png());
    }
    return encoded.get(key);
}

module.exports = { draw, picturePng, MARKS };
