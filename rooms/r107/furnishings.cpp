// The study's furnishings that move: the curtain, the cushions, the swinging bookshelf and the notebook.
#include "core/core.h"
#include "rooms/r107/names.h"

namespace doors {

using namespace r107;

class R107ShikakeCurtain : public Component {
public:
    Slide m_CurtainLObj, m_CurtainRObj;
    SoundRef m_OpenCurtainSound;

    void OpenCurtain() {
        // Saved before the slide starts, so a room built again in the middle of it poses the
        // curtains open.
        SaveEvent(kCurtainOpen);
        PlayOwnSound(Get<AudioSource>(), m_OpenCurtainSound);
        m_CurtainLObj.Open(1);
        m_CurtainRObj.Open(1);
    }

private:
    void OnCreate() override {
        m_CurtainLObj.SetOpen(Once(kCurtainOpen));
        m_CurtainRObj.SetOpen(Once(kCurtainOpen));
    }
};
DOORS_COMPONENT(R107ShikakeCurtain, FIELDS(m_CurtainLObj, m_CurtainRObj, m_OpenCurtainSound), OPERATIONS(OpenCurtain));

// Two cushions, lifted one after the other; they drop back when the player leaves them.
class R107ShikakeCusion : public Component {
public:
    // Runs index for index with m_LiftY and m_CusionPosBK. Lift and the hint methods use 0 and 1
    // unchecked, so there must be two cushions and two heights.
    std::vector<NodeRef> m_CusionObj;
    // How high each is lifted, in its parent's space.
    std::vector<float> m_LiftY{0, 0};

    void MotiageruCusion1() { Lift(0); }
    void MotiageruCusion2() { Lift(1); }
    void ModosuCusion() {
        for (size_t i = 0; i < m_CusionObj.size(); ++i) m_CusionObj[i]->SetPosition(m_CusionPosBK[i]);
    }
    // The hint methods work in this order: back up, lift cushion 1, lift cushion 2, restore. If
    // the player has lifted just the first, the backup holds {lifted, resting}, and
    // ModosuCusionForHint brings back that pair whatever the hint has shown.
    void BackUpPosCusionForHint() {
        // Without the clear, a second hint would append behind the first one's positions, and the
        // restore would read the old ones.
        m_CusionPosBKForHint.clear();
        for (NodeRef cushion : m_CusionObj) m_CusionPosBKForHint.push_back(cushion->Position());
        ModosuCusion();
    }
    void MotiageruCusion1ForHint() {
        ModosuCusion();
        m_CusionObj[0]->SetPosition(Axis::y, m_LiftY[0]);
    }
    // Unlike the step for cushion 1, this puts nothing down first, so cushion 1 stays up beside
    // it.
    void MotiageruCusion2ForHint() { m_CusionObj[1]->SetPosition(Axis::y, m_LiftY[1]); }
    void ModosuCusionForHint() {
        // The second bound covers a restore with no backup before it: the list is empty and
        // nothing moves.
        for (size_t i = 0; i < m_CusionObj.size() && i < m_CusionPosBKForHint.size(); ++i)
            m_CusionObj[i]->SetPosition(m_CusionPosBKForHint[i]);
    }

private:
    void OnCreate() override {
        for (NodeRef cushion : m_CusionObj) m_CusionPosBK.push_back(cushion->Position());
    }
    void Lift(size_t i) {
        PlaySound("PlayButtonTapSound");
        Animate(m_CusionObj[i]).MoveTo(Axis::y, m_LiftY[i], 0.3f);
    }

    std::vector<Vec3> m_CusionPosBK, m_CusionPosBKForHint;
};
DOORS_COMPONENT(R107ShikakeCusion, FIELDS(m_CusionObj, m_LiftY),
                OPERATIONS(MotiageruCusion1, MotiageruCusion2, ModosuCusion, BackUpPosCusionForHint,
                           MotiageruCusion1ForHint, MotiageruCusion2ForHint, ModosuCusionForHint));

// The cushions' screen: the first tap lifts one, the second the other, and then what lay under them can be taken.
class R107ShikakeCusionScreen : public Component {
public:
    NodeRef m_CusionButtonObj, m_GetItemButtonObj;

    void OnCusionButton() {
        if (!m_OnCussion1) {
            m_OnCussion1 = true;
            Cushions()->Send("MotiageruCusion1");
        } else if (!m_OnCussion2) {
            m_OnCussion2 = true;
            Cushions()->Send("MotiageruCusion2");
            m_CusionButtonObj->Hide();
            if (m_GetItemButtonObj) m_GetItemButtonObj->Show();
        }
    }

private:
    static NodeRef Cushions() { return RoomObject(kCusionPath); }
    void Start() override {
        m_CusionButtonObj->Show();
        if (m_GetItemButtonObj) m_GetItemButtonObj->Hide();
    }
    // The lookups allow for a room that is already gone when the screen is destroyed; then there
    // is nothing to put down.
    void OnDestroy() override {
        NodeRef room = TryFindTagged(tag::kRoomController);
        if (NodeRef cushions = room ? room->TryFind(kCusionPath) : NodeRef()) cushions->Send("ModosuCusion");
    }

