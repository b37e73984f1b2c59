<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv_SE" sourcelanguage="en">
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
        <translation>&lt;li&gt;Sök efter tillgängliga uppdateringar på&lt;/li&gt;</translation>
    </message>
</context>
<context>
    <name>CalcSolver</name>
    <message>
        <source>Incomplete input</source>
        <translation>Ofullständigt uttryck</translation>
    </message>
    <message>
        <source>Division by zero impossible</source>
        <translation>Division med noll är omöjlig</translation>
    </message>
    <message>
        <source>Invalid input</source>
        <translation>Ogiltigt uttryck</translation>
    </message>
    <message>
        <source>Failure to obtain a valid result</source>
        <translation>Det gick inte att få ett giltigt resultat</translation>
    </message>
</context>
<context>
    <name>CalculatorTab</name>
    <message>
        <source>Do not calculate and send &amp;formula only as text</source>
        <translation>Beräkna inte, skicka bara formeln som te&amp;xt</translation>
    </message>
    <message>
        <source>Display options</source>
        <translation>Visningsalternativ</translation>
    </message>
    <message>
        <source>&amp;Number of decimal places:</source>
        <translation>&amp;Antal decimaler:</translation>
    </message>
    <message>
        <source>Send options</source>
        <translation>Sändningsalternativ</translation>
    </message>
    <message>
        <source>Result &amp;only</source>
        <translation>Endast &amp;resultatet</translation>
    </message>
    <message>
        <source>Calculation as spreadsheet &amp;formula</source>
        <translation>Beräkning som kalkylblads&amp;formel</translation>
    </message>
    <message>
        <source>Calculation as &amp;HTML</source>
        <translation>Beräkning som &amp;HTML</translation>
    </message>
    <message>
        <source>Calculation as &amp;text</source>
        <translation>Beräkning som &amp;text</translation>
    </message>
    <message>
        <source>Show sample &amp;ink</source>
        <translation>Visa &amp;exempelbläck</translation>
    </message>
</context>
<context>
    <name>CalculatorWritepad</name>
    <message>
        <source>Clear</source>
        <translation>Rensa</translation>
    </message>
</context>
<context>
    <name>Config</name>
    <message>
        <source>Cursive</source>
        <translation>Löpande handstil</translation>
    </message>
    <message>
        <source>Isolated</source>
        <translation>Enstaka tecken</translation>
    </message>
    <message>
        <source>Trainer</source>
        <translation>Träning</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Kalkylator</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Tangentbord</translation>
    </message>
</context>
<context>
    <name>ConfigRepository</name>
    <message>
        <source>The file is not an Scrivel Config version %1 file.</source>
        <translation>Filen är inte en Scrivel-konfigurationsfil av version %1.</translation>
    </message>
    <message>
        <source>Customized</source>
        <translation>Anpassad</translation>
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
        <translation>Frankrike</translation>
    </message>
    <message>
        <source>Germany</source>
        <translation>Tyskland</translation>
    </message>
    <message>
        <source>Greece</source>
        <translation>Grekland</translation>
    </message>
    <message>
        <source>Hong Kong</source>
        <translation>Hongkong</translation>
    </message>
    <message>
        <source>Hungary</source>
        <translation>Ungern</translation>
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
        <translation>Nederländerna</translation>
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
        <translation>Ryssland</translation>
    </message>
    <message>
        <source>Saudi Arabia</source>
        <translation>Saudiarabien</translation>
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
        <translation>Turkiet</translation>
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
        <translation>Det går inte att läsa din personliga ordlista ”%1”. Den lämnas som den är.</translation>
    </message>
    <message>
        <source>Your personal dictionary &quot;%1&quot; could not be saved.</source>
        <translation>Det gick inte att spara din personliga ordlista ”%1”.</translation>
    </message>
    <message>
        <source>Inkora Scrivel</source>
        <translation>Inkora Scrivel</translation>
    </message>
    <message>
        <source>Remove &quot;%1&quot; from dictionary</source>
        <translation>Ta bort ”%1” från ordlistan</translation>
    </message>
    <message>
        <source>Add &quot;%1&quot; to dictionary</source>
        <translation>Lägg till ”%1” i ordlistan</translation>
    </message>
