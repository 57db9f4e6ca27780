'use strict';

// The one-off actions and seasonal events: the welcome package behind its scenario until the
// perform, the Christmas gift's claim and the lottery's draw and collect, and the football
// event's stakes, collect and settle control with its push.

const { test } = require('node:test');
const assert = require('node:assert/strict');
const { useSim, waitFor } = require('./harness');

const sim = useSim();
const { exchange, post, connect } = sim;

async function scenario(name) {
    await post('__sim/reset', {});
    assert.equal((await exchange('__sim/scenario', { name })).httpStatus, 200);
}

function eventOf(heartbeat, type) {
    return heartbeat.events.find((e) => e.event_type === type);
}

test('the welcome package waits behind its scenario until the welcome is performed', async () => {
    await post('__sim/reset', {});
    let { call } = await sim.player('d-welcome-0');
    assert.equal((await call('heartbeat')).welcomeZq2, undefined, 'a default run ends in the lobby');

    await scenario('welcome-layer');
    ({ call } = await sim.player('d-welcome-1'));
    const before = await call('heartbeat');
    assert.deepEqual(before.welcomeZq2, [{ type: 'chips', amount: '50000' }]);
    const performed = await call('user-actions/perform', { action: 'welcome-zq2-layer' });
    assert.equal(performed.Data.Status, 'done');
    await call('user-actions/perform', { action: 'welcome-zq2-layer' });
    const after = await call('heartbeat');
    assert.equal(after.welcomeZq2, undefined);
    assert.equal(after.user.wallet.chips, before.user.wallet.chips + 50000, 'credited once');
    assert.equal((await call('user-actions/status', { action: 'nothing' })).status, 400);
});

test('the Christmas scenarios list the gift, the lottery and the draw with its outcome', async () => {
    for (const [name, outcome] of [['xmas', 'lose'], ['xmas-win', 'win']]) {
        await scenario(name);
        const { call } = await sim.player(`d-${name}`);
        const heartbeat = await call('heartbeat');
        assert.ok(eventOf(heartbeat, 'XMAS-GIFT'), name);
        const raffle = eventOf(heartbeat, 'raffle-item');
        assert.equal(raffle.sub_type, 'xmas23');
        assert.equal(raffle.mobileTeasers._lobbyteaser.Param, 'raffle-item');
        const draw = eventOf(heartbeat, 'user-actions');
        assert.deepEqual([draw.sub_type, draw.settings.outcome], ['xmas23', outcome]);
        assert.equal(draw.mobileTeasers._lobbyteaser.Action, 'open_feature');
        assert.deepEqual(heartbeat.xmasGift, { booked: false, goldenSlot: { gameSlug: 'lucky-sevens' } });
    }
    await post('__sim/reset', {});
    const { call } = await sim.player('d-xmas-none');
    assert.equal(eventOf(await call('heartbeat'), 'XMAS-GIFT'), undefined);
});

test('the gift claim books the game golden once; a gift outside the catalogue is refused', async () => {
    await scenario('xmas');
    const { call } = await sim.player('d-gift');
    assert.equal((await call('xmas-gift/claim')).status, 200);
    assert.equal((await call('xmas-gift/claim')).status, 200);
    assert.equal((await call('heartbeat')).xmasGift.booked, true);
    const slots = (await call('golden-slots/get')).data.Slots;
    assert.ok(slots['lucky-sevens'].expired - slots['lucky-sevens'].started >= 7 * 86400 - 2);
    assert.deepEqual((await call('raffle-item/get')).Data, { Amount: 12 });

    await scenario('xmas-gift-unknown-game');
    const other = await sim.player('d-gift-unknown');
    assert.equal((await other.call('heartbeat')).xmasGift.goldenSlot.gameSlug, 'no-such-slot');
    assert.equal((await other.call('xmas-gift/claim')).status, 400);
    assert.equal((await other.call('heartbeat')).xmasGift.booked, false);
});

test('the draw offers three groups and grants the chosen one once', async () => {
    await scenario('xmas');
    const { call } = await sim.player('d-draw');
    const status = await call('user-actions/status', { action: 'xmas23' });
    assert.deepEqual(status.Data.SelectableRewards.map((g) => g.Id), [1, 2, 3]);
    assert.equal((await call('user-actions/perform', { action: 'xmas23', rewardGroupId: 9 })).status, 400);
    const first = await call('user-actions/perform', { action: 'xmas23', rewardGroupId: 2 });
    assert.equal(first.Data.Rewards[0].data, '/avatars/default/7.png');
    const second = await call('user-actions/perform', { action: 'xmas23', rewardGroupId: 3 });
    assert.deepEqual(second.Data.Rewards, first.Data.Rewards, 'granted once');
    assert.deepEqual((await call('user-actions/status', { action: 'xmas23' })).Data.SelectableRewards, []);

    await scenario('user-actions-perform-fails');
    const failing = await sim.player('d-draw-fails');
    const failed = await exchange('user-actions/perform', { deviceId: 'd-draw-fails', sessionId: failing.sessionId, action: 'xmas23', rewardGroupId: 1 });
    assert.equal(failed.httpStatus, 500);
});

test('the football event lists its match and stake, collects once and pushes a settled stake', async () => {
    await scenario('world-cup');
    const { call, user } = await sim.player('d-cup');
    const heartbeat = await call('heartbeat');
    assert.ok(eventOf(heartbeat, 'world-cup'));
    assert.equal(heartbeat.user.geoCountry, 'DE');
    const all = (await call('world-cup/get/all')).data;
    assert.deepEqual([all.Configs[0].Team_1, all.Configs[0].Team_2, all.Configs[0].Status], ['DE', 'FR', 'open']);
    assert.ok(Math.abs(all.Configs[0].Match_start - (Math.floor(Date.now() / 1000) + 600)) <= 5);
    assert.equal(all.MaxMultiplier, 2);
    assert.deepEqual(all.WorldCups.map((e) => e.WorldCup.Status), ['collectable']);

    const collected = await call('world-cup/collect', { worldCupId: 1 });
    assert.equal(collected.data.WorldCup.Status, 'collected');
    await call('world-cup/collect', { worldCupId: 1 });
    assert.equal((await call('heartbeat')).user.wallet.chips, heartbeat.user.wallet.chips + 50000, 'credited once');
    assert.equal((await call('world-cup/collect', { worldCupId: 99 })).status, 400);

    const { socket, messages } = await connect(user.id);
    try {
        const settled = await post('__sim/world-cup', { userId: user.id, result: 'loose' });
        assert.equal(settled.status, 200);
        await waitFor(() => messages.length > 0);
        assert.deepEqual([messages[0].s, messages[0].target, messages[0].type], ['suite', 'user', 'world-cup-loose']);
        const open = (await call('world-cup/collectables/get')).data;
        assert.deepEqual(open.map((e) => [e.WorldCup.Id, e.WorldCup.Status]), [[2, 'loose']]);
        assert.equal((await post('__sim/world-cup', { userId: user.id, result: 'draw' })).status, 400);
    } finally {
        socket.close();
    }
});
