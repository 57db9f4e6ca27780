'use strict';

// The mailbox world: each player's messages, made at the first "mailbox/get" (or control) for
// that player, and the pushes of both mailbox channels ({"s": "", "target": "user" |
// "broadcast", "type": "mailbox", "payload": {"event", ...}}).
//
// A new player's mailbox: a pinned news message whose open button opens the clubs
// ("open-feature-or-event" {"id": "feature-clubs"}), a refund with chips, an offer with
// "trigger-offer" and a large system message with date, time and casinoURL parameters and
// en/de/"" text maps. "parameters" is sent as a JSON text, as the backend does.

const DAY_MS = 24 * 60 * 60 * 1000;

function world(state) {
    if (!state.mailbox) {
        state.mailbox = { players: new Map(), nextId: 1000 };
    }
    return state.mailbox;
}

function lines(en, de) {
    return JSON.stringify({ en: [en], de: [de] });
}

function initialMessages(userId, now) {
    const sent = now - 3600 * 1000;
    return [
        {
            id: 101, userId, messageType: 'message', type: 'news', messageSlug: 'default',
            meta: { pinned: true, mobileEmitter: 'open-feature-or-event|{"id": "feature-clubs"}', sent },
            template: {
                background: 'mailbox/backgrounds/news_clubs.png',
                headline: lines('Clubs are here', 'Clubs sind da'),
                body: lines('Join a club today', 'Tritt heute einem Club bei'),
                openButtonText: lines('Open', 'Öffnen'),
            },
        },
        {
            id: 102, userId, messageType: 'message', type: 'refund', messageSlug: 'default',
            meta: { pinned: false, sent: sent + 1500 },
            template: {
                headline: lines('Your refund', 'Deine Erstattung'),
                body: lines('We returned {{amount}} chips', 'Wir haben {{amount}} Chips erstattet'),
                parameters: JSON.stringify({ amount: 'none|5000' }),
            },
            rewards: [{ type: 'chips', amount: '5000' }],
        },
        {
            id: 103, userId, messageType: 'message', type: 'offer', messageSlug: 'default',
            meta: { pinned: false, mobileEmitter: 'trigger-offer|{"slug": "mailbox-offer"}', sent: sent + 2000, expires: now + 3 * DAY_MS },
            template: {
                background: 'offer_gold.png',
                headline: lines('A golden offer', 'Ein goldenes Angebot'),
                body: lines('Only for you', 'Nur für dich'),
                openButtonText: lines('Show me', 'Zeig her'),
            },
        },
        {
            id: 104, userId, messageType: 'broadcast', type: 'system', messageSlug: 'large',
            meta: { pinned: false, sent: sent + 2500, read: sent + 3000 },
            template: {
                headline: JSON.stringify({ en: ['Maintenance'], de: ['Wartung'], '': ['Maintenance'] }),
                body: JSON.stringify({ en: ['On {{day}} at {{time}}'], de: ['Am {{day}} um {{time}}'], '': ['{{day}} {{time}}'] }),
                text: JSON.stringify({
                    en: ['{{app}} is down for a short while.', 'Thank you for playing.'],
                    de: ['{{app}} ist kurz nicht erreichbar.', 'Danke fürs Spielen.'],
                    '': ['{{app}}'],
                }),
                parameters: JSON.stringify({ day: 'date|2027-01-15', time: 'time|2027-01-15T06:30:00', app: 'casinoURL|ignored' }),
            },
        },
    ];
}

function mailboxOf(state, userId) {
    const w = world(state);
    if (!w.players.has(userId)) {
        w.players.set(userId, { messages: initialMessages(userId, Date.now()) });
    }
    return w.players.get(userId);
}

function nextId(state) {
    const w = world(state);
    w.nextId += 1;
    return w.nextId;
}

// A new message for a push ("message-received" and the like), with the given fields on top.
function newMessage(state, userId, fields = {}) {
    return {
        id: nextId(state), userId, messageType: 'message', type: 'news', messageSlug: 'default',
        meta: { pinned: false, sent: Date.now() },
        template: { headline: lines('News', 'Neuigkeiten'), body: lines('Something new', 'Etwas Neues') },
        ...fields,
    };
}

function push(sockets, channel, userId, payload) {
    if (!sockets) {
        return Promise.resolve({ delivered: 0 });
    }
    const message = { s: '', target: channel, type: 'mailbox', payload };
    return sockets.push({ userId, event: 'message', args: [message] });
}

// The backgrounds of the messages above, as the client asks for them:
// /cdn/app_production/mailbox/backgrounds/<name>.png.
const BACKGROUNDS = { news_clubs: [40, 90, 160, 255], refund: [40, 130, 70, 255], offer_gold: [170, 130, 30, 255], 'feature-mail-template-2575': [90, 60, 120, 255] };

function mailboxPictures(productionFolder) {
    return Object.entries(BACKGROUNDS).map(([name, rgba]) => [`${productionFolder}/mailbox/backgrounds/${name}.png`, { width: 860, height: 140, rgba }]);
}

module.exports = { world, mailboxOf, newMessage, nextId, push, mailboxPictures };