    // These are not saved: a new screen counts from the first tap again, which fits the cushions
    // that OnDestroy dropped back.
    bool m_OnCussion1 = false, m_OnCussion2 = false;
};
DOORS_COMPONENT(R107ShikakeCusionScreen, FIELDS(m_CusionButtonObj, m_GetItemButtonObj), OPERATIONS(OnCusionButton));

// The bookshelf: the book slides into its gap, and then the shelf swings open on the hidden room.
class R107ShikakeHondana : public Component {
public:
    Hinge m_HondanaObj;
    NodeRef m_SetItemBookObj;
    Vec3 m_BookStart{0};
    float m_BookInX = 0;
    SoundRef m_OpenHondanaSound;

    void UnlockHondana() {
        m_SetItemBookObj->SetPosition(m_BookStart);
        m_SetItemBookObj->Show();
        // The slide begins after 0.3 s and takes 1.5 s, then the lock sounds, and the screen
        // changes 0.6 s later, 2.4 s in all. The shelf stays shut until OpenHondana is sent.
        Animate(m_SetItemBookObj).MoveTo(Axis::x, m_BookInX, 1.5f).Delay(0.3f).Then(this, [this] {
            PlaySound("PlayUnlockKeySound");
            After(0.6f, [] { GoToScreen(kBookInScreen); });
        });
    }
    void OpenHondana() {
        PlayOwnSound(Get<AudioSource>(), m_OpenHondanaSound);
        m_HondanaObj.Open(1.5f).Then(this, [] { GoToScreen(kOpenScreen); });
    }

private:
    static constexpr int kBookInScreen = 716, kOpenScreen = 700;

    void OnCreate() override {
        m_HondanaObj.SetOpen(Once(kShelfOpen));
        m_SetItemBookObj->SetActive(Once(kShelfOpen));
        // The slide moves x alone, so the posed book takes y and z from m_BookStart: a start of
        // {2, 1, 0} with m_BookInX 3 gives {3, 1, 0}.
        if (Once(kShelfOpen)) m_SetItemBookObj->SetPosition(Vec3(m_BookInX, m_BookStart.y, m_BookStart.z));
    }
};
DOORS_COMPONENT(R107ShikakeHondana, FIELDS(m_HondanaObj, m_SetItemBookObj, m_BookStart, m_BookInX, m_OpenHondanaSound),
                OPERATIONS(UnlockHondana, OpenHondana));

// The notebook on the loft's shelf: taken in hand, read, and completed with its loose page.
class R107ShikakeNoteBook : public Component {
public:
    NodeRef m_HondanaButtonObj, m_NoteBookButtonObj, m_NoteBookImageObj, m_PageBookImageObj;

    void OnHondanaButton() {
        SendTo(tag::kRoomController, "DispNoteBook");
        PlaySound("PlayTakeBookSound");
        m_HondanaButtonObj->Hide();
        m_NoteBookButtonObj->Show();
    }
    // The order of the cases matters: the first tap opens the notebook even with the loose page
    // selected, so setting the page takes a second tap. While the page is neither selected nor
    // set, the picture gets OnRattle; once it is set, a tap only sounds.
    void OnNoteBookButton() {
        if (!m_NoteBookImageObj->IsActiveSelf()) {
            SaveEvent(kNotebookRead);
            m_NoteBookImageObj->Show();
            m_PageBookImageObj->SetActive(Once(kPageSet));
            PlaySound("PlayBookTurnPageSound");
            SendTo(tag::kRoomController, "UnDispNoteBook");
        } else if (IsItemSelected(kLoosePage)) {
            SaveEvent(kPageSet);
            DeleteItem(kLoosePage);
            PlaySound("PlayOpenMemoSound");
            m_PageBookImageObj->Show();
        } else if (Until(kPageSet)) {
            m_NoteBookImageObj->SendOptional("OnRattle");
        } else {
            PlaySound("PlayBookTurnPageSound");
        }
    }

private:
    void Start() override {
        m_HondanaButtonObj->Show();
        for (NodeRef hidden : {m_NoteBookButtonObj, m_NoteBookImageObj, m_PageBookImageObj}) hidden->Hide();
    }
    void OnDestroy() override {
        // Covers leaving after the notebook was taken in hand but before it was opened, when it
        // would otherwise stay on view.
        if (NodeRef room = TryFindTagged(tag::kRoomController)) room->Send("UnDispNoteBook");
    }
};
DOORS_COMPONENT(R107ShikakeNoteBook,
                FIELDS(m_HondanaButtonObj, m_NoteBookButtonObj, m_NoteBookImageObj, m_PageBookImageObj),
                OPERATIONS(OnHondanaButton, OnNoteBookButton));

}  // namespace doors
