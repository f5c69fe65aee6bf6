<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>QObject</name>
    <message>
        <source>Layout</source>
        <translation>Layout</translation>
    </message>
    <message>
        <source>&amp;Sheet: the days as a list with room for comments</source>
        <translation>&amp;Lista: os dias um abaixo do outro com espaço para comentários</translation>
    </message>
    <message>
        <source>&amp;Calendar page: the month on one landscape page with sun, moon, periods and tides</source>
        <translation>Página de &amp;calendário: o mês em uma página paisagem com sol, lua, períodos e marés</translation>
    </message>
    <message>
        <source>%1-%2 again</source>
        <translation>%1-%2 de novo</translation>
    </message>
    <message>
        <source>%1-%2 skipped</source>
        <translation>%1-%2 puladas</translation>
    </message>
</context>
<context>
    <name>corvane::ui::AboutWindow</name>
    <message>
        <source>%1 is missing from this installation.</source>
        <translation>%1 está faltando nesta instalação.</translation>
    </message>
    <message>
        <source>About Corvane</source>
        <translation>Sobre o Corvane</translation>
    </message>
    <message>
        <source>Moon phase predictions for fishing and other outdoor activities</source>
        <translation>Previsões pelas fases da lua para a pesca e outras atividades ao ar livre</translation>
    </message>
    <message>
        <source>Edition %1</source>
        <translation>Edição %1</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versão %1</translation>
    </message>
    <message>
        <source>English</source>
        <extracomment>The language of this translation, named in itself (&quot;Deutsch&quot;, &quot;Français&quot;).</extracomment>
        <translation>Português (Brasil)</translation>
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
        <translation>Licença</translation>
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
        <translation>Corrente de enchente mais forte às %1, %2 nós</translation>
    </message>
    <message>
        <source>Strongest ebb at %1, %2 knots</source>
        <translation>Corrente de vazante mais forte às %1, %2 nós</translation>
    </message>
    <message>
        <source>High water at %1, %2 m</source>
        <translation>Preamar às %1, %2 m</translation>
    </message>
    <message>
        <source>Low water at %1, %2 m</source>
        <translation>Baixa-mar às %1, %2 m</translation>
    </message>
</context>
<context>
    <name>corvane::ui::CalibrationDialog</name>
    <message>
        <source>Calibrate from my journal</source>
        <translation>Calibrar pelo meu diário</translation>
    </message>
    <message>
        <source>In force</source>
        <translation>Em vigor</translation>
    </message>
    <message>
        <source>Proposed</source>
        <translation>Proposto</translation>
    </message>
    <message>
        <source>Full Moon</source>
        <translation>Lua cheia</translation>
    </message>
    <message>
        <source>Last Quarter</source>
        <translation>Quarto minguante</translation>
    </message>
    <message>
        <source>New Moon</source>
        <translation>Lua nova</translation>
    </message>
    <message>
        <source>First Quarter</source>
        <translation>Quarto crescente</translation>
    </message>
    <message numerus="yes">
        <source>From the catch rate of your %n trip(s) on each day after each phase, measured against your overall rate. Days with fewer than %1 trips keep their setting.</source>
        <translation>
            <numerusform>A partir da taxa de captura da sua %n pescaria em cada dia após cada fase, comparada à sua taxa geral. Dias com menos de %1 pescarias mantêm sua configuração.</numerusform>
            <numerusform>A partir da taxa de captura das suas %n pescarias em cada dia após cada fase, comparada à sua taxa geral. Dias com menos de %1 pescarias mantêm sua configuração.</numerusform>
        </translation>
    </message>
    <message>
        <source>Trips on days 1 to 7</source>
        <translation>Pescarias nos dias 1 a 7</translation>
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
        <translation>Sai&amp;r</translation>
    </message>
    <message>
        <source>Full Moon</source>
        <translation>Lua cheia</translation>
    </message>
    <message>
        <source>Half moon lit on the right: first quarter in the northern hemisphere, last quarter in the southern</source>
        <translation>Meia-lua iluminada à direita: quarto crescente no hemisfério norte, quarto minguante no sul</translation>
    </message>
    <message>
        <source>New Moon</source>
        <translation>Lua nova</translation>
    </message>
    <message>
        <source>Half moon lit on the left: last quarter in the northern hemisphere, first quarter in the southern</source>
        <translation>Meia-lua iluminada à esquerda: quarto minguante no hemisfério norte, quarto crescente no sul</translation>
    </message>
    <message>
        <source>Colour of %1</source>
        <translation>Cor de %1</translation>
    </message>
    <message>
        <source>%1 of %2 days this month</source>
        <translation>%1 de %2 dias neste mês</translation>
    </message>
    <message>
        <source>Illumination Color is fixed</source>
        <translation>A cor da iluminação é fixa</translation>
    </message>
    <message>
        <source>This Color is already in use, please select another</source>
        <translation>Esta cor já está em uso, escolha outra</translation>
    </message>
    <message>
        <source>Exit Corvane</source>
        <translation>Sair do Corvane</translation>
    </message>
    <message>
        <source>Open a saved Prediction/Log File</source>
        <translation>Abrir um arquivo de previsão/registro salvo</translation>
    </message>
    <message>
        <source>Click to Change Category</source>
        <translation>Clique para mudar a categoria</translation>
    </message>
    <message>
        <source>Click to Change Color</source>
        <translation>Clique para mudar a cor</translation>
    </message>
