'use strict';

// The newsletter opt-in: "newsletter" is the text "1" or "0"; the answer carries the user
// block with the new value.

const { answer, fail } = require('../lib/envelope');
const { playerOf, userBlock } = require('../lib/players');

module.exports = {
    path: 'user/setNewsletter',
    handle(ctx) {
        const body = ctx.json || {};
        const { player, error } = playerOf(ctx.state, body);
        if (error) {
            return error;
        }
        if (body.newsletter !== '1' && body.newsletter !== '0') {
            return fail(400, 400, 'Invalid newsletter flag');
        }
        player.newsletter = Number(body.newsletter);
        return answer({ user: userBlock(player) });
    },
};
