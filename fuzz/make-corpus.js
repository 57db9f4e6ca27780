#!/usr/bin/env node
// Writes the seed inputs of the fuzz targets from the backend emulator's real answers and CDN
// files (fuzz/corpus/<target>/emulator-*). Run it again after the emulator changes:
//   node fuzz/make-corpus.js              # every target
//   node fuzz/make-corpus.js daily_bonus  # the emulator seeds of one target
// Hand-written seeds and regression inputs in the same folders are left alone.
'use strict';

const { spawn, execFileSync } = require('node:child_process');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const readline = require('node:readline');

const root = path.resolve(__dirname, '..');
const sim = path.join(root, 'tools', 'backend-sim');
const { buildCdnContent } = require(path.join(sim, 'lib', 'cdnContent.js'));
const { QUICK_PLAY_PASSWORD } = require(path.join(sim, 'lib', 'players.js'));
const corpus = path.join(__dirname, 'corpus');

// The answer bodies of the emulator are sent as they come; only the first bytes select what a
// target does with them (see each target's "Input:" line).
function write(target, name, ...parts) {
    const dir = path.join(corpus, target);
    fs.mkdirSync(dir, { recursive: true });
    const bytes = Buffer.concat(parts.map((p) => (Buffer.isBuffer(p) ? p : Buffer.from(p))));
    fs.writeFileSync(path.join(dir, `emulator-${name}`), bytes);
}
const byte = (n) => Buffer.from([n]);

function startEmulator(scenario) {
    const child = spawn(process.execPath, [path.join(sim, 'server.js'), '--port', '0', '--scenario', scenario], {
        stdio: ['pipe', 'pipe', 'inherit'],
    });
    return new Promise((resolve, reject) => {
        readline.createInterface({ input: child.stdout }).once('line', (line) => {
            resolve({ child, url: JSON.parse(line).url });
        });
        child.once('error', reject);
    });
}

async function post(url, body) {
    const response = await fetch(url, {
        method: 'POST',
        headers: { 'Content-Type': 'application/json' },
        body: JSON.stringify(body),
    });
    return { status: response.status, headers: response.headers, text: await response.text() };
}

// The HTTP selector byte of the answer target for a status (ApiAnswerFuzzer's kStatuses).
const STATUS_BYTE = { 200: 0, 400: 3, 401: 4, 403: 5, 404: 6, 500: 7, 502: 8, 503: 9 };

// Request kinds of ApiAnswerFuzzer.
const KIND = { heartbeat: 0, init: 1, quickSignup: 2, login: 3, games: 4, clusters: 5, shopBonus: 6, deleteAccount: 7, shopData: 8, coupon: 9, shopBonusV2: 10, personal: 11, password: 12, avatars: 13, videoBookable: 14, videoRewards: 15, dinoDiggerInit: 16 };

async function apiAnswers() {
    const { child, url } = await startEmulator('default');
    try {
        const deviceId = 'fuzz-device-1';
        const signup = await post(`${url}/quickSignup`, { deviceId, password: QUICK_PLAY_PASSWORD ?? 'any', age: true });
        const sessionId = JSON.parse(signup.text).session.id;
        const calls = [
            ['quickSignup', signup],
            ['init', await post(`${url}/init`, { deviceId, uniqueId: deviceId, version: '3.70.0', locale: 'de_DE', type: 'android', store: 'de' })],
            ['heartbeat', await post(`${url}/heartbeat`, { deviceId, sessionId, version: '3.70.0' })],
            ['games', await post(`${url}/games/getAllGames`, { deviceId, sessionId })],
            ['clusters', await post(`${url}/games/lobbyClusters`, { deviceId, sessionId })],
            ['shopBonus', await post(`${url}/bonuses/triggerDailyShopBonus`, { deviceId, sessionId })],
            ['login', await post(`${url}/login`, { deviceId, email: 'nobody@example.org', password: 'wrong' })],
            ['shopData', await post(`${url}/shop/v2/initData`, { deviceId, sessionId })],
            ['coupon', await post(`${url}/payment/redeemCoupon`, { deviceId, sessionId, code: 'WELCOME' })],
            ['coupon-empty', await post(`${url}/payment/redeemCoupon`, { deviceId, sessionId, code: 'EMPTY' })],
            ['shopBonusV2', await post(`${url}/bonuses/v2/triggerDailyShopBonus`, { deviceId, sessionId, itemSlug: 'daily-chips' })],
            ['shopBonusV2-not-due', await post(`${url}/bonuses/v2/triggerDailyShopBonus`, { deviceId, sessionId, itemSlug: 'daily-chips' })],
            ['personal', await post(`${url}/user/profile/personal/update`, { deviceId, sessionId, city: 'Bonn' })],
            ['personal-refused', await post(`${url}/user/profile/personal/update`, { deviceId, sessionId, zip: '12a' })],
            ['password', await post(`${url}/user/password/update`, { deviceId, sessionId, currentPassword: 'x', newPassword: 'y', newPasswordRepeat: 'y' })],
            ['avatars', await post(`${url}/user/setAvatar`, { deviceId, sessionId, id: 'default' })],
            ['videoBookable', await post(`${url}/video/bookable`, { deviceId, sessionId })],
            ['videoRewards', await post(`${url}/video/rewardList`, { deviceId, sessionId })],
            ['dinoDiggerInit', await post(`${url}/competitions3/initData`, { deviceId, sessionId })],
            ['deleteAccount', await post(`${url}/user/deleteAccount`, { deviceId, sessionId })],
            ['heartbeat-no-session', await post(`${url}/heartbeat`, { deviceId, sessionId: 'unknown' })],
        ];
        for (const [name, answer] of calls) {
            const kind = KIND[name.split('-')[0]];
            write('api_answer', name, byte(kind), byte(STATUS_BYTE[answer.status] ?? 0), answer.text);
            write('secret_mask', name, byte(0), answer.text);
        }
        // The same answers as the HTTP client receives them, headers included.
        const heartbeat = calls[2][1];
        write('net_wire', 'http-heartbeat', byte(0), httpText(heartbeat));
        const redirect = await fetch(`${url}/__sim/redirect?to=%2Fcdn%2Fapp_production%2Fcv.json&status=302`, {
            redirect: 'manual',
        });
        write('net_wire', 'http-redirect', byte(4), httpText({ status: 302, headers: redirect.headers, text: '' }));
        const polling = await fetch(`${url}/socket.io/?EIO=4&transport=polling`);
        const open = await polling.text();
        write('net_wire', 'ws-open', byte(3), wsFrame(0x1, open), wsFrame(0x1, '40'), wsFrame(0x8, Buffer.from([0x03, 0xe8])));
        write('net_wire', 'ws-refused', byte(2), httpText({ status: 400, headers: polling.headers, text: '{"code":3}' }));
        write('socketio_packet', 'open', open);

        for (const scenario of ['maintenance', 'expired-session', 'banned']) {
            await post(`${url}/__sim/scenario`, { name: scenario });
            const init = await post(`${url}/init`, { deviceId, uniqueId: deviceId, locale: 'de_DE', type: 'android', store: 'de' });
            const beat = await post(`${url}/heartbeat`, { deviceId, sessionId });
            write('api_answer', `init-${scenario}`, byte(KIND.init), byte(STATUS_BYTE[init.status] ?? 0), init.text);
            write('api_answer', `heartbeat-${scenario}`, byte(KIND.heartbeat), byte(STATUS_BYTE[beat.status] ?? 0), beat.text);
        }
    } finally {
        child.kill('SIGTERM');
    }
}

