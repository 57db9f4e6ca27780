'use strict';

// POST /__sim/mailbox {"userId"?, "channel": "user" | "broadcast", "event", ...}: pushes the
// event on "_user_mailbox" or "_broadcast_mailbox" to the player ("userId", else the player who
// last called a mailbox path, else the newest player). The other fields go into the payload as
// they are; for "message-received" and "broadcast-state-received" without "message"/"broadcast",
// and for "broadcast-received" without "broadcast", a new message is made and added to the player's
// mailbox. "message-deleted" / "broadcast-state-deleted" drop the named message.
// {"payload": anything} pushes that payload as it is (bad input). Answers {"event", "delivered"}.

const mailbox = require('./mailbox');
const { playerFor } = require('./players');

const MADE = {
    'message-received': 'message',
    'broadcast-state-received': 'broadcast',
    'broadcast-received': 'broadcast',
};

async function control(state, sockets, body) {
    const w = mailbox.world(state);
    const userId = body.userId ?? w.lastUserId ?? playerFor(state, {}).id;
    const channel = body.channel ?? 'user';
    if (channel !== 'user' && channel !== 'broadcast') {
        throw new Error('"channel" is "user" or "broadcast"');
    }
    if (body.payload !== undefined) {
        const { delivered } = await mailbox.push(sockets, channel, userId, body.payload);
        return { event: null, delivered };
    }
    if (typeof body.event !== 'string' || body.event === '') {
        throw new Error('"event" (a non-empty text) is required');
    }
    const { userId: _user, channel: _channel, ...fields } = body;
    const box = mailbox.mailboxOf(state, userId);
    const member = MADE[body.event];
    if (member && fields[member] === undefined) {
        const message = mailbox.newMessage(state, userId, body.event === 'message-received' ? {} : { messageType: 'broadcast' });
        box.messages.push(message);
        fields[member] = message;
    }
    const deleted = fields.messageId ?? fields.broadcastId;
    if (body.event.endsWith('deleted') && deleted !== undefined) {
        box.messages = box.messages.filter((m) => m.id !== deleted);
    }
    const { delivered } = await mailbox.push(sockets, channel, userId, fields);
    return { event: body.event, delivered };
}

module.exports = { control };
