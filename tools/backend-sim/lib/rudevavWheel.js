'use strict';

// The rudevav wheel of a won rudevav: each player has at most one wheel waiting to be
// collected. "rudevav-wheel/init" answers it (or null), "rudevav-wheel/collect" credits its
// amount to the player's chips and clears it, and /__sim/rudevav-win makes one and pushes
// "suite_user_rudevavWheel" to the player's socket. A player made under the scenario
// "rudevav-wheel" starts with one (state.playerFields.rudevavWheel).
//
//   POST /__sim/rudevav-win {"userId"?, "type"?, "gameSlug"?, "amount"?, "wheelValues"?, "status"?}
//   POST /__sim/rudevav-broadcast {"userId"? | "all"?, "name"?, "gameSlug"?, "amount"?}

const { GAMES, RUDEVAVS } = require('./games');
const players = require('./players');

const TYPES = ['rudevav', 'joker', 'jumbo'];
// Twelve fields; the won amount sits on fields 2 and 7, the rudevav itself on field 0.
const DEFAULT_VALUES = [5000000, 25000, 100000, 10000, 50000, 20000, 75000, 100000, 15000, 40000, 30000, 60000];

function isAmount(value) {
    return Number.isSafeInteger(value) && value >= 0;
}

function defaultWheel(gameSlug = 'book-of-vantaro') {
    const g = GAMES.find((entry) => entry.slug === gameSlug);
    const rudevav = g?.rudevavs[0];
    return {
        Type: 'rudevav',
        RudevavSlug: rudevav ?? 'mega-vantaro',
        Currency: 'chips',
        RudevavStatus: 'COLLECTABLE',
        Amount: 100000,
        WheelValues: [...DEFAULT_VALUES],
        RewardType: 'chips',
        RudevavAmount: rudevav ? RUDEVAVS[rudevav].start : 25000000,
        BetAmount: 1000,
        GameSlug: gameSlug,
    };
}

// The wheel the request describes, or an Error naming the bad field.
function wheelFrom(request) {
    const gameSlug = request.gameSlug ?? 'book-of-vantaro';
    if (!GAMES.some((g) => g.slug === gameSlug)) {
        throw new Error(`"gameSlug" names no game: ${gameSlug}`);
    }
    const wheel = defaultWheel(gameSlug);
    if (request.type !== undefined) {
        if (typeof request.type !== 'string') {
            throw new Error(`"type" must be one of ${TYPES.join(', ')} (or another text)`);
        }
        wheel.Type = request.type;
    }
    if (request.status !== undefined) {
        if (typeof request.status !== 'string') {
            throw new Error('"status" must be a text');
        }
        wheel.RudevavStatus = request.status;
    }
    if (request.wheelValues !== undefined) {
        if (!Array.isArray(request.wheelValues) || !request.wheelValues.every(isAmount)) {
            throw new Error('"wheelValues" must be a list of whole numbers of 0 or more');
        }
        wheel.WheelValues = [...request.wheelValues];
    }
    if (request.amount !== undefined) {
        if (!isAmount(request.amount)) {
            throw new Error('"amount" must be a whole number of 0 or more');
        }
        wheel.Amount = request.amount;
    }
    return wheel;
}

function pending(player) {
    return player.rudevavWheel ?? null;
}

function isCollectable(wheel) {
    return wheel !== null && (wheel.RudevavStatus === 'COLLECTABLE' || wheel.RudevavStatus === 'NEW');
}

// Credits the player's wheel of the game; an error text when there is none.
function collect(player, gameId) {
    const wheel = pending(player);
    const g = GAMES.find((entry) => entry.id === gameId);
    if (!isCollectable(wheel) || !g || g.slug !== wheel.GameSlug) {
        return { error: 'no-wheel' };
    }
    player.chips += wheel.Amount;
    player.rudevavWheel = null;
    return { amount: wheel.Amount, chips: player.chips };
}

async function win(state, sockets, request = {}) {
    const player = players.playerFor(state, request);
    const wheel = wheelFrom(request);
    player.rudevavWheel = wheel;
    const message = { s: 'suite', target: 'user', type: 'rudevavWheel', payload: { data: wheel } };
    const { delivered } = await sockets.push({ userId: player.id, event: 'message', args: [message] });
    return { delivered, userId: player.id, wheel };
}

// Another player's rudevav win as the backend broadcasts it; the client's toast service holds
// "rudevav" broadcasts back for its first cooldown unless they name the player.
async function broadcast(state, sockets, request = {}) {
    const gameSlug = request.gameSlug ?? 'book-of-vantaro';
    if (typeof gameSlug !== 'string') {
        throw new Error('"gameSlug" must be a text');
    }
    const amount = request.amount ?? 2500000;
    if (!isAmount(amount)) {
        throw new Error('"amount" must be a whole number of 0 or more');
    }
    const name = request.name ?? 'Mia';
    if (typeof name !== 'string') {
        throw new Error('"name" must be a text');
    }
    const payload = { type: 'rudevav', avatarData: { name }, gameSlug, amount };
    const message = { s: 'suite', target: 'broadcast', type: 'notification', payload };
    const target = request.userId === undefined ? { all: true } : { userId: request.userId };
    const { delivered } = await sockets.push({ ...target, event: 'message', args: [message] });
    return { delivered, payload };
}

module.exports = { DEFAULT_VALUES, defaultWheel, pending, isCollectable, collect, win, broadcast };
