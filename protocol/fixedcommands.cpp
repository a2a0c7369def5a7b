#include "protocol/fixedcommands.h"

#include <cstring>

namespace protocol {

const std::array<FixedCommand, kFixedCommandCount> kFixedCommands = {{
    // Console page, row 1
    {"adcprint1", "adcprint=1", "adcprint=1\r\n",
     "Displays automatically every 2 second value of:\r\n"
     "VIN, PT1000, INP1A, INP2A, INP3A, DTHT, DTHH\r\n"
     "To get the actual result of VIN voltage divide by 100, and to obtain actual value of the "
     "PT1000 and DHT divide by 10"},
    {"adcprint2", "adcprint=2", "adcprint=2\r\n",
     "Displays value of analog inputs directly from 12 bit converter without any conversion\r\n"
     "Values may vary in range from 0..4096 depending on measured value"},
    {"adcprint3", "adcprint=3", "adcprint=3\r\n",
     "Displays values of DS18B20 sensors\r\nTo get actual result divide displayed value by 10"},
    {"adcprint0", "acdprint=0", "adcprint=0\r\n", "Disable automatic display of adcprint"},
    // row 2
    {"BtCode", "code?", "code?\r\n", "Shows authorization code"},
    {"name1", "name?", "name?\r\n", "Shows device name"},
    {"uptime", "uptime", "uptime\r\n", "Uptime"},
    {"httpsend", "httpsend", "httpsend\r\n", "Sends entered url with GET request to the server"},
    {"httpurl", "httpurl", "httpurl?\r\n", "Sets url as GET request to the server"},
    {"httpver", "httpver", "httpver?\r\n", "Shows http client settings: version 1.1 or 1.0"},
    {"httpautosend", "httpautosend", "httpautosend?\r\n",
     "Shows repeating time for  automatically send httpsend"},
    // row 3
    {"version", "version", "version\r\n", "Shows hardware and software version of device"},
    {"help", "help", "help\r\n", "Displays list of commands"},
    {"dthtread", "dthtread", "dthtread\r\n", "Reads temperature of DHT sensor"},
    {"dthhread", "dthhread", "dthhread\r\n", "Reads humidity of DHT sensor"},
    {"ptread", "ptread", "ptread?\r\n", "Reads value of PT1000 sensor"},
    {"dsread", "dsread", "dsread\r\n", "Reads value from 8th DS18B20 sensors"},
    // row 4
    {"gprsapn", "gprsapn?", "gprsapn?\r\n", "Displays configuration settings of GPRS conenction"},
    {"signal", "signal?", "signal\r\n", "Displays signal strength"},
    {"pin", "pin?", "pin?\r\n", "Shows PIN"},
    {"inp4con", "inp4con?", "inp4con?\r\n", "Shows if impulse counting on INP4D is enable"},
    {"inp4count", "inp4count?", "inp4count?\r\n", "Reads counted inpulse on INP4D"},
    // row 5
    {"confirm", "confirm?", "confirm?\r\n",
     "Displays settings of SMS confirmation after commands:\r\nreboot, on, off"},
    {"acnumber", "acnumber?", "acnumber?\r\n", "Displays number of active phone numbers for SMS"},
    {"vinread", "vinread", "vinread\r\n", "Reads VIN voltage value"},
    {"vinset", "vinset?", "vinset?\r\n",
     "Shows VIN voltage value at which, if exceeded or decrease to be sent SMS"},
    {"vinhis", "vinhis?", "vinhis?\r\n", "Displays hysteresis value for VIN message settings"},
    // row 6; the reset is confirmed by a question before it is sent
    {"settingsreset", "settingsreset", "settingsreset\r\n",
     "Set 1 cause reset to default after reboot, entering 0 keeps current settings"},
    {"restart", "restart", "restart\r\n", "Reboot device"},
    {"inp1aread", "inp1aread", "inp1aread\r\n", "Reads value of INP1A"},
    {"inp2aread", "inp2aread", "inp2aread\r\n", "Reads value of INP2A"},
    {"inp3aread", "inp3aread", "inp3aread\r\n", "Reads value of INP3A"},
    // row 7
    {"monitoron", "monitoron?", "monitoron?\r\n", "Checks which inputs are enable for monitoring"},
    {"upinpd", "upinpd?", "upinpd?\r\n", "Determine INPD inputs active by high state"},
    // row 8
    {"inpd", "inpd", "inpd\r\n", "Reads INPD inputs states"},
    {"outs", "outs", "outs\r\n", "Reads actual outputs state"},
    {"Time", "time?", "time?\r\n", "Reads reboot time  command delay"},
    // Other pages
    {"BtINP4CON", "Start couting pulses on INP4D", "inp4con=1\r\n", nullptr},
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
