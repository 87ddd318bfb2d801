#pragma once
// The one progress box of a command, whatever its phases (work beside the
// event loop, then the fill of its result): shown once, its text there from
// its first paint, its bar going from 0 to 100 % once.

#include <QPointer>
#include <QProgressDialog>
#include <QString>

class QWidget;

namespace widgets {

class ProgressBox {
  public:
    // parent: what the box is modal on. name: the box's objectName.
    ProgressBox(QWidget* parent, QString label, QString name);
    ~ProgressBox(); // closes the box
    ProgressBox(const ProgressBox&) = delete;
    ProgressBox& operator=(const ProgressBox&) = delete;

    // Shows the box, the first time only.
    void show();
    // True once shown, even if it has been closed since.
    bool shown() const { return shown_; }
    // The coming phase fills the bar from where it is up to until (of 1).
    void beginPhase(double until);
    // Moves the bar to fraction (of 1) of the current phase; it never goes back.
    void setFraction(double fraction);
    // "Cancelar" was clicked, or the box was closed with its parent.
    bool wasCanceled() const;
    // The box while it is up, else null.
    QProgressDialog* dialog() const { return box_.data(); }

  private:
    QWidget* parent_;
    QString label_;
    QString name_;
    QPointer<QProgressDialog> box_;
    bool shown_ = false;
    double from_ = 0;
    double until_ = 1;
    double at_ = 0;
};

} // namespace widgets
