<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL" sourcelanguage="en">
<context>
    <name>AboutBox</name>
    <message>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versie %1</translation>
    </message>
    <message>
        <source>&lt;li&gt;Check for available updates at&lt;/li&gt;</source>
        <translation>&lt;li&gt;Controleer op beschikbare updates op&lt;/li&gt;</translation>
    </message>
</context>
<context>
    <name>CalcSolver</name>
    <message>
        <source>Incomplete input</source>
        <translation>Onvolledige invoer</translation>
    </message>
    <message>
        <source>Division by zero impossible</source>
        <translation>Delen door nul is onmogelijk</translation>
    </message>
    <message>
        <source>Invalid input</source>
        <translation>Ongeldige invoer</translation>
    </message>
    <message>
        <source>Failure to obtain a valid result</source>
        <translation>Er kan geen geldig resultaat worden verkregen</translation>
    </message>
</context>
<context>
    <name>CalculatorTab</name>
    <message>
        <source>Do not calculate and send &amp;formula only as text</source>
        <translation>Niet berekenen en alleen de &amp;formule als tekst verzenden</translation>
    </message>
    <message>
        <source>Display options</source>
        <translation>Weergaveopties</translation>
    </message>
    <message>
        <source>&amp;Number of decimal places:</source>
        <translation>&amp;Aantal decimalen:</translation>
    </message>
    <message>
        <source>Send options</source>
        <translation>Verzendopties</translation>
    </message>
    <message>
        <source>Result &amp;only</source>
        <translation>Alleen &amp;resultaat</translation>
    </message>
    <message>
        <source>Calculation as spreadsheet &amp;formula</source>
        <translation>Berekening als &amp;spreadsheetformule</translation>
    </message>
    <message>
        <source>Calculation as &amp;HTML</source>
        <translation>Berekening als &amp;HTML</translation>
    </message>
    <message>
        <source>Calculation as &amp;text</source>
        <translation>Berekening als &amp;tekst</translation>
    </message>
    <message>
        <source>Show sample &amp;ink</source>
        <translation>Voorbeeld&amp;inkt weergeven</translation>
    </message>
</context>
<context>
    <name>CalculatorWritepad</name>
    <message>
        <source>Clear</source>
        <translation>Wissen</translation>
    </message>
</context>
<context>
    <name>Config</name>
    <message>
        <source>Cursive</source>
        <translation>Doorlopend schrift</translation>
    </message>
    <message>
        <source>Isolated</source>
        <translation>Losse tekens</translation>
    </message>
    <message>
        <source>Trainer</source>
        <translation>Training</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Rekenmachine</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Toetsenbord</translation>
    </message>
</context>
<context>
    <name>ConfigRepository</name>
    <message>
        <source>The file is not an Scrivel Config version %1 file.</source>
        <translation>Het bestand is geen Scrivel Config-bestand van versie %1.</translation>
    </message>
    <message>
        <source>Customized</source>
        <translation>Aangepast</translation>
    </message>
