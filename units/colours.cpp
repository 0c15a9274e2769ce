/*
 * Registers the units whose buttons each step through a list of colours. The value of a button is
 * an index into Palette(), and the length of that list is also the number of values, so the two
 * cannot disagree. The kinds differ in where the palette lies: in the unit's own m_Color, or on a
 * component that is found by tag.
 */
#include "units/colours.h"

#include "units/kind.h"

namespace doors {

DOORS_COMPONENT(ColourUnit, BASE(StepperUnit));
DOORS_COMPONENT(ShikakeIroAwaseColor, FIELDS(m_Color));
DOORS_COMPONENT(ShikakeIroAwaseColor3, FIELDS(m_Color));

// Judges only as many buttons as the answer has elements.
class ColourCycleUnit : public ColourUnit {
    // Calls the check of UnitShikake by name, which passes over any override in the classes
    // between.
    bool CheckAngo() const override { return UnitShikake::CheckAngo(); }
};
DOORS_COMPONENT(ColourCycleUnit, BASE(ColourUnit));

static Kind<ColourCycleUnit>& Cycle(Kind<ColourCycleUnit>& kind, int buttons) {
    // The default answer has four elements even where there are eight buttons.
    kind.Buttons(buttons).Tag("m_TagName").Paths().Answer("m_Kaito", 4).HintList(1).DeleteItem();
    // Five whites replace the six clear colours of ColourUnit, so a button has five values unless
    // content gives a list of another length.
    return kind.Field("m_ButtonColor", &ColourUnit::m_Color, std::vector<Color>(5, kWhite));
}

DOORS_UNIT_KIND(UnitShikakeChangeColor4, ColourCycleUnit, Cycle(kind, 4).Key("Color4"));
DOORS_UNIT_KIND(UnitShikakeChangeColor8, ColourCycleUnit, Cycle(kind, 8).Key("Color8"));

template <class RoomPalette>
class RoomPaletteUnit : public ColourUnit {
    // Looked up at each call and returned by reference. The tag must lead to a node that carries a
    // RoomPalette.
    const std::vector<Color>& Palette() const override { return FindTagged(m_TagName)->Get<RoomPalette>()->m_Color; }
};

class UnitShikakeIroAwase3 final : public RoomPaletteUnit<ShikakeIroAwaseColor3> {};
class UnitShikakeIroAwase6 final : public RoomPaletteUnit<ShikakeIroAwaseColor> {};
class UnitShikakeIroAwase8 final : public RoomPaletteUnit<ShikakeIroAwaseColor> {};

// Defaults are applied in the order they are added. LevelPush turns m_OnMoveButton on and
// OnlyIfAsked turns it off again, so swapping them would make the push run unasked.
DOORS_UNIT(UnitShikakeIroAwase3, ColourUnit,
           kind.Buttons(3).Paths().Answer("m_Kaito").OneHint().LevelPush(0.01f).OnlyIfAsked());
DOORS_UNIT(UnitShikakeIroAwase6, ColourUnit, kind.Buttons(6).Paths().Answer("m_Kaito").HintList(1));
DOORS_UNIT(UnitShikakeIroAwase8, ColourUnit, kind.Buttons(8).Paths().Answer("m_Kaito").HintList(1));

DOORS_UNIT_KIND(UnitShikakeIroAwase4, ColourUnit,
                kind.Buttons(4).Paths().Answer("m_Kaito").OneHint().LevelPush(0.01f).OnlyIfAsked(), FIELDS(m_Color));
DOORS_UNIT_KIND(UnitShikakeIroAwase10, ColourUnit,
                kind.Buttons(10).Tag("m_TagName").Paths().Answer("m_Kaito").HintList(1),
                kind.Field("m_IroAwaseColor", &Self::m_Color));

}  // namespace doors
