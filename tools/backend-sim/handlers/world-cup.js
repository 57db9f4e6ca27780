'use strict';

// The football event's "world-cup/get/all", "world-cup/collectables/get" and
// "world-cup/collect" {"worldCupId"} (lib/worldCup.js).

const { answer, fail } = require('../lib/envelope');
const { playerOf } = require('../lib/players');
const worldCup = require('../lib/worldCup');

module.exports = {
    paths: ['world-cup/get/all', 'world-cup/collectables/get', 'world-cup/collect'],
    handle(ctx) {
        const body = ctx.json || {};
        const { player, error } = playerOf(ctx.state, body);
        if (error) {
            return error;
        }
        if (ctx.path.endsWith('get/all')) {
            return answer(worldCup.getAll(player));
        }
        if (ctx.path.endsWith('collectables/get')) {
            return answer(worldCup.collectables(player));
        }
        const result = worldCup.collect(ctx.state, ctx.sockets, player, body);
        return result.error ? fail(...result.error) : answer(result);
    },
};
