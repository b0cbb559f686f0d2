/*
 * Converts player and card records between structs and JSON text. Reading parses the text, then a
 * `Reader` visits the fields through `fields::describe`, starting a new `Reader` for each nested
 * record; a `Misshapen` exception carries a wrong type up to the nearest place that may absorb it.
 * With field repair that is the field, list entry or team concerned, otherwise it is `readRecord`,
 * which gives up the whole record. Writing sends the same descriptions through a `Writer` into a
 * `JsonWriter`.
 */
#include "gameFunction/player/playerJson.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include <nlohmann/json.hpp>

#include "gameFunction/player/playerFields.h"
#include "gameFunction/protocol/outsideJson.h"
#include "gameFunction/tools/jsonWriter.h"

namespace fivefold {

namespace {

using nlohmann::json;

/// A value of the wrong type: the whole record reads as nothing, or, with field repair, its field takes its start
/// value and an entry of a list or a team is left out.
struct Misshapen {};

// Holds for types with a `describe` overload, and so separates records from plain values and
// containers in both visitors. Declaring `Reader` is enough here, because the check looks only at
// the signature of `describe` and not at its body.
template <class T>
concept Described = requires(T& value) {
    fields::describe(std::declval<class Reader&>(), value);
};

/// An object, or the empty list that some writers put for an empty object.
bool objectLike(const json& value) {
    return value.is_object() || (value.is_array() && value.empty());
}

// Fills one record from one JSON object. It keeps a reference to the JSON, which must outlive it,
// and its own list of known names, so unknown fields are sorted out separately at each nesting
// level.
class Reader {
public:
    Reader(const json& object, FieldRepair repair) : object_(object), repair_(repair) {
        // For a nested value the enclosing `readOrKeep` or list can absorb this; at the top
        // nothing can, so a bare number gives no record even with field repair.
        if (!objectLike(object)) throw Misshapen{};
    }

    template <class T>
    void operator()(std::string_view name, T& value) {
        // A missing or null field leaves the member at its start value in both repair modes.
        if (const auto* found = field(name)) readOrKeep(*found, value);
    }

    /// Saved entries hold one language's texts, emptied.
    void local(std::string_view name, std::string& text) { (*this)(name, text); }

    void raw(std::string_view name, std::string& text) {
        if (const auto* found = field(name)) text = found->dump();
    }

    template <class T>
    void wrapped(std::string_view name, std::string_view inner, std::optional<T>& value) {
        const auto* outer = field(name);
        // An outer value that is not an object leaves the field unset instead of throwing, even
        // without repair.
        if (!outer || !outer->is_object()) return;
        const auto found = outer->find(inner);
        if (found != outer->end() && !found->is_null()) readOrKeep(*found, value);
    }

    void unknown(UnknownFields& unknown) {
        // Comparing the counts works because a description names each field once; a name asked for
        // twice would be counted twice and could hide an unknown one.
        if (!object_.is_object() || object_.size() == known_.size()) return;  // Every field it has is known.
        for (const auto& [name, value] : object_.items()) {
            if (std::find(known_.begin(), known_.end(), name) == known_.end()) {
                unknown.fields.emplace_back(name, value.dump());
            }
        }
    }

private:
    /// Reads the value into the field, or leaves the field at its start value when the value is misshapen.
    template <class T>
    void readOrKeep(const json& value, T& field) {
        if (repair_ == FieldRepair::none) return read(value, field);
        // Reads into a copy because a failed read can leave its target half changed: the optional
        // overload engages its value before reading it, so a text in `recordMailID` would
        // otherwise leave 0 there instead of unset. The copy's name hides the method, hence
        // `this->`.
        T read = field;
        try {
            this->read(value, read);
        } catch (const Misshapen&) {
            return;
        }
        field = std::move(read);
    }

