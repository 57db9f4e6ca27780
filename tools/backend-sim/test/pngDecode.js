'use strict';

// A strict PNG reader for the tests, written apart from lib/png.js so that it checks the
// encoder instead of sharing its faults: signature, chunk CRCs, IHDR of 8-bit RGBA, all five
// row filters. Gives {width, height, rgba}.

const assert = require('node:assert/strict');
const zlib = require('node:zlib');

const { crc32 } = require('../lib/zip');

function paeth(a, b, c) {
    const p = a + b - c;
    const pa = Math.abs(p - a);
    const pb = Math.abs(p - b);
    const pc = Math.abs(p - c);
    return pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
}

function decodePng(bytes) {
    assert.deepEqual([...bytes.subarray(0, 8)], [0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a], 'PNG signature');
    const chunks = [];
    for (let at = 8; at < bytes.length;) {
        const length = bytes.readUInt32BE(at);
        const body = bytes.subarray(at + 4, at + 8 + length);
        assert.equal(bytes.readUInt32BE(at + 8 + length), crc32(body), 'chunk CRC');
        chunks.push({ kind: body.subarray(0, 4).toString('ascii'), data: body.subarray(4) });
        at += 12 + length;
    }
    assert.equal(chunks[0].kind, 'IHDR');
    assert.equal(chunks.at(-1).kind, 'IEND');
    const header = chunks[0].data;
    const width = header.readUInt32BE(0);
    const height = header.readUInt32BE(4);
    assert.deepEqual([...header.subarray(8, 13)], [8, 6, 0, 0, 0], '8-bit RGBA, no interlace');
    const raw = zlib.inflateSync(Buffer.concat(chunks.filter((c) => c.kind === 'IDAT').map((c) => c.data)));
    const stride = width * 4;
    assert.equal(raw.length, (stride + 1) * height, 'one filter byte and one row per line');
    const rgba = Buffer.alloc(stride * height);
    for (let y = 0; y < height; ++y) {
        const filter = raw[y * (stride + 1)];
        for (let i = 0; i < stride; ++i) {
            const x = raw[y * (stride + 1) + 1 + i];
            const a = i >= 4 ? rgba[y * stride + i - 4] : 0;
            const b = y > 0 ? rgba[(y - 1) * stride + i] : 0;
            const c = i >= 4 && y > 0 ? rgba[(y - 1) * stride + i - 4] : 0;
            const predictor = [0, a, b, (a + b) >> 1, paeth(a, b, c)][filter];
            assert.notEqual(predictor, undefined, `filter ${filter}`);
            rgba[y * stride + i] = (x + predictor) & 0xff;
        }
    }
    return { width, height, rgba };
}

module.exports = { decodePng };
