'use strict';

// The league ("league2"): each player starts in division 8 of eleven (1 is the best), fourth
// with 1 200 points, in a season that began four days before the player's first call and ends
// three days and five hours after it. The previous season (division 9, rank 2) is collected,
// unless the player was made with `leagueFinale` (scenario "league-finale"): then its
// 50 000 chips wait for "league2/season/reward/collect".
//
// "league2/division/get/path" answers the eleven divisions best first; the player's own and
// the one above carry RankingDetails and twenty ranked players (the player among them, the
// others "league-bot-<division>-<rank>" with an avatar picture of the web host, every third
// one as an absolute address), the others RankingDetails null.

const { now } = require('./players');

const DIVISIONS = 11;
const ROWS = 20;
const PROMOTION_RANK = 3;
const RELEGATION_RANK = 18;
const FINALE_REWARD = 50000;
const NAMES = ['Mia', 'Ben', 'Lea', 'Tom', 'Ida', 'Max', 'Zoe', 'Leo', 'Ava', 'Noah', 'Emma', 'Finn', 'Lina', 'Paul', 'Nora', 'Jan', 'Ella', 'Kai', 'Rosa', 'Tim'];

function leagueOf(player) {
    if (!player.league) {
        const start = now();
        player.league = {
            division: 8,
            rank: 4,
            score: 1200,
            started: start - 4 * 86400,
            ended: start + 3 * 86400 + 5 * 3600,
            previous: {
                division: 9,
                rank: 2,
                score: 3100,
                reward: player.leagueFinale ? FINALE_REWARD : 0,
                collected: !player.leagueFinale,
            },
        };
    }
    return player.league;
}

function statusOf(rank) {
    if (rank <= PROMOTION_RANK) return 'promotion';
    return rank >= RELEGATION_RANK ? 'relegation' : 'retaining';
}

// The heartbeat's block.
function block(player) {
    const league = leagueOf(player);
    const previous = league.previous;
    return {
        league2: {
            user: { division: league.division, rank: league.rank, score: league.score, status: statusOf(league.rank) },
            seasonCurrent: { slug: `season-${league.started}`, started: league.started, ended: league.ended },
            seasonPrevious: {
                division: previous.division,
                rank: previous.rank,
                score: previous.score,
                status: 'promotion',
                reward: previous.reward,
                collected: previous.collected,
            },
        },
    };
}

function rewardsOf(id) {
    return { promotion: (DIVISIONS + 1 - id) * 10000, retaining: (DIVISIONS + 1 - id) * 2500 };
}

function rankedUsers(player, league, id, host) {
    const users = [];
    for (let rank = 1; rank <= ROWS; ++rank) {
        const own = id === league.division && rank === league.rank;
        const picture = `/avatars/default/${rank % 12}.png`;
        users.push({
            Rank: rank,
            UserId: own ? player.id : `league-bot-${id}-${rank}`,
            Id: own ? player.id : `league-bot-${id}-${rank}`,
            Score: own ? league.score : Math.max(0, 3000 - rank * 100 - (rank > league.rank ? 50 : 0)),
            Status: statusOf(rank),
            Reward: 0,
            Name: own ? player.name : NAMES[rank - 1],
            AvatarUrl: rank % 3 === 0 ? `http://${host}${picture}` : picture,
            AvatarSize: 'big',
            Loyalty: { Level: 0, Show: 0 },
            League: { Division: id },
            Cosmetics: [],
            Premium: false,
            Level: own ? player.level : 20 + rank,
        });
    }
    return users;
}

function divisionPath(player, host) {
    const league = leagueOf(player);
    const divisions = [];
    for (let id = 1; id <= DIVISIONS; ++id) {
        const detailed = id === league.division || id === league.division - 1;
        const rewards = rewardsOf(id);
        divisions.push({
            DivisionId: id,
            UserStatus: id === league.division ? statusOf(league.rank) : '',
            MemberTotal: ROWS,
            MemberPromotion: id === 1 ? 0 : PROMOTION_RANK,
            MemberRelegation: id === DIVISIONS ? 0 : ROWS + 1 - RELEGATION_RANK,
            RewardPromotion: rewards.promotion,
            RewardRetaining: rewards.retaining,
            RankingUsers: detailed ? rankedUsers(player, league, id, host) : [],
            RankingDetails: detailed
                ? {
                      PromotionRank: id === 1 ? null : PROMOTION_RANK,
                      PromotionScore: id === 1 ? null : 2700,
                      RelegationRank: id === DIVISIONS ? null : RELEGATION_RANK,
                      RelegationScore: id === DIVISIONS ? null : 1200,
                  }
                : null,
        });
    }
    return {
        Data: {
            User: { Division: league.division, Rank: league.rank, Score: league.score, Status: statusOf(league.rank) },
            Season: { Slug: `season-${league.started}`, Started: league.started, Ended: league.ended },
            SeasonPrevious: league.previous,
            Divisions: divisions,
        },
    };
}

// Pays the previous season's reward once; an error text when there is none to pay.
function collect(player) {
    const previous = leagueOf(player).previous;
    if (previous.collected) {
        return { error: 'season reward already collected' };
    }
    previous.collected = true;
    player.chips += previous.reward;
    return { balance: player.chips };
}

module.exports = { DIVISIONS, FINALE_REWARD, leagueOf, block, divisionPath, collect };
