<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About</source>
        <translation>Über</translation>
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
        <translation>Qt Serial Port
von The Qt Company und den Mitwirkenden des Qt Project
Lizenz: GNU LGPL

Erstellt mit dem GNU-C++-Compiler und CMake
Lizenz: GNU GPL (Compiler), BSD 3-Clause (CMake)

Qt Widgets, Qt GUI und Qt Core
Lizenz: GNU LGPL</translation>
    </message>
    <message>
        <source>License</source>
        <translation>Lizenz</translation>
    </message>
    <message>
        <source>Tool for configuring Velkor</source>
        <extracomment>Velkor is the name of the controller the program configures.</extracomment>
        <translation>Werkzeug zur Konfiguration von Velkor</translation>
    </message>
    <message>
        <source>Version: %1</source>
        <extracomment>%1 is the program&apos;s version number.</extracomment>
        <translation>Version: %1</translation>
    </message>
    <message>
        <source>Copyright (C) 2026 the VelkorTools developers</source>
        <translation>Copyright (C) 2026 die VelkorTools-Entwickler</translation>
    </message>
    <message>
        <source>Company</source>
        <translation>Firma</translation>
    </message>
    <message>
        <source>Written by the
VelkorTools team</source>
        <translation>Geschrieben vom
VelkorTools-Team</translation>
    </message>
    <message>
        <source>Contact: %1</source>
        <extracomment>%1 is an e-mail address.</extracomment>
        <translation>Kontakt: %1</translation>
    </message>
    <message>
        <source>Author</source>
        <translation>Autor</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>ApplyFlow</name>
    <message numerus="yes">
        <source>The last %n command(s) left this computer but got no answer before the connection was lost, and may not have reached the device.</source>
        <extracomment>Follows the count of commands sent when an apply stopped because the link was lost.</extracomment>
        <translation>
            <numerusform>Der letzte Befehl hat diesen Computer verlassen, aber keine Antwort erhalten, bevor die Verbindung verloren ging, und hat das Gerät vielleicht nicht erreicht.</numerusform>
            <numerusform>Die letzten %n Befehle haben diesen Computer verlassen, aber keine Antwort erhalten, bevor die Verbindung verloren ging, und haben das Gerät vielleicht nicht erreicht.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>AuditLog</name>
    <message>
        <source>cannot make the folder %1</source>
        <extracomment>%1 is a folder.</extracomment>
        <translation>der Ordner %1 kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>it is a symbolic link; the audit log is written to a file of its own only</source>
        <extracomment>Why an entry is not added to the audit log at a path that is a symbolic link.</extracomment>
        <translation>es ist ein symbolischer Link; das Prüfprotokoll wird nur in eine eigene Datei geschrieben</translation>
    </message>
    <message>
        <source>another program kept it locked for more than %1 s</source>
        <extracomment>Why an entry is not added to the audit log; %1 is a number of seconds.</extracomment>
        <translation>ein anderes Programm hielt es länger als %1 s gesperrt</translation>
    </message>
</context>
<context>
    <name>AuditWindow</name>
    <message>
        <source>Audit Log</source>
        <translation>Prüfprotokoll</translation>
    </message>
    <message>
        <source>Device or port</source>
        <extracomment>The filter of the audit log: a part of a device&apos;s name or port.</extracomment>
        <translation>Gerät oder Anschluss</translation>
    </message>
    <message>
        <source>&amp;Device:</source>
        <extracomment>The label of the filter; the &amp; marks its access key.</extracomment>
        <translation>&amp;Gerät:</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Benutzer</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Anschluss</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Gerät</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Profil</translation>
    </message>
    <message>
        <source>Fields changed</source>
        <translation>Geänderte Felder</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>The applies recorded in %1.</source>
        <extracomment>%1 is the audit log&apos;s path.</extracomment>
        <translation>Die in %1 aufgezeichneten Übertragungen.</translation>
    </message>
    <message>
        <source>The audit log %1 cannot be read: %2</source>
        <extracomment>%1 is the audit log&apos;s path, %2 why it cannot be read.</extracomment>
        <translation>Das Prüfprotokoll %1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>The log is long: only its last %1 MB are shown.</source>
        <extracomment>%1 is a size in megabytes.</extracomment>
        <translation>Das Protokoll ist lang: nur die letzten %1 MB werden gezeigt.</translation>
    </message>
    <message numerus="yes">
        <source>%n line(s) that are not entries were skipped.</source>
        <translation>
            <numerusform>%n Zeile, die kein Eintrag ist, wurde übersprungen.</numerusform>
            <numerusform>%n Zeilen, die keine Einträge sind, wurden übersprungen.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>The fields the read-back confirmed, %2 the fields that were to change.</extracomment>
        <translation>%1 von %2</translation>
    </message>
    <message>
        <source>confirmed</source>
        <extracomment>The result of an apply: every field confirmed by reading back.
----------
The result of one field: the read-back shows the value sent.</extracomment>
        <translation>bestätigt</translation>
    </message>
    <message>
        <source>differs</source>
        <extracomment>The result of an apply: some field still differs after it.</extracomment>
        <translation>abweichend</translation>
    </message>
    <message>
        <source>failed %1</source>
        <extracomment>The result of an apply that stopped; %1 says why (may be empty).</extracomment>
        <translation>fehlgeschlagen %1</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n entry(ies) shown.</source>
        <extracomment>%1 is the number of entries shown, %n all entries read.</extracomment>
        <translation>
            <numerusform>%1 von %n Eintrag gezeigt.</numerusform>
            <numerusform>%1 von %n Einträgen gezeigt.</numerusform>
        </translation>
    </message>
    <message>
        <source>commissioned: %1 passed, %2 failed, %3 skipped</source>
        <extracomment>The result of a commissioning test, as its report&apos;s summary line says it.</extracomment>
        <translation>in Betrieb genommen: %1 bestanden, %2 fehlgeschlagen, %3 übersprungen</translation>
    </message>
    <message>
        <source>Field</source>
        <extracomment>Columns of the fields of one apply: the value before it, the value sent, the value the device reported when read back, and whether that is the one sent.</extracomment>
        <translation>Feld</translation>
    </message>
    <message>
        <source>Before</source>
        <translation>Vorher</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>Gesendet</translation>
    </message>
    <message>
        <source>Read back</source>
        <translation>Zurückgelesen</translation>
    </message>
    <message>
        <source>Fields of the selected apply</source>
        <extracomment>Accessible name of the table of the selected apply&apos;s fields.</extracomment>
        <translation>Felder der gewählten Übertragung</translation>
    </message>
    <message>
        <source>%1, changed</source>
        <translation>%1, geändert</translation>
    </message>
    <message>
        <source>%1, the same as before</source>
        <extracomment>A secret sent in an apply was the value the device held already.</extracomment>
        <translation>%1, wie zuvor</translation>
    </message>
    <message>
        <source>not read back</source>
        <extracomment>The result of one field: the device was not read again after the apply.</extracomment>
        <translation>nicht zurückgelesen</translation>
    </message>
    <message>
        <source>not confirmed</source>
        <extracomment>The result of one field: the read-back shows another value than the one sent.</extracomment>
        <translation>nicht bestätigt</translation>
    </message>
</context>
<context>
    <name>CommissionReport</name>
    <message>
        <source>Trends over the test</source>
        <translation>Verläufe während der Prüfung</translation>
    </message>
    <message>
        <source>Commissioning report: %1</source>
        <extracomment>The title of the report; %1 is the device&apos;s name.</extracomment>
        <translation>Inbetriebnahmeprotokoll: %1</translation>
    </message>
    <message>
        <source>Device report: %1</source>
        <extracomment>The title of the report made without a test; %1 is the device&apos;s name.</extracomment>
        <translation>Gerätebericht: %1</translation>
    </message>
    <message>
        <source>unnamed device</source>
        <translation>Gerät ohne Namen</translation>
    </message>
    <message>
        <source>(empty)</source>
        <extracomment>In place of a value that is empty.</extracomment>
        <translation>(leer)</translation>
    </message>
    <message>
        <source>Site</source>
        <translation>Standort</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>Kunde</translation>
    </message>
    <message>
        <source>Installer</source>
        <translation>Installateur</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>Datum und Uhrzeit</translation>
    </message>
    <message>
        <source>Device name</source>
        <translation>Gerätename</translation>
    </message>
    <message>
        <source>Firmware</source>
        <translation>Firmware</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Anschluss</translation>
    </message>
    <message>
        <source>USB serial number</source>
        <translation>USB-Seriennummer</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Gerät</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Konfiguration</translation>
    </message>
    <message>
        <source>The device&apos;s configuration could not be read.</source>
        <translation>Die Konfiguration des Geräts konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Configuration SHA-256:</source>
        <extracomment>%1 is the configuration&apos;s SHA-256 (64 hex digits).</extracomment>
        <translation>SHA-256 der Konfiguration:</translation>
    </message>
    <message>
        <source>Taken over the settings and the phone numbers, without the secrets and the time they were read: the same as velkortools --read-config prints and the audit log holds.</source>
        <translation>Gebildet über die Einstellungen und die Telefonnummern, ohne die Geheimnisse und ohne die Zeit des Lesens: derselbe Wert, den velkortools --read-config ausgibt und den das Prüfprotokoll enthält.</translation>
    </message>
    <message>
        <source>Read at %1.</source>
        <extracomment>%1 is a date and time.</extracomment>
        <translation>Gelesen am %1.</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Einstellung</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>set</source>
        <extracomment>A secret (the code, the PIN, the GPRS password) is never shown.</extracomment>
        <translation>gesetzt</translation>
    </message>
    <message>
        <source>not set</source>
        <translation>nicht gesetzt</translation>
    </message>
    <message>
        <source>not read</source>
        <extracomment>A field the device&apos;s configuration does not hold.</extracomment>
        <translation>nicht gelesen</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Prüfung</translation>
    </message>
    <message>
        <source>No test was run: this report holds the configuration and the readings only.</source>
        <translation>Es wurde keine Prüfung durchgeführt: Dieser Bericht enthält nur die Konfiguration und die Messwerte.</translation>
    </message>
    <message>
        <source>From %1 to %2.</source>
        <extracomment>%1 and %2 are dates and times.</extracomment>
        <translation>Von %1 bis %2.</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Schritt</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Values</source>
        <translation>Werte</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Notiz</translation>
    </message>
    <message>
        <source>Readings</source>
        <translation>Messwerte</translation>
    </message>
    <message>
        <source>The readings could not be read.</source>
        <translation>Die Messwerte konnten nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Signatures</source>
        <translation>Unterschriften</translation>
    </message>
    <message>
        <source>Date and signature</source>
        <translation>Datum und Unterschrift</translation>
    </message>
</context>
<context>
    <name>CommissionWindow</name>
    <message>
        <source>Commission Device</source>
        <translation>Gerät in Betrieb nehmen</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Bericht</translation>
    </message>
    <message>
        <source>&amp;Site:</source>
        <translation>&amp;Standort:</translation>
    </message>
    <message>
        <source>C&amp;ustomer:</source>
        <translation>&amp;Kunde:</translation>
    </message>
    <message>
        <source>&amp;Installer:</source>
        <translation>&amp;Installateur:</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Schritt</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>Values</source>
        <translation>Werte</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Notiz</translation>
    </message>
    <message>
        <source>The installer&apos;s note on this step: double-click or type to write.</source>
        <translation>Die Notiz des Installateurs zu diesem Schritt: zum Schreiben doppelklicken oder tippen.</translation>
    </message>
    <message>
        <source>Reading</source>
        <translation>Messwert</translation>
    </message>
    <message>
        <source>Fitted</source>
        <translation>Eingebaut</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Min.</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Max.</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Einheit</translation>
    </message>
    <message>
        <source>DHT temperature</source>
        <translation>DHT-Temperatur</translation>
    </message>
    <message>
        <source>DHT humidity</source>
        <translation>DHT-Feuchte</translation>
    </message>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message>
        <source>Ranges</source>
        <translation>Bereiche</translation>
    </message>
    <message>
        <source>&amp;Time to change each input:</source>
        <translation>&amp;Zeit zum Ändern jedes Eingangs:</translation>
    </message>
    <message>
        <source>Press Start Test to test the connected device step by step.</source>
        <translation>Drücken Sie „Prüfung starten“, um das angeschlossene Gerät Schritt für Schritt zu prüfen.</translation>
    </message>
    <message>
        <source>&amp;Not Wired</source>
        <translation>&amp;Nicht verdrahtet</translation>
    </message>
    <message>
        <source>&amp;More Time</source>
        <translation>&amp;Mehr Zeit</translation>
    </message>
    <message>
        <source>S&amp;kip Step</source>
        <translation>Schritt ü&amp;berspringen</translation>
    </message>
    <message>
        <source>S&amp;tart Test</source>
        <translation>Prüfung s&amp;tarten</translation>
    </message>
    <message>
        <source>St&amp;op</source>
        <translation>St&amp;opp</translation>
    </message>
    <message>
        <source>Save &amp;Report…</source>
        <translation>&amp;Bericht speichern…</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>Schl&amp;ießen</translation>
    </message>
    <message>
        <source>The range of %1 must be two numbers, the first not above the second.</source>
        <extracomment>%1 is the reading (&quot;PT1000&quot;).</extracomment>
        <translation>Der Bereich von %1 muss aus zwei Zahlen bestehen, die erste nicht größer als die zweite.</translation>
    </message>
    <message>
        <source>A profile is open for editing. Close it (File &gt; Close Profile) to test the device itself.</source>
        <translation>Ein Profil ist zur Bearbeitung geöffnet. Schließen Sie es (Datei &gt; Profil schließen), um das Gerät selbst zu prüfen.</translation>
    </message>
    <message>
        <source>&amp;Passed</source>
        <translation>&amp;Bestanden</translation>
    </message>
    <message>
        <source>&amp;Failed</source>
        <translation>&amp;Fehlgeschlagen</translation>
    </message>
    <message>
        <source>&amp;Load Switched</source>
        <translation>&amp;Last hat geschaltet</translation>
    </message>
    <message>
        <source>&amp;Did Not Switch</source>
        <translation>Hat &amp;nicht geschaltet</translation>
    </message>
    <message>
        <source>Save Commissioning Report</source>
        <translation>Inbetriebnahmeprotokoll speichern</translation>
    </message>
    <message>
        <source>PDF documents (*.pdf)</source>
        <translation>PDF-Dokumente (*.pdf)</translation>
    </message>
    <message>
        <source>HTML pages (*.html *.htm)</source>
        <translation>HTML-Seiten (*.html *.htm)</translation>
    </message>
    <message>
        <source>Could not save the report to %1: %2</source>
        <extracomment>%1 is the file&apos;s path, %2 the reason.</extracomment>
        <translation>Der Bericht konnte nicht in %1 gespeichert werden: %2</translation>
    </message>
    <message>
        <source>Report saved to %1 (%2 kB, SHA-256 %3).</source>
        <extracomment>%1 is the file&apos;s path, %2 its size in kilobytes, %3 its SHA-256.</extracomment>
        <translation>Bericht in %1 gespeichert (%2 kB, SHA-256 %3).</translation>
    </message>
    <message>
        <source>The commissioning could not be added to the audit log %1: %2</source>
        <extracomment>%1 is the audit log&apos;s path, %2 the reason.</extracomment>
        <translation>Die Inbetriebnahme konnte nicht in das Prüfprotokoll %1 eingetragen werden: %2</translation>
    </message>
    <message>
        <source>The test is running. Stop it and close the window? Outputs switched by the test are set back.</source>
        <translation>Die Prüfung läuft. Anhalten und das Fenster schließen? Von der Prüfung geschaltete Ausgänge werden zurückgesetzt.</translation>
    </message>
    <message>
        <source>Supply voltage (VIN)</source>
        <translation>Versorgungsspannung (VIN)</translation>
    </message>
</context>
<context>
    <name>Commissioning</name>
    <message>
        <source>The link to the device was lost: %1</source>
        <extracomment>%1 is why the link was lost.</extracomment>
        <translation>Die Verbindung zum Gerät ist verloren gegangen: %1</translation>
    </message>
    <message>
        <source>The link to the device was closed.</source>
        <translation>Die Verbindung zum Gerät wurde geschlossen.</translation>
    </message>
    <message>
        <source>Identity</source>
        <extracomment>A step of the commissioning test: the device&apos;s name, firmware and port.</extracomment>
        <translation>Identität</translation>
    </message>
    <message>
        <source>Supply voltage (VIN)</source>
        <extracomment>A step of the commissioning test: the supply voltage VIN.</extracomment>
        <translation>Versorgungsspannung (VIN)</translation>
    </message>
    <message>
        <source>Output %1</source>
        <extracomment>A step of the commissioning test; %1 is the output (&quot;OUT2&quot;).</extracomment>
        <translation>Ausgang %1</translation>
    </message>
    <message>
        <source>Logic input %1</source>
        <extracomment>A step of the commissioning test; %1 is the logic input (&quot;INP2D&quot;).</extracomment>
        <translation>Logikeingang %1</translation>
    </message>
    <message>
        <source>Pulse counter on INP4D</source>
        <translation>Impulszähler an INP4D</translation>
    </message>
    <message>
        <source>Analog inputs INP1A to INP3A</source>
        <translation>Analogeingänge INP1A bis INP3A</translation>
    </message>
    <message>
        <source>PT1000 sensor</source>
        <translation>PT1000-Sensor</translation>
    </message>
    <message>
        <source>DHT sensor</source>
        <translation>DHT-Sensor</translation>
    </message>
    <message>
        <source>DS18B20 sensors</source>
        <translation>DS18B20-Sensoren</translation>
    </message>
    <message>
        <source>GSM signal</source>
        <translation>GSM-Signal</translation>
    </message>
    <message>
        <source>Checked by hand</source>
        <extracomment>A step of the commissioning test: what the installer checked by hand.</extracomment>
        <translation>Von Hand geprüft</translation>
    </message>
    <message>
        <source>not run</source>
        <extracomment>The result of a step of the commissioning test that has not run.</extracomment>
        <translation>nicht ausgeführt</translation>
    </message>
    <message>
        <source>running</source>
        <translation>läuft</translation>
    </message>
    <message>
        <source>passed</source>
        <translation>bestanden</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>fehlgeschlagen</translation>
    </message>
    <message>
        <source>skipped</source>
        <translation>übersprungen</translation>
    </message>
    <message>
        <source>%1 passed, %2 failed, %3 skipped</source>
        <extracomment>The summary line of a commissioning test.</extracomment>
        <translation>%1 bestanden, %2 fehlgeschlagen, %3 übersprungen</translation>
    </message>
    <message>
        <source>The device is not connected.</source>
        <translation>Das Gerät ist nicht verbunden.</translation>
    </message>
    <message>
        <source>Reading the device&apos;s settings and phone numbers…</source>
        <translation>Die Einstellungen und Telefonnummern des Geräts werden gelesen…</translation>
    </message>
    <message>
        <source>The settings were not read.</source>
        <translation>Die Einstellungen wurden nicht gelesen.</translation>
    </message>
    <message>
        <source>Pulse counting is off (INP4CON).</source>
        <extracomment>INP4CON is the device&apos;s setting and stays as it is.</extracomment>
        <translation>Die Impulszählung ist aus (INP4CON).</translation>
    </message>
    <message>
        <source>INP4D was not changed, so no pulse was given.</source>
        <translation>INP4D wurde nicht geändert, also kam kein Impuls.</translation>
    </message>
    <message>
        <source>Reading the pulse counter…</source>
        <translation>Der Impulszähler wird gelesen…</translation>
    </message>
    <message>
        <source>Asking the device for the GSM signal…</source>
        <translation>Das Gerät wird nach dem GSM-Signal gefragt…</translation>
    </message>
    <message>
        <source>Check by hand what the tool cannot: an SMS received on the phone, a call answered. Write what you checked in the step&apos;s note, then say whether it passed.</source>
        <translation>Prüfen Sie von Hand, was das Programm nicht kann: eine auf dem Telefon empfangene SMS, einen angenommenen Anruf. Schreiben Sie das Geprüfte in die Notiz des Schritts und sagen Sie dann, ob er bestanden ist.</translation>
    </message>
    <message>
        <source>Reading the device&apos;s inputs and outputs…</source>
        <translation>Die Ein- und Ausgänge des Geräts werden gelesen…</translation>
    </message>
    <message>
        <source>Not run: %1</source>
        <extracomment>A step the test did not reach; %1 says why.</extracomment>
        <translation>Nicht ausgeführt: %1</translation>
    </message>
    <message>
        <source>Stopped by the installer.</source>
        <translation>Vom Installateur angehalten.</translation>
    </message>
    <message>
        <source>the test was stopped.</source>
        <translation>die Prüfung wurde angehalten.</translation>
    </message>
    <message>
        <source>%1 may be left %2.</source>
        <extracomment>Added to why a step failed; %1 is the output, %2 &quot;on&quot; or &quot;off&quot;.</extracomment>
        <translation>%1 ist möglicherweise noch %2.</translation>
    </message>
    <message>
        <source>off</source>
        <translation>aus</translation>
    </message>
    <message>
        <source>on</source>
        <translation>ein</translation>
    </message>
    <message>
        <source>the link to the device was lost.</source>
        <translation>die Verbindung zum Gerät ist verloren gegangen.</translation>
    </message>
    <message>
        <source>The command %1 could not be sent.</source>
        <extracomment>%1 is the command.</extracomment>
        <translation>Der Befehl %1 konnte nicht gesendet werden.</translation>
    </message>
    <message>
        <source>a command could not be sent.</source>
        <translation>ein Befehl konnte nicht gesendet werden.</translation>
    </message>
    <message>
        <source>The device sent no whole settings block within %1 s.</source>
        <extracomment>%1 is a number of seconds.</extracomment>
        <translation>Das Gerät hat innerhalb von %1 s keinen vollständigen Einstellungsblock gesendet.</translation>
    </message>
    <message>
        <source>The device sent no number list within %1 s.</source>
        <translation>Das Gerät hat innerhalb von %1 s keine Nummernliste gesendet.</translation>
    </message>
    <message>
        <source>The device sent no readings within %1 s.</source>
        <translation>Das Gerät hat innerhalb von %1 s keine Messwerte gesendet.</translation>
    </message>
    <message>
        <source>The device did not answer %1 within %2 s.</source>
        <extracomment>%1 is the command, %2 a number of seconds.</extracomment>
        <translation>Das Gerät hat %1 nicht innerhalb von %2 s beantwortet.</translation>
    </message>
    <message>
        <source>The device answered: %1</source>
        <extracomment>%1 is the device&apos;s error line.</extracomment>
        <translation>Das Gerät hat geantwortet: %1</translation>
    </message>
    <message>
        <source>The device&apos;s answer holds no count: %1</source>
        <extracomment>%1 is the device&apos;s answer.</extracomment>
        <translation>Die Antwort des Geräts enthält keinen Zählerstand: %1</translation>
    </message>
    <message>
        <source>%1 did not change within %2 s (it stayed %3).</source>
        <extracomment>%1 is the input, %2 a number of seconds, %3 its state (0 or 1).</extracomment>
        <translation>%1 hat sich innerhalb von %2 s nicht geändert (blieb %3).</translation>
    </message>
    <message>
        <source>%1 changed to %2 but did not come back to %3 within %4 s.</source>
        <extracomment>%1 is the input, %2 the state it changed to, %3 its state before, %4 seconds.</extracomment>
        <translation>%1 wechselte auf %2, kam aber innerhalb von %4 s nicht auf %3 zurück.</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>name %1; firmware %2; port %3; USB serial number %4</source>
        <extracomment>The values of the identity step: %1 the device&apos;s name, %2 its firmware, %3 the port, %4 its USB serial number.</extracomment>
        <translation>Name %1; Firmware %2; Anschluss %3; USB-Seriennummer %4</translation>
    </message>
    <message>
        <source>The device reports no firmware version.</source>
        <translation>Das Gerät meldet keine Firmware-Version.</translation>
    </message>
    <message>
        <source>The readings hold no output states.</source>
        <translation>Die Messwerte enthalten keine Ausgangszustände.</translation>
    </message>
    <message>
        <source>Switching %1 %2…</source>
        <extracomment>%1 is the output, %2 &quot;on&quot; or &quot;off&quot;.</extracomment>
        <translation>%1 wird geschaltet: %2…</translation>
    </message>
    <message>
        <source>%1 is %2 now, as the readings show. Did its load switch %2?</source>
        <extracomment>%1 is the output, %2 &quot;on&quot; or &quot;off&quot;.</extracomment>
        <translation>%1 ist jetzt %2, wie die Messwerte zeigen. Hat seine Last auf %2 geschaltet?</translation>
    </message>
    <message>
        <source>The readings still show %1 %2 after %3.</source>
        <extracomment>%1 is the output, %2 its state, %3 the command sent.</extracomment>
        <translation>Die Messwerte zeigen %1 nach %3 noch %2.</translation>
    </message>
    <message>
        <source>Switching %1 back %2…</source>
        <translation>%1 wird zurückgeschaltet: %2…</translation>
    </message>
    <message>
        <source>found %1, switched %2, back %3</source>
        <extracomment>The values of an output step: its states, as the readings showed them.</extracomment>
        <translation>vorgefunden %1, geschaltet %2, zurück %3</translation>
    </message>
    <message>
        <source>%1 did not switch back %2.</source>
        <extracomment>%1 is the output, %2 the state it was found in.</extracomment>
        <translation>%1 hat nicht auf %2 zurückgeschaltet.</translation>
    </message>
    <message>
        <source>%1 reads “%2”, not 0 or 1.</source>
        <extracomment>%1 is the input, %2 what the readings hold for it.</extracomment>
        <translation>%1 zeigt „%2“, nicht 0 oder 1.</translation>
    </message>
    <message>
        <source>Change %1: it reads %2 now. Make it %3, then %2 again.</source>
        <extracomment>%1 is the input, %2 its state now (0 or 1), %3 the other state.</extracomment>
        <translation>Ändern Sie %1: es zeigt jetzt %2. Bringen Sie es auf %3, dann wieder auf %2.</translation>
    </message>
    <message>
        <source>%1 reads %2 now. Make it %3 again.</source>
        <extracomment>%1 is the input, %2 its state now, %3 the state it is to come back to.</extracomment>
        <translation>%1 zeigt jetzt %2. Bringen Sie es wieder auf %3.</translation>
    </message>
    <message>
        <source>%1 → %2 → %1</source>
        <extracomment>The values of an input step: the states it went through (&quot;1 -&gt; 0 -&gt; 1&quot;).</extracomment>
        <translation>%1 → %2 → %1</translation>
    </message>
    <message>
        <source>%1 = %2, %3 s left</source>
        <extracomment>The live state of the input watched: %1 the input, %2 its state, %3 seconds left.</extracomment>
        <translation>%1 = %2, noch %3 s</translation>
    </message>
    <message>
        <source>%1 → %2</source>
        <extracomment>The values of the pulse counter step: the count before and after INP4D was changed.</extracomment>
        <translation>%1 → %2</translation>
    </message>
    <message>
        <source>The counter did not count while INP4D changed.</source>
        <translation>Der Zähler hat nicht gezählt, während sich INP4D änderte.</translation>
    </message>
    <message>
        <source>temperature</source>
        <translation>Temperatur</translation>
    </message>
    <message>
        <source>humidity</source>
        <translation>Feuchte</translation>
    </message>
    <message>
        <source>%1 %2 %3</source>
        <extracomment>A sensor&apos;s value in a step&apos;s values: %1 the sensor, %2 the value, %3 its unit.</extracomment>
        <translation>%1 %2 %3</translation>
    </message>
    <message>
        <source>%1 reads “%2”: not connected</source>
        <extracomment>%1 is the sensor, %2 what the readings hold for it (&quot;n/c&quot;).</extracomment>
        <translation>%1 zeigt „%2“: nicht angeschlossen</translation>
    </message>
    <message>
        <source>%1 %2 %5 is outside %3 to %4 %5</source>
        <extracomment>%1 is the sensor, %2 its value, %3 and %4 the range, %5 the unit.</extracomment>
        <translation>%1 %2 %5 liegt außerhalb von %3 bis %4 %5</translation>
    </message>
    <message>
        <source>not fitted: %1</source>
        <extracomment>The sensors of a step the installer said are not fitted; %1 lists them.</extracomment>
        <translation>nicht eingebaut: %1</translation>
    </message>
    <message>
        <source>No sensor of this step is fitted.</source>
        <translation>Kein Sensor dieses Schritts ist eingebaut.</translation>
    </message>
    <message>
        <source>The installer found a fault.</source>
        <translation>Der Installateur hat einen Fehler festgestellt.</translation>
    </message>
    <message>
        <source>The installer saw the load not switch.</source>
        <translation>Der Installateur hat gesehen, dass die Last nicht geschaltet hat.</translation>
    </message>
    <message>
        <source>Not wired.</source>
        <translation>Nicht verdrahtet.</translation>
    </message>
    <message>
        <source>Skipped by the installer.</source>
        <translation>Vom Installateur übersprungen.</translation>
    </message>
