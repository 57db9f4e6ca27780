'use strict';

// The two daily login bonuses, one chain of each per player, made on the player's first call.
//
// First version ("daily-login-bonus/"): every path answers the same shared record, {"data":
// {daysLoggedIn, currentDay, nextLogin, nextLoginTimestamp, rewards "1".."7" {reward: {type,
// amount}, status}, subscriptionRewards ([] when empty, as the backend writes an empty map, else
// {"<day>": [{type, amount}]}), jokerUnlockCosts, firstLogin, dayMissed, brokenChain, firstDLB,
// subscription}}; "canUnlockDay" answers {"data": {"canUnlockDay"}}. Collect turns the
// collectable day to "collected"; unlock takes jokerUnlockCosts from the player's jokers (the
// heartbeat's wallet) and makes the missed day collectable; refuse starts the chain again at
// day 1, collectable.
//
// Second version ("login-bonus/get", "login-bonus/collect"): a card calendar of 7 days,
// {"data": {currentDay, multiplierPossible, requiredLoginsForMultiplier, sequenceLength,
// rewards {"<day>": {reward, status, index}}, teaser, ...}}, statuses "collectable",
// "collected", "locked"; collect turns the collectable card to "collected".
//
// A new player starts from the player field "dailyBonus" (set by the scenarios): absent, both
// chains have today's reward collected already.

const V1_AMOUNTS = [1000, 2000, 3000, 5000, 7500, 10000, 25000];
const V2_REWARDS = [
    { type: 'chips', amount: '1000' },
    { type: 'chips', amount: '2500' },
    { type: 'chips', amount: '5000' },
    { type: 'joker', amount: '2' },
    { type: 'chips', amount: '10000' },
    { type: 'chips', amount: '15000' },
    { type: 'chips', amount: '50000' },
];

const STARTS = {
    // Today's rewards already collected.
    collected: {
        v1: { currentDay: 1, collected: 1, collectable: false },
        v2: { currentDay: 1, collected: 1, collectable: false },
    },
    // The second version's day 3 is collectable.
    v2: {
        v1: { currentDay: 1, collected: 1, collectable: false },
        v2: { currentDay: 3, collected: 2, collectable: true },
    },
    // The first version's day 2 is collectable; day 3 holds subscribers' extras.
    v1: {
        v1: { currentDay: 2, collected: 1, collectable: true, subscription: true },
        v2: { currentDay: 1, collected: 1, collectable: false },
    },
    // The first version's day 3 is missed; unlocking it costs 5 jokers.
    'v1-missed': {
        v1: { currentDay: 3, collected: 2, collectable: false, missed: true, price: 5 },
        v2: { currentDay: 1, collected: 1, collectable: false },
    },
    // The first version's chain broke: day 1 is collectable again.
    'v1-broken': {
        v1: { currentDay: 1, collected: 0, collectable: true, broken: true },
        v2: { currentDay: 1, collected: 1, collectable: false },
    },
};

function nextMidnight() {
    const now = new Date();
    return Math.floor(Date.UTC(now.getUTCFullYear(), now.getUTCMonth(), now.getUTCDate() + 1) / 1000);
}

function chainsOf(player) {
    if (!player.dailyBonusChains) {
        const start = STARTS[player.dailyBonus ?? 'collected'] ?? STARTS.collected;
        player.dailyBonusChains = { v1: { ...start.v1 }, v2: { ...start.v2 } };
    }
    return player.dailyBonusChains;
}

function statusOf(chain, day) {
    if (day <= chain.collected) {
        return 'collected';
    }
    if (day === chain.currentDay && chain.collectable) {
        return 'collectable';
    }
    return 'locked';
}

function v1Data(player) {
    const chain = chainsOf(player).v1;
    const rewards = {};
    V1_AMOUNTS.forEach((amount, i) => {
        rewards[String(i + 1)] = { reward: { type: 'chips', amount }, status: statusOf(chain, i + 1) };
    });
    const subscriptionRewards = chain.subscription
        ? { 3: [{ type: 'dlb-chips', amount: 2000 }, { type: 'dlb-joker', amount: 1 }] }
        : [];
    return {
        daysLoggedIn: Array.from({ length: chain.collected }, (_, i) => i + 1),
        currentDay: chain.currentDay,
        nextLogin: new Date(nextMidnight() * 1000).toISOString(),
        nextLoginTimestamp: nextMidnight(),
        rewards,
        subscriptionRewards,
        jokerUnlockCosts: chain.missed ? chain.price : null,
        firstLogin: false,
        dayMissed: Boolean(chain.missed),
        brokenChain: Boolean(chain.broken),
        firstDLB: false,
        subscription: chain.subscription ? { type: 'dlb-chips' } : null,
    };
}

function v2Data(player) {
    const chain = chainsOf(player).v2;
    const rewards = {};
    V2_REWARDS.forEach((reward, i) => {
        const day = i + 1;
        rewards[String(day)] = { reward: { ...reward }, status: statusOf(chain, day), index: day };
    });
    return {
        daysLoggedIn: Array.from({ length: chain.collected }, (_, i) => i + 1),
        currentDay: chain.currentDay,
        multiplierPossible: true,
        requiredLoginsForMultiplier: 7,
        sequenceLength: V2_REWARDS.length,
        nextLogin: nextMidnight(),
        nextSequence: nextMidnight() + 7 * 86400,
        rewards,
        subscriptionRewards: [],
        daysRemaining: V2_REWARDS.length - chain.currentDay,
        firstLogin: false,
        canUnlockDay: false,
        currentMultiplier: null,
        teaser: 'NextReward',
    };
}

// The answer of a first-version path; { error } for a refused call.
function v1(player, path) {
    const chain = chainsOf(player).v1;
    switch (path) {
        case 'daily-login-bonus/collectReward':
            if (chain.collectable) {
                chain.collectable = false;
                chain.collected = chain.currentDay;
            }
            break;
        case 'daily-login-bonus/canUnlockDay':
            return { data: { canUnlockDay: Boolean(chain.missed) } };
        case 'daily-login-bonus/unlockDay':
            if (!chain.missed || player.jokers < chain.price) {
                return { error: 'not enough jokers' };
            }
            player.jokers -= chain.price;
            chain.missed = false;
            chain.collectable = true;
            break;
        case 'daily-login-bonus/refuseUnlock':
            if (chain.missed) {
                Object.assign(chain, { currentDay: 1, collected: 0, collectable: true, missed: false });
            }
            break;
        default:
            break;
    }
    return { data: v1Data(player) };
}

function v2(player, path) {
    const chain = chainsOf(player).v2;
    if (path === 'login-bonus/collect' && chain.collectable) {
        chain.collectable = false;
        chain.collected = chain.currentDay;
    }
    return { data: v2Data(player) };
}

module.exports = { v1, v2, STARTS };
