'use strict';

// The rewards a video can bring, each with its weight and the chance shown to the player.

const { answer } = require('../lib/envelope');
const { playerOf } = require('../lib/players');
const { rewardList } = require('../lib/videoRewards');

module.exports = {
    path: 'video/rewardList',
    handle(ctx) {
        const { error } = playerOf(ctx.state, ctx.json || {});
        if (error) {
            return error;
        }
        return answer({ data: rewardList() });
    },
};
