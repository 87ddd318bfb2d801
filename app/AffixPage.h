#pragma once
// The tab "agregar texto antes y despues": a prefix and a suffix for every line.

#include "ListPane.h"
#include "PageContext.h"

#include <QWidget>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace app {

class AffixPage : public QWidget {
    Q_OBJECT
  public:
    AffixPage(const PageContext& context, QWidget* parent = nullptr);

  private:
    void process(); // "Procesar"

    const PageContext& context_;
    QGroupBox* affixBox_;
    QLabel* prefixLabel_;
    QLineEdit* prefixEdit_;
    QLabel* suffixLabel_;
    QLineEdit* suffixEdit_;
    QPushButton* processButton_;
    ListPane source_;
    ListPane result_;
};

} // namespace app
