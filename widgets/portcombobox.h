#pragma once

#include <QComboBox>
#include <QList>
#include <QMap>
#include <QStringList>
#include <functional>

#include "link/portlist.h"

// An editable combo box whose drop-down list offers the serial ports present on the machine,
// looked up afresh each time the list is opened, then the simulator's link when it exists, then
// the paths opened before. A USB port shows its maker, product and serial number beside its path
// and is offered under its stable /dev/serial/by-id name as well. The text of an item, and so
// what picking it puts in the edit, is always a path; the typed text stays free and is kept; the
// whole of it is the tooltip.
class PortComboBox : public QComboBox {
    Q_OBJECT
  public:
    static constexpr int kRecentPorts = 5;
    // The role of an item's whole line as shown: the path and what the device says of itself.
    static constexpr int LabelRole = Qt::UserRole + 1;

    explicit PortComboBox(QWidget* parent = nullptr);

    using PortSource = std::function<QList<PortEntry>()>;
    // Where the list comes from; by default the system's serial ports.
    void setPortSource(PortSource source) { source_ = std::move(source); }
    // Where the boxes made from now on look first (systemPorts when empty): the ports of a
    // machine described rather than enumerated.
    static void setDefaultPortSource(PortSource source);
    QList<PortEntry> ports() const { return source_(); }
    // The link the simulator makes; offered while it exists.
    void setSimulatorLink(const QString& path) { simulatorLink_ = path; }
    // The paths opened before, the last one first.
    void setRecent(const QStringList& paths);
    const QStringList& recent() const { return recent_; }
    // A path that opened: first among the recent ones, at most kRecentPorts kept. Its USB serial
    // number is looked up among the ports present and kept with it.
    void remember(const QString& path);
    // The USB serial numbers of the recent paths that had one when they opened.
    void setSerials(const QMap<QString, QString>& serials) { serials_ = serials; }
    const QMap<QString, QString>& serials() const { return serials_; }
    QString serialOf(const QString& path) const { return serials_.value(path); }

    // Where the device last opened as `path` is now (locateDevice, with its remembered serial
    // number); empty when it is not present.
    QString locate(const QString& path) const;

    void refreshPorts();
    void showPopup() override;

  private:
    PortSource source_;
    QString simulatorLink_ = QStringLiteral("/tmp/velkor-sim");
    QStringList recent_;
    QMap<QString, QString> serials_;
};
