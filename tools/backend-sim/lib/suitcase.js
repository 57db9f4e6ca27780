'use strict';

// The suitcase banker game of the scenarios "suitcase" (player.suitcase 'running': 3 of 10
// collected) and "suitcase-ready" / "suitcase-fails-once" ('collectable'): a timed event
// (heartbeat type "BRASTOW", slug "brastow-spring") with one game per player, kept on the
// player record (so /__sim/reset forgets it).
//
// A game holds Max 10 suitcases whose amounts are shuffled from the game's own seed; the
// record shows only what the player has opened (RewardMapping) and every index's status
// (Values: 0 closed, 1 opened, 2 the player's own). Rounds ask for Needed picks (3, 2, 2, 1);
// after each round the banker offers 80 % of the mean of the amounts still closed (the own
// suitcase included), rounded down to a thousand. Statuses, exact case: "running" (collecting),
// "collectable" (lock and pick), "offer", "finished" (Chips to claim).
//
//   "brastow/userInit"                       the record
//   "brastow/setLocked"  {"index": "4"}      collectable, no own suitcase yet, index closed
//   "brastow/setPicked"  {"index": "7"}      collectable, own suitcase, index closed
//   "brastow/takeOffer"  "brastow/rejectOffer"   offer; a rejection after the last round
//                                            finishes with the own suitcase's amount
//   "brastow/claim"                          finished: credits Chips once, a new game runs
//
// Every answer carries the record under "Kestrum" beside the envelope's keys. An "index" that
// is no string of digits, out of range or not pickable, or a call in the wrong status, is API
// error 400 and changes nothing. Each slot round of an open game session (lib/rounds.js) and
// POST /__sim/suitcase {"amount"?, "userId"?} raise Amount (by 1, or amount) while running and
// push "suite_user_brastow" {"payload": record}; at Max the status becomes "collectable".

const SLUG = 'brastow-spring';
const MAX = 10;
const AMOUNTS = [100, 1000, 5000, 10000, 25000, 50000, 100000, 250000, 500000, 1200000];
const NEEDED = [3, 2, 2, 1];
const START_AMOUNT = 3;

// The heartbeat's entry for players of the scenarios; none for others.
function suitcaseEvent({ start, end }, player) {
    if (!player?.suitcase) {
        return null;
    }
    return { slug: SLUG, event_type: 'BRASTOW', sub_type: '', order: 11, start, end, outputData: {}, settings: {}, mobileTeasers: {} };
}

// A small deterministic generator (mulberry32) of the game's own seed.
function random(seed) {
    let a = seed >>> 0;
    return () => {
        a = (a + 0x6d2b79f5) >>> 0;
        let t = a;
        t = Math.imul(t ^ (t >>> 15), t | 1);
        t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
        return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
    };
}

function shuffled(seed) {
    const next = random(seed);
    const list = [...AMOUNTS];
    for (let n = list.length; n > 1; ) {
        const k = Math.floor(next() * n);
        n -= 1;
        [list[k], list[n]] = [list[n], list[k]];
    }
    return list;
}

function newGame(seed, status) {
    return {
        seed,
        hidden: shuffled(seed),
        status,
        amount: status === 'running' ? START_AMOUNT : MAX,
        values: Object.fromEntries(AMOUNTS.map((_, i) => [String(i), 0])),
        opened: {},
        round: 1,
        picks: 0,
        offer: false,
        chips: 0,
    };
}

function gameOf(player) {
    if (!player.suitcaseGame) {
        const seed = [...player.id].reduce((h, c) => (Math.imul(h, 31) + c.charCodeAt(0)) >>> 0, 7);
        player.suitcaseGame = newGame(seed, player.suitcase === 'collectable' ? 'collectable' : 'running');
    }
    return player.suitcaseGame;
}

function record(game) {
    return {
        offer: game.offer,
        status: game.status,
        RewardMapping: { ...game.opened },
        Values: { ...game.values },
        Rewards: [...AMOUNTS],
        Progress: game.amount / MAX,
        FinalOffer: game.round === NEEDED.length && game.status === 'offer',
        Amount: game.amount,
        Needed: NEEDED[Math.min(game.round, NEEDED.length) - 1],
        Round: game.round,
        Max: MAX,
        Chips: game.chips,
    };
}

function closedAmounts(game) {
    return Object.entries(game.values)
        .filter(([, status]) => status !== 1)
        .map(([index]) => game.hidden[Number(index)]);
}

