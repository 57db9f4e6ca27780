'use strict';

// The backend's answer envelope and the reply record that handlers return when they need
// to control the HTTP side (status, headers, raw body).

class Reply {
    constructor({ httpStatus = 200, headers = {}, body = null } = {}) {
        this.httpStatus = httpStatus;
        this.headers = headers;
        this.body = body;
    }
}

// Success: {"status": 200, "r": result}.
function ok(result, status = 200) {
    return { status, r: result };
}

// A backend answer: its own keys stand beside the envelope's, {"status": 200, ...fields}.
function answer(fields, status = 200) {
    return { status, ...fields };
}

// Failure with an error list: {"status": s, "errors": [{"code", "message"}]}.
function fail(status, code, message) {
    return { status, errors: [{ code, message }] };
}

// Failure with a single error record: {"status": s, "error": {"code", "message"}}.
function failSingle(status, code, message) {
    return { status, error: { code, message } };
}

// An envelope error sent with a non-success HTTP status as well.
function httpFail(httpStatus, message, code = httpStatus) {
    return new Reply({ httpStatus, body: fail(httpStatus, code, message) });
}

function reply(options) {
    return new Reply(options);
}

module.exports = { Reply, ok, answer, fail, failSingle, httpFail, reply };
