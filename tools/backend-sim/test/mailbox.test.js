'use strict';

// The mailbox: a new player's messages, read, collect and delete with their socket
// confirmations, the logged acknowledgement, the control endpoint /__sim/mailbox on both
// channels and the "mailbox-fails" scenario.

const { test } = require('node:test');
const assert = require('node:assert/strict');
const { useSim, waitFor } = require('./harness');

const sim = useSim();
const { post, exchange } = sim;

const mailboxPushes = (messages, target) =>
    messages.filter((m) => m.type === 'mailbox' && m.target === target).map((m) => m.payload);

async function fresh(scenario = 'default') {
    await post('__sim/reset', {});
    await post('__sim/scenario', { name: scenario });
}

test('a new player gets four messages with text maps and parameters as a JSON text', async () => {
    await fresh();
    const { call } = await sim.player('d-mail');
    const { messages } = (await call('mailbox/get')).data;
    assert.deepEqual(messages.map((m) => [m.id, m.type]), [[101, 'news'], [102, 'refund'], [103, 'offer'], [104, 'system']]);
    assert.equal(messages[0].meta.mobileEmitter, 'open-feature-or-event|{"id": "feature-clubs"}');
    assert.equal(messages[3].messageSlug, 'large');
    const parameters = JSON.parse(messages[3].template.parameters);
    assert.deepEqual(Object.keys(parameters), ['day', 'time', 'app']);
    assert.deepEqual(JSON.parse(messages[3].template.headline)[''], ['Maintenance']);
    assert.equal(messages.filter((m) => m.meta.read === undefined).length, 3);
});

test('read marks, collect and delete are confirmed on the user channel', async () => {
    await fresh();
    const { call, user, sessionId } = await sim.player('d-mail2');
    await call('mailbox/get');
    const { socket, messages } = await sim.connect(user.id);
    await call('mailbox/read', { entities: [{ id: 101, messageType: 'message' }] });
    await call('mailbox/collect', { id: 102, messageType: 'message' });
    await call('mailbox/delete', { id: 103, messageType: 'message' });
    await waitFor(() => mailboxPushes(messages, 'user').length === 2);
    const [collected, deleted] = mailboxPushes(messages, 'user');
    assert.deepEqual([collected.event, collected.id, collected.rewards[0].amount], ['rewards-collected', 102, '5000']);
    assert.deepEqual([deleted.event, deleted.messageId], ['message-deleted', 103]);
    const after = (await call('mailbox/get')).data.messages;
    assert.deepEqual(after.map((m) => m.id), [101, 102, 104]);
    assert.ok(after[0].meta.read > 0 && after[1].meta.collected > 0);
    const refused = await exchange('mailbox/delete', { id: 999, sessionId, deviceId: 'd-mail2' });
    assert.equal(refused.body.status, 400);
    socket.close();
});

test('the control pushes on both channels and bad payloads as they are', async () => {
    await fresh();
    const { call, user } = await sim.player('d-mail3');
    await call('mailbox/get');
    const { socket, messages } = await sim.connect(user.id);
    const received = await post('__sim/mailbox', { event: 'message-received' });
    assert.deepEqual(received.r, { event: 'message-received', delivered: 1 });
    await post('__sim/mailbox', { channel: 'broadcast', event: 'broadcast-received' });
    await post('__sim/mailbox', { channel: 'user', payload: 'no object' });
    await waitFor(() => messages.filter((m) => m.type === 'mailbox').length === 3);
    const [pushed] = mailboxPushes(messages, 'user');
    const [broadcast] = mailboxPushes(messages, 'broadcast');
    assert.ok(pushed.message.id > 1000 && broadcast.broadcast.id > pushed.message.id);
    assert.equal(mailboxPushes(messages, 'user')[1], 'no object');
    assert.equal((await call('mailbox/get')).data.messages.length, 6);
    await call('mailbox/ack', { id: broadcast.broadcast.id });
    socket.close();
});

test('"mailbox-fails" answers mailbox/get with HTTP 500', async () => {
    await fresh('mailbox-fails');
    const { sessionId } = await sim.player('d-mail4');
    const failed = await exchange('mailbox/get', { sessionId, deviceId: 'd-mail4' });
    assert.equal(failed.httpStatus, 500);
});
