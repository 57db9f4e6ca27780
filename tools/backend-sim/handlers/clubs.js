'use strict';

// The clubs (lib/clubs.js): the state, the options, joining and leaving, the chat post, the
// settings and the purchase sharing.

const { answer, fail } = require('../lib/envelope');
const { playerOf } = require('../lib/players');
const clubs = require('../lib/clubs');

module.exports = {
    paths: ['clubs/user/get', 'clubs/club/options/get', 'clubs/user/settings/get', 'clubs/user/settings/set', 'clubs/club/join', 'clubs/club/leave', 'clubs/user/message/post', 'clubs/user/message/purchase/post', 'clubs/clubs/public/get', 'clubs/club/search'],
    handle(ctx) {
        const body = ctx.json || {};
        const { player, error } = playerOf(ctx.state, body);
        if (error) {
            return error;
        }
        const me = clubs.membership(ctx.state, player);
        const w = clubs.world(ctx.state);
        switch (ctx.path.replace(/^\//, '')) {
            case 'clubs/user/get':
                return answer({ data: clubs.userState(ctx.state, player) });
            case 'clubs/club/options/get':
                return answer({ data: clubs.OPTIONS });
            case 'clubs/user/settings/get':
                return answer({ data: me.anonymize === null ? {} : { purchaseAnonymize: me.anonymize } });
            case 'clubs/user/settings/set':
                me.anonymize = body.purchaseAnonymize;
                return answer({ data: {} });
            case 'clubs/club/join':
                if (body.clubId && body.clubId !== w.club.club.clubId) {
                    return fail(400, 421, 'No club found');
                }
                me.status = 0;
                return answer({ data: clubs.userState(ctx.state, player) });
            case 'clubs/club/leave':
                me.status = 2;
                return answer({ data: clubs.userState(ctx.state, player) });
            case 'clubs/user/message/post': {
                const message = { messageId: w.club.nextMessageId++, userId: player.id, type: 0, text: body.text, pinned: !!body.pinned, isNew: false, created: Math.floor(Date.now() / 1000) };
                w.club.messages.push(message);
                clubs.push(ctx.sockets, player.id, { event: 'message-new', message });
                return answer({ data: { Messages: [message] } });
            }
            case 'clubs/clubs/public/get': {
                const ids = Array.isArray(body.clubIds) ? body.clubIds : [];
                const c = w.club.club;
                return answer({ data: ids.includes(c.clubId) ? [{ ClubId: c.clubId, Name: c.name, Logo: c.logo, UserTotal: c.userTotal, UserCurrent: c.userCurrent }] : [] });
            }
            case 'clubs/club/search': {
                const q = String(body.query ?? '').toLowerCase();
                return answer({ data: w.club.club.name.toLowerCase().includes(q) ? [w.club.club] : [] });
            }
            default:
                return answer({ data: {} });
        }
    },
};
