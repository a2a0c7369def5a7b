// What a cable can carry, through the real serial path on a pseudo-terminal: the tool neither
// crashes nor hangs, tells the user where the user must know, and keeps the log and the settings
// it had.
#include <fcntl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>
#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "protocol/frames.h"
#include "support/blocks.h"
#include "support/fixture.h"
#include "widgets/logview.h"

namespace {

// A reader that opens a pipe only if it is not stopped within 3 s, then drains it until stopped.
class LateReader {
  public:
    explicit LateReader(const QByteArray& pipe) {
        if (pipe.isEmpty())
            return;
        thread_ = std::thread([this, pipe] {
            std::unique_lock<std::mutex> lock(mutex_);
            if (wake_.wait_for(lock, std::chrono::seconds(3), [this] { return stopped_; }))
                return;
            const int fd = ::open(pipe.constData(), O_RDONLY | O_NONBLOCK);
            came_ = true;
            while (!stopped_) {
                char buf[4096];
                while (fd >= 0 && ::read(fd, buf, sizeof buf) > 0) {
                }
                wake_.wait_for(lock, std::chrono::milliseconds(10));
            }
            if (fd >= 0)
                ::close(fd);
        });
    }
    ~LateReader() { stop(); }
    void stop() {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            stopped_ = true;
        }
        wake_.notify_all();
        if (thread_.joinable())
            thread_.join();
    }
    bool came() const { return came_; }

  private:
    std::mutex mutex_;
    std::condition_variable wake_;
    bool stopped_ = false;
    std::atomic<bool> came_{false};
    std::thread thread_;
};

QByteArray settingsBlock(int fields, const QByteArray& name = "Garage") {
    QList<QByteArray> f;
    for (int i = 0; i < fields; ++i)
        f.append("v" + QByteArray::number(i));
    if (fields > 6)
        f[6] = name;
    if (fields > 19)
        f[19] = "\"apn\",\"u\",\"p\"";
    return frame('*', f, '#');
}
}  // namespace

class FaultsTest : public QObject {
    Q_OBJECT
  private slots:
    void vanishingDevice_data() {
        QTest::addColumn<QByteArray>("last");
        QTest::newRow("between answers") << QByteArray("OK\r\n");
        QTest::newRow("mid-answer") << settingsBlock(42, "Other").left(60);
    }
    void vanishingDevice() {
        QFETCH(QByteArray, last);
        WindowFixture f;
        QVERIFY(f.connect());
        f.say(settingsBlock(42));
        f.say(last);
        const QByteArray logged = f.w().log().bytes();
        f.device.closeMaster();
        QVERIFY(waitFor([&] { return !f.w().LazSerial->Active(); }, 5000));
        QCOMPARE(f.w().Status->text(), QStringLiteral("Status: disconnected"));
        QCOMPARE(f.w().log().bytes(), logged);
        QCOMPARE(f.w().SETTINGS.NAME, QByteArray("Garage"));
        QCOMPARE(f.w().EdAPN->text(), QStringLiteral("apn"));
        QCOMPARE(f.dialogs.count(QStringLiteral("notice")), 1);
        QCOMPARE(f.dialogs.count(QStringLiteral("error")), 0);
    }

    void writingRightAfterTheDeviceVanished() {
        WindowFixture f;
        QVERIFY(f.connect());
        f.device.closeMaster();
        // Before the loss is noticed the write goes nowhere; after it, the guard asks.
        f.dialogs.answers.enqueue(false);
        f.w().outs->click();
        QVERIFY(waitFor([&] { return !f.w().LazSerial->Active(); }, 5000));
        f.dialogs.answers.enqueue(false);
        f.w().outs->click();
        QVERIFY(f.dialogs.count(QStringLiteral("question")) >= 1);
        QCOMPARE(f.dialogs.count(QStringLiteral("error")), 0);
    }

