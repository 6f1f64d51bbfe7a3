// The window's language: which one the environment asks for, loading its
// translations (ours and the toolkit's), and the catalogue's texts as the
// window shows them. Everything stored or passed on (recipes, settings,
// option values, object names) keeps the English text; only what a person
// reads goes through here.
#pragma once

#include <QString>
#include <QStringList>
#include <string_view>

namespace gw {
struct Category;
struct Status;
}

namespace gw::app {

// The languages the window ships, as the names of their translation files
// ("glyphwise_pt_BR.qm"). English is the source text and needs none.
const QStringList& shipped_languages();

// "pseudo": every text accented and 40% longer, made from the English text
// as it is shown, so that a text left untranslated or clipped stands out.
inline constexpr char kPseudoLanguage[] = "pseudo";

// The language a locale name ("de_DE.UTF-8", "pt_BR", "ar@latin") asks for:
// a shipped one, "pseudo", "en" for English (also "C" and "POSIX"), or an
// empty text for one we don't ship.
QString language_of_locale(QString locale);

// The language the environment asks for: the first of LANGUAGE's list that
// we ship or is English, else LC_ALL, LC_MESSAGES, LANG, each as set; "en"
// when none of them names a shipped language.
QString language_from_environment();

// Installs `language`'s translations into the running application in place
// of those installed before, with the toolkit's own for its standard
// dialogs, and lays the window out right to left for a language written so.
// "en" removes them. Returns false when the language has no translations
// here (the window stays English then).
bool install_language(const QString& language);

// Counts the languages installed so far, for texts kept between uses that
// must be made again in a new language.
int language_generation();

// The catalogue's texts as the window shows them.
QString operation_title(std::string_view operation_name);
QString operation_description(std::string_view description);
QString option_text(std::string_view text);  // labels, check boxes, radio buttons, placeholders
QString category_label(const Category& category);  // "icon name", as the sidebar shows it
QString category_title(const Category& category);

// A status of the processing cycle or of a recipe run in the window's
// language: its own wording translated, the operation by its shown name;
// what an operation said (why it refused) stays as it was written.
QString cycle_status(const Status& status);

}  // namespace gw::app
