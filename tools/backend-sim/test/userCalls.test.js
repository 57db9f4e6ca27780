'use strict';

// The emulator's user, cosmetic, shop-bonus and video paths: each needs a session, keeps its
// state per player and refuses bad bodies with the codes the client sees.

const { test } = require('node:test');
const assert = require('node:assert/strict');
const { useSim } = require('./harness');

const sim = useSim();
const { post } = sim;

function player(deviceId = 'd-1') {
    return sim.player(deviceId);
}

test('every path needs a session', async () => {
    await post('__sim/reset', {});
    for (const p of ['user/setNewsletter', 'user/uploadAvatar', 'users/avatar-data/get',
        'competitions2/getAvatarData', 'cosmetic-items/get', 'cosmetic-items/buy',
        'cosmetic-items/activate', 'bonuses/triggerDailyShopBonus', 'fresh-desk/setRecoveryId',
        'video/bookable', 'video/book', 'video/bookRandom', 'video/rewardList']) {
        const refused = await post(p, { deviceId: 'd', sessionId: 's-unknown' });
        assert.deepEqual([refused.status, refused.errors[0].code], [403, 6], p);
    }
});

test('profile calls change what later answers carry', async () => {
    await post('__sim/reset', {});
    const { call, user } = await player();
    assert.equal(user.newsletter, 0);
    const on = await call('user/setNewsletter', { newsletter: '1' });
    assert.equal(on.user.newsletter, 1);
    assert.equal((await call('user/setNewsletter', { newsletter: true })).status, 400);
    const upload = await call('user/uploadAvatar', { imageName: 'usercapture.jpg', imageBase64: 'aGVsbG8=' });
    assert.match(upload.userAvatars.upload.big, /^\/avatars\/upload\/u-.*_big\.jpg$/);
    assert.equal((await call('user/uploadAvatar', { imageName: 'x.jpg', imageBase64: 'not base64!' })).status, 400);
    assert.equal(user.freshDeskRecoveryId, '');
    assert.equal((await call('fresh-desk/setRecoveryId', { recoveryId: 'fc-1' })).status, 200);
    assert.equal((await call('fresh-desk/setRecoveryId', {})).status, 400);
    assert.equal((await call('heartbeat', {})).user.freshDeskRecoveryId, 'fc-1');
});

test('avatar data lists known players, an empty result as an empty array', async () => {
    await post('__sim/reset', {});
    const ada = await player('d-1');
    const bo = await player('d-2');
    const both = await ada.call('users/avatar-data/get', { userIds: [ada.user.id, bo.user.id, 'u-unknown'] });
    assert.deepEqual(Object.keys(both.avatarData), [ada.user.id, bo.user.id]);
    assert.equal(both.avatarData[bo.user.id]._id, bo.user.id);
    assert.deepEqual(both.avatarData[bo.user.id].cosmetics, [{ itemSlug: 'hat-cowboy', group: 2, status: 'active' }]);
    assert.deepEqual((await ada.call('users/avatar-data/get', { userIds: ['u-unknown'] })).avatarData, []);
    const competition = await ada.call('competitions2/getAvatarData', { userIds: `${bo.user.id} u-unknown` });
    assert.deepEqual(Object.keys(competition.getAvatarData.data), [bo.user.id]);
});

test('the avatar every player and winner row names is a picture of the web host', async () => {
    await post('__sim/reset', {});
    const ada = await player('d-1');
    const named = (await ada.call('users/avatar-data/get', { userIds: [ada.user.id] })).avatarData[ada.user.id].avatarUrl;
    for (const p of [named, '/avatars/default/0.png', '/avatars/default/11.png']) {
        const picture = await sim.get(p.slice(1));
        assert.equal(picture.httpStatus, 200, p);
        assert.equal(picture.bytes.subarray(1, 4).toString(), 'PNG', p);
    }
    assert.equal((await sim.get('avatars/default/12.png')).httpStatus, 404);
});

