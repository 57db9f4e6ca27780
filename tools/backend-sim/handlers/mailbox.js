'use strict';

// The mailbox's calls (lib/mailbox.js holds the messages): "mailbox/get" answers the player's
// messages; read marks them read; collect and delete answer at once and are confirmed by
// "rewards-collected" and "message-deleted" on "_user_mailbox"; "mailbox/ack" is only logged.

const { answer, fail } = require('../lib/envelope');
const { playerOf } = require('../lib/players');
const mailbox = require('../lib/mailbox');

function find(box, id) {
    return box.messages.find((m) => m.id === id) ?? null;
}

module.exports = {
    paths: ['mailbox/get', 'mailbox/read', 'mailbox/collect', 'mailbox/delete', 'mailbox/ack'],
    async handle(ctx) {
        const body = ctx.json || {};
        const { player, error } = playerOf(ctx.state, body);
        if (error) {
            return error;
        }
        const box = mailbox.mailboxOf(ctx.state, player.id);
        mailbox.world(ctx.state).lastUserId = player.id;
        switch (ctx.path.replace(/^\//, '')) {
            case 'mailbox/get':
                return answer({ data: { messages: box.messages } });
            case 'mailbox/read': {
                const entities = Array.isArray(body.entities) ? body.entities : [];
                for (const entity of entities) {
                    const message = find(box, entity?.id);
                    if (message) {
                        message.meta.read = Date.now();
                    }
                }
                return answer({ data: {} });
            }
            case 'mailbox/collect': {
                const message = find(box, body.id);
                if (!message) {
                    return fail(400, 404, 'No such message');
                }
                message.meta.collected = Date.now();
                await mailbox.push(ctx.sockets, 'user', player.id, {
                    event: 'rewards-collected', id: message.id, messageType: message.messageType, rewards: message.rewards ?? [],
                });
                return answer({ data: {} });
            }
            case 'mailbox/delete': {
                const message = find(box, body.id);
                if (!message) {
                    return fail(400, 404, 'No such message');
                }
                box.messages = box.messages.filter((m) => m !== message);
                await mailbox.push(ctx.sockets, 'user', player.id, { event: 'message-deleted', messageId: message.id });
                return answer({ data: {} });
            }
            default:
                return answer({ data: {} });
        }
    },
};
