#pragma once
// The tab "Log de cambios": what changed in each version.

#include <QWidget>

class QPlainTextEdit;

namespace app {

class ChangeLogPage : public QWidget {
    Q_OBJECT
  public:
    explicit ChangeLogPage(QWidget* parent = nullptr);

  private:
    QPlainTextEdit* changes_; // Memo4
};

} // namespace app
