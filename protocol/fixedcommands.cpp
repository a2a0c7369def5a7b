#include "protocol/fixedcommands.h"

#include <cstring>

namespace protocol {

const std::array<FixedCommand, kFixedCommandCount> kFixedCommands = {{
    // Console page, row 1
    {"adcprint1", "adcprint=1", "adcprint=1\r\n",
     "Displays every 2 seconds the values of:\r\n"
     "VIN, PT1000, INP1A, INP2A, INP3A, DTHT, DTHH\r\n"
     "To get the actual result of VIN voltage divide by 100, and to obtain actual value of the "
     "PT1000 and DHT divide by 10"},
    {"adcprint2", "adcprint=2", "adcprint=2\r\n",
     "Displays the values of the analog inputs straight from the 12-bit converter\r\n"
     "Values range from 0 to 4096 depending on the measured value"},
    {"adcprint3", "adcprint=3", "adcprint=3\r\n",
     "Displays the values of the DS18B20 sensors\r\nTo get the actual value divide it by 10"},
    {"adcprint0", "adcprint=0", "adcprint=0\r\n", "Disable automatic display of adcprint"},
    // row 2
    {"BtCode", "code?", "code?\r\n", "Shows authorization code"},
    {"name1", "name?", "name?\r\n", "Shows device name"},
    {"uptime", "uptime", "uptime\r\n", "Uptime"},
    {"httpsend", "httpsend", "httpsend\r\n", "Sends entered url with GET request to the server"},
    {"httpurl", "httpurl", "httpurl?\r\n", "Sets url as GET request to the server"},
    {"httpver", "httpver", "httpver?\r\n", "Shows http client settings: version 1.1 or 1.0"},
    {"httpautosend", "httpautosend", "httpautosend?\r\n",
     "Shows the interval of the automatic httpsend"},
    // row 3
    {"version", "version", "version\r\n", "Shows the hardware and software version of the device"},
    {"help", "help", "help\r\n", "Displays the list of commands"},
    {"dthtread", "dthtread", "dthtread\r\n", "Reads temperature of DHT sensor"},
    {"dthhread", "dthhread", "dthhread\r\n", "Reads humidity of DHT sensor"},
    {"ptread", "ptread", "ptread?\r\n", "Reads the value of the PT1000 sensor"},
    {"dsread", "dsread", "dsread\r\n", "Reads the values of the eight DS18B20 sensors"},
    // row 4
    {"gprsapn", "gprsapn?", "gprsapn?\r\n",
     "Displays configuration settings of the GPRS connection"},
    {"signal", "signal?", "signal\r\n", "Displays signal strength"},
    {"pin", "pin?", "pin?\r\n", "Shows PIN"},
    {"inp4con", "inp4con?", "inp4con?\r\n", "Shows whether pulse counting on INP4D is enabled"},
    {"inp4count", "inp4count?", "inp4count?\r\n", "Reads the pulses counted on INP4D"},
    // row 5
    {"confirm", "confirm?", "confirm?\r\n",
     "Displays settings of SMS confirmation after commands:\r\nreboot, on, off"},
    {"acnumber", "acnumber?", "acnumber?\r\n",
     "Displays the number of phone numbers that receive SMS"},
    {"vinread", "vinread", "vinread\r\n", "Reads VIN voltage value"},
    {"vinset", "vinset?", "vinset?\r\n",
     "Shows the VIN voltage above or below which an SMS is sent"},
    {"vinhis", "vinhis?", "vinhis?\r\n", "Displays hysteresis value for VIN message settings"},
    // row 6; the reset is confirmed by a question before it is sent
    {"settingsreset", "settingsreset", "settingsreset\r\n",
     "1 resets the settings to default after a reboot; 0 keeps the current settings"},
    {"restart", "restart", "restart\r\n", "Reboot device"},
    {"inp1aread", "inp1aread", "inp1aread\r\n", "Reads value of INP1A"},
    {"inp2aread", "inp2aread", "inp2aread\r\n", "Reads value of INP2A"},
    {"inp3aread", "inp3aread", "inp3aread\r\n", "Reads value of INP3A"},
    // row 7
    {"monitoron", "monitoron?", "monitoron?\r\n", "Checks which inputs are enabled for monitoring"},
    {"upinpd", "upinpd?", "upinpd?\r\n", "Shows which INPD inputs are active high"},
    // row 8
    {"inpd", "inpd", "inpd\r\n", "Reads INPD inputs states"},
    {"outs", "outs", "outs\r\n", "Reads the current state of the outputs"},
    {"Time", "time?", "time?\r\n", "Reads the delay of the reboot command"},
    // Other pages
    {"BtINP4CON", "Start counting pulses on INP4D", "inp4con=1\r\n", nullptr},
    {"inp4conReset", "Reset INP4D counter", "inp4con=0\r\n", nullptr},
    {"vinmonon", "Start monitoring VIN", "vinmon=1\r\n", nullptr},
    {"vinmonoff", "Stop monitoring VIN", "vinmon=0\r\n", nullptr},
    {"httpver10", "Set HTTP protocol in version 1.0", "httpver=0\r\n", nullptr},
    {"httpver11", "Set HTTP protocol in version 1.1", "httpver=1\r\n", nullptr},
    {"reseton", "RESET to default after reboot counter", "settingsreset=1\r\n", nullptr},
    {"resetoff", "Don't RESET to default after reboot counter", "settingsreset=0\r\n", nullptr},
    {"BtConfirm", "Enable confirmation SMS after commands: reboot, on, off", "confirm=1\r\n",
     nullptr},
    {"confirmoff", "Disable confirmation SMS", "confirm=0\r\n", nullptr},
    {"gprsstart", "GPRS start", "gprsstart\r\n", "Starts GPRS connection"},
    {"gprsstop", "GPRS stop", "gprsstop\r\n", "Stops GPRS connection"},
}};

const FixedCommand* findFixedCommand(const char* button) {
    for (const FixedCommand& c : kFixedCommands)
        if (std::strcmp(c.button, button) == 0)
            return &c;
    return nullptr;
}

}  // namespace protocol
