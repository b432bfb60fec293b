#include "server/timed_http_server.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <microhttpd.h>
#include <netdb.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <utility>

#include "engine/core/numbers.h"
#include "engine/core/strings.h"

namespace ember::server {
namespace {

enum HttpStatus : unsigned {
    Ok = MHD_HTTP_OK,
    PartialContent = MHD_HTTP_PARTIAL_CONTENT,
    NotFound = MHD_HTTP_NOT_FOUND,
    TooLarge = MHD_HTTP_CONTENT_TOO_LARGE,
    RangeNotSatisfiable = MHD_HTTP_RANGE_NOT_SATISFIABLE,
    InternalError = MHD_HTTP_INTERNAL_SERVER_ERROR,
};

/// The library stops listening while it holds its most connections, and starts again only in a later run once one has
/// closed, of which its own wait says nothing. Without a run at least this often, a library that was full when its last
/// connection closed would never accept another.
constexpr std::chrono::milliseconds longestWait{250};

/// Descriptors kept back from the connections for the database, the files being sent and the process itself.
constexpr rlim_t reservedFiles = 64;

/// The part of a file that a request asks for.
struct Part {
    HttpStatus status = Ok;
    uint64_t first = 0;
    uint64_t count = 0;
};

/// The one byte range of a Range header. A header that cannot be read, or that asks for several ranges, is passed over
/// and gets the whole file: a list of ranges, each of which may be the whole file, would otherwise make one small
/// request cost a reply many times the file's size.
Part PartOf(std::string_view range, uint64_t size) {
    const Part whole{Ok, 0, size};
    constexpr std::string_view unit = "bytes=";
    if (!range.starts_with(unit) || range.find(',') != std::string_view::npos) return whole;
    range.remove_prefix(unit.size());
    const size_t dash = range.find('-');
    if (dash == std::string_view::npos) return whole;
    const std::optional<uint64_t> first = ParseNumber<uint64_t>(range.substr(0, dash));
    const std::string_view lastText = range.substr(dash + 1);
    const std::optional<uint64_t> last = ParseNumber<uint64_t>(lastText);
    if (!first) {
        // The last so many bytes.
        if (dash != 0 || !last) return whole;
        if (*last == 0 || size == 0) return {RangeNotSatisfiable};
        const uint64_t count = std::min(*last, size);
        return {PartialContent, size - count, count};
    }
    if (!lastText.empty() && (!last || *last < *first)) return whole;
    if (*first >= size) return {RangeNotSatisfiable};
    // A last byte past the end means the end. Clamped only after one is added, the largest number would wrap to 0.
    const uint64_t end = last ? std::min(*last, size - 1) + 1 : size;
    return {PartialContent, *first, end - *first};
}

/// False for a path that would leave the folder.
bool StaysInside(std::string_view path) {
    if (path.empty() || path.find('\0') != std::string_view::npos) return false;
    const std::vector<std::string_view> parts = Split(path, '/');
    return std::ranges::find(parts, std::string_view("..")) == parts.end();
}

/// As many connections as the process may open files for.
size_t FileLimit() {
    rlimit files{};
    if (getrlimit(RLIMIT_NOFILE, &files) != 0 || files.rlim_cur == RLIM_INFINITY) return INT_MAX;
    return std::min<size_t>(files.rlim_cur > reservedFiles ? files.rlim_cur - reservedFiles : 2, INT_MAX);
}

sockaddr_storage AddressOf(const std::string& host, int port) {
    addrinfo hints{.ai_flags = AI_PASSIVE | AI_NUMERICSERV, .ai_family = AF_UNSPEC, .ai_socktype = SOCK_STREAM};
    addrinfo* found = nullptr;
    if (getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found) != 0 || found == nullptr) {
        throw std::runtime_error("cannot find the address " + host);
    }
    sockaddr_storage address{};
    std::copy_n(reinterpret_cast<const char*>(found->ai_addr), found->ai_addrlen, reinterpret_cast<char*>(&address));
    freeaddrinfo(found);
    return address;
}

std::string_view ValueOf(MHD_Connection* connection, const char* header) {
    const char* value = MHD_lookup_connection_value(connection, MHD_HEADER_KIND, header);
    return value != nullptr ? value : "";
}

MHD_Response* Text(const std::string& body) {
    MHD_Response* response =
        MHD_create_response_from_buffer(body.size(), const_cast<char*>(body.data()), MHD_RESPMEM_MUST_COPY);
    MHD_add_response_header(response, MHD_HTTP_HEADER_CONTENT_TYPE, "text/plain");
    return response;
}

}  // namespace

