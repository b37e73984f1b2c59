<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nb_NO" sourcelanguage="en">
<context>
    <name>AboutBox</name>
    <message>
        <source>About</source>
        <translation>Om</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versjon %1</translation>
    </message>
    <message>
        <source>&lt;li&gt;Check for available updates at&lt;/li&gt;</source>
        <translation>&lt;li&gt;Se etter tilgjengelige oppdateringer på&lt;/li&gt;</translation>
    </message>
</context>
<context>
    <name>CalcSolver</name>
    <message>
        <source>Incomplete input</source>
        <translation>Ufullstendig uttrykk</translation>
    </message>
    <message>
        <source>Division by zero impossible</source>
        <translation>Divisjon med null er umulig</translation>
    </message>
    <message>
        <source>Invalid input</source>
        <translation>Ugyldig uttrykk</translation>
    </message>
    <message>
        <source>Failure to obtain a valid result</source>
        <translation>Kunne ikke beregne et gyldig resultat</translation>
    </message>
</context>
<context>
    <name>CalculatorTab</name>
    <message>
        <source>Do not calculate and send &amp;formula only as text</source>
        <translation>&amp;Ikke beregn, send bare formelen som tekst</translation>
    </message>
    <message>
        <source>Display options</source>
        <translation>Visningsalternativer</translation>
    </message>
    <message>
        <source>&amp;Number of decimal places:</source>
        <translation>&amp;Antall desimaler:</translation>
    </message>
    <message>
        <source>Send options</source>
        <translation>Sendealternativer</translation>
    </message>
    <message>
        <source>Result &amp;only</source>
        <translation>Bare &amp;resultatet</translation>
    </message>
    <message>
        <source>Calculation as spreadsheet &amp;formula</source>
        <translation>Beregning som regnearks&amp;formel</translation>
    </message>
    <message>
        <source>Calculation as &amp;HTML</source>
        <translation>Beregning som &amp;HTML</translation>
    </message>
    <message>
        <source>Calculation as &amp;text</source>
        <translation>Beregning som &amp;tekst</translation>
    </message>
    <message>
        <source>Show sample &amp;ink</source>
        <translation>Vis &amp;eksempelblekk</translation>
    </message>
</context>
<context>
    <name>CalculatorWritepad</name>
    <message>
        <source>Clear</source>
        <translation>Tøm</translation>
    </message>
</context>
<context>
    <name>Config</name>
    <message>
        <source>Cursive</source>
        <translation>Sammenhengende skrift</translation>
    </message>
    <message>
        <source>Isolated</source>
        <translation>Enkelttegn</translation>
    </message>
    <message>
        <source>Trainer</source>
        <translation>Trening</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Kalkulator</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Tastatur</translation>
    </message>
</context>
<context>
    <name>ConfigRepository</name>
    <message>
        <source>The file is not an Scrivel Config version %1 file.</source>
        <translation>Filen er ikke en Scrivel-konfigurasjonsfil i versjon %1.</translation>
    </message>
    <message>
        <source>Customized</source>
        <translation>Tilpasset</translation>
    </message>
</context>
<context>
    <name>Countries</name>
    <message>
        <source>Brazil</source>
        <translation>Brasil</translation>
    </message>
    <message>
        <source>China</source>
        <translation>Kina</translation>
    </message>
    <message>
        <source>Denmark</source>
        <translation>Danmark</translation>
    </message>
    <message>
        <source>Egypt</source>
        <translation>Egypt</translation>
    </message>
    <message>
        <source>Finland</source>
        <translation>Finland</translation>
    </message>
    <message>
        <source>France</source>
        <translation>Frankrike</translation>
    </message>
    <message>
        <source>Germany</source>
        <translation>Tyskland</translation>
    </message>
    <message>
        <source>Greece</source>
        <translation>Hellas</translation>
    </message>
    <message>
        <source>Hong Kong</source>
        <translation>Hongkong</translation>
    </message>
    <message>
        <source>Hungary</source>
        <translation>Ungarn</translation>
    </message>
    <message>
        <source>Israel</source>
        <translation>Israel</translation>
    </message>
    <message>
        <source>Italy</source>
        <translation>Italia</translation>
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
        <translation>Norge</translation>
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
        <translation>Russland</translation>
    </message>
    <message>
        <source>Saudi Arabia</source>
        <translation>Saudi-Arabia</translation>
    </message>
    <message>
        <source>South Korea</source>
        <translation>Sør-Korea</translation>
    </message>
    <message>
        <source>Spain</source>
        <translation>Spania</translation>
    </message>
    <message>
        <source>Sweden</source>
        <translation>Sverige</translation>
    </message>
    <message>
        <source>Taiwan</source>
        <translation>Taiwan</translation>
    </message>
    <message>
        <source>Turkey</source>
        <translation>Tyrkia</translation>
    </message>
    <message>
        <source>United Kingdom</source>
        <translation>Storbritannia</translation>
    </message>
    <message>
        <source>United States</source>
        <translation>USA</translation>
    </message>
