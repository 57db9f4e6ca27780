'use strict';

// The emulator's derby: the heartbeat event "competitions2" / "DERBY" naming the competition
// server "/competitions/derby/", and what its scripted race (lib/competitions.js) makes of a
// derby. A bet with data "" takes the wager (WAGER chips) from the wallet, "free" takes
// nothing, and the statuses of a free race report the wager 0. The race's four horses are the
// player and three bots; the first bot wins, the player comes second. Its step rewards give
// trophies ("SecondaryCurrency") at 25, 50 and 75 percent. The result's reward is the chips of
// the player's place (PRIZES) with a wager, 0 without; collect credits those chips and the
// trophies of the step rewards reached.

const SLUG = 'derby-classic';
const WAGER = 25000;
// Chips of places 1 to 4 in a race with a wager.
const PRIZES = Object.freeze([75000, 25000, 0, 0]);
const STEP_REWARDS = Object.freeze([
    { progress: '25', trophies: 300 },
    { progress: '50', trophies: 400 },
    { progress: '75', trophies: 500 },
]);
// The player's place among the four horses.
const PLAYER_PLACE = 2;

// The heartbeat's entry; host is the emulator's own "host:port".
function derbyEvent({ start, end }, host) {
    // Required here: lib/competitions.js needs lib/players.js.
    const { pathOf } = require('./competitions');
    const socket = `ws://${host}${pathOf('derby')}`;
    return {
        slug: SLUG,
        event_type: 'competitions2',
        sub_type: 'DERBY',
        order: 6,
        start,
        end,
        outputData: { socket, socket_dev: socket },
        settings: {},
        mobileTeasers: {},
    };
}

function additionalRewards() {
    return STEP_REWARDS.map((s) => ({
        progress: s.progress,
        reward: { type: 'SecondaryCurrency', amount: '1', value: String(s.trophies) },
        status: 'DEFAULT',
    }));
}

// Whole percent of horse i (0 the player) after tick of runTicks: the first bot leads and
// reaches 100, the player 90, the others 80 and 70.
function progressOf(i, tick, runTicks) {
    const rank = i === 0 ? 1 : i === 1 ? 0 : i;
    return Math.min(100, Math.round((tick * 100 * (10 - rank)) / (10 * runTicks)));
}

function game(race, { start, end, status, tick, timing, userIds }) {
    const ranked = userIds.map((userId, i) => ({ userId, i, progress: progressOf(i, tick, timing.runTicks) }))
        .sort((a, b) => b.progress - a.progress || a.i - b.i);
    const placeOf = (userId) => ranked.findIndex((r) => r.userId === userId) + 1;
    return {
        game: {
            gameId: 'game-derby',
            start: String(start),
            end: String(end),
            status,
            teams: userIds.map((userId, i) => ({
                teamId: `team-${i}`,
                users: [{
                    userId,
                    index: String(i),
                    place: String(placeOf(userId)),
                    progress: String(progressOf(i, tick, timing.runTicks)),
                    reward: String(i === 0 && race.wager ? PRIZES[placeOf(userId) - 1] : 0),
                }],
            })),
            additionalRewards: additionalRewards(),
        },
    };
}

// The bet: the wager taken with data "" when the wallet holds it; false when it does not.
function bet(race, player, data) {
    race.wager = data !== 'free';
    if (!race.wager) {
        return true;
    }
    if (!player || player.chips < WAGER) {
        return false;
    }
    player.chips -= WAGER;
    return true;
}

function result(race) {
    const reward = race.wager ? PRIZES[PLAYER_PLACE - 1] : 0;
    return { reward: { reward: String(reward), place: String(PLAYER_PLACE), progress: '90', coins: '0', overtaken: '0' }, additionalRewards: additionalRewards() };
}

// What collect credits: chips and trophies.
function payout(race) {
    const reached = STEP_REWARDS.filter((s) => Number(s.progress) <= 90).reduce((sum, s) => sum + s.trophies, 0);
    return { chips: race.wager ? PRIZES[PLAYER_PLACE - 1] : 0, trophies: reached };
}

module.exports = { SLUG, WAGER, PRIZES, PLAYER_PLACE, derbyEvent, game, bet, result, payout };
