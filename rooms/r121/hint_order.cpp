#include "names.h"
#include "ui/hints/hint_number.h"
#include "ui/hints/pages.h"

namespace doors {

using namespace r121;

DOORS_HINT_SELECTOR(GetHintNoR121, ROOM121,
                    .priorities = {{530, {kHoneyTaken}}, {540, {kBearFed, kBladeTaken}, {kHoneyTaken}}});

// The bear blushes as the answer opens, and turns its back until the second page brings the honey.
class R121Answer5 : public AnswerBase {
    void BackUpGameObjectState() override {
        m_Bear = Borrow("Bear");
        Paint(m_Bear, Color::Bytes(255, 190, 190));
    }
    void SetObjectState() override { m_Bear->SetEuler({0, m_PageNo == 0 ? 270 : 90, 0}); }

    NodeRef m_Bear;
};
DOORS_COMPONENT(R121Answer5, BASE(AnswerBase));

// Logs what the pages of step 6 send to it, and how they have the cupboard's door at that moment.
struct R121Listener : Component {};

static void AddMessages(ClassBuilder<R121Listener>& builder) {
    for (const char* message : {"Begun", "BegunByPath", "Paged", "PagedByPath", "Ended", "EndedByPath"})
        builder.OperationAs(message, [message](R121Listener&) {
            LogInfo("heard {}, {}", message, RoomObject("CupboardDoor")->Euler().y == 0 ? "shut" : "open");
        });
}
DOORS_COMPONENT(R121Listener, AddMessages(builder));

}  // namespace doors