    void hostileBytes() {
        WindowFixture f;
        QVERIFY(f.connect());
        f.say(settingsBlock(42));
        // Not UTF-8, NUL, a megabyte without a line end, a start character never closed.
        QByteArray junk("\xff\xfe\xc0\x80\0\0\x1b[2J", 10);
        junk += QByteArray(1 << 20, 'z');
        junk += "*unterminated start";
        f.say(junk);
        QCOMPARE(f.w().log().size(), settingsBlock(42).size() + junk.size());
        QVERIFY(f.w().log().bytes().endsWith(junk));
        QCOMPARE(f.w().SETTINGS.NAME, QByteArray("Garage"));
        QVERIFY(f.w().Memo->plainText().contains(QChar(0xFFFD)));
        // Framed answers after all that still decode.
        f.say(frame('!', QList<QByteArray>(29, "1"), '@'));
        QCOMPARE(f.w().StringGrid1->item(1, 1)->text(), QStringLiteral("1"));
        f.say(settingsBlock(42, "After"));
        QCOMPARE(f.w().SETTINGS.NAME, QByteArray("After"));
        QCOMPARE(f.dialogs.count(QStringLiteral("error")), 0);
        QCOMPARE(f.dialogs.unexpected, 0);
    }

    // Settings blocks of odd sizes: what is set, what is kept, and whether the user is told.
    void settingsBlockSizes_data() {
        QTest::addColumn<int>("fields");
        QTest::addColumn<bool>("complete");
        QTest::newRow("0 fields (empty body)") << 0 << false;
        QTest::newRow("41 fields") << 41 << false;
        QTest::newRow("43 fields") << 43 << true;
        QTest::newRow("10000 fields") << 10000 << true;
    }
    void settingsBlockSizes() {
        QFETCH(int, fields);
        QFETCH(bool, complete);
        WindowFixture f;
        QVERIFY(f.connect());
        f.say(settingsBlock(42, "Before"));
        f.w().SETTINGS.HTTPURL = "kept unless the block reaches it";
        f.say(settingsBlock(fields, "Now"));
        QCOMPARE(f.w().ListBoxSettings->count(), std::max(1, fields));
        QCOMPARE(f.w().SETTINGS.NAME, QByteArray(fields > 6 ? "Now" : "Before"));
        QCOMPARE(f.w().SETTINGS.HTTPURL == "kept unless the block reaches it", !complete);
        QCOMPARE(f.dialogs.count(QStringLiteral("notice")), complete ? 0 : 1);
        QCOMPARE(f.dialogs.count(QStringLiteral("error")), 0);
    }

    void replySplitAtEveryByte() {
        WindowFixture f;
        QVERIFY(f.connect());
        const QByteArray block = settingsBlock(42, "Bytewise");
        for (qsizetype i = 0; i < block.size(); ++i)
            f.say(block.mid(i, 1));
        QCOMPARE(f.w().SETTINGS.NAME, QByteArray("Bytewise"));
        QCOMPARE(f.w().ListBoxSettings->count(), 42);
        QCOMPARE(f.w().log().bytes(), block);
    }

    void savingWhereItCannotBeSaved() {
        WindowFixture f;
        QVERIFY(f.connect());
        f.say("kept\r\n");
        // A place where no file can be created.
        const QString readOnly = QStringLiteral("/proc/velkor-console.log");
        f.dialogs.fileNames.enqueue(readOnly);
        f.w().MenuItem8->trigger();
        QVERIFY(f.dialogs.last(QStringLiteral("error"))
                    ->text.startsWith(QStringLiteral("Unable to create file \"") + readOnly + '"'));
        // A full device: the error says so, and the device stays a device.
        QTemporaryDir dir;
        const QString full = dir.filePath(QStringLiteral("full"));
        if (::mknod(QFile::encodeName(full).constData(), S_IFCHR | 0666, makedev(1, 7)) == 0) {
            f.dialogs.fileNames.enqueue(full);
            f.w().MenuItem8->trigger();
            QCOMPARE(f.dialogs.last(QStringLiteral("error"))->text,
                     QStringLiteral("Unable to write file \"%1\"\nNo space left on the device")
                         .arg(full));
            QVERIFY(!QFileInfo(full).isFile());
            QCOMPARE(f.dialogs.count(QStringLiteral("error")), 2);
        }
        QCOMPARE(f.w().log().bytes(), QByteArray("kept\r\n"));
        QVERIFY(f.w().isVisible());  // the report's OK goes on
    }

