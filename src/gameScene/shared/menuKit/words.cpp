/*
 * Builds caption texts from patterns with numbers or names put in, and looks up item names.
 */
#include "gameScene/shared/menuKit/words.h"

#include "gameDataSet/catalogue.h"

namespace fivefold {

std::string fill(std::string_view pattern, std::initializer_list<std::string> values) {
    std::string out;
    auto value = values.begin();
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        // Once the values run out, "{}" stays as written: "{}/{}" with only "3" gives "3/{}".
        // Surplus values are dropped.
        if (pattern.compare(i, 2, "{}") == 0 && value != values.end()) {
            out += *value++;
            ++i;
        } else {
            out += pattern[i];
        }
    }
    return out;
}

std::string itemName(const Catalogue& catalogue, std::string_view no, Language language) {
    if (auto item = catalogue.getStuff(no, language)) return item->name;
    return std::string(no);
}

}  // namespace fivefold
