/*
 * Plays the whole game without a window from lines of text, answering each command with one JSON
 * object. run() feeds lines to command(), which acts on the Stage or hands `expect` to
 * expectation(). PlaytestGame owns the Game with its ports and server connection, and its frame()
 * settles network and unzipping work before the stage moves on, so game time passes only when a
 * command asks for it. The game and the server share one virtual time, which advance() keeps in
 * step. Sounds gathered by the driver's own inspections wait in `heard` until the next `look`
 * reports them.
 */
#include "playtestDriver.h"

#include <algorithm>
#include <atomic>
#include <charconv>
#include <fstream>
#include <istream>
#include <iterator>
#include <ostream>
#include <sstream>
#include <vector>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "app/game.h"
#include "callLog.h"
#include "engine/display/group.h"
#include "engine/display/picture.h"
#include "gameDataSet/catalogueLoader.h"
#include "gameFunction/player/cardStats.h"
#include "gameFunction/player/levels.h"
#include "gameFunction/player/newEntries.h"
#include "gameFunction/player/playerJson.h"
#include "gameFunction/protocol/form.h"
#include "platform/core/curlHttp.h"
#include "platform/core/diskFileStore.h"
#include "platform/core/folderAssetFiles.h"
#include "platform/core/openSslDigest.h"
#include "platform/core/zipUnzipper.h"
#include "platform/desktop/desktopDevice.h"
#include "platform/desktop/offscreenCanvas.h"
#include "platform/desktop/sdlSystem.h"

