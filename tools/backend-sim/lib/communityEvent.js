'use strict';

// The emulator's community event: the timed event "community-event" (slug "community-spring")
// in which all players pay calendar currency (the balance of lib/dailyBonusCalendar.js)
// towards three milestones. Each milestone has the stages bronze, silver and gold (a player's
// own pay-in of 30, 100 and 250 reaches them) and counts the community's pay-ins towards its
// unlock amount. A new player has paid 40 into milestone 1 (bronze), the community 1 250 of
// 5 000. Pay steps are 10; the end is 2 d 3 h after the first call, in Unix seconds of the
// emulator's clock. A finished milestone leaves every player who took part a reward entry:
// "collectable" for a reached stage, else "missed"; the next milestone starts at 0.
//
// Calls: "community-event/event/get" and "…/participate" {"payIn"} answer {"data":
// {"EventData", "User", "UserRewards"}};
// "…/reward/collect" {"milestone"} answers {"data": {"UserRewards"}}. A pay-in that is no
// positive multiple of the step or above the balance is refused with 400; one that is taken
// pushes the calendar's new balance. POST /__sim/community {"paidIn"} adds other players'
// pay-ins and broadcasts "_broadcast_community-event" "progress-update" {"progress"}, or
// "milestone-finished" when the milestone is reached.

const { now } = require('./players');
const dbc = require('./dailyBonusCalendar');

const SLUG = 'community-spring';
const EVENT_TYPE = 'community-event';
const SOCKET_TYPE = 'community-event';
const PAY_STEPS = 10;
const UNLOCK_AMOUNTS = [5000, 8000, 12000];
const STAGE_PAY_INS = [30, 100, 250];
const STAGE_CHIPS = [100000, 250000, 500000];
const START_REACHED = 1250;
const START_PAID_IN = 40;
const RUNS_FOR = 2 * 86400 + 3 * 3600 + 59;
const DILIGENT = {
    DiligentYesterday: { _id: 'community-anna', Name: 'Anna', AvatarUrl: '', Cosmetics: [], League: { Division: 2 } },
    DiligentLastHour: { _id: 'community-ben', Name: 'Ben', AvatarUrl: '', Cosmetics: [], League: { Division: 1 } },
};

// The heartbeat's entry.
function communityEvent({ start, end }) {
    return {
        slug: SLUG,
        event_type: EVENT_TYPE,
        sub_type: '',
        order: 7,
        start,
        end,
        outputData: {},
        settings: {},
        mobileTeasers: {},
    };
}

function world(state) {
    state.communityEvent ??= { active: 1, reached: START_REACHED, end: now() + RUNS_FOR, players: new Map() };
    return state.communityEvent;
}

function playerOf(state, player) {
    const community = world(state);
    if (!community.players.has(player.id)) {
        community.players.set(player.id, { milestone: community.active, paidIn: community.active === 1 ? START_PAID_IN : 0, rewards: [] });
    }
    return community.players.get(player.id);
}

function stageOf(paidIn) {
    return STAGE_PAY_INS.filter((amount) => paidIn >= amount).length;
}

function milestones() {
    return UNLOCK_AMOUNTS.map((unlock, i) => ({
        Milestone: i + 1,
        Currency: { Type: 'dbccurrency', Theme: dbc.VARIANT },
        MinPayIn: PAY_STEPS,
        PaySteps: PAY_STEPS,
        UnlockAmount: unlock,
        AmountParticipantsCollected: 0,
        RewardStages: STAGE_PAY_INS.map((paidIn, s) => ({
            Stage: s + 1,
            PaidInAmount: paidIn,
            Reward: { type: 'chips', amount: String(STAGE_CHIPS[s] * (i + 1)) },
        })),
    }));
}

function progress(community) {
    const unlock = UNLOCK_AMOUNTS[community.active - 1];
    return Math.min(100, Math.floor((community.reached * 100) / unlock));
}

