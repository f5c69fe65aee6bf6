<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>QObject</name>
    <message>
        <source>Layout</source>
        <translation>Mise en page</translation>
    </message>
    <message>
        <source>&amp;Sheet: the days as a list with room for comments</source>
        <translation>&amp;Liste : les jours les uns sous les autres avec de la place pour des commentaires</translation>
    </message>
    <message>
        <source>&amp;Calendar page: the month on one landscape page with sun, moon, periods and tides</source>
        <translation>Page de &amp;calendrier : le mois sur une page à l’italienne avec soleil, lune, périodes et marées</translation>
    </message>
    <message>
        <source>%1-%2 again</source>
        <translation>%1-%2 à nouveau</translation>
    </message>
    <message>
        <source>%1-%2 skipped</source>
        <translation>%1-%2 sautées</translation>
    </message>
</context>
<context>
    <name>corvane::ui::AboutWindow</name>
    <message>
        <source>%1 is missing from this installation.</source>
        <translation>%1 manque dans cette installation.</translation>
    </message>
    <message>
        <source>About Corvane</source>
        <translation>À propos de Corvane</translation>
    </message>
    <message>
        <source>Moon phase predictions for fishing and other outdoor activities</source>
        <translation>Prévisions selon les phases de la lune pour la pêche et d’autres activités de plein air</translation>
    </message>
    <message>
        <source>Edition %1</source>
        <translation>Édition %1</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>English</source>
        <extracomment>The language of this translation, named in itself (&quot;Deutsch&quot;, &quot;Français&quot;).</extracomment>
        <translation>Français</translation>
    </message>
    <message>
        <source>Language: %1</source>
        <translation>Langue : %1</translation>
    </message>
    <message>
        <source>Credits</source>
        <translation>Remerciements</translation>
    </message>
    <message>
        <source>Licence</source>
        <translation>Licence</translation>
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
        <translation>Flot le plus fort à %1, %2 nœuds</translation>
    </message>
    <message>
        <source>Strongest ebb at %1, %2 knots</source>
        <translation>Jusant le plus fort à %1, %2 nœuds</translation>
    </message>
    <message>
        <source>High water at %1, %2 m</source>
        <translation>Pleine mer à %1, %2 m</translation>
    </message>
    <message>
        <source>Low water at %1, %2 m</source>
        <translation>Basse mer à %1, %2 m</translation>
    </message>
</context>
<context>
    <name>corvane::ui::CalibrationDialog</name>
    <message>
        <source>Calibrate from my journal</source>
        <translation>Calibrer d’après mon journal</translation>
    </message>
    <message>
        <source>In force</source>
        <translation>En vigueur</translation>
    </message>
    <message>
        <source>Proposed</source>
        <translation>Proposé</translation>
    </message>
    <message>
        <source>Full Moon</source>
        <translation>Pleine lune</translation>
    </message>
    <message>
        <source>Last Quarter</source>
        <translation>Dernier quartier</translation>
    </message>
    <message>
        <source>New Moon</source>
        <translation>Nouvelle lune</translation>
    </message>
    <message>
        <source>First Quarter</source>
        <translation>Premier quartier</translation>
    </message>
    <message numerus="yes">
        <source>From the catch rate of your %n trip(s) on each day after each phase, measured against your overall rate. Days with fewer than %1 trips keep their setting.</source>
        <translation>
            <numerusform>D’après le taux de prise de votre %n sortie pour chaque jour après chaque phase, comparé à votre taux global. Les jours de moins de %1 sorties gardent leur réglage.</numerusform>
            <numerusform>D’après le taux de prise de vos %n sorties pour chaque jour après chaque phase, comparé à votre taux global. Les jours de moins de %1 sorties gardent leur réglage.</numerusform>
        </translation>
    </message>
    <message>
        <source>Trips on days 1 to 7</source>
        <translation>Sorties des jours 1 à 7</translation>
    </message>
</context>
<context>
    <name>corvane::ui::CategoryPanel</name>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Ouvrir</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimer</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Full Moon</source>
        <translation>Pleine lune</translation>
    </message>
    <message>
        <source>Half moon lit on the right: first quarter in the northern hemisphere, last quarter in the southern</source>
        <translation>Demi-lune éclairée à droite : premier quartier dans l’hémisphère nord, dernier quartier dans l’hémisphère sud</translation>
    </message>
    <message>
        <source>New Moon</source>
        <translation>Nouvelle lune</translation>
    </message>
    <message>
        <source>Half moon lit on the left: last quarter in the northern hemisphere, first quarter in the southern</source>
        <translation>Demi-lune éclairée à gauche : dernier quartier dans l’hémisphère nord, premier quartier dans l’hémisphère sud</translation>
    </message>
    <message>
        <source>Colour of %1</source>
        <translation>Couleur de %1</translation>
    </message>
    <message>
        <source>%1 of %2 days this month</source>
        <translation>%1 jours sur %2 ce mois-ci</translation>
    </message>
    <message>
        <source>Illumination Color is fixed</source>
        <translation>La couleur d’éclairement est fixe</translation>
    </message>
    <message>
        <source>This Color is already in use, please select another</source>
        <translation>Cette couleur est déjà utilisée, veuillez en choisir une autre</translation>
    </message>
    <message>
        <source>Exit Corvane</source>
        <translation>Quitter Corvane</translation>
    </message>
    <message>
        <source>Open a saved Prediction/Log File</source>
        <translation>Ouvrir un fichier de prévisions/journal enregistré</translation>
    </message>
    <message>
        <source>Click to Change Category</source>
        <translation>Cliquer pour changer la catégorie</translation>
    </message>
    <message>
        <source>Click to Change Color</source>
        <translation>Cliquer pour changer la couleur</translation>
    </message>
