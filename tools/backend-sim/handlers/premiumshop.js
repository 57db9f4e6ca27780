'use strict';

// The premium shop's calls. "premiumshop/userinit" answers the wallet (trophies and the
// achievement gems); "premiumshop/items" with {"currency": "achievement-gems"} the gem shop's
// offer, without it the trophy shop's (lib/trophyShop.js); "premiumshop/bookItem" {"itemId"}
// buys a gem shop item (lib/achievements.js) or a trophy item, answers the new wallet with the
// bought item and, for a trophy item, pushes the new wallet as "_user_premiumshop".

const { answer, fail } = require('../lib/envelope');
const { playerOf } = require('../lib/players');
const achievements = require('../lib/achievements');
const trophyShop = require('../lib/trophyShop');

module.exports = {
    paths: ['premiumshop/userinit', 'premiumshop/items', 'premiumshop/bookItem'],
    async handle(ctx) {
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
                return answer({ payload: trophyShop.items(player) });
            default: {
                if (!Number.isSafeInteger(body.itemId)) {
                    return fail(400, 400, 'Invalid itemId');
                }
                if (trophyShop.isTrophyItem(body.itemId)) {
                    const bought = trophyShop.buy(player, body.itemId, achievements.wallet);
                    if (bought.error) {
                        return fail(400, bought.error[0], bought.error[1]);
                    }
                    await trophyShop.pushWallet(ctx.sockets, player, achievements.wallet);
                    return answer(bought);
                }
                const bought = achievements.buy(player, body.itemId);
                return bought.error ? fail(400, bought.error[0], bought.error[1]) : answer(bought);
            }
        }
    },
};
