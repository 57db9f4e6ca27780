'use strict';

// The win-target ladder (heartbeat event "biggest-winner2"): ten steps, top of the ladder
// first, each a win to reach ("win") and a chip reward; a new player stands on the seventh
// (500 000) with the three below it won. "events/biggestWinner2Data" answers the ladder
// ("biggestWinnerData"); "events/claimBiggestWin2" {"rewardAmount"} credits a reached step's
// reward once (pushing the wallet) and answers any other amount without crediting.
//
// Pushes (main socket): "suite_user_newBiggestWin2" {"winAmount", "nextWinAmount",
// "rewardAmount"} when the player climbs a step; "suite_user_biggest-winner-climb-down"
// {"type": "progress", "climbDown"} for the climb-down percentage, {"type": "stage-down",
// "climbDown": 0} when the player loses a step.
//
//   POST /__sim/biggest-winner {"userId"?, "action": "up" | "down" | "progress", "climbDown"?}
//
// Once the player has asked for the ladder (the game teaser does), every fourth round of the
// player's game (lib/rounds.js) climbs a step and the other rounds push climb-down progress
// (20 % more each, back to 0 after a climb).

const { playerFor, pushWallet } = require('./players');

const STEPS = [
    [5000000, 500000], [2500000, 250000], [1000000, 100000], [750000, 75000], [600000, 60000],
    [550000, 55000], [500000, 50000], [250000, 25000], [100000, 10000], [50000, 5000],
];
const START_INDEX = 6;
const PROGRESS_STEP = 20;
const UP_KEY = 'newBiggestWin2';
const DOWN_KEY = 'biggest-winner-climb-down';

function ladderOf(player) {
    if (!player.biggestWinner) {
        player.biggestWinner = { index: START_INDEX, climbDown: 0, unclaimed: [], asked: false, rounds: 0 };
    }
    return player.biggestWinner;
}

function stateOf(ladder, i) {
    if (i === ladder.index) return 'active';
    return i > ladder.index ? 'won' : 'next';
}

function data(player) {
    const ladder = ladderOf(player);
    ladder.asked = true;
    return {
        biggestWinnerData: {
            steps: STEPS.map(([win, reward], i) => ({ step: STEPS.length - i, win, reward, status: stateOf(ladder, i) })),
            climbProgress: ladder.climbDown,
        },
    };
}

// Credits the reward of a reached step once; 0 for any other amount.
function claim(player, sockets, rewardAmount) {
    const ladder = ladderOf(player);
    const at = ladder.unclaimed.indexOf(rewardAmount);
    if (at < 0) {
        return { credited: 0 };
    }
    ladder.unclaimed.splice(at, 1);
    player.chips += rewardAmount;
    pushWallet(sockets, player);
    return { credited: rewardAmount };
}

function push(sockets, player, type, payload) {
    const message = { s: 'suite', target: 'user', type, payload };
    return sockets.push({ userId: player.id, event: 'message', args: [message] });
}

async function up(sockets, player) {
    const ladder = ladderOf(player);
    ladder.index = Math.max(0, ladder.index - 1);
    ladder.climbDown = 0;
    const [win, reward] = STEPS[ladder.index];
    ladder.unclaimed.push(reward);
    const next = STEPS[Math.max(0, ladder.index - 1)][0];
    const payload = { winAmount: win, nextWinAmount: next, rewardAmount: reward };
    return { payload, ...(await push(sockets, player, UP_KEY, payload)) };
}

async function down(sockets, player) {
    const ladder = ladderOf(player);
    ladder.index = Math.min(STEPS.length - 1, ladder.index + 1);
    ladder.climbDown = 0;
    const payload = { type: 'stage-down', climbDown: 0 };
    return { payload, ...(await push(sockets, player, DOWN_KEY, payload)) };
}

async function progress(sockets, player, climbDown) {
    const ladder = ladderOf(player);
    ladder.climbDown = climbDown ?? Math.min(100, ladder.climbDown + PROGRESS_STEP);
    const payload = { type: 'progress', climbDown: ladder.climbDown };
    return { payload, ...(await push(sockets, player, DOWN_KEY, payload)) };
}

async function control(state, sockets, request = {}) {
    const player = playerFor(state, request);
    if (request.climbDown !== undefined && (typeof request.climbDown !== 'number' || request.climbDown < 0 || request.climbDown > 100)) {
        throw new Error('"climbDown" must be a number from 0 to 100');
    }
    let sent;
    if (request.action === 'up') {
        sent = await up(sockets, player);
    } else if (request.action === 'down') {
        sent = await down(sockets, player);
    } else if (request.action === 'progress') {
        sent = await progress(sockets, player, request.climbDown);
    } else {
        throw new Error('"action" must be "up", "down" or "progress"');
    }
    return { userId: player.id, delivered: sent.delivered, payload: sent.payload };
}

// A round of the player's game, once the player has asked for the ladder.
async function afterRound(sockets, player) {
    const ladder = ladderOf(player);
    if (!ladder.asked) {
        return;
    }
    ladder.rounds += 1;
    if (ladder.rounds % 4 === 0) {
        await up(sockets, player);
    } else {
        await progress(sockets, player);
    }
}

// The heartbeat's entry of the event.
function ladderEvent({ start, end }) {
    return {
        slug: 'biggest-winner2-1',
        event_type: 'biggest-winner2',
        sub_type: '',
        order: 7,
        start,
        end,
        outputData: {},
        settings: {},
        mobileTeasers: {},
    };
}

module.exports = { STEPS, START_INDEX, ladderOf, data, claim, control, afterRound, ladderEvent };
