/*
 * Lays out a grid of buttons from a table, each tied to one fixed command of the device. The
 * constructor walks the table in order and takes ready-made buttons from fixedCommandButton(),
 * except for the factory reset, which it builds itself so that the click leads to
 * askFactoryReset(). That handler needs an open link and the user's consent before it sends the
 * command's line.
 */
#include "pages/consolepage.h"

#include <QGridLayout>
#include <QVBoxLayout>
#include <algorithm>

#include "pages/connectionguard.h"
#include "protocol/fixedcommands.h"
#include "widgets/named.h"

namespace {

// Place of each button in the grid: row and column, both from 0.
struct GridPlace {
    const char* name;
    int row;
    int column;
};

// Cells without an entry stay empty, such as the first three of row 0. The order counts too: the
// last entry is the button lastButton() returns.
const GridPlace kGrid[] = {
    {"adcprint1", 0, 3}, {"adcprint2", 0, 4}, {"adcprint3", 0, 5},    {"adcprint0", 0, 6},
    {"BtCode", 1, 0},    {"name1", 1, 1},     {"uptime", 1, 2},       {"httpsend", 1, 3},
    {"httpurl", 1, 4},   {"httpver", 1, 5},   {"httpautosend", 1, 6}, {"version", 2, 0},
    {"help", 2, 1},      {"dthtread", 2, 3},  {"dthhread", 2, 4},     {"ptread", 2, 5},
    {"dsread", 2, 6},    {"gprsapn", 3, 0},   {"signal", 3, 1},       {"pin", 3, 2},
    {"inp4con", 3, 3},   {"inp4count", 3, 4}, {"confirm", 4, 0},      {"acnumber", 4, 1},
    {"vinread", 4, 3},   {"vinset", 4, 4},    {"vinhis", 4, 5},       {"settingsreset", 5, 0},
    {"restart", 5, 1},   {"inp1aread", 5, 3}, {"inp2aread", 5, 4},    {"inp3aread", 5, 5},
    {"monitoron", 6, 3}, {"upinpd", 6, 4},    {"inpd", 7, 3},         {"outs", 7, 4},
    {"Time", 7, 5},
};

}  // namespace

ConsolePage::ConsolePage(const PageContext& context, QWidget* parent)
    : Page(context, "Console", parent) {
    auto* panel = named(new QWidget(body()), "Panel3");
    auto* grid = new QGridLayout(panel);
    grid->setContentsMargins(8, 8, 8, 8);
    grid->setHorizontalSpacing(12);
    grid->setVerticalSpacing(8);
    for (const GridPlace& place : kGrid) {
        QPushButton* button;
        // qstrcmp() compares the characters; == would compare two pointers.
        if (qstrcmp(place.name, "settingsreset") == 0) {
            // The factory reset asks first.
            const protocol::FixedCommand* command = protocol::findFixedCommand(place.name);
            button = named(new QPushButton(fixedCommandCaption(*command), panel), place.name);
            button->setToolTip(fixedCommandHint(*command));
            onClick(button, [this] { askFactoryReset(); });
        } else {
            button = fixedCommandButton(place.name);
            button->setParent(panel);
        }
        // Buttons of one size, the usual 119 by 25 pixels, larger when the caption needs it.
        button->setFixedSize(button->sizeHint().expandedTo(QSize(119, 25)));
        grid->addWidget(button, place.row, place.column);
        last_ = button;
    }
    // Column 7 and row 8 lie just past the last used ones, 6 and 7; they take up the spare space,
    // so the buttons stay together at the top left.
    grid->setColumnStretch(7, 1);
    grid->setRowStretch(8, 1);
    auto* column = new QVBoxLayout(body());
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(panel);
}

void ConsolePage::askFactoryReset() {
    // The link comes first, so a user who declines to connect is never asked about the reset.
    if (!guard_.ensureOpen())
        return;
    if (!dialogs_.question(this, Dialogs::Icon::Question, tr("Reset to default"),
                           tr("Are you sure you want to reset the device to factory settings?"),
                           Dialogs::Default::No))  // a stray Enter never resets the device
        return;
    send(protocol::findFixedCommand("settingsreset")->line);
}
