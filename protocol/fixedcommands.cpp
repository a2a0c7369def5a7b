/*
 * Holds the constant table that ties a button's name to the exact bytes it sends, with its caption
 * and tooltip, and finds an entry by that name. A caller passes the name to findFixedCommand() and
 * gets a pointer into the table, whose line is complete as it stands. The same lines also serve as
 * a source of keywords: flagWord() in fieldroom.cpp cuts one at its '=' to learn which setting a
 * typed command changes. Editing a line can therefore alter both what is sent and which field a
 * value is measured against. The table is read-only and built from constants, so no set-up call
 * has to come first.
 */
#include "protocol/fixedcommands.h"

#include <QtGlobal>
#include <cstring>

namespace protocol {

// The number of entries must match kFixedCommandCount. One too many does not compile, but one too
// few compiles and leaves a trailing entry of null pointers, which the strcmp in
// findFixedCommand() must not meet. The first 37 entries are the Console page's and the last 12
// belong to other pages, so a new Console button goes before the "Other pages" mark and raises
// both counts. Neither name nor caption determines the bytes: "httpurl" sends "httpurl?\r\n",
// while the button captioned "signal?" sends "signal\r\n". Ten of the last 12 hints are null, so a
// reader of hint has to test it first.
const std::array<FixedCommand, kFixedCommandCount> kFixedCommands = {{
    // Console page, row 1
    {"adcprint1", "adcprint=1", "adcprint=1\r\n",
     //: Tooltip of the "adcprint=1" button. VIN, PT1000, INP1A ... DTHH are the names of the
     //: readings as the device prints them.
     QT_TRANSLATE_NOOP(
         "FixedCommands",
         "Displays every 2 seconds the values of:\r\n"
         "VIN, PT1000, INP1A, INP2A, INP3A, DTHT, DTHH\r\n"
         "To get the actual result of VIN voltage divide by 100, and to obtain actual value of the "
         "PT1000 and DHT divide by 10")},
    {"adcprint2", "adcprint=2", "adcprint=2\r\n",
     QT_TRANSLATE_NOOP(
         "FixedCommands",
         "Displays the values of the analog inputs straight from the 12-bit converter\r\n"
         "Values range from 0 to 4096 depending on the measured value")},
    {"adcprint3", "adcprint=3", "adcprint=3\r\n",
     QT_TRANSLATE_NOOP(
         "FixedCommands",
         "Displays the values of the DS18B20 sensors\r\nTo get the actual value divide it by 10")},
    {"adcprint0", "adcprint=0", "adcprint=0\r\n",
     //: "adcprint" is the name of a device command.
     QT_TRANSLATE_NOOP("FixedCommands", "Disable automatic display of adcprint")},
    // row 2
    {"BtCode", "code?", "code?\r\n",
     QT_TRANSLATE_NOOP("FixedCommands", "Shows authorization code")},
    {"name1", "name?", "name?\r\n", QT_TRANSLATE_NOOP("FixedCommands", "Shows device name")},
    {"uptime", "uptime", "uptime\r\n",
     //: Tooltip of the "uptime" button: the device tells how long it has been running.
     QT_TRANSLATE_NOOP("FixedCommands", "Uptime")},
    {"httpsend", "httpsend", "httpsend\r\n",
     QT_TRANSLATE_NOOP("FixedCommands", "Sends entered url with GET request to the server")},
    {"httpurl", "httpurl", "httpurl?\r\n",
     QT_TRANSLATE_NOOP("FixedCommands", "Sets url as GET request to the server")},
    {"httpver", "httpver", "httpver?\r\n",
     QT_TRANSLATE_NOOP("FixedCommands", "Shows http client settings: version 1.1 or 1.0")},
    {"httpautosend", "httpautosend", "httpautosend?\r\n",
     //: "httpsend" is the name of a device command.
     QT_TRANSLATE_NOOP("FixedCommands", "Shows the interval of the automatic httpsend")},
    // row 3
    {"version", "version", "version\r\n",
     QT_TRANSLATE_NOOP("FixedCommands", "Shows the hardware and software version of the device")},
    {"help", "help", "help\r\n",
     QT_TRANSLATE_NOOP("FixedCommands", "Displays the list of commands")},
    {"dthtread", "dthtread", "dthtread\r\n",
     QT_TRANSLATE_NOOP("FixedCommands", "Reads temperature of DHT sensor")},
    {"dthhread", "dthhread", "dthhread\r\n",
     QT_TRANSLATE_NOOP("FixedCommands", "Reads humidity of DHT sensor")},
    {"ptread", "ptread", "ptread?\r\n",
     QT_TRANSLATE_NOOP("FixedCommands", "Reads the value of the PT1000 sensor")},
    {"dsread", "dsread", "dsread\r\n",
     QT_TRANSLATE_NOOP("FixedCommands", "Reads the values of the eight DS18B20 sensors")},
    // row 4
    {"gprsapn", "gprsapn?", "gprsapn?\r\n",
     QT_TRANSLATE_NOOP("FixedCommands", "Displays configuration settings of the GPRS connection")},
    {"signal", "signal?", "signal\r\n",
     QT_TRANSLATE_NOOP("FixedCommands", "Displays signal strength")},
    {"pin", "pin?", "pin?\r\n", QT_TRANSLATE_NOOP("FixedCommands", "Shows PIN")},
    {"inp4con", "inp4con?", "inp4con?\r\n",
     QT_TRANSLATE_NOOP("FixedCommands", "Shows whether pulse counting on INP4D is enabled")},
    {"inp4count", "inp4count?", "inp4count?\r\n",
     QT_TRANSLATE_NOOP("FixedCommands", "Reads the pulses counted on INP4D")},
    // row 5
    {"confirm", "confirm?", "confirm?\r\n",
     //: reboot, on and off are the names of device commands.
     QT_TRANSLATE_NOOP("FixedCommands",
                       "Displays settings of SMS confirmation after commands:\r\nreboot, on, off")},
    {"acnumber", "acnumber?", "acnumber?\r\n",
     QT_TRANSLATE_NOOP("FixedCommands", "Displays the number of phone numbers that receive SMS")},
    {"vinread", "vinread", "vinread\r\n",
     QT_TRANSLATE_NOOP("FixedCommands", "Reads VIN voltage value")},
    {"vinset", "vinset?", "vinset?\r\n",
     QT_TRANSLATE_NOOP("FixedCommands",
                       "Shows the VIN voltage above or below which an SMS is sent")},
    {"vinhis", "vinhis?", "vinhis?\r\n",
     QT_TRANSLATE_NOOP("FixedCommands", "Displays hysteresis value for VIN message settings")},
    // row 6; the reset is confirmed by a question before it is sent
    {"settingsreset", "settingsreset", "settingsreset\r\n",
     //: Tooltip of the "settingsreset" button: 1 and 0 are the values the command takes.
     QT_TRANSLATE_NOOP(
         "FixedCommands",
         "1 resets the settings to default after a reboot; 0 keeps the current settings")},
    {"restart", "restart", "restart\r\n", QT_TRANSLATE_NOOP("FixedCommands", "Reboot device")},
    {"inp1aread", "inp1aread", "inp1aread\r\n",
     QT_TRANSLATE_NOOP("FixedCommands", "Reads value of INP1A")},
    {"inp2aread", "inp2aread", "inp2aread\r\n",
     QT_TRANSLATE_NOOP("FixedCommands", "Reads value of INP2A")},
    {"inp3aread", "inp3aread", "inp3aread\r\n",
     QT_TRANSLATE_NOOP("FixedCommands", "Reads value of INP3A")},
    // row 7
    {"monitoron", "monitoron?", "monitoron?\r\n",
     QT_TRANSLATE_NOOP("FixedCommands", "Checks which inputs are enabled for monitoring")},
    {"upinpd", "upinpd?", "upinpd?\r\n",
     QT_TRANSLATE_NOOP("FixedCommands", "Shows which INPD inputs are active high")},
    // row 8
    {"inpd", "inpd", "inpd\r\n", QT_TRANSLATE_NOOP("FixedCommands", "Reads INPD inputs states")},
    {"outs", "outs", "outs\r\n",
     QT_TRANSLATE_NOOP("FixedCommands", "Reads the current state of the outputs")},
    {"Time", "time?", "time?\r\n",
     QT_TRANSLATE_NOOP("FixedCommands", "Reads the delay of the reboot command")},
    // Other pages
    {"BtINP4CON", QT_TRANSLATE_NOOP("FixedCommands", "Start counting pulses on INP4D"),
     "inp4con=1\r\n", nullptr},
    {"inp4conReset", QT_TRANSLATE_NOOP("FixedCommands", "Reset INP4D counter"), "inp4con=0\r\n",
     nullptr},
    {"vinmonon", QT_TRANSLATE_NOOP("FixedCommands", "Start monitoring VIN"), "vinmon=1\r\n",
     nullptr},
    {"vinmonoff", QT_TRANSLATE_NOOP("FixedCommands", "Stop monitoring VIN"), "vinmon=0\r\n",
     nullptr},
    {"httpver10", QT_TRANSLATE_NOOP("FixedCommands", "Set HTTP protocol in version 1.0"),
     "httpver=0\r\n", nullptr},
    {"httpver11", QT_TRANSLATE_NOOP("FixedCommands", "Set HTTP protocol in version 1.1"),
     "httpver=1\r\n", nullptr},
    {"reseton",
     //: Button that sends "settingsreset=1".
     QT_TRANSLATE_NOOP("FixedCommands", "RESET to default after reboot counter"),
     "settingsreset=1\r\n", nullptr},
    {"resetoff",
     //: Button that sends "settingsreset=0".
     QT_TRANSLATE_NOOP("FixedCommands", "Don't RESET to default after reboot counter"),
     "settingsreset=0\r\n", nullptr},
    {"BtConfirm",
     //: reboot, on and off are the names of device commands.
     QT_TRANSLATE_NOOP("FixedCommands", "Enable confirmation SMS after commands: reboot, on, off"),
     "confirm=1\r\n", nullptr},
    {"confirmoff", QT_TRANSLATE_NOOP("FixedCommands", "Disable confirmation SMS"), "confirm=0\r\n",
     nullptr},
    {"gprsstart", QT_TRANSLATE_NOOP("FixedCommands", "GPRS start"), "gprsstart\r\n",
     QT_TRANSLATE_NOOP("FixedCommands", "Starts GPRS connection")},
    {"gprsstop", QT_TRANSLATE_NOOP("FixedCommands", "GPRS stop"), "gprsstop\r\n",
     QT_TRANSLATE_NOOP("FixedCommands", "Stops GPRS connection")},
}};

// Compares the button's object name, not its caption or command, and the case counts: "Time" is
// found, "time" and "time?" are not. The argument must be a terminated string, since strcmp does
// not accept null. The result points into the table itself, so it stays valid for the whole run
// and must not be freed.
const FixedCommand* findFixedCommand(const char* button) {
    // The loop variable has to be a reference, because its address is returned; with a copy the
    // caller would get a pointer to a local that is already gone. The search is linear, which is
    // cheap for 49 short names, and stops at the first match. The names in the table all differ,
    // and a new entry must keep it so, or the later of two equal names could never be found.
    for (const FixedCommand& c : kFixedCommands)
        if (std::strcmp(c.button, button) == 0)
            return &c;
    // An unknown name is an ordinary result, not an error, so callers test for null before reading
    // the entry. flagWord() does so and answers with an empty keyword. Renaming a button here
    // without changing the name its callers pass ends up at this return, with nothing reported at
    // compile time.
    return nullptr;
}

}  // namespace protocol
