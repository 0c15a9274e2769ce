#include "engine/engine.h"

namespace doors {

// Clock hands that show the device's time.
class TokeiController : public Component {
public:
    Axis Type = Axis::x;
    // The hands turn the other way.
    bool onGyakuKaiten = false;
    NodeRef hourObj, minuteObj;

private:
    void Update() override {
        LocalTime now = ThisDevice().Now();
        float kaiten = onGyakuKaiten ? -1 : 1;
        hourObj->SetEuler(Along(Type, (now.hour * 30.0f + now.minute * 0.5f) * kaiten));
        minuteObj->SetEuler(Along(Type, now.minute * 6.0f * kaiten));
    }
};
DOORS_COMPONENT(TokeiController, FIELDS(Type, onGyakuKaiten, hourObj, minuteObj));

}  // namespace doors
