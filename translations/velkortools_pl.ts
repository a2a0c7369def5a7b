<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About</source>
        <translation>O programie</translation>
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
autorzy: The Qt Company i współtwórcy Qt Project
Licencja: GNU LGPL

Zbudowano kompilatorem GNU C++ i narzędziem CMake
Licencja: GNU GPL (kompilator), BSD 3-Clause (CMake)

Qt Widgets, Qt GUI i Qt Core
Licencja: GNU LGPL</translation>
    </message>
    <message>
        <source>License</source>
        <translation>Licencja</translation>
    </message>
    <message>
        <source>Tool for configuring Velkor</source>
        <extracomment>Velkor is the name of the controller the program configures.</extracomment>
        <translation>Narzędzie do konfiguracji sterownika Velkor</translation>
    </message>
    <message>
        <source>Version: %1</source>
        <extracomment>%1 is the program&apos;s version number.</extracomment>
        <translation>Wersja: %1</translation>
    </message>
    <message>
        <source>Copyright (C) 2026 the VelkorTools developers</source>
        <translation>Copyright (C) 2026 twórcy VelkorTools</translation>
    </message>
    <message>
        <source>Company</source>
        <translation>Firma</translation>
    </message>
    <message>
        <source>Written by the
VelkorTools team</source>
        <translation>Program napisał
zespół VelkorTools</translation>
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
        <translation>Zamknij</translation>
    </message>
</context>
<context>
    <name>ApplyFlow</name>
    <message numerus="yes">
        <source>The last %n command(s) left this computer but got no answer before the connection was lost, and may not have reached the device.</source>
        <extracomment>Follows the count of commands sent when an apply stopped because the link was lost.</extracomment>
        <translation>
            <numerusform>Ostatnie %n polecenie opuściło ten komputer, ale nie otrzymało odpowiedzi przed utratą połączenia i mogło nie dotrzeć do urządzenia.</numerusform>
            <numerusform>Ostatnie %n polecenia opuściły ten komputer, ale nie otrzymały odpowiedzi przed utratą połączenia i mogły nie dotrzeć do urządzenia.</numerusform>
            <numerusform>Ostatnie %n poleceń opuściło ten komputer, ale nie otrzymało odpowiedzi przed utratą połączenia i mogło nie dotrzeć do urządzenia.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>AuditLog</name>
    <message>
        <source>cannot make the folder %1</source>
        <extracomment>%1 is a folder.</extracomment>
        <translation>nie można utworzyć folderu %1</translation>
    </message>
    <message>
        <source>it is a symbolic link; the audit log is written to a file of its own only</source>
        <extracomment>Why an entry is not added to the audit log at a path that is a symbolic link.</extracomment>
        <translation>jest to dowiązanie symboliczne; dziennik audytu jest zapisywany tylko do własnego pliku</translation>
    </message>
    <message>
        <source>another program kept it locked for more than %1 s</source>
        <extracomment>Why an entry is not added to the audit log; %1 is a number of seconds.</extracomment>
        <translation>inny program trzymał go zablokowanym dłużej niż %1 s</translation>
    </message>
</context>
<context>
    <name>AuditWindow</name>
    <message>
        <source>Audit Log</source>
        <translation>Dziennik audytu</translation>
    </message>
    <message>
        <source>Device or port</source>
        <extracomment>The filter of the audit log: a part of a device&apos;s name or port.</extracomment>
        <translation>Urządzenie lub port</translation>
    </message>
    <message>
        <source>&amp;Device:</source>
        <extracomment>The label of the filter; the &amp; marks its access key.</extracomment>
        <translation>&amp;Urządzenie:</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Czas</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Użytkownik</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Urządzenie</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Profil</translation>
    </message>
    <message>
        <source>Fields changed</source>
        <translation>Zmienione pola</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Wynik</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>The applies recorded in %1.</source>
        <extracomment>%1 is the audit log&apos;s path.</extracomment>
        <translation>Zastosowania zapisane w %1.</translation>
    </message>
    <message>
        <source>The audit log %1 cannot be read: %2</source>
        <extracomment>%1 is the audit log&apos;s path, %2 why it cannot be read.</extracomment>
        <translation>Nie można odczytać dziennika audytu %1: %2</translation>
    </message>
    <message>
        <source>The log is long: only its last %1 MB are shown.</source>
        <extracomment>%1 is a size in megabytes.</extracomment>
        <translation>Dziennik jest długi: pokazano tylko ostatnie %1 MB.</translation>
    </message>
    <message numerus="yes">
        <source>%n line(s) that are not entries were skipped.</source>
        <translation>
            <numerusform>Pominięto %n wiersz, który nie jest wpisem.</numerusform>
            <numerusform>Pominięto %n wiersze, które nie są wpisami.</numerusform>
            <numerusform>Pominięto %n wierszy, które nie są wpisami.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>The fields the read-back confirmed, %2 the fields that were to change.</extracomment>
        <translation>%1 z %2</translation>
    </message>
    <message>
        <source>confirmed</source>
        <extracomment>The result of an apply: every field confirmed by reading back.
----------
The result of one field: the read-back shows the value sent.</extracomment>
        <translation>potwierdzone</translation>
    </message>
    <message>
        <source>differs</source>
        <extracomment>The result of an apply: some field still differs after it.</extracomment>
        <translation>różni się</translation>
    </message>
    <message>
        <source>failed %1</source>
        <extracomment>The result of an apply that stopped; %1 says why (may be empty).</extracomment>
        <translation>nieudane %1</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n entry(ies) shown.</source>
        <extracomment>%1 is the number of entries shown, %n all entries read.</extracomment>
        <translation>
            <numerusform>Pokazano %1 z %n wpisu.</numerusform>
            <numerusform>Pokazano %1 z %n wpisów.</numerusform>
            <numerusform>Pokazano %1 z %n wpisów.</numerusform>
        </translation>
    </message>
    <message>
        <source>commissioned: %1 passed, %2 failed, %3 skipped</source>
        <extracomment>The result of a commissioning test, as its report&apos;s summary line says it.</extracomment>
        <translation>uruchomiono: %1 zaliczonych, %2 niezaliczonych, %3 pominiętych</translation>
    </message>
    <message>
        <source>Field</source>
        <extracomment>Columns of the fields of one apply: the value before it, the value sent, the value the device reported when read back, and whether that is the one sent.</extracomment>
        <translation>Pole</translation>
    </message>
    <message>
        <source>Before</source>
        <translation>Przedtem</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>Wysłano</translation>
    </message>
    <message>
        <source>Read back</source>
        <translation>Odczytano ponownie</translation>
    </message>
    <message>
        <source>Fields of the selected apply</source>
        <extracomment>Accessible name of the table of the selected apply&apos;s fields.</extracomment>
        <translation>Pola wybranego zastosowania</translation>
    </message>
    <message>
        <source>%1, changed</source>
        <translation>%1, zmieniony</translation>
    </message>
    <message>
        <source>%1, the same as before</source>
        <extracomment>A secret sent in an apply was the value the device held already.</extracomment>
        <translation>%1, taki sam jak przedtem</translation>
    </message>
    <message>
        <source>not read back</source>
        <extracomment>The result of one field: the device was not read again after the apply.</extracomment>
        <translation>nie odczytano ponownie</translation>
    </message>
    <message>
        <source>not confirmed</source>
        <extracomment>The result of one field: the read-back shows another value than the one sent.</extracomment>
        <translation>niepotwierdzone</translation>
    </message>
</context>
<context>
    <name>CommissionReport</name>
    <message>
        <source>Trends over the test</source>
        <translation>Trendy w czasie testu</translation>
    </message>
    <message>
        <source>Commissioning report: %1</source>
        <extracomment>The title of the report; %1 is the device&apos;s name.</extracomment>
        <translation>Protokół uruchomienia: %1</translation>
    </message>
    <message>
        <source>Device report: %1</source>
        <extracomment>The title of the report made without a test; %1 is the device&apos;s name.</extracomment>
        <translation>Raport urządzenia: %1</translation>
    </message>
    <message>
        <source>unnamed device</source>
        <translation>urządzenie bez nazwy</translation>
    </message>
    <message>
        <source>(empty)</source>
        <extracomment>In place of a value that is empty.</extracomment>
        <translation>(puste)</translation>
    </message>
    <message>
        <source>Site</source>
        <translation>Obiekt</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>Klient</translation>
    </message>
    <message>
        <source>Installer</source>
        <translation>Instalator</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>Data i godzina</translation>
    </message>
    <message>
        <source>Device name</source>
        <translation>Nazwa urządzenia</translation>
    </message>
    <message>
        <source>Firmware</source>
        <translation>Oprogramowanie</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>USB serial number</source>
        <translation>Numer seryjny USB</translation>
    </message>
    <message>
        <source>none</source>
        <translation>brak</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Urządzenie</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Konfiguracja</translation>
    </message>
    <message>
        <source>The device&apos;s configuration could not be read.</source>
        <translation>Nie udało się odczytać konfiguracji urządzenia.</translation>
    </message>
    <message>
        <source>Configuration SHA-256:</source>
        <extracomment>%1 is the configuration&apos;s SHA-256 (64 hex digits).</extracomment>
        <translation>SHA-256 konfiguracji:</translation>
    </message>
    <message>
        <source>Taken over the settings and the phone numbers, without the secrets and the time they were read: the same as velkortools --read-config prints and the audit log holds.</source>
        <translation>Liczony z ustawień i numerów telefonów, bez sekretów i bez czasu odczytu: ten sam, który wypisuje velkortools --read-config i który zawiera dziennik audytu.</translation>
    </message>
    <message>
        <source>Read at %1.</source>
        <extracomment>%1 is a date and time.</extracomment>
        <translation>Odczytano %1.</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Ustawienie</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wartość</translation>
    </message>
    <message>
        <source>set</source>
        <extracomment>A secret (the code, the PIN, the GPRS password) is never shown.</extracomment>
        <translation>ustawione</translation>
    </message>
    <message>
        <source>not set</source>
        <translation>nieustawione</translation>
    </message>
    <message>
        <source>not read</source>
        <extracomment>A field the device&apos;s configuration does not hold.</extracomment>
        <translation>nie odczytano</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>No test was run: this report holds the configuration and the readings only.</source>
        <translation>Nie przeprowadzono testu: ten raport zawiera tylko konfigurację i odczyty.</translation>
    </message>
    <message>
        <source>From %1 to %2.</source>
        <extracomment>%1 and %2 are dates and times.</extracomment>
        <translation>Od %1 do %2.</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Krok</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Wynik</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Czas</translation>
    </message>
    <message>
        <source>Values</source>
        <translation>Wartości</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Uwagi</translation>
    </message>
    <message>
        <source>Readings</source>
        <translation>Odczyty</translation>
    </message>
    <message>
        <source>The readings could not be read.</source>
        <translation>Nie udało się odczytać odczytów.</translation>
    </message>
    <message>
        <source>Signatures</source>
        <translation>Podpisy</translation>
    </message>
    <message>
        <source>Date and signature</source>
        <translation>Data i podpis</translation>
    </message>
</context>
<context>
    <name>CommissionWindow</name>
    <message>
        <source>Commission Device</source>
        <translation>Uruchomienie urządzenia</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Raport</translation>
    </message>
    <message>
        <source>&amp;Site:</source>
        <translation>&amp;Obiekt:</translation>
    </message>
    <message>
        <source>C&amp;ustomer:</source>
        <translation>&amp;Klient:</translation>
    </message>
    <message>
        <source>&amp;Installer:</source>
        <translation>&amp;Instalator:</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Krok</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Wynik</translation>
    </message>
    <message>
        <source>Values</source>
        <translation>Wartości</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Czas</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Uwagi</translation>
    </message>
    <message>
        <source>The installer&apos;s note on this step: double-click or type to write.</source>
        <translation>Uwagi instalatora do tego kroku: kliknij dwukrotnie lub zacznij pisać.</translation>
    </message>
    <message>
        <source>Reading</source>
        <translation>Odczyt</translation>
    </message>
    <message>
        <source>Fitted</source>
        <translation>Zamontowany</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Min.</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Maks.</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Jednostka</translation>
    </message>
    <message>
        <source>DHT temperature</source>
        <translation>Temperatura DHT</translation>
    </message>
    <message>
        <source>DHT humidity</source>
        <translation>Wilgotność DHT</translation>
    </message>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message>
        <source>Ranges</source>
        <translation>Zakresy</translation>
    </message>
    <message>
        <source>&amp;Time to change each input:</source>
        <translation>&amp;Czas na zmianę każdego wejścia:</translation>
    </message>
    <message>
        <source>Press Start Test to test the connected device step by step.</source>
        <translation>Naciśnij „Rozpocznij test”, aby sprawdzić podłączone urządzenie krok po kroku.</translation>
    </message>
    <message>
        <source>&amp;Not Wired</source>
        <translation>&amp;Niepodłączone</translation>
    </message>
    <message>
        <source>&amp;More Time</source>
        <translation>&amp;Więcej czasu</translation>
    </message>
    <message>
        <source>S&amp;kip Step</source>
        <translation>&amp;Pomiń krok</translation>
    </message>
    <message>
        <source>S&amp;tart Test</source>
        <translation>&amp;Rozpocznij test</translation>
    </message>
    <message>
        <source>St&amp;op</source>
        <translation>&amp;Zatrzymaj</translation>
    </message>
    <message>
        <source>Save &amp;Report…</source>
        <translation>Zapisz ra&amp;port…</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>Za&amp;mknij</translation>
    </message>
    <message>
        <source>The range of %1 must be two numbers, the first not above the second.</source>
        <extracomment>%1 is the reading (&quot;PT1000&quot;).</extracomment>
        <translation>Zakres %1 musi składać się z dwóch liczb, pierwsza nie większa niż druga.</translation>
    </message>
    <message>
        <source>A profile is open for editing. Close it (File &gt; Close Profile) to test the device itself.</source>
        <translation>Otwarty jest profil do edycji. Zamknij go (Plik &gt; Zamknij profil), aby przetestować samo urządzenie.</translation>
    </message>
    <message>
        <source>&amp;Passed</source>
        <translation>&amp;Zaliczony</translation>
    </message>
    <message>
        <source>&amp;Failed</source>
        <translation>&amp;Niezaliczony</translation>
    </message>
    <message>
        <source>&amp;Load Switched</source>
        <translation>&amp;Obciążenie przełączyło</translation>
    </message>
    <message>
        <source>&amp;Did Not Switch</source>
        <translation>&amp;Nie przełączyło</translation>
    </message>
    <message>
        <source>Save Commissioning Report</source>
        <translation>Zapisz protokół uruchomienia</translation>
    </message>
    <message>
        <source>PDF documents (*.pdf)</source>
        <translation>Dokumenty PDF (*.pdf)</translation>
    </message>
    <message>
        <source>HTML pages (*.html *.htm)</source>
        <translation>Strony HTML (*.html *.htm)</translation>
    </message>
    <message>
        <source>Could not save the report to %1: %2</source>
        <extracomment>%1 is the file&apos;s path, %2 the reason.</extracomment>
        <translation>Nie udało się zapisać raportu do %1: %2</translation>
    </message>
    <message>
        <source>Report saved to %1 (%2 kB, SHA-256 %3).</source>
        <extracomment>%1 is the file&apos;s path, %2 its size in kilobytes, %3 its SHA-256.</extracomment>
        <translation>Raport zapisano do %1 (%2 kB, SHA-256 %3).</translation>
    </message>
    <message>
        <source>The commissioning could not be added to the audit log %1: %2</source>
        <extracomment>%1 is the audit log&apos;s path, %2 the reason.</extracomment>
        <translation>Nie udało się dodać uruchomienia do dziennika audytu %1: %2</translation>
    </message>
    <message>
        <source>The test is running. Stop it and close the window? Outputs switched by the test are set back.</source>
        <translation>Test trwa. Zatrzymać go i zamknąć okno? Wyjścia przełączone przez test zostaną przywrócone.</translation>
    </message>
    <message>
        <source>Supply voltage (VIN)</source>
        <translation>Napięcie zasilania (VIN)</translation>
    </message>