</context>
<context>
    <name>corvane::ui::EvidenceView</name>
    <message>
        <source>&amp;Calibrate from my journal...</source>
        <translation>&amp;Calibrar pelo meu diário...</translation>
    </message>
    <message>
        <source>Catch per hour by category of day (bars: 95 % intervals)</source>
        <translation>Capturas por hora por categoria do dia (barras: intervalos de 95 %)</translation>
    </message>
    <message>
        <source>Catch per hour by solunar period</source>
        <translation>Capturas por hora por período solunar</translation>
    </message>
    <message>
        <source>Setting your trips beside the predictions...</source>
        <translation>Comparando suas pescarias com as previsões...</translation>
    </message>
    <message>
        <source>Major</source>
        <translation>Maior</translation>
    </message>
    <message>
        <source>Minor</source>
        <translation>Menor</translation>
    </message>
    <message>
        <source>Neither</source>
        <translation>Nenhum</translation>
    </message>
    <message numerus="yes">
        <source>%n trip(s), %1 hours, %2 caught</source>
        <translation>
            <numerusform>%n pescaria, %1 horas, %2 capturas</numerusform>
            <numerusform>%n pescarias, %1 horas, %2 capturas</numerusform>
        </translation>
    </message>
    <message>
        <source>The phase settings in force were calibrated from these same trips, so this verdict cannot test them: only trips logged since can.</source>
        <translation>As configurações de fase em vigor foram calibradas com estas mesmas pescarias, então este veredito não pode testá-las: só as pescarias registradas depois podem.</translation>
    </message>
</context>
<context>
    <name>corvane::ui::ExportTableDialog</name>
    <message>
        <source>Include the &amp;day&apos;s tides</source>
        <translation>Incluir as &amp;marés do dia</translation>
    </message>
    <message>
        <source>Export Solunar Table</source>
        <translation>Exportar tabela solunar</translation>
    </message>
    <message>
        <source>High and low waters of the station the Solunar Effect window shows for the place</source>
        <translation>Preamares e baixa-mares da estação que a janela Efeito solunar mostra para o local</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>&amp;Procurar...</translation>
    </message>
    <message>
        <source>&amp;From:</source>
        <translation>&amp;De:</translation>
    </message>
    <message>
        <source>&amp;To:</source>
        <translation>&amp;Até:</translation>
    </message>
    <message>
        <source>F&amp;ormat:</source>
        <translation>F&amp;ormato:</translation>
    </message>
    <message>
        <source>F&amp;ile:</source>
        <translation>Arqu&amp;ivo:</translation>
    </message>
    <message>
        <source>Choose a file to write.</source>
        <translation>Escolha um arquivo para gravar.</translation>
    </message>
    <message>
        <source>Computing the solunar table...</source>
        <translation>Calculando a tabela solunar...</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
</context>
<context>
    <name>corvane::ui::InstallOffers</name>
    <message>
        <source>WXTIDE32 is not installed, would you like to download?</source>
        <translation>O WXTIDE32 não está instalado. Deseja baixá-lo?</translation>
    </message>
</context>
<context>
    <name>corvane::ui::JournalAccessibility</name>
    <message>
        <source>%1 caught per hour, 95 % interval %2 to %3</source>
        <translation>%1 capturas por hora, intervalo de 95 % de %2 a %3</translation>
    </message>
    <message>
        <source>no trips</source>
        <translation>nenhuma pescaria</translation>
    </message>
</context>
<context>
    <name>corvane::ui::JournalImportDialog</name>
    <message>
        <source>Import trips</source>
        <translation>Importar pescarias</translation>
    </message>
    <message numerus="yes">
        <source>%1 holds %n trip(s); all of them will be added to the journal.</source>
        <translation>
            <numerusform>%1 contém %n pescaria; ela será adicionada ao diário.</numerusform>
            <numerusform>%1 contém %n pescarias; todas serão adicionadas ao diário.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 cannot be imported as it stands; nothing will be added until these lines are mended:</source>
        <translation>%1 não pode ser importado como está; nada será adicionado até que estas linhas sejam corrigidas:</translation>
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
        <translation>Diário</translation>
    </message>
    <message>
        <source>Filter by any text</source>
        <translation>Filtrar por qualquer texto</translation>
    </message>
    <message>
        <source>&amp;Log a trip...</source>
        <translation>&amp;Registrar uma pescaria...</translation>
    </message>
    <message>
        <source>&amp;Edit...</source>
        <translation>&amp;Editar...</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>Re&amp;mover</translation>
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
        <translation>&amp;Pescarias</translation>
    </message>
    <message>
        <source>E&amp;vidence</source>
        <translation>E&amp;vidências</translation>
    </message>
    <message>
        <source>Remove the trip of %1 at %2?</source>
        <translation>Remover a pescaria de %1 às %2?</translation>
    </message>
    <message>
        <source>Import trips</source>
        <translation>Importar pescarias</translation>
    </message>
    <message>
        <source>CSV files (*.csv);;All files (*)</source>
        <translation>Arquivos CSV (*.csv);;Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>Export trips</source>
        <translation>Exportar pescarias</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Arquivos CSV (*.csv)</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fechar</translation>
    </message>
    <message>
        <source>The journal cannot be changed:
%1</source>
        <translation>O diário não pode ser alterado:
%1</translation>
    </message>
    <message>
        <source>The file %1 was a damaged journal. It has been kept as %2, and a new journal begun.</source>
        <translation>O arquivo %1 era um diário danificado. Ele foi guardado como %2, e um novo diário foi iniciado.</translation>
    </message>
    <message>
        <source>The journal cannot be read:
%1</source>
        <translation>O diário não pode ser lido:
