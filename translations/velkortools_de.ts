<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Qt Serial Port
by The Qt Company and the Qt Project contributors
License: GNU LGPL

Built with the GNU C++ compiler and CMake
License: GNU GPL (compiler), BSD 3-Clause (CMake)

Qt Widgets, Qt GUI and Qt Core
License: GNU LGPL</source>
        <extracomment>The libraries and tools the program is made with. Library, company and licence names stay as they are.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>License</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tool for configuring Velkor</source>
        <extracomment>Velkor is the name of the controller the program configures.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version: %1</source>
        <extracomment>%1 is the program&apos;s version number.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copyright (C) 2026 the VelkorTools developers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Company</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Written by the
VelkorTools team</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contact: %1</source>
        <extracomment>%1 is an e-mail address.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Author</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CompareWindow</name>
    <message>
        <source>read only</source>
        <extracomment>The state of a field the device has but no command sets.
----------
In the Command column: no command sets this field.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>differs</source>
        <extracomment>The state of a field: its two values are not the same.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>same</source>
        <extracomment>The state of a field: its two values are the same.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compare Configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Field</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>State</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Command</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Result</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only fields that differ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tick All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tick None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply Ticked…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n settable field(s) differ.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n settable field(s) differ; %1 ticked to apply.</source>
        <extracomment>%1 is how many of the differing fields are ticked.</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>applied and confirmed</source>
        <extracomment>The result of one field: the read-back shows the new value.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>still different: device %1</source>
        <extracomment>The result of one field; %1 is the value the device reported back.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sent %1 of %2 command(s). Read back: %3 of %4 field(s) applied and confirmed.</source>
        <extracomment>%1 commands sent of %2 planned; %3 fields confirmed of %4 checked.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sent %1 of %2 command(s). Read back: %3 of %4 field(s) applied and confirmed, %5 still different.</source>
        <extracomment>%1 commands sent of %2 planned; %3 fields confirmed of %4 checked, %5 not.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stopped: %1 Sent %2 of %3 command(s); nothing is confirmed.</source>
        <extracomment>%1 is why the apply stopped (a whole sentence); %2 commands sent of %3 planned.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Compose</name>
    <message>
        <source>Choose at least one output.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose the response to a call.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter the delay on the Control Panel page.</source>
        <extracomment>&quot;Control Panel&quot; is the page of that name: use the same words as its tab.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ConnectionGuard</name>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Velkor is not connected. Do you want to establish a connection?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The device is not reading: %1 bytes are still waiting to be sent to it. This command (%2 bytes) was not sent; try again once the device has taken what is waiting.</source>
        <extracomment>%1 is the number of bytes still queued for the device, %2 the size of the refused command.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The value must be a single line.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ConsolePage</name>
    <message>
        <source>Reset to default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to reset the device to factory settings?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ControlPanelPage</name>
    <message>
        <source>Readings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sensor</source>
        <extracomment>Heading of a column of the readings table: the sensors&apos; names.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Value</source>
        <extracomment>Heading of a column of the readings table: the readings.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DTH t</source>
        <extracomment>Row of the readings table: the temperature of the DHT sensor; keep it short.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DTH w</source>
        <extracomment>Row of the readings table: the humidity of the DHT sensor; keep it short.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delay t=</source>
        <extracomment>Label before the edit of the reboot delay, in seconds.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[s]</source>
        <extracomment>Unit of the reboot delay: seconds.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do with delay</source>
        <extracomment>Reboots the ticked outputs after the delay.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remember output states after reboot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Don&apos;t remember output states after reboot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto Refresh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trends…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing to do.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The readings block from the device is incomplete: it has %1 of %2 fields. Only the first %1 readings were updated.</source>
        <extracomment>%1 is the number of fields received, %2 the number a whole block has.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CsvRecorder</name>
    <message>
        <source>Could not record to %1: %2</source>
        <extracomment>%1 is the file&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recording to %1 stopped: %2. The lines written before are kept.</source>
        <extracomment>%1 is the file&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DeviceSettings</name>
    <message>
        <source>The settings block from the device is incomplete: it has %1 of %2 fields. Only the first %1 settings were updated.</source>
        <extracomment>%1 is the number of fields the block has, %2 the number a whole block has.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The GPRS setting from the device has %1 of 3 parts (APN, user name, password); the GPRS fields, the URL and the delay were not all updated.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>%1

