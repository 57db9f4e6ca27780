'use strict';

// The profile's six paths: the personal-data record per player and its refusals, the password
// and e-mail changes, the avatar pictures, what the heartbeat takes over, and the scenario
// "profile-update-fails".

const { test } = require('node:test');
const assert = require('node:assert/strict');
const { useSim } = require('./harness');
const { SEEDED_EMAIL, SEEDED_PASSWORD } = require('../lib/players');

const sim = useSim();
const { post, exchange } = sim;

test('every profile path needs a session', async () => {
    await post('__sim/reset', {});
    for (const p of ['user/profile/personal/get', 'user/profile/personal/update', 'user/password/update',
        'user/updateEmail', 'user/getAvatars', 'user/setAvatar']) {
        const refused = await post(p, { deviceId: 'd', sessionId: 's-unknown' });
        assert.deepEqual([refused.status, refused.errors[0].code], [403, 6], p);
    }
});

test('one personal field or the birthday is stored; bad values answer personalData.errors', async () => {
    await post('__sim/reset', {});
    const { call, user } = await sim.player('d-1');
    const first = (await call('user/profile/personal/get')).personalData;
    assert.equal(first.usernameChangeAllowed, true);
    assert.equal(first.data.name, user.name);
    assert.equal(first.errors, undefined);
    assert.deepEqual([first.data.birthday, first.data.phone, first.data.gender], ['1990-03-05', '+49 1701234567', 'male']);

    const city = (await call('user/profile/personal/update', { city: 'Bonn' })).personalData;
    assert.equal(city.data.city, 'Bonn');
    const cases = [
        [{ zip: '12a45' }, 'The zip code may only hold digits'],
        [{ day: '30', month: '02', year: '1990' }, 'The date of birth does not exist'],
        [{ day: '5', month: '03', year: '90' }, 'The date of birth does not exist'],
    ];
    for (const [body, message] of cases) {
        const refused = await call('user/profile/personal/update', body);
        assert.equal(refused.status, 200, JSON.stringify(body));
        assert.equal(refused.personalData.errors[0].message, message, JSON.stringify(body));
    }
    const birthday = (await call('user/profile/personal/update', { day: '05', month: '03', year: '1990' })).personalData;
    assert.equal(birthday.data.birthday, '05-03-1990');
    assert.deepEqual(birthday.errors, undefined);
    assert.equal((await call('user/profile/personal/update', { city: 'A', zip: '1' })).status, 400);
    assert.equal((await call('user/profile/personal/update', {})).status, 400);

    await call('user/profile/personal/update', { name: 'Lucky Ann' });
    assert.equal((await call('heartbeat')).user.name, 'Lucky Ann');
    const taken = await call('user/profile/personal/update', { name: 'ADA' });
    assert.equal(taken.personalData.errors[0].message, 'The user name is taken');
});

test('a guest has no password; a registered player changes the seeded one', async () => {
    await post('__sim/reset', {});
    const guest = await sim.player('d-1');
    const wrong = await guest.call('user/password/update', { currentPassword: 'x', newPassword: 'a', newPasswordRepeat: 'a' });
    assert.deepEqual(wrong.updatePassword, { errors: [{ code: 21, message: 'Current password is wrong' }], successes: [] });

    assert.equal((await exchange('__sim/scenario', { name: 'registered-player' })).httpStatus, 200);
    const registered = await sim.player('d-2');
    const change = (fields) => registered.call('user/password/update', fields);
    const mismatch = await change({ currentPassword: SEEDED_PASSWORD, newPassword: 'a-1', newPasswordRepeat: 'a-2' });
    assert.equal(mismatch.updatePassword.errors[0].message, 'The new passwords do not match');
    const done = await change({ currentPassword: SEEDED_PASSWORD, newPassword: 'a-1', newPasswordRepeat: 'a-1' });
    assert.deepEqual([done.updatePassword.errors, done.updatePassword.successes.length], [[], 1]);
    const old = await change({ currentPassword: SEEDED_PASSWORD, newPassword: 'b', newPasswordRepeat: 'b' });
    assert.equal(old.updatePassword.errors[0].message, 'Current password is wrong');
    await exchange('__sim/scenario', { name: 'default' });
});

test('an e-mail another player has answers API error 500; a free one is taken over', async () => {
    await post('__sim/reset', {});
    const { call } = await sim.player('d-1');
    const taken = await call('user/updateEmail', { email: SEEDED_EMAIL });
    assert.deepEqual([taken.status, taken.errors[0].code], [500, 500]);
    assert.equal((await call('user/updateEmail', { email: 'not an address' })).status, 400);
    const free = await call('user/updateEmail', { email: 'Ann@Example.invalid' });
    assert.equal(free.personalData.data.email, 'ann@example.invalid');
    assert.equal((await call('heartbeat')).user.email, 'ann@example.invalid');
});

test('the avatar list holds the stock picture and each upload; the heartbeat follows the choice', async () => {
    await post('__sim/reset', {});
    const { call } = await sim.player('d-1');
    const first = (await call('user/getAvatars')).avatars;
    assert.deepEqual(first, [{ id: 'default', big: '/avatars/default/3.png', active: true }]);
    const upload = await call('user/uploadAvatar', { imageName: 'usercapture.jpg', imageBase64: 'aGVsbG8=' });
    const uploaded = upload.userAvatars.upload.big;
    const served = await sim.get(uploaded.slice(1));
    assert.equal(served.httpStatus, 200);
    assert.equal((await call('heartbeat')).user.avatar, uploaded);
    const list = (await call('user/getAvatars')).avatars;
    assert.deepEqual(list.map((a) => [a.id, a.active]), [['default', false], ['upload-1', true]]);
    const back = await call('user/setAvatar', { id: 'default' });
    assert.deepEqual(back.avatars.map((a) => a.active), [true, false]);
    assert.equal((await call('heartbeat')).user.avatar, '/avatars/default/3.png');
    assert.equal((await call('user/setAvatar', { id: 'upload-9' })).status, 400);
});

test('profile-update-fails answers the three updates with HTTP 500, the reads normally', async () => {
    await post('__sim/reset', {});
    const { call } = await sim.player('d-1');
    await exchange('__sim/scenario', { name: 'profile-update-fails' });
    for (const p of ['user/profile/personal/update', 'user/updateEmail', 'user/password/update']) {
        const answer = await exchange(p, { deviceId: 'd-1', city: 'Bonn' });
        assert.equal(answer.httpStatus, 500, p);
        assert.deepEqual(answer.body.errors, [{ code: 500, message: 'Internal server error' }], p);
    }
    assert.equal((await call('user/profile/personal/get')).status, 200);
    await exchange('__sim/scenario', { name: 'default' });
});