%1</translation>
    </message>
    <message numerus="yes">
        <source>%n of these trips are in the journal already. Skip them and import the other %1?</source>
        <translation>
            <numerusform>%n destas pescarias já está no diário. Pulá-la e importar as outras %1?</numerusform>
            <numerusform>%n destas pescarias já estão no diário. Pulá-las e importar as outras %1?</numerusform>
        </translation>
    </message>
    <message>
        <source>The trips cannot be exported onto %1, a file the journal is read from.</source>
        <translation>As pescarias não podem ser exportadas para %1, um arquivo do qual o diário é lido.</translation>
    </message>
    <message>
        <source>Nothing was imported: no place is known as %1. Give their trips latitude and longitude columns, or a name the Location window finds.</source>
        <translation>Nada foi importado: nenhum lugar é conhecido como %1. Dê às suas pescarias as colunas latitude e longitude, ou um nome que a janela Local encontre.</translation>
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
        <translation>Local</translation>
    </message>
    <message>
        <source>Locations</source>
        <translation>Locais</translation>
    </message>
    <message>
        <source>TmZone</source>
        <extracomment>Short heading beside the picked place&apos;s offset from GMT, e.g. &quot;gmt +01:00&quot;</extracomment>
        <translation>Diferença</translation>
    </message>
    <message>
        <source>Zone</source>
        <translation>Fuso</translation>
    </message>
    <message>
        <source>Tides</source>
        <translation>Marés</translation>
    </message>
    <message>
        <source>Location Setting</source>
        <translation>Ajuste do local</translation>
    </message>
    <message>
        <source>Degrees, or degrees:minutes:seconds</source>
        <translation>Graus, ou graus:minutos:segundos</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Short Name</source>
        <translation>Nome curto</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source> Select or Enter a location, click arrow</source>
        <extracomment>Shown in the list&apos;s box until a place is picked or typed</extracomment>
        <translation> Escolha ou digite um local, clique na seta</translation>
    </message>
    <message>
        <source> Select a location, click arrow</source>
        <translation> Escolha um local, clique na seta</translation>
    </message>
    <message>
        <source>fixed offset</source>
        <extracomment>The zone in force is a number of hours from GMT, not a named zone</extracomment>
        <translation>diferença fixa</translation>
    </message>
    <message>
        <source>none on record</source>
        <extracomment>The lists name no time zone for the picked place</extracomment>
        <translation>nenhum registrado</translation>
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
        <translation>L</translation>
    </message>
    <message>
        <source>W</source>
        <translation>O</translation>
    </message>
    <message>
        <source>Several places fit:</source>
        <extracomment>Heading of the choices offered when a typed name fits several places</extracomment>
        <translation>Vários lugares correspondem:</translation>
    </message>
    <message>
        <source>No place of that name. The closest:</source>
        <extracomment>Heading of the choices offered when no place has the typed name</extracomment>
        <translation>Nenhum lugar com esse nome. Os mais parecidos:</translation>
    </message>
</context>
<context>
    <name>corvane::ui::LogicTexts</name>
    <message>
        <source>New</source>
        <translation>Lua nova</translation>
    </message>
    <message>
        <source>Waxing Crescent</source>
        <translation>Lua crescente</translation>
    </message>
    <message>
        <source>First Quarter</source>
        <translation>Quarto crescente</translation>
    </message>
    <message>
        <source>Waxing Gibbous</source>
        <translation>Crescente gibosa</translation>
    </message>
    <message>
        <source>Full</source>
        <translation>Lua cheia</translation>
    </message>
    <message>
        <source>Waning Gibbous</source>
        <translation>Minguante gibosa</translation>
    </message>
    <message>
        <source>Last Quarter</source>
        <translation>Quarto minguante</translation>
    </message>
    <message>
        <source>Waning Crescent</source>
        <translation>Lua minguante</translation>
    </message>
    <message>
        <source>Maximum Tidal Range</source>
        <translation>Amplitude de maré máxima</translation>
    </message>
    <message>
        <source>Minimum Tidal Range</source>
        <translation>Amplitude de maré mínima</translation>
    </message>
    <message>
        <source>Decreasing Tidal Range</source>
        <translation>Amplitude de maré decrescente</translation>
    </message>
    <message>
        <source>Increasing Tidal Range</source>
        <translation>Amplitude de maré crescente</translation>
    </message>
    <message>
        <source>Age %1 day</source>
        <extracomment>The moon&apos;s age in days; this one for 0 and 1</extracomment>
        <translation>Idade: %1 dia</translation>
    </message>
    <message>
        <source>Age %1 days</source>
        <translation>Idade: %1 dias</translation>
    </message>
    <message>
        <source>%1 kms</source>
        <extracomment>%1 is the moon&apos;s distance in kilometres, e.g. &quot;404,692&quot;</extracomment>
        <translation>%1 km</translation>
    </message>
    <message>
        <source>Northern Hemisphere</source>
        <translation>Hemisfério Norte</translation>
    </message>
    <message>
        <source>Southern Hemisphere</source>
        <translation>Hemisfério Sul</translation>
    </message>
    <message>
        <source> Select or Enter a location</source>
        <translation> Escolha ou digite um local</translation>
    </message>
    <message>
        <source>Longitude must be numeric</source>
        <translation>A longitude deve ser numérica</translation>
    </message>
    <message>
        <source>Not a valid Longitude</source>
        <translation>Longitude inválida</translation>
    </message>
    <message>
        <source>Latitude must be numeric</source>
        <translation>A latitude deve ser numérica</translation>
    </message>
    <message>
        <source>Not a valid Latitude</source>
        <translation>Latitude inválida</translation>
    </message>
    <message>
        <source>This is not a valid Prediction Setting File</source>
        <translation>Este não é um arquivo de ajuste de previsão válido</translation>
    </message>
</context>
<context>
    <name>corvane::ui::MainWindow</name>
    <message>
        <source>Reset: %1</source>
        <translation>Redefinido: %1</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Arquivo</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>A&amp;brir</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Salvar</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimir</translation>
    </message>
    <message>
        <source>Op&amp;en Settings</source>
        <translation>Abrir c&amp;onfigurações</translation>
    </message>
    <message>
        <source>S&amp;ave Settings</source>
        <translation>Sal&amp;var configurações</translation>
    </message>
    <message>
        <source>Export Solunar &amp;Table...</source>
        <translation>Exportar &amp;tabela solunar...</translation>
    </message>
    <message>
        <source>&amp;Journal...</source>
        <translation>&amp;Diário...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Sai&amp;r</translation>
    </message>
    <message>
        <source>&amp;Setup</source>
        <translation>&amp;Configurar</translation>
    </message>
    <message>
        <source>&amp;Display</source>
        <translation>&amp;Exibição</translation>
    </message>
    <message>
        <source>C&amp;olor</source>
        <translation>C&amp;or</translation>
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
        <translation>Mostrar &amp;letras das categorias</translation>
    </message>
    <message>
        <source>&amp;Time Zone</source>
        <translation>&amp;Fuso horário</translation>
    </message>
    <message>
        <source>&amp;Location</source>
        <translation>L&amp;ocal</translation>
    </message>
    <message>
        <source>&amp;Report Title and Headings</source>
        <translation>&amp;Título e cabeçalhos do relatório</translation>
    </message>
    <message>
        <source>Phase &amp;Categories</source>
        <translation>&amp;Categorias de fase</translation>
    </message>
    <message>
        <source>Phase S&amp;ettings</source>
        <translation>&amp;Ajustes de fase</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;juda</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Conteúdo</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Sobre</translation>
    </message>
    <message>
        <source>Welcome!</source>
        <translation>Bem-vindo!</translation>
    </message>
    <message>
        <source>Set Time Zone / Location</source>
        <translation>Ajuste o fuso horário / local</translation>
    </message>
    <message>
        <source>The moon&apos;s light: black at new moon, white at full moon</source>
        <translation>A luz da lua: preto na lua nova, branco na lua cheia</translation>
    </message>
    <message>
        <source>Category %1 of 4: %2</source>
        <translation>Categoria %1 de 4: %2</translation>
    </message>
