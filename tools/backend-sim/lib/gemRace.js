'use strict';

// The emulator's gem race: the heartbeat event "competitions2" / "ZOK-ZAK" naming the
// competition server "/competitions/gem-race/" (the scenario "gem-race-no-socket" lists it
// without "socket" and "socket_dev"), and the scripted race of that server. It matches the
// player by itself after info. Its games carry GEMS coin states: a free gem has the end time 0
// (the game's start); a taken one the taker's index and the second after the start at which it
// comes back. Every third tick someone takes the gem at their new progress, the player and the
// second bot in turn; from the middle of the race the first bot is frozen by the player (for
// FREEZE_TICKS ticks and FREEZE_SECONDS seconds after them) while the player catches up with it. The result's reward is REWARD chips, which
// collect credits.

const SLUG = 'gem-race-classic';
const GEMS = 30;
const REWARD = 1250000;
const TAKE_SECONDS = 4;
const FREEZE_SECONDS = 6;
const FREEZE_TICKS = 5;

// The heartbeat's entry; host is the emulator's own "host:port".
function gemRaceEvent({ start, end }, host, { withSocket = true } = {}) {
    // Required here: lib/competitions.js needs lib/players.js.
    const { pathOf } = require('./competitions');
    const socket = `ws://${host}${pathOf('gem-race')}`;
    return {
        slug: SLUG,
        event_type: 'competitions2',
        sub_type: 'ZOK-ZAK',
        order: 5,
        start,
        end,
        outputData: withSocket ? { socket, socket_dev: socket } : {},
        settings: {},
        mobileTeasers: {},
    };
}

// Whole percent of competitor i after tick of runTicks: the player steady, the first bot ahead
// at first, standing still while frozen from the middle on and slow after that, the others
// behind.
function progressOf(i, tick, runTicks) {
    const steady = (95 * tick) / runTicks;
    if (i === 1) {
        const half = Math.floor(runTicks / 2);
        if (tick <= half) {
            return Math.round(steady + 10);
        }
        const moving = Math.max(0, tick - half - FREEZE_TICKS);
        return Math.round((95 * half) / runTicks + 10 + (moving * 40) / runTicks);
    }
    return Math.round(i === 0 ? steady : steady * (1 - i * 0.2));
}

// The gem a competitor at that progress stands on (the client's track floors).
function gemAt(progress) {
    return Math.min(GEMS - 1, Math.floor((progress * GEMS) / 100));
}

// The race's state of gems and takes, kept on the race record.
function stateOf(race) {
    race.gems ??= { coins: Array.from({ length: GEMS }, () => ({ userIndex: '', endTime: '0' })), taken: new Map() };
    return race.gems;
}

// The game description of one tick (0: the PREPARING game, without coin states).
function game(race, { start, end, status, tick, timing, userIds }) {
    const gems = stateOf(race);
    const runTicks = timing.runTicks;
    const second = Math.ceil((tick * timing.tickMs) / 1000);
    if (tick > 0 && tick % 3 === 0 && tick < runTicks) {
        const taker = (tick / 3) % 2 === 1 ? 0 : 2;
        const index = gemAt(progressOf(taker, tick, runTicks));
        gems.coins[index] = { userIndex: String(taker), endTime: String(second + TAKE_SECONDS) };
        gems.taken.set(taker, (gems.taken.get(taker) ?? 0) + 1);
    }
    const half = Math.floor(runTicks / 2);
    const frozen = tick > half && tick <= half + FREEZE_TICKS;
    const users = userIds.map((userId, i) => ({
        userId,
        index: String(i),
        place: '0',
        progress: String(Math.min(100, progressOf(i, tick, runTicks))),
        coins: String(gems.taken.get(i) ?? 0),
        reward: '0',
        frozenBy: i === 1 && frozen ? '0' : '',
        endTime: i === 1 && frozen ? String(Math.ceil(((half + FREEZE_TICKS) * timing.tickMs) / 1000) + FREEZE_SECONDS) : '0',
    }));
    [...users].sort((a, b) => Number(b.progress) - Number(a.progress)).forEach((u, place) => {
        u.place = String(place + 1);
    });
    return {
        game: {
            gameId: 'game-gem-race',
            start: String(start),
            end: String(end),
            status,
            teams: users.map((u, i) => ({ teamId: `team-${i}`, users: [u] })),
            ...(tick > 0 ? { coinStates: gems.coins.map((c) => ({ ...c })) } : {}),
        },
    };
}

// The player's result once the race finished.
function result(race, userIds) {
    const gems = stateOf(race);
    return {
        reward: {
            reward: String(REWARD),
            place: '1',
            progress: '95',
            coins: String(gems.taken.get(0) ?? 0),
            overtaken: '1',
        },
        userIds,
    };
}

module.exports = { SLUG, GEMS, REWARD, gemRaceEvent, game, result, progressOf, gemAt };
