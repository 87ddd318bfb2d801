#include "Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>

namespace widgets {

Translations::Translations(const QLocale& locale) {
    // Debian keeps both in Qt's folder of translations.
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    const auto install = [&](QTranslator& translator, const char* catalogue) {
        if (!translator.load(locale, QString::fromLatin1(catalogue), QStringLiteral("_"), folder))
            return false;
        QCoreApplication::installTranslator(&translator);
        return true;
    };
    qtLoaded_ = install(qt_, "qt");
    qscintillaLoaded_ = install(qscintilla_, "qscintilla");
}

} // namespace widgets
