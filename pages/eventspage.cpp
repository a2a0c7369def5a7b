/*
 * Builds the page that sets the VIN threshold, hysteresis and monitoring, the notification texts,
 * and the active level and monitoring of the four logic inputs. Handlers that send first call the
 * guard's ensureOpen(), then compose a command line from what the widgets hold and pass it to
 * send(); those that only show a text read it from state().shownSettings() and need no link. The
 * two text editors share one cycle: a click in the list unlocks the editor, a click on a level
 * loads the text held for it, and saving sends the text, locks the editor and reads the settings
 * again. An input is known by its position throughout, so the lists, check boxes and field tables
 * must keep the same order.
 */
#include "pages/eventspage.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QVBoxLayout>
#include <algorithm>

#include "device/devicesession.h"
#include "pages/connectionguard.h"
#include "protocol/commandline.h"
#include "protocol/compose.h"
#include "protocol/settings.h"
#include "widgets/checkgroup.h"
#include "widgets/devicevalue.h"
#include "widgets/listbox.h"
#include "widgets/named.h"
#include "widgets/radiogroup.h"

namespace {

using S = protocol::DeviceSettings;

// Notification texts of the logic inputs: [input][0 high, 1 low].
QByteArray protocol::DeviceSettings::*const kInputTexts[4][2] = {
    {&protocol::DeviceSettings::INPD1DES_H, &protocol::DeviceSettings::INPD1DES_L},
    {&protocol::DeviceSettings::INPD2DES_H, &protocol::DeviceSettings::INPD2DES_L},
    {&protocol::DeviceSettings::INPD3DES_H, &protocol::DeviceSettings::INPD3DES_L},
    {&protocol::DeviceSettings::INPD4DES_H, &protocol::DeviceSettings::INPD4DES_L},
};

// Whether each logic input is active by high state: "1" in its field.
QByteArray protocol::DeviceSettings::*const kActiveHigh[4] = {
    &protocol::DeviceSettings::INPD1D_UPDOWN, &protocol::DeviceSettings::INPD2D_UPDOWN,
    &protocol::DeviceSettings::INPD3D_UPDOWN, &protocol::DeviceSettings::INPD4D_UPDOWN};

// A voltage as the device holds it, with its unit.
std::optional<QString> volts(const QByteArray& value) {
    //: A voltage; %1 is the number as the device holds it.
    return value.isEmpty() ? QString() : EventsPage::tr("%1 V").arg(QString::fromUtf8(value));
}

}  // namespace

