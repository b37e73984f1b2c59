<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="da_DK" sourcelanguage="en">
<context>
    <name>AboutBox</name>
    <message>
        <source>About</source>
        <translation>Om</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>&lt;li&gt;Check for available updates at&lt;/li&gt;</source>
        <translation>&lt;li&gt;Søg efter tilgængelige opdateringer på&lt;/li&gt;</translation>
    </message>
</context>
<context>
    <name>CalcSolver</name>
    <message>
        <source>Incomplete input</source>
        <translation>Ufuldstændigt udtryk</translation>
    </message>
    <message>
        <source>Division by zero impossible</source>
        <translation>Division med nul er umulig</translation>
    </message>
    <message>
        <source>Invalid input</source>
        <translation>Ugyldigt udtryk</translation>
    </message>
    <message>
        <source>Failure to obtain a valid result</source>
        <translation>Der kunne ikke beregnes et gyldigt resultat</translation>
    </message>
</context>
<context>
    <name>CalculatorTab</name>
    <message>
        <source>Do not calculate and send &amp;formula only as text</source>
        <translation>Beregn &amp;ikke, send kun formlen som tekst</translation>
    </message>
    <message>
        <source>Display options</source>
        <translation>Visningsindstillinger</translation>
    </message>
    <message>
        <source>&amp;Number of decimal places:</source>
        <translation>&amp;Antal decimaler:</translation>
    </message>
    <message>
        <source>Send options</source>
        <translation>Afsendelsesindstillinger</translation>
    </message>
    <message>
        <source>Result &amp;only</source>
        <translation>Kun &amp;resultatet</translation>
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
        <translation>Vis &amp;eksempelblæk</translation>
    </message>
</context>
<context>
    <name>CalculatorWritepad</name>
    <message>
        <source>Clear</source>
        <translation>Ryd</translation>
    </message>
</context>
<context>
    <name>Config</name>
    <message>
        <source>Cursive</source>
        <translation>Sammenhængende skrift</translation>
    </message>
    <message>
        <source>Isolated</source>
        <translation>Enkelte tegn</translation>
    </message>
    <message>
        <source>Trainer</source>
        <translation>Træning</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Lommeregner</translation>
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
        <translation>Filen er ikke en Scrivel-konfigurationsfil i version %1.</translation>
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
        <translation>Brasilien</translation>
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
        <translation>Egypten</translation>
    </message>
    <message>
        <source>Finland</source>
        <translation>Finland</translation>
    </message>
    <message>
        <source>France</source>
        <translation>Frankrig</translation>
    </message>
    <message>
        <source>Germany</source>
        <translation>Tyskland</translation>
    </message>
    <message>
        <source>Greece</source>
        <translation>Grækenland</translation>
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
        <translation>Italien</translation>
    </message>
    <message>
        <source>Japan</source>
        <translation>Japan</translation>
    </message>
    <message>
        <source>Netherlands</source>
        <translation>Nederlandene</translation>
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
        <translation>Rusland</translation>
    </message>
    <message>
        <source>Saudi Arabia</source>
        <translation>Saudi-Arabien</translation>
    </message>
    <message>
        <source>South Korea</source>
        <translation>Sydkorea</translation>
    </message>
    <message>
        <source>Spain</source>
        <translation>Spanien</translation>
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
        <translation>Tyrkiet</translation>
    </message>
    <message>
        <source>United Kingdom</source>
        <translation>Storbritannien</translation>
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
        <translation>Din personlige ordbog &quot;%1&quot; kan ikke læses. Den forbliver uændret.</translation>
    </message>
    <message>
        <source>Your personal dictionary &quot;%1&quot; could not be saved.</source>
        <translation>Din personlige ordbog &quot;%1&quot; kunne ikke gemmes.</translation>
    </message>
    <message>
        <source>Inkora Scrivel</source>
        <translation>Inkora Scrivel</translation>
    </message>
    <message>
        <source>Remove &quot;%1&quot; from dictionary</source>
        <translation>Fjern &quot;%1&quot; fra ordbogen</translation>
    </message>
    <message>
        <source>Add &quot;%1&quot; to dictionary</source>
        <translation>Føj &quot;%1&quot; til ordbogen</translation>
    </message>
