'use strict';

// Native offers and bail-outs: the controls push them to the newest player, the impression and
// the collect answer (the collect credits once), a trigger of a known offer pushes it, and the
// scenarios push on connect in place of the example broadcast and fail the collect.

const { test } = require('node:test');
const assert = require('node:assert/strict');
const { useSim, waitFor } = require('./harness');

const sim = useSim(['--example-broadcast-ms', '200']);
const { post, connect } = sim;

function pushed(messages, type) {
    return messages.filter((m) => m.type === type);
}

test('each offer template pushes its offer to the newest player', async () => {
    await post('__sim/reset', {});
    const { user } = await sim.player('d-offer-1');
    const { socket, messages } = await connect(user.id);
    try {
        const cases = [
            ['single', 'default-single', 1],
            ['double', 'default-double', 2],
            ['cards', 'multi-cards', 2],
            ['broken', 'default-double', 3],
        ];
        for (const [template, slug, count] of cases) {
            const sent = await post('__sim/offer', { template });
            assert.equal(sent.r.delivered, 1, template);
            assert.equal(sent.r.userId, user.id);
            await waitFor(() => pushed(messages, 'offer').some((m) => m.payload.templateSlug === slug &&
                m.payload.pricePoints.length === count));
        }
        const offer = pushed(messages, 'offer')[0];
        assert.deepEqual([offer.s, offer.target], ['suite', 'user']);
        assert.equal(offer.payload.offerName, 'event-booster-2');
        assert.equal(offer.payload.pricePoints[0].priceMobile, 99);
        assert.equal((await post('__sim/offer', { template: 'huge' })).status, 400);
    } finally {
        socket.close();
    }
});

test('an impression needs an offer id; a known trigger slug pushes its offer', async () => {
    await post('__sim/reset', {});
    const { call, user } = await sim.player('d-offer-2');
    const { socket, messages } = await connect(user.id);
    try {
        assert.equal((await call('offers/impression', { offerId: 'event-booster-2-set' })).status, 200);
        assert.equal((await call('offers/impression', {})).status, 400);
        assert.equal((await call('offers/trigger', { slug: 'unknown', globalDelay: false })).status, 200);
        assert.equal((await call('offers/trigger', { slug: 'multi-booster', globalDelay: false })).status, 200);
        await waitFor(() => pushed(messages, 'offer').length === 1);
        assert.equal(pushed(messages, 'offer')[0].payload.offerName, 'multi-booster');
    } finally {
        socket.close();
    }
});

test('a pushed bail-out is collected once', async () => {
    await post('__sim/reset', {});
    const { call, user } = await sim.player('d-bailout-1');
    const { socket, messages } = await connect(user.id);
    try {
        assert.equal((await call('bailout2/collect')).status, 400, 'nothing pushed yet');
        const sent = await post('__sim/bailout', { step: 1 });
        assert.equal(sent.r.delivered, 1);
        await waitFor(() => pushed(messages, 'bailout2').length === 1);
        const { payload } = pushed(messages, 'bailout2')[0];
        assert.equal(payload.step, 1);
        assert.equal(payload.offer.pricePoints[0].priceMobile, 99);
        assert.equal((await call('bailout2/collect')).status, 200);
        assert.equal((await call('heartbeat')).user.wallet.chips, user.wallet.chips + payload.chips);
        assert.equal((await call('bailout2/collect')).status, 400, 'twice');
        assert.equal((await post('__sim/bailout', { step: 'three' })).status, 400);
        assert.equal((await post('__sim/bailout', { step: 7 })).r.bailout.step, 7, 'sent as asked');
    } finally {
        socket.close();
    }
});

test('the scenarios push on connect instead of the example broadcast; the collect can fail', async () => {
    await post('__sim/reset', {});
    for (const [scenario, type] of [['native-offer', 'offer'], ['bailout-collect-fails', 'bailout2']]) {
        assert.equal((await post('__sim/scenario', { name: scenario })).status, 200);
        const { call, user } = await sim.player(`d-scenario-${type}`);
        const { socket, messages } = await connect(user.id);
        try {
            await waitFor(() => pushed(messages, type).length === 1, 8000);
            assert.equal(messages.filter((m) => m.target === 'broadcast').length, 0, scenario);
            if (type === 'bailout2') {
                assert.equal((await call('bailout2/collect')).status, 500);
            }
        } finally {
            socket.close();
        }
    }
    await post('__sim/scenario', { name: 'default' });
});
