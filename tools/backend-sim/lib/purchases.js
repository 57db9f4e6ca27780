'use strict';

// The emulator's real-money purchases: the open calls remember the player's cart, the close
// calls read each store's receipt the way the client sends it, refuse what a backend refuses
// (a pending Play Store payment, a transaction closed before, a product it does not sell),
// grant the chips and move the payment bar. A cart of a golden slot or a jumbo package gets its
// goods too.
//
// Receipts arrive as the store stand-in of the client writes them
// (src/platform/device/services/store/StoreReceipts.h): the Play Store's purchase data as a
// JSON text, the Amazon record {"receiptId", "sku", "testTransaction_xxx"} as a JSON text, the
// Apple receipt as Base64 of JSON, the Windows receipt as XML.

const { answer, fail } = require('./envelope');
const goldenSlots = require('./goldenSlots');
const jumboRudevavs = require('./jumboRudevavs');
const paymentBox = require('./paymentBox');
const piggyBank = require('./piggyBank');
const boosters = require('./boosters');
const dailyBonusCalendar = require('./dailyBonusCalendar');
const plusCalendar = require('./plusCalendar');
const journey = require('./journey');
const taskChest = require('./taskChest');

// Products by price point, from the table the client's store stand-in sells
// (content/store/price-points.json). A product id names its price point by the first digits
// after its last "." ("chips_499", "com.example.offer_499_amazon_appstore",
// "offer_499_2_appstore_vantaro").
const PRICE_POINTS = require('../../../content/store/price-points.json');
const CHIPS_BY_PRICE_POINT = Object.fromEntries(PRICE_POINTS.pricePoints.map((p) => [p.pricePoint, p.chips]));

// The payment bar: paying toward thresholds (in euros) that grant extra chips.
const BAR_THRESHOLDS = [
    { amount: 10, chips: 500000 },
    { amount: 25, chips: 1500000 },
    { amount: 50, chips: 4000000 },
];
const BAR_DAYS = 7;

function store(state) {
    if (!state.purchases) {
        state.purchases = { carts: new Map(), transactions: new Map(), bars: new Map(), started: Math.floor(Date.now() / 1000) };
    }
    return state.purchases;
}

function pricePoint(productId) {
    const name = typeof productId === 'string' ? productId.slice(productId.lastIndexOf('.') + 1) : '';
    const digits = name.match(/\d+/);
    return digits ? Number(digits[0]) : null;
}

function productOf(productId) {
    const point = pricePoint(productId);
    if (point === null || !(point in CHIPS_BY_PRICE_POINT)) {
        return null;
    }
    return { id: productId, pricePoint: point, euros: point / 100, chips: CHIPS_BY_PRICE_POINT[point] };
}

// --- Open calls

const OPEN_RULES = {
    playstore: { price: 'scaled', currency: 'required' },
    amazon: { price: 'plain', currency: 'optional' },
    itunes: { price: 'plain', currency: 'optional' },
    windows: { price: 'none', currency: 'none' },
};

function open(state, storeName, player, body) {
    const rules = OPEN_RULES[storeName];
    if (typeof body.product_id !== 'string' || !productOf(body.product_id)) {
        return fail(400, 205, 'Unknown product');
    }
    if (rules.price !== 'none' && (typeof body.price !== 'number' || !Number.isFinite(body.price) || body.price < 0)) {
        return fail(400, 400, 'Invalid price');
    }
    if (rules.price === 'none' && ('price' in body || 'currency' in body)) {
        return fail(400, 400, 'The Windows store sends no price');
    }
    if (rules.currency === 'required' && (typeof body.currency !== 'string' || body.currency.length !== 3)) {
        return fail(400, 400, 'Invalid currency');
    }
    for (const key of ['shopping_cart_id', 'shop_item_slug']) {
        if (key in body && (typeof body[key] !== 'string' || body[key] === '')) {
            return fail(400, 400, `Invalid ${key}`);
        }
    }
    const euros = rules.price === 'scaled' ? body.price / 100 : rules.price === 'plain' ? body.price : null;
    store(state).carts.set(player.id, {
        store: storeName,
        productId: body.product_id,
        euros,
        currency: body.currency ?? null,
        cartId: body.shopping_cart_id ?? null,
        slug: body.shop_item_slug ?? null,
    });
    return answer({});
}

