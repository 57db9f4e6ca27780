'use strict';

// The catalogue of every slot game with its rudevavs at their current amounts.

const { answer } = require('../lib/envelope');
const { catalogue } = require('../lib/games');
const { playerOf } = require('../lib/players');

module.exports = {
    path: 'games/getAllGames',
    handle(ctx) {
        const { error } = playerOf(ctx.state, ctx.json || {});
        if (error) {
            return error;
        }
        return answer({ getAllGames: catalogue(ctx.state) });
    },
};