</context>
<context>
    <name>corvane::ui::MonthCalendar</name>
    <message>
        <source>Month</source>
        <translation>Mês</translation>
    </message>
    <message>
        <source>Left and Right show an earlier or later month, Home and End January and December</source>
        <translation>Esquerda e Direita mostram um mês anterior ou posterior, Home e End janeiro e dezembro</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Ano</translation>
    </message>
    <message>
        <source>Moon phases of the month</source>
        <translation>Fases da lua do mês</translation>
    </message>
    <message>
        <source>The arrows choose a day, Page Up and Page Down the month, Control with them the year, Enter opens the day</source>
        <translation>As setas escolhem um dia, Page Up e Page Down o mês, com Ctrl o ano, Enter abre o dia</translation>
    </message>
    <message>
        <source>dddd d MMMM yyyy</source>
        <extracomment>How a screen reader says a day&apos;s date, in QDate&apos;s format codes.</extracomment>
        <translation>dddd, d &apos;de&apos; MMMM &apos;de&apos; yyyy</translation>
    </message>
</context>
<context>
    <name>corvane::ui::MonthView</name>
    <message>
        <source>Full Moon</source>
        <translation>Lua cheia</translation>
    </message>
    <message>
        <source>Last Quarter</source>
        <translation>Quarto minguante</translation>
    </message>
    <message>
        <source>New Moon</source>
        <translation>Lua nova</translation>
    </message>
    <message>
        <source>First Quarter</source>
        <translation>Quarto crescente</translation>
    </message>
    <message>
        <source>%1 &gt; Month</source>
        <translation>%1 &gt; mês</translation>
    </message>
</context>
<context>
    <name>corvane::ui::OutingDialog</name>
    <message>
        <source>Log a trip</source>
        <translation>Registrar uma pescaria</translation>
    </message>
    <message>
        <source>Edit trip</source>
        <translation>Editar pescaria</translation>
    </message>
    <message>
        <source>&amp;Date</source>
        <translation>&amp;Data</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Início</translation>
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
        <translation>&amp;Espécie</translation>
    </message>
    <message>
        <source>P&amp;lace</source>
        <translation>&amp;Local</translation>
    </message>
    <message>
        <source>Latitude (north +)</source>
        <translation>Latitude (norte +)</translation>
    </message>
    <message>
        <source>Longitude (east +)</source>
        <translation>Longitude (leste +)</translation>
    </message>
    <message>
        <source>&amp;Notes</source>
        <translation>&amp;Notas</translation>
    </message>
    <message>
        <source>No position is known for %1: give its latitude and longitude.</source>
        <translation>Nenhuma posição é conhecida para %1: informe a latitude e a longitude.</translation>
    </message>
</context>
<context>
    <name>corvane::ui::OutingTableModel</name>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Início</translation>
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
        <translation>Espécie</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>Local</translation>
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
        <translation>Categoria%1 </translation>
    </message>
    <message>
        <source>Category 1: the name of the best days</source>
        <translation>Categoria 1: o nome dos melhores dias</translation>
    </message>
    <message>
        <source>Category 4: the name of the poorest days</source>
        <translation>Categoria 4: o nome dos piores dias</translation>
    </message>
    <message>
        <source>Category %1 of 4, 1 the best</source>
        <translation>Categoria %1 de 4, a 1 é a melhor</translation>
    </message>
    <message>
        <source>Enter text for CategoryType</source>
        <translation>Digite um texto para CategoryType</translation>
    </message>
    <message>
        <source>Enter text for Category%1</source>
        <translation>Digite um texto para Category%1</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Padrão</translation>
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
        <translation>Dia %1</translation>
    </message>
    <message>
        <source>Day %1, category %2</source>
        <translation>Dia %1, categoria %2</translation>
    </message>
    <message>
        <source>Calc&amp;ulate</source>
        <translation>Calc&amp;ular</translation>
    </message>
    <message>
        <source>Calculate all four settings from observed tide levels</source>
        <translation>Calcular os quatro ajustes a partir de níveis de maré observados</translation>
    </message>
    <message>
        <source>Calculate Phase Setting</source>
        <translation>Calcular o ajuste de fase</translation>
    </message>
    <message>
        <source>Higher rates more days %1 or poorer</source>
        <translation>Mais alto classifica mais dias como %1 ou pior</translation>
    </message>
    <message>
        <source>&lt;&lt; &amp;Back</source>
        <translation>&lt;&lt; &amp;Voltar</translation>
    </message>
    <message>
        <source>&amp;Next &gt;&gt;</source>
        <translation>&amp;Próximo &gt;&gt;</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>Ap&amp;licar</translation>
    </message>
    <message>
        <source>Select Phase Setting for Day %1</source>
        <translation>Escolha o ajuste de fase para o dia %1</translation>
    </message>
    <message>
        <source>%1: entry %2 of %3</source>
        <translation>%1: entrada %2 de %3</translation>
    </message>
    <message>
        <source>Sensitivity</source>
        <translation>Sensibilidade</translation>
    </message>
    <message>
        <source>Sensitivity %1</source>
        <translation>Sensibilidade %1</translation>
    </message>
