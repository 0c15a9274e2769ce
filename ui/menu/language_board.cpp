/*
 * Lets the player pick a language and applies it at once, while the board stays open. AddLanguages
 * registers a field and an operation for each name in kNames, and each operation calls
 * ChangeLanguage with its index, which is stored, ticked and announced.
 */
#include "core/core.h"
#include "engine/canvas/canvas.h"
#include "engine/engine.h"

namespace doors {

// Each language has an operation "On...Button" and a field "m_...ButtonImage".
class LanguageBoard : public Pressable {
public:
    // In the order of Const::Language.
    static constexpr std::array kNames{"English", "Japanese", "CS",      "CT",      "Korean",     "Spanish",
                                       "German",  "French",   "Russian", "Italian", "Portuguese", "Arabic"};

    std::array<Ref<Image>, kNames.size()> buttonImages;
    PictureRef m_CheckedSprite, m_UnCheckedSprite;
    NodeRef m_CloseImageObj;

    // App::language is set before anything else reads it: the saving, the tick and the messages
    // that make the title and an open menu choose their pictures again.
    void ChangeLanguage(int language) {
        PlaySound(kSmallPress.sound);
        App::language = language;
        SaveLanguage();
        DispCheck();
        SendToAll(tag::kTitleLocalize, "SetLocalize");
        SendToUI("SetLocalizeMenuBoard");
        App::LocalizeProc();
    }

    void OnCloseButton() { PressToClose(m_CloseImageObj, {}, {.seconds = 0.1f}); }

private:
    void Start() override { DispCheck(); }

    // Clears every tick first, so that exactly one remains without having to know the previous
    // language.
    void DispCheck() {
        SetAllUnCheckedSprite();
        buttonImages[ShownLanguage()]->picture = m_CheckedSprite;
    }

    void SetAllUnCheckedSprite() {
        for (const Ref<Image>& image : buttonImages) image->picture = m_UnCheckedSprite;
    }

    static void SaveLanguage() {
        Store().SetInt(Const::PlayerPrefsKey::Language, App::language);
        Store().Flush();
    }
};

namespace {

// The index in kNames is the language itself, so the two orders must agree. For index 2 the name
// "CS" gives the field "m_CSButtonImage" and the operation "OnCSButton", which calls
// ChangeLanguage(2).
void AddLanguages(ClassBuilder<LanguageBoard>& builder) {
    for (int language = 0; language < std::ssize(LanguageBoard::kNames); ++language) {
        const char* name = LanguageBoard::kNames[language];
        builder.FieldAt(fmt::format("m_{}ButtonImage", name),
                        [language](LanguageBoard& self) -> Ref<Image>& { return self.buttonImages[language]; });
        builder.OperationAs(fmt::format("On{}Button", name),
                            [language](LanguageBoard& self) { self.ChangeLanguage(language); });
    }
}

}  // namespace

DOORS_COMPONENT(LanguageBoard, FIELDS(m_CheckedSprite, m_UnCheckedSprite, m_CloseImageObj), OPERATIONS(OnCloseButton),
                AddLanguages(builder));

}  // namespace doors
