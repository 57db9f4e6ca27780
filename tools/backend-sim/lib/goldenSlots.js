'use strict';

// The emulator's golden slots: games a player made golden for some days. A new player has one
// golden game and one free-unlock item of three days. "golden-slots/buy" opens a shopping cart
// for a game; the store purchase's close call for that cart books the game (see
// purchases.close); "golden-slots/useItem" spends the free-unlock item. Every booking is pushed
// as "suite_user_user-golden-slots" {"booked": {slug: {started, expired}}}.

const crypto = require('node:crypto');

const { GAMES } = require('./games');

const DAY = 24 * 3600;
const UNLOCKED_DAYS = 7;
const MOBILE_PRICE_ID = 499;
const FREE_UNLOCK_DAYS = 3;
const DEFAULT_GOLDEN_GAME = GAMES.find((g) => g.isGoldenSlot).slug;

function now() {
    return Math.floor(Date.now() / 1000);
}

function store(state) {
    if (!state.goldenSlots) {
        state.goldenSlots = { players: new Map(), carts: new Map(), sockets: null };
    }
    return state.goldenSlots;
}

function playerSlots(state, player) {
    const slots = store(state).players;
    if (!slots.has(player.id)) {
        const started = now() - DAY;
        slots.set(player.id, {
            slots: { [DEFAULT_GOLDEN_GAME]: { started, expired: started + UNLOCKED_DAYS * DAY } },
            freeUnlockItems: 1,
        });
    }
    return slots.get(player.id);
}

function data(state, player) {
    const own = playerSlots(state, player);
    return {
        Slots: own.slots,
        Amount: Object.keys(own.slots).length,
        UnlockedDays: UNLOCKED_DAYS,
        MobilePriceId: MOBILE_PRICE_ID,
        FreeUnlockItemAmount: own.freeUnlockItems,
        CurrentFreeUnlockItem: { DurationDays: FREE_UNLOCK_DAYS },
    };
}

function isGame(slug) {
    return typeof slug === 'string' && GAMES.some((g) => g.slug === slug && !g.disableGoldenSlot);
}

function push(state, player, booked) {
    const sockets = store(state).sockets;
    if (!sockets) {
        return Promise.resolve();
    }
    const message = { s: 'suite', target: 'user', type: 'user-golden-slots', payload: { booked } };
    return sockets.push({ userId: player.id, event: 'message', args: [message] }).catch(() => {});
}

function book(state, player, slug, days) {
    const own = playerSlots(state, player);
    const current = own.slots[slug];
    const started = current && current.expired > now() ? current.started : now();
    const from = current && current.expired > now() ? current.expired : now();
    own.slots[slug] = { started, expired: from + days * DAY };
    return push(state, player, { [slug]: own.slots[slug] });
}

// A cart for the store purchase of a golden game.
function openCart(state, sockets, player, slug) {
    const golden = store(state);
    golden.sockets = sockets;
    const cartId = `gs-${crypto.randomBytes(6).toString('hex')}`;
    golden.carts.set(cartId, { userId: player.id, slug });
    return cartId;
}

// Called by the store purchase's close call: books the game of a golden-slot cart.
function onPurchaseClosed(state, player, cart) {
    const golden = store(state);
    const entry = cart && cart.cartId ? golden.carts.get(cart.cartId) : null;
    if (!entry || entry.userId !== player.id) {
        return;
    }
    golden.carts.delete(cart.cartId);
    book(state, player, entry.slug, UNLOCKED_DAYS);
}

function useItem(state, sockets, player, slug) {
    const own = playerSlots(state, player);
    if (own.freeUnlockItems < 1) {
        return false;
    }
    own.freeUnlockItems -= 1;
    store(state).sockets = sockets;
    book(state, player, slug, FREE_UNLOCK_DAYS);
    return true;
}

// The Christmas gift's claim (lib/xmas.js): the gifted game is golden for UNLOCKED_DAYS.
function grant(state, sockets, player, slug) {
    store(state).sockets = sockets;
    return book(state, player, slug, UNLOCKED_DAYS);
}

module.exports = { data, grant, isGame, openCart, onPurchaseClosed, useItem, UNLOCKED_DAYS, MOBILE_PRICE_ID, FREE_UNLOCK_DAYS };
