#pragma once

#include "engine/motion/tween.h"

namespace doors {

// A page of the how-to-play board. It fits its texts to the language whenever it is shown.
class HowToPlayPage : public Component {
public:
    NodeRef m_PageMarkObj;

protected:
    // From 1.
    explicit HowToPlayPage(int number) : m_Number(number) {}

    void OnEnable() override;

private:
    int m_Number;
};

// A page on which a finger shows something, over and over, and from the start whenever the page is shown.
class HowToPlayDemonstration : public HowToPlayPage {
public:
    // The finger.
    NodeRef m_TapImageObj;

protected:
    using HowToPlayPage::HowToPlayPage;

    virtual void Reset() = 0;
    virtual void AddSteps() = 0;

    // A step after which these parts of the picture are shown and hidden.
    void Add(Tween motion, NodeRef shown, NodeRef hidden = {});
    Animate Finger() const { return Animate(m_TapImageObj); }

    Sequence sequence;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override { sequence.Suspend(); }
};

}  // namespace doors