</context>
<context>
    <name>DicoTab</name>
    <message>
        <source>Enter or select a word:</source>
        <translation>Skriv eller välj ett ord:</translation>
    </message>
    <message>
        <source>Add word</source>
        <translation>Lägg till ord</translation>
    </message>
    <message>
        <source>Edit current word</source>
        <translation>Redigera markerat ord</translation>
    </message>
    <message>
        <source>Delete current word</source>
        <translation>Ta bort markerat ord</translation>
    </message>
    <message>
        <source>Apply modifications</source>
        <translation>Verkställ ändringarna</translation>
    </message>
    <message>
        <source>Cancel modifications</source>
        <translation>Ångra ändringarna</translation>
    </message>
    <message>
        <source>Import or export word list:</source>
        <translation>Importera eller exportera en ordlista:</translation>
    </message>
    <message>
        <source>I&amp;mport</source>
        <translation>&amp;Importera</translation>
    </message>
    <message>
        <source>Import dictionary file</source>
        <translation>Importera en ordlistefil</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>&amp;Exportera</translation>
    </message>
    <message>
        <source>Export dictionary to file</source>
        <translation>Exportera ordlistan till en fil</translation>
    </message>
    <message>
        <source>Import dictionary</source>
        <translation>Importera ordlista</translation>
    </message>
    <message>
        <source>Dict files ( *.txt )</source>
        <translation>Ordlistefiler ( *.txt )</translation>
    </message>
    <message>
        <source>Inkora Scrivel</source>
        <translation>Inkora Scrivel</translation>
    </message>
    <message>
        <source>The file %1 cannot be read.</source>
        <translation>Det går inte att läsa filen %1.</translation>
    </message>
    <message>
        <source>The file %1 already exists. Do you want to replace it?</source>
        <translation>Filen %1 finns redan. Vill du ersätta den?</translation>
    </message>
    <message>
        <source>Your file cannot be imported as it includes specific characters.
Please save your file as UTF-8 in a text editor and import it again.</source>
        <translation>Filen kan inte importeras eftersom den innehåller tecken som inte stöds.
Spara filen som UTF-8 i en textredigerare och importera den igen.</translation>
    </message>
    <message>
        <source>Export dictionary</source>
        <translation>Exportera ordlista</translation>
    </message>
    <message>
        <source>The dictionary could not be exported to %1.</source>
        <translation>Det gick inte att exportera ordlistan till %1.</translation>
    </message>
</context>
<context>
    <name>FloatingMenu</name>
    <message>
        <source>Pen mode</source>
        <translation>Pennläge</translation>
    </message>
    <message>
        <source>Pointer mode</source>
        <translation>Pekarläge</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Språk</translation>
    </message>
    <message>
        <source>Quit full screen mode</source>
        <translation>Avsluta helskärmsläget</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Dölj</translation>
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
        <translation>Varning! Det går inte att hitta biblioteket ”scrivelwinhook.dll”</translation>
    </message>
    <message>
        <source>Caution: Unable to find function to set mouse hook</source>
        <translation>Varning! Det går inte att hitta funktionen som sätter musens hook</translation>
    </message>
    <message>
        <source>Caution: Unable to set system mouse hook</source>
        <translation>Varning! Det går inte att sätta systemets mus-hook</translation>
    </message>
    <message>
        <source>Caution: Unable to find function to unset mouse hook</source>
        <translation>Varning! Det går inte att hitta funktionen som tar bort musens hook</translation>
    </message>
    <message>
        <source>Inkora Scrivel</source>
        <translation>Inkora Scrivel</translation>
    </message>
    <message>
        <source>Caution: Unable to find the library &quot;uxtheme.dll&quot;</source>
        <translation>Varning! Det går inte att hitta biblioteket ”uxtheme.dll”</translation>
    </message>
