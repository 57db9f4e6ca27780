'use strict';

// The payment box's chest list and its collect (lib/paymentBox.js).

const { answer, fail } = require('../lib/envelope');
const { playerOf } = require('../lib/players');
const paymentBox = require('../lib/paymentBox');

module.exports = {
    paths: ['payment-box/get', 'payment-box/collect'],
    handle(ctx) {
        const { player, error } = playerOf(ctx.state, ctx.json || {});
        if (error) {
            return error;
        }
        if (ctx.path.replace(/^\//, '') === 'payment-box/get') {
            return answer(paymentBox.data(player));
        }
        const collected = paymentBox.collect(player);
        return collected.error ? fail(400, 400, collected.error) : answer(collected);
    },
};
