'use strict';

// The hall of fame's five calls (lib/hallOfFame.js holds the rankings): overview {type},
// detail {type, period}, items/get {type, period, skipAmount}, status and rewards/collect
// {type}. An unknown type or period answers API error 400.

const { answer, fail } = require('../lib/envelope');
const { playerOf } = require('../lib/players');
const hof = require('../lib/hallOfFame');

module.exports = {
    paths: [
        'leaderboard2/ranking/overview', 'leaderboard2/ranking/detail', 'leaderboard2/ranking/items/get',
        'leaderboard2/ranking/status', 'leaderboard2/ranking/rewards/collect',
    ],
    handle(ctx) {
        const body = ctx.json || {};
        const { player, error } = playerOf(ctx.state, body);
        if (error) {
            return error;
        }
        const p = ctx.path.replace(/^\//, '');
        if (p === 'leaderboard2/ranking/status') {
            return answer({ data: hof.status(ctx.state, player.id) });
        }
        if (!hof.TYPES.includes(body.type)) {
            return fail(400, 400, 'Unknown ranking type');
        }
        if (p === 'leaderboard2/ranking/overview') {
            return answer({ data: hof.overview(ctx.state, player.id, body.type) });
        }
        if (p === 'leaderboard2/ranking/rewards/collect') {
            return answer({ data: hof.collect(ctx.state, player.id, body.type) });
        }
        if (!hof.PERIODS.includes(body.period)) {
            return fail(400, 400, 'Unknown ranking period');
        }
        if (p === 'leaderboard2/ranking/detail') {
            return answer({ data: hof.detail(ctx.state, player.id, body.type, body.period) });
        }
        const skip = Number.isInteger(body.skipAmount) && body.skipAmount >= 0 ? body.skipAmount : 0;
        return answer({ data: hof.items(ctx.state, body.type, body.period, skip) });
    },
};