</context>
<context>
    <name>CursiveDicoIconItem</name>
    <message>
        <source>Your personal dictionary &quot;%1&quot; cannot be read. It is left as it is.</source>
        <translation>Den personlige ordboken «%1» kan ikke leses. Den blir stående som den er.</translation>
    </message>
    <message>
        <source>Your personal dictionary &quot;%1&quot; could not be saved.</source>
        <translation>Kunne ikke lagre den personlige ordboken «%1».</translation>
    </message>
    <message>
        <source>Inkora Scrivel</source>
        <translation>Inkora Scrivel</translation>
    </message>
    <message>
        <source>Remove &quot;%1&quot; from dictionary</source>
        <translation>Fjern «%1» fra ordboken</translation>
    </message>
    <message>
        <source>Add &quot;%1&quot; to dictionary</source>
        <translation>Legg til «%1» i ordboken</translation>
    </message>
</context>
<context>
    <name>DicoTab</name>
    <message>
        <source>Enter or select a word:</source>
        <translation>Skriv inn eller velg et ord:</translation>
    </message>
    <message>
        <source>Add word</source>
        <translation>Legg til ord</translation>
    </message>
    <message>
        <source>Edit current word</source>
        <translation>Rediger valgt ord</translation>
    </message>
    <message>
        <source>Delete current word</source>
        <translation>Slett valgt ord</translation>
    </message>
    <message>
        <source>Apply modifications</source>
        <translation>Bruk endringene</translation>
    </message>
    <message>
        <source>Cancel modifications</source>
        <translation>Forkast endringene</translation>
    </message>
    <message>
        <source>Import or export word list:</source>
        <translation>Importer eller eksporter en ordliste:</translation>
    </message>
    <message>
        <source>I&amp;mport</source>
        <translation>&amp;Importer</translation>
    </message>
    <message>
        <source>Import dictionary file</source>
        <translation>Importer en ordbokfil</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>&amp;Eksporter</translation>
    </message>
    <message>
        <source>Export dictionary to file</source>
        <translation>Eksporter ordboken til en fil</translation>
    </message>
    <message>
        <source>Import dictionary</source>
        <translation>Importer ordbok</translation>
    </message>
    <message>
        <source>Dict files ( *.txt )</source>
        <translation>Ordbokfiler ( *.txt )</translation>
    </message>
    <message>
        <source>Inkora Scrivel</source>
        <translation>Inkora Scrivel</translation>
    </message>
    <message>
        <source>The file %1 cannot be read.</source>
        <translation>Filen %1 kan ikke leses.</translation>
    </message>
    <message>
        <source>The file %1 already exists. Do you want to replace it?</source>
        <translation>Filen %1 finnes allerede. Vil du erstatte den?</translation>
    </message>
    <message>
        <source>Your file cannot be imported as it includes specific characters.
Please save your file as UTF-8 in a text editor and import it again.</source>
        <translation>Filen kan ikke importeres fordi den inneholder tegn som ikke støttes.
Lagre filen som UTF-8 i et tekstredigeringsprogram, og importer den på nytt.</translation>
    </message>
    <message>
        <source>Export dictionary</source>
        <translation>Eksporter ordbok</translation>
    </message>
    <message>
        <source>The dictionary could not be exported to %1.</source>
        <translation>Kunne ikke eksportere ordboken til %1.</translation>
    </message>
