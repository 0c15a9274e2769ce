#pragma once

#include "core/common/press.h"
#include "engine/canvas/canvas.h"

namespace doors {

// Builds the text that a player would share. Nothing passes it on. Hidden while the settings give no such text.
class ShareButton : public Pressable {
public:
    NodeRef m_ShareImageObj;
    Ref<Image> m_ShareButtonImage;
    PictureRef m_GoogleShareImage;

    void OnShareButton();
    void PostNativeShare() { GetShareMessage(); }
    static std::string GetShareMessage();

private:
    void OnCreate() override;
    void OnEnable() override;

    // The picture that would go with the text.
    Template m_ShareImage;
};

}  // namespace doors
