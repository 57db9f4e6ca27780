'use strict';

// The emulator's shop pictures: every picture the shop answer names is on the CDN, listed in
// cv.json, with a German variant, answered to GET and HEAD; the scenario
// "shop-pictures-missing" takes them all away.

const { test } = require('node:test');
const assert = require('node:assert/strict');
const { useSim } = require('./harness');

const sim = useSim();
const { post, get } = sim;

const PNG_SIGNATURE = Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]);

// The picture paths the cards of the shop answer load, without and with "_de".
function picturePaths(shop) {
    const items = [...shop.hotdeals, ...shop.chips, ...shop.jokers, ...shop.spins];
    const paths = [];
    for (const item of items) {
        assert.ok(item.bgSlug && item.iconSlug, `${item.itemSlug} names its pictures`);
        for (const suffix of ['', '_de']) {
            paths.push(`shop-tiles/backgrounds/${item.bgSlug}/${item.view}/${item.bgSlug}${suffix}.png`);
            paths.push(`shop-tiles/icons/${item.iconSlug}/${item.iconSlug}${suffix}.png`);
        }
    }
    return [...new Set(paths)];
}

async function head(p) {
    const res = await fetch(`${sim.base()}/${p}`, { method: 'HEAD' });
    return res.status;
}

test('every card picture of the shop answer is served, versioned, to GET and HEAD', async () => {
    await post('__sim/reset', {});
    await post('__sim/scenario', { name: 'default' });
    const { call } = await sim.player('d-shop-pictures');
    const paths = picturePaths(await call('shop/v2/initData'));
    const cv = JSON.parse((await get('cdn/app_production/cv.json')).bytes.toString('utf8'));
    for (const p of paths) {
        assert.ok(cv[`cdn/app_production/${p}`], `${p} is in cv.json`);
        const answer = await get(`cdn/app_production/${p}`);
        assert.equal(answer.httpStatus, 200, p);
        assert.deepEqual(answer.bytes.subarray(0, 8), PNG_SIGNATURE, p);
        assert.equal(await head(`cdn/app_production/${p}`), 200, p);
    }
    assert.equal(await head('cdn/app_production/shop-tiles/backgrounds/gold/2/gold_fr.png'), 404, 'only German is localised');
});

test('with shop-pictures-missing every card picture answers 404, the rest of the CDN stays', async () => {
    await post('__sim/reset', {});
    const { call } = await sim.player('d-shop-missing');
    const paths = picturePaths(await call('shop/v2/initData'));
    await post('__sim/scenario', { name: 'shop-pictures-missing' });
    try {
        for (const p of paths) {
            assert.equal((await get(`cdn/app_production/${p}`)).httpStatus, 404, p);
            assert.equal(await head(`cdn/app_production/${p}`), 404, p);
        }
        assert.equal((await get('cdn/app_production/cv.json')).httpStatus, 200);
    } finally {
        await post('__sim/scenario', { name: 'default' });
    }
});
