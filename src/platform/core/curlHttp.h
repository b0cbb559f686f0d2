#pragma once

#include <list>
#include <memory>

#include "engine/ports/http.h"
#include "platform/core/backgroundWork.h"
#include "platform/core/diskFileStore.h"

namespace fivefold {

struct Transfer;

/// HTTP and HTTPS with certificates checked, on libcurl's multi interface: poll() once a frame delivers answers.
class CurlHttp final : public Http, public BackgroundWork {
public:
    /// Downloads land in `documents`.
    explicit CurlHttp(const DiskFileStore& documents);
    ~CurlHttp() override;
    CurlHttp(const CurlHttp&) = delete;
    CurlHttp& operator=(const CurlHttp&) = delete;

    void post(Scope& scope, HttpRequest request, Answer onAnswer) override;
    void get(Scope& scope, HttpRequest request, Answer onAnswer) override;
    void download(Scope& scope, std::string url, std::string file, std::function<void(DownloadProgress)> onProgress,
                  std::function<void(bool)> onDone) override;
    void finish(Millis limit) override;
    void poll() override;

    /// For tests against a loopback server with a certificate of its own.
    void trustCertificates(std::string bundleFile) { certificates_ = std::move(bundleFile); }

private:
    Transfer& start(Scope& scope, const std::string& url, std::optional<Millis> timeout);
    void begin(Transfer& transfer);
    void fail(Transfer& transfer);
    void deliverProgress();
    void deliverFinished();

    const DiskFileStore& documents_;
    void* multi_;
    std::string certificates_;
    std::list<std::unique_ptr<Transfer>> transfers_;
};

}  // namespace fivefold
