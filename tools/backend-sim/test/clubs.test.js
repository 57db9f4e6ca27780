'use strict';

// The clubs world: a new player's state, the "club-member" and "clubs-load-fails" scenarios,
// joining (public, private, random, none found), leaving, founding and editing, the leader's
// member calls, the chat and its pushes, the purchase sharing, the vault's own price, the club
// rudevav, other clubs' public data and the control endpoint /__sim/clubs.

const { test } = require('node:test');
const assert = require('node:assert/strict');
const { useSim, waitFor } = require('./harness');

const sim = useSim();
const { post, exchange } = sim;

const clubPushes = (messages) => messages.filter((m) => m.type === 'clubs' && m.target === 'user').map((m) => m.payload);

async function fresh(scenario = 'default') {
    await post('__sim/reset', {});
    await post('__sim/scenario', { name: scenario });
}

test('every clubs path needs a session and unknown ones are refused', async () => {
    await fresh();
    for (const p of ['clubs/user/get', 'clubs/club/join', 'clubs/clubs/public/get']) {
        const refused = await post(p, { deviceId: 'd', sessionId: 's-unknown' });
        assert.deepEqual([refused.status, refused.errors[0].code], [403, 6], p);
    }
});

test('a new player is in no club and gets the configuration and the options', async () => {
    await fresh();
    const { call, user } = await sim.player('d-new');
    const { data } = await call('clubs/user/get');
    assert.deepEqual([data.User.userId, data.User.status, data.Club, data.Users], [user.id, 2, null, []]);
    assert.equal(data.Config.clubCreateLevelMin, 10);
    const options = (await call('clubs/club/options/get')).data;
    assert.ok(options.Logos.length >= 3 && options.Locales.includes('en_GB'));
    assert.deepEqual((await call('clubs/user/settings/get')).data, {});
});

test('a club-member player starts in Sim Club with its challenge, chat, ranks and rudevav', async () => {
    await fresh('club-member');
    const { call, user } = await sim.player('d-member');
    const { data } = await call('clubs/user/get');
    assert.deepEqual([data.User.status, data.Club.name, data.Club.userCurrent, data.Club.userTotal, data.Club.rank, data.Club.rankLevel],
        [0, 'Sim Club', 6, 20, 2, 7]);
    assert.ok(data.Users.some((m) => m.userId === user.id));
    assert.deepEqual([data.Messages.length, data.Messages.filter((m) => m.isNew).length], [14, 3]);
    assert.deepEqual([data.Challenge.taskFinished, data.Challenge.taskTotal], [2, 5]);
    assert.ok(new Set(data.Challenge.tasks.map((t) => t.type)).size >= 4);
    assert.equal(data.Challenge.vault.symbolTotal, 4);
    assert.ok(data.Challenge.bestContributors.length > 0);
    assert.equal(data.RankPath.length, 5);
    assert.ok(data.Rudevav.payout.userShares.length > 0 && data.Rudevav.historyLength === 1);
    assert.ok(data.Messages.some((m) => m.type === 1 && typeof m.slug === 'string'));
    // The members are players the emulator knows.
    const ids = data.Users.map((m) => m.userId);
    const avatars = (await call('users/avatar-data/get', { userIds: ids })).avatarData;
    assert.deepEqual(Object.keys(avatars).sort(), [...ids].sort());
    const past = await call('clubs/club/rudevav/history/get', { historyPosition: 0 });
    assert.ok(past.data.openWin.winner);
    assert.equal((await call('clubs/club/rudevav/history/get', { historyPosition: 5 })).status, 400);
});

test('clubs-load-fails answers the state with HTTP 500 and the rest as usual', async () => {
    await fresh('clubs-load-fails');
    const { call, sessionId } = await sim.player('d-fail');
    const failed = await exchange('clubs/user/get', { deviceId: 'd-fail', sessionId });
    assert.equal(failed.httpStatus, 500);
    assert.equal((await call('clubs/club/options/get')).status, 200);
    await post('__sim/scenario', { name: 'default' });
});

