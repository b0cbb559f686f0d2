/*
 * Runs HTTP requests on one curl multi handle without blocking the frame. post, get and download
 * each set up a Transfer through start and hand it to curl through begin; transfers_ owns it until
 * it ends. poll moves the bytes, marks what curl reports as done, then passes on progress and last
 * the results, so callbacks run from poll and not from within the call that started the request. A
 * transfer whose scope has ended is dropped without a callback.
 */
#include "platform/core/curlHttp.h"

#include <cstdio>
#include <vector>

#include <curl/curl.h>
#include <fmt/core.h>

#include "platform/core/platformError.h"

namespace fivefold {

namespace fs = std::filesystem;

// One request with all that must live as long as curl works on it. The easy handle holds raw
// pointers to this object, so it must not move in memory; transfers_ keeps it behind a unique_ptr.
// A download is told from a post or get by onDone being set.
struct Transfer {
    CURL* easy = nullptr;
    Lifetime owner;
    curl_slist* headers = nullptr;
    std::string body;
    Http::Answer onAnswer;

    // A download writes into `partial` and moves it to `target` once all has arrived.
    std::FILE* file = nullptr;
    fs::path target;
    fs::path partial;
    std::function<void(DownloadProgress)> onProgress;
    std::function<void(bool)> onDone;
    DownloadProgress progress;
    // The last values handed to onProgress; a poll in which nothing has changed makes no call.
    DownloadProgress delivered;

    // Set by poll or fail, and read by deliverFinished, which then takes the transfer off the
    // list.
    bool finished = false;
    CURLcode result = CURLE_OK;

    ~Transfer() {
        if (file) std::fclose(file);
        // Still set when the download did not get as far as its rename, so a failed or abandoned
        // one leaves no partial file behind.
        if (!partial.empty()) {
            std::error_code ignored;
            fs::remove(partial, ignored);
        }
        curl_slist_free_all(headers);
        curl_easy_cleanup(easy);
    }
};

namespace {

/// The largest answer kept: every answer of the game server is far smaller, and a larger one is a fault or an
/// attack that would otherwise grow the game until the system ends it. It then ends as a transport error.
constexpr std::size_t largestAnswer = 4 * 1024 * 1024;

// curl's write callback for answers kept in memory. Returning fewer bytes than were offered makes
// curl end the transfer with a write error.
std::size_t keepBody(char* data, std::size_t size, std::size_t count, void* transfer) {
    std::string& body = static_cast<Transfer*>(transfer)->body;
    // The body never exceeds the limit, so the subtraction cannot wrap. With 4194000 bytes held,
    // 304 are left, and a chunk of 305 is refused.
    if (size * count > largestAnswer - body.size()) return 0;
    body.append(data, size * count);
    return size * count;
}

std::size_t keepFile(char* data, std::size_t size, std::size_t count, void* transfer) {
    // fwrite counts items and curl expects bytes, hence the factor; a short write, as on a full
    // disk, ends the transfer with an error.
    return std::fwrite(data, size, count, static_cast<Transfer*>(transfer)->file) * size;
}

// Only notes the numbers, for deliverProgress to pass on later; any return value but 0 would abort
// the transfer. curl gives a total of 0 while the length is unknown.
int noteProgress(void* transfer, curl_off_t total, curl_off_t received, curl_off_t, curl_off_t) {
    static_cast<Transfer*>(transfer)->progress = {received, total};
    return 0;
}

void setOrThrow(CURLcode code) {
    if (code != CURLE_OK) throw PlatformError(fmt::format("the HTTP client is broken: {}", curl_easy_strerror(code)));
}

}  // namespace

CurlHttp::CurlHttp(const DiskFileStore& documents) : documents_(documents) {
    if (curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) throw PlatformError("the HTTP client cannot start");
    multi_ = curl_multi_init();
    if (!multi_) throw PlatformError("the HTTP client cannot start");
}

// Easy handles must leave the multi handle before ~Transfer cleans them up, and the multi handle
// must go before the global cleanup. Requests still under way end without a callback.
CurlHttp::~CurlHttp() {
    for (auto& transfer : transfers_) curl_multi_remove_handle(multi_, transfer->easy);
    transfers_.clear();
    curl_multi_cleanup(multi_);
    curl_global_cleanup();
}

// Sets what all requests share. The body goes to memory unless download changes the write
// function, and no timeout means no limit on the whole transfer.
Transfer& CurlHttp::start(Scope& scope, const std::string& url, std::optional<Millis> timeout) {
    auto& transfer = *transfers_.emplace_back(std::make_unique<Transfer>());
    transfer.owner = scope.lifetime();
    transfer.easy = curl_easy_init();
    if (!transfer.easy) throw PlatformError("the HTTP client cannot start a request");
    CURL* easy = transfer.easy;
    setOrThrow(curl_easy_setopt(easy, CURLOPT_URL, url.c_str()));
    setOrThrow(curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https"));
    // Redirects are held to the same two protocols, so that a server cannot send the client on to,
    // say, a file: address.
    setOrThrow(curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https"));
    setOrThrow(curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L));
    setOrThrow(curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L));
    // Keeps curl from using signals for its timeouts, which would affect the whole process.
    setOrThrow(curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L));
    // Lets poll find the Transfer again from the easy handle in curl's message.
    setOrThrow(curl_easy_setopt(easy, CURLOPT_PRIVATE, &transfer));
    if (!certificates_.empty()) setOrThrow(curl_easy_setopt(easy, CURLOPT_CAINFO, certificates_.c_str()));
    if (timeout) setOrThrow(curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(timeout->count())));
    setOrThrow(curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, keepBody));
    setOrThrow(curl_easy_setopt(easy, CURLOPT_WRITEDATA, &transfer));
    return transfer;
}

