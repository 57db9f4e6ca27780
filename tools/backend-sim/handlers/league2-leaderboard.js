'use strict';

// The personal rudevav leaderboard's calls (lib/myRudevavLeague.js). A payout pushes the
// credited wallet ("suite_user_wallet").

const { answer, fail } = require('../lib/envelope');
const { playerOf, pushWallet } = require('../lib/players');
const league = require('../lib/myRudevavLeague');

function paid(player, sockets, { error, amount, chips }) {
    if (error) {
        return fail(409, 409, error);
    }
    pushWallet(sockets, player);
    return answer({ Data: { amount, chips } });
}

const PATHS = {
    'league2/leaderboard/user/get': (player) => answer({ Data: league.userGet(player) }),
    'league2/leaderboard/milestone/collect': (player, sockets) =>
        paid(player, sockets, league.collectMilestone(player)),
    'league2/leaderboard/reward/collect': (player, sockets) =>
        paid(player, sockets, league.collectRoundWin(player)),
    'league2/leaderboard/reward/overview': () => answer({ Data: league.overview() }),
};

module.exports = {
    paths: Object.keys(PATHS),
    handle(ctx) {
        const { player, error } = playerOf(ctx.state, ctx.json || {});
        if (error) {
            return error;
        }
        return PATHS[ctx.path.replace(/^\//, '')](player, ctx.sockets);
    },
};
