<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>QObject</name>
    <message>
        <source>Layout</source>
        <translation>Layout</translation>
    </message>
    <message>
        <source>&amp;Sheet: the days as a list with room for comments</source>
        <translation>&amp;Liste: die Tage untereinander mit Platz für Bemerkungen</translation>
    </message>
    <message>
        <source>&amp;Calendar page: the month on one landscape page with sun, moon, periods and tides</source>
        <translation>&amp;Kalenderblatt: der Monat auf einer Seite im Querformat mit Sonne, Mond, Perioden und Gezeiten</translation>
    </message>
    <message>
        <source>%1-%2 again</source>
        <translation>%1-%2 noch einmal</translation>
    </message>
    <message>
        <source>%1-%2 skipped</source>
        <translation>%1-%2 übersprungen</translation>
    </message>
</context>
<context>
    <name>corvane::ui::AboutWindow</name>
    <message>
        <source>%1 is missing from this installation.</source>
        <translation>%1 fehlt in dieser Installation.</translation>
    </message>
    <message>
        <source>About Corvane</source>
        <translation>Über Corvane</translation>
    </message>
    <message>
        <source>Moon phase predictions for fishing and other outdoor activities</source>
        <translation>Mondphasen-Vorhersagen für das Angeln und andere Aktivitäten im Freien</translation>
    </message>
    <message>
        <source>Edition %1</source>
        <translation>Ausgabe %1</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>English</source>
        <extracomment>The language of this translation, named in itself (&quot;Deutsch&quot;, &quot;Français&quot;).</extracomment>
        <translation>Deutsch</translation>
    </message>
    <message>
        <source>Language: %1</source>
        <translation>Sprache: %1</translation>
    </message>
    <message>
        <source>Credits</source>
        <translation>Danksagungen</translation>
    </message>
    <message>
        <source>Licence</source>
        <translation>Lizenz</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>corvane::ui::AccessibleWidgets</name>
    <message>
        <source>Strongest flood at %1, %2 knots</source>
        <translation>Stärkster Flutstrom um %1, %2 Knoten</translation>
    </message>
    <message>
        <source>Strongest ebb at %1, %2 knots</source>
        <translation>Stärkster Ebbstrom um %1, %2 Knoten</translation>
    </message>
    <message>
        <source>High water at %1, %2 m</source>
        <translation>Hochwasser um %1, %2 m</translation>
    </message>
    <message>
        <source>Low water at %1, %2 m</source>
        <translation>Niedrigwasser um %1, %2 m</translation>
    </message>
</context>
<context>
    <name>corvane::ui::CalibrationDialog</name>
    <message>
        <source>Calibrate from my journal</source>
        <translation>Aus meinem Fangbuch kalibrieren</translation>
    </message>
    <message>
        <source>In force</source>
        <translation>Geltend</translation>
    </message>
    <message>
        <source>Proposed</source>
        <translation>Vorgeschlagen</translation>
    </message>
    <message>
        <source>Full Moon</source>
        <translation>Vollmond</translation>
    </message>
    <message>
        <source>Last Quarter</source>
        <translation>Letztes Viertel</translation>
    </message>
    <message>
        <source>New Moon</source>
        <translation>Neumond</translation>
    </message>
    <message>
        <source>First Quarter</source>
        <translation>Erstes Viertel</translation>
    </message>
    <message numerus="yes">
        <source>From the catch rate of your %n trip(s) on each day after each phase, measured against your overall rate. Days with fewer than %1 trips keep their setting.</source>
        <translation>
            <numerusform>Aus der Fangrate Ihrer %n Ausfahrt an jedem Tag nach jeder Phase, gemessen an Ihrer Gesamtrate. Tage mit weniger als %1 Ausfahrten behalten ihre Einstellung.</numerusform>
            <numerusform>Aus der Fangrate Ihrer %n Ausfahrten an jedem Tag nach jeder Phase, gemessen an Ihrer Gesamtrate. Tage mit weniger als %1 Ausfahrten behalten ihre Einstellung.</numerusform>
        </translation>
    </message>
    <message>
        <source>Trips on days 1 to 7</source>
        <translation>Ausfahrten an den Tagen 1 bis 7</translation>
    </message>
</context>
<context>
    <name>corvane::ui::CategoryPanel</name>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Öffnen</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>D&amp;rucken</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Full Moon</source>
        <translation>Vollmond</translation>
    </message>
    <message>
        <source>Half moon lit on the right: first quarter in the northern hemisphere, last quarter in the southern</source>
        <translation>Rechts beleuchteter Halbmond: erstes Viertel auf der Nordhalbkugel, letztes Viertel auf der Südhalbkugel</translation>
    </message>
    <message>
        <source>New Moon</source>
        <translation>Neumond</translation>
    </message>
    <message>
        <source>Half moon lit on the left: last quarter in the northern hemisphere, first quarter in the southern</source>
        <translation>Links beleuchteter Halbmond: letztes Viertel auf der Nordhalbkugel, erstes Viertel auf der Südhalbkugel</translation>
    </message>
    <message>
        <source>Colour of %1</source>
        <translation>Farbe von %1</translation>
    </message>
    <message>
        <source>%1 of %2 days this month</source>
        <translation>%1 von %2 Tagen in diesem Monat</translation>
    </message>
    <message>
        <source>Illumination Color is fixed</source>
        <translation>Die Beleuchtungsfarbe ist fest</translation>
    </message>
    <message>
        <source>This Color is already in use, please select another</source>
        <translation>Diese Farbe ist schon vergeben, bitte wählen Sie eine andere</translation>
    </message>
    <message>
        <source>Exit Corvane</source>
        <translation>Corvane beenden</translation>
    </message>
    <message>
        <source>Open a saved Prediction/Log File</source>
        <translation>Eine gespeicherte Vorhersage-/Protokolldatei öffnen</translation>
    </message>
    <message>
        <source>Click to Change Category</source>
        <translation>Klicken, um die Kategorie zu ändern</translation>
    </message>
    <message>
        <source>Click to Change Color</source>
        <translation>Klicken, um die Farbe zu ändern</translation>
    </message>
