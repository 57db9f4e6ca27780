'use strict';

// Equips the "itemSlugs": the player then wears exactly the listed items that they own, one
// per group (a later item replaces an earlier one of its group). Items not owned are left out,
// so the answer may equip fewer than asked for; an empty list takes everything off.

const { answer, fail } = require('../lib/envelope');
const { cosmeticsOf, item, itemsAnswer, slugsOf } = require('../lib/cosmetics');
const { playerOf } = require('../lib/players');

module.exports = {
    path: 'cosmetic-items/activate',
    handle(ctx) {
        const body = ctx.json || {};
        const { player, error } = playerOf(ctx.state, body);
        if (error) {
            return error;
        }
        const slugs = slugsOf(body, true);
        if (!slugs) {
            return fail(400, 400, 'Invalid itemSlugs');
        }
        const cosmetics = cosmeticsOf(player);
        const byGroup = new Map();
        for (const slug of slugs) {
            if (cosmetics.owned.includes(slug)) {
                byGroup.set(item(slug).group, slug);
            }
        }
        cosmetics.active = [...byGroup.values()];
        return answer(itemsAnswer(player));
    },
};