</context>
<context>
    <name>Countries</name>
    <message>
        <source>Brazil</source>
        <translation>Brazilië</translation>
    </message>
    <message>
        <source>China</source>
        <translation>China</translation>
    </message>
    <message>
        <source>Denmark</source>
        <translation>Denemarken</translation>
    </message>
    <message>
        <source>Egypt</source>
        <translation>Egypte</translation>
    </message>
    <message>
        <source>Finland</source>
        <translation>Finland</translation>
    </message>
    <message>
        <source>France</source>
        <translation>Frankrijk</translation>
    </message>
    <message>
        <source>Germany</source>
        <translation>Duitsland</translation>
    </message>
    <message>
        <source>Greece</source>
        <translation>Griekenland</translation>
    </message>
    <message>
        <source>Hong Kong</source>
        <translation>Hongkong</translation>
    </message>
    <message>
        <source>Hungary</source>
        <translation>Hongarije</translation>
    </message>
    <message>
        <source>Israel</source>
        <translation>Israël</translation>
    </message>
    <message>
        <source>Italy</source>
        <translation>Italië</translation>
    </message>
    <message>
        <source>Japan</source>
        <translation>Japan</translation>
    </message>
    <message>
        <source>Netherlands</source>
        <translation>Nederland</translation>
    </message>
    <message>
        <source>Norway</source>
        <translation>Noorwegen</translation>
    </message>
    <message>
        <source>Poland</source>
        <translation>Polen</translation>
    </message>
    <message>
        <source>Portugal</source>
        <translation>Portugal</translation>
    </message>
    <message>
        <source>Russia</source>
        <translation>Rusland</translation>
    </message>
    <message>
        <source>Saudi Arabia</source>
        <translation>Saoedi-Arabië</translation>
    </message>
    <message>
        <source>South Korea</source>
        <translation>Zuid-Korea</translation>
    </message>
    <message>
        <source>Spain</source>
        <translation>Spanje</translation>
    </message>
    <message>
        <source>Sweden</source>
        <translation>Zweden</translation>
    </message>
    <message>
        <source>Taiwan</source>
        <translation>Taiwan</translation>
    </message>
    <message>
        <source>Turkey</source>
        <translation>Turkije</translation>
    </message>
    <message>
        <source>United Kingdom</source>
        <translation>Verenigd Koninkrijk</translation>
    </message>
    <message>
        <source>United States</source>
        <translation>Verenigde Staten</translation>
    </message>
</context>
<context>
    <name>CursiveDicoIconItem</name>
    <message>
        <source>Your personal dictionary &quot;%1&quot; cannot be read. It is left as it is.</source>
        <translation>Uw persoonlijke woordenboek &quot;%1&quot; kan niet worden gelezen. Het blijft ongewijzigd.</translation>
    </message>
    <message>
        <source>Your personal dictionary &quot;%1&quot; could not be saved.</source>
        <translation>Uw persoonlijke woordenboek &quot;%1&quot; kon niet worden opgeslagen.</translation>
    </message>
    <message>
        <source>Inkora Scrivel</source>
        <translation>Inkora Scrivel</translation>
    </message>
    <message>
        <source>Remove &quot;%1&quot; from dictionary</source>
        <translation>&quot;%1&quot; uit woordenboek verwijderen</translation>
    </message>
    <message>
        <source>Add &quot;%1&quot; to dictionary</source>
        <translation>&quot;%1&quot; aan woordenboek toevoegen</translation>
    </message>
</context>
<context>
    <name>DicoTab</name>
    <message>
        <source>Enter or select a word:</source>
        <translation>Typ of selecteer een woord:</translation>
    </message>
    <message>
        <source>Add word</source>
        <translation>Woord toevoegen</translation>
    </message>
    <message>
        <source>Edit current word</source>
        <translation>Huidig woord bewerken</translation>
    </message>
    <message>
        <source>Delete current word</source>
        <translation>Huidig woord verwijderen</translation>
    </message>
    <message>
        <source>Apply modifications</source>
        <translation>Wijzigingen toepassen</translation>
    </message>
    <message>
        <source>Cancel modifications</source>
        <translation>Wijzigingen annuleren</translation>
    </message>
    <message>
        <source>Import or export word list:</source>
        <translation>Woordenlijst importeren of exporteren:</translation>
    </message>
    <message>
        <source>I&amp;mport</source>
        <translation>I&amp;mporteren</translation>
    </message>
    <message>
        <source>Import dictionary file</source>
        <translation>Woordenboekbestand importeren</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>&amp;Exporteren</translation>
    </message>
    <message>
        <source>Export dictionary to file</source>
        <translation>Woordenboek naar bestand exporteren</translation>
    </message>
    <message>
        <source>Import dictionary</source>
        <translation>Woordenboek importeren</translation>
    </message>
    <message>
        <source>Dict files ( *.txt )</source>
        <translation>Woordenboekbestanden ( *.txt )</translation>
    </message>
    <message>
        <source>Inkora Scrivel</source>
        <translation>Inkora Scrivel</translation>
    </message>
    <message>
        <source>The file %1 cannot be read.</source>
        <translation>Het bestand %1 kan niet worden gelezen.</translation>
    </message>
    <message>
        <source>The file %1 already exists. Do you want to replace it?</source>
        <translation>Het bestand %1 bestaat al. Wilt u het vervangen?</translation>
    </message>
    <message>
        <source>Your file cannot be imported as it includes specific characters.
