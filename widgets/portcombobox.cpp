#include "widgets/portcombobox.h"

#include <QFileInfo>
#include <QSerialPortInfo>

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
}

void PortComboBox::refreshPorts() {
    const QString typed = currentText();
    clear();
    addItems(source_());
    setEditText(typed);
}

void PortComboBox::showPopup() {
    refreshPorts();
    QComboBox::showPopup();
}