</context>
<context>
    <name>Commissioning</name>
    <message>
        <source>The link to the device was lost: %1</source>
        <extracomment>%1 is why the link was lost.</extracomment>
        <translation>Utracono połączenie z urządzeniem: %1</translation>
    </message>
    <message>
        <source>The link to the device was closed.</source>
        <translation>Połączenie z urządzeniem zostało zamknięte.</translation>
    </message>
    <message>
        <source>Identity</source>
        <extracomment>A step of the commissioning test: the device&apos;s name, firmware and port.</extracomment>
        <translation>Tożsamość</translation>
    </message>
    <message>
        <source>Supply voltage (VIN)</source>
        <extracomment>A step of the commissioning test: the supply voltage VIN.</extracomment>
        <translation>Napięcie zasilania (VIN)</translation>
    </message>
    <message>
        <source>Output %1</source>
        <extracomment>A step of the commissioning test; %1 is the output (&quot;OUT2&quot;).</extracomment>
        <translation>Wyjście %1</translation>
    </message>
    <message>
        <source>Logic input %1</source>
        <extracomment>A step of the commissioning test; %1 is the logic input (&quot;INP2D&quot;).</extracomment>
        <translation>Wejście logiczne %1</translation>
    </message>
    <message>
        <source>Pulse counter on INP4D</source>
        <translation>Licznik impulsów na INP4D</translation>
    </message>
    <message>
        <source>Analog inputs INP1A to INP3A</source>
        <translation>Wejścia analogowe INP1A do INP3A</translation>
    </message>
    <message>
        <source>PT1000 sensor</source>
        <translation>Czujnik PT1000</translation>
    </message>
    <message>
        <source>DHT sensor</source>
        <translation>Czujnik DHT</translation>
    </message>
    <message>
        <source>DS18B20 sensors</source>
        <translation>Czujniki DS18B20</translation>
    </message>
    <message>
        <source>GSM signal</source>
        <translation>Sygnał GSM</translation>
    </message>
    <message>
        <source>Checked by hand</source>
        <extracomment>A step of the commissioning test: what the installer checked by hand.</extracomment>
        <translation>Sprawdzone ręcznie</translation>
    </message>
    <message>
        <source>not run</source>
        <extracomment>The result of a step of the commissioning test that has not run.</extracomment>
        <translation>nie wykonano</translation>
    </message>
    <message>
        <source>running</source>
        <translation>w toku</translation>
    </message>
    <message>
        <source>passed</source>
        <translation>zaliczony</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>niezaliczony</translation>
    </message>
    <message>
        <source>skipped</source>
        <translation>pominięty</translation>
    </message>
    <message>
        <source>%1 passed, %2 failed, %3 skipped</source>
        <extracomment>The summary line of a commissioning test.</extracomment>
        <translation>%1 zaliczonych, %2 niezaliczonych, %3 pominiętych</translation>
    </message>
    <message>
        <source>The device is not connected.</source>
        <translation>Urządzenie nie jest podłączone.</translation>
    </message>
    <message>
        <source>Reading the device&apos;s settings and phone numbers…</source>
        <translation>Odczyt ustawień i numerów telefonów urządzenia…</translation>
    </message>
    <message>
        <source>The settings were not read.</source>
        <translation>Ustawienia nie zostały odczytane.</translation>
    </message>
    <message>
        <source>Pulse counting is off (INP4CON).</source>
        <extracomment>INP4CON is the device&apos;s setting and stays as it is.</extracomment>
        <translation>Zliczanie impulsów jest wyłączone (INP4CON).</translation>
    </message>
    <message>
        <source>INP4D was not changed, so no pulse was given.</source>
        <translation>INP4D nie został zmieniony, więc nie było impulsu.</translation>
    </message>
    <message>
        <source>Reading the pulse counter…</source>
        <translation>Odczyt licznika impulsów…</translation>
    </message>
    <message>
        <source>Asking the device for the GSM signal…</source>
        <translation>Pytanie urządzenia o sygnał GSM…</translation>
    </message>
    <message>
        <source>Check by hand what the tool cannot: an SMS received on the phone, a call answered. Write what you checked in the step&apos;s note, then say whether it passed.</source>
        <translation>Sprawdź ręcznie to, czego program nie może: SMS odebrany na telefonie, odebrane połączenie. Wpisz, co sprawdzono, w uwagach kroku, a potem wskaż, czy krok został zaliczony.</translation>
    </message>
    <message>
        <source>Reading the device&apos;s inputs and outputs…</source>
        <translation>Odczyt wejść i wyjść urządzenia…</translation>
    </message>
    <message>
        <source>Not run: %1</source>
        <extracomment>A step the test did not reach; %1 says why.</extracomment>
        <translation>Nie wykonano: %1</translation>
    </message>
    <message>
        <source>Stopped by the installer.</source>
        <translation>Zatrzymane przez instalatora.</translation>
    </message>
    <message>
        <source>the test was stopped.</source>
        <translation>test został zatrzymany.</translation>
    </message>
    <message>
        <source>%1 may be left %2.</source>
        <extracomment>Added to why a step failed; %1 is the output, %2 &quot;on&quot; or &quot;off&quot;.</extracomment>
        <translation>%1 może pozostać %2.</translation>
    </message>
    <message>
        <source>off</source>
        <translation>wyłączone</translation>
    </message>
    <message>
        <source>on</source>
        <translation>włączone</translation>
    </message>
    <message>
        <source>the link to the device was lost.</source>
        <translation>utracono połączenie z urządzeniem.</translation>
    </message>
    <message>
        <source>The command %1 could not be sent.</source>
        <extracomment>%1 is the command.</extracomment>
        <translation>Nie udało się wysłać polecenia %1.</translation>
    </message>
    <message>
        <source>a command could not be sent.</source>
        <translation>nie udało się wysłać polecenia.</translation>
    </message>
    <message>
        <source>The device sent no whole settings block within %1 s.</source>
        <extracomment>%1 is a number of seconds.</extracomment>
        <translation>Urządzenie nie wysłało pełnego bloku ustawień w ciągu %1 s.</translation>
    </message>
    <message>
        <source>The device sent no number list within %1 s.</source>
        <translation>Urządzenie nie wysłało listy numerów w ciągu %1 s.</translation>
    </message>
    <message>
        <source>The device sent no readings within %1 s.</source>
        <translation>Urządzenie nie wysłało odczytów w ciągu %1 s.</translation>
    </message>
    <message>
        <source>The device did not answer %1 within %2 s.</source>
        <extracomment>%1 is the command, %2 a number of seconds.</extracomment>
        <translation>Urządzenie nie odpowiedziało na %1 w ciągu %2 s.</translation>
    </message>
    <message>
        <source>The device answered: %1</source>
        <extracomment>%1 is the device&apos;s error line.</extracomment>
        <translation>Urządzenie odpowiedziało: %1</translation>
    </message>
    <message>
        <source>The device&apos;s answer holds no count: %1</source>
        <extracomment>%1 is the device&apos;s answer.</extracomment>
        <translation>Odpowiedź urządzenia nie zawiera stanu licznika: %1</translation>
    </message>
    <message>
        <source>%1 did not change within %2 s (it stayed %3).</source>
        <extracomment>%1 is the input, %2 a number of seconds, %3 its state (0 or 1).</extracomment>
        <translation>%1 nie zmieniło się w ciągu %2 s (pozostało %3).</translation>
    </message>
    <message>
        <source>%1 changed to %2 but did not come back to %3 within %4 s.</source>
        <extracomment>%1 is the input, %2 the state it changed to, %3 its state before, %4 seconds.</extracomment>
        <translation>%1 zmieniło się na %2, ale nie wróciło do %3 w ciągu %4 s.</translation>
    </message>
    <message>
        <source>none</source>
        <translation>brak</translation>
    </message>
    <message>
        <source>name %1; firmware %2; port %3; USB serial number %4</source>
        <extracomment>The values of the identity step: %1 the device&apos;s name, %2 its firmware, %3 the port, %4 its USB serial number.</extracomment>
        <translation>nazwa %1; oprogramowanie %2; port %3; numer seryjny USB %4</translation>
    </message>
    <message>
        <source>The device reports no firmware version.</source>
        <translation>Urządzenie nie podaje wersji oprogramowania.</translation>
    </message>
    <message>
        <source>The readings hold no output states.</source>
        <translation>Odczyty nie zawierają stanów wyjść.</translation>
    </message>
    <message>
        <source>Switching %1 %2…</source>
        <extracomment>%1 is the output, %2 &quot;on&quot; or &quot;off&quot;.</extracomment>
        <translation>Przełączanie %1: %2…</translation>
    </message>
    <message>
        <source>%1 is %2 now, as the readings show. Did its load switch %2?</source>
        <extracomment>%1 is the output, %2 &quot;on&quot; or &quot;off&quot;.</extracomment>
        <translation>%1 jest teraz %2, jak pokazują odczyty. Czy jego obciążenie przełączyło się na %2?</translation>
    </message>
    <message>
        <source>The readings still show %1 %2 after %3.</source>
        <extracomment>%1 is the output, %2 its state, %3 the command sent.</extracomment>
        <translation>Po %3 odczyty wciąż pokazują %1: %2.</translation>
    </message>
    <message>
        <source>Switching %1 back %2…</source>
        <translation>Przywracanie %1: %2…</translation>
    </message>
    <message>
        <source>found %1, switched %2, back %3</source>
        <extracomment>The values of an output step: its states, as the readings showed them.</extracomment>
        <translation>zastano %1, przełączono %2, przywrócono %3</translation>
    </message>
    <message>
        <source>%1 did not switch back %2.</source>
        <extracomment>%1 is the output, %2 the state it was found in.</extracomment>
        <translation>%1 nie wróciło do stanu %2.</translation>
    </message>
    <message>
        <source>%1 reads “%2”, not 0 or 1.</source>
        <extracomment>%1 is the input, %2 what the readings hold for it.</extracomment>
        <translation>%1 pokazuje „%2”, a nie 0 lub 1.</translation>
    </message>
    <message>
        <source>Change %1: it reads %2 now. Make it %3, then %2 again.</source>
        <extracomment>%1 is the input, %2 its state now (0 or 1), %3 the other state.</extracomment>
        <translation>Zmień %1: teraz pokazuje %2. Ustaw %3, a potem znów %2.</translation>
    </message>
    <message>
        <source>%1 reads %2 now. Make it %3 again.</source>
        <extracomment>%1 is the input, %2 its state now, %3 the state it is to come back to.</extracomment>
        <translation>%1 pokazuje teraz %2. Ustaw znów %3.</translation>
    </message>
    <message>
        <source>%1 → %2 → %1</source>
        <extracomment>The values of an input step: the states it went through (&quot;1 -&gt; 0 -&gt; 1&quot;).</extracomment>
        <translation>%1 → %2 → %1</translation>
    </message>
    <message>
        <source>%1 = %2, %3 s left</source>
        <extracomment>The live state of the input watched: %1 the input, %2 its state, %3 seconds left.</extracomment>
        <translation>%1 = %2, pozostało %3 s</translation>
    </message>
    <message>
        <source>%1 → %2</source>
        <extracomment>The values of the pulse counter step: the count before and after INP4D was changed.</extracomment>
        <translation>%1 → %2</translation>
    </message>
    <message>
        <source>The counter did not count while INP4D changed.</source>
        <translation>Licznik nie liczył podczas zmian INP4D.</translation>
    </message>
    <message>
        <source>temperature</source>
        <translation>temperatura</translation>
    </message>
    <message>
        <source>humidity</source>
        <translation>wilgotność</translation>
    </message>
    <message>
        <source>%1 %2 %3</source>
        <extracomment>A sensor&apos;s value in a step&apos;s values: %1 the sensor, %2 the value, %3 its unit.</extracomment>
        <translation>%1 %2 %3</translation>
    </message>
    <message>
        <source>%1 reads “%2”: not connected</source>
        <extracomment>%1 is the sensor, %2 what the readings hold for it (&quot;n/c&quot;).</extracomment>
        <translation>%1 pokazuje „%2”: niepodłączony</translation>
    </message>
    <message>
        <source>%1 %2 %5 is outside %3 to %4 %5</source>
        <extracomment>%1 is the sensor, %2 its value, %3 and %4 the range, %5 the unit.</extracomment>
        <translation>%1 %2 %5 jest poza zakresem od %3 do %4 %5</translation>
    </message>
    <message>
        <source>not fitted: %1</source>
        <extracomment>The sensors of a step the installer said are not fitted; %1 lists them.</extracomment>
        <translation>niezamontowane: %1</translation>
    </message>
    <message>
        <source>No sensor of this step is fitted.</source>
        <translation>Żaden czujnik tego kroku nie jest zamontowany.</translation>
    </message>
    <message>
        <source>The installer found a fault.</source>
        <translation>Instalator stwierdził usterkę.</translation>
    </message>
    <message>
        <source>The installer saw the load not switch.</source>
        <translation>Instalator stwierdził, że obciążenie się nie przełączyło.</translation>
    </message>
    <message>
        <source>Not wired.</source>
        <translation>Niepodłączone.</translation>
    </message>
    <message>
        <source>Skipped by the installer.</source>
        <translation>Pominięte przez instalatora.</translation>
    </message>
</context>
<context>
    <name>CompareWindow</name>
    <message>
        <source>read only</source>
        <extracomment>The state of a field the device has but no command sets.
----------
In the Command column: no command sets this field.</extracomment>
        <translation>tylko do odczytu</translation>
    </message>
    <message>
        <source>differs</source>
        <extracomment>The state of a field: its two values are not the same.</extracomment>
        <translation>różne</translation>
    </message>
    <message>
        <source>same</source>
        <extracomment>The state of a field: its two values are the same.</extracomment>
        <translation>zgodne</translation>
    </message>
    <message>
        <source>Compare Configuration</source>
        <translation>Porównanie konfiguracji</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>Pole</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Stan</translation>
    </message>
    <message>
        <source>Command</source>
        <translation>Polecenie</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Wynik</translation>
    </message>
    <message>
        <source>Only fields that differ</source>
        <translation>Tylko różniące się pola</translation>
    </message>
    <message>
        <source>Tick All</source>
        <translation>Zaznacz wszystkie</translation>
    </message>
    <message>
        <source>Tick None</source>
        <translation>Odznacz wszystkie</translation>
    </message>
    <message>
        <source>Apply Ticked…</source>
        <translation>Zastosuj zaznaczone…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message numerus="yes">
        <source>%n settable field(s) differ.</source>
        <translation>
            <numerusform>Różni się %n pole, które można ustawić.</numerusform>
            <numerusform>Różnią się %n pola, które można ustawić.</numerusform>
            <numerusform>Różni się %n pól, które można ustawić.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n settable field(s) differ; %1 ticked to apply.</source>
        <extracomment>%1 is how many of the differing fields are ticked.</extracomment>
        <translation>
            <numerusform>Różni się %n pole, które można ustawić; zaznaczone do zastosowania: %1.</numerusform>
            <numerusform>Różnią się %n pola, które można ustawić; zaznaczone do zastosowania: %1.</numerusform>
            <numerusform>Różni się %n pól, które można ustawić; zaznaczone do zastosowania: %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>applied and confirmed</source>
        <extracomment>The result of one field: the read-back shows the new value.</extracomment>
        <translation>zastosowano i potwierdzono</translation>
    </message>
    <message>
        <source>still different: device %1</source>
        <extracomment>The result of one field; %1 is the value the device reported back.</extracomment>
        <translation>nadal różne: urządzenie %1</translation>
    </message>
    <message>
        <source>Sent %1 of %2 command(s). Read back: %3 of %4 field(s) applied and confirmed.</source>
        <extracomment>%1 commands sent of %2 planned; %3 fields confirmed of %4 checked.</extracomment>
        <translation>Wysłano polecenia: %1 z %2. Odczyt kontrolny: zastosowano i potwierdzono pola: %3 z %4.</translation>
    </message>
    <message>
        <source>Sent %1 of %2 command(s). Read back: %3 of %4 field(s) applied and confirmed, %5 still different.</source>
        <extracomment>%1 commands sent of %2 planned; %3 fields confirmed of %4 checked, %5 not.</extracomment>
        <translation>Wysłano polecenia: %1 z %2. Odczyt kontrolny: zastosowano i potwierdzono pola: %3 z %4, nadal różne: %5.</translation>
    </message>
    <message>
        <source>Stopped: %1 Sent %2 of %3 command(s); nothing is confirmed.</source>
        <extracomment>%1 is why the apply stopped (a whole sentence); %2 commands sent of %3 planned.</extracomment>
        <translation>Zatrzymano: %1 Wysłano polecenia: %2 z %3; niczego nie potwierdzono.</translation>
    </message>
    <message>
        <source>The device answered: %1</source>
        <extracomment>%1 lists the commands the device answered before the apply stopped, &quot; ; &quot; between.</extracomment>
        <translation>Urządzenie odpowiedziało: %1</translation>
    </message>
    <message>
        <source>changed on the device</source>
        <extracomment>The result of one field: the device&apos;s value is not the one the comparison before showed (it was changed meanwhile).</extracomment>
        <translation>zmienione w urządzeniu</translation>
    </message>
    <message>
        <source>Device field: %1</source>
        <extracomment>Under a field&apos;s name in its tooltip; %1 is the device&apos;s own name of it (&quot;NAME&quot;).</extracomment>
        <translation>Pole urządzenia: %1</translation>
    </message>
</context>
<context>
    <name>Compose</name>
    <message>
        <source>Choose at least one output.</source>
        <translation>Wybierz co najmniej jedno wyjście.</translation>
    </message>
    <message>
        <source>Choose the response to a call.</source>
        <translation>Wybierz reakcję na połączenie.</translation>
    </message>
    <message>
        <source>Enter the delay on the Control Panel page.</source>
        <extracomment>&quot;Control Panel&quot; is the page of that name: use the same words as its tab.</extracomment>
        <translation>Wprowadź opóźnienie na stronie Panel sterowania.</translation>
    </message>
</context>
<context>
    <name>ConnectionGuard</name>
    <message>
        <source>Velkor is not connected. Do you want to establish a connection?</source>
        <translation>Velkor nie jest połączony. Nawiązać połączenie?</translation>
    </message>
    <message>
        <source>The device is not reading: %1 bytes are still waiting to be sent to it. This command (%2 bytes) was not sent; try again once the device has taken what is waiting.</source>
        <extracomment>%1 is the number of bytes still queued for the device, %2 the size of the refused command.</extracomment>
        <translation>Urządzenie nie odbiera danych: %1 B wciąż czeka na wysłanie. Tego polecenia (%2 B) nie wysłano; spróbuj ponownie, gdy urządzenie odbierze oczekujące dane.</translation>
    </message>
    <message>
        <source>The value must be a single line.</source>
        <translation>Wartość musi mieścić się w jednym wierszu.</translation>
    </message>
    <message>
        <source>This command changes nothing a profile holds: it can be sent only while connected to a device. The profile was not changed.</source>
        <translation>To polecenie nie zmienia niczego, co zawiera profil: można je wysłać tylko przy połączeniu z urządzeniem. Profil nie został zmieniony.</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Brak połączenia</translation>
    </message>
</context>
<context>
    <name>ConsolePage</name>
    <message>
        <source>Reset to default</source>
        <translation>Przywróć domyślne</translation>
    </message>
    <message>
        <source>Are you sure you want to reset the device to factory settings?</source>
        <translation>Czy na pewno przywrócić ustawienia fabryczne urządzenia?</translation>
    </message>
</context>
<context>
    <name>ControlPanelPage</name>
    <message>
        <source>The device&apos;s command for this is not known, so the tool cannot send it. What the device holds is shown beside.</source>
        <translation>Polecenie urządzenia dla tej funkcji nie jest znane, więc program nie może go wysłać. Obok widać, co urządzenie przechowuje.</translation>
    </message>
    <message>
        <source>Readings</source>
        <translation>Odczyty</translation>
    </message>
    <message>
        <source>Sensor</source>
        <extracomment>Heading of a column of the readings table: the sensors&apos; names.</extracomment>
        <translation>Czujnik</translation>
    </message>
    <message>
        <source>Value</source>
        <extracomment>Heading of a column of the readings table: the readings.</extracomment>
        <translation>Wartość</translation>
    </message>
    <message>
        <source>Delay t=</source>
        <extracomment>Label before the edit of the reboot delay, in seconds.</extracomment>
        <translation>Opóźnienie t=</translation>
    </message>
    <message>
        <source>[s]</source>
        <extracomment>Unit of the reboot delay: seconds.</extracomment>
        <translation>[s]</translation>
    </message>
    <message>
        <source>Do with delay</source>
        <extracomment>Reboots the ticked outputs after the delay.</extracomment>
        <translation>Wykonaj z opóźnieniem</translation>
    </message>
    <message>
        <source>Remember output states after reboot</source>
        <translation>Pamiętaj stany wyjść po restarcie</translation>
    </message>
    <message>
        <source>Don&apos;t remember output states after reboot</source>
        <translation>Nie pamiętaj stanów wyjść po restarcie</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Odśwież</translation>
    </message>
    <message>
        <source>Auto Refresh</source>
        <translation>Autoodświeżanie</translation>
    </message>
    <message>
        <source>Trends…</source>
        <translation>Trendy…</translation>
    </message>
    <message>
        <source>Nothing to do.</source>
        <translation>Nic do zrobienia.</translation>
    </message>
    <message>
        <source>The readings block from the device is incomplete: it has %1 of %2 fields. Only the first %1 readings were updated.</source>
        <extracomment>%1 is the number of fields received, %2 the number a whole block has.</extracomment>
        <translation>Blok odczytów z urządzenia jest niepełny: ma %1 z %2 pól. Zaktualizowano tylko odczyty od 1 do %1.</translation>
    </message>
    <message>
        <source>Pulse counting on INP4D</source>
        <extracomment>The device&apos;s setting: whether it counts pulses on INP4D.</extracomment>
        <translation>Zliczanie impulsów na INP4D</translation>
    </message>
    <message>
        <source>Output states kept after reboot</source>
        <extracomment>The device&apos;s setting: whether it keeps the outputs&apos; states over a reboot.</extracomment>
        <translation>Stany wyjść zachowane po restarcie</translation>
    </message>
    <message>
        <source>Readings last read</source>
        <extracomment>Accessible name of the line that says when the readings were read.</extracomment>
        <translation>Odczyty ostatnio odczytane</translation>
    </message>
    <message>
        <source>counting</source>
        <extracomment>The device counts pulses on INP4D.</extracomment>
        <translation>zlicza</translation>
    </message>
    <message>
        <source>not counting</source>
        <extracomment>The device does not count pulses on INP4D.</extracomment>
        <translation>nie zlicza</translation>
    </message>
    <message>
        <source>remembered</source>
        <extracomment>The device keeps its outputs&apos; states over a reboot.</extracomment>
        <translation>zapamiętywane</translation>
    </message>
    <message>
        <source>not remembered</source>
        <extracomment>The device does not keep its outputs&apos; states over a reboot.</extracomment>
        <translation>niezapamiętywane</translation>
    </message>
    <message>
        <source>Not connected: readings last read at %1.</source>
        <extracomment>%1 is the time the readings shown were read from the device, HH:MM:SS.</extracomment>
        <translation>Brak połączenia: odczyty ostatnio odczytane o %1.</translation>
    </message>
    <message>
        <source>Readings read at %1, before the link was opened again.</source>
        <extracomment>%1 is the time the readings shown were read from the device, HH:MM:SS.</extracomment>
        <translation>Odczyty z godziny %1, sprzed ponownego otwarcia połączenia.</translation>
    </message>
    <message>
        <source>Outputs – a tick switches the output at once</source>
        <extracomment>Title of the outputs&apos; check boxes: ticking one switches that output on, unticking off.</extracomment>
        <translation>Wyjścia – zaznaczenie od razu przełącza wyjście</translation>
    </message>
    <message>
        <source>Ticking an output switches it on at once, and unticking it switches it off. &quot;Do with delay&quot; then reboots the outputs that are ticked: off, and on again after the delay t.</source>
        <extracomment>&quot;Do with delay&quot; is the caption of the button below the outputs.</extracomment>
        <translation>Zaznaczenie wyjścia od razu je włącza, a odznaczenie wyłącza. &quot;Wykonaj z opóźnieniem&quot; restartuje potem zaznaczone wyjścia: wyłącza je i po opóźnieniu t włącza ponownie.</translation>
    </message>
    <message>
        <source>Reboots the ticked outputs: off, and on again after the delay t. Ticking an output has already switched it.</source>
        <translation>Restartuje zaznaczone wyjścia: wyłącza je i po opóźnieniu t włącza ponownie. Zaznaczenie wyjścia już je przełączyło.</translation>
    </message>
</context>
<context>
    <name>CsvRecorder</name>
    <message>
        <source>Could not record to %1: %2</source>
        <extracomment>%1 is the file&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>Nie można rejestrować do %1: %2</translation>
    </message>
    <message>
        <source>Recording to %1 stopped: %2. The lines written before are kept.</source>
        <extracomment>%1 is the file&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>Rejestrowanie do %1 zatrzymane: %2. Zapisane wcześniej wiersze zostały zachowane.</translation>
    </message>
    <message>
        <source>Recording to %1 stopped: the file was deleted.</source>
        <extracomment>%1 is the file&apos;s path.</extracomment>
        <translation>Rejestrowanie do %1 zatrzymane: plik został usunięty.</translation>
    </message>
</context>
<context>
    <name>DeviceSettings</name>
    <message>
        <source>The settings block from the device is incomplete: it has %1 of %2 fields. Only the first %1 settings were updated.</source>
        <extracomment>%1 is the number of fields the block has, %2 the number a whole block has.</extracomment>
        <translation>Blok ustawień z urządzenia jest niepełny: ma %1 z %2 pól. Zaktualizowano tylko ustawienia od 1 do %1.</translation>
    </message>
    <message>
        <source>The GPRS setting from the device has %1 of 3 parts (APN, user name, password); the GPRS fields, the URL and the delay were not all updated.</source>
        <translation>Ustawienie GPRS z urządzenia ma %1 z 3 części (APN, nazwa użytkownika, hasło); nie wszystkie pola GPRS, adres URL i opóźnienie zostały zaktualizowane.</translation>
    </message>
</context>
<context>
    <name>DeviceValue</name>
    <message>
        <source>What the device reported</source>
        <extracomment>Tooltip of a read-only value beside the control that changes it.</extracomment>
        <translation>Co zgłosiło urządzenie</translation>
    </message>
    <message>
        <source>(empty)</source>
        <extracomment>A setting the device reports as empty.</extracomment>
        <translation>(puste)</translation>
    </message>
    <message>
        <source>Not yet on the device</source>
        <extracomment>Note on a control the user changed: the device does not hold that value yet.</extracomment>
        <translation>Jeszcze nie w urządzeniu</translation>
    </message>
    <message>
        <source>Last read %1; not connected now</source>
        <extracomment>Note on a value read from a device that is no longer connected; %1 is a time, HH:MM:SS.</extracomment>
        <translation>Ostatnio odczytane %1; teraz brak połączenia</translation>
    </message>
    <message>
        <source>%1 on the device: %2</source>
        <extracomment>Accessible name of a read-only value: %1 names the setting (&quot;VIN threshold&quot;), %2 is its value on the device (&quot;11.5 V&quot;).</extracomment>
        <translation>%1 w urządzeniu: %2</translation>
    </message>
    <message>
        <source>%1 on the device: not read yet</source>
        <translation>%1 w urządzeniu: jeszcze nieodczytane</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>%1

Press OK to go on, or Cancel to end the program.</source>
        <extracomment>%1 is the error&apos;s own message.</extracomment>
        <translation>%1

Naciśnij OK, aby kontynuować, lub Anuluj, aby zakończyć program.</translation>
    </message>
    <message numerus="yes">
        <source>%1
(%n more times since this was shown)</source>
        <extracomment>%1 is the notice; %n counts the times it came again while shown.</extracomment>
        <translation>
            <numerusform>%1
(wystąpiło jeszcze %n raz od wyświetlenia)</numerusform>
            <numerusform>%1
(wystąpiło jeszcze %n razy od wyświetlenia)</numerusform>
            <numerusform>%1
