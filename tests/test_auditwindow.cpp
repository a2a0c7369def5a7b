// The audit trail from the window: an apply from the comparison window adds its entry, a log that
// cannot be written is said, and File > Audit Log shows the entries, filtered by device, whatever
// else the file holds. Against the real device simulator.
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include "app/auditwindow.h"
#include "app/comparewindow.h"
#include "device/auditlog.h"
#include "protocol/audit.h"
#include "support/auditentries.h"
#include "support/fixture.h"
#include "support/simprocess.h"

using namespace protocol;

namespace {

// The rows of the audit window's table not hidden by its filter, by their Device cell.
QStringList shownDevices(QTableWidget* table) {
    QStringList out;
    // Rows are taken from the top down, so comparing the result with a list checks the order as
    // well as the filter.
    for (int r = 0; r < table->rowCount(); ++r)
        if (!table->isRowHidden(r))
            out.append(table->item(r, AuditWindow::Device)->text());
    return out;
}

}  // namespace

class AuditWindowTest : public QObject {
    Q_OBJECT

    // Connects the window to `sim`, compares it with the profile at `path` and applies every
    // ticked field, answering Yes.
    static bool applyFromWindow(WindowFixture& rig, Sim& sim, const QString& path) {
        control<PortComboBox>(rig.w(), "ComBox")->setEditText(sim.link);
        if (!rig.connect())
            return false;
        // Queued before the action is triggered, because the comparison window is looked for as
        // soon as trigger() returns.
        rig.dialogs.fileNames.enqueue(path);
        control<QAction>(rig.w(), "MenuCompareProfile")->trigger();
        CompareWindow* compare = rig.w().compareWindow();
        if (!compare || !compare->isVisible())
            return false;
        rig.dialogs.answers.enqueue(true);
        clickAt(control<QPushButton>(compare, "BtApplyProfile"));
        // True means only that the button was clicked. Whether the device took the settings is for
        // the caller to check.
        return true;
    }

  private slots:
    void windowApplyIsAudited() {
        QTemporaryDir dir;
        Sim sim;
        QVERIFY2(sim.start(dir.path(), "dev", {}), qPrintable(sim.failure));
        const QString profile = dir.filePath("changed.json"), audit = dir.filePath("audit.jsonl");
        QVERIFY(writeFile(profile, changedProfile()));
        auditlog::setPath(audit);
        WindowFixture rig;
        QVERIFY(applyFromWindow(rig, sim, profile));
        QCOMPARE(sim.settingCommands().size(), kChangedCommands);

        const QList<QJsonObject> log = auditEntries(audit);
        QCOMPARE(log.size(), 1);
        const QJsonObject e = log.first();
        QCOMPARE(e.value("origin").toString(), QString("window"));
        QCOMPARE(e.value("port").toString(), sim.link);
        QCOMPARE(e.value("device").toString(), QString("Velkor"));
        QCOMPARE(e.value("result").toString(), QString("confirmed"));
        QCOMPARE(e.value("sent").toInt(), kChangedCommands);
        QCOMPARE(e.value("profile").toString(), QString("changed.json"));
        QCOMPARE(e.value("profileSha256").toString(), sha256Hex(changedProfile()));
        QCOMPARE(e.value("fields").toArray().size(), kChangedItems);
        for (const QJsonValue& v : e.value("fields").toArray()) {
            const QJsonObject f = v.toObject();
            QVERIFY2(f.value("confirmed").toBool(), qPrintable(f.value("field").toString()));
            if (f.value("field").toString() == "PIN") {
                QCOMPARE(f.value("changed").toBool(), true);
                QVERIFY(!f.contains("sent") && !f.contains("readBack"));
            }
        }
        QFile raw(audit);
        QVERIFY(raw.open(QIODevice::ReadOnly));
        const QByteArray text = raw.readAll();
        raw.close();
        QVERIFY(!text.contains("\"9876\"") && !text.contains("pw1") && !text.contains("\"4321\""));

        // The log in the window, with a garbage line and another device's entry after it.
        AuditRecord other;
        other.time = QDateTime::currentDateTime();
        other.device = "Boiler room";
        other.port = "tcp://10.0.0.9:2000";
        other.result = "failed";
        other.error = "The device went away";
        {
            QFile append(audit);
            QVERIFY(append.open(QIODevice::Append));
            append.write("{\"not\": \"an entry\"\n\x01garbage\n");
        }
        QCOMPARE(auditlog::append(audit, auditLine(other)), QString());

        control<QAction>(rig.w(), "MenuAuditLog")->trigger();
        auto* window = rig.w().findChild<AuditWindow*>();
        QVERIFY(window && window->isVisible());
        auto* table = control<QTableWidget>(window, "AuditTable");
        QCOMPARE(shownDevices(table), (QStringList{"Boiler room", "Velkor"}));  // newest first
        QCOMPARE(table->item(1, AuditWindow::Changed)->text(),
                 QString("%1 of %1").arg(kChangedItems));
        QCOMPARE(table->item(1, AuditWindow::Result)->text(), QString("confirmed"));
        QCOMPARE(table->item(0, AuditWindow::Result)->text(),
                 QString("failed The device went away"));
        QVERIFY2(control<QLabel>(window, "AuditSource")
                     ->text()
                     .contains("2 line(s) that are not entries were skipped."),
                 qPrintable(control<QLabel>(window, "AuditSource")->text()));

        // Typed into the filter: only the boiler's entry; by port as well.
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
        auto* filter = control<QLineEdit>(window, "AuditFilter");
        clickAt(filter);
        QCOMPARE(QApplication::focusWidget(), filter);
        QTest::keyClicks(QApplication::focusWidget(), "BOIL");
        QCOMPARE(shownDevices(table), QStringList{"Boiler room"});
        QCOMPARE(control<QLabel>(window, "AuditSummary")->text(),
                 QString("1 of 2 entry(ies) shown."));
        filter->clear();
        QTest::keyClicks(QApplication::focusWidget(), sim.link.right(8));
        QCOMPARE(shownDevices(table), QStringList{"Velkor"});
        QCOMPARE(rig.dialogs.unexpected, 0);
    }

