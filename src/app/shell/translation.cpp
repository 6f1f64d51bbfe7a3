/*
 * Picks a language from the locale names in the environment, keeps its translators installed in
 * the application, and turns catalogue texts and statuses into shown text. A locale name is first
 * reduced to the name of a translation file, which install_language() then loads from the embedded
 * folder. The text functions look up through Qt's application-wide translators, so they give the
 * English source until a language is installed. install_language() needs the application object to
 * exist, and texts made before a call keep their old language.
 */
#include "app/shell/translation.hpp"

#include <QApplication>
#include <QDir>
#include <QLocale>
#include <QLibraryInfo>
#include <QTranslator>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "app/shell/catalogue_text.hpp"
#include "app/widgets/qt_text.hpp"
#include "core/operations/catalogue.hpp"
#include "core/operations/status.hpp"

namespace gw::app {

namespace {

// Latin letters with a mark each, so that a pseudo-translated text still
// reads as its English one.
QChar accented(QChar c) {
  // Both tables run in alphabetical order: 'c' is at index 2 and gives 'ć'. They need all 26
  // entries, or the indexing below runs past their end.
  static const QString lower = QStringLiteral("áƀćđéƒĝĥíĵķĺḿńóṕɋŕśţúṽŵẋýź");
  static const QString upper = QStringLiteral("ÁƁĆĐÉƑĜĤÍĴĶĹḾŃÓṔɊŔŚŢÚṼŴẊÝŹ");
  if (c >= QLatin1Char('a') && c <= QLatin1Char('z')) return lower[c.unicode() - 'a'];
  if (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) return upper[c.unicode() - 'A'];
  return c;
}

// `text` with its letters accented and 40% longer, in brackets, so that a
// clipped end shows. Placeholders (%1, %n), mnemonic marks with their
// letter, character references and markup stay as they are: the window
// fills, underlines and draws them as before.
QString pseudo_text(const QString& text) {
  QString out;
  out.reserve(text.size() * 2 + 4);
  out += QLatin1Char('[');
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text[i];
    const QChar next = i + 1 < text.size() ? text[i + 1] : QChar();
    if (c == QLatin1Char('%') && next == QLatin1Char('n')) {
      // i++ steps over the 'n' as well, so that the next turn does not accent it.
      out += text.mid(i++, 2);
    } else if (c == QLatin1Char('%') && next.isDigit()) {
      out += c;
      while (i + 1 < text.size() && text[i + 1].isDigit()) out += text[++i];
    } else if (c == QLatin1Char('&') || c == QLatin1Char('<')) {
      // A reference or a tag runs to its end; a mnemonic keeps its letter.
      const QChar end = c == QLatin1Char('&') ? QLatin1Char(';') : QLatin1Char('>');
      const qsizetype close = text.indexOf(end, i + 1);
      // A '&' opens a reference only when its ';' is at most 8 places on with no space between:
      // "&amp;" has it 4 places on and is copied whole. In "&File" no ';' follows, close is -1,
      // and only "&F" is copied.
      const bool whole = close > i + 1 && (c == QLatin1Char('<') || close - i <= 8) &&
                         !text.mid(i + 1, close - i - 1).contains(QLatin1Char(' '));
      const qsizetype stop = whole ? close : std::min(i + 1, text.size() - 1);
      out += text.mid(i, stop - i + 1);
      i = stop;
    } else {
      out += accented(c);
    }
  }
  // The brackets count towards the added length: 10 characters need 4 more, so 2 dots and the 2
  // brackets. Up to 5 characters, the brackets alone are enough.
  const auto extra = static_cast<qsizetype>(std::ceil(text.size() * 0.4));
  out += QString(std::max<qsizetype>(extra - 2, 0), QChar(0x00B7));
  out += QLatin1Char(']');
  return out;
}

// Translates every text of ours into its pseudo form; the toolkit's own
// (contexts such as "QShortcut", whose key names it reads back) stay.
class PseudoTranslator final : public QTranslator {
 public:
  using QTranslator::QTranslator;
  // With no file loaded the base class calls itself empty, and Qt would then send no
  // LanguageChange event on installing it.
  bool isEmpty() const override { return false; }
  QString translate(const char* context, const char* source, const char*, int) const override {
    const bool toolkit = context != nullptr && context[0] == 'Q' && context[1] >= 'A' && context[1] <= 'Z';
    // A null result means "not translated here": Qt goes on to the next translator and at last to
    // the source text.
    if (toolkit || source == nullptr || *source == '\0') return {};
    return pseudo_text(QString::fromUtf8(source));
  }
};

constexpr char kTranslationFolder[] = ":/i18n";

// Rises with each call of install_language(), including one that fails, since that one also takes
// away the earlier translations.
int g_language_generation = 0;

// Holds no data; it only gives tr() the context under which the status wordings are looked up.
struct StatusText {
  Q_DECLARE_TR_FUNCTIONS(gw::app::Status)
};

// Owns the translators, because the application keeps only plain pointers to them.
std::vector<std::unique_ptr<QTranslator>>& installed() {
  static std::vector<std::unique_ptr<QTranslator>> translators;
  return translators;
}

// The copy gives the lookup the terminating NUL that a string_view may lack.
QString translated(const char* context, std::string_view text) {
  if (text.empty()) return {};
  return QCoreApplication::translate(context, std::string(text).c_str());
}

}  // namespace