</context>
<context>
    <name>corvane::ui::PhaseStrip</name>
    <message>
        <source>%1, %2 at %3</source>
        <translation>%1, dia %2 às %3</translation>
    </message>
</context>
<context>
    <name>corvane::ui::PredictionFiles</name>
    <message>
        <source>Save Prediction Setting</source>
        <translation>Salvar ajuste de previsão</translation>
    </message>
    <message>
        <source>Open Prediction Setting</source>
        <translation>Abrir ajuste de previsão</translation>
    </message>
    <message>
        <source>Prediction Setting (*.prd *.PRD);;All Files (*)</source>
        <extracomment>File dialog filters: the patterns in brackets stay as they are</extracomment>
        <translation>Ajuste de previsão (*.prd *.PRD);;Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>Open Prediction Setting (*.prd *.PRD)</source>
        <extracomment>File dialog filter: the patterns in brackets stay as they are</extracomment>
        <translation>Abrir ajuste de previsão (*.prd *.PRD)</translation>
    </message>
    <message>
        <source>Save Prediction/Log File</source>
        <translation>Salvar arquivo de previsão/registro</translation>
    </message>
    <message>
        <source>Open Prediction/Log File</source>
        <translation>Abrir arquivo de previsão/registro</translation>
    </message>
    <message>
        <source>Prediction/Log Files (*.txt *.TXT);;All Files (*)</source>
        <extracomment>File dialog filters: the patterns in brackets stay as they are</extracomment>
        <translation>Arquivos de previsão/registro (*.txt *.TXT);;Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>Não foi possível gravar %1: %2</translation>
    </message>
    <message>
        <source>%1 could not be read: %2.</source>
        <translation>Não foi possível ler %1: %2.</translation>
    </message>
    <message>
        <source>%1: %2.

Nothing was changed.</source>
        <translation>%1: %2.

Nada foi alterado.</translation>
    </message>
    <message>
        <source>No program could be started to show %1.</source>
        <translation>Nenhum programa pôde ser iniciado para exibir %1.</translation>
    </message>
    <message>
        <source>The printer could not be started.</source>
        <translation>Não foi possível iniciar a impressora.</translation>
    </message>
</context>
<context>
    <name>corvane::ui::RangeGauge</name>
    <message>
        <source>Spring</source>
        <translation>Sizígia</translation>
    </message>
    <message>
        <source>Neap</source>
        <translation>Quadratura</translation>
    </message>
</context>
<context>
    <name>corvane::ui::RangeGaugeAccessible</name>
    <message>
        <source>Tide Range</source>
        <translation>Amplitude da maré</translation>
    </message>
    <message>
        <source>%1 of 28: spring tides at 7, neap tides at 21</source>
        <translation>%1 de 28: marés de sizígia em 7, marés de quadratura em 21</translation>
    </message>
</context>
<context>
    <name>corvane::ui::RateBars</name>
    <message>
        <source>no trips</source>
        <translation>nenhuma pescaria</translation>
    </message>
</context>
<context>
    <name>corvane::ui::ReportGenerator</name>
    <message>
        <source>Solunar Report being generated</source>
        <translation>Gerando o relatório solunar</translation>
    </message>
    <message>
        <source>Solunar Report failure, contact support</source>
        <translation>Falha no relatório solunar, contate o suporte</translation>
    </message>
    <message>
        <source>The report was written to %1, but no program could be started to show it.</source>
        <translation>O relatório foi gravado em %1, mas nenhum programa pôde ser iniciado para exibi-lo.</translation>
    </message>
</context>
<context>
    <name>corvane::ui::ReportHeadingsWindow</name>
    <message>
        <source>Report Title and Headings</source>
        <translation>Título e cabeçalhos do relatório</translation>
    </message>
    <message>
        <source>Enter text for Heading%1</source>
        <translation>Digite um texto para Heading%1</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Padrão</translation>
    </message>
</context>
<context>
    <name>corvane::ui::SetupGuideWindow</name>
    <message>
        <source> Time Zone</source>
        <translation> Fuso horário</translation>
    </message>
    <message>
        <source>Click to Setup Time Zone</source>
        <translation>Clique para configurar o fuso horário</translation>
    </message>
    <message>
        <source>  LOCALE SETUP</source>
        <translation>  CONFIGURAÇÃO REGIONAL</translation>
    </message>
    <message>
        <source> Hemisphere</source>
        <translation> Hemisfério</translation>
    </message>
    <message>
        <source>Click to Change Hemisphere</source>
        <translation>Clique para mudar o hemisfério</translation>
    </message>
    <message>
        <source> Location</source>
        <translation> Local</translation>
    </message>
    <message>
        <source>Click to Change Location</source>
        <translation>Clique para mudar o local</translation>
    </message>
    <message>
        <source> Solunar Effect</source>
        <translation> Efeito solunar</translation>
    </message>
    <message>
        <source>Click to Setup Solunar Effect</source>
        <translation>Clique para configurar o efeito solunar</translation>
    </message>
    <message>
        <source> Categories</source>
        <translation> Categorias</translation>
    </message>
    <message>
        <source>Click to Setup Phase Categories</source>
        <translation>Clique para configurar as categorias de fase</translation>
    </message>
    <message>
        <source>  PHASE SETUP</source>
        <translation>  CONFIGURAÇÃO DAS FASES</translation>
    </message>
    <message>
        <source> Settings</source>
        <translation> Ajustes</translation>
    </message>
    <message>
        <source>Click to Setup Phase Settings</source>
        <translation>Clique para configurar os ajustes de fase</translation>
    </message>
    <message>
        <source> Timing</source>
        <translation> Marcação de horário</translation>
    </message>
    <message>
        <source>Click to Change Phase Timing</source>
        <translation>Clique para mudar a marcação de horário das fases</translation>
    </message>
    <message>
        <source> Reports</source>
        <translation> Relatórios</translation>
    </message>
    <message>
        <source>Click to Setup Reporting</source>
        <translation>Clique para configurar os relatórios</translation>
    </message>
    <message>
        <source>  FINALIZE</source>
        <translation>  FINALIZAR</translation>
    </message>
    <message>
        <source> Save Settings</source>
        <translation> Salvar configurações</translation>
    </message>
    <message>
        <source>Click to Save all Settings</source>
        <translation>Clique para salvar todas as configurações</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Configurar</translation>
    </message>
    <message>
        <source>Click on a Step Heading to Setup</source>
        <translation>Clique no título de uma etapa para configurá-la</translation>
    </message>
    <message>
        <source>STEP</source>
        <translation>ETAPA</translation>
    </message>
    <message>
        <source>Display Setup at Start</source>
        <translation>Mostrar a configuração ao iniciar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Finish Setup and Exit</source>
        <translation>Concluir a configuração e sair</translation>
    </message>
