'use strict';

// The fishing event "fish-n-chips" (every player's heartbeat lists "fish-n-chips-2026"), one game
// per player, kept on the player record (so /__sim/reset forgets it). The emulator owns the
// game: the client only shows it.
//
//   "fish-n-chips/game/get"             {"data": <state>}
//   "fish-n-chips/game/run"             casts: "running", progress 0; the round then advances
//                                       every ROUND_MS and pushes each state
//   "fish-n-chips/game/reelIn"          {"data": []} while no round runs, else the state with
//                                       "isReelIn"; the pushed progress then falls to 0 and the
//                                       round turns "collectable" (or "pending" without fish)
//   "fish-n-chips/game/rewards/collect" credits the round's rewards, adds its fish to
//                                       "fishTotal" and goes back to "pending"
//   "fish-n-chips/user/rod/upgrade"     {"upgradeType": "fish"|"jokers", "upgradeCostAmount"}:
//                                       the next rod for the emulator's own price, never the
//                                       client's figure (a different amount is refused)
//
// A round tick sinks the hook by DEPTH_STEP and hooks one fish of a species of the depth band
// while the rod's fishLimit allows; every SHARK_EVERY-th tick (or the next one after
// POST /__sim/fishing {"shark": true}) the shark takes the last fish instead. Species follow a
// seeded generator, so rounds repeat. Pushes go as "message" {"target": "user", "type":
// "fish-n-chips", "payload": <state>} to the player's room.

const { pushWallet } = require('./players');

const EVENT_SLUG = 'fish-n-chips-2026';
const ROUND_MS = 1500;
const DEPTH_STEP = 500;
const REEL_STEP = 1000;
const MAX_DEPTH = 90000;
const SHARK_EVERY = 7;
const SEED = 86;

const RODS = [
    { rodId: 1, priceFish: null, priceJokers: null, options: { fishLimit: 5, fishLimitUI: 1, higherReward: 1, reducedEnemiesSuccess: 1, speed: 1 } },
    { rodId: 2, priceFish: 3, priceJokers: 10, options: { fishLimit: 6, fishLimitUI: 2, higherReward: 2, reducedEnemiesSuccess: 1, speed: 2 } },
    { rodId: 3, priceFish: 30, priceJokers: 40, options: { fishLimit: 8, fishLimitUI: 3, higherReward: 3, reducedEnemiesSuccess: 2, speed: 3 } },
    { rodId: 4, priceFish: 80, priceJokers: 120, options: { fishLimit: 10, fishLimitUI: 4, higherReward: 4, reducedEnemiesSuccess: 3, speed: 4 } },
    { rodId: 5, priceFish: 200, priceJokers: 300, options: { fishLimit: 12, higherReward: 5, reducedEnemiesSuccess: 4, speed: 5 } },
];

// Depth bands of 10000 with the species (1-based) found there.
const FISH_AROUND = [0, 1, 2, 3, 4, 5, 6, 7, 8].map((band) => ({
    minDepth: band * 10000,
    maxDepth: band === 8 ? MAX_DEPTH : (band + 1) * 10000,
    possibleFish: speciesOfBand(band).map((id) => ({ type: 0, id, amount: 1 })),
}));

function speciesOfBand(band) {
    if (band === 0) {
        return [1];
    }
    if (band === 1) {
        return [1, 2];
    }
    if (band <= 5) {
        return [band, band + 1, band + 2];
    }
    return Array.from({ length: band - 4 }, (_, i) => 6 + i);
}

// The chips one fish of a species pays.
function rewardOf(species) {
    return { type: 'chips', amount: 1000 * species };
}

const timers = new Set();
// The round timer of each game, off the player record (which stays plain data).
const roundTimers = new WeakMap();

function gameOf(player) {
    if (!player.fishNChips) {
        player.fishNChips = {
            status: 'pending', rodId: 1, fishTotal: 0, fishRoundTotal: 0, progress: 0, isReelIn: false,
            catch: [], ticks: 0, seed: SEED, sharkNext: false,
        };
    }
    return player.fishNChips;
}

function nextRandom(game) {
    game.seed = (game.seed * 1103515245 + 12345) % 2147483648;
    return game.seed / 2147483648;
}

function rodOf(game) {
    return RODS.find((r) => r.rodId === game.rodId) ?? RODS[0];
}

// The server's fish list: species entries in the order first caught, with counts.
function fishList(game) {
    const entries = [];
    for (const species of game.catch) {
        const found = entries.find((e) => e.ID === species);
        if (found) {
            found.Amount += 1;
        } else {
            entries.push({ ID: species, Amount: 1, BetSum: [], RewardId: entries.length });
        }
    }
    return entries;
}

function state(game) {
    const fish = fishList(game);
    return {
        status: game.status,
        rodId: game.rodId,
        rewards: fish.map((e) => rewardOf(e.ID)),
        isReelIn: game.isReelIn,
        DirectionChanged: false,
        rods: RODS,
        fishAround: FISH_AROUND,
        fish,
        fishRoundTotal: game.fishRoundTotal,
        fishTotal: game.fishTotal,
        progress: game.progress,
        spins: 0,
    };
}

