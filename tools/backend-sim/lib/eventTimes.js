'use strict';

// The running events' start and end: fixed at the first heartbeat (until a reset), as a
// backend's are. An event whose end moved on every heartbeat would count as a changed event
// each time.

const { now } = require('./players');

function eventTimes(state) {
    state.eventTimes ??= { start: now() - 3600, end: now() + 3 * 24 * 3600 };
    return state.eventTimes;
}

module.exports = { eventTimes };
