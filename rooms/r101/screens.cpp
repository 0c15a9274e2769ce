// The screens that need a little code of their own. The picture's and the mouse's are beside what they work.
#include "core/core.h"
#include "rooms/r101/names.h"

namespace doors::r101 {

// The sofa's wall has one set of hotspots for each place of the sofa.
class Screen200 : public Component {
public:
    NodeRef m_SofaUgokasuMaeObj, m_SofaUgokasitaAtoObj;

private:
    void OnCreate() override {
        ShowByEvent({{m_SofaUgokasuMaeObj, Until(kSofaMoved)}, {m_SofaUgokasitaAtoObj, Once(kSofaMoved)}});
    }
};
DOORS_COMPONENT(Screen200, FIELDS(m_SofaUgokasuMaeObj, m_SofaUgokasitaAtoObj));

// The bear's back: one tap sets the slider, the next unzips it, and the third takes the button out.
class Screen204 : public Component {
public:
    void OnKumaButton() {
        if (IsItemSelected(kSlider)) {
            SaveEvent(kSliderSet);
            DeleteItem(kSlider);
            SendToRoom("DispSetItemSlider");
        } else if (Between(kSliderSet, kBearOpened)) {
            SendToRoom("OpenKumaNuigurumi");
        } else if (Between(kBearOpened, kButtonTaken)) {
            SaveEvent(kButtonTaken);
            SendToRoom("UnDispGetItemButton");
            OnBearClosed();
            GetItem(kButton);
        } else if (Until(kSliderSet)) {
            // The zip wants its slider.
            PlaySound("PlayLockKeySound");
        }
    }

private:
    virtual void OnBearClosed() {}
};
DOORS_COMPONENT(Screen204, OPERATIONS(OnKumaButton));

// The same once the sofa has moved.
class Screen208 : public Screen204 {
    void OnBearClosed() override { GoToScreen(kMovedBearScreen); }
};
DOORS_COMPONENT(Screen208, BASE(Screen204));

class Screen520 : public Component {
public:
    void OnReizokoButton() {
        if (Until(kFridgeUnlocked)) return GoToScreen(kFridgeLockScreen);
        SendToRoom("OpenReizokoTobira");
        GoToScreen(kOpenFridgeScreen);
    }
};
DOORS_COMPONENT(Screen520, OPERATIONS(OnReizokoButton));

// The book comes up out of its case as the view opens, and a tap turns it on its edge.
class Screen583 : public Component {
public:
    void OnBookButton() {
        if (!std::exchange(m_OnTurnBook, true)) SendToRoom("KaitenBook");
    }

private:
    bool m_OnTurnBook = false;
};
DOORS_COMPONENT(Screen583, OPERATIONS(OnBookButton));

}  // namespace doors::r101
