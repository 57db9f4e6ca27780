'use strict';

// The lobby clusters: named lists of game slugs in the order the lobby shows them.

const { answer } = require('../lib/envelope');
const { clusters } = require('../lib/games');
const { playerOf } = require('../lib/players');

module.exports = {
    path: 'games/lobbyClusters',
    handle(ctx) {
        const { error } = playerOf(ctx.state, ctx.json || {});
        if (error) {
            return error;
        }
        return answer({ lobbyClusters: clusters(ctx.state) });
    },
};
