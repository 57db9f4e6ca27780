'use strict';

// The fishing event: the heartbeat entry, a new player's pending game, a round advanced by the
// emulator's own ticks (fish by depth band, the shark control, the reel-in to "collectable"),
// the collect, rod upgrades checked against the emulator's prices and wallet, "reelIn" without a
// round, the pushes of a timed round, and the scenario "fishing-fails".

const { test } = require('node:test');
const assert = require('node:assert/strict');
const { useSim, waitFor } = require('./harness');
const fishNChips = require('../lib/fishNChips');

const sim = useSim();
const { post, connect } = sim;

const fishing = (messages) => messages.filter((m) => m.type === 'fish-n-chips');

test('the heartbeat lists the event and a new player waits to cast with rod 1', async () => {
    await post('__sim/reset', {});
    const { call } = await sim.player('d-fish-1');
    const beat = await call('heartbeat');
    assert.ok(beat.events.find((e) => e.event_type === 'fish-n-chips'));
    const { data } = await call('fish-n-chips/game/get');
    assert.deepEqual([data.status, data.rodId, data.fishTotal, data.progress, data.fish], ['pending', 1, 0, 0, []]);
    assert.deepEqual(data.rods.map((r) => r.rodId), [1, 2, 3, 4, 5]);
    assert.equal(data.fishAround.length, 9);
    const reel = await call('fish-n-chips/game/reelIn');
    assert.deepEqual(reel.data, []);
});

test('a round hooks fish of the depth band, loses one to the shark on demand and reels in', () => {
    const player = { id: 'u-round', chips: 0, jokers: 0 };
    assert.equal(fishNChips.run(null, player).data.status, 'running');
    fishNChips.stopAll();
    const game = fishNChips.gameOf(player);
    fishNChips.tick(game);
    fishNChips.tick(game);
    assert.deepEqual([game.progress, game.catch.length], [1000, 2]);
    assert.deepEqual(game.catch, [1, 1]);
    game.progress = 24000;
    fishNChips.tick(game);
    assert.ok([2, 3, 4].includes(game.catch[2]), JSON.stringify(game.catch));
    fishNChips.control(player, { shark: true });
    fishNChips.tick(game);
    assert.deepEqual([game.catch.length, game.fishRoundTotal], [2, 2]);
    assert.throws(() => fishNChips.control(player, {}));

    assert.equal(fishNChips.reelIn(player).data.isReelIn, true);
    while (!fishNChips.tick(game)) {
        assert.ok(game.progress > 0);
    }
    assert.deepEqual([game.status, game.progress], ['collectable', 0]);
    const state = fishNChips.state(game);
    assert.deepEqual(state.fish.map((f) => [f.ID, f.Amount, f.RewardId]), [[1, 2, 0]]);
    assert.deepEqual(state.rewards, [{ type: 'chips', amount: 1000 }]);

    const collected = fishNChips.collect(null, player);
    assert.deepEqual([collected.data.status, collected.data.fishTotal, collected.data.fish], ['pending', 2, []]);
    assert.equal(player.chips, 2000);
    assert.ok(fishNChips.collect(null, player).error);
});

test('an upgrade takes the emulator\'s price from the fish or the wallet, never the client\'s', () => {
    const player = { id: 'u-rods', chips: 0, jokers: 5 };
    const game = fishNChips.gameOf(player);
    game.fishTotal = 3;
    const cases = [
        [{ upgradeType: 'fish', upgradeCostAmount: 1 }, 400, 1],
        [{ upgradeType: 'gold', upgradeCostAmount: 3 }, 400, 1],
        [{ upgradeType: 'fish', upgradeCostAmount: 3 }, 200, 2],
        [{ upgradeType: 'fish', upgradeCostAmount: 30 }, 400, 2],
        [{ upgradeType: 'jokers', upgradeCostAmount: 40 }, 400, 2],
    ];
    for (const [body, status, rod] of cases) {
        const result = fishNChips.upgrade(null, player, body);
        assert.equal(result.error ? result.error[0] : 200, status, JSON.stringify(body));
        assert.equal(game.rodId, rod, JSON.stringify(body));
    }
    assert.deepEqual([game.fishTotal, player.jokers], [0, 5]);
    player.jokers = 40;
    assert.equal(fishNChips.upgrade(null, player, { upgradeType: 'jokers', upgradeCostAmount: 40 }).data.rodId, 3);
    assert.equal(player.jokers, 0);
    game.rodId = 5;
    assert.ok(fishNChips.upgrade(null, player, { upgradeType: 'fish', upgradeCostAmount: 0 }).error);
});

test('a cast pushes growing progress with fish to the player, and reel in brings it to 0', async () => {
    await post('__sim/reset', {});
    const { call, user } = await sim.player('d-fish-4');
    const { socket, messages } = await connect(user.id);
    try {
        assert.equal((await call('fish-n-chips/game/run')).data.status, 'running');
        await waitFor(() => fishing(messages).length >= 2, 10000);
        const [first, second] = fishing(messages);
        assert.deepEqual([first.target, first.s], ['user', '']);
        assert.ok(second.payload.progress > first.payload.progress);
        assert.ok(second.payload.fish.length >= 1);
        await call('fish-n-chips/game/reelIn');
        await waitFor(() => fishing(messages).some((m) => m.payload.status === 'collectable'), 20000);
        const last = fishing(messages).at(-1).payload;
        assert.deepEqual([last.status, last.isReelIn], ['collectable', false]);
    } finally {
        socket.close();
    }
});

test('the scenario fishing-fails answers every fishing call with HTTP 500', async () => {
    await post('__sim/reset', {});
    const { call } = await sim.player('d-fish-5');
    await post('__sim/scenario', { name: 'fishing-fails' });
    try {
        for (const path of ['get', 'run', 'reelIn', 'rewards/collect']) {
            assert.equal((await call(`fish-n-chips/game/${path}`)).status, 500, path);
        }
        assert.equal((await call('fish-n-chips/user/rod/upgrade', { upgradeType: 'fish', upgradeCostAmount: 3 })).status, 500);
    } finally {
        await post('__sim/scenario', { name: 'default' });
    }
});
