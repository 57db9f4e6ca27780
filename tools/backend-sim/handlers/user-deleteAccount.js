'use strict';

// Schedules the session's account for deletion after the grace period that "init" sends as
// "user-delete-time" (lib/players.js): the answer's user block carries
// the "purgeDate" until "user/cancelDeleteAccount" takes it back.

const { answer } = require('../lib/envelope');
const { USER_DELETE_SECONDS, now, playerOf, userBlock } = require('../lib/players');

module.exports = {
    path: 'user/deleteAccount',
    handle(ctx) {
        const { player, error } = playerOf(ctx.state, ctx.json || {});
        if (error) {
            return error;
        }
        player.purgeDate = now() + USER_DELETE_SECONDS;
        return answer({ user: userBlock(player) });
    },
};
