'use strict';

// The shop of "shop/v2/initData": hot deals, chips, jokers and free spins priced from the
// store's price points (content/store/price-points.json), the payment bar of lib/purchases.js
// and the three daily shop bonuses, the chips one due at once, the other two later. Collecting
// a bonus ("bonuses/v2/triggerDailyShopBonus") credits it once and books the next one.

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
    return pictures;
}

const POINTS = PRICE_POINTS.pricePoints.map((p) => p.pricePoint);
const point = (i) => POINTS[Math.min(i, POINTS.length - 1)];
const WAIT_SECONDS = 24 * 3600;

// kind: the bonus block's key; slug: the item slug it is collected with.
const BONUSES = [
    { kind: 'chips', slug: 'daily-chips', type: 'chips', amount: 25000, firstIn: 0 },
    { kind: 'jokers', slug: 'daily-jokers', type: 'rudevavJoker', amount: 2, firstIn: 3600 },
    { kind: 'spins', slug: 'daily-spins', type: 'freespins', amount: 5, firstIn: 7200, game: 'golden-sevens' },
];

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

function items() {
    return {
        hotdeals: [
            pack('hot-chips', 'chips', 3000000, point(3), 1, { view: 4, subType: 2, bestOffer: true, ...CHIPS_LOOK, bgSlug: 'ruby' }),
            pack('hot-jokers', 'rudevavJoker', 40, point(2), 2, { wasAmount: 30, ...JOKERS_LOOK, bgSlug: 'ruby' }),
        ],
        chips: [
            pack('chips-s', 'chips', 250000, point(0), 1, { view: 1, ...CHIPS_LOOK }),
            pack('chips-m', 'chips', 600000, point(1), 2, CHIPS_LOOK),
            pack('chips-l', 'chips', 1750000, point(3), 3, { mostPopular: true, ...CHIPS_LOOK }),
            pack('chips-xl', 'chips', 9000000, point(5), 4, { view: 4, ...CHIPS_LOOK }),
        ],
        jokers: [
            pack('jokers-s', 'rudevavJoker', 5, point(0), 1, { cartId: 'cart-jokers-s-2', shoppingCartId: '', ...JOKERS_LOOK }),
            pack('jokers-m', 'rudevavJoker', 15, point(2), 2, JOKERS_LOOK),
            pack('jokers-l', 'rudevavJoker', 50, point(4), 3, JOKERS_LOOK),
        ],
        spins: [
            pack('spins-s', 'freespins', 10, point(1), 1, {
                subType: 0,
                ...SPINS_LOOK,
                meta: { betAmount: 5000, targetType: 'game', targetValue: 'golden-sevens', targetTitle: 'Golden Sevens' },
            }),
            pack('spins-l', 'freespins', 50, point(4), 2, {
                subType: 0,
                ...SPINS_LOOK,
                meta: { betAmount: 10000, targetType: 'game', targetValue: 'golden-sevens', targetTitle: 'Golden Sevens' },
            }),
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
