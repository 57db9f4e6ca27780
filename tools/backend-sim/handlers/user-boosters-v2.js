'use strict';

// The booster inventory's five calls (lib/boosters.js). Every answer but the free-booster
// list is the whole inventory under "data"; a changing call also pushes the changed category.

const { answer, fail } = require('../lib/envelope');
const { playerOf } = require('../lib/players');
const boosters = require('../lib/boosters');

module.exports = {
    paths: ['user-boosters-v2/getV2', 'user-boosters-v2/buyV2', 'user-boosters-v2/activateV2', 'user-boosters-v2/bookFreeBoostersV2', 'user-boosters-v2/freeBoosters'],
    async handle(ctx) {
        const body = ctx.json || {};
        const { player, error } = playerOf(ctx.state, body);
        if (error) {
            return error;
        }
        switch (ctx.path.replace(/^\//, '')) {
            case 'user-boosters-v2/getV2':
                return answer({ data: boosters.data(player) });
            case 'user-boosters-v2/freeBoosters':
                return answer({ data: boosters.freeBoosters(player) });
            case 'user-boosters-v2/bookFreeBoostersV2': {
                const changed = boosters.bookFree(player);
                await boosters.pushCategories(ctx.sockets, player, changed);
                return answer({ data: boosters.data(player) });
            }
            default: {
                if (typeof body.type !== 'string' || typeof body.multiplier !== 'string') {
                    return fail(400, 400, '"type" and "multiplier" must be texts');
                }
                const buying = ctx.path.endsWith('buyV2');
                const result = buying ? boosters.buy(player, body) : boosters.activate(player, body);
                if (result.error) {
                    return fail(400, 400, result.error);
                }
                await boosters.pushCategories(ctx.sockets, player, [result.key]);
                return answer({ data: boosters.data(player) });
            }
        }
    },
};