function offerOf(game) {
    const closed = closedAmounts(game);
    const mean = closed.reduce((a, b) => a + b, 0) / Math.max(1, closed.length);
    return Math.floor((mean * 0.8) / 1000) * 1000;
}

const refuse = (message) => ({ error: [400, 400, message] });

function indexOf(game, index) {
    if (typeof index !== 'string' || !/^[0-9]+$/.test(index) || Number(index) >= MAX) {
        return { refusal: refuse('"index" must be a suitcase index as a string of digits') };
    }
    if (game.values[index] !== 0) {
        return { refusal: refuse(`suitcase ${index} is not pickable`) };
    }
    return { index };
}

const hasOwn = (game) => Object.values(game.values).includes(2);

// The answer fields of a call, or {"error": [status, code, message]}.
function call(player, path, body) {
    const game = gameOf(player);
    const wrong = (expected) => (game.status === expected ? null : refuse(`not allowed while ${game.status}`));
    switch (path) {
        case 'userInit':
            break;
        case 'setLocked': {
            const refusal = wrong('collectable') ?? (hasOwn(game) ? refuse('a suitcase is locked already') : null);
            const { index, refusal: bad } = refusal ? { refusal } : indexOf(game, body.index);
            if (bad) {
                return bad;
            }
            game.values[index] = 2;
            break;
        }
        case 'setPicked': {
            const refusal = wrong('collectable') ?? (hasOwn(game) ? null : refuse('lock a suitcase first'));
            const { index, refusal: bad } = refusal ? { refusal } : indexOf(game, body.index);
            if (bad) {
                return bad;
            }
            game.values[index] = 1;
            game.opened[index] = game.hidden[Number(index)];
            game.picks += 1;
            if (game.picks >= NEEDED[game.round - 1]) {
                game.status = 'offer';
                game.offer = offerOf(game);
            }
            break;
        }
        case 'takeOffer': {
            const refusal = wrong('offer');
            if (refusal) {
                return refusal;
            }
            game.chips = game.offer;
            game.offer = false;
            game.status = 'finished';
            break;
        }
        case 'rejectOffer': {
            const refusal = wrong('offer');
            if (refusal) {
                return refusal;
            }
            game.offer = false;
            if (game.round >= NEEDED.length) {
                const own = Object.keys(game.values).find((i) => game.values[i] === 2);
                game.chips = game.hidden[Number(own)];
                game.status = 'finished';
            } else {
                game.round += 1;
                game.picks = 0;
                game.status = 'collectable';
            }
            break;
        }
        case 'claim': {
            const refusal = wrong('finished');
            if (refusal) {
                return refusal;
            }
            player.chips += game.chips;
            player.suitcaseGame = newGame(game.seed + 1, 'running');
            player.suitcaseGame.amount = 0;
            return { Kestrum: record(player.suitcaseGame), credited: game.chips };
        }
        default:
            return { error: [404, 404, `unknown path brastow/${path}`] };
    }
    return { Kestrum: record(game) };
}

function push(sockets, player) {
    const message = { s: 'suite', target: 'user', type: 'brastow', payload: record(gameOf(player)) };
    return sockets.push({ userId: player.id, event: 'message', args: [message] });
}

// Raises Amount while running and pushes the record; the game unchanged otherwise (still pushed).
async function collect(sockets, player, amount = 1) {
    if (!Number.isSafeInteger(amount) || amount < 1) {
        throw new Error('"amount" must be a whole number of 1 or more');
    }
    const game = gameOf(player);
    if (game.status === 'running') {
        game.amount = Math.min(MAX, game.amount + amount);
        if (game.amount >= MAX) {
            game.status = 'collectable';
        }
    }
    const { delivered } = await push(sockets, player);
    return { delivered, record: record(game) };
}

// After a round of the player's session: one suitcase more while the player takes part.
async function afterRound(sockets, player) {
    if (!player.suitcase) {
        return null;
    }
    return collect(sockets, player, 1);
}

async function control(sockets, player, json) {
    if (!player) {
        throw new Error('no such player');
    }
    if (!player.suitcase) {
        throw new Error('the player takes no part in the suitcase event');
    }
    return collect(sockets, player, json.amount ?? 1);
}

module.exports = { SLUG, MAX, AMOUNTS, NEEDED, suitcaseEvent, gameOf, record, call, collect, afterRound, control, shuffled };