Please save your file as UTF-8 in a text editor and import it again.</source>
        <translation>Uw bestand kan niet worden geïmporteerd omdat het speciale tekens bevat.
Sla uw bestand in een teksteditor op als UTF-8 en importeer het opnieuw.</translation>
    </message>
    <message>
        <source>Export dictionary</source>
        <translation>Woordenboek exporteren</translation>
    </message>
    <message>
        <source>The dictionary could not be exported to %1.</source>
        <translation>Het woordenboek kon niet naar %1 worden geëxporteerd.</translation>
    </message>
</context>
<context>
    <name>FloatingMenu</name>
    <message>
        <source>Pen mode</source>
        <translation>Penmodus</translation>
    </message>
    <message>
        <source>Pointer mode</source>
        <translation>Aanwijzermodus</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Taal</translation>
    </message>
    <message>
        <source>Quit full screen mode</source>
        <translation>Volledig scherm sluiten</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Verbergen</translation>
    </message>
</context>
<context>
    <name>FullLanguageCountryName</name>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
</context>
<context>
    <name>IMFIntegrator</name>
    <message>
        <source>Caution: Unable to find the library &quot;scrivelwinhook.dll&quot;</source>
        <translation>Let op: de bibliotheek &quot;scrivelwinhook.dll&quot; is niet gevonden</translation>
    </message>
    <message>
        <source>Caution: Unable to find function to set mouse hook</source>
        <translation>Let op: de functie om de muishook in te stellen is niet gevonden</translation>
    </message>
    <message>
        <source>Caution: Unable to set system mouse hook</source>
        <translation>Let op: de systeembrede muishook kan niet worden ingesteld</translation>
    </message>
    <message>
        <source>Caution: Unable to find function to unset mouse hook</source>
        <translation>Let op: de functie om de muishook te verwijderen is niet gevonden</translation>
    </message>
    <message>
        <source>Inkora Scrivel</source>
        <translation>Inkora Scrivel</translation>
    </message>
    <message>
        <source>Caution: Unable to find the library &quot;uxtheme.dll&quot;</source>
        <translation>Let op: de bibliotheek &quot;uxtheme.dll&quot; is niet gevonden</translation>
    </message>
</context>
<context>
    <name>InkTab</name>
    <message>
        <source>Delay before clearing the ink</source>
        <translation>Wachttijd voordat de inkt wordt gewist</translation>
    </message>
    <message>
        <source>Send input &amp;automatically</source>
        <translation>Invoer &amp;automatisch verzenden</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Langzaam</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Snel</translation>
    </message>
    <message>
        <source>Ink and color properties</source>
        <translation>Eigenschappen van inkt en kleur</translation>
    </message>
    <message>
        <source>Ink &amp;thickness:</source>
        <translation>Inkt&amp;dikte:</translation>
    </message>
    <message>
        <source>Ink color:</source>
        <translation>Inktkleur:</translation>
    </message>
    <message>
        <source>Background color:</source>
        <translation>Achtergrondkleur:</translation>
    </message>
    <message>
        <source>Animations</source>
        <translation>Animaties</translation>
    </message>
    <message>
        <source>Show sample ink for &amp;gestures</source>
        <translation>Voorbeeldinkt voor &amp;gebaren weergeven</translation>
    </message>