// Lays the sections out from top to bottom and connects them last, because the connections need
// the widgets that addEditor() and the lines before them create. The member pointers are set here
// once, and the handlers use them without checking.
EventsPage::EventsPage(const PageContext& context, QWidget* parent)
    : Page(context, "EventsConfig", parent) {
    auto* column = new QVBoxLayout(body());
    column->setContentsMargins(8, 6, 8, 6);
    column->setSpacing(4);

    auto* vinRow = new QHBoxLayout;
    //: VINset is the device's setting of the VIN voltage threshold.
    auto* vinButton = named(new QPushButton(tr("Set VINset"), body()), "BtVIN");
    //: VINhis is the device's setting of the VIN threshold's hysteresis.
    auto* hysteresisButton = named(new QPushButton(tr("Set VINhis"), body()), "BtHis");
    //: The device's setting: the VIN voltage at which a notification is sent.
    vinThreshold_ = deviceValue("VinsetValue", tr("VIN threshold"), fieldsOf({&S::VIN_COMPARE}),
                                [](const S& s) { return volts(s.VIN_COMPARE); });
    //: The device's setting: the hysteresis of the VIN threshold.
    vinHysteresis_ = deviceValue("VinhisValue", tr("VIN hysteresis"), fieldsOf({&S::VINHIS}),
                                 [](const S& s) { return volts(s.VINHIS); });
    //: The device's setting: whether it watches VIN.
    vinMonitoring_ =
        deviceValue("VinmonValue", tr("VIN monitoring"), fieldsOf({&S::VIN_MONITOR}),
                    [](const S& s) -> std::optional<QString> { return onOff(s.VIN_MONITOR); });
    vinRow->addWidget(vinButton);
    vinRow->addWidget(vinThreshold_);
    vinRow->addSpacing(8);
    vinRow->addWidget(hysteresisButton);
    vinRow->addWidget(vinHysteresis_);
    vinRow->addSpacing(8);
    // These two buttons get no handler below: fixedCommandButton() is given just the name of the
    // command.
    vinRow->addWidget(fixedCommandButton("vinmonon"));
    vinRow->addWidget(fixedCommandButton("vinmonoff"));
    vinRow->addWidget(vinMonitoring_);
    vinRow->addStretch();
    column->addLayout(vinRow);

    // The order of the two choices matters: showAnalogText() takes index 0 as "rises above" and
    // index 1 as "falls below", and saveAnalogText() puts the same index into the command.
    analog_ = addEditor(column, "desanalog",
                        //: "desanalog" is the device's command and stays as it is.
                        tr("desanalog- content of notification from analog inputs"), "ListBox1",
                        {QStringLiteral("1 - Vin")}, "RadioGroup1",
                        //: Followed by the choices "rises above" and "falls below".
                        tr("Content of message if: "),
                        //: The voltage rises above the threshold.
                        {tr("rises above"),
                         //: The voltage falls below the threshold.
                         tr("falls below")},
                        "MemoDesanalog", "BtDesanalog");
    // This one list names the rows of the logic editor and the boxes of both check groups, so
    // index 2 is INP3D in each of them, as it is in kInputTexts and kActiveHigh. Reordering it
    // alone would show and set the values of the wrong input.
    const QStringList inputs = {QStringLiteral("INP1D"), QStringLiteral("INP2D"),
                                QStringLiteral("INP3D"), QStringLiteral("INP4D")};
    // The choices follow the second index of kInputTexts, 0 for high and 1 for low.
    logic_ = addEditor(column, "desinpd",
                       //: "desinpd" is the device's command and stays as it is.
                       tr("desinpd \u2013 content of notification from logic inputs: "), "ListBox2",
                       inputs, "RadioGroup2",
                       //: Followed by the choices "high" and "low".
                       tr("Content of message if state changes: "),
                       //: The input's state changes to high.
                       {tr("high"),
                        //: The input's state changes to low.
                        tr("low")},
                       "MemoDesinpd", "BtDesinpd");
    // The captions that are the device's command names say in plain words what they set.
    described(analog_.box,
              tr("The text of the SMS the device sends when the voltage of an analog input "
                 "rises above or falls below its threshold."));
    described(logic_.box, tr("The text of the SMS the device sends when a logic input changes "
                             "to high or to low."));
    // The lists and text fields have no label of their own, so a screen reader gets their names
    // from here.
    analog_.inputs->setAccessibleName(tr("Analog inputs"));
    analog_.text->setAccessibleName(tr("Analog input notification text"));
    logic_.inputs->setAccessibleName(tr("Logic inputs"));
    logic_.text->setAccessibleName(tr("Logic input notification text"));

    auto* levels = new QGridLayout;
    //: "upinpd" and "downinpd" are the device's commands and stay as they are.
    activeHigh_ =
        named(new CheckGroup(tr("upinpd/downinpd- active by high state: "), inputs, 4, body()),
              "UpDownPD");
    described(activeHigh_, tr("Tick the logic inputs that are active when their voltage is "
                              "high; the others are active when it is low."));
    // The object name mentions one command, but the click runs setActiveLevels(), which works with
    // both upinpd and downinpd.
    auto* levelsButton = named(new QPushButton(tr("Select logical inputs"), body()), "downinpd");
    //: "monitor on" names the device's command monitoron.
    monitoring_ =
        named(new CheckGroup(tr("monitor on- logical inputs monitoring: "), inputs, 4, body()),
              "CGmonitoron");
    described(monitoring_, tr("Tick the logic inputs whose changes the device reports by SMS."));
    //: Switches monitoring on for the ticked inputs (and off for the others).
    auto* monitoringButton = named(new QPushButton(tr("Turn checked"), body()), "Button1");
    // Each box has a field of its own here, whereas the monitoring boxes below share one string.
    // Just "1" ticks a box; an empty field or another value leaves it unticked.
    bindChecks(
        activeHigh_,
        fieldsOf({&S::INPD1D_UPDOWN, &S::INPD2D_UPDOWN, &S::INPD3D_UPDOWN, &S::INPD4D_UPDOWN}),
        [](const S& s) -> std::optional<QList<bool>> {
            QList<bool> high;
            for (const auto field : kActiveHigh)
                high.append(s.*field == "1");
            return high;
        });
    bindChecks(monitoring_, fieldsOf({&S::MONITOR_ONOFF}),
               [](const S& s) -> std::optional<QList<bool>> {
                   // One character an input, "1" where it is monitored.
                   QList<bool> monitored;
                   // A string shorter than four characters is no error: mid() past the end gives
                   // an empty array, which is not "1". So "101" ticks INP1D and INP3D and leaves
                   // INP2D and INP4D unticked.
                   for (int i = 0; i < 4; ++i)
                       monitored.append(s.MONITOR_ONOFF.mid(i, 1) == "1");
                   return monitored;
               });
    levels->addWidget(activeHigh_, 0, 0);
    levels->addWidget(monitoring_, 0, 1);
    levels->addWidget(levelsButton, 1, 0, Qt::AlignLeft);
    levels->addWidget(monitoringButton, 1, 1, Qt::AlignLeft);
    column->addLayout(levels);
    column->addStretch();

    onClick(vinButton, [this] { askVinThreshold(); });
    onClick(hysteresisButton, [this] { askVinHysteresis(); });
    // Choosing an input only unlocks the text and its button; the text held for it is loaded by
    // the click on a level, connected next.
    connect(analog_.inputs, &ListBox::click, this, [this] { analog_.setEditing(true); });
    connect(analog_.level, &RadioGroup::click, this,
            [this] { guarded([&] { showAnalogText(); }); });
    onClick(analog_.save, [this] { saveAnalogText(); });
    connect(logic_.inputs, &ListBox::click, this, [this] { logic_.setEditing(true); });
    connect(logic_.level, &RadioGroup::click, this, [this] { guarded([&] { showLogicText(); }); });
    onClick(logic_.save, [this] { saveLogicText(); });
    onClick(levelsButton, [this] { setActiveLevels(); });
    onClick(monitoringButton, [this] { setMonitoring(); });
}

