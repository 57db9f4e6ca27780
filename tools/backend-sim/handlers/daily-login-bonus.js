'use strict';

// Both daily login bonuses (lib/dailyBonus.js): the first version's "daily-login-bonus/"
// paths and the second version's "login-bonus/get" and "login-bonus/collect".

const { answer, fail } = require('../lib/envelope');
const { playerOf } = require('../lib/players');
const dailyBonus = require('../lib/dailyBonus');

const V1 = ['userLogin', 'collectReward', 'refuseUnlock', 'canUnlockDay', 'unlockDay'].map((p) => `daily-login-bonus/${p}`);
const V2 = ['login-bonus/get', 'login-bonus/collect'];

module.exports = {
    paths: [...V1, ...V2],
    handle(ctx) {
        const { player, error } = playerOf(ctx.state, ctx.json || {});
        if (error) {
            return error;
        }
        const path = ctx.path.replace(/^\//, '');
        const result = V2.includes(path) ? dailyBonus.v2(player, path) : dailyBonus.v1(player, path);
        return result.error ? fail(400, 400, result.error) : answer({ data: result.data });
    },
};