(wystąpiło jeszcze %n razy od wyświetlenia)</numerusform>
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
        <translation>Wejścia analogowe</translation>
    </message>
    <message>
        <source>Analog input notification text</source>
        <translation>Treść powiadomienia z wejść analogowych</translation>
    </message>
    <message>
        <source>Logic inputs</source>
        <translation>Wejścia logiczne</translation>
    </message>
    <message>
        <source>Logic input notification text</source>
        <translation>Treść powiadomienia z wejść logicznych</translation>
    </message>
    <message>
        <source>Set VINset</source>
        <extracomment>VINset is the device&apos;s setting of the VIN voltage threshold.</extracomment>
        <translation>Ustaw VINset</translation>
    </message>
    <message>
        <source>Set VINhis</source>
        <extracomment>VINhis is the device&apos;s setting of the VIN threshold&apos;s hysteresis.</extracomment>
        <translation>Ustaw VINhis</translation>
    </message>
    <message>
        <source>desanalog- content of notification from analog inputs</source>
        <extracomment>&quot;desanalog&quot; is the device&apos;s command and stays as it is.</extracomment>
        <translation>desanalog- treść powiadomienia z wejść analogowych</translation>
    </message>
    <message>
        <source>Content of message if: </source>
        <extracomment>Followed by the choices &quot;rises above&quot; and &quot;falls below&quot;.</extracomment>
        <translation>Treść wiadomości, gdy: </translation>
    </message>
    <message>
        <source>rises above</source>
        <extracomment>The voltage rises above the threshold.</extracomment>
        <translation>wzrośnie powyżej</translation>
    </message>
    <message>
        <source>falls below</source>
        <extracomment>The voltage falls below the threshold.</extracomment>
        <translation>spadnie poniżej</translation>
    </message>
    <message>
        <source>desinpd – content of notification from logic inputs: </source>
        <extracomment>&quot;desinpd&quot; is the device&apos;s command and stays as it is.</extracomment>
        <translation>desinpd – treść powiadomienia z wejść logicznych: </translation>
    </message>
    <message>
        <source>Content of message if state changes: </source>
        <extracomment>Followed by the choices &quot;high&quot; and &quot;low&quot;.</extracomment>
        <translation>Treść wiadomości przy zmianie stanu na: </translation>
    </message>
    <message>
        <source>high</source>
        <extracomment>The input&apos;s state changes to high.</extracomment>
        <translation>wysoki</translation>
    </message>
    <message>
        <source>low</source>
        <extracomment>The input&apos;s state changes to low.</extracomment>
        <translation>niski</translation>
    </message>
    <message>
        <source>upinpd/downinpd- active by high state: </source>
        <extracomment>&quot;upinpd&quot; and &quot;downinpd&quot; are the device&apos;s commands and stay as they are.</extracomment>
        <translation>upinpd/downinpd- aktywne stanem wysokim: </translation>
    </message>
    <message>
        <source>Select logical inputs</source>
        <translation>Wybierz wejścia logiczne</translation>
    </message>
    <message>
        <source>monitor on- logical inputs monitoring: </source>
        <extracomment>&quot;monitor on&quot; names the device&apos;s command monitoron.</extracomment>
        <translation>monitor on- monitorowanie wejść logicznych: </translation>
    </message>
    <message>
        <source>Turn checked</source>
        <extracomment>Switches monitoring on for the ticked inputs (and off for the others).</extracomment>
        <translation>Włącz zaznaczone</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>You have not entered the content.</source>
        <translation>Nie wprowadzono treści.</translation>
    </message>
    <message>
        <source>No text.</source>
        <translation>Brak tekstu.</translation>
    </message>
    <message>
        <source>%1 V</source>
        <extracomment>A voltage; %1 is the number as the device holds it.</extracomment>
        <translation>%1 V</translation>
    </message>
    <message>
        <source>VIN threshold</source>
        <extracomment>The device&apos;s setting: the VIN voltage at which a notification is sent.</extracomment>
        <translation>Próg VIN</translation>
    </message>
    <message>
        <source>VIN hysteresis</source>
        <extracomment>The device&apos;s setting: the hysteresis of the VIN threshold.</extracomment>
        <translation>Histereza VIN</translation>
    </message>
    <message>
        <source>VIN monitoring</source>
        <extracomment>The device&apos;s setting: whether it watches VIN.</extracomment>
        <translation>Monitorowanie VIN</translation>
    </message>
    <message>
        <source>Enter value of voltage (V):</source>
        <translation>Podaj wartość napięcia (V):</translation>
    </message>
    <message>
        <source>Enter value of hysteresis (V):</source>
        <translation>Podaj wartość histerezy (V):</translation>
    </message>
    <message>
        <source>The text of the SMS the device sends when the voltage of an analog input rises above or falls below its threshold.</source>
        <translation>Treść SMS-a, który urządzenie wysyła, gdy napięcie wejścia analogowego wzrośnie powyżej progu lub spadnie poniżej niego.</translation>
    </message>
    <message>
        <source>The text of the SMS the device sends when a logic input changes to high or to low.</source>
        <translation>Treść SMS-a, który urządzenie wysyła, gdy wejście logiczne zmieni stan na wysoki lub niski.</translation>
    </message>
    <message>
        <source>Tick the logic inputs that are active when their voltage is high; the others are active when it is low.</source>
        <translation>Zaznacz wejścia logiczne aktywne przy wysokim napięciu; pozostałe są aktywne przy niskim.</translation>
    </message>
    <message>
        <source>Tick the logic inputs whose changes the device reports by SMS.</source>
        <translation>Zaznacz wejścia logiczne, których zmiany urządzenie zgłasza SMS-em.</translation>
    </message>
</context>
<context>
    <name>FieldNames</name>
    <message>
        <source>Firmware version</source>
        <translation>Wersja oprogramowania</translation>
    </message>
    <message>
        <source>Authorization code</source>
        <translation>Kod autoryzacji</translation>
    </message>
    <message>
        <source>SIM card PIN</source>
        <translation>PIN karty SIM</translation>
    </message>
    <message>
        <source>Reboot delay</source>
        <translation>Opóźnienie restartu</translation>
    </message>
    <message>
        <source>Remember output states after reboot</source>
        <translation>Pamiętaj stany wyjść po restarcie</translation>
    </message>
    <message>
        <source>Numbers that receive SMS</source>
        <translation>Numery otrzymujące SMS-y</translation>
    </message>
    <message>
        <source>Device name</source>
        <translation>Nazwa urządzenia</translation>
    </message>
    <message>
        <source>Response to incoming call</source>
        <translation>Reakcja na połączenie przychodzące</translation>
    </message>
    <message>
        <source>Logical inputs monitoring</source>
        <translation>Monitorowanie wejść logicznych</translation>
    </message>
    <message>
        <source>SMS confirmation</source>
        <translation>Potwierdzenie SMS</translation>
    </message>
    <message>
        <source>Automatic display of analog values</source>
        <translation>Automatyczne wyświetlanie wartości analogowych</translation>
    </message>
    <message>
        <source>Pulse counting on INP4D</source>
        <translation>Zliczanie impulsów na INP4D</translation>
    </message>
    <message>
        <source>%1 active by high state</source>
        <translation>%1 aktywne stanem wysokim</translation>
    </message>
    <message>
        <source>VIN monitoring</source>
        <translation>Monitorowanie VIN</translation>
    </message>
    <message>
        <source>VIN threshold</source>
        <translation>Próg VIN</translation>
    </message>
    <message>
        <source>VIN hysteresis</source>
        <translation>Histereza VIN</translation>
    </message>
    <message>
        <source>GPRS parameters</source>
        <translation>Parametry GPRS</translation>
    </message>
    <message>
        <source>Automatic sending interval</source>
        <translation>Interwał automatycznego wysyłania</translation>
    </message>
    <message>
        <source>HTTP version</source>
        <translation>Wersja HTTP</translation>
    </message>
    <message>
        <source>Modem debugging</source>
        <translation>Diagnostyka modemu</translation>
    </message>
    <message>
        <source>Notification when %1 goes high</source>
        <translation>Powiadomienie, gdy %1 przejdzie w stan wysoki</translation>
    </message>
    <message>
        <source>Notification when %1 goes low</source>
        <translation>Powiadomienie, gdy %1 przejdzie w stan niski</translation>
    </message>
    <message>
        <source>Notification when %1 rises above</source>
        <translation>Powiadomienie, gdy %1 wzrośnie powyżej progu</translation>
    </message>
    <message>
        <source>Notification when %1 falls below</source>
        <translation>Powiadomienie, gdy %1 spadnie poniżej progu</translation>
    </message>
    <message>
        <source>HTTP URL</source>
        <translation>Adres URL HTTP</translation>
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
        <translation>Nazwa użytkownika GPRS</translation>
    </message>
    <message>
        <source>GPRS password</source>
        <translation>Hasło GPRS</translation>
    </message>
    <message>
        <source>Telephone number %1</source>
        <extracomment>%1 is the slot of the number list, from 1.</extracomment>
        <translation>Numer telefonu %1</translation>
    </message>
</context>
<context>
    <name>FieldRoom</name>
    <message>
        <source>%1 must be a whole number from %2 to %3.</source>
        <extracomment>%1 names the setting (&quot;The automatic sending interval&quot;), %2 and %3 are the lowest and the highest value it takes.</extracomment>
        <translation>%1 musi być liczbą całkowitą od %2 do %3.</translation>
    </message>
    <message>
        <source>The code</source>
        <translation>Kod</translation>
    </message>
    <message>
        <source>The SIM PIN</source>
        <translation>PIN karty SIM</translation>
    </message>
    <message>
        <source>The count of SMS numbers</source>
        <translation>Liczba numerów SMS</translation>
    </message>
    <message>
        <source>The device name</source>
        <translation>Nazwa urządzenia</translation>
    </message>
    <message>
        <source>The response to an incoming call</source>
        <translation>Reakcja na połączenie przychodzące</translation>
    </message>
    <message>
        <source>The VIN threshold</source>
        <translation>Próg napięcia VIN</translation>
    </message>
    <message>
        <source>The VIN hysteresis</source>
        <translation>Histereza VIN</translation>
    </message>
    <message>
        <source>The automatic sending interval</source>
        <translation>Odstęp automatycznego wysyłania</translation>
    </message>
    <message>
        <source>The URL</source>
        <translation>Adres URL</translation>
    </message>
    <message>
        <source>The notification text</source>
        <translation>Treść powiadomienia</translation>
    </message>
    <message>
        <source>The value of %1</source>
        <extracomment>%1 is the name of a field of the device&apos;s settings (&quot;CONFIRM&quot;).</extracomment>
        <translation>Wartość %1</translation>
    </message>
    <message>
        <source>The device keeps the APN, user name and password together, with their quotes and commas, in at most %1; these take %2.</source>
        <extracomment>%1 and %2 are sizes (&quot;30 bytes&quot;). The device keeps the three parts as one text: &quot;APN&quot;,&quot;user&quot;,&quot;password&quot;.</extracomment>
        <translation>Urządzenie ma na APN, nazwę użytkownika i hasło razem, z cudzysłowami i przecinkami, najwyżej %1; te zajmują %2.</translation>
    </message>
    <message>
        <source>%1 may be at most %2; the value given has %3.</source>
        <extracomment>%1 names the setting (&quot;The device name&quot;), %2 and %3 are sizes (&quot;32 bytes&quot;).</extracomment>
        <translation>%1 może mieć najwyżej %2; podana wartość ma %3.</translation>
    </message>
    <message>
        <source>Characters other than plain ASCII take two to four bytes each.</source>
        <translation>Znaki spoza zwykłego ASCII zajmują po dwa do czterech bajtów.</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>No program is reading from this pipe.</source>
        <translation>Żaden program nie czyta z tego potoku.</translation>
    </message>
    <message>
        <source>not a file but a pipe, a device or a socket</source>
        <extracomment>Why a path is refused; follows &quot;cannot be read:&quot; or a file&apos;s path.</extracomment>
        <translation>nie plik, lecz potok, urządzenie lub gniazdo</translation>
    </message>
    <message>
        <source>No space left on the device</source>
        <translation>Brak miejsca na nośniku</translation>
    </message>
    <message>
        <source>%1 bytes, more than the %2 bytes allowed</source>
        <extracomment>%1 is the file&apos;s size, %2 the most that is read, both in bytes.</extracomment>
        <translation>%1 B, więcej niż dozwolone %2 B</translation>
    </message>
    <message>
        <source>one of the program&apos;s own standard streams, not a file</source>
        <extracomment>Why a path such as /dev/stdout is not written as a file.</extracomment>
        <translation>jeden ze standardowych strumieni programu, nie plik</translation>
    </message>
    <message>
        <source>the file was deleted</source>
        <extracomment>Why a recording stopped.</extracomment>
        <translation>plik został usunięty</translation>
    </message>
    <message>
        <source>cannot make the file readable by its owner only: %1</source>
        <extracomment>Why a file was not written; %1 is the system&apos;s reason.</extracomment>
        <translation>nie można ograniczyć odczytu pliku do jego właściciela: %1</translation>
    </message>
    <message>
        <source>the program reading it has taken nothing for %1 s</source>
        <extracomment>Why writing to a pipe stopped; %1 is a number of seconds.</extracomment>
        <translation>program, który z niego czyta, nie odebrał niczego przez %1 s</translation>
    </message>
    <message>
        <source>the program reading it has not taken the last %1 bytes written to it</source>
        <extracomment>Why writing to a pipe stopped; %1 is a number of bytes.</extracomment>
        <translation>program, który z niego czyta, nie odebrał ostatnich %1 zapisanych bajtów</translation>
    </message>
</context>
<context>
    <name>FindBar</name>
    <message>
        <source>Find:</source>
        <translation>Znajdź:</translation>
    </message>
    <message>
        <source>Control characters and line ends are found by their symbols, for example ␍␊ for CR LF or ␞ for the field separator.</source>
        <translation>Znaki sterujące i końce wierszy wyszukuje się za pomocą ich symboli, np. ␍␊ dla CR LF lub ␞ dla separatora pól.</translation>
    </message>
    <message>
        <source>Previous match (Shift+Enter, Shift+F3)</source>
        <translation>Poprzednie wystąpienie (Shift+Enter, Shift+F3)</translation>
    </message>
    <message>
        <source>Next match (Enter, F3)</source>
        <translation>Następne wystąpienie (Enter, F3)</translation>
    </message>
    <message>
        <source>Match case</source>
        <translation>Uwzględniaj wielkość liter</translation>
    </message>
    <message>
        <source>Close (Escape)</source>
        <translation>Zamknij (Escape)</translation>
    </message>
    <message>
        <source>Previous match</source>
        <translation>Poprzednie wystąpienie</translation>
    </message>
    <message>
        <source>Next match</source>
        <translation>Następne wystąpienie</translation>
    </message>
    <message>
        <source>Close find bar</source>
        <translation>Zamknij pasek wyszukiwania</translation>
    </message>
    <message>
        <source>No matches</source>
        <translation>Brak wystąpień</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>The match shown (%1) among all matches (%2).</extracomment>
        <translation>%1 z %2</translation>
    </message>
    <message>
        <source>1 match</source>
        <translation>1 wystąpienie</translation>
    </message>
    <message numerus="yes">
        <source>%n matches so far…</source>
        <translation>
            <numerusform>Jak dotąd %n wystąpienie…</numerusform>
            <numerusform>Jak dotąd %n wystąpienia…</numerusform>
            <numerusform>Jak dotąd %n wystąpień…</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n matches</source>
        <translation>
            <numerusform>%n wystąpienie</numerusform>
            <numerusform>%n wystąpienia</numerusform>
            <numerusform>%n wystąpień</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 of %2…</source>
        <extracomment>The match shown (%1) among the matches counted so far (%2); counting goes on.</extracomment>
        <translation>%1 z %2…</translation>
    </message>
</context>
<context>
    <name>FixedCommands</name>
    <message>
        <source>Displays every 2 seconds the values of:<byte value="xd"/>
VIN, PT1000, INP1A, INP2A, INP3A, DTHT, DTHH<byte value="xd"/>
To get the actual result of VIN voltage divide by 100, and to obtain actual value of the PT1000 and DHT divide by 10</source>
        <extracomment>Tooltip of the &quot;adcprint=1&quot; button. VIN, PT1000, INP1A ... DTHH are the names of the readings as the device prints them.</extracomment>
        <translation>Wyświetla co 2 sekundy wartości:<byte value="xd"/>
VIN, PT1000, INP1A, INP2A, INP3A, DTHT, DTHH<byte value="xd"/>
Aby uzyskać rzeczywistą wartość napięcia VIN, należy podzielić wynik przez 100, a rzeczywiste wartości PT1000 i DHT – przez 10</translation>
    </message>
    <message>
        <source>Displays the values of the analog inputs straight from the 12-bit converter<byte value="xd"/>
Values range from 0 to 4096 depending on the measured value</source>
        <translation>Wyświetla wartości wejść analogowych bezpośrednio z 12-bitowego przetwornika<byte value="xd"/>
Wartości mieszczą się w zakresie od 0 do 4096 zależnie od mierzonej wielkości</translation>
    </message>
    <message>
        <source>Displays the values of the DS18B20 sensors<byte value="xd"/>
To get the actual value divide it by 10</source>
        <translation>Wyświetla wartości czujników DS18B20<byte value="xd"/>
Aby uzyskać rzeczywistą wartość, należy ją podzielić przez 10</translation>
    </message>
    <message>
        <source>Disable automatic display of adcprint</source>
        <extracomment>&quot;adcprint&quot; is the name of a device command.</extracomment>
        <translation>Wyłącz automatyczne wyświetlanie adcprint</translation>
    </message>
    <message>
        <source>Shows authorization code</source>
        <translation>Pokazuje kod autoryzacji</translation>
    </message>
    <message>
        <source>Shows device name</source>
        <translation>Pokazuje nazwę urządzenia</translation>
    </message>
    <message>
        <source>Uptime</source>
        <extracomment>Tooltip of the &quot;uptime&quot; button: the device tells how long it has been running.</extracomment>
        <translation>Czas pracy urządzenia</translation>
    </message>
    <message>
        <source>Sends entered url with GET request to the server</source>
        <translation>Wysyła wprowadzony adres URL żądaniem GET do serwera</translation>
    </message>
    <message>
        <source>Sets url as GET request to the server</source>
        <translation>Ustawia adres URL jako żądanie GET do serwera</translation>
    </message>
    <message>
        <source>Shows http client settings: version 1.1 or 1.0</source>
        <translation>Pokazuje ustawienia klienta HTTP: wersja 1.1 lub 1.0</translation>
    </message>
    <message>
        <source>Shows the interval of the automatic httpsend</source>
        <extracomment>&quot;httpsend&quot; is the name of a device command.</extracomment>
        <translation>Pokazuje odstęp czasu automatycznego httpsend</translation>
    </message>
    <message>
        <source>Shows the hardware and software version of the device</source>
        <translation>Pokazuje wersję sprzętu i oprogramowania urządzenia</translation>
    </message>
    <message>
        <source>Displays the list of commands</source>
        <translation>Wyświetla listę poleceń</translation>
    </message>
    <message>
        <source>Reads temperature of DHT sensor</source>
        <translation>Odczytuje temperaturę z czujnika DHT</translation>
    </message>
    <message>
        <source>Reads humidity of DHT sensor</source>
        <translation>Odczytuje wilgotność z czujnika DHT</translation>
    </message>
    <message>
        <source>Reads the value of the PT1000 sensor</source>
        <translation>Odczytuje wartość czujnika PT1000</translation>
    </message>
    <message>
        <source>Reads the values of the eight DS18B20 sensors</source>
        <translation>Odczytuje wartości ośmiu czujników DS18B20</translation>
    </message>
    <message>
        <source>Displays configuration settings of the GPRS connection</source>
        <translation>Wyświetla ustawienia konfiguracji połączenia GPRS</translation>
    </message>
    <message>
        <source>Displays signal strength</source>
        <translation>Wyświetla siłę sygnału</translation>
    </message>
    <message>
        <source>Shows PIN</source>
        <translation>Pokazuje PIN</translation>
    </message>
    <message>
        <source>Shows whether pulse counting on INP4D is enabled</source>
        <translation>Pokazuje, czy zliczanie impulsów na INP4D jest włączone</translation>
    </message>
    <message>
        <source>Reads the pulses counted on INP4D</source>
        <translation>Odczytuje liczbę impulsów zliczonych na INP4D</translation>
    </message>
    <message>
        <source>Displays settings of SMS confirmation after commands:<byte value="xd"/>
reboot, on, off</source>
        <extracomment>reboot, on and off are the names of device commands.</extracomment>
        <translation>Wyświetla ustawienia potwierdzeń SMS po poleceniach:<byte value="xd"/>
reboot, on, off</translation>
    </message>
    <message>
        <source>Displays the number of phone numbers that receive SMS</source>
        <translation>Wyświetla, ile numerów telefonów otrzymuje SMS-y</translation>
    </message>
    <message>
        <source>Reads VIN voltage value</source>
        <translation>Odczytuje wartość napięcia VIN</translation>
    </message>
    <message>
        <source>Shows the VIN voltage above or below which an SMS is sent</source>
        <translation>Pokazuje napięcie VIN, powyżej lub poniżej którego wysyłany jest SMS</translation>
    </message>
    <message>
        <source>Displays hysteresis value for VIN message settings</source>
        <translation>Wyświetla wartość histerezy dla powiadomień o napięciu VIN</translation>
    </message>
    <message>
        <source>1 resets the settings to default after a reboot; 0 keeps the current settings</source>
        <extracomment>Tooltip of the &quot;settingsreset&quot; button: 1 and 0 are the values the command takes.</extracomment>
        <translation>1 przywraca ustawienia domyślne po restarcie; 0 zachowuje bieżące ustawienia</translation>
    </message>
    <message>
        <source>Reboot device</source>
        <translation>Uruchamia ponownie urządzenie</translation>
    </message>
    <message>
        <source>Reads value of INP1A</source>
        <translation>Odczytuje wartość INP1A</translation>
    </message>
    <message>
        <source>Reads value of INP2A</source>
        <translation>Odczytuje wartość INP2A</translation>
    </message>
    <message>
        <source>Reads value of INP3A</source>
        <translation>Odczytuje wartość INP3A</translation>
    </message>
    <message>
        <source>Checks which inputs are enabled for monitoring</source>
        <translation>Sprawdza, które wejścia są objęte monitorowaniem</translation>
    </message>
    <message>
        <source>Shows which INPD inputs are active high</source>
        <translation>Pokazuje, które wejścia INPD są aktywne stanem wysokim</translation>
    </message>
    <message>
        <source>Reads INPD inputs states</source>
        <translation>Odczytuje stany wejść INPD</translation>
    </message>
    <message>
        <source>Reads the current state of the outputs</source>
        <translation>Odczytuje bieżący stan wyjść</translation>
    </message>
    <message>
        <source>Reads the delay of the reboot command</source>
        <translation>Odczytuje opóźnienie polecenia reboot</translation>
    </message>
    <message>
        <source>Start counting pulses on INP4D</source>
        <translation>Rozpocznij zliczanie impulsów na INP4D</translation>
    </message>
    <message>
        <source>Reset INP4D counter</source>
        <translation>Wyzeruj licznik INP4D</translation>
    </message>
    <message>
        <source>Start monitoring VIN</source>
        <translation>Rozpocznij monitorowanie VIN</translation>
    </message>
    <message>
        <source>Stop monitoring VIN</source>
        <translation>Zatrzymaj monitorowanie VIN</translation>
    </message>
    <message>
        <source>Set HTTP protocol in version 1.0</source>
        <translation>Ustaw protokół HTTP w wersji 1.0</translation>
    </message>
    <message>
        <source>Set HTTP protocol in version 1.1</source>
        <translation>Ustaw protokół HTTP w wersji 1.1</translation>
    </message>
    <message>
        <source>RESET to default after reboot counter</source>
        <extracomment>Button that sends &quot;settingsreset=1&quot;.</extracomment>
        <translation>RESET do domyślnych po restarcie</translation>
    </message>
    <message>
        <source>Don&apos;t RESET to default after reboot counter</source>
        <extracomment>Button that sends &quot;settingsreset=0&quot;.</extracomment>
        <translation>Bez RESETU do domyślnych po restarcie</translation>
    </message>
    <message>
        <source>Enable confirmation SMS after commands: reboot, on, off</source>
        <extracomment>reboot, on and off are the names of device commands.</extracomment>
        <translation>Włącz SMS z potwierdzeniem po poleceniach: reboot, on, off</translation>
    </message>
    <message>
        <source>Disable confirmation SMS</source>
        <translation>Wyłącz SMS z potwierdzeniem</translation>
    </message>
    <message>
        <source>GPRS start</source>
        <translation>Start GPRS</translation>
    </message>
    <message>
        <source>Starts GPRS connection</source>
        <translation>Uruchamia połączenie GPRS</translation>
    </message>
    <message>
        <source>GPRS stop</source>
        <translation>Stop GPRS</translation>
    </message>
    <message>
        <source>Stops GPRS connection</source>
        <translation>Zatrzymuje połączenie GPRS</translation>
    </message>