function httpText({ status, headers, text }) {
    const lines = [`HTTP/1.1 ${status} ${status === 200 ? 'OK' : 'Status'}`];
    headers.forEach((value, name) => {
        if (name !== 'content-length' && name !== 'transfer-encoding') {
            lines.push(`${name}: ${value}`);
        }
    });
    lines.push(`content-length: ${Buffer.byteLength(text)}`);
    return `${lines.join('\r\n')}\r\n\r\n${text}`;
}

// One unmasked server frame.
function wsFrame(opcode, payload) {
    const data = Buffer.isBuffer(payload) ? payload : Buffer.from(payload);
    const head = data.length < 126 ? Buffer.from([0x80 | opcode, data.length]) : Buffer.from([0x80 | opcode, 126, data.length >> 8, data.length & 255]);
    return Buffer.concat([head, data]);
}

// The PNG pictures stored (not deflated) inside a pack.
function pngsIn(zip) {
    const pictures = [];
    const signature = Buffer.from([0x89, 0x50, 0x4e, 0x47]);
    for (let at = zip.indexOf(signature); at >= 0; at = zip.indexOf(signature, at + 1)) {
        const end = zip.indexOf('IEND', at);
        if (end > 0) {
            pictures.push(zip.subarray(at, end + 8));
        }
    }
    return pictures;
}

function cdnFiles() {
    const { files } = buildCdnContent();
    for (const [file, bytes] of files) {
        const name = file.replace(/^\//, '').replaceAll('/', '_');
        if (file.endsWith('.zip') || file.includes('/dlc/1-0-0/Android/')) {
            write('content', `pack-${name}`, byte(0), bytes);
            pngsIn(bytes).forEach((png, i) => write('content', `png-${name}-${i}`, byte(1), png));
        } else if (file.endsWith('Catalog.json')) {
            write('content', `bundles-${name}`, byte(3), bytes);
        } else if (file.endsWith('catalog.json') || file.endsWith('catalog.hash')) {
            write('content', `catalog-${name}`, byte(4), bytes);
        } else if (file.endsWith('cv.json')) {
            write('net_wire', 'cv-json', byte(1), httpText({ status: 200, headers: new Headers({ 'content-type': 'application/json' }), text: bytes.toString() }));
            write('content', 'url-cv', byte(5), `http://127.0.0.1:8080/cdn${file}?w=2#top`);
        }
    }
}

// A settings store as the client makes it (the same schema), with one value in each slot.
function settingsStore() {
    const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'corpus-'));
    const db = path.join(dir, 'settings.db');
    execFileSync('python3', ['-c', `
import sqlite3, sys
db = sqlite3.connect(sys.argv[1])
db.execute("CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, slot INTEGER NOT NULL, value)")
db.executemany("INSERT INTO prefs VALUES (?, ?, ?)",
               [("LastLogin", 0, '{"SessionId":null}'), ("launches", 1, 3), ("volume", 2, 0.5)])
db.commit()
`, db]);
    write('device_files', 'settings-db', byte(0), fs.readFileSync(db));
    fs.rmSync(dir, { recursive: true });
}

// The device's own files as the client and the previous app write them, and small texts of
// the other formats, from the repository's files where it has them.
function deviceFiles() {
    const file = (...parts) => fs.readFileSync(path.join(root, ...parts));
    write('device_files', 'build-settings', byte(4), file('content', 'build', 'settings.json'));
    write('device_files', 'version', byte(4), '3.70.1.2');
    write('device_files', 'last-login', byte(2), JSON.stringify({
        SessionId: 's-0123456789abcdef', ValidUntil: 1798355333, Email: 'player@example.org',
        LastLoginType: 1, Password: 'old-file-password',
    }));
    write('device_files', 'previous-app', byte(3),
        JSON.stringify({ subSession: { sessionId: 's-legacy-0001' }, user: { id: 7 } }), '\0',
        JSON.stringify({ email: 'player@example.org', password: 'legacy-password', type: 1 }), '\0',
        JSON.stringify({ records: [{ key: 'appsFlyerEventLevelGreater5', value: true }] }), '\0',
        JSON.stringify({ uUId: 'legacy-device-1' }));
    write('device_files', 'rich-text', byte(5),
        '<b>Win</b> <color=#FFD700>1,000</color> <size=120%>big</size><br><sprite="icons" name="chip"> <nobr><i>x</i></nobr> <voffset=0.5em>up</voffset>');
    write('device_files', 'command-line', byte(6),
        ['--api-url', 'http://127.0.0.1:4100', '--exit-after-startup', '--run-seconds', '5',
            '--log-channels', 'all', '--tap', 'ContinueButton'].join('\0'));
    write('device_files', 'vault-patch', byte(1), byte(30), Buffer.from([0xff, 0xff, 0, 0]));
    write('content', 'skeleton', byte(2), file('tests', 'fixtures', 'ChestSkeleton.json'));
    write('content', 'index', byte(4), JSON.stringify({ entries: [
        { address: 'common/sprites/coin', type: 'Sprite', file: 'coin.png', labels: ['default'] },
        { address: 'common/prefabs/chip', type: 'ObjectTemplate', builder: 'common/prefabs/chip', labels: ['default'] }] }));
    const message = (type, payload) => JSON.stringify({ s: 'suite', target: 'user', type, payload });
    write('socket_message', 'payload', message('payload', {
        user: { level: 13, levelProgress: 0.25, isMaxLevel: false, jokers: 15,
            wallet: { chips: 251000 }, levelUp: { cards: { newCards: [{ slug: 'card-1' }] } } },
        game: { win: 1000, bet: 100 } }));
    write('socket_message', 'wallet', message('wallet', { chips: 250500, jokers: 15, real: 0 }));
    write('socket_message', 'inventory', message('user-inventory', { active: [], available: [{ slug: 'hat', amount: 1 }] }));
    write('socket_message', 'date', '"2024-03-01T12:30:00.250+01:00"');
    write('secret_mask', 'form', byte(0x81), 'secret-token-1234\nemail=player@example.org&sessionId=s-0123456789&dl=abc');
}

