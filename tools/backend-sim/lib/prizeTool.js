'use strict';

// The prize tool: at most one open prize per player, kept on the player record.
// POST /__sim/prize {"userId"?, "kind": "chips"|"physical"} gives the player an open prize and
// pushes "_user_show-prizetool". "prizetool/open" answers {"open": <prize> | null};
// "prizetool/chips" {"id"} pays the prize's chips and closes it ({"close": true, "user"});
// "prizetool/update" {"id", address...} closes a physical prize when every required field is
// there, else API error 610 with the names under "missing".

const { fail, answer } = require('./envelope');
const { now, playerFor, userBlock } = require('./players');

const PRIZES = {
    chips: { prizeSlug: 'chips-250k', altChips: 250000, title: '250 000 Chips' },
    physical: { prizeSlug: 'tablet-x10', altChips: 150000, title: 'Tablet X10' },
};
const REQUIRED = ['firstName', 'lastName', 'email', 'street', 'streetNumber', 'city', 'postalCode', 'birthDay', 'birthMonth', 'birthYear'];

async function give(state, sockets, request) {
    const prize = PRIZES[request.kind];
    if (!prize) {
        throw new Error('"kind" must be "chips" or "physical"');
    }
    const player = playerFor(state, request);
    state.nextPrizeId = (state.nextPrizeId ?? 0) + 1;
    player.openPrize = { id: state.nextPrizeId, winDate: now(), ...prize };
    const message = { s: '', target: 'user', type: 'show-prizetool', payload: {} };
    await sockets.push({ userId: player.id, event: 'message', args: [message] });
    return { userId: player.id, open: player.openPrize };
}

function matches(player, body) {
    return player.openPrize && body.id === player.openPrize.id;
}

function handle(player, path, body) {
    if (path === 'prizetool/open') {
        return answer({ open: player.openPrize ?? null });
    }
    if (!matches(player, body)) {
        return fail(400, 400, 'no open prize with this id');
    }
    if (path === 'prizetool/chips') {
        player.chips += player.openPrize.altChips;
        player.openPrize = undefined;
        return answer({ close: true, user: userBlock(player) });
    }
    const missing = REQUIRED.filter((key) => body[key] === undefined || body[key] === '' || body[key] === 0);
    if (missing.length > 0) {
        return { status: 400, errors: [{ code: 610, message: 'Missing fields' }], missing };
    }
    player.openPrize = undefined;
    return answer({ update: true });
}

module.exports = { PRIZES, REQUIRED, give, handle };
