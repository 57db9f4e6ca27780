'use strict';

// The journey's eight calls (lib/journey.js).

const { answer, fail } = require('../lib/envelope');
const { playerOf } = require('../lib/players');
const journey = require('../lib/journey');

function reply(result) {
    return result.error ? fail(result.error[0], result.error[0], result.error[1]) : answer(result.data);
}

const PATHS = {
    'journey3/journey/get-v2': (state, player) => answer({ Data: journey.statusData(player) }),
    'journey3/map-selector/get': (state, player) => answer({ Data: journey.mapsData(player) }),
    'journey3/map-selector/select': (state, player, body) => reply(journey.select(player, body)),
    'journey3/map-selector/buy': (state, player, body) => reply(journey.buy(state, player, body)),
    'journey3/node/tasks/get': (state, player, body) => reply(journey.tasksOf(player, body)),
    'journey3/node/task/finish': (state, player, body) => reply(journey.finishTask(player, body)),
    'journey3/node/task/collect': (state, player, body) => reply(journey.collectTask(player, body)),
    'journey3/node/reward/collect': (state, player, body) => reply(journey.collectNode(player, body)),
};

module.exports = {
    paths: Object.keys(PATHS),
    handle(ctx) {
        const body = ctx.json || {};
        const { player, error } = playerOf(ctx.state, body);
        if (error) {
            return error;
        }
        return PATHS[ctx.path.replace(/^\//, '')](ctx.state, player, body);
    },
};
