'use strict';

// Buys the "itemSlugs" with jokers, all or none: every item must be for sale and not owned yet,
// and the player's jokers must cover the sum. The jokers leave the wallet that the heartbeat
// reports.

const { answer, fail } = require('../lib/envelope');
const { cosmeticsOf, item, itemsAnswer, slugsOf } = require('../lib/cosmetics');
const { playerOf } = require('../lib/players');

module.exports = {
    path: 'cosmetic-items/buy',
    handle(ctx) {
        const body = ctx.json || {};
        const { player, error } = playerOf(ctx.state, body);
        if (error) {
            return error;
        }
        const slugs = slugsOf(body);
        if (!slugs) {
            return fail(400, 400, 'Invalid itemSlugs');
        }
        const owned = cosmeticsOf(player).owned;
        let price = 0;
        for (const slug of new Set(slugs)) {
            const entry = item(slug);
            if (!entry || entry.jokerPrice === null) {
                return fail(400, 301, `Unknown cosmetic item ${slug}`);
            }
            if (owned.includes(slug)) {
                return fail(400, 302, `Cosmetic item ${slug} already owned`);
            }
            price += entry.jokerPrice;
        }
        if (price > player.jokers) {
            return fail(400, 303, 'Not enough jokers');
        }
        player.jokers -= price;
        owned.push(...new Set(slugs));
        return answer(itemsAnswer(player));
    },
};