</context>
<context>
    <name>corvane::ui::SolunarEffectWindow</name>
    <message>
        <source>Solunar Effect</source>
        <translation>Efeito solunar</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Relatório</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Activity</source>
        <translation>Atividade</translation>
    </message>
    <message>
        <source>Major</source>
        <translation>Maior</translation>
    </message>
    <message>
        <source>Minor</source>
        <translation>Menor</translation>
    </message>
    <message>
        <source>Tide</source>
        <translation>Maré</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>Amplitude</translation>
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
        <translation>Próximo</translation>
    </message>
    <message>
        <source>Usually longer but generally less intense than Minor Periods</source>
        <translation>Geralmente mais longos, porém menos intensos que os períodos menores</translation>
    </message>
    <message>
        <source>The major activity period occurs when the Moon is in an upper-transit (MoonUp or 0 degrees azimuth) or in a lower-transit (MoonDown or 180 degrees azimuth).</source>
        <translation>O período de atividade maior ocorre quando a Lua está no trânsito superior (MoonUp, azimute de 0 grau) ou no trânsito inferior (MoonDown, azimute de 180 graus).</translation>
    </message>
    <message>
        <source>Usually shorter but generally more intense than Major Periods</source>
        <translation>Geralmente mais curtos, porém mais intensos que os períodos maiores</translation>
    </message>
    <message>
        <source>The minor activity period when the Moon is rising (MoonRise) or when the Moon is setting (MoonSet) on the horizon.</source>
        <translation>O período de atividade menor, quando a Lua nasce (MoonRise) ou se põe (MoonSet) no horizonte.</translation>
    </message>
    <message>
        <source>Major Period Adjustment</source>
        <translation>Ajuste do período maior</translation>
    </message>
    <message>
        <source>Minor Period Adjustment</source>
        <translation>Ajuste do período menor</translation>
    </message>
    <message>
        <source>Major Period 1</source>
        <translation>Período maior 1</translation>
    </message>
    <message>
        <source>Major Period 2</source>
        <translation>Período maior 2</translation>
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
        <translation>Ajuste do horário de atividade</translation>
    </message>
    <message>
        <source>Activity Time</source>
        <translation>Horário de atividade</translation>
    </message>
    <message>
        <source>Spring tides are strongest with greater range and occur near the Full or New Moon. Neap tides are the weakest, have the lowest range and occur near each Quarter Moon.</source>
        <translation>As marés de sizígia são as mais fortes, com maior amplitude, e ocorrem perto da lua cheia ou nova. As marés de quadratura são as mais fracas, com a menor amplitude, e ocorrem perto de cada quarto.</translation>
    </message>
    <message>
        <source>Tide Range</source>
        <translation>Amplitude da maré</translation>
    </message>
    <message>
        <source>Tidal Information around the world on any date between 2001 and 2037, provided via WXTIDE32</source>
        <translation>Informações de marés do mundo todo para qualquer data entre 2001 e 2037, fornecidas pelo WXTIDE32</translation>
    </message>
    <message>
        <source>Predictions by corvane-tide from harmonic constants compiled by David Flater from NOAA National Ocean Service data. Not for navigation.</source>
        <translation>Previsões do corvane-tide a partir de constantes harmônicas compiladas por David Flater com dados do NOAA National Ocean Service. Não use para navegação.</translation>
    </message>
    <message>
        <source>Tidal Information</source>
        <translation>Informações de marés</translation>
    </message>
    <message>
        <source>Next Tidal Information</source>
        <translation>Próximas informações de marés</translation>
    </message>
    <message>
        <source>Click to Generate Solunar Report</source>
        <translation>Clique para gerar o relatório solunar</translation>
    </message>
    <message>
        <source>Close Solunar Effect</source>
        <translation>Fechar Efeito solunar</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Corrente</translation>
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
        <translation>Nascer</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Ocaso</translation>
    </message>
    <message>
        <source>Transit</source>
        <translation>Trânsito</translation>
    </message>
    <message>
        <source>Altitude</source>
        <translation>Altitude</translation>
    </message>
    <message>
        <source>Azimuth</source>
        <translation>Azimute</translation>
    </message>
    <message>
        <source>Solunar Information</source>
        <translation>Informações solunares</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>Sol</translation>
    </message>
    <message>
        <source>Moon</source>
        <translation>Lua</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>**** Always above - - - -  No Rise or Set ____  Always below</source>
        <translation>**** Sempre acima - - - -  Sem nascer nem ocaso ____  Sempre abaixo</translation>
    </message>
    <message>
        <source>Effect</source>
        <translation>Efeito</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Relatório</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Log a Trip</source>
        <translation>Registrar pescaria</translation>
    </message>
    <message>
        <source>Record a fishing trip on this day in the journal</source>
        <translation>Registrar no diário uma pescaria neste dia</translation>
    </message>
    <message>
        <source>LG: the legend of the codes, ON when shown, OFF when hidden; click to show or hide it</source>
        <translation>LG: a legenda dos códigos, ON quando exibida, OFF quando oculta; clique para exibi-la ou ocultá-la</translation>
    </message>
    <message>
        <source>Sunrise</source>
        <translation>Nascer do sol</translation>
    </message>
    <message>
        <source>The instant in the morning when the upper edge of the sun&apos;s disk is coincident with an ideal horizon.</source>
        <translation>O instante da manhã em que a borda superior do disco solar coincide com um horizonte ideal.</translation>
    </message>
    <message>
        <source>Sunset</source>
        <translation>Pôr do sol</translation>
    </message>
    <message>
        <source>The instant in the evening when the upper edge of the sun&apos;s disk is coincident with an ideal horizon.</source>
        <translation>O instante da tarde em que a borda superior do disco solar coincide com um horizonte ideal.</translation>
    </message>
    <message>
        <source>The time at which the Sun is highest in the sky. Also known as Noon.</source>
        <translation>O horário em que o Sol está mais alto no céu. Também chamado de meio-dia.</translation>
    </message>
    <message>
        <source>Is the angle (+ve or -ve), measured along a vertical line, between the horizon and the Sun. Also known as Elevation.</source>
        <translation>É o ângulo (positivo ou negativo), medido ao longo de uma vertical, entre o horizonte e o Sol. Também chamado de elevação.</translation>
    </message>
    <message>
        <source>Is the angle, in degrees, measured (clockwise) along the horizon, between true north and the point on the horizon directly beneath the Sun.</source>
        <translation>É o ângulo, em graus, medido (no sentido horário) ao longo do horizonte, entre o norte verdadeiro e o ponto do horizonte logo abaixo do Sol.</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Direção</translation>
    </message>
    <message>
        <source>Compass direction of Sun Azimuth.</source>
        <translation>Direção da bússola do azimute do Sol.</translation>
    </message>
    <message>
        <source>Civil Twilight  (Sun is 6° below horizon)</source>
        <translation>Crepúsculo civil  (Sol 6° abaixo do horizonte)</translation>
    </message>
    <message>
        <source>The time after which city streetlights are lit, automobiles begin using headlights, in general, the time after which we use artificial light.</source>
        <translation>O horário a partir do qual as luzes da rua se acendem e os carros ligam os faróis; em geral, o horário a partir do qual usamos luz artificial.</translation>
    </message>
    <message>
        <source>Nautical Twilight  (Sun is 12° below horizon)</source>
        <translation>Crepúsculo náutico  (Sol 12° abaixo do horizonte)</translation>
    </message>
    <message>
        <source>The best time for a sailor to use a sextant to take a star sight – the horizon is still visible, and many navigational stars are also visible.</source>
        <translation>O melhor momento para um navegador medir a altura de uma estrela com o sextante – o horizonte ainda está visível, assim como muitas estrelas de navegação.</translation>
    </message>
    <message>
        <source>Astronomical Twilight  (Sun is 18° below horizon)</source>
        <translation>Crepúsculo astronômico  (Sol 18° abaixo do horizonte)</translation>
    </message>
    <message>
        <source>After this time, the sky is dark enough for astronomers to make productive use of powerful telescopes. Only the faintest glow is visible near the sun.</source>
        <translation>Depois deste horário, o céu está escuro o bastante para que os astrônomos aproveitem telescópios potentes. Só um leve brilho é visível perto do sol.</translation>
    </message>
    <message>
        <source>Moonrise</source>
        <translation>Nascer da lua</translation>
    </message>
    <message>
        <source>The instant when, in the eastern sky, with standard refraction of the moon&apos;s rays, the upper edge of the moon&apos;s disk is coincident with an ideal horizon.</source>
        <translation>O instante em que, no céu a leste e com a refração normal dos raios lunares, a borda superior do disco lunar coincide com um horizonte ideal.</translation>
    </message>
    <message>
        <source>Moonset</source>
        <translation>Ocaso da lua</translation>
    </message>
    <message>
        <source>The instant when, in the western sky, with standard refraction of the moon&apos;s rays, the upper edge of the moon&apos;s disk is coincident with an ideal horizon.</source>
        <translation>O instante em que, no céu a oeste e com a refração normal dos raios lunares, a borda superior do disco lunar coincide com um horizonte ideal.</translation>
    </message>
    <message>
        <source>The time at which the Moon is highest in the sky. Also known as Moon-up.</source>
        <translation>O horário em que a Lua está mais alta no céu. Também chamado de Moon-up.</translation>
    </message>
    <message>
        <source>Is the angle (+ve or -ve), measured along a vertical line, between the horizon and the Moon. Also known as Elevation.</source>
        <translation>É o ângulo (positivo ou negativo), medido ao longo de uma vertical, entre o horizonte e a Lua. Também chamado de elevação.</translation>
    </message>
    <message>
        <source>Is the angle, in degrees, measured (clockwise) along the horizon, between true north and the point on the horizon directly beneath the Moon.</source>
        <translation>É o ângulo, em graus, medido (no sentido horário) ao longo do horizonte, entre o norte verdadeiro e o ponto do horizonte logo abaixo da Lua.</translation>
    </message>
    <message>
        <source>Compass direction of Moon Azimuth.</source>
        <translation>Direção da bússola do azimute da Lua.</translation>
    </message>
    <message>
        <source>Moon Age</source>
        <translation>Idade da lua</translation>
    </message>
    <message>
        <source>Day zero of Moon Age is the day of the New Moon, the age is calculated in days since the New Moon.</source>
        <translation>O dia zero da idade da lua é o dia da lua nova; a idade é contada em dias desde a lua nova.</translation>
    </message>
    <message>
        <source>Moon Phase</source>
        <translation>Fase da lua</translation>
    </message>
    <message>
        <source>The current Moon Phase description.</source>
        <translation>A descrição da fase atual da lua.</translation>
    </message>
    <message>
        <source>Distance to Moon from Earth</source>
        <translation>Distância da Terra à Lua</translation>
    </message>
    <message>
        <source>The approximate distance of the Moon from Earth as at 12:00hrs Universal Time on the date selected.</source>
        <translation>A distância aproximada da Lua à Terra às 12:00 do tempo universal na data escolhida.</translation>
    </message>
    <message>
        <source>Moon Illumination</source>
        <translation>Iluminação da lua</translation>
    </message>
    <message>
        <source>Approximate Moon image for your timezone and hemisphere settings.</source>
        <translation>Imagem aproximada da lua para seu fuso horário e hemisfério.</translation>
    </message>
    <message>
        <source>Date selected from Main display</source>
        <translation>Data escolhida na janela principal</translation>
    </message>
    <message>
        <source>Customize Solunar Time</source>
        <translation>Personalizar o horário solunar</translation>
    </message>
    <message>
        <source>Display Solunar Effect</source>
        <translation>Exibir o efeito solunar</translation>
    </message>
    <message>
        <source>Click to Generate Solunar Report</source>
        <translation>Clique para gerar o relatório solunar</translation>
    </message>
    <message>
        <source>Close Solunar Information</source>
        <translation>Fechar Informações solunares</translation>
    </message>
    <message>
        <source>Solunar Time entered</source>
        <translation>Horário solunar informado</translation>
    </message>
    <message>
        <source>Current computer Time</source>
        <translation>Horário atual do computador</translation>
    </message>
