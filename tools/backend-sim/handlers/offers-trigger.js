'use strict';

// Where the player is and what just happened. The backend decides on offers by itself and
// sends them over the main socket; the emulator only records the triggers (GET /__sim/log
// shows them) and checks their fields.

const { answer, fail } = require('../lib/envelope');
const { playerOf } = require('../lib/players');
const { isKnownOffer, pushTriggeredOffer } = require('../lib/nativeOffers');

const TEXTS = ['slug', 'triggerZone', 'triggerAction', 'source'];

module.exports = {
    path: 'offers/trigger',
    handle(ctx) {
        const body = ctx.json || {};
        const { player, error } = playerOf(ctx.state, body);
        if (error) {
            return error;
        }
        if (typeof body.globalDelay !== 'boolean') {
            return fail(400, 400, 'Invalid globalDelay');
        }
        const bad = TEXTS.find((key) => key in body && typeof body[key] !== 'string');
        if (bad) {
            return fail(400, 400, `Invalid ${bad}`);
        }
        if (!('slug' in body) && !('triggerZone' in body)) {
            return fail(400, 400, 'A trigger needs a slug or a zone');
        }
        ctx.state.offerTriggers = ctx.state.offerTriggers || [];
        ctx.state.offerTriggers.push({ userId: player.id, ...body, sessionId: undefined });
        if (isKnownOffer(body.slug)) {
            pushTriggeredOffer(ctx.sockets, player.id, body.slug);
        }
        return answer({});
    },
};
