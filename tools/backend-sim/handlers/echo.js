'use strict';

// Answers with the request body as the result, for checking the request path end to end.

const { ok } = require('../lib/envelope');

module.exports = {
    path: 'echo',
    handle(ctx) {
        return ok(ctx.json);
    },
};