</context>
<context>
    <name>Fleet</name>
    <message>
        <source>--jobs goes with --fleet</source>
        <extracomment>The option names stay as they are.</extracomment>
        <translation>--jobs idzie z --fleet</translation>
    </message>
    <message>
        <source>--port and --fleet cannot be given together</source>
        <extracomment>The option names stay as they are.</extracomment>
        <translation>--port i --fleet nie mogą być podane razem</translation>
    </message>
    <message>
        <source>--dry-run goes with --port, not with --fleet</source>
        <extracomment>The option names stay as they are.</extracomment>
        <translation>--dry-run idzie z --port, nie z --fleet</translation>
    </message>
    <message>
        <source>--yes goes with --apply-config</source>
        <extracomment>The option names stay as they are.</extracomment>
        <translation>--yes idzie z --apply-config</translation>
    </message>
    <message>
        <source>--include-secrets goes with --read-config</source>
        <extracomment>The option names stay as they are.</extracomment>
        <translation>--include-secrets idzie z --read-config</translation>
    </message>
    <message>
        <source>--jobs takes a number from 1 to %1</source>
        <extracomment>%1 is the largest number allowed.</extracomment>
        <translation>--jobs przyjmuje liczbę od 1 do %1</translation>
    </message>
    <message>
        <source>cannot read the fleet file %1: %2</source>
        <extracomment>%1 is the fleet file&apos;s path, %2 the reason.</extracomment>
        <translation>nie można odczytać listy urządzeń %1: %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 is the fleet file&apos;s path, %2 a line number and what is wrong with it.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>no device was worked</source>
        <extracomment>Nothing was done: the fleet file has errors.</extracomment>
        <translation>nie obsłużono żadnego urządzenia</translation>
    </message>
    <message>
        <source>the fleet file %1 holds codes and other users may read or change it; make it its owner&apos;s only (chmod 600)</source>
        <translation>lista urządzeń %1 zawiera kody, a inni użytkownicy mogą ją czytać lub zmieniać; udostępnij ją tylko właścicielowi (chmod 600)</translation>
    </message>
    <message>
        <source>cannot make the folder %1</source>
        <extracomment>%1 is the folder named by --read-config.</extracomment>
        <translation>nie można utworzyć folderu %1</translation>
    </message>
    <message>
        <source>%1 (see --help)</source>
        <extracomment>%1 is what is wrong with the command line.</extracomment>
        <translation>%1 (zobacz --help)</translation>
    </message>
    <message>
        <source>not changing the devices without a confirmation: standard input is not a terminal; pass --yes to apply without asking</source>
        <extracomment>The option name stays as it is.</extracomment>
        <translation>urządzenia nie zostaną zmienione bez potwierdzenia: standardowe wejście nie jest terminalem; podaj --yes, aby zastosować bez pytania</translation>
    </message>
    <message numerus="yes">
        <source>Apply the profile to %n device(s)?</source>
        <extracomment>Asked on the terminal, followed by &quot;[y/N]&quot;.</extracomment>
        <translation>
            <numerusform>Zastosować profil do %n urządzenia?</numerusform>
            <numerusform>Zastosować profil do %n urządzeń?</numerusform>
            <numerusform>Zastosować profil do %n urządzeń?</numerusform>
        </translation>
    </message>
    <message>
        <source>starting %1</source>
        <extracomment>Progress on the terminal; %1 is the port.</extracomment>
        <translation>uruchamianie %1</translation>
    </message>
    <message>
        <source>could not save %1: %2</source>
        <extracomment>%1 is the file&apos;s path, %2 the reason.</extracomment>
        <translation>nie można zapisać %1: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n field(s) changed</source>
        <extracomment>A column of the fleet table: how many fields the apply changed.</extracomment>
        <translation>
            <numerusform>zmieniono %n pole</numerusform>
            <numerusform>zmieniono %n pola</numerusform>
            <numerusform>zmieniono %n pól</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n field(s) differ</source>
        <extracomment>A column of the fleet table: how many fields differ from the profile.</extracomment>
        <translation>
            <numerusform>%n pole się różni</numerusform>
            <numerusform>%n pola się różnią</numerusform>
            <numerusform>%n pól się różni</numerusform>
        </translation>
    </message>
    <message>
        <source>saved</source>
        <extracomment>The state of a device in the fleet table: its configuration was saved.</extracomment>
        <translation>zapisano</translation>
    </message>
    <message>
        <source>same</source>
        <extracomment>The state of a device in the fleet table: it holds the profile.</extracomment>
        <translation>takie same</translation>
    </message>
    <message>
        <source>confirmed</source>
        <extracomment>The state of a device in the fleet table: the apply was confirmed by reading back.</extracomment>
        <translation>potwierdzone</translation>
    </message>
    <message>
        <source>differs</source>
        <extracomment>The state of a device in the fleet table: it still differs from the profile.</extracomment>
        <translation>różni się</translation>
    </message>
    <message>
        <source>confirmed, not in the audit log</source>
        <extracomment>The state of a device in the fleet table: confirmed, but not in the audit log.</extracomment>
        <translation>potwierdzone, nie ma w dzienniku audytu</translation>
    </message>
    <message>
        <source>failed</source>
        <extracomment>The state of a device in the fleet table: it failed.</extracomment>
        <translation>nieudane</translation>
    </message>
    <message numerus="yes">
        <source>%n device(s): %1 done, %2 differ, %3 failed</source>
        <extracomment>The last line of the fleet table; %1 how many are done, %2 differ, %3 failed.</extracomment>
        <translation>
            <numerusform>%n urządzenie: %1 gotowe, %2 różnych, %3 nieudanych</numerusform>
            <numerusform>%n urządzenia: %1 gotowe, %2 różnych, %3 nieudanych</numerusform>
            <numerusform>%n urządzeń: %1 gotowe, %2 różnych, %3 nieudanych</numerusform>
        </translation>
    </message>
    <message>
        <source>--fleet goes with one of --read-config, --compare, --apply-config, --report</source>
        <extracomment>The option names stay as they are.</extracomment>
        <translation>--fleet idzie z jedną z opcji --read-config, --compare, --apply-config, --report</translation>
    </message>
    <message>
        <source>--site, --customer and --installer go with --report</source>
        <extracomment>The option names stay as they are.</extracomment>
        <translation>--site, --customer i --installer idą z --report</translation>
    </message>
    <message numerus="yes">
        <source>stopping: ending the %n device(s) being worked</source>
        <extracomment>Progress on the terminal; %n is the number of devices being worked.</extracomment>
        <translation>
            <numerusform>zatrzymywanie: kończenie pracy z %n urządzeniem</numerusform>
            <numerusform>zatrzymywanie: kończenie pracy z %n urządzeniami</numerusform>
            <numerusform>zatrzymywanie: kończenie pracy z %n urządzeniami</numerusform>
        </translation>
    </message>
    <message>
        <source>stopped with the fleet; the device may hold a part of the profile</source>
        <extracomment>Why a device of the fleet failed: the fleet was stopped by a signal during the apply.</extracomment>
        <translation>zatrzymano wraz z flotą; urządzenie może mieć część profilu</translation>
    </message>
    <message>
        <source>stopped with the fleet</source>
        <extracomment>Why a device of the fleet failed: the fleet was stopped by a signal.</extracomment>
        <translation>zatrzymano wraz z flotą</translation>
    </message>
    <message>
        <source>the fleet was stopped before it was started</source>
        <extracomment>Why a device of the fleet was not worked: the fleet was stopped before.</extracomment>
        <translation>flotę zatrzymano, zanim przyszła na nie kolej</translation>
    </message>
    <message>
        <source>stopped</source>
        <extracomment>The state of a device in the fleet table: its program was ended by a stop.</extracomment>
        <translation>zatrzymano</translation>
    </message>
    <message>
        <source>not started</source>
        <extracomment>The state of a device in the fleet table: a stop came before it was started.</extracomment>
        <translation>nierozpoczęte</translation>
    </message>
</context>
<context>
    <name>FleetFile</name>
    <message>
        <source>line %1: %2</source>
        <extracomment>%1 is the line number of the fleet file, %2 what is wrong with it.</extracomment>
        <translation>wiersz %1: %2</translation>
    </message>
    <message>
        <source>unknown word &quot;%1&quot; after the port (only code=CODE may follow it)</source>
        <extracomment>%1 is the word as it was given; &quot;code=CODE&quot; stays as it is.</extracomment>
        <translation>nieznane słowo „%1” po porcie (może po nim wystąpić tylko code=CODE)</translation>
    </message>
    <message>
        <source>the code is given twice</source>
        <translation>kod podano dwukrotnie</translation>
    </message>
    <message>
        <source>the code is empty</source>
        <translation>kod jest pusty</translation>
    </message>
    <message>
        <source>%1 is listed already on line %2</source>
        <extracomment>%1 is the port, %2 the line it was listed on first.</extracomment>
        <translation>%1 jest już na liście w wierszu %2</translation>
    </message>
    <message>
        <source>it lists no port</source>
        <translation>nie zawiera żadnego portu</translation>
    </message>
    <message>
        <source>it holds a NUL byte, which no port or code may hold</source>
        <extracomment>What is wrong with a line of the fleet file; follows &quot;line N: &quot;.</extracomment>
        <translation>zawiera bajt NUL, którego nie może zawierać ani port, ani kod</translation>
    </message>
</context>
<context>
    <name>GeneralPage</name>
    <message>
        <source>The device will stop its work and wait for the upgrade program (Velkor3_upgrade.exe) until it is upgraded or restarted.<byte value="xd"/>
Switch it to UPGRADE mode?</source>
        <translation>Urządzenie przerwie pracę i będzie czekać na program aktualizacji (Velkor3_upgrade.exe), aż zostanie zaktualizowane lub zrestartowane.<byte value="xd"/>
Przełączyć w tryb UPGRADE?</translation>
    </message>
    <message>
        <source>Switch to UPGRADE mode</source>
        <extracomment>&quot;UPGRADE&quot; is the device&apos;s mode; Velkor3_upgrade.exe is the name of a program.</extracomment>
        <translation>Przełącz w tryb UPGRADE</translation>
    </message>
    <message>
        <source>At its next restart the device will reset every setting to its factory default: the configuration it holds now will be lost.<byte value="xd"/>
Send the reset?</source>
        <translation>Przy następnym restarcie urządzenie przywróci wszystkie ustawienia fabryczne: obecna konfiguracja zostanie utracona.<byte value="xd"/>
Wysłać reset?</translation>
    </message>
    <message>
        <source>RESET to default after reboot</source>
        <translation>RESET do ustawień domyślnych po restarcie</translation>
    </message>
    <message>
        <source>Change authorization code</source>
        <translation>Zmień kod autoryzacji</translation>
    </message>
    <message>
        <source>Change device name</source>
        <translation>Zmień nazwę urządzenia</translation>
    </message>
    <message>
        <source>HttpUrl:</source>
        <extracomment>Label of the edit of the URL the device&apos;s HTTP client sends to.</extracomment>
        <translation>URL HTTP:</translation>
    </message>
    <message>
        <source>Set URL</source>
        <translation>Ustaw URL</translation>
    </message>
    <message>
        <source>Switch to UPGRADE mode – necessary Velkor3_upgrade.exe software</source>
        <extracomment>&quot;UPGRADE&quot; is the device&apos;s mode; Velkor3_upgrade.exe is the name of a program.</extracomment>
        <translation>Przełącz w tryb UPGRADE – wymagany program Velkor3_upgrade.exe</translation>
    </message>
    <message>
        <source>Enter new code:</source>
        <translation>Wprowadź nowy kod:</translation>
    </message>
    <message>
        <source>Enter new code again:</source>
        <translation>Wprowadź ponownie nowy kod:</translation>
    </message>
    <message>
        <source>Change failed<byte value="xd"/>
Please try again</source>
        <translation>Zmiana nie powiodła się<byte value="xd"/>
Spróbuj ponownie</translation>
    </message>
    <message>
        <source>Enter new name:</source>
        <translation>Podaj nową nazwę:</translation>
    </message>
    <message>
        <source>Device name</source>
        <extracomment>The device&apos;s setting: its name.</extracomment>
        <translation>Nazwa urządzenia</translation>
    </message>
    <message>
        <source>HTTP version</source>
        <extracomment>The device&apos;s setting: the HTTP protocol version its client uses.</extracomment>
        <translation>Wersja HTTP</translation>
    </message>
    <message>
        <source>Automatic sending interval</source>
        <extracomment>The device&apos;s setting: how often it sends its data automatically.</extracomment>
        <translation>Odstęp automatycznego wysyłania</translation>
    </message>
    <message>
        <source>0 (off)</source>
        <extracomment>The automatic sending interval is 0: the device does not send by itself.</extracomment>
        <translation>0 (wył.)</translation>
    </message>
    <message>
        <source>%1 s</source>
        <extracomment>An interval in seconds; %1 is the number as the device holds it.</extracomment>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>Sets how often, in seconds, the device sends its data to the URL by itself; 0 stops it.</source>
        <translation>Ustawia, jak często (w sekundach) urządzenie samo wysyła dane pod adres URL; 0 to wyłącza.</translation>
    </message>
    <message>
        <source>The device has not answered the new code. Whatever it answers later shows in the console log.</source>
        <translation>Urządzenie nie odpowiedziało na nowy kod. To, co odpowie później, pojawi się w dzienniku konsoli.</translation>
    </message>
    <message>
        <source>The new code was sent to the device.<byte value="xd"/>
Its answer shows here when it comes.</source>
        <translation>Nowy kod został wysłany do urządzenia.<byte value="xd"/>
Jego odpowiedź pojawi się tutaj, gdy nadejdzie.</translation>
    </message>
    <message>
        <source>The device refused the new code: %1</source>
        <extracomment>%1 is the device&apos;s error line as it sent it.</extracomment>
        <translation>Urządzenie odrzuciło nowy kod: %1</translation>
    </message>
    <message>
        <source>The device took the new code.</source>
        <translation>Urządzenie przyjęło nowy kod.</translation>
    </message>
    <message>
        <source>Enter time interval in seconds (%1-%2) at which data will be sent.<byte value="xd"/>
Number 0 cancels automatic sending:</source>
        <extracomment>%1 and %2 are the shortest and the longest interval the device takes, in seconds.</extracomment>
        <translation>Podaj odstęp czasu w sekundach (%1-%2), co jaki dane będą wysyłane.<byte value="xd"/>
Liczba 0 wyłącza automatyczne wysyłanie:</translation>
    </message>
</context>
<context>
    <name>GsmPage</name>
    <message>
        <source>Set SIM card PIN</source>
        <translation>Ustaw PIN karty SIM</translation>
    </message>
    <message>
        <source>GPRS connecting configuration: </source>
        <translation>Konfiguracja połączenia GPRS: </translation>
    </message>
    <message>
        <source>APN:</source>
        <extracomment>The access point name of the GPRS connection.</extracomment>
        <translation>APN:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Hasło:</translation>
    </message>
    <message>
        <source>UserName:</source>
        <translation>Użytkownik:</translation>
    </message>
    <message>
        <source>Set GPRS parameters</source>
        <translation>Ustaw parametry GPRS</translation>
    </message>
    <message>
        <source>Enter PIN number:</source>
        <translation>Wprowadź numer PIN:</translation>
    </message>
    <message>
        <source>SMS confirmation</source>
        <extracomment>The device&apos;s setting: whether it confirms the commands reboot, on and off by SMS.</extracomment>
        <translation>Potwierdzenie SMS</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>VelkorTools Manual</source>
        <extracomment>Title of the manual&apos;s window.</extracomment>
        <translation>Podręcznik VelkorTools</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Podręcznik</translation>
    </message>
</context>
<context>
    <name>Link</name>
    <message>
        <source>%1 %2 bytes waiting for it were not sent.</source>
        <extracomment>%1 says how the device went away (&quot;The device hung up.&quot;), %2 is a number of bytes.</extracomment>
        <translation>%1 Nie wysłano oczekujących bajtów (%2).</translation>
    </message>
</context>
<context>
    <name>LogActions</name>
    <message>
        <source>Unable to create file &quot;%1&quot;
%2</source>
        <extracomment>%1 is the file&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>Nie można utworzyć pliku „%1”
%2</translation>
    </message>
    <message>
        <source>Unable to write file &quot;%1&quot;
%2</source>
        <extracomment>%1 is the file&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>Nie można zapisać pliku „%1”
%2</translation>
    </message>
    <message>
        <source>Clear</source>
        <extracomment>Memo menu: empties the console log.</extracomment>
        <translation>Wyczyść</translation>
    </message>
    <message>
        <source>Save</source>
        <extracomment>Memo menu: saves the console log to a file.</extracomment>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Find…</source>
        <translation>Znajdź…</translation>
    </message>
    <message>
        <source>Find Next</source>
        <translation>Znajdź następne</translation>
    </message>
    <message>
        <source>Find Previous</source>
        <translation>Znajdź poprzednie</translation>
    </message>
    <message>
        <source>Show Timestamps</source>
        <translation>Pokaż znaczniki czasu</translation>
    </message>
    <message>
        <source>Save with Timestamps…</source>
        <translation>Zapisz ze znacznikami czasu…</translation>
    </message>
    <message>
        <source>Hex View…</source>
        <translation>Widok szesnastkowy…</translation>
    </message>
    <message>
        <source>Log in Theme Colours</source>
        <extracomment>Shows the console log in the desktop theme&apos;s colours instead of green on black.</extracomment>
        <translation>Dziennik w kolorach motywu</translation>
    </message>
    <message>
        <source>Record to File…</source>
        <translation>Rejestruj do pliku…</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Zatrzymaj rejestrowanie</translation>
    </message>
    <message>
        <source>Recording to &quot;%1&quot; stopped: %2
The console log in the window is complete and can still be saved with Memo &gt; Save.</source>
        <extracomment>%1 is the file&apos;s path, %2 the reason. &quot;Memo &gt; Save&quot; is the Save entry of the Memo menu and should read as those are translated.</extracomment>
        <translation>Rejestrowanie do „%1” zatrzymane: %2
Dziennik konsoli w oknie jest kompletny i nadal można go zapisać poleceniem Dziennik &gt; Zapisz.</translation>
    </message>
    <message>
        <source>Hex view: bytes %1 to %2 of the log</source>
        <extracomment>%1 and %2 are the offsets of the first and the last byte shown.</extracomment>
        <translation>Widok szesnastkowy: bajty od %1 do %2 dziennika</translation>
    </message>
    <message>
        <source>Hex view: the whole log</source>
        <translation>Widok szesnastkowy: cały dziennik</translation>
    </message>
    <message>
        <source>Unable to record to file &quot;%1&quot;
%2</source>
        <extracomment>%1 is the file&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>Nie można rejestrować do pliku „%1”
%2</translation>
    </message>
    <message>
        <source>● Recording to %1</source>
        <extracomment>In the status bar while recording to a pipe or a device; %1 is its path.</extracomment>
        <translation>● Rejestrowanie do %1</translation>
    </message>
    <message>
        <source>Logs (*.log *.txt);;All files (*)</source>
        <translation>Dzienniki (*.log *.txt);;Wszystkie pliki (*)</translation>
    </message>
    <message>
        <source>Save console log</source>
        <translation>Zapisz dziennik konsoli</translation>
    </message>
    <message>
        <source>Save console log with timestamps</source>
        <translation>Zapisz dziennik konsoli ze znacznikami czasu</translation>
    </message>
    <message>
        <source>Record console log to file</source>
        <translation>Rejestruj dziennik konsoli do pliku</translation>
    </message>
    <message>
        <source>Save Transcript…</source>
        <extracomment>Memo menu: saves what was received and sent, and the connection&apos;s opens and closes, each line with its time and direction.</extracomment>
        <translation>Zapisz transkrypcję…</translation>
    </message>
    <message>
        <source>Show Secrets</source>
        <extracomment>Memo menu: shows the code, the PIN and the GPRS password in the log instead of dots.</extracomment>
        <translation>Pokaż sekrety</translation>
    </message>
    <message>
        <source>Save transcript</source>
        <translation>Zapisz transkrypcję</translation>
    </message>
    <message>
        <source>Written to &quot;%1&quot;.</source>
        <extracomment>In the status bar after a save to a pipe or a device; %1 is its path.</extracomment>
        <translation>Zapisano do „%1”.</translation>
    </message>
    <message>
        <source>Saved to &quot;%1&quot;, a file only you can read.</source>
        <extracomment>In the status bar after a save; %1 is the file&apos;s path.</extracomment>
        <translation>Zapisano w „%1”, pliku czytelnym tylko dla bieżącego użytkownika.</translation>
    </message>
    <message>
        <source>● Recording to %1, a file only you can read</source>
        <extracomment>In the status bar while recording; %1 is the file&apos;s path.</extracomment>
        <translation>● Rejestrowanie do %1, pliku czytelnego tylko dla bieżącego użytkownika</translation>
    </message>
    <message>
        <source>Hide Automatic Reads</source>
        <extracomment>Memo menu: leaves the reads that Auto Refresh sends each second, and the device&apos;s answers to them, out of the console log&apos;s view (they are still saved).</extracomment>
        <translation>Ukryj automatyczne odczyty</translation>
    </message>
    <message>
        <source>Leave the reads that Auto Refresh sends, and their answers, out of the log&apos;s view. They stay in the log: Save, Save Transcript, Record to File and the Hex View keep every byte.</source>
        <translation>Nie pokazuj w widoku dziennika odczytów wysyłanych przez Autoodświeżanie ani odpowiedzi na nie. Pozostają w dzienniku: Zapisz, Zapisz transkrypcję, Rejestruj do pliku i widok szesnastkowy zachowują każdy bajt.</translation>
    </message>