</context>
<context>
    <name>FloatingMenu</name>
    <message>
        <source>Pen mode</source>
        <translation>Pennmodus</translation>
    </message>
    <message>
        <source>Pointer mode</source>
        <translation>Pekermodus</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Språk</translation>
    </message>
    <message>
        <source>Quit full screen mode</source>
        <translation>Avslutt fullskjermmodus</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Skjul</translation>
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
        <translation>Advarsel: Finner ikke biblioteket «scrivelwinhook.dll»</translation>
    </message>
    <message>
        <source>Caution: Unable to find function to set mouse hook</source>
        <translation>Advarsel: Finner ikke funksjonen som setter musekroken</translation>
    </message>
    <message>
        <source>Caution: Unable to set system mouse hook</source>
        <translation>Advarsel: Kan ikke sette systemets musekrok</translation>
    </message>
    <message>
        <source>Caution: Unable to find function to unset mouse hook</source>
        <translation>Advarsel: Finner ikke funksjonen som fjerner musekroken</translation>
    </message>
    <message>
        <source>Inkora Scrivel</source>
        <translation>Inkora Scrivel</translation>
    </message>
    <message>
        <source>Caution: Unable to find the library &quot;uxtheme.dll&quot;</source>
        <translation>Advarsel: Finner ikke biblioteket «uxtheme.dll»</translation>
    </message>
</context>
<context>
    <name>InkTab</name>
    <message>
        <source>Delay before clearing the ink</source>
        <translation>Forsinkelse før blekket tømmes</translation>
    </message>
    <message>
        <source>Send input &amp;automatically</source>
        <translation>Send teksten &amp;automatisk</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Sakte</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Raskt</translation>
    </message>
    <message>
        <source>Ink and color properties</source>
        <translation>Blekk og farger</translation>
    </message>
    <message>
        <source>Ink &amp;thickness:</source>
        <translation>Blekk&amp;tykkelse:</translation>
    </message>
    <message>
        <source>Ink color:</source>
        <translation>Blekkfarge:</translation>
    </message>
    <message>
        <source>Background color:</source>
        <translation>Bakgrunnsfarge:</translation>
    </message>
    <message>
        <source>Animations</source>
        <translation>Animasjoner</translation>
    </message>
    <message>
        <source>Show sample ink for &amp;gestures</source>
        <translation>&amp;Vis eksempelblekk for bevegelser</translation>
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
        <translation>Øverst i hver rute vises et tegn: skriv det tegnet i ruten.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Cancel training</source>
        <translation>Avbryt treningen</translation>
    </message>
    <message>
        <source>Suspend</source>
        <translation>Sett på pause</translation>
    </message>
    <message>
        <source>Suspend training</source>
        <translation>Sett treningen på pause</translation>
    </message>
    <message>
        <source>Next</source>
        <extracomment>Button that moves on to the next set of training characters</extracomment>
        <translation>Neste</translation>
    </message>
    <message>
        <source>Next training character set</source>
        <translation>Neste sett med treningstegn</translation>
    </message>
    <message>
        <source>(Session %1/%2)</source>
        <extracomment>%1 is the number of the session being written, %2 the number of sessions</extracomment>
        <translation>(Økt %1/%2)</translation>
    </message>
    <message>
        <source>Launch training...</source>
        <translation>Start treningen...</translation>
    </message>
    <message>
        <source>Launch the training process</source>
        <translation>Start treningsprosessen</translation>
    </message>
    <message>
        <source>You have written all the text! The training process will now start. Once it is done, %1 will find it easier to read your writing.</source>
        <extracomment>%1 is the product name</extracomment>
        <translation>Du har skrevet hele teksten! Treningsprosessen starter nå. Når den er ferdig, blir det lettere for %1 å lese håndskriften din.</translation>
    </message>
    <message>
        <source>The training is not complete due to an error.</source>
        <translation>Treningen ble ikke fullført på grunn av en feil.</translation>
    </message>
    <message>
        <source>Your training session was a success! To use your special profile, go to the language selection and choose the language named &quot;Customized&quot;</source>
        <translation>Treningsøkten var vellykket! Hvis du vil bruke din egen profil, går du til språkvalget og velger språket som heter «Tilpasset»</translation>
    </message>
    <message>
        <source>Your current training session will be suspended.