</context>
<context>
    <name>corvane::ui::EvidenceView</name>
    <message>
        <source>&amp;Calibrate from my journal...</source>
        <translation>&amp;Calibrer d’après mon journal...</translation>
    </message>
    <message>
        <source>Catch per hour by category of day (bars: 95 % intervals)</source>
        <translation>Prises par heure selon la catégorie du jour (barres : intervalles à 95 %)</translation>
    </message>
    <message>
        <source>Catch per hour by solunar period</source>
        <translation>Prises par heure selon la période solunaire</translation>
    </message>
    <message>
        <source>Setting your trips beside the predictions...</source>
        <translation>Mise en regard de vos sorties et des prévisions...</translation>
    </message>
    <message>
        <source>Major</source>
        <translation>Majeure</translation>
    </message>
    <message>
        <source>Minor</source>
        <translation>Mineure</translation>
    </message>
    <message>
        <source>Neither</source>
        <translation>Aucune</translation>
    </message>
    <message numerus="yes">
        <source>%n trip(s), %1 hours, %2 caught</source>
        <translation>
            <numerusform>%n sortie, %1 heures, %2 prises</numerusform>
            <numerusform>%n sorties, %1 heures, %2 prises</numerusform>
        </translation>
    </message>
    <message>
        <source>The phase settings in force were calibrated from these same trips, so this verdict cannot test them: only trips logged since can.</source>
        <translation>Les réglages de phase en vigueur ont été calibrés sur ces mêmes sorties&#xa0;: ce verdict ne peut donc pas les éprouver, seules les sorties notées depuis le peuvent.</translation>
    </message>
</context>
<context>
    <name>corvane::ui::ExportTableDialog</name>
    <message>
        <source>Include the &amp;day&apos;s tides</source>
        <translation>Inclure les &amp;marées du jour</translation>
    </message>
    <message>
        <source>Export Solunar Table</source>
        <translation>Exporter la table solunaire</translation>
    </message>
    <message>
        <source>High and low waters of the station the Solunar Effect window shows for the place</source>
        <translation>Pleines et basses mers de la station que la fenêtre Effet solunaire montre pour le lieu</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>&amp;Parcourir...</translation>
    </message>
    <message>
        <source>&amp;From:</source>
        <translation>&amp;Du :</translation>
    </message>
    <message>
        <source>&amp;To:</source>
        <translation>&amp;Au :</translation>
    </message>
    <message>
        <source>F&amp;ormat:</source>
        <translation>F&amp;ormat :</translation>
    </message>
    <message>
        <source>F&amp;ile:</source>
        <translation>F&amp;ichier :</translation>
    </message>
    <message>
        <source>Choose a file to write.</source>
        <translation>Choisissez un fichier à écrire.</translation>
    </message>
    <message>
        <source>Computing the solunar table...</source>
        <translation>Calcul de la table solunaire...</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
</context>
<context>
    <name>corvane::ui::InstallOffers</name>
    <message>
        <source>WXTIDE32 is not installed, would you like to download?</source>
        <translation>WXTIDE32 n’est pas installé. Voulez-vous le télécharger ?</translation>
    </message>
</context>
<context>
    <name>corvane::ui::JournalAccessibility</name>
    <message>
        <source>%1 caught per hour, 95 % interval %2 to %3</source>
        <translation>%1 prises par heure, intervalle à 95 % de %2 à %3</translation>
    </message>
    <message>
        <source>no trips</source>
        <translation>aucune sortie</translation>
    </message>
</context>
<context>
    <name>corvane::ui::JournalImportDialog</name>
    <message>
        <source>Import trips</source>
        <translation>Importer des sorties</translation>
    </message>
    <message numerus="yes">
        <source>%1 holds %n trip(s); all of them will be added to the journal.</source>
        <translation>
            <numerusform>%1 contient %n sortie ; elle sera ajoutée au journal.</numerusform>
            <numerusform>%1 contient %n sorties ; toutes seront ajoutées au journal.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 cannot be imported as it stands; nothing will be added until these lines are mended:</source>
        <translation>%1 ne peut pas être importé en l’état ; rien ne sera ajouté tant que ces lignes ne seront pas corrigées :</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Importer</translation>
    </message>
</context>
<context>
    <name>corvane::ui::JournalWindow</name>
    <message>
        <source>Journal</source>
        <translation>Journal</translation>
    </message>
    <message>
        <source>Filter by any text</source>
        <translation>Filtrer par n’importe quel texte</translation>
    </message>
    <message>
        <source>&amp;Log a trip...</source>
        <translation>&amp;Noter une sortie...</translation>
    </message>
    <message>
        <source>&amp;Edit...</source>
        <translation>&amp;Modifier...</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>&amp;Importer...</translation>
    </message>
    <message>
        <source>E&amp;xport...</source>
        <translation>E&amp;xporter...</translation>
    </message>
    <message>
        <source>&amp;Trips</source>
        <translation>Sor&amp;ties</translation>
    </message>
    <message>
        <source>E&amp;vidence</source>
        <translation>&amp;Bilan</translation>
    </message>
    <message>
        <source>Remove the trip of %1 at %2?</source>
        <translation>Supprimer la sortie du %1 à %2 ?</translation>
    </message>
    <message>
        <source>Import trips</source>
        <translation>Importer des sorties</translation>
    </message>
    <message>
        <source>CSV files (*.csv);;All files (*)</source>
        <translation>Fichiers CSV (*.csv);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Export trips</source>
        <translation>Exporter les sorties</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Fichiers CSV (*.csv)</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>The journal cannot be changed:
%1</source>
        <translation>Le journal ne peut pas être modifié&#xa0;:
%1</translation>
    </message>
    <message>
        <source>The file %1 was a damaged journal. It has been kept as %2, and a new journal begun.</source>
        <translation>Le fichier %1 était un journal endommagé. Il a été conservé sous le nom %2, et un nouveau journal a été commencé.</translation>
    </message>
    <message>
        <source>The journal cannot be read:
%1</source>
        <translation>Le journal ne peut pas être lu&#xa0;:
%1</translation>
    </message>
    <message numerus="yes">
        <source>%n of these trips are in the journal already. Skip them and import the other %1?</source>
        <translation>
            <numerusform>%n de ces sorties est déjà dans le journal. L’ignorer et importer les %1 autres&#xa0;?</numerusform>
            <numerusform>%n de ces sorties sont déjà dans le journal. Les ignorer et importer les %1 autres&#xa0;?</numerusform>
        </translation>
    </message>
    <message>
        <source>The trips cannot be exported onto %1, a file the journal is read from.</source>
        <translation>Les sorties ne peuvent pas être exportées vers %1, un fichier dont le journal est lu.</translation>
    </message>
    <message>
        <source>Nothing was imported: no place is known as %1. Give their trips latitude and longitude columns, or a name the Location window finds.</source>
        <translation>Rien n’a été importé : aucun lieu n’est connu sous le nom %1. Donnez à leurs sorties les colonnes latitude et longitude, ou un nom que la fenêtre Lieu trouve.</translation>
    </message>
