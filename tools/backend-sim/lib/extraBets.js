'use strict';

// The emulator's extra bets: a timed event (heartbeat type "extra-bets") offering a side bet
// while the player plays a game of the lobby cluster "extra-bet". Each player has one state
// for all those games: the offered sizes, the chosen size (0 for none), the on/off switch and
// the latest rewards. While the extra bet is on with a size, every round of such a game
// pushes "_user_extra-bets": every second round of the session a win ("rewards", ten times
// the size in chips, added to the history), the others a miss ("lost"). The size is taken
// from the wallet on every such round.

const { CLUSTERS } = require('./games');

const SLUG = 'extra-bets-weekly';
const BET_SIZES = [10000, 50000, 100000];
const HISTORY_LENGTH = 10;

// The heartbeat's entry of the event.
function extraBetsEvent({ start, end }) {
    return {
        slug: SLUG,
        event_type: 'extra-bets',
        sub_type: '',
        order: 5,
        start,
        end,
        outputData: {},
        settings: {},
        mobileTeasers: {},
    };
}

function isExtraBetGame(slug) {
    return CLUSTERS['extra-bet'].includes(slug);
}

function stateOf(state, player) {
    state.extraBets ??= new Map();
    if (!state.extraBets.has(player.id)) {
        state.extraBets.set(player.id, { userBetSize: 0, userBetActive: false, latestRewards: [] });
    }
    return state.extraBets.get(player.id);
}

function data(state, player) {
    const own = stateOf(state, player);
    return {
        status: 'running',
        latestRewards: own.latestRewards,
        betSizes: BET_SIZES,
        userBetSize: own.userBetSize,
        userBetActive: own.userBetActive,
        infoLayerRewards: [
            { type: 'chips', amount: 1000, value: null },
            { type: 'joker', amount: 500, value: 1000000 },
        ],
        theme: 'default',
    };
}

// The refusal's message, or null when the settings were taken.
function setSettings(state, player, body) {
    if (!Number.isSafeInteger(body.betSize) || !(body.betSize === 0 || BET_SIZES.includes(body.betSize))) {
        return 'betSize must be 0 or one of the offered sizes';
    }
    if (typeof body.isActive !== 'boolean') {
        return 'isActive must be true or false';
    }
    if (typeof body.gameSlug !== 'string' || !isExtraBetGame(body.gameSlug)) {
        return 'gameSlug must name a game of the extra-bet category';
    }
    const own = stateOf(state, player);
    own.userBetSize = body.betSize;
    own.userBetActive = body.isActive;
    return null;
}

// After a round of `game`: the push's payload while the player's extra bet runs, else null.
function roundOutcome(state, player, game, round) {
    if (!isExtraBetGame(game.slug)) {
        return null;
    }
    const own = stateOf(state, player);
    if (!own.userBetActive || own.userBetSize <= 0) {
        return null;
    }
    player.chips = Math.max(0, player.chips - own.userBetSize);
    if (round % 2 !== 0) {
        return { event: 'lost', wonReward: null, latestRewards: own.latestRewards };
    }
    const wonReward = { type: 'chips', amount: String(own.userBetSize * 10) };
    player.chips += own.userBetSize * 10;
    own.latestRewards = [{ reward: wonReward, betSize: own.userBetSize, slotSlug: game.slug }]
        .concat(own.latestRewards)
        .slice(0, HISTORY_LENGTH);
    return { event: 'rewards', wonReward, latestRewards: own.latestRewards };
}

function push(sockets, userId, payload) {
    if (!sockets || !payload) {
        return Promise.resolve({ delivered: 0 });
    }
    const message = { s: '', target: 'user', type: 'extra-bets', payload };
    return sockets.push({ userId, event: 'message', args: [message] });
}

module.exports = { SLUG, BET_SIZES, extraBetsEvent, isExtraBetGame, data, setSettings, roundOutcome, push };
