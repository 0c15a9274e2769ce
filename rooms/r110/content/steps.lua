local _ENV = require "kit.room.words"
room:step(0, { play = { go(100) } })
