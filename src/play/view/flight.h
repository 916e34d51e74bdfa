#pragma once

#include <QPoint>
#include <vector>

namespace brix {

// The positions at which a flying piece is drawn, in order: one pixel at a time along the longer
// axis (x when the spans are equal), the other coordinate recomputed from the start each step and
// rounded half to even; a frame after every second step and after the step onto the target.
std::vector<QPoint> FlightFrames(QPoint from, QPoint to);

}  // namespace brix
