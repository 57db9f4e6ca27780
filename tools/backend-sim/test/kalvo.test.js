'use strict';

// The group identity provider under /kalvo/: authorize checks its request and redirects with a
// code, the token call takes that code once with the right verifier, user info answers only for
// its tokens, a revocation refuses them all, the refusing scenario redirects with an error, and
// "sso/kalvo" accepts only the provider's tokens.

const { test } = require('node:test');
const assert = require('node:assert/strict');
const crypto = require('node:crypto');
const { challengeOf, CLIENT_ID, REDIRECT_URL } = require('../lib/kalvo');
const { useSim } = require('./harness');

const sim = useSim();
const { post } = sim;

const verifier = 'a'.repeat(128);

function authorizeUrl(overrides = {}) {
    const query = new URLSearchParams({
        client_id: CLIENT_ID,
        redirect_uri: REDIRECT_URL,
        response_type: 'code',
        token_endpoint_auth_method: 'none',
        scope: 'openid email profile',
        code_challenge: challengeOf(verifier),
        code_challenge_method: 'S256',
        ...overrides,
    });
    return `${sim.base()}/kalvo/authorize?${query}`;
}

async function authorize(overrides) {
    const res = await fetch(authorizeUrl(overrides), { redirect: 'manual' });
    return { status: res.status, location: res.headers.get('location') };
}

async function exchange(code, fields = {}) {
    const body = new URLSearchParams({
        grant_type: 'authorization_code', client_id: CLIENT_ID, code_verifier: verifier, code,
        redirect_uri: REDIRECT_URL, token_endpoint_auth_method: 'none', ...fields,
    });
    const res = await fetch(`${sim.base()}/kalvo/oauth/token`, { method: 'POST', body });
    return { status: res.status, body: await res.json() };
}

async function userInfo(accessToken) {
    const res = await fetch(`${sim.base()}/kalvo/oauth/userInfo`, { headers: { Authorization: `Bearer ${accessToken}` } });
    return { status: res.status, body: await res.json() };
}

async function signIn() {
    const { location } = await authorize();
    return exchange(new URL(location).searchParams.get('code'));
}

test('authorize checks its request and redirects with a code', async () => {
    await post('__sim/reset', {});
    const good = await authorize();
    assert.equal(good.status, 302);
    assert.match(good.location, new RegExp(`^${REDIRECT_URL}\\?code=code-`));
    for (const bad of [
        { client_id: 'other' },
        { redirect_uri: 'https://evil.invalid/sso' },
        { code_challenge_method: 'plain' },
        { code_challenge: 'short' },
    ]) {
        assert.equal((await authorize(bad)).status, 400, JSON.stringify(bad));
    }
});

test('the token call takes a code once, with its verifier', async () => {
    await post('__sim/reset', {});
    const code = new URL((await authorize()).location).searchParams.get('code');
    assert.equal((await exchange(code, { code_verifier: crypto.randomBytes(8).toString('hex') })).status, 400);
    const other = new URL((await authorize()).location).searchParams.get('code');
    const set = await exchange(other);
    assert.equal(set.status, 200);
    assert.deepEqual(Object.keys(set.body).sort(), ['access_token', 'id_token', 'refresh_token']);
    assert.equal((await exchange(other)).status, 400);
});

test('user info answers for the provider\'s tokens until they are revoked', async () => {
    await post('__sim/reset', {});
    const { body } = await signIn();
    const info = await userInfo(body.access_token);
    assert.deepEqual(info, {
        status: 200,
        body: { sub: 'kalvo|1001', email: 'kalvo.player@example.invalid', newsletter: true, terms: true },
    });
    assert.deepEqual(await userInfo('made-up'), { status: 401, body: { error: 'invalid_token' } });
    assert.equal((await post('sso/kalvo', { idToken: 'made-up' })).errors[0].code, 422);
    const login = await post('sso/kalvo', { idToken: body.access_token });
    assert.equal(login.status, 200);
    const again = await post('sso/kalvo', { idToken: (await signIn()).body.access_token });
    const first = await post('heartbeat', { deviceId: 'd', sessionId: login.session.id });
    const second = await post('heartbeat', { deviceId: 'd', sessionId: again.session.id });
    assert.equal(second.user.id, first.user.id);
    await post('__sim/kalvo', { revoke: true });
    assert.equal((await userInfo(body.access_token)).status, 401);
    assert.equal((await post('sso/kalvo', { idToken: body.access_token })).errors[0].code, 422);
});

test('the refusing scenario redirects with an error', async () => {
    await post('__sim/reset', {});
    await post('__sim/scenario', { name: 'kalvo-refused' });
    assert.equal((await authorize()).location, `${REDIRECT_URL}?error=access_denied`);
    await post('__sim/scenario', { name: 'default' });
});
