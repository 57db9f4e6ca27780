'use strict';

// Books a watched rewarded video (which finishes the task chest's video task); refused with API error 340 while none may be watched.

const { answer, fail } = require('../lib/envelope');
const { playerOf } = require('../lib/players');
const { book, status } = require('../lib/videoRewards');
const taskChest = require('../lib/taskChest');

module.exports = {
    path: 'video/book',
    async handle(ctx) {
        const { player, error } = playerOf(ctx.state, ctx.json || {});
        if (error) {
            return error;
        }
        if (!status(player).video) {
            return fail(400, 340, 'No video available');
        }
        book(player);
        await taskChest.afterVideo(ctx.state, ctx.sockets, player);
        return answer({});
    },
};
