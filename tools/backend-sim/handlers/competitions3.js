'use strict';

// The digging game's "competitions3/initData" (where its socket lives),
// "competitions3/triggerGameAction" {"type", "data": {"x", "y"}} and "competitions3/buyGameItem"
// {"type", "price"} (lib/dinoDigger.js). The two actions answer true; their effect comes on the
// game's socket.

const { answer, fail } = require('../lib/envelope');
const { playerOf } = require('../lib/players');
const { PATH } = require('../lib/dinoDigger');

module.exports = {
    paths: ['competitions3/initData', 'competitions3/triggerGameAction', 'competitions3/buyGameItem'],
    handle(ctx) {
        const body = ctx.json || {};
        const { player, error } = playerOf(ctx.state, body);
        if (error) {
            return error;
        }
        if (ctx.path.endsWith('competitions3/initData')) {
            const host = ctx.headers.host || '127.0.0.1';
            return answer({ Data: { Socket: { Host: `ws://${host}`, Path: PATH.replace(/\/$/, '') } } });
        }
        const outcome = ctx.path.endsWith('competitions3/triggerGameAction')
            ? ctx.dinoDigger.action(player, body)
            : ctx.dinoDigger.buy(player, body);
        return outcome.error ? fail(...outcome.error) : answer(outcome.result);
    },
};
