'use strict';

// Cosmetic avatar items: the shop's catalogue and what each player owns and wears, kept on the
// player record (so /__sim/reset forgets it). Every player starts owning and wearing the hat
// that the heartbeat reports; the others are bought with jokers.

const CATALOG = [
    { itemSlug: 'hat-cowboy', group: 2, jokerPrice: 0 },
    { itemSlug: 'hat-crown', group: 2, jokerPrice: 40 },
    { itemSlug: 'frame-gold', group: 4, jokerPrice: 25 },
    { itemSlug: 'frame-neon', group: 4, jokerPrice: 10 },
    { itemSlug: 'effect-sparkle', group: 8, jokerPrice: 60 },
    // A tournament prize: never for sale, so only its winners see it.
    { itemSlug: 'frame-champion', group: 16, jokerPrice: null },
];

function item(slug) {
    return CATALOG.find((entry) => entry.itemSlug === slug) ?? null;
}

function cosmeticsOf(player) {
    if (!player.cosmetics) {
        player.cosmetics = { owned: ['hat-cowboy'], active: ['hat-cowboy'] };
    }
    return player.cosmetics;
}

// The answer of every cosmetic-item call.
function itemsAnswer(player) {
    const { owned, active } = cosmeticsOf(player);
    const record = (slug) => ({
        itemSlug: slug,
        group: item(slug).group,
        status: active.includes(slug) ? 'active' : 'inactive',
    });
    const catalog = CATALOG.filter((entry) => owned.includes(entry.itemSlug) || entry.jokerPrice !== null).map(
        (entry) => {
            const shown = record(entry.itemSlug);
            if (!owned.includes(entry.itemSlug)) {
                shown.shop = { jokerPrice: entry.jokerPrice };
            }
            return shown;
        },
    );
    return {
        cosmeticsActive: active.map(record),
        cosmeticsUser: owned.map(record),
        cosmeticsCatalog: catalog,
    };
}

// The "itemSlugs" of a body: an array of texts (non-empty unless allowEmpty), or null.
function slugsOf(body, allowEmpty = false) {
    const slugs = body?.itemSlugs;
    if (!Array.isArray(slugs) || (slugs.length === 0 && !allowEmpty) || !slugs.every((s) => typeof s === 'string' && s !== '')) {
        return null;
    }
    return slugs;
}

module.exports = { CATALOG, item, cosmeticsOf, itemsAnswer, slugsOf };
