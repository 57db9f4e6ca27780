'use strict';

// An offer popup was shown: {"offerId"} (the offer's uniqueOfferSetId). GET /__sim/log shows
// the calls; the emulator keeps them in state.offerImpressions.

const { answer, fail } = require('../lib/envelope');
const { playerOf } = require('../lib/players');

module.exports = {
    path: 'offers/impression',
    handle(ctx) {
        const body = ctx.json || {};
        const { player, error } = playerOf(ctx.state, body);
        if (error) {
            return error;
        }
        if (typeof body.offerId !== 'string' || body.offerId === '') {
            return fail(400, 400, 'Invalid offerId');
        }
        ctx.state.offerImpressions = ctx.state.offerImpressions || [];
        ctx.state.offerImpressions.push({ userId: player.id, offerId: body.offerId });
        return answer({});
    },
};
