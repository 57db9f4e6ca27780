'use strict';

// Other players' avatar data by user id ("userIds", an array). Ids the emulator does not know
// are left out; like the real backend, an empty result is written as an empty array.

const { answer, fail } = require('../lib/envelope');
const { cosmeticsOf, item } = require('../lib/cosmetics');
const { playerOf, store } = require('../lib/players');

function details(player) {
    return {
        _id: player.id,
        name: player.name,
        status: player.status,
        avatarUrl: player.avatar ?? '/avatars/default/3.png',
        avatarSize: 'big',
        loyalty: { level: 2, show: 1 },
        league: { division: 3 },
        cosmetics: cosmeticsOf(player).active.map((itemSlug) => ({ itemSlug, group: item(itemSlug).group, status: 'active' })),
        premium: false,
        level: player.level,
    };
}

module.exports = {
    path: 'users/avatar-data/get',
    handle(ctx) {
        const body = ctx.json || {};
        const { error } = playerOf(ctx.state, body);
        if (error) {
            return error;
        }
        if (!Array.isArray(body.userIds) || !body.userIds.every((id) => typeof id === 'string')) {
            return fail(400, 400, 'Invalid userIds');
        }
        const users = store(ctx.state).users;
        const found = {};
        for (const id of body.userIds) {
            if (users.has(id)) {
                found[id] = details(users.get(id));
            }
        }
        return answer({ avatarData: Object.keys(found).length === 0 ? [] : found });
    },
};
