#include "playtestDriver.h"

#include <atomic>
#include <charconv>
#include <fstream>
#include <istream>
#include <iterator>
#include <ostream>
#include <sstream>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/game.h"
#include "gameDataSet/catalogueLoader.h"
#include "gameFunction/player/cardStats.h"
#include "gameFunction/player/levels.h"
#include "gameFunction/player/newEntries.h"
#include "gameFunction/player/playerJson.h"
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
    std::atomic<std::int64_t> seconds_;
};

/// Plays nothing; the stage still records what was played.
class SilentAudio final : public Audio {
public:
    std::shared_ptr<Sound> load(std::string_view) override { return std::make_shared<Sound>(); }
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

Json rectJson(const Rect& area) {
    return Json{{"x", area.x}, {"y", area.y}, {"width", area.width}, {"height", area.height}};
}

std::string shownName(const std::string& file) {
    constexpr std::string_view downloaded = "appDownload/";
    return file.starts_with(downloaded) ? file.substr(downloaded.size()) : file;
}

/// New cards at their level, items and possessions, from {"cards": [["c1", 30], ...], "items": ["mat1", ...],
/// "possessions": ["csp1", ...]}; the first five new cards become team "t1", unless "team" is false.
bool give(Player& player, const Json& gifts, const Catalogue& catalogue, const GameSet& gameSet) {
    Team team;
    team.fill(-1);
    std::size_t placed = 0;
    for (const Json& card : gifts.value("cards", Json::array())) {
        if (!card.is_array() || card.size() != 2 || !card[0].is_string() || !card[1].is_number_integer()) return false;
        const auto posId = newCards(player, card[0].get<std::string>(), catalogue, gameSet);
        if (!posId) return false;
        OwnedCard& owned = player.myCards.back();
        owned.lv = card[1].get<int>();
        owned.maxLv = std::max(owned.maxLv, owned.lv);
        owned.maxExp = cardExpCalculus(owned.racetype, owned.lv, gameSet).need;  // The requirement of that level.
        owned.nextLvExp = owned.maxExp - owned.expValue;
        cardConstitution(owned, catalogue, gameSet);
        if (placed < team.size()) team[placed++] = *posId;
    }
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
    if (!stream || !fields.is_object()) return std::nullopt;
    Json record = Json::parse(writePlayer(player));
    for (const auto& [key, value] : fields.items()) {
        if (key != "id" && key != "pwd" && key != "give") record[key] = value;
    }
    std::optional<Player> prepared = readPlayer(record.dump());
    const GameSet gameSet = initGameSet();
    if (prepared && fields.contains("give") && !give(*prepared, fields["give"], catalogue, gameSet))
        return std::nullopt;
    return prepared;
}

}  // namespace

struct PlaytestGame {
    explicit PlaytestGame(const PlaytestOptions& options)
        : options(options),
          catalogue(loadCatalogue(options.app.data / "gameDataSet")),
          serverClock(UnixTime(std::chrono::seconds(options.now))),
          connection(connectServer(options.app, &serverClock)),
          documents(options.app.documents),
          assets(shippedFolder(), options.app.documents),
          canvas(assets, font, options.width, options.height),
          http(documents),
          faultyHttp(http, documents, options.faults),
          unzipper(documents),
          device(options.app.platform.value_or("Linux")),
          clock(UnixTime(std::chrono::seconds(options.now))),
          random(options.seed) {
        start();
    }

    /// A new game on the same folders, server and clocks, as when the program starts.
    void start() {
        game.reset();
        game = std::make_unique<Game>(GamePorts{assets,
                                                canvas.graphics(),
                                                audio,
                                                textEntry,
                                                {faultyHttp, unzipper, documents, digest, random, clock, device}},
                                      catalogue, loadFontRoster(options.app.data),
                                      loadFighterAnimSets(options.app.data), connection.settings, options.seed + 1);
        game->stage().system(SystemEvent::start);
        game->start();
    }

    void frame() {
        http.finish(answerLimit);
        unzipper.poll();
        http.poll();
        game->stage().frame(frameTime);
        advance(frameTime);
        elapsed += frameTime;
    }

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
    CurlHttp http;
    FaultyHttp faultyHttp;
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
    Json result{{"ok", true},           {"page", page},   {"scene", seen.scene}, {"overlay", seen.overlay},
                {"pictures", pictures}, {"texts", texts}, {"sounds", heard},     {"missing", seen.missing}};
    heard.clear();
    return result;
}

}  // namespace