// The heartbeat's entry.
function fishNChipsEvent({ start, end }) {
    return { slug: EVENT_SLUG, event_type: 'fish-n-chips', sub_type: '', order: 6, start, end, outputData: {}, settings: {}, mobileTeasers: {} };
}

function stopTimer(game) {
    const timer = roundTimers.get(game);
    if (timer) {
        clearInterval(timer);
        timers.delete(timer);
        roundTimers.delete(game);
    }
}

function push(sockets, player, payload) {
    if (!sockets) {
        return Promise.resolve({ delivered: 0 });
    }
    const message = { s: '', target: 'user', type: 'fish-n-chips', payload };
    return sockets.push({ userId: player.id, event: 'message', args: [message] });
}

// One round step; true when the round stopped advancing.
function tick(game) {
    game.ticks += 1;
    if (game.isReelIn) {
        game.progress = Math.max(0, game.progress - REEL_STEP);
        if (game.progress === 0) {
            game.isReelIn = false;
            game.status = game.catch.length > 0 ? 'collectable' : 'pending';
            return true;
        }
        return false;
    }
    game.progress = Math.min(MAX_DEPTH, game.progress + DEPTH_STEP);
    if ((game.sharkNext || game.ticks % SHARK_EVERY === 0) && game.catch.length > 0) {
        game.sharkNext = false;
        game.catch.pop();
        game.fishRoundTotal = game.catch.length;
        return false;
    }
    if (game.catch.length < rodOf(game).options.fishLimit) {
        const species = speciesOfBand(Math.min(8, Math.floor(game.progress / 10000)));
        game.catch.push(species[Math.floor(nextRandom(game) * species.length)]);
        game.fishRoundTotal = game.catch.length;
    }
    return false;
}

function startTimer(sockets, player, game) {
    stopTimer(game);
    const timer = setInterval(() => {
        if (player.fishNChips !== game || roundTimers.get(game) !== timer) {
            clearInterval(timer);
            timers.delete(timer);
            return;
        }
        const done = tick(game);
        if (done) {
            stopTimer(game);
        }
        push(sockets, player, state(game)).catch(() => {});
    }, ROUND_MS);
    timer.unref?.();
    roundTimers.set(game, timer);
    timers.add(timer);
}

function get(player) {
    return { data: state(gameOf(player)) };
}

function run(sockets, player) {
    const game = gameOf(player);
    if (game.status === 'running') {
        return { data: state(game) };
    }
    if (game.status === 'collectable') {
        return { error: [400, 400, 'collect the round first'] };
    }
    Object.assign(game, { status: 'running', progress: 0, isReelIn: false, catch: [], fishRoundTotal: 0, ticks: 0 });
    startTimer(sockets, player, game);
    return { data: state(game) };
}

function reelIn(player) {
    const game = player.fishNChips;
    if (!game || game.status !== 'running') {
        return { data: [] };
    }
    game.isReelIn = true;
    return { data: state(game) };
}

function collect(sockets, player) {
    const game = gameOf(player);
    if (game.status !== 'collectable') {
        return { error: [400, 400, 'nothing to collect'] };
    }
    const chips = game.catch.reduce((sum, species) => sum + rewardOf(species).amount, 0);
    player.chips += chips;
    game.fishTotal += game.catch.length;
    Object.assign(game, { status: 'pending', catch: [], fishRoundTotal: 0, progress: 0, isReelIn: false });
    if (sockets) {
        pushWallet(sockets, player).catch(() => {});
    }
    return { data: state(game) };
}

function upgrade(sockets, player, body) {
    const game = gameOf(player);
    const next = RODS.find((r) => r.rodId === game.rodId + 1);
    if (!next) {
        return { error: [400, 400, 'the rod is at its last level'] };
    }
    const type = body.upgradeType;
    const price = type === 'fish' ? next.priceFish : type === 'jokers' ? next.priceJokers : null;
    if (price === null) {
        return { error: [400, 400, `unknown upgradeType: ${JSON.stringify(type)}`] };
    }
    if (body.upgradeCostAmount !== price) {
        return { error: [400, 400, `upgradeCostAmount ${JSON.stringify(body.upgradeCostAmount)} is not the price ${price}`] };
    }
    if (type === 'fish') {
        if (game.fishTotal < price) {
            return { error: [400, 400, 'not enough fish'] };
        }
        game.fishTotal -= price;
    } else {
        if ((player.jokers ?? 0) < price) {
            return { error: [400, 400, 'not enough jokers'] };
        }
        player.jokers -= price;
        if (sockets) {
            pushWallet(sockets, player).catch(() => {});
        }
    }
    game.rodId = next.rodId;
    return { data: state(game) };
}

// POST /__sim/fishing {"shark": true, "userId"?}: the next round push loses a fish.
function control(player, request) {
    if (request.shark !== true) {
        throw new Error('"shark" must be true');
    }
    gameOf(player).sharkNext = true;
    return { userId: player.id, shark: true };
}

function stopAll() {
    for (const timer of timers) {
        clearInterval(timer);
    }
    timers.clear();
}

module.exports = {
    EVENT_SLUG, ROUND_MS, RODS, FISH_AROUND, fishNChipsEvent, get, run, reelIn, collect, upgrade, control, tick, state, gameOf, stopAll,
};
