<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>QObject</name>
    <message>
        <source>Layout</source>
        <translation>Diseño</translation>
    </message>
    <message>
        <source>&amp;Sheet: the days as a list with room for comments</source>
        <translation>&amp;Lista: los días uno tras otro con espacio para comentarios</translation>
    </message>
    <message>
        <source>&amp;Calendar page: the month on one landscape page with sun, moon, periods and tides</source>
        <translation>&amp;Calendario: el mes en una página apaisada con sol, luna, períodos y mareas</translation>
    </message>
    <message>
        <source>%1-%2 again</source>
        <translation>%1-%2 otra vez</translation>
    </message>
    <message>
        <source>%1-%2 skipped</source>
        <translation>%1-%2 omitidas</translation>
    </message>
</context>
<context>
    <name>corvane::ui::AboutWindow</name>
    <message>
        <source>%1 is missing from this installation.</source>
        <translation>Falta %1 en esta instalación.</translation>
    </message>
    <message>
        <source>About Corvane</source>
        <translation>Acerca de Corvane</translation>
    </message>
    <message>
        <source>Moon phase predictions for fishing and other outdoor activities</source>
        <translation>Predicciones por fases lunares para la pesca y otras actividades al aire libre</translation>
    </message>
    <message>
        <source>Edition %1</source>
        <translation>Edición %1</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versión %1</translation>
    </message>
    <message>
        <source>English</source>
        <extracomment>The language of this translation, named in itself (&quot;Deutsch&quot;, &quot;Français&quot;).</extracomment>
        <translation>Español</translation>
    </message>
    <message>
        <source>Language: %1</source>
        <translation>Idioma: %1</translation>
    </message>
    <message>
        <source>Credits</source>
        <translation>Créditos</translation>
    </message>
    <message>
        <source>Licence</source>
        <translation>Licencia</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>corvane::ui::AccessibleWidgets</name>
    <message>
        <source>Strongest flood at %1, %2 knots</source>
        <translation>Máxima corriente de flujo a las %1, %2 nudos</translation>
    </message>
    <message>
        <source>Strongest ebb at %1, %2 knots</source>
        <translation>Máxima corriente de reflujo a las %1, %2 nudos</translation>
    </message>
    <message>
        <source>High water at %1, %2 m</source>
        <translation>Pleamar a las %1, %2 m</translation>
    </message>
    <message>
        <source>Low water at %1, %2 m</source>
        <translation>Bajamar a las %1, %2 m</translation>
    </message>
</context>
<context>
    <name>corvane::ui::CalibrationDialog</name>
    <message>
        <source>Calibrate from my journal</source>
        <translation>Calibrar con mi diario</translation>
    </message>
    <message>
        <source>In force</source>
        <translation>Vigente</translation>
    </message>
    <message>
        <source>Proposed</source>
        <translation>Propuesto</translation>
    </message>
    <message>
        <source>Full Moon</source>
        <translation>Luna llena</translation>
    </message>
    <message>
        <source>Last Quarter</source>
        <translation>Cuarto menguante</translation>
    </message>
    <message>
        <source>New Moon</source>
        <translation>Luna nueva</translation>
    </message>
    <message>
        <source>First Quarter</source>
        <translation>Cuarto creciente</translation>
    </message>
    <message numerus="yes">
        <source>From the catch rate of your %n trip(s) on each day after each phase, measured against your overall rate. Days with fewer than %1 trips keep their setting.</source>
        <translation>
            <numerusform>A partir de la tasa de captura de su %n salida en cada día tras cada fase, medida frente a su tasa global. Los días con menos de %1 salidas conservan su ajuste.</numerusform>
            <numerusform>A partir de la tasa de captura de sus %n salidas en cada día tras cada fase, medida frente a su tasa global. Los días con menos de %1 salidas conservan su ajuste.</numerusform>
        </translation>
    </message>
    <message>
        <source>Trips on days 1 to 7</source>
        <translation>Salidas en los días 1 a 7</translation>
    </message>
</context>
<context>
    <name>corvane::ui::CategoryPanel</name>
    <message>
        <source>&amp;Open</source>
        <translation>A&amp;brir</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimir</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Full Moon</source>
        <translation>Luna llena</translation>
    </message>
    <message>
        <source>Half moon lit on the right: first quarter in the northern hemisphere, last quarter in the southern</source>
        <translation>Media luna iluminada a la derecha: cuarto creciente en el hemisferio norte, cuarto menguante en el sur</translation>
    </message>
    <message>
        <source>New Moon</source>
        <translation>Luna nueva</translation>
    </message>
    <message>
        <source>Half moon lit on the left: last quarter in the northern hemisphere, first quarter in the southern</source>
        <translation>Media luna iluminada a la izquierda: cuarto menguante en el hemisferio norte, cuarto creciente en el sur</translation>
    </message>
    <message>
        <source>Colour of %1</source>
        <translation>Color de %1</translation>
    </message>
    <message>
        <source>%1 of %2 days this month</source>
        <translation>%1 de %2 días este mes</translation>
    </message>
    <message>
        <source>Illumination Color is fixed</source>
        <translation>El color de iluminación es fijo</translation>
    </message>
    <message>
        <source>This Color is already in use, please select another</source>
        <translation>Este color ya está en uso; elija otro</translation>
    </message>
    <message>
        <source>Exit Corvane</source>
        <translation>Salir de Corvane</translation>
    </message>
    <message>
        <source>Open a saved Prediction/Log File</source>
        <translation>Abrir un archivo de predicción/registro guardado</translation>
    </message>
    <message>
        <source>Click to Change Category</source>
        <translation>Haga clic para cambiar la categoría</translation>
    </message>
    <message>
        <source>Click to Change Color</source>
        <translation>Haga clic para cambiar el color</translation>
    </message>
