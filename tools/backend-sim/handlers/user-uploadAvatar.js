'use strict';

// An uploaded avatar picture ("imageName", "imageBase64"): answers the addresses of the stored
// picture in two sizes, relative to the web host, which serves the uploaded bytes at both until
// the emulator stops.

const { answer, fail } = require('../lib/envelope');
const { playerOf } = require('../lib/players');

const MAX_BYTES = 2 * 1024 * 1024;

function decoded(text) {
    if (typeof text !== 'string' || text === '' || !/^[A-Za-z0-9+/]+={0,2}$/.test(text) || text.length % 4 !== 0) {
        return null;
    }
    return Buffer.from(text, 'base64');
}

module.exports = {
    path: 'user/uploadAvatar',
    handle(ctx) {
        const body = ctx.json || {};
        const { player, error } = playerOf(ctx.state, body);
        if (error) {
            return error;
        }
        const picture = decoded(body.imageBase64);
        if (typeof body.imageName !== 'string' || body.imageName === '' || !picture) {
            return fail(400, 400, 'Invalid image');
        }
        if (picture.length > MAX_BYTES) {
            return fail(413, 413, 'Image too large');
        }
        player.uploads = (player.uploads ?? 0) + 1;
        const base = `/avatars/upload/${player.id}/${player.uploads}`;
        player.avatar = `${base}_big.jpg`;
        ctx.cdn?.files.set(`${base}_big.jpg`, picture);
        ctx.cdn?.files.set(`${base}_small.jpg`, picture);
        return answer({ userAvatars: { upload: { big: `${base}_big.jpg`, small: `${base}_small.jpg` } } });
    },
};
