'use strict';

// The fortune wheel's five calls (lib/fortuneWheel.js): status, peek {type, rarity}, use
// {type, rarity}, collect and claim-free-item {type, rarity}. An unknown kind, a spend
// without an item left or a claim before 10 uses answers API error 400.

const { answer, fail } = require('../lib/envelope');
const { playerOf } = require('../lib/players');
const wheel = require('../lib/fortuneWheel');

module.exports = {
    paths: ['vovedaro-wheel/status', 'vovedaro-wheel/peek', 'vovedaro-wheel/use', 'vovedaro-wheel/collect', 'vovedaro-wheel/claim-free-item'],
    handle(ctx) {
        const body = ctx.json || {};
        const { player, error } = playerOf(ctx.state, body);
        if (error) {
            return error;
        }
        const p = ctx.path.replace(/^\//, '');
        if (p === 'vovedaro-wheel/status') {
            return answer(wheel.status(player));
        }
        if (p === 'vovedaro-wheel/collect') {
            return answer(wheel.collect(player));
        }
        const calls = { 'vovedaro-wheel/peek': wheel.peek, 'vovedaro-wheel/use': wheel.use, 'vovedaro-wheel/claim-free-item': wheel.claimFree };
        const result = calls[p](player, body);
        return result.error ? fail(400, 400, result.error) : answer(result.data);
    },
};
