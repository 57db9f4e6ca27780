'use strict';

// The profile's personal data, kept on each player of lib/players.js: the record that
// "user/profile/personal/get" and the update calls answer, the password and e-mail checks,
// and the player's avatar pictures (the stock one and each upload).

const DEFAULT_AVATAR = '/avatars/default/3.png';
const PERSONAL_KEYS = ['forename', 'lastname', 'address', 'city', 'country', 'state', 'zip', 'phone', 'gender', 'name'];

function personalOf(player) {
    if (!player.personal) {
        // A new player has given a birthday (stored year first), a phone and a gender.
        player.personal = { forename: '', lastname: '', address: '', city: '', country: '', state: '', zip: '', phone: '+49 1701234567', gender: 'male', birthday: '1990-03-05' };
    }
    return player.personal;
}

// The "personalData" object; errors, when given, say why an update was refused.
function personalData(player, errors) {
    const personal = personalOf(player);
    const data = {
        usernameChangeAllowed: true,
        hasUserPassword: player.password !== null && player.password !== undefined,
        purgeDate: player.purgeDate ?? null,
        validateEmailReward: 0,
        data: { ...personal, name: player.name, email: player.email, newsletter: player.newsletter === 1, premium: null, dlbChips: null, dlbJoker: null },
    };
    if (errors) {
        data.errors = errors;
    }
    return data;
}

function validDate(day, month, year) {
    if (![day, month, year].every((v) => typeof v === 'string' && /^\d+$/.test(v))) {
        return false;
    }
    const d = Number(day);
    const m = Number(month);
    const y = Number(year);
    const date = new Date(Date.UTC(y, m - 1, d));
    return year.length === 4 && date.getUTCFullYear() === y && date.getUTCMonth() === m - 1 && date.getUTCDate() === d;
}

// Applies one field, or the birthday; answers the refusals of the backend, or null.
function applyUpdate(player, body, usernames) {
    const personal = personalOf(player);
    if ('day' in body || 'month' in body || 'year' in body) {
        if (!validDate(body.day, body.month, body.year)) {
            return [{ code: 11, message: 'The date of birth does not exist' }];
        }
        personal.birthday = `${body.day}-${body.month}-${body.year}`;
        return null;
    }
    const keys = PERSONAL_KEYS.filter((key) => key in body);
    if (keys.length !== 1 || typeof body[keys[0]] !== 'string') {
        return undefined;
    }
    const key = keys[0];
    const value = body[key];
    if (key === 'zip' && !/^\d*$/.test(value)) {
        return [{ code: 12, message: 'The zip code may only hold digits' }];
    }
    if (key === 'name') {
        const lower = value.toLowerCase();
        if (value.trim() === '') {
            return [{ code: 13, message: 'The user name must not be empty' }];
        }
        if (lower !== player.name.toLowerCase() && usernames.has(lower)) {
            return [{ code: 14, message: 'The user name is taken' }];
        }
        usernames.delete(player.name.toLowerCase());
        usernames.add(lower);
        player.name = value;
        return null;
    }
    personal[key] = value;
    return null;
}

// Answers the password change: "updatePassword" with errors or successes.
function changePassword(player, body) {
    const errors = [];
    const successes = [];
    if (!player.password || body.currentPassword !== player.password) {
        errors.push({ code: 21, message: 'Current password is wrong' });
    } else if (typeof body.newPassword !== 'string' || body.newPassword === '' || body.newPassword !== body.newPasswordRepeat) {
        errors.push({ code: 22, message: 'The new passwords do not match' });
    } else {
        player.password = body.newPassword;
        successes.push({ code: 0, message: 'Your password has been changed' });
    }
    return { errors, successes };
}

// The player's pictures: the stock one and every upload; the one in use is active.
function avatarsOf(player) {
    const current = player.avatar ?? DEFAULT_AVATAR;
    const list = [{ id: 'default', big: DEFAULT_AVATAR }];
    for (let i = 1; i <= (player.uploads ?? 0); i += 1) {
        list.push({ id: `upload-${i}`, big: `/avatars/upload/${player.id}/${i}_big.jpg` });
    }
    return list.map((avatar) => ({ ...avatar, active: avatar.big === current }));
}

module.exports = { DEFAULT_AVATAR, personalData, applyUpdate, changePassword, avatarsOf };
