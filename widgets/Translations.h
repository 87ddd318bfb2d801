#pragma once
// Qt's and QScintilla's own texts (file dialogs and their questions, standard
// buttons, the list areas' context menus) in the user's language, so that
// they speak the window's language; and the platform's texts that the program
// shows (the boxes' titles and buttons, the error messages and the system's
// reasons) from the program's own catalogue. The program's Spanish texts stay
// as set.

#include <QLocale>
#include <QTranslator>

namespace widgets {

// Installed into the application while it lives; needs a QCoreApplication.
class Translations {
  public:
    explicit Translations(const QLocale& locale = QLocale::system());
    Translations(const Translations&) = delete;
    Translations& operator=(const Translations&) = delete;

    // Whether a catalogue for the locale's language was found, for Qt and for
    // QScintilla. English, or a language without one, loads nothing.
    bool qtLoaded() const { return qtLoaded_; }
    bool qscintillaLoaded() const { return qscintillaLoaded_; }
    // Whether the program's catalogue has the locale's language.
    bool platformLoaded() const { return platformLoaded_; }
    ~Translations();

  private:
    QTranslator qt_;
    QTranslator qscintilla_;
    QTranslator platform_;
    bool qtLoaded_ = false;
    bool qscintillaLoaded_ = false;
    bool platformLoaded_ = false;
};

} // namespace widgets
