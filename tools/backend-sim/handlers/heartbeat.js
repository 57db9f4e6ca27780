'use strict';

// The session refresh: answers the whole state of the session's player (user block with
// inventory and split tests, timed events, unlock levels, the main socket's address on this
// emulator's own port, multipliers and feature blocks). An unknown or expired session is API
// error 6 in an envelope with status 403; the scenarios "deleted-account" and "banned" refuse
// every session here with 4 or 115. One running event carries remote teasers
// (lib/remoteTeasers.js); the loyalty blocks come from lib/loyalty.js, the league's "league2"
// from lib/league.js, the "highroller" block from lib/highroller.js.

const { answer, fail } = require('../lib/envelope');
const { now, playerOf, userBlock } = require('../lib/players');
const { WEB_OFFER_PAGE, teaserEvent } = require('../lib/remoteTeasers');
const { eventTimes } = require('../lib/eventTimes');
const { flashEvent } = require('../lib/megaFlashWin');
const { extraBetsEvent } = require('../lib/extraBets');
const { slotRaceEvent } = require('../lib/slotRace');
const { gemRaceEvent } = require('../lib/gemRace');
const { derbyEvent } = require('../lib/derby');
const { spinCupEvent } = require('../lib/spinCup');
const { dropEvent } = require('../lib/dropSlot');
const { leagueEvent } = require('../lib/myRudevavLeague');
const { dbcEvent } = require('../lib/dailyBonusCalendar');
const { plusCalendarEvent, plusLayerBlock } = require('../lib/plusCalendar');
const { communityEvent } = require('../lib/communityEvent');
const magicWheel = require('../lib/magicWheel');
const scratchCard = require('../lib/scratchCard');
const loyalty = require('../lib/loyalty');
const league = require('../lib/league');
const highroller = require('../lib/highroller');
const { ladderEvent } = require('../lib/biggestWinner');
const userActions = require('../lib/userActions');
const xmas = require('../lib/xmas');
const worldCup = require('../lib/worldCup');
const suitcase = require('../lib/suitcase');
const { fishNChipsEvent } = require('../lib/fishNChips');
const diceBoard = require('../lib/diceBoard');
const wall = require('../lib/wall');
const bingo = require('../lib/bingo');
const penthouse = require('../lib/penthouse');
const { dinoDiggerEvent } = require('../lib/dinoDigger');

function socketAddress(ctx) {
    const host = ctx.headers.host || '127.0.0.1';
    const colon = host.lastIndexOf(':');
    return {
        ssl: false,
        host: colon > 0 ? host.slice(0, colon) : host,
        port: colon > 0 ? Number(host.slice(colon + 1)) : 80,
    };
}

// The running events but those ended through POST /__sim/events (times: lib/eventTimes.js).
function events(state, host, gemRaceSocket, player, duelWindowBroken) {
    const ended = new Set(state.endedEvents ?? []);
    return allEvents(eventTimes(state), host, gemRaceSocket, player, duelWindowBroken).filter((event) => !ended.has(event.slug));
}

function allEvents({ start, end }, host, gemRaceSocket, player, duelWindowBroken) {
    return [
        {
            slug: 'slot-race-weekly-12',
            event_type: 'slot-race',
            sub_type: 'weekly',
            order: 2,
            start: String(start),
            end,
            outputData: { minVersion: '1.0', rounds: 5 },
            settings: { prizes: [], leaderboardSize: 50 },
            mobileTeasers: { lobby: { image: 'slotrace/teaser' } },
        },
        {
            slug: 'calendar-march',
            event_type: 'bonus-calendar',
            sub_type: '',
            start,
            end,
            outputData: [],
            settings: { doors: 24 },
            mobileTeasers: [],
        },
        {
            slug: 'penthouse-preview',
            event_type: 'penthouse',
            sub_type: 'preview',
            order: 3,
            start,
            end,
            outputData: { minVersion: '99.0' },
            settings: {},
            mobileTeasers: {},
        },
        teaserEvent(start, end, player?.webOffer ? `http://${host}${WEB_OFFER_PAGE}` : null),
        flashEvent({ start, end }),
        extraBetsEvent({ start, end }),
        slotRaceEvent({ start, end }, host),
        gemRaceEvent({ start, end }, host, { withSocket: gemRaceSocket }),
        derbyEvent({ start, end }, host),
        spinCupEvent({ start, end }, host),
        dropEvent({ start, end }),
        leagueEvent({ start, end }),
        dbcEvent({ start, end }, player),
        ladderEvent({ start, end }),
        plusCalendarEvent({ start, end }),
        communityEvent({ start, end }),
        highroller.duelEvent({ start, end }, host, { broken: duelWindowBroken }),
        userActions.userActionsEvent({ start, end }, player),
        ...xmas.xmasEvents({ start, end }, player),
        worldCup.worldCupEvent({ start, end }, player),
        suitcase.suitcaseEvent({ start, end }, player),
        fishNChipsEvent({ start, end }),
        diceBoard.diceBoardEvent({ start, end }, player),
        wall.wallEvent({ start, end }, player),
        bingo.bingoEvent({ start, end }, player),
        penthouse.penthouseEvent({ start, end }, player),
        dinoDiggerEvent({ start, end }, player),
    ].filter(Boolean);
}

