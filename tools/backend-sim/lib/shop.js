'use strict';

// The shop of "shop/v2/initData": hot deals, chips, jokers and free spins priced from the
// store's price points (content/store/price-points.json), the payment bar of lib/purchases.js
// and the three daily shop bonuses, the chips one due at once, the jokers one in 90 s, the
// spins one later and for a game. Collecting a bonus ("bonuses/v2/triggerDailyShopBonus")
// credits it once and books the next one.
//
// The answer holds every card kind the shop builds: the three bonus cards (each at the end of
// its category), the emitters "payment-box" and "plus-pass-dbc", the high-roller item
// "highroller_loyaltypoints" (seen by every player), an Offer item shown as a server-side offer
// ("isOfferLayer", its slug a known native offer) and plain ones ("special-offer-1" among them),
// regular items, spins ("special-spins" and a free-spins pack), the "dlb-chips" subscription,
// and two items a phone of this edition never shows: "do-it-yourself" and one with
// "iosAbsence" (shown on Android).

const { PRICE_POINTS } = require('./purchases');
const { now } = require('./players');

// The card pictures the CDN serves (lib/cdnContent.js), each with a German variant:
// shop-tiles/backgrounds/<slug>/<size>/<slug>[_de].png for every card size (a gradient: the
// card draws its texts on it), and shop-tiles/icons/<slug>/<slug>[_de].png (a mark).
const TILE_BACKGROUNDS = { gold: [230, 180, 40, 255], violet: [120, 60, 200, 255], emerald: [30, 160, 90, 255], ruby: [200, 40, 60, 255] };
const TILE_ICONS = {
    'chips-stack': { rgba: [250, 220, 90, 255], mark: 'chip' },
    'joker-hat': { rgba: [180, 90, 240, 255], mark: 'chip', letter: 'J' },
    'spins-wheel': { rgba: [80, 220, 150, 255], mark: 'wheel' },
    'special-spins': { rgba: [240, 120, 60, 255], mark: 'wheel' },
};
const CARD_SIZES = [1, 2, 4];
const TILE_SIDES = { 1: [160, 120], 2: [200, 260], 4: [400, 260] };
const PICTURE_LOCALES = ['', '_de'];

function tilePictures(productionFolder) {
    const pictures = [];
    for (const [slug, rgba] of Object.entries(TILE_BACKGROUNDS)) {
        for (const size of CARD_SIZES) {
            for (const suffix of PICTURE_LOCALES) {
                const [width, height] = TILE_SIDES[size];
                pictures.push([`${productionFolder}/shop-tiles/backgrounds/${slug}/${size}/${slug}${suffix}.png`, { width, height, rgba }]);
            }
        }
    }
    for (const [slug, icon] of Object.entries(TILE_ICONS)) {
        for (const suffix of PICTURE_LOCALES) {
            pictures.push([`${productionFolder}/shop-tiles/icons/${slug}/${slug}${suffix}.png`, { width: 96, height: 96, ...icon }]);
        }
    }
    // A bonus card's icon is its background slug in the folder of its item slug.
    for (const bonus of BONUSES) {
        const [bgSlug, iconSlug] = BONUS_LOOKS[bonus.kind];
        for (const suffix of PICTURE_LOCALES) {
            pictures.push([`${productionFolder}/shop-tiles/icons/${bonus.slug}/${bgSlug}${suffix}.png`, { width: 96, height: 96, ...TILE_ICONS[iconSlug] }]);
        }
    }
    // The high-roller card's own backgrounds.
    for (const name of ['highroller-med', 'info/highroller-info-med']) {
        for (const suffix of PICTURE_LOCALES) {
            pictures.push([`${productionFolder}/shop-tiles/backgrounds/highroller/${name}${suffix}.png`, { width: 200, height: 260, rgba: TILE_BACKGROUNDS.gold }]);
        }
    }
    return pictures;
}

const POINTS = PRICE_POINTS.pricePoints.map((p) => p.pricePoint);
const point = (i) => POINTS[Math.min(i, POINTS.length - 1)];
const WAIT_SECONDS = 24 * 3600;

// kind: the bonus block's key; slug: the item slug it is collected with.
const BONUSES = [
    { kind: 'chips', slug: 'regular-shop-bonus-chips', type: 'chips', amount: 25000, firstIn: 0 },
    { kind: 'jokers', slug: 'regular-shop-bonus-jokers', type: 'rudevavJoker', amount: 2, firstIn: 90 },
    { kind: 'spins', slug: 'regular-shop-bonus-spins', type: 'freespins', amount: 5, firstIn: 7200, game: 'lucky-sevens' },
];
// The background and icon slug of each bonus card.
const BONUS_LOOKS = { chips: ['gold', 'chips-stack'], jokers: ['violet', 'joker-hat'], spins: ['emerald', 'spins-wheel'] };

// The bonus card of a kind, last in its category.
function bonusPack(kind) {
    const bonus = BONUSES.find((b) => b.kind === kind);
    const [bgSlug, iconSlug] = BONUS_LOOKS[kind];
    return pack(bonus.slug, bonus.type, bonus.amount, 0, 99, { subType: 1, priceMobile: undefined, price: 0, shoppingCartId: '', bgSlug, iconSlug });
}

function pack(slug, type, amount, pricePoint, order, extra = {}) {
    return {
        itemSlug: slug,
        id: slug,
        priceMobile: pricePoint,
        price: pricePoint / 100,
        currency: 'EUR',
        priceFormat: '{0} €',
        shoppingCartId: `cart-${slug}`,
        title: `${amount} ${type}`,
        type,
        amount,
        amountText: String(amount),
        order,
        subType: 3,
        view: 2,
        extras: [],
        ...extra,
    };
}

