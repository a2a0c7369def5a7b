#pragma once

#include <QLabel>
#include <QString>

// A setting as the device last reported it, shown read-only beside the control that changes it.
// Its text can be selected with the mouse and copied; its accessible name says which setting it
// is and what it holds. Until the device has reported the setting it shows a dash.
class DeviceValue : public QLabel {
    Q_OBJECT
  public:
    // `setting` names the setting in the user's language ("VIN threshold").
    DeviceValue(const QString& setting, QWidget* parent);

    // The device's value, as it should read ("11.5 V"); an empty text shows as "(empty)".
    void setValue(const QString& text);
    // Back to unknown.
    void clearValue();
    bool known() const { return known_; }
    // The text shown for a value the device has not reported.
    static QString unknownText();

  private:
    void showText(const QString& text);

    QString setting_;
    bool known_ = false;
};

// Marks on controls that show a device setting. Each mark is readable without colour (a font
// change and a note in the tooltip and the accessible description), so it holds under any theme.
namespace devicemark {

// A control whose value differs from what the device last reported: the user has changed it and
// the device has not confirmed it yet.
void setUnsaved(QWidget* control, bool unsaved);
bool isUnsaved(const QWidget* control);

// What a control shows of a value sent to the device: nothing (the value read), the value sent
// while its read-back has not come (Pending), or a value the device holds otherwise than it was
// sent (Differs: kept, or refused). `note` says so in the tooltip and the accessible description.
enum class ReadBack { None, Pending, Differs };
void setReadBack(QWidget* control, ReadBack mark, const QString& note = QString());
ReadBack readBack(const QWidget* control);

// A control whose value was read from a device that is no longer connected: its text is greyed
// and its notes say when it was read (`lastRead`, "HH:MM:SS"). Nothing it shows is cleared.
void setStale(QWidget* control, bool stale, const QString& lastRead = QString());
bool isStale(const QWidget* control);

}  // namespace devicemark