</context>
<context>
    <name>corvane::ui::EvidenceView</name>
    <message>
        <source>&amp;Calibrate from my journal...</source>
        <translation>Aus meinem Fangbuch &amp;kalibrieren...</translation>
    </message>
    <message>
        <source>Catch per hour by category of day (bars: 95 % intervals)</source>
        <translation>Fang pro Stunde nach Tageskategorie (Balken: 95-%-Intervalle)</translation>
    </message>
    <message>
        <source>Catch per hour by solunar period</source>
        <translation>Fang pro Stunde nach Solunarperiode</translation>
    </message>
    <message>
        <source>Setting your trips beside the predictions...</source>
        <translation>Ihre Ausfahrten werden den Vorhersagen gegenübergestellt...</translation>
    </message>
    <message>
        <source>Major</source>
        <translation>Haupt</translation>
    </message>
    <message>
        <source>Minor</source>
        <translation>Neben</translation>
    </message>
    <message>
        <source>Neither</source>
        <translation>Keine</translation>
    </message>
    <message numerus="yes">
        <source>%n trip(s), %1 hours, %2 caught</source>
        <translation>
            <numerusform>%n Ausfahrt, %1 Stunden, %2 gefangen</numerusform>
            <numerusform>%n Ausfahrten, %1 Stunden, %2 gefangen</numerusform>
        </translation>
    </message>
    <message>
        <source>The phase settings in force were calibrated from these same trips, so this verdict cannot test them: only trips logged since can.</source>
        <translation>Die geltenden Phaseneinstellungen wurden aus genau diesen Ausfahrten kalibriert; dieses Urteil kann sie daher nicht prüfen, nur seitdem eingetragene Ausfahrten können es.</translation>
    </message>
</context>
<context>
    <name>corvane::ui::ExportTableDialog</name>
    <message>
        <source>Include the &amp;day&apos;s tides</source>
        <translation>&amp;Gezeiten des Tages einschließen</translation>
    </message>
    <message>
        <source>Export Solunar Table</source>
        <translation>Solunar-Tabelle exportieren</translation>
    </message>
    <message>
        <source>High and low waters of the station the Solunar Effect window shows for the place</source>
        <translation>Hoch- und Niedrigwasser der Station, die das Fenster Solunar-Wirkung für den Ort zeigt</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>&amp;Durchsuchen...</translation>
    </message>
    <message>
        <source>&amp;From:</source>
        <translation>&amp;Von:</translation>
    </message>
    <message>
        <source>&amp;To:</source>
        <translation>&amp;Bis:</translation>
    </message>
    <message>
        <source>F&amp;ormat:</source>
        <translation>F&amp;ormat:</translation>
    </message>
    <message>
        <source>F&amp;ile:</source>
        <translation>Da&amp;tei:</translation>
    </message>
    <message>
        <source>Choose a file to write.</source>
        <translation>Wählen Sie eine Datei zum Schreiben.</translation>
    </message>
    <message>
        <source>Computing the solunar table...</source>
        <translation>Die Solunar-Tabelle wird berechnet...</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Anhalten</translation>
    </message>
</context>
<context>
    <name>corvane::ui::InstallOffers</name>
    <message>
        <source>WXTIDE32 is not installed, would you like to download?</source>
        <translation>WXTIDE32 ist nicht installiert. Möchten Sie es herunterladen?</translation>
    </message>
</context>
<context>
    <name>corvane::ui::JournalAccessibility</name>
    <message>
        <source>%1 caught per hour, 95 % interval %2 to %3</source>
        <translation>%1 gefangen pro Stunde, 95-%-Intervall %2 bis %3</translation>
    </message>
    <message>
        <source>no trips</source>
        <translation>keine Ausfahrten</translation>
    </message>
</context>
<context>
    <name>corvane::ui::JournalImportDialog</name>
    <message>
        <source>Import trips</source>
        <translation>Ausfahrten importieren</translation>
    </message>
    <message numerus="yes">
        <source>%1 holds %n trip(s); all of them will be added to the journal.</source>
        <translation>
            <numerusform>%1 enthält %n Ausfahrt; sie wird dem Fangbuch hinzugefügt.</numerusform>
            <numerusform>%1 enthält %n Ausfahrten; alle werden dem Fangbuch hinzugefügt.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 cannot be imported as it stands; nothing will be added until these lines are mended:</source>
        <translation>%1 kann so nicht importiert werden; nichts wird hinzugefügt, bis diese Zeilen berichtigt sind:</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Importieren</translation>
    </message>
</context>
<context>
    <name>corvane::ui::JournalWindow</name>
    <message>
        <source>Journal</source>
        <translation>Fangbuch</translation>
    </message>
    <message>
        <source>Filter by any text</source>
        <translation>Nach beliebigem Text filtern</translation>
    </message>
    <message>
        <source>&amp;Log a trip...</source>
        <translation>&amp;Fahrt eintragen...</translation>
    </message>
    <message>
        <source>&amp;Edit...</source>
        <translation>&amp;Bearbeiten...</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Entfernen</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>&amp;Importieren...</translation>
    </message>
    <message>
        <source>E&amp;xport...</source>
        <translation>E&amp;xportieren...</translation>
    </message>
    <message>
        <source>&amp;Trips</source>
        <translation>Fa&amp;hrten</translation>
    </message>
    <message>
        <source>E&amp;vidence</source>
        <translation>Aus&amp;wertung</translation>
    </message>
    <message>
        <source>Remove the trip of %1 at %2?</source>
        <translation>Die Ausfahrt vom %1 um %2 entfernen?</translation>
    </message>
    <message>
        <source>Import trips</source>
        <translation>Ausfahrten importieren</translation>
    </message>
    <message>
        <source>CSV files (*.csv);;All files (*)</source>
        <translation>CSV-Dateien (*.csv);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Export trips</source>
        <translation>Ausfahrten exportieren</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-Dateien (*.csv)</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>The journal cannot be changed:
%1</source>
        <translation>Das Fangbuch kann nicht geändert werden:
%1</translation>
    </message>
    <message>
        <source>The file %1 was a damaged journal. It has been kept as %2, and a new journal begun.</source>
        <translation>Die Datei %1 war ein beschädigtes Fangbuch. Sie wurde als %2 aufbewahrt, und ein neues Fangbuch wurde begonnen.</translation>
    </message>
    <message>
        <source>The journal cannot be read:
%1</source>
        <translation>Das Fangbuch kann nicht gelesen werden:
%1</translation>
    </message>
    <message numerus="yes">
        <source>%n of these trips are in the journal already. Skip them and import the other %1?</source>
        <translation>
            <numerusform>%n dieser Ausfahrten steht schon im Fangbuch. Diese überspringen und die übrigen %1 importieren?</numerusform>
            <numerusform>%n dieser Ausfahrten stehen schon im Fangbuch. Diese überspringen und die übrigen %1 importieren?</numerusform>
        </translation>
    </message>
    <message>
        <source>The trips cannot be exported onto %1, a file the journal is read from.</source>
        <translation>Die Ausfahrten können nicht nach %1 exportiert werden, einer Datei, aus der das Fangbuch gelesen wird.</translation>
    </message>
    <message>
        <source>Nothing was imported: no place is known as %1. Give their trips latitude and longitude columns, or a name the Location window finds.</source>
        <translation>Nichts wurde importiert: Kein Ort ist unter %1 bekannt. Geben Sie deren Ausfahrten die Spalten latitude und longitude oder einen Namen, den das Fenster „Ort“ findet.</translation>
    </message>
