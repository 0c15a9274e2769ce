-- Each lock's hint and answer: the kit's pages serve them all.
local _ENV = require "kit.room.words"
