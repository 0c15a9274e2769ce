// The room's smaller pieces: the nine-tile picture, the curtain, the wall shelf, the computer, the book and two
// screens that look at the flags.
#include "core/core.h"
#include "engine/audio_source.h"
#include "rooms/r115/names.h"
#include "units/dials.h"
#include "units/kind.h"

namespace doors {

using namespace r115;

// Nine tiles, each turned by quarter turns. Tile 7 is missing until the picture part is put in.
class R115ShikakePicture : public Component {
public:
    static constexpr int kTiles = 9, kMissingTile = 7;
    static constexpr std::array<int, kTiles> CONST_INIT_PASS{1, 3, 2, 2, 3, 1, 1, 0, 3};
    static constexpr std::array<float, 4> CONST_PICTURE_ANGLE{0, 90, 180, 270};
    static constexpr float CONST_KAIJO_GAKU_POSY = 5.4f, kRaiseTime = 1.2f;

    std::array<NodeRef, kTiles> m_PictureObj;
    NodeRef m_GakuObj, m_EmptyPlaceObj;

    void InitProc() {
        m_PictureObj[kMissingTile]->SetActive(Once(kPicturePartPlaced));
        m_EmptyPlaceObj->SetActive(Until(kPicturePartPlaced));
        if (Once(kPictureSolved)) {
            for (NodeRef tile : m_PictureObj) tile->SetEuler(Vec3(0));
            Vec3 at = m_GakuObj->Position();
            m_GakuObj->SetPosition({at.x, CONST_KAIJO_GAKU_POSY, at.z});
            return;
        }
        m_PicturePass = CONST_INIT_PASS;
        ModosuPictureForHint();
    }
    // With the picture part selected, any tile puts it in; otherwise the tile turns. True if that solves it.
    bool TapPicture(int tile) {
        if (!IsItemSelected(kPicturePart)) return TurnPicture(tile);
        SaveEvent(kPicturePartPlaced);
        DeleteItem(kPicturePart);
        PlaySound("PlaySetItemSound");
        m_PictureObj[kMissingTile]->Show();
        m_EmptyPlaceObj->Hide();
        return CheckKaijo();
    }
    std::vector<int> Entry() const { return {m_PicturePass.begin(), m_PicturePass.end()}; }

    void MoveUpPictureGaku() {
        PlaySound("PlayOpenShojiSound");
        Animate(m_GakuObj).MoveTo(Axis::y, CONST_KAIJO_GAKU_POSY, kRaiseTime).Then(this, [] {
            GoToScreen(kPictureRaisedScreen);
        });
    }
    void SetSeikaiPictureForHint() {
        for (NodeRef tile : m_PictureObj) tile->SetEuler(Vec3(0));
    }
    void ModosuPictureForHint() {
        for (int tile = 0; tile < kTiles; ++tile)
            m_PictureObj[tile]->SetEuler({0, 0, CONST_PICTURE_ANGLE[m_PicturePass[tile]]});
    }

private:
    bool TurnPicture(int tile) {
        // The empty place says so, and its edge swells, so that it is seen to want its part.
        if (tile == kMissingTile && Until(kPicturePartPlaced)) {
            PlaySound("PlayLockKeySound");
            if (!m_Start.IsPlaying()) m_Start = Animate(m_EmptyPlaceObj).PunchScale(Vec3(0.25f), 0.5f, 4);
            return false;
        }
        m_PicturePass[tile] = (m_PicturePass[tile] + 1) % 4;
        PlaySound("PlaySetItemSound");
        m_PictureObj[tile]->SetEuler({0, 0, CONST_PICTURE_ANGLE[m_PicturePass[tile]]});
        return CheckKaijo();
    }
    bool CheckKaijo() const {
        return Once(kPicturePartPlaced) && std::ranges::all_of(m_PicturePass, [](int turn) { return turn == 0; });
    }

    std::array<int, kTiles> m_PicturePass = CONST_INIT_PASS;
    Tween m_Start;
};
DOORS_COMPONENT(R115ShikakePicture, FIELDS(m_PictureObj, m_GakuObj, m_EmptyPlaceObj),
                OPERATIONS(InitProc, MoveUpPictureGaku, SetSeikaiPictureForHint, ModosuPictureForHint));

class R115ShikakePictureScreen : public UnitShikake {
public:
    std::vector<int> Entry() const override { return m_ShikakePicture->Entry(); }

private:
    void SetUp() override { m_ShikakePicture = ShikakeObject(kPicturePath)->Get<R115ShikakePicture>(); }
    void PlayTapSound() override {}
    void OnPress(int tile) override {
        if (m_ShikakePicture->TapPicture(tile)) Unlock();
    }