</context>
<context>
    <name>corvane::ui::LocationWindow</name>
    <message>
        <source>Latitude</source>
        <translation>Latitude</translation>
    </message>
    <message>
        <source>Longitude</source>
        <translation>Longitude</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Lieu</translation>
    </message>
    <message>
        <source>Locations</source>
        <translation>Lieux</translation>
    </message>
    <message>
        <source>TmZone</source>
        <extracomment>Short heading beside the picked place&apos;s offset from GMT, e.g. &quot;gmt +01:00&quot;</extracomment>
        <translation>Décalage</translation>
    </message>
    <message>
        <source>Zone</source>
        <translation>Fuseau</translation>
    </message>
    <message>
        <source>Tides</source>
        <translation>Marées</translation>
    </message>
    <message>
        <source>Location Setting</source>
        <translation>Réglage du lieu</translation>
    </message>
    <message>
        <source>Degrees, or degrees:minutes:seconds</source>
        <translation>Degrés, ou degrés:minutes:secondes</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Short Name</source>
        <translation>Nom court</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source> Select or Enter a location, click arrow</source>
        <extracomment>Shown in the list&apos;s box until a place is picked or typed</extracomment>
        <translation> Choisissez ou saisissez un lieu, cliquez sur la flèche</translation>
    </message>
    <message>
        <source> Select a location, click arrow</source>
        <translation> Choisissez un lieu, cliquez sur la flèche</translation>
    </message>
    <message>
        <source>fixed offset</source>
        <extracomment>The zone in force is a number of hours from GMT, not a named zone</extracomment>
        <translation>décalage fixe</translation>
    </message>
    <message>
        <source>none on record</source>
        <extracomment>The lists name no time zone for the picked place</extracomment>
        <translation>aucun connu</translation>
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
        <translation>E</translation>
    </message>
    <message>
        <source>W</source>
        <translation>O</translation>
    </message>
    <message>
        <source>Several places fit:</source>
        <extracomment>Heading of the choices offered when a typed name fits several places</extracomment>
        <translation>Plusieurs lieux correspondent :</translation>
    </message>
    <message>
        <source>No place of that name. The closest:</source>
        <extracomment>Heading of the choices offered when no place has the typed name</extracomment>
        <translation>Aucun lieu de ce nom. Les plus proches :</translation>
    </message>
</context>
<context>
    <name>corvane::ui::LogicTexts</name>
    <message>
        <source>New</source>
        <translation>Nouvelle lune</translation>
    </message>
    <message>
        <source>Waxing Crescent</source>
        <translation>Premier croissant</translation>
    </message>
    <message>
        <source>First Quarter</source>
        <translation>Premier quartier</translation>
    </message>
    <message>
        <source>Waxing Gibbous</source>
        <translation>Gibbeuse croissante</translation>
    </message>
    <message>
        <source>Full</source>
        <translation>Pleine lune</translation>
    </message>
    <message>
        <source>Waning Gibbous</source>
        <translation>Gibbeuse décroissante</translation>
    </message>
    <message>
        <source>Last Quarter</source>
        <translation>Dernier quartier</translation>
    </message>
    <message>
        <source>Waning Crescent</source>
        <translation>Dernier croissant</translation>
    </message>
    <message>
        <source>Maximum Tidal Range</source>
        <translation>Marnage maximal</translation>
    </message>
    <message>
        <source>Minimum Tidal Range</source>
        <translation>Marnage minimal</translation>
    </message>
    <message>
        <source>Decreasing Tidal Range</source>
        <translation>Marnage décroissant</translation>
    </message>
    <message>
        <source>Increasing Tidal Range</source>
        <translation>Marnage croissant</translation>
    </message>
    <message>
        <source>Age %1 day</source>
        <extracomment>The moon&apos;s age in days; this one for 0 and 1</extracomment>
        <translation>Âge : %1 jour</translation>
    </message>
    <message>
        <source>Age %1 days</source>
        <translation>Âge : %1 jours</translation>
    </message>
    <message>
        <source>%1 kms</source>
        <extracomment>%1 is the moon&apos;s distance in kilometres, e.g. &quot;404,692&quot;</extracomment>
        <translation>%1 km</translation>
    </message>
    <message>
        <source>Northern Hemisphere</source>
        <translation>Hémisphère nord</translation>
    </message>
    <message>
        <source>Southern Hemisphere</source>
        <translation>Hémisphère sud</translation>
    </message>
    <message>
        <source> Select or Enter a location</source>
        <translation> Choisissez ou saisissez un lieu</translation>
    </message>
    <message>
        <source>Longitude must be numeric</source>
        <translation>La longitude doit être un nombre</translation>
    </message>
    <message>
        <source>Not a valid Longitude</source>
        <translation>Longitude non valide</translation>
    </message>
    <message>
        <source>Latitude must be numeric</source>
        <translation>La latitude doit être un nombre</translation>
    </message>
    <message>
        <source>Not a valid Latitude</source>
        <translation>Latitude non valide</translation>
    </message>
    <message>
        <source>This is not a valid Prediction Setting File</source>
        <translation>Ce n’est pas un fichier de réglage de prévision valide</translation>
    </message>
</context>
<context>
    <name>corvane::ui::MainWindow</name>
    <message>
        <source>Reset: %1</source>
        <translation>Réinitialisé : %1</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Ouvrir</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimer</translation>
    </message>
    <message>
        <source>Op&amp;en Settings</source>
        <translation>Ouvrir les &amp;réglages</translation>
    </message>
    <message>
        <source>S&amp;ave Settings</source>
        <translation>Enregistrer les ré&amp;glages</translation>
    </message>
    <message>
        <source>Export Solunar &amp;Table...</source>
        <translation>Exporter la &amp;table solunaire...</translation>
    </message>
    <message>
        <source>&amp;Journal...</source>
        <translation>&amp;Journal...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Setup</source>
        <translation>&amp;Configuration</translation>
    </message>
    <message>
        <source>&amp;Display</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <source>C&amp;olor</source>
        <translation>C&amp;ouleur</translation>
    </message>
    <message>
        <source>&amp;Compact</source>
        <translation>&amp;Compact</translation>
    </message>
    <message>
        <source>&amp;Normal</source>
        <translation>&amp;Normal</translation>
    </message>
    <message>
        <source>Show category &amp;letters</source>
        <translation>Afficher les l&amp;ettres de catégorie</translation>
    </message>
    <message>
        <source>&amp;Time Zone</source>
        <translation>&amp;Fuseau horaire</translation>
    </message>
    <message>
        <source>&amp;Location</source>
        <translation>&amp;Lieu</translation>
    </message>
    <message>
        <source>&amp;Report Title and Headings</source>
        <translation>&amp;Titre et en-têtes du rapport</translation>
    </message>
    <message>
        <source>Phase &amp;Categories</source>
        <translation>&amp;Catégories de phase</translation>
    </message>
    <message>
        <source>Phase S&amp;ettings</source>
        <translation>&amp;Réglages de phase</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Sommaire</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>À &amp;propos</translation>
    </message>
    <message>
        <source>Welcome!</source>
        <translation>Bienvenue !</translation>
    </message>
    <message>
        <source>Set Time Zone / Location</source>
        <translation>Réglez le fuseau horaire / le lieu</translation>
    </message>
    <message>
        <source>The moon&apos;s light: black at new moon, white at full moon</source>
        <translation>La lumière de la lune : noir à la nouvelle lune, blanc à la pleine lune</translation>
    </message>
    <message>
        <source>Category %1 of 4: %2</source>
        <translation>Catégorie %1 sur 4 : %2</translation>
    </message>