</context>
<context>
    <name>InkTab</name>
    <message>
        <source>Delay before clearing the ink</source>
        <translation>Fördröjning innan bläcket rensas</translation>
    </message>
    <message>
        <source>Send input &amp;automatically</source>
        <translation>Skicka texten &amp;automatiskt</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Långsamt</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Snabbt</translation>
    </message>
    <message>
        <source>Ink and color properties</source>
        <translation>Bläck och färger</translation>
    </message>
    <message>
        <source>Ink &amp;thickness:</source>
        <translation>Bläckets &amp;tjocklek:</translation>
    </message>
    <message>
        <source>Ink color:</source>
        <translation>Bläckfärg:</translation>
    </message>
    <message>
        <source>Background color:</source>
        <translation>Bakgrundsfärg:</translation>
    </message>
    <message>
        <source>Animations</source>
        <translation>Animeringar</translation>
    </message>
    <message>
        <source>Show sample ink for &amp;gestures</source>
        <translation>Visa exempelbläck för &amp;gester</translation>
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
        <translation>Överst i varje ruta visas ett tecken: skriv det tecknet i rutan.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Cancel training</source>
        <translation>Avbryt träningen</translation>
    </message>
    <message>
        <source>Suspend</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Suspend training</source>
        <translation>Pausa träningen</translation>
    </message>
    <message>
        <source>Next</source>
        <extracomment>Button that moves on to the next set of training characters</extracomment>
        <translation>Nästa</translation>
    </message>
    <message>
        <source>Next training character set</source>
        <translation>Nästa uppsättning träningstecken</translation>
    </message>
    <message>
        <source>(Session %1/%2)</source>
        <extracomment>%1 is the number of the session being written, %2 the number of sessions</extracomment>
        <translation>(Session %1/%2)</translation>
    </message>
    <message>
        <source>Launch training...</source>
        <translation>Starta träningen...</translation>
    </message>
    <message>
        <source>Launch the training process</source>
        <translation>Starta träningsprocessen</translation>
    </message>
    <message>
        <source>You have written all the text! The training process will now start. Once it is done, %1 will find it easier to read your writing.</source>
        <extracomment>%1 is the product name</extracomment>
        <translation>Du har skrivit hela texten! Nu startar träningsprocessen. När den är klar har %1 lättare att läsa din handstil.</translation>
    </message>
    <message>
        <source>The training is not complete due to an error.</source>
        <translation>Träningen slutfördes inte på grund av ett fel.</translation>
    </message>
    <message>
        <source>Your training session was a success! To use your special profile, go to the language selection and choose the language named &quot;Customized&quot;</source>
        <translation>Träningspasset lyckades! Om du vill använda din egen profil går du till språkvalet och väljer språket som heter ”Anpassad”</translation>
    </message>
    <message>
        <source>Your current training session will be suspended.
Restart the training to go on with it.</source>
        <translation>Det pågående träningspasset pausas.
Starta träningen igen för att fortsätta.</translation>
    </message>
    <message>
        <source>Your training session could not be saved. Your writing is kept: suspend again or go on with the training.</source>
        <translation>Det gick inte att spara träningspasset. Det du har skrivit finns kvar: pausa igen eller fortsätt träningen.</translation>
    </message>
    <message>
        <source>Edit your training file</source>
        <translation>Redigera träningsfilen</translation>
    </message>
    <message>
        <source>Please edit your training characters for %1:</source>
        <extracomment>%1 is the name of the language being trained</extracomment>
        <translation>Redigera träningstecknen för %1:</translation>
    </message>
</context>
<context>
    <name>IsoWritepad</name>
    <message>
        <source>Big/Small Size Box</source>
        <translation>Stora/små rutor</translation>
    </message>
</context>
<context>
    <name>LanguageTab</name>
    <message>
        <source>Choose your &amp;working languages</source>
        <translation>&amp;Välj dina skrivspråk</translation>
    </message>
    <message>
        <source>Customized</source>
        <translation>Anpassad</translation>
    </message>
    <message>
        <source>Improve your handwriting recognition</source>
        <translation>Förbättra igenkänningen av din handstil</translation>
    </message>
    <message>
        <source>To start a training, please select a language above.</source>
        <translation>Välj ett språk ovan för att starta en träning.</translation>
    </message>
    <message>
        <source>&amp;Start training</source>
        <translation>Starta &amp;träning</translation>
    </message>
    <message>
        <source>Inkora Scrivel</source>
        <translation>Inkora Scrivel</translation>
    </message>
    <message>
        <source>At least one working language must be selected.
Please check one language in the list.</source>
        <translation>Minst ett skrivspråk måste vara valt.
Markera ett språk i listan.</translation>
    </message>
