'use strict';

// The task chest's four calls (lib/taskChest.js keeps each player's chest). A claim of an
// incomplete or locked chest without jokers, a re-roll of an unknown or finished task, a paid
// call without the jokers and a second increase answer API error 400.

const { answer, fail } = require('../lib/envelope');
const { playerOf } = require('../lib/players');
const taskChest = require('../lib/taskChest');

module.exports = {
    paths: taskChest.PATHS,
    handle(ctx) {
        const body = ctx.json || {};
        const { player, error } = playerOf(ctx.state, body);
        if (error) {
            return error;
        }
        const result = taskChest.handle(ctx.state, player, ctx.path.replace(/^\//, ''), body);
        return result.error ? fail(...result.error) : answer(result.data);
    },
};
