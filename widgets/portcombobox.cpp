#include "widgets/portcombobox.h"

#include <QAbstractItemView>
#include <QFileInfo>
#include <QScrollBar>
#include <QSerialPortInfo>
#include <QStyle>
#include <algorithm>

namespace {
QStringList systemPorts() {
    QStringList ports;
    for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts())
        ports.append(info.systemLocation());
    ports.sort();
    return ports;
}
}  // namespace

PortComboBox::PortComboBox(QWidget* parent) : QComboBox(parent), source_(systemPorts) {
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    setCompleter(nullptr);  // the path is what the user typed, never a completed one
    connect(this, &QComboBox::editTextChanged, this, &QWidget::setToolTip);
}

void PortComboBox::setRecent(const QStringList& paths) {
    recent_.clear();
    for (const QString& path : paths)
        if (!path.isEmpty() && !recent_.contains(path) && recent_.size() < kRecentPorts)
            recent_.append(path);
}

void PortComboBox::remember(const QString& path) {
    QStringList paths = recent_;
    paths.removeAll(path);
    paths.prepend(path);
    setRecent(paths);
}

void PortComboBox::refreshPorts() {
    const QString typed = currentText();
    QStringList items = source_();
    if (!simulatorLink_.isEmpty() && QFileInfo::exists(simulatorLink_) &&
        !items.contains(simulatorLink_))
        items.append(simulatorLink_);
    for (const QString& path : recent_)
        if (!items.contains(path))
            items.append(path);
    clear();
    addItems(items);
    setEditText(typed);
}

void PortComboBox::showPopup() {
    refreshPorts();
    // The drop-down is as wide as its longest path, never narrower than the box.
    int widest = 0;
    for (int i = 0; i < count(); ++i)
        widest = std::max(widest, fontMetrics().horizontalAdvance(itemText(i)));
    const int margins = 4 * style()->pixelMetric(QStyle::PM_FocusFrameHMargin) +
                        view()->verticalScrollBar()->sizeHint().width() + 16;
    view()->setMinimumWidth(std::max(width(), widest + margins));
    QComboBox::showPopup();
}
