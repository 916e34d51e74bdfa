// Reading a position line in a test: a line that does not parse fails the test and names itself.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "position.h"

namespace brix {

inline SearchRequest ParseOrFail(const std::string& line) {
  std::string error;
  auto r = ParsePosition(line, &error);
  EXPECT_TRUE(r) << line << ": " << error;
  return r.value_or(SearchRequest{});
}

}  // namespace brix