</context>
<context>
    <name>corvane::ui::LocationWindow</name>
    <message>
        <source>Latitude</source>
        <translation>Breite</translation>
    </message>
    <message>
        <source>Longitude</source>
        <translation>Länge</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Ort</translation>
    </message>
    <message>
        <source>Locations</source>
        <translation>Orte</translation>
    </message>
    <message>
        <source>TmZone</source>
        <extracomment>Short heading beside the picked place&apos;s offset from GMT, e.g. &quot;gmt +01:00&quot;</extracomment>
        <translation>Versatz</translation>
    </message>
    <message>
        <source>Zone</source>
        <translation>Zone</translation>
    </message>
    <message>
        <source>Tides</source>
        <translation>Gezeiten</translation>
    </message>
    <message>
        <source>Location Setting</source>
        <translation>Ortseinstellung</translation>
    </message>
    <message>
        <source>Degrees, or degrees:minutes:seconds</source>
        <translation>Grad oder Grad:Minuten:Sekunden</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Short Name</source>
        <translation>Kurzname</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source> Select or Enter a location, click arrow</source>
        <extracomment>Shown in the list&apos;s box until a place is picked or typed</extracomment>
        <translation> Ort wählen oder eingeben, Pfeil anklicken</translation>
    </message>
    <message>
        <source> Select a location, click arrow</source>
        <translation> Ort wählen, Pfeil anklicken</translation>
    </message>
    <message>
        <source>fixed offset</source>
        <extracomment>The zone in force is a number of hours from GMT, not a named zone</extracomment>
        <translation>fester Versatz</translation>
    </message>
    <message>
        <source>none on record</source>
        <extracomment>The lists name no time zone for the picked place</extracomment>
        <translation>keine verzeichnet</translation>
    </message>
    <message>
        <source>N</source>
        <extracomment>One letter: north, on the button beside the latitude (south is &quot;S&quot;)</extracomment>
        <translation>N</translation>
    </message>
    <message>
        <source>S</source>
        <translation>S</translation>
    </message>
    <message>
        <source>E</source>
        <extracomment>One letter: east, on the button beside the longitude (west is &quot;W&quot;)</extracomment>
        <translation>O</translation>
    </message>
    <message>
        <source>W</source>
        <translation>W</translation>
    </message>
    <message>
        <source>Several places fit:</source>
        <extracomment>Heading of the choices offered when a typed name fits several places</extracomment>
        <translation>Mehrere Orte passen:</translation>
    </message>
    <message>
        <source>No place of that name. The closest:</source>
        <extracomment>Heading of the choices offered when no place has the typed name</extracomment>
        <translation>Kein Ort dieses Namens. Die ähnlichsten:</translation>
    </message>
</context>
<context>
    <name>corvane::ui::LogicTexts</name>
    <message>
        <source>New</source>
        <translation>Neumond</translation>
    </message>
    <message>
        <source>Waxing Crescent</source>
        <translation>Zunehmende Sichel</translation>
    </message>
    <message>
        <source>First Quarter</source>
        <translation>Erstes Viertel</translation>
    </message>
    <message>
        <source>Waxing Gibbous</source>
        <translation>Zunehmender Mond</translation>
    </message>
    <message>
        <source>Full</source>
        <translation>Vollmond</translation>
    </message>
    <message>
        <source>Waning Gibbous</source>
        <translation>Abnehmender Mond</translation>
    </message>
    <message>
        <source>Last Quarter</source>
        <translation>Letztes Viertel</translation>
    </message>
    <message>
        <source>Waning Crescent</source>
        <translation>Abnehmende Sichel</translation>
    </message>
    <message>
        <source>Maximum Tidal Range</source>
        <translation>Größter Tidenhub</translation>
    </message>
    <message>
        <source>Minimum Tidal Range</source>
        <translation>Kleinster Tidenhub</translation>
    </message>
    <message>
        <source>Decreasing Tidal Range</source>
        <translation>Abnehmender Tidenhub</translation>
    </message>
    <message>
        <source>Increasing Tidal Range</source>
        <translation>Zunehmender Tidenhub</translation>
    </message>
    <message>
        <source>Age %1 day</source>
        <extracomment>The moon&apos;s age in days; this one for 0 and 1</extracomment>
        <translation>Alter: %1 Tag</translation>
    </message>
    <message>
        <source>Age %1 days</source>
        <translation>Alter: %1 Tage</translation>
    </message>
    <message>
        <source>%1 kms</source>
        <extracomment>%1 is the moon&apos;s distance in kilometres, e.g. &quot;404,692&quot;</extracomment>
        <translation>%1 km</translation>
    </message>
    <message>
        <source>Northern Hemisphere</source>
        <translation>Nordhalbkugel</translation>
    </message>
    <message>
        <source>Southern Hemisphere</source>
        <translation>Südhalbkugel</translation>
    </message>
    <message>
        <source> Select or Enter a location</source>
        <translation> Ort wählen oder eingeben</translation>
    </message>
    <message>
        <source>Longitude must be numeric</source>
        <translation>Die Länge muss eine Zahl sein</translation>
    </message>
    <message>
        <source>Not a valid Longitude</source>
        <translation>Keine gültige Länge</translation>
    </message>
    <message>
        <source>Latitude must be numeric</source>
        <translation>Die Breite muss eine Zahl sein</translation>
    </message>
    <message>
        <source>Not a valid Latitude</source>
        <translation>Keine gültige Breite</translation>
    </message>
    <message>
        <source>This is not a valid Prediction Setting File</source>
        <translation>Dies ist keine gültige Vorhersageeinstellungsdatei</translation>
    </message>
