/*
 * Plays the store, capsule, mail box and settings pages on a test stage and checks what they do to
 * the player, the mail, the news and the screen. A page works on a shared scene context, a desk of
 * data pointers and callbacks, and a set of hooks. The tests fill the desk, build the page, touch
 * it, run frames, and then read back the player, the recorded calls and what was drawn. Frames
 * count as 60 a second, so the number of frames between two touches is often part of what is
 * tested. The capsule's star gesture is also tested alone, without a stage.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "gameFunction/menu/mailTaking.h"
#include "gameFunction/player/newEntries.h"
#include "gameFunction/player/ownedLists.h"
#include "gameScene/menu/pages/capsuleGesture.h"
#include "gameScene/menu/pages/capsulePage.h"
#include "gameScene/menu/pages/mailBoxDialog.h"
#include "gameScene/menu/pages/settingsPage.h"
#include "gameScene/menu/pages/storePage.h"
#include "sceneFixture.h"

namespace fivefold {
namespace {

// Stars are numbered from 1 at the top to 5, in the order in which the gesture wants them.
Point star(int point) {
    return CapsuleGesture::centre(point);
}

// One star is due at a time, and passing another neither lights it nor spoils the touch. In 1, 3,
// 2, 3, 4, 5 the first 3 is ignored because 2 is due, and the second 3 counts. In 1, 5, 4, 3, 2
// the same rule leaves the trace unfinished at 2.
TEST(CapsuleGestureTest, OnlyATouchFromTheTopStarPassingTheOthersInTurnCompletes) {
    struct Case {
        const char* name;
        std::vector<int> path;  // The first point is where the touch begins; 0 is outside every star.
        bool complete;
    };
    for (const Case& c :
         {Case{"in turn", {1, 2, 3, 4, 5}, true}, Case{"an early pass counts for nothing", {1, 3, 2, 3, 4, 5}, true},
          Case{"begun outside", {0, 1, 2, 3, 4, 5}, false}, Case{"four only", {1, 2, 3, 4}, false},
          Case{"backwards", {1, 5, 4, 3, 2}, false}}) {
        CapsuleGesture gesture;
        const Point outside{20, 20};
        // The start decides: a touch begun outside fails even if it then passes 1 to 5 in turn.
        gesture.begin(c.path[0] == 0 ? outside : star(c.path[0]));
        for (std::size_t i = 1; i < c.path.size(); ++i) gesture.move(star(c.path[i]));
        EXPECT_EQ(gesture.end(), c.complete) << c.name;
        EXPECT_EQ(gesture.lit(), 0) << c.name << ": a new touch starts from the top";
    }
}

// GoogleTest builds a new fixture for each test, so each starts with 7 mat3, 50 card places and no
// saves. The desk, mail and hooks are members, while the pages are locals of the test bodies, so a
// page is gone before the things it points to.
struct PagesTest : testing::Test, test::SceneFixture {
    PagesTest() {
        for (const char* file :
             {"appDownload/menu/surep.png", "appDownload/menu/cancelp.png", "appDownload/storemenu/sta.png",
              "appDownload/storemenu/team.png", "appDownload/mail/take.png", "appDownload/mail/del.png",
              "appDownload/mail/unopen.png"})
            graphics.add(file, {150, 60});
        graphics.add("appDownload/capsule/capsuleAnim/cap1.png", {400, 450});
        graphics.add("appDownload/capsule/capsuleAnim/capfloor.png", {576, 1024});
        graphics.add("appDownload/capsule/frontpage/cap.png", {220, 84});  // As drawn.
        graphics.add("appDownload/menu/sure.png", {160, 64});
        graphics.add("appDownload/menu/cancel.png", {160, 64});
        graphics.add("button/sure.png", {160, 64});
        graphics.add("button/cancel.png", {160, 64});
        player.emplace();
        player->mat3 = 7;
        player->cardBox = 50;
        // The desk points at the fixture's own box, so a test can change box.mail directly, even
        // while a dialog is open.
        desk.mail = &box;
        desk.savePlayer = [this] { ++saves; };
        desk.random = &random;
    }

    // Twelve frames are 200 ms. They keep this press clear of the touch before it, since the pages
    // spend or ignore touches that come too soon after a button or a close.
    void press(const Handle<PushButton>& button) {
        frames(12);
        sendSyntheticTouch(button, TouchPhase::began);  // A whole touch: some buttons act as they are touched.
        sendSyntheticTouch(button, TouchPhase::ended);
        frames(2);
    }
    // A failed ASSERT leaves only this helper, not the test that called it. A test that goes on to
    // read the dialog itself needs its own ASSERT.
    void sure(const ConfirmDialog* dialog) {
        ASSERT_NE(dialog, nullptr);
        press(dialog->sureButton());
    }

    MailBox box;
    MenuDesk desk;
    int saves = 0;
    std::vector<int> shownCards;
    // Only records the posId, so a test can check both which card was shown and how many times.
    MenuPageHooks hooks{.showCard = [this](int posId) { shownCards.push_back(posId); }};
};

// The second click of a double click on a dialog's OK is spent, not taken by the store's good beneath it.
TEST_F(PagesTest, AStoreSaleAsksFirstThenSellsForOneSoulAndAFullGoodOnlyTells) {
    StorePage store(stage, stage.front(), stage.front(), context, desk, hooks);
    frames(30);  // The goods come 400 ms after the page's pictures.
    ASSERT_TRUE(store.goodButton(StoreGood::stamina));
    // The sale ends at the maximum, 3 to 20, and costs one mat3, 7 to 6.
    player->stamina = 3;
    player->maxstamina = 20;
    press(store.goodButton(StoreGood::stamina));
    sure(store.dialog());
    EXPECT_EQ(player->stamina, 20);
    EXPECT_EQ(player->mat3, 6);
    EXPECT_EQ(saves, 1);
    press(store.goodButton(StoreGood::stamina));  // Full now: a notice, and nothing sold.
    ASSERT_NE(store.dialog(), nullptr);
    // The missing cancel button tells a notice from a question, which has both buttons.
    EXPECT_FALSE(store.dialog()->cancelButton());
    EXPECT_EQ(player->mat3, 6);
    sure(store.dialog());
    press(store.goodButton(StoreGood::cardBox));  // The question's buttons sound as pressed, and sell as let go.
    ASSERT_NE(store.dialog(), nullptr);
    context.sounds.setMusic(SoundSet::menu);
    const int plays = audio.plays;
    // The phases are sent one by one, as press would run both before anything could be checked.
    // The touch must add one sound and leave cardBox at 50; the release must sell, 50 to 55,
    // without a second sound.
    sendSyntheticTouch(store.dialog()->sureButton(), TouchPhase::began);
    EXPECT_EQ(audio.plays, plays + 1);
    EXPECT_EQ(player->cardBox, 50);
    sendSyntheticTouch(store.dialog()->sureButton(), TouchPhase::ended);
    frames(2);
    EXPECT_EQ(player->cardBox, 55);
    EXPECT_EQ(audio.plays, plays + 1);
    // Back to 50, so that a wrongly made sale would show as 55 below.
    player->cardBox = 50;
    player->mat3 = 0;  // Without soul a sale does nothing, and says nothing: the page stands as it was.
    press(store.goodButton(StoreGood::cardBox));
    sure(store.dialog());
    frames(2);
    EXPECT_EQ(player->cardBox, 50);
    // The dialog may be gone or still be held but closed; either way no notice followed the
    // refused sale.
    EXPECT_TRUE(store.dialog() == nullptr || !store.dialog()->open());
}

// The steps of a draw: OK takes five mat3, 7 to 2, and fixes the card; the phase is then tracing;
// a full trace leads to revealing; the show ends in waiting; and a tap there hands the posId to
// showCard. Payment comes before the gesture, so a failed trace has to stay in tracing and allow
// another try.
TEST_F(PagesTest, ADrawPaysAtOnceTheGestureOpensTheCapsuleAndTheFloorShowsTheCardByItsPosId) {
    CapsulePage capsule(stage, stage.front(), stage.front(), context, desk, hooks, nullptr);
    // The comparisons are strict, so a point on the button's very edge does not count as covered.
    const auto covers = [](const Handle<PushButton>& button, Point point) {
        const Rect on = button->contentBounds();
        return point.x > on.x && point.x < on.x + on.width && point.y > on.y && point.y < on.y + on.height;
    };
    EXPECT_TRUE(covers(capsule.drawButton(), {156, 960}));  // The tutorial's fixed points.
    press(capsule.drawButton());
    ASSERT_NE(capsule.dialog(), nullptr);
    EXPECT_TRUE(covers(capsule.dialog()->sureButton(), {345, 652}));
    sure(capsule.dialog());
    ASSERT_TRUE(capsule.drawnCard());
    EXPECT_EQ(player->mat3, 2);
    EXPECT_EQ(capsule.phase(), CapsulePage::Phase::tracing);
    touch(TouchPhase::began, star(1));  // At once, it is spent where the dialog stood.
    touch(TouchPhase::ended, star(1));
    // Sixteen frames are 267 ms, after which the place where the dialog stood takes touches again.
    frames(16);
    touch(TouchPhase::began, star(1));
    for (int point = 2; point <= 4; ++point) touch(TouchPhase::moved, star(point));
    touch(TouchPhase::ended, star(4));  // One short: trace again.
    EXPECT_EQ(capsule.phase(), CapsulePage::Phase::tracing);
    touch(TouchPhase::began, star(1));
    for (int point = 2; point <= 5; ++point) touch(TouchPhase::moved, star(point));
    touch(TouchPhase::ended, star(5));
    EXPECT_EQ(capsule.phase(), CapsulePage::Phase::revealing);
    tap({20, 1000});  // The floor waits for the show to end.
    EXPECT_TRUE(shownCards.empty());
    // This is 264 frames, or 4.4 seconds. The multiplication has to come first: in whole numbers
    // 60 / 1000 is 0, and no frame would run.
    frames(4400 * 60 / 1000);
    EXPECT_EQ(capsule.phase(), CapsulePage::Phase::waiting);
    tap({20, 1000});
    EXPECT_TRUE(shownCards.empty()) << "the details open 50 ms after the tap";
    // Four frames are 67 ms, just past the 50 ms delay.
    frames(4);
    // A single entry also shows that the tap made during the reveal was dropped, not kept for
    // later.
    EXPECT_EQ(shownCards, std::vector<int>{*capsule.drawnCard()});
    EXPECT_FALSE(capsule.drawing());
}

TEST_F(PagesTest, ADrawnCardTakesItsPlaceInTheCardSortOrder) {
    for (const char* id : {"c1", "c2"}) newCards(*player, id, context.catalogue, desk.gameSet);
    player->teamSort = static_cast<int>(SortMode::newestFirst);
    // Puts the two earlier cards in the chosen order before the draw. The drawn card is the
    // newest, so it must come out in front; a card merely appended to the list would stand last.
    resortData(player->myCards, player->teamSort);
    CapsulePage capsule(stage, stage.front(), stage.front(), context, desk, hooks, nullptr);
    press(capsule.drawButton());
    sure(capsule.dialog());
    ASSERT_TRUE(capsule.drawnCard());
    EXPECT_EQ(player->myCards.front().posId, *capsule.drawnCard());
}

TEST_F(PagesTest, TheOpenMailIsHeldByIdSoAFetchThatMovesTheListTakesNoOtherMail) {
    box.mail = {{.id = 5, .title = "Gift", .objNo = "mat3", .objNum = 3}, {.id = 4, .title = "Old"}};
    // Both save callbacks raise the same counter, so the 1 expected after the take is their sum:
    // one save in all, not one of each.
    desk.saveMail = [this] { ++saves; };
    desk.readMail = [this](int id) {
        for (auto& mail : box.mail)
            if (mail.id == id) mail.read = true;
    };
    const int mat1 = player->mat1;
    MailBoxDialog mailBox(stage, stage.front(), stage.front(), stage.front(), context, desk, hooks);
    // The badge follows the unread mail, here 5 and 4. After the fetch and the take the list holds
    // 6, 5 and 4, but 5 has been read, so the text is "2" again.
    EXPECT_EQ(mailBox.badge()->text(), "2");
    mailBox.open();
    const Rect first = mailBox.rows().row(0)->contentBounds();
    const Point row{first.x + first.width / 2, first.y + first.height / 2};
    touch(TouchPhase::began, row);
    touch(TouchPhase::moved, {row.x, row.y + 60});
    touch(TouchPhase::ended, {row.x, row.y + 60});  // A drag opens nothing.
    EXPECT_FALSE(mailBox.openMail());
    touch(TouchPhase::began, row);
    touch(TouchPhase::cancelled, row);  // Nor does a cancelled touch, and it locks nothing.
    tap(row);
    ASSERT_EQ(mailBox.openMail(), 5);
    // The new mail takes index 0, where mail 5 stood. A dialog that remembered the index would now
    // take mail 6 and add 100 to mat1. Holding the id, it takes mail 5, and mat3 goes from 7 to
    // 10.
    box.mail.insert(box.mail.begin(), {.id = 6, .title = "New", .objNo = "mat1", .objNum = 100});  // A fetch.
    mailBox.refresh();
    press(mailBox.mailButton("take"));
    EXPECT_EQ(player->mat3, 10);
    EXPECT_EQ(player->mat1, mat1);
    EXPECT_FALSE(mailBox.openMail());  // The mail closes as it is taken.
    EXPECT_EQ(mailBox.badge()->text(), "2");
    EXPECT_EQ(saves, 1);
    tap(row);  // Too soon after the button: nothing opens.
    EXPECT_FALSE(mailBox.openMail());
    frames(20);
    // Taking does not remove a mail from the list, so it can still be opened, now at index 1.
    tap({row.x, row.y + 100});  // The same mail, one row down now.
    ASSERT_EQ(mailBox.openMail(), 5);
    EXPECT_TRUE(mailBox.takenCover()->visible);  // Taken: the cover lies over the take button.
}

// Every button of an open mail brings the scrolled list back to its top, reading one with OK too.
TEST_F(PagesTest, TheMailListGoesBackToItsTopAfterEveryButtonOfAMail) {
    const struct {
        const char* button;
        double offsetAfter;
    } cases[] = {{"take", 0}, {"delete", 0}, {"ok", 0}};
    for (const auto& c : cases) {
        box.mail.clear();
        // Ids run down from 12, so row 4, counted from 0, holds 12 - 4 = 8.
        for (int id = 12; id >= 1; --id) box.mail.push_back({.id = id, .title = "Gift", .objNo = "mat1", .objNum = 5});
        MailBoxDialog mailBox(stage, stage.front(), stage.front(), stage.front(), context, desk, hooks);
        mailBox.open();
        // Without this scroll the offset would be 0 from the start, and the check after the button
        // would prove nothing.
        mailBox.rows().view()->scrollTo({0, -300});
        frames(1);
        // Read after the scroll and one frame, so the tap lands where the row stands now.
        const Rect row = mailBox.rows().row(4)->contentBounds();
        tap({row.x + row.width / 2, row.y + row.height / 2});
        ASSERT_EQ(mailBox.openMail(), 8) << c.button;
        press(mailBox.mailButton(c.button));
        EXPECT_DOUBLE_EQ(mailBox.rows().view()->offset().y, c.offsetAfter) << c.button;
        // 333 ms. The next pass begins with a tap on a row, and a tap straight after a mail's
        // button opens nothing.
        frames(20);
    }
}

TEST_F(PagesTest, AnOpenMailNamesAndShowsWhatItGivesAsTheCatalogueDoes) {
    const auto possession = context.catalogue.getCsp("csp1", context.language());
    // The table below reads the name and icon through possession, so the lookup must be known to
    // have succeeded before it is built.
    ASSERT_TRUE(possession);
    const struct {
        const char* objNo;
        // These are strings, not pointers, because the last picture path is joined from parts; a
        // pointer into that temporary would dangle once the table is built.
        std::string name, picture;
    } cases[] = {
        {"mat2", "Soulstone", "appDownload/boxmenu/stuff/mat2.png"},
        {"mat3", "Soul", "appDownload/boxmenu/stuff/mat3.png"},
        {"mat31", "Breaking Crystal", "appDownload/boxmenu/stuff/mat31.png"},
        {"csp1", possession->name, "appDownload/boxmenu/csp/" + possession->icon + ".png"},
    };
    int id = 9;
    for (const auto& c : cases) {
        // The id rises with each pass, 10 to 13, so openMail cannot match by a value left from the
        // pass before.
        box.mail = {{.id = ++id, .title = "Gift", .objNo = c.objNo, .objNum = 2}};
        MailBoxDialog mailBox(stage, stage.front(), stage.front(), stage.front(), context, desk, hooks);
        mailBox.open();
        const Rect first = mailBox.rows().row(0)->contentBounds();
        tap({first.x + first.width / 2, first.y + first.height / 2});
        ASSERT_EQ(mailBox.openMail(), id) << c.objNo;
        EXPECT_EQ(mailBox.rewardLine()->text(), c.name) << c.objNo;
        EXPECT_EQ(mailBox.rewardCount()->text(), "x 2");
        ASSERT_TRUE(mailBox.rewardIcon()) << c.objNo;
        EXPECT_EQ(mailBox.rewardIcon()->file(), c.picture);
        EXPECT_FALSE(mailBox.takenCover()->visible);
        frames(30);
    }
    std::string note;  // The note wraps within its 380-unit column.
    // Forty times five characters make 200, enough to need several lines.
    for (int i = 0; i < 40; ++i) note += "word ";
    box.mail = {{.id = 99, .title = "Gift", .note = note}};
    MailBoxDialog mailBox(stage, stage.front(), stage.front(), stage.front(), context, desk, hooks);
    mailBox.open();
    const Rect first = mailBox.rows().row(0)->contentBounds();
    tap({first.x + first.width / 2, first.y + first.height / 2});
    ASSERT_EQ(mailBox.openMail(), 99);
    // Kept in a local because shown is an iterator into it. The search compares the whole string,
    // so the note must be reported as one text, not as one per line.
    const auto texts = stage.look().texts;
    const auto shown = std::ranges::find(texts, note, &Inspection::TextSeen::text);
    ASSERT_NE(shown, texts.end());
    // More than 360 shows that the lines fill the column; at most 384 shows that they break at its
    // edge.
    EXPECT_GT(shown->area.width, 360);
    EXPECT_LE(shown->area.width, 380 + 4);  // With the outline.
}

TEST_F(PagesTest, SettingsSaveANameOnlyByOkChangeOnlyToAnotherLanguageHoldTheRowsAfterACloseAndMarkNewsRead) {
    std::vector<std::string> names;
    std::vector<Language> languages;
    // Only id 2 is unread, so the mark shown on the page depends on that one entry.
    NewsList news{{{.id = 2, .newsName = "Raids"}, {.id = 1, .newsName = "Gates", .read = true}}};
    desk.news = &news;
    // The callbacks hold references to the locals above. Those are declared before the page and so
    // outlive it.
    desk.saveName = [&](const std::string& name) { names.push_back(name); };
    desk.changeLanguage = [&](Language language) { languages.push_back(language); };
    desk.readNews = [&](int id) {
        for (auto& entry : news.news)
            if (entry.id == id) entry.read = true;
    };
    SettingsPage settings(stage, stage.front(), stage.front(), context, desk, hooks);
    EXPECT_TRUE(settings.newsMark()->visible);

    player->name = "Aria";
    settings.openRow(SettingsPage::Row::name);
    EXPECT_EQ(settings.nameField()->text(), "");  // A new field, not the old name to append to.
    settings.nameField()->setText("Bryn");
    settings.closeAll();  // A page switch keeps nothing typed.
    settings.openRow(SettingsPage::Row::name);
    press(settings.panel(SettingsPage::Row::name).okButton());  // An empty name is not sent.
    settings.openRow(SettingsPage::Row::name);
    EXPECT_FALSE(settings.panel(SettingsPage::Row::name).isOpen());  // The rows wait 200 ms after a close.
    frames(9);                                                       // 183 ms after the close.
    settings.openRow(SettingsPage::Row::name);
    EXPECT_FALSE(settings.panel(SettingsPage::Row::name).isOpen());
    // The press that closed the panel ran 2 frames after its touch. With the 9 above that was 11
    // frames, 183 ms; these two make 13, or 217 ms, past the 200 ms wait. The frames(13) calls
    // further down rest on the same sum.
    frames(2);
    settings.openRow(SettingsPage::Row::name);
    EXPECT_EQ(settings.nameField()->text(), "");
    // Typing goes through the stage, not through setText, so this also shows that the opened field
    // takes the input.
    ASSERT_TRUE(stage.type("Bryn"));
    press(settings.panel(SettingsPage::Row::name).okButton());
    // Exactly one name: neither the text dropped by closeAll nor the empty field reached saveName.
    EXPECT_EQ(names, std::vector<std::string>{"Bryn"});

    frames(13);
    settings.openRow(SettingsPage::Row::soundAndLanguage);
    press(settings.button("6"));
    EXPECT_FALSE(settings.soundOpen());
    press(settings.languageButton(3));  // The language in use: nothing changes.
    EXPECT_TRUE(languages.empty());
    EXPECT_FALSE(settings.languageOpen());
    frames(13);
    settings.openRow(SettingsPage::Row::soundAndLanguage);
    press(settings.button("6"));
    press(settings.languageButton(1));
    EXPECT_EQ(languages, std::vector<Language>{Language::traditional});
    frames(13);

    settings.openRow(SettingsPage::Row::news);
    frames(2);
    // A lone ended phase is enough to open the item. Row 0 is the unread id 2, and opening it goes
    // through readNews, which sets the flag the mark depends on.
    EXPECT_TRUE(sendSyntheticTouch(settings.news().rows().row(0), TouchPhase::ended));
    EXPECT_TRUE(news.news[0].read);
    EXPECT_TRUE(settings.news().itemOpen());
    settings.openRow(SettingsPage::Row::credits);  // One thing at a time.
    EXPECT_FALSE(settings.creditsRolling());
    // True picks the OK of the open item and false that of the list, so the item is closed first
    // and the list after it.
    press(settings.news().okButton(true));
    press(settings.news().okButton(false));
    EXPECT_FALSE(settings.newsMark()->visible);
}

// The name, service and transfer dialogs answer as their OK is touched, before the finger lifts, with the button
// sound.
TEST_F(PagesTest, TheSettingsDialogsActOnAPressWithoutRelease) {
    std::vector<std::string> names;
    desk.saveName = [&](const std::string& name) { names.push_back(name); };
    context.sounds.setMusic(SoundSet::menu);
    SettingsPage settings(stage, stage.front(), stage.front(), context, desk, hooks);
    for (const SettingsPage::Row row :
         {SettingsPage::Row::name, SettingsPage::Row::service, SettingsPage::Row::transfer}) {
        frames(13);  // The rows wait 200 ms after a close.
        settings.openRow(row);
        ASSERT_TRUE(settings.panel(row).isOpen()) << static_cast<int>(row);
        // Only the name panel needs input first, since an empty name is not sent and names would
        // stay empty.
        if (row == SettingsPage::Row::name) {
            ASSERT_TRUE(stage.type("Bryn"));
        }
        stage.look();  // Forgets the row's sound.
        // No ended phase follows, so a panel found closed on the next line was closed by the touch
        // alone.
        sendSyntheticTouch(settings.panel(row).okButton(), TouchPhase::began);
        EXPECT_FALSE(settings.panel(row).isOpen()) << static_cast<int>(row);
        EXPECT_EQ(stage.look().sounds.size(), 1u) << static_cast<int>(row);
    }
    EXPECT_EQ(names, std::vector<std::string>{"Bryn"});
    EXPECT_FLOAT_EQ(settings.panel(SettingsPage::Row::transfer).dim(), 0.9F);  // The transfer view dims the most.
    EXPECT_FLOAT_EQ(settings.panel(SettingsPage::Row::name).dim(), 0.7F);
}

// The news titles are bold and line up at their left, whatever their length.
TEST_F(PagesTest, TheNewsTitlesAreLeftAligned) {
    // Titles of 5 and 22 characters: centred, they would start at different places.
    NewsList news{{{.id = 2, .newsName = "Raids"}, {.id = 1, .newsName = "The gates open at last", .read = true}}};
    desk.news = &news;
    SettingsPage settings(stage, stage.front(), stage.front(), context, desk, hooks);
    settings.openRow(SettingsPage::Row::news);
    frames(2);
    for (std::size_t index = 0; index < news.news.size(); ++index) {
        // Locking the handle keeps the row alive while title, a plain pointer to one of its
        // children, is in use.
        const auto row = std::dynamic_pointer_cast<Group>(settings.news().rows().row(index).lock());
        ASSERT_NE(row, nullptr);
        const Text* title = nullptr;
        // The loop does not stop at a match, so if a row has several texts, the last one is
        // checked.
        for (const auto& child : row->children())
            if (const auto* text = dynamic_cast<const Text*>(child.get())) title = text;
        ASSERT_NE(title, nullptr) << index;
        EXPECT_EQ(title->text(), news.news[index].newsName);
        EXPECT_EQ(title->style().align, Align::left) << index;
        EXPECT_TRUE(title->style().bold) << index;
    }
}

// The news list and the mail box dim the page under them with the menu's background picture, not the dialogs' black.
TEST_F(PagesTest, TheNewsListAndTheMailBoxLieOverTheMenuBackgroundPicture) {
    graphics.add("appDownload/menu/menubg.png", {576, 894});
    graphics.add("appDownload/setmenu/news/bg.png", {520, 850});
    graphics.add("appDownload/mail/bg.png", {494, 894});
    NewsList news{{{.id = 1, .newsName = "Gates"}}};
    desk.news = &news;
    SettingsPage settings(stage, stage.front(), stage.front(), context, desk, hooks);
    // Gives the places of the background and of the panel in the list of pictures drawn, or -1 for
    // one not drawn. A lower place is read as lying underneath. If a file is drawn twice, the last
    // place counts.
    const auto places = [this](std::string_view panel = "appDownload/setmenu/news/bg.png") {
        std::ptrdiff_t dim = -1, frame = -1;
        const auto pictures = stage.look().pictures;
        for (std::size_t i = 0; i < pictures.size(); ++i) {
            if (pictures[i].file == "appDownload/menu/menubg.png") dim = static_cast<std::ptrdiff_t>(i);
            if (pictures[i].file == panel) frame = static_cast<std::ptrdiff_t>(i);
        }
        return std::pair{dim, frame};
    };
    EXPECT_EQ(places().first, -1);
    settings.openRow(SettingsPage::Row::news);
    frames(2);
    const auto [dim, frame] = places();
    // Needed before the comparison: a background not drawn at all would be -1 and would pass as
    // lower than the frame.
    ASSERT_GE(dim, 0);
    EXPECT_LT(dim, frame);
    press(settings.news().okButton(false));
    // The background must be gone here, or the mail box check below could find the one left by the
    // news list.
    EXPECT_EQ(places().first, -1);
    MailBoxDialog mailBox(stage, stage.front(), stage.front(), stage.front(), context, desk, hooks);
    mailBox.open();
    frames(2);
    const auto [mailDim, mailFrame] = places("appDownload/mail/bg.png");
    ASSERT_GE(mailDim, 0);
    EXPECT_LT(mailDim, mailFrame);
    EXPECT_EQ(mailBox.rows().view()->extent(), (Rect{0, 0, 435, 650}));  // The mail list's window.
}

}  // namespace
}  // namespace fivefold
