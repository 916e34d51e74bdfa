// Positions reached by random legal play from the opening, for cross-checks and the bench suite.
#pragma once

#include <cstdint>
#include <vector>

#include "search.h"

namespace brix {

// One position from each of `count` random games, at a random ply of the game (the game's own
// end counts too). The depth limit is the one the game would use for the computer's ply there:
// 7 while placing, 6 while moving, 2 for the answer to the human's opening.
std::vector<SearchRequest> RandomPositions(int count, uint64_t seed);

}  // namespace brix
