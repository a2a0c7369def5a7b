// What a cable can carry, through the real serial path on a pseudo-terminal: the tool neither
// crashes nor hangs, tells the user where the user must know, and keeps the log and the settings
// it had.
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <QAction>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include "protocol/frames.h"
#include "support/blocks.h"
#include "support/fixture.h"
#include "widgets/logview.h"

namespace {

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
            QVERIFY(f.dialogs.last(QStringLiteral("error"))
                        ->text.startsWith(QStringLiteral("Unable to write file \"") + full + '"'));
            QVERIFY(!QFileInfo(full).isFile());
            QCOMPARE(f.dialogs.count(QStringLiteral("error")), 2);
        }
        QCOMPARE(f.w().log().bytes(), QByteArray("kept\r\n"));
        QVERIFY(f.w().isVisible());  // the report's OK goes on
    }
};

QTEST_MAIN(FaultsTest)
#include "test_faults.moc"
