// The hint and answer pages that pose the room: the book at a page, the planter and the inner lid lifted, the box's
// and the shelf's buttons lit, and the switches, tiles, rings, sliders and chips in their solved poses. What they
// borrow is put back as it was when the board closes; the book goes back to where the player left it.
#include "ui/hints/pages.h"
#include "rooms/r121/names.h"

namespace doors {

using namespace r121;

namespace {

// The book's four poses for pages.
enum class BookPose { shelf, cover, page1 };

void PoseBook(BookPose pose) {
    constexpr std::string_view kMessages[] = {"OkuBookForHint", "DispPage1ForHint", "DispPage2ForHint"};
    RoomObject(kBookPath)->Send(kMessages[int(pose)]);
}
void PutBackBook() { RoomObject(kBookPath)->Send("ModosuBookForHint"); }

constexpr Color kBoxOff = Color::Bytes(255, 255, 255), kBoxOnLeft = Color::Bytes(109, 86, 188),
                kBoxOnRight = Color::Bytes(141, 210, 231);
constexpr Color kShelfOff = Color::Bytes(128, 128, 128), kShelfOn = Color::Bytes(255, 255, 255);

}  // namespace

// A hint page set that shows the book at the pages given, by page index.
template <class Base>
class BookPages : public Base {
protected:
    explicit BookPages(std::initializer_list<std::pair<int, BookPose>> pages, bool shelfFirst = false)
        : m_Pages(pages), m_ShelfFirst(shelfFirst) {}

    void BackUpGameObjectState() override {
        Base::BackUpGameObjectState();
        if (m_ShelfFirst) PoseBook(BookPose::shelf);
    }
    void SetObjectState() override {
        for (auto [page, pose] : m_Pages)
            if (page == this->m_PageNo) PoseBook(pose);
    }
    void RestoreGameObject() override {
        Base::RestoreGameObject();
        PutBackBook();
    }

private:
    std::vector<std::pair<int, BookPose>> m_Pages;
    bool m_ShelfFirst;
};

class R121Hint8 : public BookPages<HintBase> {
public:
    R121Hint8() : BookPages({{0, BookPose::shelf}, {2, BookPose::shelf}, {3, BookPose::cover}, {4, BookPose::page1}}) {}
};
class R121Hint9 : public BookPages<HintBase> {
public:
    R121Hint9() : BookPages({{2, BookPose::cover}, {3, BookPose::page1}}) {}
};
class R121Hint13 : public BookPages<HintBase> {
public:
    R121Hint13() : BookPages({}, true) {}
};
class R121Hint48 : public BookPages<HintBase> {
public:
    R121Hint48() : BookPages({{4, BookPose::page1}}) {}
};
class R121Answer9 : public BookPages<AnswerBase> {
public:
    R121Answer9() : BookPages({{0, BookPose::cover}, {1, BookPose::page1}}) {}
};
DOORS_COMPONENT(R121Hint8, BASE(HintBase));
DOORS_COMPONENT(R121Hint9, BASE(HintBase));
DOORS_COMPONENT(R121Hint13, BASE(HintBase));
DOORS_COMPONENT(R121Hint48, BASE(HintBase));
DOORS_COMPONENT(R121Answer9, BASE(AnswerBase));

// Lifts a thing on some pages and sets it down on others.
class LiftPages : public HintBase {
protected:
    LiftPages(std::string_view path, Vec3 down, Vec3 up, std::vector<int> downPages, int upPage)
        : m_Path(path), m_Down(down), m_Up(up), m_DownPages(std::move(downPages)), m_UpPage(upPage) {}