</context>
<context>
    <name>corvane::ui::MonthCalendar</name>
    <message>
        <source>Month</source>
        <translation>Mois</translation>
    </message>
    <message>
        <source>Left and Right show an earlier or later month, Home and End January and December</source>
        <translation>Gauche et Droite montrent un mois antérieur ou postérieur, Début et Fin janvier et décembre</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Année</translation>
    </message>
    <message>
        <source>Moon phases of the month</source>
        <translation>Phases de la lune du mois</translation>
    </message>
    <message>
        <source>The arrows choose a day, Page Up and Page Down the month, Control with them the year, Enter opens the day</source>
        <translation>Les flèches choisissent un jour, Page précédente et Page suivante le mois, avec Ctrl l’année, Entrée ouvre le jour</translation>
    </message>
    <message>
        <source>dddd d MMMM yyyy</source>
        <extracomment>How a screen reader says a day&apos;s date, in QDate&apos;s format codes.</extracomment>
        <translation>dddd d MMMM yyyy</translation>
    </message>
</context>
<context>
    <name>corvane::ui::MonthView</name>
    <message>
        <source>Full Moon</source>
        <translation>Pleine lune</translation>
    </message>
    <message>
        <source>Last Quarter</source>
        <translation>Dernier quartier</translation>
    </message>
    <message>
        <source>New Moon</source>
        <translation>Nouvelle lune</translation>
    </message>
    <message>
        <source>First Quarter</source>
        <translation>Premier quartier</translation>
    </message>
    <message>
        <source>%1 &gt; Month</source>
        <translation>%1 &gt; mois</translation>
    </message>
</context>
<context>
    <name>corvane::ui::OutingDialog</name>
    <message>
        <source>Log a trip</source>
        <translation>Noter une sortie</translation>
    </message>
    <message>
        <source>Edit trip</source>
        <translation>Modifier la sortie</translation>
    </message>
    <message>
        <source>&amp;Date</source>
        <translation>&amp;Date</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>Dé&amp;but</translation>
    </message>
    <message>
        <source>&amp;Hours fished</source>
        <translation>&amp;Heures de pêche</translation>
    </message>
    <message>
        <source>&amp;Catch</source>
        <translation>&amp;Prises</translation>
    </message>
    <message>
        <source>S&amp;pecies</source>
        <translation>&amp;Espèce</translation>
    </message>
    <message>
        <source>P&amp;lace</source>
        <translation>&amp;Lieu</translation>
    </message>
    <message>
        <source>Latitude (north +)</source>
        <translation>Latitude (nord +)</translation>
    </message>
    <message>
        <source>Longitude (east +)</source>
        <translation>Longitude (est +)</translation>
    </message>
    <message>
        <source>&amp;Notes</source>
        <translation>&amp;Notes</translation>
    </message>
    <message>
        <source>No position is known for %1: give its latitude and longitude.</source>
        <translation>Aucune position n’est connue pour %1&#xa0;: indiquez sa latitude et sa longitude.</translation>
    </message>
</context>
<context>
    <name>corvane::ui::OutingTableModel</name>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Début</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Heures</translation>
    </message>
    <message>
        <source>Catch</source>
        <translation>Prises</translation>
    </message>
    <message>
        <source>Species</source>
        <translation>Espèce</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>Lieu</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notes</translation>
    </message>
</context>
<context>
    <name>corvane::ui::PhaseCategoriesWindow</name>
    <message>
        <source>Category%1 </source>
        <translation>Catégorie%1 </translation>
    </message>
    <message>
        <source>Category 1: the name of the best days</source>
        <translation>Catégorie 1 : le nom des meilleurs jours</translation>
    </message>
    <message>
        <source>Category 4: the name of the poorest days</source>
        <translation>Catégorie 4 : le nom des jours les plus faibles</translation>
    </message>
    <message>
        <source>Category %1 of 4, 1 the best</source>
        <translation>Catégorie %1 sur 4, la 1 étant la meilleure</translation>
    </message>
    <message>
        <source>Enter text for CategoryType</source>
        <translation>Saisissez un texte pour CategoryType</translation>
    </message>
    <message>
        <source>Enter text for Category%1</source>
        <translation>Saisissez un texte pour Category%1</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>corvane::ui::PhaseSettingsWindow</name>
    <message>
        <source>Phase Settings</source>
        <translation>Réglages de phase</translation>
    </message>
    <message>
        <source>&amp;Phase Setting</source>
        <translation>&amp;Réglage de phase</translation>
    </message>
    <message>
        <source>Day %1</source>
        <translation>Jour %1</translation>
    </message>
    <message>
        <source>Day %1, category %2</source>
        <translation>Jour %1, catégorie %2</translation>
    </message>
    <message>
        <source>Calc&amp;ulate</source>
        <translation>Calc&amp;uler</translation>
    </message>
    <message>
        <source>Calculate all four settings from observed tide levels</source>
        <translation>Calculer les quatre réglages à partir des hauteurs d’eau observées</translation>
    </message>
    <message>
        <source>Calculate Phase Setting</source>
        <translation>Calculer le réglage de phase</translation>
    </message>
    <message>
        <source>Higher rates more days %1 or poorer</source>
        <translation>Plus haut classe plus de jours en %1 ou moins bien</translation>
    </message>
    <message>
        <source>&lt;&lt; &amp;Back</source>
        <translation>&lt;&lt; &amp;Précédent</translation>
    </message>
    <message>
        <source>&amp;Next &gt;&gt;</source>
        <translation>Sui&amp;vant &gt;&gt;</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>Appli&amp;quer</translation>
    </message>
    <message>
        <source>Select Phase Setting for Day %1</source>
        <translation>Choisissez le réglage de phase du jour %1</translation>
    </message>
    <message>
        <source>%1: entry %2 of %3</source>
        <translation>%1 : saisie %2 sur %3</translation>
    </message>
    <message>
        <source>Sensitivity</source>
        <translation>Sensibilité</translation>
    </message>
    <message>
        <source>Sensitivity %1</source>
        <translation>Sensibilité %1</translation>
    </message>
