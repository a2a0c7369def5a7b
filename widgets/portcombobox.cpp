#include "widgets/portcombobox.h"

#include <QAbstractItemView>
#include <QFileInfo>
#include <QScrollBar>
#include <QStyle>
#include <QStyledItemDelegate>
#include <algorithm>

namespace {

// Draws an item as its whole line (path and description); the item's text stays the path.
class PortItemDelegate : public QStyledItemDelegate {
  public:
    using QStyledItemDelegate::QStyledItemDelegate;

  protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
        QStyledItemDelegate::initStyleOption(option, index);
        const QString label = index.data(PortComboBox::LabelRole).toString();
        if (!label.isEmpty())
            option->text = label;
    }
};

PortComboBox::PortSource& defaultSource() {
    static PortComboBox::PortSource source;
    return source;
}

QString labelOf(const QString& path, const QString& description) {
    return description.isEmpty() ? path : path + QStringLiteral("  \u2014  ") + description;
}

}  // namespace

void PortComboBox::setDefaultPortSource(PortSource source) {
    defaultSource() = std::move(source);
}

PortComboBox::PortComboBox(QWidget* parent)
    : QComboBox(parent), known_(defaultSource() ? defaultSource() : PortSource(systemPorts)) {
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    setCompleter(nullptr);  // the path is what the user typed, never a completed one
    setItemDelegate(new PortItemDelegate(this));
    connect(this, &QComboBox::editTextChanged, this, &QWidget::setToolTip);
}

void PortComboBox::refreshPorts() {
    const QString typed = currentText();
    QStringList paths;
    QStringList labels;
    const auto add = [&](const QString& path, const QString& label) {
        if (path.isEmpty() || paths.contains(path))
            return;
        paths.append(path);
        labels.append(label);
    };
    for (const PortEntry& port : known_.ports()) {
        const QString description = portDescription(port);
        add(port.path, labelOf(port.path, description));
        if (!port.byId.isEmpty())
            //: Beside a port's stable name; %1 is its node ("/dev/ttyACM0").
            add(port.byId, labelOf(port.byId, tr("stable name of %1").arg(port.path) +
                                                  (description.isEmpty()
                                                       ? QString()
                                                       : QStringLiteral(", ") + description)));
    }
    if (!simulatorLink_.isEmpty() && QFileInfo::exists(simulatorLink_))
        add(simulatorLink_, QString());
    for (const QString& path : known_.recent())
        add(path, QString());
    clear();
    for (int i = 0; i < paths.size(); ++i) {
        addItem(paths[i]);
        if (!labels[i].isEmpty() && labels[i] != paths[i]) {
            setItemData(i, labels[i], LabelRole);
            setItemData(i, labels[i], Qt::ToolTipRole);
            setItemData(i, labels[i], Qt::AccessibleTextRole);
        }
    }
    setEditText(typed);
}

void PortComboBox::showPopup() {
    refreshPorts();
    // The drop-down is as wide as its longest line, never narrower than the box.
    int widest = 0;
    for (int i = 0; i < count(); ++i) {
        const QString label = itemData(i, LabelRole).toString();
        widest = std::max(widest,
                          fontMetrics().horizontalAdvance(label.isEmpty() ? itemText(i) : label));
    }
    const int margins = 4 * style()->pixelMetric(QStyle::PM_FocusFrameHMargin) +
                        view()->verticalScrollBar()->sizeHint().width() + 16;
    view()->setMinimumWidth(std::max(width(), widest + margins));
    QComboBox::showPopup();
}
