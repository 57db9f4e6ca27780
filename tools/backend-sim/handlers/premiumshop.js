'use strict';

// The premium shop's calls. "premiumshop/userinit" answers the wallet (trophies and the
// achievement gems); "premiumshop/items" with {"currency": "achievement-gems"} the gem shop's
// offer, without it the trophy shop's (none here); "premiumshop/bookItem" {"itemId"} buys a
// gem shop item and answers the new wallet with the bought item (lib/achievements.js).

const { answer, fail } = require('../lib/envelope');
const { playerOf } = require('../lib/players');
const achievements = require('../lib/achievements');

module.exports = {
    paths: ['premiumshop/userinit', 'premiumshop/items', 'premiumshop/bookItem'],
    handle(ctx) {
        const body = ctx.json || {};
        const { player, error } = playerOf(ctx.state, body);
        if (error) {
            return error;
        }
        switch (ctx.path.replace(/^\//, '')) {
            case 'premiumshop/userinit':
                return answer({ payload: { wallet: achievements.wallet(player) } });
            case 'premiumshop/items':
                if (body.currency === achievements.GEMS_CURRENCY) {
                    return answer({ payload: achievements.shopData(player) });
                }
                return answer({ payload: { items: [], compositionEnd: 0 } });
            default: {
                if (!Number.isSafeInteger(body.itemId)) {
                    return fail(400, 400, 'Invalid itemId');
                }
                const bought = achievements.buy(player, body.itemId);
                return bought.error ? fail(400, bought.error[0], bought.error[1]) : answer(bought);
            }
        }
    },
};
