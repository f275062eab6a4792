// The token board of zoom25: what the board keeps between its scripts.
#pragma once

namespace qv::level10 {

// The board's cells keep their state in their clip frames only; nothing here is saved.
struct BoardState {};

}  // namespace qv::level10
