'use strict';

// The shop's data: its packages (lib/shop.js), the payment bar and the daily shop bonuses.

const { answer } = require('../lib/envelope');
const { playerOf } = require('../lib/players');
const { paymentBarOf } = require('../lib/purchases');
const shop = require('../lib/shop');

module.exports = {
    path: 'shop/v2/initData',
    handle(ctx) {
        const { player, error } = playerOf(ctx.state, ctx.json || {});
        if (error) {
            return error;
        }
        return answer({ ...shop.items(), paymentBar: paymentBarOf(ctx.state, player), bonus: shop.bonusBlock(player) });
    },
};
