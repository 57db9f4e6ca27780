'use strict';

// Books one collectable level of the slot race's flag ladder {"level"}: credits its chips,
// pushes the wallet ("suite_user_wallet") and answers the ladder as "competitions2/initial"
// does. A level that is not collectable is API error 409, a missing level 400.

const { answer, fail } = require('../lib/envelope');
const { playerOf, pushWallet } = require('../lib/players');
const { book, initialData } = require('../lib/slotRace');

module.exports = {
    path: 'competitions2/bookSingleSlotRaceReward',
    handle(ctx) {
        const body = ctx.json || {};
        const { player, error } = playerOf(ctx.state, body);
        if (error) {
            return error;
        }
        if (!Number.isInteger(body.level)) {
            return fail(400, 400, 'Invalid level');
        }
        if (book(player, body.level) === null) {
            return fail(409, 409, 'Level not collectable');
        }
        pushWallet(ctx.sockets, player);
        return answer(initialData(player));
    },
};
