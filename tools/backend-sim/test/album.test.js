'use strict';

// The card album: a new player's books, found cards and quick win; collect, view, booster
// purchase (own prices), opening and collecting a pack, the card extension, the quick win's
// draw and collect; the push control and the "album-collect-fails" scenario.

const { test } = require('node:test');
const assert = require('node:assert/strict');
const { useSim } = require('./harness');

const sim = useSim();
const { post } = sim;

async function fresh() {
    await post('__sim/reset', {});
    await post('__sim/scenario', { name: 'default' });
}

test('a new player has three books, three found cards and one pre-open quick win', async () => {
    await fresh();
    const { call } = await sim.player('d-album');
    const { data } = await call('symbols/user/status', {});
    assert.equal(data.collectableMaxAmount, 10);
    assert.deepEqual(data.collectableCards.map((c) => [c.slug, c.isNew, c.isHighBetSize]),
        [['book-of-vantaro', true, false], ['golden-bell', false, true], ['wild-joker', false, false]]);
    assert.deepEqual(data.collectableQuickWins.map((w) => w.status), ['pre-open']);
    assert.deepEqual([data.quickWinAmount, data.quickWinProgress, data.boosterPackAmount], [1, 40, 0]);
    const { books } = (await call('symbols/user/books/overview', {})).data;
    assert.deepEqual(books.map((b) => b.status), [1, 0, 2]);
    assert.equal(books[0].boosterPackOfferSlug, undefined);
    assert.equal(books[2].boosterPackOfferSlug, 'album-old-times-booster');
    const detail = (await call('symbols/user/book/detail', { bookSlug: books[0].slug })).data;
    assert.deepEqual(detail.bookChapters.map((c) => [c.theme, c.cards.length]), [[0, 6], [1, 9], [2, 7]]);
    assert.equal((await call('symbols/user/book/detail', { bookSlug: 'nope' })).errors[0].code, 400);
});

test('collecting puts the cards in the book and opens the quick win for a draw', async () => {
    await fresh();
    const { call } = await sim.player('d-album2');
    const after = (await call('symbols/user/cards/collect', {})).data;
    assert.deepEqual(after.collectableCards, []);
    assert.deepEqual(after.collectableQuickWins.map((w) => w.status), ['Open']);
    const detail = (await call('symbols/user/book/detail', { bookSlug: 'album-active' })).data;
    const first = detail.bookChapters[0].cards[0];
    assert.deepEqual([first.isCollected, first.isNew], [true, true]);
    const viewed = (await call('symbols/user/cards/view', { bookSlug: 'album-active', userCardIds: [first.userCard] })).data;
    assert.equal(viewed.bookChapters[0].cards[0].isNew, false);
    assert.equal((await call('symbols/quick-win/init', {})).data.RewardOptions.length, 6);
    const drawn = (await call('symbols/quick-win/draw', {})).data;
    assert.deepEqual(drawn.QuickWins.Wins.map((w) => w.status), ['Collectable']);
    const collected = (await call('symbols/quick-win/collect', {})).data;
    assert.deepEqual([collected.QuickWins.Wins.length, collected.CollectedWin.status], [0, 'Collected']);
    assert.equal((await call('symbols/quick-win/draw', {})).errors[0].code, 400);
});

