/*
 * Declares an unzipper that queues jobs in unzip(), works on them only in poll(), and reports to
 * owners that are still alive.
 */
#pragma once

#include <chrono>
#include <list>
#include <memory>

#include "engine/ports/unzipper.h"
#include "platform/core/backgroundWork.h"
#include "platform/core/diskFileStore.h"

namespace fivefold {

struct Unpacking;

/// Unpacks zip archives of the documents folder a slice of time per poll().
class ZipUnzipper final : public Unzipper, public BackgroundWork {
public:
    explicit ZipUnzipper(const DiskFileStore& documents,
                         std::chrono::microseconds slice = std::chrono::microseconds(4000));
    // Defined where Unpacking is complete, as destroying the list needs.
    ~ZipUnzipper() override;
    ZipUnzipper(const ZipUnzipper&) = delete;
    ZipUnzipper& operator=(const ZipUnzipper&) = delete;

    void unzip(Scope& scope, UnzipRequest request, std::function<void(bool)> onDone) override;
    void poll() override;

private:
    // Held by reference, so the store must outlive this object.
    const DiskFileStore& documents_;
    std::chrono::microseconds slice_;
    std::list<std::unique_ptr<Unpacking>> work_;
};

}  // namespace fivefold