</context>
<context>
    <name>corvane::ui::EvidenceView</name>
    <message>
        <source>&amp;Calibrate from my journal...</source>
        <translation>&amp;Calibrar con mi diario...</translation>
    </message>
    <message>
        <source>Catch per hour by category of day (bars: 95 % intervals)</source>
        <translation>Capturas por hora según la categoría del día (barras: intervalos del 95 %)</translation>
    </message>
    <message>
        <source>Catch per hour by solunar period</source>
        <translation>Capturas por hora según el período solunar</translation>
    </message>
    <message>
        <source>Setting your trips beside the predictions...</source>
        <translation>Comparando sus salidas con las predicciones...</translation>
    </message>
    <message>
        <source>Major</source>
        <translation>Mayor</translation>
    </message>
    <message>
        <source>Minor</source>
        <translation>Menor</translation>
    </message>
    <message>
        <source>Neither</source>
        <translation>Ninguno</translation>
    </message>
    <message numerus="yes">
        <source>%n trip(s), %1 hours, %2 caught</source>
        <translation>
            <numerusform>%n salida, %1 horas, %2 capturas</numerusform>
            <numerusform>%n salidas, %1 horas, %2 capturas</numerusform>
        </translation>
    </message>
    <message>
        <source>The phase settings in force were calibrated from these same trips, so this verdict cannot test them: only trips logged since can.</source>
        <translation>Los ajustes de fase vigentes se calibraron con estas mismas salidas, así que este veredicto no puede ponerlos a prueba: solo pueden hacerlo las salidas registradas después.</translation>
    </message>
</context>
<context>
    <name>corvane::ui::ExportTableDialog</name>
    <message>
        <source>Include the &amp;day&apos;s tides</source>
        <translation>Incluir las &amp;mareas del día</translation>
    </message>
    <message>
        <source>Export Solunar Table</source>
        <translation>Exportar tabla solunar</translation>
    </message>
    <message>
        <source>High and low waters of the station the Solunar Effect window shows for the place</source>
        <translation>Pleamares y bajamares de la estación que la ventana Efecto solunar muestra para el lugar</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>E&amp;xaminar...</translation>
    </message>
    <message>
        <source>&amp;From:</source>
        <translation>&amp;Desde:</translation>
    </message>
    <message>
        <source>&amp;To:</source>
        <translation>&amp;Hasta:</translation>
    </message>
    <message>
        <source>F&amp;ormat:</source>
        <translation>F&amp;ormato:</translation>
    </message>
    <message>
        <source>F&amp;ile:</source>
        <translation>Arch&amp;ivo:</translation>
    </message>
    <message>
        <source>Choose a file to write.</source>
        <translation>Elija un archivo en el que escribir.</translation>
    </message>
    <message>
        <source>Computing the solunar table...</source>
        <translation>Calculando la tabla solunar...</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
</context>
<context>
    <name>corvane::ui::InstallOffers</name>
    <message>
        <source>WXTIDE32 is not installed, would you like to download?</source>
        <translation>WXTIDE32 no está instalado. ¿Desea descargarlo?</translation>
    </message>
</context>
<context>
    <name>corvane::ui::JournalAccessibility</name>
    <message>
        <source>%1 caught per hour, 95 % interval %2 to %3</source>
        <translation>%1 capturas por hora, intervalo del 95 % de %2 a %3</translation>
    </message>
    <message>
        <source>no trips</source>
        <translation>sin salidas</translation>
    </message>
</context>
<context>
    <name>corvane::ui::JournalImportDialog</name>
    <message>
        <source>Import trips</source>
        <translation>Importar salidas</translation>
    </message>
    <message numerus="yes">
        <source>%1 holds %n trip(s); all of them will be added to the journal.</source>
        <translation>
            <numerusform>%1 contiene %n salida; se añadirá al diario.</numerusform>
            <numerusform>%1 contiene %n salidas; todas se añadirán al diario.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 cannot be imported as it stands; nothing will be added until these lines are mended:</source>
        <translation>%1 no se puede importar tal como está; no se añadirá nada hasta que se corrijan estas líneas:</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Importar</translation>
    </message>
</context>
<context>
    <name>corvane::ui::JournalWindow</name>
    <message>
        <source>Journal</source>
        <translation>Diario</translation>
    </message>
    <message>
        <source>Filter by any text</source>
        <translation>Filtrar por cualquier texto</translation>
    </message>
    <message>
        <source>&amp;Log a trip...</source>
        <translation>&amp;Anotar una salida...</translation>
    </message>
    <message>
        <source>&amp;Edit...</source>
        <translation>&amp;Editar...</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Quitar</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>&amp;Importar...</translation>
    </message>
    <message>
        <source>E&amp;xport...</source>
        <translation>E&amp;xportar...</translation>
    </message>
    <message>
        <source>&amp;Trips</source>
        <translation>&amp;Salidas</translation>
    </message>
    <message>
        <source>E&amp;vidence</source>
        <translation>E&amp;videncia</translation>
    </message>
    <message>
        <source>Remove the trip of %1 at %2?</source>
        <translation>¿Quitar la salida del %1 a las %2?</translation>
    </message>
    <message>
        <source>Import trips</source>
        <translation>Importar salidas</translation>
    </message>
    <message>
        <source>CSV files (*.csv);;All files (*)</source>
        <translation>Archivos CSV (*.csv);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Export trips</source>
        <translation>Exportar salidas</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Archivos CSV (*.csv)</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>The journal cannot be changed:
%1</source>
        <translation>No se puede modificar el diario:
%1</translation>
    </message>
    <message>
        <source>The file %1 was a damaged journal. It has been kept as %2, and a new journal begun.</source>
        <translation>El archivo %1 era un diario dañado. Se ha guardado como %2 y se ha empezado un diario nuevo.</translation>
    </message>
    <message>
        <source>The journal cannot be read:
%1</source>
        <translation>No se puede leer el diario:
%1</translation>
    </message>
    <message numerus="yes">
        <source>%n of these trips are in the journal already. Skip them and import the other %1?</source>
        <translation>
            <numerusform>%n de estas salidas ya está en el diario. ¿Omitirla e importar las otras %1?</numerusform>
            <numerusform>%n de estas salidas ya están en el diario. ¿Omitirlas e importar las otras %1?</numerusform>
        </translation>
    </message>
    <message>
        <source>The trips cannot be exported onto %1, a file the journal is read from.</source>
        <translation>No se pueden exportar las salidas sobre %1, un archivo del que se lee el diario.</translation>
    </message>
    <message>
        <source>Nothing was imported: no place is known as %1. Give their trips latitude and longitude columns, or a name the Location window finds.</source>
        <translation>No se importó nada: ningún lugar se conoce como %1. Dé a sus salidas las columnas latitude y longitude, o un nombre que encuentre la ventana Ubicación.</translation>
    </message>