    void BackUpGameObjectState() override { m_Thing = Borrow(m_Path); }
    void SetObjectState() override {
        if (std::ranges::find(m_DownPages, m_PageNo) != m_DownPages.end()) m_Thing->SetPosition(m_Down);
        if (m_PageNo == m_UpPage) m_Thing->SetPosition(m_Up);
    }

private:
    std::string_view m_Path;
    Vec3 m_Down, m_Up;
    std::vector<int> m_DownPages;
    int m_UpPage;
    NodeRef m_Thing;
};

class R121Hint3 : public LiftPages {
public:
    R121Hint3() : LiftPages(kPlanterPath, {8.0f, 1.262946f, -2.4f}, {8.0f, 1.535f, -2.4f}, {0, 2}, 3) {}
};
class R121Hint24 : public LiftPages {
public:
    R121Hint24()
        : LiftPages(kUchiFutaPath, {-22.2854f, 1.828974f, -4.745867f}, {-22.2854f, 1.9972f, -4.745867f}, {0, 3}, 4) {}
};
DOORS_COMPONENT(R121Hint3, BASE(HintBase));
DOORS_COMPONENT(R121Hint24, BASE(HintBase));

class R121Hint17 : public HintBase {
public:
    NodeRef m_CircleBGObj;

private:
    void SetObjectState() override {
        if (m_PageNo == 0 || m_PageNo == 3) m_CircleBGObj->Hide();
        if (m_PageNo == 4) m_CircleBGObj->Show();
    }
};
DOORS_COMPONENT(R121Hint17, BASE(HintBase), FIELDS(m_CircleBGObj));

// The gauges of all four valves, which the room shows only in a valve's own view, stand on every page of the digit
// lock's hint and answer, with their needles where the valves left them.
template <class Base>
class GaugePages : public Base {
protected:
    void BackUpGameObjectState() override {
        Base::BackUpGameObjectState();
        RoomObject(kBarubuPath)->Send("StartHintMeterHariAll");
    }
    void RestoreGameObject() override {
        Base::RestoreGameObject();
        RoomObject(kBarubuPath)->Send("EndHintMeterHariAll");
    }
};
class R121Hint32 : public GaugePages<HintBase> {};
class R121Answer32 : public GaugePages<AnswerBase> {};
DOORS_COMPONENT(R121Hint32, BASE(HintBase));
DOORS_COMPONENT(R121Answer32, BASE(AnswerBase));

// An answer that shows a whole solution from its first page: each part turned or moved to its place.
class SolvedPoseAnswer : public AnswerBase {
public:
    struct Part {
        std::string path;
        Pose pose;
    };

protected:
    explicit SolvedPoseAnswer(std::vector<Part> parts) : m_Parts(std::move(parts)) {}

    void BackUpGameObjectState() override {
        for (const Part& part : m_Parts) part.pose.ApplyTo(Borrow(part.path));
    }

private:
    std::vector<Part> m_Parts;
};

static std::vector<SolvedPoseAnswer::Part> Numbered(std::string_view prefix, const std::vector<Pose>& poses) {
    std::vector<SolvedPoseAnswer::Part> parts;
    for (size_t k = 0; k < poses.size(); ++k) parts.push_back({fmt::format("{}{}", prefix, k + 1), poses[k]});
    return parts;
}

// The tiles as the panel turns them: a quarter turn at a tap is -90 about z, which shows clockwise.
static std::vector<Pose> TilesTurned(std::initializer_list<float> z) {
    std::vector<Pose> poses;
    for (float angle : z) poses.push_back(Turned({0, 0, angle}));
    return poses;
}

class R121Answer2 : public SolvedPoseAnswer {
public:
    R121Answer2()
        : SolvedPoseAnswer(Numbered(
              "ShikakeObj/ShikakeSwitch/r121_shikake_switch",
              {Turned({35, 0, 0}), Turned({-35, 0, 0}), Turned({-35, 0, 0}), Turned({35, 0, 0}), Turned({35, 0, 0})})) {
    }
};
class R121Answer26 : public SolvedPoseAnswer {
public:
    R121Answer26()
        : SolvedPoseAnswer(Numbered("ShikakeObj/ShikakeHaisen/r121_shikake_haisen/r121_shikake_haisen",
                                    TilesTurned({-90, 180, -90, -90, 0, -90, -90, -90, 0, 90, -90, 90, 0, 0, 0, 0}))) {}
};
class R121Answer30 : public SolvedPoseAnswer {
public:
    R121Answer30()
        : SolvedPoseAnswer(Numbered("ShikakeObj/ShikakeHaisen/r121_shikake_haisen/r121_shikake_haisen",
                                    TilesTurned({0, 0, 0, -90, -90, 180, 0, 90, -90, 90, -90, 90, -90, -90, 0, -90}))) {
    }
};
class R121Answer38 : public SolvedPoseAnswer {
public:
    R121Answer38()
        : SolvedPoseAnswer(Numbered("ShikakeObj/ShikakeTakasaSlider/r121_shikake_takasa_slider",
                                    {At({-1.277262f, 0.718029f, -4.6717f}), At({-1.441654f, 0.718029f, -4.5029f}),
                                     At({-1.606046f, 0.718029f, -4.4185f}), At({-1.770438f, 0.718029f, -4.5873f}),
                                     At({-1.93483f, 0.718029f, -4.7561f})})) {}
};
DOORS_COMPONENT(R121Answer2, BASE(AnswerBase));
DOORS_COMPONENT(R121Answer26, BASE(AnswerBase));
DOORS_COMPONENT(R121Answer30, BASE(AnswerBase));
DOORS_COMPONENT(R121Answer38, BASE(AnswerBase));

// The four rings of the flask, turned one by one from zero.
class R121Answer44 : public AnswerBase {
    void BackUpGameObjectState() override {
        m_DialObj = BorrowNumbered("ShikakeObj/ShikakeCircle/r121_shikake_circle", 4);
        for (NodeRef ring : m_DialObj) ring->SetEuler(Vec3(0));
    }
    void SetObjectState() override {
        constexpr float kTurns[] = {-180, -45, 90, 90};
        if (m_PageNo % 2 == 0 || m_PageNo > 7) return;
        const int turned = (m_PageNo + 1) / 2;
        for (int ring = 0; ring < 4; ++ring) m_DialObj[ring]->SetEuler({0, ring < turned ? kTurns[ring] : 0, 0});
    }

