'use strict';

// What a default client start-up downloads: the content versions, the skin content catalogue
// with its base pack, the content-pack catalogue with its pack, the texts, the games, and the
// main socket the heartbeat names. Every file the versions list names is served and carries
// that version; the packs are zips whose entries inflate to their recorded checksums.

const { test } = require('node:test');
const assert = require('node:assert/strict');
const crypto = require('node:crypto');
const { io } = require('socket.io-client');
const { crc32 } = require('../lib/zip');
const { useSim, unzip } = require('./harness');

const sim = useSim();
const { post, get } = sim;

const version = (bytes) => crypto.createHash('sha256').update(bytes).digest('hex').slice(0, 12);

test('the checksum of zip entries is the standard CRC-32', () => {
    assert.equal(crc32(Buffer.from('123456789')), 0xcbf43926);
});

test('init names this CDN and the checksum of a versions list that covers every file it lists', async () => {
    const init = await post('init', { locale: 'en_GB', type: 'android', version: '1.0.0', store: 'en' });
    assert.equal(init.status, 200);
    assert.equal(init.cv.cdn, `${new URL(sim.base()).host}/cdn`);
    assert.deepEqual(init.config.unityRemoteSettings.languages, ['en_GB', 'de_DE']);
    assert.deepEqual(init.config.unityRemoteSettings.lobby, { layout: 'horizontal', categoryBlacklist: ['highroller'] });

    const list = await get(`cdn/app_production/cv.json?__cv=${init.cv.checksum}`);
    assert.equal(list.httpStatus, 200);
    assert.equal(version(list.bytes), init.cv.checksum);
    const versions = JSON.parse(list.bytes);
    for (const key of [
        'cdn/app_production/dlc/Catalog.json',
        'cdn/app_production/dlc/1-0-0/Android/lobby-welcome',
        'cdn/content/catalog.json',
        'cdn/content/catalog.hash',
        'cdn/content/packs/default-base.zip',
    ]) {
        assert.ok(key in versions, key);
    }
    for (const [key, v] of Object.entries(versions)) {
        const file = await get(`${key}?__cv=${v}`);
        assert.equal(file.httpStatus, 200, key);
        assert.equal(version(file.bytes), v, key);
    }
});

test('the skin catalogue lists the base pack with its size and hash, and every entry is in it', async () => {
    const catalog = JSON.parse((await get('cdn/content/catalog.json')).bytes);
    const hash = (await get('cdn/content/catalog.hash')).bytes.toString().trim();
    assert.equal(hash, version((await get('cdn/content/catalog.json')).bytes));
    const base = catalog.entries.filter((e) => e.labels.includes('default') && e.labels.includes('base'));
    assert.deepEqual([...new Set(base.map((e) => e.type))].sort(), ['AudioClip', 'Json', 'Sprite', 'Text']);
    const flags = base.filter((e) => e.address.startsWith('profile/v2/images/pop-up/flags/'));
    assert.ok(['other', 'de', 'gb'].every((f) => flags.some((e) => e.address.endsWith(`/${f}`))));
    for (const pack of catalog.packs) {
        const bytes = (await get(`cdn/content/${pack.url}`)).bytes;
        assert.deepEqual([bytes.length, version(bytes)], [pack.size, pack.hash]);
        const files = unzip(bytes);
        for (const entry of catalog.entries.filter((e) => e.pack === pack.name)) {
            assert.ok(files.has(entry.file), entry.file);
        }
    }
    const files = unzip((await get('cdn/content/packs/default-base.zip')).bytes);
    assert.equal(files.get('texts/welcome.txt').toString(), 'Welcome to Vantaro Casino!\n');
    assert.deepEqual([...files.get('sprites/logo.png').subarray(1, 4)], [...Buffer.from('PNG')]);
    assert.equal(files.get('sprites/logo.png').readUInt32BE(16), 8);
    assert.doesNotThrow(() => JSON.parse(files.get('data/lobby-layout.json')));
});