</context>
<context>
    <name>corvane::ui::LocationWindow</name>
    <message>
        <source>Latitude</source>
        <translation>Latitud</translation>
    </message>
    <message>
        <source>Longitude</source>
        <translation>Longitud</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Ubicación</translation>
    </message>
    <message>
        <source>Locations</source>
        <translation>Ubicaciones</translation>
    </message>
    <message>
        <source>TmZone</source>
        <extracomment>Short heading beside the picked place&apos;s offset from GMT, e.g. &quot;gmt +01:00&quot;</extracomment>
        <translation>Desfase</translation>
    </message>
    <message>
        <source>Zone</source>
        <translation>Zona</translation>
    </message>
    <message>
        <source>Tides</source>
        <translation>Mareas</translation>
    </message>
    <message>
        <source>Location Setting</source>
        <translation>Ajuste de ubicación</translation>
    </message>
    <message>
        <source>Degrees, or degrees:minutes:seconds</source>
        <translation>Grados, o grados:minutos:segundos</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Short Name</source>
        <translation>Nombre corto</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source> Select or Enter a location, click arrow</source>
        <extracomment>Shown in the list&apos;s box until a place is picked or typed</extracomment>
        <translation> Elija o escriba una ubicación, haga clic en la flecha</translation>
    </message>
    <message>
        <source> Select a location, click arrow</source>
        <translation> Elija una ubicación, haga clic en la flecha</translation>
    </message>
    <message>
        <source>fixed offset</source>
        <extracomment>The zone in force is a number of hours from GMT, not a named zone</extracomment>
        <translation>desfase fijo</translation>
    </message>
    <message>
        <source>none on record</source>
        <extracomment>The lists name no time zone for the picked place</extracomment>
        <translation>ninguna registrada</translation>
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
        <translation>Varios lugares coinciden:</translation>
    </message>
    <message>
        <source>No place of that name. The closest:</source>
        <extracomment>Heading of the choices offered when no place has the typed name</extracomment>
        <translation>Ningún lugar con ese nombre. Los más parecidos:</translation>
    </message>
</context>
<context>
    <name>corvane::ui::LogicTexts</name>
    <message>
        <source>New</source>
        <translation>Luna nueva</translation>
    </message>
    <message>
        <source>Waxing Crescent</source>
        <translation>Luna creciente</translation>
    </message>
    <message>
        <source>First Quarter</source>
        <translation>Cuarto creciente</translation>
    </message>
    <message>
        <source>Waxing Gibbous</source>
        <translation>Gibosa creciente</translation>
    </message>
    <message>
        <source>Full</source>
        <translation>Luna llena</translation>
    </message>
    <message>
        <source>Waning Gibbous</source>
        <translation>Gibosa menguante</translation>
    </message>
    <message>
        <source>Last Quarter</source>
        <translation>Cuarto menguante</translation>
    </message>
    <message>
        <source>Waning Crescent</source>
        <translation>Luna menguante</translation>
    </message>
    <message>
        <source>Maximum Tidal Range</source>
        <translation>Amplitud de marea máxima</translation>
    </message>
    <message>
        <source>Minimum Tidal Range</source>
        <translation>Amplitud de marea mínima</translation>
    </message>
    <message>
        <source>Decreasing Tidal Range</source>
        <translation>Amplitud de marea decreciente</translation>
    </message>
    <message>
        <source>Increasing Tidal Range</source>
        <translation>Amplitud de marea creciente</translation>
    </message>
    <message>
        <source>Age %1 day</source>
        <extracomment>The moon&apos;s age in days; this one for 0 and 1</extracomment>
        <translation>Edad: %1 día</translation>
    </message>
    <message>
        <source>Age %1 days</source>
        <translation>Edad: %1 días</translation>
    </message>
    <message>
        <source>%1 kms</source>
        <extracomment>%1 is the moon&apos;s distance in kilometres, e.g. &quot;404,692&quot;</extracomment>
        <translation>%1 km</translation>
    </message>
    <message>
        <source>Northern Hemisphere</source>
        <translation>Hemisferio norte</translation>
    </message>
    <message>
        <source>Southern Hemisphere</source>
        <translation>Hemisferio sur</translation>
    </message>
    <message>
        <source> Select or Enter a location</source>
        <translation> Elija o escriba una ubicación</translation>
    </message>
    <message>
        <source>Longitude must be numeric</source>
        <translation>La longitud debe ser numérica</translation>
    </message>
    <message>
        <source>Not a valid Longitude</source>
        <translation>No es una longitud válida</translation>
    </message>
    <message>
        <source>Latitude must be numeric</source>
        <translation>La latitud debe ser numérica</translation>
    </message>
    <message>
        <source>Not a valid Latitude</source>
        <translation>No es una latitud válida</translation>
    </message>
    <message>
        <source>This is not a valid Prediction Setting File</source>
        <translation>No es un archivo de ajuste de predicción válido</translation>
    </message>
</context>
<context>
    <name>corvane::ui::MainWindow</name>
    <message>
        <source>Reset: %1</source>
        <translation>Restablecido: %1</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Abrir</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimir</translation>
    </message>
    <message>
        <source>Op&amp;en Settings</source>
        <translation>Abrir &amp;configuración</translation>
    </message>
    <message>
        <source>S&amp;ave Settings</source>
        <translation>Guardar c&amp;onfiguración</translation>
    </message>
    <message>
        <source>Export Solunar &amp;Table...</source>
        <translation>Exportar &amp;tabla solunar...</translation>
    </message>
    <message>
        <source>&amp;Journal...</source>
        <translation>&amp;Diario...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Setup</source>
        <translation>&amp;Configuración</translation>
    </message>
    <message>
        <source>&amp;Display</source>
        <translation>&amp;Pantalla</translation>
    </message>
    <message>
        <source>C&amp;olor</source>
        <translation>C&amp;olor</translation>
    </message>
    <message>
        <source>&amp;Compact</source>
        <translation>&amp;Compacta</translation>
    </message>
    <message>
        <source>&amp;Normal</source>
        <translation>&amp;Normal</translation>
    </message>
    <message>
        <source>Show category &amp;letters</source>
        <translation>Mostrar &amp;letras de categoría</translation>
    </message>
    <message>
        <source>&amp;Time Zone</source>
        <translation>&amp;Zona horaria</translation>
    </message>
    <message>
        <source>&amp;Location</source>
        <translation>&amp;Ubicación</translation>
    </message>
    <message>
        <source>&amp;Report Title and Headings</source>
        <translation>&amp;Título y encabezados del informe</translation>
    </message>
    <message>
        <source>Phase &amp;Categories</source>
        <translation>&amp;Categorías de fase</translation>
    </message>
    <message>
        <source>Phase S&amp;ettings</source>
        <translation>&amp;Ajustes de fase</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Contenido</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Acerca de</translation>
    </message>
    <message>
        <source>Welcome!</source>
        <translation>¡Bienvenido!</translation>
    </message>
    <message>
        <source>Set Time Zone / Location</source>
        <translation>Ajuste la zona horaria / ubicación</translation>
    </message>
    <message>
        <source>The moon&apos;s light: black at new moon, white at full moon</source>
        <translation>La luz de la luna: negro en luna nueva, blanco en luna llena</translation>
    </message>
    <message>
        <source>Category %1 of 4: %2</source>
        <translation>Categoría %1 de 4: %2</translation>
    </message>
