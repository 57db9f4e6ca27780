#include "platform/net/ws/NetIo.h"

#include <boost/asio/io_context.hpp>
#include <boost/asio/post.hpp>
#include <chrono>
#include <thread>
#include <vector>

#include "platform/engine/Loop.h"

namespace platform::net::internal {
namespace {

// Past this, a poll leaves the remaining completions to the next frame.
constexpr auto kPollBudget = std::chrono::milliseconds(8);

struct NetState {
    boost::asio::io_context io{1};
    boost::asio::io_context reads{1};
    engine::Loop* polledBy = nullptr;
    bool ending = false;
    std::vector<std::weak_ptr<Ticker>> tickers;
    std::vector<std::weak_ptr<LoopEndListener>> loopEndListeners;
};

NetState& State() {
    static NetState* state = new NetState();  // never destroyed: outlives every static user
    return *state;
}

// A context stops when it runs out of work, and a completion of the other one may give it
// work again: each run starts it anew.
std::size_t RunReady(boost::asio::io_context& io) {
    if (io.stopped()) {
        io.restart();
    }
    return io.poll();
}

std::size_t RunOneReady(boost::asio::io_context& io) {
    if (io.stopped()) {
        io.restart();
    }
    return io.poll_one();
}

// Lives inside the poller: when the loop drops its hooks, polling is known to have ended.
struct Registration {
    ~Registration() {
        auto& state = State();
        state.ending = true;
        auto listeners = std::move(state.loopEndListeners);
        state.loopEndListeners.clear();
        for (auto& weak : listeners) {
            if (auto listener = weak.lock()) {
                listener->OnLoopEnd();
            }
        }
        // Runs what the dropped sockets aborted, which releases the connections.
        while (RunReady(state.io) + RunReady(state.reads) != 0) {
        }
        state.polledBy = nullptr;
        state.ending = false;
    }
};

void RunTickers(double now) {
    auto& state = State();
    if (state.tickers.empty()) {
        return;
    }
    std::erase_if(state.tickers, [](const auto& weak) { return weak.expired(); });
    auto snapshot = state.tickers;  // a tick may add tickers or end its own
    for (auto& weak : snapshot) {
        if (auto ticker = weak.lock()) {
            ticker->Tick(now);
        }
    }
}

// Between frames the context runs what arrives instead of the loop sleeping, so a busy
// socket is not held to one budgeted poll per frame.
void WaitForNet(double seconds) {
    auto& io = State().io;
    auto& reads = State().reads;
    const auto until = std::chrono::steady_clock::now() +
                       std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                           std::chrono::duration<double>(seconds));
    while (std::chrono::steady_clock::now() < until) {
        if (RunReady(reads) != 0) {
            continue;  // the sockets wait until no read completion is ready
        }
        if (io.stopped()) {
            io.restart();
        }
        if (io.run_one_until(until) == 0) {
            if (!io.stopped()) {
                return;  // the deadline
            }
            if (RunReady(reads) != 0) {
                continue;  // out of work, but the read completions may give it more
            }
            io.restart();  // out of work: nothing can arrive before the deadline
            std::this_thread::sleep_until(until);
            return;
        }
    }
}

}  // namespace

boost::asio::io_context& IoContext() {
    return State().io;
}

boost::asio::io_context& ReadCompletions() {
    return State().reads;
}

bool EnsurePolling() {
    auto& state = State();
    auto* loop = engine::Loop::Current();
    if (loop == nullptr || state.ending) {
        return false;
    }
    if (state.polledBy == loop) {
        return true;
    }
    auto registration = std::make_shared<Registration>();
    loop->AddPoller([registration] { PollNet(); });
    loop->SetIdleWaiter(WaitForNet);
    state.polledBy = loop;
    return true;
}

double NetNow() {
    auto* loop = engine::Loop::Current();
    return loop ? loop->GetClock().Now() : 0.0;
}

void PostToNet(std::function<void()> work) {
    EnsurePolling();
    boost::asio::post(State().io, std::move(work));
}

void AddTicker(std::weak_ptr<Ticker> ticker) {
    EnsurePolling();
    State().tickers.push_back(std::move(ticker));
}

void AddLoopEndListener(std::weak_ptr<LoopEndListener> listener) {
    auto& listeners = State().loopEndListeners;
    std::erase_if(listeners, [](const auto& weak) { return weak.expired(); });
    listeners.push_back(std::move(listener));
}

void PollNet() {
    auto& io = State().io;
    auto& reads = State().reads;
    const auto start = std::chrono::steady_clock::now();
    for (std::size_t n = 1;; ++n) {
        // Read completions first: the sockets are polled only once none is ready.
        if (RunOneReady(reads) == 0 && RunOneReady(io) == 0 && RunOneReady(reads) == 0) {
            break;
        }
        if (n % 32 == 0 && std::chrono::steady_clock::now() - start > kPollBudget) {
            break;
        }
    }
    RunTickers(NetNow());
}

}  // namespace platform::net::internal
