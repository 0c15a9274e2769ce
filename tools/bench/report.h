#pragma once

#include "tools/bench/trials.h"

namespace doors {

struct Column {
    const char *key, *title;
    // A column without a unit is a remark.
    const char* unit = nullptr;
    int decimals = 0;
    // The highest figure that meets the aim.
    std::optional<double> aim;
};

// One trial, with a row for each room. It is printed as Markdown.
struct Table {
    const char *name, *title;
    Figures (*run)(const Trial&);
    std::vector<Column> columns;
    // One trial through all the rooms, and so one row, rather than one for each room.
    bool wholeGame = false;

    void PrintHead() const;
    // Returns how many aims the room misses.
    int PrintRow(std::string_view label, const Figures& figures) const;
};

extern const std::vector<Table> kTables;

}  // namespace doors
