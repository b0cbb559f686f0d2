/*
 * Takes TCP connections on one thread and lets httplib answer them on a fixed set of workers. open
 * binds the socket, start launches the threads and close ends them, so they belong in that order.
 * An accepted socket enters queue_ with a deadline; a worker takes it out, wraps it in a
 * LimitedStream, has httplib handle one request and closes it. While the threads run, lock_ guards
 * queue_, held_ and closing_, and ready_ wakes the workers for a new connection or for closing.
 */
#include "server/httpListener.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace fivefold::server {

namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

constexpr int backlog = 1024;
/// How often the listening thread looks whether it is to stop.
constexpr milliseconds acceptTick{100};

/// Waits for `events` on the socket for at most `wait`; whether they came.
bool await(int socket, short events, milliseconds wait) {
    pollfd entry{socket, events, 0};
    // The end is fixed once and the time left is worked out anew each turn, so a signal that
    // interrupts poll cannot lengthen the wait: 100 ms interrupted after 30 polls again for about
    // 70.
    const auto end = Clock::now() + wait;
    for (;;) {
        const auto left = std::chrono::duration_cast<milliseconds>(end - Clock::now()).count();
        // poll takes a negative timeout as no limit at all, so time already past becomes 0.
        const int ready = ::poll(&entry, 1, static_cast<int>(std::max<long long>(left, 0)));
        // A hang-up or an error counts as ready too, so the caller's next recv or send meets it at
        // once instead of after the full wait.
        if (ready > 0) return (entry.revents & (events | POLLHUP | POLLERR)) != 0;
        if (ready == 0 || errno != EINTR) return false;
    }
}

std::string addressText(const sockaddr_storage& address, int& port) {
    std::array<char, NI_MAXHOST> host{};
    std::array<char, NI_MAXSERV> service{};
    // The numeric flags give the address as digits without a name lookup. On failure the port is
    // -1, which open turns into 0.
    if (::getnameinfo(reinterpret_cast<const sockaddr*>(&address), sizeof address, host.data(), host.size(),
                      service.data(), service.size(), NI_NUMERICHOST | NI_NUMERICSERV) != 0) {
        port = -1;
        return {};
    }
    port = std::atoi(service.data());
    return host.data();
}

/// One connection as httplib reads and writes it: every read ends at the connection's deadline.
class LimitedStream : public httplib::Stream {
public:
    LimitedStream(int socket, Clock::time_point deadline, const ConnectionLimits& limits)
        : socket_(socket), deadline_(deadline), limits_(limits) {}

    // Bytes already in the buffer have left the kernel, so poll would not report them; they must
    // be checked first.
    bool is_readable() const override { return begin_ < end_ || waitToRead(); }
    bool is_writable() const override { return await(socket_, POLLOUT, limits_.idleWrite); }

    ssize_t read(char* ptr, size_t size) override {
        // The socket is read only when the buffer is used up. If recv brings 300 bytes and httplib
        // asks for 100, the other 200 serve the next reads without a system call.
        if (begin_ == end_) {
            if (!waitToRead()) return -1;
            const ssize_t got = ::recv(socket_, buffer_.data(), buffer_.size(), 0);
            // 0 means the peer has finished sending and -1 an error; both go to httplib as they
            // are, and the buffer stays empty.
            if (got <= 0) return got;
            begin_ = 0;
            end_ = static_cast<std::size_t>(got);
        }
        const std::size_t taken = std::min(size, end_ - begin_);
        std::memcpy(ptr, buffer_.data() + begin_, taken);
        begin_ += taken;
        return static_cast<ssize_t>(taken);
    }

    ssize_t write(const char* ptr, size_t size) override {
        if (!is_writable()) return -1;
        // MSG_NOSIGNAL makes a write to a closed connection fail with an error; otherwise SIGPIPE
        // would by default end the whole process. The result may be less than size.
        return ::send(socket_, ptr, size, MSG_NOSIGNAL);
    }

    void get_remote_ip_and_port(std::string& ip, int& port) const override {
        sockaddr_storage address{};
        socklen_t length = sizeof address;
        ip = ::getpeername(socket_, reinterpret_cast<sockaddr*>(&address), &length) == 0 ? addressText(address, port)
                                                                                         : std::string();
    }
    void get_local_ip_and_port(std::string& ip, int& port) const override {
        sockaddr_storage address{};
        socklen_t length = sizeof address;
        ip = ::getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &length) == 0 ? addressText(address, port)
                                                                                         : std::string();
    }
    socket_t socket() const override { return socket_; }

private:
    bool waitToRead() const {
        // The shorter limit wins: with an idle limit of 5 s and 2 s to the deadline the wait is 2
        // s. Bytes that trickle in renew the idle limit but never the deadline.
        const auto left = std::chrono::duration_cast<milliseconds>(deadline_ - Clock::now());
        return left.count() > 0 && await(socket_, POLLIN, std::min(left, limits_.idleRead));
    }

    int socket_;
    Clock::time_point deadline_;
    // A reference to the listener's own limits, so the stream must not outlive the listener.
    const ConnectionLimits& limits_;
    std::array<char, 4096> buffer_{};
    std::size_t begin_ = 0, end_ = 0;
};

