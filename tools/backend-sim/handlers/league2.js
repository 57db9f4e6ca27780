'use strict';

// The league's calls (lib/league.js): the division ladder and the previous season's reward,
// whose answer carries the new balance in "data"."balance" (no wallet push).

const { answer, fail } = require('../lib/envelope');
const { playerOf } = require('../lib/players');
const league = require('../lib/league');

const PATHS = {
    'league2/division/get/path': (player, ctx) => answer(league.divisionPath(player, ctx.headers.host || '127.0.0.1')),
    'league2/season/reward/collect': (player) => {
        const { error, balance } = league.collect(player);
        return error ? fail(409, 409, error) : answer({ data: { balance } });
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