</context>
<context>
    <name>corvane::ui::PhaseStrip</name>
    <message>
        <source>%1, %2 at %3</source>
        <translation>%1, le %2 à %3</translation>
    </message>
</context>
<context>
    <name>corvane::ui::PredictionFiles</name>
    <message>
        <source>Save Prediction Setting</source>
        <translation>Enregistrer le réglage de prévision</translation>
    </message>
    <message>
        <source>Open Prediction Setting</source>
        <translation>Ouvrir un réglage de prévision</translation>
    </message>
    <message>
        <source>Prediction Setting (*.prd *.PRD);;All Files (*)</source>
        <extracomment>File dialog filters: the patterns in brackets stay as they are</extracomment>
        <translation>Réglage de prévision (*.prd *.PRD);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Open Prediction Setting (*.prd *.PRD)</source>
        <extracomment>File dialog filter: the patterns in brackets stay as they are</extracomment>
        <translation>Ouvrir un réglage de prévision (*.prd *.PRD)</translation>
    </message>
    <message>
        <source>Save Prediction/Log File</source>
        <translation>Enregistrer le fichier de prévisions/journal</translation>
    </message>
    <message>
        <source>Open Prediction/Log File</source>
        <translation>Ouvrir un fichier de prévisions/journal</translation>
    </message>
    <message>
        <source>Prediction/Log Files (*.txt *.TXT);;All Files (*)</source>
        <extracomment>File dialog filters: the patterns in brackets stay as they are</extracomment>
        <translation>Fichiers de prévisions/journal (*.txt *.TXT);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>Impossible d’écrire %1 : %2</translation>
    </message>
    <message>
        <source>%1 could not be read: %2.</source>
        <translation>Impossible de lire %1 : %2.</translation>
    </message>
    <message>
        <source>%1: %2.

Nothing was changed.</source>
        <translation>%1 : %2.

Rien n’a été modifié.</translation>
    </message>
    <message>
        <source>No program could be started to show %1.</source>
        <translation>Aucun programme n’a pu être lancé pour afficher %1.</translation>
    </message>
    <message>
        <source>The printer could not be started.</source>
        <translation>Impossible de démarrer l’imprimante.</translation>
    </message>
</context>
<context>
    <name>corvane::ui::RangeGauge</name>
    <message>
        <source>Spring</source>
        <translation>Vives-eaux</translation>
    </message>
    <message>
        <source>Neap</source>
        <translation>Mortes-eaux</translation>
    </message>
</context>
<context>
    <name>corvane::ui::RangeGaugeAccessible</name>
    <message>
        <source>Tide Range</source>
        <translation>Marnage</translation>
    </message>
    <message>
        <source>%1 of 28: spring tides at 7, neap tides at 21</source>
        <translation>%1 sur 28 : vives-eaux à 7, mortes-eaux à 21</translation>
    </message>
</context>
<context>
    <name>corvane::ui::RateBars</name>
    <message>
        <source>no trips</source>
        <translation>aucune sortie</translation>
    </message>
</context>
<context>
    <name>corvane::ui::ReportGenerator</name>
    <message>
        <source>Solunar Report being generated</source>
        <translation>Rapport solunaire en cours de création</translation>
    </message>
    <message>
        <source>Solunar Report failure, contact support</source>
        <translation>Échec du rapport solunaire, contactez l’assistance</translation>
    </message>
    <message>
        <source>The report was written to %1, but no program could be started to show it.</source>
        <translation>Le rapport a été écrit dans %1, mais aucun programme n’a pu être lancé pour l’afficher.</translation>
    </message>
</context>
<context>
    <name>corvane::ui::ReportHeadingsWindow</name>
    <message>
        <source>Report Title and Headings</source>
        <translation>Titre et en-têtes du rapport</translation>
    </message>
    <message>
        <source>Enter text for Heading%1</source>
        <translation>Saisissez un texte pour Heading%1</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Par défaut</translation>
    </message>
</context>
<context>
    <name>corvane::ui::SetupGuideWindow</name>
    <message>
        <source> Time Zone</source>
        <translation> Fuseau horaire</translation>
    </message>
    <message>
        <source>Click to Setup Time Zone</source>
        <translation>Cliquer pour régler le fuseau horaire</translation>
    </message>
    <message>
        <source>  LOCALE SETUP</source>
        <translation>  RÉGLAGES DU LIEU</translation>
    </message>
    <message>
        <source> Hemisphere</source>
        <translation> Hémisphère</translation>
    </message>
    <message>
        <source>Click to Change Hemisphere</source>
        <translation>Cliquer pour changer d’hémisphère</translation>
    </message>
    <message>
        <source> Location</source>
        <translation> Lieu</translation>
    </message>
    <message>
        <source>Click to Change Location</source>
        <translation>Cliquer pour changer le lieu</translation>
    </message>
    <message>
        <source> Solunar Effect</source>
        <translation> Effet solunaire</translation>
    </message>
    <message>
        <source>Click to Setup Solunar Effect</source>
        <translation>Cliquer pour régler l’effet solunaire</translation>
    </message>
    <message>
        <source> Categories</source>
        <translation> Catégories</translation>
    </message>
    <message>
        <source>Click to Setup Phase Categories</source>
        <translation>Cliquer pour régler les catégories de phase</translation>
    </message>
    <message>
        <source>  PHASE SETUP</source>
        <translation>  RÉGLAGES DES PHASES</translation>
    </message>
    <message>
        <source> Settings</source>
        <translation> Réglages</translation>
    </message>
    <message>
        <source>Click to Setup Phase Settings</source>
        <translation>Cliquer pour régler les réglages de phase</translation>
    </message>
    <message>
        <source> Timing</source>
        <translation> Minutage</translation>
    </message>
    <message>
        <source>Click to Change Phase Timing</source>
        <translation>Cliquer pour changer le minutage des phases</translation>
    </message>
    <message>
        <source> Reports</source>
        <translation> Rapports</translation>
    </message>
    <message>
        <source>Click to Setup Reporting</source>
        <translation>Cliquer pour régler les rapports</translation>
    </message>
    <message>
        <source>  FINALIZE</source>
        <translation>  TERMINER</translation>
    </message>
    <message>
        <source> Save Settings</source>
        <translation> Enregistrer les réglages</translation>
    </message>
    <message>
        <source>Click to Save all Settings</source>
        <translation>Cliquer pour enregistrer tous les réglages</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Configuration</translation>
    </message>
    <message>
        <source>Click on a Step Heading to Setup</source>
        <translation>Cliquez sur l’intitulé d’une étape pour la régler</translation>
    </message>
    <message>
        <source>STEP</source>
        <translation>ÉTAPE</translation>
    </message>
    <message>
        <source>Display Setup at Start</source>
        <translation>Afficher la configuration au démarrage</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Finish Setup and Exit</source>
        <translation>Terminer la configuration et quitter</translation>
    </message>