Restart the training to go on with it.</source>
        <translation>Den pågående treningsøkten settes på pause.
Start treningen på nytt for å fortsette.</translation>
    </message>
    <message>
        <source>Your training session could not be saved. Your writing is kept: suspend again or go on with the training.</source>
        <translation>Kunne ikke lagre treningsøkten. Det du har skrevet, er tatt vare på: sett på pause igjen, eller fortsett treningen.</translation>
    </message>
    <message>
        <source>Edit your training file</source>
        <translation>Rediger treningsfilen</translation>
    </message>
    <message>
        <source>Please edit your training characters for %1:</source>
        <extracomment>%1 is the name of the language being trained</extracomment>
        <translation>Rediger treningstegnene for %1:</translation>
    </message>
</context>
<context>
    <name>IsoWritepad</name>
    <message>
        <source>Big/Small Size Box</source>
        <translation>Store/små ruter</translation>
    </message>
</context>
<context>
    <name>LanguageTab</name>
    <message>
        <source>Choose your &amp;working languages</source>
        <translation>&amp;Velg skrivespråkene dine</translation>
    </message>
    <message>
        <source>Customized</source>
        <translation>Tilpasset</translation>
    </message>
    <message>
        <source>Improve your handwriting recognition</source>
        <translation>Forbedre gjenkjenningen av håndskriften din</translation>
    </message>
    <message>
        <source>To start a training, please select a language above.</source>
        <translation>Velg et språk ovenfor for å starte en trening.</translation>
    </message>
    <message>
        <source>&amp;Start training</source>
        <translation>Start &amp;trening</translation>
    </message>
    <message>
        <source>Inkora Scrivel</source>
        <translation>Inkora Scrivel</translation>
    </message>
    <message>
        <source>At least one working language must be selected.
Please check one language in the list.</source>
        <translation>Minst ett skrivespråk må være valgt.
Merk av for ett språk i listen.</translation>
    </message>
