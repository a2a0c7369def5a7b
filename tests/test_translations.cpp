// The window in other languages: every text a user reads comes through the translations, the
// shipped languages are taken from the user's locale, and nothing the device reads changes.

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

#include "app/comparewindow.h"
#include "app/translations.h"
#include "protocol/readings.h"
#include "support/controls.h"
#include "support/fixture.h"
#include "support/language.h"

namespace {

const QString kOpen = QStringLiteral("\u27E6");
const QString kClose = QStringLiteral("\u27E7");

// A language in which every translated text reads "⟦source⟧": a text shown without the marks
// never went through a translation.
class MarkingTranslator : public QTranslator {
  public:
    using QTranslator::QTranslator;
    QString translate(const char*, const char* source, const char*, int) const override {
        if (!source || !*source)
            return {};
        return kOpen + QString::fromUtf8(source) + kClose;
    }
    bool isEmpty() const override { return false; }
};

// Words a user reads: two letters in a row. Command words shown as they are typed ("outs",
// "name?", "acdprint=0"), the device's own names of its inputs ("INP1A", "DS18B20", "OUTx",
// "1 - Vin"), the product's name, addresses and paths are the same in every language.
bool needsTranslation(QString text) {
    text.remove(QLatin1Char('&'));
    text = text.trimmed();
    static const QRegularExpression word(QStringLiteral("\\p{L}\\p{L}"));
    static const QRegularExpression command(QStringLiteral("^[a-z][a-z0-9]*[?=]?[0-9]*$"));
    static const QRegularExpression deviceName(QStringLiteral("^[A-Z][A-Z0-9]*[0-9][A-Z0-9]*$"));
    static const QStringList names = {QStringLiteral("VelkorTools"), QStringLiteral("Velkor"),
                                      QStringLiteral("Velkor Tools"), QStringLiteral("OUTx"),
                                      QStringLiteral("1 - Vin")};
    if (text.contains(QLatin1String("://")) || text.startsWith(QLatin1Char('/')))
        return false;
    return text.contains(word) && !command.match(text).hasMatch() &&
           !deviceName.match(text).hasMatch() && !names.contains(text);
}

struct Seen {
    QString where;
    QString text;
};

void add(QList<Seen>& seen, const QObject* o, const char* what, const QString& text) {
    QString name = o->objectName();
    for (const QObject* p = o->parent(); name.isEmpty() && p; p = p->parent())
        name = p->objectName();
    seen.append({QStringLiteral("%1 (%2) %3").arg(name, o->metaObject()->className(), what), text});
}

// Every text the widgets under `root` show or tell a screen reader, and their actions'.
QList<Seen> textsUnder(QWidget* root) {
    QList<Seen> seen;
    QList<QWidget*> widgets = root->findChildren<QWidget*>();
    widgets.prepend(root);
    for (QWidget* w : widgets) {
        // Qt's own parts (a line edit's clear button, scroll arrows) bring their own texts.
        if (w->objectName().startsWith(QLatin1String("qt_")))
            continue;
        if (w->isWindow())
            add(seen, w, "title", w->windowTitle());
        add(seen, w, "tool tip", w->toolTip());
        add(seen, w, "status tip", w->statusTip());
        add(seen, w, "accessible name", w->accessibleName());
        add(seen, w, "accessible description", w->accessibleDescription());
        if (auto* l = qobject_cast<QLabel*>(w))
            add(seen, w, "text", l->text());
        if (auto* b = qobject_cast<QAbstractButton*>(w))
            add(seen, w, "text", b->text());
        if (auto* g = qobject_cast<QGroupBox*>(w))
            add(seen, w, "title", g->title());
        if (auto* e = qobject_cast<QLineEdit*>(w))
            add(seen, w, "placeholder", e->placeholderText());
        if (auto* e = qobject_cast<QPlainTextEdit*>(w))
            add(seen, w, "placeholder", e->placeholderText());
        if (auto* t = qobject_cast<QTabWidget*>(w))
            for (int i = 0; i < t->count(); ++i) {
                add(seen, t, "tab", t->tabText(i));
                add(seen, t, "tab tool tip", t->tabToolTip(i));
            }
        if (auto* c = qobject_cast<QComboBox*>(w); c && !c->isEditable())
            for (int i = 0; i < c->count(); ++i)
                add(seen, c, "item", c->itemText(i));
        if (auto* list = qobject_cast<QListWidget*>(w))
            for (int i = 0; i < list->count(); ++i)
                add(seen, list, "item", list->item(i)->text());
        if (auto* table = qobject_cast<QTableWidget*>(w)) {
            // The comparison shows the profiles' own fields, values and commands; only its
            // state column is the program's words.
            const bool comparison = table->objectName() == QLatin1String("CompareTable");
            for (int r = 0; r < table->rowCount(); ++r)
                for (int c = 0; c < table->columnCount(); ++c)
                    if (QTableWidgetItem* item = table->item(r, c);
                        item && (!comparison || c == CompareWindow::State))
                        add(seen, table, "cell", item->text());
            for (int c = 0; c < table->columnCount(); ++c)
                if (QTableWidgetItem* item = table->horizontalHeaderItem(c))
                    add(seen, table, "header", item->text());
        }
        for (QAction* a : w->actions()) {
            add(seen, a, "action", a->text());
            add(seen, a, "action tool tip",
                a->toolTip() == a->text().remove(QLatin1Char('&')) ? QString() : a->toolTip());
        }
    }
    return seen;
}

QStringList unmarked(const QList<Seen>& seen) {
    QStringList found;
    for (const Seen& s : seen) {
        const QString line = QStringLiteral("%1: \"%2\"").arg(s.where, s.text);
        if (needsTranslation(s.text) && !s.text.contains(kOpen) && !found.contains(line))
            found.append(line);
    }
    return found;
}

void triggerAction(QWidget& window, const char* name) {
    control<QAction>(window, name)->trigger();
    QTest::qWait(20);
}

}  // namespace

