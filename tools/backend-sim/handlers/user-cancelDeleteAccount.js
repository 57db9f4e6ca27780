'use strict';

// Takes back a scheduled deletion of the session's account; the answer's user block has no
// "purgeDate" any more.

const { answer } = require('../lib/envelope');
const { playerOf, userBlock } = require('../lib/players');

module.exports = {
    path: 'user/cancelDeleteAccount',
    handle(ctx) {
        const { player, error } = playerOf(ctx.state, ctx.json || {});
        if (error) {
            return error;
        }
        player.purgeDate = null;
        return answer({ user: userBlock(player) });
    },
};
