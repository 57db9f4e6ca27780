'use strict';

// The scratch card ("match-three"), one per player, kept on the player record. The scenario
// "scratch-card" gives every new player a chips card; POST /__sim/scratch-card {"userId"?,
// "variant": "chips"|"joker"} gives a new one. A card moves NEW -> REVEAL1 -> REVEAL2 ->
// COLLECTABLE with each "match-three/reveal" {"field"} of a tile not yet turned (the nine
// tiles' prizes are fixed; the first three tiles of a card hold three horseshoes), and to
// COLLECTED with "match-three/collect", which pays the turned tiles (and the triple bonus when
// their symbols match). The heartbeat's "matchThree" is active while the player holds a card
// that is not collected. The sale sells chips cards for jokers, the deluxe cards for chips.

const { now, playerFor } = require('./players');

const SYMBOLS = ['symbol-horseshoe', 'symbol-horseshoe', 'symbol-horseshoe', 'symbol-cloverleaf', 'symbol-tripple-seven', 'symbol-cloverleaf', 'symbol-tripple-seven', 'symbol-joker', 'symbol-cloverleaf'];
const PRIZES = [500, 1000, 1500, 2500, 5000, 750, 10000, 2000, 300];
const TRIPLE = { 'symbol-horseshoe': 5000, 'symbol-cloverleaf': 10000, 'symbol-tripple-seven': 25000, 'symbol-joker': 0 };
const STATES = ['NEW', 'REVEAL1', 'REVEAL2', 'COLLECTABLE', 'COLLECTED'];
const SALE = [
    { itemId: 'm3-sale-1', type: 'match-three', subType: 'chips', JokerPrice: 5, chipsPrice: 0, maxChips: 25000 },
    { itemId: 'm3-sale-2', type: 'match-three', subType: 'chips', JokerPrice: 10, chipsPrice: 0, maxChips: 60000 },
    { itemId: 'm3-sale-3', type: 'match-three', subType: 'chips', JokerPrice: 20, chipsPrice: 0, maxChips: 150000 },
];
const DELUXE = [
    { itemId: 'm3-deluxe-1', type: 'match-three-deluxe', subType: 'chips', JokerPrice: 0, chipsPrice: 50000, maxChips: 500000 },
    { itemId: 'm3-deluxe-2', type: 'match-three-deluxe', subType: 'joker', JokerPrice: 0, chipsPrice: 80000, maxChips: 0, maxJokers: 50 },
];

function newCard(variant = 'chips') {
    const joker = variant === 'joker' || variant === 'deluxe-joker';
    return {
        type: variant,
        status: 'NEW',
        revealed: [],
        fields: SYMBOLS.map((item, i) => ({ item, chips: joker ? 0 : PRIZES[i], jokers: joker ? (i % 3) + 1 : 0 })),
        created: now(),
    };
}

function cardOf(player) {
    if (!player.scratchCard && player.scratchCardStart) {
        player.scratchCard = newCard(player.scratchCardStart);
    }
    return player.scratchCard;
}

function view(card) {
    if (!card) {
        return null;
    }
    const symbols = card.revealed.map((i) => card.fields[i].item);
    const triple = card.revealed.length === 3 && symbols.every((s) => s === symbols[0]) ? TRIPLE[symbols[0]] : 0;
    return {
        status: card.status,
        type: card.type,
        revealed: card.revealed,
        fields: card.fields,
        firstPriceChips: card.status === 'COLLECTABLE' || card.status === 'COLLECTED' ? triple : 0,
        key: TRIPLE,
    };
}

function active(player) {
    const card = cardOf(player);
    return Boolean(card && card.status !== 'COLLECTED');
}

// {error} or {data}.
function handle(player, path, body) {
    const card = cardOf(player);
    switch (path) {
        case 'match-three/get':
            return { data: { matchThreeCard: view(card) } };
        case 'match-three/reveal': {
            if (!card || !['NEW', 'REVEAL1', 'REVEAL2'].includes(card.status)) {
                return { error: 'no card to reveal' };
            }
            const field = body.field;
            if (!Number.isInteger(field) || field < 0 || field > 8) {
                return { error: '"field" must be a tile index 0..8' };
            }
            if (!card.revealed.includes(field)) {
                card.revealed.push(field);
                card.status = STATES[card.revealed.length];
            }
            return { data: { matchThreeCard: view(card) } };
        }
        case 'match-three/collect': {
            if (!card || card.status !== 'COLLECTABLE') {
                return { error: 'card not collectable' };
            }
            const shown = view(card);
            player.chips += card.revealed.reduce((sum, i) => sum + card.fields[i].chips, 0) + shown.firstPriceChips;
            player.jokers += card.revealed.reduce((sum, i) => sum + card.fields[i].jokers, 0);
            card.status = 'COLLECTED';
            return { data: { matchThreeCard: view(card) } };
        }
        case 'match-three-sale/get':
            return { data: { Data: { shopItems: SALE } } };
        case 'match-three-deluxe/get':
            return { data: { Data: { shopItems: DELUXE } } };
        case 'match-three-sale/buy':
        case 'match-three-deluxe/buy': {
            const deluxe = path.startsWith('match-three-deluxe');
            const option = (deluxe ? DELUXE : SALE).find((o) => o.itemId === body.itemId);
            if (!option) {
                return { error: 'unknown itemId' };
            }
            if (deluxe ? player.chips < option.chipsPrice : player.jokers < option.JokerPrice) {
                return { error: 'not enough to pay' };
            }
            if (deluxe) {
                player.chips -= option.chipsPrice;
            } else {
                player.jokers -= option.JokerPrice;
            }
            player.scratchCard = newCard(deluxe ? `deluxe-${option.subType}` : 'chips');
            return { data: {} };
        }
        default:
            return { error: `unknown path ${path}` };
    }
}

function control(state, request) {
    const variant = request.variant ?? 'chips';
    if (!['chips', 'joker', 'deluxe-chips', 'deluxe-joker'].includes(variant)) {
        throw new Error('"variant" must be chips, joker, deluxe-chips or deluxe-joker');
    }
    const player = playerFor(state, request);
    player.scratchCard = newCard(variant);
    return { userId: player.id, card: view(player.scratchCard) };
}

module.exports = { SALE, DELUXE, TRIPLE, active, handle, control, view };
