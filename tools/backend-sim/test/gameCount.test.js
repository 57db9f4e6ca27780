'use strict';

// A longer catalogue (--games N): the listed games first, then generated slots, each in the
// catalogue, in "all" and one category, with its artwork versioned in cv.json; the player can
// open one.

const { test } = require('node:test');
const assert = require('node:assert/strict');
const { useSim } = require('./harness');
const { GAMES, LISTED_GAMES } = require('../lib/games');
const { ARTWORK } = require('../lib/cdnContent');
const { parseArgs } = require('../lib/args');

const TOTAL = 40;
const sim = useSim(['--games', String(TOTAL)]);

test('the catalogue holds N games, the listed ones first, each once in "all"', async () => {
    const { call } = await sim.player('d-game-count');
    const games = (await call('games/getAllGames')).getAllGames;
    assert.equal(games.length, TOTAL);
    const listed = GAMES.filter((g) => !g.scenarioOnly).map((g) => g.slug);
    assert.deepEqual(games.slice(0, LISTED_GAMES).map((g) => g.slug), listed);
    assert.equal(new Set(games.map((g) => g.id)).size, TOTAL);
    assert.equal(new Set(games.map((g) => g.slug)).size, TOTAL);

    const clusters = (await call('games/lobbyClusters')).lobbyClusters;
    assert.deepEqual(clusters.all, games.map((g) => g.slug));
    const filler = games[games.length - 1];
    assert.deepEqual(filler.rudevavs, []);
    assert.ok(clusters[filler.categories[0]].includes(filler.slug));
    const inCategories = Object.entries(clusters).filter(([name]) => name !== 'all').flatMap(([, slugs]) => slugs);
    assert.ok(games.slice(LISTED_GAMES).every((g) => inCategories.filter((s) => s === g.slug).length === 1));

    const session = (await call('play', { gameId: filler.id })).gameSession;
    assert.equal(session.gameId, filler.id);
});

test('a generated game\'s artwork is served and versioned in cv.json', async () => {
    const cv = JSON.parse((await sim.get('cdn/app_production/cv.json')).bytes);
    for (const file of Object.keys(ARTWORK)) {
        const path = `cdn/app_production/games-live/slot-${String(TOTAL - LISTED_GAMES).padStart(4, '0')}/${file}`;
        assert.equal(typeof cv[path], 'string', path);
        assert.equal((await sim.get(path)).httpStatus, 200, path);
    }
});

test('--games refuses fewer games than the listed ones', () => {
    assert.throws(() => parseArgs(['--games', String(LISTED_GAMES - 1)]), /--games must be between/);
    assert.equal(parseArgs(['--games', String(LISTED_GAMES)]).games, LISTED_GAMES);
});
