/*
 * Pages through the game's hint board, and on request its answer board, by taps alone, handing
 * each page's title to a callback while that page shows. Failure to open, end or close is thrown
 * as a PlayError.
 */
#include "tools/playtest/walkthrough/help_reader.h"

#include "core/core.h"

namespace doors {
namespace {

constexpr int kMostPages = 60;

void PageThrough(Player& player, const char* kind, const std::function<void(const std::string&)>& onPage) {
    const std::string title = fmt::format("{} {}", kind, App::hintNo);
    if (!player.CanTap("HintCloseButton") || App::onDispAnswer != (kind == std::string("answer")))
        throw PlayError(title + " does not open");
    int pages = 1;
    for (;; ++pages) {
        onPage(fmt::format("{}, page {}", title, pages));
        if (!player.CanTap("HintRightButton")) break;
        if (pages == kMostPages) throw PlayError(title + " has no last page");
        player.TapAndSettle("HintRightButton");
    }
    // Going back and forth again proves both arrows and ends on the last page. With 3 pages, that
    // is two taps left and two right.
    for (const char* button : {"HintLeftButton", "HintRightButton"})
        for (int page = 1; page < pages; ++page) player.TapAndSettle(button);
}

}  // namespace

void ReadHelp(Player& player, bool withAnswer, const std::function<void(const std::string&)>& onPage) {
    player.TapAndSettle("HintButton");
    PageThrough(player, "hint", onPage);
    if (withAnswer && player.CanTap("HintAnswerButton")) {
        player.TapAndSettle("HintAnswerButton");
        PageThrough(player, "answer", onPage);
    }
    player.TapAndSettle("HintCloseButton");
    if (App::onDispHint || App::onDispAnswer) throw PlayError(fmt::format("help {} does not close", App::hintNo));
}

}  // namespace doors
