'use strict';

// Native offers ("suite_user_offer") and bail-outs ("suite_user_bailout2") as the backend
// pushes them. Each offer layout has its template pack under cdn-src/dlc/ (the big layouts at
// "nativeoffers/<slug>_<theme>", the cards at "nativeoffers/offer-cards/<theme>/<card theme>").
//
//   POST /__sim/offer   {"userId"?, "template"?: "single" | "double" | "cards" | "broken"}
//   POST /__sim/bailout {"userId"?, "step"?: 1 | 2 | 3 (3 when absent; any number is sent)}
//
// "offers/trigger" with the slug of one of the offers below answers, then pushes that offer.
// A pushed bail-out waits for "bailout2/collect", which credits its chips once.

const players = require('./players');

const TEMPLATES = ['single', 'double', 'cards', 'broken'];
const DEFAULT_BAILOUT_CHIPS = 500000;
// The store tiers of content/store/price-points.json, whose grants the purchase close pays.
const TIERS = [99, 499];

function pricePoint(i, tier, chips, theme, extra = {}) {
    return {
        price: tier / 100,
        priceMobile: tier,
        currency: 'EUR',
        currencySymbol: '€',
        position: i,
        uniqueOfferId: `offer-${tier}-${i}`,
        shoppingCartId: `cart-${tier}-${i}`,
        theme,
        primary: { type: 'Chips', amount: String(chips), amountWas: String(Math.floor(chips / 3)) },
        secondaries: [
            { type: 'payment-box', amount: '1', subType: 'Small bonus chest', data: 'paymentbox_1' },
            { type: 'loyalty-points', amount: '6' },
        ],
        multipliers: { shop: 230, total: 230 },
        showPriceWas: false,
        ...extra,
    };
}

function offer(slug, templateSlug, pricePoints) {
    return {
        offerName: slug,
        uniqueOfferSetId: `${slug}-set`,
        priceFormat: '{{price}} {{currency}}',
        templateTheme: 'big-win',
        templateSlug,
        pricePoints,
        additionalParams: { addMobileDelay: false },
    };
}

// The offers by slug; the template names of /__sim/offer pick one each.
const OFFERS = {
    'event-booster-2': () => offer('event-booster-2', 'default-single', [pricePoint(0, TIERS[0], 1490000, 'bronze')]),
    'double-booster': () => offer('double-booster', 'default-double', [
        pricePoint(0, TIERS[0], 1490000, 'bronze'),
        pricePoint(1, TIERS[1], 10000000, 'gold'),
    ]),
    'multi-booster': () => offer('multi-booster', 'multi-cards', [
        pricePoint(0, TIERS[0], 1490000, 'bronze'),
        pricePoint(1, TIERS[1], 10000000, 'gold', { showPriceWas: true, wasPriceMobile: 999 }),
    ]),
    // Three price points on the two-slot template: the popup reports the mismatch and closes.
    'broken-booster': () => offer('broken-booster', 'default-double', [
        pricePoint(0, TIERS[0], 1490000, 'bronze'),
        pricePoint(1, TIERS[1], 10000000, 'gold'),
        pricePoint(2, TIERS[1], 12000000, 'gold'),
    ]),
};
const BY_TEMPLATE = { single: 'event-booster-2', double: 'double-booster', cards: 'multi-booster', broken: 'broken-booster' };

function offerMessage(slug) {
    return { s: 'suite', target: 'user', type: 'offer', payload: OFFERS[slug]() };
}

async function pushOffer(state, sockets, request = {}) {
    const template = request.template ?? 'single';
    if (!TEMPLATES.includes(template)) {
        throw new Error(`"template" must be one of ${TEMPLATES.join(', ')}`);
    }
    const player = players.playerFor(state, request);
    const slug = BY_TEMPLATE[template];
    const message = offerMessage(slug);
    const { delivered } = await sockets.push({ userId: player.id, event: 'message', args: [message] });
    return { delivered, userId: player.id, offer: message.payload };
}

function isKnownOffer(slug) {
    return typeof slug === 'string' && Object.hasOwn(OFFERS, slug);
}

// The offer of a trigger, pushed after its answer has gone out.
function pushTriggeredOffer(sockets, userId, slug) {
    setTimeout(() => {
        sockets.push({ userId, event: 'message', args: [offerMessage(slug)] }).catch(() => {});
    }, 50).unref();
}

function bailoutPayload(step, chips) {
    return {
        step,
        chips,
        offer: {
            offerName: 'bailout-offer',
            templateSlug: 'bailout',
            templateTheme: 'default',
            additionalParams: { addMobileDelay: false, type: 'bailout' },
            uniqueOfferSetId: 'bailout-offer-set',
            priceFormat: '{{price}} {{currency}}',
            pricePoints: [{
                shoppingCartId: 'cart-bailout',
                uniqueOfferId: 'bailout-offer-99',
                position: 0,
                price: 0.99,
                currency: 'EUR',
                currencySymbol: '€',
                priceMobile: TIERS[0],
                primary: { type: 'Chips', amount: 250000, amountWas: 100000 },
                secondaries: [
                    { type: 'loyalty-points', amount: '6' },
                    { type: 'RudevavJoker', amount: '2' },
                    { type: 'xp-booster', amount: '30', multiplier: '2' },
                ],
                multipliers: { total: 0, shop: 0 },
            }],
        },
    };
}

async function pushBailout(state, sockets, request = {}) {
    const step = request.step ?? 3;
    if (typeof step !== 'number') {
        throw new Error('"step" must be a number');
    }
    const player = players.playerFor(state, request);
    player.bailoutChips = DEFAULT_BAILOUT_CHIPS;
    const message = { s: 'suite', target: 'user', type: 'bailout2', payload: bailoutPayload(step, DEFAULT_BAILOUT_CHIPS) };
    const { delivered } = await sockets.push({ userId: player.id, event: 'message', args: [message] });
    return { delivered, userId: player.id, bailout: message.payload };
}

// Credits the waiting bail-out's chips; an error text when none waits.
function collectBailout(player) {
    if (!player.bailoutChips) {
        return { error: 'no-bailout' };
    }
    player.chips += player.bailoutChips;
    player.bailoutChips = 0;
    return { chips: player.chips };
}

module.exports = { pushOffer, pushBailout, collectBailout, isKnownOffer, pushTriggeredOffer, TEMPLATES, OFFERS };
