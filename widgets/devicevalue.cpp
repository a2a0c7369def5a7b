#include "widgets/devicevalue.h"

#include <QCoreApplication>
#include <QPalette>
#include <QVariant>

DeviceValue::DeviceValue(const QString& setting, QWidget* parent)
    : QLabel(parent), setting_(setting) {
    setTextFormat(Qt::PlainText);
    setTextInteractionFlags(Qt::TextSelectableByMouse);
    //: Tooltip of a read-only value beside the control that changes it.
    setToolTip(tr("What the device reported"));
    clearValue();
}

QString DeviceValue::unknownText() {
    return QStringLiteral("\u2014");
}

void DeviceValue::setValue(const QString& text) {
    known_ = true;
    //: A setting the device reports as empty.
    showText(text.isEmpty() ? tr("(empty)") : text);
}

void DeviceValue::clearValue() {
    known_ = false;
    showText(unknownText());
}

void DeviceValue::showText(const QString& text) {
    setText(text);
    // A screen reader speaks the name: it says which setting and what it holds.
    setAccessibleName(known_
                          //: Accessible name of a read-only value: %1 names the setting ("VIN
                          //: threshold"), %2 is its value on the device ("11.5 V").
                          ? tr("%1 on the device: %2").arg(setting_, text)
                          //: Accessible name of a value the device has not reported yet; %1
                          //: names the setting ("VIN threshold").
                          : tr("%1 on the device: not read yet").arg(setting_));
}

namespace devicemark {

namespace {

const char kUnsaved[] = "velkorUnsaved";
const char kReadBack[] = "velkorReadBack";
const char kReadBackNote[] = "velkorReadBackNote";
const char kStale[] = "velkorStale";
const char kLastRead[] = "velkorLastRead";
const char kPlainTip[] = "velkorPlainToolTip";
const char kPlainDescription[] = "velkorPlainDescription";
const char kFreshPalette[] = "velkorFreshPalette";
const char kHadPalette[] = "velkorHadPalette";

QString unsavedNote() {
    //: Note on a control the user changed: the device does not hold that value yet.
    return QCoreApplication::translate("DeviceValue", "Not yet on the device");
}

QString staleNote(const QString& lastRead) {
    //: Note on a value read from a device that is no longer connected; %1 is a time, HH:MM:SS.
    return QCoreApplication::translate("DeviceValue", "Last read %1; not connected now")
        .arg(lastRead);
}

// The tooltip and the accessible description: the control's own, then the notes that apply.
void showNotes(QWidget* control) {
    if (!control->property(kPlainTip).isValid()) {
        control->setProperty(kPlainTip, control->toolTip());
        control->setProperty(kPlainDescription, control->accessibleDescription());
    }
    QStringList tip, description;
    const QString plainTip = control->property(kPlainTip).toString();
    const QString plainDescription = control->property(kPlainDescription).toString();
    if (!plainTip.isEmpty())
        tip.append(plainTip);
    if (!plainDescription.isEmpty())
        description.append(plainDescription);
    if (isUnsaved(control)) {
        tip.append(unsavedNote());
        description.append(unsavedNote());
    }
    const QString readBackNote = control->property(kReadBackNote).toString();
    if (readBack(control) != ReadBack::None && !readBackNote.isEmpty()) {
        tip.append(readBackNote);
        description.append(readBackNote);
    }
    if (isStale(control)) {
        const QString note = staleNote(control->property(kLastRead).toString());
        tip.append(note);
        description.append(note);
    }
    control->setToolTip(tip.join(QLatin1Char('\n')));
    control->setAccessibleDescription(description.join(QLatin1String(". ")));
}

// The marks in the font, readable without colour: a change of the user's not yet sent is bold
// italic, a value sent and not yet read back italic, one the device holds otherwise bold and
// underlined.
void showFont(QWidget* control) {
    const bool unsaved = isUnsaved(control);
    const ReadBack mark = readBack(control);
    QFont font = control->font();
    font.setBold(unsaved || mark == ReadBack::Differs);
    font.setItalic(unsaved || mark == ReadBack::Pending);
    font.setUnderline(mark == ReadBack::Differs);
    control->setFont(font);
}

}  // namespace

void setUnsaved(QWidget* control, bool unsaved) {
    if (!control || isUnsaved(control) == unsaved)
        return;
    control->setProperty(kUnsaved, unsaved);
    showFont(control);
    showNotes(control);
}

void setReadBack(QWidget* control, ReadBack mark, const QString& note) {
    if (!control)
        return;
    const QString kept = mark == ReadBack::None ? QString() : note;
    if (readBack(control) == mark && control->property(kReadBackNote).toString() == kept)
        return;
    control->setProperty(kReadBack, static_cast<int>(mark));
    control->setProperty(kReadBackNote, kept);
    showFont(control);
    showNotes(control);
}

ReadBack readBack(const QWidget* control) {
    return control ? static_cast<ReadBack>(control->property(kReadBack).toInt()) : ReadBack::None;
}

bool isUnsaved(const QWidget* control) {
    return control && control->property(kUnsaved).toBool();
}

void setStale(QWidget* control, bool stale, const QString& lastRead) {
    if (!control)
        return;
    // Fresh data comes with every block the device sends: when nothing changes, nothing is
    // touched, so a flood of readings does not rebuild tooltips and tell the screen reader.
    if (isStale(control) == stale && (!stale || control->property(kLastRead) == lastRead))
        return;
    if (stale)
        control->setProperty(kLastRead, lastRead);
    if (isStale(control) != stale) {
        control->setProperty(kStale, stale);
        if (stale) {
            // The texts take the colours the theme gives disabled text; the control stays usable.
            control->setProperty(kHadPalette, control->testAttribute(Qt::WA_SetPalette));
            control->setProperty(kFreshPalette, QVariant::fromValue(control->palette()));
            QPalette p = control->palette();
            for (const QPalette::ColorRole role :
                 {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
                const QColor grey = p.color(QPalette::Disabled, role);
                p.setColor(QPalette::Active, role, grey);
                p.setColor(QPalette::Inactive, role, grey);
            }
            control->setPalette(p);
        } else if (control->property(kHadPalette).toBool()) {
            control->setPalette(control->property(kFreshPalette).value<QPalette>());
        } else {
            control->setPalette(QPalette());  // the parent's again
        }
    }
    showNotes(control);
}

bool isStale(const QWidget* control) {
    return control && control->property(kStale).toBool();
}

}  // namespace devicemark
