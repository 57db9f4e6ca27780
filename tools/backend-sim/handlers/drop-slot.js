'use strict';

// The drop slot's calls: "drop-slot/get/all" and "drop-slot/collectables/get" (data
// {"DropSlots", "EventSlots"}; the second only the collectable drops) and "drop-slot/collect"
// {"dropSlotId"} (data: the drop after collecting; its chips go to the wallet once).

const { answer, fail } = require('../lib/envelope');
const { playerOf } = require('../lib/players');
const { data, collect } = require('../lib/dropSlot');

function withPlayer(ctx, act) {
    const body = ctx.json || {};
    const { player, error } = playerOf(ctx.state, body);
    if (error) {
        return error;
    }
    return act(player, body);
}

const routes = {
    '/drop-slot/get/all': (ctx) => withPlayer(ctx, (player) => answer({ data: data(ctx.state, player) })),
    '/drop-slot/collectables/get': (ctx) =>
        withPlayer(ctx, (player) => answer({ data: data(ctx.state, player, { collectableOnly: true }) })),
    '/drop-slot/collect': (ctx) =>
        withPlayer(ctx, (player, body) => {
            const { drop, error } = collect(ctx.state, player, body.dropSlotId);
            return error ? fail(400, error.code, error.message) : answer({ data: drop });
        }),
};

module.exports = {
    paths: Object.keys(routes),
    handle(ctx) {
        return routes[ctx.path](ctx);
    },
};
