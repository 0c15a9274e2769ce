/*
 * Reads a gettext file with libgettextpo into a map of its finished translations. Both error
 * handlers put the first error into one global, which ReadTranslations clears before the read and
 * checks after it, so two reads must not overlap.
 */
#include "tools/cook/translations.h"

#include <gettext-po.h>

namespace doors {
namespace {

// The library's handlers take no context.
std::string g_FirstError;

void OnError(int severity, po_message_t, const char* file, size_t line, size_t, int, const char* text) {
    if (severity == PO_SEVERITY_WARNING) return;
    if (g_FirstError.empty()) g_FirstError = file ? fmt::format("{}:{}: {}", file, line, text) : text;
    // The library ends the process if a handler returns from a fatal error.
    if (severity == PO_SEVERITY_FATAL_ERROR) throw std::runtime_error(g_FirstError);
}

void OnErrorInTwoPlaces(int severity, po_message_t message, const char* file, size_t line, size_t column, int multiline,
                        const char* text, po_message_t, const char*, size_t, size_t, int, const char*) {
    OnError(severity, message, file, line, column, multiline, text);
}

}  // namespace

std::map<std::string, std::string> ReadTranslations(const std::filesystem::path& file) {
    static constexpr po_xerror_handler kHandler{OnError, OnErrorInTwoPlaces};
    g_FirstError.clear();
    std::unique_ptr<po_file, void (*)(po_file_t)> po(po_file_read(file.c_str(), &kHandler), po_file_free);
    if (!po) throw std::runtime_error("cannot read " + file.string());
    // An error short of fatal lets the library read on and return a file, so a result that is not
    // null does not yet mean a well-formed one.
    if (!g_FirstError.empty()) throw std::runtime_error(g_FirstError);

    std::map<std::string, std::string> texts;
    po_message_iterator_t messages = po_message_iterator(po.get(), nullptr);
    while (po_message_t message = po_next_message(messages)) {
        std::string key = po_message_msgid(message), text = po_message_msgstr(message);
        // The header is the entry with an empty msgid.
        if (key.empty() || text.empty() || po_message_is_obsolete(message) || po_message_is_fuzzy(message)) continue;
        const char* context = po_message_msgctxt(message);
        // Context "menu" with "Open" gives "menu\4Open", apart from a plain "Open". A null context
        // means none; an empty one still gets the separator.
        texts[context ? fmt::format("{}\4{}", context, key) : key] = text;
    }
    po_message_iterator_free(messages);
    return texts;
}

}  // namespace doors
