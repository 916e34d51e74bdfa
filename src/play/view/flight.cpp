#include "play/view/flight.h"

#include <cmath>
#include <cstdlib>

namespace brix {

std::vector<QPoint> FlightFrames(QPoint from, QPoint to) {
  std::vector<QPoint> frames;
  const int dx = to.x() - from.x(), dy = to.y() - from.y();
  const bool alongX = std::abs(dx) >= std::abs(dy);
  const int span = alongX ? std::abs(dx) : std::abs(dy);
  const int dir = (alongX ? dx : dy) < 0 ? -1 : 1;
  // The default rounding mode rounds exact halves to even; a quotient of small integers that is
  // a half is exact in binary.
  for (int step = 1; step <= span; ++step) {
    const int along = dir * step;
    QPoint at;
    if (alongX) {
      at = {from.x() + along, from.y() + static_cast<int>(std::nearbyint(double(along) * dy / dx))};
    } else {
      at = {from.x() + static_cast<int>(std::nearbyint(double(along) * dx / dy)), from.y() + along};
    }
    if (step % 2 == 0 || step == span) frames.push_back(at);
  }
  return frames;
}

}  // namespace brix
