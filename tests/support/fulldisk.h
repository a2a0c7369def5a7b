#pragma once

// A small file system of its own (a tmpfs of 64 KB, or `size`, on a temporary folder) that a
// test fills up. Mounting needs root: without it ok() is false and the test skips itself.
#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>
#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>

class FullDisk {
  public:
    explicit FullDisk(const QByteArray& size = "64k") {
        const QByteArray mountPoint = QFile::encodeName(dir_.path());
        mounted_ = ::mount("tmpfs", mountPoint.constData(), "tmpfs", MS_NOSUID | MS_NODEV,
                           ("size=" + size).constData()) == 0;
    }
    ~FullDisk() {
        if (mounted_)
            ::umount2(QFile::encodeName(dir_.path()).constData(), MNT_DETACH);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

    bool ok() const { return mounted_; }
    QString path(const QString& name) const { return dir_.filePath(name); }
    // Writes a file while there is still room for it.
    bool put(const QString& name, const QByteArray& bytes) const {
        QFile file(path(name));
        return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.flush();
    }
    // Fills what is left, but for `spare` bytes.
    void fill(qint64 spare = 0) const {
        const int fd = ::open(QFile::encodeName(path("fill")).constData(),
                              O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        const QByteArray block(4096, '\0');
        while (::write(fd, block.constData(), size_t(block.size())) > 0) {
        }
        while (::write(fd, block.constData(), 1) > 0) {
        }
        if (spare > 0) {
            const off_t size = ::lseek(fd, 0, SEEK_END);
            (void)!::ftruncate(fd, size > spare ? size - spare : 0);
        }
        ::close(fd);
    }

  private:
    QTemporaryDir dir_;
    bool mounted_ = false;
};
