#pragma once

#include <QObject>
#include <QString>
#include <functional>

class DeviceSession;
class KnownPorts;
class QFileSystemWatcher;
class QTimer;

// Reconnecting to a device whose link was lost. A local device's node is awaited, at the same
// path or, when the device comes back under another node, by its USB serial number, and opened
// again as soon as it can be; nodes are looked for when their directories change and once a
// second besides (a node may appear before it can be opened). A network port has no node to
// watch: it is connected to again after a pause that grows with each failed try (1, 2, 4, 8 s,
// then every kNetworkRetryLimitMs), each failure told by retrying(). A try does not wait for its
// outcome (DeviceSession::startOpen): the user's input is served while it is on its way, and
// stop() ends it, so that nothing comes of it later.
class DeviceReconnect : public QObject {
    Q_OBJECT
  public:
    // How often an awaited device is looked for besides the changes of its directories.
    static constexpr int kRetryMs = 1000;
    // The pauses before the tries of a network port: the first, and the most it grows to.
    static constexpr int kNetworkFirstRetryMs = 1000;
    static constexpr int kNetworkRetryLimitMs = 10000;

    // The serial numbers the device opened with come from `ports`, which must outlive this.
    DeviceReconnect(DeviceSession& session, const KnownPorts& ports, QObject* parent = nullptr);

    // How a local device found again is opened; by default the session opens its path. It
    // throws VelkorError when the node cannot be opened yet, and the next look tries again.
    void setOpener(std::function<void(const QString& path)> open) { open_ = std::move(open); }

    // Waits for the device last opened as `path` to come back.
    void await(const QString& path);
    // Waits no more: nothing is watched or retried, and a try in progress ends.
    void stop();
    // Ends a try in progress, if any, for an open of the user's own; the next comes after the
    // pause due.
    void cancelTry();
    bool awaiting() const { return !awaited_.isEmpty(); }
    const QString& awaited() const { return awaited_; }
    // An open of the awaited device is in progress (the opener runs, or a network try is on its
    // way).
    bool opening() const { return opening_; }

    // The pause before the network try after `failures` failed ones.
    static int networkPauseMs(int failures);

  signals:
    // The device is open again, at `path`.
    void reconnected(const QString& path);
    // Opening the device found failed for a reason other than the node not being ready; the
    // device is still awaited.
    void failed(const QString& message);
    // A try to connect to the network port `path` failed with `reason`; the next is in
    // `nextMs`.
    void retrying(const QString& path, const QString& reason, int nextMs);

  private:
    void tryReconnect();
    void tryNetwork();
    void networkOpened();
    void networkFailed(const QString& why);
    void endTry();

    DeviceSession& session_;
    const KnownPorts& ports_;
    std::function<void(const QString&)> open_;
    QString awaited_;
    bool network_ = false;
    bool opening_ = false;
    int failures_ = 0;  // network tries that failed since the link was lost
    QFileSystemWatcher* watcher_;
    QTimer* retry_;
};
