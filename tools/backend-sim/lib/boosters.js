'use strict';

// The booster inventory ("user-boosters-v2/"), one per player, kept on the player record.
// A new player holds the three regular categories (xp, personal rudevav, rudevav), two special
// ones (piggy bank, card symbols), the spin cup's (its x2 booster open with 3 spins) and a
// shop-wide sale that ends two days after the player was made; the boosters are priced in all three ways (a store item, jokers, chips). Two free
// boosters wait during the player's first day until "bookFreeBoostersV2" books them.
//
// "buyV2" {type, multiplier} takes the joker or chip price from the wallet the heartbeat
// reports and adds the booster's spins; "activateV2" makes an owned booster the active one of
// its category; a store purchase of a booster's shop item credits its spins. Each change pushes
// "suite_user_user-boosters" with the changed category; each round of a game spends one spin
// of every active booster and pushes "booster-spin-decrease" with the boosters it spent.

const { now } = require('./players');

const DAY = 24 * 60 * 60;

function booster(type, multiplier, status, spinCount, buy, maxCap = 0) {
    const record = { type, status, multiplier: String(multiplier), maxCap, meta: null, buy };
    if (spinCount !== null) {
        record.spinCount = spinCount;
    }
    return record;
}

function shopItem(priceCents, slug) {
    return { priceFormat: '{0} €', currencyIso: 'EUR', priceCents, priceWas: null, currency: '€', price: priceCents / 100, slug };
}

function newInventory() {
    return {
        xp: {
            type: 'xp-booster', enabled: true, categoryId: 1,
            boosters: [
                booster('xp-booster', 2, 'active', 10, { spins: 10, joker: 10 }, 50),
                booster('xp-booster', 3, 'open', 5, { spins: 5, chips: 100000 }),
                booster('xp-booster', 5, 'none', null, { spins: 20, spinsWas: 15, shopItem: shopItem(499, 'booster-xp-5') }),
            ],
        },
        pjp: {
            type: 'personal-rudevav-booster', enabled: true, categoryId: 2,
            boosters: [
                booster('personal-rudevav-booster', 2, 'none', null, { spins: 10, shopItem: shopItem(199, 'booster-pjp-2') }),
                booster('personal-rudevav-booster', 3, 'none', null, { spins: 10, joker: 40 }),
            ],
        },
        rudevav: {
            type: 'rudevav-booster', enabled: true, categoryId: 3,
            boosters: [
                booster('rudevav-booster', 2, 'none', null, { spins: 10, chips: 5000000 }),
                booster('rudevav-booster', 3, 'open', 3, { spins: 10, joker: 20 }),
            ],
        },
        piggy: {
            type: 'piggy-bank-booster', enabled: true, categoryId: 10,
            boosters: [booster('piggy-bank-booster', 2, 'open', 4, { spins: 5, chips: 50000 })],
        },
        symbols: {
            type: 'symbols-booster', enabled: true, categoryId: 11,
            boosters: [booster('symbols-booster', 2, 'none', null, { spins: 5, shopItem: shopItem(99, 'booster-symbols-2') })],
        },
        spincup: {
            type: 'spincup-booster', enabled: true, categoryId: 12,
            boosters: [booster('spincup-booster', 2, 'open', 3, { spins: 5, joker: 15 })],
        },
    };
}

const FREE = [
    { type: 'xp-booster', multiplier: '3', spinCount: 5 },
    { type: 'rudevav-booster', multiplier: '2', spinCount: 3 },
];

function recordOf(player) {
    if (!player.boosters) {
        player.boosters = { categories: newInventory(), freeBooked: false, saleEnd: player.created + 2 * DAY };
    }
    return player.boosters;
}

// The answer's "data": the categories and the sale.
function data(player) {
    const record = recordOf(player);
    return { ...record.categories, sale: { type: 'booster', subtype: 'spins', value: 50, expire: record.saleEnd } };
}

