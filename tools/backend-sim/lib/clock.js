'use strict';

// The emulator's clock: the real clock moved by one offset for the whole emulator, so that
// every answer tells the same moved time ("init"'s "time", instants, "seconds until" and the
// times derived from them). Every module reads the time through Date.now() and new Date(),
// which install() moves.
//
// A speed above 1 (the tests' fast clock) runs that time faster from an origin, and shortens
// every timer (setTimeout, setInterval, also the ones socket.io's engine sets through the
// "timers" module) by the speed, so holds, pushes, drips and pings keep their sped-up time.
//
//   --clock-offset-seconds N            the offset from the start
//   --clock-speed N [--clock-origin-ms MS]
//                                        time runs N times faster from MS (Unix milliseconds;
//                                        default the start)
//   POST /__sim/clock {"offsetSeconds"} a new offset (send it before the client starts);
//                                        /__sim/reset goes back to the start's offset

const timers = require('node:timers');

const RealDate = Date;
const realTimers = { setTimeout: timers.setTimeout, setInterval: timers.setInterval };
const MAX_SPEED = 64;
let offsetMs = 0;
let speed = 1;
let originMs = RealDate.now();

function nowMs() {
    const real = RealDate.now();
    return speed === 1 ? real + offsetMs : Math.floor(originMs + (real - originMs) * speed) + offsetMs;
}

class OffsetDate extends RealDate {
    constructor(...args) {
        if (args.length === 0) {
            super(nowMs());
        } else {
            super(...args);
        }
    }

    static now() {
        return nowMs();
    }
}

function scaledDelay(ms) {
    const delay = Number(ms);
    return Number.isFinite(delay) && delay > 0 ? delay / speed : 0;
}

const fastTimers = {
    setTimeout: (fn, ms, ...args) => realTimers.setTimeout(fn, scaledDelay(ms), ...args),
    setInterval: (fn, ms, ...args) => realTimers.setInterval(fn, scaledDelay(ms), ...args),
};

function install() {
    globalThis.Date = OffsetDate;
}

function setSpeed(newSpeed, newOriginMs = RealDate.now()) {
    if (typeof newSpeed !== 'number' || !(newSpeed >= 1 && newSpeed <= MAX_SPEED)) {
        throw new Error(`the clock speed must be a number from 1 to ${MAX_SPEED}`);
    }
    if (!Number.isSafeInteger(newOriginMs)) {
        throw new Error('the clock origin must be whole milliseconds');
    }
    speed = newSpeed;
    originMs = newOriginMs;
    const wanted = speed === 1 ? realTimers : fastTimers;
    for (const name of ['setTimeout', 'setInterval']) {
        globalThis[name] = wanted[name];
        timers[name] = wanted[name];
    }
}

function setOffsetSeconds(seconds) {
    if (!Number.isSafeInteger(seconds)) {
        throw new Error('"offsetSeconds" must be a whole number');
    }
    offsetMs = seconds * 1000;
}

function offsetSeconds() {
    return offsetMs / 1000;
}

module.exports = { install, setSpeed, setOffsetSeconds, offsetSeconds, MAX_SPEED };