struct Callbacks {
    static MHD_Result Answer(void* server, MHD_Connection* connection, const char* url, const char* method,
                             const char* /*version*/, const char* /*uploaded*/, size_t* uploadedSize,
                             void** request) try {
        auto& self = *static_cast<TimedHttpServer*>(server);
        auto& client = *static_cast<TimedHttpServer::Open*>(
            MHD_get_connection_info(connection, MHD_CONNECTION_INFO_SOCKET_CONTEXT)->socket_context);
        // A connection that was hung up may yet have its request read from what came before the shutdown. Served, it
        // would count as held again, and be let go twice.
        if (client.stage == TimedHttpServer::Stage::Closing) return MHD_NO;
        // The first call comes with the headers alone, the last with no more of the body.
        if (*request == nullptr) {
            *request = &client;
            return Result(self.Begin(connection, client));
        }
        if (*uploadedSize != 0) return Result(self.Take(client, std::exchange(*uploadedSize, 0)));
        return Result(self.Serve(connection, client, url, method));
    } catch (const std::exception&) {
        return MHD_NO;
    }

    static void Notify(void* server, MHD_Connection* connection, void** context, MHD_ConnectionNotificationCode event) {
        auto& self = *static_cast<TimedHttpServer*>(server);
        if (event == MHD_CONNECTION_NOTIFY_STARTED) return self.Accepted(connection, context);
        self.Closed(context);
    }

    /// MHD_NO hangs up.
    static MHD_Result Result(bool goOn) { return goOn ? MHD_YES : MHD_NO; }
};

std::string HttpRequest::Header(const char* name) const {
    return std::string(ValueOf(connection, name));
}

TimedHttpServer::TimedHttpServer(const HttpServerSettings& settings,
                                 std::map<std::string, HttpHandler, std::less<>> posts, std::string prefix,
                                 std::string folder)
    : settings(settings), posts(std::move(posts)), mount(std::move(prefix) + "/"), folder(std::move(folder)) {
    if (!this->folder.empty() && !std::filesystem::is_directory(this->folder)) {
        throw std::runtime_error(this->folder + " is not a folder");
    }
    const sockaddr_storage address = AddressOf(settings.host, settings.port);
    const auto idleSeconds = std::chrono::ceil<std::chrono::seconds>(settings.timeouts.idle).count();
    // The library's own limit is only a backstop, with room for as many connections that are closing as are held.
    const size_t libraryLimit = FileLimit();
    limit = std::clamp<size_t>(settings.maxConnections, 1, libraryLimit / 2);
    const unsigned flags = MHD_USE_EPOLL | (address.ss_family == AF_INET6 ? MHD_USE_IPv6 : 0);
    daemon = MHD_start_daemon(flags, 0, nullptr, nullptr, &Callbacks::Answer, this, MHD_OPTION_SOCK_ADDR,
                              reinterpret_cast<const sockaddr*>(&address), MHD_OPTION_CONNECTION_LIMIT,
                              static_cast<unsigned>(libraryLimit), MHD_OPTION_CONNECTION_TIMEOUT,
                              static_cast<unsigned>(std::clamp<int64_t>(idleSeconds, 1, INT_MAX)),
                              MHD_OPTION_NOTIFY_CONNECTION, &Callbacks::Notify, this, MHD_OPTION_LISTEN_BACKLOG_SIZE,
                              static_cast<unsigned>(SOMAXCONN), MHD_OPTION_END);
    if (daemon == nullptr) {
        throw std::runtime_error("cannot listen on " + settings.host + ":" + std::to_string(settings.port));
    }
    port = MHD_get_daemon_info(daemon, MHD_DAEMON_INFO_BIND_PORT)->port;
    wake = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    if (wake < 0) {
        MHD_stop_daemon(daemon);
        throw std::runtime_error("cannot make the server's wake-up event");
    }
    loop = std::jthread([this](const std::stop_token& stop) { Loop(stop); });
}