</context>
<context>
    <name>corvane::ui::MainWindow</name>
    <message>
        <source>Reset: %1</source>
        <translation>Zurückgesetzt: %1</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Öffnen</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Drucken</translation>
    </message>
    <message>
        <source>Op&amp;en Settings</source>
        <translation>&amp;Einstellungen öffnen</translation>
    </message>
    <message>
        <source>S&amp;ave Settings</source>
        <translation>Einstellungen s&amp;ichern</translation>
    </message>
    <message>
        <source>Export Solunar &amp;Table...</source>
        <translation>Solunar-&amp;Tabelle exportieren...</translation>
    </message>
    <message>
        <source>&amp;Journal...</source>
        <translation>&amp;Fangbuch...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Setup</source>
        <translation>&amp;Einrichten</translation>
    </message>
    <message>
        <source>&amp;Display</source>
        <translation>&amp;Anzeige</translation>
    </message>
    <message>
        <source>C&amp;olor</source>
        <translation>&amp;Farbe</translation>
    </message>
    <message>
        <source>&amp;Compact</source>
        <translation>&amp;Kompakt</translation>
    </message>
    <message>
        <source>&amp;Normal</source>
        <translation>&amp;Normal</translation>
    </message>
    <message>
        <source>Show category &amp;letters</source>
        <translation>&amp;Kategorie-Buchstaben zeigen</translation>
    </message>
    <message>
        <source>&amp;Time Zone</source>
        <translation>&amp;Zeitzone</translation>
    </message>
    <message>
        <source>&amp;Location</source>
        <translation>&amp;Ort</translation>
    </message>
    <message>
        <source>&amp;Report Title and Headings</source>
        <translation>&amp;Berichtstitel und Überschriften</translation>
    </message>
    <message>
        <source>Phase &amp;Categories</source>
        <translation>&amp;Phasenkategorien</translation>
    </message>
    <message>
        <source>Phase S&amp;ettings</source>
        <translation>Phasen&amp;einstellungen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Inhalt</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Ü&amp;ber</translation>
    </message>
    <message>
        <source>Welcome!</source>
        <translation>Willkommen!</translation>
    </message>
    <message>
        <source>Set Time Zone / Location</source>
        <translation>Zeitzone / Ort einstellen</translation>
    </message>
    <message>
        <source>The moon&apos;s light: black at new moon, white at full moon</source>
        <translation>Das Mondlicht: schwarz bei Neumond, weiß bei Vollmond</translation>
    </message>
    <message>
        <source>Category %1 of 4: %2</source>
        <translation>Kategorie %1 von 4: %2</translation>
    </message>
</context>
<context>
    <name>corvane::ui::MonthCalendar</name>
    <message>
        <source>Month</source>
        <translation>Monat</translation>
    </message>
    <message>
        <source>Left and Right show an earlier or later month, Home and End January and December</source>
        <translation>Links und Rechts zeigen einen früheren oder späteren Monat, Pos1 und Ende Januar und Dezember</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Jahr</translation>
    </message>
    <message>
        <source>Moon phases of the month</source>
        <translation>Mondphasen des Monats</translation>
    </message>
    <message>
        <source>The arrows choose a day, Page Up and Page Down the month, Control with them the year, Enter opens the day</source>
        <translation>Die Pfeiltasten wählen einen Tag, Bild auf und Bild ab den Monat, mit Strg das Jahr, Eingabe öffnet den Tag</translation>
    </message>
    <message>
        <source>dddd d MMMM yyyy</source>
        <extracomment>How a screen reader says a day&apos;s date, in QDate&apos;s format codes.</extracomment>
        <translation>dddd, d. MMMM yyyy</translation>
    </message>
</context>
<context>
    <name>corvane::ui::MonthView</name>
    <message>
        <source>Full Moon</source>
        <translation>Vollmond</translation>
    </message>
    <message>
        <source>Last Quarter</source>
        <translation>Letztes Viertel</translation>
    </message>
    <message>
        <source>New Moon</source>
        <translation>Neumond</translation>
    </message>
    <message>
        <source>First Quarter</source>
        <translation>Erstes Viertel</translation>
    </message>
    <message>
        <source>%1 &gt; Month</source>
        <translation>%1 &gt; Monat</translation>
    </message>
</context>
<context>
    <name>corvane::ui::OutingDialog</name>
    <message>
        <source>Log a trip</source>
        <translation>Fahrt eintragen</translation>
    </message>
    <message>
        <source>Edit trip</source>
        <translation>Fahrt bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Date</source>
        <translation>&amp;Datum</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Beginn</translation>
    </message>
    <message>
        <source>&amp;Hours fished</source>
        <translation>&amp;Stunden geangelt</translation>
    </message>
    <message>
        <source>&amp;Catch</source>
        <translation>&amp;Fang</translation>
    </message>
    <message>
        <source>S&amp;pecies</source>
        <translation>&amp;Art</translation>
    </message>
    <message>
        <source>P&amp;lace</source>
        <translation>&amp;Ort</translation>
    </message>
    <message>
        <source>Latitude (north +)</source>
        <translation>Breite (Nord +)</translation>
    </message>
    <message>
        <source>Longitude (east +)</source>
        <translation>Länge (Ost +)</translation>
    </message>
    <message>
        <source>&amp;Notes</source>
        <translation>&amp;Notizen</translation>
    </message>
    <message>
        <source>No position is known for %1: give its latitude and longitude.</source>
        <translation>Für %1 ist keine Position bekannt: Geben Sie Breite und Länge an.</translation>
    </message>
</context>
<context>
    <name>corvane::ui::OutingTableModel</name>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Beginn</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Stunden</translation>
    </message>
    <message>
        <source>Catch</source>
        <translation>Fang</translation>
    </message>
    <message>
        <source>Species</source>
        <translation>Art</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>Ort</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notizen</translation>
    </message>
</context>
<context>
    <name>corvane::ui::PhaseCategoriesWindow</name>
    <message>
        <source>Category%1 </source>
        <translation>Kategorie%1 </translation>
    </message>
    <message>
        <source>Category 1: the name of the best days</source>
        <translation>Kategorie 1: der Name der besten Tage</translation>
    </message>
    <message>
        <source>Category 4: the name of the poorest days</source>
        <translation>Kategorie 4: der Name der schwächsten Tage</translation>
    </message>
    <message>
        <source>Category %1 of 4, 1 the best</source>
        <translation>Kategorie %1 von 4, 1 die beste</translation>
    </message>
    <message>
        <source>Enter text for CategoryType</source>
        <translation>Geben Sie einen Text für CategoryType ein</translation>
    </message>
    <message>
        <source>Enter text for Category%1</source>
        <translation>Geben Sie einen Text für Category%1 ein</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Anwenden</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>corvane::ui::PhaseSettingsWindow</name>
    <message>
        <source>Phase Settings</source>
        <translation>Phaseneinstellungen</translation>
    </message>
    <message>
        <source>&amp;Phase Setting</source>
        <translation>&amp;Phaseneinstellung</translation>
    </message>
    <message>
        <source>Day %1</source>
        <translation>Tag %1</translation>
    </message>
    <message>
        <source>Day %1, category %2</source>
        <translation>Tag %1, Kategorie %2</translation>
    </message>
    <message>
        <source>Calc&amp;ulate</source>
        <translation>Be&amp;rechnen</translation>
    </message>
    <message>
        <source>Calculate all four settings from observed tide levels</source>
        <translation>Alle vier Einstellungen aus beobachteten Wasserständen berechnen</translation>
    </message>
    <message>
        <source>Calculate Phase Setting</source>
        <translation>Phaseneinstellung berechnen</translation>
    </message>
    <message>
        <source>Higher rates more days %1 or poorer</source>
        <translation>Höher stuft mehr Tage als %1 oder schwächer ein</translation>
    </message>
    <message>
        <source>&lt;&lt; &amp;Back</source>
        <translation>&lt;&lt; &amp;Zurück</translation>
    </message>
    <message>
        <source>&amp;Next &gt;&gt;</source>
        <translation>&amp;Weiter &gt;&gt;</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>Abbre&amp;chen</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>Ü&amp;bernehmen</translation>
    </message>
    <message>
        <source>Select Phase Setting for Day %1</source>
        <translation>Wählen Sie die Phaseneinstellung für Tag %1</translation>
    </message>
    <message>
        <source>%1: entry %2 of %3</source>
        <translation>%1: Eintrag %2 von %3</translation>
    </message>
    <message>
        <source>Sensitivity</source>
        <translation>Empfindlichkeit</translation>
    </message>
    <message>
        <source>Sensitivity %1</source>
        <translation>Empfindlichkeit %1</translation>
    </message>
