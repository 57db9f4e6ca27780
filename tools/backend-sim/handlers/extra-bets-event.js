'use strict';

// The extra bets' calls: "extra-bets/event/get" {"gameSlug"} and
// "extra-bets/event/settings/set" {"betSize", "isActive", "gameSlug"}; both answer the
// player's event state (lib/extraBets.js).

const { answer, fail } = require('../lib/envelope');
const { playerOf } = require('../lib/players');
const { data, setSettings } = require('../lib/extraBets');

function withPlayer(ctx, act) {
    const body = ctx.json || {};
    const { player, error } = playerOf(ctx.state, body);
    if (error) {
        return error;
    }
    if (typeof body.gameSlug !== 'string' || body.gameSlug === '') {
        return fail(400, 400, 'missing fields: gameSlug');
    }
    const refused = act ? act(player, body) : null;
    if (refused) {
        return fail(400, 400, refused);
    }
    return answer({ data: data(ctx.state, player) });
}

const routes = {
    '/extra-bets/event/get': (ctx) => withPlayer(ctx, null),
    '/extra-bets/event/settings/set': (ctx) => withPlayer(ctx, (player, body) => setSettings(ctx.state, player, body)),
};

module.exports = {
    paths: Object.keys(routes),
    handle(ctx) {
        return routes[ctx.path](ctx);
    },
};