</context>
<context>
    <name>LogView</name>
    <message>
        <source>▼ New data below</source>
        <translation>▼ Nowe dane poniżej</translation>
    </message>
    <message>
        <source>Show the end of the log and follow it</source>
        <translation>Pokaż koniec dziennika i śledź go</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopiuj</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>Zaznacz &amp;wszystko</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Configures and watches a Velkor GSM input/output controller over its USB serial line.</source>
        <translation>Konfiguruje i monitoruje sterownik wejść/wyjść GSM Velkor przez jego łącze szeregowe USB.</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Wyświetla tę pomoc i kończy działanie.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Wyświetla wersję i kończy działanie.</translation>
    </message>
    <message>
        <source>unknown option or argument %1 (see --help)</source>
        <extracomment>%1 is the option or argument as it was given.</extracomment>
        <translation>nieznana opcja lub argument %1 (zobacz --help)</translation>
    </message>
    <message>
        <source>no display to open the window on (DISPLAY and WAYLAND_DISPLAY are not set); start it in a desktop session or over ssh -X</source>
        <extracomment>DISPLAY and WAYLAND_DISPLAY are environment variables, &quot;ssh -X&quot; a command: they stay as they are.</extracomment>
        <translation>brak ekranu, na którym można otworzyć okno (DISPLAY i WAYLAND_DISPLAY nie są ustawione); uruchom program w sesji pulpitu lub przez ssh -X</translation>
    </message>
    <message>
        <source>cannot load the window&apos;s library %1: %2</source>
        <extracomment>%1 is the library&apos;s path, %2 the reason.</extracomment>
        <translation>nie można wczytać biblioteki okna %1: %2</translation>
    </message>
    <message>
        <source>the window&apos;s library %1 is not the one of velkortools %2; install them again together</source>
        <extracomment>%1 is the library&apos;s path, %2 the program&apos;s version.</extracomment>
        <translation>biblioteka okna %1 nie pochodzi z velkortools %2; zainstaluj je ponownie razem</translation>
    </message>
    <message>
        <source>the window&apos;s library cannot be loaded</source>
        <extracomment>Why a report was not written.</extracomment>
        <translation>nie można wczytać biblioteki okna</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>COM port</source>
        <translation>Port COM</translation>
    </message>
    <message>
        <source>Console log</source>
        <translation>Dziennik konsoli</translation>
    </message>
    <message>
        <source>Everything the device sent, as it arrived</source>
        <translation>Wszystko, co wysłało urządzenie, w kolejności nadejścia</translation>
    </message>
    <message>
        <source>Command line</source>
        <translation>Wiersz poleceń</translation>
    </message>
    <message numerus="yes">
        <source>The device is not reading; %n bytes waiting.</source>
        <extracomment>%n is the number of bytes queued for the device.</extracomment>
        <translation>
            <numerusform>Urządzenie nie odbiera danych; czeka %n bajt.</numerusform>
            <numerusform>Urządzenie nie odbiera danych; czekają %n bajty.</numerusform>
            <numerusform>Urządzenie nie odbiera danych; czeka %n bajtów.</numerusform>
        </translation>
    </message>
    <message>
        <source>Enter COM port number:</source>
        <translation>Podaj numer portu COM:</translation>
    </message>
    <message>
        <source>OPEN/CLOSE COM port</source>
        <translation>OTWÓRZ/ZAMKNIJ port COM</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Zaloguj</translation>
    </message>
    <message>
        <source>Sends authorization code to device</source>
        <translation>Wysyła kod autoryzacji do urządzenia</translation>
    </message>
    <message>
        <source>Operator codes</source>
        <extracomment>Sends an operator (USSD) code through the device&apos;s modem.</extracomment>
        <translation>Kody operatora</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>Control Panel</source>
        <translation>Panel sterowania</translation>
    </message>
    <message>
        <source>Events Config</source>
        <translation>Konfiguracja zdarzeń</translation>
    </message>
    <message>
        <source>Scheduler</source>
        <translation>Harmonogram</translation>
    </message>
    <message>
        <source>General Settings</source>
        <translation>Ustawienia ogólne</translation>
    </message>
    <message>
        <source>GSM Settings</source>
        <translation>Ustawienia GSM</translation>
    </message>
    <message>
        <source>Number Settings</source>
        <extracomment>The page of the phone numbers the device knows.</extracomment>
        <translation>Ustawienia numerów</translation>
    </message>
    <message>
        <source>Console</source>
        <translation>Konsola</translation>
    </message>
    <message>
        <source>SEND</source>
        <extracomment>Sends the command line to the device.</extracomment>
        <translation>WYŚLIJ</translation>
    </message>
    <message>
        <source>CLEAR MEMO</source>
        <extracomment>Empties the console log (&quot;memo&quot;) under the pages.</extracomment>
        <translation>WYCZYŚĆ DZIENNIK</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Plik</translation>
    </message>
    <message>
        <source>Memo</source>
        <extracomment>The menu of the console log (&quot;memo&quot;).</extracomment>
        <translation>Dziennik</translation>
    </message>
    <message>
        <source>Trends…</source>
        <translation>Trendy…</translation>
    </message>
    <message>
        <source>About</source>
        <translation>O programie</translation>
    </message>
    <message numerus="yes">
        <source>Closed with %n bytes the device had not read; they were not sent.</source>
        <translation>
            <numerusform>Zamknięto połączenie; %n bajt nieodczytany przez urządzenie nie został wysłany.</numerusform>
            <numerusform>Zamknięto połączenie; %n bajty nieodczytane przez urządzenie nie zostały wysłane.</numerusform>
            <numerusform>Zamknięto połączenie; %n bajtów nieodczytanych przez urządzenie nie zostało wysłanych.</numerusform>
        </translation>
    </message>
    <message>
        <source>Status: connected</source>
        <translation>Stan: połączono</translation>
    </message>
    <message>
        <source>Status: disconnected</source>
        <translation>Stan: rozłączono</translation>
    </message>
    <message>
        <source>The connection to %1 was lost. %2 Auto Refresh was switched off.</source>
        <extracomment>%1 is the serial port, %2 the reason (a whole sentence). Auto Refresh is the check box of the Control Panel page.</extracomment>
        <translation>Utracono połączenie z %1. %2 Autoodświeżanie zostało wyłączone.</translation>
    </message>
    <message>
        <source>The connection to %1 was lost. %2</source>
        <extracomment>%1 is the serial port, %2 the reason (a whole sentence).</extracomment>
        <translation>Utracono połączenie z %1. %2</translation>
    </message>
    <message>
        <source>The device did not accept the code.<byte value="xd"/>
Enter code:</source>
        <translation>Urządzenie nie przyjęło kodu.<byte value="xd"/>
Wprowadź kod:</translation>
    </message>
    <message>
        <source>Enter code:</source>
        <translation>Wprowadź kod:</translation>
    </message>
    <message>
        <source>Reconnect Automatically</source>
        <extracomment>A choice: a connection lost (unplugged) is opened again when its device comes back.</extracomment>
        <translation>Łącz ponownie automatycznie</translation>
    </message>
    <message>
        <source>The device with serial number %1 is now at %2 (it was at %3).</source>
        <extracomment>%1 is a USB serial number, %2 the port the device is at now, %3 the port it was at.</extracomment>
        <translation>Urządzenie o numerze seryjnym %1 jest teraz pod %2 (było pod %3).</translation>
    </message>
    <message>
        <source>Reconnected to %1.</source>
        <translation>Ponownie połączono z %1.</translation>
    </message>
    <message>
        <source>Reconnected to %1 (serial %2).</source>
        <translation>Ponownie połączono z %1 (numer seryjny %2).</translation>
    </message>
    <message>
        <source>It is opened again when the device comes back.</source>
        <extracomment>Reconnect Automatically is on after a lost connection.</extracomment>
        <translation>Zostanie otwarte ponownie, gdy urządzenie wróci.</translation>
    </message>
    <message>
        <source>Audit Log…</source>
        <extracomment>Opens the table of the applies recorded in the audit log.</extracomment>
        <translation>Dziennik audytu…</translation>
    </message>
    <message>
        <source>Certificate Authorities for &amp;TLS…</source>
        <extracomment>Chooses a file of certificate authorities that TLS network ports are checked against. Its own access key, so that Exit keeps E.</extracomment>
        <translation>Urzędy certyfikacji dla &amp;TLS…</translation>
    </message>
    <message>
        <source>Certificate Authorities for TLS</source>
        <translation>Urzędy certyfikacji dla TLS</translation>
    </message>
    <message>
        <source>Certificates (*.pem *.crt);;All files (*)</source>
        <extracomment>File filter of the certificate authorities&apos; file.</extracomment>
        <translation>Certyfikaty (*.pem *.crt);;Wszystkie pliki (*)</translation>
    </message>
    <message>
        <source>%1 cannot be read as a file of certificates.</source>
        <extracomment>%1 is the file.</extracomment>
        <translation>Nie można odczytać %1 jako pliku certyfikatów.</translation>
    </message>
    <message>
        <source>TLS ports are checked against the system&apos;s authorities and those in %1.</source>
        <extracomment>%1 is the file of certificate authorities.</extracomment>
        <translation>Porty TLS są sprawdzane względem urzędów certyfikacji systemu i tych z %1.</translation>
    </message>
    <message>
        <source>Read fro&amp;m Device</source>
        <extracomment>Reads again from the device what the page in front shows. Its own access key, so that Reconnect Automatically keeps R and Exit keeps E.</extracomment>
        <translation>Odczytaj z urządzenia</translation>
    </message>
    <message>
        <source>%1 — firmware %2</source>
        <translation>%1 — oprogramowanie %2</translation>
    </message>
    <message>
        <source>Device</source>
        <extracomment>Accessible name of the status bar&apos;s note of the device and its firmware.</extracomment>
        <translation>Urządzenie</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Narzędzia</translation>
    </message>
    <message>
        <source>Commission Device…</source>
        <translation>Uruchomienie urządzenia…</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>Manual</source>
        <extracomment>Help menu: the manual, at the section of the page in front.</extracomment>
        <translation>Podręcznik</translation>
    </message>
    <message>
        <source>Keys</source>
        <extracomment>Help menu: the manual&apos;s list of keys.</extracomment>
        <translation>Klawisze</translation>
    </message>
    <message numerus="yes">
        <source>%n bytes the device has not read yet</source>
        <extracomment>One of the things a switch of port would lose; %n is a count of bytes.</extracomment>
        <translation>
            <numerusform>%n bajt, którego urządzenie jeszcze nie odczytało</numerusform>
            <numerusform>%n bajty, których urządzenie jeszcze nie odczytało</numerusform>
            <numerusform>%n bajtów, których urządzenie jeszcze nie odczytało</numerusform>
        </translation>
    </message>
    <message>
        <source>the profile being applied</source>
        <extracomment>One of the things a switch of port would lose.</extracomment>
        <translation>stosowany właśnie profil</translation>
    </message>
    <message>
        <source>the script running</source>
        <extracomment>One of the things a switch of port would lose.</extracomment>
        <translation>działający skrypt</translation>
    </message>
    <message>
        <source>Switch Port</source>
        <translation>Zmiana portu</translation>
    </message>
    <message>
        <source>Close %1 and open %2? This loses %3.</source>
        <extracomment>%1 is the port open now, %2 the one typed, %3 what is lost (a list).</extracomment>
        <translation>Zamknąć %1 i otworzyć %2? Zostanie utracone: %3.</translation>
    </message>
    <message>
        <source>Connected to %1. Enter switches to %2.</source>
        <extracomment>%1 is the port open now, %2 the port typed in the box.</extracomment>
        <translation>Połączono z %1. Enter przełącza na %2.</translation>
    </message>
    <message>
        <source>New &amp;Window</source>
        <extracomment>Opens another main window, for another device, in the same program.</extracomment>
        <translation>Nowe okno</translation>
    </message>
    <message>
        <source>Enter a USSD code for the operator, e.g. *100#:</source>
        <extracomment>USSD codes are what a phone dials to ask the operator, e.g. for the balance.</extracomment>
        <translation>Podaj kod USSD dla operatora, np. *100#:</translation>
    </message>
    <message>
        <source>Could not reconnect to %1: %2 Trying again in %3 s.</source>
        <extracomment>Reconnect Automatically tries a network port again; %1 is the port, %2 why the try failed (a whole sentence), %3 a number of seconds.</extracomment>
        <translation>Nie udało się ponownie połączyć z %1: %2 Kolejna próba za %3 s.</translation>
    </message>
    <message>
        <source>Stopped reconnecting to %1: another port was chosen.</source>
        <extracomment>%1 is the port whose reconnection was given up.</extracomment>
        <translation>Przerwano ponowne łączenie z %1: wybrano inny port.</translation>
    </message>
    <message>
        <source>It is connected to again in %1 s, then less and less often (every %2 s at most) until it answers.</source>
        <extracomment>Reconnect Automatically is on after a lost network connection; %1 and %2 are numbers of seconds.</extracomment>
        <translation>Ponowne połączenie nastąpi za %1 s, potem coraz rzadziej (najwyżej co %2 s), aż odpowie.</translation>
    </message>
</context>
<context>
    <name>NumberText</name>
    <message>
        <source>&quot;%1&quot; is not a number the device can read. Write it with a point before the decimals and no thousands separator, as in 1250.5.</source>
        <translation>„%1” nie jest liczbą, którą urządzenie może odczytać. Należy ją zapisać z kropką przed częścią dziesiętną i bez separatora tysięcy, np. 1250.5.</translation>
    </message>
</context>
<context>
    <name>NumbersPage</name>
    <message>
        <source>Telephone numbers</source>
        <translation>Numery telefonów</translation>
    </message>
    <message>
        <source>Telephone number</source>
        <translation>Numer telefonu</translation>
    </message>
    <message>
        <source>Telephone numbers:</source>
        <translation>Numery telefonów:</translation>
    </message>
    <message>
        <source>Serial number from list to edit</source>
        <extracomment>Copies the number chosen in the list into the edit beside, to be changed there.</extracomment>
        <translation>Numer z listy do edycji</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Set how many numbers from the list receive SMS</source>
        <translation>Ustaw, ile numerów z listy otrzymuje SMS-y</translation>
    </message>
    <message>
        <source>Set response to incoming call: </source>
        <translation>Ustaw reakcję na połączenie przychodzące: </translation>
    </message>
    <message>
        <source>Set</source>
        <extracomment>Sends the chosen response to an incoming call.</extracomment>
        <translation>Ustaw</translation>
    </message>
    <message>
        <source>The number list from the device has %1 slots; only the first %2 are shown.</source>
        <extracomment>%1 is the number of slots the device reported, %2 the number the list shows.</extracomment>
        <translation>Liczba pozycji na liście numerów z urządzenia: %1; wyświetlono tylko pozycje od 1 do %2.</translation>
    </message>
    <message>
        <source>You have not entered the content.</source>
        <translation>Nie wprowadzono treści.</translation>
    </message>
    <message>
        <source>Enter the number of phone numbers (1 to 4):</source>
        <translation>Podaj liczbę numerów telefonów (od 1 do 4):</translation>
    </message>
    <message>
        <source>reboot %1 after %2 s</source>
        <extracomment>Response to an incoming call: %1 lists outputs (&quot;OUT0, OUT2&quot;), %2 is seconds.</extracomment>
        <translation>restart %1 po %2 s</translation>
    </message>
    <message>
        <source>switch on %1</source>
        <extracomment>Response to an incoming call: %1 lists outputs (&quot;OUT0, OUT2&quot;).</extracomment>
        <translation>włącz %1</translation>
    </message>
    <message>
        <source>switch off %1</source>
        <extracomment>Response to an incoming call: %1 lists outputs (&quot;OUT0, OUT2&quot;).</extracomment>
        <translation>wyłącz %1</translation>
    </message>
    <message>
        <source>Numbers receiving SMS</source>
        <extracomment>The device&apos;s setting: how many of the listed numbers receive its SMS.</extracomment>
        <translation>Numery otrzymujące SMS</translation>
    </message>
    <message>
        <source>Response to incoming call</source>
        <extracomment>The device&apos;s setting: what it does when it is called.</extracomment>
        <translation>Reakcja na połączenie przychodzące</translation>
    </message>
    <message>
        <source>Number of SMS recipients</source>
        <extracomment>Title of the box that asks how many phone numbers get an SMS.</extracomment>
        <translation>Liczba odbiorców SMS</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <source>Device error</source>
        <extracomment>Accessible name of the line that shows the device&apos;s error answer on a page.</extracomment>
        <translation>Błąd urządzenia</translation>
    </message>
    <message>
        <source>Values last read</source>
        <extracomment>Accessible name of the line that says when a page&apos;s values were read.</extracomment>
        <translation>Wartości ostatnio odczytane</translation>
    </message>
    <message>
        <source>The device answered: %1</source>
        <extracomment>%1 is the device&apos;s error line as it sent it.</extracomment>
        <translation>Urządzenie odpowiedziało: %1</translation>
    </message>
    <message>
        <source>Not connected: the values shown were last read at %1.</source>
        <extracomment>%1 is the time the page&apos;s values were read from the device, HH:MM:SS.</extracomment>
        <translation>Brak połączenia: pokazane wartości odczytano ostatnio o %1.</translation>
    </message>
    <message>
        <source>on</source>
        <extracomment>A setting of the device that is switched on.</extracomment>
        <translation>wł.</translation>
    </message>
    <message>
        <source>off</source>
        <extracomment>A setting of the device that is switched off.</extracomment>
        <translation>wył.</translation>
    </message>
    <message>
        <source>Sent to the device; not read back yet.</source>
        <extracomment>Note on a control: its value went to the device, whose read-back has not come yet.</extracomment>
        <translation>Wysłano do urządzenia; jeszcze nie odczytano z powrotem.</translation>
    </message>
    <message>
        <source>The device kept %1; %2 was sent.</source>
        <extracomment>%1 is the value the device holds, %2 the value sent (&quot;12.5 V&quot;).</extracomment>
        <translation>Urządzenie zachowało %1; wysłano %2.</translation>
    </message>
    <message>
        <source>The device refused %1: %2</source>
        <extracomment>%1 is the value sent, %2 the device&apos;s error answer.</extracomment>
        <translation>Urządzenie odrzuciło %1: %2</translation>
    </message>
    <message>
        <source>The values shown were read at %1, before the link was opened again.</source>
        <extracomment>%1 is the time the page&apos;s values were read from the device, HH:MM:SS.</extracomment>
        <translation>Pokazane wartości odczytano o %1, przed ponownym otwarciem połączenia.</translation>
    </message>
    <message>
        <source>The device refused the value sent: %1</source>
        <extracomment>%1 is the device&apos;s error answer.</extracomment>
        <translation>Urządzenie odrzuciło wysłaną wartość: %1</translation>
    </message>
    <message>
        <source>The device kept another value than the one sent.</source>
        <translation>Urządzenie zachowało inną wartość niż wysłana.</translation>
    </message>
    <message>
        <source>%1 (sent, not read back yet)</source>
        <extracomment>A value sent to the device whose read-back has not come; %1 is the value.</extracomment>
        <translation>%1 (wysłano, jeszcze nie odczytano z powrotem)</translation>
    </message>
    <message>
        <source>%1 (the device refused %2)</source>
        <extracomment>%1 is the value the device holds, %2 the value it refused.</extracomment>
        <translation>%1 (urządzenie odrzuciło %2)</translation>
    </message>
    <message>
        <source>The device kept %1</source>
        <extracomment>%1 is the value the device holds although another value was sent.</extracomment>
        <translation>Urządzenie zachowało %1</translation>
    </message>
</context>
<context>
    <name>PortComboBox</name>
    <message>
        <source>stable name of %1</source>
        <extracomment>Beside a port&apos;s stable name; %1 is its node (&quot;/dev/ttyACM0&quot;).</extracomment>
        <translation>stała nazwa %1</translation>
    </message>
</context>
<context>
    <name>PortList</name>
    <message>
        <source>serial %1</source>
        <extracomment>%1 is a USB serial number.</extracomment>
        <translation>numer seryjny %1</translation>
    </message>