namespace fivefold {

namespace {

using Json = nlohmann::json;

// Game time moves in whole frames of about 16.67 ms, so a time that is no multiple of it is
// overrun by part of a frame.
constexpr Millis frameTime{1000.0 / 60};
constexpr Millis defaultLimit{60000};
constexpr Millis answerLimit{30000};  // A request under way is answered before the next frame.

/// The game's virtual clock as the bundled server reads it on its own threads, so that `--now` and `suspend`
/// decide what the server answers (the boss of the hour).
class FollowingClock final : public Clock {
public:
    explicit FollowingClock(UnixTime start) : seconds_(start.time_since_epoch().count()) {}
    UnixTime now() const override { return UnixTime(std::chrono::seconds(seconds_.load())); }
    void follow(const Clock& clock) { seconds_ = clock.now().time_since_epoch().count(); }

private:
    // Atomic because follow() writes it from the driver while the server's threads read it through
    // now().
    std::atomic<std::int64_t> seconds_;
};

/// Plays nothing; the stage still records what was played.
class SilentAudio final : public Audio {
public:
    std::shared_ptr<Sound> load(std::string_view) override { return std::make_shared<Sound>(); }
    // Numbers channels from 1 upwards and does not reuse them, so two plays can be told apart
    // although neither makes a sound.
    std::optional<Channel> play(const std::shared_ptr<Sound>&, int) override { return Channel{next_++}; }
    void stop(Channel) override {}
    void stopAll() override {}
    void pauseAll() override {}
    void resumeAll() override {}

private:
    int next_ = 1;
};

/// No keyboard of its own: `type` hands text to the stage.
class ScriptedTextEntry final : public TextEntry {
public:
    void start(const Rect&) override {}
    void stop() override {}
    std::optional<std::string> clipboard() const override { return std::nullopt; }
};

Json failure(const std::string& error) {
    return Json{{"ok", false}, {"error", error}};
}

// The whole text must be a number: "12x" and an empty text give nothing, while "1e3" gives 1000.
// from_chars also keeps the result independent of the locale.
std::optional<double> number(const std::string& text) {
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::vector<std::string> words(const std::string& line) {
    std::istringstream stream(line);
    std::vector<std::string> result;
    for (std::string word; stream >> word;) result.push_back(word);
    return result;
}

/// The line without its comment and the blanks before it, so that a text or a file named before the comment ends
/// where its last word does.
std::string uncommented(const std::string& line) {
    std::string kept = line;
    // Only a "#" at the start of the line or after a blank counts, so "shot a#b.png # note"
    // becomes "shot a#b.png".
    for (std::size_t at = line.find('#'); at != std::string::npos; at = line.find('#', at + 1)) {
        if (at == 0 || line[at - 1] == ' ' || line[at - 1] == '\t') {
            kept = line.substr(0, at);
            break;
        }
    }
    // For a line of blanks the search gives npos, and npos + 1 wraps to 0, so the whole text is
    // erased.
    kept.erase(kept.find_last_not_of(" \t\r") + 1);
    return kept;
}

/// The line after its first `count` words, without the space before it.
std::string restAfter(const std::string& line, std::size_t count) {
    // Works on the raw line rather than on words(), so that blanks inside the rest survive. For
    // "expect text  New game" and 2 words, `at` stops at 6, then at 11, and the rest begins at 13
    // with "New game". A line with too few words gives an empty text.
    std::size_t at = 0;
    for (std::size_t word = 0; word < count; ++word) {
        at = line.find_first_not_of(" \t", at);
        at = at == std::string::npos ? line.size() : line.find_first_of(" \t", at);
        if (at == std::string::npos) return {};
    }
    const auto start = line.find_first_not_of(" \t", at);
    return start == std::string::npos ? std::string() : line.substr(start);
}

/// The value at a dotted path ("myCards.0.lv") of a JSON document; numbers index arrays, and "size" of an array is
/// how many it holds.
std::optional<Json> at(Json value, const std::string& path) {
    // Each round replaces the value with one of its children, so "myCards.0.lv" goes from the
    // record to the array, to its first card, to the level. An empty path runs no round and gives
    // the whole document back.
    std::istringstream parts(path);
    for (std::string part; std::getline(parts, part, '.');) {
        if (value.is_object() && value.contains(part)) {
            // The assignment takes its right side by value, so the child is moved out before the
            // parent that held it is dropped.
            value = std::move(value[part]);
        } else if (value.is_array() && part == "size") {
            value = value.size();
        } else if (value.is_array()) {
            std::size_t index = 0;
            // Reading into an unsigned type refuses "-1", and the check of the end refuses "1a";
            // an index at or past the size gives nothing as well.
            const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), index);
            if (error != std::errc() || end != part.data() + part.size() || index >= value.size()) return std::nullopt;
            value = std::move(value[index]);
        } else {
            return std::nullopt;
        }
    }
    return value;
}

/// Whether what was found is what was expected; a text that holds a number or another JSON value also matches
/// that value, since form fields and some saved fields are texts.
bool matches(const Json& found, const Json& expected) {
    if (found == expected) return true;
    if (!found.is_string()) return false;
    // Parsed without exceptions, so ordinary text simply fails to match. A found "30" matches an
    // expected 30, but a found 30 does not match an expected "30", as only the found side is
    // unpacked.
    const Json parsed = Json::parse(found.get<std::string>(), nullptr, false);
    return !parsed.is_discarded() && parsed == expected;
}

Json rectJson(const Rect& area) {
    return Json{{"x", area.x}, {"y", area.y}, {"width", area.width}, {"height", area.height}};
}

// Drops the download folder, so that a script names a picture the same way whether it was shipped
// or downloaded: "appDownload/a.png" becomes "a.png".
std::string shownName(const std::string& file) {
    constexpr std::string_view downloaded = "appDownload/";
    return file.starts_with(downloaded) ? file.substr(downloaded.size()) : file;
}

/// New cards at their level, items and possessions, from {"cards": [["c1", 30], ...], "items": ["mat1", ...],
/// "possessions": ["csp1", ...]}; the first five new cards become team "t1", unless "team" is false.
bool give(Player& player, const Json& gifts, const Catalogue& catalogue, const GameSet& gameSet) {
    // Changes the player as it goes: when a later gift is refused, the earlier ones are already
    // in. The caller therefore works on a copy and drops it on false.
    Team team;
    // Places without a card keep -1, as when fewer new cards are given than the team has places.
    team.fill(-1);
    std::size_t placed = 0;
    for (const Json& card : gifts.value("cards", Json::array())) {
        if (!card.is_array() || card.size() != 2 || !card[0].is_string() || !card[1].is_number_integer()) return false;
        const auto posId = newCards(player, card[0].get<std::string>(), catalogue, gameSet);
        if (!posId) return false;
        // Relies on newCards() putting the new card last in myCards.
        OwnedCard& owned = player.myCards.back();
        owned.lv = card[1].get<int>();
        // The highest level is only ever raised: level 30 on a card with a maximum of 20 makes it
        // 30, while level 5 leaves it at 20.
        owned.maxLv = std::max(owned.maxLv, owned.lv);
        owned.maxExp = cardExpCalculus(owned.racetype, owned.lv, gameSet).need;  // The requirement of that level.
        // What is still lacking for the next level: a requirement of 100 with 40 gained leaves 60.
        // The level has to be set before this, since the requirement is worked out from it.
        owned.nextLvExp = owned.maxExp - owned.expValue;
        cardConstitution(owned, catalogue, gameSet);
        if (placed < team.size()) team[placed++] = *posId;
    }
    // Replaces the whole of "t1". Without new cards the team is left alone, so gifts of items
    // cannot empty it.
    if (placed > 0 && gifts.value("team", true)) player.team["t1"] = team;
    for (const Json& item : gifts.value("items", Json::array())) {
        if (!item.is_string() || !newStuff(player, item.get<std::string>(), catalogue)) return false;
    }
    for (const Json& possession : gifts.value("possessions", Json::array())) {
        if (!possession.is_string() || !newCsp(player, possession.get<std::string>(), catalogue)) return false;
    }
    return true;
}

/// The record with the top-level fields of the JSON object in `file` laid over it, and the gifts of its "give"
/// field added; the account stays the same.
std::optional<Player> preparedRecord(const Player& player, const std::string& file, const Catalogue& catalogue) {
    std::ifstream stream(file);
    const Json fields = Json::parse(std::istreambuf_iterator<char>(stream), {}, nullptr, false);
    // The iterators read the buffer directly and leave the stream's state as it was, so a bad
    // stream here means that the file did not open. Broken JSON is discarded and fails the object
    // test.
    if (!stream || !fields.is_object()) return std::nullopt;
    Json record = Json::parse(writePlayer(player));
    for (const auto& [key, value] : fields.items()) {
        // A field replaces the old one whole and is not merged into it: a "myCards" of one card
        // leaves just that card. "give" is held back because it is an instruction and no part of
        // the record.
        if (key != "id" && key != "pwd" && key != "give") record[key] = value;
    }
    // Going back through readPlayer() lets the usual reader decide whether the changed fields form
    // a record. Gifts come after it, so they add to the cards and items that the file laid down.
    std::optional<Player> prepared = readPlayer(record.dump());
    const GameSet gameSet = initGameSet();
    if (prepared && fields.contains("give") && !give(*prepared, fields["give"], catalogue, gameSet))
        return std::nullopt;
    return prepared;
}

}  // namespace