void closeSocket(int socket) {
    ::shutdown(socket, SHUT_RDWR);
    ::close(socket);
}

}  // namespace

HttpListener::~HttpListener() {
    close();
}

int HttpListener::open(const std::string& host, int port) {
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_flags = AI_PASSIVE;
    addrinfo* found = nullptr;
    if (::getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found) != 0) return 0;
    // A host can resolve to several addresses; the loop stops at the first one that can be bound
    // and listened on.
    for (const addrinfo* at = found; at && listening_ < 0; at = at->ai_next) {
        const int socket = ::socket(at->ai_family, at->ai_socktype | SOCK_CLOEXEC, at->ai_protocol);
        if (socket < 0) continue;
        // Address reuse without port sharing: a second server on a busy port must fail, not share it.
        const int yes = 1;
        ::setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        if (::bind(socket, at->ai_addr, at->ai_addrlen) == 0 && ::listen(socket, backlog) == 0) {
            listening_ = socket;
        } else {
            ::close(socket);
        }
    }
    ::freeaddrinfo(found);
    if (listening_ < 0) return 0;
    // httplib streams an answer only while it believes its own socket open.
    svr_sock_ = listening_;
    // Asks the system which port was really bound, since a request for port 0 leaves that choice
    // to the kernel.
    sockaddr_storage address{};
    socklen_t length = sizeof address;
    int bound = 0;
    if (::getsockname(listening_, reinterpret_cast<sockaddr*>(&address), &length) == 0) addressText(address, bound);
    return std::max(bound, 0);
}

// Needs an open socket: the accepting thread reads listening_ without the lock, and close changes
// it only after joining that thread.
void HttpListener::start() {
    for (int n = 0; n < limits_.workers; ++n) workers_.emplace_back([this] { work(); });
    acceptor_ = std::thread([this] { acceptLoop(); });
}

void HttpListener::close() {
    {
        // The flag is set under the lock so that a worker between its check and its wait cannot
        // miss the wake-up. A second call returns here, so the destructor may follow an explicit
        // close.
        std::lock_guard guard(lock_);
        if (closing_) return;
        closing_ = true;
    }
    ready_.notify_all();
    // The accepting thread ends first, within about one acceptTick when idle, so nothing joins the
    // queue any more. Each worker finishes the connection it is serving before it ends.
    if (acceptor_.joinable()) acceptor_.join();
    for (auto& worker : workers_) worker.join();
    workers_.clear();
    // No thread is left to share the queue, so it is read without the lock.
    for (const Pending& waiting : queue_) closeSocket(waiting.socket);
    queue_.clear();
    svr_sock_ = INVALID_SOCKET;
    if (listening_ >= 0) ::close(listening_);
    listening_ = -1;
}

void HttpListener::acceptLoop() {
    for (;;) {
        {
            std::lock_guard guard(lock_);
            if (closing_) return;
        }
        // The bounded wait brings the loop back to closing_ even when nobody connects.
        if (!await(listening_, POLLIN, acceptTick)) continue;
        const int socket = ::accept4(listening_, nullptr, nullptr, SOCK_CLOEXEC);
        if (socket < 0) {
            // Out of descriptors or a connection gone before it was taken: wait a moment, as a busy system wants.
            if (errno == EMFILE || errno == ENFILE || errno == ENOBUFS || errno == ENOMEM) {
                std::this_thread::sleep_for(acceptTick);
            }
            continue;
        }
        std::unique_lock guard(lock_);
        // The limit covers connections queued and in service together. One too many is closed
        // without an answer, after the lock is released so the workers are not held up.
        if (held_ >= limits_.open) {
            guard.unlock();
            closeSocket(socket);
            continue;
        }
        ++held_;
        // The time runs from acceptance, so waiting in the queue uses it up: of a 10 s limit, 4 s
        // spent queued leave 6 s for reading the request.
        queue_.push_back({socket, Clock::now() + limits_.request});
        guard.unlock();
        ready_.notify_one();
    }
}

void HttpListener::work() {
    for (;;) {
        std::unique_lock guard(lock_);
        ready_.wait(guard, [this] { return closing_ || !queue_.empty(); });
        if (closing_) return;  // What still waits is closed unanswered.
        const Pending connection = queue_.front();
        queue_.pop_front();
        guard.unlock();
        // A connection whose time ran out while it waited is not served at all.
        if (Clock::now() < connection.deadline) serve(connection);
        closeSocket(connection.socket);
        // The place is given back only after the socket is closed, so held_ never falls below the
        // number of sockets still in workers' hands.
        guard.lock();
        --held_;
    }
}

void HttpListener::serve(const Pending& connection) {
    LimitedStream stream(connection.socket, connection.deadline, limits_);
    bool closed = false;
    // The true tells httplib that this is the connection's last request, so it does not offer to
    // keep it alive.
    process_request(stream, true, closed, nullptr);
}

}  // namespace fivefold::server
