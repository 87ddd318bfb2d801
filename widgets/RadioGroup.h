#pragma once
// A radio group: a captioned box with one radio button per item, in one column.
// ItemIndex is the checked item, or -1 when none is.

#include <QButtonGroup>
#include <QGroupBox>
#include <QStringList>

namespace widgets {

class RadioGroup : public QGroupBox {
    Q_OBJECT
  public:
    RadioGroup(const QString& caption, const QStringList& items, QWidget* parent);

    int ItemIndex() const { return buttons_.checkedId(); }
    void setItemIndex(int index);
    QAbstractButton* item(int index) const { return buttons_.button(index); }

  protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    void layOutItems();
    void updateTabStop();

    QButtonGroup buttons_;
};

} // namespace widgets
