'use strict';

// The players' jumbo rudevavs: one spin record per player and game, made from the catalogue's
// jumbo data on first use. "games/buyJumboRudevavSpins" opens a shopping cart for a game's
// package; the store purchase's close call for that cart (purchases.close) activates the
// record with the package's spins; each round of the game spends one while any is left. Every
// change is pushed to the player as "suite_user_jumbo-rudevav" with the record as payload,
// without its config's shop item (as the backend does: the client keeps the one it has).

const crypto = require('node:crypto');

const { GAMES, RUDEVAVS } = require('./games');

function store(state) {
    if (!state.jumboRudevavs) {
        state.jumboRudevavs = { players: new Map(), carts: new Map(), sockets: null };
    }
    return state.jumboRudevavs;
}

// The catalogue's jumbo rudevav of a game, or null.
function jumboRudevavOf(gameSlug) {
    const game = GAMES.find((g) => g.slug === gameSlug);
    const slug = game ? game.rudevavs.find((r) => RUDEVAVS[r].type === 'jumbo') : undefined;
    return slug ? RUDEVAVS[slug] : null;
}

function isGame(gameSlug) {
    return typeof gameSlug === 'string' && jumboRudevavOf(gameSlug) !== null;
}

// The player's record of the game in the wire's form (with the shop item), or null for a game
// without a jumbo rudevav.
function recordOf(state, userId, gameSlug) {
    const rudevav = jumboRudevavOf(gameSlug);
    if (!rudevav) {
        return null;
    }
    const own = store(state).players;
    if (!own.has(userId)) {
        own.set(userId, new Map());
    }
    const records = own.get(userId);
    if (!records.has(gameSlug)) {
        const jumbo = rudevav.jumbo;
        records.set(gameSlug, {
            total_spins: jumbo.total_spins,
            remaining_spins: jumbo.remaining_spins,
            Activated: jumbo.activated,
            Expired: jumbo.expired,
            game: gameSlug,
            config: { Spins: jumbo.config.spins, shopItem: { ...jumbo.config.shopItem } },
        });
    }
    return records.get(gameSlug);
}

// The record when the player has one already (no record is made).
function existingRecord(state, userId, gameSlug) {
    return store(state).players.get(userId)?.get(gameSlug) ?? null;
}

// The record as a push carries it: the config without its shop item.
function pushed(record) {
    const { shopItem, ...config } = record.config;
    return { ...record, config };
}

function push(state, userId, record) {
    const sockets = store(state).sockets;
    if (!sockets) {
        return Promise.resolve({ delivered: 0 });
    }
    const message = { s: 'suite', target: 'user', type: 'jumbo-rudevav', payload: pushed(record) };
    return sockets.push({ userId, event: 'message', args: [message] }).catch(() => ({ delivered: 0 }));
}

// A cart for the store purchase of a game's jumbo package.
function openCart(state, sockets, player, gameSlug) {
    const jumbo = store(state);
    jumbo.sockets = sockets;
    const cartId = `jc-${crypto.randomBytes(6).toString('hex')}`;
    jumbo.carts.set(cartId, { userId: player.id, gameSlug });
    return cartId;
}

// Called by the store purchase's close call: activates the record of a jumbo cart's game.
function onPurchaseClosed(state, player, cart) {
    const jumbo = store(state);
    const entry = cart && cart.cartId ? jumbo.carts.get(cart.cartId) : null;
    if (!entry || entry.userId !== player.id) {
        return;
    }
    jumbo.carts.delete(cart.cartId);
    const record = recordOf(state, player.id, entry.gameSlug);
    record.total_spins = record.config.Spins;
    record.remaining_spins = record.config.Spins;
    record.Activated = true;
    record.Expired = false;
    push(state, player.id, record);
}

// One spin of a round of the game: the record when one was spent, else null.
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

module.exports = { isGame, recordOf, existingRecord, openCart, onPurchaseClosed, spend, push, pushed };