const QStringList& shipped_languages() {
  // The build embeds a translation file for each language it ships.
  static const QStringList languages = [] {
    QStringList found;
    // The prefix is 10 characters and the suffix 3, so "glyphwise_pt_BR.qm" gives "pt_BR".
    for (const QString& file : QDir(QString::fromLatin1(kTranslationFolder)).entryList({QStringLiteral("glyphwise_*.qm")}))
      found << file.mid(10).chopped(3);
    return found;
  }();
  return languages;
}

QString language_of_locale(QString locale) {
  // "language_TERRITORY.codeset@modifier"
  locale = locale.section(QLatin1Char('@'), 0, 0).section(QLatin1Char('.'), 0, 0).replace(QLatin1Char('-'), QLatin1Char('_'));
  // Compared before any change of case, so only the exact spelling asks for the pseudo language.
  if (locale == QLatin1String(kPseudoLanguage)) return locale;
  if (locale == QLatin1String("C") || locale == QLatin1String("POSIX")) return QStringLiteral("en");
  const QString language = locale.section(QLatin1Char('_'), 0, 0).toLower();
  const QString territory = locale.section(QLatin1Char('_'), 1, 1).toUpper();
  const QString full = territory.isEmpty() ? language : language + QLatin1Char('_') + territory;
  // The name with its territory goes first, so that a regional translation wins over the general
  // one: "de_DE.UTF-8" tries "de_DE", then "de".
  for (const QString& candidate : {full, language})
    if (shipped_languages().contains(candidate)) return candidate;
  if (language == QLatin1String("en")) return language;
  // Portuguese reads the Brazilian translation; Chinese outside Taiwan, Hong
  // Kong and Macao reads the simplified one.
  if (language == QLatin1String("pt")) return QStringLiteral("pt_BR");
  // A bare "zh" has an empty territory and so reads the simplified one too. For the three listed
  // territories without a file of their own the result is empty.
  if (language == QLatin1String("zh") && !QStringList{QStringLiteral("TW"), QStringLiteral("HK"), QStringLiteral("MO")}.contains(territory))
    return QStringLiteral("zh_CN");
  return {};
}