    Ref<R115ShikakePicture> m_ShikakePicture;
};
DOORS_UNIT(R115ShikakePictureScreen, UnitShikake, kind.Buttons(9));

// The six wheels on the low shelf's upper drawer. A wheel's pointer is read along its whole bar, so each wheel
// takes its position and the one half a turn away.
class R115ShikakeDial6Screen : public DialUnit {
public:
    static constexpr int kHalfTurn = 4;

    // Whether the positions open it, read as the wheels show them.
    static bool Opens(const std::vector<int>& positions, const std::vector<int>& answer) {
        if (positions.size() != answer.size()) return false;
        for (size_t wheel = 0; wheel < positions.size(); ++wheel) {
            int wanted = answer[wheel] % kHalfTurn;
            if (positions[wheel] != wanted && positions[wheel] != wanted + kHalfTurn) return false;
        }
        return true;
    }

private:
    bool CheckAngo() const override { return Opens(m_Input, m_Kaito); }
};
DOORS_UNIT(R115ShikakeDial6Screen, DialUnit,
           kind.Buttons(6).Tag("m_Tag").Paths("m_Dial{}Pass").Answer("m_Ango").HintList(1).Key("Dial6"));

// Plays a clip of its own, at the player's volume.
class R115OwnSound : public Component {
protected:
    void PlayClip(const SoundRef& clip) {
        if (!m_AudioSource) m_AudioSource = GetNode().Get<AudioSource>();
        PlayOwnSound(m_AudioSource, clip);
    }

private:
    Ref<AudioSource> m_AudioSource;
};

// Three ribbons tie the curtains; once they are cut, the curtains draw apart.
class R115ShikakeCurtain : public R115OwnSound {
public:
    static constexpr float kOpenTime = 1.2f, kFallTime = 0.6f, kSnipTime = 0.35f;
    // Where the scissors stand against a ribbon: their blades over its knot, in front of it.
    static constexpr Vec3 kAtTheBow{0.09f, 0, -0.04f};

    NodeRef m_CurtainLObj, m_CurtainRObj;
    Pose m_CurtainLOpen, m_CurtainROpen;
    std::array<NodeRef, 3> m_RibbonObj;
    NodeRef m_ScissorsObj;
    static constexpr std::array kMoonPlaced{kRedMoonPlaced, kGreenMoonPlaced, kBlueMoonPlaced};
    // The cradles' marks behind the curtain, which the second camera would draw through it.
    std::array<NodeRef, 3> m_CradleMarkObj;
    SoundRef m_CutSound, m_OpenCurtainSound;

    void InitProc() {
        for (NodeRef ribbon : m_RibbonObj) ribbon->SetActive(Until(kRibbonsCut));
        for (size_t i = 0; i < m_CradleMarkObj.size(); ++i)
            m_CradleMarkObj[i]->SetActive(Once(kCurtainOpen) && Until(kMoonPlaced[i]));
        if (Once(kCurtainOpen)) {
            m_CurtainLOpen.ApplyTo(m_CurtainLObj);
            m_CurtainROpen.ApplyTo(m_CurtainRObj);
        }
    }
    void CutRibbon() { Run(Cut()); }
    void OpenCurtain() {
        SaveEvent(kCurtainOpen);
        PlayClip(m_OpenCurtainSound);
        for (size_t i = 0; i < m_CradleMarkObj.size(); ++i) m_CradleMarkObj[i]->SetActive(Until(kMoonPlaced[i]));
        Animate(m_CurtainLObj).ScaleTo(*m_CurtainLOpen.scale, kOpenTime);
        Animate(m_CurtainLObj).MoveTo(*m_CurtainLOpen.position, kOpenTime);
        Animate(m_CurtainRObj).ScaleTo(*m_CurtainROpen.scale, kOpenTime);
        Animate(m_CurtainRObj).MoveTo(*m_CurtainROpen.position, kOpenTime);
    }

private:
    Routine Cut() {
        StartCinema();
        co_await Seconds(0.3f);
        // The scissors snip at each bow, and the cut ribbon falls away.
        m_ScissorsObj->Show();
        for (NodeRef ribbon : m_RibbonObj) {
            m_ScissorsObj->SetPosition(ribbon->Position() + kAtTheBow);
            Animate(m_ScissorsObj).PunchRotation({0, 0, 30}, kSnipTime, 2);
            co_await Seconds(kSnipTime);
            PlayClip(m_CutSound);
            Animate(ribbon).MoveBy({0, -0.3f, 0}, kFallTime);
            Animate(ribbon).ScaleTo(0.f, kFallTime);
            co_await Seconds(kFallTime);
            ribbon->Hide();
            co_await Seconds(0.2f);
        }
        m_ScissorsObj->Hide();
        co_await Seconds(0.2f);
        GoToScreen(kCurtainCutScreen);
    }
};
DOORS_COMPONENT(R115ShikakeCurtain,
                FIELDS(m_CurtainLObj, m_CurtainRObj, m_CurtainLOpen, m_CurtainROpen, m_RibbonObj, m_ScissorsObj,
                       m_CradleMarkObj, m_CutSound, m_OpenCurtainSound),
                OPERATIONS(InitProc, CutRibbon, OpenCurtain));

// The three doors of the wall shelf, which the Roman numerals open.
class R115ShikakeWallTanaHiraki : public R115OwnSound {
public:
    static constexpr float kOpenTime = 0.8f;
    static constexpr Vec3 kOpen{0, -95, 0};