test('a booster pack costs the emulator\'s price, opens and collects', async () => {
    await fresh();
    const { call } = await sim.player('d-album3');
    const offer = (await call('symbols/user/book/booster-pack', { bookSlug: 'album-active' })).data.boosterPack;
    assert.deepEqual(offer.pricePoints.map((p) => [p.JokerAmount, p.JokerAmountWas]), [[10, 15], [25, 45]]);
    const wrong = await call('symbols/user/booster-pack/buy', { bookTheme: 'vantaro', packageAmount: 1, jokerPrice: 9 });
    assert.equal(wrong.errors[0].message, 'Wrong price');
    const bought = (await call('symbols/user/booster-pack/buy', { bookTheme: 'vantaro', packageAmount: 1, jokerPrice: 10 })).data;
    assert.equal(bought.boosterPackAmount, 1);
    const id = bought.boosterPackCurrent.id;
    const opened = (await call('symbols/user/booster-pack/open', { boosterPackId: id })).data;
    assert.deepEqual([opened.boosterPackCurrent.status, opened.boosterPackCurrent.cards.length], [1, 5]);
    const done = (await call('symbols/user/booster-pack/collect', { boosterPackId: id })).data;
    assert.deepEqual([done.boosterPackAmount, done.boosterPackCurrent], [0, null]);
    const poor = await call('symbols/user/booster-pack/buy', { bookTheme: 'vantaro', packageAmount: 3, jokerPrice: 25 });
    assert.equal(poor.errors[0].message, 'Not enough jokers');
});

test('the card extension is rented once; chapters and books collect only when complete', async () => {
    await fresh();
    const { call } = await sim.player('d-album4');
    const rented = (await call('symbols/user/card-extension/buy', {})).data.cardExtension;
    assert.equal(rented.active, true);
    assert.ok(rented.end > Date.now() / 1000);
    assert.equal((await call('symbols/user/card-extension/buy', {})).errors[0].code, 400);
    assert.equal((await call('symbols/user/chapter/collect', { userChapter: 201 })).errors[0].code, 400);
    assert.equal((await call('symbols/user/book/collect', { bookSlug: 'album-active' })).errors[0].code, 400);
    const race = (await call('symbols/user/book/leaderboard', { bookSlug: 'album-active' })).data;
    assert.deepEqual(race.leaderboards.map((d) => [d.cluster, d.ranking.length, d.isUserCluster, d.user]),
        [['bronze', 3, false, null], ['silver', 4, true, null], ['gold', 5, false, null]]);
    const racers = race.leaderboards.flatMap((d) => d.ranking.map((r) => r.userId));
    const avatars = await call('users/avatar-data/get', { userIds: racers });
    assert.equal(avatars.status, 200, 'the racers are players the avatar call knows');
    assert.deepEqual((await call('symbols/user/book/leaderboard', { bookSlug: 'album-active' })).data.leaderboards
        .flatMap((d) => d.ranking.map((r) => r.userId)), racers, 'the race stays');
});

test('a won pack waits to be opened; album-booster-open-fails fails its open only', async () => {
    await fresh();
    const { call, user } = await sim.player('d-album6');
    await call('symbols/user/status', {});
    await post('__sim/album', { event: 'booster-pack-update', userId: user.id });
    const pack = (await call('symbols/user/status', {})).data.boosterPackCurrent;
    assert.equal(pack.status, 0);
    await post('__sim/scenario', { name: 'album-booster-open-fails' });
    assert.equal((await call('symbols/user/booster-pack/open', { boosterPackId: pack.id })).status, 500);
    const other = await sim.player('d-album7');
    assert.equal((await other.call('symbols/user/status', {})).data.boosterPackCurrent.status, 0, 'a new player has won a pack');
    await post('__sim/scenario', { name: 'album-overview-fails' });
    assert.equal((await call('symbols/user/books/overview', {})).status, 500);
});

test('the push control names its event; album-collect-fails fails the collect only', async () => {
    await fresh();
    const { call, user } = await sim.player('d-album5');
    await call('symbols/user/status', {});
    for (const event of ['card-update', 'quickwin-update', 'booster-pack-update', 'quickwin-alternative']) {
        const { r } = await post('__sim/album', { event, userId: user.id });
        assert.equal(r.userId, user.id, event);
    }
    assert.notEqual((await post('__sim/album', { event: 'nope', userId: user.id })).status, 200);
    await post('__sim/scenario', { name: 'album-collect-fails' });
    assert.equal((await call('symbols/user/cards/collect', {})).status, 500);
    assert.equal((await call('symbols/user/status', {})).data.collectableCards.length, 3);
});
