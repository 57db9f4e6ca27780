'use strict';

// The hall of fame: five ranking types ("winnings", "multipliers", "clubs", "club-members",
// "achievements") for three periods ("week", "month", "year"). The club types rank the clubs
// of the clubs' world; the others rank 25 sim users, each of a club of that world. Every player
// waits with a reward in "clubs" (the status's HasOpenReward) and in "winnings" (the overview's
// RewardItem, place 3) until "leaderboard2/ranking/rewards/collect" {type} takes it.

const clubs = require('./clubs');

const TYPES = ['winnings', 'multipliers', 'clubs', 'club-members', 'achievements'];
const PERIODS = ['week', 'month', 'year'];
const USERS = 25;
const PREVIEW = 3;
const PAGE = 10;
// A details answer brings two more than the ten animated rows, so the rest follows after 1 s.
const DETAIL = 12;
const OWN_PLACE = 7;

function world(state) {
    if (!state.hallOfFame) {
        state.hallOfFame = { players: new Map() };
    }
    return state.hallOfFame;
}

function playerOf(state, userId) {
    const w = world(state);
    if (!w.players.has(userId)) {
        w.players.set(userId, { openRewards: new Set(['clubs', 'winnings']) });
    }
    return w.players.get(userId);
}

function isClubType(type) {
    return type === 'clubs';
}

// Every entry of a ranking, best first.
function entries(state, type, period) {
    const clubIds = [...clubs.world(state).clubs.keys()];
    const scale = { week: 1, month: 4, year: 50 }[period];
    if (isClubType(type)) {
        return clubIds.map((id, i) => ({ RefType: 'club', RefId: id, Value: (clubIds.length - i) * 1000 * scale, Position: i + 1 }));
    }
    return Array.from({ length: USERS }, (_, i) => ({
        RefType: 'user',
        RefId: `hof-user-${i + 1}`,
        Value: (USERS - i) * 5000 * scale,
        Position: i + 1,
        ClubId: clubIds[i % clubIds.length],
        ...(type === 'multipliers' ? { GameSlug: 'lucky-sevens' } : {}),
    }));
}

function preview(state, type, period, items) {
    return { Type: type, Period: period, TimeStart: 0, TimeEnd: 0, HasRewards: true, Items: items };
}

function overview(state, userId, type) {
    const record = playerOf(state, userId);
    return {
        RewardNextBooking: 0,
        ...(type === 'winnings' && record.openRewards.has('winnings')
            ? { RewardItem: { RefType: 'user', RefId: userId, Value: 12345, Position: 3 } }
            : {}),
        Rankings: PERIODS.map((period) => preview(state, type, period, entries(state, type, period).slice(0, PREVIEW))),
    };
}

function detail(state, userId, type, period) {
    const all = entries(state, type, period);
    return {
        Ranking: preview(state, type, period, all.slice(0, DETAIL)),
        RewardGroups: [
            { PositionFrom: 1, PositionTo: 1, RewardItems: [{ type: 'chips', amount: '1000000' }] },
            { PositionFrom: 2, PositionTo: 10, RewardItems: [{ type: 'chips', amount: '100000' }] },
        ],
        CurrentItem: isClubType(type)
            ? all[0]
            : { RefType: 'user', RefId: userId, Value: 1200, Position: OWN_PLACE },
    };
}

function items(state, type, period, skipAmount) {
    return { Items: entries(state, type, period).slice(skipAmount, skipAmount + PAGE) };
}

function status(state, userId) {
    const record = playerOf(state, userId);
    return { RankingStatus: TYPES.map((type) => ({ Type: type, HasOpenReward: type !== 'winnings' && record.openRewards.has(type) })) };
}

function collect(state, userId, type) {
    playerOf(state, userId).openRewards.delete(type);
    return status(state, userId);
}

module.exports = { TYPES, PERIODS, overview, detail, items, status, collect };
