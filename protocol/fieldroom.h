#pragma once

#include <QByteArrayView>
#include <QString>

// Whether the value a command line carries fits the device's field for it. The device keeps each
// setting in a field of fixed capacity (kSettingsFields) and stores a longer value cut, without a
// word; so a value is measured before it is sent.
namespace protocol {

struct FieldRoom {
    int field = -1;          // record position of the field the line stores its value in; -1: none
    qsizetype size = 0;      // bytes of the value as the device stores it
    qsizetype capacity = 0;  // bytes the field holds
    bool ascii = true;       // the value is plain ASCII (a byte a character)
    bool inRange = true;     // a field with a range of numbers: the value is one of them
    bool fits() const { return field < 0 || (size <= capacity && inRange); }
    // What the user is told when the value does not fit, naming the limit; empty when it fits.
    QString message() const;
};

// The field a command line ("keyword=value\r\n") stores its value in, and the room the value
// takes there: the value whole ("name=", "code=", "httpurl=", "call=" ...), the text after
// "INPUT:LEVEL:" of "desinpd=" and "desanalog=", and for "gprsapn=" the three parts with their
// quotes and commas, the form the device stores. A field with a range of whole numbers (the
// automatic sending interval) takes only those. Lines that store no value of theirs in the
// record (reads, switches, "monitoron=", "upinpd=", "number=", the login code) have no field, and
// neither has text that is not a command line, such as the console's free text (a lone "\r").
FieldRoom fieldRoom(QByteArrayView line);

}  // namespace protocol