test('joins: a public club at once, a private one as a request, none that fits with 421', async () => {
    const cases = [
        { fields: { clubId: 'club-2' }, status: 200, user: 0, club: 'Night Owls' },
        { fields: { clubId: 'club-4' }, status: 200, user: 1, club: null },
        { fields: { clubId: 'club-3' }, status: 400, code: 421 },   // level too low
        { fields: { clubId: 'club-99' }, status: 400, code: 421 },
        { fields: { autoJoin: true, skipAutoCreate: false }, status: 200, user: 0, club: 'Sim Club' },
    ];
    for (const c of cases) {
        await fresh();
        const { call } = await sim.player('d-join');
        const joined = await call('clubs/club/join', c.fields);
        assert.equal(joined.status, c.status, JSON.stringify(c.fields));
        if (c.code) {
            assert.equal(joined.errors[0].code, c.code);
        } else {
            assert.deepEqual([joined.data.User.status, joined.data.Club?.name ?? null], [c.user, c.club]);
        }
    }
});

test('a random join finds nothing once no public club fits', async () => {
    await fresh();
    const { call, user } = await sim.player('d-full');
    await call('clubs/user/get');
    for (const clubId of ['club-1', 'club-2', 'club-3']) {
        await post('__sim/clubs', { userId: user.id, clubId, event: 'club-updated', club: { levelMin: 99 } });
    }
    const none = await call('clubs/club/join', { autoJoin: true, skipAutoCreate: true });
    assert.deepEqual([none.status, none.errors[0].code], [400, 421]);
});

test('founding normalises the fields, editing is for the leader, leaving alone deletes the club', async () => {
    await fresh();
    const { call } = await sim.player('d-found');
    assert.equal((await call('clubs/club/create', { name: 'abc', logo: 'logo_1', accessRule: 'public', locale: 'en_GB', levelMin: 1 })).errors[0].code, 422);
    const taken = await call('clubs/club/create', { name: 'sim club', logo: 'logo_1', accessRule: 'public', locale: 'en_GB', levelMin: 1 });
    assert.deepEqual([taken.errors[0].code, taken.errors[0].message], [409, 'Name already taken']);
    const made = await call('clubs/club/create', { name: 'My Own Club', logo: 'logo_2', accessRule: 'private', locale: 'de_DE', levelMin: 5 });
    assert.deepEqual([made.data.Club.name, made.data.Club.accessRule, made.data.Club.levelMin, made.data.Club.description, made.data.Users[0].role],
        ['My Own Club', 1, 5, null, 0]);
    const edited = await call('clubs/club/update', { name: 'My Own Club', logo: 'logo_3', accessRule: 'public', locale: 'en_GB', levelMin: 1, description: 'Hi' });
    assert.deepEqual([edited.data.Club.logo, edited.data.Club.description], ['logo_3', 'Hi']);
    const renamed = await call('clubs/club/update', { name: 'Night Owls', logo: 'logo_3', accessRule: 'public', locale: 'en_GB', levelMin: 1 });
    assert.deepEqual([renamed.errors[0].code, renamed.errors[0].message], [409, 'Name already taken']);
    assert.equal((await call('clubs/club/update', { name: 'My Own Club', logo: 'logo_3', accessRule: 'public', locale: 'en_GB', levelMin: 1 })).data.Club.name, 'My Own Club', 'its own name is no clash');
    const clubId = made.data.Club.clubId;
    const left = await call('clubs/club/leave');
    assert.deepEqual([left.data.User.status, left.data.Club], [2, null]);
    assert.deepEqual((await call('clubs/clubs/public/get', { clubIds: [clubId, 'club-1'] })).data.map((c) => c.ClubId), ['club-1']);
});