// Kinds of FeatureAnswersFuzzer.
const FEATURE_KIND = { overview: 0, category: 1, search: 2, summary: 3, collect: 4, shop: 5, purchase: 6, push: 7 };

async function featureAnswers() {
    const { child, url } = await startEmulator('default');
    try {
        const deviceId = 'fuzz-device-2';
        const signup = await post(`${url}/quickSignup`, { deviceId, password: QUICK_PLAY_PASSWORD ?? 'any', age: true });
        const sessionId = JSON.parse(signup.text).session.id;
        const call = (p, fields = {}) => post(`${url}/${p}`, { deviceId, sessionId, ...fields });
        const answers = [
            ['overview', await call('achievements/user/overview')],
            ['category', await call('achievements/user/category', { slug: 'features' })],
            ['category-games', await call('achievements/user/category', { slug: 'games-specific' })],
            ['category-general', await call('achievements/user/category', { slug: 'games-general' })],
            ['search', await call('achievements/user/search', { phrase: 'vantaro' })],
            ['summary', await call('achievements/user/summary')],
            ['collect', await call('achievements/user/stages/collect', { achievementSlug: 'daily-collector' })],
            ['collect-refused', await call('achievements/user/stages/collect', { achievementSlug: 'daily-collector' })],
            ['shop', await call('premiumshop/items', { currency: 'achievement-gems' })],
            ['purchase', await call('premiumshop/bookItem', { itemId: 501 })],
        ];
        for (const [name, answer] of answers) {
            const kind = FEATURE_KIND[name.split('-')[0]];
            write('feature_answers', `achievements-${name}`, byte(kind), byte(answer.status === 200 ? 0 : 5), answer.text);
        }
        await post(`${url}/__sim/scenario`, { name: 'achievements-overview-403' });
        const refused = await call('achievements/user/overview');
        write('feature_answers', 'achievements-overview-403', byte(FEATURE_KIND.overview), byte(3), refused.text);
        const pushed = JSON.parse((await post(`${url}/__sim/achievement`, { event: 'achievement-finished' })).text).r;
        const message = { s: '', target: 'user', type: 'achievements', payload: { achievement: pushed.achievement, event: pushed.event } };
        write('feature_answers', 'achievements-push', byte(FEATURE_KIND.push), byte(0), JSON.stringify(message));
    } finally {
        child.kill('SIGTERM');
    }
}

// Request kinds of SocialMessagesFuzzer (its first byte; 0 is a "_user_clubs" push).
const SOCIAL = {
    'clubs/user/get': 1, 'clubs/club/options/get': 2, 'clubs/user/settings/get': 3, 'clubs/club/join': 4,
    'clubs/club/member/confirm': 5, 'clubs/club/member/refuse': 6, 'clubs/user/messages/get': 7,
    'clubs/user/message/pin': 8, 'clubs/user/message/rewards/collect': 9, 'clubs/user/task/rewards/collect': 10,
    'clubs/user/vault/collect': 11, 'clubs/user/rudevav/collect': 12, 'clubs/clubs/public/get': 0x80,
};

// The clubs' answers of a club member and the pushes of /__sim/clubs as its socket gets them.
async function socialMessages() {
    const { child, url } = await startEmulator('club-member');
    try {
        const deviceId = 'fuzz-device-2';
        const signup = await post(`${url}/quickSignup`, { deviceId, password: QUICK_PLAY_PASSWORD ?? 'any', age: true });
        const sessionId = JSON.parse(signup.text).session.id;
        const call = (p, fields = {}) => post(`${url}/${p}`, { deviceId, sessionId, ...fields });
        const state = JSON.parse((await call('clubs/user/get')).text).data;
        const fields = {
            'clubs/user/messages/get': { createdBefore: 2000000000, limit: 5 },
            'clubs/user/message/pin': { messageId: state.Messages[0].messageId },
            'clubs/club/join': { clubId: 'club-99' },
            'clubs/clubs/public/get': { clubIds: ['club-1', 'club-2', 'nope'] },
        };
        for (const [p, kind] of Object.entries(SOCIAL)) {
            const answer = await call(p, fields[p] ?? {});
            write('social_messages', p.replaceAll('/', '-'), byte(kind), answer.text);
        }
        const { io } = require(path.join(sim, 'node_modules', 'socket.io-client'));
        const socket = io(url, { path: '/socket.io/', transports: ['websocket'], query: { userId: state.User.userId }, reconnection: false });
        await new Promise((resolve, reject) => {
            socket.once('connect', resolve);
            socket.once('connect_error', reject);
        });
        const pushes = [];
        socket.on('message', (message) => pushes.push(message));
        const events = ['message-new', 'user-joined', 'user-join-request', 'user-left', 'challenge-task-progress',
            'challenge-task-finished', 'challenge-vault-updated', 'club-level-progress', 'club-rank-achieved',
            'rudevav-updated', 'purchase-message-request', 'user-dismissed'];
        for (const event of events) {
            const before = pushes.length;
            await post(`${url}/__sim/clubs`, { event });
            while (pushes.length === before) {
                await new Promise((resolve) => setTimeout(resolve, 10));
            }
            write('social_messages', `push-${event}`, byte(0), JSON.stringify(pushes.at(-1)));
        }
        socket.close();
    } finally {
        child.kill('SIGTERM');
    }
}

