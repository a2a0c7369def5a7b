#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QStringList>
#include <optional>

#include "protocol/readings.h"

// The parameterised command lines of the configuration pages, composed by plain concatenation:
// values go out exactly as given, with no trimming, quoting or escaping.
namespace protocol {

// "reboot=" + outputs + (",t" + delay when the delay is not empty) + "\r\n".
QByteArray rebootCommand(const QByteArray& outputs, const QByteArray& delay);

// "desanalog=" + source + ":" + condition + ":" + text + "\r\n" (indices from 0, -1 for none).
QByteArray desanalogCommand(int source, int condition, const QByteArray& text);

// "desinpd=" + input + ":" + level + ":" + text + "\r\n" (input from 1, 0 for none; level from 0,
// -1 for none).
QByteArray desinpdCommand(int input, int level, const QByteArray& text);

// For a check group sent whole: onWord + "=" + the checked indices, then offWord + "=" + the
// unchecked ones; a line whose list would be empty is left out. The locals name the two lists
// after what they do: WLACZ switches on, WYLACZ switches off.
QList<QByteArray> checkedPairCommands(const QList<bool>& states, const char* onWord,
                                      const char* offWord);

// "number=" + slot + ":" + number + "\r\n" (slot from 1, 0 for none).
QByteArray numberCommand(int slot, const QByteArray& number);

// The incoming-call response without its line end, or nothing when the choice composes none:
// no response chosen, no output, or a reboot without a delay.
enum class CallResponse { Reboot = 0, On = 1, Off = 2 };
std::optional<QByteArray> callCommand(int response, const QByteArray& outputs,
                                      const QByteArray& delay);

// The device's response to an incoming call as its settings hold it ("reboot=0,2,t3", "on=1,3",
// "off=4"): what callCommand() sends, read back. `response` is -1 when the text is none of the
// three, names an output that does not exist, or names none.
struct CallSetting {
    int response = -1;  // a CallResponse
    QList<bool> outputs = QList<bool>(kOutputCount, false);
    QString delay;  // seconds, for a reboot
};
CallSetting parseCallSetting(QByteArrayView text);

// What the choice still lacks for callCommand to compose a command, one sentence each for the
// user (outputs, then the response, then the delay of a reboot); empty exactly when it composes.
QStringList callMissing(int response, const QByteArray& outputs, const QByteArray& delay);

// "gprsapn=" + the three parts as the device stores them (gprsStoredForm) + "\r\n".
QByteArray gprsapnCommand(const QByteArray& apn, const QByteArray& user,
                          const QByteArray& password);

}  // namespace protocol