// The pictures each category's cards name.
const CHIPS_LOOK = { bgSlug: 'gold', iconSlug: 'chips-stack' };
const JOKERS_LOOK = { bgSlug: 'violet', iconSlug: 'joker-hat' };
const SPINS_LOOK = { bgSlug: 'emerald', iconSlug: 'spins-wheel' };

// The high-roller block: its price point carries amounts, extras, price and cart.
function highrollerData() {
    return {
        offerName: 'highroller',
        pricePoints: [{
            shoppingCartId: 'cart-highroller',
            uniqueOfferId: 'highroller-1',
            position: 0,
            price: point(4) / 100,
            currency: 'EUR',
            priceMobile: point(4),
            primary: { type: 'chips', amount: 20000000, amountWas: 15000000 },
            secondaries: [{ type: 'loyalty-points', amount: 500 }],
            multipliers: {},
        }],
    };
}

function items() {
    return {
        hotdeals: [
            pack('hot-chips', 'chips', 3000000, point(3), 1, { view: 4, subType: 2, bestOffer: true, ...CHIPS_LOOK, bgSlug: 'ruby' }),
            pack('hot-jokers', 'rudevavJoker', 40, point(2), 5, { wasAmount: 30, ...JOKERS_LOOK, bgSlug: 'ruby' }),
            pack('event-booster-2', 'chips', 1490000, point(0), 4, { subType: 2, isOfferLayer: true, ...CHIPS_LOOK, bgSlug: 'ruby' }),
            pack('special-offer-1', 'chips', 800000, point(1), 6, { subType: 2, wasAmount: 600000, ...CHIPS_LOOK }),
            pack('payment-box', 'payment-box', 0, 0, 3, { subType: 6, priceMobile: undefined, shoppingCartId: '', ...CHIPS_LOOK, bgSlug: 'violet' }),
            pack('plus-pass-dbc', 'plus-pass', 0, 0, 7, { subType: 6, priceMobile: undefined, shoppingCartId: '', ...CHIPS_LOOK, bgSlug: 'emerald' }),
            pack('highroller_loyaltypoints', 'chips', 0, 0, 2, { subType: 4, priceMobile: undefined, shoppingCartId: '', data: highrollerData(), ...CHIPS_LOOK }),
            pack('dlb-chips', 'subscription', 0, point(2), 8, {
                subType: 5,
                ...CHIPS_LOOK,
                subscription: { payIntervalUnit: 'month', payIntervalAmount: 1, bookIntervalUnit: 'day', bookIntervalAmount: 1, type: 'dlb-chips' },
                meta: { total: 7500000, perDay: 250000 },
            }),
            pack('do-it-yourself', 'chips', 100000, point(0), 9, CHIPS_LOOK),
            pack('hot-chips-android', 'chips', 1200000, point(1), 10, { iosAbsence: true, ...CHIPS_LOOK }),
        ],
        chips: [
            pack('chips-s', 'chips', 250000, point(0), 1, { view: 1, ...CHIPS_LOOK }),
            pack('chips-m', 'chips', 600000, point(1), 2, CHIPS_LOOK),
            pack('chips-l', 'chips', 1750000, point(3), 3, { mostPopular: true, ...CHIPS_LOOK }),
            pack('chips-xl', 'chips', 9000000, point(5), 4, { view: 4, ...CHIPS_LOOK }),
            bonusPack('chips'),
        ],
        jokers: [
            pack('jokers-s', 'rudevavJoker', 5, point(0), 1, { cartId: 'cart-jokers-s-2', shoppingCartId: '', ...JOKERS_LOOK }),
            pack('jokers-m', 'rudevavJoker', 15, point(2), 2, JOKERS_LOOK),
            pack('jokers-l', 'rudevavJoker', 50, point(4), 3, JOKERS_LOOK),
            bonusPack('jokers'),
        ],
        spins: [
            pack('spins-s', 'freespins', 10, point(1), 1, {
                subType: 0,
                ...SPINS_LOOK,
                meta: { betAmount: 5000, targetType: 'game', targetValue: 'golden-sevens', targetTitle: 'Golden Sevens' },
            }),
            pack('special-spins', 'freespins', 50, point(4), 2, {
                subType: 0,
                ...SPINS_LOOK,
                iconSlug: 'special-spins',
                meta: { betAmount: 10000, targetType: 'game', targetValue: 'golden-sevens', targetTitle: 'Golden Sevens' },
            }),
            bonusPack('spins'),
        ],
    };
}

// The player's next collect times, made at the first look.
function bonusTimes(player) {
    if (!player.shopBonusAt) {
        player.shopBonusAt = Object.fromEntries(BONUSES.map((b) => [b.kind, now() + b.firstIn]));
    }
    return player.shopBonusAt;
}

function bonusBlock(player) {
    const times = bonusTimes(player);
    const bonuses = {};
    for (const b of BONUSES) {
        bonuses[b.kind] = {
            slug: b.slug,
            targetValue: b.game ?? '',
            nextBookTime: times[b.kind],
            amount: b.amount,
            nextBook: Math.max(0, times[b.kind] - now()),
        };
    }
    return { bonuses, balance: player.chips, jokers: player.jokers };
}

// Credits the bonus of the slug; null when it is not due yet or unknown.
function collect(player, slug) {
    const bonus = BONUSES.find((b) => b.slug === slug);
    const times = bonusTimes(player);
    if (!bonus || times[bonus.kind] > now()) {
        return null;
    }
    if (bonus.kind === 'chips') {
        player.chips += bonus.amount;
    } else if (bonus.kind === 'jokers') {
        player.jokers += bonus.amount;
    }
    times[bonus.kind] = now() + WAIT_SECONDS;
    return bonusBlock(player);
}

module.exports = { items, bonusBlock, collect, tilePictures, BONUSES };