void CurlHttp::begin(Transfer& transfer) {
    if (curl_multi_add_handle(multi_, transfer.easy) != CURLM_OK) fail(transfer);
}

void CurlHttp::fail(Transfer& transfer) {
    // Reported at the next poll, so that no answer comes before the caller has returned.
    transfer.finished = true;
    // deliverFinished only compares with CURLE_OK, so the exact code does not matter.
    transfer.result = CURLE_FAILED_INIT;
}

void CurlHttp::post(Scope& scope, HttpRequest request, Answer onAnswer) {
    auto& transfer = start(scope, request.url, request.timeout);
    transfer.onAnswer = std::move(onAnswer);
    for (const auto& [name, value] : request.headers) {
        transfer.headers = curl_slist_append(transfer.headers, fmt::format("{}: {}", name, value).c_str());
    }
    // An empty Expect keeps the body from waiting for a "100 Continue".
    transfer.headers = curl_slist_append(transfer.headers, "Expect:");
    // curl keeps the pointer and does not copy the list, which is why the Transfer owns it.
    setOrThrow(curl_easy_setopt(transfer.easy, CURLOPT_HTTPHEADER, transfer.headers));
    // The size must be set before the body: COPYPOSTFIELDS copies that many bytes, and without a
    // size it would stop at the first zero byte. The copy is needed because `request` is gone once
    // post returns.
    setOrThrow(
        curl_easy_setopt(transfer.easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size())));
    setOrThrow(curl_easy_setopt(transfer.easy, CURLOPT_COPYPOSTFIELDS, request.body.c_str()));
    begin(transfer);
}

void CurlHttp::get(Scope& scope, HttpRequest request, Answer onAnswer) {
    auto& transfer = start(scope, request.url, request.timeout);
    transfer.onAnswer = std::move(onAnswer);
    for (const auto& [name, value] : request.headers) {
        transfer.headers = curl_slist_append(transfer.headers, fmt::format("{}: {}", name, value).c_str());
    }
    if (transfer.headers) setOrThrow(curl_easy_setopt(transfer.easy, CURLOPT_HTTPHEADER, transfer.headers));
    // Set for get and download; post leaves redirects unfollowed, and the caller gets the
    // redirect's own status.
    setOrThrow(curl_easy_setopt(transfer.easy, CURLOPT_FOLLOWLOCATION, 1L));
    begin(transfer);
}

