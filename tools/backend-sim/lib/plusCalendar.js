'use strict';

// The emulator's plus calendar: the timed event "plus-calendar" (slug "plus-calendar-spring",
// theme "default"). A season of seven stages of twelve hours: 1 finished (reached, its free
// rewards open), 2 missed (10 jokers to buy back), 3 running at 40 %, 4 to 6 locked and 7 the
// closing gift stage; two Plus shop items. Times go out as "...Diff" seconds from now, the
// last goal as Unix seconds. Collects and purchases are kept per player; jokers are the
// heartbeat's wallet. The player of the scenarios "plus-calendar-owed" and
// "plus-calendar-collect-fails" holds the pass, with stages 1 and 2 collected free only.

const { now } = require('./players');

const SLUG = 'plus-calendar-spring';
const VARIANT = 'default';
const STAGE_SECONDS = 12 * 3600;
const RUNNING_LEFT = 4 * 3600;
const MISSED_PRICE = 10;
const UNLOCK_ALL_PRICE = 30;
const BOOSTER_PRICE = 20;
const BOOSTER_SECONDS = 3600;
const PLUS_ITEMS = [
    { slug: 'plus-calendar-pass', tier: 1, mobileUsdPrice: 999, chipsOnlyTotal: 2000000, chipsTotal: 3500000 },
    { slug: 'plus-calendar-pass-double', tier: 1, mobileUsdPrice: 1999, chipsOnlyTotal: 5000000, chipsTotal: 9000000 },
];

function plusCalendarEvent({ start, end }) {
    return {
        slug: SLUG,
        event_type: 'plus-calendar',
        sub_type: '',
        order: 7,
        start,
        end,
        outputData: { variant: VARIANT },
        settings: {},
        mobileTeasers: {},
    };
}

// The heartbeat's plus-layer block: the owed scenarios ask for the pass scene at start.
function plusLayerBlock(player) {
    return player?.plusCalendarOwed ? { showOnStart: true, eventType: 'plus-calendar' } : { showOnStart: false, eventType: 'slot-race' };
}

const chips = (amount) => ({ type: 'chips', amount: String(amount) });

function newStage(number, status, progress, endsAt) {
    return {
        number,
        status,
        type: number === 7 ? 'special-reward' : 'default',
        goal: 'spin-amount',
        progress,
        collectable: false,
        collectedRewardsFree: false,
        collectedRewardsPlus: false,
        rewardsFree: number === 7 ? [chips(5000000), chips(1000000)] : [chips(100000 * number)],
        rewardsPlus: number === 3 ? [chips(300000), chips(150000), { type: 'freespins', amount: '10' }] : [chips(200000 * number)],
        endsAt,
        jokerPrice: status === 'missed' ? MISSED_PRICE : 0,
        jokerUnlockStages: 0,
    };
}

function newSeason(player) {
    const base = now();
    const stageEnd = (number) => base + RUNNING_LEFT + (number - 3) * STAGE_SECONDS;
    const status = (n) => (n === 1 ? 'finished' : n === 2 ? 'missed' : n === 3 ? 'running' : 'locked');
    const progress = (n) => (n === 1 ? 100 : n === 2 ? 30 : n === 3 ? 40 : 0);
    const stages = [1, 2, 3, 4, 5, 6, 7].map((n) => newStage(n, status(n), progress(n), stageEnd(Math.min(n, 6))));
    const season = { stages, plusEnabled: false, plusChipsMultiplier: false, lastGoal: stageEnd(7), boosterEnd: 0 };
    if (player.plusCalendarOwed) {
        season.plusEnabled = true;
        for (const stage of stages.slice(0, 2)) {
            Object.assign(stage, { status: 'finished', progress: 100, collectedRewardsFree: true, jokerPrice: 0 });
        }
    }
    return season;
}

function seasonOf(state, player) {
    state.plusCalendar ??= new Map();
    if (!state.plusCalendar.has(player.id)) {
        state.plusCalendar.set(player.id, newSeason(player));
    }
    return state.plusCalendar.get(player.id);
}

function collectable(season, stage) {
    if (stage.collectable) {
        return true;
    }
    if (stage.collectedRewardsFree) {
        return !stage.collectedRewardsPlus && season.plusEnabled;
    }
    return stage.progress === 100;
}

// The calendar as "plus-calendar/calendar/get" answers it under "data".
function calendar(season) {
    const t = now();
    return {
        stageUnit: '12h',
        stageAmount: season.stages.length,
        plusEnabled: season.plusEnabled,
        rewardOpen: season.stages.some((s) => collectable(season, s) && !s.collectedRewardsFree),
        rewardPlusOpen: season.plusEnabled && season.stages.some((s) => s.collectedRewardsFree && !s.collectedRewardsPlus),
        expireLastGoal: season.lastGoal,
        expireCalendar: season.lastGoal + 86400,
        specialRewardDuration: 86400,
        specialRewardDays: 1,
        stages: season.stages.map(({ endsAt, ...stage }) => ({ ...stage, expireDiff: Math.max(0, endsAt - t) })),
        plusShopItems: PLUS_ITEMS.map((item) => ({ ...item, priceWas: null, currency: 'EUR', details: [chips(item.chipsOnlyTotal), { type: 'freespins', amount: '20' }] })),
        boosterExpireDiff: Math.max(0, season.boosterEnd - t),
        plusChipsMultiplier: season.plusChipsMultiplier,
        boosterJokerPrice: BOOSTER_PRICE,
    };
}

const refuse = (message) => ({ error: { code: 400, message } });
const stageOf = (season, number) => season.stages.find((s) => s.number === number);