</context>
<context>
    <name>corvane::ui::PhaseStrip</name>
    <message>
        <source>%1, %2 at %3</source>
        <translation>%1, am %2. um %3</translation>
    </message>
</context>
<context>
    <name>corvane::ui::PredictionFiles</name>
    <message>
        <source>Save Prediction Setting</source>
        <translation>Vorhersageeinstellung speichern</translation>
    </message>
    <message>
        <source>Open Prediction Setting</source>
        <translation>Vorhersageeinstellung öffnen</translation>
    </message>
    <message>
        <source>Prediction Setting (*.prd *.PRD);;All Files (*)</source>
        <extracomment>File dialog filters: the patterns in brackets stay as they are</extracomment>
        <translation>Vorhersageeinstellung (*.prd *.PRD);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Open Prediction Setting (*.prd *.PRD)</source>
        <extracomment>File dialog filter: the patterns in brackets stay as they are</extracomment>
        <translation>Vorhersageeinstellung öffnen (*.prd *.PRD)</translation>
    </message>
    <message>
        <source>Save Prediction/Log File</source>
        <translation>Vorhersage-/Protokolldatei speichern</translation>
    </message>
    <message>
        <source>Open Prediction/Log File</source>
        <translation>Vorhersage-/Protokolldatei öffnen</translation>
    </message>
    <message>
        <source>Prediction/Log Files (*.txt *.TXT);;All Files (*)</source>
        <extracomment>File dialog filters: the patterns in brackets stay as they are</extracomment>
        <translation>Vorhersage-/Protokolldateien (*.txt *.TXT);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>%1 konnte nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>%1 could not be read: %2.</source>
        <translation>%1 konnte nicht gelesen werden: %2.</translation>
    </message>
    <message>
        <source>%1: %2.

Nothing was changed.</source>
        <translation>%1: %2.

Es wurde nichts geändert.</translation>
    </message>
    <message>
        <source>No program could be started to show %1.</source>
        <translation>Kein Programm konnte gestartet werden, um %1 anzuzeigen.</translation>
    </message>
    <message>
        <source>The printer could not be started.</source>
        <translation>Der Drucker konnte nicht gestartet werden.</translation>
    </message>
</context>
<context>
    <name>corvane::ui::RangeGauge</name>
    <message>
        <source>Spring</source>
        <translation>Spring</translation>
    </message>
    <message>
        <source>Neap</source>
        <translation>Nipp</translation>
    </message>
</context>
<context>
    <name>corvane::ui::RangeGaugeAccessible</name>
    <message>
        <source>Tide Range</source>
        <translation>Tidenhub</translation>
    </message>
    <message>
        <source>%1 of 28: spring tides at 7, neap tides at 21</source>
        <translation>%1 von 28: Springtiden bei 7, Nipptiden bei 21</translation>
    </message>
</context>
<context>
    <name>corvane::ui::RateBars</name>
    <message>
        <source>no trips</source>
        <translation>keine Ausfahrten</translation>
    </message>
</context>
<context>
    <name>corvane::ui::ReportGenerator</name>
    <message>
        <source>Solunar Report being generated</source>
        <translation>Solunar-Bericht wird erstellt</translation>
    </message>
    <message>
        <source>Solunar Report failure, contact support</source>
        <translation>Fehler beim Solunar-Bericht, wenden Sie sich an den Support</translation>
    </message>
    <message>
        <source>The report was written to %1, but no program could be started to show it.</source>
        <translation>Der Bericht wurde nach %1 geschrieben, aber kein Programm konnte gestartet werden, um ihn anzuzeigen.</translation>
    </message>
</context>
<context>
    <name>corvane::ui::ReportHeadingsWindow</name>
    <message>
        <source>Report Title and Headings</source>
        <translation>Berichtstitel und Überschriften</translation>
    </message>
    <message>
        <source>Enter text for Heading%1</source>
        <translation>Geben Sie einen Text für Heading%1 ein</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
</context>
<context>
    <name>corvane::ui::SetupGuideWindow</name>
    <message>
        <source> Time Zone</source>
        <translation> Zeitzone</translation>
    </message>
    <message>
        <source>Click to Setup Time Zone</source>
        <translation>Klicken, um die Zeitzone einzurichten</translation>
    </message>
    <message>
        <source>  LOCALE SETUP</source>
        <translation>  ORT UND ZEIT</translation>
    </message>
    <message>
        <source> Hemisphere</source>
        <translation> Halbkugel</translation>
    </message>
    <message>
        <source>Click to Change Hemisphere</source>
        <translation>Klicken, um die Halbkugel zu wechseln</translation>
    </message>
    <message>
        <source> Location</source>
        <translation> Ort</translation>
    </message>
    <message>
        <source>Click to Change Location</source>
        <translation>Klicken, um den Ort zu ändern</translation>
    </message>
    <message>
        <source> Solunar Effect</source>
        <translation> Solunar-Wirkung</translation>
    </message>
    <message>
        <source>Click to Setup Solunar Effect</source>
        <translation>Klicken, um die Solunar-Wirkung einzurichten</translation>
    </message>
    <message>
        <source> Categories</source>
        <translation> Kategorien</translation>
    </message>
    <message>
        <source>Click to Setup Phase Categories</source>
        <translation>Klicken, um die Phasenkategorien einzurichten</translation>
    </message>
    <message>
        <source>  PHASE SETUP</source>
        <translation>  PHASEN</translation>
    </message>
    <message>
        <source> Settings</source>
        <translation> Einstellungen</translation>
    </message>
    <message>
        <source>Click to Setup Phase Settings</source>
        <translation>Klicken, um die Phaseneinstellungen einzurichten</translation>
    </message>
    <message>
        <source> Timing</source>
        <translation> Zeitmarken</translation>
    </message>
    <message>
        <source>Click to Change Phase Timing</source>
        <translation>Klicken, um die Phasen-Zeitmarken umzuschalten</translation>
    </message>
    <message>
        <source> Reports</source>
        <translation> Berichte</translation>
    </message>
    <message>
        <source>Click to Setup Reporting</source>
        <translation>Klicken, um die Berichte einzurichten</translation>
    </message>
    <message>
        <source>  FINALIZE</source>
        <translation>  ABSCHLIESSEN</translation>
    </message>
    <message>
        <source> Save Settings</source>
        <translation> Einstellungen sichern</translation>
    </message>
    <message>
        <source>Click to Save all Settings</source>
        <translation>Klicken, um alle Einstellungen zu sichern</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Einrichten</translation>
    </message>
    <message>
        <source>Click on a Step Heading to Setup</source>
        <translation>Klicken Sie auf einen Schritt, um ihn einzurichten</translation>
    </message>
    <message>
        <source>STEP</source>
        <translation>SCHRITT</translation>
    </message>
    <message>
        <source>Display Setup at Start</source>
        <translation>Einrichtung beim Start anzeigen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Finish Setup and Exit</source>
        <translation>Einrichtung abschließen und beenden</translation>
    </message>
