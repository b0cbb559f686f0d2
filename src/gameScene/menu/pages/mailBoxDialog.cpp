#include "gameScene/menu/pages/mailBoxDialog.h"

#include <algorithm>

#include "engine/display/picture.h"
#include "engine/stage/stage.h"
#include "gameFunction/menu/mailTaking.h"
#include "gameScene/shared/layout.h"
#include "gameScene/shared/menuKit/scrollBars.h"
#include "gameScene/shared/menuKit/words.h"

namespace fivefold {
namespace {

// In the header, right of the currencies, so that it lies over no page's panel.
constexpr Point envelopeAt{537, 66};
constexpr double envelopeScale = 0.8;
constexpr Rect listWindow{58, 240, 460, 530};
constexpr Size rowSize{440, 100};
constexpr double boxOkY = 885;
constexpr double mailOkY = 860;
constexpr double textWidth = 400;
constexpr Point rewardIconAt{layout::centreX, 600};  // Above the reward's name.
constexpr double rewardIconScale = 0.7;

constexpr Words boxTitle{"信箱", "信箱", "Mail"};
constexpr Words empty{"沒有信件。", "没有信件。", "No mail."};
constexpr Words nothing{"沒有附件", "没有附件", "Nothing attached"};
constexpr Words taken{"已領取", "已领取", "Taken"};
constexpr Words attached{"附件：{} × {}", "附件：{} × {}", "Attached: {} × {}"};
constexpr Words deleteUntaken{"刪除這封信？\n附件還沒領取，刪除後就拿不到了。",
                              "删除这封信？\n附件还没领取，删除后就拿不到了。",
                              "Delete this mail?\nIts attachment is not taken yet and will be lost."};
constexpr Words deleteTaken{"刪除這封信？", "删除这封信？", "Delete this mail?"};
constexpr Words deleteAll{"刪除全部信件？\n還沒領取的附件會一起消失。", "删除全部信件？\n还没领取的附件会一起消失。",
                          "Delete every mail?\nAttachments not yet taken are lost with them."};

/// The picture of what a mail gives: the item's or currency's own, a possession's icon, a card's list picture.
std::string rewardPicture(const std::string& objNo, const Catalogue& catalogue, Language language) {
    if (objNo.starts_with("ma")) return "appDownload/boxmenu/stuff/" + objNo + ".png";
    if (objNo.starts_with("cs")) {
        const auto possession = catalogue.getCsp(objNo, language);
        return possession ? "appDownload/boxmenu/csp/" + possession->icon + ".png" : "";
    }
    return "appDownload/teammenu/listzone/" + objNo + ".png";
}

}  // namespace

MailBoxDialog::MailBoxDialog(Stage& stage, Group& header, Group& dialogs, GameContext& game, MenuDesk& desk,
                             MenuPageHooks hooks)
    : stage_(stage),
      game_(game),
      desk_(desk),
      hooks_(std::move(hooks)),
      dialogs_(dialogs),
      box_(stage, dialogs, "appDownload/mail/bg.png", boxOkY),
      rows_(stage, box_.body(), listWindow, rowSize.height, mailBar()),
      mail_(stage, dialogs, "appDownload/mail/mailbg.png", mailOkY) {
    Assets& assets = stage.assets();
    envelope_ = header.add(makeButton(assets, "appDownload/mail/unopen.png", "appDownload/mail/unopenp.png", "mail",
                                      [this](const TouchEvent& e) {
                                          if (e.phase == TouchPhase::ended) {
                                              game_.sounds.buttonAudio();
                                              open();
                                          }
                                          return true;
                                      }));
    envelope_->setPosition(envelopeAt);
    envelope_->setScale(envelopeScale);
    badgeBack_ = header.add(assets.picture("appDownload/menu/mailnum.png"));
    badgeBack_->setPosition({envelopeAt.x + 16, envelopeAt.y - 22});
    badgeBack_->setScale(envelopeScale);
    badgeText_ = addCaption(stage, header, "", badgeBack_->position(), 18);
    const auto button = [&](Group& group, const char* file, const char* id, Point at, std::function<void()> act) {
        auto made = group.add(makeButton(assets, std::string("appDownload/mail/") + file + ".png",
                                         std::string("appDownload/mail/") + file + "p.png", id,
                                         [this, act](const TouchEvent& event) {
                                             if (event.phase == TouchPhase::ended) {
                                                 game_.sounds.buttonAudio();
                                                 act();
                                             }
                                             return true;
                                         }));
        made->setPosition(at);
        return Handle<PushButton>(made);
    };
    deleteAll_ = button(box_.body(), "delall", "0", {160, 810}, [this] { askDeleteAll(); });
    takeAll_ = button(box_.body(), "all", "1", {416, 810}, [this] { takeAll(); });
    title_ = addCaption(stage, mail_.body(), "", {layout::centreX, 250}, 28, textWidth);
    date_ = addCaption(stage, mail_.body(), "", {layout::centreX, 300}, 20, textWidth);
    note_ = addCaption(stage, mail_.body(), "", {layout::centreX, 460}, 24, textWidth);
    reward_ = addCaption(stage, mail_.body(), "", {layout::centreX, 660}, 24, textWidth);
    take_ = button(mail_.body(), "take", "1", {160, 760}, [this] { take(); });
    delete_ = button(mail_.body(), "del", "2", {416, 760}, [this] { askDelete(); });
    untake_ = mail_.body().add(assets.picture("appDownload/mail/untake.png"));  // Over the take button, once taken.
    untake_->setPosition(take_->position());
    untake_->visible = false;
    mail_.closed = [this] { open_.reset(); };
    refresh();
}

void MailBoxDialog::open() {
    if (desk_.fetchMail) desk_.fetchMail();
    box_.open(boxTitle.in(game_.language()));
    refresh();
    rows_.view()->scrollTo({0, 0});
}

void MailBoxDialog::close() {
    question_.reset();
    mail_.close();
    box_.close();
}

const MailEntry* MailBoxDialog::find(int id) const {
    if (!desk_.mail) return nullptr;
    const auto& mails = desk_.mail->mail;
    const auto found = std::ranges::find(mails, id, &MailEntry::id);
    return found == mails.end() ? nullptr : &*found;
}

void MailBoxDialog::refresh() {
    const int unread = desk_.mail ? unreadMail(*desk_.mail) : 0;
    badgeText_->setText(unread > 0 ? std::to_string(unread) : "");
    badgeBack_->visible = badgeText_->visible = unread > 0;
    const std::size_t count = desk_.mail ? desk_.mail->mail.size() : 0;
    const Point scrolled = rows_.view()->offset();
    rows_.setRows(
        count, [this](std::size_t index) { return drawRow(index); }, [this](std::size_t row) { openRow(row); });
    rows_.view()->scrollTo(scrolled);
    if (count == 0) addCaption(stage_, rows_.view()->content(), empty.in(game_.language()), {230, 60});
    if (open_ && !find(*open_)) mail_.close();  // Gone with a delete elsewhere.
    if (open_) showMail();
}

std::shared_ptr<DisplayObject> MailBoxDialog::drawRow(std::size_t index) {
    const MailEntry& mail = desk_.mail->mail[index];
    auto made = std::make_shared<Group>();
    Group& row = *made;
    row.add(std::make_shared<Rectangle>(rowSize, Color{0, 0, 0, 0}));  // The whole row takes the touch.
    row.add(stage_.assets().picture("appDownload/mail/listbg.png"));
    addCaption(stage_, row, mail.title, {0, -16}, 24, 380);
    addCaption(stage_, row, mail.date, {0, 22}, 18, 380);
    row.add(stage_.assets().picture(mail.read ? "appDownload/mail/open.png" : "appDownload/mail/unopen.png"))
        ->setPosition({-190, -30});
    if (!mail.take) row.add(stage_.assets().picture("appDownload/mail/gift.png"))->setPosition({190, 0});
    return made;
}

void MailBoxDialog::openRow(std::size_t index) {
    if (mail_.isOpen() || question_ || !desk_.mail || index >= desk_.mail->mail.size()) return;
    game_.sounds.buttonAudio();
    open_ = desk_.mail->mail[index].id;
    if (!desk_.mail->mail[index].read && desk_.readMail) desk_.readMail(*open_);
    mail_.open("");
    refresh();
}

std::string MailBoxDialog::rewardText(const MailEntry& mail) const {
    const Language language = game_.language();
    const auto reward = mail.reward();
    if (!reward) return std::string(nothing.in(language));
    std::string name = reward->objNo;
    if (name.starts_with("ma")) {
        name = itemName(game_.catalogue, name, language);
    } else if (name.starts_with("cs")) {
        if (auto possession = game_.catalogue.getCsp(name, language)) name = possession->name;
    } else if (auto card = game_.catalogue.getCharAttr(name, language)) {
        name = card->name;
    }
    std::string text = fill(attached.in(language), {name, std::to_string(reward->objNum)});
    if (mail.take) text += "\n" + std::string(taken.in(language));
    return text;
}

void MailBoxDialog::showMail() {
    const MailEntry* mail = find(*open_);
    if (!mail) return;
    title_->setText(mail->title);
    date_->setText(mail->date);
    note_->setText(mail->note);
    reward_->setText(rewardText(*mail));
    take_->visible = !mail->take;
    untake_->visible = mail->take && mail->reward().has_value();
    if (rewardIcon_) rewardIcon_->removeSelf();
    rewardIcon_ = {};
    if (const auto reward = mail->reward()) {
        const std::string picture = rewardPicture(reward->objNo, game_.catalogue, game_.language());
        if (!picture.empty()) {
            rewardIcon_ = mail_.body().add(stage_.assets().picture(picture));
            rewardIcon_->setPosition(rewardIconAt);
            rewardIcon_->setScale(rewardIconScale);
        }
    }
}

void MailBoxDialog::saved() {
    if (desk_.saveMail) desk_.saveMail();
    if (hooks_.refreshHeader) hooks_.refreshHeader();
}

void MailBoxDialog::take() {
    if (!open_ || !desk_.mail) return;
    const TakenMail taken = takeMailReward(*game_.player, *desk_.mail, *open_, game_.catalogue, desk_.gameSet);
    if (taken.result == MailTake::taken || taken.result == MailTake::nothingToTake) saved();
    if (taken.result == MailTake::taken) desk_.rewardsTaken.emit();
    refresh();
}

void MailBoxDialog::askDelete() {
    const MailEntry* mail = find(open_.value_or(0));
    if (!mail) return;
    const Language language = game_.language();
    ask(std::string((mail->take ? deleteTaken : deleteUntaken).in(language)), [this, id = mail->id] {
        if (deleteMail(*desk_.mail, id)) saved();
        if (open_ == id) mail_.close();
        refresh();
    });
}

void MailBoxDialog::askDeleteAll() {
    if (!desk_.mail || desk_.mail->mail.empty()) return;
    ask(std::string(deleteAll.in(game_.language())), [this] {
        desk_.mail->mail.clear();
        saved();
        refresh();
    });
}

void MailBoxDialog::takeAll() {
    if (!desk_.mail) return;
    takeEveryMail(*game_.player, *desk_.mail, game_.catalogue, desk_.gameSet);
    saved();
    desk_.rewardsTaken.emit();
    refresh();
}

void MailBoxDialog::ask(std::string text, std::function<void()> sure) {
    question_.emplace(stage_, dialogs_, ConfirmDialog::Options{.text = std::move(text), .language = game_.language()},
                      [this, sure = std::move(sure)](bool yes) {
                          game_.sounds.buttonAudio();
                          auto act = sure;
                          stage_.scheduler().after(scope_, 0ms, [this, act, yes] {
                              question_.reset();
                              if (yes) act();
                          });
                      });
}

Handle<PushButton> MailBoxDialog::mailButton(std::string_view id) const {
    return id == "take" ? take_ : id == "delete" ? delete_ : mail_.okButton();
}

Handle<PushButton> MailBoxDialog::boxButton(std::string_view id) const {
    return id == "deleteAll" ? deleteAll_ : id == "takeAll" ? takeAll_ : box_.okButton();
}

}  // namespace fivefold
