#pragma once

#include <QAccessibleWidget>
#include <QHash>

class QTabBar;

// A tab bar for assistive technology: its tabs, then its scroll buttons, as Qt's own interface
// has them, but a tab hidden with QTabBar::setTabVisible(false) is reported hidden (Qt reports
// it as shown) and cannot be pressed. Children keep the tab's index, the number the tab bar's
// own accessibility events give.
class TabBarAccessible : public QAccessibleWidget {
  public:
    explicit TabBarAccessible(QTabBar* bar);
    ~TabBarAccessible() override;

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* focusChild() const override;
    QString text(QAccessible::Text t) const override;

  private:
    QTabBar* tabBar() const;
    mutable QHash<int, QAccessible::Id> tabs_;
};
