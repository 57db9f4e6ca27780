'use strict';

// Redeems {"code"}: WELCOME grants two goods, USED answers "used", OLD "inactive", EMPTY an
// empty list for the coupon; any other code an unknown result.

const { answer } = require('../lib/envelope');
const { playerOf } = require('../lib/players');

const WELCOME_ITEMS = [
    { type: 'chips', amount: '100000' },
    { type: 'rudevavJoker', amount: '2' },
];

module.exports = {
    path: 'payment/redeemCoupon',
    handle(ctx) {
        const body = ctx.json || {};
        const { player, error } = playerOf(ctx.state, body);
        if (error) {
            return error;
        }
        switch (body.code) {
            case 'WELCOME':
                player.chips += 100000;
                player.jokers += 2;
                return answer({ coupon: { amount: 0, result: 'redeemed', type: 'gift', items: WELCOME_ITEMS } });
            case 'USED':
                return answer({ coupon: { amount: 0, result: 'used', type: 'gift', items: [] } });
            case 'OLD':
                return answer({ coupon: { amount: 0, result: 'inactive', type: 'gift', items: [] } });
            case 'EMPTY':
                return answer({ coupon: [] });
            default:
                return answer({ coupon: { amount: 0, result: 'unknown', type: '', items: [] } });
        }
    },
};