</context>
<context>
    <name>corvane::ui::MonthCalendar</name>
    <message>
        <source>Month</source>
        <translation>Mes</translation>
    </message>
    <message>
        <source>Left and Right show an earlier or later month, Home and End January and December</source>
        <translation>Izquierda y Derecha muestran un mes anterior o posterior, Inicio y Fin enero y diciembre</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Año</translation>
    </message>
    <message>
        <source>Moon phases of the month</source>
        <translation>Fases lunares del mes</translation>
    </message>
    <message>
        <source>The arrows choose a day, Page Up and Page Down the month, Control with them the year, Enter opens the day</source>
        <translation>Las flechas eligen un día, Re Pág y Av Pág el mes, con Control el año, Intro abre el día</translation>
    </message>
    <message>
        <source>dddd d MMMM yyyy</source>
        <extracomment>How a screen reader says a day&apos;s date, in QDate&apos;s format codes.</extracomment>
        <translation>dddd d &apos;de&apos; MMMM &apos;de&apos; yyyy</translation>
    </message>
</context>
<context>
    <name>corvane::ui::MonthView</name>
    <message>
        <source>Full Moon</source>
        <translation>Luna llena</translation>
    </message>
    <message>
        <source>Last Quarter</source>
        <translation>Cuarto menguante</translation>
    </message>
    <message>
        <source>New Moon</source>
        <translation>Luna nueva</translation>
    </message>
    <message>
        <source>First Quarter</source>
        <translation>Cuarto creciente</translation>
    </message>
    <message>
        <source>%1 &gt; Month</source>
        <translation>%1 &gt; mes</translation>
    </message>
</context>
<context>
    <name>corvane::ui::OutingDialog</name>
    <message>
        <source>Log a trip</source>
        <translation>Anotar una salida</translation>
    </message>
    <message>
        <source>Edit trip</source>
        <translation>Editar salida</translation>
    </message>
    <message>
        <source>&amp;Date</source>
        <translation>&amp;Fecha</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Inicio</translation>
    </message>
    <message>
        <source>&amp;Hours fished</source>
        <translation>&amp;Horas de pesca</translation>
    </message>
    <message>
        <source>&amp;Catch</source>
        <translation>&amp;Capturas</translation>
    </message>
    <message>
        <source>S&amp;pecies</source>
        <translation>&amp;Especie</translation>
    </message>
    <message>
        <source>P&amp;lace</source>
        <translation>&amp;Lugar</translation>
    </message>
    <message>
        <source>Latitude (north +)</source>
        <translation>Latitud (norte +)</translation>
    </message>
    <message>
        <source>Longitude (east +)</source>
        <translation>Longitud (este +)</translation>
    </message>
    <message>
        <source>&amp;Notes</source>
        <translation>&amp;Notas</translation>
    </message>
    <message>
        <source>No position is known for %1: give its latitude and longitude.</source>
        <translation>No se conoce la posición de %1: indique su latitud y longitud.</translation>
    </message>
</context>
<context>
    <name>corvane::ui::OutingTableModel</name>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Horas</translation>
    </message>
    <message>
        <source>Catch</source>
        <translation>Capturas</translation>
    </message>
    <message>
        <source>Species</source>
        <translation>Especie</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>Lugar</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notas</translation>
    </message>
</context>
<context>
    <name>corvane::ui::PhaseCategoriesWindow</name>
    <message>
        <source>Category%1 </source>
        <translation>Categoría%1 </translation>
    </message>
    <message>
        <source>Category 1: the name of the best days</source>
        <translation>Categoría 1: el nombre de los mejores días</translation>
    </message>
    <message>
        <source>Category 4: the name of the poorest days</source>
        <translation>Categoría 4: el nombre de los peores días</translation>
    </message>
    <message>
        <source>Category %1 of 4, 1 the best</source>
        <translation>Categoría %1 de 4, la 1 la mejor</translation>
    </message>
    <message>
        <source>Enter text for CategoryType</source>
        <translation>Escriba un texto para CategoryType</translation>
    </message>
    <message>
        <source>Enter text for Category%1</source>
        <translation>Escriba un texto para Category%1</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predeterminado</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>corvane::ui::PhaseSettingsWindow</name>
    <message>
        <source>Phase Settings</source>
        <translation>Ajustes de fase</translation>
    </message>
    <message>
        <source>&amp;Phase Setting</source>
        <translation>&amp;Ajuste de fase</translation>
    </message>
    <message>
        <source>Day %1</source>
        <translation>Día %1</translation>
    </message>
    <message>
        <source>Day %1, category %2</source>
        <translation>Día %1, categoría %2</translation>
    </message>
    <message>
        <source>Calc&amp;ulate</source>
        <translation>Calc&amp;ular</translation>
    </message>
    <message>
        <source>Calculate all four settings from observed tide levels</source>
        <translation>Calcular los cuatro ajustes a partir de niveles de marea observados</translation>
    </message>
    <message>
        <source>Calculate Phase Setting</source>
        <translation>Calcular el ajuste de fase</translation>
    </message>
    <message>
        <source>Higher rates more days %1 or poorer</source>
        <translation>Más alto califica más días como %1 o peor</translation>
    </message>
    <message>
        <source>&lt;&lt; &amp;Back</source>
        <translation>&lt;&lt; A&amp;trás</translation>
    </message>
    <message>
        <source>&amp;Next &gt;&gt;</source>
        <translation>&amp;Siguiente &gt;&gt;</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>A&amp;plicar</translation>
    </message>
    <message>
        <source>Select Phase Setting for Day %1</source>
        <translation>Elija el ajuste de fase para el día %1</translation>
    </message>
    <message>
        <source>%1: entry %2 of %3</source>
        <translation>%1: entrada %2 de %3</translation>
    </message>
    <message>
        <source>Sensitivity</source>
        <translation>Sensibilidad</translation>
    </message>
    <message>
        <source>Sensitivity %1</source>
        <translation>Sensibilidad %1</translation>
    </message>
