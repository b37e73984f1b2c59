<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hu_HU" sourcelanguage="en">
<context>
    <name>AboutBox</name>
    <message>
        <source>About</source>
        <translation>Névjegy</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Verzió: %1</translation>
    </message>
    <message>
        <source>&lt;li&gt;Check for available updates at&lt;/li&gt;</source>
        <translation>&lt;li&gt;Elérhető frissítések keresése itt:&lt;/li&gt;</translation>
    </message>
</context>
<context>
    <name>CalcSolver</name>
    <message>
        <source>Incomplete input</source>
        <translation>Hiányos bevitel</translation>
    </message>
    <message>
        <source>Division by zero impossible</source>
        <translation>Nullával nem lehet osztani</translation>
    </message>
    <message>
        <source>Invalid input</source>
        <translation>Érvénytelen bevitel</translation>
    </message>
    <message>
        <source>Failure to obtain a valid result</source>
        <translation>Nem sikerült érvényes eredményt kapni</translation>
    </message>
</context>
<context>
    <name>CalculatorTab</name>
    <message>
        <source>Do not calculate and send &amp;formula only as text</source>
        <translation>Ne számoljon, csak a &amp;képletet küldje el szövegként</translation>
    </message>
    <message>
        <source>Display options</source>
        <translation>Megjelenítési beállítások</translation>
    </message>
    <message>
        <source>&amp;Number of decimal places:</source>
        <translation>&amp;Tizedesjegyek száma:</translation>
    </message>
    <message>
        <source>Send options</source>
        <translation>Küldési beállítások</translation>
    </message>
    <message>
        <source>Result &amp;only</source>
        <translation>&amp;Csak az eredmény</translation>
    </message>
    <message>
        <source>Calculation as spreadsheet &amp;formula</source>
        <translation>Számítás &amp;munkalapképletként</translation>
    </message>
    <message>
        <source>Calculation as &amp;HTML</source>
        <translation>Számítás &amp;HTML-ként</translation>
    </message>
    <message>
        <source>Calculation as &amp;text</source>
        <translation>Számítás &amp;szövegként</translation>
    </message>
    <message>
        <source>Show sample &amp;ink</source>
        <translation>Tintaminta meg&amp;jelenítése</translation>
    </message>
</context>
<context>
    <name>CalculatorWritepad</name>
    <message>
        <source>Clear</source>
        <translation>Törlés</translation>
    </message>
</context>
<context>
    <name>Config</name>
    <message>
        <source>Cursive</source>
        <translation>Folyóírás</translation>
    </message>
    <message>
        <source>Isolated</source>
        <translation>Különálló karakterek</translation>
    </message>
    <message>
        <source>Trainer</source>
        <translation>Betanítás</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Számológép</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Billentyűzet</translation>
    </message>
</context>
<context>
    <name>ConfigRepository</name>
    <message>
        <source>The file is not an Scrivel Config version %1 file.</source>
        <translation>A fájl nem %1 verziójú Scrivel Config fájl.</translation>
    </message>
    <message>
        <source>Customized</source>
        <translation>Egyéni</translation>
    </message>
</context>
<context>
    <name>Countries</name>
    <message>
        <source>Brazil</source>
        <translation>Brazília</translation>
    </message>
    <message>
        <source>China</source>
        <translation>Kína</translation>
    </message>
    <message>
        <source>Denmark</source>
        <translation>Dánia</translation>
    </message>
    <message>
        <source>Egypt</source>
        <translation>Egyiptom</translation>
    </message>
    <message>
        <source>Finland</source>
        <translation>Finnország</translation>
    </message>
    <message>
        <source>France</source>
        <translation>Franciaország</translation>
    </message>
    <message>
        <source>Germany</source>
        <translation>Németország</translation>
    </message>
    <message>
        <source>Greece</source>
        <translation>Görögország</translation>
    </message>
    <message>
        <source>Hong Kong</source>
        <translation>Hongkong</translation>
    </message>
    <message>
        <source>Hungary</source>
        <translation>Magyarország</translation>
    </message>
    <message>
        <source>Israel</source>
        <translation>Izrael</translation>
    </message>
    <message>
        <source>Italy</source>
        <translation>Olaszország</translation>
    </message>
    <message>
        <source>Japan</source>
        <translation>Japán</translation>
    </message>
    <message>
        <source>Netherlands</source>
        <translation>Hollandia</translation>
    </message>
    <message>
        <source>Norway</source>
        <translation>Norvégia</translation>
    </message>
    <message>
        <source>Poland</source>
        <translation>Lengyelország</translation>
    </message>
    <message>
        <source>Portugal</source>
        <translation>Portugália</translation>
    </message>
    <message>
        <source>Russia</source>
        <translation>Oroszország</translation>
    </message>
    <message>
        <source>Saudi Arabia</source>
        <translation>Szaúd-Arábia</translation>
    </message>
    <message>
        <source>South Korea</source>
        <translation>Dél-Korea</translation>
    </message>
    <message>
        <source>Spain</source>
        <translation>Spanyolország</translation>
    </message>
    <message>
        <source>Sweden</source>
        <translation>Svédország</translation>
    </message>
    <message>
        <source>Taiwan</source>
        <translation>Tajvan</translation>
    </message>
    <message>
        <source>Turkey</source>
        <translation>Törökország</translation>
    </message>
    <message>
        <source>United Kingdom</source>
        <translation>Egyesült Királyság</translation>
    </message>
    <message>
        <source>United States</source>
        <translation>Egyesült Államok</translation>
    </message>