// Locks or unlocks the text and the Save button together, so a text can be saved only while it can
// be edited. It can be const because the widgets change, not the pointers to them.
void EventsPage::Editor::setEditing(bool on) const {
    text->setEnabled(on);
    save->setEnabled(on);
}

// Makes one boxed editor, adds it to `layout` and returns the pointers to its parts. Qt's parent
// chain owns the widgets (the parts belong to the box, the box to the body), so the returned
// Editor can be copied freely and deletes nothing.
EventsPage::Editor EventsPage::addEditor(QLayout* layout, const char* boxName, const QString& title,
                                         const char* listName, const QStringList& items,
                                         const char* levelName, const QString& levelTitle,
                                         const QStringList& levels, const char* textName,
                                         const char* saveName) {
    auto* box = named(new QGroupBox(title, body()), boxName);
    Editor e;
    e.box = box;
    e.inputs = named(new ListBox(box), listName);
    // The items must be in before the height is set, as it is worked out from the first row's
    // size. At least two rows are allowed for: the analog list with its one item is two rows tall,
    // the logic list with four items is four.
    e.inputs->addItems(items);
    e.inputs->setSelectionMode(QAbstractItemView::SingleSelection);
    // Tall enough for all of its items.
    e.inputs->setFixedHeight(e.inputs->sizeHintForRow(0) * std::max<int>(2, items.size()) +
                             2 * e.inputs->frameWidth());
    e.inputs->setMaximumWidth(160);
    e.level = named(new RadioGroup(levelTitle, levels, box), levelName);
    e.text = named(new QPlainTextEdit(box), textName);
    // Tab leaves the field for the next control instead of putting a tab character into the text.
    e.text->setTabChangesFocus(true);
    // Room for two lines, the frame and 8 pixels more: with a line spacing of 15 and a frame of 1
    // that is 30 + 2 + 8 = 40 pixels.
    e.text->setFixedHeight(e.text->fontMetrics().lineSpacing() * 2 + 2 * e.text->frameWidth() + 8);
    e.save = named(new QPushButton(tr("Save"), box), saveName);
    // Locked until an input is chosen in the list.
    e.setEditing(false);
    auto* textColumn = new QVBoxLayout;
    textColumn->addWidget(e.text);
    textColumn->addWidget(e.save, 0, Qt::AlignLeft);
    textColumn->addStretch();
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(6, 2, 6, 4);
    row->addWidget(e.inputs);
    row->addWidget(e.level);
    // The text column has the only stretch factor in the row, so it takes the width that is left
    // over.
    row->addLayout(textColumn, 1);
    layout->addWidget(box);
    return e;
}

