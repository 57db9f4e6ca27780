'use strict';

// The level roadmap ("road-to-vegas") and level-ups of each player. The road has milestones at
// levels 5 (the magic wheel, its chips reward collected), 10 ("idle-slot", drawn as a dot), 15
// (the trophy shop, 250 000 chips to collect), 20 (the joker rudevavs, 50 jokers) and 30 (the
// final "fabulous-las-vegas"). "road-to-vegas/get" answers {data: {milestones, countMilestones,
// openRewards, userLevel}}; "road-to-vegas/collect" {"milestoneLevel"} marks a reached
// milestone's rewards collected, credits its chips and answers {data: {milestones: [it]}}.
//
// POST /__sim/level-up {"userId"?, "level", "maxLevel"?} sets the player's level and pushes
// "suite_user_payload" with user.levelUp (new level and cards: chips 250 000 and the feature
// "clubs"; at the top level chips and 10 jokers), the level and the maxLevel flag.

const players = require('./players');

function milestone(level, slug, name, description, rewards) {
    return { level, items: [{ name, slug, description, rewards, collected: false }] };
}

function road() {
    return [
        milestone(5, 'magic-wheel', 'Magic wheel', 'Spin the wheel every few hours', [{ type: 'chips', amount: '50000' }]),
        milestone(10, 'idle-slot', 'Idle slot', '', []),
        milestone(15, 'trophy-shop', 'Trophy shop', 'Spend your trophies', [{ type: 'chips', amount: '250000' }]),
        milestone(20, 'extra-rudevavs', 'Joker rudevavs', 'More rudevavs to win', [{ type: 'rudevavJoker', amount: '50' }]),
        milestone(30, 'fabulous-las-vegas', 'Fabulous Las Vegas', 'The end of the road', []),
    ];
}

function roadOf(player) {
    if (!player.roadmap) {
        player.roadmap = road();
        // A new player (level 12) has taken the wheel's reward already.
        player.roadmap[0].items[0].collected = true;
    }
    return player.roadmap;
}

function get(player) {
    const milestones = roadOf(player);
    const openRewards = milestones.some((m) => m.level <= player.level && m.items[0].rewards.length > 0 && !m.items[0].collected);
    return { data: { milestones, countMilestones: milestones.length, openRewards, userLevel: player.level } };
}

// {error: text} when the milestone cannot be collected, else the answer.
function collect(player, milestoneLevel) {
    const found = roadOf(player).find((m) => m.level === milestoneLevel);
    if (!found) {
        return { error: 'Unknown milestone' };
    }
    const item = found.items[0];
    if (found.level > player.level || item.rewards.length === 0 || item.collected) {
        return { error: 'Nothing to collect' };
    }
    item.collected = true;
    for (const reward of item.rewards) {
        if (reward.type === 'chips') {
            player.chips += Number(reward.amount);
        }
    }
    return { data: { milestones: [found] } };
}

const LEVEL_UP_CARDS = [
    { type: 'Reward', slug: 'chips', amount: 250000 },
    { type: 'Feature', slug: 'clubs', amount: 0 },
];
// At the top level no feature opens any more: rewards only.
const MAX_LEVEL_CARDS = [
    { type: 'Reward', slug: 'chips', amount: 250000 },
    { type: 'Reward', slug: 'rudevavJoker', amount: 10 },
];

async function levelUp(state, sockets, request = {}) {
    const { level } = request;
    if (!Number.isInteger(level) || level < 1) {
        throw new Error('"level" must be an integer from 1 on');
    }
    const player = players.playerFor(state, request);
    player.level = level;
    player.chips += LEVEL_UP_CARDS[0].amount;
    const message = {
        s: 'suite',
        target: 'user',
        type: 'payload',
        payload: {
            user: {
                wallet: { chips: player.chips, real: 0 },
                level,
                maxLevel: request.maxLevel === true,
                levelUp: { newLevel: level, cards: { newCards: request.maxLevel === true ? MAX_LEVEL_CARDS : LEVEL_UP_CARDS } },
            },
        },
    };
    const { delivered } = await sockets.push({ userId: player.id, event: 'message', args: [message] });
    return { delivered, userId: player.id, level };
}

module.exports = { get, collect, levelUp };
