'use strict';

// The emulator's mega flash win: a timed event (heartbeat type "mega-flash-win") during which
// the catalogue's games of the category "flash" are locked until the player unlocks them with
// jokers, one game for a day or a week, or all of them with the bundle. Every answer of the
// event's calls is the whole event state of the player: "AvailableSlots" (the offers by slug),
// "UnlockedSlots" (the player's unlocks, times in Unix milliseconds), "BundleCosts",
// "HasBundle" and the event's "started" and "expired" (Unix seconds). An unlock never reaches
// past the event's end; the jokers leave the wallet that the heartbeat reports.

const { GAMES } = require('./games');
const { eventTimes } = require('./eventTimes');

const SLUG = 'mega-flash-win-spring';
const PRICES = { day: 3, week: 8 };
const BUNDLE_PRICE = 12;
const DAY_MS = 24 * 3600 * 1000;
// The bundle lasts until the event ends.
const PERIOD_MS = { day: DAY_MS, week: 7 * DAY_MS, bundle: Infinity };

function flashGames() {
    return GAMES.filter((g) => g.categories.includes('flash')).map((g) => g.slug);
}

// The heartbeat's entry of the event.
function flashEvent({ start, end }) {
    return {
        slug: SLUG,
        event_type: 'mega-flash-win',
        sub_type: '',
        order: 4,
        start,
        end,
        outputData: {},
        settings: {},
        mobileTeasers: {},
    };
}

function unlocksOf(state, player) {
    state.megaFlashWin ??= new Map();
    if (!state.megaFlashWin.has(player.id)) {
        state.megaFlashWin.set(player.id, { slots: [], hasBundle: false });
    }
    return state.megaFlashWin.get(player.id);
}

function data(state, player) {
    const { start, end } = eventTimes(state);
    const own = unlocksOf(state, player);
    const offers = {};
    for (const slug of flashGames()) {
        offers[slug] = { Day: { Joker: PRICES.day }, Week: { Joker: PRICES.week } };
    }
    return {
        Status: 0,
        AvailableSlots: offers,
        UnlockedSlots: own.slots.filter((slot) => slot.expired > Date.now()),
        BundleCosts: { Joker: BUNDLE_PRICE },
        HasBundle: own.hasBundle,
        started: start,
        expired: end,
    };
}

function unlock(state, player, slug, period) {
    const endMs = eventTimes(state).end * 1000;
    const own = unlocksOf(state, player);
    const current = own.slots.find((slot) => slot.Slug === slug && slot.expired > Date.now());
    const from = current ? current.expired : Date.now();
    const entry = {
        Slug: slug,
        UnlockPeriod: period,
        started: current ? current.started : Date.now(),
        expired: Math.min(from + PERIOD_MS[period], endMs),
    };
    own.slots = own.slots.filter((slot) => slot.Slug !== slug).concat([entry]);
}

// The error envelope fields of a refused unlock, or null when the jokers were taken.
function pay(player, price) {
    if (price > player.jokers) {
        return { code: 303, message: 'Not enough jokers' };
    }
    player.jokers -= price;
    return null;
}

function unlockSlot(state, player, slug, period) {
    if (!flashGames().includes(slug)) {
        return { code: 404, message: 'Unknown slot' };
    }
    if (!(period in PRICES)) {
        return { code: 400, message: 'Unknown unlock period' };
    }
    const refused = pay(player, PRICES[period]);
    if (refused) {
        return refused;
    }
    unlock(state, player, slug, period);
    return null;
}

function unlockBundle(state, player) {
    const refused = pay(player, BUNDLE_PRICE);
    if (refused) {
        return refused;
    }
    for (const slug of flashGames()) {
        unlock(state, player, slug, 'bundle');
    }
    unlocksOf(state, player).hasBundle = true;
    return null;
}

module.exports = { SLUG, PRICES, BUNDLE_PRICE, flashEvent, flashGames, data, unlockSlot, unlockBundle };
