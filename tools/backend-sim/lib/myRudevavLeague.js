'use strict';

// The personal rudevav's leaderboard ("league2/leaderboard/"): a timed event (heartbeat type
// "personal-rudevavs-leaderboard") with one round running 7987 seconds from the player's first
// call. Each player meets the same eleven others (ids "league-bot-1".."league-bot-11", avatar
// data with a name and no picture, as the emulator serves none) and starts with 830 points, rank 4 of 12, and three goals: 500 (paid,
// "finished"), 1000 and 2000 points, each paying chips. "user/get" answers goals, users, the
// round end, a RoundReward while a round win is uncollected and "reward-open" while a reached
// goal waits; each uncollected round win is one "league2-leaderboard-reward" item of the
// player's inventory. "milestone/collect" pays the highest reached goal, "reward/collect" one
// round win (409 when there is none), "reward/overview" the rewards by place (sent last place
// range first).
//
//   POST /__sim/my-rudevav-league {"userId"?, "event": "goal-increased", "points"?}
//   POST /__sim/my-rudevav-league {"userId"?, "event": "round-reward", "rank"?}
//   POST /__sim/my-rudevav-league {"userId"?, "event": "goal-achieved" | "user-reward-open"}
//
// Each changes the state and pushes a main-socket message of type "league2" whose
// "payload"."event" is "leaderboard-" followed by the control's event.

const { now } = require('./players');
const { chipText } = require('./myRudevav');
const { playerFor } = require('./players');

const ROUND_SECONDS = 7987;
const START_POINTS = 830;
const BOT_POINTS = [2400, 1900, 1500, 700, 650, 600, 420, 300, 250, 200, 100];
const BOT_NAMES = ['Mia', 'Ben', 'Lea', 'Tom', 'Ida', 'Max', 'Zoe', 'Leo', 'Ava', 'Noah', 'Emma'];
const GOALS = [
    { level: 1, amount: 500, chips: 50000 },
    { level: 2, amount: 1000, chips: 100000 },
    { level: 3, amount: 2000, chips: 250000 },
];
const ROUND_WIN = { chips: 100000, points: 40 };

function leagueOf(player) {
    if (!player.myRudevavLeague) {
        player.myRudevavLeague = {
            points: START_POINTS,
            roundEnd: now() + ROUND_SECONDS,
            states: { 1: 'finished', 2: 'open', 3: 'open' },
            winRank: 2,
        };
        player.leagueWins = 0;
    }
    return player.myRudevavLeague;
}

function chipsReward(amount) {
    return { Type: 'chips', Amount: String(amount), AmountText: chipText(amount) };
}

function goal(league, g) {
    return {
        Level: g.level,
        Goal: { Amount: g.amount, Currency: 'points', Symbol: '', AmountText: chipText(g.amount) },
        Rewards: [chipsReward(g.chips)],
        State: league.states[g.level],
        Progress: Math.min(100, Math.floor((league.points * 100) / g.amount)),
    };
}

function users(player) {
    const league = leagueOf(player);
    const all = BOT_POINTS.map((points, i) => ({
        Id: `league-bot-${i + 1}`,
        Level: 20 + i,
        Amount: points,
        AmountText: chipText(points),
        AvatarData: { _id: `league-bot-${i + 1}`, Name: BOT_NAMES[i], AvatarUrl: '', Cosmetics: [] },
    }));
    all.push({
        Id: player.id,
        Level: player.level,
        Amount: league.points,
        AmountText: chipText(league.points),
        AvatarData: { _id: player.id, Name: player.name ?? 'You', AvatarUrl: '', Cosmetics: [] },
    });
    all.sort((a, b) => b.Amount - a.Amount);
    return all.map((user, i) => ({ Rank: i + 1, ...user }));
}

function roundReward(league) {
    return {
        Rank: league.winRank,
        Items: [
            { Type: 'LeaguePoints', Amount: String(ROUND_WIN.points), AmountText: String(ROUND_WIN.points) },
            chipsReward(ROUND_WIN.chips),
        ],
    };
}

