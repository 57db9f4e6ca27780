'use strict';

// Named failure scenarios for whole client start-ups. A scenario is a set of answers that
// stand in front of the handlers (in the scripted-answer entry format of lib/scripts.js, so
// they are checked the same way) plus, for the session outcomes, a rule the player lookup of
// lib/players.js applies. Queued scripts still come first: a test can script one answer
// inside a scenario.
//
// Answers per path: "first" entries are used once each, in order, after the scenario was
// selected; "always" answers every request after them.

const { validateEntry } = require('./scripts');

const SERVER_FAILURE = { httpStatus: 500, status: 500, errors: [{ code: 500, message: 'Internal server error' }] };
const MAINTENANCE = { status: 406, errors: [{ code: 406, message: 'Maintenance' }] };

const SCENARIOS = {
    default: {
        about: 'every call answers normally',
    },
    'init-fails-once': {
        about: 'the first "init" answers HTTP 500, later ones succeed',
        answers: { '/init': { first: [SERVER_FAILURE] } },
    },
    'init-fails': {
        about: 'every "init" answers HTTP 500',
        answers: { '/init': { always: SERVER_FAILURE } },
    },
    maintenance: {
        about: 'every "init" answers the maintenance envelope (status 406)',
        answers: { '/init': { always: MAINTENANCE } },
    },
    'expired-session': {
        about: 'the sessions open when it is selected are expired (API error 6); new ones work',
        session: 'expire-open',
    },
    'deleted-account': {
        about: 'every heartbeat answers API error 4 (account deleted)',
        session: 'deleted',
    },
    banned: {
        about: 'every heartbeat answers API error 115 (banned)',
        session: 'banned',
    },
    'heartbeat-error': {
        about: 'every "heartbeat" answers HTTP 500',
        answers: { '/heartbeat': { always: SERVER_FAILURE } },
    },
};

const NAMES = Object.keys(SCENARIOS);

function checkName(name) {
    if (typeof name !== 'string' || !Object.hasOwn(SCENARIOS, name)) {
        throw new Error(`unknown scenario ${JSON.stringify(name)}; known: ${NAMES.join(', ')}`);
    }
    return name;
}

// The selected scenario with its remaining one-shot answers.
class ActiveScenario {
    constructor(name) {
        this.name = checkName(name);
        const spec = SCENARIOS[name];
        this.session = spec.session ?? null;
        this.answers = new Map();
        for (const [p, { first = [], always = null }] of Object.entries(spec.answers ?? {})) {
            this.answers.set(p, {
                first: first.map((entry, i) => validateEntry(`${name} ${p} first[${i}]`, entry)),
                always: always === null ? null : validateEntry(`${name} ${p} always`, always),
            });
        }
    }

    // The scenario's answer for a request to p, or null for the normal one.
    take(p) {
        const answers = this.answers.get(p);
        if (!answers) {
            return null;
        }
        return answers.first.length > 0 ? answers.first.shift() : answers.always;
    }

    describe() {
        return { name: this.name, about: SCENARIOS[this.name].about };
    }
}

module.exports = { SCENARIOS, NAMES, checkName, ActiveScenario };