void CurlHttp::download(Scope& scope, std::string url, std::string file,
                        std::function<void(DownloadProgress)> onProgress, std::function<void(bool)> onDone) {
    // No time limit, since a large package may take long on a slow line. The callbacks are stored
    // before anything can fail, so that fail can report through onDone.
    auto& transfer = start(scope, url, std::nullopt);
    transfer.onProgress = std::move(onProgress);
    transfer.onDone = std::move(onDone);
    const auto target = documents_.locate(file);
    if (!target) return fail(transfer);
    std::error_code error;
    fs::create_directories(target->parent_path(), error);
    transfer.target = *target;
    // Beside the target, so that the final rename stays within one folder.
    transfer.partial = target->string() + ".part";
    transfer.file = std::fopen(transfer.partial.c_str(), "wb");
    if (!transfer.file) return fail(transfer);
    CURL* easy = transfer.easy;
    setOrThrow(curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L));
    // A status of 400 or above becomes an error; otherwise the server's error page would be kept
    // as the file.
    setOrThrow(curl_easy_setopt(easy, CURLOPT_FAILONERROR, 1L));
    setOrThrow(curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, keepFile));
    // curl leaves the progress callback off unless this is set to 0.
    setOrThrow(curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L));
    setOrThrow(curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, noteProgress));
    setOrThrow(curl_easy_setopt(easy, CURLOPT_XFERINFODATA, &transfer));
    begin(transfer);
}

void CurlHttp::poll() {
    int running = 0;
    curl_multi_perform(multi_, &running);
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(multi_, &left)) {
        if (message->msg != CURLMSG_DONE) continue;
        Transfer* transfer = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
        transfer->finished = true;
        transfer->result = message->data.result;
    }
    // Progress comes first, so the last numbers reach the caller before onDone does.
    deliverProgress();
    deliverFinished();
}

void CurlHttp::deliverProgress() {
    // Callbacks are copied out and called after the loop, because one of them may start a request
    // or poll again and so change transfers_.
    std::vector<std::pair<Lifetime, std::function<void(DownloadProgress)>>> due;
    std::vector<DownloadProgress> values;
    for (auto& transfer : transfers_) {
        if (!transfer->onProgress || !transfer->owner.alive()) continue;
        const auto now = transfer->progress;
        if (now.received == transfer->delivered.received && now.total == transfer->delivered.total) continue;
        transfer->delivered = now;
        due.emplace_back(transfer->owner, transfer->onProgress);
        values.push_back(now);
    }
    for (std::size_t i = 0; i < due.size(); ++i) {
        // Checked again, as an earlier callback in this round may have ended the scope.
        if (due[i].first.alive()) due[i].second(values[i]);
    }
}

void CurlHttp::deliverFinished() {
    // Ended transfers leave the list before any callback runs, so callbacks are free to start new
    // requests. They are destroyed when this function returns.
    std::vector<std::unique_ptr<Transfer>> ended;
    for (auto it = transfers_.begin(); it != transfers_.end();) {
        if ((*it)->finished || !(*it)->owner.alive()) {
            curl_multi_remove_handle(multi_, (*it)->easy);
            ended.push_back(std::move(*it));
            it = transfers_.erase(it);
        } else {
            ++it;
        }
    }
    for (auto& transfer : ended) {
        if (!transfer->owner.alive()) continue;
        const bool ok = transfer->result == CURLE_OK;
        if (transfer->onDone) {
            bool kept = ok && std::fclose(transfer->file) == 0;
            transfer->file = nullptr;
            std::error_code error;
            // The target appears only now, complete and closed; a failed rename is reported as a
            // failed download.
            if (kept) fs::rename(transfer->partial, transfer->target, error);
            kept = kept && !error;
            // The file now bears its final name, so the destructor has nothing to remove.
            if (kept) transfer->partial.clear();
            transfer->onDone(kept);
        } else if (!ok) {
            transfer->onAnswer(std::nullopt);
        } else {
            // Any status counts as an answer here, 404 and 500 included; nullopt is left for
            // requests that got no complete answer.
            long status = 0;
            curl_easy_getinfo(transfer->easy, CURLINFO_RESPONSE_CODE, &status);
            transfer->onAnswer(HttpResponse{static_cast<int>(status), std::move(transfer->body)});
        }
    }
}

// Polls until no transfer is left or the limit has passed; what is still running then stays in the
// list. Requests started by callbacks meanwhile are waited for too.
void CurlHttp::finish(Millis limit) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration_cast<std::chrono::nanoseconds>(limit);
    poll();
    while (!transfers_.empty()) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
        if (left.count() <= 0) break;
        // Sleeps until the network stirs, at most 50 ms and never past the limit: with 120 ms left
        // it waits up to 50, with 20 left up to 20.
        curl_multi_poll(multi_, nullptr, 0, static_cast<int>(std::min<long long>(left.count(), 50)), nullptr);
        poll();
    }
}

}  // namespace fivefold
