#include "gameScene/menu/pages/mailBoxDialog.h"

#include <algorithm>

#include "engine/display/picture.h"
#include "engine/stage/stage.h"
#include "engine/widget/blocker.h"
#include "gameFunction/menu/mailTaking.h"
#include "gameScene/menu/collection/collectionFonts.h"
#include "gameScene/shared/layout.h"
#include "gameScene/shared/menuKit/scrollBars.h"
#include "gameScene/shared/menuKit/words.h"

namespace fivefold {
namespace {

// In the header, right of the currencies, so that it lies over no page's panel.
constexpr Point envelopeAt{537, 66};
constexpr double envelopeScale = 0.8;
// The box lies in the page column, under the side buttons.
constexpr double boxX = 247;
// The list 435 x 650 under the box's title, its two buttons under it.
constexpr Size listSize{435, 650};
constexpr Rect listWindow{boxX - listSize.width / 2, 215, listSize.width, listSize.height};
constexpr Size rowSize{listSize.width, 100};  // As wide as the list, so the row lies within it.
constexpr double boxButtonsY = 910;
constexpr Millis reloadScroll{10};
constexpr double boxOkY = 885;
constexpr double mailOkY = 860;
constexpr double textWidth = 380;
constexpr double rewardIconScale = 0.7;

constexpr Words boxTitle{"信箱", "信箱", "Mail"};
constexpr Words empty{"沒有信件。", "没有信件。", "No mail."};
// The open mail's texts: its title, its note, a rule, and what it gives with the count after the reward's picture.
constexpr double mailTextLeft = 98;
constexpr double separatorY = 590;
constexpr double rewardY = 660;
constexpr double countGap = 5;
constexpr Millis reopenDelay{300};  // After a mail's button is let go, before a row opens another.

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

MailBoxDialog::MailBoxDialog(Stage& stage, Group& header, Group& boxLayer, Group& mailLayer, GameContext& game,
                             MenuDesk& desk, MenuPageHooks hooks)
    : stage_(stage),
      game_(game),
      desk_(desk),
      hooks_(std::move(hooks)),
      box_(stage, boxLayer, "appDownload/mail/bg.png", boxOkY, boxX, {}, 512, "appDownload/menu/menubg.png"),
      rows_(stage, box_.body(), listWindow, rowSize.height, mailBar()),
      mail_(stage, mailLayer, "appDownload/mail/mailbg.png", mailOkY) {
    Assets& assets = stage.assets();
    box_.okButton()->visible = false;  // The envelope and every page switch close the box.
    // The envelope fetches, reloads and opens or closes the box as it is touched.
    envelope_ = header.add(makeButton(assets, "appDownload/mail/unopen.png", "appDownload/mail/unopenp.png", "mail",
                                      [this](const TouchEvent& e) {
                                          if (e.phase == TouchPhase::began) {
                                              game_.sounds.buttonAudio();
                                              if (desk_.fetchMail) desk_.fetchMail();
                                              if (isOpen())
                                                  close();
                                              else
                                                  open();
                                          }
                                          return true;
                                      }));
    envelope_->setPosition(envelopeAt);
    envelope_->setScale(envelopeScale);
    badgeBack_ = header.add(assets.picture("appDownload/menu/mailnum.png"));
    badgeBack_->setPosition({envelopeAt.x + 16, envelopeAt.y - 22});
    badgeBack_->setScale(envelopeScale);
    // The count in whitefont, 3 right of the badge's middle.
    badgeText_ = header.add(collectionNumber(assets, &game_.bitmapText, "whitefont"));
    badgeText_->setPosition({badgeBack_->x + 3, badgeBack_->y});
    // Every button acts as it is touched; a mail's buttons close the mail then, and the rows wait a moment after
    // the button is let go before they open another.
    const auto button = [&](Group& group, const char* file, const char* id, Point at, std::function<void()> act) {
        auto made =
            group.add(makeButton(assets, std::string("appDownload/mail/") + file + ".png",
                                 std::string("appDownload/mail/") + file + "p.png", id, [act](const TouchEvent& event) {
                                     if (event.phase == TouchPhase::began) act();
                                     return true;
                                 }));
        made->setPosition(at);
        return Handle<PushButton>(made);
    };
    // The box's two buttons do nothing, and sound nothing, while it is empty.
    deleteAll_ = button(box_.body(), "delall", "0", {boxX - 128, boxButtonsY}, [this] { deleteAll(); });
    takeAll_ = button(box_.body(), "all", "1", {boxX + 128, boxButtonsY}, [this] { takeAll(); });
    const auto mailText = [&](Align align, Point at, Point anchor, double width = textWidth) {
        auto text = mail_.body().add(assets.text(
            "",
            {.size = 22, .color = Color::rgb(0xffffff), .bold = true, .width = width, .align = align, .outline = 2}));
        text->anchor = anchor;
        text->setPosition(at);
        return Handle<Text>(text);
    };
    title_ = mailText(Align::centre, {layout::centreX, 250}, {0.5, 0.5});
    note_ = mailText(Align::left, {mailTextLeft, 300}, {0, 0});
    mailText(Align::centre, {layout::centreX, separatorY}, {0.5, 0.5})->setText(std::string(21, '='));
    // One line each, so that the picture and the count follow the name's own width.
    reward_ = mailText(Align::left, {mailTextLeft, rewardY}, {0, 0.5}, 0);
    rewardCount_ = mailText(Align::left, {mailTextLeft, rewardY}, {0, 0.5}, 0);
    take_ = button(mail_.body(), "take", "1", {160, 760}, [this] { mailAction(MailAction::take); });
    delete_ = button(mail_.body(), "del", "2", {416, 760}, [this] { mailAction(MailAction::remove); });
    mail_.okButton()->listener = [this](const TouchEvent& event) {
        if (event.phase == TouchPhase::began) mailAction(MailAction::ok);
        return true;
    };
    for (const auto& mailButton : {take_, delete_, mail_.okButton()}) {
        const TouchListener act = mailButton->listener;
        mailButton->listener = [this, act](const TouchEvent& event) {
            act(event);
            if (event.phase == TouchPhase::ended || event.phase == TouchPhase::cancelled)
                stage_.scheduler().after(scope_, reopenDelay, [this] { closing_ = false; });
            return true;
        };
    }
    untake_ = mail_.body().add(assets.picture("appDownload/mail/untake.png"));  // Over the take button, once taken.
    untake_->setPosition(take_->position());
    untake_->visible = false;
    untake_->onTouch = blockTouch;  // A taken reward cannot be taken twice.
    mail_.closed = [this] { open_.reset(); };
    refresh();
}

void MailBoxDialog::open() {
    box_.open(boxTitle.in(game_.language()));
    reload();
}

void MailBoxDialog::close() {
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

// After the mail changed: the rows drawn again, and the list back at its top.
void MailBoxDialog::reload() {
    refresh();
    rows_.view()->scrollTo({0, 0}, reloadScroll);
}

std::shared_ptr<DisplayObject> MailBoxDialog::drawRow(std::size_t index) {
    const MailEntry& mail = desk_.mail->mail[index];
    auto made = std::make_shared<Group>();
    Group& row = *made;
    row.add(std::make_shared<Rectangle>(rowSize, Color{0, 0, 0, 0}));  // The whole row takes the touch.
    row.add(stage_.assets().picture("appDownload/mail/listbg.png"));
    // The title left-aligned in its column after the envelope; the date over the row's last quarter, near its top.
    auto title = row.add(stage_.assets().text(
        mail.title, {.size = 22, .color = Color::rgb(0xffffff), .bold = true, .width = 300, .outline = 2}));
    title->anchor = {0, 0.5};
    title->setPosition({-rowSize.width / 2 + 60, 8});
    auto date = row.add(collectionNumber(stage_.assets(), &game_.bitmapText, "darkredfont"));
    date->setText(mail.date);
    date->setPosition({rowSize.width / 4, -rowSize.height / 2 + 22});
    row.add(stage_.assets().picture(mail.read ? "appDownload/mail/open.png" : "appDownload/mail/unopen.png"))
        ->setPosition({-190, -30});
    return made;
}

void MailBoxDialog::openRow(std::size_t index) {
    if (mail_.isOpen() || closing_ || !desk_.mail || index >= desk_.mail->mail.size()) return;
    game_.sounds.buttonAudio();
    open_ = desk_.mail->mail[index].id;
    if (!desk_.mail->mail[index].read && desk_.readMail) desk_.readMail(*open_);
    mail_.open("");
    refresh();
}

std::string MailBoxDialog::rewardName(const MailEntry& mail) const {
    const Language language = game_.language();
    const auto reward = mail.reward();
    if (!reward) return {};
    std::string name = reward->objNo;
    if (name.starts_with("ma")) {
        name = itemName(game_.catalogue, name, language);
    } else if (name.starts_with("cs")) {
        if (auto possession = game_.catalogue.getCsp(name, language)) name = possession->name;
    } else if (auto card = game_.catalogue.getCharAttr(name, language)) {
        name = card->name;
    }
    return name;
}

void MailBoxDialog::showMail() {
    const MailEntry* mail = find(*open_);
    if (!mail) return;
    title_->setText(mail->title);
    note_->setText(mail->note);
    reward_->setText(rewardName(*mail));
    rewardCount_->setText("");
    untake_->visible = mail->take;  // Taken, or nothing to take: the cover keeps the button from a second take.
    if (rewardIcon_) rewardIcon_->removeSelf();
    rewardIcon_ = {};
    const auto reward = mail->reward();
    if (!reward) return;
    // Name, picture, then the count right of the picture.
    double countX = mailTextLeft + reward_->size().width + countGap;
    const std::string picture = rewardPicture(reward->objNo, game_.catalogue, game_.language());
    if (!picture.empty()) {
        rewardIcon_ = mail_.body().add(stage_.assets().picture(picture));
        rewardIcon_->setScale(rewardIconScale);
        const double width = rewardIcon_->contentBounds().width;
        rewardIcon_->setPosition({countX + width / 2, rewardY});
        countX += width + countGap;
    }
    rewardCount_->setText("x " + std::to_string(reward->objNum));
    rewardCount_->x = countX;
}

void MailBoxDialog::saved() {
    if (desk_.saveMail) desk_.saveMail();
    if (hooks_.refreshHeader) hooks_.refreshHeader();
}

void MailBoxDialog::deleted() {
    if (desk_.mailDeleted) desk_.mailDeleted();
    if (hooks_.refreshHeader) hooks_.refreshHeader();
}

void MailBoxDialog::mailAction(MailAction action) {
    if (!open_ || !mail_.isOpen() || !desk_.mail) return;
    game_.sounds.buttonAudio();
    const int id = *open_;
    closing_ = true;
    mail_.close();
    switch (action) {
        case MailAction::ok: saved(); break;
        case MailAction::take: {
            const TakenMail taken = takeMailReward(*game_.player, *desk_.mail, id, game_.catalogue, desk_.gameSet);
            saved();
            if (taken.result == MailTake::taken) desk_.rewardsTaken.emit();
            break;
        }
        case MailAction::remove:
            if (deleteMail(*desk_.mail, id))
                deleted();
            else
                saved();
            break;
    }
    reload();
}

void MailBoxDialog::deleteAll() {
    if (!desk_.mail || desk_.mail->mail.empty()) return;
    desk_.mail->mail.clear();  // Untaken rewards go with their mails.
    deleted();
    reload();
}

void MailBoxDialog::takeAll() {
    if (!desk_.mail || desk_.mail->mail.empty()) return;
    takeEveryMail(*game_.player, *desk_.mail, game_.catalogue, desk_.gameSet);
    saved();
    desk_.rewardsTaken.emit();
    reload();
}

Handle<PushButton> MailBoxDialog::mailButton(std::string_view id) const {
    return id == "take" ? take_ : id == "delete" ? delete_ : mail_.okButton();
}

Handle<PushButton> MailBoxDialog::boxButton(std::string_view id) const {
    return id == "deleteAll" ? deleteAll_ : id == "takeAll" ? takeAll_ : box_.okButton();
}

}  // namespace fivefold
