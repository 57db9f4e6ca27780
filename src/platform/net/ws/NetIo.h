#pragma once
// NetIo: the one asio io_context of the process and the frame-loop poller that drives it.
//
// Every WebSocket (and so every Socket.IO connection) runs its I/O on this context. The
// context is polled on the main thread, first thing in each frame, by a poller that is added
// to the current Loop the first time a connection needs it (and again for a later loop: the
// registration ends with the loop that holds it). There are no I/O threads; every completion
// and every callback of the network layer runs inside that poller.
//
// When that loop ends, every connection still open drops its socket (LoopEndListener) and the
// context runs the aborted completions, so nothing lingers half-open until a later loop.
//
// The poller also drives the network layer's timers (Ticker): after the I/O, each live ticker
// gets the loop clock's reading, so a ManualClock steps heartbeat and back-off timers exactly.
//
// A second context, without sockets or timers, runs the completions of WebSocket reads
// (ReadCompletions): a read that finds its message already buffered completes at once, and on
// the first context each such completion would cost a poll of the sockets (a system call) on
// the way; on this one it costs none.
//
// One poll runs the completions that are ready, within a time budget, so a peer that floods
// the socket cannot stall the frame: what is left waits for the next frame. On a real clock
// the time between frames is spent running completions as they arrive (the loop's idle
// waiter), not sleeping.
//
// Rules: main thread only. Internal to the network layer (include asio only in sources).

#include <functional>
#include <memory>

namespace boost::asio {
class io_context;
}

namespace platform::net::internal {

boost::asio::io_context& IoContext();

// Where read completions run: bind a read's handler to its executor. Never give it a socket
// or a timer.
boost::asio::io_context& ReadCompletions();

// Makes sure the current loop polls the context. False when no loop runs.
bool EnsurePolling();

// The running loop's clock, in seconds; 0 without a loop.
double NetNow();

// Runs work on the next poll (never inside the caller's stack).
void PostToNet(std::function<void()> work);

class Ticker {
public:
    virtual void Tick(double now) = 0;

protected:
    ~Ticker() = default;
};

// Ticks the ticker every frame until it expires.
void AddTicker(std::weak_ptr<Ticker> ticker);

// Told when the loop that polls the context ends: nothing will complete I/O any more, so a
// connection drops its socket at once instead of waiting for a closing handshake.
class LoopEndListener {
public:
    virtual void OnLoopEnd() = 0;

protected:
    ~LoopEndListener() = default;
};

void AddLoopEndListener(std::weak_ptr<LoopEndListener> listener);

// One poll: completions within the budget, then the tickers. Exposed for tests and for code
// that drives the context without a loop.
void PollNet();

}  // namespace platform::net::internal
