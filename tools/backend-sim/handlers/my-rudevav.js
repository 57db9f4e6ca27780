'use strict';

// The personal rudevav's state, draw and payout calls (lib/myRudevav.js).

const { answer, fail } = require('../lib/envelope');
const { playerOf } = require('../lib/players');
const myRudevav = require('../lib/myRudevav');

const PATHS = {
    'my-rudevav/rudevav/get': (player) => answer({ Data: myRudevav.getData(myRudevav.rudevavOf(player)) }),
    'my-rudevav/rudevav/draw/init': (player) => answer({ Data: myRudevav.init(player) }),
    'my-rudevav/rudevav/draw/spin': (player) => answer({ Data: myRudevav.spin(player) }),
    'my-rudevav/payout/collectChips': (player) => payout(player, 'chips'),
    'my-rudevav/payout/collectSolatium': (player) => payout(player, 'solatium'),
};

function payout(player, kind) {
    const { error, amount, chips } = myRudevav.collect(player, kind);
    return error ? fail(409, 409, error) : answer({ Data: { amount, chips } });
}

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