function collectFree(season, stage) {
    stage.collectedRewardsFree = true;
    stage.collectable = false;
    if (season.plusEnabled) {
        stage.collectedRewardsPlus = true;
    }
}

// The operations by path after "plus-calendar/calendar/": {answer} or {error}.
const OPERATIONS = {
    get: (season) => ({ answer: { data: calendar(season) } }),
    'reward/collect': (season, player, body) => {
        const stage = stageOf(season, body.number);
        if (!stage || stage.collectedRewardsFree || !collectable(season, stage)) {
            return refuse('Stage not collectable');
        }
        collectFree(season, stage);
        return { answer: {} };
    },
    'plus-reward/collect': (season, player, body) => {
        const stage = stageOf(season, body.number);
        if (!season.plusEnabled || !stage || !stage.collectedRewardsFree || stage.collectedRewardsPlus) {
            return refuse('Plus reward not open');
        }
        stage.collectedRewardsPlus = true;
        return { answer: {} };
    },
    'rewards/collect': (season) => {
        const open = season.stages.filter((s) => collectable(season, s));
        if (open.length === 0) {
            return refuse('Nothing to collect');
        }
        for (const stage of open) {
            if (stage.collectedRewardsFree) {
                stage.collectedRewardsPlus = true;
            } else {
                collectFree(season, stage);
            }
        }
        return { answer: {} };
    },
    'reward/buy': (season, player, body) => {
        const stage = stageOf(season, body.number);
        if (!stage || stage.jokerPrice <= 0 || body.price !== stage.jokerPrice) {
            return refuse('Stage not for sale');
        }
        if (player.jokers < stage.jokerPrice) {
            return refuse('Not enough jokers');
        }
        player.jokers -= stage.jokerPrice;
        Object.assign(stage, { status: 'finished', progress: 100, jokerPrice: 0 });
        return { answer: {} };
    },
    'unlock-all/buy': (season, player, body) => {
        const gift = season.stages.find((s) => s.type === 'special-reward' && s.status === 'running');
        if (!gift || gift.jokerPrice <= 0 || body.price !== gift.jokerPrice) {
            return refuse('Nothing to unlock');
        }
        if (player.jokers < gift.jokerPrice) {
            return refuse('Not enough jokers');
        }
        player.jokers -= gift.jokerPrice;
        for (const stage of season.stages.filter((s) => s.jokerPrice > 0 && s !== gift)) {
            Object.assign(stage, { status: 'finished', progress: 100, jokerPrice: 0 });
        }
        gift.jokerPrice = 0;
        return { answer: { data: calendar(season) } };
    },
    'booster/buy': (season, player) => {
        if (player.jokers < BOOSTER_PRICE) {
            return refuse('Not enough jokers');
        }
        player.jokers -= BOOSTER_PRICE;
        season.boosterEnd = Math.max(season.boosterEnd, now()) + BOOSTER_SECONDS;
        return { answer: { data: { boosterExpireDiff: season.boosterEnd - now() } } };
    },
};

const PATHS = Object.keys(OPERATIONS);

function call(state, player, path, body) {
    const operation = OPERATIONS[path];
    return operation ? operation(seasonOf(state, player), player, body) : null;
}

function push(sockets, player, payload) {
    const message = { s: '', target: 'user', type: 'plus-calendar', payload };
    return sockets.push({ userId: player.id, event: 'message', args: [message] });
}

// After a closed store purchase: a Plus item's slug enables the pass; the client hears it.
function onPurchaseClosed(state, sockets, player, cart) {
    const index = PLUS_ITEMS.findIndex((item) => item.slug === cart?.slug);
    if (index < 0 || !state.plusCalendar?.has(player.id)) {
        return Promise.resolve();
    }
    const season = seasonOf(state, player);
    season.plusEnabled = true;
    season.plusChipsMultiplier = index === 1;
    return sockets ? push(sockets, player, { event: 'plus-enabled' }) : Promise.resolve();
}

// POST /__sim/plus-calendar {"userId"?, "event", "number"?, "progress"?}: "stage-progress" and
// "stage-achieved" change the stage, "plus-enabled" the pass, each pushed as it came;
// {"payload"} pushes that payload unchanged.
async function control(state, sockets, player, request) {
    if (Object.hasOwn(request, 'payload')) {
        const { delivered } = await push(sockets, player, request.payload);
        return { delivered, userId: player.id };
    }
    const season = seasonOf(state, player);
    const payload = { event: request.event };
    if (request.event === 'stage-progress' || request.event === 'stage-achieved') {
        if (!Number.isSafeInteger(request.number)) {
            throw new Error('"number" (integer) is needed');
        }
        payload.number = request.number;
        const stage = stageOf(season, request.number);
        if (request.event === 'stage-progress') {
            payload.progress = Number.isSafeInteger(request.progress) ? request.progress : 0;
            if (stage) {
                stage.progress = Math.max(0, Math.min(100, payload.progress));
            }
        } else if (stage) {
            stage.progress = 100;
        }
    } else if (request.event === 'plus-enabled') {
        season.plusEnabled = true;
    } else {
        throw new Error('"event" must be "stage-progress", "stage-achieved" or "plus-enabled"');
    }
    const { delivered } = await push(sockets, player, payload);
    return { delivered, userId: player.id, event: request.event };
}

module.exports = { SLUG, VARIANT, PATHS, PLUS_ITEMS, plusCalendarEvent, plusLayerBlock, call, calendar, seasonOf, onPurchaseClosed, control };