function find(player, type, multiplier) {
    for (const [key, category] of Object.entries(recordOf(player).categories)) {
        const found = category.boosters.find((b) => b.type === type && b.multiplier === String(multiplier));
        if (found) {
            return { key, category, booster: found };
        }
    }
    return null;
}

function freeBoosters(player) {
    const record = recordOf(player);
    if (record.freeBooked || now() - player.created >= DAY) {
        return [];
    }
    return FREE.map((f) => ({ type: f.type, multiplier: f.multiplier, spinCount: f.spinCount, status: 'open', maxCap: 0 }));
}

function credit(target, spins) {
    target.spinCount = (target.spinCount ?? 0) + spins;
    if (target.status === 'none') {
        target.status = 'open';
    }
}

// Books the free boosters; the keys of the categories changed.
function bookFree(player) {
    const changed = new Set();
    for (const free of freeBoosters(player)) {
        const found = find(player, free.type, free.multiplier);
        if (found) {
            credit(found.booster, free.spinCount);
            changed.add(found.key);
        }
    }
    recordOf(player).freeBooked = true;
    return [...changed];
}

// {key} of the category bought in, or {error}.
function buy(player, body) {
    const found = find(player, body.type, body.multiplier);
    if (!found || !found.booster.buy) {
        return { error: 'Unknown booster' };
    }
    const { booster: target } = found;
    const price = target.buy;
    if (price.joker !== undefined) {
        if (player.jokers < price.joker) {
            return { error: 'Not enough jokers' };
        }
        player.jokers -= price.joker;
    } else if (price.chips !== undefined) {
        if (player.chips < price.chips) {
            return { error: 'Not enough chips' };
        }
        player.chips -= price.chips;
    } else {
        return { error: 'The booster is sold in the store' };
    }
    credit(target, price.spins);
    return { key: found.key };
}

function activate(player, body) {
    const found = find(player, body.type, body.multiplier);
    if (!found || found.booster.status === 'none') {
        return { error: 'The booster is not owned' };
    }
    for (const other of found.category.boosters) {
        if (other.status === 'active') {
            other.status = 'open';
        }
    }
    found.booster.status = 'active';
    return { key: found.key };
}

// A closed store purchase of a booster's shop item credits its spins (the client loads again).
function onPurchaseClosed(player, cart) {
    if (!cart || !cart.slug) {
        return;
    }
    for (const category of Object.values(recordOf(player).categories)) {
        const target = category.boosters.find((b) => b.buy && b.buy.shopItem && b.buy.shopItem.slug === cart.slug);
        if (target) {
            credit(target, target.buy.spins);
            return;
        }
    }
}

// One round: a spin of every active booster; the boosters spent.
function spendRound(player) {
    if (!player.boosters) {
        return [];
    }
    const spent = [];
    for (const category of Object.values(player.boosters.categories)) {
        for (const target of category.boosters) {
            if (target.status === 'active' && (target.spinCount ?? 0) > 0) {
                target.spinCount -= 1;
                if (target.spinCount === 0) {
                    target.status = 'open';
                }
                spent.push({ type: target.type, multiplier: target.multiplier, spinCount: target.spinCount, status: target.status });
            }
        }
    }
    return spent;
}

function pushPayload(sockets, userId, payload) {
    if (!sockets) {
        return Promise.resolve({ delivered: 0 });
    }
    const message = { s: 'suite', target: 'user', type: 'user-boosters', payload };
    return sockets.push({ userId, event: 'message', args: [message] });
}

function pushCategories(sockets, player, keys) {
    const categories = recordOf(player).categories;
    const payload = {};
    for (const key of keys) {
        payload[key] = categories[key];
    }
    return keys.length > 0 ? pushPayload(sockets, player.id, payload) : Promise.resolve({ delivered: 0 });
}

function pushSpent(sockets, player, spent) {
    return spent.length > 0
        ? pushPayload(sockets, player.id, { event: 'booster-spin-decrease', updates: spent })
        : Promise.resolve({ delivered: 0 });
}

module.exports = { recordOf, data, freeBoosters, bookFree, buy, activate, onPurchaseClosed, spendRound, pushCategories, pushSpent };