</context>
<context>
    <name>corvane::ui::PhaseStrip</name>
    <message>
        <source>%1, %2 at %3</source>
        <translation>%1, el %2 a las %3</translation>
    </message>
</context>
<context>
    <name>corvane::ui::PredictionFiles</name>
    <message>
        <source>Save Prediction Setting</source>
        <translation>Guardar ajuste de predicción</translation>
    </message>
    <message>
        <source>Open Prediction Setting</source>
        <translation>Abrir ajuste de predicción</translation>
    </message>
    <message>
        <source>Prediction Setting (*.prd *.PRD);;All Files (*)</source>
        <extracomment>File dialog filters: the patterns in brackets stay as they are</extracomment>
        <translation>Ajuste de predicción (*.prd *.PRD);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Open Prediction Setting (*.prd *.PRD)</source>
        <extracomment>File dialog filter: the patterns in brackets stay as they are</extracomment>
        <translation>Abrir ajuste de predicción (*.prd *.PRD)</translation>
    </message>
    <message>
        <source>Save Prediction/Log File</source>
        <translation>Guardar archivo de predicción/registro</translation>
    </message>
    <message>
        <source>Open Prediction/Log File</source>
        <translation>Abrir archivo de predicción/registro</translation>
    </message>
    <message>
        <source>Prediction/Log Files (*.txt *.TXT);;All Files (*)</source>
        <extracomment>File dialog filters: the patterns in brackets stay as they are</extracomment>
        <translation>Archivos de predicción/registro (*.txt *.TXT);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>No se pudo escribir %1: %2</translation>
    </message>
    <message>
        <source>%1 could not be read: %2.</source>
        <translation>No se pudo leer %1: %2.</translation>
    </message>
    <message>
        <source>%1: %2.

Nothing was changed.</source>
        <translation>%1: %2.

No se ha cambiado nada.</translation>
    </message>
    <message>
        <source>No program could be started to show %1.</source>
        <translation>No se pudo iniciar ningún programa para mostrar %1.</translation>
    </message>
    <message>
        <source>The printer could not be started.</source>
        <translation>No se pudo iniciar la impresora.</translation>
    </message>
</context>
<context>
    <name>corvane::ui::RangeGauge</name>
    <message>
        <source>Spring</source>
        <translation>Viva</translation>
    </message>
    <message>
        <source>Neap</source>
        <translation>Muerta</translation>
    </message>
</context>
<context>
    <name>corvane::ui::RangeGaugeAccessible</name>
    <message>
        <source>Tide Range</source>
        <translation>Amplitud de marea</translation>
    </message>
    <message>
        <source>%1 of 28: spring tides at 7, neap tides at 21</source>
        <translation>%1 de 28: mareas vivas en 7, mareas muertas en 21</translation>
    </message>
</context>
<context>
    <name>corvane::ui::RateBars</name>
    <message>
        <source>no trips</source>
        <translation>sin salidas</translation>
    </message>
</context>
<context>
    <name>corvane::ui::ReportGenerator</name>
    <message>
        <source>Solunar Report being generated</source>
        <translation>Generando el informe solunar</translation>
    </message>
    <message>
        <source>Solunar Report failure, contact support</source>
        <translation>Error en el informe solunar; contacte con el soporte</translation>
    </message>
    <message>
        <source>The report was written to %1, but no program could be started to show it.</source>
        <translation>El informe se escribió en %1, pero no se pudo iniciar ningún programa para mostrarlo.</translation>
    </message>
</context>
<context>
    <name>corvane::ui::ReportHeadingsWindow</name>
    <message>
        <source>Report Title and Headings</source>
        <translation>Título y encabezados del informe</translation>
    </message>
    <message>
        <source>Enter text for Heading%1</source>
        <translation>Escriba un texto para Heading%1</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predeterminado</translation>
    </message>
</context>
<context>
    <name>corvane::ui::SetupGuideWindow</name>
    <message>
        <source> Time Zone</source>
        <translation> Zona horaria</translation>
    </message>
    <message>
        <source>Click to Setup Time Zone</source>
        <translation>Haga clic para configurar la zona horaria</translation>
    </message>
    <message>
        <source>  LOCALE SETUP</source>
        <translation>  CONFIGURACIÓN REGIONAL</translation>
    </message>
    <message>
        <source> Hemisphere</source>
        <translation> Hemisferio</translation>
    </message>
    <message>
        <source>Click to Change Hemisphere</source>
        <translation>Haga clic para cambiar de hemisferio</translation>
    </message>
    <message>
        <source> Location</source>
        <translation> Ubicación</translation>
    </message>
    <message>
        <source>Click to Change Location</source>
        <translation>Haga clic para cambiar la ubicación</translation>
    </message>
    <message>
        <source> Solunar Effect</source>
        <translation> Efecto solunar</translation>
    </message>
    <message>
        <source>Click to Setup Solunar Effect</source>
        <translation>Haga clic para configurar el efecto solunar</translation>
    </message>
    <message>
        <source> Categories</source>
        <translation> Categorías</translation>
    </message>
    <message>
        <source>Click to Setup Phase Categories</source>
        <translation>Haga clic para configurar las categorías de fase</translation>
    </message>
    <message>
        <source>  PHASE SETUP</source>
        <translation>  CONFIGURACIÓN DE FASES</translation>
    </message>
    <message>
        <source> Settings</source>
        <translation> Ajustes</translation>
    </message>
    <message>
        <source>Click to Setup Phase Settings</source>
        <translation>Haga clic para configurar los ajustes de fase</translation>
    </message>
    <message>
        <source> Timing</source>
        <translation> Temporización</translation>
    </message>
    <message>
        <source>Click to Change Phase Timing</source>
        <translation>Haga clic para cambiar la temporización de las fases</translation>
    </message>
    <message>
        <source> Reports</source>
        <translation> Informes</translation>
    </message>
    <message>
        <source>Click to Setup Reporting</source>
        <translation>Haga clic para configurar los informes</translation>
    </message>
    <message>
        <source>  FINALIZE</source>
        <translation>  FINALIZAR</translation>
    </message>
    <message>
        <source> Save Settings</source>
        <translation> Guardar configuración</translation>
    </message>
    <message>
        <source>Click to Save all Settings</source>
        <translation>Haga clic para guardar toda la configuración</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>Click on a Step Heading to Setup</source>
        <translation>Haga clic en el título de un paso para configurarlo</translation>
    </message>
    <message>
        <source>STEP</source>
        <translation>PASO</translation>
    </message>
    <message>
        <source>Display Setup at Start</source>
        <translation>Mostrar la configuración al iniciar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Finish Setup and Exit</source>
        <translation>Terminar la configuración y salir</translation>
    </message>