// --- Receipts: { transactionId, productId } or an error envelope

function parseJsonText(text) {
    if (typeof text !== 'string') {
        return null;
    }
    try {
        const value = JSON.parse(text);
        return value && typeof value === 'object' && !Array.isArray(value) ? value : null;
    } catch {
        return null;
    }
}

function readPlayStore(body) {
    const purchase = parseJsonText(body.receipt);
    if (!purchase || typeof purchase.orderId !== 'string' || typeof purchase.productId !== 'string') {
        return { error: fail(400, 206, 'Invalid receipt') };
    }
    if (typeof body.signature !== 'string' || body.signature === '') {
        return { error: fail(400, 207, 'Invalid signature') };
    }
    if (purchase.purchaseState === 4) {
        return { error: fail(400, 210, 'Purchase is pending') };
    }
    return { transactionId: purchase.orderId, productId: purchase.productId };
}

function readAmazon(body) {
    const receipt = parseJsonText(body.receipt);
    const keys = receipt ? Object.keys(receipt) : [];
    if (keys.join(',') !== 'receiptId,sku,testTransaction_xxx' || typeof receipt.testTransaction_xxx !== 'boolean') {
        return { error: fail(400, 206, 'Invalid receipt') };
    }
    if (typeof body.amazon_user_id !== 'string' || body.amazon_user_id === '') {
        return { error: fail(400, 400, 'Invalid amazon_user_id') };
    }
    return { transactionId: receipt.receiptId, productId: receipt.sku };
}

function readApple(body, cart) {
    if (typeof body.receipt !== 'string' || body.receipt === '') {
        return { error: fail(400, 206, 'Invalid receipt') };
    }
    const decoded = parseJsonText(Buffer.from(body.receipt, 'base64').toString('utf8'));
    const purchase = decoded && Array.isArray(decoded.in_app) ? decoded.in_app[decoded.in_app.length - 1] : null;
    if (!purchase || typeof purchase.transaction_id !== 'string') {
        return { error: fail(400, 206, 'Invalid receipt') };
    }
    return { transactionId: purchase.transaction_id, productId: purchase.product_id ?? cart?.productId };
}

function readWindows(body) {
    if (typeof body.sandbox !== 'boolean') {
        return { error: fail(400, 400, 'Invalid sandbox') };
    }
    const receipt = typeof body.receipt === 'string' ? body.receipt : '';
    const id = receipt.match(/<ProductReceipt[^>]*\sId="([^"]+)"/);
    const product = receipt.match(/<ProductReceipt[^>]*\sProductId="([^"]+)"/);
    if (!id || !product) {
        return { error: fail(400, 206, 'Invalid receipt') };
    }
    if (/MockBilling="true"/.test(receipt) !== body.sandbox) {
        return { error: fail(400, 209, 'Sandbox flag does not match the receipt') };
    }
    return { transactionId: id[1], productId: product[1] };
}

const READERS = { playstore: readPlayStore, amazon: readAmazon, itunes: readApple, windows: readWindows };

// --- The payment bar

function barOf(state, player) {
    const bars = store(state).bars;
    if (!bars.has(player.id)) {
        bars.set(player.id, { paid: 0, collected: 0 });
    }
    return bars.get(player.id);
}

// How far the paid euros are from the previous threshold to this one, in whole percent
// (0 to 100): the client draws each threshold's progress between its marker and the one before.
function segmentProgress(paid, index) {
    const from = index === 0 ? 0 : BAR_THRESHOLDS[index - 1].amount;
    const to = BAR_THRESHOLDS[index].amount;
    return Math.max(0, Math.min(100, Math.floor(((paid - from) / (to - from)) * 100)));
}

