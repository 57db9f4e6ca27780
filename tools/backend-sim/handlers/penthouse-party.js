'use strict';

// The penthouse challenge's "penthouse-party/userData", "penthouse-party/playOn" and
// "penthouse-party/collect" (lib/penthouse.js).

const { answer, fail } = require('../lib/envelope');
const { playerOf } = require('../lib/players');
const penthouse = require('../lib/penthouse');

module.exports = {
    paths: ['penthouse-party/userData', 'penthouse-party/playOn', 'penthouse-party/collect'],
    handle(ctx) {
        const { player, error } = playerOf(ctx.state, ctx.json || {});
        if (error) {
            return error;
        }
        let result;
        if (ctx.path.endsWith('/userData')) {
            result = penthouse.userData(player);
        } else if (ctx.path.endsWith('/playOn')) {
            result = penthouse.playOn(player);
        } else {
            result = penthouse.collect(ctx.sockets, player);
        }
        return result.error ? fail(...result.error) : answer(result);
    },
};
