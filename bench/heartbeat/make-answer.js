'use strict';

// Writes the heartbeat benchmark's answer: the emulator's own heartbeat for a fresh player,
// enlarged to the size of a long-lived account (243 timed events with prizes and teasers,
// 480 inventory entries, 240 split tests; about 315 KB). The times are fixed so the text is
// the same on every build.
//
//   node make-answer.js OUTPUT.json

const fs = require('node:fs');
const path = require('node:path');

const sim = path.join(__dirname, '..', '..', 'tools', 'backend-sim');
const players = require(path.join(sim, 'lib', 'players'));
const heartbeat = require(path.join(sim, 'handlers', 'heartbeat'));

const EVENTS = 243;
const INVENTORY_ENTRIES = 480;
const SPLIT_TESTS = 240;
const NOW = 1767225600; // 2026-01-01, so that the answer does not change from run to run

players.now = () => NOW;
Date.now = () => NOW * 1000;

const output = process.argv[2];
if (!output) {
    process.stderr.write('usage: node make-answer.js OUTPUT.json\n');
    process.exit(2);
}

const state = {};
const player = players.createPlayer(state, { name: 'Bench Player', level: 87 });
const session = players.openSession(state, player).session;
const answer = heartbeat.handle({
    json: { deviceId: 'bench-device', sessionId: session.id },
    state,
    headers: { host: '127.0.0.1:4000' },
});
if (!answer || answer.status !== 200) {
    process.stderr.write(`make-answer.js: the emulator refused the heartbeat: ${JSON.stringify(answer)}\n`);
    process.exit(1);
}

function prizes(n) {
    const list = [];
    for (let rank = 1; rank <= 5; ++rank) {
        list.push({
            rankFrom: rank,
            rankTo: rank,
            rewards: [
                { rewardType: 'Reward', slug: 'chips', amount: 1000000 * (6 - rank) + n },
                { rewardType: 'Reward', slug: 'jokers', amount: 5 * (6 - rank) },
            ],
        });
    }
    return list;
}

function teasers(n) {
    return {
        lobby: { image: `events/${n}/lobby-teaser`, title: `event_${n}_title`, priority: n % 7 },
        gameHeader: { image: `events/${n}/header`, countdown: true },
        popup: { image: `events/${n}/popup`, buttonText: 'event_popup_play', showOnce: n % 2 === 0 },
    };
}

// The emulator's three events, repeated with their own slugs and filled like live ones.
const templates = answer.events;
answer.events = [];
for (let i = 0; i < EVENTS; ++i) {
    const event = JSON.parse(JSON.stringify(templates[i % templates.length]));
    event.slug = `${event.slug}-${i}`;
    event.order = i;
    event.outputData = { minVersion: '1.0', rounds: 5 + (i % 4), goal: 250000 * (1 + (i % 9)) };
    event.settings = { ...event.settings, prizes: prizes(i), leaderboardSize: 50 };
    event.mobileTeasers = teasers(i);
    answer.events.push(event);
}

const inventory = { active: {}, available: {} };
for (let i = 0; i < INVENTORY_ENTRIES / 2; ++i) {
    inventory.active[`booster-${i}`] = {
        category: 'plus',
        id: 1000 + i,
        multiplier: 1 + (i % 3),
        end: NOW + 3600 * (1 + (i % 48)),
    };
    inventory.available[`item-${i}`] = i % 3 === 0
        ? [{ category: 'plus', id: 5000 + i, spins: 10 + (i % 5) }]
        : 1 + (i % 11);
}
answer.user.inventory = inventory;

const splitTests = {};
for (let i = 0; i < SPLIT_TESTS; ++i) {
    splitTests[`experiment-${String(i).padStart(3, '0')}-layout`] = ['control', 'a', 'b', 'c'][i % 4];
}
answer.user.splitTests = splitTests;

// The ids are random in the emulator; fixed here.
answer.user.id = 'u-bench';
answer.user.email = `u-bench@${players.DUMMY_EMAIL_DOMAIN}`;

fs.writeFileSync(output, JSON.stringify(answer));