test('the content-pack catalogue has a build for 1.0.0 on every platform, each with its manifest', async () => {
    const { bundles } = JSON.parse((await get('cdn/app_production/dlc/Catalog.json')).bytes);
    const v100 = [{ version: '1.0.0', revision: 1 }];
    assert.deepEqual(bundles.map((b) => [b.address, b.versions]), [
        ['avatar-cosmetics/effect-sparkle', v100],
        ['avatar-cosmetics/frame-champion', v100],
        ['avatar-cosmetics/frame-gold', v100],
        ['avatar-cosmetics/frame-neon', v100],
        ['avatar-cosmetics/hat-cowboy', v100],
        ['avatar-cosmetics/hat-crown', v100],
        ['lobby-welcome', v100],
        ['nativeoffers/default-double_big-win', v100],
        ['nativeoffers/default-single_big-win', v100],
        ['nativeoffers/offer-cards/big-win/bronze', v100],
        ['nativeoffers/offer-cards/big-win/gold', v100],
        ['nativeoffers/offer-cards/big-win/silver', v100],
        ['rudevavjourney/desert-run', v100],
        ['rudevavjourney/forest-trail', v100],
        ['rudevavjourney/ocean-voyage', v100],
    ]);
    // '' is the folder a development run asks for: it has no platform folder.
    for (const platform of ['Android', 'iOS', 'WSAPlayer', '']) {
        const pack = await get(`cdn/app_production/dlc/1-0-0/${platform}/lobby-welcome`);
        assert.equal(pack.httpStatus, 200, platform);
        const files = unzip(pack.bytes);
        const manifest = JSON.parse(files.get('manifest.json'));
        assert.equal(manifest.name, 'lobby-welcome');
        for (const entry of manifest.entries) {
            assert.ok(files.has(entry.file), entry.file);
        }
    }
    assert.equal((await get('cdn/app_production/dlc/1-1-0/Android/lobby-welcome')).httpStatus, 404);
});

test('the equipped hat has a content pack at its address whose template names a builder and holds its sprite', async () => {
    const pack = await get('cdn/app_production/dlc/1-0-0/Android/avatar-cosmetics/hat-cowboy');
    assert.equal(pack.httpStatus, 200);
    const manifest = JSON.parse(unzip(pack.bytes).get('manifest.json'));
    assert.equal(manifest.name, 'avatar-cosmetics/hat-cowboy');
    assert.deepEqual(manifest.entries.map((e) => [e.type, e.builder ?? e.file]),
        [['ObjectTemplate', 'avatar-cosmetics/templates/hat'], ['Sprite', 'sprites/sprite.png']]);
});

test('every offer template pack holds one "offer_prefab" naming a compiled-in builder', async () => {
    const packs = [
        ['nativeoffers/default-single_big-win', 'nativeoffers/templates/single'],
        ['nativeoffers/default-double_big-win', 'nativeoffers/templates/double'],
        ['nativeoffers/offer-cards/big-win/bronze', 'nativeoffers/templates/card'],
        ['nativeoffers/offer-cards/big-win/gold', 'nativeoffers/templates/card'],
    ];
    for (const [address, builder] of packs) {
        const pack = await get(`cdn/app_production/dlc/1-0-0//${address}`);
        assert.equal(pack.httpStatus, 200, address);
        const manifest = JSON.parse(unzip(pack.bytes).get('manifest.json'));
        assert.deepEqual(manifest.entries.map((e) => [e.address, e.type, e.builder]),
            [[`${address}/offer_prefab`, 'ObjectTemplate', builder]], address);
    }
});

test('every text the mapping names has a translation in both languages', async () => {
    const mapping = (await get('static/localization/textmapping2.ini')).bytes.toString();
    const ids = [...mapping.matchAll(/^\s*[^;[\s][^=]*=\s*(.*?)\s*$/gm)].map((m) => m[1]);
    assert.ok(ids.includes('We are currently improving the game for you. Please come back soon!'));
    for (const locale of ['en_GB', 'de_DE']) {
        const po = (await get(`static/localization/${locale}/default.po`)).bytes.toString();
        const known = new Set([...po.matchAll(/^msgid "(.*)"$/gm)].map((m) => m[1]));
        const missing = ids.filter((id) => !known.has(id));
        // The one slug left untranslated on purpose: the client's fallback path reads it.
        assert.deepEqual(missing, ['Not in any catalogue'], locale);
    }
});

test('a signed-up player gets the games, the clusters and a heartbeat naming the socket to connect', async () => {
    const { call, user } = await sim.player('d-start');
    assert.ok((await call('games/getAllGames')).getAllGames.length > 0);
    assert.ok((await call('games/lobbyClusters')).lobbyClusters.top.length > 0);
    const { casinoSocket } = (await call('heartbeat')).socketConfigs;
    const url = `${casinoSocket.ssl ? 'wss' : 'ws'}://${casinoSocket.host}:${casinoSocket.port}`;
    const socket = io(url, { path: '/socket.io/', transports: ['websocket'], query: { userId: user.id }, reconnection: false });
    await new Promise((resolve, reject) => {
        socket.once('connect', resolve);
        socket.once('connect_error', reject);
    });
    const clients = JSON.parse((await get('__sim/clients')).bytes);
    socket.close();
    assert.deepEqual(clients.map((c) => c.userId), [user.id]);
});
