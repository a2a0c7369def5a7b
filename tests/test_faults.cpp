// What a cable can carry, through the real serial path on a pseudo-terminal: the tool neither
// crashes nor hangs, tells the user where the user must know, and keeps the log and the settings
// it had.
#include <fcntl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>
#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <mutex>
#include <thread>

#include "device/outlet.h"
#include "protocol/frames.h"
#include "support/blocks.h"
#include "support/devicereader.h"
#include "support/fixture.h"
#include "support/fulldisk.h"
#include "trend/trendwindow.h"
#include "widgets/listbox.h"
#include "widgets/logview.h"

namespace {

using protocol::kSettingsFieldCount;

// A reader that opens a pipe only if it is not stopped within 3 s (or `after`), then drains it
// until stopped.
class LateReader {
  public:
    explicit LateReader(const QByteArray& pipe,
                        std::chrono::seconds after = std::chrono::seconds(3)) {
        if (pipe.isEmpty())
            return;
        thread_ = std::thread([this, pipe, after] {
            std::unique_lock<std::mutex> lock(mutex_);
            if (wake_.wait_for(lock, after, [this] { return stopped_; }))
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

// A pipe in a folder of its own, and the end of it a reader holds open (from open(), never
// read unless the test reads it).
struct Pipe {
    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("pipe"));
    QByteArray native = QFile::encodeName(path);
    int reader = -1;
    bool make() {
        return ::mkfifo(native.constData(), 0600) == 0 &&
               (reader = ::open(native.constData(), O_RDONLY | O_NONBLOCK)) >= 0;
    }
    // Everything the pipe holds now.
    QByteArray drain() const {
        QByteArray got;
        char buf[65536];
        for (ssize_t n; (n = ::read(reader, buf, sizeof buf)) > 0;)
            got.append(buf, n);
        return got;
    }
    void closeReader() {
        if (reader >= 0)
            ::close(reader);
        reader = -1;
    }
    ~Pipe() { closeReader(); }
};

// A settings block of `fields` fields: the record's first ones, then fields past it.
QByteArray settingsBlock(int fields, const QByteArray& name = "Garage") {
    using namespace protocol::field;
    QList<QByteArray> f =
        settingsFields({{NAME, name}, {GPRSAPN, "\"apn\",\"u\",\"p\""}}, "v").mid(0, fields);
    while (f.size() < fields)
        f.append("v" + QByteArray::number(f.size()));
    return ::settingsBlock(f);
}

// A line of `size` letters that shows where every byte belongs.
QByteArray patternLine(int size) {
    QByteArray line(size, Qt::Uninitialized);
    for (int i = 0; i < size; ++i)
        line[i] = static_cast<char>('a' + (i * 7 + i / 26) % 26);
    return line;
}

// What a decoder filled: the rows of a hidden or visible list, or the lines of MemoInpRead.
int rowsOf(AppWindow& w, char start) {
    switch (start) {
        case '*':
            return control<QListWidget>(w, "ListBoxSettings")->count();
        case '!':
            return control<QPlainTextEdit>(w, "MemoInpRead")->blockCount();
        default:
            return control<ListBox>(w, "ListBoxNumRead1")->count();
    }
}
}  // namespace

class FaultsTest : public QObject {
    Q_OBJECT
  private slots:
    void vanishingDevice_data() {
        QTest::addColumn<QByteArray>("last");
        QTest::newRow("between answers") << QByteArray("OK\r\n");
        QTest::newRow("mid-answer") << settingsBlock(kSettingsFieldCount, "Other").left(60);
    }
    void vanishingDevice() {
        QFETCH(QByteArray, last);
        WindowFixture f;
        QVERIFY(f.connect());
        f.say(settingsBlock(kSettingsFieldCount));
        f.say(last);
        const QByteArray logged = f.w().log().bytes();
        f.device.closeMaster();
        QVERIFY(waitFor([&] { return !f.w().session().link().isOpen(); }, 5000));
        QCOMPARE(control<QLabel>(f.w(), "Status")->text(), QStringLiteral("Status: disconnected"));
        QCOMPARE(f.w().log().bytes(), logged);
        QCOMPARE(f.w().settings().NAME, QByteArray("Garage"));
        QCOMPARE(control<QLineEdit>(f.w(), "EdAPN")->text(), QStringLiteral("apn"));
        QVERIFY(control<QStatusBar>(f.w(), "StatusBar1")
                    ->currentMessage()
                    .contains(QStringLiteral("was lost")));
        QCOMPARE(f.dialogs.count(QStringLiteral("notice")), 0);
        QCOMPARE(f.dialogs.count(QStringLiteral("error")), 0);
    }

    void writingRightAfterTheDeviceVanished() {
        WindowFixture f;
        QVERIFY(f.connect());
        f.device.closeMaster();
        // Before the loss is noticed the write goes nowhere; after it, the guard asks.
        f.dialogs.answers.enqueue(false);
        control<QPushButton>(f.w(), "outs")->click();
        QVERIFY(waitFor([&] { return !f.w().session().link().isOpen(); }, 5000));
        f.dialogs.answers.enqueue(false);
        control<QPushButton>(f.w(), "outs")->click();
        QVERIFY(f.dialogs.count(QStringLiteral("question")) >= 1);
        QCOMPARE(f.dialogs.count(QStringLiteral("error")), 0);
    }

    // A device that reads slowly, or stops reading for a while, takes everything in order; the
    // link stays open, and a queue that does not move is shown in the status bar.
    void slowDevice_data() {
        QTest::addColumn<int>("bytesPerSecond");
        QTest::addColumn<bool>("stops");
        QTest::addColumn<int>("lines");
        QTest::newRow("reads at 11,520 B/s") << 11520 << false << 1;
        // Enough lines that the line's own buffer fills while the device does not read.
        QTest::newRow("stops reading, then resumes") << 0 << true << 4;
    }
    void slowDevice() {
        QFETCH(int, bytesPerSecond);
        QFETCH(bool, stops);
        QFETCH(int, lines);
        WindowFixture f;
        QVERIFY(f.connect());
        DeviceReader device(f.device.masterFd(), bytesPerSecond, stops);
        const QByteArray line = patternLine(30001);
        QByteArray expected;
        for (int i = 0; i < lines; ++i) {
            control<QComboBox>(f.w(), "ComboBox")->setEditText(QString::fromLatin1(line));
            control<QPushButton>(f.w(), "SendBtn")->click();
            expected += line + '\r';
        }
        control<QPushButton>(f.w(), "outs")->click();
        expected += "outs\r\n";
        qint64 mostWaiting = f.w().session().link().waiting();
        const auto watch = [&] {
            mostWaiting = std::max(mostWaiting, f.w().session().link().waiting());
            return true;
        };
        if (stops) {
            QVERIFY(f.w().session().link().waiting() > 0);
            // The count shown is the one waiting now (the line's buffer may still take a little).
            const auto stalled = [&] {
                return QStringLiteral("The device is not reading; %1 bytes waiting.")
                    .arg(f.w().session().link().waiting());
            };
            QVERIFY(waitFor(
                [&] {
                    return watch() &&
                           control<QStatusBar>(f.w(), "StatusBar1")->currentMessage() == stalled();
                },
                10000));
            QVERIFY(f.w().session().link().isOpen());
            device.resume();
        }
        QVERIFY(waitFor([&] { return watch() && device.size() >= expected.size(); }, 30000));
        QVERIFY(waitFor(
            [&] { return control<QStatusBar>(f.w(), "StatusBar1")->currentMessage().isEmpty(); }));
        const QByteArray got = device.stop();
        QCOMPARE(got.size(), expected.size());
        QVERIFY(got == expected);  // whole and in order
        QVERIFY(f.w().session().link().isOpen());
        QCOMPARE(control<QLabel>(f.w(), "Status")->text(), QStringLiteral("Status: connected"));
        QCOMPARE(f.w().session().link().waiting(), 0);
        QCOMPARE(f.w().session().link().delivered(), expected.size());
        QCOMPARE(f.dialogs.shown.size(), 0);
        qInfo("written %lld bytes; at most %lld waited in the queue; %lld delivered",
              static_cast<long long>(expected.size()), static_cast<long long>(mostWaiting),
              static_cast<long long>(f.w().session().link().delivered()));
    }

    // Past the queue's bound a command is refused with a message, never dropped silently; what
    // is queued still goes out, and the next command after it.
    void writeQueueIsBounded() {
        WindowFixture f;
        QVERIFY(f.connect());
        DeviceReader device(f.device.masterFd(), 0, true);
        QByteArray bulk(Link::kQueueLimit, 'q');
        QCOMPARE(f.w().session().link().write(bulk), bulk.size());
        // The line's own buffer took a part; top the queue up to its bound.
        const QByteArray more(Link::kQueueLimit - f.w().session().link().waiting(), 'q');
        QCOMPARE(f.w().session().link().write(more), more.size());
        QCOMPARE(f.w().session().link().waiting(), Link::kQueueLimit);
        bulk += more;
        control<QPushButton>(f.w(), "outs")->click();
        QCOMPARE(f.dialogs.kinds(), QStringList{QStringLiteral("error")});
        const QString text = f.dialogs.last(QStringLiteral("error"))->text;
        QVERIFY2(text.startsWith(QStringLiteral("The device is not reading: %1 bytes are still "
                                                "waiting")
                                     .arg(f.w().session().link().waiting())),
                 qPrintable(text));
        QVERIFY(text.contains(QStringLiteral("was not sent")));
        QVERIFY(f.w().session().link().isOpen());
        device.resume();
        QVERIFY(waitFor([&] { return device.size() == bulk.size(); }, 30000));
        control<QPushButton>(f.w(), "outs")->click();
        QVERIFY(waitFor([&] { return device.size() == bulk.size() + 6; }));
        const QByteArray got = device.stop();
        QCOMPARE(got.right(7), QByteArray("qouts\r\n"));
        QCOMPARE(got.count('q'), bulk.size());
    }

    // Everything that arrives while a modal box is open reaches the log and the parser at once.
    void dataUnderAModalBox_data() {
        QTest::addColumn<QString>("box");
        QTest::newRow("login box, opened by the prompt") << QStringLiteral("login");
        QTest::newRow("Yes/No question") << QStringLiteral("question");
        QTest::newRow("a page's input box") << QStringLiteral("input");
    }
    void dataUnderAModalBox() {
        QFETCH(QString, box);
        WindowFixture f;
        QVERIFY(f.connect());
        const QByteArray under =
            "IMPORTANT-REPLY\r\n" +
            frame('!', QList<QByteArray>(protocol::kReadingsFieldCount, "7"), '@');
        bool logged = false, parsed = false;
        f.dialogs.whileOpen.enqueue([&] {
            f.device.write(under);
            logged = waitFor([&] { return f.w().log().bytes().endsWith(under); });
            parsed = waitFor([&] {
                return control<QTableWidget>(f.w(), "StringGrid1")->item(1, 1)->text() == "7";
            });
        });
        if (box == QLatin1String("login")) {
            f.dialogs.inputs.enqueue(std::nullopt);
            f.say("hello\r\nx----");
        } else if (box == QLatin1String("question")) {
            f.dialogs.answers.enqueue(false);
            control<QPushButton>(f.w(), "settingsreset")->click();
        } else {
            f.dialogs.inputs.enqueue(std::nullopt);
            control<QPushButton>(f.w(), "ZmienNazwe")->click();
        }
        QVERIFY(waitFor([&] { return f.dialogs.whileOpen.isEmpty(); }));
        QVERIFY(logged);
        QVERIFY(parsed);
        // Kept after the box closed, in the view and across closing and opening the link.
        QVERIFY(control<LogView>(f.w(), "Memo")
                    ->plainText()
                    .contains(QStringLiteral("IMPORTANT-REPLY")));
        control<QPushButton>(f.w(), "OpenComBtn")->click();
        QVERIFY(f.connect());
        QVERIFY(f.w().log().bytes().endsWith(under));
        QCOMPARE(f.dialogs.count(QStringLiteral("error")), 0);
        QCOMPARE(f.dialogs.unexpected, 0);
    }

    // The loss shows inside the window; a box open at the time stays usable, and its command
    // gets the connection question.
    void vanishWithABoxOpen_data() {
        QTest::addColumn<QString>("box");
        QTest::newRow("login box") << QStringLiteral("login");
        QTest::newRow("operator code box") << QStringLiteral("cuds");
    }
    void vanishWithABoxOpen() {
        QFETCH(QString, box);
        WindowFixture f;
        QVERIFY(f.connect());
        bool shownWhileOpen = false;
        f.dialogs.whileOpen.enqueue([&] {
            f.device.closeMaster();
            shownWhileOpen =
                waitFor([&] { return !f.w().session().link().isOpen(); }, 5000) &&
                control<QLabel>(f.w(), "Status")->text() == QLatin1String("Status: disconnected") &&
                control<QStatusBar>(f.w(), "StatusBar1")
                    ->currentMessage()
                    .contains(QStringLiteral("was lost"));
        });
        f.dialogs.inputs.enqueue(QStringLiteral("1234"));
        f.dialogs.answers.enqueue(false);  // to the connection question for the command
        if (box == QLatin1String("login"))
            f.say("----");
        else
            control<QPushButton>(f.w(), "cuds")->click();
        QVERIFY(waitFor([&] { return f.dialogs.count(QStringLiteral("question")) == 1; }));
        QVERIFY(shownWhileOpen);
        QCOMPARE(f.dialogs.kinds(),
                 (QStringList{QStringLiteral("input"), QStringLiteral("question")}));
        QCOMPARE(f.dialogs.last(QStringLiteral("question"))->text,
                 QStringLiteral("Velkor is not connected. Do you want to establish a connection?"));
        QCOMPARE(f.dialogs.unexpected, 0);
    }

    // Losing the link switches Auto Refresh off, so no tick asks to connect.
    void vanishWithAutoRefreshOn() {
        WindowFixture f;
        QVERIFY(f.connect());
        control<QCheckBox>(f.w(), "AutoRefresh")->click();
        QVERIFY(control<QTimer>(f.w(), "TimerAutoRefresh")->isActive());
        QVERIFY(!control<QPushButton>(f.w(), "ClearBtn")->isEnabled());
        f.device.closeMaster();
        QVERIFY(waitFor([&] { return !f.w().session().link().isOpen(); }, 5000));
        QVERIFY(!control<QCheckBox>(f.w(), "AutoRefresh")->isChecked());
        QVERIFY(!control<QTimer>(f.w(), "TimerAutoRefresh")->isActive());
        QVERIFY(control<QPushButton>(f.w(), "ClearBtn")->isEnabled());
        QVERIFY(control<QStatusBar>(f.w(), "StatusBar1")
                    ->currentMessage()
                    .endsWith(QStringLiteral("Auto Refresh was switched off.")));
        QTest::qWait(2 * control<QTimer>(f.w(), "TimerAutoRefresh")->interval() + 200);
        QCOMPARE(f.dialogs.shown.size(), 0);
    }

    void untickingAutoRefreshWhileDisconnected() {
        WindowFixture f;
        QVERIFY(f.connect());
        control<QCheckBox>(f.w(), "AutoRefresh")->click();
        control<QPushButton>(f.w(), "OpenComBtn")->click();
        control<QCheckBox>(f.w(), "AutoRefresh")->click();
        QVERIFY(!control<QCheckBox>(f.w(), "AutoRefresh")->isChecked());
        QVERIFY(!control<QTimer>(f.w(), "TimerAutoRefresh")->isActive());
        QVERIFY(control<QPushButton>(f.w(), "ClearBtn")->isEnabled());
        QCOMPARE(f.dialogs.shown.size(), 0);
    }

    // Memo > Clear in the middle of a frame: its end, when it comes, is no frame.
    void clearInTheMiddleOfAFrame_data() {
        QTest::addColumn<char>("start");
        QTest::addColumn<char>("end");
        QTest::newRow("settings block") << '*' << '#';
        QTest::newRow("readings block") << '!' << '@';
        QTest::newRow("number list") << '^' << '&';
    }
    void clearInTheMiddleOfAFrame() {
        QFETCH(char, start);
        QFETCH(char, end);
        WindowFixture f;
        QVERIFY(f.connect());
        const int before = rowsOf(f.w(), start);
        f.say(QByteArray(1, start) + "1" + char(protocol::kFieldSeparator) + "2");
        control<QAction>(f.w(), "MenuItem7")->trigger();
        f.say(char(protocol::kFieldSeparator) + QByteArray("3") + QByteArray(4, end) + "\r\n");
        QTest::qWait(50);
        QCOMPARE(f.dialogs.shown.size(), 0);
        QCOMPARE(rowsOf(f.w(), start), before);
        // The next whole frame decodes.
        QList<QByteArray> fields(start == '*' ? kSettingsFieldCount : protocol::kReadingsFieldCount,
                                 "5");
        fields[19] = "\"a\",\"b\",\"c\"";
        f.say(frame(start, fields, end));
        QCOMPARE(rowsOf(f.w(), start), fields.size());
        QCOMPARE(f.dialogs.shown.size(), 0);
    }

    // A frame of a million fields: the decoders take what they use, the lists stay bounded, the
    // number list shows its first 1,000 slots and says so once.
    void hugeFrames_data() {
        QTest::addColumn<char>("start");
        QTest::addColumn<char>("end");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("notices");
        QTest::newRow("readings block") << '!' << '@' << int(protocol::kHiddenListLimit) << 0;
        QTest::newRow("number list") << '^' << '&' << int(protocol::kNumberListLimit) << 1;
        QTest::newRow("settings block") << '*' << '#' << int(protocol::kHiddenListLimit) << 0;
    }
    void hugeFrames() {
        QFETCH(char, start);
        QFETCH(char, end);
        QFETCH(int, rows);
        QFETCH(int, notices);
        WindowFixture f;
        QVERIFY(f.connect());
        QList<QByteArray> fields(1000000, "9");
        fields[0] = "first";
        fields[19] = "\"a\",\"b\",\"c\"";
        f.say(frame(start, fields, end));
        QVERIFY(waitFor([&] { return rowsOf(f.w(), start) == rows; }));
        QCOMPARE(f.dialogs.count(QStringLiteral("notice")), notices);
        if (notices)
            QCOMPARE(f.dialogs.last(QStringLiteral("notice"))->text,
                     QStringLiteral("The number list from the device has 1000000 slots; only the "
                                    "first 1000 are shown."));
        if (start == '!')
            QVERIFY(waitFor([&] {
                return control<QTableWidget>(f.w(), "StringGrid1")->item(1, 1)->text() == "first";
            }));
        if (start == '*')
            QCOMPARE(f.w().settings().NAME, QByteArray("9"));
        QCOMPARE(f.dialogs.count(QStringLiteral("error")), 0);
    }

    void hostileBytes() {
        WindowFixture f;
        QVERIFY(f.connect());
        f.say(settingsBlock(kSettingsFieldCount));
        // Not UTF-8, NUL, a megabyte without a line end, a start character never closed.
        QByteArray junk("\xff\xfe\xc0\x80\0\0\x1b[2J", 10);
        junk += QByteArray(1 << 20, 'z');
        junk += "*unterminated start";
        f.say(junk);
        QCOMPARE(f.w().log().size(), settingsBlock(kSettingsFieldCount).size() + junk.size());
        QVERIFY(f.w().log().bytes().endsWith(junk));
        QCOMPARE(f.w().settings().NAME, QByteArray("Garage"));
        QVERIFY(control<LogView>(f.w(), "Memo")->plainText().contains(QChar(0xFFFD)));
        // Framed answers after all that still decode.
        f.say(frame('!', QList<QByteArray>(protocol::kReadingsFieldCount, "1"), '@'));
        QCOMPARE(control<QTableWidget>(f.w(), "StringGrid1")->item(1, 1)->text(),
                 QStringLiteral("1"));
        f.say(settingsBlock(kSettingsFieldCount, "After"));
        QCOMPARE(f.w().settings().NAME, QByteArray("After"));
        QCOMPARE(f.dialogs.count(QStringLiteral("error")), 0);
        QCOMPARE(f.dialogs.unexpected, 0);
    }

    // Settings blocks of odd sizes: what is set, what is kept, and whether the user is told.
    void settingsBlockSizes_data() {
        QTest::addColumn<int>("fields");
        QTest::addColumn<bool>("complete");
        QTest::newRow("0 fields (empty body)") << 0 << false;
        QTest::newRow("one short") << kSettingsFieldCount - 1 << false;
        QTest::newRow("one past the record") << kSettingsFieldCount + 1 << true;
        QTest::newRow("10000 fields") << 10000 << true;
    }
    void settingsBlockSizes() {
        QFETCH(int, fields);
        QFETCH(bool, complete);
        WindowFixture f;
        QVERIFY(f.connect());
        f.say(settingsBlock(kSettingsFieldCount, "Before"));
        // The last field of the record.
        QByteArray& last = f.w().settings().*protocol::kSettingsFields.back().member;
        last = "kept unless the block reaches it";
        f.say(settingsBlock(fields, "Now"));
        QCOMPARE(control<QListWidget>(f.w(), "ListBoxSettings")->count(), std::max(1, fields));
        QCOMPARE(f.w().settings().NAME, QByteArray(fields > 6 ? "Now" : "Before"));
        QCOMPARE(last == "kept unless the block reaches it", !complete);
        QCOMPARE(f.dialogs.count(QStringLiteral("notice")), complete ? 0 : 1);
        QCOMPARE(f.dialogs.count(QStringLiteral("error")), 0);
    }

    // End markers inside a field are text: the block still decodes whole.
    void replySplitAtEveryByte_data() {
        QTest::addColumn<QByteArray>("name");
        QTest::newRow("plain name") << QByteArray("Bytewise");
        QTest::newRow("#### in the name") << QByteArray("Tank####A1");
        QTest::newRow("all three markers") << QByteArray("a@@@@b&&&&c####");
    }
    void replySplitAtEveryByte() {
        QFETCH(QByteArray, name);
        WindowFixture f;
        QVERIFY(f.connect());
        const QByteArray block = settingsBlock(kSettingsFieldCount, name);
        for (qsizetype i = 0; i < block.size(); ++i)
            f.say(block.mid(i, 1));
        QCOMPARE(f.w().settings().NAME, name);
        QCOMPARE(control<QListWidget>(f.w(), "ListBoxSettings")->count(), kSettingsFieldCount);
        QCOMPARE(f.w().log().bytes(), block);
        QCOMPARE(f.dialogs.shown.size(), 0);
    }

    void savingWhereItCannotBeSaved() {
        WindowFixture f;
        QVERIFY(f.connect());
        f.say("kept\r\n");
        // A place where no file can be created.
        const QString readOnly = QStringLiteral("/proc/velkor-console.log");
        f.dialogs.fileNames.enqueue(readOnly);
        control<QAction>(f.w(), "MenuItem8")->trigger();
        QVERIFY(f.dialogs.last(QStringLiteral("error"))
                    ->text.startsWith(QStringLiteral("Unable to create file \"") + readOnly + '"'));
        // A full device: the error says so, and the device stays a device.
        QTemporaryDir dir;
        const QString full = dir.filePath(QStringLiteral("full"));
        if (::mknod(QFile::encodeName(full).constData(), S_IFCHR | 0666, makedev(1, 7)) == 0) {
            f.dialogs.fileNames.enqueue(full);
            control<QAction>(f.w(), "MenuItem8")->trigger();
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
        control<QAction>(f.w(), "MenuItem8")->trigger();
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
        control<QAction>(f.w(), "MenuItem8")->trigger();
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

  private:
    // The two recordings: the console log (Memo > Record to File) and the readings (Trends >
    // Record to CSV).
    static void recordingsData() {
        QTest::addColumn<bool>("csv");
        QTest::newRow("console log") << false;
        QTest::newRow("readings CSV") << true;
    }
    static void startRecording(WindowFixture& f, bool csv, const QString& path) {
        f.dialogs.fileNames.enqueue(path);
        if (!csv) {
            control<QAction>(f.w(), "MenuRecord")->trigger();
            return;
        }
        f.w().showTrends();
        QTest::mouseClick(control<QPushButton>(f.w().trendWindow(), "TrendRecord"), Qt::LeftButton);
    }
    static bool recording(WindowFixture& f, bool csv) {
        return csv ? f.w().trendWindow()->recorder().active() : f.w().recorder().active();
    }
    // Something the recording writes: a line of the log, or a readings block.
    static void feed(WindowFixture& f, bool csv) {
        if (csv)
            f.say(frame('!', QList<QByteArray>(protocol::kReadingsFieldCount, "1"), '@'));
        else
            f.say("outs\r\n");
    }

  private slots:
    // A pipe that no program reads is refused at once, not waited on.
    void recordingToAPipeWithoutReader_data() { recordingsData(); }
    void recordingToAPipeWithoutReader() {
        QFETCH(bool, csv);
        WindowFixture f;
        QVERIFY(f.connect());
        QTemporaryDir dir;
        const QString pipe = dir.filePath(QStringLiteral("pipe"));
        QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
        LateReader late(QFile::encodeName(pipe));
        startRecording(f, csv, pipe);
        late.stop();
        QCOMPARE(late.came(), false);
        QVERIFY(!recording(f, csv));
        const auto* shown =
            f.dialogs.last(csv ? QStringLiteral("message") : QStringLiteral("error"));
        QVERIFY(shown);
        QVERIFY2(shown->text.endsWith(QStringLiteral("No program is reading from this pipe.")),
                 qPrintable(shown->text));
    }

    // A pipe whose reader went away ends the recording with the reason; the program goes on.
    void recordingToAPipeWhoseReaderLeft_data() { recordingsData(); }
    void recordingToAPipeWhoseReaderLeft() {
        QFETCH(bool, csv);
        ::signal(SIGPIPE, SIG_IGN);  // as the program does at start-up
        WindowFixture f;
        QVERIFY(f.connect());
        Pipe pipe;
        QVERIFY(pipe.make());
        startRecording(f, csv, pipe.path);
        QVERIFY(recording(f, csv));
        feed(f, csv);
        QVERIFY(!pipe.drain().isEmpty());
        pipe.closeReader();
        feed(f, csv);
        QVERIFY(!recording(f, csv));
        const auto* notice = f.dialogs.last(QStringLiteral("notice"));
        QVERIFY(notice);
        QVERIFY2(notice->text.contains(QStringLiteral("No program is reading from this pipe")),
                 qPrintable(notice->text));
        QVERIFY(f.w().session().link().isOpen());
    }

    // A pipe whose reader holds it open and never reads: the window never waits for it. What
    // the pipe cannot take is held, up to a bound; past it the recording stops with the reason,
    // while the link goes on. The pipe holds the start of the recording, in order. (Should a
    // write wait after all, a second reader drains the pipe after 60 s: the test fails, not
    // hangs.)
    void recordingToAPipeThatIsNotRead_data() { recordingsData(); }
    void recordingToAPipeThatIsNotRead() {
        QFETCH(bool, csv);
        WindowFixture f;
        QVERIFY(f.connect());
        Pipe pipe;
        QVERIFY(pipe.make());
        LateReader late(pipe.native, std::chrono::seconds(60));
        startRecording(f, csv, pipe.path);
        QVERIFY(recording(f, csv));
        const qsizetype bound = csv ? f.w().trendWindow()->recorder().outlet().holdLimit()
                                    : f.w().recorder().outlet().holdLimit();
        // Blocks of 100 readings, or 16 KB lines of the log, until the recording stops: at
        // most the pipe's room and the bound, and more.
        QByteArray sent;
        for (int i = 0; recording(f, csv) && sent.size() < 4 * (bound + 1024 * 1024); ++i) {
            QByteArray block;
            if (csv) {
                for (int r = 0; r < 100; ++r)
                    block += frame('!',
                                   QList<QByteArray>(protocol::kReadingsFieldCount,
                                                     QByteArray::number(i * 100 + r)),
                                   '@');
            } else {
                block = QByteArray(16 * 1024, char('a' + i % 26)) + "\r\n";
            }
            f.say(block);
            sent += block;
        }
        QCOMPARE(late.came(), false);
        QVERIFY(!recording(f, csv));
        const auto* notice = f.dialogs.last(QStringLiteral("notice"));
        QVERIFY(notice);
        QVERIFY2(notice->text.contains(QStringLiteral("the program reading it has not taken the "
                                                      "last")),
                 qPrintable(notice->text));
        QVERIFY(f.w().session().link().isOpen());
        // What reached the pipe is the recording's start.
        const QByteArray got = pipe.drain();
        QVERIFY(got.size() >= 4096);
        if (csv)
            QVERIFY(got.startsWith("time,"));
        else
            QVERIFY(sent.startsWith(got));
    }

    // Memo > Save onto a pipe whose reader is slow to start: the save returns at once, the reader
    // then gets the whole log in order; a reader that goes away half-way is told of.
    void savingToAPipeThatIsReadLater_data() {
        QTest::addColumn<bool>("leaves");
        QTest::newRow("read to the end") << false;
        QTest::newRow("the reader goes away") << true;
    }
    void savingToAPipeThatIsReadLater() {
        QFETCH(bool, leaves);
        ::signal(SIGPIPE, SIG_IGN);  // as the program does at start-up
        WindowFixture f;
        QVERIFY(f.connect());
        QByteArray log;
        for (int i = 0; log.size() < 126 * 1024; ++i)
            log += "line " + QByteArray::number(i) + ' ' + QByteArray(100, 'x') + "\r\n";
        f.say(log);
        Pipe pipe;
        QVERIFY(pipe.make());
        LateReader late(pipe.native, std::chrono::seconds(60));
        f.dialogs.fileNames.enqueue(pipe.path);
        control<QAction>(f.w(), "MenuItem8")->trigger();
        QCOMPARE(late.came(), false);
        QCOMPARE(f.dialogs.kinds(), QStringList{"save"});
        QByteArray got;
        const auto readSome = [&] { return (got += pipe.drain()).size(); };
        if (leaves) {
            QVERIFY(waitFor([&] { return readSome() > 0; }, 30000));
            pipe.closeReader();
            QVERIFY(waitFor([&] { return f.dialogs.count(QStringLiteral("notice")) > 0; }, 30000));
            QCOMPARE(f.dialogs.last(QStringLiteral("notice"))->text,
                     QStringLiteral("Unable to write file \"%1\"\nNo program is reading from this "
                                    "pipe.")
                         .arg(pipe.path));
        } else {
            QVERIFY(waitFor([&] { return readSome() >= log.size(); }, 30000));
            QCOMPARE(got, log);
            QCOMPARE(f.dialogs.kinds(), QStringList{"save"});
        }
        QCOMPARE(f.w().log().bytes(), log);
    }

    // The writing itself: a pipe's reader that takes nothing for the stall time, or leaves more
    // than the bound waiting, ends it with the reason; one that reads gets every byte, one that
    // goes away is told of.
    void outletOntoAPipe_data() {
        QTest::addColumn<QString>("reader");  // "stalls", "reads", "leaves"
        QTest::addColumn<int>("bound");
        QTest::addColumn<bool>("written");  // write() took the bytes
        QTest::addColumn<QString>("said");  // error() in the end; empty: none
        QTest::newRow("stalled reader") << "stalls" << 1024 * 1024 << true
                                        << "the program reading it has taken nothing for 1 s";
        QTest::newRow("over the bound")
            << "stalls" << 1000 << false << "the program reading it has not taken the last";
        QTest::newRow("reader reads") << "reads" << 1024 * 1024 << true << QString();
        QTest::newRow("reader goes away")
            << "leaves" << 1024 * 1024 << true << "No program is reading from this pipe.";
    }
    void outletOntoAPipe() {
        QFETCH(QString, reader);
        QFETCH(int, bound);
        QFETCH(bool, written);
        QFETCH(QString, said);
        ::signal(SIGPIPE, SIG_IGN);
        Pipe pipe;
        QVERIFY(pipe.make());
        Outlet out;
        out.setHoldLimit(bound);
        out.setStallMs(200);
        out.attach(::open(pipe.native.constData(), O_WRONLY | O_CLOEXEC), false);
        QSignalSpy drained(&out, &Outlet::drained), failed(&out, &Outlet::failed);
        QByteArray bytes;
        for (int i = 0; bytes.size() < 300 * 1024; ++i)
            bytes += QByteArray::number(i) + ',';
        QCOMPARE(out.write(bytes), written);
        if (!written) {
            QVERIFY2(out.error().contains(said), qPrintable(out.error()));
            QVERIFY(!out.isOpen());
            return;
        }
        QVERIFY(out.held() > 0);  // the pipe took its room's worth
        QByteArray got;
        if (reader == "reads") {
            QVERIFY(waitFor([&] { return (got += pipe.drain()).size() >= bytes.size(); }, 30000));
            QCOMPARE(got, bytes);
            QCOMPARE(drained.size(), 1);
            QVERIFY(out.isOpen());
        } else {
            if (reader == "leaves")
                pipe.closeReader();
            QVERIFY(failed.wait(30000));
            QVERIFY(!out.isOpen());
            QVERIFY2(out.error().contains(said), qPrintable(out.error()));
        }
        QCOMPARE(failed.size(), said.isEmpty() ? 0 : 1);
    }

    // A recording file deleted while recording is noticed by a check each half second, without
    // waiting for data: the recording stops and the user is told.
    void recordingFileDeleted_data() { recordingsData(); }
    void recordingFileDeleted() {
        QFETCH(bool, csv);
        WindowFixture f;
        QVERIFY(f.connect());
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("rec.log"));
        startRecording(f, csv, path);
        QVERIFY(recording(f, csv));
        auto* watch = csv ? control<QTimer>(f.w().trendWindow(), "TrendRecordWatch")
                          : control<QTimer>(f.w(), "RecordWatch");
        QVERIFY(watch->isActive());
        QVERIFY(watch->interval() <= 1000);
        QVERIFY(QMetaObject::invokeMethod(watch, "timeout"));  // the file is still there
        QVERIFY(recording(f, csv));
        QVERIFY(QFile::remove(path));
        QVERIFY(QMetaObject::invokeMethod(watch, "timeout"));
        QVERIFY(!recording(f, csv));
        QVERIFY(!watch->isActive());
        const auto* notice = f.dialogs.last(QStringLiteral("notice"));
        QVERIFY(notice);
        QVERIFY2(notice->text.contains(QStringLiteral("the file was deleted")),
                 qPrintable(notice->text));
        if (!csv)
            QVERIFY(!control<QLabel>(f.w(), "RecordStatus")->isVisible());
    }

    // A small log saved onto a full disk: the save names the reason and the old file is whole
    // (a small save fails only when Qt's buffer is written out at the commit).
    void smallSaveOntoAFullDisk_data() {
        QTest::addColumn<QString>("action");
        QTest::newRow("Save") << "MenuItem8";
        QTest::newRow("Save with Timestamps") << "MenuSaveTimestamps";
    }
    void smallSaveOntoAFullDisk() {
        QFETCH(QString, action);
        FullDisk disk;
        if (!disk.ok())
            QSKIP("Mounting a small file system needs root.");
        QVERIFY(disk.put(QStringLiteral("console.log"), "old log\n"));
        disk.fill();
        WindowFixture f;
        QVERIFY(f.connect());
        f.say(QByteArray(1000, 'h') + "\r\n");
        const QString path = disk.path(QStringLiteral("console.log"));
        f.dialogs.fileNames.enqueue(path);
        control<QAction>(f.w(), action.toLatin1().constData())->trigger();
        QCOMPARE(f.dialogs.kinds(), (QStringList{"save", "error"}));
        QCOMPARE(
            f.dialogs.last(QStringLiteral("error"))->text,
            QStringLiteral("Unable to write file \"%1\"\nNo space left on the device").arg(path));
        QFile old(path);
        QVERIFY(old.open(QIODevice::ReadOnly));
        QCOMPARE(old.readAll(), QByteArray("old log\n"));
    }

    // Readings recorded until the disk is full: the reason is named, and the file ends with a
    // whole line.
    void csvOntoAFullDisk() {
        FullDisk disk;
        if (!disk.ok())
            QSKIP("Mounting a small file system needs root.");
        disk.fill(4096);
        WindowFixture f;
        QVERIFY(f.connect());
        const QString path = disk.path(QStringLiteral("readings.csv"));
        startRecording(f, true, path);
        QVERIFY(recording(f, true));
        for (int i = 0; i < 500 && recording(f, true); ++i)
            feed(f, true);
        QVERIFY(!recording(f, true));
        const auto* notice = f.dialogs.last(QStringLiteral("notice"));
        QVERIFY(notice);
        QVERIFY2(notice->text.contains(QStringLiteral("No space left on the device")),
                 qPrintable(notice->text));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray csv = file.readAll();
        QVERIFY(csv.endsWith("\r\n"));
        QCOMPARE(csv.count('\n'), f.w().trendWindow()->recorder().lines() + 1);
    }

    // A picture saved onto a full disk leaves the old picture whole and says why.
    void pngOntoAFullDisk() {
        FullDisk disk;
        if (!disk.ok())
            QSKIP("Mounting a small file system needs root.");
        QVERIFY(disk.put(QStringLiteral("chart.png"), "old picture"));
        disk.fill();
        WindowFixture f;
        f.w().showTrends();
        const QString path = disk.path(QStringLiteral("chart.png"));
        f.dialogs.fileNames.enqueue(path);
        QTest::mouseClick(control<QPushButton>(f.w().trendWindow(), "TrendSavePng"),
                          Qt::LeftButton);
        const auto* message = f.dialogs.last(QStringLiteral("message"));
        QVERIFY(message);
        QCOMPARE(message->text, QStringLiteral("Could not save the chart to %1: No space left on "
                                               "the device")
                                    .arg(path));
        QFile old(path);
        QVERIFY(old.open(QIODevice::ReadOnly));
        QCOMPARE(old.readAll(), QByteArray("old picture"));
    }
};

QTEST_MAIN(FaultsTest)
#include "test_faults.moc"
