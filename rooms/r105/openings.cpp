/*
 * Drives the room's doors and drawers from one table, where each row points at the controller's
 * members for the moving part and its open flag. The rows become named open and close operations,
 * which all pass through Move. InitOpenings sets the flags and shut positions that Move and the
 * slides start from.
 */
#include "rooms/r105/openings.h"

#include "rooms/r105/controller.h"

namespace doors::r105 {

namespace {

using Room = Room105Controller;

// A door or drawer that the player opens by coming to it. Whether it stands open lives in memory only.
struct Opening {
    const char* name;
    // Each row sets either hinge or slide and leaves the other null. Move takes the slide whenever
    // there is no hinge, so a row with neither would break it.
    Hinge Room::*hinge;
    Slide Room::*slide;
    bool Room::*isOpen;
    const char* sound;
};
constexpr Opening kOpenings[] = {
    {"ReizokoTobira", &Room::m_ReizokoTobiraObj, nullptr, &Room::m_OnOpenReizokoTobira, "PlayOpenReizokoSound"},
    {"RackHikidashiUe", nullptr, &Room::m_RackHikidashiUeObj, &Room::m_OnOpenRackHikidashiUe, "PlayOpenHikidashiSound"},
    {"RackHikidashiShita", nullptr, &Room::m_RackHikidashiShitaObj, &Room::m_OnOpenRackHikidashiShita,
     "PlayOpenHikidashiSound"},
    {"ChuboRackHiraki", &Room::m_ChuboRackHirakiObj, nullptr, &Room::m_OnOpenChuboRackHiraki, "PlayOpenReizokoSound"},
    {"MadoCounterHikidashi", nullptr, &Room::m_MadoCounterHikidashiObj, &Room::m_OnOpenMadoCounterHikidashi,
     "PlayOpenHikidashiSound"},
};

void Move(Room& room, const Opening& opening, bool open) {
    // Asking for the state it already has does nothing, so the sound and the movement are not
    // started again.
    if (room.*opening.isOpen == open) return;
    // Changed as the movement starts, not when it ends, so a repeated call during the 0.8 s is
    // ignored too.
    room.*opening.isOpen = open;
    if (open) PlaySound(opening.sound);
    if (opening.hinge) {
        const Hinge& hinge = room.*opening.hinge;
        open ? hinge.Open(kOpenTime) : hinge.Close(kOpenTime);
    } else {
        const Slide& slide = room.*opening.slide;
        open ? slide.Open(kOpenTime) : slide.Close(kOpenTime);
    }
}

}  // namespace

void AddOpeningOperations(ClassBuilder<Room>& builder) {
    for (const Opening& opening : kOpenings) {
        // The lambda keeps a reference to the row, which stays valid because the table lives as
        // long as the program.
        builder.OperationAs(std::string("Open") + opening.name, [&opening](Room& room) { Move(room, opening, true); });
        builder.OperationAs(std::string("Close") + opening.name,
                            [&opening](Room& room) { Move(room, opening, false); });
    }
}

// Each stands shut. A drawer closes again to where it stood when the room was entered.
void Room105Controller::InitOpenings() {
    for (const Opening& opening : kOpenings) {
        this->*opening.isOpen = false;
        if (opening.hinge) (this->*opening.hinge).SetOpen(false);
        if (opening.slide) {
            Slide& slide = this->*opening.slide;
            // Reads the coordinate along the slide's own axis, so the drawer must be standing shut
            // when this runs.
            slide.shut = slide.node->Position()[int(slide.axis)];
        }
    }
}

}  // namespace doors::r105
