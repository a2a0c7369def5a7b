#pragma once

#include "pages/page.h"

class CheckGroup;
class DeviceValue;
class ListBox;
class QGroupBox;
class QPlainTextEdit;
class RadioGroup;

// Events Config: the VIN threshold and hysteresis, the notification texts of the analog and
// logic inputs, the inputs' active levels and their monitoring.
class EventsPage : public Page {
    Q_OBJECT
  public:
    explicit EventsPage(const PageContext& context, QWidget* parent = nullptr);

  protected:
    // Asks for the settings.
    void readOnEntry() override { readSettings(); }

  private:
    // One notification editor: a list of inputs, the level the text is for, the text and its
    // Save button (both locked until an input is picked).
    struct Editor {
        QGroupBox* box;
        ListBox* inputs;
        RadioGroup* level;
        QPlainTextEdit* text;
        QPushButton* save;
        // Unlocks the text and its Save button, or locks them.
        void setEditing(bool on) const;
    };
    Editor addEditor(QLayout* layout, const char* boxName, const QString& title,
                     const char* listName, const QStringList& items, const char* levelName,
                     const QString& levelTitle, const QStringList& levels, const char* textName,
                     const char* saveName);

    void askVinThreshold();
    void askVinHysteresis();
    void showAnalogText();
    void saveAnalogText();
    void showLogicText();
    void saveLogicText();
    void setActiveLevels();
    void setMonitoring();

    Editor analog_, logic_;
    DeviceValue* vinThreshold_;
    DeviceValue* vinHysteresis_;
    DeviceValue* vinMonitoring_;
    CheckGroup* activeHigh_;
    CheckGroup* monitoring_;
};