class TestTranslations : public QObject {
    Q_OBJECT

  private slots:
    void cleanup() { Language::dropAll(); }

    // The window, its menus, pages and the windows it opens show no text that missed the
    // translations; nor do the boxes its buttons bring up, disconnected and connected.
    void everyShownTextIsTranslated() {
        auto* marking = new MarkingTranslator(qApp);
        QCoreApplication::installTranslator(marking);
        WindowFixture f;

        triggerAction(f.w(), "MenuItemTrends");
        triggerAction(f.w(), "MenuHexView");
        triggerAction(f.w(), "MenuFind");
        triggerAction(f.w(), "MenuItem9");
        triggerAction(f.w(), "MenuCommission");
        // The comparison of two profiles, one field differing and one holding a secret.
        QTemporaryDir dir;
        const QString a = dir.filePath(QStringLiteral("a.json"));
        const QString b = dir.filePath(QStringLiteral("b.json"));
        const QStringList names = {QStringLiteral("Pump 1"), QStringLiteral("Pump 2")};
        for (int i = 0; i < 2; ++i) {
            QFile file(i == 0 ? a : b);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("{\"formatVersion\": 1, \"settings\": {\"NAME\": \"" + names[i].toUtf8() +
                       "\", \"PIN\": \"1111\", \"CONFIRM\": \"1\"}}");
        }
        f.dialogs.fileNames.enqueue(a);
        f.dialogs.fileNames.enqueue(b);
        triggerAction(f.w(), "MenuCompareFiles");

        // Every button of every page, first with the port closed (the window offers to open
        // it), then open, each input box answered.
        auto* pages = control<QTabWidget>(f.w(), "PageControl");
        auto clickAll = [&] {
            for (int p = 0; p < pages->count(); ++p) {
                if (!pages->isTabVisible(p))
                    continue;
                pages->setCurrentIndex(p);
                for (QPushButton* b : pages->widget(p)->findChildren<QPushButton*>()) {
                    if (!b->isVisible() || !b->isEnabled())
                        continue;
                    f.dialogs.inputs.enqueue(QStringLiteral("1"));
                    b->click();
                    f.dialogs.inputs.clear();
                    f.dialogs.answers.clear();
                }
            }
        };
        clickAll();
        QVERIFY(f.connect());
        clickAll();

        QList<Seen> seen;
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->isVisible())
                seen += textsUnder(top);
        for (const ScriptedDialogs::Shown& s : f.dialogs.shown) {
            seen.append({QStringLiteral("%1 box title").arg(s.kind), s.title});
            seen.append({QStringLiteral("%1 box").arg(s.kind), s.text});
        }
        seen.append({QStringLiteral("status bar"), f.w().statusBar()->currentMessage()});