// The two daily subscriptions of the scenario "subscriber": chips active, jokers stopped.
function subscriberBlock() {
    const sub = (type, status) => ({
        shop_item: `${type}-item`, user_currency: 'EUR', user_price: '4.99', pay_interval: 'month',
        book_next: now() + 86400, book_expire: now() + 30 * 86400, booking_interval: 'day', status, type, platform: 'android',
    });
    return { 'dlb-chips': sub('dlb-chips', 'active'), 'dlb-joker': sub('dlb-joker', 'stopped') };
}

// The scenarios "update-available" and "update-forced": a newer version than any client's,
// with a 50000-chip reward for the upgrade.
function updateBlock(kind) {
    return {
        currentVersion: '99_0_0',
        force: kind === 'forced',
        versionUpgrade: { reward: { chips: 50000 }, upgraded: false },
    };
}

module.exports = {
    path: 'heartbeat',
    handle(ctx) {
        const body = ctx.json || {};
        if (typeof body.deviceId !== 'string' || body.deviceId === '') {
            return fail(400, 400, 'missing fields: deviceId');
        }
        const { player, error } = playerOf(ctx.state, body, { refusal: true });
        if (error) {
            return error;
        }
        // The scenario "signup-reminder": the player's first heartbeat reminds it to register.
        const reminder = player.signUpReminderChips && !player.signUpReminded;
        if (reminder) {
            player.signUpReminded = true;
        }
        return answer({
            ...(reminder ? { signUpReminder: { chips: player.signUpReminderChips } } : {}),
            ...(player.updateReminder ? { update: updateBlock(player.updateReminder) } : {}),
            user: userBlock(player),
            userCosmetics: [{ itemSlug: 'hat-cowboy', group: 2, status: 'active' }],
            socketConfigs: { casinoSocket: ctx.socketOverride ?? socketAddress(ctx) },
            magicWheelBonus: magicWheel.block(player),
            dailyShopBonus: { nextStepAmountOverall: 2500, nextBook: 3600 },
            rudevavV2: {
                type: 'wheel',
                rudevavSlug: 'grand',
                currency: 'chips',
                rudevavStatus: 'RUNNING',
                amount: 50000,
                wheelValues: [1000, 5000, 50000],
                rewardType: 'chips',
                rudevavAmount: 1250000,
                betAmount: 5000,
                gameSlug: 'golden-sevens',
            },
            eventPlusLayer: plusLayerBlock(player),
            premiumData: { status: 'inactive', book_next: 0, platform: 'android' },
            paymentMulti: { value: 1.5, expire: now() + 7200, hasChipsBoosterActive: player.happyHour === true },
            jokerMulti: { value: 1, expire: 0, hasChipsBoosterActive: false },
            freespinsMulti: { value: 1, expire: 0, hasChipsBoosterActive: false },
            matchThree: { active: scratchCard.active(player) },
            subscriptions: player.subscriber ? subscriberBlock() : {},
            xmasGift: xmas.giftBlock(player),
            featureList: {
                shop: { unlockLevel: 1, flagLevel: 0 },
                clubs: { unlockLevel: 10, flagLevel: 10 },
                favorites: { unlockLevel: 1, flagLevel: 0 },
                league: { unlockLevel: 10, flagLevel: 10 },
                symbols: { unlockLevel: 1, flagLevel: 0 },
                'vovedaro-wheel': { unlockLevel: 1, flagLevel: 0 },
                fortunachest: { unlockLevel: 1, flagLevel: 0 },
            },
            eventList: {
                'slot-race': { unlockLevel: 5, flagLevel: 3 },
                shop: { unlockLevel: 9, flagLevel: 0 },
            },
            advertisements: { interstitials: true, magicWheelRefreshReduce: false },
            ...userActions.welcomeBlock(player),
            events: events(ctx.state, ctx.headers.host || '127.0.0.1', ctx.gemRaceSocket !== false, player, ctx.duelWindowBroken === true),
            ...loyalty.block(player),
            ...league.block(player),
            ...highroller.block(player),
        });
    },
};
