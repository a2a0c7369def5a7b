/*
 * Presents a QTabBar as a list of tab objects followed by the bar's own child widgets. A tab's
 * interface is made the first time child() is asked for it, registered with QAccessible and
 * remembered by index in tabs_; the destructor deletes those made. A tab object holds just a
 * guarded pointer to the bar and its number, and reads text, state and position from the bar on
 * each call, so it has nothing to refresh when the bar changes.
 */
#include "widgets/tabbaraccessible.h"

#include <QPointer>
#include <QTabBar>

namespace {

// The tab's text as read out: "&&" is an ampersand, a single "&" marks the shortcut key.
QString withoutMnemonic(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        // The ++i in the test steps over the "&", so the next character is copied unexamined:
        // "&Cut && Paste" gives "Cut & Paste".
        if (text[i] == QLatin1Char('&') && ++i == text.size())
            break;       // a lone "&" at the end
        out += text[i];  // after a "&", the character it marks (or the second "&" of "&&")
    }
    return out;
}

// One tab of a tab bar.
class PageTabAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
  public:
    PageTabAccessible(QTabBar* bar, int index) : bar_(bar), index_(index) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                    : nullptr;
    }
    // bar_ turns null when the bar is destroyed, and the count shrinks when tabs are removed: with
    // 3 tabs left, index 3 is invalid. The methods that read a tab's data check this first.
    bool isValid() const override { return bar_ && index_ < bar_->count(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override {
        QAccessibleInterface* p = parent();
        return p ? p->window() : nullptr;
    }
    QAccessible::Role role() const override { return QAccessible::PageTab; }
    QAccessible::State state() const override {
        QAccessible::State s;
        if (!isValid()) {
            s.invalid = true;
            return s;
        }
        // Start from the bar's state, so that a disabled or hidden bar makes its tabs so too. The
        // lines below add to those flags and keep focus for the current tab alone.
        if (QAccessibleInterface* p = parent())
            s = p->state();
        const bool current = index_ == bar_->currentIndex();
        s.focused = s.focused && current;
        s.selectable = true;
        s.selected = current;
        s.disabled = s.disabled || !bar_->isTabEnabled(index_);
        s.invisible = s.invisible || !bar_->isTabVisible(index_);
        return s;
    }
    QRect rect() const override {
        if (!isValid() || !bar_->isTabVisible(index_))
            return {};
        // tabRect() is in the bar's coordinates, while an accessible rectangle has to be in screen
        // coordinates.
        const QRect tab = bar_->tabRect(index_);
        return QRect(bar_->mapToGlobal(tab.topLeft()), tab.size());
    }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(bar_.data());
    }
    QString text(QAccessible::Text t) const override {
        if (!isValid())
            return {};
        switch (t) {
            case QAccessible::Name: {
                const QString name = bar_->accessibleTabName(index_);
                return name.isEmpty() ? withoutMnemonic(bar_->tabText(index_)) : name;
            }
            case QAccessible::Description:
                return bar_->tabToolTip(index_);
            case QAccessible::Help:
                return bar_->tabWhatsThis(index_);
            default:
                return {};
        }
    }
    void setText(QAccessible::Text, const QString&) override {}

    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& actionName) override {
        // A hidden tab's page is not for the user: pressing its tab does nothing, as no click
        // can reach it either.
        if (actionName == pressAction() && isValid() && bar_->isTabVisible(index_) &&
            bar_->isTabEnabled(index_))
            bar_->setCurrentIndex(index_);
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

    int index() const { return index_; }

  private:
    QPointer<QTabBar> bar_;
    int index_;
};

}  // namespace

TabBarAccessible::TabBarAccessible(QTabBar* bar)
    : QAccessibleWidget(bar, QAccessible::PageTabList) {}

TabBarAccessible::~TabBarAccessible() {
    // QAccessible owns the registered interfaces, so they are released by id rather than with
    // delete.
    for (const QAccessible::Id id : std::as_const(tabs_))
        QAccessible::deleteAccessibleInterface(id);
}

QTabBar* TabBarAccessible::tabBar() const {
    return static_cast<QTabBar*>(widget());
}

int TabBarAccessible::childCount() const {
    // The tabs, then the bar's own child widgets (its scroll buttons).
    return tabBar()->count() + QAccessibleWidget::childCount();
}

QAccessibleInterface* TabBarAccessible::child(int index) const {
    if (index < 0)
        return nullptr;
    // With 3 tabs, index 4 is the bar's own child 1.
    if (index >= tabBar()->count())
        return QAccessibleWidget::child(index - tabBar()->count());
    // A missing entry yields id 0, which no registered interface has. Reusing the stored one gives
    // callers the same object for a tab each time.
    if (const QAccessible::Id id = tabs_.value(index))
        return QAccessible::accessibleInterface(id);
    auto* tab = new PageTabAccessible(tabBar(), index);
    tabs_.insert(index, QAccessible::registerAccessibleInterface(tab));
    return tab;
}

int TabBarAccessible::indexOfChild(const QAccessibleInterface* child) const {
    if (!child)
        return -1;
    // The static_cast checks nothing itself, so role and parent have to show first that this is
    // one of the interfaces child() made.
    if (child->role() == QAccessible::PageTab && child->parent() == this)
        return static_cast<const PageTabAccessible*>(child)->index();
    const int own = QAccessibleWidget::indexOfChild(child);
    return own < 0 ? -1 : tabBar()->count() + own;
}

// Null when there is no current tab or it is hidden. Whether the bar itself has the keyboard focus
// is not considered here.
QAccessibleInterface* TabBarAccessible::focusChild() const {
    const int current = tabBar()->currentIndex();
    return current >= 0 && tabBar()->isTabVisible(current) ? child(current) : nullptr;
}

QString TabBarAccessible::text(QAccessible::Text t) const {
    // The bar is named after the tab in front.
    const int current = tabBar()->currentIndex();
    if (t == QAccessible::Name && current >= 0) {
        const QString name = tabBar()->accessibleTabName(current);
        return name.isEmpty() ? withoutMnemonic(tabBar()->tabText(current)) : name;
    }
    return QAccessibleWidget::text(t);
}