</context>
<context>
    <name>Profile</name>
    <message>
        <source>1 byte</source>
        <extracomment>A size in messages about a field&apos;s capacity (&quot;NAME: 1 byte, ...&quot;, &quot;at most 1 byte&quot;).</extracomment>
        <translation>1 B</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <extracomment>A size in messages about a field&apos;s capacity (&quot;NAME: 33 bytes, ...&quot;, &quot;at most 32 bytes&quot;).</extracomment>
        <translation>%1 B</translation>
    </message>
    <message>
        <source>%1: the value must be a single line.</source>
        <extracomment>%1 names the value: a settings field (&quot;NAME&quot;), a part of one (&quot;GPRSAPN.apn&quot;) or a slot of the number list.</extracomment>
        <translation>%1: wartość musi mieścić się w jednym wierszu.</translation>
    </message>
    <message>
        <source>%1: the value holds the field separator (code 30), which the device&apos;s answer would not bring back intact.</source>
        <extracomment>%1 names the value: a settings field, a part of one or a slot of the number list. Code 30 is the character&apos;s number in ASCII.</extracomment>
        <translation>%1: wartość zawiera separator pól (kod 30), którego odpowiedź urządzenia nie odda w nienaruszonej postaci.</translation>
    </message>
    <message>
        <source>%1: the value holds %2, which the device&apos;s answer would not bring back intact.</source>
        <extracomment>%1 names the value: a settings field, a part of one or a slot of the number list; %2 is the character in quotes.</extracomment>
        <translation>%1: wartość zawiera znak %2, którego odpowiedź urządzenia nie odda w nienaruszonej postaci.</translation>
    </message>
    <message>
        <source>%1: unknown field.</source>
        <extracomment>%1 is the field&apos;s place in the file.</extracomment>
        <translation>%1: nieznane pole.</translation>
    </message>
    <message>
        <source>%1: %2 is not an ISO 8601 time.</source>
        <extracomment>%1 is the place in the file, %2 the text found there.</extracomment>
        <translation>%1: %2 nie jest czasem w formacie ISO 8601.</translation>
    </message>
    <message>
        <source>%1: expected a list of {&quot;slot&quot;, &quot;number&quot;}.</source>
        <extracomment>%1 is the place in the file. Keep {&quot;slot&quot;, &quot;number&quot;}: it is the form of the items in the file.</extracomment>
        <translation>%1: oczekiwano listy {&quot;slot&quot;, &quot;number&quot;}.</translation>
    </message>
    <message>
        <source>%1: expected {&quot;slot&quot;, &quot;number&quot;}.</source>
        <extracomment>%1 is the place in the file. Keep {&quot;slot&quot;, &quot;number&quot;}: it is the form of an item in the file.</extracomment>
        <translation>%1: oczekiwano {&quot;slot&quot;, &quot;number&quot;}.</translation>
    </message>
    <message>
        <source>%1: slot %2 is listed twice.</source>
        <extracomment>%1 is the place in the file, %2 the slot&apos;s number.</extracomment>
        <translation>%1: pozycja %2 występuje dwukrotnie.</translation>
    </message>
    <message>
        <source>%1: expected a JSON object.</source>
        <extracomment>%1 is the place in the file.</extracomment>
        <translation>%1: oczekiwano obiektu JSON.</translation>
    </message>
    <message>
        <source>%1: expected a text in double quotes.</source>
        <extracomment>%1 is the place in the file.</extracomment>
        <translation>%1: oczekiwano tekstu w podwójnym cudzysłowie.</translation>
    </message>
    <message>
        <source>%1 is missing.</source>
        <extracomment>%1 is the place in the file.</extracomment>
        <translation>Brak %1.</translation>
    </message>
    <message>
        <source>%1: expected a whole number.</source>
        <extracomment>%1 is the place in the file.</extracomment>
        <translation>%1: oczekiwano liczby całkowitej.</translation>
    </message>
    <message>
        <source>%1: %2 is out of range (1 to %3).</source>
        <extracomment>%1 is the place in the file, %2 the number found there, %3 the highest slot.</extracomment>
        <translation>%1: %2 jest poza zakresem (od 1 do %3).</translation>
    </message>
    <message>
        <source>%1: expected {&quot;apn&quot;, &quot;user&quot;, &quot;password&quot;}.</source>
        <extracomment>%1 is the place in the file. Keep {&quot;apn&quot;, &quot;user&quot;, &quot;password&quot;}: it is the form of the setting in the file.</extracomment>
        <translation>%1: oczekiwano {&quot;apn&quot;, &quot;user&quot;, &quot;password&quot;}.</translation>
    </message>
    <message>
        <source>%1 is not UTF-8 text; it was left out of the profile.</source>
        <extracomment>%1 is the name of a settings field.</extracomment>
        <translation>%1 nie jest tekstem w UTF-8; pominięto to pole w profilu.</translation>
    </message>
    <message>
        <source>%1 has %2 parts instead of 3 (APN, user name, password); it was left out of the profile.</source>
        <extracomment>%1 is the name of the settings field, %2 the number of parts it has.</extracomment>
        <translation>%1: liczba części %2 zamiast 3 (APN, nazwa użytkownika, hasło); pominięto to pole w profilu.</translation>
    </message>
    <message>
        <source>The number in slot %1 is not UTF-8 text; it was left out of the profile.</source>
        <translation>Numer na pozycji %1 nie jest tekstem w UTF-8; pominięto go w profilu.</translation>
    </message>
    <message>
        <source>%1: %2, over the field&apos;s capacity of %3.</source>
        <extracomment>%1 is the name of a settings field, %2 the size of its value (&quot;33 bytes&quot;), %3 the most it holds (&quot;32 bytes&quot;).</extracomment>
        <translation>%1: %2, ponad pojemność pola (%3).</translation>
    </message>
    <message>
        <source>%1: APN, user name and password take %2 bytes as the device stores them, over the field&apos;s capacity of %3 bytes.</source>
        <extracomment>%1 is the name of the settings field.</extracomment>
        <translation>%1: APN, nazwa użytkownika i hasło zajmują %2 B w postaci zapisywanej przez urządzenie, ponad pojemność pola (%3 B).</translation>
    </message>
    <message>
        <source>numbers, slot %1</source>
        <extracomment>A place in a profile: slot %1 of its number list, which the file calls &quot;numbers&quot;.</extracomment>
        <translation>numbers, pozycja %1</translation>
    </message>
    <message>
        <source>%1: out of range (1 to %2).</source>
        <extracomment>%1 is a slot of the number list (&quot;numbers, slot 0&quot;), %2 the highest slot.</extracomment>
        <translation>%1: poza zakresem (od 1 do %2).</translation>
    </message>
    <message>
        <source>The profile %1 cannot be used:
- %2</source>
        <extracomment>%1 is the file&apos;s path, %2 the problems, one a line, each after &quot;- &quot;.</extracomment>
        <translation>Nie można użyć profilu %1:
- %2</translation>
    </message>
    <message>
        <source>not JSON: %1 at line %2, column %3.</source>
        <extracomment>%1 says what is wrong with the text, %2 and %3 where.</extracomment>
        <translation>to nie jest JSON: %1 w wierszu %2, kolumnie %3.</translation>
    </message>
    <message>
        <source>not a profile: expected a JSON object.</source>
        <translation>to nie jest profil: oczekiwano obiektu JSON.</translation>
    </message>
    <message>
        <source>not a profile: %1 is missing.</source>
        <extracomment>%1 is the name of the field in the file.</extracomment>
        <translation>to nie jest profil: brak %1.</translation>
    </message>
    <message>
        <source>%1: expected a number.</source>
        <extracomment>%1 is the place in the file.</extracomment>
        <translation>%1: oczekiwano liczby.</translation>
    </message>
    <message>
        <source>%1 %2 is not supported; this tool reads version %3.</source>
        <extracomment>%1 is the name of the field in the file, %2 the version the file has, %3 the one this program reads.</extracomment>
        <translation>Nieobsługiwana wartość %1 %2; ten program odczytuje wersję %3.</translation>
    </message>
    <message>
        <source>cannot be read: %1.</source>
        <extracomment>Follows &quot;The profile FILE cannot be used:&quot;; %1 is the system&apos;s reason.</extracomment>
        <translation>nie można go odczytać: %1.</translation>
    </message>
    <message>
        <source>cannot make the file readable by its owner only: %1</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>nie można ograniczyć odczytu pliku do jego właściciela: %1</translation>
    </message>
    <message>
        <source>%1: the value holds a control character (code %2).</source>
        <extracomment>%1 names the value: a settings field, a part of one or a slot of the number list; %2 is the character&apos;s number in Unicode, in decimal.</extracomment>
        <translation>%1: wartość zawiera znak sterujący (kod %2).</translation>
    </message>
    <message>
        <source>%1 It was left out of the profile.</source>
        <extracomment>%1 says what is wrong with a value (one or more sentences).</extracomment>
        <translation>%1 Pominięto to w profilu.</translation>
    </message>
    <message>
        <source>The device lists %1 numbers; a profile holds slots 1 to %2, and slots %3 to %1 were left out of it.</source>
        <extracomment>%1 is the count of numbers the device listed, %2 the most a profile holds.</extracomment>
        <translation>Urządzenie podaje %1 numerów; profil mieści pozycje od 1 do %2, pozycje od %3 do %1 pominięto.</translation>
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
        <translation>Wszystkie pliki (*)</translation>
    </message>
    <message>
        <source>The device asks for its authorization code. Log in with Login, then try again.</source>
        <extracomment>&quot;Login&quot; is the button of the top bar.</extracomment>
        <translation>Urządzenie wymaga kodu autoryzacji. Zaloguj się przyciskiem Zaloguj i spróbuj ponownie.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Save Device Configuration…</source>
        <translation>Zapisz konfigurację urządzenia…</translation>
    </message>
    <message>
        <source>Compare and Apply Profile…</source>
        <translation>Porównaj i zastosuj profil…</translation>
    </message>
    <message>
        <source>Compare Two Profiles…</source>
        <translation>Porównaj dwa profile…</translation>
    </message>
    <message>
        <source>The configuration could not be read. %1</source>
        <extracomment>%1 is the reason (a whole sentence).</extracomment>
        <translation>Nie można odczytać konfiguracji. %1</translation>
    </message>
    <message>
        <source>Save Device Configuration</source>
        <translation>Zapisz konfigurację urządzenia</translation>
    </message>
    <message>
        <source>Save the authorization code, the SIM PIN and the GPRS password in the file as well?<byte value="xd"/>
A file holding them is made readable by you only.</source>
        <translation>Zapisać w pliku również kod autoryzacji, PIN karty SIM i hasło GPRS?<byte value="xd"/>
Plik z tymi danymi będzie czytelny tylko dla bieżącego użytkownika.</translation>
    </message>
    <message>
        <source>Unable to write file &quot;%1&quot;<byte value="xd"/>
%2<byte value="xd"/>
Nothing was saved.</source>
        <extracomment>%1 is the file&apos;s path, %2 the reason.</extracomment>
        <translation>Nie można zapisać pliku „%1”<byte value="xd"/>
%2<byte value="xd"/>
Nic nie zostało zapisane.</translation>
    </message>
    <message>
        <source>Saved the configuration to &quot;%1&quot; with the code, the PIN and the GPRS password. The file is readable by you only.</source>
        <translation>Zapisano konfigurację w „%1” wraz z kodem, PIN-em i hasłem GPRS. Plik jest czytelny tylko dla bieżącego użytkownika.</translation>
    </message>
    <message>
        <source>Saved the configuration to &quot;%1&quot; (without the code, the PIN and the GPRS password).</source>
        <translation>Zapisano konfigurację w „%1” (bez kodu, PIN-u i hasła GPRS).</translation>
    </message>
    <message>
        <source>%1<byte value="xd"/>
Left out: %2</source>
        <extracomment>%1 is the message of the save, %2 the fields the device did not report, &quot;; &quot; between.</extracomment>
        <translation>%1<byte value="xd"/>
Pominięto: %2</translation>
    </message>
    <message>
        <source>Compare and Apply Profile</source>
        <translation>Porównaj i zastosuj profil</translation>
    </message>
    <message>
        <source>The device on %1 (%2, read %3) against the profile &quot;%4&quot;.</source>
        <extracomment>%1 is the serial port, %2 the device&apos;s firmware version, %3 the time it was read, %4 the profile file&apos;s path.</extracomment>
        <translation>Urządzenie na %1 (%2, odczyt %3) w porównaniu z profilem „%4”.</translation>
    </message>
    <message>
        <source>Device</source>
        <extracomment>The heading of the column of the device&apos;s values.</extracomment>
        <translation>Urządzenie</translation>
    </message>
    <message>
        <source>Profile: %1</source>
        <extracomment>The heading of the column of the profile&apos;s values; %1 is the file&apos;s name.</extracomment>
        <translation>Profil: %1</translation>
    </message>
    <message>
        <source>Compare Two Profiles: the first</source>
        <translation>Porównaj dwa profile: pierwszy</translation>
    </message>
    <message>
        <source>Compare Two Profiles: the second</source>
        <translation>Porównaj dwa profile: drugi</translation>
    </message>
    <message>
        <source>The profile &quot;%1&quot; against the profile &quot;%2&quot;.</source>
        <extracomment>%1 and %2 are the paths of the two profile files.</extracomment>
        <translation>Profil „%1” w porównaniu z profilem „%2”.</translation>
    </message>
    <message>
        <source>First: %1</source>
        <extracomment>The heading of the column of the first profile&apos;s values; %1 is the file&apos;s name.</extracomment>
        <translation>Pierwszy: %1</translation>
    </message>
    <message>
        <source>Second: %1</source>
        <extracomment>The heading of the column of the second profile&apos;s values; %1 is the file&apos;s name.</extracomment>
        <translation>Drugi: %1</translation>
    </message>
    <message>
        <source>Tick the fields to apply.</source>
        <translation>Zaznacz pola do zastosowania.</translation>
    </message>
    <message>
        <source>These fields cannot be applied:<byte value="xd"/>
%1<byte value="xd"/>
Nothing was sent.</source>
        <extracomment>%1 is the list of the fields and why, one a line.</extracomment>
        <translation>Tych pól nie można zastosować:<byte value="xd"/>
%1<byte value="xd"/>
Nic nie zostało wysłane.</translation>
    </message>
    <message>
        <source>Apply Profile</source>
        <translation>Zastosuj profil</translation>
    </message>
    <message numerus="yes">
        <source>Send %n command(s) to the device on %1 to change %2 field(s)?</source>
        <extracomment>%n is the number of commands, %1 the serial port, %2 the number of fields.</extracomment>
        <translation>
            <numerusform>Wysłać %n polecenie do urządzenia na %1? Liczba zmienianych pól: %2.</numerusform>
            <numerusform>Wysłać %n polecenia do urządzenia na %1? Liczba zmienianych pól: %2.</numerusform>
            <numerusform>Wysłać %n poleceń do urządzenia na %1? Liczba zmienianych pól: %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Applying the profile stopped after %1 of %n command(s).</source>
        <extracomment>%1 is the number of commands sent, %n the number planned.</extracomment>
        <translation>
            <numerusform>Stosowanie profilu zatrzymano po %1 z %n polecenia.</numerusform>
            <numerusform>Stosowanie profilu zatrzymano po %1 z %n poleceń.</numerusform>
            <numerusform>Stosowanie profilu zatrzymano po %1 z %n poleceń.</numerusform>
        </translation>
    </message>
    <message>
        <source>The device changed since the comparison: %1.<byte value="xd"/>
The comparison now shows what the device holds. Nothing was sent; check the ticked fields and apply again.</source>
        <extracomment>%1 lists the fields that changed, &quot;, &quot; between.</extracomment>
        <translation>Urządzenie zmieniło się od porównania: %1.<byte value="xd"/>
Porównanie pokazuje teraz to, co zawiera urządzenie. Nic nie wysłano; sprawdź zaznaczone pola i zastosuj ponownie.</translation>
    </message>
    <message>
        <source>The apply could not be added to the audit log %1: %2<byte value="xd"/>
The device keeps what was applied.</source>
        <extracomment>%1 is the audit log&apos;s path, %2 the reason. The device was changed all the same.</extracomment>
        <translation>Nie można dodać zastosowania do dziennika audytu %1: %2<byte value="xd"/>
Urządzenie zachowuje to, co zastosowano.</translation>
    </message>
</context>
<context>
    <name>ProfileApply</name>
    <message>
        <source>its value is not known</source>
        <extracomment>Why a field cannot be applied; follows &quot;FIELD: &quot;.</extracomment>
        <translation>jego wartość jest nieznana</translation>
    </message>
    <message>
        <source>read only</source>
        <extracomment>A field that no command of the tool sets.</extracomment>
        <translation>tylko do odczytu</translation>
    </message>
    <message>
        <source>no command of the tool sets %1 (it sends %2)</source>
        <extracomment>%1 is the value in quotes, %2 the commands the tool sends for the field (&quot;confirm=0 / confirm=1&quot;).</extracomment>
        <translation>żadne polecenie programu nie ustawia %1 (program wysyła %2)</translation>
    </message>
    <message>
        <source>%1 is not an incoming-call response the tool composes (reboot=LIST,tSECONDS, on=LIST or off=LIST)</source>
        <extracomment>%1 is the value in quotes. reboot=, on= and off= are written as the device stores them; LIST stands for the outputs and SECONDS for the delay.</extracomment>
        <translation>%1 nie jest reakcją na połączenie przychodzące, jaką tworzy program (reboot=LISTA,tSEKUNDY, on=LISTA lub off=LISTA)</translation>
    </message>
    <message>
        <source>%1 is not one 0 or 1 for each of the four inputs</source>
        <extracomment>%1 is the value in quotes.</extracomment>
        <translation>%1 nie składa się z czterech wartości 0 lub 1, po jednej dla każdego wejścia</translation>
    </message>
    <message>
        <source>the level of INP%1D, sent with it, is not known</source>
        <extracomment>INP%1D is the name of a logic input (INP1D to INP4D).</extracomment>
        <translation>poziom INP%1D, wysyłany razem z nim, jest nieznany</translation>
    </message>
    <message>
        <source>the levels of the four inputs, sent together, are not each 0 or 1</source>
        <translation>nie każdy z poziomów czterech wejść, wysyłanych razem, wynosi 0 lub 1</translation>
    </message>
    <message>
        <source>applied by its parts</source>
        <extracomment>The GPRS setting: its APN, user name and password are applied instead.</extracomment>
        <translation>stosowane częściami</translation>
    </message>
    <message>
        <source>the GPRS APN, sent with it, is not known</source>
        <translation>APN GPRS, wysyłany razem z nim, jest nieznany</translation>
    </message>
    <message>
        <source>the GPRS user name, sent with it, is not known</source>
        <translation>nazwa użytkownika GPRS, wysyłana razem z nim, jest nieznana</translation>
    </message>
    <message>
        <source>the GPRS password, sent with it, is not known</source>
        <translation>hasło GPRS, wysyłane razem z nim, jest nieznane</translation>
    </message>
    <message>
        <source>APN, user name and password together are over the field&apos;s capacity of %1 bytes</source>
        <translation>APN, nazwa użytkownika i hasło razem przekraczają pojemność pola (%1 B)</translation>
    </message>
    <message>
        <source>%1: not in the profile.</source>
        <extracomment>%1 names a field of the profile (&quot;NAME&quot;, &quot;GPRSAPN user&quot;, &quot;number 3&quot;).</extracomment>
        <translation>%1: brak w profilu.</translation>
    </message>
    <message>
        <source>%1: read only.</source>
        <extracomment>%1 names a field of the profile (&quot;NAME&quot;, &quot;GPRSAPN user&quot;, &quot;number 3&quot;).</extracomment>
        <translation>%1: tylko do odczytu.</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <extracomment>%1 names a field of the profile (&quot;NAME&quot;, &quot;GPRSAPN user&quot;, &quot;number 3&quot;), %2 says why it cannot be applied.</extracomment>
        <translation>%1: %2.</translation>
    </message>
    <message>
        <source>not in the profile</source>
        <translation>brak w profilu</translation>
    </message>
    <message>
        <source>(secret)</source>
        <extracomment>Shown in place of a secret value (the code, the PIN, the GPRS password).</extracomment>
        <translation>(tajne)</translation>
    </message>
    <message>
        <source>(holds a secret)</source>
        <extracomment>Shown in place of a command that would show a secret value.</extracomment>
        <translation>(zawiera tajne dane)</translation>
    </message>
</context>
<context>
    <name>ProfileCli</name>
    <message>
        <source>--port PATH names the device&apos;s serial line</source>
        <extracomment>PATH is the value name of --port in --help, and should read as it is translated.</extracomment>
        <translation>--port ŚCIEŻKA wskazuje łącze szeregowe urządzenia</translation>
    </message>
    <message>
        <source>--dry-run and --yes go with --apply-config</source>
        <extracomment>The option names stay as they are.</extracomment>
        <translation>--dry-run i --yes działają tylko z --apply-config</translation>
    </message>
    <message>
        <source>--include-secrets goes with --read-config</source>
        <extracomment>The option names stay as they are.</extracomment>
        <translation>--include-secrets działa tylko z --read-config</translation>
    </message>
    <message>
        <source>The code must be a single line.</source>
        <translation>Kod musi mieścić się w jednym wierszu.</translation>
    </message>
    <message>
        <source>read only</source>
        <extracomment>The state of a field the device has but no command sets.</extracomment>
        <translation>tylko do odczytu</translation>
    </message>
    <message>
        <source>differs</source>
        <extracomment>The state of a field: its two values are not the same.</extracomment>
        <translation>różne</translation>
    </message>
    <message>
        <source>same</source>
        <extracomment>The state of a field: its two values are the same.</extracomment>
        <translation>zgodne</translation>
    </message>
    <message>
        <source>%1 (see --help)</source>
        <extracomment>%1 is what is wrong with the command line.</extracomment>
        <translation>%1 (zobacz --help)</translation>
    </message>
    <message>
        <source>opening %1</source>
        <extracomment>Progress on the terminal; %1 is the serial port.</extracomment>
        <translation>otwieranie %1</translation>
    </message>
    <message>
        <source>could not save %1: %2</source>
        <extracomment>%1 is the file&apos;s path, %2 the reason.</extracomment>
        <translation>nie można zapisać %1: %2</translation>
    </message>
    <message>
        <source>saved %1 with its secrets; it is readable by its owner only</source>
        <translation>zapisano %1 wraz z tajnymi danymi; plik jest czytelny tylko dla właściciela</translation>
    </message>
    <message>
        <source>saved %1 (without the code, the PIN and the GPRS password)</source>
        <translation>zapisano %1 (bez kodu, PIN-u i hasła GPRS)</translation>
    </message>
    <message>
        <source>%1  %2  device %3  profile %4%5</source>
        <extracomment>One line of the comparison: %1 is the field, %2 its state, %3 the device&apos;s value, %4 the profile&apos;s, %5 the command that would set it (or nothing).</extracomment>
        <translation>%1  %2  urządzenie %3  profil %4%5</translation>
    </message>
    <message numerus="yes">
        <source>%n settable field(s) differ</source>
        <translation>
            <numerusform>różni się %n pole, które można ustawić</numerusform>
            <numerusform>różnią się %n pola, które można ustawić</numerusform>
            <numerusform>różni się %n pól, które można ustawić</numerusform>
        </translation>
    </message>
    <message>
        <source>not changing the device without a confirmation: standard input is not a terminal; pass --yes to apply without asking</source>
        <extracomment>The option name stays as it is.</extracomment>
        <translation>urządzenie nie zostanie zmienione bez potwierdzenia: standardowe wejście nie jest terminalem; podaj --yes, aby zastosować zmiany bez pytania</translation>
    </message>
    <message numerus="yes">
        <source>Send %n command(s) to %1?</source>
        <extracomment>Asked on the terminal, followed by &quot;[y/N]&quot;; %1 is the serial port.</extracomment>
        <translation>
            <numerusform>Wysłać %n polecenie do %1?</numerusform>
            <numerusform>Wysłać %n polecenia do %1?</numerusform>
            <numerusform>Wysłać %n poleceń do %1?</numerusform>
        </translation>
    </message>
    <message>
        <source>cannot apply: %1</source>
        <extracomment>%1 is the field and why it cannot be applied.</extracomment>
        <translation>nie można zastosować: %1</translation>
    </message>
    <message>
        <source>nothing to change</source>
        <translation>nic do zmiany</translation>
    </message>
    <message numerus="yes">
        <source>dry run: %n command(s) not sent</source>
        <translation>
            <numerusform>przebieg próbny: nie wysłano %n polecenia</numerusform>
            <numerusform>przebieg próbny: nie wysłano %n poleceń</numerusform>
            <numerusform>przebieg próbny: nie wysłano %n poleceń</numerusform>
        </translation>
    </message>
    <message>
        <source>reading back</source>
        <extracomment>Progress on the terminal: the device&apos;s configuration is read again to confirm.</extracomment>
        <translation>odczyt kontrolny</translation>
    </message>
    <message numerus="yes">
        <source>%1 Sent %2 of %n command(s); nothing is confirmed.</source>
        <extracomment>%1 is why it stopped (a whole sentence), %2 the number of commands sent, %n the number planned.</extracomment>
        <translation>
            <numerusform>%1 Wysłano %2 z %n polecenia; niczego nie potwierdzono.</numerusform>
            <numerusform>%1 Wysłano %2 z %n poleceń; niczego nie potwierdzono.</numerusform>
            <numerusform>%1 Wysłano %2 z %n poleceń; niczego nie potwierdzono.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>stopped: %1