// Call kinds of DailyBonusFuzzer.
const DAILY_KIND = {
    'daily-login-bonus/userLogin': 0,
    'daily-login-bonus/collectReward': 1,
    'daily-login-bonus/refuseUnlock': 2,
    'daily-login-bonus/unlockDay': 3,
    'daily-login-bonus/canUnlockDay': 4,
    'login-bonus/get': 5,
    'login-bonus/collect': 6,
};

async function dailyBonusAnswers() {
    const { child, url } = await startEmulator('default');
    try {
        const runs = {
            'daily-bonus-v1': ['daily-login-bonus/userLogin', 'daily-login-bonus/collectReward'],
            'daily-bonus-v1-missed': ['daily-login-bonus/userLogin', 'daily-login-bonus/canUnlockDay',
                'daily-login-bonus/unlockDay', 'daily-login-bonus/refuseUnlock'],
            'daily-bonus-v1-broken': ['daily-login-bonus/userLogin'],
            'daily-bonus': ['login-bonus/get', 'login-bonus/collect'],
        };
        for (const [scenario, paths] of Object.entries(runs)) {
            await post(`${url}/__sim/scenario`, { name: scenario });
            const deviceId = `fuzz-${scenario}`;
            const signup = await post(`${url}/quickSignup`, { deviceId, password: QUICK_PLAY_PASSWORD ?? 'any', age: true });
            const sessionId = JSON.parse(signup.text).session.id;
            for (const p of paths) {
                const answer = await post(`${url}/${p}`, { deviceId, sessionId });
                write('daily_bonus', `${scenario}-${p.split('/')[1]}`, byte(DAILY_KIND[p]), answer.text);
            }
        }
    } finally {
        child.kill('SIGTERM');
    }
}

// Kinds of BoostersFuzzer: an inventory answer, the free-booster list, a push.
const BOOSTER_KIND = { inventory: 0, free: 1, push: 2 };

async function boosterMessages() {
    const { child, url } = await startEmulator('default');
    try {
        const deviceId = 'fuzz-boosters';
        const signup = await post(`${url}/quickSignup`, { deviceId, password: QUICK_PLAY_PASSWORD ?? 'any', age: true });
        const sessionId = JSON.parse(signup.text).session.id;
        const call = (p, fields = {}) => post(`${url}/user-boosters-v2/${p}`, { deviceId, sessionId, ...fields });
        write('boosters', 'getV2', byte(BOOSTER_KIND.inventory), (await call('getV2')).text);
        write('boosters', 'freeBoosters', byte(BOOSTER_KIND.free), (await call('freeBoosters')).text);
        write('boosters', 'buyV2-refused', byte(BOOSTER_KIND.inventory), (await call('buyV2', { type: 'rudevav-booster', multiplier: '2' })).text);
        const bought = JSON.parse((await call('buyV2', { type: 'xp-booster', multiplier: '3' })).text);
        const category = { s: 'suite', target: 'user', type: 'user-boosters', payload: { xp: bought.data.xp } };
        write('boosters', 'push-category', byte(BOOSTER_KIND.push), JSON.stringify(category));
        const spent = { s: 'suite', target: 'user', type: 'user-boosters',
            payload: { event: 'booster-spin-decrease', updates: [{ type: 'xp-booster', multiplier: '2', spinCount: 9, status: 'active' }] } };
        write('boosters', 'push-spin-decrease', byte(BOOSTER_KIND.push), JSON.stringify(spent));
    } finally {
        child.kill('SIGTERM');
    }
}

// Kinds of CompetitionMessageFuzzer: the messages come from the emulator's encoder, the
// initial-data answer from a running emulator.
const COMPETITION_KIND = { shared: 0, duel: 1, initial: 2 };

async function competitionMessages() {
    const { encode } = require(path.join(sim, 'lib', 'competitionMessages.js'));
    const users = [
        { userId: 'u-me', place: '1', progress: '57.8', reward: '5000', index: '0', endTime: '30', coins: '2' },
        { userId: 'u-bot', place: '2', progress: '1.2e-05', reward: '0', index: '1', endTime: '1,500' },
    ];
    const steps = [{ progress: '75', reward: { type: 'chips', amount: '1000' }, status: 'DEFAULT' }, { progress: 'abc' }];
    const game = (status) => ({ game: { gameId: 'g-1', start: '1700000000000', end: '1700000060000', status,
        teams: [{ teamId: 't-1', users }], additionalRewards: steps, coinStates: [{ userIndex: '0', endTime: '1' }, { userIndex: '1', endTime: '30' }] } });
    const messages = {
        'status-unknown': { status: 'UNKNOWN', amount: '25000' },
        'status-pending': { status: 'PENDING', reward: { reward: '5000', place: '1', progress: '100', coins: '3', overtaken: '2' }, additionalRewards: steps },
        'game-preparing': game('PREPARING'),
        'game-finished': game('FINISHED'),
        claim: { claim: { amount: '1' } },
        none: { none: true },
    };
    for (const [name, message] of Object.entries(messages)) {
        write('competition_message', `shared-${name}`, byte(COMPETITION_KIND.shared), encode(message));
        write('competition_message', `duel-${name}`, byte(COMPETITION_KIND.duel), encode(message, { duel: true }));
    }
    write('competition_message', 'duel-status-bets', byte(COMPETITION_KIND.duel),
        encode({ status: 'UNKNOWN', amounts: ['500', '250', 'abc'], paidAmount: '250' }, { duel: true }));
    const { child, url } = await startEmulator('default');
    try {
        const deviceId = 'fuzz-competitions';
        const signup = await post(`${url}/quickSignup`, { deviceId, password: QUICK_PLAY_PASSWORD ?? 'any', age: true });
        const sessionId = JSON.parse(signup.text).session.id;
        const answer = await post(`${url}/competitions2/initial`, { deviceId, sessionId });
        write('competition_message', 'initial', byte(COMPETITION_KIND.initial), answer.text);
    } finally {
        child.kill('SIGTERM');
    }
}