</context>
<context>
    <name>corvane::ui::SolunarEffectWindow</name>
    <message>
        <source>Solunar Effect</source>
        <translation>Efecto solunar</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Informe</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Activity</source>
        <translation>Actividad</translation>
    </message>
    <message>
        <source>Major</source>
        <translation>Mayor</translation>
    </message>
    <message>
        <source>Minor</source>
        <translation>Menor</translation>
    </message>
    <message>
        <source>Tide</source>
        <translation>Marea</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>Amplitud</translation>
    </message>
    <message>
        <source>  Time</source>
        <translation>  Hora</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Altura</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>Usually longer but generally less intense than Minor Periods</source>
        <translation>Suelen ser más largos pero en general menos intensos que los períodos menores</translation>
    </message>
    <message>
        <source>The major activity period occurs when the Moon is in an upper-transit (MoonUp or 0 degrees azimuth) or in a lower-transit (MoonDown or 180 degrees azimuth).</source>
        <translation>El período de actividad mayor se da cuando la Luna está en el tránsito superior (MoonUp, 0 grados de azimut) o en el tránsito inferior (MoonDown, 180 grados de azimut).</translation>
    </message>
    <message>
        <source>Usually shorter but generally more intense than Major Periods</source>
        <translation>Suelen ser más cortos pero en general más intensos que los períodos mayores</translation>
    </message>
    <message>
        <source>The minor activity period when the Moon is rising (MoonRise) or when the Moon is setting (MoonSet) on the horizon.</source>
        <translation>El período de actividad menor, cuando la Luna sale (MoonRise) o se pone (MoonSet) en el horizonte.</translation>
    </message>
    <message>
        <source>Major Period Adjustment</source>
        <translation>Ajuste del período mayor</translation>
    </message>
    <message>
        <source>Minor Period Adjustment</source>
        <translation>Ajuste del período menor</translation>
    </message>
    <message>
        <source>Major Period 1</source>
        <translation>Período mayor 1</translation>
    </message>
    <message>
        <source>Major Period 2</source>
        <translation>Período mayor 2</translation>
    </message>
    <message>
        <source>Minor Period 1</source>
        <translation>Período menor 1</translation>
    </message>
    <message>
        <source>Minor Period 2</source>
        <translation>Período menor 2</translation>
    </message>
    <message>
        <source>Activity Time Adjustment</source>
        <translation>Ajuste de la hora de actividad</translation>
    </message>
    <message>
        <source>Activity Time</source>
        <translation>Hora de actividad</translation>
    </message>
    <message>
        <source>Spring tides are strongest with greater range and occur near the Full or New Moon. Neap tides are the weakest, have the lowest range and occur near each Quarter Moon.</source>
        <translation>Las mareas vivas son las más fuertes, con mayor amplitud, y se dan cerca de la luna llena o nueva. Las mareas muertas son las más débiles, con la menor amplitud, y se dan cerca de cada cuarto.</translation>
    </message>
    <message>
        <source>Tide Range</source>
        <translation>Amplitud de marea</translation>
    </message>
    <message>
        <source>Tidal Information around the world on any date between 2001 and 2037, provided via WXTIDE32</source>
        <translation>Información de mareas de todo el mundo para cualquier fecha entre 2001 y 2037, obtenida con WXTIDE32</translation>
    </message>
    <message>
        <source>Predictions by corvane-tide from harmonic constants compiled by David Flater from NOAA National Ocean Service data. Not for navigation.</source>
        <translation>Predicciones de corvane-tide a partir de constantes armónicas recopiladas por David Flater con datos del NOAA National Ocean Service. No apto para la navegación.</translation>
    </message>
    <message>
        <source>Tidal Information</source>
        <translation>Información de mareas</translation>
    </message>
    <message>
        <source>Next Tidal Information</source>
        <translation>Siguiente información de mareas</translation>
    </message>
    <message>
        <source>Click to Generate Solunar Report</source>
        <translation>Haga clic para generar el informe solunar</translation>
    </message>
    <message>
        <source>Close Solunar Effect</source>
        <translation>Cerrar Efecto solunar</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Corriente</translation>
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
        <translation>Náutico</translation>
    </message>
    <message>
        <source>Astro</source>
        <translation>Astro</translation>
    </message>
    <message>
        <source>Rise</source>
        <translation>Salida</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Puesta</translation>
    </message>
    <message>
        <source>Transit</source>
        <translation>Tránsito</translation>
    </message>
    <message>
        <source>Altitude</source>
        <translation>Altura</translation>
    </message>
    <message>
        <source>Azimuth</source>
        <translation>Azimut</translation>
    </message>
    <message>
        <source>Solunar Information</source>
        <translation>Información solunar</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>Sol</translation>
    </message>
    <message>
        <source>Moon</source>
        <translation>Luna</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>**** Always above - - - -  No Rise or Set ____  Always below</source>
        <translation>**** Siempre encima - - - -  Sin salida ni puesta ____  Siempre debajo</translation>
    </message>
    <message>
        <source>Effect</source>
        <translation>Efecto</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Informe</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Log a Trip</source>
        <translation>Anotar salida</translation>
    </message>
    <message>
        <source>Record a fishing trip on this day in the journal</source>
        <translation>Anotar en el diario una salida de pesca en este día</translation>
    </message>
    <message>
        <source>LG: the legend of the codes, ON when shown, OFF when hidden; click to show or hide it</source>
        <translation>LG: la leyenda de los códigos, ON si se muestra, OFF si está oculta; haga clic para mostrarla u ocultarla</translation>
    </message>
    <message>
        <source>Sunrise</source>
        <translation>Salida del sol</translation>
    </message>
    <message>
        <source>The instant in the morning when the upper edge of the sun&apos;s disk is coincident with an ideal horizon.</source>
        <translation>El instante de la mañana en que el borde superior del disco solar coincide con un horizonte ideal.</translation>
    </message>
    <message>
        <source>Sunset</source>
        <translation>Puesta del sol</translation>
    </message>
    <message>
        <source>The instant in the evening when the upper edge of the sun&apos;s disk is coincident with an ideal horizon.</source>
        <translation>El instante de la tarde en que el borde superior del disco solar coincide con un horizonte ideal.</translation>
    </message>
    <message>
        <source>The time at which the Sun is highest in the sky. Also known as Noon.</source>
        <translation>La hora en que el Sol está más alto en el cielo. También llamada mediodía.</translation>
    </message>
    <message>
        <source>Is the angle (+ve or -ve), measured along a vertical line, between the horizon and the Sun. Also known as Elevation.</source>
        <translation>Es el ángulo (positivo o negativo), medido sobre una vertical, entre el horizonte y el Sol. También llamado elevación.</translation>
    </message>
    <message>
        <source>Is the angle, in degrees, measured (clockwise) along the horizon, between true north and the point on the horizon directly beneath the Sun.</source>
        <translation>Es el ángulo, en grados, medido (en sentido horario) sobre el horizonte, entre el norte verdadero y el punto del horizonte justo debajo del Sol.</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Dirección</translation>
    </message>
    <message>
        <source>Compass direction of Sun Azimuth.</source>
        <translation>Rumbo de la brújula del azimut del Sol.</translation>
    </message>
    <message>
        <source>Civil Twilight  (Sun is 6° below horizon)</source>
        <translation>Crepúsculo civil  (Sol 6° bajo el horizonte)</translation>
    </message>
    <message>
        <source>The time after which city streetlights are lit, automobiles begin using headlights, in general, the time after which we use artificial light.</source>
        <translation>La hora a partir de la cual se encienden las farolas y los coches usan los faros; en general, la hora a partir de la cual usamos luz artificial.</translation>
    </message>
    <message>
        <source>Nautical Twilight  (Sun is 12° below horizon)</source>
        <translation>Crepúsculo náutico  (Sol 12° bajo el horizonte)</translation>
    </message>
    <message>
        <source>The best time for a sailor to use a sextant to take a star sight – the horizon is still visible, and many navigational stars are also visible.</source>
        <translation>El mejor momento para que un navegante tome la altura de una estrella con el sextante: el horizonte aún se ve y también muchas estrellas de navegación.</translation>
    </message>
    <message>
        <source>Astronomical Twilight  (Sun is 18° below horizon)</source>
        <translation>Crepúsculo astronómico  (Sol 18° bajo el horizonte)</translation>
    </message>
    <message>
        <source>After this time, the sky is dark enough for astronomers to make productive use of powerful telescopes. Only the faintest glow is visible near the sun.</source>
        <translation>A partir de esta hora el cielo está lo bastante oscuro para que los astrónomos aprovechen telescopios potentes. Solo se ve un leve resplandor cerca del sol.</translation>
    </message>
    <message>
        <source>Moonrise</source>
        <translation>Salida de la luna</translation>
    </message>
    <message>
        <source>The instant when, in the eastern sky, with standard refraction of the moon&apos;s rays, the upper edge of the moon&apos;s disk is coincident with an ideal horizon.</source>
        <translation>El instante en que, en el cielo del este y con la refracción normal de los rayos lunares, el borde superior del disco lunar coincide con un horizonte ideal.</translation>
    </message>
    <message>
        <source>Moonset</source>
        <translation>Puesta de la luna</translation>
    </message>
    <message>
        <source>The instant when, in the western sky, with standard refraction of the moon&apos;s rays, the upper edge of the moon&apos;s disk is coincident with an ideal horizon.</source>
        <translation>El instante en que, en el cielo del oeste y con la refracción normal de los rayos lunares, el borde superior del disco lunar coincide con un horizonte ideal.</translation>
    </message>
    <message>
        <source>The time at which the Moon is highest in the sky. Also known as Moon-up.</source>
        <translation>La hora en que la Luna está más alta en el cielo. También llamada Moon-up.</translation>
    </message>
    <message>
        <source>Is the angle (+ve or -ve), measured along a vertical line, between the horizon and the Moon. Also known as Elevation.</source>
        <translation>Es el ángulo (positivo o negativo), medido sobre una vertical, entre el horizonte y la Luna. También llamado elevación.</translation>
    </message>
    <message>
        <source>Is the angle, in degrees, measured (clockwise) along the horizon, between true north and the point on the horizon directly beneath the Moon.</source>
        <translation>Es el ángulo, en grados, medido (en sentido horario) sobre el horizonte, entre el norte verdadero y el punto del horizonte justo debajo de la Luna.</translation>
    </message>
    <message>
        <source>Compass direction of Moon Azimuth.</source>
        <translation>Rumbo de la brújula del azimut de la Luna.</translation>
    </message>
    <message>
        <source>Moon Age</source>
        <translation>Edad de la luna</translation>
    </message>
    <message>
        <source>Day zero of Moon Age is the day of the New Moon, the age is calculated in days since the New Moon.</source>
        <translation>El día cero de la edad lunar es el día de la luna nueva; la edad se cuenta en días desde la luna nueva.</translation>
    </message>
    <message>
        <source>Moon Phase</source>
        <translation>Fase lunar</translation>
    </message>
    <message>
        <source>The current Moon Phase description.</source>
        <translation>La descripción de la fase lunar actual.</translation>
    </message>
    <message>
        <source>Distance to Moon from Earth</source>
        <translation>Distancia de la Tierra a la Luna</translation>
    </message>
    <message>
        <source>The approximate distance of the Moon from Earth as at 12:00hrs Universal Time on the date selected.</source>
        <translation>La distancia aproximada de la Luna a la Tierra a las 12:00 de tiempo universal de la fecha elegida.</translation>
    </message>
    <message>
        <source>Moon Illumination</source>
        <translation>Iluminación lunar</translation>
    </message>
    <message>
        <source>Approximate Moon image for your timezone and hemisphere settings.</source>
        <translation>Imagen aproximada de la luna para su zona horaria y hemisferio.</translation>
    </message>
    <message>
        <source>Date selected from Main display</source>
        <translation>Fecha elegida en la ventana principal</translation>
    </message>
    <message>
        <source>Customize Solunar Time</source>
        <translation>Personalizar la hora solunar</translation>
    </message>
    <message>
        <source>Display Solunar Effect</source>
        <translation>Mostrar el efecto solunar</translation>
    </message>
    <message>
        <source>Click to Generate Solunar Report</source>
        <translation>Haga clic para generar el informe solunar</translation>
    </message>
    <message>
        <source>Close Solunar Information</source>
        <translation>Cerrar Información solunar</translation>
    </message>
    <message>
        <source>Solunar Time entered</source>
        <translation>Hora solunar introducida</translation>
    </message>
    <message>
        <source>Current computer Time</source>
        <translation>Hora actual del ordenador</translation>
    </message>
