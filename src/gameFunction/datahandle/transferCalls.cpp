/*
 * Moves an account between devices through three server calls: asking for a code, taking an
 * account over, and checking at the start whether the account has moved away. Each call first
 * registers itself with the link, then builds its form and handles the answer in a guarded
 * callback that hides the connecting overlay before anything else. Results leave as signals, while
 * the shared records and the saved files are changed only once an answer has been accepted.
 */
#include "gameFunction/datahandle/transferCalls.h"

#include "gameFunction/datahandle/accountCalls.h"
#include "gameFunction/datahandle/mailNewsCalls.h"
#include "gameFunction/player/playerJson.h"
#include "gameFunction/player/stamina.h"
#include "gameFunction/protocol/answers.h"

namespace fivefold {

void TransferCalls::sendTransformToApp() {
    account_.saveFromApp();  // The server is to hold the latest record when the other device takes it.
    ServerLink& link = ports_.link;
    link.begin(GameCall::transferCode, [this] { sendTransformToApp(); });
    const auto account = ports_.saved.loadAccount();
    // Nothing is sent without both id and password, so no answer would come to hide the overlay.
    if (!account || account->id.empty() || account->pwd.empty()) return link.hide(NetworkOverlay::connecting);
    // The same nonce goes out as "time" and into the code, so both fields must be built from this
    // one value.
    const std::string nonce = link.nonce();
    FormBody body;
    body.add("id", account->id).add("pwd", account->pwd).add("time", nonce).add("code", link.code(nonce));
    link.send(GameCall::transferCode, body, scope_.guard([this](const std::optional<std::string>& answer) {
        ports_.link.hide(NetworkOverlay::connecting);
        const auto code = answer ? decodeTransferCode(*answer) : std::nullopt;
        // A transport error and an answer that does not decode end alike here, on the
        // connection-error overlay.
        if (!code) return ports_.link.show(NetworkOverlay::connectionError);
        codeReceived.emit(*code);
    }));
}

void TransferCalls::receiveTransformFromApp() {
    ServerLink& link = ports_.link;
    link.begin(GameCall::takeOver, [this] { receiveTransformFromApp(); });
    const ShellRecords& records = ports_.records;
    if (records.transID.empty() || records.transNum.empty()) return;
    const std::string nonce = link.nonce();
    FormBody body;
    body.add("transfromID", records.transID).add("transfromNum", records.transNum);
    body.add("time", nonce).add("code", link.code(nonce));
    link.send(GameCall::takeOver, body, scope_.guard([this](const std::optional<std::string>& answer) {
        ports_.link.hide(NetworkOverlay::connecting);
        if (!answer) return ports_.link.show(NetworkOverlay::connectionError);
        const auto takeOver = decodeTakeOver(*answer);
        // An answer that does not decode leaves `player` empty as well, so the test below stops
        // before it reads `takeOver`.
        auto player = takeOver ? readPlayer(takeOver->recordJson) : std::nullopt;
        // Anything but a whole record of the named account leaves this device's account as it was.
        if (!player || player->id != takeOver->id) return takeOverDone.emit(false);
        calculusPlayerEnerge(*player, ports_.clock.now(), ports_.gameSet);
        ShellRecords& records = ports_.records;
        records.player = std::move(*player);
        records.account = {takeOver->id, takeOver->pwd};
        // The account first: a start after a cut between the two reads the moved record anew.
        ports_.saved.saveAccount(records.account);
        // The record is the server's own: nothing of it is unsent.
        if (ports_.saved.savePlayer(*records.player)) ports_.saved.playerSent(ports_.saved.playerChanges());
        // The mail box is tied to the new id and the news emptied before the fetch, so that
        // nothing of the former account stays in the records.
        records.mail = MailBox{takeOver->id, {}};
        records.news = {};
        mailNews_.initMailFromServer();
        records.page = std::string(page::mainToMenu);
        takeOverDone.emit(true);
    }));
}

void TransferCalls::askTransformStatusFromApp() {
    ServerLink& link = ports_.link;
    link.begin(GameCall::transferStatus);
    const auto account = ports_.saved.loadAccount();
    // With no complete account there is nothing to ask about, and the start chain goes on at once.
    if (!account || account->id.empty() || account->pwd.empty()) return statusPassed.emit();
    FormBody body;
    body.add("id", account->id).add("pwd", account->pwd);
    link.send(GameCall::transferStatus, body, scope_.guard([this](const std::optional<std::string>& answer) {
        ports_.link.hide(NetworkOverlay::connecting);
        if (!answer) {
            ports_.link.show(NetworkOverlay::connectionError);
            const auto& player = ports_.records.player;
            if (player && player->teaching) account_.tutorialLayer.emit(false);
            return;
        }
        // Only the exact text "del" says that the account has moved; any other answer, even an
        // empty one, lets the start go on.
        if (*answer != "del") return statusPassed.emit();
        // Both removals come before the signal, so its listeners run after the account has been
        // dropped.
        ports_.saved.deleteAccountFiles();
        account_.dropAccount();
        accountMoved.emit();
    }));
}

}  // namespace fivefold