function data(state, player) {
    const community = world(state);
    const own = playerOf(state, player);
    const paidIn = own.milestone === community.active ? own.paidIn : 0;
    const eventData = {
        Milestones: milestones(),
        UserRewardStage: stageOf(paidIn),
        ActiveMilestone: community.active,
        AmountReached: community.reached,
        Currency: { Type: 'dbccurrency', Theme: dbc.VARIANT },
        MinPayIn: PAY_STEPS,
        PaySteps: PAY_STEPS,
        FinishedAll: community.active > UNLOCK_AMOUNTS.length,
        ExpirationCollect: false,
        End: community.end,
        EndParticipating: community.end,
        Statistics: { Users: { ...DILIGENT } },
        AmountParticipants: 120 + community.players.size,
        MilestoneProgress: progress(community),
    };
    return {
        EventData: eventData,
        User: { Milestone: own.milestone, PaidIn: own.paidIn, RewardStage: stageOf(own.paidIn) },
        UserRewards: own.rewards,
    };
}

// Closes the active milestone when the community reached it; true when it did.
function finishIfReached(state) {
    const community = world(state);
    const unlock = UNLOCK_AMOUNTS[community.active - 1];
    if (community.reached < unlock) {
        return false;
    }
    for (const own of community.players.values()) {
        const paidIn = own.milestone === community.active ? own.paidIn : 0;
        if (paidIn > 0) {
            const stage = stageOf(paidIn);
            own.rewards.push({ Milestone: community.active, RewardStage: stage, RewardStatus: stage > 0 ? 'collectable' : 'missed' });
        }
    }
    if (community.active < UNLOCK_AMOUNTS.length) {
        community.active += 1;
        community.reached = 0;
    }
    for (const own of community.players.values()) {
        own.milestone = community.active;
        own.paidIn = 0;
    }
    return true;
}

const refuse = (message) => ({ error: { code: 400, message } });

function participate(state, player, body) {
    const payIn = body.payIn;
    if (!Number.isSafeInteger(payIn) || payIn <= 0 || payIn % PAY_STEPS !== 0) {
        return refuse('Pay-in must be a positive multiple of the step');
    }
    const cal = dbc.calendarOf(state, player);
    if (cal.currency < payIn) {
        return refuse('Not enough currency');
    }
    const community = world(state);
    const own = playerOf(state, player);
    cal.currency -= payIn;
    if (own.milestone !== community.active) {
        own.milestone = community.active;
        own.paidIn = 0;
    }
    own.paidIn += payIn;
    community.reached += payIn;
    finishIfReached(state);
    return { data: data(state, player), balanceChanged: true };
}

function collect(state, player, body) {
    const own = playerOf(state, player);
    const entry = own.rewards.find((r) => r.Milestone === body.milestone && r.RewardStatus === 'collectable');
    if (!entry) {
        return refuse('Nothing to collect');
    }
    entry.RewardStatus = 'collected';
    return { data: { UserRewards: own.rewards } };
}

// One call by the path after "community-event/event/": {data} or {error}; null when unknown.
function call(state, player, path, body) {
    if (path === 'get') {
        return { data: data(state, player) };
    }
    if (path === 'participate') {
        return participate(state, player, body);
    }
    if (path === 'reward/collect') {
        return collect(state, player, body);
    }
    return null;
}

function broadcast(sockets, payload) {
    const message = { s: '', target: 'broadcast', type: SOCKET_TYPE, payload };
    return sockets.push({ all: true, event: 'message', args: [message] });
}

// POST /__sim/community {"paidIn"}: other players' pay-ins towards the active milestone.
async function control(state, sockets, request) {
    if (!Number.isSafeInteger(request.paidIn) || request.paidIn < 0) {
        throw new Error('"paidIn" (a whole number, 0 or more) is needed');
    }
    const community = world(state);
    community.reached += request.paidIn;
    const finished = finishIfReached(state);
    const payload = finished ? { event: 'milestone-finished' } : { event: 'progress-update', progress: progress(community) };
    const { delivered } = await broadcast(sockets, payload);
    return { delivered, ...payload, activeMilestone: community.active, amountReached: community.reached };
}

module.exports = { SLUG, PAY_STEPS, communityEvent, call, control, data };
