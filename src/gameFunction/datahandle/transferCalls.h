#pragma once

#include <string>

#include "engine/core/signal.h"
#include "gameFunction/datahandle/dataPorts.h"

namespace fivefold {

class AccountCalls;
class MailNewsCalls;

/// Moving an account from one device to another.
class TransferCalls {
public:
    TransferCalls(DataPorts& ports, AccountCalls& account, MailNewsCalls& mailNews)
        : ports_(ports), account_(account), mailNews_(mailNews) {}

    /// The old device asks for a transfer code (after an upload of the latest record).
    void sendTransformToApp();
    /// The new device takes the account over with `transID` and `transNum` of the records.
    void receiveTransformFromApp();
    /// Step 1 of the start chain.
    void askTransformStatusFromApp();

    /// The transfer code, for the settings' transfer page.
    Signal<const std::string&> codeReceived;
    /// The take-over's result panel: true with the success picture.
    Signal<bool> takeOverDone;
    /// The account has moved away: its files are gone; `gotoScene` for the logo scene.
    Signal<> accountMoved;
    /// The status check found nothing against going on: the language step follows.
    Signal<> statusPassed;

private:
    DataPorts& ports_;
    AccountCalls& account_;
    MailNewsCalls& mailNews_;
    Scope scope_;
};

}  // namespace fivefold
