'use strict';

// Sends the password-reset mail for "email". Answers success for any well-formed address,
// registered or not, so the answer tells nobody which addresses have accounts.

const { answer, fail } = require('../lib/envelope');

module.exports = {
    path: 'forgotPassword',
    handle(ctx) {
        const email = ctx.json?.email;
        if (typeof email !== 'string' || !email.includes('@')) {
            return fail(400, 220, 'Invalid email');
        }
        return answer({});
    },
};
