'use strict';

// The magic bonus wheel's claim "bonus" and its time cut "video/magicWheel" (lib/magicWheel.js).

const { answer, fail } = require('../lib/envelope');
const { playerOf } = require('../lib/players');
const magicWheel = require('../lib/magicWheel');

module.exports = {
    paths: ['bonus', 'video/magicWheel'],
    handle(ctx) {
        const body = ctx.json || {};
        const { player, error } = playerOf(ctx.state, body);
        if (error) {
            return error;
        }
        if (ctx.path.replace(/^\//, '') === 'video/magicWheel') {
            return answer(magicWheel.reduce(player));
        }
        const result = magicWheel.claim(player, body);
        return result.error ? fail(400, 400, result.error) : answer(result.data);
    },
};
