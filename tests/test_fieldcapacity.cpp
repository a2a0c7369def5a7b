// Values longer than the device's field for them: the window refuses them before anything is
// written, naming the limit, against the real device simulator, which keeps its fields at the
// settings record's capacities as the device does.
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "support/fixture.h"
#include "support/simprocess.h"

namespace {

// Types `text` into `edit` as a user does: a click into it, Ctrl+A, then the keys, all to the
// focus widget.
void retype(QLineEdit* edit, const QString& text) {
    clickAt(edit);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(QApplication::focusWidget(), text);
}

// A command as the simulator's trace shows it: bytes outside ASCII as \xHH.
QString traced(const QString& command) {
    QString out;
    for (const char c : command.toUtf8()) {
        const auto byte = static_cast<unsigned char>(c);
        out += byte < 0x80 ? QString(QLatin1Char(c))
                           : QStringLiteral("\\x%1").arg(uint(byte), 2, 16, QLatin1Char('0'));
    }
    return out;
}

// The window on a simulator, the link open.
struct SimWindow : WindowFixture {
    QTemporaryDir dir;
    Sim sim;
    bool start() {
        if (!sim.start(dir.path(), QStringLiteral("dev"), {}))
            return false;
        control<PortComboBox>(*window, "ComBox")->setEditText(sim.link);
        return connect();
    }
    // Waits until the device received `count` setting commands; returns what it received.
    QStringList settingCommands(qsizetype count) {
        waitFor([&] { return sim.settingCommands().size() >= count; }, 5000);
        return sim.settingCommands();
    }
};

}  // namespace

class FieldCapacityTest : public QObject {
    Q_OBJECT
  private slots:
    // The GPRS access the device keeps in 30 bytes, quotes and commas included: "iot.provider",
    // "pumpuser", "s3cret" take 34 and would be stored as "s3". Refused with the limit named, the
    // edits keep what was typed; a shorter password then goes out, and only that.
    void gprsAccessOverItsField() {
        SimWindow f;
        QVERIFY2(f.start(), qPrintable(f.sim.failure));
        selectPage(f.w(), "GsmConfiguration");
        auto* apn = control<QLineEdit>(f.w(), "EdAPN");
        auto* user = control<QLineEdit>(f.w(), "EdUser");
        auto* password = control<QLineEdit>(f.w(), "EdPWD");
        QVERIFY(waitFor([&] { return apn->text() == QStringLiteral("internet"); }, 5000));
        retype(apn, QStringLiteral("iot.provider"));
        retype(user, QStringLiteral("pumpuser"));
        retype(password, QStringLiteral("s3cret"));
        clickAt(control<QPushButton>(f.w(), "BtAPN"));
        QCOMPARE(f.dialogs.count(QStringLiteral("message")), 1);
        const QString said = f.dialogs.last(QStringLiteral("message"))->text;
        QVERIFY2(said.contains(QStringLiteral("in at most 30 bytes; these take 34 bytes.")),
                 qPrintable(said));
        QCOMPARE(apn->text(), QStringLiteral("iot.provider"));
        QCOMPARE(user->text(), QStringLiteral("pumpuser"));
        QCOMPARE(password->text(), QStringLiteral("s3cret"));

        retype(password, QStringLiteral("s3"));  // 30 bytes as stored
        clickAt(control<QPushButton>(f.w(), "BtAPN"));
        QCOMPARE(f.settingCommands(1),
                 QStringList{QStringLiteral("gprsapn=\"iot.provider\",\"pumpuser\",\"s3\"")});
        QCOMPARE(f.dialogs.count(QStringLiteral("message")), 1);
        QCOMPARE(f.dialogs.unexpected, 0);
    }

    // Values asked for in an input box: one over the field is refused with the field's limit and
    // nothing goes out; the box comes back with it, to be mended, and the value that then fits
    // is the only command the device receives.
    void inputBoxValueOverItsField_data() {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("tooLong");
        QTest::addColumn<QString>("said");
        QTest::addColumn<QString>("fits");
        QTest::addColumn<QString>("sent");
        QTest::newRow("device name")
            << "Setting"
            << "ZmienNazwe" << QString(33, QLatin1Char('n'))
            << "The device name may be at most 32 bytes; the value "
               "given has 33 bytes."
            << QString(32, QLatin1Char('n')) << "name=" + QString(32, QLatin1Char('n'));
        // 29 characters, 33 bytes: the device counts bytes.
        QTest::newRow("device name, Polish letters")
            << "Setting"
            << "ZmienNazwe" << QStringLiteral("Przepompownia Łódź Bałuty 123")
            << "may be at most 32 bytes; the value given has 33 bytes. Characters other than "
               "plain ASCII take two to four bytes each."
            << QStringLiteral("Przepompownia Łódź Bałuty 12")
            << QStringLiteral("name=Przepompownia Łódź Bałuty 12");
        QTest::newRow("VIN hysteresis")
            << "EventsConfig"
            << "BtHis" << QStringLiteral("0.25") << "The VIN hysteresis may be at most 3 bytes"
            << QStringLiteral("0.3") << QStringLiteral("vinhis=0.3");
        QTest::newRow("SIM PIN") << "GsmConfiguration"
                                 << "WprowadzPIN" << QStringLiteral("12345")
                                 << "The SIM PIN may be at most 4 bytes" << QStringLiteral("4321")
                                 << QStringLiteral("pin=4321");
        QTest::newRow("count of SMS numbers")
            << "NumbersSettings"
            << "IloscNumerow" << QStringLiteral("10")
            << "The count of SMS numbers may be at most 1 byte; the value given has 2 bytes."
            << QStringLiteral("2") << QStringLiteral("acnumber=2");
    }
    void inputBoxValueOverItsField() {
        QFETCH(QString, page);
        QFETCH(QString, button);
        QFETCH(QString, tooLong);
        QFETCH(QString, said);
        QFETCH(QString, fits);
        QFETCH(QString, sent);
        SimWindow f;
        QVERIFY2(f.start(), qPrintable(f.sim.failure));
        selectPage(f.w(), page);
        f.dialogs.inputs.enqueue(tooLong);
        f.dialogs.inputs.enqueue(fits);
        clickAt(control<QPushButton>(f.w(), button));
        QCOMPARE(f.dialogs.count(QStringLiteral("message")), 1);
        const QString message = f.dialogs.last(QStringLiteral("message"))->text;
        QVERIFY2(message.contains(said), qPrintable(message));
        QCOMPARE(f.dialogs.count(QStringLiteral("input")), 2);
        QCOMPARE(f.dialogs.last(QStringLiteral("input"))->initial, tooLong);
        QCOMPARE(f.settingCommands(1), QStringList{traced(sent)});
        QCOMPARE(f.dialogs.count(QStringLiteral("message")), 1);
        QCOMPARE(f.dialogs.unexpected, 0);
    }
};

QTEST_MAIN(FieldCapacityTest)
#include "test_fieldcapacity.moc"