    std::array<NodeRef, 3> m_HirakiObj;
    SoundRef m_OpenSound;

    void InitProc() {
        for (size_t door = 0; door < m_HirakiObj.size(); ++door)
            m_HirakiObj[door]->SetEuler(Once(kNumeralsSolved) ? kOpen : Vec3(0));
    }
    void OpenWallTanaHiraki() {
        PlayClip(m_OpenSound);
        Animate(m_HirakiObj[1]).TurnTo(kOpen, kOpenTime);
        Animate(m_HirakiObj[2]).TurnTo(kOpen, kOpenTime);
        Animate(m_HirakiObj[0]).TurnTo(kOpen, kOpenTime).Then(this, [] { GoToScreen(kWallShelfOpenScreen); });
    }
};
DOORS_COMPONENT(R115ShikakeWallTanaHiraki, FIELDS(m_HirakiObj, m_OpenSound), OPERATIONS(InitProc, OpenWallTanaHiraki));

// The computer asks for a password, and once it has it, shows what it kept.
class R115ShikakePcScreen : public R115OwnSound {
public:
    NodeRef m_PasswordObj, m_HintScreenObj;
    SoundRef m_ScreenSound;

    void InitProc() {
        m_PasswordObj->SetActive(Until(kPasswordSolved));
        m_HintScreenObj->SetActive(Once(kPasswordSolved));
    }
    // The password is in: the memo that gave it has done its work.
    void DispHintScreen() {
        DeleteItem(kMemoUnfoldedItem);
        PlayClip(m_ScreenSound);
        m_PasswordObj->Hide();
        m_HintScreenObj->Show();
    }
};
DOORS_COMPONENT(R115ShikakePcScreen, FIELDS(m_PasswordObj, m_HintScreenObj, m_ScreenSound),
                OPERATIONS(InitProc, DispHintScreen));

// The book on the shelf lies open while the player reads it, and shut on every entry.
class R115ShikakeHintBook : public Component {
public:
    NodeRef m_OpenBookObj, m_ClosedBookObj;

    void InitProc() { UnDispOpenBook(); }
    void UnDispOpenBook() {
        m_OnOpen = false;
        Show(false);
    }
    void DispOpenBook() {
        SaveEvent(kBookOpened);
        m_OnOpen = true;
        PlaySound("PlayBookTurnPageSound");
        Show(true);
    }
    void DispBookForHint() { Show(true); }
    void UnDispBookForHint() { Show(false); }
    void EndHint() { Show(m_OnOpen); }

private:
    void Show(bool open) {
        m_OpenBookObj->SetActive(open);
        m_ClosedBookObj->SetActive(!open);
    }

    bool m_OnOpen = false;
};
DOORS_COMPONENT(R115ShikakeHintBook, FIELDS(m_OpenBookObj, m_ClosedBookObj),
                OPERATIONS(InitProc, UnDispOpenBook, DispOpenBook, DispBookForHint, UnDispBookForHint, EndHint));

// The picture, seen once it is whole, shows the digits of the low drawer.
class R115Screen331 : public Component {
    void Start() override {
        if (Once(kPictureSolved) && Until(kMirrorClueSeen)) SaveEvent(kMirrorClueSeen);
    }
};
DOORS_COMPONENT(R115Screen331);

}  // namespace doors
