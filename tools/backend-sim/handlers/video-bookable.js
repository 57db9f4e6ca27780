'use strict';

// Whether the player may watch a rewarded video now ("video") and the seconds until the next
// one ("nextVideo").

const { answer } = require('../lib/envelope');
const { playerOf } = require('../lib/players');
const { status } = require('../lib/videoRewards');

module.exports = {
    path: 'video/bookable',
    handle(ctx) {
        const { player, error } = playerOf(ctx.state, ctx.json || {});
        if (error) {
            return error;
        }
        return answer({ video: status(player) });
    },
};