</context>
<context>
    <name>DicoTab</name>
    <message>
        <source>Enter or select a word:</source>
        <translation>Skriv eller vælg et ord:</translation>
    </message>
    <message>
        <source>Add word</source>
        <translation>Tilføj ord</translation>
    </message>
    <message>
        <source>Edit current word</source>
        <translation>Rediger det valgte ord</translation>
    </message>
    <message>
        <source>Delete current word</source>
        <translation>Slet det valgte ord</translation>
    </message>
    <message>
        <source>Apply modifications</source>
        <translation>Anvend ændringerne</translation>
    </message>
    <message>
        <source>Cancel modifications</source>
        <translation>Annuller ændringerne</translation>
    </message>
    <message>
        <source>Import or export word list:</source>
        <translation>Importér eller eksportér en ordliste:</translation>
    </message>
    <message>
        <source>I&amp;mport</source>
        <translation>&amp;Importér</translation>
    </message>
    <message>
        <source>Import dictionary file</source>
        <translation>Importér en ordbogsfil</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>&amp;Eksportér</translation>
    </message>
    <message>
        <source>Export dictionary to file</source>
        <translation>Eksportér ordbogen til en fil</translation>
    </message>
    <message>
        <source>Import dictionary</source>
        <translation>Importér ordbog</translation>
    </message>
    <message>
        <source>Dict files ( *.txt )</source>
        <translation>Ordbogsfiler ( *.txt )</translation>
    </message>
    <message>
        <source>Inkora Scrivel</source>
        <translation>Inkora Scrivel</translation>
    </message>
    <message>
        <source>The file %1 cannot be read.</source>
        <translation>Filen %1 kan ikke læses.</translation>
    </message>
    <message>
        <source>The file %1 already exists. Do you want to replace it?</source>
        <translation>Filen %1 findes allerede. Vil du erstatte den?</translation>
    </message>
    <message>
        <source>Your file cannot be imported as it includes specific characters.
Please save your file as UTF-8 in a text editor and import it again.</source>
        <translation>Filen kan ikke importeres, fordi den indeholder tegn, der ikke understøttes.
Gem filen som UTF-8 i et tekstredigeringsprogram, og importér den igen.</translation>
    </message>
    <message>
        <source>Export dictionary</source>
        <translation>Eksportér ordbog</translation>
    </message>
    <message>
        <source>The dictionary could not be exported to %1.</source>
        <translation>Ordbogen kunne ikke eksporteres til %1.</translation>
    </message>
</context>
<context>
    <name>FloatingMenu</name>
    <message>
        <source>Pen mode</source>
        <translation>Pentilstand</translation>
    </message>
    <message>
        <source>Pointer mode</source>
        <translation>Markørtilstand</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprog</translation>
    </message>
    <message>
        <source>Quit full screen mode</source>
        <translation>Afslut fuldskærmstilstand</translation>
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
        <translation>Advarsel: Biblioteket &quot;scrivelwinhook.dll&quot; blev ikke fundet</translation>
    </message>
    <message>
        <source>Caution: Unable to find function to set mouse hook</source>
        <translation>Advarsel: Funktionen til at sætte musens hook blev ikke fundet</translation>
    </message>
    <message>
        <source>Caution: Unable to set system mouse hook</source>
        <translation>Advarsel: Systemets mus-hook kunne ikke sættes</translation>
    </message>
    <message>
        <source>Caution: Unable to find function to unset mouse hook</source>
        <translation>Advarsel: Funktionen til at fjerne musens hook blev ikke fundet</translation>
    </message>
    <message>
        <source>Inkora Scrivel</source>
        <translation>Inkora Scrivel</translation>
    </message>
    <message>
        <source>Caution: Unable to find the library &quot;uxtheme.dll&quot;</source>
        <translation>Advarsel: Biblioteket &quot;uxtheme.dll&quot; blev ikke fundet</translation>
    </message>
