'use strict';

// Stores the support chat's restore id of the player ("recoveryId").

const { answer, fail } = require('../lib/envelope');
const { playerOf } = require('../lib/players');

module.exports = {
    path: 'fresh-desk/setRecoveryId',
    handle(ctx) {
        const body = ctx.json || {};
        const { player, error } = playerOf(ctx.state, body);
        if (error) {
            return error;
        }
        if (typeof body.recoveryId !== 'string' || body.recoveryId === '') {
            return fail(400, 400, 'Invalid recoveryId');
        }
        player.freshDeskRecoveryId = body.recoveryId;
        return answer({});
    },
};
