'use strict';

// A 5 x 7 bitmap font for the pictures the emulator draws (lib/pictures.js): capitals, digits
// and a few marks, each glyph seven rows of five cells ("1" is ink). Text is drawn in
// capitals; lower case maps to upper case, accents are dropped ("ü" draws as "U") and any other
// character draws as "?". Glyphs stand GAP cells apart and lines LINE_GAP cells apart; a picture
// scales the cell grid to the room it has (lib/canvas.js smooths the edges of cells that fall
// between pixels).

const GLYPH_WIDTH = 5;
const GLYPH_HEIGHT = 7;
const GAP = 1;
const LINE_GAP = 2;
const STRETCH = 1.35;

const GLYPHS = {
    A: ['01110', '10001', '10001', '11111', '10001', '10001', '10001'],
    B: ['11110', '10001', '10001', '11110', '10001', '10001', '11110'],
    C: ['01110', '10001', '10000', '10000', '10000', '10001', '01110'],
    D: ['11100', '10010', '10001', '10001', '10001', '10010', '11100'],
    E: ['11111', '10000', '10000', '11110', '10000', '10000', '11111'],
    F: ['11111', '10000', '10000', '11110', '10000', '10000', '10000'],
    G: ['01110', '10001', '10000', '10111', '10001', '10001', '01111'],
    H: ['10001', '10001', '10001', '11111', '10001', '10001', '10001'],
    I: ['01110', '00100', '00100', '00100', '00100', '00100', '01110'],
    J: ['00111', '00010', '00010', '00010', '00010', '10010', '01100'],
    K: ['10001', '10010', '10100', '11000', '10100', '10010', '10001'],
    L: ['10000', '10000', '10000', '10000', '10000', '10000', '11111'],
    M: ['10001', '11011', '10101', '10101', '10001', '10001', '10001'],
    N: ['10001', '10001', '11001', '10101', '10011', '10001', '10001'],
    O: ['01110', '10001', '10001', '10001', '10001', '10001', '01110'],
    P: ['11110', '10001', '10001', '11110', '10000', '10000', '10000'],
    Q: ['01110', '10001', '10001', '10001', '10101', '10010', '01101'],
    R: ['11110', '10001', '10001', '11110', '10100', '10010', '10001'],
    S: ['01111', '10000', '10000', '01110', '00001', '00001', '11110'],
    T: ['11111', '00100', '00100', '00100', '00100', '00100', '00100'],
    U: ['10001', '10001', '10001', '10001', '10001', '10001', '01110'],
    V: ['10001', '10001', '10001', '10001', '10001', '01010', '00100'],
    W: ['10001', '10001', '10001', '10101', '10101', '10101', '01010'],
    X: ['10001', '10001', '01010', '00100', '01010', '10001', '10001'],
    Y: ['10001', '10001', '10001', '01010', '00100', '00100', '00100'],
    Z: ['11111', '00001', '00010', '00100', '01000', '10000', '11111'],
    0: ['01110', '10001', '10011', '10101', '11001', '10001', '01110'],
    1: ['00100', '01100', '00100', '00100', '00100', '00100', '01110'],
    2: ['01110', '10001', '00001', '00010', '00100', '01000', '11111'],
    3: ['11111', '00010', '00100', '00010', '00001', '10001', '01110'],
    4: ['00010', '00110', '01010', '10010', '11111', '00010', '00010'],
    5: ['11111', '10000', '11110', '00001', '00001', '10001', '01110'],
    6: ['00110', '01000', '10000', '11110', '10001', '10001', '01110'],
    7: ['11111', '00001', '00010', '00100', '01000', '01000', '01000'],
    8: ['01110', '10001', '10001', '01110', '10001', '10001', '01110'],
    9: ['01110', '10001', '10001', '01111', '00001', '00010', '01100'],
    ' ': ['00000', '00000', '00000', '00000', '00000', '00000', '00000'],
    '.': ['00000', '00000', '00000', '00000', '00000', '01100', '01100'],
    ',': ['00000', '00000', '00000', '00000', '01100', '00100', '01000'],
    '!': ['00100', '00100', '00100', '00100', '00100', '00000', '00100'],
    '?': ['01110', '10001', '00001', '00010', '00100', '00000', '00100'],
    '-': ['00000', '00000', '00000', '11111', '00000', '00000', '00000'],
    '+': ['00000', '00100', '00100', '11111', '00100', '00100', '00000'],
    ':': ['00000', '01100', '01100', '00000', '01100', '01100', '00000'],
    "'": ['01100', '00100', '01000', '00000', '00000', '00000', '00000'],
    '&': ['01100', '10010', '10100', '01000', '10101', '10010', '01101'],
    '/': ['00000', '00001', '00010', '00100', '01000', '10000', '00000'],
    '%': ['11000', '11001', '00010', '00100', '01000', '10011', '00011'],
    '#': ['01010', '01010', '11111', '01010', '11111', '01010', '01010'],
    '(': ['00010', '00100', '01000', '01000', '01000', '00100', '00010'],
    ')': ['01000', '00100', '00010', '00010', '00010', '00100', '01000'],
    '$': ['00100', '01111', '10100', '01110', '00101', '11110', '00100'],
};

