/*
 * Defines the five pages of the how-to-play board. The first blinks a picture by a routine, the
 * next three play finger demonstrations, and the last stands still. In a demonstration, Reset sets
 * the opening picture and AddSteps lists the moves, each of which shows or hides parts when it
 * ends, so Reset has to undo all that the steps change.
 */
#include "core/core.h"
#include "engine/canvas/canvas.h"
#include "ui/how_to_play/page.h"

namespace doors {

namespace {

constexpr Vec3 kOverRoom{0, -70, 0}, kOverItem{-16, -275, 0};

}  // namespace

// Looking around: a tap mark blinks.
class HowToPlayPage1 : public HowToPlayPage {
public:
    Ref<Image> m_TapImage;
    PictureRef m_TapSprite, m_TapOffSprite;

    HowToPlayPage1() : HowToPlayPage(1) {}

private:
    void OnEnable() override {
        // This override replaces the base's, so the text layout has to be asked for by name.
        HowToPlayPage::OnEnable();
        RunAmbient(Blink());
    }

    Routine Blink() {
        // The loop has no end of its own. It begins with the unlit picture and changes every 0.7
        // seconds, so a full blink takes 1.4.
        for (bool lit = false;; lit = !lit) {
            m_TapImage->picture = lit ? m_TapSprite : m_TapOffSprite;
            co_await Seconds(0.7f);
        }
    }
};
DOORS_COMPONENT(HowToPlayPage1, BASE(HowToPlayPage), FIELDS(m_TapImage, m_TapSprite, m_TapOffSprite));

// Using an item on a door.
class HowToPlayPage2 : public HowToPlayDemonstration {
public:
    NodeRef m_SelectImageObj, m_DoorObj, m_OpenDoorObj;

    HowToPlayPage2() : HowToPlayDemonstration(2) {}

private:
    void Reset() override {
        m_TapImageObj->SetPosition(kOverRoom);
        m_SelectImageObj->Hide();
        m_DoorObj->Show();
        m_OpenDoorObj->Hide();
    }

    void AddSteps() override {
        // One round takes 1 + 1.5 seconds to select the item and 1.5 to open the door; with the
        // two-second pause at the end, that makes 6.
        Add(Finger().MoveTo(kOverItem, 1.5f).Delay(1), m_SelectImageObj);
        Add(Finger().MoveTo(kOverRoom, 1.5f), m_OpenDoorObj, m_DoorObj);
    }
};
DOORS_COMPONENT(HowToPlayPage2, BASE(HowToPlayDemonstration), FIELDS(m_SelectImageObj, m_DoorObj, m_OpenDoorObj));

// Zooming an item.
class HowToPlayPage3 : public HowToPlayDemonstration {
public:
    NodeRef m_SelectImageObj, m_ScaleUpObj;

    HowToPlayPage3() : HowToPlayDemonstration(3) {}

private:
    void Reset() override {
        m_TapImageObj->SetPosition(kOverRoom);
        m_SelectImageObj->Hide();
        m_ScaleUpObj->Hide();
    }

    void AddSteps() override {
        Add(Finger().MoveTo(kOverItem, 1.5f).Delay(1), m_SelectImageObj);
        // The finger is already there, so this move only holds it still for 1.5 seconds before the
        // zoomed item appears, as the result of a second tap.
        Add(Finger().MoveTo(kOverItem, 1.5f), m_ScaleUpObj);
    }
};
DOORS_COMPONENT(HowToPlayPage3, BASE(HowToPlayDemonstration), FIELDS(m_SelectImageObj, m_ScaleUpObj));

// Combining two items.
class HowToPlayPage4 : public HowToPlayDemonstration {
public:
    NodeRef m_SelectImage1Obj, m_SelectImage2Obj, m_ScaleUpObj, m_ScaleUpItemImageObj, m_ScaleUpJoinItemImageObj;

    HowToPlayPage4() : HowToPlayDemonstration(4) {}

private:
    static constexpr Vec3 kOverZoomView{0, -90, 0}, kOverFirstItem{-90, -275, 0};
    static constexpr float kSecondItemX = -26;

    void Reset() override {
        m_TapImageObj->SetPosition(kOverZoomView);
        // The last step swaps the single item's picture for the joined one, so each round hides
        // the joined one here and shows the single one again.
        for (const NodeRef& part : {m_SelectImage1Obj, m_SelectImage2Obj, m_ScaleUpObj, m_ScaleUpJoinItemImageObj})
            part->Hide();
        m_ScaleUpItemImageObj->Show();
    }

    void AddSteps() override {
        Add(Finger().MoveTo(kOverFirstItem, 1.5f).Delay(1), m_SelectImage1Obj);
        Add(Finger().MoveTo(kOverFirstItem, 1), m_ScaleUpObj);
        // Only x changes, from -90 to -26; the finger keeps the height of the first item.
        Add(Finger().MoveTo(Axis::x, kSecondItemX, 1.5f).Delay(0.5f), m_SelectImage2Obj);
        Add(Finger().MoveTo(kOverZoomView, 1.5f).Delay(1), m_ScaleUpJoinItemImageObj, m_ScaleUpItemImageObj);
    }
};
DOORS_COMPONENT(HowToPlayPage4, BASE(HowToPlayDemonstration),
                FIELDS(m_SelectImage1Obj, m_SelectImage2Obj, m_ScaleUpObj, m_ScaleUpItemImageObj,
                       m_ScaleUpJoinItemImageObj));

// Hints and photo notes: a still picture.
class HowToPlayPage5 : public HowToPlayPage {
public:
    // The number still matters on a still page: it picks the fifth text place of the language's
    // row.
    HowToPlayPage5() : HowToPlayPage(5) {}
};
DOORS_COMPONENT(HowToPlayPage5, BASE(HowToPlayPage));

}  // namespace doors