    std::vector<NodeRef> m_DialObj;
};
DOORS_COMPONENT(R121Answer44, BASE(AnswerBase));

// The book's first page, then the chips set into their slots one more a page.
class R121Answer48 : public AnswerBase {
    void BackUpGameObjectState() override {
        constexpr Vec3 kSlots[] = {{0.5291815f, 1.08118f, -10.8138f},
                                   {0.356424f, 1.08118f, -10.8138f},
                                   {0.183667f, 1.08118f, -10.8138f},
                                   {0.010723f, 1.08118f, -10.8138f}};
        m_ChipObj = BorrowNumbered("ShikakeObj/ShikakeChip/r121_set_item_chip", 4);
        for (size_t k = 0; k < 4; ++k) m_ChipObj[k]->SetPosition(kSlots[k]);
    }
    void SetObjectState() override {
        if (m_PageNo == 0) PoseBook(BookPose::page1);
        if (m_PageNo >= 1 && m_PageNo <= 5)
            for (int k = 0; k < 4; ++k) m_ChipObj[k]->SetActive(k < m_PageNo - 1);
    }
    void RestoreGameObject() override {
        AnswerBase::RestoreGameObject();
        PutBackBook();
    }

    std::vector<NodeRef> m_ChipObj;
};
DOORS_COMPONENT(R121Answer48, BASE(AnswerBase));

// The twenty buttons of the box, lit left half first, then right, with the book back on its shelf.
class R121Answer13 : public AnswerBase {
    void BackUpGameObjectState() override {
        PoseBook(BookPose::shelf);
        Borrow("ShikakeObj/ShikakeHako/r121_shikake_hako_futa/r121_shikake_hako_buttonGrp")->Hide();
        Borrow("ShikakeObj/ShikakeHako/r121_shikake_hako_button")->Show();
        m_ButtonObj = BorrowNumbered("ShikakeObj/ShikakeHako/r121_shikake_hako_button/r121_shikake_hako_button", 20);
        for (NodeRef button : m_ButtonObj) Paint(button, kBoxOff);
    }
    void SetObjectState() override {
        constexpr int kLeft[] = {1, 3, 4, 6, 7, 8}, kRight[] = {10, 12, 14, 17, 18, 19};
        if (m_PageNo == 1) {
            for (int i : kLeft) Paint(m_ButtonObj[i], kBoxOnLeft);
            for (int i : kRight) Paint(m_ButtonObj[i], kBoxOff);
        }
        if (m_PageNo == 3)
            for (int i : kRight) Paint(m_ButtonObj[i], kBoxOnRight);
    }
    void RestoreGameObject() override {
        AnswerBase::RestoreGameObject();
        PutBackBook();
    }

    std::vector<NodeRef> m_ButtonObj;
};
DOORS_COMPONENT(R121Answer13, BASE(AnswerBase));

// The shelf's ten buttons lit in their order, one a page; paging back puts the last one out again.
class R121Answer17 : public AnswerBase {
public:
    NodeRef m_CircleBGObj;

private:
    void BackUpGameObjectState() override {
        Borrow(RoomObject("r121_kusuri_tana_hikidashi_buttonGrp"))->Hide();
        Borrow(kDrawerButtonsPath)->Show();
        m_ButtonObj = BorrowNumbered(fmt::format("{}/{}", kDrawerButtonsPath, kDrawerButtonsPath), 10);
        for (NodeRef button : m_ButtonObj) Paint(button, kShelfOff);
    }
    void SetObjectState() override {
        constexpr int kOrder[] = {7, 6, 1, 2, 8, 4, 10, 5, 9, 3};
        if (m_PageNo == 0) m_CircleBGObj->Show();
        if (m_PageNo == 1) m_CircleBGObj->Hide();
        if (m_PageNo < 1 || m_PageNo > 10) return;
        Paint(m_ButtonObj[kOrder[m_PageNo - 1] - 1], kShelfOn);
        if (m_PageNo < 10) Paint(m_ButtonObj[kOrder[m_PageNo] - 1], kShelfOff);
    }

    std::vector<NodeRef> m_ButtonObj;
};
DOORS_COMPONENT(R121Answer17, BASE(AnswerBase), FIELDS(m_CircleBGObj));

}  // namespace doors
