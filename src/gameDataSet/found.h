#pragma once

#include <optional>
#include <utility>

namespace fivefold {

/// What a catalogue lookup answers: a record of the caller's own, nothing (the table lacks the key), or the empty
/// record (the language code is outside 1 to 3), which has no fields and is not nothing.
template <class Record>
class Found {
public:
    /// Nothing.
    Found() = default;
    Found(Record record) : record_(std::move(record)) {}  // NOLINT(google-explicit-constructor)

    static Found emptyRecord() {
        Found found;
        found.empty_ = true;
        return found;
    }

    bool nothing() const { return !record_ && !empty_; }
    bool empty() const { return empty_; }
    /// Whether a record with fields came; a walk over an id family stops at both other answers.
    explicit operator bool() const { return record_.has_value(); }

    const Record& operator*() const& { return *record_; }
    Record& operator*() & { return *record_; }
    Record&& operator*() && { return std::move(*record_); }
    const Record* operator->() const { return &*record_; }
    Record* operator->() { return &*record_; }
    /// The record, or nothing for the two other answers.
    std::optional<Record> take() && { return std::move(record_); }

private:
    std::optional<Record> record_;
    bool empty_ = false;
};

}  // namespace fivefold