// Kinds of CollectionFuzzer: the album's answers and pushes come from a running emulator.
const COLLECTION_KIND = { status: 0, push: 1, alternative: 2, answer: 3, chestTasks: 4, chestPush: 5 };

async function collectionAnswers() {
    const { child, url } = await startEmulator('default');
    try {
        const deviceId = 'fuzz-collection';
        const signup = await post(`${url}/quickSignup`, { deviceId, password: QUICK_PLAY_PASSWORD ?? 'any', age: true });
        const sessionId = JSON.parse(signup.text).session.id;
        const call = (p, fields = {}) => post(`${url}/symbols/${p}`, { deviceId, sessionId, ...fields });
        const status = await call('user/status');
        write('collection', 'status', byte(COLLECTION_KIND.status), status.text);
        write('collection', 'detail', byte(COLLECTION_KIND.answer), (await call('user/book/detail', { bookSlug: 'album-active' })).text);
        write('collection', 'overview', byte(COLLECTION_KIND.answer), (await call('user/books/overview')).text);
        write('collection', 'leaderboard', byte(COLLECTION_KIND.answer), (await call('user/book/leaderboard', { bookSlug: 'album-active' })).text);
        write('collection', 'booster-pack', byte(COLLECTION_KIND.answer), (await call('user/book/booster-pack', { bookSlug: 'album-expired' })).text);
        write('collection', 'quick-win-init', byte(COLLECTION_KIND.answer), (await call('quick-win/init')).text);
        const data = JSON.parse(status.text).data;
        const push = (payload) => JSON.stringify({ s: '', target: 'user', type: 'symbols:status:update', payload });
        write('collection', 'push-card-update', byte(COLLECTION_KIND.push),
            push({ event: 'card-update', collectableCards: data.collectableCards, collectableQuickWins: data.collectableQuickWins }));
        write('collection', 'push-quickwin-update', byte(COLLECTION_KIND.push),
            push({ event: 'quickwin-update', collectableQuickWins: data.collectableQuickWins, quickWinProgress: 250, quickWinAmount: 1 }));
        write('collection', 'alternative', byte(COLLECTION_KIND.alternative), JSON.stringify({
            s: '', target: 'user', type: 'symbols:quickwin-alternative',
            payload: { quickwin: data.collectableQuickWins[0], data: { BookTheme: 'vantaro', BookTitle: 'Vantaro Treasures', BetSize: 5000 } },
        }));
        const chest = await post(`${url}/treasurehunt/tasks`, { deviceId, sessionId });
        write('collection', 'chest-tasks', byte(COLLECTION_KIND.chestTasks), chest.text);
        write('collection', 'chest-push', byte(COLLECTION_KIND.chestPush), JSON.stringify({
            s: 'unknown', target: 'user', type: 'treasureHunt', payload: { user: JSON.parse(chest.text).treasureHunt.user },
        }));
    } finally {
        child.kill('SIGTERM');
    }
}

// Kinds of SeasonalEventsFuzzer: the answers of the Christmas and football scenarios.
const SEASONAL_KIND = { status: 0, perform: 1, claim: 2, raffle: 3, getAll: 4, collectables: 5, collect: 6, push: 7 };

async function seasonalAnswers() {
    for (const [scenario, calls] of [
        ['xmas', [
            ['status', 'user-actions/status', { action: 'xmas23' }],
            ['perform', 'user-actions/perform', { action: 'xmas23', rewardGroupId: 2 }],
            ['claim', 'xmas-gift/claim', {}],
            ['raffle', 'raffle-item/get', {}],
        ]],
        ['world-cup', [
            ['getAll', 'world-cup/get/all', {}],
            ['collectables', 'world-cup/collectables/get', {}],
            ['collect', 'world-cup/collect', { worldCupId: 1 }],
        ]],
    ]) {
        const { child, url } = await startEmulator(scenario);
        try {
            const deviceId = `fuzz-${scenario}`;
            const signup = await post(`${url}/quickSignup`, { deviceId, password: QUICK_PLAY_PASSWORD ?? 'any', age: true });
            const sessionId = JSON.parse(signup.text).session.id;
            for (const [kind, p, fields] of calls) {
                const answer = await post(`${url}/${p}`, { deviceId, sessionId, ...fields });
                write('seasonal_events', kind, byte(SEASONAL_KIND[kind]), answer.text);
            }
        } finally {
            child.kill('SIGTERM');
        }
    }
    write('seasonal_events', 'push-win', byte(SEASONAL_KIND.push), JSON.stringify({ s: 'suite', target: 'user', type: 'world-cup-win', payload: { worldCupId: 2 } }));
}

// CommunityEventFuzzer's kinds.
const COMMUNITY_KIND = { get: 0, participate: 1, collect: 2, broadcast: 3 };

async function communityEventAnswers() {
    const { child, url } = await startEmulator('default');
    try {
        const deviceId = 'fuzz-community';
        const signup = await post(`${url}/quickSignup`, { deviceId, password: QUICK_PLAY_PASSWORD ?? 'any', age: true });
        const sessionId = JSON.parse(signup.text).session.id;
        const call = (p, fields = {}) => post(`${url}/community-event/event/${p}`, { deviceId, sessionId, ...fields });
        write('community_event', 'get', byte(COMMUNITY_KIND.get), (await call('get')).text);
        write('community_event', 'participate', byte(COMMUNITY_KIND.participate), (await call('participate', { payIn: 20 })).text);
        await post(`${url}/__sim/community`, { paidIn: 5000 });
        write('community_event', 'get-collectable', byte(COMMUNITY_KIND.get), (await call('get')).text);
        write('community_event', 'collect', byte(COMMUNITY_KIND.collect), (await call('reward/collect', { milestone: 1 })).text);
    } finally {
        child.kill('SIGTERM');
    }
}