</context>
<context>
    <name>CompareWindow</name>
    <message>
        <source>read only</source>
        <extracomment>The state of a field the device has but no command sets.
----------
In the Command column: no command sets this field.</extracomment>
        <translation>nur lesbar</translation>
    </message>
    <message>
        <source>differs</source>
        <extracomment>The state of a field: its two values are not the same.</extracomment>
        <translation>abweichend</translation>
    </message>
    <message>
        <source>same</source>
        <extracomment>The state of a field: its two values are the same.</extracomment>
        <translation>gleich</translation>
    </message>
    <message>
        <source>Compare Configuration</source>
        <translation>Konfiguration vergleichen</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>Feld</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Zustand</translation>
    </message>
    <message>
        <source>Command</source>
        <translation>Befehl</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>Only fields that differ</source>
        <translation>Nur abweichende Felder</translation>
    </message>
    <message>
        <source>Tick All</source>
        <translation>Alle anhaken</translation>
    </message>
    <message>
        <source>Tick None</source>
        <translation>Keine anhaken</translation>
    </message>
    <message>
        <source>Apply Ticked…</source>
        <translation>Angehakte anwenden…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message numerus="yes">
        <source>%n settable field(s) differ.</source>
        <translation>
            <numerusform>%n einstellbares Feld weicht ab.</numerusform>
            <numerusform>%n einstellbare Felder weichen ab.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n settable field(s) differ; %1 ticked to apply.</source>
        <extracomment>%1 is how many of the differing fields are ticked.</extracomment>
        <translation>
            <numerusform>%n einstellbares Feld weicht ab; %1 zum Anwenden angehakt.</numerusform>
            <numerusform>%n einstellbare Felder weichen ab; davon %1 zum Anwenden angehakt.</numerusform>
        </translation>
    </message>
    <message>
        <source>applied and confirmed</source>
        <extracomment>The result of one field: the read-back shows the new value.</extracomment>
        <translation>angewendet und bestätigt</translation>
    </message>
    <message>
        <source>still different: device %1</source>
        <extracomment>The result of one field; %1 is the value the device reported back.</extracomment>
        <translation>weiterhin abweichend: Gerät %1</translation>
    </message>
    <message>
        <source>Sent %1 of %2 command(s). Read back: %3 of %4 field(s) applied and confirmed.</source>
        <extracomment>%1 commands sent of %2 planned; %3 fields confirmed of %4 checked.</extracomment>
        <translation>%1 von %2 Befehl(en) gesendet. Zurückgelesen: %3 von %4 Feld(ern) angewendet und bestätigt.</translation>
    </message>
    <message>
        <source>Sent %1 of %2 command(s). Read back: %3 of %4 field(s) applied and confirmed, %5 still different.</source>
        <extracomment>%1 commands sent of %2 planned; %3 fields confirmed of %4 checked, %5 not.</extracomment>
        <translation>%1 von %2 Befehl(en) gesendet. Zurückgelesen: %3 von %4 Feld(ern) angewendet und bestätigt, %5 weiterhin abweichend.</translation>
    </message>
    <message>
        <source>Stopped: %1 Sent %2 of %3 command(s); nothing is confirmed.</source>
        <extracomment>%1 is why the apply stopped (a whole sentence); %2 commands sent of %3 planned.</extracomment>
        <translation>Abgebrochen: %1 %2 von %3 Befehl(en) gesendet; nichts ist bestätigt.</translation>
    </message>
    <message>
        <source>The device answered: %1</source>
        <extracomment>%1 lists the commands the device answered before the apply stopped, &quot; ; &quot; between.</extracomment>
        <translation>Das Gerät hat geantwortet: %1</translation>
    </message>
    <message>
        <source>changed on the device</source>
        <extracomment>The result of one field: the device&apos;s value is not the one the comparison before showed (it was changed meanwhile).</extracomment>
        <translation>auf dem Gerät geändert</translation>
    </message>
    <message>
        <source>Device field: %1</source>
        <extracomment>Under a field&apos;s name in its tooltip; %1 is the device&apos;s own name of it (&quot;NAME&quot;).</extracomment>
        <translation>Gerätefeld: %1</translation>
    </message>
</context>
<context>
    <name>Compose</name>
    <message>
        <source>Choose at least one output.</source>
        <translation>Wählen Sie mindestens einen Ausgang.</translation>
    </message>
    <message>
        <source>Choose the response to a call.</source>
        <translation>Wählen Sie die Reaktion auf einen Anruf.</translation>
    </message>
    <message>
        <source>Enter the delay on the Control Panel page.</source>
        <extracomment>&quot;Control Panel&quot; is the page of that name: use the same words as its tab.</extracomment>
        <translation>Geben Sie die Verzögerung auf der Seite „Bedienfeld“ ein.</translation>
    </message>
</context>
<context>
    <name>ConnectionGuard</name>
    <message>
        <source>Velkor is not connected. Do you want to establish a connection?</source>
        <translation>Velkor ist nicht verbunden. Möchten Sie eine Verbindung herstellen?</translation>
    </message>
    <message>
        <source>The device is not reading: %1 bytes are still waiting to be sent to it. This command (%2 bytes) was not sent; try again once the device has taken what is waiting.</source>
        <extracomment>%1 is the number of bytes still queued for the device, %2 the size of the refused command.</extracomment>
        <translation>Das Gerät liest nicht: %1 Bytes warten noch auf die Übertragung. Dieser Befehl (%2 Bytes) wurde nicht gesendet; versuchen Sie es erneut, sobald das Gerät die wartenden Daten übernommen hat.</translation>
    </message>
    <message>
        <source>The value must be a single line.</source>
        <translation>Der Wert muss einzeilig sein.</translation>
    </message>
    <message>
        <source>This command changes nothing a profile holds: it can be sent only while connected to a device. The profile was not changed.</source>
        <translation>Dieser Befehl ändert nichts, was ein Profil enthält: Er kann nur gesendet werden, solange ein Gerät verbunden ist. Das Profil wurde nicht geändert.</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Nicht verbunden</translation>
    </message>
</context>
<context>
    <name>ConsolePage</name>
    <message>
        <source>Reset to default</source>
        <translation>Auf Werkseinstellungen zurücksetzen</translation>
    </message>
    <message>
        <source>Are you sure you want to reset the device to factory settings?</source>
        <translation>Möchten Sie das Gerät wirklich auf die Werkseinstellungen zurücksetzen?</translation>
    </message>
</context>
<context>
    <name>ControlPanelPage</name>
    <message>
        <source>The device&apos;s command for this is not known, so the tool cannot send it. What the device holds is shown beside.</source>
        <translation>Der Befehl des Geräts dafür ist nicht bekannt, daher kann das Programm ihn nicht senden. Was das Gerät hält, steht daneben.</translation>
    </message>
    <message>
        <source>Readings</source>
        <translation>Messwerte</translation>
    </message>
    <message>
        <source>Sensor</source>
        <extracomment>Heading of a column of the readings table: the sensors&apos; names.</extracomment>
        <translation>Sensor</translation>
    </message>
    <message>
        <source>Value</source>
        <extracomment>Heading of a column of the readings table: the readings.</extracomment>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Delay t=</source>
        <extracomment>Label before the edit of the reboot delay, in seconds.</extracomment>
        <translation>Verzögerung t=</translation>
    </message>
    <message>
        <source>[s]</source>
        <extracomment>Unit of the reboot delay: seconds.</extracomment>
        <translation>[s]</translation>
    </message>
    <message>
        <source>Do with delay</source>
        <extracomment>Reboots the ticked outputs after the delay.</extracomment>
        <translation>Verzögert ausführen</translation>
    </message>
    <message>
        <source>Remember output states after reboot</source>
        <translation>Ausgangszustände nach Neustart beibehalten</translation>
    </message>
    <message>
        <source>Don&apos;t remember output states after reboot</source>
        <translation>Ausgangszustände nach Neustart nicht beibehalten</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Auto Refresh</source>
        <translation>Automatisch aktualisieren</translation>
    </message>
    <message>
        <source>Trends…</source>
        <translation>Trends…</translation>
    </message>
    <message>
        <source>Nothing to do.</source>
        <translation>Nichts zu tun.</translation>
    </message>
    <message>
        <source>The readings block from the device is incomplete: it has %1 of %2 fields. Only the first %1 readings were updated.</source>
        <extracomment>%1 is the number of fields received, %2 the number a whole block has.</extracomment>
        <translation>Der Messwertblock vom Gerät ist unvollständig: Er enthält %1 von %2 Feldern. Nur die ersten %1 Messwerte wurden aktualisiert.</translation>
    </message>
    <message>
        <source>Pulse counting on INP4D</source>
        <extracomment>The device&apos;s setting: whether it counts pulses on INP4D.</extracomment>
        <translation>Impulszählung an INP4D</translation>
    </message>
    <message>
        <source>Output states kept after reboot</source>
        <extracomment>The device&apos;s setting: whether it keeps the outputs&apos; states over a reboot.</extracomment>
        <translation>Ausgangszustände nach Neustart behalten</translation>
    </message>
    <message>
        <source>Readings last read</source>
        <extracomment>Accessible name of the line that says when the readings were read.</extracomment>
        <translation>Messwerte zuletzt gelesen</translation>
    </message>
    <message>
        <source>counting</source>
        <extracomment>The device counts pulses on INP4D.</extracomment>
        <translation>zählt</translation>
    </message>
    <message>
        <source>not counting</source>
        <extracomment>The device does not count pulses on INP4D.</extracomment>
        <translation>zählt nicht</translation>
    </message>
    <message>
        <source>remembered</source>
        <extracomment>The device keeps its outputs&apos; states over a reboot.</extracomment>
        <translation>werden behalten</translation>
    </message>
    <message>
        <source>not remembered</source>
        <extracomment>The device does not keep its outputs&apos; states over a reboot.</extracomment>
        <translation>werden nicht behalten</translation>
    </message>
    <message>
        <source>Not connected: readings last read at %1.</source>
        <extracomment>%1 is the time the readings shown were read from the device, HH:MM:SS.</extracomment>
        <translation>Nicht verbunden: Messwerte zuletzt gelesen um %1.</translation>
    </message>
    <message>
        <source>Readings read at %1, before the link was opened again.</source>
        <extracomment>%1 is the time the readings shown were read from the device, HH:MM:SS.</extracomment>
        <translation>Messwerte gelesen um %1, bevor die Verbindung wieder geöffnet wurde.</translation>
    </message>
    <message>
        <source>Outputs – a tick switches the output at once</source>
        <extracomment>Title of the outputs&apos; check boxes: ticking one switches that output on, unticking off.</extracomment>
        <translation>Ausgänge – ein Haken schaltet den Ausgang sofort</translation>
    </message>
    <message>
        <source>Ticking an output switches it on at once, and unticking it switches it off. &quot;Do with delay&quot; then reboots the outputs that are ticked: off, and on again after the delay t.</source>
        <extracomment>&quot;Do with delay&quot; is the caption of the button below the outputs.</extracomment>
        <translation>Ein Haken schaltet den Ausgang sofort ein, das Entfernen des Hakens schaltet ihn aus. &quot;Verzögert ausführen&quot; startet danach die angehakten Ausgänge neu: aus, und nach der Verzögerung t wieder ein.</translation>
    </message>
    <message>
        <source>Reboots the ticked outputs: off, and on again after the delay t. Ticking an output has already switched it.</source>
        <translation>Startet die angehakten Ausgänge neu: aus, und nach der Verzögerung t wieder ein. Das Anhaken hat einen Ausgang bereits geschaltet.</translation>
    </message>
</context>
<context>
    <name>CsvRecorder</name>
    <message>
        <source>Could not record to %1: %2</source>
        <extracomment>%1 is the file&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>Aufzeichnung in %1 nicht möglich: %2</translation>
    </message>
    <message>
        <source>Recording to %1 stopped: %2. The lines written before are kept.</source>
        <extracomment>%1 is the file&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>Aufzeichnung in %1 abgebrochen: %2. Die bereits geschriebenen Zeilen bleiben erhalten.</translation>
    </message>
    <message>
        <source>Recording to %1 stopped: the file was deleted.</source>
        <extracomment>%1 is the file&apos;s path.</extracomment>
        <translation>Die Aufzeichnung in %1 wurde beendet: Die Datei wurde gelöscht.</translation>
    </message>
</context>
<context>
    <name>DeviceSettings</name>
    <message>
        <source>The settings block from the device is incomplete: it has %1 of %2 fields. Only the first %1 settings were updated.</source>
        <extracomment>%1 is the number of fields the block has, %2 the number a whole block has.</extracomment>
        <translation>Der Einstellungsblock vom Gerät ist unvollständig: Er enthält %1 von %2 Feldern. Nur die ersten %1 Einstellungen wurden aktualisiert.</translation>
    </message>
    <message>
        <source>The GPRS setting from the device has %1 of 3 parts (APN, user name, password); the GPRS fields, the URL and the delay were not all updated.</source>
        <translation>Die GPRS-Einstellung vom Gerät hat %1 von 3 Teilen (APN, Benutzername, Passwort); die GPRS-Felder, die URL und die Verzögerung wurden nicht alle aktualisiert.</translation>
    </message>
</context>
<context>
    <name>DeviceValue</name>
    <message>
        <source>What the device reported</source>
        <extracomment>Tooltip of a read-only value beside the control that changes it.</extracomment>
        <translation>Was das Gerät gemeldet hat</translation>
    </message>
    <message>
        <source>(empty)</source>
        <extracomment>A setting the device reports as empty.</extracomment>
        <translation>(leer)</translation>
    </message>
    <message>
        <source>Not yet on the device</source>
        <extracomment>Note on a control the user changed: the device does not hold that value yet.</extracomment>
        <translation>Noch nicht im Gerät</translation>
    </message>
    <message>
        <source>Last read %1; not connected now</source>
        <extracomment>Note on a value read from a device that is no longer connected; %1 is a time, HH:MM:SS.</extracomment>
        <translation>Zuletzt gelesen %1; jetzt nicht verbunden</translation>
    </message>
    <message>
        <source>%1 on the device: %2</source>
        <extracomment>Accessible name of a read-only value: %1 names the setting (&quot;VIN threshold&quot;), %2 is its value on the device (&quot;11.5 V&quot;).</extracomment>
        <translation>%1 im Gerät: %2</translation>
    </message>
    <message>
        <source>%1 on the device: not read yet</source>
        <translation>%1 im Gerät: noch nicht gelesen</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>%1

Press OK to go on, or Cancel to end the program.</source>
        <extracomment>%1 is the error&apos;s own message.</extracomment>
        <translation>%1

Klicken Sie auf OK, um fortzufahren, oder auf Abbrechen, um das Programm zu beenden.</translation>
    </message>
    <message numerus="yes">
        <source>%1
(%n more times since this was shown)</source>
        <extracomment>%1 is the notice; %n counts the times it came again while shown.</extracomment>
        <translation>
            <numerusform>%1
(seit der Anzeige %n weiteres Mal)</numerusform>
            <numerusform>%1
(seit der Anzeige %n weitere Male)</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <extracomment>A window&apos;s title: %1 is what the window is about, %2 the program&apos;s name.</extracomment>
        <translation>%1 — %2</translation>
    </message>