// Holds everything one played game needs. The order of the members matters: they are built from
// top to bottom and destroyed in reverse, so the Game goes before the ports it refers to, and each
// wrapper before what it wraps. A new port belongs above `game`.
struct PlaytestGame {
    explicit PlaytestGame(const PlaytestOptions& options)
        : options(options),
          catalogue(loadCatalogue(options.app.data / "gameDataSet")),
          serverClock(UnixTime(std::chrono::seconds(options.now))),
          connection(connectServer(options.app, &serverClock, options.seed)),
          documents(options.app.documents),
          assets(shippedFolder(), options.app.documents),
          canvas(assets, font, options.width, options.height),
          http(documents),
          faultyHttp(http, documents, options.faults),
          calls(faultyHttp),
          unzipper(documents),
          device(options.app.platform.value_or("Linux")),
          clock(UnixTime(std::chrono::seconds(options.now))),
          random(options.seed) {
        start();
    }

    /// A new game on the same folders, server and clocks, as when the program starts.
    void start() {
        // The old Game is destroyed before the new one is built, so two never use the same ports
        // at once. The ports themselves stay, and with them the files, the clock, the call log and
        // the position in the fault sequence.
        game.reset();
        game = std::make_unique<Game>(GamePorts{assets,
                                                canvas.graphics(),
                                                audio,
                                                textEntry,
                                                {calls, unzipper, documents, digest, random, clock, device}},
                                      catalogue, loadFontRoster(options.app.data),
                                      loadFighterAnimSets(options.app.data), connection.settings, options.seed + 1);
        game->stage().system(SystemEvent::start);
        game->start();
    }

