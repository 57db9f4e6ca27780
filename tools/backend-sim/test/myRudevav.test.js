'use strict';

const test = require('node:test');
const assert = require('node:assert');
const myRudevav = require('../lib/myRudevav');

test('a draw spins six numbers, then answers Collectable without a spin and pays once', () => {
    const player = { chips: 0 };
    assert.strictEqual(myRudevav.init(player).Status, 0);
    const spun = [];
    for (let i = 0; i < 6; ++i) {
        const data = myRudevav.spin(player);
        assert.strictEqual(data.Status, 1);
        spun.push(data.DrawCurrentNumber);
    }
    assert.deepStrictEqual(spun.filter((n) => [3, 17, 42].includes(n)), [3, 17]);
    const last = myRudevav.spin(player);
    assert.strictEqual(last.Status, 2);
    assert.strictEqual(last.DrawCurrentNumber, null);
    assert.strictEqual(last.DrawPrizes.findIndex((p) => p.Current), 1);
    assert.ok(myRudevav.collect(player, 'solatium').error);
    const paid = myRudevav.collect(player, 'chips');
    assert.strictEqual(player.chips, paid.amount);
    assert.deepStrictEqual(myRudevav.getData(myRudevav.rudevavOf(player)).NumbersCollected, []);
    assert.ok(myRudevav.collect(player, 'chips').error);
});