</context>
<context>
    <name>corvane::ui::SolunarEffectWindow</name>
    <message>
        <source>Solunar Effect</source>
        <translation>Solunar-Wirkung</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Bericht</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Activity</source>
        <translation>Aktivität</translation>
    </message>
    <message>
        <source>Major</source>
        <translation>Haupt</translation>
    </message>
    <message>
        <source>Minor</source>
        <translation>Neben</translation>
    </message>
    <message>
        <source>Tide</source>
        <translation>Gezeit</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>Hub</translation>
    </message>
    <message>
        <source>  Time</source>
        <translation>  Zeit</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Höhe</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Usually longer but generally less intense than Minor Periods</source>
        <translation>Meist länger, aber im Allgemeinen weniger intensiv als Nebenperioden</translation>
    </message>
    <message>
        <source>The major activity period occurs when the Moon is in an upper-transit (MoonUp or 0 degrees azimuth) or in a lower-transit (MoonDown or 180 degrees azimuth).</source>
        <translation>Die Haupt-Aktivitätsperiode liegt, wenn der Mond im oberen Durchgang (MoonUp, 0 Grad Azimut) oder im unteren Durchgang (MoonDown, 180 Grad Azimut) steht.</translation>
    </message>
    <message>
        <source>Usually shorter but generally more intense than Major Periods</source>
        <translation>Meist kürzer, aber im Allgemeinen intensiver als Hauptperioden</translation>
    </message>
    <message>
        <source>The minor activity period when the Moon is rising (MoonRise) or when the Moon is setting (MoonSet) on the horizon.</source>
        <translation>Die Neben-Aktivitätsperiode, wenn der Mond am Horizont aufgeht (MoonRise) oder untergeht (MoonSet).</translation>
    </message>
    <message>
        <source>Major Period Adjustment</source>
        <translation>Anpassung der Hauptperiode</translation>
    </message>
    <message>
        <source>Minor Period Adjustment</source>
        <translation>Anpassung der Nebenperiode</translation>
    </message>
    <message>
        <source>Major Period 1</source>
        <translation>Hauptperiode 1</translation>
    </message>
    <message>
        <source>Major Period 2</source>
        <translation>Hauptperiode 2</translation>
    </message>
    <message>
        <source>Minor Period 1</source>
        <translation>Nebenperiode 1</translation>
    </message>
    <message>
        <source>Minor Period 2</source>
        <translation>Nebenperiode 2</translation>
    </message>
    <message>
        <source>Activity Time Adjustment</source>
        <translation>Anpassung der Aktivitätszeit</translation>
    </message>
    <message>
        <source>Activity Time</source>
        <translation>Aktivitätszeit</translation>
    </message>
    <message>
        <source>Spring tides are strongest with greater range and occur near the Full or New Moon. Neap tides are the weakest, have the lowest range and occur near each Quarter Moon.</source>
        <translation>Springtiden sind am stärksten, haben den größten Tidenhub und treten um Voll- oder Neumond auf. Nipptiden sind am schwächsten, haben den geringsten Tidenhub und treten um jedes Mondviertel auf.</translation>
    </message>
    <message>
        <source>Tide Range</source>
        <translation>Tidenhub</translation>
    </message>
    <message>
        <source>Tidal Information around the world on any date between 2001 and 2037, provided via WXTIDE32</source>
        <translation>Gezeiteninformationen weltweit für jedes Datum zwischen 2001 und 2037, geliefert über WXTIDE32</translation>
    </message>
    <message>
        <source>Predictions by corvane-tide from harmonic constants compiled by David Flater from NOAA National Ocean Service data. Not for navigation.</source>
        <translation>Vorhersagen von corvane-tide aus harmonischen Konstanten, die David Flater aus Daten des NOAA National Ocean Service zusammengestellt hat. Nicht für die Navigation.</translation>
    </message>
    <message>
        <source>Tidal Information</source>
        <translation>Gezeiteninformationen</translation>
    </message>
    <message>
        <source>Next Tidal Information</source>
        <translation>Nächste Gezeiteninformationen</translation>
    </message>
    <message>
        <source>Click to Generate Solunar Report</source>
        <translation>Klicken, um einen Solunar-Bericht zu erstellen</translation>
    </message>
    <message>
        <source>Close Solunar Effect</source>
        <translation>Solunar-Wirkung schließen</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Strömung</translation>
    </message>