</context>
<context>
    <name>EventsPage</name>
    <message>
        <source>Analog inputs</source>
        <translation>Analogeingänge</translation>
    </message>
    <message>
        <source>Analog input notification text</source>
        <translation>Benachrichtigungstext der Analogeingänge</translation>
    </message>
    <message>
        <source>Logic inputs</source>
        <translation>Logikeingänge</translation>
    </message>
    <message>
        <source>Logic input notification text</source>
        <translation>Benachrichtigungstext der Logikeingänge</translation>
    </message>
    <message>
        <source>Set VINset</source>
        <extracomment>VINset is the device&apos;s setting of the VIN voltage threshold.</extracomment>
        <translation>VINset festlegen</translation>
    </message>
    <message>
        <source>Set VINhis</source>
        <extracomment>VINhis is the device&apos;s setting of the VIN threshold&apos;s hysteresis.</extracomment>
        <translation>VINhis festlegen</translation>
    </message>
    <message>
        <source>desanalog- content of notification from analog inputs</source>
        <extracomment>&quot;desanalog&quot; is the device&apos;s command and stays as it is.</extracomment>
        <translation>desanalog – Inhalt der Benachrichtigung von Analogeingängen</translation>
    </message>
    <message>
        <source>Content of message if: </source>
        <extracomment>Followed by the choices &quot;rises above&quot; and &quot;falls below&quot;.</extracomment>
        <translation>Inhalt der Nachricht bei: </translation>
    </message>
    <message>
        <source>rises above</source>
        <extracomment>The voltage rises above the threshold.</extracomment>
        <translation>Überschreitung</translation>
    </message>
    <message>
        <source>falls below</source>
        <extracomment>The voltage falls below the threshold.</extracomment>
        <translation>Unterschreitung</translation>
    </message>
    <message>
        <source>desinpd – content of notification from logic inputs: </source>
        <extracomment>&quot;desinpd&quot; is the device&apos;s command and stays as it is.</extracomment>
        <translation>desinpd – Inhalt der Benachrichtigung von Logikeingängen: </translation>
    </message>
    <message>
        <source>Content of message if state changes: </source>
        <extracomment>Followed by the choices &quot;high&quot; and &quot;low&quot;.</extracomment>
        <translation>Inhalt der Nachricht bei Zustandswechsel auf: </translation>
    </message>
    <message>
        <source>high</source>
        <extracomment>The input&apos;s state changes to high.</extracomment>
        <translation>High</translation>
    </message>
    <message>
        <source>low</source>
        <extracomment>The input&apos;s state changes to low.</extracomment>
        <translation>Low</translation>
    </message>
    <message>
        <source>upinpd/downinpd- active by high state: </source>
        <extracomment>&quot;upinpd&quot; and &quot;downinpd&quot; are the device&apos;s commands and stay as they are.</extracomment>
        <translation>upinpd/downinpd – aktiv bei High-Pegel: </translation>
    </message>
    <message>
        <source>Select logical inputs</source>
        <translation>Logikeingänge auswählen</translation>
    </message>
    <message>
        <source>monitor on- logical inputs monitoring: </source>
        <extracomment>&quot;monitor on&quot; names the device&apos;s command monitoron.</extracomment>
        <translation>monitor on – Überwachung der Logikeingänge: </translation>
    </message>
    <message>
        <source>Turn checked</source>
        <extracomment>Switches monitoring on for the ticked inputs (and off for the others).</extracomment>
        <translation>Angehakte einschalten</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>You have not entered the content.</source>
        <translation>Sie haben keinen Inhalt eingegeben.</translation>
    </message>
    <message>
        <source>No text.</source>
        <translation>Kein Text.</translation>
    </message>
    <message>
        <source>%1 V</source>
        <extracomment>A voltage; %1 is the number as the device holds it.</extracomment>
        <translation>%1 V</translation>
    </message>
    <message>
        <source>VIN threshold</source>
        <extracomment>The device&apos;s setting: the VIN voltage at which a notification is sent.</extracomment>
        <translation>VIN-Schwelle</translation>
    </message>
    <message>
        <source>VIN hysteresis</source>
        <extracomment>The device&apos;s setting: the hysteresis of the VIN threshold.</extracomment>
        <translation>VIN-Hysterese</translation>
    </message>
    <message>
        <source>VIN monitoring</source>
        <extracomment>The device&apos;s setting: whether it watches VIN.</extracomment>
        <translation>VIN-Überwachung</translation>
    </message>
    <message>
        <source>Enter value of voltage (V):</source>
        <translation>Spannungswert eingeben (V):</translation>
    </message>
    <message>
        <source>Enter value of hysteresis (V):</source>
        <translation>Hysteresewert eingeben (V):</translation>
    </message>
    <message>
        <source>The text of the SMS the device sends when the voltage of an analog input rises above or falls below its threshold.</source>
        <translation>Der Text der SMS, die das Gerät sendet, wenn die Spannung eines Analogeingangs über seine Schwelle steigt oder darunter fällt.</translation>
    </message>
    <message>
        <source>The text of the SMS the device sends when a logic input changes to high or to low.</source>
        <translation>Der Text der SMS, die das Gerät sendet, wenn ein Logikeingang auf High oder Low wechselt.</translation>
    </message>
    <message>
        <source>Tick the logic inputs that are active when their voltage is high; the others are active when it is low.</source>
        <translation>Haken Sie die Logikeingänge an, die bei hoher Spannung aktiv sind; die anderen sind bei niedriger Spannung aktiv.</translation>
    </message>
    <message>
        <source>Tick the logic inputs whose changes the device reports by SMS.</source>
        <translation>Haken Sie die Logikeingänge an, deren Änderungen das Gerät per SMS meldet.</translation>
    </message>
</context>
<context>
    <name>FieldNames</name>
    <message>
        <source>Firmware version</source>
        <translation>Firmware-Version</translation>
    </message>
    <message>
        <source>Authorization code</source>
        <translation>Autorisierungscode</translation>
    </message>
    <message>
        <source>SIM card PIN</source>
        <translation>PIN der SIM-Karte</translation>
    </message>
    <message>
        <source>Reboot delay</source>
        <translation>Neustartverzögerung</translation>
    </message>
    <message>
        <source>Remember output states after reboot</source>
        <translation>Ausgangszustände nach Neustart beibehalten</translation>
    </message>
    <message>
        <source>Numbers that receive SMS</source>
        <translation>Nummern, die SMS erhalten</translation>
    </message>
    <message>
        <source>Device name</source>
        <translation>Gerätename</translation>
    </message>
    <message>
        <source>Response to incoming call</source>
        <translation>Reaktion auf eingehenden Anruf</translation>
    </message>
    <message>
        <source>Logical inputs monitoring</source>
        <translation>Überwachung der Logikeingänge</translation>
    </message>
    <message>
        <source>SMS confirmation</source>
        <translation>SMS-Bestätigung</translation>
    </message>
    <message>
        <source>Automatic display of analog values</source>
        <translation>Automatische Anzeige der Analogwerte</translation>
    </message>
    <message>
        <source>Pulse counting on INP4D</source>
        <translation>Impulszählung an INP4D</translation>
    </message>
    <message>
        <source>%1 active by high state</source>
        <translation>%1 aktiv bei High-Pegel</translation>
    </message>
    <message>
        <source>VIN monitoring</source>
        <translation>VIN-Überwachung</translation>
    </message>
    <message>
        <source>VIN threshold</source>
        <translation>VIN-Schwelle</translation>
    </message>
    <message>
        <source>VIN hysteresis</source>
        <translation>VIN-Hysterese</translation>
    </message>
    <message>
        <source>GPRS parameters</source>
        <translation>GPRS-Parameter</translation>
    </message>
    <message>
        <source>Automatic sending interval</source>
        <translation>Intervall des automatischen Sendens</translation>
    </message>
    <message>
        <source>HTTP version</source>
        <translation>HTTP-Version</translation>
    </message>
    <message>
        <source>Modem debugging</source>
        <translation>Modem-Diagnose</translation>
    </message>
    <message>
        <source>Notification when %1 goes high</source>
        <translation>Benachrichtigung, wenn %1 auf High geht</translation>
    </message>
    <message>
        <source>Notification when %1 goes low</source>
        <translation>Benachrichtigung, wenn %1 auf Low geht</translation>
    </message>
    <message>
        <source>Notification when %1 rises above</source>
        <translation>Benachrichtigung, wenn %1 die Schwelle überschreitet</translation>
    </message>
    <message>
        <source>Notification when %1 falls below</source>
        <translation>Benachrichtigung, wenn %1 die Schwelle unterschreitet</translation>
    </message>
    <message>
        <source>HTTP URL</source>
        <translation>HTTP-URL</translation>
    </message>
    <message>
        <source>%1 &gt; %2</source>
        <extracomment>A field of the configuration: %1 is the page (as its tab reads), %2 the setting.</extracomment>
        <translation>%1 &gt; %2</translation>
    </message>
    <message>
        <source>APN</source>
        <translation>APN</translation>
    </message>
    <message>
        <source>GPRS user name</source>
        <translation>GPRS-Benutzername</translation>
    </message>
    <message>
        <source>GPRS password</source>
        <translation>GPRS-Passwort</translation>
    </message>
    <message>
        <source>Telephone number %1</source>
        <extracomment>%1 is the slot of the number list, from 1.</extracomment>
        <translation>Rufnummer %1</translation>
    </message>
</context>
<context>
    <name>FieldRoom</name>
    <message>
        <source>%1 must be a whole number from %2 to %3.</source>
        <extracomment>%1 names the setting (&quot;The automatic sending interval&quot;), %2 and %3 are the lowest and the highest value it takes.</extracomment>
        <translation>%1 muss eine ganze Zahl von %2 bis %3 sein.</translation>
    </message>
    <message>
        <source>The code</source>
        <translation>Der Code</translation>
    </message>
    <message>
        <source>The SIM PIN</source>
        <translation>Die PIN der SIM-Karte</translation>
    </message>
    <message>
        <source>The count of SMS numbers</source>
        <translation>Die Anzahl der SMS-Nummern</translation>
    </message>
    <message>
        <source>The device name</source>
        <translation>Der Gerätename</translation>
    </message>
    <message>
        <source>The response to an incoming call</source>
        <translation>Die Reaktion auf einen eingehenden Anruf</translation>
    </message>
    <message>
        <source>The VIN threshold</source>
        <translation>Der VIN-Schwellwert</translation>
    </message>
    <message>
        <source>The VIN hysteresis</source>
        <translation>Die VIN-Hysterese</translation>
    </message>
    <message>
        <source>The automatic sending interval</source>
        <translation>Das Intervall des automatischen Sendens</translation>
    </message>
    <message>
        <source>The URL</source>
        <translation>Die URL</translation>
    </message>
    <message>
        <source>The notification text</source>
        <translation>Der Benachrichtigungstext</translation>
    </message>
    <message>
        <source>The value of %1</source>
        <extracomment>%1 is the name of a field of the device&apos;s settings (&quot;CONFIRM&quot;).</extracomment>
        <translation>Der Wert von %1</translation>
    </message>
    <message>
        <source>The device keeps the APN, user name and password together, with their quotes and commas, in at most %1; these take %2.</source>
        <extracomment>%1 and %2 are sizes (&quot;30 bytes&quot;). The device keeps the three parts as one text: &quot;APN&quot;,&quot;user&quot;,&quot;password&quot;.</extracomment>
        <translation>Das Gerät hat für APN, Benutzername und Passwort zusammen, mit ihren Anführungszeichen und Kommas, höchstens %1 Platz; diese belegen %2.</translation>
    </message>
    <message>
        <source>%1 may be at most %2; the value given has %3.</source>
        <extracomment>%1 names the setting (&quot;The device name&quot;), %2 and %3 are sizes (&quot;32 bytes&quot;).</extracomment>
        <translation>%1 darf höchstens %2 lang sein; der eingegebene Wert hat %3.</translation>
    </message>
    <message>
        <source>Characters other than plain ASCII take two to four bytes each.</source>
        <translation>Zeichen außerhalb von reinem ASCII belegen je zwei bis vier Bytes.</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>No program is reading from this pipe.</source>
        <translation>Kein Programm liest aus dieser Pipe.</translation>
    </message>
    <message>
        <source>not a file but a pipe, a device or a socket</source>
        <extracomment>Why a path is refused; follows &quot;cannot be read:&quot; or a file&apos;s path.</extracomment>
        <translation>keine Datei, sondern eine Pipe, ein Gerät oder ein Socket</translation>
    </message>
    <message>
        <source>No space left on the device</source>
        <translation>Kein Platz mehr auf dem Datenträger</translation>
    </message>
    <message>
        <source>%1 bytes, more than the %2 bytes allowed</source>
        <extracomment>%1 is the file&apos;s size, %2 the most that is read, both in bytes.</extracomment>
        <translation>%1 Byte, mehr als die erlaubten %2 Byte</translation>
    </message>
    <message>
        <source>one of the program&apos;s own standard streams, not a file</source>
        <extracomment>Why a path such as /dev/stdout is not written as a file.</extracomment>
        <translation>einer der Standardkanäle des Programms, keine Datei</translation>
    </message>
    <message>
        <source>the file was deleted</source>
        <extracomment>Why a recording stopped.</extracomment>
        <translation>die Datei wurde gelöscht</translation>
    </message>
    <message>
        <source>cannot make the file readable by its owner only: %1</source>
        <extracomment>Why a file was not written; %1 is the system&apos;s reason.</extracomment>
        <translation>Lesezugriff kann nicht auf den Eigentümer der Datei beschränkt werden: %1</translation>
    </message>
    <message>
        <source>the program reading it has taken nothing for %1 s</source>
        <extracomment>Why writing to a pipe stopped; %1 is a number of seconds.</extracomment>
        <translation>das lesende Programm hat %1 s lang nichts abgenommen</translation>
    </message>
    <message>
        <source>the program reading it has not taken the last %1 bytes written to it</source>
        <extracomment>Why writing to a pipe stopped; %1 is a number of bytes.</extracomment>
        <translation>das lesende Programm hat die letzten %1 geschriebenen Bytes nicht abgenommen</translation>
    </message>
</context>
<context>
    <name>FindBar</name>
    <message>
        <source>Find:</source>
        <translation>Suchen:</translation>
    </message>
    <message>
        <source>Control characters and line ends are found by their symbols, for example ␍␊ for CR LF or ␞ for the field separator.</source>
        <translation>Steuerzeichen und Zeilenenden werden über ihre Symbole gefunden, zum Beispiel ␍␊ für CR LF oder ␞ für das Feldtrennzeichen.</translation>
    </message>
    <message>
        <source>Previous match (Shift+Enter, Shift+F3)</source>
        <translation>Vorheriger Treffer (Umschalt+Eingabe, Umschalt+F3)</translation>
    </message>
    <message>
        <source>Next match (Enter, F3)</source>
        <translation>Nächster Treffer (Eingabe, F3)</translation>
    </message>
    <message>
        <source>Match case</source>
        <translation>Groß-/Kleinschreibung beachten</translation>
    </message>
    <message>
        <source>Close (Escape)</source>
        <translation>Schließen (Esc)</translation>
    </message>
    <message>
        <source>Previous match</source>
        <translation>Vorheriger Treffer</translation>
    </message>
    <message>
        <source>Next match</source>
        <translation>Nächster Treffer</translation>
    </message>
    <message>
        <source>Close find bar</source>
        <translation>Suchleiste schließen</translation>
    </message>
    <message>
        <source>No matches</source>
        <translation>Keine Treffer</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>The match shown (%1) among all matches (%2).</extracomment>
        <translation>%1 von %2</translation>
    </message>
    <message>
        <source>1 match</source>
        <translation>1 Treffer</translation>
    </message>
    <message numerus="yes">
        <source>%n matches so far…</source>
        <translation>
            <numerusform>Bisher %n Treffer…</numerusform>
            <numerusform>Bisher %n Treffer…</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n matches</source>
        <translation>
            <numerusform>%n Treffer</numerusform>
            <numerusform>%n Treffer</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 of %2…</source>
        <extracomment>The match shown (%1) among the matches counted so far (%2); counting goes on.</extracomment>
        <translation>%1 von %2…</translation>
    </message>
</context>
<context>
    <name>FixedCommands</name>
    <message>
        <source>Displays every 2 seconds the values of:<byte value="xd"/>
VIN, PT1000, INP1A, INP2A, INP3A, DTHT, DTHH<byte value="xd"/>
To get the actual result of VIN voltage divide by 100, and to obtain actual value of the PT1000 and DHT divide by 10</source>
        <extracomment>Tooltip of the &quot;adcprint=1&quot; button. VIN, PT1000, INP1A ... DTHH are the names of the readings as the device prints them.</extracomment>
        <translation>Zeigt alle 2 Sekunden die Werte an von:<byte value="xd"/>
VIN, PT1000, INP1A, INP2A, INP3A, DTHT, DTHH<byte value="xd"/>
Für den tatsächlichen Wert der VIN-Spannung durch 100 teilen, für den tatsächlichen Wert von PT1000 und DHT durch 10 teilen</translation>
    </message>
    <message>
        <source>Displays the values of the analog inputs straight from the 12-bit converter<byte value="xd"/>
Values range from 0 to 4096 depending on the measured value</source>
        <translation>Zeigt die Werte der Analogeingänge direkt vom 12-Bit-Wandler an<byte value="xd"/>
Die Werte reichen je nach Messwert von 0 bis 4096</translation>
    </message>
    <message>
        <source>Displays the values of the DS18B20 sensors<byte value="xd"/>
To get the actual value divide it by 10</source>
        <translation>Zeigt die Werte der DS18B20-Sensoren an<byte value="xd"/>
Für den tatsächlichen Wert durch 10 teilen</translation>
    </message>
    <message>
        <source>Disable automatic display of adcprint</source>
        <extracomment>&quot;adcprint&quot; is the name of a device command.</extracomment>
        <translation>Automatische Anzeige von adcprint ausschalten</translation>
    </message>
    <message>
        <source>Shows authorization code</source>
        <translation>Zeigt den Autorisierungscode an</translation>
    </message>
    <message>
        <source>Shows device name</source>
        <translation>Zeigt den Gerätenamen an</translation>
    </message>
    <message>
        <source>Uptime</source>
        <extracomment>Tooltip of the &quot;uptime&quot; button: the device tells how long it has been running.</extracomment>
        <translation>Betriebszeit</translation>
    </message>
    <message>
        <source>Sends entered url with GET request to the server</source>
        <translation>Sendet die eingegebene URL als GET-Anfrage an den Server</translation>
    </message>
    <message>
        <source>Sets url as GET request to the server</source>
        <translation>Legt die URL als GET-Anfrage an den Server fest</translation>
    </message>
    <message>
        <source>Shows http client settings: version 1.1 or 1.0</source>
        <translation>Zeigt die Einstellungen des HTTP-Clients an: Version 1.1 oder 1.0</translation>
    </message>
    <message>
        <source>Shows the interval of the automatic httpsend</source>
        <extracomment>&quot;httpsend&quot; is the name of a device command.</extracomment>
        <translation>Zeigt das Intervall des automatischen httpsend an</translation>
    </message>
    <message>
        <source>Shows the hardware and software version of the device</source>
        <translation>Zeigt die Hardware- und Softwareversion des Geräts an</translation>
    </message>
    <message>
        <source>Displays the list of commands</source>
        <translation>Zeigt die Liste der Befehle an</translation>
    </message>
    <message>
        <source>Reads temperature of DHT sensor</source>
        <translation>Liest die Temperatur des DHT-Sensors</translation>
    </message>
    <message>
        <source>Reads humidity of DHT sensor</source>
        <translation>Liest die Luftfeuchte des DHT-Sensors</translation>
    </message>
    <message>
        <source>Reads the value of the PT1000 sensor</source>
        <translation>Liest den Wert des PT1000-Sensors</translation>
    </message>
    <message>
        <source>Reads the values of the eight DS18B20 sensors</source>
        <translation>Liest die Werte der acht DS18B20-Sensoren</translation>
    </message>
    <message>
        <source>Displays configuration settings of the GPRS connection</source>
        <translation>Zeigt die Konfiguration der GPRS-Verbindung an</translation>
    </message>
    <message>
        <source>Displays signal strength</source>
        <translation>Zeigt die Signalstärke an</translation>
    </message>
    <message>
        <source>Shows PIN</source>
        <translation>Zeigt die PIN an</translation>
    </message>
    <message>
        <source>Shows whether pulse counting on INP4D is enabled</source>
        <translation>Zeigt an, ob die Impulszählung an INP4D aktiviert ist</translation>
    </message>
    <message>
        <source>Reads the pulses counted on INP4D</source>
        <translation>Liest die an INP4D gezählten Impulse</translation>
    </message>
    <message>
        <source>Displays settings of SMS confirmation after commands:<byte value="xd"/>
reboot, on, off</source>
        <extracomment>reboot, on and off are the names of device commands.</extracomment>
        <translation>Zeigt die Einstellungen der SMS-Bestätigung nach den Befehlen an:<byte value="xd"/>
reboot, on, off</translation>
    </message>
    <message>
        <source>Displays the number of phone numbers that receive SMS</source>
        <translation>Zeigt die Anzahl der Rufnummern an, die SMS erhalten</translation>
    </message>
    <message>
        <source>Reads VIN voltage value</source>
        <translation>Liest den Wert der VIN-Spannung</translation>
    </message>
    <message>
        <source>Shows the VIN voltage above or below which an SMS is sent</source>
        <translation>Zeigt die VIN-Spannung an, bei deren Über- oder Unterschreitung eine SMS gesendet wird</translation>
    </message>
    <message>
        <source>Displays hysteresis value for VIN message settings</source>
        <translation>Zeigt den Hysteresewert für die VIN-Meldungen an</translation>
    </message>
    <message>
        <source>1 resets the settings to default after a reboot; 0 keeps the current settings</source>
        <extracomment>Tooltip of the &quot;settingsreset&quot; button: 1 and 0 are the values the command takes.</extracomment>
        <translation>1 setzt die Einstellungen nach einem Neustart auf die Werkseinstellungen zurück; 0 behält die aktuellen Einstellungen</translation>
    </message>
    <message>
        <source>Reboot device</source>
        <translation>Gerät neu starten</translation>
    </message>
    <message>
        <source>Reads value of INP1A</source>
        <translation>Liest den Wert von INP1A</translation>
    </message>
    <message>
        <source>Reads value of INP2A</source>
        <translation>Liest den Wert von INP2A</translation>
    </message>
    <message>
        <source>Reads value of INP3A</source>
        <translation>Liest den Wert von INP3A</translation>
    </message>
    <message>
        <source>Checks which inputs are enabled for monitoring</source>
        <translation>Prüft, welche Eingänge für die Überwachung aktiviert sind</translation>
    </message>
    <message>
        <source>Shows which INPD inputs are active high</source>
        <translation>Zeigt an, welche INPD-Eingänge High-aktiv sind</translation>
    </message>
    <message>
        <source>Reads INPD inputs states</source>
        <translation>Liest die Zustände der INPD-Eingänge</translation>
    </message>
    <message>
        <source>Reads the current state of the outputs</source>
        <translation>Liest den aktuellen Zustand der Ausgänge</translation>
    </message>
    <message>
        <source>Reads the delay of the reboot command</source>
        <translation>Liest die Verzögerung des reboot-Befehls</translation>
    </message>
    <message>
        <source>Start counting pulses on INP4D</source>
        <translation>Impulszählung an INP4D starten</translation>
    </message>
    <message>
        <source>Reset INP4D counter</source>
        <translation>INP4D-Zähler zurücksetzen</translation>
    </message>
    <message>
        <source>Start monitoring VIN</source>
        <translation>VIN-Überwachung starten</translation>
    </message>
    <message>
        <source>Stop monitoring VIN</source>
        <translation>VIN-Überwachung beenden</translation>
    </message>
    <message>
        <source>Set HTTP protocol in version 1.0</source>
        <translation>HTTP-Protokoll auf Version 1.0 einstellen</translation>
    </message>
    <message>
        <source>Set HTTP protocol in version 1.1</source>
        <translation>HTTP-Protokoll auf Version 1.1 einstellen</translation>
    </message>
    <message>
        <source>RESET to default after reboot counter</source>
        <extracomment>Button that sends &quot;settingsreset=1&quot;.</extracomment>
        <translation>Nach Neustart auf Werkseinstellungen ZURÜCKSETZEN</translation>
    </message>
    <message>
        <source>Don&apos;t RESET to default after reboot counter</source>
        <extracomment>Button that sends &quot;settingsreset=0&quot;.</extracomment>
        <translation>Nach Neustart NICHT auf Werkseinstellungen zurücksetzen</translation>
    </message>
    <message>
        <source>Enable confirmation SMS after commands: reboot, on, off</source>
        <extracomment>reboot, on and off are the names of device commands.</extracomment>
        <translation>Bestätigungs-SMS nach Befehlen aktivieren: reboot, on, off</translation>
    </message>
    <message>
        <source>Disable confirmation SMS</source>
        <translation>Bestätigungs-SMS deaktivieren</translation>
    </message>
    <message>
        <source>GPRS start</source>
        <translation>GPRS starten</translation>
    </message>
    <message>
        <source>Starts GPRS connection</source>
        <translation>Startet die GPRS-Verbindung</translation>
    </message>
    <message>
        <source>GPRS stop</source>
        <translation>GPRS beenden</translation>
    </message>
    <message>
        <source>Stops GPRS connection</source>
        <translation>Beendet die GPRS-Verbindung</translation>
    </message>
