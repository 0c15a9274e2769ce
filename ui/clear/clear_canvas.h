#pragma once

#include "core/core.h"

namespace doors {

// A room's clear picture.
class ClearCanvas : public Component {
public:
    void DispClearImage();
    void UnDispClearImage() { m_ClearImageObj->Hide(); }

protected:
    void OnCreate() override;
    // Sizes and places the picture, just before it shows.
    virtual void SetPosClearImage() {}

    NodeRef m_ClearImageObj;
};

}  // namespace doors
