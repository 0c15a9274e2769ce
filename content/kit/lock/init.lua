-- The locks that a room places in one line; docs/locks.md is their manual.
local util = require "kit.room.util"

local lock = util.joined("lock", require "kit.lock.presses", require "kit.lock.lamps", require "kit.lock.wheels",
    require "kit.lock.dials", require "kit.lock.levers", require "kit.lock.heights", require "kit.lock.arrangements")

-- For clues that match their locks.
lock.symbol = require "kit.lock.symbols"

return util.strict(lock, "lock")