</context>
<context>
    <name>corvane::ui::SolunarTimeWindow</name>
    <message>
        <source>Solunar Time</source>
        <translation>Horário solunar</translation>
    </message>
    <message>
        <source>One hour later</source>
        <translation>Uma hora depois</translation>
    </message>
    <message>
        <source>One hour earlier</source>
        <translation>Uma hora antes</translation>
    </message>
    <message>
        <source>One minute later</source>
        <translation>Um minuto depois</translation>
    </message>
    <message>
        <source>One minute earlier</source>
        <translation>Um minuto antes</translation>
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
        <translation>Sol e Lua mostra as posições
para este horário enquanto esta janela
estiver aberta; OK volta ao relógio.</translation>
    </message>
    <message>
        <source>Close, and show the positions for the clock&apos;s time again</source>
        <translation>Fechar e voltar a mostrar as posições do horário atual</translation>
    </message>
</context>
<context>
    <name>corvane::ui::StatusCommands</name>
    <message>
        <source>Status Bar</source>
        <translation>Barra de status</translation>
    </message>
    <message>
        <source>Click to change Location</source>
        <translation>Clique para mudar o local</translation>
    </message>
    <message>
        <source>Click to change Moon Phase Timing</source>
        <translation>Clique para mudar a marcação de horário das fases</translation>
    </message>
    <message>
        <source>Click to change Hemisphere</source>
        <translation>Clique para mudar o hemisfério</translation>
    </message>
    <message>
        <source>Click to change Time Zone</source>
        <translation>Clique para mudar o fuso horário</translation>
    </message>
    <message>
        <source>Get Weather Forecast</source>
        <translation>Obter a previsão do tempo</translation>
    </message>
    <message>
        <source>Weather</source>
        <translation>Tempo</translation>
    </message>
