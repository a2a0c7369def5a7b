#pragma once

#include <QGroupBox>
#include <QList>
#include <QStringList>

class QCheckBox;

// A titled group of check boxes, one per item, laid out in columns. A user's toggle of an item
// raises itemClick(index) after the item's state has changed; setting an item from code raises
// nothing.
class CheckGroup : public QGroupBox {
    Q_OBJECT
  public:
    CheckGroup(const QString& title, const QStringList& items, int columns, QWidget* parent);

    int count() const { return static_cast<int>(boxes_.size()); }
    bool checked(int index) const;
    void setChecked(int index, bool on);  // raises nothing
    QList<bool> states() const;
    QCheckBox* item(int index) const { return boxes_.value(index); }

  signals:
    void itemClick(int index);

  private:
    QList<QCheckBox*> boxes_;
};
