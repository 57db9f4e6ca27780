'use strict';

// Books a watched rewarded video; refused with API error 340 while none may be watched.

const { answer, fail } = require('../lib/envelope');
const { playerOf } = require('../lib/players');
const { book, status } = require('../lib/videoRewards');

module.exports = {
    path: 'video/book',
    handle(ctx) {
        const { player, error } = playerOf(ctx.state, ctx.json || {});
        if (error) {
            return error;
        }
        if (!status(player).video) {
            return fail(400, 340, 'No video available');
        }
        book(player);
        return answer({});
    },
};