    const json* field(std::string_view name) {
        if (!object_.is_object()) return nullptr;
        const auto found = object_.find(name);
        if (found == object_.end()) return nullptr;
        // Noted before the null test, so that a null field is not also kept as unknown text.
        known_.push_back(name);
        return found->is_null() ? nullptr : &*found;
    }

    // Accepts floats that hold a whole number: 5.0 reads as 5, while 5.5 is misshapen. The limit
    // of 9e15 lies just under 2^53, up to which a double holds every integer exactly, and keeps
    // the cast within range.
    static std::int64_t whole(const json& value) {
        if (value.is_number_integer()) return value.get<std::int64_t>();
        if (!value.is_number_float()) throw Misshapen{};
        const double number = value.get<double>();
        if (number != std::trunc(number) || std::abs(number) > 9e15) throw Misshapen{};
        return static_cast<std::int64_t>(number);
    }

    void read(const json& value, std::int64_t& number) { number = whole(value); }
    void read(const json& value, int& number) {
        const auto wide = whole(value);
        // A number such as 3000000000 is refused here rather than cut down to fit.
        if (wide < std::numeric_limits<int>::min() || wide > std::numeric_limits<int>::max()) throw Misshapen{};
        number = static_cast<int>(wide);
    }
    void read(const json& value, double& number) {
        if (!value.is_number()) throw Misshapen{};
        number = value.get<double>();
    }
    void read(const json& value, bool& flag) {
        if (!value.is_boolean()) throw Misshapen{};
        flag = value.get<bool>();
    }
    void read(const json& value, std::string& text) {
        if (!value.is_string()) throw Misshapen{};
        text = value.get<std::string>();
    }
    void read(const json& value, Language& language) {
        int code = 0;
        read(value, code);
        language = static_cast<Language>(code);
    }
    /// Five positions; a shorter team is filled up with empty ones, and a position that is not a number is empty.
    void read(const json& value, Team& team) {
        if (!value.is_array() || value.size() > team.size()) throw Misshapen{};
        // Filled first because `readOrKeep` leaves a bad position as it finds it: with repair, [3,
        // "x"] becomes 3, -1, -1, -1, -1. More than five positions make the whole team misshapen.
        team.fill(emptyPosition);
        for (std::size_t i = 0; i < value.size(); ++i) readOrKeep(value[i], team[i]);
    }
    template <class T>
    void read(const json& value, std::optional<T>& optional) {
        read(value, optional.emplace());
    }
    /// A misshapen entry is left out.
    template <class T>
    void read(const json& value, std::vector<T>& list) {
        // The reverse of `objectLike`: an empty list may arrive as an empty object.
        if (value.is_object() && value.empty()) return;
        if (!value.is_array()) throw Misshapen{};
        list.clear();
        list.reserve(value.size());
        for (const json& item : value) {
            try {
                read(item, list.emplace_back());
            } catch (const Misshapen&) {
                if (repair_ == FieldRepair::none) throw;
                // The entry was added before it was read, so a failed one has to come off again.
                // With repair, a record entry mends its own fields, so it is dropped only when it
                // is not an object at all.
                list.pop_back();
            }
        }
    }
    template <class T>
    void read(const json& value, std::map<std::string, T, std::less<>>& map) {
        if (!objectLike(value)) throw Misshapen{};
        if (!value.is_object()) return;
        for (const auto& [key, item] : value.items()) {
            T entry{};
            try {
                read(item, entry);
            } catch (const Misshapen&) {
                if (repair_ == FieldRepair::none) throw;
                continue;
            }
            // Stored only after a complete read. A dropped team has no key, so `battleTeam` finds
            // nothing if `currentteam` names it.
            map[key] = std::move(entry);
        }
    }
    template <Described T>
    void read(const json& value, T& record) {
        Reader reader(value, repair_);
        fields::describe(reader, record);
    }

    const json& object_;
    FieldRepair repair_;
    std::vector<std::string_view> known_;  ///< The fields read that the object has; names are literals.
};

// Emits keys in the order in which `describe` names them, with the unknown fields after the known
// ones.
class Writer {
public:
    explicit Writer(JsonWriter& out) : out_(out) {}