// Makes sure of the link, or of an open profile, before asking, so nobody types a value only to
// decline the connection afterwards. askNumber() is given the threshold currently shown; when it
// returns no value, nothing is sent.
void EventsPage::askVinThreshold() {
    if (!guard_.ensureOpen())
        return;
    if (const std::optional<QString> value =
            askNumber("vinset", tr("Enter value of voltage (V):"),
                      QString::fromUtf8(state().shownSettings().VIN_COMPARE), tr("VIN threshold")))
        send(protocol::setCommand("vinset", value->toUtf8()));
}

void EventsPage::askVinHysteresis() {
    if (!guard_.ensureOpen())
        return;
    if (const std::optional<QString> value =
            askNumber("vinhis", tr("Enter value of hysteresis (V):"),
                      QString::fromUtf8(state().shownSettings().VINHIS), tr("VIN hysteresis")))
        send(protocol::setCommand("vinhis", value->toUtf8()));
}

// Replaces what is in the field with the text held for the chosen level. With no level chosen (an
// index other than 0 or 1) the field stays as it is.
void EventsPage::showAnalogText() {
    const protocol::DeviceSettings settings = state().shownSettings();
    switch (analog_.level->itemIndex()) {
        case 0:
            analog_.text->setPlainText(QString::fromUtf8(settings.VIN_UP));
            break;
        case 1:
            analog_.text->setPlainText(QString::fromUtf8(settings.VIN_DOWN));
            break;
        default:
            break;
    }
}

// An empty text is refused before the link is asked for. If the user then declines to connect, the
// handler returns with the typed text still there and the editor unlocked, so saving can be tried
// again.
void EventsPage::saveAnalogText() {
    if (analog_.text->toPlainText().isEmpty()) {
        dialogs_.message(this, tr("You have not entered the content."));
        return;
    }
    if (!guard_.ensureOpen())
        return;
    // The text is taken before the field is cleared below. The row goes in unchanged, 0 for the
    // first item, while saveLogicText() adds 1 to its row.
    send(protocol::desanalogCommand(selectedRow(analog_.inputs), analog_.level->itemIndex(),
                                    analog_.text->toPlainText().toUtf8()));
    analog_.text->clear();
    analog_.setEditing(false);
    readSettings();  // also when the line set nothing
}

// Both indexes are checked first because they go straight into kInputTexts, which has four rows of
// two; an index outside it, as when no row or level is chosen, would read past the table. Row 2
// with level 1, for example, shows INPD3DES_L, the text for INP3D going low.
void EventsPage::showLogicText() {
    const int input = selectedRow(logic_.inputs);
    const int level = logic_.level->itemIndex();
    if (input < 0 || input > 3 || level < 0 || level > 1)
        return;
    logic_.text->setPlainText(
        QString::fromUtf8(state().shownSettings().*kInputTexts[input][level]));
}

void EventsPage::saveLogicText() {
    if (logic_.text->toPlainText().isEmpty()) {
        dialogs_.message(this, tr("No text."));
        return;
    }
    if (!guard_.ensureOpen())
        return;
    // The command counts inputs from 1 and the list from 0: INP3D is row 2 and is sent as 3.
    send(protocol::desinpdCommand(selectedRow(logic_.inputs) + 1, logic_.level->itemIndex(),
                                  logic_.text->toPlainText().toUtf8()));
    logic_.text->clear();
    logic_.setEditing(false);
    readSettings();  // also when the line set nothing
}

// Passes the ticks of all four inputs with the command for a ticked input first and the one for an
// unticked input second; swapping the names would invert the levels. The link is asked for once,
// before the first line goes out.
void EventsPage::setActiveLevels() {
    if (!guard_.ensureOpen())
        return;
    for (const QByteArray& line :
         protocol::checkedPairCommands(activeHigh_->states(), "upinpd", "downinpd"))
        send(line);
}

// Works like setActiveLevels(), with monitoron for the ticked inputs and monitoroff for the rest.
void EventsPage::setMonitoring() {
    if (!guard_.ensureOpen())
        return;
    for (const QByteArray& line :
         protocol::checkedPairCommands(monitoring_->states(), "monitoron", "monitoroff"))
        send(line);
}