</context>
<context>
    <name>corvane::ui::SolunarInfoWindow</name>
    <message>
        <source>Civil</source>
        <translation>Bürgerlich</translation>
    </message>
    <message>
        <source>Nautical</source>
        <translation>Nautisch</translation>
    </message>
    <message>
        <source>Astro</source>
        <translation>Astro</translation>
    </message>
    <message>
        <source>Rise</source>
        <translation>Aufgang</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Untergang</translation>
    </message>
    <message>
        <source>Transit</source>
        <translation>Durchgang</translation>
    </message>
    <message>
        <source>Altitude</source>
        <translation>Höhe</translation>
    </message>
    <message>
        <source>Azimuth</source>
        <translation>Azimut</translation>
    </message>
    <message>
        <source>Solunar Information</source>
        <translation>Solunar-Informationen</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>Sonne</translation>
    </message>
    <message>
        <source>Moon</source>
        <translation>Mond</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>**** Always above - - - -  No Rise or Set ____  Always below</source>
        <translation>**** Immer darüber - - - -  Kein Auf- oder Untergang ____  Immer darunter</translation>
    </message>
    <message>
        <source>Effect</source>
        <translation>Wirkung</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Bericht</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Log a Trip</source>
        <translation>Fahrt eintragen</translation>
    </message>
    <message>
        <source>Record a fishing trip on this day in the journal</source>
        <translation>Eine Angelfahrt an diesem Tag ins Fangbuch eintragen</translation>
    </message>
    <message>
        <source>LG: the legend of the codes, ON when shown, OFF when hidden; click to show or hide it</source>
        <translation>LG: die Legende der Kürzel, ON wenn sichtbar, OFF wenn verborgen; klicken zum Ein- oder Ausblenden</translation>
    </message>
    <message>
        <source>Sunrise</source>
        <translation>Sonnenaufgang</translation>
    </message>
    <message>
        <source>The instant in the morning when the upper edge of the sun&apos;s disk is coincident with an ideal horizon.</source>
        <translation>Der Augenblick am Morgen, in dem der obere Rand der Sonnenscheibe mit einem idealen Horizont zusammenfällt.</translation>
    </message>
    <message>
        <source>Sunset</source>
        <translation>Sonnenuntergang</translation>
    </message>
    <message>
        <source>The instant in the evening when the upper edge of the sun&apos;s disk is coincident with an ideal horizon.</source>
        <translation>Der Augenblick am Abend, in dem der obere Rand der Sonnenscheibe mit einem idealen Horizont zusammenfällt.</translation>
    </message>
    <message>
        <source>The time at which the Sun is highest in the sky. Also known as Noon.</source>
        <translation>Die Zeit, zu der die Sonne am höchsten am Himmel steht. Auch Mittag genannt.</translation>
    </message>
    <message>
        <source>Is the angle (+ve or -ve), measured along a vertical line, between the horizon and the Sun. Also known as Elevation.</source>
        <translation>Der Winkel (positiv oder negativ), entlang einer Senkrechten gemessen, zwischen dem Horizont und der Sonne. Auch Elevation genannt.</translation>
    </message>
    <message>
        <source>Is the angle, in degrees, measured (clockwise) along the horizon, between true north and the point on the horizon directly beneath the Sun.</source>
        <translation>Der Winkel in Grad, im Uhrzeigersinn entlang des Horizonts gemessen, zwischen geografisch Nord und dem Punkt des Horizonts genau unter der Sonne.</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Richtung</translation>
    </message>
    <message>
        <source>Compass direction of Sun Azimuth.</source>
        <translation>Himmelsrichtung des Sonnenazimuts.</translation>
    </message>
    <message>
        <source>Civil Twilight  (Sun is 6° below horizon)</source>
        <translation>Bürgerliche Dämmerung  (Sonne 6° unter dem Horizont)</translation>
    </message>
    <message>
        <source>The time after which city streetlights are lit, automobiles begin using headlights, in general, the time after which we use artificial light.</source>
        <translation>Die Zeit, ab der die Straßenlaternen brennen und Autos mit Licht fahren, allgemein die Zeit, ab der wir künstliches Licht brauchen.</translation>
    </message>
    <message>
        <source>Nautical Twilight  (Sun is 12° below horizon)</source>
        <translation>Nautische Dämmerung  (Sonne 12° unter dem Horizont)</translation>
    </message>
    <message>
        <source>The best time for a sailor to use a sextant to take a star sight – the horizon is still visible, and many navigational stars are also visible.</source>
        <translation>Die beste Zeit für Seeleute, mit dem Sextanten einen Stern zu schießen – der Horizont ist noch sichtbar, und viele Navigationssterne sind es auch.</translation>
    </message>
    <message>
        <source>Astronomical Twilight  (Sun is 18° below horizon)</source>
        <translation>Astronomische Dämmerung  (Sonne 18° unter dem Horizont)</translation>
    </message>
    <message>
        <source>After this time, the sky is dark enough for astronomers to make productive use of powerful telescopes. Only the faintest glow is visible near the sun.</source>
        <translation>Danach ist der Himmel dunkel genug, dass Astronomen leistungsstarke Teleskope sinnvoll nutzen können. Nur ein schwacher Schimmer ist nahe der Sonne zu sehen.</translation>
    </message>
    <message>
        <source>Moonrise</source>
        <translation>Mondaufgang</translation>
    </message>
    <message>
        <source>The instant when, in the eastern sky, with standard refraction of the moon&apos;s rays, the upper edge of the moon&apos;s disk is coincident with an ideal horizon.</source>
        <translation>Der Augenblick, in dem am östlichen Himmel bei normaler Refraktion der obere Rand der Mondscheibe mit einem idealen Horizont zusammenfällt.</translation>
    </message>
    <message>
        <source>Moonset</source>
        <translation>Monduntergang</translation>
    </message>
    <message>
        <source>The instant when, in the western sky, with standard refraction of the moon&apos;s rays, the upper edge of the moon&apos;s disk is coincident with an ideal horizon.</source>
        <translation>Der Augenblick, in dem am westlichen Himmel bei normaler Refraktion der obere Rand der Mondscheibe mit einem idealen Horizont zusammenfällt.</translation>
    </message>
    <message>
        <source>The time at which the Moon is highest in the sky. Also known as Moon-up.</source>
        <translation>Die Zeit, zu der der Mond am höchsten am Himmel steht. Auch Moon-up genannt.</translation>
    </message>
    <message>
        <source>Is the angle (+ve or -ve), measured along a vertical line, between the horizon and the Moon. Also known as Elevation.</source>
        <translation>Der Winkel (positiv oder negativ), entlang einer Senkrechten gemessen, zwischen dem Horizont und dem Mond. Auch Elevation genannt.</translation>
    </message>
    <message>
        <source>Is the angle, in degrees, measured (clockwise) along the horizon, between true north and the point on the horizon directly beneath the Moon.</source>
        <translation>Der Winkel in Grad, im Uhrzeigersinn entlang des Horizonts gemessen, zwischen geografisch Nord und dem Punkt des Horizonts genau unter dem Mond.</translation>
    </message>
    <message>
        <source>Compass direction of Moon Azimuth.</source>
        <translation>Himmelsrichtung des Mondazimuts.</translation>
    </message>
    <message>
        <source>Moon Age</source>
        <translation>Mondalter</translation>
    </message>
    <message>
        <source>Day zero of Moon Age is the day of the New Moon, the age is calculated in days since the New Moon.</source>
        <translation>Tag null des Mondalters ist der Tag des Neumonds; das Alter zählt in Tagen seit dem Neumond.</translation>
    </message>
    <message>
        <source>Moon Phase</source>
        <translation>Mondphase</translation>
    </message>
    <message>
        <source>The current Moon Phase description.</source>
        <translation>Die Beschreibung der aktuellen Mondphase.</translation>
    </message>
    <message>
        <source>Distance to Moon from Earth</source>
        <translation>Entfernung des Mondes von der Erde</translation>
    </message>
    <message>
        <source>The approximate distance of the Moon from Earth as at 12:00hrs Universal Time on the date selected.</source>
        <translation>Die ungefähre Entfernung des Mondes von der Erde um 12:00 Uhr Weltzeit am gewählten Datum.</translation>
    </message>
    <message>
        <source>Moon Illumination</source>
        <translation>Mondbeleuchtung</translation>
    </message>
    <message>
        <source>Approximate Moon image for your timezone and hemisphere settings.</source>
        <translation>Ungefähres Mondbild für Ihre Zeitzonen- und Halbkugel-Einstellungen.</translation>
    </message>
    <message>
        <source>Date selected from Main display</source>
        <translation>Im Hauptfenster gewähltes Datum</translation>
    </message>
    <message>
        <source>Customize Solunar Time</source>
        <translation>Solunar-Zeit anpassen</translation>
    </message>
    <message>
        <source>Display Solunar Effect</source>
        <translation>Solunar-Wirkung anzeigen</translation>
    </message>
    <message>
        <source>Click to Generate Solunar Report</source>
        <translation>Klicken, um einen Solunar-Bericht zu erstellen</translation>
    </message>
    <message>
        <source>Close Solunar Information</source>
        <translation>Solunar-Informationen schließen</translation>
    </message>
    <message>
        <source>Solunar Time entered</source>
        <translation>Eingegebene Solunar-Zeit</translation>
    </message>
    <message>
        <source>Current computer Time</source>
        <translation>Aktuelle Computerzeit</translation>
    </message>