</context>
<context>
    <name>InkTab</name>
    <message>
        <source>Delay before clearing the ink</source>
        <translation>Forsinkelse, før blækket ryddes</translation>
    </message>
    <message>
        <source>Send input &amp;automatically</source>
        <translation>Send teksten &amp;automatisk</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Langsom</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Hurtig</translation>
    </message>
    <message>
        <source>Ink and color properties</source>
        <translation>Blæk og farver</translation>
    </message>
    <message>
        <source>Ink &amp;thickness:</source>
        <translation>Blækkets &amp;tykkelse:</translation>
    </message>
    <message>
        <source>Ink color:</source>
        <translation>Blækfarve:</translation>
    </message>
    <message>
        <source>Background color:</source>
        <translation>Baggrundsfarve:</translation>
    </message>
    <message>
        <source>Animations</source>
        <translation>Animationer</translation>
    </message>
    <message>
        <source>Show sample ink for &amp;gestures</source>
        <translation>&amp;Vis eksempelblæk for bevægelser</translation>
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
        <translation>Øverst i hvert felt vises et tegn: skriv det tegn i feltet.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
    <message>
        <source>Cancel training</source>
        <translation>Annuller træningen</translation>
    </message>
    <message>
        <source>Suspend</source>
        <translation>Sæt på pause</translation>
    </message>
    <message>
        <source>Suspend training</source>
        <translation>Sæt træningen på pause</translation>
    </message>
    <message>
        <source>Next</source>
        <extracomment>Button that moves on to the next set of training characters</extracomment>
        <translation>Næste</translation>
    </message>
    <message>
        <source>Next training character set</source>
        <translation>Næste sæt træningstegn</translation>
    </message>
    <message>
        <source>(Session %1/%2)</source>
        <extracomment>%1 is the number of the session being written, %2 the number of sessions</extracomment>
        <translation>(Session %1/%2)</translation>
    </message>
    <message>
        <source>Launch training...</source>
        <translation>Start træningen...</translation>
    </message>
    <message>
        <source>Launch the training process</source>
        <translation>Start træningsprocessen</translation>
    </message>
    <message>
        <source>You have written all the text! The training process will now start. Once it is done, %1 will find it easier to read your writing.</source>
        <extracomment>%1 is the product name</extracomment>
        <translation>Du har skrevet hele teksten! Træningsprocessen starter nu. Når den er færdig, har %1 lettere ved at læse din håndskrift.</translation>
    </message>
    <message>
        <source>The training is not complete due to an error.</source>
        <translation>Træningen blev ikke fuldført på grund af en fejl.</translation>
    </message>
    <message>
        <source>Your training session was a success! To use your special profile, go to the language selection and choose the language named &quot;Customized&quot;</source>
        <translation>Træningen lykkedes! Hvis du vil bruge din egen profil, skal du gå til sprogvalget og vælge det sprog, der hedder &quot;Tilpasset&quot;</translation>
    </message>
    <message>
        <source>Your current training session will be suspended.
Restart the training to go on with it.</source>
        <translation>Den aktuelle træning sættes på pause.
Start træningen igen for at fortsætte.</translation>
    </message>
    <message>
        <source>Your training session could not be saved. Your writing is kept: suspend again or go on with the training.</source>
        <translation>Træningen kunne ikke gemmes. Det, du har skrevet, er bevaret: sæt på pause igen, eller fortsæt træningen.</translation>
    </message>
    <message>
        <source>Edit your training file</source>
        <translation>Rediger træningsfilen</translation>
    </message>
    <message>
        <source>Please edit your training characters for %1:</source>
        <extracomment>%1 is the name of the language being trained</extracomment>
        <translation>Rediger træningstegnene for %1:</translation>
    </message>
</context>
<context>
    <name>IsoWritepad</name>
    <message>
        <source>Big/Small Size Box</source>
        <translation>Store/små felter</translation>
    </message>
</context>
<context>
    <name>LanguageTab</name>
    <message>
        <source>Choose your &amp;working languages</source>
        <translation>&amp;Vælg dine skrivesprog</translation>
    </message>
    <message>
        <source>Customized</source>
        <translation>Tilpasset</translation>
    </message>
    <message>
        <source>Improve your handwriting recognition</source>
        <translation>Forbedr genkendelsen af din håndskrift</translation>
    </message>
    <message>
        <source>To start a training, please select a language above.</source>
        <translation>Vælg et sprog ovenfor for at starte en træning.</translation>
    </message>
    <message>
        <source>&amp;Start training</source>
        <translation>Start &amp;træning</translation>
    </message>
    <message>
        <source>Inkora Scrivel</source>
        <translation>Inkora Scrivel</translation>
    </message>
    <message>
        <source>At least one working language must be selected.
Please check one language in the list.</source>
        <translation>Der skal være valgt mindst ét skrivesprog.
