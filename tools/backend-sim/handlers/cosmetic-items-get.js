'use strict';

// The player's cosmetic items and the shop's catalogue.

const { answer } = require('../lib/envelope');
const { itemsAnswer } = require('../lib/cosmetics');
const { playerOf } = require('../lib/players');

module.exports = {
    path: 'cosmetic-items/get',
    handle(ctx) {
        const { player, error } = playerOf(ctx.state, ctx.json || {});
        if (error) {
            return error;
        }
        return answer(itemsAnswer(player));
    },
};