// Kinds of SuitcaseFuzzer: the six "brastow/" calls, then the push.
const SUITCASE_KIND = { userInit: 0, setLocked: 1, setPicked: 2, takeOffer: 3, rejectOffer: 4, claim: 5, push: 6 };

// A whole suitcase game of "suitcase-ready", each answer as it came, and the pushed record of
// "suitcase" after a POST /__sim/suitcase.
async function suitcaseAnswers() {
    for (const scenario of ['suitcase-ready', 'suitcase']) {
        const { child, url } = await startEmulator(scenario);
        try {
            const deviceId = `fuzz-${scenario}`;
            const signup = await post(`${url}/quickSignup`, { deviceId, password: QUICK_PLAY_PASSWORD ?? 'any', age: true });
            const sessionId = JSON.parse(signup.text).session.id;
            const call = async (name, fields = {}) => {
                const answer = await post(`${url}/brastow/${name}`, { deviceId, sessionId, ...fields });
                write('suitcase', `${scenario}-${name}${fields.index ? '-' + fields.index : ''}`, byte(SUITCASE_KIND[name]), answer.text);
                return JSON.parse(answer.text);
            };
            await call('userInit');
            if (scenario === 'suitcase') {
                const user = (JSON.parse((await post(`${url}/heartbeat`, { deviceId, sessionId })).text)).user;
                const pushed = JSON.parse((await post(`${url}/__sim/suitcase`, { userId: user.id, amount: 7 })).text).r.record;
                write('suitcase', 'push-collectable', byte(SUITCASE_KIND.push), JSON.stringify({ s: 'suite', target: 'user', type: 'brastow', payload: pushed }));
                continue;
            }
            await call('setLocked', { index: '0' });
            for (const index of ['1', '2', '3']) {
                await call('setPicked', { index });
            }
            await call('rejectOffer');
            await call('setLocked', { index: 'x' });
            for (const index of ['4', '5']) {
                await call('setPicked', { index });
            }
            await call('takeOffer');
            await call('claim');
        } finally {
            child.kill('SIGTERM');
        }
    }
}

// FishingFuzzer's kinds.
const FISHING_KIND = { answer: 0, reelIn: 1, push: 2 };

async function fishingAnswers() {
    const { child, url } = await startEmulator('default');
    try {
        const deviceId = 'fuzz-fishing';
        const signup = await post(`${url}/quickSignup`, { deviceId, password: QUICK_PLAY_PASSWORD ?? 'any', age: true });
        const sessionId = JSON.parse(signup.text).session.id;
        const call = (p, fields = {}) => post(`${url}/fish-n-chips/${p}`, { deviceId, sessionId, ...fields });
        write('fishing', 'reel-in-empty', byte(FISHING_KIND.reelIn), (await call('game/reelIn')).text);
        write('fishing', 'get', byte(FISHING_KIND.answer), (await call('game/get')).text);
        write('fishing', 'run', byte(FISHING_KIND.answer), (await call('game/run')).text);
        write('fishing', 'reel-in', byte(FISHING_KIND.reelIn), (await call('game/reelIn')).text);
        write('fishing', 'upgrade-refused', byte(FISHING_KIND.answer),
            (await call('user/rod/upgrade', { upgradeType: 'fish', upgradeCostAmount: 3 })).text);
        const state = JSON.parse((await call('game/get')).text).data;
        write('fishing', 'push', byte(FISHING_KIND.push), JSON.stringify({ s: '', target: 'user', type: 'fish-n-chips', payload: state }));
    } finally {
        child.kill('SIGTERM');
    }
    write('fishing', 'push-hostile', byte(FISHING_KIND.push), JSON.stringify({ s: '', target: 'user', type: 'fish-n-chips',
        payload: { fish: [{ ID: 0, Amount: 1 }, { ID: 11, Amount: 1 }, { ID: 2, Amount: -1 }, { ID: 1, Amount: 2147483647 }] } }));
}

// Kinds of DiceBoardFuzzer: the seven calls of the dice board, then its push.

const DICE_BOARD_KIND = { get: 0, run: 1, roll: 2, buy: 3, diceRewards: 4, fieldReward: 5, collect: 6, push: 7 };

async function diceBoardAnswers() {
    for (const [scenario, calls] of [
        ['dice-board', [['get', '/get'], ['roll', '/dice/roll'], ['diceRewards', '/dice/rewards/collect'], ['fieldReward', '/field/reward/collect'], ['buy', '/dice/roll/buy']]],
        ['dice-board-treasure', [['roll', '/dice/roll'], ['collect', '/collect'], ['run', '/run']]],
    ]) {
        const { child, url } = await startEmulator(scenario);
        try {
            const deviceId = `fuzz-${scenario}`;
            const signup = await post(`${url}/quickSignup`, { deviceId, password: QUICK_PLAY_PASSWORD ?? 'any', age: true });
            const sessionId = JSON.parse(signup.text).session.id;
            await post(`${url}/heartbeat`, { deviceId, sessionId });
            for (const [kind, suffix] of calls) {
                const answer = await post(`${url}/board-game2/game${suffix}`, { deviceId, sessionId });
                write('diceboard', `${scenario}-${kind}`, byte(DICE_BOARD_KIND[kind]), answer.text);
            }
        } finally {
            child.kill('SIGTERM');
        }
    }
    write('diceboard', 'push', byte(DICE_BOARD_KIND.push), JSON.stringify({ s: '', target: 'user', type: 'board-game2', payload: { status: 'running', Progress: 52.2, FieldPosition: 12, AmountThrows: 5 } }));
    write('diceboard', 'push-dice', byte(DICE_BOARD_KIND.push), JSON.stringify({ s: '', target: 'user', type: 'board-game2', payload: { status: '', RolledDices: { dice1: { number: 0, reward: { Type: 'chips', Amount: '5000' } } } } }));
}

// Kinds of WallFuzzer: the wall scenario's answers, its push and its fall texts.

const WALL_KIND = { data: 0, setRiskBet: 1, play: 2, push: 3, texts: 4 };