</context>
<context>
    <name>Languages</name>
    <message>
        <source>Arabic</source>
        <translation>Arabiska</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>Kinesiska</translation>
    </message>
    <message>
        <source>Danish</source>
        <translation>Danska</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>Nederländska</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Engelska</translation>
    </message>
    <message>
        <source>Finnish</source>
        <translation>Finska</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Franska</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Tyska</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>Grekiska</translation>
    </message>
    <message>
        <source>Hebrew</source>
        <translation>Hebreiska</translation>
    </message>
    <message>
        <source>Hungarian</source>
        <translation>Ungerska</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italienska</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Japanska</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Koreanska</translation>
    </message>
    <message>
        <source>Norwegian Bokmal</source>
        <translation>Norskt bokmål</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>Polska</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Portugisiska</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Ryska</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Spanska</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>Svenska</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>Turkiska</translation>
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
        <translation>Skrivblock</translation>
    </message>
    <message>
        <source>Character Pad</source>
        <translation>Teckenblock</translation>
    </message>
    <message>
        <source>Virtual Keyboard</source>
        <translation>Skärmtangentbord</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Kalkylator</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Inställningar</translation>
    </message>
    <message>
        <source>Languages...</source>
        <translation>Språk...</translation>
    </message>
    <message>
        <source>Dictionary...</source>
        <translation>Ordlista...</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Infoga</translation>
    </message>
    <message>
        <source>Insert your input in the target application</source>
        <translation>Infoga texten i målprogrammet</translation>
    </message>
    <message>
        <source>Edition wizard</source>
        <translation>Redigeringsassistent</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Rensa</translation>
    </message>
    <message>
        <source>Keypad</source>
        <translation>Minitangentbord</translation>
    </message>
    <message>
        <source>Keypad On/Off</source>
        <translation>Minitangentbord på/av</translation>
    </message>
    <message>
        <source>Start training</source>
        <translation>Starta träning</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Visa</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Dölj</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Avsluta</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hjälp</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Om...</translation>
    </message>
    <message>
        <source>Check for updates...</source>
        <translation>Sök efter uppdateringar...</translation>
    </message>
    <message>
        <source>Writing Language</source>
        <translation>Skrivspråk</translation>
    </message>
    <message>
        <source>Enter full screen mode</source>
        <translation>Växla till helskärmsläge</translation>
    </message>
    <message>
        <source>If you stop the training session now, you will lose everything you have written for it. Do you really want to quit and lose all your training text?</source>
        <translation>Om du avbryter träningspasset nu förlorar du allt du har skrivit för det. Vill du verkligen avsluta och förlora all träningstext?</translation>
    </message>
    <message>
        <source>You have already done a training session on this language. Please go back and choose a different language option (choose one that is not marked &quot;Customized&quot;).</source>
        <translation>Du har redan tränat det här språket. Gå tillbaka och välj ett annat språkalternativ (ett som inte är märkt ”Anpassad”).</translation>
    </message>
    <message>
        <source>You have already done a training session for %1. If you continue, your last training session will be deleted and replaced with this new one. Are you sure you want to do another training session on this language?</source>
        <translation>Du har redan tränat %1. Om du fortsätter tas ditt senaste träningspass bort och ersätts med det nya. Vill du verkligen träna det här språket igen?</translation>
    </message>
    <message>
        <source>Do you want to start training for the %1 language?</source>
        <translation>Vill du börja träna språket %1?</translation>
    </message>
    <message>
        <source>Abort training</source>
        <translation>Avbryt träningen</translation>
    </message>
    <message>
        <source>If you quit %1 now, you will lose all the writings you made for the training of the recognition engine. Do you really want to quit, and then loose your writings?</source>
        <translation>Om du avslutar %1 nu förlorar du allt du har skrivit för att träna igenkänningsmotorn. Vill du verkligen avsluta och förlora det du har skrivit?</translation>
    </message>
    <message>
        <source>Your text was not sent: no window takes the keys. It stays on the panel. Click in the window you are writing for, then send it again.</source>
        <translation>Texten skickades inte: inget fönster tar emot tangenterna. Den ligger kvar på panelen. Klicka i fönstret du skriver till och skicka den igen.</translation>
    </message>
    <message>
        <source>The help page could not be opened. It is the file %1.</source>
        <translation>Hjälpsidan kunde inte öppnas. Den är filen %1.</translation>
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
        <translation>Blanksteg</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Del</translation>
    </message>
    <message>
        <source>BkSp</source>
        <translation>Backsteg</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiera</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Klistra in</translation>
    </message>