// Euros as the bar writes them: at most two decimals, none for whole amounts ("5.01", "10").
function euroText(value) {
    return String(Number(Math.max(0, value).toFixed(2)));
}

function reachedThresholds(bar) {
    return BAR_THRESHOLDS.filter((t) => bar.paid >= t.amount);
}

function barStatus(state, bar, paidBefore) {
    const start = store(state).started;
    const end = start + BAR_DAYS * 24 * 3600;
    return {
        enabled: true,
        startTime: start,
        endTime: end,
        priceFormat: '{{price}} {{currency}}',
        // Reached and not collected yet, in threshold order.
        rewards: reachedThresholds(bar).slice(bar.collected).map((t) => ({
            currency: 'EUR',
            amount: t.amount,
            reward: { type: 'chips', amount: String(t.chips) },
        })),
        thresholds: BAR_THRESHOLDS.map((t, i) => ({
            amount: t.amount,
            currencySymbol: '€',
            progress: segmentProgress(bar.paid, i),
            progressBefore: paidBefore === null ? null : segmentProgress(paidBefore, i),
            diff: euroText(t.amount - bar.paid),
            reward: { type: 'chips', amount: String(t.chips) },
            endTime: end,
        })),
    };
}

// --- Close calls

// sockets: the main socket server, for the pushes a purchase causes (none: nothing pushed).
function close(state, storeName, player, body, sockets = null) {
    const purchases = store(state);
    const cart = purchases.carts.get(player.id) ?? null;
    const read = READERS[storeName](body, cart);
    if (read.error) {
        return read.error;
    }
    // A transaction granted before gets its first answer again and nothing more: a client
    // whose answer was lost closes it again after its next start.
    const key = `${storeName}:${read.transactionId}`;
    if (purchases.transactions.has(key)) {
        return purchases.transactions.get(key);
    }
    const product = productOf(read.productId);
    if (!product) {
        return fail(400, 205, 'Unknown product');
    }
    purchases.carts.delete(player.id);
    player.chips += product.chips;
    goldenSlots.onPurchaseClosed(state, player, cart);
    jumboRudevavs.onPurchaseClosed(state, player, cart);
    paymentBox.onPurchaseClosed(sockets, player);
    piggyBank.onPurchaseClosed(state, player, cart);
    boosters.onPurchaseClosed(player, cart);
    dailyBonusCalendar.onPurchaseClosed(state, sockets, player, cart);
    plusCalendar.onPurchaseClosed(state, sockets, player, cart);
    journey.onPurchaseClosed(state, player, cart);
    taskChest.onPurchaseClosed(state, sockets, player, cart);

    const bar = barOf(state, player);
    const paidBefore = bar.paid > 0 ? bar.paid : null;
    bar.paid += cart && cart.euros !== null && cart.productId === read.productId ? cart.euros : product.euros;
    const granted = answer({
        transactionId: `vt-${(purchases.transactions.size + 1).toString().padStart(6, '0')}`,
        goods: [{ type: 'chips', amount: String(product.chips) }],
        user: { wallet: { chips: player.chips, real: 0 } },
        paymentBar: barStatus(state, bar, paidBefore),
    });
    purchases.transactions.set(key, granted);
    return granted;
}

// How many close calls the emulator granted (a repeated close of one transaction counts once).
function grantedCount(state) {
    return store(state).transactions.size;
}

// Grants the first reached threshold not collected yet; one call, one threshold.
function collectBarReward(state, player) {
    const bar = barOf(state, player);
    const next = reachedThresholds(bar)[bar.collected];
    if (!next) {
        return fail(400, 220, 'No payment bar reward to collect');
    }
    bar.collected += 1;
    player.chips += next.chips;
    return answer({ goods: [{ type: 'chips', amount: String(next.chips) }] });
}

// The payment bar of the player as the shop shows it.
function paymentBarOf(state, player) {
    return barStatus(state, barOf(state, player), null);
}

module.exports = { open, close, collectBarReward, productOf, grantedCount, paymentBarOf, PRICE_POINTS };
