'use strict';

// The penthouse spin challenge of the scenario "penthouse" (player.penthouse), kept on the
// player record (so /__sim/reset forgets it). The event entry "penthouse-party-spring" (type
// "penthouse-party") runs for them. A new player stands on floor 0 of the tower.
//
// Floor f grants 10 spins to win 400 x 2^f chips and pays 250 000 x (f + 1) chips. Each slot
// round of the player's open game (lib/rounds.js) on a floor in play counts one spin and its
// win and pushes "progress"; the round that reaches the target pushes
// "next-level-play-request" (the floor then waits for the player's decision and counts no
// rounds); the last spin without the target pushes "level-failed" with "failedLevel", and the
// tower drops to floor 0.
//
//   "penthouse-party/userData"  {} -> {"data": <floor>, "status" in data: "progress" or
//                               "next-level-play-request"}
//   "penthouse-party/playOn"    after a completed floor: the next floor -> {"data": <floor>}
//   "penthouse-party/collect"   after a completed floor: the reward is credited, the tower
//                               starts anew on floor 0 -> {"data": []}
//   either decision without a completed floor: API error 400
//
// POST /__sim/penthouse {"status", "level"?, "userId"?}: "level" first puts the player on that
// floor (fresh spins); then "progress" pushes the floor as it stands, "next-level-play-request"
// completes it and "level-failed" fails it, as a round would. Pushes are
// "suite_user_penthouse-party" {"payload": {"status", ...}}.

const { now, pushWallet } = require('./players');

const EVENT_SLUG = 'penthouse-party-spring';
const EVENT_TYPE = 'penthouse-party';
const SPINS = 10;
const STATUSES = ['progress', 'next-level-play-request', 'level-failed'];

const target = (floor) => 400 * 2 ** Math.min(floor, 40);
const reward = (floor) => 250000 * (floor + 1);

function freshFloor(level) {
    return { level, spins: 0, won: 0, completed: false };
}

function towerOf(player) {
    if (!player.penthouseState) {
        player.penthouseState = freshFloor(0);
    }
    return player.penthouseState;
}

function percent(tower) {
    return Math.min(100, Math.floor((tower.won * 100) / target(tower.level)));
}

function floorData(tower) {
    return {
        level: tower.level,
        spinBase: SPINS,
        spinCurrent: tower.spins,
        winTarget: target(tower.level),
        rewardChips: reward(tower.level),
        nextRewardChips: reward(tower.level + 1),
        winCurrent: tower.won,
        progress: percent(tower),
    };
}

// The heartbeat's entry for players of the scenario; none for others.
function penthouseEvent({ start, end }, player) {
    if (!player?.penthouse) {
        return null;
    }
    return { slug: EVENT_SLUG, event_type: EVENT_TYPE, sub_type: '', order: 10, start, end, outputData: {}, settings: {}, mobileTeasers: {} };
}

function userData(player) {
    const tower = towerOf(player);
    return { data: { ...floorData(tower), status: tower.completed ? 'next-level-play-request' : 'progress' } };
}

const NOT_COMPLETED = [400, 400, 'the floor is not completed'];

function playOn(player) {
    const tower = towerOf(player);
    if (!tower.completed) {
        return { error: NOT_COMPLETED };
    }
    player.penthouseState = freshFloor(tower.level + 1);
    return { data: floorData(player.penthouseState) };
}

function collect(sockets, player) {
    const tower = towerOf(player);
    if (!tower.completed) {
        return { error: NOT_COMPLETED };
    }
    player.chips += reward(tower.level);
    player.penthouseState = freshFloor(0);
    pushWallet(sockets, player).catch(() => {});
    return { data: [] };
}

function push(sockets, player, payload) {
    const message = { s: 'suite', target: 'user', type: EVENT_TYPE, payload };
    return sockets.push({ userId: player.id, event: 'message', args: [message] });
}

function progressPayload(tower) {
    const { spinCurrent, winCurrent, progress } = floorData(tower);
    return { status: 'progress', spinCurrent, winCurrent, progress };
}

function complete(tower) {
    tower.completed = true;
    const { spinCurrent, nextRewardChips, winCurrent, progress } = floorData(tower);
    return { status: 'next-level-play-request', spinCurrent, nextRewardChips, winCurrent, progress };
}

function fail(player) {
    const failedLevel = towerOf(player).level;
    player.penthouseState = freshFloor(0);
    return { status: 'level-failed', failedLevel, ...floorData(player.penthouseState) };
}

// A slot round of the player: one spin of the floor in play, with its win.
async function afterRound(sockets, player, win = 0) {
    if (!player?.penthouse) {
        return;
    }
    const tower = towerOf(player);
    if (tower.completed) {
        return;
    }
    tower.spins += 1;
    tower.won += win;
    let payload;
    if (tower.won >= target(tower.level)) {
        payload = complete(tower);
    } else if (tower.spins >= SPINS) {
        payload = fail(player);
    } else {
        payload = progressPayload(tower);
    }
    await push(sockets, player, payload);
}

// POST /__sim/penthouse {"status", "level"?}.
async function control(sockets, player, request) {
    if (!player) {
        throw new Error('no such player');
    }
    if (!STATUSES.includes(request.status)) {
        throw new Error(`"status" must be one of ${STATUSES.join(', ')}`);
    }
    if (request.level !== undefined) {
        if (!Number.isInteger(request.level) || request.level < 0 || request.level > 999) {
            throw new Error('"level" must be a whole number from 0 to 999');
        }
        player.penthouseState = freshFloor(request.level);
    }
    const tower = towerOf(player);
    let payload;
    if (request.status === 'progress') {
        payload = progressPayload(tower);
    } else if (request.status === 'next-level-play-request') {
        tower.won = Math.max(tower.won, target(tower.level));
        payload = complete(tower);
    } else {
        payload = fail(player);
    }
    const { delivered } = await push(sockets, player, payload);
    return { delivered, userId: player.id, payload, at: now() };
}

module.exports = { EVENT_SLUG, SPINS, target, reward, penthouseEvent, userData, playOn, collect, afterRound, control };