    void frame() {
        // Waiting here costs real time but no game time. The stage's frame runs before the clocks
        // advance, so it sees the time at which the frame begins.
        http.finish(answerLimit);
        unzipper.poll();
        http.poll();
        game->stage().frame(frameTime);
        advance(frameTime);
        elapsed += frameTime;
    }

    // The only way time should move: advancing `clock` alone would leave the server answering for
    // an earlier moment.
    void advance(Millis time) {
        clock.advance(time);
        serverClock.follow(clock);
    }

    /// Keeps the sounds of inspections that the driver makes for itself, for the next `look`.
    Inspection look() {
        Inspection seen = game->stage().look();
        heard.insert(heard.end(), seen.sounds.begin(), seen.sounds.end());
        return seen;
    }

    const PlaytestOptions options;
    Catalogue catalogue;
    FollowingClock serverClock;  // Before the connection, whose server reads it.
    ServerConnection connection;
    DiskFileStore documents;
    FolderAssetFiles assets;
    SdlSystem sdl{false};
    SystemFont font;
    OffscreenCanvas canvas;
    SilentAudio audio;
    ScriptedTextEntry textEntry;
    // The game's requests pass through CallLog, then FaultyHttp, then this. CallLog stands
    // outermost, so it sees the request itself and not what a fault makes of the answer. frame()
    // drives this one directly, as the other two only pass things on.
    CurlHttp http;
    FaultyHttp faultyHttp;
    CallLog calls;
    ZipUnzipper unzipper;
    DesktopDevice device;
    OpenSslDigest digest;
    VirtualClock clock;
    SeededRandom random;
    std::unique_ptr<Game> game;
    Millis elapsed{};
    std::vector<std::string> heard;
};

PlaytestDriver::PlaytestDriver(const PlaytestOptions& options) : game_(std::make_unique<PlaytestGame>(options)) {}

const HttpFaultCount& PlaytestDriver::httpFaults() const {
    return game_->faultyHttp.count();
}

PlaytestDriver::~PlaytestDriver() {
    // `quit` has already sent the exit event, and the game should get it once.
    if (!quitted_) game_->game->stage().system(SystemEvent::exit);
}