</context>
<context>
    <name>Fleet</name>
    <message>
        <source>--jobs goes with --fleet</source>
        <extracomment>The option names stay as they are.</extracomment>
        <translation>--jobs gehört zu --fleet</translation>
    </message>
    <message>
        <source>--port and --fleet cannot be given together</source>
        <extracomment>The option names stay as they are.</extracomment>
        <translation>--port und --fleet können nicht zusammen angegeben werden</translation>
    </message>
    <message>
        <source>--dry-run goes with --port, not with --fleet</source>
        <extracomment>The option names stay as they are.</extracomment>
        <translation>--dry-run gehört zu --port, nicht zu --fleet</translation>
    </message>
    <message>
        <source>--yes goes with --apply-config</source>
        <extracomment>The option names stay as they are.</extracomment>
        <translation>--yes gehört zu --apply-config</translation>
    </message>
    <message>
        <source>--include-secrets goes with --read-config</source>
        <extracomment>The option names stay as they are.</extracomment>
        <translation>--include-secrets gehört zu --read-config</translation>
    </message>
    <message>
        <source>--jobs takes a number from 1 to %1</source>
        <extracomment>%1 is the largest number allowed.</extracomment>
        <translation>--jobs nimmt eine Zahl von 1 bis %1</translation>
    </message>
    <message>
        <source>cannot read the fleet file %1: %2</source>
        <extracomment>%1 is the fleet file&apos;s path, %2 the reason.</extracomment>
        <translation>die Geräteliste %1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 is the fleet file&apos;s path, %2 a line number and what is wrong with it.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>no device was worked</source>
        <extracomment>Nothing was done: the fleet file has errors.</extracomment>
        <translation>kein Gerät wurde bearbeitet</translation>
    </message>
    <message>
        <source>the fleet file %1 holds codes and other users may read or change it; make it its owner&apos;s only (chmod 600)</source>
        <translation>die Geräteliste %1 enthält Codes und andere Benutzer können sie lesen oder ändern; machen Sie sie nur für ihren Besitzer zugänglich (chmod 600)</translation>
    </message>
    <message>
        <source>cannot make the folder %1</source>
        <extracomment>%1 is the folder named by --read-config.</extracomment>
        <translation>der Ordner %1 kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>%1 (see --help)</source>
        <extracomment>%1 is what is wrong with the command line.</extracomment>
        <translation>%1 (siehe --help)</translation>
    </message>
    <message>
        <source>not changing the devices without a confirmation: standard input is not a terminal; pass --yes to apply without asking</source>
        <extracomment>The option name stays as it is.</extracomment>
        <translation>die Geräte werden ohne Bestätigung nicht geändert: die Standardeingabe ist kein Terminal; geben Sie --yes an, um ohne Nachfrage zu übertragen</translation>
    </message>
    <message numerus="yes">
        <source>Apply the profile to %n device(s)?</source>
        <extracomment>Asked on the terminal, followed by &quot;[y/N]&quot;.</extracomment>
        <translation>
            <numerusform>Das Profil auf %n Gerät übertragen?</numerusform>
            <numerusform>Das Profil auf %n Geräte übertragen?</numerusform>
        </translation>
    </message>
    <message>
        <source>starting %1</source>
        <extracomment>Progress on the terminal; %1 is the port.</extracomment>
        <translation>starte %1</translation>
    </message>
    <message>
        <source>could not save %1: %2</source>
        <extracomment>%1 is the file&apos;s path, %2 the reason.</extracomment>
        <translation>%1 konnte nicht gespeichert werden: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n field(s) changed</source>
        <extracomment>A column of the fleet table: how many fields the apply changed.</extracomment>
        <translation>
            <numerusform>%n Feld geändert</numerusform>
            <numerusform>%n Felder geändert</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n field(s) differ</source>
        <extracomment>A column of the fleet table: how many fields differ from the profile.</extracomment>
        <translation>
            <numerusform>%n Feld weicht ab</numerusform>
            <numerusform>%n Felder weichen ab</numerusform>
        </translation>
    </message>
    <message>
        <source>saved</source>
        <extracomment>The state of a device in the fleet table: its configuration was saved.</extracomment>
        <translation>gespeichert</translation>
    </message>
    <message>
        <source>same</source>
        <extracomment>The state of a device in the fleet table: it holds the profile.</extracomment>
        <translation>gleich</translation>
    </message>
    <message>
        <source>confirmed</source>
        <extracomment>The state of a device in the fleet table: the apply was confirmed by reading back.</extracomment>
        <translation>bestätigt</translation>
    </message>
    <message>
        <source>differs</source>
        <extracomment>The state of a device in the fleet table: it still differs from the profile.</extracomment>
        <translation>abweichend</translation>
    </message>
    <message>
        <source>confirmed, not in the audit log</source>
        <extracomment>The state of a device in the fleet table: confirmed, but not in the audit log.</extracomment>
        <translation>bestätigt, nicht im Prüfprotokoll</translation>
    </message>
    <message>
        <source>failed</source>
        <extracomment>The state of a device in the fleet table: it failed.</extracomment>
        <translation>fehlgeschlagen</translation>
    </message>
    <message numerus="yes">
        <source>%n device(s): %1 done, %2 differ, %3 failed</source>
        <extracomment>The last line of the fleet table; %1 how many are done, %2 differ, %3 failed.</extracomment>
        <translation>
            <numerusform>%n Gerät: %1 erledigt, %2 abweichend, %3 fehlgeschlagen</numerusform>
            <numerusform>%n Geräte: %1 erledigt, %2 abweichend, %3 fehlgeschlagen</numerusform>
        </translation>
    </message>
    <message>
        <source>--fleet goes with one of --read-config, --compare, --apply-config, --report</source>
        <extracomment>The option names stay as they are.</extracomment>
        <translation>--fleet gehört zu einer von --read-config, --compare, --apply-config, --report</translation>
    </message>
    <message>
        <source>--site, --customer and --installer go with --report</source>
        <extracomment>The option names stay as they are.</extracomment>
        <translation>--site, --customer und --installer gehören zu --report</translation>
    </message>
    <message numerus="yes">
        <source>stopping: ending the %n device(s) being worked</source>
        <extracomment>Progress on the terminal; %n is the number of devices being worked.</extracomment>
        <translation>
            <numerusform>anhalten: das %n bearbeitete Gerät wird beendet</numerusform>
            <numerusform>anhalten: die %n bearbeiteten Geräte werden beendet</numerusform>
        </translation>
    </message>
    <message>
        <source>stopped with the fleet; the device may hold a part of the profile</source>
        <extracomment>Why a device of the fleet failed: the fleet was stopped by a signal during the apply.</extracomment>
        <translation>mit der Flotte angehalten; das Gerät hat womöglich einen Teil des Profils übernommen</translation>
    </message>
    <message>
        <source>stopped with the fleet</source>
        <extracomment>Why a device of the fleet failed: the fleet was stopped by a signal.</extracomment>
        <translation>mit der Flotte angehalten</translation>
    </message>
    <message>
        <source>the fleet was stopped before it was started</source>
        <extracomment>Why a device of the fleet was not worked: the fleet was stopped before.</extracomment>
        <translation>die Flotte wurde angehalten, bevor es an der Reihe war</translation>
    </message>
    <message>
        <source>stopped</source>
        <extracomment>The state of a device in the fleet table: its program was ended by a stop.</extracomment>
        <translation>angehalten</translation>
    </message>
    <message>
        <source>not started</source>
        <extracomment>The state of a device in the fleet table: a stop came before it was started.</extracomment>
        <translation>nicht begonnen</translation>
    </message>
</context>
<context>
    <name>FleetFile</name>
    <message>
        <source>line %1: %2</source>
        <extracomment>%1 is the line number of the fleet file, %2 what is wrong with it.</extracomment>
        <translation>Zeile %1: %2</translation>
    </message>
    <message>
        <source>unknown word &quot;%1&quot; after the port (only code=CODE may follow it)</source>
        <extracomment>%1 is the word as it was given; &quot;code=CODE&quot; stays as it is.</extracomment>
        <translation>unbekanntes Wort „%1“ nach dem Anschluss (nur code=CODE darf folgen)</translation>
    </message>
    <message>
        <source>the code is given twice</source>
        <translation>der Code ist zweimal angegeben</translation>
    </message>
    <message>
        <source>the code is empty</source>
        <translation>der Code ist leer</translation>
    </message>
    <message>
        <source>%1 is listed already on line %2</source>
        <extracomment>%1 is the port, %2 the line it was listed on first.</extracomment>
        <translation>%1 steht schon in Zeile %2</translation>
    </message>
    <message>
        <source>it lists no port</source>
        <translation>sie nennt keinen Anschluss</translation>
    </message>
    <message>
        <source>it holds a NUL byte, which no port or code may hold</source>
        <extracomment>What is wrong with a line of the fleet file; follows &quot;line N: &quot;.</extracomment>
        <translation>sie enthält ein NUL-Byte, das weder ein Port noch ein Code enthalten darf</translation>
    </message>
</context>
<context>
    <name>GeneralPage</name>
    <message>
        <source>The device will stop its work and wait for the upgrade program (Velkor3_upgrade.exe) until it is upgraded or restarted.<byte value="xd"/>
Switch it to UPGRADE mode?</source>
        <translation>Das Gerät beendet seine Arbeit und wartet auf das Upgrade-Programm (Velkor3_upgrade.exe), bis es aktualisiert oder neu gestartet wird.<byte value="xd"/>
In den UPGRADE-Modus schalten?</translation>
    </message>
    <message>
        <source>Switch to UPGRADE mode</source>
        <extracomment>&quot;UPGRADE&quot; is the device&apos;s mode; Velkor3_upgrade.exe is the name of a program.</extracomment>
        <translation>In den UPGRADE-Modus schalten</translation>
    </message>
    <message>
        <source>At its next restart the device will reset every setting to its factory default: the configuration it holds now will be lost.<byte value="xd"/>
Send the reset?</source>
        <translation>Beim nächsten Neustart setzt das Gerät jede Einstellung auf die Werkseinstellung zurück: die Konfiguration, die es jetzt hält, geht verloren.<byte value="xd"/>
Das Zurücksetzen senden?</translation>
    </message>
    <message>
        <source>RESET to default after reboot</source>
        <translation>Nach dem Neustart auf Werkseinstellungen ZURÜCKSETZEN</translation>
    </message>
    <message>
        <source>Change authorization code</source>
        <translation>Autorisierungscode ändern</translation>
    </message>
    <message>
        <source>Change device name</source>
        <translation>Gerätenamen ändern</translation>
    </message>
    <message>
        <source>HttpUrl:</source>
        <extracomment>Label of the edit of the URL the device&apos;s HTTP client sends to.</extracomment>
        <translation>HTTP-URL:</translation>
    </message>
    <message>
        <source>Set URL</source>
        <translation>URL festlegen</translation>
    </message>
    <message>
        <source>Switch to UPGRADE mode – necessary Velkor3_upgrade.exe software</source>
        <extracomment>&quot;UPGRADE&quot; is the device&apos;s mode; Velkor3_upgrade.exe is the name of a program.</extracomment>
        <translation>In den UPGRADE-Modus wechseln – Software Velkor3_upgrade.exe erforderlich</translation>
    </message>
    <message>
        <source>Enter new code:</source>
        <translation>Neuen Code eingeben:</translation>
    </message>
    <message>
        <source>Enter new code again:</source>
        <translation>Neuen Code erneut eingeben:</translation>
    </message>
    <message>
        <source>Change failed<byte value="xd"/>
Please try again</source>
        <translation>Änderung fehlgeschlagen<byte value="xd"/>
Bitte versuchen Sie es erneut</translation>
    </message>
    <message>
        <source>Enter new name:</source>
        <translation>Neuen Namen eingeben:</translation>
    </message>
    <message>
        <source>Device name</source>
        <extracomment>The device&apos;s setting: its name.</extracomment>
        <translation>Gerätename</translation>
    </message>
    <message>
        <source>HTTP version</source>
        <extracomment>The device&apos;s setting: the HTTP protocol version its client uses.</extracomment>
        <translation>HTTP-Version</translation>
    </message>
    <message>
        <source>Automatic sending interval</source>
        <extracomment>The device&apos;s setting: how often it sends its data automatically.</extracomment>
        <translation>Intervall des automatischen Sendens</translation>
    </message>
    <message>
        <source>0 (off)</source>
        <extracomment>The automatic sending interval is 0: the device does not send by itself.</extracomment>
        <translation>0 (aus)</translation>
    </message>
    <message>
        <source>%1 s</source>
        <extracomment>An interval in seconds; %1 is the number as the device holds it.</extracomment>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>Sets how often, in seconds, the device sends its data to the URL by itself; 0 stops it.</source>
        <translation>Legt fest, wie oft (in Sekunden) das Gerät seine Daten von selbst an die URL sendet; 0 beendet das.</translation>
    </message>
    <message>
        <source>The device has not answered the new code. Whatever it answers later shows in the console log.</source>
        <translation>Das Gerät hat auf den neuen Code nicht geantwortet. Was es später antwortet, steht im Konsolenprotokoll.</translation>
    </message>
    <message>
        <source>The new code was sent to the device.<byte value="xd"/>
Its answer shows here when it comes.</source>
        <translation>Der neue Code wurde an das Gerät gesendet.<byte value="xd"/>
Seine Antwort erscheint hier, sobald sie kommt.</translation>
    </message>
    <message>
        <source>The device refused the new code: %1</source>
        <extracomment>%1 is the device&apos;s error line as it sent it.</extracomment>
        <translation>Das Gerät hat den neuen Code abgelehnt: %1</translation>
    </message>
    <message>
        <source>The device took the new code.</source>
        <translation>Das Gerät hat den neuen Code übernommen.</translation>
    </message>
    <message>
        <source>Enter time interval in seconds (%1-%2) at which data will be sent.<byte value="xd"/>
Number 0 cancels automatic sending:</source>
        <extracomment>%1 and %2 are the shortest and the longest interval the device takes, in seconds.</extracomment>
        <translation>Zeitintervall in Sekunden (%1-%2) eingeben, in dem Daten gesendet werden.<byte value="xd"/>
Die Zahl 0 beendet das automatische Senden:</translation>
    </message>
</context>
<context>
    <name>GsmPage</name>
    <message>
        <source>Set SIM card PIN</source>
        <translation>PIN der SIM-Karte festlegen</translation>
    </message>
    <message>
        <source>GPRS connecting configuration: </source>
        <translation>Konfiguration der GPRS-Verbindung: </translation>
    </message>
    <message>
        <source>APN:</source>
        <extracomment>The access point name of the GPRS connection.</extracomment>
        <translation>APN:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Passwort:</translation>
    </message>
    <message>
        <source>UserName:</source>
        <translation>Benutzername:</translation>
    </message>
    <message>
        <source>Set GPRS parameters</source>
        <translation>GPRS-Parameter festlegen</translation>
    </message>
    <message>
        <source>Enter PIN number:</source>
        <translation>PIN eingeben:</translation>
    </message>
    <message>
        <source>SMS confirmation</source>
        <extracomment>The device&apos;s setting: whether it confirms the commands reboot, on and off by SMS.</extracomment>
        <translation>SMS-Bestätigung</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>VelkorTools Manual</source>
        <extracomment>Title of the manual&apos;s window.</extracomment>
        <translation>VelkorTools-Handbuch</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Handbuch</translation>
    </message>
</context>
<context>
    <name>Link</name>
    <message>
        <source>%1 %2 bytes waiting for it were not sent.</source>
        <extracomment>%1 says how the device went away (&quot;The device hung up.&quot;), %2 is a number of bytes.</extracomment>
        <translation>%1 %2 Bytes, die auf das Gerät warteten, wurden nicht gesendet.</translation>
    </message>
</context>
<context>
    <name>LogActions</name>
    <message>
        <source>Unable to create file &quot;%1&quot;
%2</source>
        <extracomment>%1 is the file&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>Datei „%1“ kann nicht erstellt werden
%2</translation>
    </message>
    <message>
        <source>Unable to write file &quot;%1&quot;
%2</source>
        <extracomment>%1 is the file&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>Datei „%1“ kann nicht geschrieben werden
%2</translation>
    </message>
    <message>
        <source>Clear</source>
        <extracomment>Memo menu: empties the console log.</extracomment>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>Save</source>
        <extracomment>Memo menu: saves the console log to a file.</extracomment>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Find…</source>
        <translation>Suchen…</translation>
    </message>
    <message>
        <source>Find Next</source>
        <translation>Weitersuchen</translation>
    </message>
    <message>
        <source>Find Previous</source>
        <translation>Rückwärts suchen</translation>
    </message>
    <message>
        <source>Show Timestamps</source>
        <translation>Zeitstempel anzeigen</translation>
    </message>
    <message>
        <source>Save with Timestamps…</source>
        <translation>Mit Zeitstempeln speichern…</translation>
    </message>
    <message>
        <source>Hex View…</source>
        <translation>Hex-Ansicht…</translation>
    </message>
    <message>
        <source>Log in Theme Colours</source>
        <extracomment>Shows the console log in the desktop theme&apos;s colours instead of green on black.</extracomment>
        <translation>Protokoll in Designfarben</translation>
    </message>
    <message>
        <source>Record to File…</source>
        <translation>In Datei aufzeichnen…</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Aufzeichnung beenden</translation>
    </message>
    <message>
        <source>Recording to &quot;%1&quot; stopped: %2
The console log in the window is complete and can still be saved with Memo &gt; Save.</source>
        <extracomment>%1 is the file&apos;s path, %2 the reason. &quot;Memo &gt; Save&quot; is the Save entry of the Memo menu and should read as those are translated.</extracomment>
        <translation>Aufzeichnung in „%1“ abgebrochen: %2
Das Konsolenprotokoll im Fenster ist vollständig und kann weiterhin mit Protokoll &gt; Speichern gespeichert werden.</translation>
    </message>
    <message>
        <source>Hex view: bytes %1 to %2 of the log</source>
        <extracomment>%1 and %2 are the offsets of the first and the last byte shown.</extracomment>
        <translation>Hex-Ansicht: Bytes %1 bis %2 des Protokolls</translation>
    </message>
    <message>
        <source>Hex view: the whole log</source>
        <translation>Hex-Ansicht: das gesamte Protokoll</translation>
    </message>
    <message>
        <source>Unable to record to file &quot;%1&quot;
%2</source>
        <extracomment>%1 is the file&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>Aufzeichnung in Datei „%1“ nicht möglich
%2</translation>
    </message>
    <message>
        <source>● Recording to %1</source>
        <extracomment>In the status bar while recording to a pipe or a device; %1 is its path.</extracomment>
        <translation>● Aufzeichnung in %1</translation>
    </message>
    <message>
        <source>Logs (*.log *.txt);;All files (*)</source>
        <translation>Protokolle (*.log *.txt);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Save console log</source>
        <translation>Konsolenprotokoll speichern</translation>
    </message>
    <message>
        <source>Save console log with timestamps</source>
        <translation>Konsolenprotokoll mit Zeitstempeln speichern</translation>
    </message>
    <message>
        <source>Record console log to file</source>
        <translation>Konsolenprotokoll in Datei aufzeichnen</translation>
    </message>
    <message>
        <source>Save Transcript…</source>
        <extracomment>Memo menu: saves what was received and sent, and the connection&apos;s opens and closes, each line with its time and direction.</extracomment>
        <translation>Transkript speichern…</translation>
    </message>
    <message>
        <source>Show Secrets</source>
        <extracomment>Memo menu: shows the code, the PIN and the GPRS password in the log instead of dots.</extracomment>
        <translation>Geheimnisse anzeigen</translation>
    </message>
    <message>
        <source>Save transcript</source>
        <translation>Transkript speichern</translation>
    </message>
    <message>
        <source>Written to &quot;%1&quot;.</source>
        <extracomment>In the status bar after a save to a pipe or a device; %1 is its path.</extracomment>
        <translation>In „%1“ geschrieben.</translation>
    </message>
    <message>
        <source>Saved to &quot;%1&quot;, a file only you can read.</source>
        <extracomment>In the status bar after a save; %1 is the file&apos;s path.</extracomment>
        <translation>In „%1“ gespeichert, eine Datei, die nur Sie lesen können.</translation>
    </message>
    <message>
        <source>● Recording to %1, a file only you can read</source>
        <extracomment>In the status bar while recording; %1 is the file&apos;s path.</extracomment>
        <translation>● Aufzeichnung in %1, eine Datei, die nur Sie lesen können</translation>
    </message>
    <message>
        <source>Hide Automatic Reads</source>
        <extracomment>Memo menu: leaves the reads that Auto Refresh sends each second, and the device&apos;s answers to them, out of the console log&apos;s view (they are still saved).</extracomment>
        <translation>Automatische Abfragen ausblenden</translation>
    </message>
    <message>
        <source>Leave the reads that Auto Refresh sends, and their answers, out of the log&apos;s view. They stay in the log: Save, Save Transcript, Record to File and the Hex View keep every byte.</source>
        <translation>Die Abfragen von „Automatisch aktualisieren“ und ihre Antworten in der Ansicht des Protokolls ausblenden. Sie bleiben im Protokoll: Speichern, Transkript speichern, In Datei aufzeichnen und die Hex-Ansicht behalten jedes Byte.</translation>
    </message>