</context>
<context>
    <name>corvane::ui::SolunarEffectWindow</name>
    <message>
        <source>Solunar Effect</source>
        <translation>Effet solunaire</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Rapport</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Activity</source>
        <translation>Activité</translation>
    </message>
    <message>
        <source>Major</source>
        <translation>Majeure</translation>
    </message>
    <message>
        <source>Minor</source>
        <translation>Mineure</translation>
    </message>
    <message>
        <source>Tide</source>
        <translation>Marée</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>Marnage</translation>
    </message>
    <message>
        <source>  Time</source>
        <translation>  Heure</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Hauteur</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Usually longer but generally less intense than Minor Periods</source>
        <translation>Généralement plus longues mais moins intenses que les périodes mineures</translation>
    </message>
    <message>
        <source>The major activity period occurs when the Moon is in an upper-transit (MoonUp or 0 degrees azimuth) or in a lower-transit (MoonDown or 180 degrees azimuth).</source>
        <translation>La période d’activité majeure a lieu quand la Lune passe au méridien supérieur (MoonUp, azimut 0 degré) ou inférieur (MoonDown, azimut 180 degrés).</translation>
    </message>
    <message>
        <source>Usually shorter but generally more intense than Major Periods</source>
        <translation>Généralement plus courtes mais plus intenses que les périodes majeures</translation>
    </message>
    <message>
        <source>The minor activity period when the Moon is rising (MoonRise) or when the Moon is setting (MoonSet) on the horizon.</source>
        <translation>La période d’activité mineure, quand la Lune se lève (MoonRise) ou se couche (MoonSet) sur l’horizon.</translation>
    </message>
    <message>
        <source>Major Period Adjustment</source>
        <translation>Réglage de la période majeure</translation>
    </message>
    <message>
        <source>Minor Period Adjustment</source>
        <translation>Réglage de la période mineure</translation>
    </message>
    <message>
        <source>Major Period 1</source>
        <translation>Période majeure 1</translation>
    </message>
    <message>
        <source>Major Period 2</source>
        <translation>Période majeure 2</translation>
    </message>
    <message>
        <source>Minor Period 1</source>
        <translation>Période mineure 1</translation>
    </message>
    <message>
        <source>Minor Period 2</source>
        <translation>Période mineure 2</translation>
    </message>
    <message>
        <source>Activity Time Adjustment</source>
        <translation>Réglage de l’heure d’activité</translation>
    </message>
    <message>
        <source>Activity Time</source>
        <translation>Heure d’activité</translation>
    </message>
    <message>
        <source>Spring tides are strongest with greater range and occur near the Full or New Moon. Neap tides are the weakest, have the lowest range and occur near each Quarter Moon.</source>
        <translation>Les vives-eaux sont les plus fortes, avec le plus grand marnage, et ont lieu vers la pleine ou la nouvelle lune. Les mortes-eaux sont les plus faibles, avec le plus petit marnage, et ont lieu vers chaque quartier.</translation>
    </message>
    <message>
        <source>Tide Range</source>
        <translation>Marnage</translation>
    </message>
    <message>
        <source>Tidal Information around the world on any date between 2001 and 2037, provided via WXTIDE32</source>
        <translation>Informations de marée dans le monde entier pour toute date entre 2001 et 2037, fournies par WXTIDE32</translation>
    </message>
    <message>
        <source>Predictions by corvane-tide from harmonic constants compiled by David Flater from NOAA National Ocean Service data. Not for navigation.</source>
        <translation>Prédictions de corvane-tide à partir des constantes harmoniques compilées par David Flater d’après les données du NOAA National Ocean Service. Ne pas utiliser pour la navigation.</translation>
    </message>
    <message>
        <source>Tidal Information</source>
        <translation>Informations de marée</translation>
    </message>
    <message>
        <source>Next Tidal Information</source>
        <translation>Informations de marée suivantes</translation>
    </message>
    <message>
        <source>Click to Generate Solunar Report</source>
        <translation>Cliquer pour créer le rapport solunaire</translation>
    </message>
    <message>
        <source>Close Solunar Effect</source>
        <translation>Fermer Effet solunaire</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Courant</translation>
    </message>
