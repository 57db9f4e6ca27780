'use strict';

// PNG encoding of RGBA pixels (8 bits per channel, no interlace), with node's zlib. Rows are
// not filtered (filter type 0, the zero byte in front of each): the emulator's pictures are
// gradients and flat areas, whose repeated pixels deflate well as they are, and the copy is
// native. A fast deflate level keeps the emulator's start quick.

const zlib = require('node:zlib');

const { crc32 } = require('./zip');

const SIGNATURE = Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]);
const DEFLATE_LEVEL = 3;

function chunk(kind, data) {
    const body = Buffer.concat([Buffer.from(kind, 'ascii'), data]);
    const framed = Buffer.alloc(body.length + 8);
    framed.writeUInt32BE(data.length, 0);
    body.copy(framed, 4);
    framed.writeUInt32BE(crc32(body), body.length + 4);
    return framed;
}

// rgba: width * height * 4 bytes, rows from the top.
function encodePng(width, height, rgba) {
    const stride = width * 4;
    const pixels = Buffer.from(rgba.buffer, rgba.byteOffset, stride * height);
    const raw = Buffer.alloc((stride + 1) * height);
    for (let y = 0; y < height; ++y) {
        pixels.copy(raw, y * (stride + 1) + 1, y * stride, (y + 1) * stride);
    }
    const header = Buffer.alloc(13);
    header.writeUInt32BE(width, 0);
    header.writeUInt32BE(height, 4);
    header.set([8, 6, 0, 0, 0], 8);
    return Buffer.concat([
        SIGNATURE,
        chunk('IHDR', header),
        chunk('IDAT', zlib.deflateSync(raw, { level: DEFLATE_LEVEL })),
        chunk('IEND', Buffer.alloc(0)),
    ]);
}

module.exports = { encodePng };
