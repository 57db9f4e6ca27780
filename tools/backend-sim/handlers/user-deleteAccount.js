'use strict';

// Schedules the session's account for deletion in 14 days: the answer's user block carries
// the "purgeDate" until "user/cancelDeleteAccount" takes it back.

const { answer } = require('../lib/envelope');
const { now, playerOf, userBlock } = require('../lib/players');

module.exports = {
    path: 'user/deleteAccount',
    handle(ctx) {
        const { player, error } = playerOf(ctx.state, ctx.json || {});
        if (error) {
            return error;
        }
        player.purgeDate = now() + 14 * 24 * 3600;
        return answer({ user: userBlock(player) });
    },
};
