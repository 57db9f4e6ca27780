'use strict';

// The loyalty programme of each player: nine tiers (0 no status, 1 quartz ... 8 diamond), the
// status points and the monthly goal, one tier-keeping offer, and the monthly gift that the
// scenario "loyalty-gift" gives each new player until it is claimed.
//
// The heartbeat carries block(player): "loyalty" (the tier's benefits and the points),
// "loyaltyLevelUp", "loyaltyLayers" (the offer layer, and the gift layer while one waits) and
// "loyaltyOffer". "loyalty/allDetails" answers the table of the nine tiers;
// "loyalty/claimSurprise" credits the gift's chips and clears it (error 400 without one).
// POST /__sim/loyalty-level {"userId"?, "level"} sets the tier and pushes
// "suite_user_loyalty" with {"payload": {"level"}}.

const players = require('./players');

// [slug, points at which it is reached, extra chips, shop bonus, status points, gift, vip]
const TIERS = [
    ['none', 0, 0, 0, 0, false, false],
    ['quartz', 100, 0.05, 0.05, 0.05, true, false],
    ['amber', 1000, 0.1, 0.15, 0.1, true, false],
    ['opal', 5000, 0.15, 0.29, 0.15, true, false],
    ['jade', 15000, 0.2, 0.57, 0.2, true, true],
    ['sapphire', 40000, 0.3, 0.6, 0.3, true, true],
    ['ruby', 100000, 0.4, 0.7, 0.4, true, true],
    ['emerald', 250000, 0.5, 0.8, 0.5, true, true],
    ['diamond', 600000, 0.75, 1.0, 0.75, true, true],
];

const OFFER_SLUG = 'offer499';
const GOODS = [
    { type: 'chips', amount: '500000' },
    { type: 'loyaltypoints', amount: '250' },
];
const GIFT_ITEMS = [
    { type: 'chips', amount: '100000' },
    { type: 'loyaltypoints', amount: '50' },
];
const GIFT_CHIPS = 100000;

function stateOf(player) {
    if (!player.loyalty) {
        player.loyalty = { level: 1, points: 250, monthlyPoints: 120, monthlyGoal: 1000, gift: player.loyaltyGift === true };
    }
    return player.loyalty;
}

function tierDetails([slug, points, chips, purchase, statusPoints, gift, vip]) {
    return {
        name: slug,
        points,
        bonus_level_hourly_dlb: chips,
        bonus_purchase: purchase,
        bonus_loyalty_points: statusPoints,
        // The client replaces this with its own table.
        bonus_personal_rudevav: 0.9,
        special_slots: points >= 5000,
        special_rudevavs: points >= 15000,
        phone_service: vip,
        monthly_surprise: gift,
        status_drop: false,
        status_drop_threshold: 0,
    };
}

function allDetails() {
    return { LoyaltyData: TIERS.map(tierDetails) };
}

// The heartbeat's four loyalty blocks.
function block(player) {
    const loyalty = stateOf(player);
    const details = tierDetails(TIERS[loyalty.level]);
    const layers = [
        {
            type: 'montly-offer',
            data: {
                slug: OFFER_SLUG, missingPoints: 750, collectedPoints: loyalty.points,
                currentLevel: loyalty.level, newLevel: Math.min(loyalty.level + 1, 8), goods: GOODS,
            },
        },
    ];
    if (loyalty.gift) {
        layers.push({
            type: 'monthly-surprise',
            data: { level: loyalty.level, subtype: 'monthly', collectedPoints: loyalty.monthlyPoints, countdown: 86400, details: { items: GIFT_ITEMS } },
        });
    }
    return {
        loyalty: {
            ...details,
            points: details.points,
            special_shop_item: '',
            currentPoints: loyalty.points,
            monthlyPoints: loyalty.monthlyPoints,
            level: loyalty.level,
            monthlyGoalReached: loyalty.monthlyPoints >= loyalty.monthlyGoal,
            monthlyGoalPoints: loyalty.monthlyGoal,
            monthlyGoalPosition: 1,
            monthlyGoalShow: true,
        },
        loyaltyLevelUp: 0,
        loyaltyLayers: layers,
        loyaltyOffer: { slug: OFFER_SLUG, price: 4.99, currency: 'EUR', priceFormat: '{0} €', goods: GOODS },
    };
}

// Claims the waiting gift; an error text without one.
function claimSurprise(player) {
    const loyalty = stateOf(player);
    if (!loyalty.gift) {
        return { error: 'no-surprise' };
    }
    loyalty.gift = false;
    player.chips += GIFT_CHIPS;
    return { chips: player.chips };
}

async function setLevel(state, sockets, request = {}) {
    const { level } = request;
    if (!Number.isInteger(level)) {
        throw new Error('"level" must be an integer');
    }
    const player = players.playerFor(state, request);
    if (level >= 0 && level < TIERS.length) {
        stateOf(player).level = level;
    }
    const message = { s: 'suite', target: 'user', type: 'loyalty', payload: { level } };
    const { delivered } = await sockets.push({ userId: player.id, event: 'message', args: [message] });
    return { delivered, userId: player.id, level };
}

module.exports = { TIERS, allDetails, block, claimSurprise, setLevel };