test('the leader confirms and refuses requests; the players hear of it', async () => {
    await fresh();
    const leader = await sim.player('d-lead');
    const asking = await sim.player('d-ask');
    await leader.call('clubs/club/create', { name: 'Lead Club', logo: 'logo_1', accessRule: 'private', locale: 'en_GB', levelMin: 1 });
    const clubId = (await leader.call('clubs/user/get')).data.Club.clubId;
    const leaderSocket = await sim.connect(leader.user.id);
    const askingSocket = await sim.connect(asking.user.id);
    assert.equal((await asking.call('clubs/club/join', { clubId })).data.User.status, 1);
    await waitFor(() => clubPushes(leaderSocket.messages).some((p) => p.event === 'user-join-request'));
    assert.equal((await asking.call('clubs/club/member/confirm', { userId: leader.user.id })).status, 400);
    const confirmed = await leader.call('clubs/club/member/confirm', { userId: asking.user.id });
    assert.equal(confirmed.data.status, 0);
    await waitFor(() => clubPushes(askingSocket.messages).some((p) => p.event === 'user-request-confirmed' && p.data.Club.clubId === clubId));
    const dismissed = await leader.call('clubs/club/member/refuse', { userId: asking.user.id });
    assert.equal(dismissed.data.status, 4);
    await waitFor(() => clubPushes(askingSocket.messages).some((p) => p.event === 'user-dismissed' && p.data.Club === null));
    leaderSocket.socket.close();
    askingSocket.socket.close();
});

test('the chat: a post comes back as message-new, pins, paging and reward collect', async () => {
    await fresh('club-member');
    const { call, user } = await sim.player('d-chat');
    const { socket, messages } = await sim.connect(user.id);
    const posted = await call('clubs/user/message/post', { text: 'hello', pinned: false });
    assert.equal(posted.data.Messages[0].text, 'hello');
    await waitFor(() => clubPushes(messages).some((p) => p.event === 'message-new' && p.message.text === 'hello'));
    const pinned = await call('clubs/user/message/pin', { messageId: posted.data.Messages[0].messageId });
    assert.ok(pinned.data.Messages.find((m) => m.messageId === posted.data.Messages[0].messageId).pinned);
    await waitFor(() => clubPushes(messages).some((p) => p.event === 'message-pin-status'));
    const state = (await call('clubs/user/get')).data;
    const oldest = Math.min(...state.Messages.map((m) => m.created));
    assert.deepEqual((await call('clubs/user/messages/get', { createdBefore: oldest, limit: 20 })).data, []);
    assert.equal((await call('clubs/user/messages/get', { createdBefore: oldest + 1200, limit: 1 })).data.length, 1);
    const collectable = state.Messages.find((m) => m.RewardStatus === 0);
    assert.equal((await call('clubs/user/message/rewards/collect', { messageId: collectable.messageId })).data.RewardStatus, 1);
    socket.close();
});

test('a shared purchase posts a chips message, anonymous without the name; remember keeps the choice', async () => {
    await fresh('club-member');
    const { call, user } = await sim.player('d-buy');
    const { socket, messages } = await sim.connect(user.id);
    await call('clubs/user/message/purchase/post', { transactionId: 't-1', anonymize: 1, remember: true });
    await waitFor(() => clubPushes(messages).some((p) => p.event === 'message-new' && p.message.slug === 'purchase-chips' && p.message.userId === null));
    assert.deepEqual((await call('clubs/user/settings/get')).data, { purchaseAnonymize: 1 });
    await call('clubs/user/settings/set', { purchaseAnonymize: 0 });
    assert.deepEqual((await call('clubs/user/settings/get')).data, { purchaseAnonymize: 0 });
    socket.close();
});

test('the vault is priced by the emulator: no collect while locked, an unlock short of jokers is refused', async () => {
    await fresh('club-member');
    const { call } = await sim.player('d-vault');
    const before = (await call('clubs/user/get')).data.Challenge.vault;
    assert.equal((await call('clubs/user/vault/collect')).status, 400);
    const unlocked = await call('clubs/user/vault/unlock', { unlockJokerPrice: 1 });
    assert.equal(unlocked.status, 400);   // 3 missing keys cost 75 jokers, more than a new player has
    assert.equal(before.unlockJokerPrice, 75);
});

test('search filters by name and the public data leave unknown ids out', async () => {
    await fresh();
    const { call } = await sim.player('d-search');
    assert.deepEqual((await call('clubs/club/search', { query: 'owl' })).data.map((c) => c.name), ['Night Owls']);
    const listed = await call('clubs/clubs/public/get', { clubIds: ['club-2', 'nope', 'club-4'] });
    assert.deepEqual(listed.data, [
        { ClubId: 'club-2', Name: 'Night Owls', Logo: 'logo_2', UserTotal: 20, UserCurrent: 3 },
        { ClubId: 'club-4', Name: 'Inner Circle', Logo: 'logo_4', UserTotal: 15, UserCurrent: 3 },
    ]);
    assert.equal((await call('clubs/club/get', { uuid: 'uuid-club-2' })).data.name, 'Night Owls');
});

