'use strict';

// The fortune wheel ("vovedaro-wheel/..."), one per player, kept on the player record: the
// items (tokens R1-R3, tickets R1-R2, each with an amount and a use count), a prize pool per
// kind and rarity, the prize the next spin of each kind pays and the prize won and not yet
// collected. "peek" names the next prize, "use" spends one item and wins that prize (counted
// toward the free item), "collect" credits and clears it, "claim-free-item" adds one item of
// the next rarity to a kind at 10 uses and resets its count. POST /__sim/fortune-wheel
// {"userId"?, "type", "rarity", "amount"} sets an amount and pushes "_user_vovedaro-wheel".

const players = require('./players');

const USAGE_GOAL = 10;
const TOP_RARITY = { token: 7, ticket: 5 };

const chips = (amount) => ({ type: 'chips', amount: String(amount) });
const item = (type, subType) => ({ type, subType, amount: '1' });
const xpBooster = (multiplier) => ({ type: 'xp-booster', amount: '1', multiplier: String(multiplier), duration: 3600 });

// Ten prizes a pool, the top prize first.
const POOLS = {
    'token:r1': { offerSlug: 'event-booster-2', rewards: [chips(20000000), chips(500000), chips(1000000), chips(5000000), item('token', 'r2'), item('ticket', 'r1'), xpBooster(2), chips(250000), chips(2000000), chips(750000)] },
    'token:r2': { offerSlug: 'double-booster', rewards: [chips(40000000), chips(1000000), chips(2500000), chips(10000000), item('token', 'r3'), item('ticket', 'r2'), xpBooster(3), chips(500000), chips(4500000), chips(1500000)] },
    'token:r3': { rewards: [chips(80000000), chips(2000000), chips(5000000), chips(15000000), item('token', 'r4'), item('ticket', 'r2'), xpBooster(4), chips(1000000), chips(9000000), chips(3000000)] },
    'ticket:r1': { rewards: [chips(10000000), chips(250000), chips(500000), chips(2500000), item('token', 'r1'), item('ticket', 'r2'), xpBooster(2), chips(100000), chips(1000000), chips(400000)] },
    'ticket:r2': { rewards: [chips(30000000), chips(750000), chips(1500000), chips(6000000), item('token', 'r2'), item('ticket', 'r3'), xpBooster(3), chips(300000), chips(3000000), chips(900000)] },
};

function newWheel() {
    return {
        items: [
            { type: 'token', rarity: 'r1', amount: 2, usageCount: 3 },
            { type: 'token', rarity: 'r2', amount: 0, usageCount: 10 },
            { type: 'token', rarity: 'r3', amount: 1, usageCount: 0 },
            { type: 'ticket', rarity: 'r1', amount: 1, usageCount: 0 },
            { type: 'ticket', rarity: 'r2', amount: 0, usageCount: 4 },
        ],
        // The pool index the next spin of a kind pays.
        next: { 'token:r1': 1, 'token:r2': 1, 'token:r3': 3, 'ticket:r1': 2, 'ticket:r2': 1 },
        reward: null,
    };
}

function wheelOf(player) {
    if (!player.fortuneWheel) {
        player.fortuneWheel = newWheel();
    }
    return player.fortuneWheel;
}

const kindKey = (type, rarity) => `${type}:${rarity}`;

function rewardGroups() {
    return Object.entries(POOLS).map(([key, pool]) => {
        const [type, rarity] = key.split(':');
        const group = { type, rarity, rewards: pool.rewards };
        return pool.offerSlug ? { ...group, offerSlug: pool.offerSlug } : group;
    });
}

function status(player) {
    const wheel = wheelOf(player);
    return { data: { config: { maxUsage: USAGE_GOAL, rewardGroups: rewardGroups() }, items: wheel.items, reward: wheel.reward } };
}

// The item of a request's kind; {error} for an unknown one.
function itemOf(wheel, body) {
    const found = wheel.items.find((i) => i.type === body.type && i.rarity === body.rarity);
    return found ? { found } : { error: `no item ${JSON.stringify(body.type)} ${JSON.stringify(body.rarity)}` };
}

function nextPrize(wheel, key) {
    const pool = POOLS[key];
    return pool ? pool.rewards[(wheel.next[key] ?? 0) % pool.rewards.length] : null;
}

function peek(player, body) {
    const wheel = wheelOf(player);
    const { error } = itemOf(wheel, body);
    if (error) {
        return { error };
    }
    return { data: { data: { nextReward: nextPrize(wheel, kindKey(body.type, body.rarity)) } } };
}

function use(player, body) {
    const wheel = wheelOf(player);
    const { found, error } = itemOf(wheel, body);
    if (error) {
        return { error };
    }
    if (found.amount <= 0) {
        return { error: 'no item left' };
    }
    const key = kindKey(body.type, body.rarity);
    found.amount -= 1;
    found.usageCount += 1;
    wheel.reward = nextPrize(wheel, key);
    wheel.next[key] = (wheel.next[key] ?? 0) + 1;
    return { data: status(player) };
}

function collect(player) {
    const wheel = wheelOf(player);
    if (wheel.reward?.type === 'chips') {
        player.chips += Number(wheel.reward.amount);
    }
    wheel.reward = null;
    return status(player);
}

function nextRarity(type, rarity) {
    const n = Math.min(Number(rarity.slice(1)) + 1, TOP_RARITY[type]);
    return `r${n}`;
}

function claimFree(player, body) {
    const wheel = wheelOf(player);
    const { found, error } = itemOf(wheel, body);
    if (error) {
        return { error };
    }
    if (found.usageCount < USAGE_GOAL) {
        return { error: 'not enough uses' };
    }
    found.usageCount = 0;
    const rarity = nextRarity(found.type, found.rarity);
    let next = wheel.items.find((i) => i.type === found.type && i.rarity === rarity);
    if (!next) {
        next = { type: found.type, rarity, amount: 0, usageCount: 0 };
        wheel.items.push(next);
    }
    next.amount += 1;
    return { data: status(player) };
}

// POST /__sim/fortune-wheel: sets one amount and pushes it; throws for a bad request.
async function control(state, sockets, request) {
    const player = players.playerFor(state, request);
    if (!Number.isSafeInteger(request.amount) || request.amount < 0) {
        throw new Error('"amount" (whole number, 0 or more) is needed');
    }
    const { found, error } = itemOf(wheelOf(player), request);
    if (error) {
        throw new Error(error);
    }
    found.amount = request.amount;
    const message = {
        s: '', target: 'user', type: 'vovedaro-wheel',
        payload: { payload: { type: found.type, rarity: found.rarity, amount: found.amount } },
    };
    const { delivered } = await sockets.push({ userId: player.id, event: 'message', args: [message] });
    return { delivered, userId: player.id, item: found };
}

module.exports = { USAGE_GOAL, status, peek, use, collect, claimFree, control, nextRarity };
