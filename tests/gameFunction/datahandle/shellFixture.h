#pragma once

#include <deque>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/scheduler.h"
#include "engine/ports/device.h"
#include "engine/ports/http.h"
#include "engine/ports/push.h"
#include "engine/ports/unzipper.h"
#include "gameFunction/datahandle/accountCalls.h"
#include "gameFunction/datahandle/dataPorts.h"
#include "gameFunction/datahandle/mailNewsCalls.h"
#include "support/memoryFileStore.h"
#include "support/moment.h"
#include "support/scriptedPush.h"
#include "support/scriptedRandom.h"
#include "support/smallCatalogue.h"

namespace fivefold::test {

/// A scripted server: it keeps every request and answers them when told, oldest first.
class FakeHttp final : public Http {
public:
    struct Pending {
        HttpRequest request;
        Answer answer;
    };
    struct Download {
        std::string url, file;
        std::function<void(DownloadProgress)> onProgress;
        std::function<void(bool)> onDone;
    };

    void post(Scope& scope, HttpRequest request, Answer onAnswer) override {
        sent.push_back(request);
        pending.push_back({std::move(request), scope.guard(std::move(onAnswer))});
    }
    void get(Scope&, HttpRequest, Answer) override {}
    void download(Scope& scope, std::string url, std::string file, std::function<void(DownloadProgress)> onProgress,
                  std::function<void(bool)> onDone) override {
        downloads.push_back(
            {std::move(url), std::move(file), scope.guard(std::move(onProgress)), scope.guard(std::move(onDone))});
    }
    void finish(Millis limit) override { finishedWithin = limit; }

    /// Answers the oldest request; nothing is a transport error.
    void answer(const std::optional<std::string>& text) {
        ASSERT_FALSE(pending.empty()) << "no request is waiting";
        Pending call = std::move(pending.front());
        pending.pop_front();
        if (text) {
            call.answer(HttpResponse{200, *text});
        } else {
            call.answer(std::nullopt);
        }
    }
    /// The path of the last request below the test server.
    std::string lastPath() const;

    std::vector<HttpRequest> sent;
    std::deque<Pending> pending;
    std::vector<Download> downloads;
    std::optional<Millis> finishedWithin;
};

/// Digests as "md5(" + text + ")", so that a test can read what was digested.
class FakeDigest final : public Digest {
public:
    std::string md5(std::string_view text) const override { return "md5(" + std::string(text) + ")"; }
};

class FakeDevice final : public Device {
public:
    std::string platformName() const override { return platform; }
    std::string model() const override { return "Pixel_7"; }
    void keepAwake(bool awake) override { awakeAsked = awake; }
    bool openUrl(std::string_view) override { return true; }

    std::string platform = "Android";
    bool awakeAsked = false;
};

/// A documents folder that keeps what it held after every change, as a kill at that moment would leave it.
class RecordingStore final : public FileStore {
public:
    explicit RecordingStore(MemoryFileStore& inner) : inner_(inner) {}
    std::optional<std::string> read(std::string_view name) const override { return inner_.read(name); }
    bool exists(std::string_view name) const override { return inner_.exists(name); }
    bool write(std::string_view name, std::string_view text, WriteOptions options) override {
        return keep(inner_.write(name, text, options));
    }
    bool rename(std::string_view from, std::string_view to) override { return keep(inner_.rename(from, to)); }
    void deleteFile(std::string_view name) override {
        inner_.deleteFile(name);
        keep(true);
    }
    void deleteMultipleDirectory(std::string_view name) override {
        inner_.deleteMultipleDirectory(name);
        keep(true);
    }

    std::vector<std::map<std::string, std::string, std::less<>>> moments;

private:
    bool keep(bool result) {
        moments.push_back(inner_.files);
        return result;
    }
    MemoryFileStore& inner_;
};

inline constexpr std::string_view serverUrl = "http://game.test";
inline constexpr std::string_view suffix = "S3cr3tSufx";

/// The shell's calls over a scripted server, a documents folder in memory and a virtual clock.
struct Shell {
    MemoryFileStore store;
    SavedFiles saved{store};
    FakeHttp http;
    FakeDigest digest;
    ScriptedRandom random{{}, 0};  // Every nonce is "AAA...".
    ServerLink link{http, digest, random, {std::string(serverUrl), std::string(suffix)}};
    Scheduler scheduler;
    VirtualClock clock{aMoment};
    FakeDevice device;
    ScriptedPush pushService;
    Catalogue catalogue = smallCatalogue();
    GameSet gameSet;
    ShellRecords records;
    DataPorts ports{link, saved, scheduler, clock, device, &pushService, catalogue, gameSet, records};
    MailNewsCalls mailNews{ports};
    AccountCalls account{ports, mailNews};

    void advance(Millis step) {
        clock.advance(step);
        scheduler.advance(step);
    }
    /// A record of the account "u1" in memory, with its account file.
    Player& signIn();
    static std::string nonce() { return std::string(50, 'A'); }
    /// The fields of a sent body, decoded.
    static std::vector<std::pair<std::string, std::string>> fields(const std::string& body);
};

struct ShellTest : testing::Test, Shell {};

}  // namespace fivefold::test
