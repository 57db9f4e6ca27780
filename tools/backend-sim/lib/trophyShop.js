'use strict';

// The trophy shop of each player: a balance of trophies (1 200 for a new player) and five items
// bought with them, some limited, in a selection that ends 2 days 03:04:05 after the first look.
//
// "premiumshop/items" without a currency answers {items, compositionEnd (Unix ms)};
// "premiumshop/bookItem" {"itemId"} with a trophy item lowers the balance, counts the purchase
// and pushes "_user_premiumshop" ({"payload": {"wallet"}}). POST /__sim/trophies {"userId"?,
// "amount"} credits trophies and pushes the same message.

const players = require('./players');

const START_TROPHIES = 1200;
const COMPOSITION_MS = ((2 * 24 + 3) * 3600 + 4 * 60 + 5) * 1000;

function item(id, prize, maximum, reward, title, description) {
    return { id, prize, maximum, title, description, rewards: [reward] };
}

// Received order; the client shows them in its own order.
const ITEMS = [
    item(1, 300, 2, { type: 'chips', amount: '300000' }, 'Chips pack 300', 'A big pack of chips'),
    item(2, 100, 0, { type: 'secondarycurrency', amount: '50' }, 'Gems', 'Fifty gems'),
    item(3, 200, 3, { type: 'matchthree_blue', amount: '1' }, 'Scratch card', 'A blue scratch card'),
    item(4, 50, 0, { type: 'rudevavJoker', amount: '2' }, 'Jokers', 'Two jokers'),
    item(5, 5000, 1, { type: 'chips', amount: '10000000' }, 'Chips vault', 'Xmas key'),
];

function trophiesOf(player) {
    if (player.trophies === undefined) {
        player.trophies = START_TROPHIES;
    }
    return player.trophies;
}

function shopOf(player) {
    if (!player.trophyShop) {
        player.trophyShop = { bought: {}, compositionEnd: Date.now() + COMPOSITION_MS };
    }
    return player.trophyShop;
}

function items(player) {
    const shop = shopOf(player);
    return {
        items: ITEMS.map((i) => ({ ...i, bought: shop.bought[i.id] ?? 0 })),
        compositionEnd: shop.compositionEnd,
    };
}

function isTrophyItem(itemId) {
    return ITEMS.some((i) => i.id === itemId);
}

// Buys a trophy item; {error: [code, text]} when it cannot be bought, else {payload}.
// walletOf(player) gives the wallet block of the answer and the push.
function buy(player, itemId, walletOf) {
    const found = items(player).items.find((i) => i.id === itemId);
    if (!found) {
        return { error: [404, 'Unknown item'] };
    }
    if (found.maximum > 0 && found.bought >= found.maximum) {
        return { error: [409, 'Sold out'] };
    }
    if (trophiesOf(player) < found.prize) {
        return { error: [303, 'Not enough trophies'] };
    }
    player.trophies -= found.prize;
    shopOf(player).bought[itemId] = found.bought + 1;
    const boughtItem = items(player).items.find((i) => i.id === itemId);
    return { payload: { wallet: walletOf(player), boughtItem } };
}

async function pushWallet(sockets, player, walletOf) {
    const message = { s: '', target: 'user', type: 'premiumshop', payload: { wallet: walletOf(player) } };
    return sockets.push({ userId: player.id, event: 'message', args: [message] });
}

// POST /__sim/trophies: credits trophies and pushes the new wallet; throws for a bad request.
async function credit(state, sockets, request, walletOf) {
    const player = players.playerFor(state, request);
    if (!Number.isSafeInteger(request.amount)) {
        throw new Error('"amount" (integer) is needed');
    }
    player.trophies = trophiesOf(player) + request.amount;
    const { delivered } = await pushWallet(sockets, player, walletOf);
    return { delivered, userId: player.id, trophies: player.trophies };
}

module.exports = { trophiesOf, items, isTrophyItem, buy, pushWallet, credit, COMPOSITION_MS };
