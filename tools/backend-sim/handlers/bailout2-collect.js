'use strict';

// Collects the free chips of the bail-out pushed last (lib/nativeOffers.js): credited once, a
// second collect answers error 400.

const { answer, fail } = require('../lib/envelope');
const { playerOf } = require('../lib/players');
const { collectBailout } = require('../lib/nativeOffers');

module.exports = {
    path: 'bailout2/collect',
    handle(ctx) {
        const { player, error } = playerOf(ctx.state, ctx.json || {});
        if (error) {
            return error;
        }
        const collected = collectBailout(player);
        if (collected.error) {
            return fail(400, 400, 'No bail-out to collect');
        }
        return answer({});
    },
};