    template <class T>
    void operator()(std::string_view name, const T& value) {
        // Only optionals have `has_value`; an unset one writes neither key nor null.
        if constexpr (requires { value.has_value(); }) {
            if (!value) return;
        }
        out_.key(name);
        write(value);
    }

    void local(std::string_view name, const std::string& text) { (*this)(name, text); }

    void raw(std::string_view name, const std::string& text) {
        out_.key(name);
        // A key without a value would break the JSON, so empty text becomes an empty object. Other
        // text goes out as it stands and must already be valid JSON.
        out_.raw(text.empty() ? "{}" : text);
    }

    template <class T>
    void wrapped(std::string_view name, std::string_view inner, const std::optional<T>& value) {
        if (!value) return;
        out_.key(name);
        out_.beginObject();
        out_.key(inner);
        write(*value);
        out_.endObject();
    }

    void unknown(const UnknownFields& unknown) {
        for (const auto& [name, text] : unknown.fields) {
            out_.key(name);
            out_.raw(text);
        }
    }

    template <class T>
    void write(const T& value) {
        if constexpr (Described<T>) {
            out_.beginObject();
            // The cast is needed because `describe` takes a mutable record for the reader's sake.
            fields::describe(*this, const_cast<T&>(value));  // Writing only reads it.
            out_.endObject();
        } else {
            writeValue(value);
        }
    }

private:
    void writeValue(std::int64_t number) { out_.value(number); }
    void writeValue(int number) { out_.value(number); }
    void writeValue(double number) { out_.value(number); }
    void writeValue(bool flag) { out_.value(flag); }
    void writeValue(const std::string& text) { out_.value(text); }
    void writeValue(Language language) { out_.value(static_cast<int>(language)); }
    template <class T>
    void writeValue(const std::optional<T>& value) {
        // Relies on the call operator having already returned for an unset optional.
        write(*value);
    }
    template <class T, std::size_t n>
    void writeValue(const std::array<T, n>& list) {
        out_.beginArray();
        for (const auto& item : list) write(item);
        out_.endArray();
    }
    template <class T>
    void writeValue(const std::vector<T>& list) {
        out_.beginArray();
        for (const auto& item : list) write(item);
        out_.endArray();
    }
    template <class T>
    void writeValue(const std::map<std::string, T, std::less<>>& map) {
        out_.beginObject();
        for (const auto& [key, item] : map) {
            out_.key(key);
            write(item);
        }
        out_.endObject();
    }

    JsonWriter& out_;
};

template <class Record>
std::optional<Record> readRecord(std::string_view text, FieldRepair repair) {
    const auto value = decodeOutsideJson(text);
    if (!value) return std::nullopt;
    try {
        // Starts from the default member values, which is what missing fields end up with.
        Record record;
        Reader reader(*value, repair);
        fields::describe(reader, record);
        return record;
    } catch (const Misshapen&) {
        return std::nullopt;
    }
}

template <class Record>
std::string writeRecord(const Record& record) {
    JsonWriter out(1 << 16);
    Writer(out).write(record);
    return out.take();
}

}  // namespace

std::optional<Player> readPlayer(std::string_view text, FieldRepair repair) {
    auto player = readRecord<Player>(text, repair);
    if (player) {
        // A balance below nothing is no balance the game can show or spend from.
        for (int* currency : {&player->mat1, &player->mat2, &player->mat3}) *currency = std::max(*currency, 0);
    }
    return player;
}

std::string writePlayer(const Player& player) {
    return writeRecord(player);
}

std::optional<OwnedCard> readOwnedCard(std::string_view text) {
    // Read without repair, so one field of the wrong type refuses the whole card.
    return readRecord<OwnedCard>(text, FieldRepair::none);
}

std::string writeOwnedCard(const OwnedCard& card) {
    return writeRecord(card);
}

}  // namespace fivefold
