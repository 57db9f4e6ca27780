'use strict';

// The first call of every start: tells the client its CDN, remote settings, the server time and
// its device id. One device id per unique id, kept for the emulator's lifetime. The CDN is this
// emulator's own /cdn tree, written as the backend writes it (host and path, no scheme), and the
// checksum is the one of the cv.json made at start. The languages listed are the ones the
// static host has texts for. The lobby shows the horizontal list; the grid leaves out the
// high-roller category; the side menu's legal links are the remote setting
// "external-sidebar-links", paths that the client puts after its build's website URL.

const crypto = require('crypto');
const { answer, fail } = require('../lib/envelope');
const { USER_DELETE_SECONDS } = require('../lib/players');

const REQUIRED = ['locale', 'type', 'version', 'store'];

function deviceIdFor(state, body) {
    state.devices = state.devices || new Map();
    const key = body.deviceId || body.uniqueId || body.dizovUniqueId || '';
    if (key && state.devices.has(key)) {
        return state.devices.get(key);
    }
    const id = body.deviceId || `sim-device-${crypto.randomBytes(6).toString('hex')}`;
    if (key) {
        state.devices.set(key, id);
    }
    state.devices.set(id, id);
    return id;
}

module.exports = {
    path: 'init',
    handle(ctx) {
        const body = ctx.json || {};
        const missing = REQUIRED.filter((k) => typeof body[k] !== 'string' || body[k] === '');
        if (missing.length > 0) {
            return fail(400, 400, `missing fields: ${missing.join(', ')}`);
        }
        const host = ctx.headers.host || '127.0.0.1';
        return answer({
            countryCode: 'DE',
            deviceId: deviceIdFor(ctx.state, body),
            config: {
                revision: 1,
                unityRemoteSettings: {
                    // The play scene's one bottom-bar slot: the mailbox, the slot race, the
                    // payment box, the other events, the clubs and the hall of fame.
                    features: {
                        shop: { 'allow-coupon-redeem': true },
                        mailbox: { 'slot-play-scene-priority': 0 },
                        'slot-race': { 'slot-play-scene-priority': 1 },
                        'payment-box': { 'slot-play-scene-priority': 2 },
                        'daily-bonus-calendar2': { 'slot-play-scene-priority': 3 },
                        'my-rudevav-league': { 'slot-play-scene-priority': 4 },
                        clubs: { 'slot-play-scene-priority': 5 },
                        halloffame: { 'slot-play-scene-priority': 6 },
                        // The piggy-bank scenarios with a sale open its popup on the first answer.
                        piggybank: { popupAutoStart: ctx.state.playerFields?.piggyPopupAutoStart === true },
                    },
                    priorities: {},
                    languages: ['en_GB', 'de_DE'],
                    'user-delete-time': USER_DELETE_SECONDS,
                    // The scenario "ratebox-first-start": the bonus wheel asks for a rating
                    // after the first start's claim.
                    ...(ctx.state.playerFields?.rateboxFirstStart
                        ? { feedback: { 'show-first-after-appstarts': 1 } }
                        : {}),
                    lobby: { layout: 'horizontal', categoryBlacklist: ['highroller'] },
                    // The clubs' help video by locale (the client falls back to "en_GB").
                    clubs_help_video_ids: { en_GB: 'sim-clubs-help-en', de_DE: 'sim-clubs-help-de' },
                    'external-sidebar-links': {
                        tos: 'terms',
                        security: 'privacy',
                        imprint: 'imprint',
                    },
                },
            },
            cv: { cdn: ctx.state.cdnOverride ?? `${host}/cdn`, checksum: ctx.cdn.cvChecksum },
            time: Math.floor(Date.now() / 1000),
        });
    },
};
