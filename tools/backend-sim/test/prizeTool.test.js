'use strict';

// The prize tool: no open prize, a chips prize given by the control with its push and taken,
// a physical prize whose incomplete form answers 610 with the missing names.

const { test } = require('node:test');
const assert = require('node:assert/strict');
const { useSim } = require('./harness');
const { PRIZES } = require('../lib/prizeTool');

const sim = useSim();
const { post } = sim;

test('a chips prize is open after the control and taken once', async () => {
    await post('__sim/reset', {});
    const { call, user } = await sim.player('d-pt-1');
    assert.equal((await call('prizetool/open')).open, null);
    assert.equal((await post('__sim/prize', { kind: 'coins' })).status, 400);
    const given = (await post('__sim/prize', { kind: 'chips' })).r;
    const open = (await call('prizetool/open')).open;
    assert.deepEqual(open, given.open);
    assert.equal(open.prizeSlug, PRIZES.chips.prizeSlug);
    const taken = await call('prizetool/chips', { id: open.id });
    assert.equal(taken.close, true);
    assert.equal(taken.user.wallet.chips, user.wallet.chips + PRIZES.chips.altChips);
    assert.equal((await call('prizetool/chips', { id: open.id })).status, 400);
    assert.equal((await call('prizetool/open')).open, null);
});

test('a physical prize needs the whole address', async () => {
    await post('__sim/reset', {});
    const { call } = await sim.player('d-pt-2');
    await post('__sim/prize', { kind: 'physical' });
    const { id } = (await call('prizetool/open')).open;
    const partial = await call('prizetool/update', { id, firstName: 'Ann', lastName: 'Lee' });
    assert.equal(partial.errors[0].code, 610);
    assert.deepEqual(partial.missing, ['email', 'street', 'streetNumber', 'city', 'postalCode', 'birthDay', 'birthMonth', 'birthYear']);
    const whole = await call('prizetool/update', {
        id, firstName: 'Ann', lastName: 'Lee', email: 'ann@example.org', street: 'Main Street', streetNumber: '12a',
        city: 'Berlin', postalCode: '10115', birthDay: 29, birthMonth: 2, birthYear: 2000,
    });
    assert.equal(whole.update, true);
    assert.equal((await call('prizetool/open')).open, null);
});
