#pragma once

#include <QObject>
#include <QString>
#include <functional>

class DeviceSession;
class KnownPorts;
class QFileSystemWatcher;
class QTimer;

// Reconnecting to a device whose link was lost: its node is awaited, at the same path or, when
// the device comes back under another node, by its USB serial number, and opened again as soon
// as it can be. Nodes are looked for when their directories change and once a second besides
// (a node may appear before it can be opened).
class DeviceReconnect : public QObject {
    Q_OBJECT
  public:
    // How often an awaited device is looked for besides the changes of its directories.
    static constexpr int kRetryMs = 1000;

    // The serial numbers the device opened with come from `ports`, which must outlive this.
    DeviceReconnect(DeviceSession& session, const KnownPorts& ports, QObject* parent = nullptr);

    // How a device found again is opened; by default the session opens its path. It throws
    // VelkorError when the node cannot be opened yet, and the next look tries again.
    void setOpener(std::function<void(const QString& path)> open) { open_ = std::move(open); }

    // Waits for the device last opened as `path` to come back.
    void await(const QString& path);
    // Waits no more: nothing is watched or retried.
    void stop();
    bool awaiting() const { return !awaited_.isEmpty(); }

  signals:
    // The device is open again, at `path`.
    void reconnected(const QString& path);
    // Opening the device found failed for a reason other than the node not being ready; the
    // device is still awaited.
    void failed(const QString& message);

  private:
    void tryReconnect();

    DeviceSession& session_;
    const KnownPorts& ports_;
    std::function<void(const QString&)> open_;
    QString awaited_;
    QFileSystemWatcher* watcher_;
    QTimer* retry_;
};
