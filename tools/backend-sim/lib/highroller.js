'use strict';

// The high-roller status: the heartbeat's "highroller" block, the periodic gift and the
// exclusive offers. A new player is no high roller, with 1 000 of 5 000 loyalty points; one
// made with `highroller` (scenario "highroller") is one, with 4 200 points, for two days and
// an hour from its first call. POST /__sim/highroller {"userId"?, "active", "points",
// "requiredPoints", "until", "giftDue"} changes the status (the next heartbeat carries it);
// "giftDue": true makes the gift collectable now.
//
// "highroller/gifts" answers the gift, collectable a minute after it was first asked for;
// "highroller/collect" {"giftId"} of a collectable gift credits 25 000 chips (wallet push) and
// answers the reward and the next gift, again a minute away. "highroller/offers" answers one
// offer per type, the limited offer disabled. The heartbeat lists the duel ("highrollerduell")
// with its daily window around the emulator's local time and its competition server.

const { now } = require('./players');

const REQUIRED = 5000;
const GIFT_CHIPS = 25000;
const GIFT_DELAY = 60;
const OFFER_TYPES = ['Chips', 'Joker', 'loyalty-points', 'FreeSpins', 'booster-pack', 'limited-offer'];

function statusOf(player) {
    if (!player.highrollerStatus) {
        player.highrollerStatus = player.highroller
            ? { active: true, points: 4200, requiredPoints: REQUIRED, until: now() + 2 * 86400 + 3600 }
            : { active: false, points: 1000, requiredPoints: REQUIRED, until: null };
    }
    return player.highrollerStatus;
}

// The heartbeat's block.
function block(player) {
    const status = statusOf(player);
    const percentage = status.requiredPoints > 0 ? Math.min(100, Math.floor((status.points * 100) / status.requiredPoints)) : 0;
    return {
        highroller: {
            active: status.active,
            until: status.until,
            points: status.points,
            requiredPoints: status.requiredPoints,
            percentage,
            canSeeLayer: true,
            showInLobby: status.active,
            showWelcome: false,
        },
    };
}

function giftOf(player) {
    if (!player.highrollerGift) {
        player.highrollerGift = { giftId: 1, collectableAt: now() + GIFT_DELAY };
    }
    return player.highrollerGift;
}

function collect(player, giftId) {
    const gift = giftOf(player);
    if (giftId !== gift.giftId) {
        return { error: 'unknown gift' };
    }
    if (gift.collectableAt > now()) {
        return { error: 'gift not collectable yet' };
    }
    player.chips += GIFT_CHIPS;
    player.highrollerGift = { giftId: gift.giftId + 1, collectableAt: now() + GIFT_DELAY };
    return { reward: { type: 'chips', amount: String(GIFT_CHIPS) }, gift: player.highrollerGift };
}

function offers() {
    return OFFER_TYPES.map((type) => ({
        Data: {
            offerName: `highroller-${type.toLowerCase()}`,
            uniqueOfferSetId: `highroller-${type.toLowerCase()}-set`,
            priceFormat: '{{price}} {{currency}}',
            templateTheme: 'highroller',
            templateSlug: 'default-single',
            pricePoints: [],
        },
        Type: type,
        OfferSlug: `highroller-${type.toLowerCase()}`,
        Enabled: type !== 'limited-offer',
    }));
}

function clockText(date) {
    return `${String(date.getHours()).padStart(2, '0')}:${String(date.getMinutes()).padStart(2, '0')}`;
}

// The heartbeat's duel entry: open from an hour before the emulator's local time to two hours
// after it, on the duel's competition server; `broken` sends "start_interval" "ab" and no end.
function duelEvent({ start, end }, host, { broken = false } = {}) {
    // Required here: lib/competitions.js needs lib/players.js, which needs this file.
    const { pathOf } = require('./competitions');
    const socket = `ws://${host}${pathOf('duel')}`;
    const seconds = now();
    const window = broken
        ? { start_interval: 'ab' }
        : { start_interval: clockText(new Date((seconds - 3600) * 1000)), end_interval: clockText(new Date((seconds + 7200) * 1000)) };
    return {
        slug: 'highroller-duel-1',
        event_type: 'highrollerduell',
        sub_type: '',
        order: 5,
        start,
        end,
        outputData: { ...window, socket, socket_dev: socket },
        settings: {},
        mobileTeasers: {},
    };
}

function integerOrUndefined(request, key) {
    const value = request[key];
    if (value !== undefined && !Number.isInteger(value)) {
        throw new Error(`"${key}" must be an integer`);
    }
    return value;
}

// POST /__sim/highroller.
function control(player, request = {}) {
    const status = statusOf(player);
    if (request.active !== undefined) {
        if (typeof request.active !== 'boolean') {
            throw new Error('"active" must be a boolean');
        }
        status.active = request.active;
    }
    const points = integerOrUndefined(request, 'points');
    const required = integerOrUndefined(request, 'requiredPoints');
    if (points !== undefined) status.points = points;
    if (required !== undefined) status.requiredPoints = required;
    if (request.giftDue !== undefined) {
        if (request.giftDue !== true) {
            throw new Error('"giftDue" must be true');
        }
        giftOf(player).collectableAt = now();
    }
    if (request.until === null) {
        status.until = null;
    } else if (integerOrUndefined(request, 'until') !== undefined) {
        status.until = request.until;
    }
    return { userId: player.id, ...status };
}

module.exports = { block, giftOf, collect, offers, control, duelEvent, OFFER_TYPES };
