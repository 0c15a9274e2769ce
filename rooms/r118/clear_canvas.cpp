/*
 * Places the picture of the clear screen: ByShape picks one of four pairs of size and position for
 * the shape of the screen, and the single size, such as 1600 on a tablet, serves as both width and
 * height.
 */
#include "ui/clear/clear_canvas.h"

#include "core/common/screen_shape.h"

namespace doors {

// A square picture, placed for the shape of the screen.
class R118ClearCanvas : public ClearCanvas {
    void SetPosClearImage() override {
        struct Place {
            float size;
            Vec3 at;
        };
        const Place place = ByShape<Place>({.tablet = Place{1600, {-265, 16, 0}},
                                            .on919 = Place{2000, {-332, 28, 0}},
                                            .on12 = Place{1800, {-281, 11, 0}},
                                            .other = {1600, {-259, 3, 0}}});
        m_ClearImageObj->size = Vec2(place.size);
        m_ClearImageObj->SetPosition(place.at);
    }
};
DOORS_COMPONENT(R118ClearCanvas, BASE(ClearCanvas));

}  // namespace doors
