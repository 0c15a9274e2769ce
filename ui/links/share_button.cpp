/*
 * Puts the share text together from the settings, line by line, and hides the button if nothing
 * comes of it. OnCreate and PostNativeShare both use GetShareMessage.
 */
#include "ui/links/share_button.h"

#include "core/core.h"
#include "core/settings.h"
#include "engine/content/loader.h"

namespace doors {

DOORS_COMPONENT(ShareButton, FIELDS(m_ShareImageObj, m_ShareButtonImage, m_GoogleShareImage),
                OPERATIONS(OnShareButton, PostNativeShare));

void ShareButton::OnCreate() {
    if (GetShareMessage().empty()) GetNode().Hide();
}

void ShareButton::OnEnable() {
    m_ShareButtonImage->picture = m_GoogleShareImage;
    m_ShareImage = Content().BuiltIn("Share/shareImage");
}

void ShareButton::OnShareButton() {
    Press(m_ShareImageObj, [this] { PostNativeShare(); });
}

std::string ShareButton::GetShareMessage() {
    // A copy, which title refers into, so it must live until the lines are built.
    Settings::Share share = GameSettings().share;
    const std::string& title = share.titles[World::Current().language];
    std::vector<std::string> lines{title.empty() ? share.titles["en"] : title};
    lines.insert(lines.end(), share.links.begin(), share.links.end());
    lines.push_back(share.hashtag);
    if (IsJapanese()) lines.push_back(share.japaneseHashtag);
    // Empty entries would leave blank lines. With all of them gone the text is empty, which is
    // what OnCreate tests.
    std::erase(lines, "");
    return fmt::format("{}", fmt::join(lines, "\n"));
}

}  // namespace doors
