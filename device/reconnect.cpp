#include "device/reconnect.h"

#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QTimer>
#include <exception>

#include "device/devicesession.h"
#include "link/error.h"
#include "link/portlist.h"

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
    connect(retry_, &QTimer::timeout, this, &DeviceReconnect::tryReconnect);
}

void DeviceReconnect::await(const QString& path) {
    awaited_ = path;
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
    retry_->stop();
    if (!watcher_->directories().isEmpty())
        watcher_->removePaths(watcher_->directories());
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
