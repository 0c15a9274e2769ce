-- The desk's maze, read from the code's own grid, so that the board is drawn with the walls that the piece meets.
local maze = {}

local source = read_file "../maze_grid.h"
local rows = {}
for row in source:gmatch "{([%d%s,kGoal]+)}" do
    local cells = {}
    for value in row:gmatch "[%w]+" do cells[#cells + 1] = value == "kGoal" and 99 or tonumber(value) end
    if #cells == 12 then rows[#rows + 1] = cells end
end
if #rows ~= 10 then fail("the maze's grid has %d rows of 12, not 10", #rows) end

-- Which codes are walled each way, as the code's masks say.
local MASKS = { up = 0x5CA2, down = 0x7328, right = 0x39C4, left = 0x6E50 }
local STEPS = { up = { 0, -1 }, down = { 0, 1 }, right = { 1, 0 }, left = { -1, 0 } }
maze.STEPS = STEPS

function maze.code(column, row) return rows[row + 1][column + 1] end
function maze.walled(code, way) return code >= 0 and code <= 14 and (MASKS[way] >> code) & 1 == 1 end

-- The way from each cell of rows 0 to 8 toward the goal, found backward from the goal row.
function maze.way_to_goal()
    local towards, queue = {}, {}
    for column = 0, 11 do
        towards[column .. "," .. 9] = "goal"
        queue[#queue + 1] = { column, 9 }
    end
    local head = 1
    while queue[head] do
        local at = queue[head]
        head = head + 1
        for way, step in pairs(STEPS) do
            local from = { at[1] - step[1], at[2] - step[2] }
            local key = from[1] .. "," .. from[2]
            if from[1] >= 0 and from[1] < 12 and from[2] >= 0 and from[2] < 9 and not towards[key]
                and not maze.walled(maze.code(from[1], from[2]), way) then
                towards[key] = way
                queue[#queue + 1] = from
            end
        end
    end
    return towards
end

return maze
