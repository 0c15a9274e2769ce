#pragma once

#include "core/core.h"

namespace doors {

// A question that pauses play until it is answered. Help and photo slots are free, so no flow of the game asks one.
class OfferBoard : public Pressable {
public:
    NodeRef m_CheckButtonObj, m_CloseButtonObj;

    void OnCloseButton() {
        PressToClose(m_CloseButtonObj, [] { App::onPlayGame = true; });
    }

protected:
    OfferBoard() = default;

private:
    void OnCreate() override { App::onPlayGame = false; }
};

}  // namespace doors