</context>
<context>
    <name>CursiveDicoIconItem</name>
    <message>
        <source>Your personal dictionary &quot;%1&quot; cannot be read. It is left as it is.</source>
        <translation>A(z) „%1” személyes szótár nem olvasható. Változatlanul marad.</translation>
    </message>
    <message>
        <source>Your personal dictionary &quot;%1&quot; could not be saved.</source>
        <translation>Nem sikerült menteni a(z) „%1” személyes szótárt.</translation>
    </message>
    <message>
        <source>Inkora Scrivel</source>
        <translation>Inkora Scrivel</translation>
    </message>
    <message>
        <source>Remove &quot;%1&quot; from dictionary</source>
        <translation>„%1” eltávolítása a szótárból</translation>
    </message>
    <message>
        <source>Add &quot;%1&quot; to dictionary</source>
        <translation>„%1” hozzáadása a szótárhoz</translation>
    </message>
</context>
<context>
    <name>DicoTab</name>
    <message>
        <source>Enter or select a word:</source>
        <translation>Írjon be vagy válasszon ki egy szót:</translation>
    </message>
    <message>
        <source>Add word</source>
        <translation>Szó hozzáadása</translation>
    </message>
    <message>
        <source>Edit current word</source>
        <translation>Az aktuális szó szerkesztése</translation>
    </message>
    <message>
        <source>Delete current word</source>
        <translation>Az aktuális szó törlése</translation>
    </message>
    <message>
        <source>Apply modifications</source>
        <translation>Módosítások alkalmazása</translation>
    </message>
    <message>
        <source>Cancel modifications</source>
        <translation>Módosítások elvetése</translation>
    </message>
    <message>
        <source>Import or export word list:</source>
        <translation>Szólista importálása vagy exportálása:</translation>
    </message>
    <message>
        <source>I&amp;mport</source>
        <translation>I&amp;mportálás</translation>
    </message>
    <message>
        <source>Import dictionary file</source>
        <translation>Szótárfájl importálása</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>&amp;Exportálás</translation>
    </message>
    <message>
        <source>Export dictionary to file</source>
        <translation>Szótár exportálása fájlba</translation>
    </message>
    <message>
        <source>Import dictionary</source>
        <translation>Szótár importálása</translation>
    </message>
    <message>
        <source>Dict files ( *.txt )</source>
        <translation>Szótárfájlok ( *.txt )</translation>
    </message>
    <message>
        <source>Inkora Scrivel</source>
        <translation>Inkora Scrivel</translation>
    </message>
    <message>
        <source>The file %1 cannot be read.</source>
        <translation>A(z) %1 fájl nem olvasható.</translation>
    </message>
    <message>
        <source>The file %1 already exists. Do you want to replace it?</source>
        <translation>A(z) %1 fájl már létezik. Lecseréli?</translation>
    </message>
    <message>
        <source>Your file cannot be imported as it includes specific characters.
Please save your file as UTF-8 in a text editor and import it again.</source>
        <translation>A fájl nem importálható, mert különleges karaktereket tartalmaz.
