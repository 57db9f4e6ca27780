'use strict';

// The players' joker rudevavs: one spin record per player and game, made from the catalogue's
// joker data on first use. A purchase takes the package's jokers from the player and adds its
// spins; each round of the game spends one while any is left. Every change is pushed to the
// player as "suite_user_jokerRudevav" with the record as payload.

const { GAMES, RUDEVAVS } = require('./games');

function store(state) {
    if (!state.jokerRudevavs) {
        state.jokerRudevavs = new Map(); // user id -> Map(game slug -> record)
    }
    return state.jokerRudevavs;
}

// The catalogue's joker rudevav of a game, or null.
function jokerRudevavOf(gameSlug) {
    const game = GAMES.find((g) => g.slug === gameSlug);
    const slug = game ? game.rudevavs.find((r) => RUDEVAVS[r].type === 'joker') : undefined;
    return slug ? RUDEVAVS[slug] : null;
}

// The player's record of the game in the wire's form, or null for a game without a joker
// rudevav.
function recordOf(state, userId, gameSlug) {
    const rudevav = jokerRudevavOf(gameSlug);
    if (!rudevav) {
        return null;
    }
    const own = store(state);
    if (!own.has(userId)) {
        own.set(userId, new Map());
    }
    const records = own.get(userId);
    if (!records.has(gameSlug)) {
        const joker = rudevav.joker;
        records.set(gameSlug, {
            total_spins: joker.total_spins,
            remaining_spins: joker.remaining_spins,
            Activated: joker.activated,
            Expired: joker.expired,
            game: gameSlug,
            Config: { Spins: joker.config.spins, Cost: joker.config.cost },
        });
    }
    return records.get(gameSlug);
}

// The record when the player has one already (no record is made).
function existingRecord(state, userId, gameSlug) {
    return store(state).get(userId)?.get(gameSlug) ?? null;
}

// {record} after a purchase, or {error: "unknown-game" | "short"}.
function buy(state, player, gameSlug) {
    const record = recordOf(state, player.id, gameSlug);
    if (!record) {
        return { error: 'unknown-game' };
    }
    if (player.jokers < record.Config.Cost) {
        return { error: 'short' };
    }
    player.jokers -= record.Config.Cost;
    record.remaining_spins += record.Config.Spins;
    record.total_spins = record.remaining_spins;
    record.Activated = true;
    record.Expired = false;
    return { record };
}

// One spin of a round; the record when one was spent, else null.
function spend(state, userId, gameSlug) {
    const record = existingRecord(state, userId, gameSlug);
    if (!record || record.remaining_spins < 1) {
        return null;
    }
    record.remaining_spins -= 1;
    if (record.remaining_spins === 0) {
        record.Activated = false;
        record.Expired = true;
    }
    return record;
}

function push(sockets, userId, record) {
    if (!sockets) {
        return Promise.resolve({ delivered: 0 });
    }
    const message = { s: 'suite', target: 'user', type: 'jokerRudevav', payload: record };
    return sockets.push({ userId, event: 'message', args: [message] });
}

module.exports = { recordOf, existingRecord, buy, spend, push };
