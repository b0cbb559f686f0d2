#pragma once

#include <SQLiteCpp/SQLiteCpp.h>

#include "engine/core/random.h"
#include "server/content.h"

namespace fivefold::server {

/// Puts the computer rivals of a new server into the accounts: ordinary rows with a team and a score, spread over
/// the nine score bands, the weakest one card at level 1. Returns how many; none when the catalogue has no cards.
int seedRivals(SQLite::Database& db, const Content& content, Random& random);

/// The experience a card of growth class `racetype` needs for its level `lv`.
long long cardLevelExperience(int racetype, int lv);

}  // namespace fivefold::server
