'use strict';

// The pictures the emulator draws: the bitmap font's glyphs, wrap and fit, the PNG encoder
// (read back by an independent decoder), the picture descriptions, and the artwork, teaser and
// avatar pictures the running emulator serves.

const { test } = require('node:test');
const assert = require('node:assert/strict');
const crypto = require('node:crypto');

const font = require('../lib/bitmapFont');
const { Canvas } = require('../lib/canvas');
const { encodePng } = require('../lib/png');
const { draw, picturePng, MARKS } = require('../lib/pictures');
const { ARTWORK } = require('../lib/cdnContent');
const { GAMES } = require('../lib/games');
const { TEASERS, LOCALES } = require('../lib/remoteTeasers');
const { decodePng } = require('./pngDecode');
const { useSim } = require('./harness');

const sim = useSim();

// The inked pixels of a canvas as rows of "#" and ".", read from its alpha.
function inkRows(canvas) {
    const rows = [];
    for (let y = 0; y < canvas.height; ++y) {
        let row = '';
        for (let x = 0; x < canvas.width; ++x) {
            row += canvas.rgba[(y * canvas.width + x) * 4 + 3] > 127 ? '#' : '.';
        }
        rows.push(row);
    }
    return rows;
}

// White ink, no outline, on a transparent canvas just big enough for the text at that scale.
function drawnAlone(text, scale) {
    const canvas = new Canvas(5 * scale, 7 * scale);
    canvas.text(text, { left: 0, top: 0, width: canvas.width, height: canvas.height }, { outline: [0, 0, 0, 0] });
    return inkRows(canvas);
}

const scaleUp = (rows, k) => rows.flatMap((row) => Array(k).fill([...row].map((c) => c.repeat(k)).join('')));

test('a glyph draws cell for cell, and at twice the size as 2 x 2 pixels a cell', () => {
    const cases = [
        ['A', ['.###.', '#...#', '#...#', '#####', '#...#', '#...#', '#...#']],
        ['7', ['#####', '....#', '...#.', '..#..', '.#...', '.#...', '.#...']],
        ['?', ['.###.', '#...#', '....#', '...#.', '..#..', '.....', '..#..']],
    ];
    for (const [ch, rows] of cases) {
        assert.deepEqual(drawnAlone(ch, 1), rows, ch);
        assert.deepEqual(drawnAlone(ch, 2), scaleUp(rows, 2), `${ch} at scale 2`);
    }
    assert.deepEqual(drawnAlone('a', 1), cases[0][1], 'lower case draws as capitals');
    assert.deepEqual(drawnAlone('€', 1), cases[2][1], 'an unknown character draws as "?"');
});

test('every glyph is seven rows of five cells', () => {
    for (const [ch, rows] of Object.entries(font.GLYPHS)) {
        assert.equal(rows.length, font.GLYPH_HEIGHT, ch);
        assert.ok(rows.every((r) => /^[01]{5}$/.test(r)), ch);
    }
});

test('text is drawn in capitals without accents and wraps at words', () => {
    assert.equal(font.drawable('Frühlings-Slots\tnow €5'), 'FRUHLINGS-SLOTS NOW ?5');
    const cases = [
        // text, max chars, split words, lines
        ['Book of Vantaro', 9, true, ['BOOK OF', 'VANTARO']],
        ['  Spin   City ', 20, true, ['SPIN CITY']],
        ['Lightning Bolt', 5, true, ['LIGHT', 'NING', 'BOLT']],
        ['Lightning Bolt', 5, false, null],
        ['a b c d', 3, true, ['A B', 'C D']],
    ];
    for (const [text, maxChars, split, lines] of cases) {
        assert.deepEqual(font.wrap(text, maxChars, split), lines, `${text} in ${maxChars}`);
    }
});

test('text fits its box with the biggest letters, split only when a word cannot fit', () => {
    const cases = [
        // text, box width, height, expected {sx, sy, lines}
        // two lines of 7 (41 cells) are bigger than one of 15 (89 cells); the box is tall enough
        // to stretch the letters 1.35 times.
        ['Book of Vantaro', 112, 108, { sx: 2.5, sy: 3.5, lines: ['BOOK OF', 'VANTARO'] }],
        // one line: 3 cells high of room limits the stretch.
        ['Go', 110, 14, { sx: 2, sy: 2, lines: ['GO'] }],
        ['ABCDEFGHIJ', 30, 40, { sx: 1, sy: 1, lines: ['ABCDE', 'FGHIJ'] }],
        // nothing fits: the lines that fit at scale 1.
        ['One two three four', 17, 7, { sx: 1, sy: 1, lines: ['ONE'] }],
        [' \u0301 ', 50, 50, { sx: 1, sy: 1, lines: [] }],
    ];
    for (const [text, width, height, expected] of cases) {
        const placed = font.fit(text, width, height);
        assert.deepEqual(placed, expected, `${text} in ${width} x ${height}`);
        if (placed.lines.length > 0 && expected.sx > 1) {
            const block = font.blockCells(placed.lines);
            assert.ok(block.width * placed.sx <= width && block.height * placed.sy <= height, `${text} stays in its box`);
        }
    }
});

