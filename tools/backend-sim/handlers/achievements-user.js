'use strict';

// The achievements (lib/achievements.js): "achievements/user/overview", "category" {"slug"},
// "search" {"phrase"}, "summary" and "stages/collect" {"achievementSlug", "gameSlug"?}, each
// answering "data" beside the envelope.

const { answer, fail } = require('../lib/envelope');
const { playerOf } = require('../lib/players');
const achievements = require('../lib/achievements');

module.exports = {
    paths: [
        'achievements/user/overview',
        'achievements/user/category',
        'achievements/user/search',
        'achievements/user/summary',
        'achievements/user/stages/collect',
    ],
    handle(ctx) {
        const body = ctx.json || {};
        const { player, error } = playerOf(ctx.state, body);
        if (error) {
            return error;
        }
        switch (ctx.path.replace(/^\//, '')) {
            case 'achievements/user/overview':
                return answer({ data: achievements.overview(player) });
            case 'achievements/user/category': {
                const data = typeof body.slug === 'string' ? achievements.category(player, body.slug) : null;
                return data ? answer({ data }) : fail(404, 404, 'Unknown category');
            }
            case 'achievements/user/search':
                return answer({ data: achievements.search(player, body.phrase) });
            case 'achievements/user/summary':
                return answer({ data: { user: achievements.userOf(player) } });
            default: {
                const collected = achievements.collect(player, body.achievementSlug, body.gameSlug);
                return collected.error ? fail(400, 400, collected.error) : answer(collected);
            }
        }
    },
};
