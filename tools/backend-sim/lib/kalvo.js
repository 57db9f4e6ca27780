'use strict';

// The group's identity provider under "/kalvo/" (OAuth 2.0 authorization code with PKCE S256),
// as the client's group sign-on talks to it:
//   GET  /kalvo/authorize      checks client id, redirect address and the S256 challenge; 302 to
//                              the redirect address with "?code=" (or "?error=access_denied"
//                              while the scenario refuses), 400 for a bad request
//   POST /kalvo/oauth/token    form fields; the code once, its verifier against the challenge;
//                              {id_token, access_token, refresh_token}, else 400 invalid_grant
//   GET  /kalvo/oauth/userInfo "Authorization: Bearer <access token>"; {sub "kalvo|<id>", email,
//                              newsletter, terms}, 401 {"error":"invalid_token"} for another token
//   GET  /kalvo/v2/logout      200
// There is no sign-in form: the provider's one account signs in at once. The client id and the
// redirect address are those of content/build/settings.json. "sso/kalvo" accepts only access
// tokens given out here (issuedUser). `POST /__sim/kalvo {"revoke": true}` refuses every token
// given out so far.

const crypto = require('node:crypto');

const CLIENT_ID = 'example-kalvo-client-id';
const REDIRECT_URL = 'https://www.kalvo.invalid/sso';
const USER = { id: '1001', email: 'kalvo.player@example.invalid', newsletter: true, terms: true };

function store(state) {
    state.kalvo ??= { codes: new Map(), tokens: new Map(), counter: 0 };
    return state.kalvo;
}

function secret(kalvo, kind) {
    kalvo.counter += 1;
    return `${kind}-${kalvo.counter}-${crypto.randomBytes(12).toString('hex')}`;
}

function challengeOf(verifier) {
    return crypto.createHash('sha256').update(verifier, 'utf8').digest('base64url');
}

function json(httpStatus, value, headers = {}) {
    return { httpStatus, headers: { 'Content-Type': 'application/json', ...headers }, body: JSON.stringify(value) };
}

function redirect(location) {
    return { httpStatus: 302, headers: { Location: location }, body: '' };
}

function authorize(state, query, refused) {
    const valid =
        query.client_id === CLIENT_ID &&
        query.redirect_uri === REDIRECT_URL &&
        query.response_type === 'code' &&
        query.code_challenge_method === 'S256' &&
        /^[A-Za-z0-9_-]{43}$/.test(query.code_challenge ?? '');
    if (!valid) {
        return json(400, { error: 'invalid_request' });
    }
    if (refused) {
        return redirect(`${REDIRECT_URL}?error=access_denied`);
    }
    const kalvo = store(state);
    const code = secret(kalvo, 'code');
    kalvo.codes.set(code, { challenge: query.code_challenge, userId: USER.id });
    return redirect(`${REDIRECT_URL}?code=${code}`);
}

function token(state, body) {
    const form = Object.fromEntries(new URLSearchParams(body));
    const kalvo = store(state);
    const grant = kalvo.codes.get(form.code ?? '');
    kalvo.codes.delete(form.code ?? '');
    const valid =
        grant &&
        form.grant_type === 'authorization_code' &&
        form.client_id === CLIENT_ID &&
        form.redirect_uri === REDIRECT_URL &&
        typeof form.code_verifier === 'string' &&
        challengeOf(form.code_verifier) === grant.challenge;
    if (!valid) {
        return json(400, { error: 'invalid_grant' });
    }
    const access = secret(kalvo, 'access');
    kalvo.tokens.set(access, grant.userId);
    return json(200, { id_token: secret(kalvo, 'id'), access_token: access, refresh_token: secret(kalvo, 'refresh') });
}

function userInfo(state, headers) {
    const match = /^Bearer (.+)$/.exec(headers.authorization ?? '');
    const userId = match ? store(state).tokens.get(match[1]) : undefined;
    if (userId === undefined) {
        return json(401, { error: 'invalid_token' });
    }
    return json(200, { sub: `kalvo|${userId}`, email: USER.email, newsletter: USER.newsletter, terms: USER.terms });
}

// The answer to a request under /kalvo/; null for a path the provider does not know.
function answer(state, method, urlPath, query, headers, body, refused) {
    const route = `${method} ${urlPath}`;
    switch (route) {
        case 'GET /kalvo/authorize':
            return authorize(state, query, refused);
        case 'POST /kalvo/oauth/token':
            return token(state, body);
        case 'GET /kalvo/oauth/userInfo':
            return userInfo(state, headers);
        case 'GET /kalvo/v2/logout':
            return json(200, {});
        default:
            return null;
    }
}

// The provider's user id of an access token given out here and not revoked, else undefined.
function issuedUser(state, accessToken) {
    return store(state).tokens.get(accessToken);
}

function control(state, json) {
    if (json.revoke === true) {
        store(state).tokens.clear();
    }
    return { tokens: store(state).tokens.size };
}

module.exports = { answer, issuedUser, control, challengeOf, CLIENT_ID, REDIRECT_URL };