async function wallAnswers() {
    const { child, url } = await startEmulator('the-wall');
    try {
        const deviceId = 'fuzz-wall';
        const signup = await post(`${url}/quickSignup`, { deviceId, password: QUICK_PLAY_PASSWORD ?? 'any', age: true });
        const sessionId = JSON.parse(signup.text).session.id;
        const call = (p, fields = {}) => post(`${url}/thewall/${p}`, { deviceId, sessionId, ...fields });
        const data = await call('data');
        write('wall', 'data', byte(WALL_KIND.data), data.text);
        write('wall', 'push', byte(WALL_KIND.push), JSON.stringify({
            s: 'suite', target: 'user', type: 'theWall', payload: { type: 'ramses-bug', ...JSON.parse(data.text).BallData },
        }));
        const played = await call('play', { positions: [3, 1, 5] });
        write('wall', 'play', byte(WALL_KIND.play), played.text);
        const { Paths, Collisions } = JSON.parse(played.text).BallData;
        write('wall', 'texts', byte(WALL_KIND.texts), Paths, Buffer.from([0]), Collisions);
        const chips = JSON.parse(signup.text).user?.wallet?.chips ?? 1000000;
        write('wall', 'setRiskBet', byte(WALL_KIND.setRiskBet),
            (await call('setRiskBet', { betStep: 10, betAmount: Math.round(chips * Math.fround(0.1)) })).text);
    } finally {
        child.kill('SIGTERM');
    }
}

// Kinds of BingoFuzzer: the bingo scenario's draw answers and its push.

const BINGO_KIND = { answer: 0, push: 1 };

async function bingoAnswers() {
    const { child, url } = await startEmulator('bingo-playable');
    try {
        const deviceId = 'fuzz-bingo';
        const signup = await post(`${url}/quickSignup`, { deviceId, password: QUICK_PLAY_PASSWORD ?? 'any', age: true });
        const sessionId = JSON.parse(signup.text).session.id;
        const call = (p, fields = {}) => post(`${url}/bingo2/game/${p}`, { deviceId, sessionId, ...fields });
        await post(`${url}/heartbeat`, { deviceId, sessionId });
        write('bingo', 'get', byte(BINGO_KIND.answer), (await call('get')).text);
        write('bingo', 'start', byte(BINGO_KIND.answer), (await call('start')).text);
        const drawn = await call('ball/draw');
        write('bingo', 'draw', byte(BINGO_KIND.answer), drawn.text);
        const number = JSON.parse(drawn.text).Data.Drawing[0].Number;
        write('bingo', 'click', byte(BINGO_KIND.answer), (await call('ball/click', { ball: number })).text);
    } finally {
        child.kill('SIGTERM');
    }
    write('bingo', 'push', byte(BINGO_KIND.push), JSON.stringify({ s: '', target: 'user', type: 'bingo2', payload: { status: 'running', ballsCurrent: 3, progress: 30 } }));
}

// Kinds of PenthouseFuzzer: the penthouse scenario's three answers, then its three pushes in
// the shapes the emulator pushes them.

const PENTHOUSE_KIND = { init: 0, collect: 1, playOn: 2, push: 3 };

async function penthouseAnswers() {
    const { child, url } = await startEmulator('penthouse');
    try {
        const deviceId = 'fuzz-penthouse';
        const signup = await post(`${url}/quickSignup`, { deviceId, password: QUICK_PLAY_PASSWORD ?? 'any', age: true });
        const sessionId = JSON.parse(signup.text).session.id;
        const call = (p) => post(`${url}/penthouse-party/${p}`, { deviceId, sessionId });
        write('penthouse', 'init', byte(PENTHOUSE_KIND.init), (await call('userData')).text);
        const userId = JSON.parse((await post(`${url}/heartbeat`, { deviceId, sessionId })).text).user.id;
        await post(`${url}/__sim/penthouse`, { userId, status: 'next-level-play-request', level: 3 });
        write('penthouse', 'init-completed', byte(PENTHOUSE_KIND.init), (await call('userData')).text);
        write('penthouse', 'playOn', byte(PENTHOUSE_KIND.playOn), (await call('playOn')).text);
        await post(`${url}/__sim/penthouse`, { userId, status: 'next-level-play-request' });
        write('penthouse', 'collect', byte(PENTHOUSE_KIND.collect), (await call('collect')).text);
    } finally {
        child.kill('SIGTERM');
    }
    const push = (payload) => JSON.stringify({ s: 'suite', target: 'user', type: 'penthouse-party', payload });
    write('penthouse', 'push-progress', byte(PENTHOUSE_KIND.push), push({ status: 'progress', spinCurrent: 3, winCurrent: 400, progress: 40 }));
    write('penthouse', 'push-success', byte(PENTHOUSE_KIND.push), push({ status: 'next-level-play-request', spinCurrent: 6, nextRewardChips: 500000, winCurrent: 1200, progress: 100 }));
    write('penthouse', 'push-failed', byte(PENTHOUSE_KIND.push), push({
        status: 'level-failed', failedLevel: 3, level: 0, spinBase: 10, spinCurrent: 0, winTarget: 1000, rewardChips: 250000, nextRewardChips: 500000, winCurrent: 0, progress: 0,
    }));
}

// The digging socket's binary events as msgpack_push reads them: each attachment behind its
// two-byte length. Taken from the emulator's socket: info, a dig, an x-ray, the end, the collect.
function lengthPrefixed(attachments) {
    return Buffer.concat(attachments.flatMap((bytes) => {
        const length = Buffer.alloc(2);
        length.writeUInt16BE(bytes.length);
        return [length, Buffer.from(bytes)];
    }));
}

