'use strict';

// An RGBA picture in memory that the emulator draws its CDN pictures on: gradients, shapes
// given by their signed distance (pixels from the edge, below zero inside), whose edges are
// smoothed over one pixel, and text in the bitmap font (lib/bitmapFont.js), centred in a box
// with a dark outline so it reads on any colour. Colours are [r, g, b, a] with 0..255
// channels; drawing composites "over".

const font = require('./bitmapFont');
const { encodePng } = require('./png');

// Pixels; a wider outline costs start-up time and reads no better.
const MAX_OUTLINE = 3;

// The greatest coverage within `reach` pixels (a square) of each pixel of a w x h mask: a row
// pass, then a column pass.
function dilate(coverage, w, h, reach) {
    const rows = new Float32Array(coverage.length);
    for (let y = 0; y < h; ++y) {
        for (let x = 0; x < w; ++x) {
            const here = coverage[y * w + x];
            if (here === 0) {
                continue;
            }
            for (let j = Math.max(0, x - reach); j <= Math.min(w - 1, x + reach); ++j) {
                rows[y * w + j] = Math.max(rows[y * w + j], here);
            }
        }
    }
    const both = new Float32Array(coverage.length);
    for (let y = 0; y < h; ++y) {
        for (let x = 0; x < w; ++x) {
            const here = rows[y * w + x];
            if (here === 0) {
                continue;
            }
            for (let j = Math.max(0, y - reach); j <= Math.min(h - 1, y + reach); ++j) {
                both[j * w + x] = Math.max(both[j * w + x], here);
            }
        }
    }
    return both;
}

class Canvas {
    constructor(width, height) {
        this.width = width;
        this.height = height;
        this.rgba = new Uint8ClampedArray(width * height * 4);
    }

    // Rows blend from the top colour to the bottom one.
    verticalGradient(top, bottom) {
        const stride = this.width * 4;
        for (let y = 0; y < this.height; ++y) {
            const t = this.height === 1 ? 0 : y / (this.height - 1);
            const at = y * stride;
            this.rgba.set(top.map((c, i) => Math.round(c + (bottom[i] - c) * t)), at);
            for (let filled = 4; filled < stride; filled *= 2) {
                this.rgba.copyWithin(at + filled, at, at + Math.min(filled, stride - filled));
            }
        }
    }

    // Composites colour over the pixel, weighted by coverage (0..1).
    blend(x, y, colour, coverage = 1) {
        if (x < 0 || y < 0 || x >= this.width || y >= this.height || coverage <= 0) {
            return;
        }
        const px = this.rgba;
        const at = (y * this.width + x) * 4;
        const alpha = (colour[3] / 255) * Math.min(1, coverage);
        if (px[at + 3] === 255) {
            // Over an opaque pixel (most of them): a plain mix.
            px[at] += (colour[0] - px[at]) * alpha;
            px[at + 1] += (colour[1] - px[at + 1]) * alpha;
            px[at + 2] += (colour[2] - px[at + 2]) * alpha;
            return;
        }
        const below = px[at + 3] / 255;
        const out = alpha + below * (1 - alpha);
        if (out === 0) {
            return;
        }
        for (let i = 0; i < 3; ++i) {
            px[at + i] = (colour[i] * alpha + px[at + i] * below * (1 - alpha)) / out;
        }
        px[at + 3] = out * 255;
    }

    // Fills the shape whose signed distance at (x, y), in pixels from the top-left corner, is
    // distance(x, y), within the box [left, right) x [top, bottom) (the whole picture by
    // default). A pixel is covered by the share of it inside the edge, measured at its centre.
    fillShape(distance, colour, box = { left: 0, top: 0, right: this.width, bottom: this.height }) {
        const x0 = Math.max(0, Math.floor(box.left));
        const y0 = Math.max(0, Math.floor(box.top));
        const x1 = Math.min(this.width, Math.ceil(box.right));
        const y1 = Math.min(this.height, Math.ceil(box.bottom));
        for (let y = y0; y < y1; ++y) {
            for (let x = x0; x < x1; ++x) {
                const coverage = 0.5 - distance(x + 0.5, y + 0.5);
                if (coverage > 0) {
                    this.blend(x, y, colour, coverage);
                }
            }
        }
    }

    // Fills the rectangle [left, right) x [top, bottom), clipped to the picture.
    fillRect(colour, { left, top, right, bottom }) {
        for (let y = Math.max(0, Math.round(top)); y < Math.min(this.height, Math.round(bottom)); ++y) {
            for (let x = Math.max(0, Math.round(left)); x < Math.min(this.width, Math.round(right)); ++x) {
                this.blend(x, y, colour);
            }
        }
    }

    // Draws text as large as fits the box {left, top, width, height}, wrapped and centred, in
    // colour over an outline of `outline`; with `band`, on a band of that colour across the
    // picture. Returns the fit (lib/bitmapFont.js).
    text(text, box, { colour = [255, 255, 255, 255], outline = [0, 0, 0, 200], band } = {}) {
        const placed = font.fit(text, box.width, box.height);
        const { sx, sy, lines } = placed;
        const block = font.blockCells(lines);
        const reach = Math.min(MAX_OUTLINE, Math.max(1, Math.round(Math.min(sx, sy) / 1.5)));
        const left = Math.round(box.left + (box.width - block.width * sx) / 2);
        const top = Math.round(box.top + (box.height - block.height * sy) / 2);
        if (band) {
            const pad = Math.max(reach + 1, sy * 2);
            this.fillRect(band, { left: 0, top: top - pad, right: this.width, bottom: top + block.height * sy + pad });
        }
        // The rest is done in the region of the text and its outline only.
        const x0 = Math.max(0, left - reach - 1);
        const y0 = Math.max(0, top - reach - 1);
        const w = Math.min(this.width, Math.ceil(left + block.width * sx) + reach + 1) - x0;
        const h = Math.min(this.height, Math.ceil(top + block.height * sy) + reach + 1) - y0;
        if (w <= 0 || h <= 0) {
            return placed;
        }
        // Coverage of each pixel by ink, 0..1: cells are rectangles of sx x sy pixels.
        const ink = new Float32Array(w * h);
        font.eachInkCell(lines, (cx, cy) => {
            const cellX = left - x0 + cx * sx;
            const cellY = top - y0 + cy * sy;
            for (let y = Math.max(0, Math.floor(cellY)); y < Math.min(h, Math.ceil(cellY + sy)); ++y) {
                const dy = Math.min(y + 1, cellY + sy) - Math.max(y, cellY);
                for (let x = Math.max(0, Math.floor(cellX)); x < Math.min(w, Math.ceil(cellX + sx)); ++x) {
                    const dx = Math.min(x + 1, cellX + sx) - Math.max(x, cellX);
                    ink[y * w + x] = Math.min(1, ink[y * w + x] + dx * dy);
                }
            }
        });
        const near = dilate(ink, w, h, reach);
        for (let y = 0; y < h; ++y) {
            for (let x = 0; x < w; ++x) {
                const i = y * w + x;
                if (near[i] > 0) {
                    this.blend(x0 + x, y0 + y, outline, near[i]);
                }
                if (ink[i] > 0) {
                    this.blend(x0 + x, y0 + y, colour, ink[i]);
                }
            }
        }
        return placed;
    }

    png() {
        return encodePng(this.width, this.height, this.rgba);
    }
}

module.exports = { Canvas };
