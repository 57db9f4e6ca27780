'use strict';

// The gift box's video reward: books a video of the "provider" "rewarded-video" and draws one
// reward by weight (chips and jokers are credited at once); the others come along for display.
// Like "video/book" it finishes the task chest's video task.
// A player with "giftBoxNoPrize" (scenario "gift-box-no-prize") gets only the others.

const { answer, fail } = require('../lib/envelope');
const { playerOf } = require('../lib/players');
const { book, draw, status } = require('../lib/videoRewards');
const taskChest = require('../lib/taskChest');

module.exports = {
    path: 'video/bookRandom',
    async handle(ctx) {
        const body = ctx.json || {};
        const { player, error } = playerOf(ctx.state, body);
        if (error) {
            return error;
        }
        if (body.provider !== 'rewarded-video') {
            return fail(400, 400, 'Unknown provider');
        }
        if (!status(player).video) {
            return fail(400, 340, 'No video available');
        }
        book(player);
        await taskChest.afterVideo(ctx.state, ctx.sockets, player);
        if (player.giftBoxNoPrize) {
            return answer({ video: { otherRewards: draw(player).otherRewards } });
        }
        return answer({ video: draw(player) });
    },
};
