'use strict';

// The mega flash win's calls: "flash-wins/event/get" (the player's event state),
// "flash-wins/event/unlock/slot" {"slug", "unlockPeriod" "day"/"week", "paymentType" "joker"}
// and "flash-wins/event/unlock/bundle" {"paymentType" "joker"}. The unlocks take the jokers
// from the wallet and answer as the get does; only jokers are taken.

const { answer, fail } = require('../lib/envelope');
const { playerOf } = require('../lib/players');
const { data, unlockSlot, unlockBundle } = require('../lib/megaFlashWin');

function withPlayer(ctx, act) {
    const body = ctx.json || {};
    const { player, error } = playerOf(ctx.state, body);
    if (error) {
        return error;
    }
    if (act) {
        if (body.paymentType !== 'joker') {
            return fail(400, 400, 'Unsupported payment type');
        }
        const refused = act(player, body);
        if (refused) {
            return fail(400, refused.code, refused.message);
        }
    }
    return answer({ data: data(ctx.state, player) });
}

const routes = {
    '/flash-wins/event/get': (ctx) => withPlayer(ctx, null),
    '/flash-wins/event/unlock/slot': (ctx) =>
        withPlayer(ctx, (player, body) => unlockSlot(ctx.state, player, body.slug, body.unlockPeriod)),
    '/flash-wins/event/unlock/bundle': (ctx) => withPlayer(ctx, (player) => unlockBundle(ctx.state, player)),
};

module.exports = {
    paths: Object.keys(routes),
    handle(ctx) {
        return routes[ctx.path](ctx);
    },
};