</context>
<context>
    <name>IsoTrainerWritepad</name>
    <message>
        <source>Inkora Scrivel</source>
        <translation>Inkora Scrivel</translation>
    </message>
    <message>
        <source>You can see a character at the top of each box: write that character in that box.</source>
        <translation>Boven in elk vak ziet u een teken: schrijf dat teken in dat vak.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Cancel training</source>
        <translation>Training annuleren</translation>
    </message>
    <message>
        <source>Suspend</source>
        <translation>Onderbreken</translation>
    </message>
    <message>
        <source>Suspend training</source>
        <translation>Training onderbreken</translation>
    </message>
    <message>
        <source>Next</source>
        <extracomment>Button that moves on to the next set of training characters</extracomment>
        <translation>Volgende</translation>
    </message>
    <message>
        <source>Next training character set</source>
        <translation>Volgende reeks trainingstekens</translation>
    </message>
    <message>
        <source>(Session %1/%2)</source>
        <extracomment>%1 is the number of the session being written, %2 the number of sessions</extracomment>
        <translation>(Sessie %1/%2)</translation>
    </message>
    <message>
        <source>Launch training...</source>
        <translation>Training starten...</translation>
    </message>
    <message>
        <source>Launch the training process</source>
        <translation>Het trainingsproces starten</translation>
    </message>
    <message>
        <source>You have written all the text! The training process will now start. Once it is done, %1 will find it easier to read your writing.</source>
        <extracomment>%1 is the product name</extracomment>
        <translation>U hebt de hele tekst geschreven! Het trainingsproces start nu. Zodra het klaar is, kan %1 uw handschrift gemakkelijker lezen.</translation>
    </message>
    <message>
        <source>The training is not complete due to an error.</source>
        <translation>De training is door een fout niet voltooid.</translation>
    </message>
    <message>
        <source>Your training session was a success! To use your special profile, go to the language selection and choose the language named &quot;Customized&quot;</source>
        <translation>Uw trainingssessie is geslaagd! Ga naar de taalkeuze en kies de taal met de naam &quot;Aangepast&quot; om uw persoonlijke profiel te gebruiken</translation>
    </message>
    <message>
        <source>Your current training session will be suspended.
Restart the training to go on with it.</source>
        <translation>Uw huidige trainingssessie wordt onderbroken.
Start de training opnieuw om verder te gaan.</translation>
    </message>
    <message>
        <source>Your training session could not be saved. Your writing is kept: suspend again or go on with the training.</source>
        <translation>Uw trainingssessie kon niet worden opgeslagen. Wat u hebt geschreven, blijft bewaard: onderbreek opnieuw of ga verder met de training.</translation>
    </message>
    <message>
        <source>Edit your training file</source>
        <translation>Uw trainingsbestand bewerken</translation>
    </message>
    <message>
        <source>Please edit your training characters for %1:</source>
        <extracomment>%1 is the name of the language being trained</extracomment>
        <translation>Bewerk uw trainingstekens voor %1:</translation>
    </message>
</context>
<context>
    <name>IsoWritepad</name>
    <message>
        <source>Big/Small Size Box</source>
        <translation>Grote/kleine vakken</translation>
    </message>
</context>
<context>
    <name>LanguageTab</name>
    <message>
        <source>Choose your &amp;working languages</source>
        <translation>Kies uw &amp;werktalen</translation>
    </message>
    <message>
        <source>Customized</source>
        <translation>Aangepast</translation>
    </message>
    <message>
        <source>Improve your handwriting recognition</source>
        <translation>Verbeter de herkenning van uw handschrift</translation>
    </message>
    <message>
        <source>To start a training, please select a language above.</source>
        <translation>Selecteer hierboven een taal om een training te starten.</translation>
    </message>
    <message>
        <source>&amp;Start training</source>
        <translation>Training &amp;starten</translation>
    </message>
    <message>
        <source>Inkora Scrivel</source>
        <translation>Inkora Scrivel</translation>
    </message>
    <message>
        <source>At least one working language must be selected.
