/*
 * Declares the locks whose wheels step through pictures, with the value in m_Input as index into a
 * picture set. ValueCount gives the stepping its range from the first set, and Show paints the
 * picture that PictureOf picks for a wheel. The helpers Wheels and Shapes hold the settings that
 * several kinds share, and each kind adds its own hints, keys and field names. Two kinds differ in
 * behaviour: one shifts its answer, the other changes how its wheels wrap round.
 */
#include "units/picture_wheels.h"

#include "engine/canvas/canvas.h"
#include "units/kind.h"

namespace doors {
namespace {

using PictureSet = PictureWheelUnit::PictureSet;

// Wheels of the unit's own interface that share one set.
Kind<PictureWheelUnit>& Wheels(Kind<PictureWheelUnit>& kind, int wheels, size_t pictures) {
    kind.Buttons(wheels).Display("GrpZukei", "Image{0}");
    return kind.Named({"m_ZukeiSprite"}, &PictureWheelUnit::m_ZukeiSprite, PictureSet(pictures));
}

// With an answer of a number for each wheel.
Kind<PictureWheelUnit>& Shapes(Kind<PictureWheelUnit>& kind, int wheels, size_t pictures) {
    return Wheels(kind, wheels, pictures).Answer("m_Ango");
}

}  // namespace

DOORS_COMPONENT(PictureWheelUnit, BASE(StepperUnit));

// A single set serves every wheel, while with more sets the wheel's number picks one. The range
// follows the first set, so a shorter one elsewhere can be overrun: with lengths 5 and 4, value 4
// on the second wheel throws rather than reading past the end. Longer sets pass.
const PictureRef& PictureWheelUnit::PictureOf(int wheel) const {
    const PictureSet& set = m_ZukeiSprite[m_ZukeiSprite.size() > 1 ? wheel : 0];
    if (m_Input[wheel] >= std::ssize(set)) throw ContentFault(GetNode().Path() + " has sets of different lengths");
    return set[m_Input[wheel]];
}

void PictureWheelUnit::Show(int wheel) { m_ButtonObj[wheel]->Get<Image>()->picture = PictureOf(wheel); }

// With one wheel the answer is a single number, so m_Ango is bound to m_Kaito directly and not
// through Answer, as in Shapes.
DOORS_UNIT_KIND(UnitShikakeZukei1, PictureWheelUnit,
                Wheels(kind, 1, 3).Named({"m_Ango"}, &Self::m_Kaito).OneHint().Key("Zukei1", Self::kWholeNumber));
DOORS_UNIT_KIND(UnitShikakeZukei2x2, PictureWheelUnit,
                Shapes(kind, 4, 4).HintList(1).KeyField("m_PassKeyZukei2x2", "Zukei2x2"));
DOORS_UNIT_KIND(UnitShikakeZukei3, PictureWheelUnit, Shapes(kind, 3, 3).OneHint());
DOORS_UNIT_KIND(UnitShikakeZukei4, PictureWheelUnit, Shapes(kind, 4, 4).HintList().Key("Zukei4"));
DOORS_UNIT_KIND(UnitShikakeZukei5, PictureWheelUnit,
                Shapes(kind, 5, 4).HintList().KeyField("PASS_KEY_ZUKEI5", "Zukei5").DeleteItem());
// Display is given again after the one in Wheels, because here each picture lies one level deeper,
// inside its WakuImage.
DOORS_UNIT_KIND(UnitShikakePanelZukei5, PictureWheelUnit,
                Shapes(kind, 5, 4).HintList().Key("Zukei5").DeleteItem().OwnSound(),
                kind.Display("GrpZukei", "WakuImage{0}/ZukeiImage{0}"));
DOORS_UNIT_KIND(UnitShikakeZukei6, PictureWheelUnit, Shapes(kind, 6, 6).HintList().Key("Zukei6").DeleteItem());
DOORS_UNIT_KIND(UnitShikakeZukei8, PictureWheelUnit, Shapes(kind, 8, 6).HintList().Key("Zukei8").DeleteItem());

// The sets come from numbered fields, one set to a field, so PictureOf goes by the wheel. Each has
// five pictures.
DOORS_UNIT_KIND(UnitShikakeZukeiSaishoSuji4, PictureWheelUnit,
                kind.Buttons(4).Display("GrpZukei", "Image{0}").Answer("m_Ango").HintList().Key("Zukei4"),
                kind.Numbered("m_ZukeiSprite{}", &Self::m_ZukeiSprite, PictureSet(5)));
DOORS_UNIT_KIND(UnitShikakeZukeiSuji2x2, PictureWheelUnit,
                kind.Buttons(4).Display("GrpZukei", "Image{0}").Answer("m_Kaito").HintList(1),
                kind.Numbered("m_Zukei{}Sprite", &Self::m_ZukeiSprite, PictureSet(4)));

// Its answer is written as the numerals, which count from 1.
class UnitShikakeRomanSuji4 final : public PictureWheelUnit {
    void SetUp() override {
        // Turns numerals into indexes, so III, written as 3, becomes 2. It comes before the base
        // SetUp, so that the base meets the answer in the same terms as m_Input. It must run once
        // only for each loaded answer, or the numbers shift again.
        for (int& numeral : m_Kaito) --numeral;
        PictureWheelUnit::SetUp();
    }
};
DOORS_UNIT(UnitShikakeRomanSuji4, PictureWheelUnit,
           kind.Buttons(4).Display("GrpRomanSuji", "Image{0}").Answer("m_Kaito").HintList().Key("RomaSuji4", 2),
           kind.Named({"m_RomanSujiSprite"}, &Self::m_ZukeiSprite, PictureSet(12)));

// Shows its pictures on buttons of the room. The first few can be left out of every round but the first.
class UnitShikakeZukei8Obj final : public PictureWheelUnit {
public:
    bool m_OnChangeLoopStartTexture = false;
    int m_ChangeLoopStartTextureIndex = 0;

private:
    // Changes only the step that wraps to 0. With four pictures and a start index of 1, a wheel
    // shows 0, 1, 2, 3, 1, 2, 3. At the wrap, value is the last index, so the clamp keeps the
    // result inside the set: an index of 9 gives 3, and a negative one gives 0.
    int CountUp(int value) const override {
        int next = PictureWheelUnit::CountUp(value);
        if (next != 0 || !m_OnChangeLoopStartTexture) return next;
        return std::clamp(m_ChangeLoopStartTextureIndex, 0, value);
    }
    // Buttons of the room are meshes, so the picture goes to a MeshRenderer where the base class
    // uses an Image.
    void Show(int wheel) override { m_ButtonObj[wheel]->Get<MeshRenderer>()->picture = PictureOf(wheel); }
};
DOORS_UNIT(UnitShikakeZukei8Obj, PictureWheelUnit,
           kind.Buttons(8).PathList("m_ButtonPath").Answer("m_Ango").HintList().Key("ZukeiObj8").DeleteItem(),
           kind.Named({"m_ZukeiTexture"}, &Self::m_ZukeiSprite, PictureSet(4)),
           FIELDS(m_OnChangeLoopStartTexture, m_ChangeLoopStartTextureIndex));

}  // namespace doors
