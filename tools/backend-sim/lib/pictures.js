'use strict';

// The emulator's pictures, drawn from a small description:
//
//   {"width", "height", "rgba": [r, g, b, a], "text"?, "mark"?, "letter"?}
//
// The picture is a top-to-bottom gradient of its colour (lighter to darker). "text" is drawn on
// it in the bitmap font, as large as fits, wrapped and centred on a darker band across the
// picture; "mark" draws one of MARKS in the middle ("letter" is the chip's letter, "C" unless
// given). With both, the mark takes the upper part and the text the lower one. A description
// without either is the plain gradient.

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

// Shapes are signed distances (x, y) => pixels from the edge, below zero inside.
const length = (x, y) => Math.sqrt(x * x + y * y);
const disc = (cx, cy, r) => (x, y) => length(x - cx, y - cy) - r;

function ring(cx, cy, outer, inner) {
    return (x, y) => {
        const d = length(x - cx, y - cy);
        return Math.max(d - outer, inner - d);
    };
}

// A stroke from (ax, ay) to (bx, by) with round ends.
function stroke(ax, ay, bx, by, half) {
    const lx = bx - ax;
    const ly = by - ay;
    const length2 = lx * lx + ly * ly;
    return (x, y) => {
        const t = Math.max(0, Math.min(1, ((x - ax) * lx + (y - ay) * ly) / length2));
        return length(x - ax - t * lx, y - ay - t * ly) - half;
    };
}

// The rectangle [left, right] x [top, bottom].
function rect(left, top, right, bottom) {
    const cx = (left + right) / 2;
    const cy = (top + bottom) / 2;
    const hx = (right - left) / 2;
    const hy = (bottom - top) / 2;
    return (x, y) => {
        const dx = Math.abs(x - cx) - hx;
        const dy = Math.abs(y - cy) - hy;
        return length(Math.max(dx, 0), Math.max(dy, 0)) + Math.min(Math.max(dx, dy), 0);
    };
}

// A closed polygon of [x, y] points.
function polygon(points) {
    const edges = points.map(([x, y], i) => stroke(x, y, ...points[(i + 1) % points.length], 0));
    return (x, y) => {
        let inside = false;
        for (let i = 0, j = points.length - 1; i < points.length; j = i++) {
            const [xi, yi] = points[i];
            const [xj, yj] = points[j];
            if (yi > y !== yj > y && x < ((xj - xi) * (y - yi)) / (yj - yi) + xi) {
                inside = !inside;
            }
        }
        const nearest = union(...edges)(x, y);
        return inside ? -nearest : nearest;
    };
}

// Every other one of n sectors around (cx, cy), the first starting to the left of the centre.
function sectors(cx, cy, n) {
    const width = (2 * Math.PI) / n;
    return (x, y) => {
        const along = (Math.atan2(y - cy, x - cx) + Math.PI) / width;
        const edge = Math.min(along % 1, 1 - (along % 1)) * width * length(x - cx, y - cy);
        return Math.floor(along) % 2 === 0 ? -edge : edge;
    };
}

function union(...shapes) {
    return (x, y) => {
        let d = Infinity;
        for (const shape of shapes) {
            d = Math.min(d, shape(x, y));
        }
        return d;
    };
}

function intersection(...shapes) {
    return (x, y) => {
        let d = -Infinity;
        for (const shape of shapes) {
            d = Math.max(d, shape(x, y));
        }
        return d;
    };
}
const below = (limit) => (x, y) => limit - y;
const above = (limit) => (x, y) => y - limit;

// Draws each [shape, colour] layer within the box, all outlined together first by `outline`
// pixels (none for 0).
function layers(canvas, box, list, outline) {
    if (outline > 0) {
        const all = union(...list.map(([shape]) => shape));
        canvas.fillShape((x, y) => all(x, y) - outline, SHADE, box);
    }
    for (const [shape, colour] of list) {
        canvas.fillShape(shape, colour, box);
    }
}

// Each mark draws in the square of side s whose centre is (cx, cy).
const MARKS = {
    // A casino chip: a white ring with notches of the colour, the letter on its middle.
    chip(canvas, { cx, cy, s, colour, letter, box }) {
        const r = s / 2;
        const notches = intersection(ring(cx, cy, r, r * 0.72), sectors(cx, cy, 12));
        layers(canvas, box, [[disc(cx, cy, r), WHITE], [notches, darker(colour, 0.2)], [disc(cx, cy, r * 0.66), darker(colour, 0.35)]], Math.max(1, s / 24));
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
        layers(canvas, box, [[polygon(points), GOLD]], Math.max(1, s / 24));
    },
    // A padlock.
    lock(canvas, { cx, cy, s, box }) {
        const u = s / 2;
        const body = rect(cx - u * 0.62, cy - u * 0.1, cx + u * 0.62, cy + u * 0.85);
        const shackle = intersection(ring(cx, cy - u * 0.1, u * 0.45, u * 0.26), above(cy - u * 0.1));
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
        const eyes = union(disc(cx - r * 0.35, cy - r * 0.18, r * 0.13), disc(cx + r * 0.35, cy - r * 0.18, r * 0.13));
        const smile = intersection(ring(cx, cy + r * 0.05, r * 0.55, r * 0.43), below(cy + r * 0.2));
        layers(canvas, box, [[disc(cx, cy, r), skin]], Math.max(1, s / 40));
        layers(canvas, box, [[eyes, [40, 30, 30, 255]], [smile, [120, 30, 40, 255]]], 0);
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