</context>
<context>
    <name>Languages</name>
    <message>
        <source>Arabic</source>
        <translation>Arabisk</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>Kinesisk</translation>
    </message>
    <message>
        <source>Danish</source>
        <translation>Dansk</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>Nederlandsk</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Engelsk</translation>
    </message>
    <message>
        <source>Finnish</source>
        <translation>Finsk</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Fransk</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Tysk</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>Gresk</translation>
    </message>
    <message>
        <source>Hebrew</source>
        <translation>Hebraisk</translation>
    </message>
    <message>
        <source>Hungarian</source>
        <translation>Ungarsk</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italiensk</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Japansk</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Koreansk</translation>
    </message>
    <message>
        <source>Norwegian Bokmal</source>
        <translation>Norsk bokmål</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>Polsk</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Portugisisk</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Russisk</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Spansk</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>Svensk</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>Tyrkisk</translation>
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
        <translation>Skriveblokk</translation>
    </message>
    <message>
        <source>Character Pad</source>
        <translation>Tegnblokk</translation>
    </message>
    <message>
        <source>Virtual Keyboard</source>
        <translation>Skjermtastatur</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Kalkulator</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Innstillinger</translation>
    </message>
    <message>
        <source>Languages...</source>
        <translation>Språk...</translation>
    </message>
    <message>
        <source>Dictionary...</source>
        <translation>Ordbok...</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Sett inn</translation>
    </message>
    <message>
        <source>Insert your input in the target application</source>
        <translation>Sett inn teksten i målprogrammet</translation>
    </message>
    <message>
        <source>Edition wizard</source>
        <translation>Redigeringsassistent</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Tøm</translation>
    </message>
    <message>
        <source>Keypad</source>
        <translation>Minitastatur</translation>
    </message>
    <message>
        <source>Keypad On/Off</source>
        <translation>Minitastatur av/på</translation>
    </message>
    <message>
        <source>Start training</source>
        <translation>Start trening</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Vis</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Skjul</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Avslutt</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hjelp</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Om...</translation>
    </message>
    <message>
        <source>Check for updates...</source>
        <translation>Se etter oppdateringer...</translation>
    </message>
    <message>
        <source>Writing Language</source>
        <translation>Skrivespråk</translation>
    </message>
    <message>
        <source>Enter full screen mode</source>
        <translation>Gå til fullskjermmodus</translation>
    </message>
    <message>
        <source>If you stop the training session now, you will lose everything you have written for it. Do you really want to quit and lose all your training text?</source>
        <translation>Hvis du stopper treningsøkten nå, mister du alt du har skrevet for den. Vil du virkelig avslutte og miste all treningsteksten?</translation>
    </message>
    <message>
        <source>You have already done a training session on this language. Please go back and choose a different language option (choose one that is not marked &quot;Customized&quot;).</source>
        <translation>Du har allerede trent dette språket. Gå tilbake og velg et annet språkalternativ (et som ikke er merket «Tilpasset»).</translation>
    </message>
    <message>
        <source>You have already done a training session for %1. If you continue, your last training session will be deleted and replaced with this new one. Are you sure you want to do another training session on this language?</source>
        <translation>Du har allerede trent %1. Hvis du fortsetter, blir den forrige treningsøkten slettet og erstattet med den nye. Er du sikker på at du vil trene dette språket på nytt?</translation>
    </message>
    <message>
        <source>Do you want to start training for the %1 language?</source>
        <translation>Vil du starte trening av språket %1?</translation>
    </message>
    <message>
        <source>Abort training</source>
        <translation>Avbryt treningen</translation>
    </message>
    <message>
        <source>If you quit %1 now, you will lose all the writings you made for the training of the recognition engine. Do you really want to quit, and then loose your writings?</source>
        <translation>Hvis du avslutter %1 nå, mister du alt du har skrevet for treningen av gjenkjenningsmotoren. Vil du virkelig avslutte og miste det du har skrevet?</translation>
    </message>
    <message>
        <source>Your text was not sent: no window takes the keys. It stays on the panel. Click in the window you are writing for, then send it again.</source>
        <translation>Teksten ble ikke sendt: ingen vinduer tar imot tastene. Den blir stående på panelet. Klikk i vinduet du skriver til, og send den på nytt.</translation>
    </message>
    <message>
        <source>The help page could not be opened. It is the file %1.</source>
        <translation>Hjelpesiden kunne ikke åpnes. Den er filen %1.</translation>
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
        <translation>Mellomr.</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Del</translation>
    </message>
    <message>
        <source>BkSp</source>
        <translation>Tilbake</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopier</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Lim inn</translation>
    </message>
</context>
<context>
    <name>PanelAccessTab</name>
    <message>
        <source>Panel hiding behaviour</source>
        <translation>Når panelet skjules</translation>
    </message>
    <message>
        <source>&amp;Hide</source>
        <translation>Skj&amp;ul</translation>
    </message>
    <message>
        <source>Slide to ri&amp;ght side of the screen</source>
        <translation>Skyv inn ved skjermens hø&amp;yre kant</translation>
    </message>
    <message>
        <source>Slide to l&amp;eft side of the screen</source>
        <translation>Skyv inn ved skjermens v&amp;enstre kant</translation>
    </message>
    <message>
        <source>Display &amp;quick access button</source>
        <translation>Vis knapp for &amp;hurtigtilgang</translation>
    </message>
    <message>
        <source>&amp;Fade panel when not in use</source>
        <translation>&amp;Ton ned panelet når det ikke er i bruk</translation>
    </message>
    <message>
        <source>Show &amp;keypad when writing area is empty</source>
        <translation>Vis &amp;minitastaturet når skriveområdet er tomt</translation>
    </message>
    <message>
        <source>Startup parameter</source>
        <translation>Oppstart</translation>
    </message>
    <message>
        <source>Launch %1 on system &amp;startup</source>
        <translation>Start %1 når systemet st&amp;arter</translation>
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
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Help...</source>
        <translation>Hjelp...</translation>
    </message>
    <message>
        <source>&amp;Dictionary</source>
        <translation>&amp;Ordbok</translation>
    </message>
    <message>
        <source>&amp;Languages</source>
        <translation>&amp;Språk</translation>
    </message>
    <message>
        <source>&amp;Ink</source>
        <translation>&amp;Blekk</translation>
    </message>
    <message>
        <source>&amp;Panel Access</source>
        <translation>Tilgang til &amp;panelet</translation>
    </message>
    <message>
        <source>&amp;Calculator</source>
        <translation>&amp;Kalkulator</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Innstillinger</translation>
    </message>
    <message>
        <source>Inkora Scrivel</source>
        <translation>Inkora Scrivel</translation>
    </message>
    <message>
        <source>Your personal dictionary could not be read, so it was left as it is.</source>
        <translation>Kunne ikke lese den personlige ordboken, så den ble stående som den var.</translation>
    </message>
    <message>
        <source>Your personal dictionary could not be saved.</source>
        <translation>Kunne ikke lagre den personlige ordboken.</translation>
    </message>
