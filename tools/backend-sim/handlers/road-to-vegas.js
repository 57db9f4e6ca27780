'use strict';

// The level roadmap's calls "road-to-vegas/get" and "road-to-vegas/collect" {"milestoneLevel"}
// (lib/roadmap.js).

const { answer, fail } = require('../lib/envelope');
const { playerOf } = require('../lib/players');
const roadmap = require('../lib/roadmap');

module.exports = {
    paths: ['road-to-vegas/get', 'road-to-vegas/collect'],
    handle(ctx) {
        const body = ctx.json || {};
        const { player, error } = playerOf(ctx.state, body);
        if (error) {
            return error;
        }
        if (ctx.path.replace(/^\//, '') === 'road-to-vegas/get') {
            return answer(roadmap.get(player));
        }
        if (!Number.isSafeInteger(body.milestoneLevel)) {
            return fail(400, 400, 'Invalid milestoneLevel');
        }
        const result = roadmap.collect(player, body.milestoneLevel);
        return result.error ? fail(400, 400, result.error) : answer(result);
    },
};