Markér et sprog på listen.</translation>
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
        <translation>Græsk</translation>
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
        <translation>Skriveblok</translation>
    </message>
    <message>
        <source>Character Pad</source>
        <translation>Tegnblok</translation>
    </message>
    <message>
        <source>Virtual Keyboard</source>
        <translation>Skærmtastatur</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Lommeregner</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Indstillinger</translation>
    </message>
    <message>
        <source>Languages...</source>
        <translation>Sprog...</translation>
    </message>
    <message>
        <source>Dictionary...</source>
        <translation>Ordbog...</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Indsæt</translation>
    </message>
    <message>
        <source>Insert your input in the target application</source>
        <translation>Indsæt teksten i målprogrammet</translation>
    </message>
    <message>
        <source>Edition wizard</source>
        <translation>Redigeringsassistent</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Ryd</translation>
    </message>
    <message>
        <source>Keypad</source>
        <translation>Minitastatur</translation>
    </message>
    <message>
        <source>Keypad On/Off</source>
        <translation>Minitastatur til/fra</translation>
    </message>
    <message>
        <source>Start training</source>
        <translation>Start træning</translation>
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
        <translation>Afslut</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hjælp</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Om...</translation>
    </message>
    <message>
        <source>Check for updates...</source>
        <translation>Søg efter opdateringer...</translation>
    </message>
    <message>
        <source>Writing Language</source>
        <translation>Skrivesprog</translation>
    </message>
    <message>
        <source>Enter full screen mode</source>
        <translation>Skift til fuldskærmstilstand</translation>
    </message>
    <message>
        <source>If you stop the training session now, you will lose everything you have written for it. Do you really want to quit and lose all your training text?</source>
        <translation>Hvis du stopper træningen nu, mister du alt, hvad du har skrevet til den. Vil du virkelig afslutte og miste al din træningstekst?</translation>
    </message>
    <message>
        <source>You have already done a training session on this language. Please go back and choose a different language option (choose one that is not marked &quot;Customized&quot;).</source>
        <translation>Du har allerede trænet dette sprog. Gå tilbage, og vælg en anden sprogindstilling (en, der ikke er markeret &quot;Tilpasset&quot;).</translation>
    </message>
    <message>
        <source>You have already done a training session for %1. If you continue, your last training session will be deleted and replaced with this new one. Are you sure you want to do another training session on this language?</source>
        <translation>Du har allerede trænet %1. Hvis du fortsætter, slettes din seneste træning og erstattes af den nye. Er du sikker på, at du vil træne dette sprog igen?</translation>
    </message>
    <message>
        <source>Do you want to start training for the %1 language?</source>
        <translation>Vil du starte træning af sproget %1?</translation>
    </message>
    <message>
        <source>Abort training</source>
        <translation>Afbryd træningen</translation>
    </message>
    <message>
        <source>If you quit %1 now, you will lose all the writings you made for the training of the recognition engine. Do you really want to quit, and then loose your writings?</source>
        <translation>Hvis du afslutter %1 nu, mister du alt, hvad du har skrevet til træningen af genkendelsesprogrammet. Vil du virkelig afslutte og miste det, du har skrevet?</translation>
    </message>
    <message>
        <source>Your text was not sent: no window takes the keys. It stays on the panel. Click in the window you are writing for, then send it again.</source>
        <translation>Din tekst blev ikke sendt: intet vindue tager imod tasterne. Den bliver på panelet. Klik i det vindue, du skriver til, og send den igen.</translation>
    </message>
    <message>
        <source>The help page could not be opened. It is the file %1.</source>
        <translation>Hjælpesiden kunne ikke åbnes. Den er filen %1.</translation>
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
        <translation>Mellemr.</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Del</translation>
    </message>
    <message>
        <source>BkSp</source>
        <translation>Tilbage</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiér</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Sæt ind</translation>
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
        <translation>S&amp;kjul</translation>
    </message>
    <message>
        <source>Slide to ri&amp;ght side of the screen</source>
        <translation>Glid ind ved skærmens &amp;højre kant</translation>
    </message>
    <message>
        <source>Slide to l&amp;eft side of the screen</source>
        <translation>Glid ind ved skærmens v&amp;enstre kant</translation>
    </message>
    <message>
        <source>Display &amp;quick access button</source>
        <translation>Vis knap til hurtig a&amp;dgang</translation>
    </message>
    <message>
        <source>&amp;Fade panel when not in use</source>
        <translation>&amp;Ton panelet ned, når det ikke bruges</translation>
    </message>
    <message>
        <source>Show &amp;keypad when writing area is empty</source>
        <translation>Vis &amp;minitastaturet, når skriveområdet er tomt</translation>
    </message>
    <message>
        <source>Startup parameter</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Launch %1 on system &amp;startup</source>
        <translation>Start %1, når systemet st&amp;arter</translation>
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
        <translation>Annuller</translation>
    </message>
    <message>
        <source>Help...</source>
        <translation>Hjælp...</translation>
    </message>
    <message>
        <source>&amp;Dictionary</source>
        <translation>&amp;Ordbog</translation>
    </message>
    <message>
        <source>&amp;Languages</source>
        <translation>&amp;Sprog</translation>
    </message>
    <message>
        <source>&amp;Ink</source>
        <translation>&amp;Blæk</translation>
    </message>
    <message>
        <source>&amp;Panel Access</source>
        <translation>Adgang til &amp;panelet</translation>
    </message>
    <message>
        <source>&amp;Calculator</source>
        <translation>&amp;Lommeregner</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Indstillinger</translation>
    </message>
    <message>
        <source>Inkora Scrivel</source>
        <translation>Inkora Scrivel</translation>
    </message>
    <message>
        <source>Your personal dictionary could not be read, so it was left as it is.</source>
        <translation>Din personlige ordbog kunne ikke læses og er derfor bevaret uændret.</translation>
    </message>
    <message>
        <source>Your personal dictionary could not be saved.</source>
        <translation>Din personlige ordbog kunne ikke gemmes.</translation>
    </message>