</context>
<context>
    <name>ScrivelApp</name>
    <message>
        <source>%1 does not support your operating system environment.
Please check minimum requirements, and note that earlier versions of %1 may be suitable.</source>
        <translation>%1 støtter ikke operativsystemmiljøet ditt.
Sjekk minstekravene. Tidligere versjoner av %1 kan være egnet.</translation>
    </message>
    <message>
        <source>Problem loading language resource files.
Reinstall %1 or your language packs may solve this problem.</source>
        <translation>Det oppstod et problem under innlasting av språkressursfilene.
Det kan hjelpe å installere %1 eller språkpakkene på nytt.</translation>
    </message>
    <message>
        <source>Resource loading error:
%1</source>
        <translation>Feil ved innlasting av ressurser:
%1</translation>
    </message>
    <message>
        <source>Caution: your settings cannot be saved in &quot;%2&quot;. What you change now will be lost when %1 ends.</source>
        <translation>Advarsel: Innstillingene kan ikke lagres i «%2». Det du endrer nå, går tapt når %1 avsluttes.</translation>
    </message>
    <message>
        <source>Caution: your settings file cannot be read; %1 starts with its default settings.</source>
        <translation>Advarsel: Innstillingsfilen kan ikke leses. %1 starter med standardinnstillingene.</translation>
    </message>
    <message>
        <source>Caution: your settings file cannot be read. It has been kept as &quot;%2&quot;, and %1 starts with its default settings.</source>
        <translation>Advarsel: Innstillingsfilen kan ikke leses. Den er tatt vare på som «%2», og %1 starter med standardinnstillingene.</translation>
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
        <translation>Velg standardoppsett</translation>
    </message>
    <message>
        <source>Select math layout</source>
        <translation>Velg matematikkoppsett</translation>
    </message>
</context>
<context>
    <name>SkinReader</name>
    <message>
        <source>The file is not an Scrivel Skin Config version %1 file.</source>
        <translation>Filen er ikke en Scrivel-temakonfigurasjonsfil i versjon %1.</translation>
    </message>
    <message>
        <source>ScrivelSkin : The value &quot;%1&quot; of the attribute &quot;%2&quot; is out of range (%3 to %4)</source>
        <translation>ScrivelSkin : Verdien «%1» for attributtet «%2» er utenfor området (%3 til %4)</translation>
    </message>
    <message>
        <source>ScrivelSkin : Invalid number of widget for a grid layout cell</source>
        <translation>ScrivelSkin : Ugyldig antall skjermelementer i en rutenettcelle</translation>
    </message>
</context>
<context>
    <name>TrainingDialog</name>
    <message>
        <source>Please wait during the training process</source>
        <translation>Vent mens treningen pågår</translation>
    </message>
    <message>
        <source>Training in progress...</source>
        <translation>Trening pågår...</translation>
    </message>
</context>
<context>
    <name>Writepad</name>
    <message>
        <source>Get more boxes</source>
        <translation>Flere ruter</translation>
    </message>
</context>
</TS>
