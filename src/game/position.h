// The one-line text form of a search position, as `brix-engine` reads it and as tests print it:
//   side=S ply=P limit=D hand=H1,H2 board=B flags1=F1 flags2=F2
// B lists the 24 points in kPoints order ('.' empty, '1', '2'); F1 and F2 are 16 characters '0'
// or '1' for lines 1..16 of side 1 and side 2.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "search.h"

namespace brix {

// Parses one line; on failure returns nothing and says why in `error`. Positions that no game can
// reach are refused too (see PositionProblem).
std::optional<SearchRequest> ParsePosition(std::string_view line, std::string* error);

std::string FormatPosition(const SearchRequest& request);

}  // namespace brix