</context>
<context>
    <name>corvane::ui::SolunarTimeWindow</name>
    <message>
        <source>Solunar Time</source>
        <translation>Hora solunar</translation>
    </message>
    <message>
        <source>One hour later</source>
        <translation>Una hora más tarde</translation>
    </message>
    <message>
        <source>One hour earlier</source>
        <translation>Una hora antes</translation>
    </message>
    <message>
        <source>One minute later</source>
        <translation>Un minuto más tarde</translation>
    </message>
    <message>
        <source>One minute earlier</source>
        <translation>Un minuto antes</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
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
        <translation>Sol y Luna muestra las posiciones
para esta hora mientras esta ventana
esté abierta; Aceptar vuelve a la hora actual.</translation>
    </message>
    <message>
        <source>Close, and show the positions for the clock&apos;s time again</source>
        <translation>Cerrar y volver a mostrar las posiciones de la hora actual</translation>
    </message>
</context>
<context>
    <name>corvane::ui::StatusCommands</name>
    <message>
        <source>Status Bar</source>
        <translation>Barra de estado</translation>
    </message>
    <message>
        <source>Click to change Location</source>
        <translation>Haga clic para cambiar la ubicación</translation>
    </message>
    <message>
        <source>Click to change Moon Phase Timing</source>
        <translation>Haga clic para cambiar la temporización de las fases</translation>
    </message>
    <message>
        <source>Click to change Hemisphere</source>
        <translation>Haga clic para cambiar de hemisferio</translation>
    </message>
    <message>
        <source>Click to change Time Zone</source>
        <translation>Haga clic para cambiar la zona horaria</translation>
    </message>
    <message>
        <source>Get Weather Forecast</source>
        <translation>Obtener el pronóstico del tiempo</translation>
    </message>
    <message>
        <source>Weather</source>
        <translation>Tiempo</translation>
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
        <translation>Día %1</translation>
    </message>
    <message>
        <source>Enter a Minimum of 2 Tidal Levels for each Day.</source>
        <translation>Introduzca al menos 2 niveles de marea para cada día.</translation>
    </message>
    <message>
        <source>Enter a value in range [ -9999 thru 9999 ] for Day: %1</source>
        <translation>Introduzca un valor en el intervalo [ -9999 a 9999 ] para el día %1</translation>
    </message>