TimedHttpServer::~TimedHttpServer() {
    loop.request_stop();
    const uint64_t once = 1;
    [[maybe_unused]] const ssize_t written = write(wake, &once, sizeof once);
    loop.join();
    MHD_stop_daemon(daemon);
    close(wake);
}

void TimedHttpServer::Accepted(MHD_Connection* connection, void** context) {
    const uint64_t id = ++lastConnection;
    const int socket = MHD_get_connection_info(connection, MHD_CONNECTION_INFO_CONNECTION_FD)->connect_fd;
    *context = &clients.emplace(id, Open{id, socket}).first->second;
    reading.push_back({Clock::now() + settings.timeouts.read, id});
    ++held;
    // The oldest connection that has not sent its request yet makes room. It has had the longest turn, and a crowd of
    // idle clients then cannot keep out one that means to send a request.
    while (held > limit && !reading.empty()) HangUpFirst(reading, Stage::Reading);
}

void TimedHttpServer::Closed(void** context) {
    const auto* client = static_cast<Open*>(*context);
    if (client->stage != Stage::Closing) --held;
    clients.erase(client->id);
}

void TimedHttpServer::HangUp(Open& client) {
    // Shut rather than closed, so that the library sees the end, closes the socket and forgets the connection. The
    // close then resets it, so that no part of a reply queued for the client stays behind.
    const linger abort{.l_onoff = 1, .l_linger = 0};
    setsockopt(client.socket, SOL_SOCKET, SO_LINGER, &abort, sizeof abort);
    shutdown(client.socket, SHUT_RDWR);
    client.stage = Stage::Closing;
    --held;
}

bool TimedHttpServer::Begin(MHD_Connection* connection, Open& client) {
    const std::optional<uint64_t> declared = ParseNumber<uint64_t>(ValueOf(connection, MHD_HTTP_HEADER_CONTENT_LENGTH));
    if (!declared || *declared <= settings.maxBodySize) return true;
    return QueueText(connection, client, {TooLarge, "the body is too large"});
}

bool TimedHttpServer::Take(Open& client, size_t size) {
    // A body without a declared length is counted as it comes. Hanging up is the only refusal the library allows in
    // the middle of one.
    client.bodySize += size;
    return client.bodySize <= settings.maxBodySize;
}

bool TimedHttpServer::Serve(MHD_Connection* connection, Open& client, std::string_view url, std::string_view method) {
    if (method == MHD_HTTP_METHOD_POST) {
        const auto handler = posts.find(url);
        if (handler == posts.end()) return QueueText(connection, client, {NotFound, ""});
        HttpReply reply{InternalError, ""};
        try {
            reply = handler->second(HttpRequest(connection));
        } catch (const std::exception& error) {
            reply.body = error.what();
        }
        return QueueText(connection, client, reply);
    }
    const bool fetching = method == MHD_HTTP_METHOD_GET || method == MHD_HTTP_METHOD_HEAD;
    if (!fetching || folder.empty() || !url.starts_with(mount)) return QueueText(connection, client, {NotFound, ""});
    return ServeFile(connection, client, std::string(url.substr(mount.size())));
}

