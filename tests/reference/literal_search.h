// The computer player exactly as its rules read, step by step on whole 49-cell boards, with no
// cleverness at all. Slow; kept as the yardstick the real search is checked and timed against.
#pragma once

#include <cstdint>

#include "board.h"
#include "search.h"

namespace brix::literal {

double Evaluate(uint8_t side, const TBoard& board, int ply, const TFlagBlock& flags, uint8_t hand1,
                uint8_t hand2);

// Same contract as brix::SearchMove, on one thread. `result` keeps whatever the literal rules
// leave in pairs that do not apply to the chosen ply.
SearchOutcome SearchMove(const SearchRequest& request, const TieDraw& draw);

}  // namespace brix::literal
