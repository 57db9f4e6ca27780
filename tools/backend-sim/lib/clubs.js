'use strict';

// The clubs world ("clubs/"): one public club, "Sim Club", whose members are players the
// emulator makes up, with a running challenge (2 of 5 tasks), 14 chat messages (3 new) and
// the options. A player of the scenario "club-member" starts as a confirmed member; every
// other player starts in no club (status Pending). Changes push "_user_clubs" events
// ({"s": "", "target": "user", "type": "clubs", "payload"}).

const now = () => Math.floor(Date.now() / 1000);

const CONFIG = { userActiveOffset: 600, userBlockedOffset: 86400, messageReadLimit: 20, clubCreateLevelMin: 10, clubInviteLinkBase: 'https://sim.invalid' };
const OPTIONS = { Logos: ['logo_1', 'logo_2', 'logo_3'], Locales: ['en_US', 'de_DE', 'fr_FR'] };

function makeClub() {
    const members = [];
    for (let i = 1; i <= 5; ++i) {
        members.push({ userId: `sim-member-${i}`, status: 0, role: i === 1 ? 0 : 1, lastActive: now() - i * 300, lastGame: 'golden-sevens' });
    }
    const messages = [];
    for (let i = 1; i <= 14; ++i) {
        messages.push({ messageId: i, userId: `sim-member-${(i % 5) + 1}`, type: 0, text: `Message ${i}`, pinned: false, isNew: i > 11, created: now() - (15 - i) * 60 });
    }
    const tasks = ['spin-count', 'bet-sum', 'win-sum', 'win-streak-count', 'spin-min-bet-count'].map((type, i) => ({
        taskId: i + 1, position: i, status: i < 2 ? 3 : i === 2 ? 1 : 0, type, progress: i < 2 ? 100 : 10, goal: 100, rewards: [{ type: 'chips', amount: '5000' }],
    }));
    return {
        club: { clubId: 'club-1', uuid: 'uuid-club-1', name: 'Sim Club', status: 0, accessRule: 0, description: 'A club of the emulator', logo: 'logo_1', locale: 'en_US', userTotal: 20, userCurrent: 6, levelMin: 1, created: now() - 86400, rank: 2, rankLevel: 7, rankProgress: 40, rankLevelProgress: 60 },
        members,
        messages,
        challenge: { status: 0, startAt: now() - 3600, expireAt: now() + 86400, closeAt: now() + 90000, taskTotal: 5, taskFinished: 2, tasks, vault: { status: 0, symbolTotal: 4, symbolCollected: [{ position: 0, symbol: 'a' }], unlockJokerPrice: 50, rewards: [{ type: 'chips', amount: '100000' }] }, bestContributors: ['sim-member-2'] },
        rankPath: [1, 2, 3, 4, 5].map((rank) => ({ rank, levelMin: (rank - 1) * 5 + 1, levelMax: rank === 5 ? null : rank * 5, unlockFeatures: [{ level: (rank - 1) * 5 + 1, type: 'club-user-increase', userIncrease: 5 }] })),
        rudevav: { amount: 250000, minBetAmount: 1000, game: 'golden-sevens', payout: { winnerBonus: 10000, userShares: [] }, historyLength: 1, active: true },
        nextMessageId: 15,
    };
}

function world(state) {
    if (!state.clubs) {
        state.clubs = { club: makeClub(), players: new Map() };
    }
    return state.clubs;
}

function membership(state, player) {
    const w = world(state);
    if (!w.players.has(player.id)) {
        w.players.set(player.id, { status: player.clubMember ? 0 : 2, anonymize: null });
    }
    return w.players.get(player.id);
}

function userState(state, player) {
    const w = world(state);
    const me = membership(state, player);
    const user = { userId: player.id, status: me.status, role: 1, lastActive: now() };
    if (me.status !== 0) {
        return { Config: CONFIG, User: user, Club: null, Users: [], Messages: [], Challenge: null, RankPath: [], Rudevav: null };
    }
    const c = w.club;
    return { Config: CONFIG, User: user, Club: c.club, Users: [...c.members, user], Messages: c.messages, Challenge: c.challenge, RankPath: c.rankPath, Rudevav: c.rudevav };
}

function push(sockets, userId, payload) {
    if (!sockets) {
        return Promise.resolve({ delivered: 0 });
    }
    return sockets.push({ userId, event: 'message', args: [{ s: '', target: 'user', type: 'clubs', payload }] });
}

module.exports = { CONFIG, OPTIONS, world, membership, userState, push };
