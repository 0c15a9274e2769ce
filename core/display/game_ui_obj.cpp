/*
 * Moves parts of the game interface to fixed places each time it is enabled, by the screen's shape
 * flags. The places are absolute, so enabling it again changes nothing further. Screens of other
 * shapes keep the places they have.
 */
#include "core/core.h"

namespace doors {

// Spreads the game interface out on tablets and on very tall phones.
class GameUIObj : public Component {
    static void Place(const std::string& path, float x, float y) {
        // Sets all three coordinates, so a depth given in the content is replaced by 0.
        InterfaceObject("GameUIObj/" + path)->SetPosition({x, y, 0});
    }

    void OnEnable() override {
        if (IsTablet()) {
            Place("GameUICanvas/MenuObj/MenuButton", -310, 0);
            Place("GameUICanvas/MenuObj/HintButton", 210, 0);
        } else if (App::onAspect919) {
            Place("GameUICanvas/MenuObj", 0, 468);
            Place("GameUIMoveButtonCanvas/MoveButtonObj", 0, -300);
            Place("GameUIItemCanvas/ItemObj", 0, -428);
            Place("GameUILockImageCanvas/CinemaLockImageObj", 0, 468);
        }
    }
};
DOORS_COMPONENT(GameUIObj);

}  // namespace doors