</context>
<context>
    <name>corvane::ui::SolunarTimeWindow</name>
    <message>
        <source>Solunar Time</source>
        <translation>Solunar-Zeit</translation>
    </message>
    <message>
        <source>One hour later</source>
        <translation>Eine Stunde später</translation>
    </message>
    <message>
        <source>One hour earlier</source>
        <translation>Eine Stunde früher</translation>
    </message>
    <message>
        <source>One minute later</source>
        <translation>Eine Minute später</translation>
    </message>
    <message>
        <source>One minute earlier</source>
        <translation>Eine Minute früher</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Hr</source>
        <translation>Std</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Min</translation>
    </message>
    <message>
        <source>Sun and Moon shows its positions
for this time while this window
is open; OK returns it to the clock.</source>
        <translation>Sonne und Mond zeigt die Positionen
für diese Zeit, solange dieses Fenster
offen ist; OK kehrt zur Uhrzeit zurück.</translation>
    </message>
    <message>
        <source>Close, and show the positions for the clock&apos;s time again</source>
        <translation>Schließen und wieder die Positionen zur Uhrzeit zeigen</translation>
    </message>
</context>
<context>
    <name>corvane::ui::StatusCommands</name>
    <message>
        <source>Status Bar</source>
        <translation>Statusleiste</translation>
    </message>
    <message>
        <source>Click to change Location</source>
        <translation>Klicken, um den Ort zu ändern</translation>
    </message>
    <message>
        <source>Click to change Moon Phase Timing</source>
        <translation>Klicken, um die Mondphasen-Zeitmarken umzuschalten</translation>
    </message>
    <message>
        <source>Click to change Hemisphere</source>
        <translation>Klicken, um die Halbkugel zu wechseln</translation>
    </message>
    <message>
        <source>Click to change Time Zone</source>
        <translation>Klicken, um die Zeitzone zu ändern</translation>
    </message>
    <message>
        <source>Get Weather Forecast</source>
        <translation>Wettervorhersage abrufen</translation>
    </message>
    <message>
        <source>Weather</source>
        <translation>Wetter</translation>
    </message>
</context>
<context>
    <name>corvane::ui::TideCurveView</name>
    <message>
        <source>kn</source>
        <translation>kn</translation>
    </message>
    <message>
        <source>m</source>
        <translation>m</translation>
    </message>
</context>
<context>
    <name>corvane::ui::TideEntryGrid</name>
    <message>
        <source>Day %1</source>
        <translation>Tag %1</translation>
    </message>
    <message>
        <source>Enter a Minimum of 2 Tidal Levels for each Day.</source>
        <translation>Geben Sie für jeden Tag mindestens 2 Wasserstände ein.</translation>
    </message>
    <message>
        <source>Enter a value in range [ -9999 thru 9999 ] for Day: %1</source>
        <translation>Geben Sie einen Wert im Bereich [ -9999 bis 9999 ] für Tag %1 ein</translation>
    </message>
</context>
<context>
    <name>corvane::ui::TimeZoneWindow</name>
    <message>
        <source>Time Zone</source>
        <translation>Zeitzone</translation>
    </message>
    <message>
        <source>Your System</source>
        <translation>Ihr System</translation>
    </message>
    <message>
        <source>Adjust for Daylight Saving</source>
        <translation>Sommerzeit berücksichtigen</translation>
    </message>
    <message>
        <source>In Force</source>
        <translation>Geltend</translation>
    </message>
    <message>
        <source>Another zone:</source>
        <translation>Eine andere Zone:</translation>
    </message>
    <message>
        <source>A fixed offset, as set beside</source>
        <translation>Ein fester Versatz, wie daneben eingestellt</translation>
    </message>
    <message>
        <source>Search, e.g. Sydney or New York</source>
        <translation>Suchen, z. B. Sydney oder New York</translation>
    </message>
    <message>
        <source>The place&apos;s zone: none on record for %1</source>
        <translation>Die Zone des Ortes: für %1 keine verzeichnet</translation>
    </message>
    <message>
        <source>The place&apos;s zone: %1</source>
        <translation>Die Zone des Ortes: %1</translation>
    </message>
    <message>
        <source>On 1 %1 %2, %3:</source>
        <translation>Am 1. %1 %2, %3:</translation>
    </message>
    <message>
        <source>the month on show</source>
        <translation>der angezeigte Monat</translation>
    </message>
    <message>
        <source>this month</source>
        <translation>dieser Monat</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Stunden</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minuten</translation>
    </message>
    <message>
        <source>Use</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Anwenden</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>Uhr</translation>
    </message>
    <message>
        <source>Fixed offset, %1</source>
        <translation>Fester Versatz, %1</translation>
    </message>
    <message>
        <source>On %1 at %2 the clocks go forward to %3 (%4)</source>
        <translation>Am %1 um %2 werden die Uhren auf %3 vorgestellt (%4)</translation>
    </message>
    <message>
        <source>On %1 at %2 the clocks go back to %3 (%4)</source>
        <translation>Am %1 um %2 werden die Uhren auf %3 zurückgestellt (%4)</translation>
    </message>
    <message>
        <source>The offset stays as set until you change it</source>
        <translation>Der Versatz bleibt wie eingestellt, bis Sie ihn ändern</translation>
    </message>
    <message>
        <source>No clock change this month</source>
        <translation>Keine Zeitumstellung in diesem Monat</translation>
    </message>
    <message>
        <source>%1, daylight saving</source>
        <translation>%1, Sommerzeit</translation>
    </message>
</context>
<context>
    <name>corvane::ui::WindowCoordinator</name>
    <message>
        <source>Journal</source>
        <translation>Fangbuch</translation>
    </message>
</context>
</TS>
