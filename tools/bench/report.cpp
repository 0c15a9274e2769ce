/*
 * Defines the benchmark's tables and prints them. Each entry of kTables ties a trial function to
 * the columns that show its figures, and a column's key must be one that the trial fills in.
 * Headings, aims and rows all go through PrintLine, which asks a callback for each cell, so they
 * share one order and one set of widths.
 */
#include "tools/bench/report.h"

namespace doors {
namespace {

// It must stand before kTables, which copies it while both are initialized in order of definition.
const Column kPeak{"peak", "Peak memory", " MiB", 0, 220};

// The column's decimals become the precision: 0.5 with two decimals and " s" gives "0.50 s".
std::string Show(const Column& column, double value) {
    return fmt::format("{:.{}f}{}", value, column.decimals, column.unit);
}

void PrintLine(std::string_view first, const std::vector<Column>& columns,
               const std::function<std::string(const Column&)>& cellOf) {
    constexpr size_t kNarrowest = 12;
    fmt::print("| {:4} |", first);
    for (const Column& column : columns)
        fmt::print(" {:{}} |", cellOf(column), std::max(std::strlen(column.title), kNarrowest));
    fmt::print("\n");
    // Trials take long, so each line is pushed out at once, even into a pipe.
    std::fflush(stdout);
}

}  // namespace

// An empty unit still means a number, whereas no unit means text. An aim of 0 is missed by any
// figure that shows above zero, and a column without an aim cannot be missed. The last value of
// the session table sets wholeGame.
const std::vector<Table> kTables{
    {"window",
     "In a real window",
     TryWindow,
     {{"launch", "Launch", " s", 2, 0.5},
      {"entry", "Entering", " s", 2, 0.4},
      {"title draws", "Title: draws", "", 0, 0},
      {"title load", "Title: core", "%", 1, 2},
      {"room draws", "Room: draws", "", 0, 0},
      {"room load", "Room: core", "%", 1, 2},
      kPeak}},
    {"logic",
     "The logic of a walkthrough",
     TryLogic,
     {{"mean", "Mean frame", " ms", 3, 0.1},
      {"slowest", "Slowest frame", " ms", 1, 8},
      {"where", "Slowest at"},
      {"busiest", "Most processor", " ms", 1},
      {"frames", "Frames", ""}}},
    {"views",
     "The heaviest views of a walkthrough",
     TryViews,
     {{"calls", "Draw calls", "", 0, 150},
      {"triangles", "Triangles", "", 0, 150'000},
      {"fullest at", "Fullest at"},
      {"time", "Time", " ms", 0, 85},
      {"slowest at", "Slowest at"},
      kPeak,
      {"unseen", "Unseen motion", "", 0, 0},
      {"unseen at", "On screens"}}},
    {"footprint",
     "Fifty entries and exits, and the download",
     TryFootprint,
     {{"growth", "Heap growth", " MiB", 1, 0}, kPeak, {"download", "Download", " MiB", 2, 3}}},
    {"session",
     "Every room entered and left in turn, three times: the heap at the title",
     TrySession,
     {{"rooms", "Rooms"},
      {"start", "At the start", " MiB", 1},
      {"first", "After one round", " MiB", 1},
      {"last", "After two more", " MiB", 1},
      {"growth", "Growth", " MiB", 1, 0},
      kPeak},
     true},
};

void Table::PrintHead() const {
    fmt::print("\n### {}\n\n", title);
    PrintLine("Room", columns, [](const Column& column) { return column.title; });
    PrintLine("---", columns, [](const Column&) { return "---"; });
    PrintLine("Aim", columns, [](const Column& column) { return column.aim ? Show(column, *column.aim) : ""; });
}

int Table::PrintRow(std::string_view label, const Figures& figures) const {
    int misses = 0;
    PrintLine(label, columns, [&](const Column& column) {
        // A key that the trial did not fill in throws here.
        const Figures& figure = figures.at(column.key);
        if (!column.unit) return figure.get<std::string>();
        // With three decimals and an aim of 0.1, 0.1004 shows as 0.100 and meets it, while 0.1006
        // shows as 0.101 and misses. Reading the text back stops at the unit.
        const std::string shown = Show(column, figure);
        // A figure is judged as it is shown.
        const bool missed = column.aim && std::stod(shown) > *column.aim;
        misses += missed;
        return missed ? shown + " MISS" : shown;
    });
    return misses;
}

}  // namespace doors