// The text as the font draws it: capitals without accents, unknown characters as "?".
function drawable(text) {
    return [...text.normalize('NFD').replace(/\p{M}/gu, '').toUpperCase()]
        .map((ch) => (/\s/.test(ch) ? ' ' : ch in GLYPHS ? ch : '?'))
        .join('');
}

// Width in cells of a line of n characters.
function lineCells(n) {
    return n === 0 ? 0 : n * (GLYPH_WIDTH + GAP) - GAP;
}

// Greedy word wrap into lines of at most maxChars characters. A longer word is split when
// splitWords holds; otherwise the wrap fails (null).
function wrap(text, maxChars, splitWords = true) {
    const lines = [];
    let line = '';
    for (let word of drawable(text).split(' ').filter((w) => w !== '')) {
        if (word.length > maxChars && !splitWords) {
            return null;
        }
        while (word.length > maxChars) {
            if (line !== '') {
                lines.push(line);
                line = '';
            }
            lines.push(word.slice(0, maxChars));
            word = word.slice(maxChars);
        }
        if (line === '') {
            line = word;
        } else if (line.length + 1 + word.length <= maxChars) {
            line += ` ${word}`;
        } else {
            lines.push(line);
            line = word;
        }
    }
    if (line !== '') {
        lines.push(line);
    }
    return lines;
}

// How the text fits a box of width x height pixels: its lines and the scale of a cell, sx
// across and sy down, in quarter pixels. The wrap chosen gives the biggest letters; letters
// grow up to STRETCH times taller than wide where the box has room below them. Words are split
// only when one does not fit at scale 1; when nothing fits, scale 1 keeps the lines that fit.
function fit(text, width, height) {
    const words = drawable(text).split(' ').filter((w) => w !== '');
    if (words.length === 0) {
        return { sx: 1, sy: 1, lines: [] };
    }
    const longest = Math.max(1, ...words.map((w) => w.length));
    let best = null;
    for (let maxChars = longest; maxChars <= Math.max(longest, drawable(text).length); ++maxChars) {
        const lines = wrap(text, maxChars, false);
        const block = blockCells(lines);
        const scale = Math.min(width / block.width, height / block.height);
        if (best === null || scale > best.scale + 1e-9) {
            best = { scale, lines, block };
        }
    }
    if (best !== null && best.scale >= 1) {
        const sx = quarter(best.scale);
        return { sx, sy: quarter(Math.min(best.scale * STRETCH, height / best.block.height)), lines: best.lines };
    }
    const maxChars = Math.max(1, Math.floor((width + GAP) / (GLYPH_WIDTH + GAP)));
    const maxLines = Math.max(1, Math.floor((height + LINE_GAP) / (GLYPH_HEIGHT + LINE_GAP)));
    return { sx: 1, sy: 1, lines: wrap(text, maxChars).slice(0, maxLines) };
}

function quarter(scale) {
    return Math.max(1, Math.floor(scale * 4) / 4);
}

// Size in cells of a block of lines.
function blockCells(lines) {
    return {
        width: Math.max(0, ...lines.map((l) => lineCells(l.length))),
        height: lines.length === 0 ? 0 : lines.length * (GLYPH_HEIGHT + LINE_GAP) - LINE_GAP,
    };
}

// Calls ink(x, y) for every inked cell of the lines, centred line by line in a block whose
// top-left cell is (0, 0) and whose width is the widest line's.
function eachInkCell(lines, ink) {
    const { width } = blockCells(lines);
    lines.forEach((line, row) => {
        const left = Math.floor((width - lineCells(line.length)) / 2);
        const top = row * (GLYPH_HEIGHT + LINE_GAP);
        [...line].forEach((ch, i) => {
            GLYPHS[ch].forEach((bits, y) => {
                for (let x = 0; x < GLYPH_WIDTH; ++x) {
                    if (bits[x] === '1') {
                        ink(left + i * (GLYPH_WIDTH + GAP) + x, top + y);
                    }
                }
            });
        });
    });
}

module.exports = { GLYPHS, GLYPH_WIDTH, GLYPH_HEIGHT, GAP, LINE_GAP, drawable, wrap, fit, blockCells, eachInkCell };
