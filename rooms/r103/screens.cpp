// The mirror, the little ghost's drink, and the picture of the toast.
#include "core/core.h"
#include "rooms/r103/names.h"

namespace doors {

using namespace r103;

class R103Screen660 : public Component {
public:
    // The hammer stays selected after the first blow, so the next tap is the second.
    void OnKagamiButton() {
        if (IsEventSet(kMirrorBroken)) return GoToScreen(665);
        // The glass only shakes in its frame without the hammer.
        if (!IsItemSelected(kHammer)) return SendToRoom("RattleKagami");
        if (Until(kMirrorCracked)) {
            SaveEvent(kMirrorCracked);
            SendToRoom("UseHammer1kaime");
        } else if (Until(kMirrorBroken)) {
            SaveEvent(kMirrorBroken);
            DeleteItem(kHammer);
            SendToRoom("UseHammer2kaime");
        }
    }
};
DOORS_COMPONENT(R103Screen660, OPERATIONS(OnKagamiButton));

class R103Screen730 : public Component {
public:
    void OnDrinkButton() {
        if (Until(kAllGhostsOut)) return;
        // Even the milk, while it is corked.
        if (!IsItemSelected(kOpenMilk)) return RoomObject("r103obake_kid")->Send("ShakeHead");
        SaveEvent(kMilkGiven);
        DeleteItem(kOpenMilk);
        StartCinema();
        GoToScreenAfter(*this, 731, 0.4f);
    }
};
DOORS_COMPONENT(R103Screen730, OPERATIONS(OnDrinkButton));

class R103Screen735 : public Component {
public:
    NodeRef m_KanpaiImageObj;

private:
    void OnCreate() override { m_KanpaiImageObj->Hide(); }
    void OnEnable() override { Run(CoDispKanpaiImage()); }
    Routine CoDispKanpaiImage() {
        co_await Seconds(4);
        m_KanpaiImageObj->Show();
    }
};
DOORS_COMPONENT(R103Screen735, FIELDS(m_KanpaiImageObj));

}  // namespace doors