namespace {

Json lookJson(Inspection seen, std::vector<std::string>& heard, const std::string& page) {
    Json pictures = Json::array();
    for (const auto& picture : seen.pictures) {
        Json entry = rectJson(picture.area);
        entry["file"] = shownName(picture.file);
        if (!picture.frame.empty()) entry["frame"] = picture.frame;
        pictures.push_back(entry);
    }
    Json texts = Json::array();
    for (const auto& text : seen.texts) {
        Json entry = rectJson(text.area);
        entry["text"] = text.text;
        texts.push_back(entry);
    }
    heard.insert(heard.end(), seen.sounds.begin(), seen.sounds.end());
    // The sounds kept from earlier inspections come first, then those of this one. They are copied
    // into the answer before the list is cleared, so each is reported by one `look`.
    Json result{{"ok", true},           {"page", page},   {"scene", seen.scene}, {"overlay", seen.overlay},
                {"pictures", pictures}, {"texts", texts}, {"sounds", heard},     {"missing", seen.missing}};
    heard.clear();
    return result;
}

/// What a display object is, for a message: its picture's file, its first picture's, or its kind.
std::string describe(const DisplayObject* object) {
    if (!object) return "an object that is gone";
    if (const auto* picture = dynamic_cast<const Picture*>(object)) return shownName(picture->file());
    if (const auto* group = dynamic_cast<const Group*>(object)) {
        // Looks at direct children only, so a group that holds nothing but further groups is just
        // "a group".
        for (const auto& child : group->children()) {
            if (const auto* picture = dynamic_cast<const Picture*>(child.get()))
                return "a group with " + shownName(picture->file());
        }
        return "a group";
    }
    return "a shape";
}

/// A text as `expect text` compares it: line breaks read as spaces.
std::string oneLine(std::string text) {
    // A command is a single line and cannot hold a break, so a shown "New\ngame" is found by
    // `expect text New game`.
    std::replace(text.begin(), text.end(), '\n', ' ');
    return text;
}

/// The answer to `expect WHAT ...`: ok when it holds, else what was found instead.
Json expectation(PlaytestGame& game, const std::string& line, const std::vector<std::string>& args) {
    const std::string what = args.size() > 1 ? args[1] : "";
    // Takes the JSON from the raw line, as it may hold blanks: in `expect record team {"t1": []}`
    // the first 3 words are skipped and the rest is parsed whole. This is also why the checks on
    // the number of words below are minimums.
    const auto expectedJson = [&](std::size_t words) -> std::optional<Json> {
        const Json value = Json::parse(restAfter(line, words), nullptr, false);
        if (value.is_discarded()) return std::nullopt;
        return value;
    };
    const auto compare = [](const std::optional<Json>& found, const Json& expected, const std::string& where) {
        if (!found) return failure(where + " is not there");
        if (matches(*found, expected)) return Json{{"ok", true}};
        // The account's password is never shown, not even to say that it differs from another.
        if (where.ends_with(" pwd") || where.ends_with(".pwd")) return failure(where + " is another");
        return failure(where + " is " + found->dump() + ", not " + expected.dump());
    };
    if (what == "record" && args.size() >= 4) {
        const auto expected = expectedJson(3);
        if (!expected) return failure("expect record wants PATH JSON");
        const auto& player = game.game->records().player;
        if (!player) return failure("no player record yet");
        return compare(at(Json::parse(writePlayer(*player)), args[2]), *expected, "record " + args[2]);
    }
    if (what == "file" && args.size() >= 5) {
        const auto expected = expectedJson(4);
        if (!expected) return failure("expect file wants NAME PATH JSON");
        const auto text = game.documents.read(args[2]);
        if (!text) return failure("no file " + args[2]);
        const Json saved = Json::parse(*text, nullptr, false);
        if (saved.is_discarded()) return failure(args[2] + " is not JSON");
        return compare(at(saved, args[3]), *expected, args[2] + " " + args[3]);
    }
    if (what == "sent" && args.size() >= 5) {
        const auto expected = expectedJson(4);
        if (!expected) return failure("expect sent wants CALL PATH JSON");
        const std::string* body = game.calls.lastBody(args[2]);
        if (!body) return failure("no " + args[2] + " was sent");
        const auto form = Form::parse(*body);
        if (!form) return failure(args[2] + " sent no form: " + *body);
        const std::string& path = args[3];
        // The part before the first dot names the form field, and the rest is a path into the JSON
        // which that field holds: "a.b.0" parses field "a" and looks up "b.0". Without a dot the
        // field's text is compared as it is, and matches() lets a sent "3" equal 3.
        const auto dot = path.find('.');
        const auto field = form->get(path.substr(0, dot));
        std::optional<Json> found;
        if (field && dot == std::string::npos) {
            found = Json(std::string(*field));
        } else if (field) {
            const Json value = Json::parse(*field, nullptr, false);
            if (!value.is_discarded()) found = at(value, path.substr(dot + 1));
        }
        return compare(found, *expected, args[2] + " " + path);
    }
    if (what == "calls" && args.size() == 4) {
        const auto expected = number(args[3]);
        if (!expected) return failure("expect calls wants CALL N");
        // The log outlives a restart by `record`, so the count runs from the start of the driver
        // and not of the current Game.
        const int sent = game.calls.count(args[2]);
        if (sent != static_cast<int>(*expected))
            return failure(fmt::format("{} was sent {} times, not {}", args[2], sent, args[3]));
        return Json{{"ok", true}};
    }
    // With "no" every word moves on by one: `expect no text Hello` has its kind in args[2] and its
    // wanted text after 3 words instead of 2.
    const bool absent = args.size() > 2 && what == "no";
    const std::string kind = absent ? args[2] : what;
    const std::string wanted = restAfter(line, absent ? 3 : 2);
    if ((kind == "text" || kind == "picture") && !wanted.empty()) {
        const Inspection seen = game.look();
        bool shown = false;
        for (const auto& text : seen.texts) shown = shown || (kind == "text" && oneLine(text.text) == wanted);
        for (const auto& picture : seen.pictures)
            shown = shown || (kind == "picture" && shownName(picture.file) == wanted);
        // One test serves both forms: it fails when a wanted thing is missing (false, false) and
        // when an unwanted one is there (true, true).
        if (shown == absent) return failure(kind + " \"" + wanted + "\" is " + (absent ? "shown" : "not shown"));
        return Json{{"ok", true}};
    }
    return failure("expect wants record, file, sent, calls, text, no text, picture or no picture");
}

}  // namespace