Mentse a fájlt UTF-8 kódolással egy szövegszerkesztőben, majd importálja újra.</translation>
    </message>
    <message>
        <source>Export dictionary</source>
        <translation>Szótár exportálása</translation>
    </message>
    <message>
        <source>The dictionary could not be exported to %1.</source>
        <translation>Nem sikerült a szótárt exportálni ide: %1.</translation>
    </message>
</context>
<context>
    <name>FloatingMenu</name>
    <message>
        <source>Pen mode</source>
        <translation>Toll mód</translation>
    </message>
    <message>
        <source>Pointer mode</source>
        <translation>Mutató mód</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Nyelv</translation>
    </message>
    <message>
        <source>Quit full screen mode</source>
        <translation>Kilépés a teljes képernyős módból</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Elrejtés</translation>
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
        <translation>Figyelem: a(z) „scrivelwinhook.dll” könyvtár nem található</translation>
    </message>
    <message>
        <source>Caution: Unable to find function to set mouse hook</source>
        <translation>Figyelem: az egérhorgot beállító függvény nem található</translation>
    </message>
    <message>
        <source>Caution: Unable to set system mouse hook</source>
        <translation>Figyelem: nem sikerült beállítani a rendszerszintű egérhorgot</translation>
    </message>
    <message>
        <source>Caution: Unable to find function to unset mouse hook</source>
        <translation>Figyelem: az egérhorgot eltávolító függvény nem található</translation>
    </message>
    <message>
        <source>Inkora Scrivel</source>
        <translation>Inkora Scrivel</translation>
    </message>
    <message>
        <source>Caution: Unable to find the library &quot;uxtheme.dll&quot;</source>
        <translation>Figyelem: a(z) „uxtheme.dll” könyvtár nem található</translation>
    </message>
</context>
<context>
    <name>InkTab</name>
    <message>
        <source>Delay before clearing the ink</source>
        <translation>Késleltetés a tinta törlése előtt</translation>
    </message>
    <message>
        <source>Send input &amp;automatically</source>
        <translation>A bevitel &amp;automatikus küldése</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Lassú</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Gyors</translation>
    </message>
    <message>
        <source>Ink and color properties</source>
        <translation>Tinta és színek tulajdonságai</translation>
    </message>
    <message>
        <source>Ink &amp;thickness:</source>
        <translation>&amp;Tintavastagság:</translation>
    </message>
    <message>
        <source>Ink color:</source>
        <translation>Tintaszín:</translation>
    </message>
    <message>
        <source>Background color:</source>
        <translation>Háttérszín:</translation>
    </message>
    <message>
        <source>Animations</source>
        <translation>Animációk</translation>
    </message>
    <message>
        <source>Show sample ink for &amp;gestures</source>
        <translation>Tintaminta megjelenítése a &amp;mozdulatokhoz</translation>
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
        <translation>Minden mező tetején egy karakter látható: írja be azt a karaktert az adott mezőbe.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
    <message>
        <source>Cancel training</source>
        <translation>Betanítás megszakítása</translation>
    </message>
    <message>
        <source>Suspend</source>
        <translation>Felfüggesztés</translation>
    </message>
    <message>
        <source>Suspend training</source>
        <translation>Betanítás felfüggesztése</translation>
    </message>
    <message>
        <source>Next</source>
        <extracomment>Button that moves on to the next set of training characters</extracomment>
        <translation>Tovább</translation>
    </message>
    <message>
        <source>Next training character set</source>
        <translation>Következő betanítási karakterkészlet</translation>
    </message>
    <message>
        <source>(Session %1/%2)</source>
        <extracomment>%1 is the number of the session being written, %2 the number of sessions</extracomment>
        <translation>(Munkamenet: %1/%2)</translation>
    </message>
    <message>
        <source>Launch training...</source>
        <translation>Betanítás indítása...</translation>
    </message>
    <message>
        <source>Launch the training process</source>
        <translation>A betanítási folyamat indítása</translation>
    </message>
    <message>
        <source>You have written all the text! The training process will now start. Once it is done, %1 will find it easier to read your writing.</source>
        <extracomment>%1 is the product name</extracomment>
        <translation>Az egész szöveget megírta! Most elindul a betanítási folyamat. Ha befejeződött, a(z) %1 könnyebben fogja olvasni az írását.</translation>
    </message>
    <message>
        <source>The training is not complete due to an error.</source>
        <translation>A betanítás hiba miatt nem fejeződött be.</translation>
    </message>
    <message>
        <source>Your training session was a success! To use your special profile, go to the language selection and choose the language named &quot;Customized&quot;</source>
        <translation>A betanítás sikeres volt! Az egyéni profil használatához lépjen a nyelvválasztáshoz, és válassza az „Egyéni” nevű nyelvet</translation>
    </message>
    <message>
        <source>Your current training session will be suspended.