</context>
<context>
    <name>corvane::ui::TimeZoneWindow</name>
    <message>
        <source>Time Zone</source>
        <translation>Zona horaria</translation>
    </message>
    <message>
        <source>Your System</source>
        <translation>Su sistema</translation>
    </message>
    <message>
        <source>Adjust for Daylight Saving</source>
        <translation>Ajustar al horario de verano</translation>
    </message>
    <message>
        <source>In Force</source>
        <translation>Vigente</translation>
    </message>
    <message>
        <source>Another zone:</source>
        <translation>Otra zona:</translation>
    </message>
    <message>
        <source>A fixed offset, as set beside</source>
        <translation>Un desfase fijo, como se indica al lado</translation>
    </message>
    <message>
        <source>Search, e.g. Sydney or New York</source>
        <translation>Buscar, p. ej. Sydney o Nueva York</translation>
    </message>
    <message>
        <source>The place&apos;s zone: none on record for %1</source>
        <translation>La zona del lugar: ninguna registrada para %1</translation>
    </message>
    <message>
        <source>The place&apos;s zone: %1</source>
        <translation>La zona del lugar: %1</translation>
    </message>
    <message>
        <source>On 1 %1 %2, %3:</source>
        <translation>El 1 de %1 de %2, %3:</translation>
    </message>
    <message>
        <source>the month on show</source>
        <translation>el mes mostrado</translation>
    </message>
    <message>
        <source>this month</source>
        <translation>este mes</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Horas</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minutos</translation>
    </message>
    <message>
        <source>Use</source>
        <translation>Usar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>Reloj</translation>
    </message>
    <message>
        <source>Fixed offset, %1</source>
        <translation>Desfase fijo, %1</translation>
    </message>
    <message>
        <source>On %1 at %2 the clocks go forward to %3 (%4)</source>
        <translation>El %1 a las %2 los relojes se adelantan a las %3 (%4)</translation>
    </message>
    <message>
        <source>On %1 at %2 the clocks go back to %3 (%4)</source>
        <translation>El %1 a las %2 los relojes se atrasan a las %3 (%4)</translation>
    </message>
    <message>
        <source>The offset stays as set until you change it</source>
        <translation>El desfase se mantiene como está hasta que lo cambie</translation>
    </message>
    <message>
        <source>No clock change this month</source>
        <translation>Sin cambio de hora este mes</translation>
    </message>
    <message>
        <source>%1, daylight saving</source>
        <translation>%1, horario de verano</translation>
    </message>
</context>
<context>
    <name>corvane::ui::WindowCoordinator</name>
    <message>
        <source>Journal</source>
        <translation>Diario</translation>
    </message>
</context>
</TS>