std::string PlaytestDriver::command(const std::string& fullLine) {
    PlaytestGame& game = *game_;
    Stage& stage = game.game->stage();
    // A "#" at the start of a word begins a comment that runs to the end of the line.
    const std::string line = uncommented(fullLine);
    const std::vector<std::string> args = words(line);
    if (args.empty()) return Json{{"ok", true}}.dump();
    const std::string& name = args[0];
    const auto runFrames = [&game](Millis time) {
        // Rounds up to whole frames: `wait 20` runs two, as 16.67 is still below 20, and `wait 0`
        // runs none.
        for (Millis done{}; done < time; done += frameTime) game.frame();
    };
    const auto point = [&](std::size_t at) -> std::optional<Point> {
        // Wants exactly two words from `at` on, so `tap 10 20` passes with three words and a
        // further word is refused.
        if (args.size() != at + 2) return std::nullopt;
        const auto x = number(args[at]);
        const auto y = number(args[at + 1]);
        if (!x || !y) return std::nullopt;
        return Point{*x, *y};
    };
    const auto touch = [&](TouchPhase phase, Point at) {
        stage.touch({.phase = phase, .point = at});
        // A frame follows each touch, so the two halves of a tap reach the game in separate
        // frames.
        game.frame();
    };

    Json answer{{"ok", true}};
    if (name == "wait") {
        const auto time = args.size() == 2 ? number(args[1]) : std::nullopt;
        if (!time || *time < 0) return failure("wait wants MS").dump();
        runFrames(Millis(*time));
    } else if (name == "until") {
        std::vector<std::string> rest(args.begin() + 1, args.end());
        const bool alreadyUp = rest.size() >= 2 && rest[1] == "shown";
        // Taking the word out leaves NAME and an optional MS for the checks below: "a.png shown
        // 500" becomes "a.png 500".
        if (alreadyUp) rest.erase(rest.begin() + 1);
        if (rest.empty() || rest.size() > 2) return failure("until wants NAME [shown] [MS]").dump();
        const auto limit = rest.size() == 2 ? number(rest[1]) : std::optional<double>(defaultLimit.count());
        if (!limit) return failure("until wants NAME [shown] [MS]").dump();
        const std::string& wanted = rest[0];
        // A picture counts when it comes into view after the command began, unless one already shown will do.
        using Seen = std::vector<std::weak_ptr<const DisplayObject>>;
        const auto shownNow = [&] {
            Seen shown;
            for (auto& picture : game.look().pictures) {
                if (shownName(picture.file) == wanted) shown.push_back(std::move(picture.object));
            }
            return shown;
        };
        const auto among = [](const std::weak_ptr<const DisplayObject>& object, const Seen& seen) {
            return std::any_of(seen.begin(), seen.end(), [&object](const auto& other) {
                // Compares ownership and not addresses, which still works once the object is gone,
                // and keeps a new object at a reused address from passing for the old one.
                return !object.owner_before(other) && !other.owner_before(object);
            });
        };
        Seen before = wanted.starts_with("page:") || alreadyUp ? Seen() : shownNow();
        const auto reached = [&] {
            if (wanted.starts_with("page:")) return game.game->context().page == wanted.substr(5);
            Seen now = shownNow();
            const bool appeared =
                std::any_of(now.begin(), now.end(), [&](const auto& object) { return !among(object, before); });
            // Remembers only the latest check, so a picture that leaves the view and returns in a
            // later frame counts as newly appeared.
            before = std::move(now);
            return appeared;
        };
        Millis waited{};
        // Checks before the first frame, so a page already reached answers with 0 ms, and checks
        // again after the last frame before giving up. With a limit of 20 that is two frames, as
        // 16.67 ms is still within it.
        while (!reached()) {
            if (waited >= Millis(*limit)) return failure("not reached: " + wanted).dump();
            game.frame();
            waited += frameTime;
        }
        answer["ms"] = waited.count();
    } else if (name == "tap") {
        std::optional<Point> spot = point(1);
        std::shared_ptr<const DisplayObject> target;
        if (!spot && args.size() == 2) {
            const auto seen = game.look();
            // Searches from the end, so the last listed of several pictures with the same name is
            // touched, at its middle: x 100 with width 40 gives 120.
            for (auto picture = seen.pictures.rbegin(); picture != seen.pictures.rend(); ++picture) {
                if (shownName(picture->file) != args[1]) continue;
                spot = Point{picture->area.x + picture->area.width / 2, picture->area.y + picture->area.height / 2};
                target = picture->object.lock();
                break;
            }
            if (!spot) return failure("no picture " + args[1]).dump();
        }
        if (!spot) return failure("tap wants X Y or NAME").dump();
        // Which objects the picture lies in, to know afterwards whether the touch reached it.
        std::vector<const DisplayObject*> holders;
        if (target) {
            for (const DisplayObject* object = target.get(); object; object = object->parent())
                holders.push_back(object);
        }
        // Let go before the touch, so that the driver does not keep alive an object the game
        // removes in response. The addresses in `holders` may be stale from here on and are only
        // compared, never followed.
        target.reset();
        touch(TouchPhase::began, *spot);
        touch(TouchPhase::ended, *spot);
        answer["x"] = spot->x;
        answer["y"] = spot->y;
        const DisplayObject* taker = stage.touches().lastTaker();
        // A touch counts as arrived when the picture itself or a group around it took it. For a
        // tap by coordinates `holders` is empty and nothing is checked.
        if (!holders.empty() && std::find(holders.begin(), holders.end(), taker) == holders.end()) {
            return failure(taker ? "the touch on " + args[1] + " was taken by " +
                                       describe(stage.touches().lastTakerObject().get())
                                 : "nothing took the touch on " + args[1])
                .dump();
        }
    } else if (name == "down" || name == "move" || name == "up") {
        const auto at = point(1);
        if (!at) return failure(name + " wants X Y").dump();
        touch(name == "down" ? TouchPhase::began : name == "move" ? TouchPhase::moved : TouchPhase::ended, *at);
    } else if (name == "cancel") {
        touch(TouchPhase::cancelled, {});
    } else if (name == "type") {
        // Skips the command and a single blank, so further blanks before the text are typed too. A
        // bare "type" is shorter than that, and the limit to the line's size makes it an empty
        // text.
        const std::string text = line.substr(std::min(line.size(), line.find("type") + 5));
        if (!stage.type(text)) return failure("no text field").dump();
        game.frame();
    } else if (name == "suspend") {
        const auto seconds = args.size() == 2 ? number(args[1]) : std::nullopt;
        if (!seconds || *seconds < 0) return failure("suspend wants SECONDS").dump();
        stage.system(SystemEvent::suspend);
        // The time passes in one jump between the two events and without a frame, so the game
        // finds it gone on resuming: 3600 seconds move both clocks by 3,600,000 ms.
        game.advance(Millis(*seconds * 1000));
        stage.system(SystemEvent::resume);
        game.frame();
    } else if (name == "expect") {
        return expectation(game, line, args).dump();
    } else if (name == "look") {
        // Asks the stage directly, since lookJson() adds the sounds to `heard` itself; through
        // game.look() they would be listed twice.
        return lookJson(stage.look(), game.heard, game.game->context().page).dump();
    } else if (name == "shot") {
        if (args.size() != 2) return failure("shot wants FILE").dump();
        // Draws the stage as it stands, without running a frame, so a shot does not move the game
        // on.
        game.canvas.draw([&stage](Canvas& canvas) { stage.draw(canvas); });
        if (!game.canvas.savePng(args[1])) return failure("cannot write " + args[1]).dump();
    } else if (name == "record") {
        auto& player = game.game->records().player;
        if (args.size() != 2) return failure("record wants FILE").dump();
        if (!player || game.game->context().page != page::inMenu) return failure("record wants the menu").dump();
        // An upload under way is answered first, so that the game sends the prepared record after it.
        game.frame();
        std::optional<Player> prepared = preparedRecord(*player, args[1], game.catalogue);
        if (!prepared) return failure("no record in " + args[1]).dump();
        player = std::move(*prepared);
        // Closing uploads the changed record; the next start reads it back from the server. The game waits only
        // two seconds of real time for that upload, which a loaded machine may overrun: here it is waited for.
        stage.system(SystemEvent::exit);
        game.http.finish(answerLimit);
        // Destroys the Game that `stage` and `player` refer to, so neither may be used after this.
        game.start();
    } else if (name == "quit") {
        stage.system(SystemEvent::exit);
        quitted_ = true;
    } else {
        return failure("unknown command " + name).dump();
    }
    return answer.dump();
}

bool PlaytestDriver::run(std::istream& input, std::ostream& output) {
    bool allWell = true;
    int lineNumber = 0;
    // Tests for `quit` before reading, so that the lines after it are left in the input.
    for (std::string line; !quitted_ && std::getline(input, line);) {
        ++lineNumber;
        Json answer = Json::parse(command(line));
        // A failed command is noted and the script goes on; the result tells at the end whether
        // any failed. Blank and comment lines succeed and are counted, so the number fits the
        // script's own lines.
        if (!answer.value("ok", false)) {
            allWell = false;
            answer["line"] = lineNumber;
            answer["command"] = line;
        }
        // Flushed after each answer, so that a program which waits for it before sending its next
        // command does not hang.
        output << answer.dump() << '\n' << std::flush;
    }
    return allWell;
}

}  // namespace fivefold