Restart the training to go on with it.</source>
        <translation>Az aktuális betanítási munkamenet fel lesz függesztve.
A folytatáshoz indítsa újra a betanítást.</translation>
    </message>
    <message>
        <source>Your training session could not be saved. Your writing is kept: suspend again or go on with the training.</source>
        <translation>Nem sikerült menteni a betanítási munkamenetet. Az írása megmaradt: függessze fel újra, vagy folytassa a betanítást.</translation>
    </message>
    <message>
        <source>Edit your training file</source>
        <translation>Betanítási fájl szerkesztése</translation>
    </message>
    <message>
        <source>Please edit your training characters for %1:</source>
        <extracomment>%1 is the name of the language being trained</extracomment>
        <translation>Szerkessze a betanítási karaktereket (%1):</translation>
    </message>
</context>
<context>
    <name>IsoWritepad</name>
    <message>
        <source>Big/Small Size Box</source>
        <translation>Nagy/kis mezőméret</translation>
    </message>
</context>
<context>
    <name>LanguageTab</name>
    <message>
        <source>Choose your &amp;working languages</source>
        <translation>Válassza ki a &amp;munkanyelveket</translation>
    </message>
    <message>
        <source>Customized</source>
        <translation>Egyéni</translation>
    </message>
    <message>
        <source>Improve your handwriting recognition</source>
        <translation>Javítsa a kézírás-felismerést</translation>
    </message>
    <message>
        <source>To start a training, please select a language above.</source>
        <translation>A betanítás indításához válasszon egy nyelvet fent.</translation>
    </message>
    <message>
        <source>&amp;Start training</source>
        <translation>Betanítás &amp;indítása</translation>
    </message>
    <message>
        <source>Inkora Scrivel</source>
        <translation>Inkora Scrivel</translation>
    </message>
    <message>
        <source>At least one working language must be selected.
Please check one language in the list.</source>
        <translation>Legalább egy munkanyelvet ki kell választani.
Jelöljön be egy nyelvet a listában.</translation>
    </message>
