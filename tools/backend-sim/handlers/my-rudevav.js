'use strict';

// The personal rudevav's state, draw and payout calls (lib/myRudevav.js). A payout pushes the
// credited wallet ("suite_user_wallet").

const { answer, fail } = require('../lib/envelope');
const { playerOf, pushWallet } = require('../lib/players');
const myRudevav = require('../lib/myRudevav');

const PATHS = {
    'my-rudevav/rudevav/get': (player) => answer({ Data: myRudevav.getData(myRudevav.rudevavOf(player)) }),
    'my-rudevav/rudevav/draw/init': (player) => answer({ Data: myRudevav.init(player) }),
    'my-rudevav/rudevav/draw/spin': (player) => answer({ Data: myRudevav.spin(player) }),
    'my-rudevav/payout/collectChips': (player, sockets) => payout(player, sockets, 'chips'),
    'my-rudevav/payout/collectSolatium': (player, sockets) => payout(player, sockets, 'solatium'),
};

function payout(player, sockets, kind) {
    const { error, amount, chips } = myRudevav.collect(player, kind);
    if (error) {
        return fail(409, 409, error);
    }
    pushWallet(sockets, player);
    return answer({ Data: { amount, chips } });
}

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
