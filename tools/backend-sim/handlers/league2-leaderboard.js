'use strict';

// The personal rudevav leaderboard's calls (lib/myRudevavLeague.js).

const { answer, fail } = require('../lib/envelope');
const { playerOf } = require('../lib/players');
const league = require('../lib/myRudevavLeague');

function paid({ error, amount, chips }) {
    return error ? fail(409, 409, error) : answer({ Data: { amount, chips } });
}

const PATHS = {
    'league2/leaderboard/user/get': (player) => answer({ Data: league.userGet(player) }),
    'league2/leaderboard/milestone/collect': (player) => paid(league.collectMilestone(player)),
    'league2/leaderboard/reward/collect': (player) => paid(league.collectRoundWin(player)),
    'league2/leaderboard/reward/overview': () => answer({ Data: league.overview() }),
};

module.exports = {
    paths: Object.keys(PATHS),
    handle(ctx) {
        const { player, error } = playerOf(ctx.state, ctx.json || {});
        if (error) {
            return error;
        }
        return PATHS[ctx.path.replace(/^\//, '')](player);
    },
};