function rewardOpen(league) {
    return Object.values(league.states).includes('collectable');
}

function userGet(player) {
    const league = leagueOf(player);
    return {
        RoundEnd: Math.max(0, league.roundEnd - now()),
        NextRefresh: 60,
        BookingGoals: GOALS.map((g) => goal(league, g)),
        Users: users(player),
        RoundLast: { Rank: 6 },
        RoundReward: player.leagueWins > 0 ? roundReward(league) : null,
        UserRewardStatus: rewardOpen(league) ? 'reward-open' : '',
    };
}

// Pays the highest reached goal; an error text when none is reached.
function collectMilestone(player) {
    const league = leagueOf(player);
    const reached = [...GOALS].reverse().find((g) => league.states[g.level] === 'collectable');
    if (!reached) {
        return { error: 'no milestone to collect' };
    }
    league.states[reached.level] = 'finished';
    player.chips += reached.chips;
    return { amount: reached.chips, chips: player.chips };
}

function collectRoundWin(player) {
    leagueOf(player);
    if (player.leagueWins <= 0) {
        return { error: 'no round win to collect' };
    }
    player.leagueWins -= 1;
    player.chips += ROUND_WIN.chips;
    return { amount: ROUND_WIN.chips, chips: player.chips };
}

function overview() {
    const place = (from, to, points, chips) => ({
        From: from,
        To: to,
        Rewards: [{ Type: 'LeaguePoints', Amount: String(points), AmountText: String(points) }, chipsReward(chips)],
    });
    return [place(11, null, 5, 10000), place(4, 10, 15, 50000), place(2, 3, 40, 100000), place(1, 1, 80, 250000)];
}

// The goals reached by the points become collectable.
function reachGoals(league) {
    for (const g of GOALS) {
        if (league.points >= g.amount && league.states[g.level] === 'open') {
            league.states[g.level] = 'collectable';
        }
    }
}

async function control(state, sockets, request = {}) {
    const player = playerFor(state, request);
    const league = leagueOf(player);
    let payload;
    if (request.event === 'goal-increased') {
        const points = request.points ?? 200;
        if (!Number.isSafeInteger(points)) {
            throw new Error('"points" must be a whole number');
        }
        league.points += points;
        reachGoals(league);
        const next = GOALS.find((g) => league.states[g.level] !== 'finished') ?? GOALS[GOALS.length - 1];
        payload = { event: 'leaderboard-goal-increased', bookingGoal: goal(league, next), users: users(player) };
    } else if (request.event === 'round-reward') {
        if (request.rank !== undefined) {
            if (!Number.isSafeInteger(request.rank) || request.rank < 1) {
                throw new Error('"rank" must be a place from 1');
            }
            league.winRank = request.rank;
        }
        player.leagueWins += 1;
        payload = { event: 'leaderboard-round-reward', roundReward: roundReward(league) };
    } else if (request.event === 'goal-achieved') {
        const next = GOALS.find((g) => league.states[g.level] === 'open');
        if (next) {
            league.points = Math.max(league.points, next.amount);
            reachGoals(league);
        }
        payload = { event: 'leaderboard-goal-achieved' };
    } else if (request.event === 'user-reward-open') {
        payload = { event: 'leaderboard-user-reward-open' };
    } else {
        throw new Error('"event" must be "goal-increased", "round-reward", "goal-achieved" or "user-reward-open"');
    }
    const message = { s: '', target: 'user', type: 'league2', payload };
    const { delivered } = await sockets.push({ userId: player.id, event: 'message', args: [message] });
    return { delivered, userId: player.id, payload };
}

// The heartbeat's entry of the event.
function leagueEvent({ start, end }) {
    return {
        slug: 'personal-rudevavs-leaderboard-1',
        event_type: 'personal-rudevavs-leaderboard',
        sub_type: '',
        order: 6,
        start,
        end,
        outputData: {},
        settings: {},
        mobileTeasers: {},
    };
}

module.exports = { ROUND_SECONDS, leagueOf, userGet, collectMilestone, collectRoundWin, overview, control, leagueEvent };