bool TimedHttpServer::ServeFile(MHD_Connection* connection, Open& client, const std::string& path) {
    const int file = StaysInside(path) ? ::open((folder + "/" + path).c_str(), O_RDONLY | O_CLOEXEC) : -1;
    struct stat status {};
    if (file < 0 || fstat(file, &status) != 0 || !S_ISREG(status.st_mode)) {
        if (file >= 0) close(file);
        return QueueText(connection, client, {NotFound, ""});
    }
    const auto size = static_cast<uint64_t>(status.st_size);
    const Part part = PartOf(ValueOf(connection, MHD_HTTP_HEADER_RANGE), size);
    if (part.status == RangeNotSatisfiable) {
        close(file);
        MHD_Response* response = Text("");
        MHD_add_response_header(response, MHD_HTTP_HEADER_CONTENT_RANGE, fmt::format("bytes */{}", size).c_str());
        return Queue(connection, client, part.status, response);
    }
    // The reply owns the file from here on, and sends it without reading it into memory.
    MHD_Response* response = MHD_create_response_from_fd_at_offset64(part.count, file, part.first);
    if (response == nullptr) {
        close(file);
        return QueueText(connection, client, {InternalError, ""});
    }
    MHD_add_response_header(response, MHD_HTTP_HEADER_CONTENT_TYPE, "application/octet-stream");
    MHD_add_response_header(response, MHD_HTTP_HEADER_ACCEPT_RANGES, "bytes");
    if (part.status == PartialContent) {
        const std::string range = fmt::format("bytes {}-{}/{}", part.first, part.first + part.count - 1, size);
        MHD_add_response_header(response, MHD_HTTP_HEADER_CONTENT_RANGE, range.c_str());
    }
    return Queue(connection, client, part.status, response);
}

bool TimedHttpServer::QueueText(MHD_Connection* connection, Open& client, const HttpReply& reply) {
    return Queue(connection, client, static_cast<unsigned>(reply.status), Text(reply.body));
}

bool TimedHttpServer::Queue(MHD_Connection* connection, Open& client, unsigned status, MHD_Response* response) {
    MHD_add_response_header(response, MHD_HTTP_HEADER_CONNECTION, "close");
    const bool queued = MHD_queue_response(connection, status, response) == MHD_YES;
    MHD_destroy_response(response);
    client.stage = Stage::Replying;
    replying.push_back({Clock::now() + settings.timeouts.write, client.id});
    return queued;
}

void TimedHttpServer::Loop(const std::stop_token& stop) {
    pollfd waited[] = {{MHD_get_daemon_info(daemon, MHD_DAEMON_INFO_EPOLL_FD)->epoll_fd, POLLIN, 0}, {wake, POLLIN, 0}};
    while (!stop.stop_requested()) {
        poll(waited, std::size(waited), WaitMilliseconds());
        MHD_run(daemon);
        HangUpOverdue();
    }
}

int TimedHttpServer::WaitMilliseconds() const {
    int64_t wait = longestWait.count();
    MHD_UNSIGNED_LONG_LONG libraryWait = 0;
    if (MHD_get_timeout(daemon, &libraryWait) == MHD_YES) wait = std::min<MHD_UNSIGNED_LONG_LONG>(libraryWait, wait);
    for (const auto* queue : {&reading, &replying}) {
        if (queue->empty()) continue;
        wait = std::min<int64_t>(
            wait, std::chrono::ceil<std::chrono::milliseconds>(queue->front().at - Clock::now()).count());
    }
    return static_cast<int>(std::clamp<int64_t>(wait, 0, longestWait.count()));
}

void TimedHttpServer::HangUpOverdue() {
    const Clock::time_point now = Clock::now();
    for (const auto& [queue, stage] : {std::pair{&reading, Stage::Reading}, std::pair{&replying, Stage::Replying}}) {
        while (!queue->empty() && queue->front().at <= now) HangUpFirst(*queue, stage);
    }
}

void TimedHttpServer::HangUpFirst(std::deque<Deadline>& queue, Stage stage) {
    const auto client = clients.find(queue.front().connection);
    if (client != clients.end() && client->second.stage == stage) HangUp(client->second);
    queue.pop_front();
}

}  // namespace ember::server
