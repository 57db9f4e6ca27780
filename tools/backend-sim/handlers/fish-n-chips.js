'use strict';

// The fishing event's five calls (lib/fishNChips.js).

const { answer, fail } = require('../lib/envelope');
const { playerOf } = require('../lib/players');
const fishNChips = require('../lib/fishNChips');

module.exports = {
    paths: [
        'fish-n-chips/game/get',
        'fish-n-chips/game/run',
        'fish-n-chips/game/reelIn',
        'fish-n-chips/game/rewards/collect',
        'fish-n-chips/user/rod/upgrade',
    ],
    handle(ctx) {
        const body = ctx.json || {};
        const { player, error } = playerOf(ctx.state, body);
        if (error) {
            return error;
        }
        let result;
        switch (ctx.path.replace(/^\//, '')) {
            case 'fish-n-chips/game/get':
                result = fishNChips.get(player);
                break;
            case 'fish-n-chips/game/run':
                result = fishNChips.run(ctx.sockets, player);
                break;
            case 'fish-n-chips/game/reelIn':
                result = fishNChips.reelIn(player);
                break;
            case 'fish-n-chips/game/rewards/collect':
                result = fishNChips.collect(ctx.sockets, player);
                break;
            default:
                result = fishNChips.upgrade(ctx.sockets, player, body);
        }
        return result.error ? fail(...result.error) : answer(result);
    },
};
