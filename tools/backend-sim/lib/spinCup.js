'use strict';

// The emulator's spin cup: the heartbeat event "competitions2" / "SPIN-CUP" (theme "spincup")
// naming the competition server "/competitions/spin-cup/", and what its scripted race
// (lib/competitions.js) makes of a cup. Like the gem race it needs no entry: an info outside a
// cup answers UNKNOWN and starts one. The cup ranks eight players (the player and seven bots)
// by score; the player climbs from last to PLAYER_PLACE by the end. The places win trophies
// (TROPHIES), which collect credits.

const SLUG = 'spin-cup-classic';
const THEME = 'spincup';
const PLAYERS = 8;
const PLAYER_PLACE = 3;
// Trophies of places 1 to 8.
const TROPHIES = Object.freeze([500, 300, 200, 100, 50, 0, 0, 0]);

// The heartbeat's entry; host is the emulator's own "host:port".
function spinCupEvent({ start, end }, host) {
    // Required here: lib/competitions.js needs lib/players.js.
    const { pathOf } = require('./competitions');
    const socket = `ws://${host}${pathOf('spin-cup')}`;
    return {
        slug: SLUG,
        event_type: 'competitions2',
        sub_type: 'SPIN-CUP',
        order: 7,
        start,
        end,
        outputData: { socket, socket_dev: socket, theme: THEME },
        settings: {},
        mobileTeasers: {},
    };
}

// Score of player i (0 the player) after tick of runTicks: the bots steady, the player from
// nothing to just behind the second bot.
function scoreOf(i, tick, runTicks) {
    if (i === 0) {
        return Math.round((tick * 5400) / runTicks);
    }
    return Math.round(((PLAYERS - i) * 1000 * Math.max(tick, 1)) / runTicks);
}

function game({ start, end, status, tick, timing, userIds }) {
    const ranked = userIds.map((userId, i) => ({ userId, i, score: scoreOf(i, tick, timing.runTicks) }))
        .sort((a, b) => b.score - a.score || a.i - b.i);
    return {
        game: {
            gameId: 'game-spin-cup',
            start: String(start),
            end: String(end),
            status,
            teams: ranked.map((r, place) => ({
                teamId: `team-${r.i}`,
                users: [{
                    userId: r.userId,
                    index: String(r.i),
                    place: String(place + 1),
                    progress: String(r.score),
                    reward: String(TROPHIES[place]),
                }],
            })),
        },
    };
}

function result() {
    return { reward: { reward: String(TROPHIES[PLAYER_PLACE - 1]), place: String(PLAYER_PLACE), progress: '5400', coins: '0', overtaken: '0' } };
}

module.exports = { SLUG, THEME, PLAYERS, PLAYER_PLACE, TROPHIES, spinCupEvent, game, result };
