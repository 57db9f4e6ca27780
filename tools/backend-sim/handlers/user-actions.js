'use strict';

// "user-actions/status" and "user-actions/perform" {"action", "rewardGroupId"} (lib/userActions.js).

const { answer, fail } = require('../lib/envelope');
const { playerOf } = require('../lib/players');
const userActions = require('../lib/userActions');

module.exports = {
    paths: ['user-actions/status', 'user-actions/perform'],
    handle(ctx) {
        const body = ctx.json || {};
        const { player, error } = playerOf(ctx.state, body);
        if (error) {
            return error;
        }
        const result = ctx.path.endsWith('/perform') ? userActions.perform(player, body) : userActions.status(player, body);
        return result.error ? fail(...result.error) : answer(result);
    },
};