Please check one language in the list.</source>
        <translation>Er moet ten minste één werktaal zijn geselecteerd.
Vink een taal in de lijst aan.</translation>
    </message>
</context>
<context>
    <name>Languages</name>
    <message>
        <source>Arabic</source>
        <translation>Arabisch</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>Chinees</translation>
    </message>
    <message>
        <source>Danish</source>
        <translation>Deens</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>Nederlands</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Engels</translation>
    </message>
    <message>
        <source>Finnish</source>
        <translation>Fins</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Frans</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Duits</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>Grieks</translation>
    </message>
    <message>
        <source>Hebrew</source>
        <translation>Hebreeuws</translation>
    </message>
    <message>
        <source>Hungarian</source>
        <translation>Hongaars</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italiaans</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Japans</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Koreaans</translation>
    </message>
    <message>
        <source>Norwegian Bokmal</source>
        <translation>Noors (Bokmål)</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>Pools</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Portugees</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Russisch</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Spaans</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>Zweeds</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>Turks</translation>
    </message>
</context>
<context>
    <name>MainFrame</name>
    <message>
        <source>Inkora Scrivel</source>
        <translation>Inkora Scrivel</translation>
    </message>
    <message>
        <source>Writing Pad</source>
        <translation>Schrijfblok</translation>
    </message>
    <message>
        <source>Character Pad</source>
        <translation>Tekenblok</translation>
    </message>
    <message>
        <source>Virtual Keyboard</source>
        <translation>Virtueel toetsenbord</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Rekenmachine</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Instellingen</translation>
    </message>
    <message>
        <source>Languages...</source>
        <translation>Talen...</translation>
    </message>
    <message>
        <source>Dictionary...</source>
        <translation>Woordenboek...</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Invoegen</translation>
    </message>
    <message>
        <source>Insert your input in the target application</source>
        <translation>Uw invoer in de doeltoepassing invoegen</translation>
    </message>
    <message>
        <source>Edition wizard</source>
        <translation>Bewerkingsassistent</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Wissen</translation>
    </message>
    <message>
        <source>Keypad</source>
        <translation>Toetsenblok</translation>
    </message>
    <message>
        <source>Keypad On/Off</source>
        <translation>Toetsenblok aan/uit</translation>
    </message>
    <message>
        <source>Start training</source>
        <translation>Training starten</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Weergeven</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Verbergen</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Afsluiten</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Info...</translation>
    </message>
    <message>
        <source>Check for updates...</source>
        <translation>Controleren op updates...</translation>
    </message>
    <message>
        <source>Writing Language</source>
        <translation>Schrijftaal</translation>
    </message>
    <message>
        <source>Enter full screen mode</source>
        <translation>Volledig scherm openen</translation>
    </message>
    <message>
        <source>If you stop the training session now, you will lose everything you have written for it. Do you really want to quit and lose all your training text?</source>
        <translation>Als u de trainingssessie nu stopt, verliest u alles wat u ervoor hebt geschreven. Wilt u echt stoppen en al uw trainingstekst verliezen?</translation>
    </message>
    <message>
        <source>You have already done a training session on this language. Please go back and choose a different language option (choose one that is not marked &quot;Customized&quot;).</source>
        <translation>U hebt al een trainingssessie voor deze taal gedaan. Ga terug en kies een andere taaloptie (een die niet als &quot;Aangepast&quot; is gemarkeerd).</translation>
    </message>
    <message>
        <source>You have already done a training session for %1. If you continue, your last training session will be deleted and replaced with this new one. Are you sure you want to do another training session on this language?</source>
        <translation>U hebt al een trainingssessie voor %1 gedaan. Als u doorgaat, wordt uw laatste trainingssessie verwijderd en vervangen door deze nieuwe. Weet u zeker dat u nog een trainingssessie voor deze taal wilt doen?</translation>
    </message>
    <message>
        <source>Do you want to start training for the %1 language?</source>
        <translation>Wilt u de training voor de taal %1 starten?</translation>
    </message>
    <message>
        <source>Abort training</source>
        <translation>Training afbreken</translation>
    </message>
    <message>
        <source>If you quit %1 now, you will lose all the writings you made for the training of the recognition engine. Do you really want to quit, and then loose your writings?</source>
        <translation>Als u %1 nu afsluit, verliest u alles wat u voor de training van de herkenningsengine hebt geschreven. Wilt u echt afsluiten en wat u hebt geschreven verliezen?</translation>
    </message>
    <message>
        <source>Your text was not sent: no window takes the keys. It stays on the panel. Click in the window you are writing for, then send it again.</source>
        <translation>Uw tekst is niet verzonden: geen enkel venster neemt de toetsen aan. De tekst blijft op het paneel staan. Klik in het venster waarvoor u schrijft en verzend de tekst opnieuw.</translation>
    </message>
    <message>
        <source>The help page could not be opened. It is the file %1.</source>
        <translation>De helppagina kon niet worden geopend. Het is het bestand %1.</translation>
    </message>