    // A log that cannot be written is said over the comparison; the device keeps the change.
    void auditWriteFails() {
        QTemporaryDir dir;
        Sim sim;
        QVERIFY2(sim.start(dir.path(), "dev", {}), qPrintable(sim.failure));
        const QString profile = dir.filePath("name.json");
        QVERIFY(writeFile(profile, R"({"formatVersion": 1, "settings": {"NAME": "Tank"}})"));
        QVERIFY(QDir().mkpath(dir.filePath("folder")));
        // A directory stands where the log file should be, so opening it for writing fails
        // whatever the user's permissions.
        auditlog::setPath(dir.filePath("folder"));
        WindowFixture rig;
        QVERIFY(applyFromWindow(rig, sim, profile));
        // The one setting in the profile reached the device as one command, although its entry
        // could not be written.
        QCOMPARE(sim.settingCommands(), QStringList{"name=Tank"});
        QVERIFY(rig.dialogs.last("message"));
        QVERIFY2(rig.dialogs.last("message")->text.startsWith(
                     "The apply could not be added to the audit log " + dir.filePath("folder")),
                 qPrintable(rig.dialogs.last("message")->text));
        QCOMPARE(rig.w().compareWindow()->rows().isEmpty(), false);
    }

    // Values from the file are shown with their invisible characters made visible: a
    // right-to-left override would show "Dev\u202e11999" as "Dev99911", a zero-width space
    // would hide in a port, an escape would reach no terminal but still be unseen.
    // The selected apply's fields: each one's value before, sent and read back; of a secret only
    // whether it changed and whether it was confirmed, never a value, whatever the line holds.
    void selectedApplysFields() {
        QTemporaryDir dir;
        const QString audit = dir.filePath("audit.jsonl");
        AuditRecord older;
        older.time = QDateTime(QDate(2026, 12, 1), QTime(9, 0), Qt::UTC);
        older.device = "Older";
        older.result = "confirmed";
        older.fields = {
            AuditField{"HTTPVER", QByteArray("1"), QByteArray("0"), QByteArray("0"), false, true}};
        AuditRecord newer;
        newer.time = QDateTime(QDate(2026, 12, 2), QTime(9, 0), Qt::UTC);
        newer.device = "Newer";
        newer.result = "differs";
        newer.fields = {
            AuditField{"NAME", QByteArray("Velkor"), QByteArray("Pump 7"), QByteArray("Pump 7"),
                       false, true},
            AuditField{"VIN_COMPARE", QByteArray("11.5"), QByteArray("abc"), QByteArray("11.5"),
                       false, false},
            AuditField{"HTTPURL", QByteArray("http://a/"), QByteArray("http://b/"), std::nullopt,
                       false, false},
            AuditField{"PIN", QByteArray("1111"), QByteArray("9876"), QByteArray("9876"), true,
                       true},
            AuditField{"CODE", QByteArray("4321"), QByteArray("4321"), std::nullopt, true, false},
        };
        {
            QFile f(audit);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(auditLine(older) + auditLine(newer));
            // A hand-made line that holds a secret's value is shown without it all the same.
            f.write(
                R"({"time": "2026-12-03T09:00:00.000Z", "device": "Hand", "result": "confirmed", )"
                R"("fields": [{"field": "PIN", "secret": true, "confirmed": true, )"
                R"("before": "5555", "sent": "6666", "readBack": "6666"}]})"
                "\n");
        }
        AuditWindow window;
        window.load(audit);
        window.show();
        QCOMPARE(window.windowTitle(), dialogTitle(QStringLiteral("Audit Log")));
        auto* table = control<QTableWidget>(&window, "AuditTable");
        auto* fields = control<QTableWidget>(&window, "AuditFields");
        const auto shownRows = [&] {
            QStringList out;
            for (int r = 0; r < fields->rowCount(); ++r) {
                QStringList cells;
                for (int c = 0; c < AuditWindow::FieldColumnCount; ++c)
                    cells.append(fields->item(r, c)->text());
                out.append(cells.join(QStringLiteral(" | ")));
            }
            return out;
        };
        // The newest is selected first: the hand-made line.
        QCOMPARE(shownRows(), QStringList{"PIN | (secret) | (secret) | (secret) | confirmed"});
        table->selectRow(1);
        QCOMPARE(shownRows(),
                 (QStringList{"NAME | \"Velkor\" | \"Pump 7\" | \"Pump 7\" | confirmed",
                              "VIN_COMPARE | \"11.5\" | \"abc\" | \"11.5\" | not confirmed",
                              "HTTPURL | \"http://a/\" | \"http://b/\" | - | not read back",
                              "PIN | (secret) | (secret), changed | (secret) | confirmed",
                              "CODE | (secret) | (secret), the same as before | (secret) | "
                              "not confirmed"}));
        table->selectRow(2);
        QCOMPARE(shownRows(), QStringList{"HTTPVER | \"1\" | \"0\" | \"0\" | confirmed"});
        // The filter hides the selected entry: its fields go with it.
        control<QLineEdit>(&window, "AuditFilter")->setText(QStringLiteral("Newer"));
        QCOMPARE(shownRows(), QStringList());
        for (const char* secret : {"1111", "9876", "4321", "5555", "6666"})
            for (int r = 0; r < 3; ++r) {
                table->selectRow(r);
                QVERIFY(!shownRows().join(' ').contains(QLatin1String(secret)));
            }
    }

    void invisibleCharactersShown() {
        QTemporaryDir dir;
        const QString audit = dir.filePath("audit.jsonl");
        AuditRecord r;
        r.time = QDateTime::currentDateTime();
        r.user = QString("ann\u200d");
        r.device = QString("Dev\u202e11999\U0001F600");
        r.port = QString("tcp://h\u200b:1");
        r.profileFile = QString("p\x1b.json");
        r.result = "confirmed";
        QCOMPARE(auditlog::append(audit, auditLine(r)), QString());
        AuditWindow window;
        window.load(audit);
        auto* table = control<QTableWidget>(&window, "AuditTable");
        QCOMPARE(table->rowCount(), 1);
        QCOMPARE(table->item(0, AuditWindow::Device)->text(), QString("Dev\\u202e11999\U0001F600"));
        QCOMPARE(table->item(0, AuditWindow::Port)->text(), QString("tcp://h\\u200b:1"));
        QCOMPARE(table->item(0, AuditWindow::User)->text(), QString("ann\\u200d"));
        QCOMPARE(table->item(0, AuditWindow::Profile)->text(), QString("p\\x1b.json"));
    }
};

QTEST_MAIN(AuditWindowTest)
#include "test_auditwindow.moc"
