'use strict';

// The suitcase banker game's six calls below "brastow/" (lib/suitcase.js); each answers the
// record under "Kestrum" beside the envelope's keys.

const { answer, fail } = require('../lib/envelope');
const { playerOf, pushWallet } = require('../lib/players');
const suitcase = require('../lib/suitcase');

const PATHS = ['userInit', 'setLocked', 'setPicked', 'takeOffer', 'rejectOffer', 'claim'];

module.exports = {
    paths: PATHS.map((p) => `brastow/${p}`),
    handle(ctx) {
        const body = ctx.json || {};
        const { player, error } = playerOf(ctx.state, body);
        if (error) {
            return error;
        }
        const result = suitcase.call(player, ctx.path.replace(/^\/?brastow\//, ''), body);
        if (result.error) {
            return fail(...result.error);
        }
        const { credited, ...fields } = result;
        if (credited) {
            pushWallet(ctx.sockets, player).catch(() => {});
        }
        return answer(fields);
    },
};
