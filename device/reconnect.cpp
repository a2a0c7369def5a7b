#include "device/reconnect.h"

#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QTimer>
#include <algorithm>
#include <exception>

#include "device/devicesession.h"
#include "link/error.h"
#include "link/portlist.h"
#include "link/remoteaddress.h"

DeviceReconnect::DeviceReconnect(DeviceSession& session, const KnownPorts& ports, QObject* parent)
    : QObject(parent),
      session_(session),
      ports_(ports),
      open_([this](const QString& path) { session_.open(path); }),
      watcher_(new QFileSystemWatcher(this)),
      retry_(new QTimer(this)) {
    retry_->setObjectName(QStringLiteral("ReconnectRetry"));
    retry_->setInterval(kRetryMs);
    connect(watcher_, &QFileSystemWatcher::directoryChanged, this, &DeviceReconnect::tryReconnect);
    connect(retry_, &QTimer::timeout, this, [this] { network_ ? tryNetwork() : tryReconnect(); });
    connect(&session_, &DeviceSession::linkOpened, this, &DeviceReconnect::networkOpened);
    connect(&session_, &DeviceSession::openFailed, this, &DeviceReconnect::networkFailed);
}

int DeviceReconnect::networkPauseMs(int failures) {
    int pause = kNetworkFirstRetryMs;
    for (int i = 0; i < failures && pause < kNetworkRetryLimitMs; ++i)
        pause *= 2;
    return std::min(pause, kNetworkRetryLimitMs);
}

void DeviceReconnect::await(const QString& path) {
    awaited_ = path;
    network_ = isRemoteAddress(path);
    failures_ = 0;
    if (network_) {
        // Nothing to watch: the server is tried after a pause, longer after each failure.
        retry_->setSingleShot(true);
        retry_->start(networkPauseMs(0));
        return;
    }
    retry_->setSingleShot(false);
    retry_->setInterval(kRetryMs);
    // New nodes appear in /dev (and their stable names under /dev/serial/by-id); a path of one's
    // own (a link to the device) changes in its own directory.
    QStringList directories{QStringLiteral("/dev"), QStringLiteral("/dev/serial/by-id"),
                            QFileInfo(path).absolutePath()};
    directories.removeDuplicates();
    for (const QString& directory : directories)
        if (QFileInfo(directory).isDir() && !watcher_->directories().contains(directory))
            watcher_->addPath(directory);
    retry_->start();
}

void DeviceReconnect::stop() {
    awaited_.clear();
    network_ = false;
    retry_->stop();
    if (!watcher_->directories().isEmpty())
        watcher_->removePaths(watcher_->directories());
    endTry();
}

void DeviceReconnect::cancelTry() {
    if (!opening_)
        return;
    endTry();
    retry_->start(networkPauseMs(failures_));
}

void DeviceReconnect::endTry() {
    if (!opening_)
        return;
    opening_ = false;
    session_.transcript().setNextOpenAutomatic(false);
    if (session_.isOpening())
        session_.close();  // the try ends untold: nothing comes of it later
}

void DeviceReconnect::tryNetwork() {
    if (opening_)
        return;  // the try in progress sets the next
    if (awaited_.isEmpty() || session_.isOpen()) {
        stop();
        return;
    }
    if (session_.isOpening()) {
        // An open of the user's own is on its way: if it fails, the tries go on after it.
        retry_->start(networkPauseMs(failures_));
        return;
    }
    session_.transcript().setNextOpenAutomatic(true);
    opening_ = true;
    try {
        // Without waiting: the user's input is served meanwhile. The outcome comes to
        // networkOpened() or networkFailed().
        session_.startOpen(awaited_);
    } catch (const std::exception& e) {
        networkFailed(QString::fromUtf8(e.what()));
    }
}

void DeviceReconnect::networkOpened() {
    if (!opening_)
        return;  // not a try of ours
    opening_ = false;
    const QString path = awaited_;
    stop();
    emit reconnected(path);
}

void DeviceReconnect::networkFailed(const QString& why) {
    if (!opening_)
        return;
    opening_ = false;
    session_.transcript().setNextOpenAutomatic(false);
    if (awaited_.isEmpty() || session_.isOpen())
        return;
    const int next = networkPauseMs(++failures_);
    retry_->start(next);
    // The first line says which port; the reason is on the second.
    const qsizetype cut = why.indexOf(QLatin1Char('\n'));
    emit retrying(awaited_, cut < 0 ? why : why.mid(cut + 1), next);
}

void DeviceReconnect::tryReconnect() {
    if (awaited_.isEmpty() || session_.isOpen()) {
        stop();
        return;
    }
    // The same path, or the node that now has the device's serial number.
    const QString now = ports_.locate(awaited_);
    if (now.isEmpty())
        return;
    session_.transcript().setNextOpenAutomatic(true);
    try {
        open_(now);
    } catch (const VelkorError&) {
        session_.transcript().setNextOpenAutomatic(false);
        return;  // a node just made may not be ready to open yet: the next change or retry tries
    } catch (const std::exception& e) {
        session_.transcript().setNextOpenAutomatic(false);
        emit failed(QString::fromUtf8(e.what()));
        return;
    }
    stop();
    emit reconnected(now);
}
