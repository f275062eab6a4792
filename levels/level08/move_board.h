// The game table's board of thirteen cells (zoom23): what a visit of the board holds while the
// player slides the pieces. Nothing of it is saved; every arming deals the start layout afresh.
#pragma once

namespace qv::level08 {

struct MoveBoardState {};

}  // namespace qv::level08
