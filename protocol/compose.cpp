/*
 * Composes command lines by joining their parts with '=', ':' and ',' and parses a stored call
 * response back into its parts. The builders get their line end from setCommand(), except
 * callCommand(), whose result carries none. callMissing() tests the same conditions as
 * callCommand() to tell the user what is lacking, so the two must change together.
 */
#include "protocol/compose.h"

#include <QCoreApplication>

#include "protocol/commandline.h"
#include "protocol/profile.h"

namespace protocol {

QByteArray rebootCommand(const QByteArray& outputs, const QByteArray& delay) {
    QByteArray argument = outputs;
    if (!delay.isEmpty())
        argument += ",t" + delay;
    return setCommand("reboot", argument);
}

QByteArray desanalogCommand(int source, int condition, const QByteArray& text) {
    return setCommand(
        "desanalog", QByteArray::number(source) + ':' + QByteArray::number(condition) + ':' + text);
}

QByteArray desinpdCommand(int input, int level, const QByteArray& text) {
    return setCommand("desinpd",
                      QByteArray::number(input) + ':' + QByteArray::number(level) + ':' + text);
}

QList<QByteArray> checkedPairCommands(const QList<bool>& states, const char* onWord,
                                      const char* offWord) {
    QList<QByteArray> lines;
    // Each item lands in exactly one of the two lists: on, off, on gives "0,2" for `onWord` and
    // "1" for `offWord`. With all items on, only the first line is sent.
    const QByteArray WLACZ = indexList(states, true);
    const QByteArray WYLACZ = indexList(states, false);
    if (!WLACZ.isEmpty())
        lines.append(setCommand(onWord, WLACZ));
    if (!WYLACZ.isEmpty())
        lines.append(setCommand(offWord, WYLACZ));
    return lines;
}

QByteArray numberCommand(int slot, const QByteArray& number) {
    return setCommand("number", QByteArray::number(slot) + ':' + number);
}

std::optional<QByteArray> callCommand(int response, const QByteArray& outputs,
                                      const QByteArray& delay) {
    if (outputs.isEmpty())
        return std::nullopt;
    switch (response) {
        case static_cast<int>(CallResponse::Reboot):
            // A reboot on a call needs its delay, unlike rebootCommand(), which simply leaves the
            // delay part out.
            if (delay.isEmpty())
                return std::nullopt;
            return "call=reboot=" + outputs + ",t" + delay;
        case static_cast<int>(CallResponse::On):
            return "call=on=" + outputs;
        case static_cast<int>(CallResponse::Off):
            return "call=off=" + outputs;
        default:
            return std::nullopt;
    }
}

QStringList callMissing(int response, const QByteArray& outputs, const QByteArray& delay) {
    QStringList missing;
    if (outputs.isEmpty())
        missing.append(QCoreApplication::translate("Compose", "Choose at least one output."));
    // The range test relies on Reboot being the lowest and Off the highest value of CallResponse.
    if (response < static_cast<int>(CallResponse::Reboot) ||
        response > static_cast<int>(CallResponse::Off))
        missing.append(QCoreApplication::translate("Compose", "Choose the response to a call."));
    else if (response == static_cast<int>(CallResponse::Reboot) && delay.isEmpty())
        missing.append(
            //: "Control Panel" is the page of that name: use the same words as its tab.
            QCoreApplication::translate("Compose", "Enter the delay on the Control Panel page."));
    return missing;
}

QByteArray gprsapnCommand(const QByteArray& apn, const QByteArray& user,
                          const QByteArray& password) {
    return setCommand("gprsapn", gprsStoredForm(apn, user, password));
}

CallSetting parseCallSetting(QByteArrayView text) {
    CallSetting call;
    const qsizetype eq = text.indexOf('=');
    const QByteArrayView action = text.first(eq < 0 ? text.size() : eq);
    QByteArray list = eq < 0 ? QByteArray() : text.sliced(eq + 1).toByteArray();
    int response = -1;
    if (action == "reboot") {
        response = static_cast<int>(CallResponse::Reboot);
        // The delay is cut off before the list is parsed, because indexStates() would refuse "t3"
        // as an index. "0,2,t3" leaves the delay "3" and the list "0,2"; after "on" or "off" such
        // a part makes the whole text invalid.
        const qsizetype t = list.indexOf(",t");
        if (t >= 0) {
            call.delay = QString::fromUtf8(list.mid(t + 2));
            list.truncate(t);
        }
    } else if (action == "on") {
        response = static_cast<int>(CallResponse::On);
    } else if (action == "off") {
        response = static_cast<int>(CallResponse::Off);
    }
    const std::optional<QList<bool>> outputs = indexStates(list, kOutputCount);
    // The empty list needs its own test, since indexStates() accepts it as naming no output.
    // Returning a fresh CallSetting also drops a delay already stored above, so a refused text
    // leaves nothing half filled.
    if (response < 0 || list.isEmpty() || !outputs)
        return {};
    call.outputs = *outputs;
    call.response = response;
    return call;
}

}  // namespace protocol