sent %2 of %n command(s), none confirmed</source>
        <extracomment>%1 is why it stopped, %2 the number of commands sent, %n the number planned.</extracomment>
        <translation>
            <numerusform>zatrzymano: %1
wysłano %2 z %n polecenia, żadnego nie potwierdzono</numerusform>
            <numerusform>zatrzymano: %1
wysłano %2 z %n poleceń, żadnego nie potwierdzono</numerusform>
            <numerusform>zatrzymano: %1
wysłano %2 z %n poleceń, żadnego nie potwierdzono</numerusform>
        </translation>
    </message>
    <message>
        <source>%1  applied and confirmed</source>
        <extracomment>%1 is the field, padded with spaces.</extracomment>
        <translation>%1  zastosowano i potwierdzono</translation>
    </message>
    <message>
        <source>%1  still different: device %2, profile %3</source>
        <extracomment>%1 is the field, padded with spaces; %2 the value the device reported back, %3 the profile&apos;s.</extracomment>
        <translation>%1  nadal różne: urządzenie %2, profil %3</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n field(s) confirmed</source>
        <extracomment>%1 is the number of fields confirmed, %n the number applied.</extracomment>
        <translation>
            <numerusform>potwierdzono %1 z %n pola</numerusform>
            <numerusform>potwierdzono %1 z %n pól</numerusform>
            <numerusform>potwierdzono %1 z %n pól</numerusform>
        </translation>
    </message>
    <message>
        <source>PATH</source>
        <extracomment>The value of --port in --help: the serial line&apos;s path.</extracomment>
        <translation>ŚCIEŻKA</translation>
    </message>
    <message>
        <source>Read the device&apos;s configuration into FILE.</source>
        <extracomment>FILE is the value name of the option, and should read as it is translated.</extracomment>
        <translation>Odczytuje konfigurację urządzenia do pliku PLIK.</translation>
    </message>
    <message>
        <source>FILE</source>
        <extracomment>The value of --read-config, --compare and --apply-config in --help: a profile file.</extracomment>
        <translation>PLIK</translation>
    </message>
    <message>
        <source>Compare the device with the profile in FILE.</source>
        <extracomment>FILE is the value name of the option, and should read as it is translated.</extracomment>
        <translation>Porównuje urządzenie z profilem w pliku PLIK.</translation>
    </message>
    <message>
        <source>Set the device to the profile in FILE and confirm it by reading back.</source>
        <extracomment>FILE is the value name of the option, and should read as it is translated.</extracomment>
        <translation>Ustawia urządzenie zgodnie z profilem z pliku PLIK i potwierdza to odczytem kontrolnym.</translation>
    </message>
    <message>
        <source>With --apply-config: show the commands, send none.</source>
        <translation>Z --apply-config: pokazuje polecenia, nie wysyła żadnego.</translation>
    </message>
    <message>
        <source>With --apply-config: change the device without asking.</source>
        <translation>Z --apply-config: zmienia urządzenie bez pytania.</translation>
    </message>
    <message>
        <source>CODE</source>
        <extracomment>The value of --code in --help: the device&apos;s authorization code.</extracomment>
        <translation>KOD</translation>
    </message>
    <message>
        <source>Write the comparison and the report as JSON.</source>
        <translation>Wypisuje porównanie i raport w formacie JSON.</translation>
    </message>
    <message>
        <source>With --read-config: also save the code, the PIN and the GPRS password.</source>
        <translation>Z --read-config: zapisuje także kod, PIN i hasło GPRS.</translation>
    </message>
    <message>
        <source>--json and --read-config - both write to standard output</source>
        <extracomment>The option names stay as they are.</extracomment>
        <translation>--json i --read-config - oba piszą na standardowe wyjście</translation>
    </message>
    <message>
        <source>wrote the configuration to standard output</source>
        <extracomment>Progress on the terminal after the profile was written to standard output.</extracomment>
        <translation>zapisano konfigurację na standardowe wyjście</translation>
    </message>
    <message numerus="yes">
        <source>nothing sent: %n field(s) cannot be applied</source>
        <extracomment>The fields are listed above, each after &quot;cannot apply: &quot;.</extracomment>
        <translation>
            <numerusform>nic nie wysłano: %n pola nie można zastosować</numerusform>
            <numerusform>nic nie wysłano: %n pól nie można zastosować</numerusform>
            <numerusform>nic nie wysłano: %n pól nie można zastosować</numerusform>
        </translation>
    </message>
    <message>
        <source>the device answered: %1</source>
        <extracomment>%1 lists the commands the device answered before it stopped, &quot; ; &quot; between.</extracomment>
        <translation>urządzenie odpowiedziało: %1</translation>
    </message>
    <message>
        <source>The device asks for its authorization code; give it with --code-file FILE or VELKOR_CODE, or run on a terminal to type it.</source>
        <extracomment>FILE is the value name of --code-file in --help, and should read as it is translated; VELKOR_CODE is an environment variable and stays as it is.</extracomment>
        <translation>Urządzenie wymaga kodu autoryzacji; podaj go opcją --code-file PLIK lub zmienną VELKOR_CODE albo uruchom program w terminalu, aby go wpisać.</translation>
    </message>
    <message>
        <source>Authorization code for %1:</source>
        <extracomment>Asked on the terminal, which does not show what is typed; %1 is the serial port.</extracomment>
        <translation>Kod autoryzacji dla %1:</translation>
    </message>
    <message>
        <source>cannot take the code from %1: %2</source>
        <extracomment>%1 is the code file&apos;s path, %2 the reason.</extracomment>
        <translation>nie można odczytać kodu z %1: %2</translation>
    </message>
    <message>
        <source>other users may read or change it; make it its owner&apos;s only (chmod 600)</source>
        <extracomment>&quot;chmod 600&quot; is a command and stays as it is.</extracomment>
        <translation>inni użytkownicy mogą go czytać lub zmieniać; udostępnij go tylko właścicielowi (chmod 600)</translation>
    </message>
    <message>
        <source>The code is empty.</source>
        <translation>Kod jest pusty.</translation>
    </message>
    <message>
        <source>Answer the login prompt with the first line of FILE, which must be readable by its owner only. Taken before --code, which is taken before VELKOR_CODE; without any, the code is asked for on the terminal.</source>
        <extracomment>FILE is the value name of the option, and should read as it is translated; the option names and VELKOR_CODE (an environment variable) stay as they are.</extracomment>
        <translation>Odpowiedz na monit logowania pierwszym wierszem PLIKU, który może być czytelny tylko dla właściciela. Ma pierwszeństwo przed --code, a ta przed VELKOR_CODE; bez żadnej z nich kod jest pobierany z terminala.</translation>
    </message>
    <message>
        <source>The authorization code to answer the login prompt (every user of the computer can see it in the process list).</source>
        <translation>Kod autoryzacji podawany w odpowiedzi na monit logowania (każdy użytkownik komputera widzi go na liście procesów).</translation>
    </message>
    <message>
        <source>The device&apos;s serial line for the profile actions: a device path, or a port on another machine as rfc2217://HOST:PORT or tcp://HOST:PORT (rfc2217+tls://, tcp+tls:// through TLS).</source>
        <extracomment>The schemes and HOST:PORT stay as they are.</extracomment>
        <translation>Linia szeregowa urządzenia dla działań na profilach: ścieżka urządzenia albo port na innym komputerze jako rfc2217://HOST:PORT lub tcp://HOST:PORT (rfc2217+tls://, tcp+tls:// przez TLS).</translation>
    </message>
    <message>
        <source>Check the certificate of a TLS port (rfc2217+tls://, tcp+tls://) against the authorities in FILE as well as the system&apos;s.</source>
        <extracomment>FILE is the value name of the option, and should read as it is translated; the schemes stay as they are.</extracomment>
        <translation>Sprawdzaj certyfikat portu TLS (rfc2217+tls://, tcp+tls://) względem urzędów certyfikacji z FILE, oprócz systemowych.</translation>
    </message>
    <message>
        <source>could not add the apply to the audit log %1: %2</source>
        <extracomment>%1 is the audit log&apos;s path, %2 the reason. The device was changed all the same.</extracomment>
        <translation>nie można dodać zastosowania do dziennika audytu %1: %2</translation>
    </message>
    <message>
        <source>Add each apply to the audit log FILE instead of ~/.local/share/velkortools/audit.jsonl.</source>
        <extracomment>FILE is the value name of the option, and should read as it is translated.</extracomment>
        <translation>Dodawaj każde zastosowanie do dziennika audytu PLIK zamiast ~/.local/share/velkortools/audit.jsonl.</translation>
    </message>
    <message>
        <source>With --fleet: work up to N devices at once (4 if not given).</source>
        <extracomment>N is the value name of the option, and should read as it is translated.</extracomment>
        <translation>Z --fleet: obsługuj naraz do N urządzeń (4, jeśli nie podano).</translation>
    </message>
    <message>
        <source>N</source>
        <extracomment>The value of --jobs in --help: a number.</extracomment>
        <translation>N</translation>
    </message>
    <message>
        <source>give one of --read-config, --compare, --apply-config, --report</source>
        <extracomment>The option names stay as they are.</extracomment>
        <translation>podaj jedną z opcji --read-config, --compare, --apply-config, --report</translation>
    </message>
    <message>
        <source>--site, --customer and --installer go with --report</source>
        <extracomment>The option names stay as they are.</extracomment>
        <translation>--site, --customer i --installer idą z --report</translation>
    </message>
    <message>
        <source>configuration SHA-256 %1</source>
        <extracomment>Progress on the terminal: %1 is the configuration&apos;s SHA-256, as a commissioning report and the audit log give it.</extracomment>
        <translation>SHA-256 konfiguracji %1</translation>
    </message>
    <message>
        <source>reading the readings</source>
        <extracomment>Progress on the terminal: the device&apos;s readings are read for the report.</extracomment>
        <translation>odczyt odczytów</translation>
    </message>
    <message>
        <source>the device sent no readings; the report says so</source>
        <extracomment>Progress on the terminal; the report is written all the same.</extracomment>
        <translation>urządzenie nie wysłało odczytów; raport o tym mówi</translation>
    </message>
    <message>
        <source>saved the report %1 (SHA-256 %2)</source>
        <extracomment>Progress on the terminal; %1 is the report&apos;s path, %2 its SHA-256.</extracomment>
        <translation>zapisano raport %1 (SHA-256 %2)</translation>
    </message>
    <message>
        <source>Work every device listed in FILE (one port a line, optionally followed by code=CODE; # starts a comment) with --apply-config, --compare, --read-config FOLDER or --report FOLDER, several at once.</source>
        <extracomment>FILE is the value name of the option, and should read as it is translated; the option names stay as they are.</extracomment>
        <translation>Obsłuż każde urządzenie z PLIKU (jeden port w wierszu, opcjonalnie z code=CODE; # zaczyna komentarz) za pomocą --apply-config, --compare, --read-config FOLDER lub --report FOLDER, kilka naraz.</translation>
    </message>
    <message>
        <source>Write a report of the device&apos;s configuration and readings to FILE: PDF, or HTML when FILE ends in .html. With --fleet, FILE is a folder that gets one PDF report a device.</source>
        <extracomment>FILE is the value name of the option, and should read as it is translated; the option names stay as they are.</extracomment>
        <translation>Zapisz raport konfiguracji i odczytów urządzenia do PLIKU: PDF lub HTML, gdy PLIK kończy się na .html. Z --fleet PLIK jest folderem, w którym każde urządzenie dostaje raport PDF.</translation>
    </message>
    <message>
        <source>With --report: the site the report names.</source>
        <extracomment>TEXT is the value name of the option, and should read as it is translated.</extracomment>
        <translation>Z --report: obiekt podany w raporcie.</translation>
    </message>
    <message>
        <source>TEXT</source>
        <extracomment>The value of --site, --customer and --installer in --help: a text.</extracomment>
        <translation>TEKST</translation>
    </message>
    <message>
        <source>With --report: the customer the report names.</source>
        <translation>Z --report: klient podany w raporcie.</translation>
    </message>
    <message>
        <source>With --report: the installer the report names.</source>
        <translation>Z --report: instalator podany w raporcie.</translation>
    </message>
    <message>
        <source>dry run: the command(s) that would be sent, in order:</source>
        <extracomment>Followed by the commands, one a line, in the order they would be sent.</extracomment>
        <translation>próba: polecenia, które zostałyby wysłane, w kolejności:</translation>
    </message>
</context>
<context>
    <name>ProfileEditor</name>
    <message>
        <source>The GPRS setting must be its APN, user name and password, each in double quotes, separated by commas, with no comma or double quote in them.</source>
        <translation>Ustawienie GPRS musi składać się z APN, nazwy użytkownika i hasła, każde w cudzysłowie, rozdzielone przecinkami, bez przecinka ani cudzysłowu w środku.</translation>
    </message>
    <message>
        <source>A profile holds the number list&apos;s slots 1 to %2, not %1.</source>
        <extracomment>%1 is the slot asked for, %2 the highest slot.</extracomment>
        <translation>Profil zawiera miejsca 1 do %2 listy numerów, nie %1.</translation>
    </message>
</context>
<context>
    <name>ProfileEditorActions</name>
    <message>
        <source>Profile being edited</source>
        <extracomment>Accessible name of the line over the pages that names the profile being edited.</extracomment>
        <translation>Edytowany profil</translation>
    </message>
    <message>
        <source>New Empty Profile</source>
        <translation>Nowy pusty profil</translation>
    </message>
    <message>
        <source>Close Profile</source>
        <translation>Zamknij profil</translation>
    </message>
    <message>
        <source>(new profile)</source>
        <extracomment>The name of a profile that was never saved.</extracomment>
        <translation>(nowy profil)</translation>
    </message>
    <message>
        <source>Editing profile %1 (not the device on %2; Apply Profile to Device sends it)</source>
        <extracomment>%1 is the profile&apos;s file, %2 the port of the device.</extracomment>
        <translation>Edycja profilu %1 (nie urządzenia na %2; „Zastosuj profil do urządzenia” je wysyła)</translation>
    </message>
    <message>
        <source>Editing profile %1 (no device)</source>
        <extracomment>%1 is the profile&apos;s file.</extracomment>
        <translation>Edycja profilu %1 (bez urządzenia)</translation>
    </message>
    <message>
        <source>%1 – unsaved changes</source>
        <extracomment>%1 says which profile is being edited.</extracomment>
        <translation>%1 – niezapisane zmiany</translation>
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
        <translation>Profil %1 ma niezapisane zmiany.<byte value="xd"/>
Zapisać je?</translation>
    </message>
    <message>
        <source>Open Profile</source>
        <translation>Otwórz profil</translation>
    </message>
    <message>
        <source>The profile could not be saved to &quot;%1&quot;: %2<byte value="xd"/>
The file is as it was; the changes are still here.</source>
        <extracomment>%1 is the file&apos;s path, %2 the reason.</extracomment>
        <translation>Nie udało się zapisać profilu do „%1”: %2<byte value="xd"/>
Plik pozostał bez zmian; zmiany są nadal tutaj.</translation>
    </message>
    <message>
        <source>Save Profile As</source>
        <translation>Zapisz profil jako</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>Profile Being Edited</source>
        <translation>Profil w edycji</translation>
    </message>
    <message>
        <source>Connected to %1 while the profile %2 is being edited.<byte value="xd"/>
Keep editing the profile? Yes: the pages go on showing and changing the profile, and the device is not changed. No: the profile is closed and the pages show the device.</source>
        <extracomment>%1 is the port, %2 the profile&apos;s file.</extracomment>
        <translation>Połączono z %1 podczas edycji profilu %2.<byte value="xd"/>
Kontynuować edycję profilu? Tak: strony nadal pokazują i zmieniają profil, a urządzenie nie jest zmieniane. Nie: profil zostaje zamknięty, a strony pokazują urządzenie.</translation>
    </message>
    <message>
        <source>Apply Profile to Device</source>
        <translation>Zastosuj profil do urządzenia</translation>
    </message>
    <message>
        <source>O&amp;pen Profile…</source>
        <extracomment>Opens a profile file into the pages, to be edited without a device.</extracomment>
        <translation>Otwórz profil…</translation>
    </message>
    <message>
        <source>Sa&amp;ve Profile</source>
        <translation>Zapisz profil</translation>
    </message>
    <message>
        <source>Save Pro&amp;file As…</source>
        <translation>Zapisz profil jako…</translation>
    </message>
    <message>
        <source>&amp;New Empty Profile</source>
        <extracomment>Starts a profile that holds nothing, edited in the pages without a device.</extracomment>
        <translation>Nowy pusty profil</translation>
    </message>
    <message>
        <source>C&amp;lose Profile</source>
        <translation>Zamknij profil</translation>
    </message>
    <message>
        <source>Apply Profile to &amp;Device…</source>
        <extracomment>Compares the profile being edited with the connected device, to apply it.</extracomment>
        <translation>Zastosuj profil do urządzenia…</translation>
    </message>
</context>
<context>
    <name>ProfileJob</name>
    <message>
        <source>The device asks for its authorization code.</source>
        <translation>Urządzenie wymaga kodu autoryzacji.</translation>
    </message>
    <message>
        <source>the device went away</source>
        <translation>urządzenie się rozłączyło</translation>
    </message>
    <message>
        <source>answering the login prompt</source>
        <translation>odpowiadanie na monit logowania</translation>
    </message>
    <message>
        <source>The device did not accept the code.</source>
        <translation>Urządzenie nie przyjęło kodu.</translation>
    </message>
    <message>
        <source>The device went away: %1</source>
        <extracomment>%1 says how: &quot;The device hung up.&quot;, &quot;The device is gone.&quot; and the like.</extracomment>
        <translation>Urządzenie się rozłączyło: %1</translation>
    </message>
    <message>
        <source>Cancelled by the user.</source>
        <translation>Anulowane przez użytkownika.</translation>
    </message>
    <message>
        <source>reading the settings and the number list</source>
        <translation>odczyt ustawień i listy numerów</translation>
    </message>
    <message>
        <source>The settings block could not be used: %1</source>
        <extracomment>%1 says why.</extracomment>
        <translation>Nie można użyć bloku ustawień: %1</translation>
    </message>
    <message>
        <source>left out: %1</source>
        <extracomment>%1 is a sentence naming what of the device&apos;s configuration was left out of the profile, and why.</extracomment>
        <translation>pominięto: %1</translation>
    </message>
    <message>
        <source>no answer from the device, asking again</source>
        <translation>brak odpowiedzi urządzenia, ponowne zapytanie</translation>
    </message>
    <message>
        <source>The device on %1 did not answer &quot;setread&quot; and &quot;numread=1&quot; (asked twice; it was silent for %2 s each time).</source>
        <extracomment>%1 is the port. &quot;setread&quot; and &quot;numread=1&quot; are device commands: keep them as they are.</extracomment>
        <translation>Urządzenie na %1 nie odpowiedziało na „setread” i „numread=1” (zapytano dwukrotnie; za każdym razem milczało przez %2 s).</translation>
    </message>
    <message>
        <source>sending %1 of %2</source>
        <extracomment>Sending command %1 of %2.</extracomment>
        <translation>wysyłanie %1 z %2</translation>
    </message>
    <message>
        <source>the device answered: %1</source>
        <extracomment>%1 is the device&apos;s answer as it sent it.</extracomment>
        <translation>odpowiedź urządzenia: %1</translation>
    </message>
    <message>
        <source>The device on %1 did not answer &quot;setread&quot; and &quot;numread=1&quot;: in %2 s it sent %3 bytes, none of them the answer.</source>
        <extracomment>%1 is the port, %2 a number of seconds, %3 a number of bytes. &quot;setread&quot; and &quot;numread=1&quot; are device commands: keep them as they are.</extracomment>
        <translation>Urządzenie na %1 nie odpowiedziało na „setread” i „numread=1”: w ciągu %2 s wysłało %3 bajtów, żaden z nich nie był odpowiedzią.</translation>
    </message>
</context>
<context>
    <name>RemoteAddress</name>
    <message>
        <source>Write a network port as rfc2217://HOST:PORT or tcp://HOST:PORT (with +tls after rfc2217 or tcp for TLS).</source>
        <extracomment>HOST and PORT are placeholders the user replaces; the rest stays as it is.</extracomment>
        <translation>Port sieciowy zapisz jako rfc2217://HOST:PORT lub tcp://HOST:PORT (z +tls po rfc2217 lub tcp dla TLS).</translation>
    </message>
    <message>
        <source>The address in brackets is not an IPv6 address.</source>
        <translation>Adres w nawiasach kwadratowych nie jest adresem IPv6.</translation>
    </message>
    <message>
        <source>The port number is missing after the host.</source>
        <translation>Po nazwie hosta brakuje numeru portu.</translation>
    </message>
    <message>
        <source>Write an IPv6 address in brackets: [ADDRESS]:PORT.</source>
        <translation>Adres IPv6 zapisz w nawiasach kwadratowych: [ADRES]:PORT.</translation>
    </message>
    <message>
        <source>The host is missing.</source>
        <translation>Brakuje nazwy hosta.</translation>
    </message>
    <message>
        <source>The host holds a character no host name has.</source>
        <translation>Nazwa hosta zawiera znak, którego nie ma w żadnej nazwie hosta.</translation>
    </message>
    <message>
        <source>The port must be a number from 1 to 65535.</source>
        <translation>Port musi być liczbą od 1 do 65535.</translation>
    </message>
</context>
<context>
    <name>RemoteLink</name>
    <message>
        <source>Still connecting to %1; try again once that is over.</source>
        <extracomment>%1 is the server being connected to, HOST:PORT.</extracomment>
        <translation>Nadal trwa łączenie z %1; spróbuj ponownie, gdy się zakończy.</translation>
    </message>
    <message>
        <source>Could not connect to %1</source>
        <extracomment>%1 is the network port as typed (rfc2217://HOST:PORT ...); its second line says why.</extracomment>
        <translation>Nie można połączyć się z %1</translation>
    </message>
    <message>
        <source>%1: TLS is not available on this computer (no TLS library was found).</source>
        <extracomment>%1 is the server, HOST:PORT.</extracomment>
        <translation>%1: TLS nie jest dostępny na tym komputerze (nie znaleziono biblioteki TLS).</translation>
    </message>
    <message>
        <source>TLS: cannot read the CA file %1: %2</source>
        <extracomment>%1 is the CA file&apos;s path, %2 the reason.</extracomment>
        <translation>TLS: nie można odczytać pliku CA %1: %2</translation>
    </message>
    <message>
        <source>TLS: the CA file %1 holds no certificate.</source>
        <extracomment>%1 is the CA file&apos;s path.</extracomment>
        <translation>TLS: plik CA %1 nie zawiera żadnego certyfikatu.</translation>
    </message>
    <message>
        <source>%1: no answer within %2 s.</source>
        <extracomment>%1 is the server, HOST:PORT; %2 a number of seconds.</extracomment>
        <translation>%1: brak odpowiedzi w ciągu %2 s.</translation>
    </message>
    <message>
        <source>The connection was closed while it was being made.</source>
        <translation>Połączenie zostało zamknięte w trakcie nawiązywania.</translation>
    </message>
    <message>
        <source>%1 does not let the tool set the port&apos;s line (RFC 2217); for a port that is already set up, use tcp://%1.</source>
        <extracomment>%1 is the server, HOST:PORT. Keep &quot;RFC 2217&quot; and &quot;tcp://&quot; as they are.</extracomment>
        <translation>%1 nie pozwala programowi ustawić linii portu (RFC 2217); dla portu już ustawionego użyj tcp://%1.</translation>
    </message>
    <message>
        <source>%1 set the port to %2 baud instead of %3.</source>
        <extracomment>%1 is the server, HOST:PORT; %2 and %3 are baud rates.</extracomment>
        <translation>%1 ustawił port na %2 bodów zamiast %3.</translation>
    </message>
    <message>
        <source>%1 did not answer for %2 s.</source>
        <extracomment>%1 is the server, HOST:PORT; %2 a number of seconds.</extracomment>
        <translation>%1 nie odpowiadał przez %2 s.</translation>
    </message>
    <message>
        <source>%1 closed the connection (the server stopped, or the device behind it is gone).</source>
        <extracomment>%1 is the server, HOST:PORT.</extracomment>
        <translation>%1 zamknął połączenie (serwer się zatrzymał albo urządzenie za nim zniknęło).</translation>
    </message>
    <message>
        <source>The connection to %1 was lost: %2</source>
        <extracomment>%1 is the server, HOST:PORT; %2 the system&apos;s reason.</extracomment>
        <translation>Połączenie z %1 zostało utracone: %2</translation>
    </message>
    <message>
        <source>%1: connection refused (is the server running there, on this port?).</source>
        <extracomment>%1 is the server, HOST:PORT. Keep &quot;connection refused&quot; recognisable.</extracomment>
        <translation>%1: połączenie odrzucone (czy serwer tam działa, na tym porcie?).</translation>
    </message>
    <message>
        <source>%1: name not found.</source>
        <extracomment>%1 is the server&apos;s name.</extracomment>
        <translation>%1: nie znaleziono nazwy.</translation>
    </message>
    <message>
        <source>%1: no route to the host (%2).</source>
        <extracomment>%1 is the server, HOST:PORT; %2 the system&apos;s reason.</extracomment>
        <translation>%1: brak trasy do hosta (%2).</translation>
    </message>
    <message>
        <source>%1 closed the connection before the port was ready.</source>
        <extracomment>%1 is the server, HOST:PORT.</extracomment>
        <translation>%1 zamknął połączenie, zanim port był gotowy.</translation>
    </message>
    <message>
        <source>%1: TLS: certificate not trusted (%2).</source>
        <extracomment>%1 is the server, HOST:PORT; %2 the details. Keep &quot;TLS:&quot; as it is.</extracomment>
        <translation>%1: TLS: certyfikat niezaufany (%2).</translation>
    </message>
    <message>
        <source>%1: TLS: the certificate is not for this host (%2).</source>
        <extracomment>%1 is the server, HOST:PORT; %2 the details. Keep &quot;TLS:&quot; as it is.</extracomment>
        <translation>%1: TLS: certyfikat nie jest dla tego hosta (%2).</translation>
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
        <translation>Uruchom skrypt…</translation>
    </message>
    <message>
        <source>Stop Script</source>
        <translation>Zatrzymaj skrypt</translation>
    </message>
    <message>
        <source>Recent Scripts</source>
        <extracomment>A menu of the scripts run last.</extracomment>
        <translation>Ostatnie skrypty</translation>
    </message>
    <message>
        <source>Run Script</source>
        <translation>Uruchom skrypt</translation>
    </message>
    <message>
        <source>Lua scripts (*.lua);;All files (*)</source>
        <extracomment>File filter of the script dialog.</extracomment>
        <translation>Skrypty Lua (*.lua);;Wszystkie pliki (*)</translation>
    </message>
    <message>
        <source>Arguments for %1 (separated by spaces; quote one that holds spaces):</source>
        <extracomment>%1 is the script&apos;s file name.</extracomment>
        <translation>Argumenty dla %1 (rozdzielone spacjami; argument zawierający spacje ujmij w cudzysłów):</translation>
    </message>
    <message>
        <source>The device asks for its authorization code. Log in with Login, then run the script again.</source>
        <extracomment>&quot;Login&quot; is the button of the top bar.</extracomment>
        <translation>Urządzenie wymaga kodu autoryzacji. Zaloguj się przyciskiem Zaloguj i uruchom skrypt ponownie.</translation>
    </message>
    <message>
        <source>Script: %1</source>
        <translation>Skrypt: %1</translation>
    </message>
    <message>
        <source>Script %1 started</source>
        <extracomment>A marker row in the console log; %1 is the script&apos;s file name.</extracomment>
        <translation>Uruchomiono skrypt %1</translation>
    </message>
    <message>
        <source>Script %1 running, %2</source>
        <extracomment>In the status bar; %1 is the script&apos;s file name, %2 the time it has run (&quot;1:05&quot;).</extracomment>
        <translation>Skrypt %1 działa, %2</translation>
    </message>
    <message>
        <source>Script %1 ended.</source>
        <extracomment>%1 is the script&apos;s file name.</extracomment>
        <translation>Skrypt %1 zakończył działanie.</translation>
    </message>
    <message>
        <source>Script %1 ended with exit(%2).</source>
        <extracomment>%1 is the script&apos;s file name, %2 the status it gave exit().</extracomment>
        <translation>Skrypt %1 zakończył działanie przez exit(%2).</translation>
    </message>
    <message>
        <source>Script %1 was stopped.</source>
        <extracomment>%1 is the script&apos;s file name.</extracomment>
        <translation>Skrypt %1 został zatrzymany.</translation>
    </message>
    <message>
        <source>Script %1 failed: %2</source>
        <extracomment>%1 is the script&apos;s file name, %2 the error (&quot;demo.lua:3: ...&quot;).</extracomment>
        <translation>Skrypt %1 zakończył się błędem: %2</translation>
    </message>
</context>
<context>
    <name>ScriptCli</name>
    <message>
        <source>Run the Lua script FILE against the device of --port; the arguments after -- are its arg table. The exit status is the script&apos;s own exit(), 0 when it ends, 2 when it cannot be run, 4 when the device fails.</source>
        <extracomment>FILE is the value name of the option, and should read as it is translated; the option names stay as they are.</extracomment>
        <translation>Uruchom skrypt Lua PLIK na urządzeniu z --port; argumenty po -- tworzą jego tablicę arg. Kod wyjścia to wartość exit() skryptu, 0 gdy skrypt się zakończy, 2 gdy nie można go uruchomić, 4 gdy zawiedzie urządzenie.</translation>
    </message>
    <message>
        <source>FILE</source>
        <extracomment>The value of --script in --help: a Lua script.</extracomment>
        <translation>PLIK</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <extracomment>%1 is the option as it was given.</extracomment>
        <translation>nieznana opcja %1</translation>
    </message>
    <message>
        <source>--%1 does not go with --script</source>
        <extracomment>%1 is an option name, which stays as it is.</extracomment>
        <translation>--%1 nie łączy się z --script</translation>
    </message>
</context>
<context>
    <name>ScriptEngine</name>
    <message>
        <source>The device is not connected.</source>
        <translation>Urządzenie nie jest połączone.</translation>
    </message>
    <message>
        <source>%1 waits for the device, which only the script&apos;s body does: not an on() handler, nor a coroutine</source>
        <extracomment>%1 is the function, as the script names it: expect, sleep, settings ... &quot;on()&quot; is a function of the script as well: keep the names as they are.</extracomment>
        <translation>%1 czeka na urządzenie, a czeka tylko główna część skryptu: nie procedura obsługi on() ani współprogram</translation>
    </message>
    <message>
        <source>The command must be a single line.</source>
        <translation>Polecenie musi mieścić się w jednym wierszu.</translation>
    </message>
    <message>
        <source>The device is not reading: %1 bytes are still waiting to be sent to it.</source>
        <extracomment>%1 is the number of bytes still queued for the device.</extracomment>
        <translation>Urządzenie nie odczytuje danych: %1 bajtów wciąż czeka na wysłanie.</translation>
    </message>
    <message>
        <source>set: there is no setting named &quot;%1&quot; (the names are those of settings(): NAME, HTTPURL ...)</source>
        <extracomment>%1 is the name the script gave; NAME and HTTPURL are examples of field names.</extracomment>
        <translation>set: nie ma ustawienia o nazwie „%1” (nazwy są takie jak w settings(): NAME, HTTPURL …)</translation>
    </message>
    <message>
        <source>The device did not finish its answer to &quot;%1&quot; within %2 s.</source>
        <extracomment>%1 is the device command that was sent, %2 a number of seconds.</extracomment>
        <translation>Urządzenie nie dokończyło odpowiedzi na „%1” w ciągu %2 s.</translation>
    </message>
    <message>
        <source>The settings block could not be used: %1</source>
        <extracomment>%1 says why.</extracomment>
        <translation>Nie można użyć bloku ustawień: %1</translation>
    </message>
    <message>
        <source>The device went away: %1</source>
        <extracomment>%1 says how: &quot;The device hung up.&quot; and the like.</extracomment>
        <translation>Urządzenie się rozłączyło: %1</translation>
    </message>
    <message>
        <source>the link closed.</source>
        <translation>połączenie zostało zamknięte.</translation>
    </message>
    <message>
        <source>The link to the device was closed.</source>
        <translation>Połączenie z urządzeniem zostało zamknięte.</translation>
    </message>
    <message>
        <source>A script is running.</source>
        <translation>Skrypt już działa.</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <extracomment>%1 is the script&apos;s path, %2 the reason.</extracomment>
        <translation>nie można odczytać %1: %2</translation>
    </message>
    <message>
        <source>There is not enough memory to run a script.</source>
        <translation>Za mało pamięci, aby uruchomić skrypt.</translation>
    </message>
    <message>
        <source>Stopped by the user.</source>
        <translation>Zatrzymane przez użytkownika.</translation>
    </message>
    <message>
        <source>coroutine.yield outside a coroutine of the script&apos;s own</source>
        <translation>coroutine.yield poza własnym współprogramem skryptu</translation>
    </message>
    <message>
        <source>(the error is a %1 value)</source>
        <extracomment>What the script raised is not a text; %1 is its kind (table ...).</extracomment>
        <translation>(błąd jest wartością typu %1)</translation>
    </message>
    <message>
        <source>%1: the script took more than %2 of memory and was stopped.</source>
        <extracomment>%1 is an amount of memory, &quot;256 MiB&quot;.</extracomment>
        <translation>%1: skrypt zajął więcej niż %2 pamięci i został zatrzymany.</translation>
    </message>
    <message>
        <source>the script ran for %1 s without waiting on the device, and was stopped</source>
        <extracomment>%1 is a number of seconds.</extracomment>
        <translation>skrypt działał przez %1 s bez czekania na urządzenie i został zatrzymany</translation>
    </message>
    <message>
        <source>The device did not answer &quot;%1&quot; (asked twice; it was silent for %2 s each time).</source>
        <extracomment>%1 is the device command sent, %2 a number of seconds.</extracomment>
        <translation>Urządzenie nie odpowiedziało na „%1” (zapytano dwukrotnie; za każdym razem milczało przez %2 s).</translation>
    </message>
    <message>
        <source>The device did not accept the code.</source>
        <translation>Urządzenie nie przyjęło kodu.</translation>
    </message>
    <message>
        <source>%1 is read only: no command of the tool sets it.</source>
        <extracomment>%1 is a settings field&apos;s name (VERSION).</extracomment>
        <translation>%1 jest tylko do odczytu: żadne polecenie programu go nie ustawia.</translation>
    </message>
    <message>
        <source>GPRSAPN is given as the device stores it: &quot;APN&quot;,&quot;USER&quot;,&quot;PASSWORD&quot;.</source>
        <extracomment>The form stays as it is; APN, USER and PASSWORD stand for the three parts.</extracomment>
        <translation>GPRSAPN podaje się tak, jak przechowuje je urządzenie: &quot;APN&quot;,&quot;UŻYTKOWNIK&quot;,&quot;HASŁO&quot;.</translation>
    </message>
    <message>
        <source>refused: %1</source>
        <extracomment>%1 is the device&apos;s answer as it sent it.</extracomment>
        <translation>odrzucone: %1</translation>
    </message>
    <message>
        <source>%1 holds %2</source>
        <extracomment>%1 is a field, %2 the value the device holds now.</extracomment>
        <translation>%1 zawiera %2</translation>
    </message>
    <message>
        <source>kept different: %1</source>
        <extracomment>%1 lists the fields and what they hold (&quot;NAME holds &quot;Tank&quot;&quot;).</extracomment>
        <translation>zachowano inną wartość: %1</translation>
    </message>
</context>
<context>
    <name>SerialLink</name>
    <message>
        <source>This path is not a serial device.</source>
        <translation>Ta ścieżka nie wskazuje urządzenia szeregowego.</translation>
    </message>
    <message>
        <source>There is no such device. Check the cable and the path.</source>
        <translation>Nie ma takiego urządzenia. Sprawdź kabel i ścieżkę.</translation>
    </message>
    <message>
        <source>You have no permission to use it: it belongs to the group &quot;%1&quot;. Add your user to that group (sudo usermod -aG %1 $USER), then log out and in again for the membership to take effect.</source>
        <extracomment>%1 is the name of the device&apos;s group. Keep the command in brackets as it is.</extracomment>
        <translation>Brak uprawnień do używania urządzenia: należy ono do grupy „%1”. Dodaj swojego użytkownika do tej grupy (sudo usermod -aG %1 $USER), a następnie wyloguj się i zaloguj ponownie, aby członkostwo zaczęło obowiązywać.</translation>
    </message>
    <message>
        <source>The port is busy or locked by another program.</source>
        <translation>Port jest zajęty lub zablokowany przez inny program.</translation>
    </message>
    <message>
        <source>Could not open device %1</source>
        <extracomment>%1 is the device&apos;s path; its second line says why.</extracomment>
        <translation>Nie można otworzyć urządzenia %1</translation>
    </message>
    <message>
        <source>The device hung up.</source>
        <translation>Urządzenie zakończyło połączenie.</translation>
    </message>
    <message>
        <source>The device was removed or stopped answering.</source>
        <translation>Urządzenie zostało odłączone lub przestało odpowiadać.</translation>
    </message>
    <message>
        <source>The device is gone.</source>
        <translation>Urządzenie jest niedostępne.</translation>
    </message>
</context>
<context>
    <name>Transcript</name>
    <message>
        <source>Connected to %1</source>
        <extracomment>A marker line in the console log; %1 is the serial port.</extracomment>
        <translation>Połączono z %1</translation>
    </message>
    <message>
        <source>Disconnected from %1</source>
        <extracomment>A marker line in the console log; %1 is the serial port.</extracomment>
        <translation>Rozłączono z %1</translation>
    </message>
    <message>
        <source>Connection to %1 lost: %2</source>
        <extracomment>A marker line in the console log; %1 is the serial port, %2 the reason.</extracomment>
        <translation>Utracono połączenie z %1: %2</translation>
    </message>
    <message>
        <source>Reconnected automatically to %1</source>
        <extracomment>A marker line in the console log, when the device came back after it was lost and the tool opened it again by itself; %1 is the serial port.</extracomment>
        <translation>Ponownie połączono automatycznie z %1</translation>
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
        <translation>DHT temp.</translation>
    </message>
    <message>
        <source>DHT h</source>
        <extracomment>The humidity of the DHT sensor.</extracomment>
        <translation>DHT wilg.</translation>
    </message>
</context>
<context>
    <name>TrendWindow</name>
    <message>
        <source>gap</source>
        <extracomment>In place of a value: the device reported none for this sample.</extracomment>
        <translation>brak</translation>
    </message>
    <message>
        <source>Trends</source>
        <translation>Trendy</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>Na żywo</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Powiększ</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Pomniejsz</translation>
    </message>
    <message>
        <source>Save PNG…</source>
        <translation>Zapisz PNG…</translation>
    </message>
    <message>
        <source>Record to CSV…</source>
        <translation>Rejestruj do CSV…</translation>
    </message>
    <message>
        <source>Not recording</source>
        <translation>Rejestrowanie wyłączone</translation>
    </message>
    <message>
        <source>Trends — %1</source>
        <extracomment>The window&apos;s title with the device&apos;s name.</extracomment>
        <translation>Trendy — %1</translation>
    </message>
    <message>
        <source>V</source>
        <extracomment>The unit of voltages: volts.</extracomment>
        <translation>V</translation>
    </message>
    <message>
        <source>%RH</source>
        <extracomment>The unit of humidity: percent relative humidity.</extracomment>
        <translation>%RH</translation>
    </message>
    <message>
        <source>state</source>
        <extracomment>The axis of logic inputs and outputs: 0 off, 1 on.</extracomment>
        <translation>stan</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <extracomment>The span of time of a saved chart: two times.</extracomment>
        <translation>od %1 do %2</translation>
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
        <translation>Brak wyświetlanych serii</translation>
    </message>
    <message>
        <source>, </source>
        <extracomment>Between the series listed in the title of a saved chart.</extracomment>
        <translation>, </translation>
    </message>
    <message>
        <source>Save chart as PNG</source>
        <translation>Zapisz wykres jako PNG</translation>
    </message>
    <message>
        <source>PNG images (*.png)</source>
        <translation>Obrazy PNG (*.png)</translation>
    </message>
    <message>
        <source>Could not save the chart to %1.</source>
        <translation>Nie można zapisać wykresu do %1.</translation>
    </message>
    <message>
        <source>Record readings to CSV</source>
        <translation>Rejestruj odczyty do CSV</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Pliki CSV (*.csv)</translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation>Zatrzymaj rejestrowanie</translation>
    </message>
    <message>
        <source>Recording to %1: %2 lines</source>
        <extracomment>%1 is the file&apos;s path, %2 the number of lines written.</extracomment>
        <translation>Rejestrowanie do %1: zapisane wiersze: %2</translation>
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
        <translation>Nie można zapisać wykresu do %1: %2</translation>
    </message>
    <message>
        <source>Recording stopped: the readings come from another device</source>
        <extracomment>The readings came from another device, so recording them to the same file stopped.</extracomment>
        <translation>Zapis zatrzymany: odczyty pochodzą z innego urządzenia</translation>
    </message>
    <message>
        <source>&amp;Full detail for:</source>
        <extracomment>How long samples are kept as they came; older ones are thinned. The box holds spans.</extracomment>
        <translation>Pełna &amp;szczegółowość przez:</translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation>1 godzina</translation>
    </message>
    <message>
        <source>1 day</source>
        <translation>1 dzień</translation>
    </message>
    <message>
        <source>7 days</source>
        <translation>7 dni</translation>
    </message>
    <message>
        <source>30 days</source>
        <translation>30 dni</translation>
    </message>
    <message>
        <source>%1 min</source>
        <extracomment>A span of full detail that the box does not offer, in minutes.</extracomment>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>Every sample in full detail</source>
        <translation>Każda próbka w pełnej szczegółowości</translation>
    </message>
    <message>
        <source>Older than %1: the lowest and highest value of each minute</source>
        <extracomment>What older samples were thinned to; %1 is the span kept in full detail (&quot;7 days&quot;).</extracomment>
        <translation>Starsze niż %1: najniższa i najwyższa wartość każdej minuty</translation>
    </message>
    <message>
        <source>Before %1: the lowest and highest value of each minute</source>
        <extracomment>What older samples were thinned to; %1 is the time of the first sample in full detail.</extracomment>
        <translation>Przed %1: najniższa i najwyższa wartość każdej minuty</translation>
    </message>
</context>
</TS>
