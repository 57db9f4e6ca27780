'use strict';

// The piggy bank: a pig per player that slot rounds fill through four stages. A new player
// has stage 2 at 40 % (stage 1 complete); each round of an open game session adds 10 points to
// the filling stage (the next stage starts at 100, stage 4 stays full) and pushes
// "_user_piggy-bank" {"payload": {"data": {"progress", "stage"}}}. "piggy-bank/buy" {"stage"}
// books a cart for a completed stage (400 otherwise); the close of that cart opens the pig
// ("collectable"), as does a buy while the backend grants a free collect (player field
// "piggy": "free", scenario "piggy-free"). "piggy-bank/crack" credits the opened stage's
// reward, adds a stamp (six to a card) and starts the pig again at stage 1. "piggy-bank/useItem"
// {"stage"} spends a free unlock item (409 without one) and opens the pig. The player fields
// "piggy" "sale-double", "sale-triple" and "discount" give a sale of two hours.
//
// Prices are store price points of content/store/price-points.json; stage 1 also names a
// struck-through former price.

const STEP = 10;
const STAGES = [
    { pricePoint: 199, reward: 500000 },
    { pricePoint: 299, reward: 1000000 },
    { pricePoint: 499, reward: 2500000 },
    { pricePoint: 999, reward: 6000000 },
];
const FORMER_PRICE_POINT = 299;
const SALE_SECONDS = 2 * 3600;
const SALES = {
    'sale-double': { type: 'reward-sale', multiplier: 2 },
    'sale-triple': { type: 'reward-sale', multiplier: 3 },
    discount: { type: 'payment-sale', multiplier: 1 },
};

function price(point) {
    return `${(point / 100).toFixed(2).replace('.', ',')} €`;
}

function pigOf(player) {
    if (!player.piggyBank) {
        const sale = SALES[player.piggy] ?? null;
        player.piggyBank = {
            stage: 2,
            progress: 40,
            state: 'running',
            stamps: 0,
            freeUnlockItems: 0,
            free: player.piggy === 'free',
            opened: 0,
            sale: sale ? { ...sale, expire: (Math.floor(Date.now() / 1000) + SALE_SECONDS) * 1000 } : null,
        };
    }
    return player.piggyBank;
}

function completed(pig, stage) {
    if (!Number.isInteger(stage) || stage < 1 || stage > STAGES.length) {
        return false;
    }
    return stage < pig.stage || (stage === STAGES.length && pig.progress >= 100);
}

function rewardOf(pig, stage) {
    const multiplier = pig.sale && pig.sale.type === 'reward-sale' ? pig.sale.multiplier : 1;
    return STAGES[stage - 1].reward * multiplier;
}

function data(player) {
    const pig = pigOf(player);
    const stageCosts = {};
    const stageRewards = {};
    STAGES.forEach((stage, i) => {
        const key = String(i + 1);
        stageCosts[key] = { price: price(stage.pricePoint), priceCents: stage.pricePoint };
        if (i === 0) {
            stageCosts[key].priceWas = price(FORMER_PRICE_POINT);
            stageCosts[key].priceCentsWas = FORMER_PRICE_POINT;
        }
        stageRewards[key] = rewardOf(pig, i + 1);
    });
    return {
        data: {
            state: pig.state,
            free: pig.free,
            activeSale: pig.sale,
            stage: pig.stage,
            progress: pig.progress,
            freeUnlockItemAmount: pig.freeUnlockItems,
            user: { level: player.level, stamps: pig.stamps },
            config: {
                initialProgress: 25,
                theme: 'default',
                stageCosts,
                stageRewards,
            },
        },
    };
}

function store(state) {
    if (!state.piggyBank) {
        state.piggyBank = { carts: new Map(), next: 1 };
    }
    return state.piggyBank;
}

// {data: {ShoppingCartId}} or {error: [httpStatus, message]}.
function buy(state, player, stage) {
    const pig = pigOf(player);
    if (!completed(pig, stage)) {
        return { error: [400, `Stage ${stage} is not completed`] };
    }
    const carts = store(state);
    const cartId = `piggy-cart-${String(carts.next++).padStart(4, '0')}`;
    carts.carts.set(cartId, { userId: player.id, stage });
    if (pig.free) {
        pig.state = 'collectable';
        pig.opened = stage;
    }
    return { data: { ShoppingCartId: cartId } };
}

function onPurchaseClosed(state, player, cart) {
    const carts = store(state);
    const entry = cart && cart.cartId ? carts.carts.get(cart.cartId) : null;
    if (!entry || entry.userId !== player.id) {
        return;
    }
    carts.carts.delete(cart.cartId);
    const pig = pigOf(player);
    pig.state = 'collectable';
    pig.opened = entry.stage;
}

function crack(player) {
    const pig = pigOf(player);
    if (pig.state !== 'collectable' || pig.opened < 1) {
        return { error: [400, 'Nothing to crack'] };
    }
    player.chips += rewardOf(pig, pig.opened);
    const stampChanged = !pig.free;
    if (stampChanged) {
        pig.stamps = pig.stamps >= 6 ? 1 : pig.stamps + 1;
    }
    Object.assign(pig, { stage: 1, progress: 0, state: 'running', opened: 0, free: false });
    return { data: { stampChanged, pig: { user: { stamps: pig.stamps } } } };
}

function useItem(player, stage) {
    const pig = pigOf(player);
    if (pig.freeUnlockItems < 1) {
        return { error: [409, 'No free unlock item'] };
    }
    if (!completed(pig, stage)) {
        return { error: [400, `Stage ${stage} is not completed`] };
    }
    pig.freeUnlockItems -= 1;
    pig.state = 'collectable';
    pig.opened = stage;
    return { data: [] };
}

// A round of the player's game fills the pig and pushes the new fill.
function afterRound(sockets, player) {
    const pig = pigOf(player);
    if (pig.state === 'running') {
        pig.progress = Math.min(100, pig.progress + STEP);
        if (pig.progress >= 100 && pig.stage < STAGES.length) {
            pig.stage += 1;
            pig.progress = 0;
        }
    }
    const message = {
        s: '',
        target: 'user',
        type: 'piggy-bank',
        payload: { data: { progress: pig.progress, stage: pig.stage } },
    };
    return sockets.push({ userId: player.id, event: 'message', args: [message] }).catch(() => {});
}

module.exports = { STAGES, STEP, data, buy, onPurchaseClosed, crack, useItem, afterRound, pigOf };
