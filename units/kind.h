#pragma once

#include "units/unit_shikake.h"

// A kind of unit is a family plus the names and defaults by which content knows it:
//
//   DOORS_UNIT_KIND(UnitShikakeButtonOshi4, PressSequenceUnit,
//                   kind.Buttons(4).Tag("m_TagName").Paths().Answer("m_Kaito", 6).HintList(1).Push().DeleteItem());
//
// A class with code of its own is declared as usual, and registered in the same way by DOORS_UNIT. FIELDS and
// OPERATIONS may stand in the list of either. In a name pattern, "{}" stands for a number counted from 1.
namespace doors {

template <class T>
class Kind {
public:
    using Defaults = std::vector<std::function<void(T&)>>;

    Kind(ClassInfo& info, Defaults& defaults) : builder(info), m_Defaults(defaults) {}

    // A value that the member has before content sets any.
    template <class M, class C>
    Kind& Set(M C::*member, std::type_identity_t<M> value) {
        m_Defaults.push_back([member, value](T& unit) { unit.*member = value; });
        return *this;
    }
    template <class M, class C>
    Kind& Field(std::string_view name, M C::*member) {
        builder.Field(name, member);
        return *this;
    }
    template <class M, class C>
    Kind& Field(std::string_view name, M C::*member, std::type_identity_t<M> value) {
        return Field(name, member).Set(member, std::move(value));
    }
    // One field for each of the first elements of a list.
    template <class M, class C>
    Kind& Named(const std::vector<std::string>& names, std::vector<M> C::*list, std::type_identity_t<M> value = {}) {
        for (size_t i = 0; i < names.size(); ++i)
            builder.FieldAt(names[i], [list, i](T& unit) -> M& { return (unit.*list)[i]; });
        return Set(list, std::vector<M>(names.size(), value));
    }
    // One field for each button.
    template <class M, class C>
    Kind& Numbered(std::string_view pattern, std::vector<M> C::*list, std::type_identity_t<M> value = {}) {
        return Named(Names(pattern, m_Buttons), list, std::move(value));
    }
    // One operation for each button, which is given the button counted from 0.
    template <class C>
    Kind& Taps(const std::vector<std::string>& names, void (C::*press)(int)) {
        for (size_t i = 0; i < names.size(); ++i)
            builder.OperationAs(names[i], [press, i](T& unit) { (unit.*press)(static_cast<int>(i)); });
        m_Buttons = static_cast<int>(names.size());
        return Set(&T::m_ButtonCount, m_Buttons);
    }
    static std::vector<std::string> Names(std::string_view pattern, int count, int first = 1) {
        std::vector<std::string> names;
        for (int i = 0; i < count; ++i) names.push_back(fmt::format(fmt::runtime(pattern), first + i));
        return names;
    }

    // The buttons come first, since what follows counts by them.
    Kind& Buttons(int count, int first = 1) { return Taps(Names("OnButton{}", count, first), &T::ButtonProc); }
    Kind& LeftRight() { return Taps({"OnLeftButton", "OnRightButton"}, &T::ButtonProc); }

    // The parts.
    Kind& Tag(std::string_view name) { return Field(name, &T::m_TagName); }
    Kind& Prefix() { return Field("m_ObjKyotsuPass", &T::m_ObjKyotsuPass); }
    Kind& Paths(std::string_view pattern = "m_Button{}Pass") { return Numbered(pattern, &T::m_ButtonPass); }
    Kind& PathList(std::string_view name = "m_ButtonPass") { return Field(name, &T::m_ButtonPass); }
    Kind& LeftRightPaths() { return Named({"m_LeftButtonPass", "m_RightButtonPass"}, &T::m_ButtonPass); }
    Kind& Display(const std::string& group, const std::string& partPattern) {
        return Set(&T::m_DisplayGroup, group).Set(&T::m_OwnPartPass, group + "/" + partPattern);
    }

    // The answer is as long as there are buttons, unless a length is given.
    Kind& Answer(std::string_view name, int length = 0) {
        return Field(name, &T::m_Kaito, std::vector<int>(length ? length : m_Buttons));
    }
    Kind& AnswerText(std::string_view name) { return Field(name, &T::m_Ango); }
    Kind& HintList(int length = 0) {
        return Field("m_OnHint", &T::m_OnHint).Field("m_HintNo", &T::m_HintNo, std::vector<int>(length));
    }
    Kind& OneHint() { return Field("m_OnHint", &T::m_OnHint).Named({"m_HintNo"}, &T::m_HintNo); }