</context>
<context>
    <name>MiniKeyboard</name>
    <message>
        <source>Tab</source>
        <translation>Tab</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Spatie</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Del</translation>
    </message>
    <message>
        <source>BkSp</source>
        <translation>BkSp</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiëren</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Plakken</translation>
    </message>
</context>
<context>
    <name>PanelAccessTab</name>
    <message>
        <source>Panel hiding behaviour</source>
        <translation>Gedrag bij verbergen van het paneel</translation>
    </message>
    <message>
        <source>&amp;Hide</source>
        <translation>&amp;Verbergen</translation>
    </message>
    <message>
        <source>Slide to ri&amp;ght side of the screen</source>
        <translation>Naar de &amp;rechterkant van het scherm schuiven</translation>
    </message>
    <message>
        <source>Slide to l&amp;eft side of the screen</source>
        <translation>Naar de &amp;linkerkant van het scherm schuiven</translation>
    </message>
    <message>
        <source>Display &amp;quick access button</source>
        <translation>Knop voor &amp;snelle toegang weergeven</translation>
    </message>
    <message>
        <source>&amp;Fade panel when not in use</source>
        <translation>Paneel vervagen wanneer het niet in &amp;gebruik is</translation>
    </message>
    <message>
        <source>Show &amp;keypad when writing area is empty</source>
        <translation>&amp;Toetsenblok weergeven als het schrijfgebied leeg is</translation>
    </message>
    <message>
        <source>Startup parameter</source>
        <translation>Opstarten</translation>
    </message>
    <message>
        <source>Launch %1 on system &amp;startup</source>
        <translation>%1 starten bij het &amp;opstarten van het systeem</translation>
    </message>
    <message>
        <source>Inkora Scrivel</source>
        <translation>Inkora Scrivel</translation>
    </message>
</context>
<context>
    <name>PrefDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Help...</source>
        <translation>Help...</translation>
    </message>
    <message>
        <source>&amp;Dictionary</source>
        <translation>&amp;Woordenboek</translation>
    </message>
    <message>
        <source>&amp;Languages</source>
        <translation>&amp;Talen</translation>
    </message>
    <message>
        <source>&amp;Ink</source>
        <translation>&amp;Inkt</translation>
    </message>
    <message>
        <source>&amp;Panel Access</source>
        <translation>&amp;Paneeltoegang</translation>
    </message>
    <message>
        <source>&amp;Calculator</source>
        <translation>&amp;Rekenmachine</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Instellingen</translation>
    </message>
    <message>
        <source>Inkora Scrivel</source>
        <translation>Inkora Scrivel</translation>
    </message>
    <message>
        <source>Your personal dictionary could not be read, so it was left as it is.</source>
        <translation>Uw persoonlijke woordenboek kon niet worden gelezen en is daarom ongewijzigd gelaten.</translation>
    </message>
    <message>
        <source>Your personal dictionary could not be saved.</source>
        <translation>Uw persoonlijke woordenboek kon niet worden opgeslagen.</translation>
    </message>