</context>
<context>
    <name>ScrivelApp</name>
    <message>
        <source>%1 does not support your operating system environment.
Please check minimum requirements, and note that earlier versions of %1 may be suitable.</source>
        <translation>%1 understøtter ikke dit styresystem.
Kontrollér minimumskravene. Tidligere versioner af %1 kan muligvis bruges.</translation>
    </message>
    <message>
        <source>Problem loading language resource files.
Reinstall %1 or your language packs may solve this problem.</source>
        <translation>Der opstod et problem under indlæsning af sprogressourcefilerne.
Det kan hjælpe at geninstallere %1 eller dine sprogpakker.</translation>
    </message>
    <message>
        <source>Resource loading error:
%1</source>
        <translation>Fejl ved indlæsning af ressourcer:
%1</translation>
    </message>
    <message>
        <source>Caution: your settings cannot be saved in &quot;%2&quot;. What you change now will be lost when %1 ends.</source>
        <translation>Advarsel: Dine indstillinger kan ikke gemmes i &quot;%2&quot;. Det, du ændrer nu, går tabt, når %1 afsluttes.</translation>
    </message>
    <message>
        <source>Caution: your settings file cannot be read; %1 starts with its default settings.</source>
        <translation>Advarsel: Din indstillingsfil kan ikke læses. %1 starter med standardindstillingerne.</translation>
    </message>
    <message>
        <source>Caution: your settings file cannot be read. It has been kept as &quot;%2&quot;, and %1 starts with its default settings.</source>
        <translation>Advarsel: Din indstillingsfil kan ikke læses. Den er gemt som &quot;%2&quot;, og %1 starter med standardindstillingerne.</translation>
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
        <translation>Vælg standardlayout</translation>
    </message>
    <message>
        <source>Select math layout</source>
        <translation>Vælg matematiklayout</translation>
    </message>
</context>
<context>
    <name>SkinReader</name>
    <message>
        <source>The file is not an Scrivel Skin Config version %1 file.</source>
        <translation>Filen er ikke en Scrivel-temakonfigurationsfil i version %1.</translation>
    </message>
    <message>
        <source>ScrivelSkin : The value &quot;%1&quot; of the attribute &quot;%2&quot; is out of range (%3 to %4)</source>
        <translation>ScrivelSkin : Værdien &quot;%1&quot; af attributten &quot;%2&quot; er uden for intervallet (%3 til %4)</translation>
    </message>
    <message>
        <source>ScrivelSkin : Invalid number of widget for a grid layout cell</source>
        <translation>ScrivelSkin : Ugyldigt antal widgets i en gittercelle</translation>
    </message>
</context>
<context>
    <name>TrainingDialog</name>
    <message>
        <source>Please wait during the training process</source>
        <translation>Vent, mens træningen står på</translation>
    </message>
    <message>
        <source>Training in progress...</source>
        <translation>Træning i gang...</translation>
    </message>
</context>
<context>
    <name>Writepad</name>
    <message>
        <source>Get more boxes</source>
        <translation>Flere felter</translation>
    </message>
</context>
</TS>