Press OK to go on, or Cancel to end the program.</source>
        <extracomment>%1 is the error&apos;s own message.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save console log</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%1
(%n more times since this was shown)</source>
        <extracomment>%1 is the notice; %n counts the times it came again while shown.</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>EventsPage</name>
    <message>
        <source>Analog inputs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Analog input notification text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Logic inputs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Logic input notification text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set VINset</source>
        <extracomment>VINset is the device&apos;s setting of the VIN voltage threshold.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set VINhis</source>
        <extracomment>VINhis is the device&apos;s setting of the VIN threshold&apos;s hysteresis.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>desanalog- content of notification from analog inputs</source>
        <extracomment>&quot;desanalog&quot; is the device&apos;s command and stays as it is.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Content of message if: </source>
        <extracomment>Followed by the choices &quot;rises above&quot; and &quot;falls below&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>rises above</source>
        <extracomment>The voltage rises above the threshold.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>falls below</source>
        <extracomment>The voltage falls below the threshold.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>desinpd – content of notification from logic inputs: </source>
        <extracomment>&quot;desinpd&quot; is the device&apos;s command and stays as it is.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Content of message if state changes: </source>
        <extracomment>Followed by the choices &quot;high&quot; and &quot;low&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>high</source>
        <extracomment>The input&apos;s state changes to high.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>low</source>
        <extracomment>The input&apos;s state changes to low.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>upinpd/downinpd- active by high state: </source>
        <extracomment>&quot;upinpd&quot; and &quot;downinpd&quot; are the device&apos;s commands and stay as they are.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select logical inputs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>monitor on- logical inputs monitoring: </source>
        <extracomment>&quot;monitor on&quot; names the device&apos;s command monitoron.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn checked</source>
        <extracomment>Switches monitoring on for the ticked inputs (and off for the others).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter value of voltage:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter value of hysteresis:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have not entered the content.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No text.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FindBar</name>
    <message>
        <source>Find:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Control characters and line ends are found by their symbols, for example ␍␊ for CR LF or ␞ for the field separator.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous match (Shift+Enter, Shift+F3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next match (Enter, F3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Match case</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close (Escape)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous match</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next match</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close find bar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No matches</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>The match shown (%1) among all matches (%2).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 match</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n matches so far…</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n matches</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FixedCommands</name>
    <message>
        <source>Displays every 2 seconds the values of:<byte value="xd"/>
VIN, PT1000, INP1A, INP2A, INP3A, DTHT, DTHH<byte value="xd"/>
To get the actual result of VIN voltage divide by 100, and to obtain actual value of the PT1000 and DHT divide by 10</source>
        <extracomment>Tooltip of the &quot;adcprint=1&quot; button. VIN, PT1000, INP1A ... DTHH are the names of the readings as the device prints them.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Displays the values of the analog inputs straight from the 12-bit converter<byte value="xd"/>
Values range from 0 to 4096 depending on the measured value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Displays the values of the DS18B20 sensors<byte value="xd"/>
To get the actual value divide it by 10</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disable automatic display of adcprint</source>
        <extracomment>&quot;adcprint&quot; is the name of a device command.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shows authorization code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shows device name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uptime</source>
        <extracomment>Tooltip of the &quot;uptime&quot; button: the device tells how long it has been running.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sends entered url with GET request to the server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sets url as GET request to the server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shows http client settings: version 1.1 or 1.0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shows the interval of the automatic httpsend</source>
        <extracomment>&quot;httpsend&quot; is the name of a device command.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shows the hardware and software version of the device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Displays the list of commands</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reads temperature of DHT sensor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reads humidity of DHT sensor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reads the value of the PT1000 sensor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reads the values of the eight DS18B20 sensors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Displays configuration settings of the GPRS connection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Displays signal strength</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shows PIN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shows whether pulse counting on INP4D is enabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reads the pulses counted on INP4D</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Displays settings of SMS confirmation after commands:<byte value="xd"/>
reboot, on, off</source>
        <extracomment>reboot, on and off are the names of device commands.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Displays the number of phone numbers that receive SMS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reads VIN voltage value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shows the VIN voltage above or below which an SMS is sent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Displays hysteresis value for VIN message settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 resets the settings to default after a reboot; 0 keeps the current settings</source>
        <extracomment>Tooltip of the &quot;settingsreset&quot; button: 1 and 0 are the values the command takes.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reboot device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reads value of INP1A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reads value of INP2A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reads value of INP3A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checks which inputs are enabled for monitoring</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shows which INPD inputs are active high</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reads INPD inputs states</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reads the current state of the outputs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reads the delay of the reboot command</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start counting pulses on INP4D</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset INP4D counter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start monitoring VIN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop monitoring VIN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set HTTP protocol in version 1.0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set HTTP protocol in version 1.1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RESET to default after reboot counter</source>
        <extracomment>Button that sends &quot;settingsreset=1&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Don&apos;t RESET to default after reboot counter</source>
        <extracomment>Button that sends &quot;settingsreset=0&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable confirmation SMS after commands: reboot, on, off</source>
        <extracomment>reboot, on and off are the names of device commands.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disable confirmation SMS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GPRS start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Starts GPRS connection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GPRS stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stops GPRS connection</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GeneralPage</name>
    <message>
        <source>Change authorization code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change device name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HttpUrl:</source>
        <extracomment>Label of the edit of the URL the device&apos;s HTTP client sends to.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set URL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch to UPGRADE mode – necessary Velkor3_upgrade.exe software</source>
        <extracomment>&quot;UPGRADE&quot; is the device&apos;s mode; Velkor3_upgrade.exe is the name of a program.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter new code:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter new code again:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change failed<byte value="xd"/>
Please try again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The new code was sent to the device.<byte value="xd"/>
Its answer is shown in the console log.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter new name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter time interval at which data will be sent.<byte value="xd"/>
Number 0 cancels automatic sending:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GsmPage</name>
    <message>
        <source>Set SIM card PIN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GPRS connecting configuration: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>APN:</source>
        <extracomment>The access point name of the GPRS connection.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UserName:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set GPRS parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter PIN number:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LogActions</name>
    <message>
        <source>Unable to create file &quot;%1&quot;
%2</source>
        <extracomment>%1 is the file&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to write file &quot;%1&quot;
%2</source>
        <extracomment>%1 is the file&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No space left on the device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No program is reading from this pipe.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear</source>
        <extracomment>Memo menu: empties the console log.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <extracomment>Memo menu: saves the console log to a file.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find Previous</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Timestamps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save with Timestamps…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hex View…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Log in Theme Colours</source>
        <extracomment>Shows the console log in the desktop theme&apos;s colours instead of green on black.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record to File…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recording to &quot;%1&quot; stopped: %2
The console log in the window is complete and can still be saved with Memo &gt; Save.</source>
        <extracomment>%1 is the file&apos;s path, %2 the reason. &quot;Memo &gt; Save&quot; is the Save entry of the Memo menu and should read as those are translated.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hex view: bytes %1 to %2 of the log</source>
        <extracomment>%1 and %2 are the offsets of the first and the last byte shown.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hex view: the whole log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to record to file &quot;%1&quot;
%2</source>
        <extracomment>%1 is the file&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>● Recording to %1</source>
        <extracomment>In the status bar while recording; %1 is the file&apos;s path.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LogView</name>
    <message>
        <source>▼ New data below</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the end of the log and follow it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Configures and watches a Velkor GSM input/output controller over its USB serial line.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown option or argument %1 (see --help)</source>
        <extracomment>%1 is the option or argument as it was given.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no display to open the window on (DISPLAY and WAYLAND_DISPLAY are not set); start it in a desktop session or over ssh -X</source>
        <extracomment>DISPLAY and WAYLAND_DISPLAY are environment variables, &quot;ssh -X&quot; a command: they stay as they are.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>COM port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Console log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Everything the device sent, as it arrived</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Command line</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>The device is not reading; %n bytes waiting.</source>
        <extracomment>%n is the number of bytes queued for the device.</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Enter COM port number:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OPEN/CLOSE COM port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Login</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sends authorization code to device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operator codes</source>
        <extracomment>Sends an operator (USSD) code through the device&apos;s modem.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Control Panel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Events Config</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scheduler</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>General Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GSM Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number Settings</source>
        <extracomment>The page of the phone numbers the device knows.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Console</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SEND</source>
        <extracomment>Sends the command line to the device.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CLEAR MEMO</source>
        <extracomment>Empties the console log (&quot;memo&quot;) under the pages.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Memo</source>
        <extracomment>The menu of the console log (&quot;memo&quot;).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trends…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Closed with %n bytes the device had not read; they were not sent.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Status: connected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status: disconnected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The connection to %1 was lost. %2 Auto Refresh was switched off.</source>
        <extracomment>%1 is the serial port, %2 the reason (a whole sentence). Auto Refresh is the check box of the Control Panel page.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The connection to %1 was lost. %2</source>
        <extracomment>%1 is the serial port, %2 the reason (a whole sentence).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The device did not accept the code.<byte value="xd"/>
Enter code:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter code:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter SMS text:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NumberText</name>
    <message>
        <source>&quot;%1&quot; is not a number the device can read. Write it with a point before the decimals and no thousands separator, as in 1250.5.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NumbersPage</name>
    <message>
        <source>Telephone numbers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Telephone number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Telephone numbers:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serial number from list to edit</source>
        <extracomment>Copies the number chosen in the list into the edit beside, to be changed there.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set how many numbers from the list receive SMS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set response to incoming call: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set</source>
        <extracomment>Sends the chosen response to an incoming call.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The number list from the device has %1 slots; only the first %2 are shown.</source>
        <extracomment>%1 is the number of slots the device reported, %2 the number the list shows.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have not entered the content.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter the number of phone numbers (1 to 4):</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Profile</name>
    <message>
        <source>1 byte</source>
        <extracomment>A size, put in for %2 and %3 of &quot;%1: %2, over the field&apos;s capacity of %3.&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <extracomment>A size, put in for %2 and %3 of &quot;%1: %2, over the field&apos;s capacity of %3.&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: the value must be a single line.</source>
        <extracomment>%1 names the value: a settings field (&quot;NAME&quot;), a part of one (&quot;GPRSAPN.apn&quot;) or a slot of the number list.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: the value holds the field separator (code 30), which the device&apos;s answer would not bring back intact.</source>
        <extracomment>%1 names the value: a settings field, a part of one or a slot of the number list. Code 30 is the character&apos;s number in ASCII.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: the value holds %2, which the device&apos;s answer would not bring back intact.</source>
        <extracomment>%1 names the value: a settings field, a part of one or a slot of the number list; %2 is the character in quotes.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: unknown field.</source>
        <extracomment>%1 is the field&apos;s place in the file.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2 is not an ISO 8601 time.</source>
        <extracomment>%1 is the place in the file, %2 the text found there.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: expected a list of {&quot;slot&quot;, &quot;number&quot;}.</source>
        <extracomment>%1 is the place in the file. Keep {&quot;slot&quot;, &quot;number&quot;}: it is the form of the items in the file.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: expected {&quot;slot&quot;, &quot;number&quot;}.</source>
        <extracomment>%1 is the place in the file. Keep {&quot;slot&quot;, &quot;number&quot;}: it is the form of an item in the file.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: slot %2 is listed twice.</source>
        <extracomment>%1 is the place in the file, %2 the slot&apos;s number.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: expected a JSON object.</source>
        <extracomment>%1 is the place in the file.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: expected a text in double quotes.</source>
        <extracomment>%1 is the place in the file.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is missing.</source>
        <extracomment>%1 is the place in the file.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: expected a whole number.</source>
        <extracomment>%1 is the place in the file.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2 is out of range (1 to %3).</source>
        <extracomment>%1 is the place in the file, %2 the number found there, %3 the highest slot.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: expected {&quot;apn&quot;, &quot;user&quot;, &quot;password&quot;}.</source>
        <extracomment>%1 is the place in the file. Keep {&quot;apn&quot;, &quot;user&quot;, &quot;password&quot;}: it is the form of the setting in the file.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not UTF-8 text; it was left out of the profile.</source>
        <extracomment>%1 is the name of a settings field.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 has %2 parts instead of 3 (APN, user name, password); it was left out of the profile.</source>
        <extracomment>%1 is the name of the settings field, %2 the number of parts it has.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The number in slot %1 is not UTF-8 text; it was left out of the profile.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2, over the field&apos;s capacity of %3.</source>
        <extracomment>%1 is the name of a settings field, %2 the size of its value (&quot;33 bytes&quot;), %3 the most it holds (&quot;32 bytes&quot;).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: APN, user name and password take %2 bytes as the device stores them, over the field&apos;s capacity of %3 bytes.</source>
        <extracomment>%1 is the name of the settings field.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>numbers, slot %1</source>
        <extracomment>A place in a profile: slot %1 of its number list, which the file calls &quot;numbers&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: out of range (1 to %2).</source>
        <extracomment>%1 is a slot of the number list (&quot;numbers, slot 0&quot;), %2 the highest slot.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The profile %1 cannot be used:
- %2</source>
        <extracomment>%1 is the file&apos;s path, %2 the problems, one a line, each after &quot;- &quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not JSON: %1 at line %2, column %3.</source>
        <extracomment>%1 says what is wrong with the text, %2 and %3 where.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not a profile: expected a JSON object.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not a profile: %1 is missing.</source>
        <extracomment>%1 is the name of the field in the file.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: expected a number.</source>
        <extracomment>%1 is the place in the file.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2 is not supported; this tool reads version %3.</source>
        <extracomment>%1 is the name of the field in the file, %2 the version the file has, %3 the one this program reads.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot be read: %1.</source>
        <extracomment>Follows &quot;The profile FILE cannot be used:&quot;; %1 is the system&apos;s reason.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot make the file readable by its owner only: %1</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProfileActions</name>
    <message>
        <source>Profiles (*.json)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The device asks for its authorization code. Log in with Login, then try again.</source>
        <extracomment>&quot;Login&quot; is the button of the top bar.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Device Configuration…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compare and Apply Profile…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compare Two Profiles…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The configuration could not be read. %1</source>
        <extracomment>%1 is the reason (a whole sentence).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Device Configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the authorization code, the SIM PIN and the GPRS password in the file as well?<byte value="xd"/>
A file holding them is made readable by you only.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to write file &quot;%1&quot;<byte value="xd"/>
%2<byte value="xd"/>
Nothing was saved.</source>
        <extracomment>%1 is the file&apos;s path, %2 the reason.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saved the configuration to &quot;%1&quot; with the code, the PIN and the GPRS password. The file is readable by you only.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saved the configuration to &quot;%1&quot; (without the code, the PIN and the GPRS password).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1<byte value="xd"/>
Left out: %2</source>
        <extracomment>%1 is the message of the save, %2 the fields the device did not report, &quot;; &quot; between.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compare and Apply Profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The device on %1 (%2, read %3) against the profile &quot;%4&quot;.</source>
        <extracomment>%1 is the serial port, %2 the device&apos;s firmware version, %3 the time it was read, %4 the profile file&apos;s path.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device</source>
        <extracomment>The heading of the column of the device&apos;s values.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Profile: %1</source>
        <extracomment>The heading of the column of the profile&apos;s values; %1 is the file&apos;s name.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compare Two Profiles: the first</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compare Two Profiles: the second</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The profile &quot;%1&quot; against the profile &quot;%2&quot;.</source>
        <extracomment>%1 and %2 are the paths of the two profile files.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First: %1</source>
        <extracomment>The heading of the column of the first profile&apos;s values; %1 is the file&apos;s name.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Second: %1</source>
        <extracomment>The heading of the column of the second profile&apos;s values; %1 is the file&apos;s name.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tick the fields to apply.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>These fields cannot be applied:<byte value="xd"/>
%1<byte value="xd"/>
Nothing was sent.</source>
        <extracomment>%1 is the list of the fields and why, one a line.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply Profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Send %n command(s) to the device on %1 to change %2 field(s)?</source>
        <extracomment>%n is the number of commands, %1 the serial port, %2 the number of fields.</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Applying the profile stopped after %1 of %n command(s).</source>
        <extracomment>%1 is the number of commands sent, %n the number planned.</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ProfileApply</name>
    <message>
        <source>its value is not known</source>
        <extracomment>Why a field cannot be applied; follows &quot;FIELD: &quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>read only</source>
        <extracomment>A field that no command of the tool sets.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no command of the tool sets %1 (it sends %2)</source>
        <extracomment>%1 is the value in quotes, %2 the commands the tool sends for the field (&quot;confirm=0 / confirm=1&quot;).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not an incoming-call response the tool composes (reboot=LIST,tSECONDS, on=LIST or off=LIST)</source>
        <extracomment>%1 is the value in quotes. reboot=, on= and off= are written as the device stores them; LIST stands for the outputs and SECONDS for the delay.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not one 0 or 1 for each of the four inputs</source>
        <extracomment>%1 is the value in quotes.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the level of INP%1D, sent with it, is not known</source>
        <extracomment>INP%1D is the name of a logic input (INP1D to INP4D).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the levels of the four inputs, sent together, are not each 0 or 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>applied by its parts</source>
        <extracomment>The GPRS setting: its APN, user name and password are applied instead.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the GPRS APN, sent with it, is not known</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the GPRS user name, sent with it, is not known</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the GPRS password, sent with it, is not known</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>APN, user name and password together are over the field&apos;s capacity of %1 bytes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: not in the profile.</source>
        <extracomment>%1 names a field of the profile (&quot;NAME&quot;, &quot;GPRSAPN user&quot;, &quot;number 3&quot;).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: read only.</source>
        <extracomment>%1 names a field of the profile (&quot;NAME&quot;, &quot;GPRSAPN user&quot;, &quot;number 3&quot;).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <extracomment>%1 names a field of the profile (&quot;NAME&quot;, &quot;GPRSAPN user&quot;, &quot;number 3&quot;), %2 says why it cannot be applied.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not in the profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(secret)</source>
        <extracomment>Shown in place of a secret value (the code, the PIN, the GPRS password).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(holds a secret)</source>
        <extracomment>Shown in place of a command that would show a secret value.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProfileCli</name>
    <message>
        <source>The device asks for its authorization code; give it with --code CODE.</source>
        <extracomment>CODE is the value name of --code in --help, and should read as it is translated.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>give one of --read-config, --compare, --apply-config</source>
        <extracomment>The option names stay as they are.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--port PATH names the device&apos;s serial line</source>
        <extracomment>PATH is the value name of --port in --help, and should read as it is translated.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--dry-run and --yes go with --apply-config</source>
        <extracomment>The option names stay as they are.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--include-secrets goes with --read-config</source>
        <extracomment>The option names stay as they are.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The code must be a single line.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>read only</source>
        <extracomment>The state of a field the device has but no command sets.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>differs</source>
        <extracomment>The state of a field: its two values are not the same.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>same</source>
        <extracomment>The state of a field: its two values are the same.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (see --help)</source>
        <extracomment>%1 is what is wrong with the command line.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>opening %1</source>
        <extracomment>Progress on the terminal; %1 is the serial port.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>could not save %1: %2</source>
        <extracomment>%1 is the file&apos;s path, %2 the reason.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>saved %1 with its secrets; it is readable by its owner only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>saved %1 (without the code, the PIN and the GPRS password)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1  %2  device %3  profile %4%5</source>
        <extracomment>One line of the comparison: %1 is the field, %2 its state, %3 the device&apos;s value, %4 the profile&apos;s, %5 the command that would set it (or nothing).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n settable field(s) differ</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>not changing the device without a confirmation: standard input is not a terminal; pass --yes to apply without asking</source>
        <extracomment>The option name stays as it is.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Send %n command(s) to %1?</source>
        <extracomment>Asked on the terminal, followed by &quot;[y/N]&quot;; %1 is the serial port.</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>cannot apply: %1</source>
        <extracomment>%1 is the field and why it cannot be applied.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nothing to change</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>dry run: %n command(s) not sent</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>reading back</source>
        <extracomment>Progress on the terminal: the device&apos;s configuration is read again to confirm.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%1 Sent %2 of %n command(s); nothing is confirmed.</source>
        <extracomment>%1 is why it stopped (a whole sentence), %2 the number of commands sent, %n the number planned.</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>stopped: %1
sent %2 of %n command(s), none confirmed</source>
        <extracomment>%1 is why it stopped, %2 the number of commands sent, %n the number planned.</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>%1  applied and confirmed</source>
        <extracomment>%1 is the field, padded with spaces.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1  still different: device %2, profile %3</source>
        <extracomment>%1 is the field, padded with spaces; %2 the value the device reported back, %3 the profile&apos;s.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n field(s) confirmed</source>
        <extracomment>%1 is the number of fields confirmed, %n the number applied.</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>The device&apos;s serial line for the profile actions.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PATH</source>
        <extracomment>The value of --port in --help: the serial line&apos;s path.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read the device&apos;s configuration into FILE.</source>
        <extracomment>FILE is the value name of the option, and should read as it is translated.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FILE</source>
        <extracomment>The value of --read-config, --compare and --apply-config in --help: a profile file.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compare the device with the profile in FILE.</source>
        <extracomment>FILE is the value name of the option, and should read as it is translated.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set the device to the profile in FILE and confirm it by reading back.</source>
        <extracomment>FILE is the value name of the option, and should read as it is translated.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With --apply-config: show the commands, send none.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With --apply-config: change the device without asking.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The authorization code to answer the login prompt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CODE</source>
        <extracomment>The value of --code in --help: the device&apos;s authorization code.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write the comparison and the report as JSON.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With --read-config: also save the code, the PIN and the GPRS password.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProfileJob</name>
    <message>
        <source>The device asks for its authorization code.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the device went away</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>answering the login prompt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The device did not accept the code.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The device went away: %1</source>
        <extracomment>%1 says how: &quot;The device hung up.&quot;, &quot;The device is gone.&quot; and the like.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancelled by the user.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>reading the settings and the number list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The settings block could not be used: %1</source>
        <extracomment>%1 says why.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>left out: %1</source>
        <extracomment>%1 is a sentence naming what of the device&apos;s configuration was left out of the profile, and why.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no answer from the device, asking again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The device on %1 did not answer &quot;setread&quot; and &quot;numread=1&quot; (asked twice; it was silent for %2 s each time).</source>
        <extracomment>%1 is the port. &quot;setread&quot; and &quot;numread=1&quot; are device commands: keep them as they are.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sending %1 of %2</source>
        <extracomment>Sending command %1 of %2.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the device answered: %1</source>
        <extracomment>%1 is the device&apos;s answer as it sent it.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SerialLink</name>
    <message>
        <source>This path is not a serial device.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no such device. Check the cable and the path.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have no permission to use it: it belongs to the group &quot;%1&quot;. Add your user to that group (sudo usermod -aG %1 $USER), then log out and in again for the membership to take effect.</source>
        <extracomment>%1 is the name of the device&apos;s group. Keep the command in brackets as it is.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The port is busy or locked by another program.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not open device %1</source>
        <extracomment>%1 is the device&apos;s path; its second line says why.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The device hung up.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The device was removed or stopped answering.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The device is gone.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2 bytes waiting for it were not sent.</source>
        <extracomment>%1 says how the device went away (&quot;The device hung up.&quot;), %2 is a number of bytes.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TrendSeries</name>
    <message>
        <source>Vin</source>
        <extracomment>Names of the readings, as the readout grid of the Control Panel page labels them.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PT100</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>INP1A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>INP2A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>INP3A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DTH t</source>
        <extracomment>The temperature of the DHT sensor.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DTH w</source>
        <extracomment>The humidity of the DHT sensor.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DS1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DS2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DS3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DS4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DS5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DS6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DS7</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DS8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>INP1D</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>INP2D</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>INP3D</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>INP4D</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OUT0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OUT1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OUT2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OUT3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OUT4</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TrendWindow</name>
    <message>
        <source>gap</source>
        <extracomment>In place of a value: the device reported none for this sample.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trends</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Live</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save PNG…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record to CSV…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not recording</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trends — %1</source>
        <extracomment>The window&apos;s title with the device&apos;s name.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>V</source>
        <extracomment>The unit of voltages: volts.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%RH</source>
        <extracomment>The unit of humidity: percent relative humidity.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>state</source>
        <extracomment>The axis of logic inputs and outputs: 0 off, 1 on.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <extracomment>The span of time of a saved chart: two times.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>A series in the title of a saved chart: its name and its unit (&quot;Vin (V)&quot;).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <extracomment>The first line of the title of a saved chart: the device&apos;s name and the span of time.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No series shown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, </source>
        <extracomment>Between the series listed in the title of a saved chart.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save chart as PNG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PNG images (*.png)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not save the chart to %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record readings to CSV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recording to %1: %2 lines</source>
        <extracomment>%1 is the file&apos;s path, %2 the number of lines written.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>A value and its unit (&quot;12.05 V&quot;).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>°C</source>
        <extracomment>The unit of temperatures: degrees Celsius.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A series&apos; value under the mouse pointer: its name and its value (&quot;Vin: 12.05 V&quot;).</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