</context>
<context>
    <name>corvane::ui::SolunarInfoWindow</name>
    <message>
        <source>Civil</source>
        <translation>Civil</translation>
    </message>
    <message>
        <source>Nautical</source>
        <translation>Nautique</translation>
    </message>
    <message>
        <source>Astro</source>
        <translation>Astro</translation>
    </message>
    <message>
        <source>Rise</source>
        <translation>Lever</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Coucher</translation>
    </message>
    <message>
        <source>Transit</source>
        <translation>Passage</translation>
    </message>
    <message>
        <source>Altitude</source>
        <translation>Hauteur</translation>
    </message>
    <message>
        <source>Azimuth</source>
        <translation>Azimut</translation>
    </message>
    <message>
        <source>Solunar Information</source>
        <translation>Informations solunaires</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>Soleil</translation>
    </message>
    <message>
        <source>Moon</source>
        <translation>Lune</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>**** Always above - - - -  No Rise or Set ____  Always below</source>
        <translation>**** Toujours au-dessus - - - -  Ni lever ni coucher ____  Toujours au-dessous</translation>
    </message>
    <message>
        <source>Effect</source>
        <translation>Effet</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Rapport</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Log a Trip</source>
        <translation>Noter une sortie</translation>
    </message>
    <message>
        <source>Record a fishing trip on this day in the journal</source>
        <translation>Noter dans le journal une sortie de pêche ce jour-là</translation>
    </message>
    <message>
        <source>LG: the legend of the codes, ON when shown, OFF when hidden; click to show or hide it</source>
        <translation>LG : la légende des codes, ON si elle est affichée, OFF si elle est masquée ; cliquer pour l’afficher ou la masquer</translation>
    </message>
    <message>
        <source>Sunrise</source>
        <translation>Lever du soleil</translation>
    </message>
    <message>
        <source>The instant in the morning when the upper edge of the sun&apos;s disk is coincident with an ideal horizon.</source>
        <translation>L’instant du matin où le bord supérieur du disque solaire coïncide avec un horizon idéal.</translation>
    </message>
    <message>
        <source>Sunset</source>
        <translation>Coucher du soleil</translation>
    </message>
    <message>
        <source>The instant in the evening when the upper edge of the sun&apos;s disk is coincident with an ideal horizon.</source>
        <translation>L’instant du soir où le bord supérieur du disque solaire coïncide avec un horizon idéal.</translation>
    </message>
    <message>
        <source>The time at which the Sun is highest in the sky. Also known as Noon.</source>
        <translation>L’heure à laquelle le Soleil est le plus haut dans le ciel. Appelée aussi midi.</translation>
    </message>
    <message>
        <source>Is the angle (+ve or -ve), measured along a vertical line, between the horizon and the Sun. Also known as Elevation.</source>
        <translation>L’angle (positif ou négatif), mesuré sur une verticale, entre l’horizon et le Soleil. Appelé aussi élévation.</translation>
    </message>
    <message>
        <source>Is the angle, in degrees, measured (clockwise) along the horizon, between true north and the point on the horizon directly beneath the Sun.</source>
        <translation>L’angle, en degrés, mesuré (dans le sens horaire) le long de l’horizon, entre le nord vrai et le point de l’horizon situé juste sous le Soleil.</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Direction</translation>
    </message>
    <message>
        <source>Compass direction of Sun Azimuth.</source>
        <translation>Direction cardinale de l’azimut du Soleil.</translation>
    </message>
    <message>
        <source>Civil Twilight  (Sun is 6° below horizon)</source>
        <translation>Crépuscule civil  (Soleil à 6° sous l’horizon)</translation>
    </message>
    <message>
        <source>The time after which city streetlights are lit, automobiles begin using headlights, in general, the time after which we use artificial light.</source>
        <translation>L’heure après laquelle les réverbères s’allument et les voitures allument leurs phares ; en général, l’heure après laquelle on utilise la lumière artificielle.</translation>
    </message>
    <message>
        <source>Nautical Twilight  (Sun is 12° below horizon)</source>
        <translation>Crépuscule nautique  (Soleil à 12° sous l’horizon)</translation>
    </message>
    <message>
        <source>The best time for a sailor to use a sextant to take a star sight – the horizon is still visible, and many navigational stars are also visible.</source>
        <translation>Le meilleur moment pour un marin de prendre une hauteur d’étoile au sextant – l’horizon est encore visible, tout comme de nombreuses étoiles de navigation.</translation>
    </message>
    <message>
        <source>Astronomical Twilight  (Sun is 18° below horizon)</source>
        <translation>Crépuscule astronomique  (Soleil à 18° sous l’horizon)</translation>
    </message>
    <message>
        <source>After this time, the sky is dark enough for astronomers to make productive use of powerful telescopes. Only the faintest glow is visible near the sun.</source>
        <translation>Après cette heure, le ciel est assez sombre pour que les astronomes tirent parti de télescopes puissants. Seule une très faible lueur reste visible près du soleil.</translation>
    </message>
    <message>
        <source>Moonrise</source>
        <translation>Lever de la lune</translation>
    </message>
    <message>
        <source>The instant when, in the eastern sky, with standard refraction of the moon&apos;s rays, the upper edge of the moon&apos;s disk is coincident with an ideal horizon.</source>
        <translation>L’instant où, dans le ciel de l’est et avec la réfraction normale des rayons lunaires, le bord supérieur du disque lunaire coïncide avec un horizon idéal.</translation>
    </message>
    <message>
        <source>Moonset</source>
        <translation>Coucher de la lune</translation>
    </message>
    <message>
        <source>The instant when, in the western sky, with standard refraction of the moon&apos;s rays, the upper edge of the moon&apos;s disk is coincident with an ideal horizon.</source>
        <translation>L’instant où, dans le ciel de l’ouest et avec la réfraction normale des rayons lunaires, le bord supérieur du disque lunaire coïncide avec un horizon idéal.</translation>
    </message>
    <message>
        <source>The time at which the Moon is highest in the sky. Also known as Moon-up.</source>
        <translation>L’heure à laquelle la Lune est la plus haute dans le ciel. Appelée aussi Moon-up.</translation>
    </message>
    <message>
        <source>Is the angle (+ve or -ve), measured along a vertical line, between the horizon and the Moon. Also known as Elevation.</source>
        <translation>L’angle (positif ou négatif), mesuré sur une verticale, entre l’horizon et la Lune. Appelé aussi élévation.</translation>
    </message>
    <message>
        <source>Is the angle, in degrees, measured (clockwise) along the horizon, between true north and the point on the horizon directly beneath the Moon.</source>
        <translation>L’angle, en degrés, mesuré (dans le sens horaire) le long de l’horizon, entre le nord vrai et le point de l’horizon situé juste sous la Lune.</translation>
    </message>
    <message>
        <source>Compass direction of Moon Azimuth.</source>
        <translation>Direction cardinale de l’azimut de la Lune.</translation>
    </message>
    <message>
        <source>Moon Age</source>
        <translation>Âge de la lune</translation>
    </message>
    <message>
        <source>Day zero of Moon Age is the day of the New Moon, the age is calculated in days since the New Moon.</source>
        <translation>Le jour zéro de l’âge de la lune est celui de la nouvelle lune ; l’âge se compte en jours depuis la nouvelle lune.</translation>
    </message>
    <message>
        <source>Moon Phase</source>
        <translation>Phase de la lune</translation>
    </message>
    <message>
        <source>The current Moon Phase description.</source>
        <translation>La description de la phase actuelle de la lune.</translation>
    </message>
    <message>
        <source>Distance to Moon from Earth</source>
        <translation>Distance de la Terre à la Lune</translation>
    </message>
    <message>
        <source>The approximate distance of the Moon from Earth as at 12:00hrs Universal Time on the date selected.</source>
        <translation>La distance approximative de la Lune à la Terre à 12 h 00 en temps universel à la date choisie.</translation>
    </message>
    <message>
        <source>Moon Illumination</source>
        <translation>Éclairement de la lune</translation>
    </message>
    <message>
        <source>Approximate Moon image for your timezone and hemisphere settings.</source>
        <translation>Image approximative de la lune pour vos réglages de fuseau horaire et d’hémisphère.</translation>
    </message>
    <message>
        <source>Date selected from Main display</source>
        <translation>Date choisie dans la fenêtre principale</translation>
    </message>
    <message>
        <source>Customize Solunar Time</source>
        <translation>Personnaliser l’heure solunaire</translation>
    </message>
    <message>
        <source>Display Solunar Effect</source>
        <translation>Afficher l’effet solunaire</translation>
    </message>
    <message>
        <source>Click to Generate Solunar Report</source>
        <translation>Cliquer pour créer le rapport solunaire</translation>
    </message>
    <message>
        <source>Close Solunar Information</source>
        <translation>Fermer Informations solunaires</translation>
    </message>
    <message>
        <source>Solunar Time entered</source>
        <translation>Heure solunaire saisie</translation>
    </message>
    <message>
        <source>Current computer Time</source>
        <translation>Heure actuelle de l’ordinateur</translation>
    </message>
