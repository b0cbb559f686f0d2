/*
 * Draws the fate of each request before passing it on, then lets the wrapped Http do the real work
 * and changes only what the caller's callback finds. post() and get() share spoiled(), while
 * download() wraps onDone and alters the stored file. All draws come from one generator at the
 * moment of the request, so the same seed and order of requests give the same faults, however late
 * the answers arrive.
 */
#include "faultyHttp.h"

namespace fivefold {

FaultyHttp::FaultyHttp(Http& http, FileStore& documents, HttpFaults faults)
    : http_(http), documents_(documents), faults_(faults), random_(faults.seed) {}

// Counts the call whether or not it is struck; a share of 0 draws nothing from the generator.
bool FaultyHttp::strikes(double share) {
    ++count_.calls;
    return share > 0 && std::uniform_real_distribution<double>(0, 1)(random_) < share;
}

std::string FaultyHttp::garbage(std::size_t longest) {
    std::string text(std::uniform_int_distribution<std::size_t>(0, longest)(random_), '\0');
    for (char& c : text) c = static_cast<char>(std::uniform_int_distribution<int>(0, 255)(random_));
    return text;
}

Http::Answer FaultyHttp::spoiled(Answer onAnswer) {
    if (!strikes(faults_.share)) return onAnswer;
    const int kind = std::uniform_int_distribution<int>(0, 3)(random_);
    const std::size_t cut = random_();
    std::string randomBody = garbage(64);
    if (kind == 0) ++count_.refused;
    if (kind == 1) ++count_.httpError;
    if (kind == 2) ++count_.truncated;
    if (kind == 3) ++count_.garbage;
    return [onAnswer = std::move(onAnswer), kind, cut, randomBody](const std::optional<HttpResponse>& real) {
        // A real failure stays a failure whatever kind was drawn, though that kind is already
        // counted.
        if (kind == 0 || !real) return onAnswer(std::nullopt);
        HttpResponse response = *real;
        if (kind == 1) response = {500 + static_cast<int>(cut % 4), "Internal Server Error"};
        // The remainder is below the size, so at least one byte goes: cut 10 on a body of 4 bytes
        // leaves 2.
        if (kind == 2) response.body.resize(response.body.empty() ? 0 : cut % response.body.size());
        if (kind == 3) response.body = randomBody;
        onAnswer(response);
    };
}

void FaultyHttp::post(Scope& scope, HttpRequest request, Answer onAnswer) {
    http_.post(scope, std::move(request), spoiled(std::move(onAnswer)));
}

void FaultyHttp::get(Scope& scope, HttpRequest request, Answer onAnswer) {
    http_.get(scope, std::move(request), spoiled(std::move(onAnswer)));
}

void FaultyHttp::download(Scope& scope, std::string url, std::string file,
                          std::function<void(DownloadProgress)> onProgress, std::function<void(bool)> onDone) {
    if (strikes(faults_.downloadShare.value_or(faults_.share))) {
        const bool fails = std::uniform_int_distribution<int>(0, 1)(random_) == 0;
        ++(fails ? count_.downloadFailed : count_.downloadDamaged);
        const std::size_t cut = random_();
        std::string noise = garbage(256);
        // Copies the file name, which is moved into the real request below, and holds this, so the
        // FaultyHttp must outlive the download.
        onDone = [this, file, fails, cut, noise, onDone = std::move(onDone)](bool ok) {
            if (!ok) return onDone(false);
            // A failed download leaves no file; a damaged one is cut short and ends in noise.
            if (fails) {
                documents_.deleteFile(file);
                return onDone(false);
            }
            std::string body = documents_.read(file).value_or("");
            body.resize(body.empty() ? 0 : cut % body.size());
            documents_.write(file, body + noise, {});
            onDone(true);
        };
    }
    http_.download(scope, std::move(url), std::move(file), std::move(onProgress), std::move(onDone));
}

}  // namespace fivefold