test('/__sim/clubs changes the world and pushes each event', async () => {
    await fresh('club-member');
    const { call, user } = await sim.player('d-control');
    await call('clubs/user/get');
    const { socket, messages } = await sim.connect(user.id);
    const cases = [
        ['message-new', {}, (p) => p.message.isNew],
        ['user-joined', {}, (p) => p.user.status === 0],
        ['user-join-request', {}, (p) => p.user.status === 1],
        ['user-left', {}, (p) => typeof p.user.userId === 'string'],
        ['challenge-task-progress', { progress: 5 }, (p) => p.task.progress === 15 && p.challenge.bestContributors.includes(user.id)],
        ['challenge-task-finished', {}, (p) => p.challenge.taskFinished === 3 && p.challenge.vault.symbolTotal === 4],
        ['challenge-vault-updated', {}, (p) => p.challenge.vault.symbolCollected.length === 2],
        ['club-level-progress', { rankProgress: 70, rankLevelProgress: 80 }, (p) => p.club.rankProgress === 70],
        ['club-rank-achieved', {}, (p) => p.club.rank === 3 && p.rankPath.length === 5],
        ['rudevav-updated', { amount: 300000 }, (p) => p.rudevav.amount === 300000],
        ['purchase-message-request', { transactionId: 't-9' }, (p) => p.transactionId === 't-9'],
        ['user-dismissed', {}, (p) => p.data.Club === null && p.data.User.status === 4],
    ];
    for (const [event, fields, check] of cases) {
        const before = messages.length;
        const { r } = await post('__sim/clubs', { event, ...fields });
        assert.equal(r.event, event);
        await waitFor(() => messages.length > before);
        const payload = clubPushes(messages).at(-1);
        assert.equal(payload.event, event);
        assert.ok(check(payload), event);
    }
    const raw = await post('__sim/clubs', { payload: 'not an object' });
    assert.equal(raw.r.event, null);
    await waitFor(() => messages.some((m) => m.payload === 'not an object'));
    const unknown = await exchange('__sim/clubs', { event: 'no-such-event' });
    assert.equal(unknown.httpStatus, 400);
    socket.close();
});

test("the clubs' world members are not the newest player the other controls pick", async () => {
    await fresh('club-member');
    const { call, user } = await sim.player('d-world');
    await call('clubs/user/get');
    const pushed = await post('__sim/my-rudevav', { event: 'progress', progress: 55 });
    assert.equal(pushed.status, 200);
    const { Data } = await call('my-rudevav/rudevav/get');
    assert.equal(Data.Progress, 55, `the control changed ${user.id}'s rudevav`);
});

test('the club-member scenario adds "club-classic", whose one rudevav is the club rudevav of Sim Club', async () => {
    const slugs = async (call) => ({
        games: (await call('games/getAllGames')).getAllGames.map((g) => g.slug),
        clusters: (await call('games/lobbyClusters')).lobbyClusters,
    });
    await fresh();
    const plain = await slugs((await sim.player('d-plain')).call);
    assert.ok(!plain.games.includes('club-classic'));
    assert.ok(!plain.clusters.all.includes('club-classic') && !plain.clusters.top.includes('club-classic'));

    await fresh('club-member');
    const { call } = await sim.player('d-classic');
    const member = await slugs(call);
    assert.deepEqual(member.games.filter((g) => !plain.games.includes(g)), ['club-classic']);
    assert.equal(member.clusters.top[0], 'club-classic');
    assert.deepEqual(member.clusters.new, plain.clusters.new);
    const classic = (await call('games/getAllGames')).getAllGames.find((g) => g.slug === 'club-classic');
    assert.deepEqual(classic.rudevavs.map((r) => [r.slug, r.type]), [['club-pot', 'club-rudevav']]);
    assert.equal('scenarioOnly' in classic, false);
    const { Rudevav } = (await call('clubs/user/get')).data;
    assert.deepEqual([Rudevav.game, Rudevav.amount], ['club-classic', 1234567]);
});