test('the encoder writes a PNG that decodes to the same pixels', () => {
    for (const [width, height] of [[1, 1], [3, 2], [37, 19]]) {
        const rgba = new Uint8ClampedArray(width * height * 4).map((_, i) => (i * 89 + 7) % 256);
        const decoded = decodePng(encodePng(width, height, rgba));
        assert.deepEqual([decoded.width, decoded.height], [width, height]);
        assert.deepEqual([...decoded.rgba], [...rgba], `${width} x ${height}`);
    }
});

// How many different colours a decoded picture has, and the share of near-white pixels.
function colours(picture) {
    const seen = new Set();
    let white = 0;
    for (let i = 0; i < picture.rgba.length; i += 4) {
        seen.add(picture.rgba.readUInt32BE(i));
        white += picture.rgba[i] > 235 && picture.rgba[i + 1] > 235 && picture.rgba[i + 2] > 235 ? 1 : 0;
    }
    return { count: seen.size, white: white / (picture.width * picture.height) };
}

test('a description draws its gradient, its text and its mark', () => {
    const plain = draw({ width: 40, height: 40, rgba: [200, 40, 60, 255] });
    const at = (canvas, x, y) => [...canvas.rgba.subarray((y * canvas.width + x) * 4, (y * canvas.width + x) * 4 + 4)];
    assert.ok(at(plain, 20, 0)[0] > at(plain, 20, 39)[0], 'lighter at the top than at the bottom');
    assert.deepEqual(at(plain, 0, 20), at(plain, 39, 20), 'one colour a row');

    const text = decodePng(picturePng({ width: 128, height: 128, rgba: [200, 40, 60, 255], text: 'Lucky Sevens' }));
    assert.ok(colours(text).white > 0.05, 'the text is white ink');
    for (const mark of Object.keys(MARKS)) {
        const marked = draw({ width: 40, height: 40, rgba: [200, 40, 60, 255], mark });
        assert.notDeepEqual(at(marked, 20, 20), at(plain, 20, 20), `${mark} draws in the middle`);
        assert.deepEqual(at(marked, 0, 0), at(plain, 0, 0), `${mark} leaves the corner`);
    }
});

test('a picture description with a bad field is refused with the field named', () => {
    const good = { width: 8, height: 8, rgba: [1, 2, 3, 255] };
    const cases = [
        [{ ...good, width: 0 }, /"width"/],
        [{ ...good, height: 2.5 }, /"height"/],
        [{ ...good, rgba: [1, 2, 3] }, /"rgba"/],
        [{ ...good, rgba: [1, 2, 3, 256] }, /"rgba"/],
        [{ ...good, text: '  ' }, /"text"/],
        [{ ...good, mark: 'moon' }, /"mark" must be one of chip, close/],
        [{ ...good, mark: 'chip', letter: 'AB' }, /"letter"/],
    ];
    for (const [description, message] of cases) {
        assert.throws(() => picturePng(description), message, JSON.stringify(description));
    }
});

test('every game\'s artwork is a PNG of its size, not of one colour, unlike the other games\', listed in cv.json', async () => {
    const cv = JSON.parse((await sim.get('cdn/app_production/cv.json')).bytes);
    const thumbnails = new Set();
    for (const g of GAMES) {
        for (const [file, [width, height]] of Object.entries(ARTWORK)) {
            const p = `cdn/app_production/games-live/${g.slug}/${file}`;
            const answer = await sim.get(p);
            assert.equal(answer.httpStatus, 200, p);
            assert.equal(cv[p], crypto.createHash('sha256').update(answer.bytes).digest('hex').slice(0, 12), p);
            const picture = decodePng(answer.bytes);
            assert.deepEqual([picture.width, picture.height], [width, height], p);
            const { count, white } = colours(picture);
            assert.ok(count > 10 && white > 0.01, `${p}: a gradient with the title's ink`);
            if (file === 'thumbnail.png') {
                thumbnails.add(answer.bytes.toString('base64'));
            }
        }
    }
    assert.equal(thumbnails.size, GAMES.length, 'every game has a thumbnail of its own');
});

test('teasers show their own text per locale, and the stock avatars a face each', async () => {
    for (const name of Object.keys(TEASERS)) {
        const [en, de] = await Promise.all(LOCALES.map((l) => sim.get(`cdn/app_production/teasers/${name}/bg_${l}.png`)));
        assert.notDeepEqual(en.bytes, de.bytes, `${name}: the German picture has the German text`);
        assert.ok(colours(decodePng(en.bytes)).white > 0.01, name);
    }
    const avatars = new Set();
    for (let i = 0; i < 12; ++i) {
        const picture = decodePng((await sim.get(`avatars/default/${i}.png`)).bytes);
        assert.deepEqual([picture.width, picture.height], [96, 96]);
        assert.ok(colours(picture).count > 10, `avatar ${i}`);
        avatars.add(picture.rgba.toString('base64'));
    }
    assert.equal(avatars.size, 12, 'every stock avatar has a colour of its own');
});