test('cosmetic items are bought with jokers and equipped one per group', async () => {
    await post('__sim/reset', {});
    const { call, user } = await player();
    const start = await call('cosmetic-items/get');
    assert.deepEqual(start.cosmeticsActive.map((i) => i.itemSlug), ['hat-cowboy']);
    const neon = start.cosmeticsCatalog.find((i) => i.itemSlug === 'frame-neon');
    assert.deepEqual(neon.shop, { jokerPrice: 10 });
    assert.ok(!('shop' in start.cosmeticsCatalog.find((i) => i.itemSlug === 'hat-cowboy')));
    assert.ok(!start.cosmeticsCatalog.some((i) => i.itemSlug === 'frame-champion'));

    assert.equal((await call('cosmetic-items/buy', { itemSlugs: ['hat-crown'] })).errors[0].code, 303);
    const bought = await call('cosmetic-items/buy', { itemSlugs: ['frame-neon'] });
    assert.ok(bought.cosmeticsUser.some((i) => i.itemSlug === 'frame-neon'));
    assert.equal((await call('heartbeat')).user.rudevavJoker, user.rudevavJoker - 10);
    assert.equal((await call('cosmetic-items/buy', { itemSlugs: ['frame-neon'] })).errors[0].code, 302);
    assert.equal((await call('cosmetic-items/buy', { itemSlugs: ['frame-champion'] })).errors[0].code, 301);

    const worn = await call('cosmetic-items/activate', { itemSlugs: ['frame-neon', 'hat-crown'] });
    assert.deepEqual(worn.cosmeticsActive, [{ itemSlug: 'frame-neon', group: 4, status: 'active' }]);
    assert.equal((await call('cosmetic-items/activate', { itemSlugs: 'frame-neon' })).status, 400);
    const bare = await call('cosmetic-items/activate', { itemSlugs: [] });
    assert.deepEqual(bare.cosmeticsActive, []);
    assert.deepEqual((await call('cosmetic-items/get')).cosmeticsActive, []);
});

test('cosmetics-buy-fails answers buying and equipping with HTTP 500, the catalogue normally', async () => {
    await post('__sim/reset', {});
    const { call } = await player();
    await sim.exchange('__sim/scenario', { name: 'cosmetics-buy-fails' });
    for (const p of ['cosmetic-items/buy', 'cosmetic-items/activate']) {
        const answer = await sim.exchange(p, { deviceId: 'd', itemSlugs: ['frame-neon'] });
        assert.equal(answer.httpStatus, 500, p);
    }
    assert.equal((await call('cosmetic-items/get')).cosmeticsActive.length, 1);
    await sim.exchange('__sim/scenario', { name: 'default' });
});

test('every catalogue item has a content pack with its object and a sprite', async () => {
    const fs = require('node:fs');
    const path = require('node:path');
    const { CATALOG } = require('../lib/cosmetics');
    const { buildCdnContent, SOURCE_ROOT } = require('../lib/cdnContent');
    const { files } = buildCdnContent();
    for (const { itemSlug } of CATALOG) {
        assert.ok(files.has(`/cdn/app_production/dlc/1-0-0//avatar-cosmetics/${itemSlug}`), itemSlug);
        const source = path.join(SOURCE_ROOT, 'dlc', `avatar-cosmetics-${itemSlug}`, 'pack.json');
        const types = JSON.parse(fs.readFileSync(source, 'utf8')).entries.map((e) => [e.address, e.type]);
        assert.deepEqual(types, [
            [`avatar-cosmetics/${itemSlug}/cosmetic`, 'ObjectTemplate'],
            [`avatar-cosmetics/${itemSlug}/sprite`, 'Sprite'],
        ]);
    }
});

test('the daily shop bonus books once and raises the balance', async () => {
    await post('__sim/reset', {});
    const { call, user } = await player();
    const booked = await call('bonuses/triggerDailyShopBonus');
    assert.deepEqual(booked.bonus.bonuses, { nextStepAmountOverall: 2500, nextBook: 86400 });
    assert.equal(booked.bonus.balance, user.wallet.chips + 2500);
    assert.equal((await call('bonuses/triggerDailyShopBonus')).errors[0].code, 330);
});

test('videos: bookable, a cool-down after each, weighted rewards', async () => {
    await post('__sim/reset', {});
    const { call } = await player();
    assert.deepEqual((await call('video/bookable')).video, { video: true, nextVideo: 0 });
    const list = (await call('video/rewardList')).data;
    assert.ok(Math.abs(list.reduce((sum, r) => sum + r.chance, 0) - 1) < 1e-9);
    assert.ok(list.every((r) => typeof r.weight === 'number' && typeof r.type === 'string'));
    assert.equal((await call('video/bookRandom', { provider: 'other' })).status, 400);
    const drawn = await call('video/bookRandom', { provider: 'rewarded-video' });
    assert.equal(drawn.status, 200);
    assert.equal(drawn.video.otherRewards.length, list.length - 1);
    assert.ok(!('weight' in drawn.video.reward));
    const waiting = (await call('video/bookable')).video;
    assert.equal(waiting.video, false);
    assert.ok(waiting.nextVideo > 290 && waiting.nextVideo <= 300);
    assert.equal((await call('video/book')).errors[0].code, 340);
});

test('the video-limited scenario refuses every video for 91 s', async () => {
    await post('__sim/reset', {});
    await post('__sim/scenario', { name: 'video-limited' });
    const { call } = await player('d-vl');
    assert.deepEqual((await call('video/bookable')).video, { video: false, nextVideo: 91 });
    assert.equal((await call('video/rewardList')).data.length, 5);
    await post('__sim/scenario', { name: 'default' });
});
