/*
 * Loads Qt's, QScintilla's and the program's catalogues for one locale into the running
 * application, then routes the platform's text lookup through Qt's translation; the destructor
 * withdraws that route.
 */
#include "Translations.h"

#include "platform/Translation.h"

#include <QCoreApplication>
#include <QLibraryInfo>

namespace widgets {
namespace {

// Asks every installed translator in turn; with no match Qt returns source itself, converted to
// UTF-8.
std::string lookUp(const char* context, const char* source) {
    return QCoreApplication::translate(context, source).toStdString();
}

} // namespace

Translations::Translations(const QLocale& locale) {
    // Debian keeps both in Qt's folder of translations.
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    const auto install = [&](QTranslator& translator, const char* catalogue, const QString& where) {
        // Fails when no file fits the locale's languages; the translator then stays uninstalled
        // and its flag false.
        if (!translator.load(locale, QString::fromLatin1(catalogue), QStringLiteral("_"), where))
            return false;
        QCoreApplication::installTranslator(&translator);
        return true;
    };
    qtLoaded_ = install(qt_, "qt", folder);
    qscintillaLoaded_ = install(qscintilla_, "qscintilla", folder);
    // Built into the program.
    platformLoaded_ = install(platform_, "tarnel", QStringLiteral(":/i18n"));
    platform::setTextLookup(&lookUp);
}

Translations::~Translations() {
    // Runs before the member translators are destroyed, so the platform never looks up through
    // removed catalogues.
    platform::setTextLookup(nullptr);
}

} // namespace widgets
