'use strict';

// The high-roller calls (lib/highroller.js): the gift, its collect (wallet push), the offers
// and the administrator's reset, which no screen sends.

const { answer, fail } = require('../lib/envelope');
const { playerOf, pushWallet } = require('../lib/players');
const highroller = require('../lib/highroller');

const PATHS = {
    'highroller/gifts': (player) => answer({ Data: highroller.giftOf(player) }),
    'highroller/collect': (player, ctx) => {
        const { error, reward, gift } = highroller.collect(player, (ctx.json || {}).giftId);
        if (error) {
            return fail(409, 409, error);
        }
        pushWallet(ctx.sockets, player);
        return answer({ Data: { Gift: gift, reward } });
    },
    'highroller/offers': () => answer({ Data: highroller.offers() }),
    'highroller/reset': (player) => {
        delete player.highrollerStatus;
        delete player.highrollerGift;
        return answer({});
    },
};

module.exports = {
    paths: Object.keys(PATHS),
    handle(ctx) {
        const { player, error } = playerOf(ctx.state, ctx.json || {});
        if (error) {
            return error;
        }
        return PATHS[ctx.path.replace(/^\//, '')](player, ctx);
    },
};