</context>
<context>
    <name>Languages</name>
    <message>
        <source>Arabic</source>
        <translation>Arab</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>Kínai</translation>
    </message>
    <message>
        <source>Danish</source>
        <translation>Dán</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>Holland</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Angol</translation>
    </message>
    <message>
        <source>Finnish</source>
        <translation>Finn</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Francia</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Német</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>Görög</translation>
    </message>
    <message>
        <source>Hebrew</source>
        <translation>Héber</translation>
    </message>
    <message>
        <source>Hungarian</source>
        <translation>Magyar</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Olasz</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Japán</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Koreai</translation>
    </message>
    <message>
        <source>Norwegian Bokmal</source>
        <translation>Norvég (bokmål)</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>Lengyel</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Portugál</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Orosz</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Spanyol</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>Svéd</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>Török</translation>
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
        <translation>Írólap</translation>
    </message>
    <message>
        <source>Character Pad</source>
        <translation>Karakterlap</translation>
    </message>
    <message>
        <source>Virtual Keyboard</source>
        <translation>Virtuális billentyűzet</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Számológép</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Beállítások</translation>
    </message>
    <message>
        <source>Languages...</source>
        <translation>Nyelvek...</translation>
    </message>
    <message>
        <source>Dictionary...</source>
        <translation>Szótár...</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Beszúrás</translation>
    </message>
    <message>
        <source>Insert your input in the target application</source>
        <translation>A bevitt szöveg beszúrása a célalkalmazásba</translation>
    </message>
    <message>
        <source>Edition wizard</source>
        <translation>Szerkesztési varázsló</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Törlés</translation>
    </message>
    <message>
        <source>Keypad</source>
        <translation>Mini billentyűzet</translation>
    </message>
    <message>
        <source>Keypad On/Off</source>
        <translation>Mini billentyűzet be/ki</translation>
    </message>
    <message>
        <source>Start training</source>
        <translation>Betanítás indítása</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Megjelenítés</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Elrejtés</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Kilépés</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Súgó</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Névjegy...</translation>
    </message>
    <message>
        <source>Check for updates...</source>
        <translation>Frissítések keresése...</translation>
    </message>
    <message>
        <source>Writing Language</source>
        <translation>Írás nyelve</translation>
    </message>
    <message>
        <source>Enter full screen mode</source>
        <translation>Váltás teljes képernyős módra</translation>
    </message>
    <message>
        <source>If you stop the training session now, you will lose everything you have written for it. Do you really want to quit and lose all your training text?</source>
        <translation>Ha most leállítja a betanítási munkamenetet, elvész minden, amit hozzá írt. Biztosan kilép, és elveti a teljes betanítási szöveget?</translation>
    </message>
    <message>
        <source>You have already done a training session on this language. Please go back and choose a different language option (choose one that is not marked &quot;Customized&quot;).</source>
        <translation>Ehhez a nyelvhez már végzett betanítást. Lépjen vissza, és válasszon másik nyelvet (olyat, amely nincs „Egyéni” jelöléssel ellátva).</translation>
    </message>
    <message>
        <source>You have already done a training session for %1. If you continue, your last training session will be deleted and replaced with this new one. Are you sure you want to do another training session on this language?</source>
        <translation>Már végzett betanítást ehhez a nyelvhez: %1. Ha folytatja, a legutóbbi betanítási munkamenet törlődik, és ez az új lép a helyére. Biztosan újabb betanítást szeretne végezni ehhez a nyelvhez?</translation>
    </message>
    <message>
        <source>Do you want to start training for the %1 language?</source>
        <translation>Elindítja a betanítást ehhez a nyelvhez: %1?</translation>
    </message>
    <message>
        <source>Abort training</source>
        <translation>Betanítás megszakítása</translation>
    </message>
    <message>
        <source>If you quit %1 now, you will lose all the writings you made for the training of the recognition engine. Do you really want to quit, and then loose your writings?</source>
        <translation>Ha most kilép a(z) %1 programból, elvész minden, amit a felismerőmotor betanításához írt. Biztosan kilép, és elveti, amit írt?</translation>
    </message>
    <message>
        <source>Your text was not sent: no window takes the keys. It stays on the panel. Click in the window you are writing for, then send it again.</source>
        <translation>A szöveg nem lett elküldve: egyetlen ablak sem fogadja a billentyűket. A szöveg a panelen marad. Kattintson abba az ablakba, amelybe ír, majd küldje el újra.</translation>
    </message>
    <message>
        <source>The help page could not be opened. It is the file %1.</source>
        <translation>A súgóoldalt nem sikerült megnyitni. Ez a(z) %1 fájl.</translation>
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
        <translation>Szóköz</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Del</translation>
    </message>
    <message>
        <source>BkSp</source>
        <translation>Vissza</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Másolás</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Beillesztés</translation>
    </message>
</context>
<context>
    <name>PanelAccessTab</name>
    <message>
        <source>Panel hiding behaviour</source>
        <translation>A panel elrejtésének módja</translation>
    </message>
    <message>
        <source>&amp;Hide</source>
        <translation>&amp;Elrejtés</translation>
    </message>
    <message>
        <source>Slide to ri&amp;ght side of the screen</source>
        <translation>Becsúsztatás a képernyő &amp;jobb szélére</translation>
    </message>
    <message>
        <source>Slide to l&amp;eft side of the screen</source>
        <translation>Becsúsztatás a képernyő &amp;bal szélére</translation>
    </message>
    <message>
        <source>Display &amp;quick access button</source>
        <translation>&amp;Gyorselérési gomb megjelenítése</translation>
    </message>
    <message>
        <source>&amp;Fade panel when not in use</source>
        <translation>A panel &amp;halványítása, ha nincs használatban</translation>
    </message>
    <message>
        <source>Show &amp;keypad when writing area is empty</source>
        <translation>&amp;Mini billentyűzet megjelenítése, ha az írási terület üres</translation>
    </message>
    <message>
        <source>Startup parameter</source>
        <translation>Indítási beállítás</translation>
    </message>
    <message>
        <source>Launch %1 on system &amp;startup</source>
        <translation>A(z) %1 indítása a &amp;rendszer indulásakor</translation>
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
        <translation>Mégse</translation>
    </message>
    <message>
        <source>Help...</source>
        <translation>Súgó...</translation>
    </message>
    <message>
        <source>&amp;Dictionary</source>
        <translation>&amp;Szótár</translation>
    </message>
    <message>
        <source>&amp;Languages</source>
        <translation>&amp;Nyelvek</translation>
    </message>
    <message>
        <source>&amp;Ink</source>
        <translation>&amp;Tinta</translation>
    </message>
    <message>
        <source>&amp;Panel Access</source>
        <translation>&amp;Panel elérése</translation>
    </message>
    <message>
        <source>&amp;Calculator</source>
        <translation>S&amp;zámológép</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Beállítások</translation>
    </message>
    <message>
        <source>Inkora Scrivel</source>
        <translation>Inkora Scrivel</translation>
    </message>
    <message>
        <source>Your personal dictionary could not be read, so it was left as it is.</source>
        <translation>A személyes szótár nem olvasható, ezért változatlanul maradt.</translation>
    </message>
    <message>
        <source>Your personal dictionary could not be saved.</source>
        <translation>Nem sikerült menteni a személyes szótárt.</translation>
    </message>
