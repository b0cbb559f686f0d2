#pragma once

#include <string>
#include <string_view>

#include "gameDataSet/language.h"

namespace fivefold {

class Catalogue;

/// One caption in the three languages, for the texts the code lays out itself (with numbers in them).
struct Words {
    std::string_view tra;
    std::string_view chs;
    std::string_view eng;

    std::string_view in(Language language) const {
        if (language == Language::traditional) return tra;
        if (language == Language::simplified) return chs;
        return eng;
    }
};

/// `pattern` with each "{}" replaced by the next of `values`, in order.
std::string fill(std::string_view pattern, std::initializer_list<std::string> values);

/// The catalogue's name of an item or currency ("mat2"), so that every text calls one thing by one name; the id when
/// the catalogue lacks it.
std::string itemName(const Catalogue& catalogue, std::string_view no, Language language);

}  // namespace fivefold