    // A pipe is written in place; with no program reading it, the open must not wait for one.
    void savingToAPipe_data() {
        QTest::addColumn<bool>("reader");
        QTest::newRow("no reader") << false;
        QTest::newRow("a reader") << true;
    }
    void savingToAPipe() {
        QFETCH(bool, reader);
        WindowFixture f;
        QVERIFY(f.connect());
        f.say("kept\r\n");
        QTemporaryDir dir;
        const QString pipe = dir.filePath(QStringLiteral("pipe"));
        const QByteArray native = QFile::encodeName(pipe);
        QCOMPARE(::mkfifo(native.constData(), 0600), 0);
        const int readEnd = reader ? ::open(native.constData(), O_RDONLY | O_NONBLOCK) : -1;
        QCOMPARE(readEnd >= 0, reader);
        // Should the open wait after all, a reader comes after 3 s: the test fails, not hangs.
        LateReader late(reader ? QByteArray() : native);
        f.dialogs.fileNames.enqueue(pipe);
        f.w().MenuItem8->trigger();
        late.stop();
        QCOMPARE(late.came(), false);
        if (reader) {
            char buf[64] = {};
            QCOMPARE(::read(readEnd, buf, sizeof buf), ssize_t(6));
            QCOMPARE(QByteArray(buf), QByteArray("kept\r\n"));
            ::close(readEnd);
            QCOMPARE(f.dialogs.count(QStringLiteral("error")), 0);
        } else {
            QCOMPARE(f.dialogs.kinds(), (QStringList{"save", "error"}));
            QCOMPARE(f.dialogs.last(QStringLiteral("error"))->text,
                     QStringLiteral("Unable to create file \"%1\"\nNo program is reading from "
                                    "this pipe.")
                         .arg(pipe));
        }
        QCOMPARE(f.w().log().bytes(), QByteArray("kept\r\n"));
        QVERIFY(f.w().isVisible());
    }

    // A save that fills the disk names the reason, and keeps the old file and the folder as they
    // were.
    void savingToAFullDisk() {
        QTemporaryDir dir;
        const QByteArray mountPoint = QFile::encodeName(dir.path());
        if (::mount("tmpfs", mountPoint.constData(), "tmpfs", MS_NOSUID | MS_NODEV, "size=1m") != 0)
            QSKIP("Mounting a small file system needs root.");
        struct Unmount {
            QByteArray path;
            ~Unmount() { ::umount2(path.constData(), MNT_DETACH); }
        } unmount{mountPoint};
        const QString path = dir.filePath(QStringLiteral("console.log"));
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("old log\n");
        old.close();

        WindowFixture f;
        QVERIFY(f.connect());
        QByteArray log;
        while (log.size() < 2 * 1024 * 1024)
            log += "INP1A=12.5 INP2A=0.0 INP3A=3.3 VIN=13.8\r\n";
        f.say(log);
        QCOMPARE(f.w().log().size(), log.size());
        f.dialogs.fileNames.enqueue(path);
        f.w().MenuItem8->trigger();
        QCOMPARE(f.dialogs.kinds(), (QStringList{"save", "error"}));
        QCOMPARE(
            f.dialogs.last(QStringLiteral("error"))->text,
            QStringLiteral("Unable to write file \"%1\"\nNo space left on the device").arg(path));
        QVERIFY(old.open(QIODevice::ReadOnly));
        QCOMPARE(old.readAll(), QByteArray("old log\n"));
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{QStringLiteral("console.log")});
        QCOMPARE(f.w().log().bytes(), log);
        QVERIFY(f.w().isVisible());
    }
};

QTEST_MAIN(FaultsTest)
#include "test_faults.moc"