</context>
<context>
    <name>ScrivelApp</name>
    <message>
        <source>%1 does not support your operating system environment.
Please check minimum requirements, and note that earlier versions of %1 may be suitable.</source>
        <translation>A(z) %1 nem támogatja az Ön operációs rendszerének környezetét.
Ellenőrizze a minimális rendszerkövetelményeket; a(z) %1 korábbi verziói megfelelők lehetnek.</translation>
    </message>
    <message>
        <source>Problem loading language resource files.
Reinstall %1 or your language packs may solve this problem.</source>
        <translation>Hiba történt a nyelvi erőforrásfájlok betöltésekor.
A(z) %1 vagy a nyelvi csomagok újratelepítése megoldhatja a problémát.</translation>
    </message>
    <message>
        <source>Resource loading error:
%1</source>
        <translation>Erőforrás-betöltési hiba:
%1</translation>
    </message>
    <message>
        <source>Caution: your settings cannot be saved in &quot;%2&quot;. What you change now will be lost when %1 ends.</source>
        <translation>Figyelem: a beállítások nem menthetők ide: „%2”. A most végzett módosítások elvesznek, amikor a(z) %1 bezárul.</translation>
    </message>
    <message>
        <source>Caution: your settings file cannot be read; %1 starts with its default settings.</source>
        <translation>Figyelem: a beállításfájl nem olvasható; a(z) %1 az alapértelmezett beállításokkal indul.</translation>
    </message>
    <message>
        <source>Caution: your settings file cannot be read. It has been kept as &quot;%2&quot;, and %1 starts with its default settings.</source>
        <translation>Figyelem: a beállításfájl nem olvasható. A fájl „%2” néven megmaradt, és a(z) %1 az alapértelmezett beállításokkal indul.</translation>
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
        <translation>Normál kiosztás kiválasztása</translation>
    </message>
    <message>
        <source>Select math layout</source>
        <translation>Matematikai kiosztás kiválasztása</translation>
    </message>
</context>
<context>
    <name>SkinReader</name>
    <message>
        <source>The file is not an Scrivel Skin Config version %1 file.</source>
        <translation>A fájl nem %1 verziójú Scrivel Skin Config fájl.</translation>
    </message>
    <message>
        <source>ScrivelSkin : The value &quot;%1&quot; of the attribute &quot;%2&quot; is out of range (%3 to %4)</source>
        <translation>ScrivelSkin : A(z) „%2” attribútum „%1” értéke a tartományon kívül esik (%3–%4)</translation>
    </message>
    <message>
        <source>ScrivelSkin : Invalid number of widget for a grid layout cell</source>
        <translation>ScrivelSkin : Érvénytelen vezérlőszám egy rácselrendezés cellájában</translation>
    </message>
</context>
<context>
    <name>TrainingDialog</name>
    <message>
        <source>Please wait during the training process</source>
        <translation>Várjon, amíg a betanítás tart</translation>
    </message>
    <message>
        <source>Training in progress...</source>
        <translation>Betanítás folyamatban...</translation>
    </message>
</context>
<context>
    <name>Writepad</name>
    <message>
        <source>Get more boxes</source>
        <translation>További mezők</translation>
    </message>
</context>
</TS>