QString language_from_environment() {
  // An entry with no translation is passed over, so the list works as an order of preference.
  for (const QString& entry : qEnvironmentVariable("LANGUAGE").split(QLatin1Char(':'), Qt::SkipEmptyParts))
    if (const QString language = language_of_locale(entry); !language.isEmpty()) return language;
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const QString value = qEnvironmentVariable(variable);
    if (value.isEmpty()) continue;
    const QString language = language_of_locale(value);
    // The first variable that is set decides, even when its language isn't shipped: LC_ALL naming
    // such a language gives "en" whatever LANG says.
    return language.isEmpty() ? QStringLiteral("en") : language;
  }
  return QStringLiteral("en");
}

int language_generation() { return g_language_generation; }

bool install_language(const QString& language) {
  ++g_language_generation;
  // They leave the application before clear() destroys them.
  for (auto& translator : installed()) QCoreApplication::removeTranslator(translator.get());
  installed().clear();
  // Set back before the early returns, so that English or a failed load doesn't keep the
  // right-to-left layout of the language before.
  QGuiApplication::setLayoutDirection(Qt::LeftToRight);
  if (language == QLatin1String("en")) return true;
  if (language == QLatin1String(kPseudoLanguage)) {
    installed().push_back(std::make_unique<PseudoTranslator>());
  } else {
    auto ours = std::make_unique<QTranslator>();
    // Nothing is installed until this file has loaded, so a failure leaves no half-translated
    // window.
    if (!shipped_languages().contains(language) ||
        !ours->load(QStringLiteral("glyphwise_") + language, QString::fromLatin1(kTranslationFolder)))
      return false;
    installed().push_back(std::move(ours));
    // The standard dialogs' buttons and questions; missing, they stay English.
    auto toolkit = std::make_unique<QTranslator>();
    if (toolkit->load(QStringLiteral("qtbase_") + language, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
      installed().push_back(std::move(toolkit));
  }
  // Qt asks the translator installed last first, so the toolkit's file, where there is one, is
  // searched before ours.
  for (auto& translator : installed()) QCoreApplication::installTranslator(translator.get());
  QGuiApplication::setLayoutDirection(QLocale(language).textDirection());
  return true;
}

QString operation_title(std::string_view operation_name) { return translated(kOperationContext, operation_name); }
QString operation_description(std::string_view description) { return translated(kDescriptionContext, description); }
QString option_text(std::string_view text) { return translated(kOptionContext, text); }

QString category_label(const Category& category) {
  // Only the name is looked up; the icon goes in front untranslated.
  return to_qstring(label_icon(category.label)) + QLatin1Char(' ') + translated(kCategoryContext, label_name(category.label));
}

QString category_title(const Category& category) { return translated(kCategoryContext, category.panel_title); }

QString cycle_status(const Status& status) {
  // A spot in the input, as the reason ends with it in English.
  const QString at = status.position ? StatusText::tr(" (line %1, column %2)")
                                           .arg(QString::number(status.position->line),
                                                QString::number(status.position->column))
                                     : QString();
  switch (status.kind) {
    case Status::Kind::Completed:
      return StatusText::tr("Operation '%1' completed successfully").arg(operation_title(status.operation));
    case Status::Kind::Refused:
      // arg() with two texts fills both places in one pass. Chained calls would take a "%2" inside
      // the operation's title for the place of the reason.
      return StatusText::tr("Operation '%1' failed: %2").arg(operation_title(status.operation), to_qstring(status.reason) + at);
    case Status::Kind::Failed:
      return StatusText::tr("Error processing text: %1").arg(to_qstring(status.reason));
    case Status::Kind::RecipeCompleted:
      return status.steps == 1 ? StatusText::tr("Recipe completed: 1 step")
                               : StatusText::tr("Recipe completed: %1 steps").arg(status.steps);
    case Status::Kind::NoInput:
      return StatusText::tr("No input text to process");
    // These kinds take the wording of status_text() as it is, without a lookup here.
    case Status::Kind::Cancelled:
    case Status::Kind::StepFailed:
    case Status::Kind::StepLeftNoText:
      break;
  }
  return to_qstring(status_text(status));
}

}  // namespace gw::app