async function msgpackPushes() {
    const { io } = require(path.join(sim, 'node_modules', 'socket.io-client'));
    const { NOT_MSGPACK, INTEGER_KEY_MAP } = require(path.join(sim, 'lib', 'dinoDigger.js'));
    const { child, url } = await startEmulator('dinodigger');
    try {
        const deviceId = 'fuzz-dinodigger';
        const signup = await post(`${url}/quickSignup`, { deviceId, password: QUICK_PLAY_PASSWORD, age: true });
        const sessionId = JSON.parse(signup.text).session.id;
        const userId = JSON.parse((await post(`${url}/heartbeat`, { deviceId, sessionId })).text).user.id;
        const events = [];
        const socket = io(url, { path: '/dinodigger/', transports: ['websocket'], query: { userId }, reconnection: false });
        socket.on('dinodigger', (...attachments) => events.push(attachments));
        await new Promise((resolve) => socket.once('connect', resolve));
        const settle = () => new Promise((resolve) => setTimeout(resolve, 800));
        socket.emit('command', { type: 'info' });
        await settle();
        await post(`${url}/competitions3/triggerGameAction`, { deviceId, sessionId, type: 'dig-up', data: { x: 2, y: 5 } });
        await post(`${url}/competitions3/triggerGameAction`, { deviceId, sessionId, type: 'x-ray', data: { x: 2, y: 2 } });
        await settle();
        await post(`${url}/__sim/dinodigger`, { userId, end: true });
        await settle();
        socket.emit('command', { type: 'collect' });
        await settle();
        socket.close();
        events.forEach((attachments, i) => write('msgpack_push', `event-${i}`, lengthPrefixed(attachments)));
        write('msgpack_push', 'garbage', lengthPrefixed([events[0][0], NOT_MSGPACK, events[0][1]]));
        write('msgpack_push', 'integer-key', lengthPrefixed([INTEGER_KEY_MAP, events[0][0]]));
    } finally {
        child.kill('SIGTERM');
    }
}

// The push keys and answer paths of the features of the registration, as the fuzz targets'
// survey finds them: a built replay binary of feature_answers lists them (FUZZ_BUILD names the
// build folder, default "dev").
function registeredKeys() {
    const binary = path.join(root, 'build', process.env.FUZZ_BUILD ?? 'dev', 'fuzz', 'feature_answers_replay');
    if (!fs.existsSync(binary)) {
        console.error(`no ${binary}: the registered features' seeds are left as they are (build it first)`);
        return null;
    }
    const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'registered-'));
    try {
        fs.writeFileSync(path.join(folder, 'none'), '');
        const listing = execFileSync(binary, [folder], { env: { ...process.env, FUZZ_LIST_REGISTERED: '1' }, encoding: 'utf8' });
        const keys = { push: [], answer: [] };
        for (const line of listing.split('\n')) {
            const [kind, key] = line.split(' ');
            keys[kind]?.push(key);
        }
        return keys;
    } finally {
        fs.rmSync(folder, { recursive: true, force: true });
    }
}

// "<path>\0[status][answer]" for every registered start-up path the emulator answers, and
// "<key>\0<message>" for every push of a registered key the emulator sends meanwhile (its
// rounds, drops and the features' own triggers).
async function registeredSeeds() {
    const keys = registeredKeys();
    if (!keys) {
        return;
    }
    const { io } = require(path.join(sim, 'node_modules', 'socket.io-client'));
    const { child, url } = await startEmulator('default');
    try {
        const deviceId = 'fuzz-registered';
        const signup = await post(`${url}/quickSignup`, { deviceId, password: QUICK_PLAY_PASSWORD, age: true });
        const sessionId = JSON.parse(signup.text).session.id;
        const userId = JSON.parse((await post(`${url}/heartbeat`, { deviceId, sessionId })).text).user.id;
        const pushes = [];
        const socket = io(url, { path: '/socket.io/', transports: ['websocket'], query: { userId }, reconnection: false });
        socket.on('message', (message) => pushes.push(message));
        await new Promise((resolve, reject) => {
            socket.once('connect', resolve);
            socket.once('connect_error', reject);
        });
        const name = (key) => key.replace(/[^A-Za-z0-9-]+/g, '-');
        for (const p of keys.answer) {
            const answer = await post(`${url}/${p}`, { deviceId, sessionId });
            const status = { 200: 0, 403: 3, 404: 4, 500: 5 }[answer.status] ?? 5;
            write('feature_answers', `registered-${name(p)}`, p, byte(0), byte(status), answer.text);
        }
        for (const [control, body] of [['round', {}], ['drop', {}], ['achievement', {}], ['album', { event: 'card-update' }],
            ['album', { event: 'quickwin-alternative' }], ['clubs', { event: 'message-new' }]]) {
            await post(`${url}/__sim/${control}`, { userId, ...body });
        }
        await new Promise((resolve) => setTimeout(resolve, 500));
        socket.close();
        const seen = new Set();
        for (const message of pushes) {
            const object = typeof message === 'string' ? JSON.parse(message) : message;
            const key = ['s', 'target', 'type'].map((part) => object?.[part] ?? '').join('_');
            if (keys.push.includes(key) && !seen.has(key)) {
                seen.add(key);
                write('feature_pushes', `registered-${name(key)}`, key, byte(0), JSON.stringify(object));
            }
        }
        // A key the emulator did not push here still gets a seed of its own: an empty message.
        for (const key of keys.push.filter((k) => !seen.has(k))) {
            write('feature_pushes', `registered-${name(key)}-empty`, key, byte(0), '{}');
        }
    } finally {
        child.kill('SIGTERM');
    }
}

// The seeds made from a running emulator, by the target they are for (api_answer's also feed
// secret_mask and net_wire).
const EMULATOR_SEEDS = {
    api_answer: apiAnswers,
    feature_answers: featureAnswers,
    social_messages: socialMessages,
    daily_bonus: dailyBonusAnswers,
    boosters: boosterMessages,
    competition_message: competitionMessages,
    collection: collectionAnswers,
    seasonal_events: seasonalAnswers,
    community_event: communityEventAnswers,
    suitcase: suitcaseAnswers,
    fishing: fishingAnswers,
    diceboard: diceBoardAnswers,
    wall: wallAnswers,
    bingo: bingoAnswers,
    penthouse: penthouseAnswers,
    msgpack_push: msgpackPushes,
    registered: registeredSeeds,
};

(async () => {
    const only = process.argv[2];
    if (only) {
        if (!EMULATOR_SEEDS[only]) {
            throw new Error(`no emulator seeds for "${only}"; known: ${Object.keys(EMULATOR_SEEDS).join(', ')}`);
        }
        await EMULATOR_SEEDS[only]();
        return;
    }
    deviceFiles();
    cdnFiles();
    settingsStore();
    for (const make of Object.values(EMULATOR_SEEDS)) {
        await make();
    }
})().catch((error) => {
    console.error(error);
    process.exit(1);
});
