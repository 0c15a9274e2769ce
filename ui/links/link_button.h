#pragma once

#include "core/common/press.h"
#include "core/settings.h"

namespace doors {

// Leads to one web page, and hides its node if the settings give no address for that.
class LinkButton : public Pressable {
protected:
    using Page = std::string (Settings::Links::*)() const;

    explicit LinkButton(Page page) : m_Address((GameSettings().links.*page)()) {}

    void OnCreate() override {
        if (m_Address.empty()) GetNode().Hide();
    }
    void OpenPage() const { ThisDevice().OpenLink(m_Address); }

private:
    std::string m_Address;
};

}  // namespace doors
