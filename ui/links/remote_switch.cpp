/*
 * Decides from a small file on the web server whether a node is shown. RemoteSwitch hides the node
 * first, so missing settings, a failed request or any other content leave it hidden, and the
 * request is polled once a frame.
 */
#include "ui/links/remote_switch.h"

#include "core/settings.h"
#include "platform/log.h"

namespace doors {
namespace {

constexpr size_t kMostBytes = 64 << 10;

// Whatever a server sends, the log gets one short line of plain characters.
std::string ForLog(std::span<const uint8_t> body) {
    // Counts bytes, not characters: an unprintable byte or a backslash becomes four characters, so
    // 40 bytes can give up to 160, plus the dots.
    constexpr size_t kLongest = 40;
    std::string text;
    for (uint8_t byte : body.first(std::min(body.size(), kLongest)))
        text += std::isprint(byte) && byte != '\\' ? std::string(1, byte) : fmt::format("\\x{:02x}", byte);
    return body.size() > kLongest ? text + "..." : text;
}

}  // namespace

Routine RemoteSwitch(NodeRef switched) {
    switched->Hide();
    const Settings::Links& links = GameSettings().links;
    if (links.SwitchFile().empty() || links.MessengerPage().empty()) co_return;

    auto request = World::Current().services.http->Get(links.SwitchFile(), kMostBytes);
    while (!request->done) co_await NextFrame();
    if (request->succeeded) {
        LogInfo("Line Banner Controll = {}", ForLog(request->body));
        // The match is exact: "1" followed by a line break is two bytes and leaves the node
        // hidden.
        switched->SetActive(request->body.size() == 1 && request->body.front() == '1');
    } else {
        LogWarning("*** Line Banner {} ***", request->error);
    }
}

}  // namespace doors
