#pragma once

#include <QComboBox>
#include <QList>
#include <QMap>
#include <QStringList>

#include "link/portlist.h"

// An editable combo box whose drop-down list offers the serial ports present on the machine,
// looked up afresh each time the list is opened, then the simulator's link when it exists, then
// the paths opened before. A USB port shows its maker, product and serial number beside its path
// and is offered under its stable /dev/serial/by-id name as well. The text of an item, and so
// what picking it puts in the edit, is always a path; the typed text stays free and is kept; the
// whole of it is the tooltip and the accessible description. The box is wide enough for the
// usual ports (a device node, a simulator's link, a network address with its scheme); a longer
// one shows its beginning and its end with an ellipsis in the middle while it is not edited.
class PortComboBox : public QComboBox {
    Q_OBJECT
  public:
    static constexpr int kRecentPorts = KnownPorts::kRecentPorts;
    // The role of an item's whole line as shown: the path and what the device says of itself.
    static constexpr int LabelRole = Qt::UserRole + 1;

    explicit PortComboBox(QWidget* parent = nullptr);

    using PortSource = KnownPorts::PortSource;
    // Where the list comes from; by default the system's serial ports.
    void setPortSource(PortSource source) { known_.setPortSource(std::move(source)); }
    // Where the boxes made from now on look first (systemPorts when empty): the ports of a
    // machine described rather than enumerated.
    static void setDefaultPortSource(PortSource source);
    QList<PortEntry> ports() const { return known_.ports(); }
    // The link the simulator makes; offered while it exists.
    void setSimulatorLink(const QString& path) { simulatorLink_ = path; }
    // The paths opened before and their USB serial numbers (KnownPorts), which the list offers.
    KnownPorts& knownPorts() { return known_; }
    const KnownPorts& knownPorts() const { return known_; }
    void setRecent(const QStringList& paths) { known_.setRecent(paths); }
    const QStringList& recent() const { return known_.recent(); }
    void remember(const QString& path) { known_.remember(path); }
    void setSerials(const QMap<QString, QString>& serials) { known_.setSerials(serials); }
    const QMap<QString, QString>& serials() const { return known_.serials(); }
    QString serialOf(const QString& path) const { return known_.serialOf(path); }
    QString locate(const QString& path) const { return known_.locate(path); }

    void refreshPorts();
    void showPopup() override;

    // The port to offer when the user has not typed one: the last one opened while it exists,
    // else a USB serial port present, else the simulator's link, else the last one opened, and
    // /dev/ttyACM0 only when nothing at all is known.
    QString defaultPort() const;
    // The text as the box draws it while not being edited: the whole port, or its beginning
    // and end around an ellipsis when the box is too narrow for it.
    QString shownText() const;

    QSize minimumSizeHint() const override;
    QSize sizeHint() const override;

  private:
    // The width the box needs to show `text` whole.
    int widthFor(const QString& text) const;

    KnownPorts known_;
    QString simulatorLink_ = QStringLiteral("/tmp/velkor-sim");
};
