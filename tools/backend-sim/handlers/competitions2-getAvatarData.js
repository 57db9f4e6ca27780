'use strict';

// Other players' avatar data for the competitions: "userIds" is one text of ids separated by
// blanks; unknown ids are left out.

const { answer, fail } = require('../lib/envelope');
const { cosmeticsOf, item } = require('../lib/cosmetics');
const { playerOf, store } = require('../lib/players');

module.exports = {
    path: 'competitions2/getAvatarData',
    handle(ctx) {
        const body = ctx.json || {};
        const { error } = playerOf(ctx.state, body);
        if (error) {
            return error;
        }
        if (typeof body.userIds !== 'string') {
            return fail(400, 400, 'Invalid userIds');
        }
        const users = store(ctx.state).users;
        const data = {};
        for (const id of body.userIds.split(' ').filter((part) => part !== '')) {
            const player = users.get(id);
            if (player) {
                data[id] = {
                    _id: player.id,
                    name: player.name,
                    avatarUrl: player.avatar ?? '/avatars/default/3.png',
                    league: { division: 3 },
                    cosmetics: cosmeticsOf(player).active.map((itemSlug) => ({ itemSlug, group: item(itemSlug).group })),
                };
            }
        }
        return answer({ getAvatarData: { data } });
    },
};
