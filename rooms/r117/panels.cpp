// The shape panel behind the lamp, the Roman-numeral panel and the shuriken board.
#include "core/core.h"
#include "rooms/r117/names.h"
#include "units/kind.h"
#include "units/picture_wheels.h"
#include "units/pieces/button_set.h"
#include "units/press_sequence.h"

namespace doors {

using namespace r117;

// Five shapes. Its clue is the pair of halves, which it uses up whether or not they have been joined.
class R117ShikakePanelZukei5 final : public PictureWheelUnit {
    void FollowUp() override {
        SendUnlockMessage();
        if (Once(kHalvesCombined)) {
            DeleteItem(kPanel);
        } else {
            DeleteItem(kHalfA);
            DeleteItem(kHalfB);
        }
    }
};
DOORS_UNIT(R117ShikakePanelZukei5, PictureWheelUnit,
           kind.Buttons(5).Display("GrpZukei", "Image{0}").Answer("m_Ango").HintList().Key("PanelZukei5"),
           kind.Named({"m_ZukeiSprite"}, &Self::m_ZukeiSprite, Self::PictureSet(4)));

// The nine buttons of the Roman-numeral panel: one piece while the panel is not on screen, nine while it is.
class R117ShikakeRomaSuji : public ButtonSet {};
DOORS_COMPONENT(R117ShikakeRomaSuji, BASE(ButtonSet));

// Four presses of the nine numerals. The crows that told them are used up.
class R117ShikakeRomaSujiScreen final : public PressSequenceUnit {
    void OnCreate() override {
        m_ShikakeRomaSujiObj = RoomObject(kRomaSujiPath);
        m_ShikakeRomaSujiObj->Send("UnDispButtonGrp");
        m_ObjKyotsuPass = fmt::format("{}/", kRomaSujiPath);
        PressSequenceUnit::OnCreate();
    }
    void OnDestroy() override {
        if (m_ShikakeRomaSujiObj && !m_ShikakeRomaSujiObj->IsDestroyed()) m_ShikakeRomaSujiObj->Send("DispButtonGrp");
    }

    NodeRef m_ShikakeRomaSujiObj;
};
DOORS_UNIT(R117ShikakeRomaSujiScreen, PressSequenceUnit,
           kind.Buttons(9).PathList().Answer("m_Kaito", 4).HintList(1).Pulse(),
           kind.Set(&Self::m_OnDeleteItem, true).Set(&Self::m_DeleteItemNo, {kCrow1, kCrow2, kCrow3}));

// Four slots for shuriken. Each tap with one selected fills the next slot, and the fourth opens the slide.
class R117ShikakeShuriken : public Component {
public:
    using onSetShurikenComplete = std::function<void(bool)>;

    std::vector<NodeRef> m_SetItemShurikenObj = std::vector<NodeRef>(4);
    std::vector<int> shurikenEventNo{kShurikenSlot1, kShurikenSlot2, kShurikenSlot3, kShurikenSlot4};
    NodeRef m_SlideObj;

    static constexpr float kSlideOpenY = 1.74f;

    void InitProc() {
        for (size_t i = 0; i < m_SetItemShurikenObj.size(); ++i)
            m_SetItemShurikenObj[i]->SetActive(Once(shurikenEventNo.at(i)));
        ShowKinds();
        Vec3 at = m_SlidePosBK;
        if (Once(kShurikenAllSet)) at.y = kSlideOpenY;
        m_SlideObj->SetPosition(at);
    }
    void SetShuriken(const onSetShurikenComplete& done) {
        auto slot = std::ranges::find_if(shurikenEventNo, Until);
        if (slot != shurikenEventNo.end()) {
            PlaySound("PlaySetItemSound");
            SaveEvent(*slot);
            m_SetItemShurikenObj.at(slot - shurikenEventNo.begin())->Show();
            ShowKinds();
        }
        const bool all = AreAllEventsSet(shurikenEventNo);
        if (all) SaveEvent(kShurikenAllSet);
        done(all);
    }
    void OpenSlide() {
        PlaySound("PlayOpenShoruiCaseSound");
        Animate(m_SlideObj).MoveTo(Axis::y, kSlideOpenY, kOpenTime).Then(this, [] { GoToScreen(kSlideOpenScreen); });
    }

private:
    static constexpr std::array kShuriken{kShuriken1, kShuriken2, kShuriken3, kShuriken4};

    void OnCreate() override { m_SlidePosBK = m_SlideObj->Position(); }
    // The slots fill in turn, and the save keeps only how many are full: the shuriken used up, in their own order,
    // are those on the board, and each full slot shows the look of one of them.
    void ShowKinds() {
        std::vector<int> placed;
        for (int shuriken : kShuriken)
            if (IsItemTaken(shuriken) && !IsItemHeld(shuriken)) placed.push_back(shuriken);
        for (size_t slot = 0; slot < m_SetItemShurikenObj.size(); ++slot) {
            const int shown = slot < placed.size() ? placed[slot] : kShuriken[slot];
            for (int shuriken : kShuriken)
                if (NodeRef look =
                        m_SetItemShurikenObj[slot]->TryFind(fmt::format("Kind{}", shuriken - kShuriken1 + 1)))
                    look->SetActive(shuriken == shown);
        }
    }

    Vec3 m_SlidePosBK{0};
};
DOORS_COMPONENT(R117ShikakeShuriken, FIELDS(m_SetItemShurikenObj, m_SlideObj), OPERATIONS(InitProc, OpenSlide));

// The board's screen. A tap with no shuriken selected is let pass.
class R117ShikakeShurikenScreen : public Component {
public:
    std::vector<int> itemNo{kShuriken1, kShuriken2, kShuriken3, kShuriken4};

    void MoveEnd() { DispLockImage(true); }
    void OnShurikenButton() {
        if (std::exchange(m_OnButton, true)) return;
        auto selected = std::ranges::find_if(itemNo, IsItemSelected);
        // The board asks for a shuriken, as every place that wants an item does.
        if (selected == itemNo.end()) {
            PlaySound("PlayLockKeySound");
            m_OnButton = false;
            return;
        }
        DeleteItem(*selected);
        m_ShikakeShuriken->SetShuriken([this](bool all) {
            if (!all) {
                m_OnButton = false;
                return;
            }
            UnlockLockImage();
            UnDispMoveButton();
            GoToScreenAfter(*this, kShurikenSetScreen, 1);
        });
    }

private:
    void OnCreate() override { m_ShikakeShuriken = RoomObject(kShurikenPath)->Get<R117ShikakeShuriken>(); }

    Ref<R117ShikakeShuriken> m_ShikakeShuriken;
    bool m_OnButton = false;
};
DOORS_COMPONENT(R117ShikakeShurikenScreen, OPERATIONS(MoveEnd, OnShurikenButton));

}  // namespace doors