</context>
<context>
    <name>PanelAccessTab</name>
    <message>
        <source>Panel hiding behaviour</source>
        <translation>När panelen döljs</translation>
    </message>
    <message>
        <source>&amp;Hide</source>
        <translation>&amp;Dölj</translation>
    </message>
    <message>
        <source>Slide to ri&amp;ght side of the screen</source>
        <translation>Skjut in vid skärmens &amp;högra kant</translation>
    </message>
    <message>
        <source>Slide to l&amp;eft side of the screen</source>
        <translation>Skjut in vid skärmens &amp;vänstra kant</translation>
    </message>
    <message>
        <source>Display &amp;quick access button</source>
        <translation>Visa s&amp;nabbåtkomstknappen</translation>
    </message>
    <message>
        <source>&amp;Fade panel when not in use</source>
        <translation>&amp;Tona ned panelen när den inte används</translation>
    </message>
    <message>
        <source>Show &amp;keypad when writing area is empty</source>
        <translation>Visa &amp;minitangentbordet när skrivytan är tom</translation>
    </message>
    <message>
        <source>Startup parameter</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Launch %1 on system &amp;startup</source>
        <translation>Starta %1 när systemet st&amp;artar</translation>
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
        <translation>Hjälp...</translation>
    </message>
    <message>
        <source>&amp;Dictionary</source>
        <translation>&amp;Ordlista</translation>
    </message>
    <message>
        <source>&amp;Languages</source>
        <translation>&amp;Språk</translation>
    </message>
    <message>
        <source>&amp;Ink</source>
        <translation>&amp;Bläck</translation>
    </message>
    <message>
        <source>&amp;Panel Access</source>
        <translation>Åtkomst till &amp;panelen</translation>
    </message>
    <message>
        <source>&amp;Calculator</source>
        <translation>&amp;Kalkylator</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Inställningar</translation>
    </message>
    <message>
        <source>Inkora Scrivel</source>
        <translation>Inkora Scrivel</translation>
    </message>
    <message>
        <source>Your personal dictionary could not be read, so it was left as it is.</source>
        <translation>Det gick inte att läsa din personliga ordlista, så den lämnades som den var.</translation>
    </message>
    <message>
        <source>Your personal dictionary could not be saved.</source>
        <translation>Det gick inte att spara din personliga ordlista.</translation>
    </message>
</context>
<context>
    <name>ScrivelApp</name>
    <message>
        <source>%1 does not support your operating system environment.
Please check minimum requirements, and note that earlier versions of %1 may be suitable.</source>
        <translation>%1 stöder inte din operativsystemmiljö.
Kontrollera minimikraven. Tidigare versioner av %1 kan fungera.</translation>
    </message>
    <message>
        <source>Problem loading language resource files.
Reinstall %1 or your language packs may solve this problem.</source>
        <translation>Det gick inte att läsa in språkresursfilerna.
Det kan hjälpa att installera om %1 eller dina språkpaket.</translation>
    </message>
    <message>
        <source>Resource loading error:
%1</source>
        <translation>Fel vid inläsning av resurser:
%1</translation>
    </message>
    <message>
        <source>Caution: your settings cannot be saved in &quot;%2&quot;. What you change now will be lost when %1 ends.</source>
        <translation>Varning! Det går inte att spara inställningarna i ”%2”. Det du ändrar nu går förlorat när %1 avslutas.</translation>
    </message>
    <message>
        <source>Caution: your settings file cannot be read; %1 starts with its default settings.</source>
        <translation>Varning! Det går inte att läsa inställningsfilen. %1 startar med standardinställningarna.</translation>
    </message>
    <message>
        <source>Caution: your settings file cannot be read. It has been kept as &quot;%2&quot;, and %1 starts with its default settings.</source>
        <translation>Varning! Det går inte att läsa inställningsfilen. Den har sparats som ”%2” och %1 startar med standardinställningarna.</translation>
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
        <translation>Välj standardlayout</translation>
    </message>
    <message>
        <source>Select math layout</source>
        <translation>Välj matematiklayout</translation>
    </message>
</context>
<context>
    <name>SkinReader</name>
    <message>
        <source>The file is not an Scrivel Skin Config version %1 file.</source>
        <translation>Filen är inte en Scrivel-temakonfigurationsfil av version %1.</translation>
    </message>
    <message>
        <source>ScrivelSkin : The value &quot;%1&quot; of the attribute &quot;%2&quot; is out of range (%3 to %4)</source>
        <translation>ScrivelSkin : värdet ”%1” för attributet ”%2” ligger utanför intervallet (%3 till %4)</translation>
    </message>
    <message>
        <source>ScrivelSkin : Invalid number of widget for a grid layout cell</source>
        <translation>ScrivelSkin : ogiltigt antal widgetar i en rutnätscell</translation>
    </message>
</context>
<context>
    <name>TrainingDialog</name>
    <message>
        <source>Please wait during the training process</source>
        <translation>Vänta medan träningen pågår</translation>
    </message>
    <message>
        <source>Training in progress...</source>
        <translation>Träning pågår...</translation>
    </message>
</context>
<context>
    <name>Writepad</name>
    <message>
        <source>Get more boxes</source>
        <translation>Fler rutor</translation>
    </message>
</context>
</TS>