</context>
<context>
    <name>LogView</name>
    <message>
        <source>▼ New data below</source>
        <translation>▼ Neue Daten unten</translation>
    </message>
    <message>
        <source>Show the end of the log and follow it</source>
        <translation>Zum Ende des Protokolls springen und ihm folgen</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>&amp;Alles auswählen</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Configures and watches a Velkor GSM input/output controller over its USB serial line.</source>
        <translation>Konfiguriert und überwacht einen Velkor-GSM-Ein-/Ausgangscontroller über seine serielle USB-Schnittstelle.</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Diese Hilfe anzeigen und beenden.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Die Version anzeigen und beenden.</translation>
    </message>
    <message>
        <source>unknown option or argument %1 (see --help)</source>
        <extracomment>%1 is the option or argument as it was given.</extracomment>
        <translation>unbekannte Option oder unbekanntes Argument %1 (siehe --help)</translation>
    </message>
    <message>
        <source>no display to open the window on (DISPLAY and WAYLAND_DISPLAY are not set); start it in a desktop session or over ssh -X</source>
        <extracomment>DISPLAY and WAYLAND_DISPLAY are environment variables, &quot;ssh -X&quot; a command: they stay as they are.</extracomment>
        <translation>keine Anzeige, auf der das Fenster geöffnet werden kann (DISPLAY und WAYLAND_DISPLAY sind nicht gesetzt); starten Sie das Programm in einer Desktop-Sitzung oder über ssh -X</translation>
    </message>
    <message>
        <source>cannot load the window&apos;s library %1: %2</source>
        <extracomment>%1 is the library&apos;s path, %2 the reason.</extracomment>
        <translation>die Bibliothek des Fensters %1 kann nicht geladen werden: %2</translation>
    </message>
    <message>
        <source>the window&apos;s library %1 is not the one of velkortools %2; install them again together</source>
        <extracomment>%1 is the library&apos;s path, %2 the program&apos;s version.</extracomment>
        <translation>die Bibliothek des Fensters %1 gehört nicht zu velkortools %2; installieren Sie beide erneut zusammen</translation>
    </message>
    <message>
        <source>the window&apos;s library cannot be loaded</source>
        <extracomment>Why a report was not written.</extracomment>
        <translation>die Bibliothek des Fensters kann nicht geladen werden</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>COM port</source>
        <translation>COM-Port</translation>
    </message>
    <message>
        <source>Console log</source>
        <translation>Konsolenprotokoll</translation>
    </message>
    <message>
        <source>Everything the device sent, as it arrived</source>
        <translation>Alles, was das Gerät gesendet hat, so wie es ankam</translation>
    </message>
    <message>
        <source>Command line</source>
        <translation>Befehlszeile</translation>
    </message>
    <message numerus="yes">
        <source>The device is not reading; %n bytes waiting.</source>
        <extracomment>%n is the number of bytes queued for the device.</extracomment>
        <translation>
            <numerusform>Das Gerät liest nicht; %n Byte wartet.</numerusform>
            <numerusform>Das Gerät liest nicht; %n Bytes warten.</numerusform>
        </translation>
    </message>
    <message>
        <source>Enter COM port number:</source>
        <translation>COM-Port-Nummer eingeben:</translation>
    </message>
    <message>
        <source>OPEN/CLOSE COM port</source>
        <translation>COM-Port ÖFFNEN/SCHLIESSEN</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Anmelden</translation>
    </message>
    <message>
        <source>Sends authorization code to device</source>
        <translation>Sendet den Autorisierungscode an das Gerät</translation>
    </message>
    <message>
        <source>Operator codes</source>
        <extracomment>Sends an operator (USSD) code through the device&apos;s modem.</extracomment>
        <translation>Betreibercodes</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Control Panel</source>
        <translation>Bedienfeld</translation>
    </message>
    <message>
        <source>Events Config</source>
        <translation>Ereignisse</translation>
    </message>
    <message>
        <source>Scheduler</source>
        <translation>Zeitplaner</translation>
    </message>
    <message>
        <source>General Settings</source>
        <translation>Allgemeine Einstellungen</translation>
    </message>
    <message>
        <source>GSM Settings</source>
        <translation>GSM-Einstellungen</translation>
    </message>
    <message>
        <source>Number Settings</source>
        <extracomment>The page of the phone numbers the device knows.</extracomment>
        <translation>Rufnummern</translation>
    </message>
    <message>
        <source>Console</source>
        <translation>Konsole</translation>
    </message>
    <message>
        <source>SEND</source>
        <extracomment>Sends the command line to the device.</extracomment>
        <translation>SENDEN</translation>
    </message>
    <message>
        <source>CLEAR MEMO</source>
        <extracomment>Empties the console log (&quot;memo&quot;) under the pages.</extracomment>
        <translation>PROTOKOLL LEEREN</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Memo</source>
        <extracomment>The menu of the console log (&quot;memo&quot;).</extracomment>
        <translation>Protokoll</translation>
    </message>
    <message>
        <source>Trends…</source>
        <translation>Trends…</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message numerus="yes">
        <source>Closed with %n bytes the device had not read; they were not sent.</source>
        <translation>
            <numerusform>Geschlossen mit %n Byte, das das Gerät nicht gelesen hatte; es wurde nicht gesendet.</numerusform>
            <numerusform>Geschlossen mit %n Bytes, die das Gerät nicht gelesen hatte; sie wurden nicht gesendet.</numerusform>
        </translation>
    </message>
    <message>
        <source>Status: connected</source>
        <translation>Status: verbunden</translation>
    </message>
    <message>
        <source>Status: disconnected</source>
        <translation>Status: getrennt</translation>
    </message>
    <message>
        <source>The connection to %1 was lost. %2 Auto Refresh was switched off.</source>
        <extracomment>%1 is the serial port, %2 the reason (a whole sentence). Auto Refresh is the check box of the Control Panel page.</extracomment>
        <translation>Die Verbindung zu %1 wurde unterbrochen. %2 „Automatisch aktualisieren“ wurde ausgeschaltet.</translation>
    </message>
    <message>
        <source>The connection to %1 was lost. %2</source>
        <extracomment>%1 is the serial port, %2 the reason (a whole sentence).</extracomment>
        <translation>Die Verbindung zu %1 wurde unterbrochen. %2</translation>
    </message>
    <message>
        <source>The device did not accept the code.<byte value="xd"/>
Enter code:</source>
        <translation>Das Gerät hat den Code nicht akzeptiert.<byte value="xd"/>
Code eingeben:</translation>
    </message>
    <message>
        <source>Enter code:</source>
        <translation>Code eingeben:</translation>
    </message>
    <message>
        <source>Reconnect Automatically</source>
        <extracomment>A choice: a connection lost (unplugged) is opened again when its device comes back.</extracomment>
        <translation>Automatisch wieder verbinden</translation>
    </message>
    <message>
        <source>The device with serial number %1 is now at %2 (it was at %3).</source>
        <extracomment>%1 is a USB serial number, %2 the port the device is at now, %3 the port it was at.</extracomment>
        <translation>Das Gerät mit der Seriennummer %1 ist jetzt an %2 (es war an %3).</translation>
    </message>
    <message>
        <source>Reconnected to %1.</source>
        <translation>Wieder verbunden mit %1.</translation>
    </message>
    <message>
        <source>Reconnected to %1 (serial %2).</source>
        <translation>Wieder verbunden mit %1 (Seriennummer %2).</translation>
    </message>
    <message>
        <source>It is opened again when the device comes back.</source>
        <extracomment>Reconnect Automatically is on after a lost connection.</extracomment>
        <translation>Sie wird wieder geöffnet, wenn das Gerät zurückkommt.</translation>
    </message>
    <message>
        <source>Audit Log…</source>
        <extracomment>Opens the table of the applies recorded in the audit log.</extracomment>
        <translation>Prüfprotokoll…</translation>
    </message>
    <message>
        <source>Certificate Authorities for &amp;TLS…</source>
        <extracomment>Chooses a file of certificate authorities that TLS network ports are checked against. Its own access key, so that Exit keeps E.</extracomment>
        <translation>Zertifizierungsstellen für &amp;TLS…</translation>
    </message>
    <message>
        <source>Certificate Authorities for TLS</source>
        <translation>Zertifizierungsstellen für TLS</translation>
    </message>
    <message>
        <source>Certificates (*.pem *.crt);;All files (*)</source>
        <extracomment>File filter of the certificate authorities&apos; file.</extracomment>
        <translation>Zertifikate (*.pem *.crt);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>%1 cannot be read as a file of certificates.</source>
        <extracomment>%1 is the file.</extracomment>
        <translation>%1 kann nicht als Zertifikatsdatei gelesen werden.</translation>
    </message>
    <message>
        <source>TLS ports are checked against the system&apos;s authorities and those in %1.</source>
        <extracomment>%1 is the file of certificate authorities.</extracomment>
        <translation>TLS-Ports werden gegen die Zertifizierungsstellen des Systems und die in %1 geprüft.</translation>
    </message>
    <message>
        <source>Read fro&amp;m Device</source>
        <extracomment>Reads again from the device what the page in front shows. Its own access key, so that Reconnect Automatically keeps R and Exit keeps E.</extracomment>
        <translation>Vom Gerät lesen</translation>
    </message>
    <message>
        <source>%1 — firmware %2</source>
        <translation>%1 — Firmware %2</translation>
    </message>
    <message>
        <source>Device</source>
        <extracomment>Accessible name of the status bar&apos;s note of the device and its firmware.</extracomment>
        <translation>Gerät</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Werkzeuge</translation>
    </message>
    <message>
        <source>Commission Device…</source>
        <translation>Gerät in Betrieb nehmen…</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Manual</source>
        <extracomment>Help menu: the manual, at the section of the page in front.</extracomment>
        <translation>Handbuch</translation>
    </message>
    <message>
        <source>Keys</source>
        <extracomment>Help menu: the manual&apos;s list of keys.</extracomment>
        <translation>Tasten</translation>
    </message>
    <message numerus="yes">
        <source>%n bytes the device has not read yet</source>
        <extracomment>One of the things a switch of port would lose; %n is a count of bytes.</extracomment>
        <translation>
            <numerusform>%n Byte, das das Gerät noch nicht gelesen hat</numerusform>
            <numerusform>%n Bytes, die das Gerät noch nicht gelesen hat</numerusform>
        </translation>
    </message>
    <message>
        <source>the profile being applied</source>
        <extracomment>One of the things a switch of port would lose.</extracomment>
        <translation>das Profil, das gerade angewendet wird</translation>
    </message>
    <message>
        <source>the script running</source>
        <extracomment>One of the things a switch of port would lose.</extracomment>
        <translation>das laufende Skript</translation>
    </message>
    <message>
        <source>Switch Port</source>
        <translation>Anschluss wechseln</translation>
    </message>
    <message>
        <source>Close %1 and open %2? This loses %3.</source>
        <extracomment>%1 is the port open now, %2 the one typed, %3 what is lost (a list).</extracomment>
        <translation>%1 schließen und %2 öffnen? Dabei geht verloren: %3.</translation>
    </message>
    <message>
        <source>Connected to %1. Enter switches to %2.</source>
        <extracomment>%1 is the port open now, %2 the port typed in the box.</extracomment>
        <translation>Verbunden mit %1. Enter wechselt zu %2.</translation>
    </message>
    <message>
        <source>New &amp;Window</source>
        <extracomment>Opens another main window, for another device, in the same program.</extracomment>
        <translation>Neues Fenster</translation>
    </message>
    <message>
        <source>Enter a USSD code for the operator, e.g. *100#:</source>
        <extracomment>USSD codes are what a phone dials to ask the operator, e.g. for the balance.</extracomment>
        <translation>USSD-Code für den Netzbetreiber eingeben, z. B. *100#:</translation>
    </message>
    <message>
        <source>Could not reconnect to %1: %2 Trying again in %3 s.</source>
        <extracomment>Reconnect Automatically tries a network port again; %1 is the port, %2 why the try failed (a whole sentence), %3 a number of seconds.</extracomment>
        <translation>Neu verbinden mit %1 fehlgeschlagen: %2 Nächster Versuch in %3 s.</translation>
    </message>
    <message>
        <source>Stopped reconnecting to %1: another port was chosen.</source>
        <extracomment>%1 is the port whose reconnection was given up.</extracomment>
        <translation>Neu verbinden mit %1 beendet: ein anderer Port wurde gewählt.</translation>
    </message>
    <message>
        <source>It is connected to again in %1 s, then less and less often (every %2 s at most) until it answers.</source>
        <extracomment>Reconnect Automatically is on after a lost network connection; %1 and %2 are numbers of seconds.</extracomment>
        <translation>Es wird in %1 s erneut verbunden, danach immer seltener (höchstens alle %2 s), bis es antwortet.</translation>
    </message>
</context>
<context>
    <name>NumberText</name>
    <message>
        <source>&quot;%1&quot; is not a number the device can read. Write it with a point before the decimals and no thousands separator, as in 1250.5.</source>
        <translation>„%1“ ist keine Zahl, die das Gerät lesen kann. Schreiben Sie sie mit einem Punkt vor den Nachkommastellen und ohne Tausendertrennzeichen, z. B. 1250.5.</translation>
    </message>
</context>
<context>
    <name>NumbersPage</name>
    <message>
        <source>Telephone numbers</source>
        <translation>Rufnummern</translation>
    </message>
    <message>
        <source>Telephone number</source>
        <translation>Rufnummer</translation>
    </message>
    <message>
        <source>Telephone numbers:</source>
        <translation>Rufnummern:</translation>
    </message>
    <message>
        <source>Serial number from list to edit</source>
        <extracomment>Copies the number chosen in the list into the edit beside, to be changed there.</extracomment>
        <translation>Nummer aus der Liste bearbeiten</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Set how many numbers from the list receive SMS</source>
        <translation>Festlegen, wie viele Nummern der Liste SMS erhalten</translation>
    </message>
    <message>
        <source>Set response to incoming call: </source>
        <translation>Reaktion auf eingehenden Anruf festlegen: </translation>
    </message>
    <message>
        <source>Set</source>
        <extracomment>Sends the chosen response to an incoming call.</extracomment>
        <translation>Festlegen</translation>
    </message>
    <message>
        <source>The number list from the device has %1 slots; only the first %2 are shown.</source>
        <extracomment>%1 is the number of slots the device reported, %2 the number the list shows.</extracomment>
        <translation>Die Nummernliste vom Gerät hat %1 Plätze; nur die ersten %2 werden angezeigt.</translation>
    </message>
    <message>
        <source>You have not entered the content.</source>
        <translation>Sie haben keinen Inhalt eingegeben.</translation>
    </message>
    <message>
        <source>Enter the number of phone numbers (1 to 4):</source>
        <translation>Anzahl der Rufnummern eingeben (1 bis 4):</translation>
    </message>
    <message>
        <source>reboot %1 after %2 s</source>
        <extracomment>Response to an incoming call: %1 lists outputs (&quot;OUT0, OUT2&quot;), %2 is seconds.</extracomment>
        <translation>%1 nach %2 s neu starten</translation>
    </message>
    <message>
        <source>switch on %1</source>
        <extracomment>Response to an incoming call: %1 lists outputs (&quot;OUT0, OUT2&quot;).</extracomment>
        <translation>%1 einschalten</translation>
    </message>
    <message>
        <source>switch off %1</source>
        <extracomment>Response to an incoming call: %1 lists outputs (&quot;OUT0, OUT2&quot;).</extracomment>
        <translation>%1 ausschalten</translation>
    </message>
    <message>
        <source>Numbers receiving SMS</source>
        <extracomment>The device&apos;s setting: how many of the listed numbers receive its SMS.</extracomment>
        <translation>Nummern, die SMS erhalten</translation>
    </message>
    <message>
        <source>Response to incoming call</source>
        <extracomment>The device&apos;s setting: what it does when it is called.</extracomment>
        <translation>Reaktion auf eingehenden Anruf</translation>
    </message>
    <message>
        <source>Number of SMS recipients</source>
        <extracomment>Title of the box that asks how many phone numbers get an SMS.</extracomment>
        <translation>Anzahl der SMS-Empfänger</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <source>Device error</source>
        <extracomment>Accessible name of the line that shows the device&apos;s error answer on a page.</extracomment>
        <translation>Gerätefehler</translation>
    </message>
    <message>
        <source>Values last read</source>
        <extracomment>Accessible name of the line that says when a page&apos;s values were read.</extracomment>
        <translation>Werte zuletzt gelesen</translation>
    </message>
    <message>
        <source>The device answered: %1</source>
        <extracomment>%1 is the device&apos;s error line as it sent it.</extracomment>
        <translation>Das Gerät hat geantwortet: %1</translation>
    </message>
    <message>
        <source>Not connected: the values shown were last read at %1.</source>
        <extracomment>%1 is the time the page&apos;s values were read from the device, HH:MM:SS.</extracomment>
        <translation>Nicht verbunden: die angezeigten Werte wurden zuletzt um %1 gelesen.</translation>
    </message>
    <message>
        <source>on</source>
        <extracomment>A setting of the device that is switched on.</extracomment>
        <translation>ein</translation>
    </message>
    <message>
        <source>off</source>
        <extracomment>A setting of the device that is switched off.</extracomment>
        <translation>aus</translation>
    </message>
    <message>
        <source>Sent to the device; not read back yet.</source>
        <extracomment>Note on a control: its value went to the device, whose read-back has not come yet.</extracomment>
        <translation>An das Gerät gesendet; noch nicht zurückgelesen.</translation>
    </message>
    <message>
        <source>The device kept %1; %2 was sent.</source>
        <extracomment>%1 is the value the device holds, %2 the value sent (&quot;12.5 V&quot;).</extracomment>
        <translation>Das Gerät behielt %1; gesendet wurde %2.</translation>
    </message>
    <message>
        <source>The device refused %1: %2</source>
        <extracomment>%1 is the value sent, %2 the device&apos;s error answer.</extracomment>
        <translation>Das Gerät lehnte %1 ab: %2</translation>
    </message>
    <message>
        <source>The values shown were read at %1, before the link was opened again.</source>
        <extracomment>%1 is the time the page&apos;s values were read from the device, HH:MM:SS.</extracomment>
        <translation>Die angezeigten Werte wurden um %1 gelesen, bevor die Verbindung wieder geöffnet wurde.</translation>
    </message>
    <message>
        <source>The device refused the value sent: %1</source>
        <extracomment>%1 is the device&apos;s error answer.</extracomment>
        <translation>Das Gerät lehnte den gesendeten Wert ab: %1</translation>
    </message>
    <message>
        <source>The device kept another value than the one sent.</source>
        <translation>Das Gerät behielt einen anderen Wert als den gesendeten.</translation>
    </message>
    <message>
        <source>%1 (sent, not read back yet)</source>
        <extracomment>A value sent to the device whose read-back has not come; %1 is the value.</extracomment>
        <translation>%1 (gesendet, noch nicht zurückgelesen)</translation>
    </message>
    <message>
        <source>%1 (the device refused %2)</source>
        <extracomment>%1 is the value the device holds, %2 the value it refused.</extracomment>
        <translation>%1 (das Gerät lehnte %2 ab)</translation>
    </message>
    <message>
        <source>The device kept %1</source>
        <extracomment>%1 is the value the device holds although another value was sent.</extracomment>
        <translation>Das Gerät behielt %1</translation>
    </message>
</context>
<context>
    <name>PortComboBox</name>
    <message>
        <source>stable name of %1</source>
        <extracomment>Beside a port&apos;s stable name; %1 is its node (&quot;/dev/ttyACM0&quot;).</extracomment>
        <translation>fester Name von %1</translation>
    </message>
</context>
<context>
    <name>PortList</name>
    <message>
        <source>serial %1</source>
        <extracomment>%1 is a USB serial number.</extracomment>
        <translation>Seriennummer %1</translation>
    </message>
</context>
<context>
    <name>Profile</name>
    <message>
        <source>1 byte</source>
        <extracomment>A size in messages about a field&apos;s capacity (&quot;NAME: 1 byte, ...&quot;, &quot;at most 1 byte&quot;).</extracomment>
        <translation>1 Byte</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <extracomment>A size in messages about a field&apos;s capacity (&quot;NAME: 33 bytes, ...&quot;, &quot;at most 32 bytes&quot;).</extracomment>
        <translation>%1 Bytes</translation>
    </message>
    <message>
        <source>%1: the value must be a single line.</source>
        <extracomment>%1 names the value: a settings field (&quot;NAME&quot;), a part of one (&quot;GPRSAPN.apn&quot;) or a slot of the number list.</extracomment>
        <translation>%1: Der Wert muss einzeilig sein.</translation>
    </message>
    <message>
        <source>%1: the value holds the field separator (code 30), which the device&apos;s answer would not bring back intact.</source>
        <extracomment>%1 names the value: a settings field, a part of one or a slot of the number list. Code 30 is the character&apos;s number in ASCII.</extracomment>
        <translation>%1: Der Wert enthält das Feldtrennzeichen (Code 30), das die Antwort des Geräts nicht unverändert zurückgeben würde.</translation>
    </message>
    <message>
        <source>%1: the value holds %2, which the device&apos;s answer would not bring back intact.</source>
        <extracomment>%1 names the value: a settings field, a part of one or a slot of the number list; %2 is the character in quotes.</extracomment>
        <translation>%1: Der Wert enthält das Zeichen %2, das die Antwort des Geräts nicht unverändert zurückgeben würde.</translation>
    </message>
    <message>
        <source>%1: unknown field.</source>
        <extracomment>%1 is the field&apos;s place in the file.</extracomment>
        <translation>%1: unbekanntes Feld.</translation>
    </message>
    <message>
        <source>%1: %2 is not an ISO 8601 time.</source>
        <extracomment>%1 is the place in the file, %2 the text found there.</extracomment>
        <translation>%1: %2 ist keine Zeitangabe nach ISO 8601.</translation>
    </message>
    <message>
        <source>%1: expected a list of {&quot;slot&quot;, &quot;number&quot;}.</source>
        <extracomment>%1 is the place in the file. Keep {&quot;slot&quot;, &quot;number&quot;}: it is the form of the items in the file.</extracomment>
        <translation>%1: Liste von {&quot;slot&quot;, &quot;number&quot;} erwartet.</translation>
    </message>
    <message>
        <source>%1: expected {&quot;slot&quot;, &quot;number&quot;}.</source>
        <extracomment>%1 is the place in the file. Keep {&quot;slot&quot;, &quot;number&quot;}: it is the form of an item in the file.</extracomment>
        <translation>%1: {&quot;slot&quot;, &quot;number&quot;} erwartet.</translation>
    </message>
    <message>
        <source>%1: slot %2 is listed twice.</source>
        <extracomment>%1 is the place in the file, %2 the slot&apos;s number.</extracomment>
        <translation>%1: Platz %2 ist doppelt aufgeführt.</translation>
    </message>
    <message>
        <source>%1: expected a JSON object.</source>
        <extracomment>%1 is the place in the file.</extracomment>
        <translation>%1: JSON-Objekt erwartet.</translation>
    </message>
    <message>
        <source>%1: expected a text in double quotes.</source>
        <extracomment>%1 is the place in the file.</extracomment>
        <translation>%1: Text in doppelten Anführungszeichen erwartet.</translation>
    </message>
    <message>
        <source>%1 is missing.</source>
        <extracomment>%1 is the place in the file.</extracomment>
        <translation>%1 fehlt.</translation>
    </message>
    <message>
        <source>%1: expected a whole number.</source>
        <extracomment>%1 is the place in the file.</extracomment>
        <translation>%1: ganze Zahl erwartet.</translation>
    </message>
    <message>
        <source>%1: %2 is out of range (1 to %3).</source>
        <extracomment>%1 is the place in the file, %2 the number found there, %3 the highest slot.</extracomment>
        <translation>%1: %2 liegt außerhalb des Bereichs (1 bis %3).</translation>
    </message>
    <message>
        <source>%1: expected {&quot;apn&quot;, &quot;user&quot;, &quot;password&quot;}.</source>
        <extracomment>%1 is the place in the file. Keep {&quot;apn&quot;, &quot;user&quot;, &quot;password&quot;}: it is the form of the setting in the file.</extracomment>
        <translation>%1: {&quot;apn&quot;, &quot;user&quot;, &quot;password&quot;} erwartet.</translation>
    </message>
    <message>
        <source>%1 is not UTF-8 text; it was left out of the profile.</source>
        <extracomment>%1 is the name of a settings field.</extracomment>
        <translation>%1 ist kein UTF-8-Text; es wurde nicht in das Profil übernommen.</translation>
    </message>
    <message>
        <source>%1 has %2 parts instead of 3 (APN, user name, password); it was left out of the profile.</source>
        <extracomment>%1 is the name of the settings field, %2 the number of parts it has.</extracomment>
        <translation>%1 hat %2 Teile statt 3 (APN, Benutzername, Passwort); es wurde nicht in das Profil übernommen.</translation>
    </message>
    <message>
        <source>The number in slot %1 is not UTF-8 text; it was left out of the profile.</source>
        <translation>Die Nummer auf Platz %1 ist kein UTF-8-Text; sie wurde nicht in das Profil übernommen.</translation>
    </message>
    <message>
        <source>%1: %2, over the field&apos;s capacity of %3.</source>
        <extracomment>%1 is the name of a settings field, %2 the size of its value (&quot;33 bytes&quot;), %3 the most it holds (&quot;32 bytes&quot;).</extracomment>
        <translation>%1: %2, mehr als die Feldkapazität von %3.</translation>
    </message>
    <message>
        <source>%1: APN, user name and password take %2 bytes as the device stores them, over the field&apos;s capacity of %3 bytes.</source>
        <extracomment>%1 is the name of the settings field.</extracomment>
        <translation>%1: APN, Benutzername und Passwort belegen so, wie das Gerät sie speichert, %2 Bytes, mehr als die Feldkapazität von %3 Bytes.</translation>
    </message>
    <message>
        <source>numbers, slot %1</source>
        <extracomment>A place in a profile: slot %1 of its number list, which the file calls &quot;numbers&quot;.</extracomment>
        <translation>numbers, Platz %1</translation>
    </message>
    <message>
        <source>%1: out of range (1 to %2).</source>
        <extracomment>%1 is a slot of the number list (&quot;numbers, slot 0&quot;), %2 the highest slot.</extracomment>
        <translation>%1: außerhalb des Bereichs (1 bis %2).</translation>
    </message>
    <message>
        <source>The profile %1 cannot be used:
- %2</source>
        <extracomment>%1 is the file&apos;s path, %2 the problems, one a line, each after &quot;- &quot;.</extracomment>
        <translation>Das Profil %1 kann nicht verwendet werden:
- %2</translation>
    </message>
    <message>
        <source>not JSON: %1 at line %2, column %3.</source>
        <extracomment>%1 says what is wrong with the text, %2 and %3 where.</extracomment>
        <translation>kein JSON: %1 in Zeile %2, Spalte %3.</translation>
    </message>
    <message>
        <source>not a profile: expected a JSON object.</source>
        <translation>kein Profil: JSON-Objekt erwartet.</translation>
    </message>
    <message>
        <source>not a profile: %1 is missing.</source>
        <extracomment>%1 is the name of the field in the file.</extracomment>
        <translation>kein Profil: %1 fehlt.</translation>
    </message>
    <message>
        <source>%1: expected a number.</source>
        <extracomment>%1 is the place in the file.</extracomment>
        <translation>%1: Zahl erwartet.</translation>
    </message>
    <message>
        <source>%1 %2 is not supported; this tool reads version %3.</source>
        <extracomment>%1 is the name of the field in the file, %2 the version the file has, %3 the one this program reads.</extracomment>
        <translation>%1 %2 wird nicht unterstützt; dieses Programm liest Version %3.</translation>
    </message>
    <message>
        <source>cannot be read: %1.</source>
        <extracomment>Follows &quot;The profile FILE cannot be used:&quot;; %1 is the system&apos;s reason.</extracomment>
        <translation>kann nicht gelesen werden: %1.</translation>
    </message>
    <message>
        <source>cannot make the file readable by its owner only: %1</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>Lesezugriff kann nicht auf den Eigentümer der Datei beschränkt werden: %1</translation>
    </message>
    <message>
        <source>%1: the value holds a control character (code %2).</source>
        <extracomment>%1 names the value: a settings field, a part of one or a slot of the number list; %2 is the character&apos;s number in Unicode, in decimal.</extracomment>
        <translation>%1: Der Wert enthält ein Steuerzeichen (Code %2).</translation>
    </message>
    <message>
        <source>%1 It was left out of the profile.</source>
        <extracomment>%1 says what is wrong with a value (one or more sentences).</extracomment>
        <translation>%1 Es wurde nicht in das Profil übernommen.</translation>
    </message>
    <message>
        <source>The device lists %1 numbers; a profile holds slots 1 to %2, and slots %3 to %1 were left out of it.</source>
        <extracomment>%1 is the count of numbers the device listed, %2 the most a profile holds.</extracomment>
        <translation>Das Gerät listet %1 Nummern; ein Profil fasst die Plätze 1 bis %2, die Plätze %3 bis %1 wurden nicht übernommen.</translation>
    </message>
</context>
<context>
    <name>ProfileActions</name>
    <message>
        <source>Profiles (*.json)</source>
        <translation>Profile (*.json)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>The device asks for its authorization code. Log in with Login, then try again.</source>
        <extracomment>&quot;Login&quot; is the button of the top bar.</extracomment>
        <translation>Das Gerät fragt nach seinem Autorisierungscode. Melden Sie sich mit „Anmelden“ an und versuchen Sie es dann erneut.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Save Device Configuration…</source>
        <translation>Gerätekonfiguration speichern…</translation>
    </message>
    <message>
        <source>Compare and Apply Profile…</source>
        <translation>Profil vergleichen und anwenden…</translation>
    </message>
    <message>
        <source>Compare Two Profiles…</source>
        <translation>Zwei Profile vergleichen…</translation>
    </message>
    <message>
        <source>The configuration could not be read. %1</source>
        <extracomment>%1 is the reason (a whole sentence).</extracomment>
        <translation>Die Konfiguration konnte nicht gelesen werden. %1</translation>
    </message>
    <message>
        <source>Save Device Configuration</source>
        <translation>Gerätekonfiguration speichern</translation>
    </message>
    <message>
        <source>Save the authorization code, the SIM PIN and the GPRS password in the file as well?<byte value="xd"/>
A file holding them is made readable by you only.</source>
        <translation>Autorisierungscode, SIM-PIN und GPRS-Passwort ebenfalls in der Datei speichern?<byte value="xd"/>
Eine Datei, die sie enthält, ist nur für Sie lesbar.</translation>
    </message>
    <message>
        <source>Unable to write file &quot;%1&quot;<byte value="xd"/>
%2<byte value="xd"/>
Nothing was saved.</source>
        <extracomment>%1 is the file&apos;s path, %2 the reason.</extracomment>
        <translation>Datei „%1“ kann nicht geschrieben werden<byte value="xd"/>
%2<byte value="xd"/>
Es wurde nichts gespeichert.</translation>
    </message>
    <message>
        <source>Saved the configuration to &quot;%1&quot; with the code, the PIN and the GPRS password. The file is readable by you only.</source>
        <translation>Konfiguration in „%1“ mit Code, PIN und GPRS-Passwort gespeichert. Die Datei ist nur für Sie lesbar.</translation>
    </message>
    <message>
        <source>Saved the configuration to &quot;%1&quot; (without the code, the PIN and the GPRS password).</source>
        <translation>Konfiguration in „%1“ gespeichert (ohne Code, PIN und GPRS-Passwort).</translation>
    </message>
    <message>
        <source>%1<byte value="xd"/>
Left out: %2</source>
        <extracomment>%1 is the message of the save, %2 the fields the device did not report, &quot;; &quot; between.</extracomment>
        <translation>%1<byte value="xd"/>
Ausgelassen: %2</translation>
    </message>
    <message>
        <source>Compare and Apply Profile</source>
        <translation>Profil vergleichen und anwenden</translation>
    </message>
    <message>
        <source>The device on %1 (%2, read %3) against the profile &quot;%4&quot;.</source>
        <extracomment>%1 is the serial port, %2 the device&apos;s firmware version, %3 the time it was read, %4 the profile file&apos;s path.</extracomment>
        <translation>Das Gerät an %1 (%2, gelesen %3) im Vergleich zum Profil „%4“.</translation>
    </message>
    <message>
        <source>Device</source>
        <extracomment>The heading of the column of the device&apos;s values.</extracomment>
        <translation>Gerät</translation>
    </message>
    <message>
        <source>Profile: %1</source>
        <extracomment>The heading of the column of the profile&apos;s values; %1 is the file&apos;s name.</extracomment>
        <translation>Profil: %1</translation>
    </message>
    <message>
        <source>Compare Two Profiles: the first</source>
        <translation>Zwei Profile vergleichen: das erste</translation>
    </message>
    <message>
        <source>Compare Two Profiles: the second</source>
        <translation>Zwei Profile vergleichen: das zweite</translation>
    </message>
    <message>
        <source>The profile &quot;%1&quot; against the profile &quot;%2&quot;.</source>
        <extracomment>%1 and %2 are the paths of the two profile files.</extracomment>
        <translation>Das Profil „%1“ im Vergleich zum Profil „%2“.</translation>
    </message>
    <message>
        <source>First: %1</source>
        <extracomment>The heading of the column of the first profile&apos;s values; %1 is the file&apos;s name.</extracomment>
        <translation>Erstes: %1</translation>
    </message>
    <message>
        <source>Second: %1</source>
        <extracomment>The heading of the column of the second profile&apos;s values; %1 is the file&apos;s name.</extracomment>
        <translation>Zweites: %1</translation>
    </message>
    <message>
        <source>Tick the fields to apply.</source>
        <translation>Haken Sie die anzuwendenden Felder an.</translation>
    </message>
    <message>
        <source>These fields cannot be applied:<byte value="xd"/>
%1<byte value="xd"/>
Nothing was sent.</source>
        <extracomment>%1 is the list of the fields and why, one a line.</extracomment>
        <translation>Diese Felder können nicht angewendet werden:<byte value="xd"/>
%1<byte value="xd"/>
Es wurde nichts gesendet.</translation>
    </message>
    <message>
        <source>Apply Profile</source>
        <translation>Profil anwenden</translation>
    </message>
    <message numerus="yes">
        <source>Send %n command(s) to the device on %1 to change %2 field(s)?</source>
        <extracomment>%n is the number of commands, %1 the serial port, %2 the number of fields.</extracomment>
        <translation>
            <numerusform>%n Befehl an das Gerät an %1 senden, um %2 Feld(er) zu ändern?</numerusform>
            <numerusform>%n Befehle an das Gerät an %1 senden, um %2 Feld(er) zu ändern?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Applying the profile stopped after %1 of %n command(s).</source>
        <extracomment>%1 is the number of commands sent, %n the number planned.</extracomment>
        <translation>
            <numerusform>Das Anwenden des Profils wurde nach %1 von %n Befehl abgebrochen.</numerusform>
            <numerusform>Das Anwenden des Profils wurde nach %1 von %n Befehlen abgebrochen.</numerusform>
        </translation>
    </message>
    <message>
        <source>The device changed since the comparison: %1.<byte value="xd"/>
The comparison now shows what the device holds. Nothing was sent; check the ticked fields and apply again.</source>
        <extracomment>%1 lists the fields that changed, &quot;, &quot; between.</extracomment>
        <translation>Das Gerät wurde seit dem Vergleich geändert: %1.<byte value="xd"/>
Der Vergleich zeigt jetzt, was das Gerät enthält. Es wurde nichts gesendet; prüfen Sie die angehakten Felder und wenden Sie sie erneut an.</translation>
    </message>
    <message>
        <source>The apply could not be added to the audit log %1: %2<byte value="xd"/>
The device keeps what was applied.</source>
        <extracomment>%1 is the audit log&apos;s path, %2 the reason. The device was changed all the same.</extracomment>
        <translation>Die Übertragung konnte nicht ins Prüfprotokoll %1 eingetragen werden: %2<byte value="xd"/>
Das Gerät behält, was übertragen wurde.</translation>
    </message>
</context>
<context>
    <name>ProfileApply</name>
    <message>
        <source>its value is not known</source>
        <extracomment>Why a field cannot be applied; follows &quot;FIELD: &quot;.</extracomment>
        <translation>sein Wert ist unbekannt</translation>
    </message>
    <message>
        <source>read only</source>
        <extracomment>A field that no command of the tool sets.</extracomment>
        <translation>nur lesbar</translation>
    </message>
    <message>
        <source>no command of the tool sets %1 (it sends %2)</source>
        <extracomment>%1 is the value in quotes, %2 the commands the tool sends for the field (&quot;confirm=0 / confirm=1&quot;).</extracomment>
        <translation>kein Befehl des Programms setzt %1 (es sendet %2)</translation>
    </message>
    <message>
        <source>%1 is not an incoming-call response the tool composes (reboot=LIST,tSECONDS, on=LIST or off=LIST)</source>
        <extracomment>%1 is the value in quotes. reboot=, on= and off= are written as the device stores them; LIST stands for the outputs and SECONDS for the delay.</extracomment>
        <translation>%1 ist keine Reaktion auf eingehende Anrufe, die das Programm erstellt (reboot=LISTE,tSEKUNDEN, on=LISTE oder off=LISTE)</translation>
    </message>
    <message>
        <source>%1 is not one 0 or 1 for each of the four inputs</source>
        <extracomment>%1 is the value in quotes.</extracomment>
        <translation>%1 ist nicht je eine 0 oder 1 für jeden der vier Eingänge</translation>
    </message>
    <message>
        <source>the level of INP%1D, sent with it, is not known</source>
        <extracomment>INP%1D is the name of a logic input (INP1D to INP4D).</extracomment>
        <translation>der Pegel von INP%1D, der mitgesendet wird, ist unbekannt</translation>
    </message>
    <message>
        <source>the levels of the four inputs, sent together, are not each 0 or 1</source>
        <translation>die Pegel der vier Eingänge, die zusammen gesendet werden, sind nicht alle 0 oder 1</translation>
    </message>
    <message>
        <source>applied by its parts</source>
        <extracomment>The GPRS setting: its APN, user name and password are applied instead.</extracomment>
        <translation>wird über seine Teile angewendet</translation>
    </message>
    <message>
        <source>the GPRS APN, sent with it, is not known</source>
        <translation>der GPRS-APN, der mitgesendet wird, ist unbekannt</translation>
    </message>
    <message>
        <source>the GPRS user name, sent with it, is not known</source>
        <translation>der GPRS-Benutzername, der mitgesendet wird, ist unbekannt</translation>
    </message>
    <message>
        <source>the GPRS password, sent with it, is not known</source>
        <translation>das GPRS-Passwort, das mitgesendet wird, ist unbekannt</translation>
    </message>
    <message>
        <source>APN, user name and password together are over the field&apos;s capacity of %1 bytes</source>
        <translation>APN, Benutzername und Passwort überschreiten zusammen die Feldkapazität von %1 Bytes</translation>
    </message>
    <message>
        <source>%1: not in the profile.</source>
        <extracomment>%1 names a field of the profile (&quot;NAME&quot;, &quot;GPRSAPN user&quot;, &quot;number 3&quot;).</extracomment>
        <translation>%1: nicht im Profil.</translation>
    </message>
    <message>
        <source>%1: read only.</source>
        <extracomment>%1 names a field of the profile (&quot;NAME&quot;, &quot;GPRSAPN user&quot;, &quot;number 3&quot;).</extracomment>
        <translation>%1: nur lesbar.</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <extracomment>%1 names a field of the profile (&quot;NAME&quot;, &quot;GPRSAPN user&quot;, &quot;number 3&quot;), %2 says why it cannot be applied.</extracomment>
        <translation>%1: %2.</translation>
    </message>
    <message>
        <source>not in the profile</source>
        <translation>nicht im Profil</translation>
    </message>
    <message>
        <source>(secret)</source>
        <extracomment>Shown in place of a secret value (the code, the PIN, the GPRS password).</extracomment>
        <translation>(geheim)</translation>
    </message>
    <message>
        <source>(holds a secret)</source>
        <extracomment>Shown in place of a command that would show a secret value.</extracomment>
        <translation>(mit geheimem Wert)</translation>
    </message>
</context>
<context>
    <name>ProfileCli</name>
    <message>
        <source>--port PATH names the device&apos;s serial line</source>
        <extracomment>PATH is the value name of --port in --help, and should read as it is translated.</extracomment>
        <translation>--port PFAD gibt die serielle Schnittstelle des Geräts an</translation>
    </message>
    <message>
        <source>--dry-run and --yes go with --apply-config</source>
        <extracomment>The option names stay as they are.</extracomment>
        <translation>--dry-run und --yes gehören zu --apply-config</translation>
    </message>
    <message>
        <source>--include-secrets goes with --read-config</source>
        <extracomment>The option names stay as they are.</extracomment>
        <translation>--include-secrets gehört zu --read-config</translation>
    </message>
    <message>
        <source>The code must be a single line.</source>
        <translation>Der Code muss einzeilig sein.</translation>
    </message>
    <message>
        <source>read only</source>
        <extracomment>The state of a field the device has but no command sets.</extracomment>
        <translation>nur lesbar</translation>
    </message>
    <message>
        <source>differs</source>
        <extracomment>The state of a field: its two values are not the same.</extracomment>
        <translation>abweichend</translation>
    </message>
    <message>
        <source>same</source>
        <extracomment>The state of a field: its two values are the same.</extracomment>
        <translation>gleich</translation>
    </message>
    <message>
        <source>%1 (see --help)</source>
        <extracomment>%1 is what is wrong with the command line.</extracomment>
        <translation>%1 (siehe --help)</translation>
    </message>
    <message>
        <source>opening %1</source>
        <extracomment>Progress on the terminal; %1 is the serial port.</extracomment>
        <translation>%1 wird geöffnet</translation>
    </message>
    <message>
        <source>could not save %1: %2</source>
        <extracomment>%1 is the file&apos;s path, %2 the reason.</extracomment>
        <translation>%1 konnte nicht gespeichert werden: %2</translation>
    </message>
    <message>
        <source>saved %1 with its secrets; it is readable by its owner only</source>
        <translation>%1 mit den geheimen Werten gespeichert; die Datei ist nur für ihren Eigentümer lesbar</translation>
    </message>
    <message>
        <source>saved %1 (without the code, the PIN and the GPRS password)</source>
        <translation>%1 gespeichert (ohne Code, PIN und GPRS-Passwort)</translation>
    </message>
    <message>
        <source>%1  %2  device %3  profile %4%5</source>
        <extracomment>One line of the comparison: %1 is the field, %2 its state, %3 the device&apos;s value, %4 the profile&apos;s, %5 the command that would set it (or nothing).</extracomment>
        <translation>%1  %2  Gerät %3  Profil %4%5</translation>
    </message>
    <message numerus="yes">
        <source>%n settable field(s) differ</source>
        <translation>
            <numerusform>%n einstellbares Feld weicht ab</numerusform>
            <numerusform>%n einstellbare Felder weichen ab</numerusform>
        </translation>
    </message>
    <message>
        <source>not changing the device without a confirmation: standard input is not a terminal; pass --yes to apply without asking</source>
        <extracomment>The option name stays as it is.</extracomment>
        <translation>das Gerät wird ohne Bestätigung nicht geändert: die Standardeingabe ist kein Terminal; geben Sie --yes an, um ohne Rückfrage anzuwenden</translation>
    </message>
    <message numerus="yes">
        <source>Send %n command(s) to %1?</source>
        <extracomment>Asked on the terminal, followed by &quot;[y/N]&quot;; %1 is the serial port.</extracomment>
        <translation>
            <numerusform>%n Befehl an %1 senden?</numerusform>
            <numerusform>%n Befehle an %1 senden?</numerusform>
        </translation>
    </message>
    <message>
        <source>cannot apply: %1</source>
        <extracomment>%1 is the field and why it cannot be applied.</extracomment>
        <translation>kann nicht angewendet werden: %1</translation>
    </message>
    <message>
        <source>nothing to change</source>
        <translation>nichts zu ändern</translation>
    </message>
    <message numerus="yes">
        <source>dry run: %n command(s) not sent</source>
        <translation>
            <numerusform>Probelauf: %n Befehl nicht gesendet</numerusform>
            <numerusform>Probelauf: %n Befehle nicht gesendet</numerusform>
        </translation>
    </message>
    <message>
        <source>reading back</source>
        <extracomment>Progress on the terminal: the device&apos;s configuration is read again to confirm.</extracomment>
        <translation>wird zurückgelesen</translation>
    </message>
    <message numerus="yes">
        <source>%1 Sent %2 of %n command(s); nothing is confirmed.</source>
        <extracomment>%1 is why it stopped (a whole sentence), %2 the number of commands sent, %n the number planned.</extracomment>
        <translation>
            <numerusform>%1 %2 von %n Befehl gesendet; nichts ist bestätigt.</numerusform>
            <numerusform>%1 %2 von %n Befehlen gesendet; nichts ist bestätigt.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>stopped: %1
sent %2 of %n command(s), none confirmed</source>
        <extracomment>%1 is why it stopped, %2 the number of commands sent, %n the number planned.</extracomment>
        <translation>
            <numerusform>abgebrochen: %1
%2 von %n Befehl gesendet, keiner bestätigt</numerusform>
            <numerusform>abgebrochen: %1
