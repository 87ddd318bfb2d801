#pragma once
// What the window benchmarks share: the scripted dialogs, the form's controls
// by name, letting the window do what it queued, the paints it made, and a
// list opened as a user opens it.

#include "BenchSupport.h"
#include "EventSupport.h"
#include "tests/support/ScriptedDialogs.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QWidget>

#include <QStringList>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace bench {

// The file dialogs answer the paths given in advance; a modal box would stop
// the run, so the boxes are recorded and reported instead.
using BenchDialogs = testing_support::ScriptedDialogs;

template <class Widget> Widget& control(QWidget& form, const char* name) {
    auto* w = form.findChild<Widget*>(QString::fromLatin1(name));
    if (!w)
        throw std::runtime_error(std::string("no control ") + name);
    return *w;
}

// Every paint of the application's widgets while it lives: how many, and the
// longest time without one from its start to the last look.
class PaintWatch : public QObject {
  public:
    PaintWatch();
    ~PaintWatch() override;
    long long paints() const { return paints_; }
    // Paints of widgets with this object name, or inside one.
    long long paintsIn(const QString& name) const;
    void watchName(const QString& name);
    double longestGapSeconds();
    // From the start to the first paint, and from the last paint to now.
    double firstPaintSeconds() const { return static_cast<double>(first_) / 1000; }
    double sinceLastPaintSeconds() const { return static_cast<double>(clock_.elapsed()) / 1000; }

  protected:
    bool eventFilter(QObject* object, QEvent* event) override;

  private:
    QElapsedTimer clock_;
    qint64 longest_ = 0;
    qint64 first_ = -1;
    long long paints_ = 0;
    std::vector<QString> names_;
    std::vector<long long> namedPaints_;
};

// One list opened through its page's "Abrir" button.
struct Input {
    const char* area;
    const char* button;
    std::string path;
};

// Prints the first box the window showed, if any; true when there was one.
bool reportBoxes(const BenchDialogs& dialogs, const char* step);

// Shows the tab of the form with that object name.
void showTab(QWidget& form, const char* tab);

// Clicks an "Abrir" button that answers path; the time includes the paint queued.
Lap openThroughButton(QWidget& form, BenchDialogs& dialogs, const Input& input, Stopwatch& watch);

// A caption as a figure's name: "Quitar líneas vacías" is quitar_lineas_vacias.
std::string figureName(const QString& caption);

// The captions of a submenu of the widget's context menu, opened as a user
// opens it.
QStringList contextSubmenu(QWidget* widget, const QString& submenu);
// Picks the entry of the widget's context menu reached by these captions, as a
// click does: the menu closes, then at() runs and the entry acts. False when
// there is no such entry.
bool pickFromContextMenu(QWidget* widget, const QStringList& path, const std::function<void()>& at);

} // namespace bench
