#pragma once

#include <QGroupBox>
#include <QList>
#include <QStringList>

class QButtonGroup;
class QRadioButton;

// A titled group of radio buttons, one per item, in one column. No item is chosen at start.
// click() is raised only when the user changes the chosen item.
class RadioGroup : public QGroupBox {
    Q_OBJECT
  public:
    RadioGroup(const QString& title, const QStringList& items, QWidget* parent);

    int itemIndex() const { return index_; }  // -1 when nothing is chosen
    // Chooses item `index` (-1: none) from code; raises nothing.
    void setItemIndex(int index);
    QRadioButton* item(int index) const { return buttons_.value(index); }

  signals:
    void click();

  private:
    QButtonGroup* group_;
    QList<QRadioButton*> buttons_;
    int index_ = -1;
};
