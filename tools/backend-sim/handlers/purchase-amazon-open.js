'use strict';

// The Amazon open call: the product, its price and the cart, before the payment sheet opens.

const { open } = require('../lib/purchases');
const { playerOf } = require('../lib/players');

module.exports = {
    path: 'purchase/amazon/open',
    handle(ctx) {
        const body = ctx.json || {};
        const { player, error } = playerOf(ctx.state, body);
        return error ?? open(ctx.state, 'amazon', player, body);
    },
};