%2 von %n Befehlen gesendet, keiner bestätigt</numerusform>
        </translation>
    </message>
    <message>
        <source>%1  applied and confirmed</source>
        <extracomment>%1 is the field, padded with spaces.</extracomment>
        <translation>%1  angewendet und bestätigt</translation>
    </message>
    <message>
        <source>%1  still different: device %2, profile %3</source>
        <extracomment>%1 is the field, padded with spaces; %2 the value the device reported back, %3 the profile&apos;s.</extracomment>
        <translation>%1  weiterhin abweichend: Gerät %2, Profil %3</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n field(s) confirmed</source>
        <extracomment>%1 is the number of fields confirmed, %n the number applied.</extracomment>
        <translation>
            <numerusform>%1 von %n Feld bestätigt</numerusform>
            <numerusform>%1 von %n Feldern bestätigt</numerusform>
        </translation>
    </message>
    <message>
        <source>PATH</source>
        <extracomment>The value of --port in --help: the serial line&apos;s path.</extracomment>
        <translation>PFAD</translation>
    </message>
    <message>
        <source>Read the device&apos;s configuration into FILE.</source>
        <extracomment>FILE is the value name of the option, and should read as it is translated.</extracomment>
        <translation>Die Konfiguration des Geräts in DATEI lesen.</translation>
    </message>
    <message>
        <source>FILE</source>
        <extracomment>The value of --read-config, --compare and --apply-config in --help: a profile file.</extracomment>
        <translation>DATEI</translation>
    </message>
    <message>
        <source>Compare the device with the profile in FILE.</source>
        <extracomment>FILE is the value name of the option, and should read as it is translated.</extracomment>
        <translation>Das Gerät mit dem Profil in DATEI vergleichen.</translation>
    </message>
    <message>
        <source>Set the device to the profile in FILE and confirm it by reading back.</source>
        <extracomment>FILE is the value name of the option, and should read as it is translated.</extracomment>
        <translation>Das Gerät auf das Profil in DATEI einstellen und dies durch Zurücklesen bestätigen.</translation>
    </message>
    <message>
        <source>With --apply-config: show the commands, send none.</source>
        <translation>Mit --apply-config: die Befehle anzeigen, keinen senden.</translation>
    </message>
    <message>
        <source>With --apply-config: change the device without asking.</source>
        <translation>Mit --apply-config: das Gerät ohne Rückfrage ändern.</translation>
    </message>
    <message>
        <source>CODE</source>
        <extracomment>The value of --code in --help: the device&apos;s authorization code.</extracomment>
        <translation>CODE</translation>
    </message>
    <message>
        <source>Write the comparison and the report as JSON.</source>
        <translation>Den Vergleich und den Bericht als JSON ausgeben.</translation>
    </message>
    <message>
        <source>With --read-config: also save the code, the PIN and the GPRS password.</source>
        <translation>Mit --read-config: auch Code, PIN und GPRS-Passwort speichern.</translation>
    </message>
    <message>
        <source>--json and --read-config - both write to standard output</source>
        <extracomment>The option names stay as they are.</extracomment>
        <translation>--json und --read-config - schreiben beide auf die Standardausgabe</translation>
    </message>
    <message>
        <source>wrote the configuration to standard output</source>
        <extracomment>Progress on the terminal after the profile was written to standard output.</extracomment>
        <translation>Konfiguration auf die Standardausgabe geschrieben</translation>
    </message>
    <message numerus="yes">
        <source>nothing sent: %n field(s) cannot be applied</source>
        <extracomment>The fields are listed above, each after &quot;cannot apply: &quot;.</extracomment>
        <translation>
            <numerusform>nichts gesendet: %n Feld kann nicht angewendet werden</numerusform>
            <numerusform>nichts gesendet: %n Felder können nicht angewendet werden</numerusform>
        </translation>
    </message>
    <message>
        <source>the device answered: %1</source>
        <extracomment>%1 lists the commands the device answered before it stopped, &quot; ; &quot; between.</extracomment>
        <translation>das Gerät hat geantwortet: %1</translation>
    </message>
    <message>
        <source>The device asks for its authorization code; give it with --code-file FILE or VELKOR_CODE, or run on a terminal to type it.</source>
        <extracomment>FILE is the value name of --code-file in --help, and should read as it is translated; VELKOR_CODE is an environment variable and stays as it is.</extracomment>
        <translation>Das Gerät fragt nach seinem Autorisierungscode; geben Sie ihn mit --code-file DATEI oder VELKOR_CODE an, oder starten Sie das Programm an einem Terminal, um ihn einzutippen.</translation>
    </message>
    <message>
        <source>Authorization code for %1:</source>
        <extracomment>Asked on the terminal, which does not show what is typed; %1 is the serial port.</extracomment>
        <translation>Autorisierungscode für %1:</translation>
    </message>
    <message>
        <source>cannot take the code from %1: %2</source>
        <extracomment>%1 is the code file&apos;s path, %2 the reason.</extracomment>
        <translation>der Code kann nicht aus %1 gelesen werden: %2</translation>
    </message>
    <message>
        <source>other users may read or change it; make it its owner&apos;s only (chmod 600)</source>
        <extracomment>&quot;chmod 600&quot; is a command and stays as it is.</extracomment>
        <translation>andere Benutzer können sie lesen oder ändern; machen Sie sie nur für ihren Besitzer zugänglich (chmod 600)</translation>
    </message>
    <message>
        <source>The code is empty.</source>
        <translation>Der Code ist leer.</translation>
    </message>
    <message>
        <source>Answer the login prompt with the first line of FILE, which must be readable by its owner only. Taken before --code, which is taken before VELKOR_CODE; without any, the code is asked for on the terminal.</source>
        <extracomment>FILE is the value name of the option, and should read as it is translated; the option names and VELKOR_CODE (an environment variable) stay as they are.</extracomment>
        <translation>Die Anmeldeaufforderung mit der ersten Zeile von DATEI beantworten, die nur für ihren Besitzer lesbar sein darf. Hat Vorrang vor --code, das Vorrang vor VELKOR_CODE hat; ohne alle drei wird der Code am Terminal abgefragt.</translation>
    </message>
    <message>
        <source>The authorization code to answer the login prompt (every user of the computer can see it in the process list).</source>
        <translation>Der Autorisierungscode als Antwort auf die Anmeldeaufforderung (jeder Benutzer des Computers kann ihn in der Prozessliste sehen).</translation>
    </message>
    <message>
        <source>The device&apos;s serial line for the profile actions: a device path, or a port on another machine as rfc2217://HOST:PORT or tcp://HOST:PORT (rfc2217+tls://, tcp+tls:// through TLS).</source>
        <extracomment>The schemes and HOST:PORT stay as they are.</extracomment>
        <translation>Die serielle Schnittstelle des Geräts für die Profilaktionen: ein Gerätepfad oder ein Anschluss auf einem anderen Rechner als rfc2217://HOST:PORT oder tcp://HOST:PORT (rfc2217+tls://, tcp+tls:// über TLS).</translation>
    </message>
    <message>
        <source>Check the certificate of a TLS port (rfc2217+tls://, tcp+tls://) against the authorities in FILE as well as the system&apos;s.</source>
        <extracomment>FILE is the value name of the option, and should read as it is translated; the schemes stay as they are.</extracomment>
        <translation>Das Zertifikat eines TLS-Anschlusses (rfc2217+tls://, tcp+tls://) außer gegen die Zertifizierungsstellen des Systems auch gegen die in FILE prüfen.</translation>
    </message>
    <message>
        <source>could not add the apply to the audit log %1: %2</source>
        <extracomment>%1 is the audit log&apos;s path, %2 the reason. The device was changed all the same.</extracomment>
        <translation>die Übertragung konnte nicht ins Prüfprotokoll %1 eingetragen werden: %2</translation>
    </message>
    <message>
        <source>Add each apply to the audit log FILE instead of ~/.local/share/velkortools/audit.jsonl.</source>
        <extracomment>FILE is the value name of the option, and should read as it is translated.</extracomment>
        <translation>Jede Übertragung in das Prüfprotokoll DATEI statt ~/.local/share/velkortools/audit.jsonl eintragen.</translation>
    </message>
    <message>
        <source>With --fleet: work up to N devices at once (4 if not given).</source>
        <extracomment>N is the value name of the option, and should read as it is translated.</extracomment>
        <translation>Mit --fleet: bis zu N Geräte zugleich bearbeiten (4, wenn nicht angegeben).</translation>
    </message>
    <message>
        <source>N</source>
        <extracomment>The value of --jobs in --help: a number.</extracomment>
        <translation>N</translation>
    </message>
    <message>
        <source>give one of --read-config, --compare, --apply-config, --report</source>
        <extracomment>The option names stay as they are.</extracomment>
        <translation>geben Sie eine der Optionen --read-config, --compare, --apply-config, --report an</translation>
    </message>
    <message>
        <source>--site, --customer and --installer go with --report</source>
        <extracomment>The option names stay as they are.</extracomment>
        <translation>--site, --customer und --installer gehören zu --report</translation>
    </message>
    <message>
        <source>configuration SHA-256 %1</source>
        <extracomment>Progress on the terminal: %1 is the configuration&apos;s SHA-256, as a commissioning report and the audit log give it.</extracomment>
        <translation>SHA-256 der Konfiguration %1</translation>
    </message>
    <message>
        <source>reading the readings</source>
        <extracomment>Progress on the terminal: the device&apos;s readings are read for the report.</extracomment>
        <translation>die Messwerte werden gelesen</translation>
    </message>
    <message>
        <source>the device sent no readings; the report says so</source>
        <extracomment>Progress on the terminal; the report is written all the same.</extracomment>
        <translation>das Gerät hat keine Messwerte gesendet; der Bericht sagt es</translation>
    </message>
    <message>
        <source>saved the report %1 (SHA-256 %2)</source>
        <extracomment>Progress on the terminal; %1 is the report&apos;s path, %2 its SHA-256.</extracomment>
        <translation>Bericht %1 gespeichert (SHA-256 %2)</translation>
    </message>
    <message>
        <source>Work every device listed in FILE (one port a line, optionally followed by code=CODE; # starts a comment) with --apply-config, --compare, --read-config FOLDER or --report FOLDER, several at once.</source>
        <extracomment>FILE is the value name of the option, and should read as it is translated; the option names stay as they are.</extracomment>
        <translation>Jedes in DATEI aufgeführte Gerät (ein Anschluss pro Zeile, optional gefolgt von code=CODE; # beginnt einen Kommentar) mit --apply-config, --compare, --read-config ORDNER oder --report ORDNER bearbeiten, mehrere zugleich.</translation>
    </message>
    <message>
        <source>Write a report of the device&apos;s configuration and readings to FILE: PDF, or HTML when FILE ends in .html. With --fleet, FILE is a folder that gets one PDF report a device.</source>
        <extracomment>FILE is the value name of the option, and should read as it is translated; the option names stay as they are.</extracomment>
        <translation>Einen Bericht über Konfiguration und Messwerte des Geräts in DATEI schreiben: PDF, oder HTML, wenn DATEI auf .html endet. Mit --fleet ist DATEI ein Ordner, der je Gerät einen PDF-Bericht erhält.</translation>
    </message>
    <message>
        <source>With --report: the site the report names.</source>
        <extracomment>TEXT is the value name of the option, and should read as it is translated.</extracomment>
        <translation>Mit --report: der Standort, den der Bericht nennt.</translation>
    </message>
    <message>
        <source>TEXT</source>
        <extracomment>The value of --site, --customer and --installer in --help: a text.</extracomment>
        <translation>TEXT</translation>
    </message>
    <message>
        <source>With --report: the customer the report names.</source>
        <translation>Mit --report: der Kunde, den der Bericht nennt.</translation>
    </message>
    <message>
        <source>With --report: the installer the report names.</source>
        <translation>Mit --report: der Installateur, den der Bericht nennt.</translation>
    </message>
    <message>
        <source>dry run: the command(s) that would be sent, in order:</source>
        <extracomment>Followed by the commands, one a line, in the order they would be sent.</extracomment>
        <translation>Probelauf: die Befehle, die gesendet würden, in ihrer Reihenfolge:</translation>
    </message>
</context>
<context>
    <name>ProfileEditor</name>
    <message>
        <source>The GPRS setting must be its APN, user name and password, each in double quotes, separated by commas, with no comma or double quote in them.</source>
        <translation>Die GPRS-Einstellung muss aus APN, Benutzername und Passwort bestehen, jeweils in doppelten Anführungszeichen und durch Kommas getrennt, ohne Komma oder doppeltes Anführungszeichen darin.</translation>
    </message>
    <message>
        <source>A profile holds the number list&apos;s slots 1 to %2, not %1.</source>
        <extracomment>%1 is the slot asked for, %2 the highest slot.</extracomment>
        <translation>Ein Profil enthält die Plätze 1 bis %2 der Nummernliste, nicht %1.</translation>
    </message>
</context>
<context>
    <name>ProfileEditorActions</name>
    <message>
        <source>Profile being edited</source>
        <extracomment>Accessible name of the line over the pages that names the profile being edited.</extracomment>
        <translation>Bearbeitetes Profil</translation>
    </message>
    <message>
        <source>New Empty Profile</source>
        <translation>Neues leeres Profil</translation>
    </message>
    <message>
        <source>Close Profile</source>
        <translation>Profil schließen</translation>
    </message>
    <message>
        <source>(new profile)</source>
        <extracomment>The name of a profile that was never saved.</extracomment>
        <translation>(neues Profil)</translation>
    </message>
    <message>
        <source>Editing profile %1 (not the device on %2; Apply Profile to Device sends it)</source>
        <extracomment>%1 is the profile&apos;s file, %2 the port of the device.</extracomment>
        <translation>Bearbeitung des Profils %1 (nicht des Geräts an %2; „Profil auf das Gerät anwenden“ sendet es)</translation>
    </message>
    <message>
        <source>Editing profile %1 (no device)</source>
        <extracomment>%1 is the profile&apos;s file.</extracomment>
        <translation>Bearbeitung des Profils %1 (kein Gerät)</translation>
    </message>
    <message>
        <source>%1 – unsaved changes</source>
        <extracomment>%1 says which profile is being edited.</extracomment>
        <translation>%1 – ungespeicherte Änderungen</translation>
    </message>
    <message>
        <source>%1[*] — Profile — VelkorTools</source>
        <extracomment>The window&apos;s title while a profile is edited; %1 is its file&apos;s name. [*] marks unsaved changes and stays as it is.</extracomment>
        <translation>%1[*] — Profil — VelkorTools</translation>
    </message>
    <message>
        <source>The profile %1 has changes that are not saved.<byte value="xd"/>
Save them?</source>
        <extracomment>%1 is the profile&apos;s file.</extracomment>
        <translation>Das Profil %1 hat Änderungen, die nicht gespeichert sind.<byte value="xd"/>
Speichern?</translation>
    </message>
    <message>
        <source>Open Profile</source>
        <translation>Profil öffnen</translation>
    </message>
    <message>
        <source>The profile could not be saved to &quot;%1&quot;: %2<byte value="xd"/>
The file is as it was; the changes are still here.</source>
        <extracomment>%1 is the file&apos;s path, %2 the reason.</extracomment>
        <translation>Das Profil konnte nicht in „%1“ gespeichert werden: %2<byte value="xd"/>
Die Datei ist unverändert; die Änderungen sind noch da.</translation>
    </message>
    <message>
        <source>Save Profile As</source>
        <translation>Profil speichern unter</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Profile Being Edited</source>
        <translation>Profil in Bearbeitung</translation>
    </message>
    <message>
        <source>Connected to %1 while the profile %2 is being edited.<byte value="xd"/>
Keep editing the profile? Yes: the pages go on showing and changing the profile, and the device is not changed. No: the profile is closed and the pages show the device.</source>
        <extracomment>%1 is the port, %2 the profile&apos;s file.</extracomment>
        <translation>Mit %1 verbunden, während das Profil %2 bearbeitet wird.<byte value="xd"/>
Das Profil weiter bearbeiten? Ja: Die Seiten zeigen und ändern weiter das Profil, das Gerät wird nicht geändert. Nein: Das Profil wird geschlossen und die Seiten zeigen das Gerät.</translation>
    </message>
    <message>
        <source>Apply Profile to Device</source>
        <translation>Profil auf das Gerät anwenden</translation>
    </message>
    <message>
        <source>O&amp;pen Profile…</source>
        <extracomment>Opens a profile file into the pages, to be edited without a device.</extracomment>
        <translation>Profil öffnen…</translation>
    </message>
    <message>
        <source>Sa&amp;ve Profile</source>
        <translation>Profil speichern</translation>
    </message>
    <message>
        <source>Save Pro&amp;file As…</source>
        <translation>Profil speichern unter…</translation>
    </message>
    <message>
        <source>&amp;New Empty Profile</source>
        <extracomment>Starts a profile that holds nothing, edited in the pages without a device.</extracomment>
        <translation>Neues leeres Profil</translation>
    </message>
    <message>
        <source>C&amp;lose Profile</source>
        <translation>Profil schließen</translation>
    </message>
    <message>
        <source>Apply Profile to &amp;Device…</source>
        <extracomment>Compares the profile being edited with the connected device, to apply it.</extracomment>
        <translation>Profil auf das Gerät anwenden…</translation>
    </message>
</context>
<context>
    <name>ProfileJob</name>
    <message>
        <source>The device asks for its authorization code.</source>
        <translation>Das Gerät fragt nach seinem Autorisierungscode.</translation>
    </message>
    <message>
        <source>the device went away</source>
        <translation>das Gerät ist nicht mehr erreichbar</translation>
    </message>
    <message>
        <source>answering the login prompt</source>
        <translation>Anmeldeaufforderung wird beantwortet</translation>
    </message>
    <message>
        <source>The device did not accept the code.</source>
        <translation>Das Gerät hat den Code nicht akzeptiert.</translation>
    </message>
    <message>
        <source>The device went away: %1</source>
        <extracomment>%1 says how: &quot;The device hung up.&quot;, &quot;The device is gone.&quot; and the like.</extracomment>
        <translation>Das Gerät ist nicht mehr erreichbar: %1</translation>
    </message>
    <message>
        <source>Cancelled by the user.</source>
        <translation>Vom Benutzer abgebrochen.</translation>
    </message>
    <message>
        <source>reading the settings and the number list</source>
        <translation>Einstellungen und Nummernliste werden gelesen</translation>
    </message>
    <message>
        <source>The settings block could not be used: %1</source>
        <extracomment>%1 says why.</extracomment>
        <translation>Der Einstellungsblock konnte nicht verwendet werden: %1</translation>
    </message>
    <message>
        <source>left out: %1</source>
        <extracomment>%1 is a sentence naming what of the device&apos;s configuration was left out of the profile, and why.</extracomment>
        <translation>ausgelassen: %1</translation>
    </message>
    <message>
        <source>no answer from the device, asking again</source>
        <translation>keine Antwort vom Gerät, erneute Anfrage</translation>
    </message>
    <message>
        <source>The device on %1 did not answer &quot;setread&quot; and &quot;numread=1&quot; (asked twice; it was silent for %2 s each time).</source>
        <extracomment>%1 is the port. &quot;setread&quot; and &quot;numread=1&quot; are device commands: keep them as they are.</extracomment>
        <translation>Das Gerät an %1 hat auf „setread“ und „numread=1“ nicht geantwortet (zweimal gefragt; es blieb jedes Mal %2 s stumm).</translation>
    </message>
    <message>
        <source>sending %1 of %2</source>
        <extracomment>Sending command %1 of %2.</extracomment>
        <translation>Befehl %1 von %2 wird gesendet</translation>
    </message>
    <message>
        <source>the device answered: %1</source>
        <extracomment>%1 is the device&apos;s answer as it sent it.</extracomment>
        <translation>das Gerät antwortete: %1</translation>
    </message>
    <message>
        <source>The device on %1 did not answer &quot;setread&quot; and &quot;numread=1&quot;: in %2 s it sent %3 bytes, none of them the answer.</source>
        <extracomment>%1 is the port, %2 a number of seconds, %3 a number of bytes. &quot;setread&quot; and &quot;numread=1&quot; are device commands: keep them as they are.</extracomment>
        <translation>Das Gerät an %1 hat nicht auf „setread“ und „numread=1“ geantwortet: in %2 s hat es %3 Bytes gesendet, keines davon die Antwort.</translation>
    </message>
</context>
<context>
    <name>RemoteAddress</name>
    <message>
        <source>Write a network port as rfc2217://HOST:PORT or tcp://HOST:PORT (with +tls after rfc2217 or tcp for TLS).</source>
        <extracomment>HOST and PORT are placeholders the user replaces; the rest stays as it is.</extracomment>
        <translation>Schreiben Sie einen Netzwerkanschluss als rfc2217://HOST:PORT oder tcp://HOST:PORT (mit +tls nach rfc2217 oder tcp für TLS).</translation>
    </message>
    <message>
        <source>The address in brackets is not an IPv6 address.</source>
        <translation>Die Adresse in eckigen Klammern ist keine IPv6-Adresse.</translation>
    </message>
    <message>
        <source>The port number is missing after the host.</source>
        <translation>Nach dem Host fehlt die Portnummer.</translation>
    </message>
    <message>
        <source>Write an IPv6 address in brackets: [ADDRESS]:PORT.</source>
        <translation>Schreiben Sie eine IPv6-Adresse in eckigen Klammern: [ADRESSE]:PORT.</translation>
    </message>
    <message>
        <source>The host is missing.</source>
        <translation>Der Host fehlt.</translation>
    </message>
    <message>
        <source>The host holds a character no host name has.</source>
        <translation>Der Host enthält ein Zeichen, das in keinem Hostnamen vorkommt.</translation>
    </message>
    <message>
        <source>The port must be a number from 1 to 65535.</source>
        <translation>Der Port muss eine Zahl von 1 bis 65535 sein.</translation>
    </message>
</context>
<context>
    <name>RemoteLink</name>
    <message>
        <source>Still connecting to %1; try again once that is over.</source>
        <extracomment>%1 is the server being connected to, HOST:PORT.</extracomment>
        <translation>Die Verbindung zu %1 wird noch aufgebaut; versuchen Sie es erneut, wenn das vorbei ist.</translation>
    </message>
    <message>
        <source>Could not connect to %1</source>
        <extracomment>%1 is the network port as typed (rfc2217://HOST:PORT ...); its second line says why.</extracomment>
        <translation>Keine Verbindung zu %1 möglich</translation>
    </message>
    <message>
        <source>%1: TLS is not available on this computer (no TLS library was found).</source>
        <extracomment>%1 is the server, HOST:PORT.</extracomment>
        <translation>%1: TLS ist auf diesem Rechner nicht verfügbar (keine TLS-Bibliothek gefunden).</translation>
    </message>
    <message>
        <source>TLS: cannot read the CA file %1: %2</source>
        <extracomment>%1 is the CA file&apos;s path, %2 the reason.</extracomment>
        <translation>TLS: die CA-Datei %1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>TLS: the CA file %1 holds no certificate.</source>
        <extracomment>%1 is the CA file&apos;s path.</extracomment>
        <translation>TLS: die CA-Datei %1 enthält kein Zertifikat.</translation>
    </message>
    <message>
        <source>%1: no answer within %2 s.</source>
        <extracomment>%1 is the server, HOST:PORT; %2 a number of seconds.</extracomment>
        <translation>%1: keine Antwort innerhalb von %2 s.</translation>
    </message>
    <message>
        <source>The connection was closed while it was being made.</source>
        <translation>Die Verbindung wurde geschlossen, während sie aufgebaut wurde.</translation>
    </message>
    <message>
        <source>%1 does not let the tool set the port&apos;s line (RFC 2217); for a port that is already set up, use tcp://%1.</source>
        <extracomment>%1 is the server, HOST:PORT. Keep &quot;RFC 2217&quot; and &quot;tcp://&quot; as they are.</extracomment>
        <translation>%1 lässt das Programm die Leitung des Anschlusses nicht einstellen (RFC 2217); für einen bereits eingestellten Anschluss verwenden Sie tcp://%1.</translation>
    </message>
    <message>
        <source>%1 set the port to %2 baud instead of %3.</source>
        <extracomment>%1 is the server, HOST:PORT; %2 and %3 are baud rates.</extracomment>
        <translation>%1 hat den Anschluss auf %2 Baud statt %3 eingestellt.</translation>
    </message>
    <message>
        <source>%1 did not answer for %2 s.</source>
        <extracomment>%1 is the server, HOST:PORT; %2 a number of seconds.</extracomment>
        <translation>%1 hat %2 s lang nicht geantwortet.</translation>
    </message>
    <message>
        <source>%1 closed the connection (the server stopped, or the device behind it is gone).</source>
        <extracomment>%1 is the server, HOST:PORT.</extracomment>
        <translation>%1 hat die Verbindung geschlossen (der Server wurde beendet, oder das Gerät dahinter ist weg).</translation>
    </message>
    <message>
        <source>The connection to %1 was lost: %2</source>
        <extracomment>%1 is the server, HOST:PORT; %2 the system&apos;s reason.</extracomment>
        <translation>Die Verbindung zu %1 ist abgebrochen: %2</translation>
    </message>
    <message>
        <source>%1: connection refused (is the server running there, on this port?).</source>
        <extracomment>%1 is the server, HOST:PORT. Keep &quot;connection refused&quot; recognisable.</extracomment>
        <translation>%1: Verbindung abgelehnt (läuft dort der Server, auf diesem Port?).</translation>
    </message>
    <message>
        <source>%1: name not found.</source>
        <extracomment>%1 is the server&apos;s name.</extracomment>
        <translation>%1: Name nicht gefunden.</translation>
    </message>
    <message>
        <source>%1: no route to the host (%2).</source>
        <extracomment>%1 is the server, HOST:PORT; %2 the system&apos;s reason.</extracomment>
        <translation>%1: keine Route zum Host (%2).</translation>
    </message>
    <message>
        <source>%1 closed the connection before the port was ready.</source>
        <extracomment>%1 is the server, HOST:PORT.</extracomment>
        <translation>%1 hat die Verbindung geschlossen, bevor der Anschluss bereit war.</translation>
    </message>
    <message>
        <source>%1: TLS: certificate not trusted (%2).</source>
        <extracomment>%1 is the server, HOST:PORT; %2 the details. Keep &quot;TLS:&quot; as it is.</extracomment>
        <translation>%1: TLS: Zertifikat nicht vertrauenswürdig (%2).</translation>
    </message>
    <message>
        <source>%1: TLS: the certificate is not for this host (%2).</source>
        <extracomment>%1 is the server, HOST:PORT; %2 the details. Keep &quot;TLS:&quot; as it is.</extracomment>
        <translation>%1: TLS: das Zertifikat gilt nicht für diesen Host (%2).</translation>
    </message>
    <message>
        <source>%1: TLS: %2</source>
        <extracomment>%1 is the server, HOST:PORT; %2 the details. Keep &quot;TLS:&quot; as it is.</extracomment>
        <translation>%1: TLS: %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 is the server, HOST:PORT; %2 the system&apos;s reason.</extracomment>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>ScriptActions</name>
    <message>
        <source>Run Script…</source>
        <translation>Skript ausführen…</translation>
    </message>
    <message>
        <source>Stop Script</source>
        <translation>Skript anhalten</translation>
    </message>
    <message>
        <source>Recent Scripts</source>
        <extracomment>A menu of the scripts run last.</extracomment>
        <translation>Zuletzt ausgeführte Skripte</translation>
    </message>
    <message>
        <source>Run Script</source>
        <translation>Skript ausführen</translation>
    </message>
    <message>
        <source>Lua scripts (*.lua);;All files (*)</source>
        <extracomment>File filter of the script dialog.</extracomment>
        <translation>Lua-Skripte (*.lua);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Arguments for %1 (separated by spaces; quote one that holds spaces):</source>
        <extracomment>%1 is the script&apos;s file name.</extracomment>
        <translation>Argumente für %1 (durch Leerzeichen getrennt; eines mit Leerzeichen in Anführungszeichen):</translation>
    </message>
    <message>
        <source>The device asks for its authorization code. Log in with Login, then run the script again.</source>
        <extracomment>&quot;Login&quot; is the button of the top bar.</extracomment>
        <translation>Das Gerät fragt nach seinem Autorisierungscode. Melden Sie sich mit „Anmelden“ an und führen Sie das Skript dann erneut aus.</translation>
    </message>
    <message>
        <source>Script: %1</source>
        <translation>Skript: %1</translation>
    </message>
    <message>
        <source>Script %1 started</source>
        <extracomment>A marker row in the console log; %1 is the script&apos;s file name.</extracomment>
        <translation>Skript %1 gestartet</translation>
    </message>
    <message>
        <source>Script %1 running, %2</source>
        <extracomment>In the status bar; %1 is the script&apos;s file name, %2 the time it has run (&quot;1:05&quot;).</extracomment>
        <translation>Skript %1 läuft, %2</translation>
    </message>
    <message>
        <source>Script %1 ended.</source>
        <extracomment>%1 is the script&apos;s file name.</extracomment>
        <translation>Skript %1 ist beendet.</translation>
    </message>
    <message>
        <source>Script %1 ended with exit(%2).</source>
        <extracomment>%1 is the script&apos;s file name, %2 the status it gave exit().</extracomment>
        <translation>Skript %1 endete mit exit(%2).</translation>
    </message>
    <message>
        <source>Script %1 was stopped.</source>
        <extracomment>%1 is the script&apos;s file name.</extracomment>
        <translation>Skript %1 wurde angehalten.</translation>
    </message>
    <message>
        <source>Script %1 failed: %2</source>
        <extracomment>%1 is the script&apos;s file name, %2 the error (&quot;demo.lua:3: ...&quot;).</extracomment>
        <translation>Skript %1 ist fehlgeschlagen: %2</translation>
    </message>
</context>
<context>
    <name>ScriptCli</name>
    <message>
        <source>Run the Lua script FILE against the device of --port; the arguments after -- are its arg table. The exit status is the script&apos;s own exit(), 0 when it ends, 2 when it cannot be run, 4 when the device fails.</source>
        <extracomment>FILE is the value name of the option, and should read as it is translated; the option names stay as they are.</extracomment>
        <translation>Das Lua-Skript DATEI mit dem Gerät an --port ausführen; die Argumente nach -- bilden seine Tabelle arg. Der Exit-Status ist der des exit() im Skript, 0 wenn es endet, 2 wenn es nicht ausgeführt werden kann, 4 wenn das Gerät versagt.</translation>
    </message>
    <message>
        <source>FILE</source>
        <extracomment>The value of --script in --help: a Lua script.</extracomment>
        <translation>DATEI</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <extracomment>%1 is the option as it was given.</extracomment>
        <translation>unbekannte Option %1</translation>
    </message>
    <message>
        <source>--%1 does not go with --script</source>
        <extracomment>%1 is an option name, which stays as it is.</extracomment>
        <translation>--%1 passt nicht zu --script</translation>
    </message>
</context>
<context>
    <name>ScriptEngine</name>
    <message>
        <source>The device is not connected.</source>
        <translation>Das Gerät ist nicht verbunden.</translation>
    </message>
    <message>
        <source>%1 waits for the device, which only the script&apos;s body does: not an on() handler, nor a coroutine</source>
        <extracomment>%1 is the function, as the script names it: expect, sleep, settings ... &quot;on()&quot; is a function of the script as well: keep the names as they are.</extracomment>
        <translation>%1 wartet auf das Gerät, und das tut nur der Rumpf des Skripts: kein on()-Handler und keine Koroutine</translation>
    </message>
    <message>
        <source>The command must be a single line.</source>
        <translation>Der Befehl muss einzeilig sein.</translation>
    </message>
    <message>
        <source>The device is not reading: %1 bytes are still waiting to be sent to it.</source>
        <extracomment>%1 is the number of bytes still queued for the device.</extracomment>
        <translation>Das Gerät liest nicht: %1 Bytes warten noch darauf, gesendet zu werden.</translation>
    </message>
    <message>
        <source>set: there is no setting named &quot;%1&quot; (the names are those of settings(): NAME, HTTPURL ...)</source>
        <extracomment>%1 is the name the script gave; NAME and HTTPURL are examples of field names.</extracomment>
        <translation>set: es gibt keine Einstellung namens „%1“ (die Namen sind die von settings(): NAME, HTTPURL …)</translation>
    </message>
    <message>
        <source>The device did not finish its answer to &quot;%1&quot; within %2 s.</source>
        <extracomment>%1 is the device command that was sent, %2 a number of seconds.</extracomment>
        <translation>Das Gerät hat seine Antwort auf „%1“ nicht innerhalb von %2 s beendet.</translation>
    </message>
    <message>
        <source>The settings block could not be used: %1</source>
        <extracomment>%1 says why.</extracomment>
        <translation>Der Einstellungsblock konnte nicht verwendet werden: %1</translation>
    </message>
    <message>
        <source>The device went away: %1</source>
        <extracomment>%1 says how: &quot;The device hung up.&quot; and the like.</extracomment>
        <translation>Das Gerät ist nicht mehr erreichbar: %1</translation>
    </message>
    <message>
        <source>the link closed.</source>
        <translation>die Verbindung wurde geschlossen.</translation>
    </message>
    <message>
        <source>The link to the device was closed.</source>
        <translation>Die Verbindung zum Gerät wurde geschlossen.</translation>
    </message>
    <message>
        <source>A script is running.</source>
        <translation>Ein Skript läuft bereits.</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <extracomment>%1 is the script&apos;s path, %2 the reason.</extracomment>
        <translation>%1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>There is not enough memory to run a script.</source>
        <translation>Es ist nicht genug Speicher frei, um ein Skript auszuführen.</translation>
    </message>
    <message>
        <source>Stopped by the user.</source>
        <translation>Vom Benutzer angehalten.</translation>
    </message>
    <message>
        <source>coroutine.yield outside a coroutine of the script&apos;s own</source>
        <translation>coroutine.yield außerhalb einer eigenen Koroutine des Skripts</translation>
    </message>
    <message>
        <source>(the error is a %1 value)</source>
        <extracomment>What the script raised is not a text; %1 is its kind (table ...).</extracomment>
        <translation>(der Fehler ist ein Wert vom Typ %1)</translation>
    </message>
    <message>
        <source>%1: the script took more than %2 of memory and was stopped.</source>
        <extracomment>%1 is an amount of memory, &quot;256 MiB&quot;.</extracomment>
        <translation>%1: das Skript belegte mehr als %2 Speicher und wurde angehalten.</translation>
    </message>
    <message>
        <source>the script ran for %1 s without waiting on the device, and was stopped</source>
        <extracomment>%1 is a number of seconds.</extracomment>
        <translation>das Skript lief %1 s, ohne auf das Gerät zu warten, und wurde angehalten</translation>
    </message>
    <message>
        <source>The device did not answer &quot;%1&quot; (asked twice; it was silent for %2 s each time).</source>
        <extracomment>%1 is the device command sent, %2 a number of seconds.</extracomment>
        <translation>Das Gerät hat auf „%1“ nicht geantwortet (zweimal gefragt; es blieb jedes Mal %2 s stumm).</translation>
    </message>
    <message>
        <source>The device did not accept the code.</source>
        <translation>Das Gerät hat den Code nicht akzeptiert.</translation>
    </message>
    <message>
        <source>%1 is read only: no command of the tool sets it.</source>
        <extracomment>%1 is a settings field&apos;s name (VERSION).</extracomment>
        <translation>%1 ist nur lesbar: kein Befehl des Programms setzt es.</translation>
    </message>
    <message>
        <source>GPRSAPN is given as the device stores it: &quot;APN&quot;,&quot;USER&quot;,&quot;PASSWORD&quot;.</source>
        <extracomment>The form stays as it is; APN, USER and PASSWORD stand for the three parts.</extracomment>
        <translation>GPRSAPN wird so angegeben, wie das Gerät es speichert: &quot;APN&quot;,&quot;BENUTZER&quot;,&quot;PASSWORT&quot;.</translation>
    </message>
    <message>
        <source>refused: %1</source>
        <extracomment>%1 is the device&apos;s answer as it sent it.</extracomment>
        <translation>abgelehnt: %1</translation>
    </message>
    <message>
        <source>%1 holds %2</source>
        <extracomment>%1 is a field, %2 the value the device holds now.</extracomment>
        <translation>%1 enthält %2</translation>
    </message>
    <message>
        <source>kept different: %1</source>
        <extracomment>%1 lists the fields and what they hold (&quot;NAME holds &quot;Tank&quot;&quot;).</extracomment>
        <translation>anders behalten: %1</translation>
    </message>
</context>
<context>
    <name>SerialLink</name>
    <message>
        <source>This path is not a serial device.</source>
        <translation>Dieser Pfad ist kein serielles Gerät.</translation>
    </message>
    <message>
        <source>There is no such device. Check the cable and the path.</source>
        <translation>Dieses Gerät gibt es nicht. Prüfen Sie das Kabel und den Pfad.</translation>
    </message>
    <message>
        <source>You have no permission to use it: it belongs to the group &quot;%1&quot;. Add your user to that group (sudo usermod -aG %1 $USER), then log out and in again for the membership to take effect.</source>
        <extracomment>%1 is the name of the device&apos;s group. Keep the command in brackets as it is.</extracomment>
        <translation>Sie haben keine Berechtigung, es zu verwenden: Es gehört der Gruppe „%1“. Fügen Sie Ihren Benutzer dieser Gruppe hinzu (sudo usermod -aG %1 $USER), melden Sie sich dann ab und wieder an, damit die Mitgliedschaft wirksam wird.</translation>
    </message>
    <message>
        <source>The port is busy or locked by another program.</source>
        <translation>Der Port ist belegt oder von einem anderen Programm gesperrt.</translation>
    </message>
    <message>
        <source>Could not open device %1</source>
        <extracomment>%1 is the device&apos;s path; its second line says why.</extracomment>
        <translation>Gerät %1 konnte nicht geöffnet werden</translation>
    </message>
    <message>
        <source>The device hung up.</source>
        <translation>Das Gerät hat die Verbindung beendet.</translation>
    </message>
    <message>
        <source>The device was removed or stopped answering.</source>
        <translation>Das Gerät wurde entfernt oder antwortet nicht mehr.</translation>
    </message>
    <message>
        <source>The device is gone.</source>
        <translation>Das Gerät ist nicht mehr vorhanden.</translation>
    </message>
</context>
<context>
    <name>Transcript</name>
    <message>
        <source>Connected to %1</source>
        <extracomment>A marker line in the console log; %1 is the serial port.</extracomment>
        <translation>Verbunden mit %1</translation>
    </message>
    <message>
        <source>Disconnected from %1</source>
        <extracomment>A marker line in the console log; %1 is the serial port.</extracomment>
        <translation>Getrennt von %1</translation>
    </message>
    <message>
        <source>Connection to %1 lost: %2</source>
        <extracomment>A marker line in the console log; %1 is the serial port, %2 the reason.</extracomment>
        <translation>Verbindung zu %1 verloren: %2</translation>
    </message>
    <message>
        <source>Reconnected automatically to %1</source>
        <extracomment>A marker line in the console log, when the device came back after it was lost and the tool opened it again by itself; %1 is the serial port.</extracomment>
        <translation>Automatisch wieder verbunden mit %1</translation>
    </message>
</context>
<context>
    <name>TrendSeries</name>
    <message>
        <source>Vin</source>
        <extracomment>Names of the readings, as the readout grid of the Control Panel page labels them.</extracomment>
        <translation>Vin</translation>
    </message>
    <message>
        <source>PT100</source>
        <translation>PT100</translation>
    </message>
    <message>
        <source>INP1A</source>
        <translation>INP1A</translation>
    </message>
    <message>
        <source>INP2A</source>
        <translation>INP2A</translation>
    </message>
    <message>
        <source>INP3A</source>
        <translation>INP3A</translation>
    </message>
    <message>
        <source>DS1</source>
        <translation>DS1</translation>
    </message>
    <message>
        <source>DS2</source>
        <translation>DS2</translation>
    </message>
    <message>
        <source>DS3</source>
        <translation>DS3</translation>
    </message>
    <message>
        <source>DS4</source>
        <translation>DS4</translation>
    </message>
    <message>
        <source>DS5</source>
        <translation>DS5</translation>
    </message>
    <message>
        <source>DS6</source>
        <translation>DS6</translation>
    </message>
    <message>
        <source>DS7</source>
        <translation>DS7</translation>
    </message>
    <message>
        <source>DS8</source>
        <translation>DS8</translation>
    </message>
    <message>
        <source>INP1D</source>
        <translation>INP1D</translation>
    </message>
    <message>
        <source>INP2D</source>
        <translation>INP2D</translation>
    </message>
    <message>
        <source>INP3D</source>
        <translation>INP3D</translation>
    </message>
    <message>
        <source>INP4D</source>
        <translation>INP4D</translation>
    </message>
    <message>
        <source>OUT0</source>
        <translation>OUT0</translation>
    </message>
    <message>
        <source>OUT1</source>
        <translation>OUT1</translation>
    </message>
    <message>
        <source>OUT2</source>
        <translation>OUT2</translation>
    </message>
    <message>
        <source>OUT3</source>
        <translation>OUT3</translation>
    </message>
    <message>
        <source>OUT4</source>
        <translation>OUT4</translation>
    </message>
    <message>
        <source>DHT t</source>
        <extracomment>The temperature of the DHT sensor.</extracomment>
        <translation>DHT Temp.</translation>
    </message>
    <message>
        <source>DHT h</source>
        <extracomment>The humidity of the DHT sensor.</extracomment>
        <translation>DHT Feuchte</translation>
    </message>
</context>
<context>
    <name>TrendWindow</name>
    <message>
        <source>gap</source>
        <extracomment>In place of a value: the device reported none for this sample.</extracomment>
        <translation>Lücke</translation>
    </message>
    <message>
        <source>Trends</source>
        <translation>Trends</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>Live</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>Save PNG…</source>
        <translation>PNG speichern…</translation>
    </message>
    <message>
        <source>Record to CSV…</source>
        <translation>In CSV aufzeichnen…</translation>
    </message>
    <message>
        <source>Not recording</source>
        <translation>Keine Aufzeichnung</translation>
    </message>
    <message>
        <source>Trends — %1</source>
        <extracomment>The window&apos;s title with the device&apos;s name.</extracomment>
        <translation>Trends — %1</translation>
    </message>
    <message>
        <source>V</source>
        <extracomment>The unit of voltages: volts.</extracomment>
        <translation>V</translation>
    </message>
    <message>
        <source>%RH</source>
        <extracomment>The unit of humidity: percent relative humidity.</extracomment>
        <translation>% rF</translation>
    </message>
    <message>
        <source>state</source>
        <extracomment>The axis of logic inputs and outputs: 0 off, 1 on.</extracomment>
        <translation>Zustand</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <extracomment>The span of time of a saved chart: two times.</extracomment>
        <translation>%1 bis %2</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>A series in the title of a saved chart: its name and its unit (&quot;Vin (V)&quot;).</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <extracomment>The first line of the title of a saved chart: the device&apos;s name and the span of time.</extracomment>
        <translation>%1 — %2</translation>
    </message>
    <message>
        <source>No series shown</source>
        <translation>Keine Datenreihe angezeigt</translation>
    </message>
    <message>
        <source>, </source>
        <extracomment>Between the series listed in the title of a saved chart.</extracomment>
        <translation>, </translation>
    </message>
    <message>
        <source>Save chart as PNG</source>
        <translation>Diagramm als PNG speichern</translation>
    </message>
    <message>
        <source>PNG images (*.png)</source>
        <translation>PNG-Bilder (*.png)</translation>
    </message>
    <message>
        <source>Could not save the chart to %1.</source>
        <translation>Das Diagramm konnte nicht in %1 gespeichert werden.</translation>
    </message>
    <message>
        <source>Record readings to CSV</source>
        <translation>Messwerte in CSV aufzeichnen</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-Dateien (*.csv)</translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation>Aufzeichnung beenden</translation>
    </message>
    <message>
        <source>Recording to %1: %2 lines</source>
        <extracomment>%1 is the file&apos;s path, %2 the number of lines written.</extracomment>
        <translation>Aufzeichnung in %1: %2 Zeilen</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>A value and its unit (&quot;12.05 V&quot;).</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>°C</source>
        <extracomment>The unit of temperatures: degrees Celsius.</extracomment>
        <translation>°C</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A series&apos; value under the mouse pointer: its name and its value (&quot;Vin: 12.05 V&quot;).</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Could not save the chart to %1: %2</source>
        <extracomment>%1 is the file&apos;s path, %2 the reason.</extracomment>
        <translation>Das Diagramm konnte nicht in %1 gespeichert werden: %2</translation>
    </message>
    <message>
        <source>Recording stopped: the readings come from another device</source>
        <extracomment>The readings came from another device, so recording them to the same file stopped.</extracomment>
        <translation>Aufzeichnung beendet: die Messwerte kommen von einem anderen Gerät</translation>
    </message>
    <message>
        <source>&amp;Full detail for:</source>
        <extracomment>How long samples are kept as they came; older ones are thinned. The box holds spans.</extracomment>
        <translation>Volle &amp;Auflösung für:</translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation>1 Stunde</translation>
    </message>
    <message>
        <source>1 day</source>
        <translation>1 Tag</translation>
    </message>
    <message>
        <source>7 days</source>
        <translation>7 Tage</translation>
    </message>
    <message>
        <source>30 days</source>
        <translation>30 Tage</translation>
    </message>
    <message>
        <source>%1 min</source>
        <extracomment>A span of full detail that the box does not offer, in minutes.</extracomment>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>Every sample in full detail</source>
        <translation>Jeder Messwert in voller Auflösung</translation>
    </message>
    <message>
        <source>Older than %1: the lowest and highest value of each minute</source>
        <extracomment>What older samples were thinned to; %1 is the span kept in full detail (&quot;7 days&quot;).</extracomment>
        <translation>Älter als %1: der niedrigste und der höchste Wert jeder Minute</translation>
    </message>
    <message>
        <source>Before %1: the lowest and highest value of each minute</source>
        <extracomment>What older samples were thinned to; %1 is the time of the first sample in full detail.</extracomment>
        <translation>Vor %1: der niedrigste und der höchste Wert jeder Minute</translation>
    </message>
</context>
</TS>