std::string PlaytestDriver::command(const std::string& line) {
    PlaytestGame& game = *game_;
    Stage& stage = game.game->stage();
    const std::vector<std::string> args = words(line);
    if (args.empty()) return Json{{"ok", true}}.dump();
    const std::string& name = args[0];
    const auto runFrames = [&game](Millis time) {
        for (Millis done{}; done < time; done += frameTime) game.frame();
    };
    const auto point = [&](std::size_t at) -> std::optional<Point> {
        if (args.size() != at + 2) return std::nullopt;
        const auto x = number(args[at]);
        const auto y = number(args[at + 1]);
        if (!x || !y) return std::nullopt;
        return Point{*x, *y};
    };
    const auto touch = [&](TouchPhase phase, Point at) {
        stage.touch({.phase = phase, .point = at});
        game.frame();
    };

    Json answer{{"ok", true}};
    if (name == "wait") {
        const auto time = args.size() == 2 ? number(args[1]) : std::nullopt;
        if (!time || *time < 0) return failure("wait wants MS").dump();
        runFrames(Millis(*time));
    } else if (name == "until") {
        if (args.size() < 2 || args.size() > 3) return failure("until wants NAME [MS]").dump();
        const auto limit = args.size() == 3 ? number(args[2]) : std::optional<double>(defaultLimit.count());
        if (!limit) return failure("until wants NAME [MS]").dump();
        const std::string& wanted = args[1];
        const auto reached = [&] {
            if (wanted.starts_with("page:")) return game.game->context().page == wanted.substr(5);
            for (const auto& picture : game.look().pictures) {
                if (shownName(picture.file) == wanted) return true;
            }
            return false;
        };
        Millis waited{};
        while (!reached()) {
            if (waited >= Millis(*limit)) return failure("not reached: " + wanted).dump();
            game.frame();
            waited += frameTime;
        }
        answer["ms"] = waited.count();
    } else if (name == "tap") {
        std::optional<Point> at = point(1);
        if (!at && args.size() == 2) {
            const auto seen = game.look();
            for (auto picture = seen.pictures.rbegin(); picture != seen.pictures.rend(); ++picture) {
                if (shownName(picture->file) != args[1]) continue;
                at = Point{picture->area.x + picture->area.width / 2, picture->area.y + picture->area.height / 2};
                break;
            }
            if (!at) return failure("no picture " + args[1]).dump();
        }
        if (!at) return failure("tap wants X Y or NAME").dump();
        touch(TouchPhase::began, *at);
        touch(TouchPhase::ended, *at);
        answer["x"] = at->x;
        answer["y"] = at->y;
    } else if (name == "down" || name == "move" || name == "up") {
        const auto at = point(1);
        if (!at) return failure(name + " wants X Y").dump();
        touch(name == "down" ? TouchPhase::began : name == "move" ? TouchPhase::moved : TouchPhase::ended, *at);
    } else if (name == "cancel") {
        touch(TouchPhase::cancelled, {});
    } else if (name == "type") {
        const std::string text = line.substr(std::min(line.size(), line.find("type") + 5));
        if (!stage.type(text)) return failure("no text field").dump();
        game.frame();
    } else if (name == "suspend") {
        const auto seconds = args.size() == 2 ? number(args[1]) : std::nullopt;
        if (!seconds || *seconds < 0) return failure("suspend wants SECONDS").dump();
        stage.system(SystemEvent::suspend);
        game.advance(Millis(*seconds * 1000));
        stage.system(SystemEvent::resume);
        game.frame();
    } else if (name == "look") {
        return lookJson(stage.look(), game.heard, game.game->context().page).dump();
    } else if (name == "shot") {
        if (args.size() != 2) return failure("shot wants FILE").dump();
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
    for (std::string line; !quitted_ && std::getline(input, line);) {
        const std::string answer = command(line);
        allWell = allWell && Json::parse(answer).value("ok", false);
        output << answer << '\n' << std::flush;
    }
    return allWell;
}

}  // namespace fivefold
