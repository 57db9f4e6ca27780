'use strict';

// The emulator's clock: the real clock moved by one offset for the whole emulator, so that
// every answer tells the same moved time ("init"'s "time", instants, "seconds until" and the
// times derived from them). Every module reads the time through Date.now() and new Date(),
// which install() moves; timers (setTimeout, setInterval) keep real time.
//
//   --clock-offset-seconds N            the offset from the start
//   POST /__sim/clock {"offsetSeconds"} a new offset (send it before the client starts);
//                                        /__sim/reset goes back to the start's offset

const RealDate = Date;
let offsetMs = 0;

class OffsetDate extends RealDate {
    constructor(...args) {
        if (args.length === 0) {
            super(RealDate.now() + offsetMs);
        } else {
            super(...args);
        }
    }

    static now() {
        return RealDate.now() + offsetMs;
    }
}

function install() {
    globalThis.Date = OffsetDate;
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

module.exports = { install, setOffsetSeconds, offsetSeconds };