</context>
<context>
    <name>corvane::ui::TideCurveView</name>
    <message>
        <source>kn</source>
        <translation>nós</translation>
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
        <translation>Dia %1</translation>
    </message>
    <message>
        <source>Enter a Minimum of 2 Tidal Levels for each Day.</source>
        <translation>Informe no mínimo 2 níveis de maré para cada dia.</translation>
    </message>
    <message>
        <source>Enter a value in range [ -9999 thru 9999 ] for Day: %1</source>
        <translation>Informe um valor no intervalo [ -9999 a 9999 ] para o dia %1</translation>
    </message>
</context>
<context>
    <name>corvane::ui::TimeZoneWindow</name>
    <message>
        <source>Time Zone</source>
        <translation>Fuso horário</translation>
    </message>
    <message>
        <source>Your System</source>
        <translation>Seu sistema</translation>
    </message>
    <message>
        <source>Adjust for Daylight Saving</source>
        <translation>Ajustar ao horário de verão</translation>
    </message>
    <message>
        <source>In Force</source>
        <translation>Em vigor</translation>
    </message>
    <message>
        <source>Another zone:</source>
        <translation>Outro fuso:</translation>
    </message>
    <message>
        <source>A fixed offset, as set beside</source>
        <translation>Uma diferença fixa, como ajustada ao lado</translation>
    </message>
    <message>
        <source>Search, e.g. Sydney or New York</source>
        <translation>Pesquisar, p. ex. Sydney ou Nova York</translation>
    </message>
    <message>
        <source>The place&apos;s zone: none on record for %1</source>
        <translation>O fuso do local: nenhum registrado para %1</translation>
    </message>
    <message>
        <source>The place&apos;s zone: %1</source>
        <translation>O fuso do local: %1</translation>
    </message>
    <message>
        <source>On 1 %1 %2, %3:</source>
        <translation>Em 1º de %1 de %2, %3:</translation>
    </message>
    <message>
        <source>the month on show</source>
        <translation>o mês exibido</translation>
    </message>
    <message>
        <source>this month</source>
        <translation>este mês</translation>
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
        <translation>Relógio</translation>
    </message>
    <message>
        <source>Fixed offset, %1</source>
        <translation>Diferença fixa, %1</translation>
    </message>
    <message>
        <source>On %1 at %2 the clocks go forward to %3 (%4)</source>
        <translation>Em %1 às %2 os relógios são adiantados para %3 (%4)</translation>
    </message>
    <message>
        <source>On %1 at %2 the clocks go back to %3 (%4)</source>
        <translation>Em %1 às %2 os relógios são atrasados para %3 (%4)</translation>
    </message>
    <message>
        <source>The offset stays as set until you change it</source>
        <translation>A diferença fica como ajustada até você mudá-la</translation>
    </message>
    <message>
        <source>No clock change this month</source>
        <translation>Sem mudança de horário neste mês</translation>
    </message>
    <message>
        <source>%1, daylight saving</source>
        <translation>%1, horário de verão</translation>
    </message>
</context>
<context>
    <name>corvane::ui::WindowCoordinator</name>
    <message>
        <source>Journal</source>
        <translation>Diário</translation>
    </message>
</context>
</TS>