        // The walk did reach what it means to check.
        QStringList windows;
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->isVisible())
                windows.append(top->objectName());
        for (const char* name :
             {"FormCompare", "FormTrends", "HexDialog", "FormLicencje", "FormCommission"})
            QVERIFY2(windows.contains(QLatin1String(name)), qPrintable(windows.join(',')));
        QVERIFY(f.dialogs.count(QStringLiteral("question")) > 0);
        QVERIFY(f.dialogs.count(QStringLiteral("input")) > 0);
        QVERIFY(seen.size() > 500);

        const QStringList missed = unmarked(seen);
        if (!missed.isEmpty())
            QFAIL(qPrintable(QStringLiteral("%1 text(s) not translated:\n  %2")
                                 .arg(missed.size())
                                 .arg(missed.join(QLatin1String("\n  ")))));
    }

    // The user's language picks the shipped translation (a regional variant takes its
    // language's), Qt's own texts follow it, and a language not shipped leaves all in English.
    void localePicksLanguage_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("fileMenu");
        QTest::addColumn<QString>("qtCancel");
        QTest::newRow("German") << "de_DE"
                                << "de"
                                << "Datei"
                                << "Abbrechen";
        QTest::newRow("Austrian German") << "de_AT"
                                         << "de"
                                         << "Datei"
                                         << "Abbrechen";
        QTest::newRow("Polish") << "pl_PL"
                                << "pl"
                                << "Plik"
                                << "Anuluj";
        QTest::newRow("French: not shipped") << "fr_FR"
                                             << ""
                                             << "File"
                                             << "Cancel";
        QTest::newRow("English") << "en_GB"
                                 << ""
                                 << "File"
                                 << "Cancel";
    }
    void localePicksLanguage() {
        QFETCH(QString, locale);
        QFETCH(QString, language);
        QFETCH(QString, fileMenu);
        QFETCH(QString, qtCancel);
        QCOMPARE(installTranslations(qApp, QLocale(locale)), language);
        WindowFixture f;
        QCOMPARE(control<QMenu>(f.w(), "MenuItem1")->title().remove(QLatin1Char('&')), fileMenu);
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), qtCancel);
    }

    // In another language the device is sent the same bytes: captions change, commands do not.
    void commandsAreTheSameInEveryLanguage() {
        QCOMPARE(installTranslations(qApp, QLocale(QStringLiteral("pl_PL"))), QStringLiteral("pl"));
        WindowFixture f;
        QVERIFY(f.connect());
        auto* start = control<QPushButton>(f.w(), "vinmonon");
        QVERIFY(start->text().remove(QLatin1Char('&')) != QLatin1String("Start monitoring VIN"));
        start->click();
        control<QPushButton>(f.w(), "outs")->click();
        // The settings read that shows what vinmon changed follows once the clicks are handled.
        QCOMPARE(f.device.read(), QByteArray("vinmon=1\r\nouts\r\nsetread\r\n"));
    }

    // The DHT sensor's readings are named for it in every language, translated, with their units.
    void dhtReadingsNamedInEveryLanguage_data() {
        QTest::addColumn<QString>("locale");
        QTest::newRow("English") << "";
        QTest::newRow("German") << "de_DE";
        QTest::newRow("Polish") << "pl_PL";
    }
    void dhtReadingsNamedInEveryLanguage() {
        QFETCH(QString, locale);
        const Language language(locale);
        WindowFixture f;
        auto* grid = control<QTableWidget>(f.w(), "StringGrid1");
        QStringList labels;
        for (const char* key : {"DHT_T", "DHT_H"}) {
            const protocol::GridCell cell =
                protocol::kReadingFields[size_t(protocol::readingIndex(key))].cell;
            labels.append(grid->item(cell.row, cell.column - 1)->text());
        }
        for (const QString& label : labels) {
            QVERIFY2(label.startsWith(QStringLiteral("DHT")), qPrintable(label));
            QVERIFY2(!label.contains(QStringLiteral("DTH")), qPrintable(label));
        }
        // The units as the trend window writes them in this language.
        const QString celsius = QCoreApplication::translate("TrendWindow",
                                                            "\u00b0"
                                                            "C");
        const QString humidity = QCoreApplication::translate("TrendWindow", "%RH");
        QVERIFY2(labels[0].endsWith(QStringLiteral("(%1)").arg(celsius)), qPrintable(labels[0]));
        QVERIFY2(labels[1].endsWith(QStringLiteral("(%1)").arg(humidity)), qPrintable(labels[1]));
        if (!locale.isEmpty())  // translated: not the English name
            QVERIFY2(!labels.contains(QStringLiteral("DHT t (\u00b0C)")), qPrintable(labels[0]));
    }

    // A number typed as the user's locale writes it reaches the device as the device writes
    // it; one that reads as a number in neither way is refused with a message, and the box comes
    // back with it to be mended. Nothing wrong is ever sent.
    void numbersTypedInTheUsersLocale_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QStringList>("typed");  // one answer per box shown
        QTest::addColumn<QByteArray>("sent");
        QTest::addColumn<int>("refusals");
        QTest::newRow("German threshold")
            << "de_DE"
            << "BtVIN" << QStringList{"12,5"} << QByteArray("vinset=12.5\r\n") << 0;
        QTest::newRow("German hysteresis with a point")
            << "de_DE"
            << "BtHis" << QStringList{"0.5"} << QByteArray("vinhis=0.5\r\n") << 0;
        QTest::newRow("Polish interval")
            << "pl_PL"
            << "Bthttpautosend" << QStringList{"60"} << QByteArray("httpautosend=60\r\n") << 0;
        QTest::newRow("English comma refused, then mended")
            << "en_US"
            << "BtVIN" << QStringList{"12,5", "12.5"} << QByteArray("vinset=12.5\r\n") << 1;
        QTest::newRow("English comma refused, then cancelled")
            << "en_US"
            << "BtHis" << QStringList{"0,5"} << QByteArray() << 1;
    }
    void numbersTypedInTheUsersLocale() {
        QFETCH(QString, locale);
        QFETCH(QString, button);
        QFETCH(QStringList, typed);
        QFETCH(QByteArray, sent);
        QFETCH(int, refusals);
        const QLocale before;
        QLocale::setDefault(QLocale(locale));
        WindowFixture f;
        QVERIFY(f.connect());
        for (const QString& t : typed)
            f.dialogs.inputs.enqueue(t);
        control<QPushButton>(f.w(), button)->click();
        QLocale::setDefault(before);
        // A value sent is followed by the settings read that shows it.
        QCOMPARE(f.device.read(100), sent.isEmpty() ? sent : sent + "setread\r\n");
        QCOMPARE(f.dialogs.count(QStringLiteral("message")), refusals);
        if (refusals) {
            QVERIFY(f.dialogs.last(QStringLiteral("message"))->text.contains(typed.first()));
            // The box came back holding what was typed.
            QCOMPARE(f.dialogs.shown.last().kind, QStringLiteral("input"));
            QCOMPARE(f.dialogs.shown.last().initial, typed.first());
        }
    }
};

QTEST_MAIN(TestTranslations)
#include "test_translations.moc"
