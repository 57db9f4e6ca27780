'use strict';

// The profile's six calls (lib/profile.js): the personal data and its updates, the password and
// e-mail changes, the avatar pictures and the choice of one.

const { answer, fail } = require('../lib/envelope');
const { playerOf, store } = require('../lib/players');
const profile = require('../lib/profile');

function withPlayer(handle) {
    return (ctx) => {
        const body = ctx.json || {};
        const { player, error } = playerOf(ctx.state, body);
        return error ?? handle(ctx, body, player);
    };
}

const HANDLERS = {
    'user/profile/personal/get': (ctx, body, player) => answer({ personalData: profile.personalData(player) }),
    'user/profile/personal/update': (ctx, body, player) => {
        const errors = profile.applyUpdate(player, body, store(ctx.state).usernames);
        if (errors === undefined) {
            return fail(400, 400, 'Send one personal field, or "day", "month" and "year"');
        }
        return answer({ personalData: profile.personalData(player, errors ?? undefined) });
    },
    'user/password/update': (ctx, body, player) => answer({ updatePassword: profile.changePassword(player, body) }),
    'user/updateEmail': (ctx, body, player) => {
        const email = typeof body.email === 'string' ? body.email.trim().toLowerCase() : '';
        if (!/^[^@\s]+@[^@\s]+\.[^@\s]+$/.test(email)) {
            return fail(400, 400, 'Invalid e-mail address');
        }
        const emails = store(ctx.state).emails;
        const owner = emails.get(email);
        if (owner !== undefined && owner !== player.id) {
            return fail(500, 500, 'This e-mail address is already in use');
        }
        emails.delete(player.email.toLowerCase());
        emails.set(email, player.id);
        player.email = email;
        return answer({ personalData: profile.personalData(player) });
    },
    'user/getAvatars': (ctx, body, player) => answer({ avatars: profile.avatarsOf(player) }),
    'user/setAvatar': (ctx, body, player) => {
        const chosen = profile.avatarsOf(player).find((avatar) => avatar.id === body.id);
        if (!chosen) {
            return fail(400, 400, 'Unknown avatar');
        }
        player.avatar = chosen.big;
        return answer({ avatars: profile.avatarsOf(player) });
    },
};

module.exports = {
    paths: Object.keys(HANDLERS),
    handle(ctx) {
        const key = ctx.path.replace(/^\//, '');
        return withPlayer(HANDLERS[key])(ctx);
    },
};