</context>
<context>
    <name>corvane::ui::SolunarTimeWindow</name>
    <message>
        <source>Solunar Time</source>
        <translation>Heure solunaire</translation>
    </message>
    <message>
        <source>One hour later</source>
        <translation>Une heure plus tard</translation>
    </message>
    <message>
        <source>One hour earlier</source>
        <translation>Une heure plus tôt</translation>
    </message>
    <message>
        <source>One minute later</source>
        <translation>Une minute plus tard</translation>
    </message>
    <message>
        <source>One minute earlier</source>
        <translation>Une minute plus tôt</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Hr</source>
        <translation>h</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>min</translation>
    </message>
    <message>
        <source>Sun and Moon shows its positions
for this time while this window
is open; OK returns it to the clock.</source>
        <translation>Soleil et Lune montre les positions
pour cette heure tant que cette fenêtre
est ouverte ; OK revient à l’heure actuelle.</translation>
    </message>
    <message>
        <source>Close, and show the positions for the clock&apos;s time again</source>
        <translation>Fermer et montrer à nouveau les positions à l’heure actuelle</translation>
    </message>
</context>
<context>
    <name>corvane::ui::StatusCommands</name>
    <message>
        <source>Status Bar</source>
        <translation>Barre d’état</translation>
    </message>
    <message>
        <source>Click to change Location</source>
        <translation>Cliquer pour changer le lieu</translation>
    </message>
    <message>
        <source>Click to change Moon Phase Timing</source>
        <translation>Cliquer pour changer le minutage des phases</translation>
    </message>
    <message>
        <source>Click to change Hemisphere</source>
        <translation>Cliquer pour changer d’hémisphère</translation>
    </message>
    <message>
        <source>Click to change Time Zone</source>
        <translation>Cliquer pour changer le fuseau horaire</translation>
    </message>
    <message>
        <source>Get Weather Forecast</source>
        <translation>Obtenir les prévisions météo</translation>
    </message>
    <message>
        <source>Weather</source>
        <translation>Météo</translation>
    </message>
</context>
<context>
    <name>corvane::ui::TideCurveView</name>
    <message>
        <source>kn</source>
        <translation>nd</translation>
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
        <translation>Jour %1</translation>
    </message>
    <message>
        <source>Enter a Minimum of 2 Tidal Levels for each Day.</source>
        <translation>Saisissez au moins 2 hauteurs d’eau pour chaque jour.</translation>
    </message>
    <message>
        <source>Enter a value in range [ -9999 thru 9999 ] for Day: %1</source>
        <translation>Saisissez une valeur dans l’intervalle [ -9999 à 9999 ] pour le jour %1</translation>
    </message>
</context>
<context>
    <name>corvane::ui::TimeZoneWindow</name>
    <message>
        <source>Time Zone</source>
        <translation>Fuseau horaire</translation>
    </message>
    <message>
        <source>Your System</source>
        <translation>Votre système</translation>
    </message>
    <message>
        <source>Adjust for Daylight Saving</source>
        <translation>Tenir compte de l’heure d’été</translation>
    </message>
    <message>
        <source>In Force</source>
        <translation>En vigueur</translation>
    </message>
    <message>
        <source>Another zone:</source>
        <translation>Un autre fuseau :</translation>
    </message>
    <message>
        <source>A fixed offset, as set beside</source>
        <translation>Un décalage fixe, tel que réglé à côté</translation>
    </message>
    <message>
        <source>Search, e.g. Sydney or New York</source>
        <translation>Rechercher, p. ex. Sydney ou New York</translation>
    </message>
    <message>
        <source>The place&apos;s zone: none on record for %1</source>
        <translation>Le fuseau du lieu : aucun connu pour %1</translation>
    </message>
    <message>
        <source>The place&apos;s zone: %1</source>
        <translation>Le fuseau du lieu : %1</translation>
    </message>
    <message>
        <source>On 1 %1 %2, %3:</source>
        <translation>Le 1er %1 %2, %3 :</translation>
    </message>
    <message>
        <source>the month on show</source>
        <translation>le mois affiché</translation>
    </message>
    <message>
        <source>this month</source>
        <translation>ce mois-ci</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Heures</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minutes</translation>
    </message>
    <message>
        <source>Use</source>
        <translation>Utiliser</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>Horloge</translation>
    </message>
    <message>
        <source>Fixed offset, %1</source>
        <translation>Décalage fixe, %1</translation>
    </message>
    <message>
        <source>On %1 at %2 the clocks go forward to %3 (%4)</source>
        <translation>Le %1 à %2, les horloges avancent à %3 (%4)</translation>
    </message>
    <message>
        <source>On %1 at %2 the clocks go back to %3 (%4)</source>
        <translation>Le %1 à %2, les horloges reculent à %3 (%4)</translation>
    </message>
    <message>
        <source>The offset stays as set until you change it</source>
        <translation>Le décalage reste tel que réglé jusqu’à ce que vous le changiez</translation>
    </message>
    <message>
        <source>No clock change this month</source>
        <translation>Pas de changement d’heure ce mois-ci</translation>
    </message>
    <message>
        <source>%1, daylight saving</source>
        <translation>%1, heure d’été</translation>
    </message>
</context>
<context>
    <name>corvane::ui::WindowCoordinator</name>
    <message>
        <source>Journal</source>
        <translation>Journal</translation>
    </message>
</context>
</TS>