    Kind& Key(const std::string& key, int digits = 1) { return Set(&T::m_PassKey, key).Set(&T::m_PassDigits, digits); }
    Kind& KeyField(std::string_view name, const std::string& key) { return Field(name, &T::m_PassKey, key); }

    // The press. Directions after `last` push like it.
    Kind& Push(float distance = 0.05f, Hoko last = Hoko::down) {
        Field("OsuHoko", &T::OsuHoko).Set(&T::m_LastHoko, last);
        return Field("m_MoveValue", &T::m_MoveValue, distance).Set(&T::m_OnMoveButton, true);
    }
    Kind& LevelPush(float distance = 0.05f) { return Push(distance, Hoko::left); }
    // After either push: leaves it to content whether it runs.
    Kind& OnlyIfAsked() { return Field("m_OnMoveButton", &T::m_OnMoveButton, false); }
    Kind& Pulse() { return Field("m_ScaleValue", &T::m_ScaleValue).Set(&T::m_OnScaleAnimeButton, true); }
    Kind& SoundChoice() {
        return Field("m_OnChangeSound", &T::m_OnChangeSound).Field("m_OnSoundName", &T::m_OnSoundName);
    }
    Kind& OwnSound() { return Set(&T::m_HasOwnSound, true); }

    // The follow-ups. `infix` goes before "Send" in each of the message's three names.
    Kind& Message(const std::string& infix = "") {
        Field("m_On" + infix + "SendMessage", &T::m_OnSendMessage).Field("m_" + infix + "SendTag", &T::m_SendTag);
        return Field("m_" + infix + "SendMessage", &T::m_SendMessage);
    }
    Kind& DeleteItem() {
        return Field("m_OnDeleteItem", &T::m_OnDeleteItem).Named({"m_DeleteItemNo"}, &T::m_DeleteItemNo);
    }
    Kind& DeleteItemList() {
        return Field("m_OnDeleteItem", &T::m_OnDeleteItem).Field("m_DeleteItemNo", &T::m_DeleteItemNo, {});
    }
    Kind& DeleteTwoItems() {
        return DeleteItem().Field("m_OnDeleteItem2", &T::m_OnDeleteItem2).Field("m_DeleteItemNo2", &T::m_DeleteItemNo2);
    }

    ClassBuilder<T> builder;

private:
    Defaults& m_Defaults;
    int m_Buttons = 0;
};

// The values that content has not set, per class. `Described` is the class whose members the description names: the
// family serves where a kind adds none.
template <class Class, class Described>
typename Kind<Described>::Defaults& UnitDefaults() {
    static typename Kind<Described>::Defaults defaults;
    return defaults;
}

template <class Class, class Described>
std::unique_ptr<Component> MakeUnit() {
    auto unit = std::make_unique<Class>();
    for (const auto& apply : UnitDefaults<Class, Described>()) apply(*unit);
    return unit;
}

}  // namespace doors

#define DOORS_UNIT(Class, Family, ...) DOORS_REGISTER_UNIT(Class, Family, Class, __VA_ARGS__)
#define DOORS_UNIT_KIND(Class, Family, ...) \
    class Class final : public Family {};   \
    DOORS_REGISTER_UNIT(Class, Family, Family, __VA_ARGS__)

#define DOORS_REGISTER_UNIT(Class, Family, Described, ...)                                          \
    [[maybe_unused]] static const bool kRegistered##Class = ::doors::DeclareClass(                  \
        typeid(Class), #Class, &::doors::MakeUnit<Class, Described>, [](::doors::ClassInfo& info) { \
            info.baseType = &typeid(Family);                                                        \
            ::doors::Kind<Described> kind(info, ::doors::UnitDefaults<Class, Described>());         \
            using Self [[maybe_unused]] = Described;                                                \
            [[maybe_unused]] auto& builder = kind.builder;                                          \
            __VA_ARGS__;                                                                            \
        })