</context>
<context>
    <name>ScrivelApp</name>
    <message>
        <source>%1 does not support your operating system environment.
Please check minimum requirements, and note that earlier versions of %1 may be suitable.</source>
        <translation>%1 ondersteunt de omgeving van uw besturingssysteem niet.
Controleer de minimale systeemvereisten; eerdere versies van %1 zijn mogelijk wel geschikt.</translation>
    </message>
    <message>
        <source>Problem loading language resource files.
Reinstall %1 or your language packs may solve this problem.</source>
        <translation>Probleem bij het laden van de taalbronbestanden.
Het opnieuw installeren van %1 of uw taalpakketten kan dit probleem oplossen.</translation>
    </message>
    <message>
        <source>Resource loading error:
%1</source>
        <translation>Fout bij het laden van bronnen:
%1</translation>
    </message>
    <message>
        <source>Caution: your settings cannot be saved in &quot;%2&quot;. What you change now will be lost when %1 ends.</source>
        <translation>Let op: uw instellingen kunnen niet worden opgeslagen in &quot;%2&quot;. Wat u nu wijzigt, gaat verloren wanneer %1 wordt afgesloten.</translation>
    </message>
    <message>
        <source>Caution: your settings file cannot be read; %1 starts with its default settings.</source>
        <translation>Let op: uw instellingenbestand kan niet worden gelezen; %1 start met de standaardinstellingen.</translation>
    </message>
    <message>
        <source>Caution: your settings file cannot be read. It has been kept as &quot;%2&quot;, and %1 starts with its default settings.</source>
        <translation>Let op: uw instellingenbestand kan niet worden gelezen. Het is bewaard als &quot;%2&quot; en %1 start met de standaardinstellingen.</translation>
    </message>
    <message>
        <source>%1 %2 %3</source>
        <translation>%1 %2 %3</translation>
    </message>
</context>
<context>
    <name>ScrivelKeyboard</name>
    <message>
        <source>Select standard layout</source>
        <translation>Standaardindeling selecteren</translation>
    </message>
    <message>
        <source>Select math layout</source>
        <translation>Wiskundige indeling selecteren</translation>
    </message>
</context>
<context>
    <name>SkinReader</name>
    <message>
        <source>The file is not an Scrivel Skin Config version %1 file.</source>
        <translation>Het bestand is geen Scrivel Skin Config-bestand van versie %1.</translation>
    </message>
    <message>
        <source>ScrivelSkin : The value &quot;%1&quot; of the attribute &quot;%2&quot; is out of range (%3 to %4)</source>
        <translation>ScrivelSkin : De waarde &quot;%1&quot; van het attribuut &quot;%2&quot; valt buiten het bereik (%3 tot %4)</translation>
    </message>
    <message>
        <source>ScrivelSkin : Invalid number of widget for a grid layout cell</source>
        <translation>ScrivelSkin : Ongeldig aantal widgets voor een cel van een rasterindeling</translation>
    </message>
</context>
<context>
    <name>TrainingDialog</name>
    <message>
        <source>Please wait during the training process</source>
        <translation>Een ogenblik geduld tijdens het trainingsproces</translation>
    </message>
    <message>
        <source>Training in progress...</source>
        <translation>Bezig met trainen...</translation>
    </message>
</context>
<context>
    <name>Writepad</name>
    <message>
        <source>Get more boxes</source>
        <translation>Meer vakken</translation>
    </message>
</context>
</TS>
