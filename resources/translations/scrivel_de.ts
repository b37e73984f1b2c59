<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name>AboutBox</name>
    <message>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>&lt;li&gt;Check for available updates at&lt;/li&gt;</source>
        <translation>&lt;li&gt;Nach Aktualisierungen suchen unter&lt;/li&gt;</translation>
    </message>
</context>
<context>
    <name>CalcSolver</name>
    <message>
        <source>Incomplete input</source>
        <translation>Unvollständige Eingabe</translation>
    </message>
    <message>
        <source>Division by zero impossible</source>
        <translation>Division durch null nicht möglich</translation>
    </message>
    <message>
        <source>Invalid input</source>
        <translation>Ungültige Eingabe</translation>
    </message>
    <message>
        <source>Failure to obtain a valid result</source>
        <translation>Kein gültiges Ergebnis</translation>
    </message>
</context>
<context>
    <name>CalculatorTab</name>
    <message>
        <source>Do not calculate and send &amp;formula only as text</source>
        <translation>Nicht rechnen, nur die &amp;Formel als Text senden</translation>
    </message>
    <message>
        <source>Display options</source>
        <translation>Anzeigeoptionen</translation>
    </message>
    <message>
        <source>&amp;Number of decimal places:</source>
        <translation>&amp;Nachkommastellen:</translation>
    </message>
    <message>
        <source>Send options</source>
        <translation>Sendeoptionen</translation>
    </message>
    <message>
        <source>Result &amp;only</source>
        <translation>Nur das &amp;Ergebnis</translation>
    </message>
    <message>
        <source>Calculation as spreadsheet &amp;formula</source>
        <translation>Rechnung als Ta&amp;bellenformel</translation>
    </message>
    <message>
        <source>Calculation as &amp;HTML</source>
        <translation>Rechnung als &amp;HTML</translation>
    </message>
    <message>
        <source>Calculation as &amp;text</source>
        <translation>Rechnung als Te&amp;xt</translation>
    </message>
    <message>
        <source>Show sample &amp;ink</source>
        <translation>Beispieltinte an&amp;zeigen</translation>
    </message>
</context>
<context>
    <name>CalculatorWritepad</name>
    <message>
        <source>Clear</source>
        <translation>Löschen</translation>
    </message>
</context>
<context>
    <name>Config</name>
    <message>
        <source>Cursive</source>
        <translation>Schreibschrift</translation>
    </message>
    <message>
        <source>Isolated</source>
        <translation>Einzelzeichen</translation>
    </message>
    <message>
        <source>Trainer</source>
        <translation>Training</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Rechner</translation>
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
        <translation>Die Datei ist keine Scrivel-Konfigurationsdatei der Version %1.</translation>
    </message>
    <message>
        <source>Customized</source>
        <translation>Angepasst</translation>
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
        <translation>China</translation>
    </message>
    <message>
        <source>Denmark</source>
        <translation>Dänemark</translation>
    </message>
    <message>
        <source>Egypt</source>
        <translation>Ägypten</translation>
    </message>
    <message>
        <source>Finland</source>
        <translation>Finnland</translation>
    </message>
    <message>
        <source>France</source>
        <translation>Frankreich</translation>
    </message>
    <message>
        <source>Germany</source>
        <translation>Deutschland</translation>
    </message>
    <message>
        <source>Greece</source>
        <translation>Griechenland</translation>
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
        <translation>Niederlande</translation>
    </message>
    <message>
        <source>Norway</source>
        <translation>Norwegen</translation>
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
        <translation>Saudi-Arabien</translation>
    </message>
    <message>
        <source>South Korea</source>
        <translation>Südkorea</translation>
    </message>
    <message>
        <source>Spain</source>
        <translation>Spanien</translation>
    </message>
    <message>
        <source>Sweden</source>
        <translation>Schweden</translation>
    </message>
    <message>
        <source>Taiwan</source>
        <translation>Taiwan</translation>
    </message>
    <message>
        <source>Turkey</source>
        <translation>Türkei</translation>
    </message>
    <message>
        <source>United Kingdom</source>
        <translation>Vereinigtes Königreich</translation>
    </message>
    <message>
        <source>United States</source>
        <translation>Vereinigte Staaten</translation>
    </message>
</context>
<context>
    <name>CursiveDicoIconItem</name>
    <message>
        <source>Your personal dictionary &quot;%1&quot; cannot be read. It is left as it is.</source>
        <translation>Ihr persönliches Wörterbuch „%1“ kann nicht gelesen werden. Es bleibt unverändert.</translation>
    </message>
    <message>
        <source>Your personal dictionary &quot;%1&quot; could not be saved.</source>
        <translation>Ihr persönliches Wörterbuch „%1“ konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>Inkora Scrivel</source>
        <translation>Inkora Scrivel</translation>
    </message>
    <message>
        <source>Remove &quot;%1&quot; from dictionary</source>
        <translation>„%1“ aus dem Wörterbuch entfernen</translation>
    </message>
    <message>
        <source>Add &quot;%1&quot; to dictionary</source>
        <translation>„%1“ zum Wörterbuch hinzufügen</translation>
    </message>
</context>
<context>
    <name>DicoTab</name>
    <message>
        <source>Enter or select a word:</source>
        <translation>Wort eingeben oder auswählen:</translation>
    </message>
    <message>
        <source>Add word</source>
        <translation>Wort hinzufügen</translation>
    </message>
    <message>
        <source>Edit current word</source>
        <translation>Wort bearbeiten</translation>
    </message>
    <message>
        <source>Delete current word</source>
        <translation>Wort löschen</translation>
    </message>
    <message>
        <source>Apply modifications</source>
        <translation>Änderungen übernehmen</translation>
    </message>
    <message>
        <source>Cancel modifications</source>
        <translation>Änderungen verwerfen</translation>
    </message>
    <message>
        <source>Import or export word list:</source>
        <translation>Wortliste importieren oder exportieren:</translation>
    </message>
    <message>
        <source>I&amp;mport</source>
        <translation>I&amp;mportieren</translation>
    </message>
    <message>
        <source>Import dictionary file</source>
        <translation>Wörterbuchdatei importieren</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>&amp;Exportieren</translation>
    </message>
    <message>
        <source>Export dictionary to file</source>
        <translation>Wörterbuch in eine Datei exportieren</translation>
    </message>
    <message>
        <source>Import dictionary</source>
        <translation>Wörterbuch importieren</translation>
    </message>
    <message>
        <source>Dict files ( *.txt )</source>
        <translation>Wörterbuchdateien ( *.txt )</translation>
    </message>
    <message>
        <source>Inkora Scrivel</source>
        <translation>Inkora Scrivel</translation>
    </message>
    <message>
        <source>The file %1 cannot be read.</source>
        <translation>Die Datei %1 kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The file %1 already exists. Do you want to replace it?</source>
        <translation>Die Datei %1 ist bereits vorhanden. Möchten Sie sie ersetzen?</translation>
    </message>
    <message>
        <source>Your file cannot be imported as it includes specific characters.
Please save your file as UTF-8 in a text editor and import it again.</source>
        <translation>Ihre Datei kann nicht importiert werden, da sie besondere Zeichen enthält.
Bitte speichern Sie die Datei in einem Texteditor als UTF-8 und importieren Sie sie erneut.</translation>
    </message>
    <message>
        <source>Export dictionary</source>
        <translation>Wörterbuch exportieren</translation>
    </message>
    <message>
        <source>The dictionary could not be exported to %1.</source>
        <translation>Das Wörterbuch konnte nicht nach %1 exportiert werden.</translation>
    </message>
</context>
<context>
    <name>FloatingMenu</name>
    <message>
        <source>Pen mode</source>
        <translation>Stiftmodus</translation>
    </message>
    <message>
        <source>Pointer mode</source>
        <translation>Zeigermodus</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Quit full screen mode</source>
        <translation>Vollbildmodus beenden</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Ausblenden</translation>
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
        <translation>Achtung: Die Bibliothek „scrivelwinhook.dll“ wurde nicht gefunden</translation>
    </message>
    <message>
        <source>Caution: Unable to find function to set mouse hook</source>
        <translation>Achtung: Die Funktion zum Setzen des Maus-Hooks wurde nicht gefunden</translation>
    </message>
    <message>
        <source>Caution: Unable to set system mouse hook</source>
        <translation>Achtung: Der systemweite Maus-Hook kann nicht gesetzt werden</translation>
    </message>
    <message>
        <source>Caution: Unable to find function to unset mouse hook</source>
        <translation>Achtung: Die Funktion zum Entfernen des Maus-Hooks wurde nicht gefunden</translation>
    </message>
    <message>
        <source>Inkora Scrivel</source>
        <translation>Inkora Scrivel</translation>
    </message>
    <message>
        <source>Caution: Unable to find the library &quot;uxtheme.dll&quot;</source>
        <translation>Achtung: Die Bibliothek „uxtheme.dll“ wurde nicht gefunden</translation>
    </message>
</context>
<context>
    <name>InkTab</name>
    <message>
        <source>Delay before clearing the ink</source>
        <translation>Wartezeit bis zum Löschen der Tinte</translation>
    </message>
    <message>
        <source>Send input &amp;automatically</source>
        <translation>Eingabe &amp;automatisch senden</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Langsam</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Schnell</translation>
    </message>
    <message>
        <source>Ink and color properties</source>
        <translation>Tinte und Farben</translation>
    </message>
    <message>
        <source>Ink &amp;thickness:</source>
        <translation>Tinten&amp;dicke:</translation>
    </message>
    <message>
        <source>Ink color:</source>
        <translation>Tintenfarbe:</translation>
    </message>
    <message>
        <source>Background color:</source>
        <translation>Hintergrundfarbe:</translation>
    </message>
    <message>
        <source>Animations</source>
        <translation>Animationen</translation>
    </message>
    <message>
        <source>Show sample ink for &amp;gestures</source>
        <translation>Beispieltinte für &amp;Gesten anzeigen</translation>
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
        <translation>Über jedem Feld steht ein Zeichen: Schreiben Sie dieses Zeichen in das Feld.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Cancel training</source>
        <translation>Training abbrechen</translation>
    </message>
    <message>
        <source>Suspend</source>
        <translation>Unterbrechen</translation>
    </message>
    <message>
        <source>Suspend training</source>
        <translation>Training unterbrechen</translation>
    </message>
    <message>
        <source>Next</source>
        <extracomment>Button that moves on to the next set of training characters</extracomment>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Next training character set</source>
        <translation>Nächste Trainingszeichen</translation>
    </message>
    <message>
        <source>(Session %1/%2)</source>
        <extracomment>%1 is the number of the session being written, %2 the number of sessions</extracomment>
        <translation>(Durchgang %1/%2)</translation>
    </message>
    <message>
        <source>Launch training...</source>
        <translation>Training starten...</translation>
    </message>
    <message>
        <source>Launch the training process</source>
        <translation>Das Training starten</translation>
    </message>
    <message>
        <source>You have written all the text! The training process will now start. Once it is done, %1 will find it easier to read your writing.</source>
        <extracomment>%1 is the product name</extracomment>
        <translation>Sie haben den ganzen Text geschrieben! Das Training beginnt jetzt. Danach liest %1 Ihre Handschrift leichter.</translation>
    </message>
    <message>
        <source>The training is not complete due to an error.</source>
        <translation>Das Training wurde wegen eines Fehlers nicht abgeschlossen.</translation>
    </message>
    <message>
        <source>Your training session was a success! To use your special profile, go to the language selection and choose the language named &quot;Customized&quot;</source>
        <translation>Ihr Training war erfolgreich! Um Ihr persönliches Profil zu verwenden, wählen Sie in der Sprachauswahl die Sprache mit dem Zusatz „Angepasst“.</translation>
    </message>
    <message>
        <source>Your current training session will be suspended.
Restart the training to go on with it.</source>
        <translation>Ihr aktuelles Training wird unterbrochen.
Starten Sie das Training erneut, um fortzufahren.</translation>
    </message>
    <message>
        <source>Your training session could not be saved. Your writing is kept: suspend again or go on with the training.</source>
        <translation>Ihr Training konnte nicht gespeichert werden. Ihre Schrift bleibt erhalten: Unterbrechen Sie erneut oder setzen Sie das Training fort.</translation>
    </message>
    <message>
        <source>Edit your training file</source>
        <translation>Trainingsdatei bearbeiten</translation>
    </message>
    <message>
        <source>Please edit your training characters for %1:</source>
        <extracomment>%1 is the name of the language being trained</extracomment>
        <translation>Bitte bearbeiten Sie Ihre Trainingszeichen für %1:</translation>
    </message>
</context>
<context>
    <name>IsoWritepad</name>
    <message>
        <source>Big/Small Size Box</source>
        <translation>Große/kleine Felder</translation>
    </message>
</context>
<context>
    <name>LanguageTab</name>
    <message>
        <source>Choose your &amp;working languages</source>
        <translation>Schreibsprachen a&amp;uswählen</translation>
    </message>
    <message>
        <source>Customized</source>
        <translation>Angepasst</translation>
    </message>
    <message>
        <source>Improve your handwriting recognition</source>
        <translation>Handschrifterkennung verbessern</translation>
    </message>
    <message>
        <source>To start a training, please select a language above.</source>
        <translation>Wählen Sie oben eine Sprache aus, um ein Training zu starten.</translation>
    </message>
    <message>
        <source>&amp;Start training</source>
        <translation>Trai&amp;ning starten</translation>
    </message>
    <message>
        <source>Inkora Scrivel</source>
        <translation>Inkora Scrivel</translation>
    </message>
    <message>
        <source>At least one working language must be selected.
Please check one language in the list.</source>
        <translation>Mindestens eine Schreibsprache muss ausgewählt sein.
Bitte markieren Sie eine Sprache in der Liste.</translation>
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
        <translation>Chinesisch</translation>
    </message>
    <message>
        <source>Danish</source>
        <translation>Dänisch</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>Niederländisch</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Englisch</translation>
    </message>
    <message>
        <source>Finnish</source>
        <translation>Finnisch</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Französisch</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Deutsch</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>Griechisch</translation>
    </message>
    <message>
        <source>Hebrew</source>
        <translation>Hebräisch</translation>
    </message>
    <message>
        <source>Hungarian</source>
        <translation>Ungarisch</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italienisch</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Japanisch</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Koreanisch</translation>
    </message>
    <message>
        <source>Norwegian Bokmal</source>
        <translation>Norwegisch Bokmål</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>Polnisch</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Portugiesisch</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Russisch</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Spanisch</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>Schwedisch</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>Türkisch</translation>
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
        <translation>Schreibfeld</translation>
    </message>
    <message>
        <source>Character Pad</source>
        <translation>Zeichenfeld</translation>
    </message>
    <message>
        <source>Virtual Keyboard</source>
        <translation>Bildschirmtastatur</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Rechner</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Languages...</source>
        <translation>Sprachen...</translation>
    </message>
    <message>
        <source>Dictionary...</source>
        <translation>Wörterbuch...</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Senden</translation>
    </message>
    <message>
        <source>Insert your input in the target application</source>
        <translation>Eingabe an die Zielanwendung senden</translation>
    </message>
    <message>
        <source>Edition wizard</source>
        <translation>Bearbeitungsassistent</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Keypad</source>
        <translation>Tastenfeld</translation>
    </message>
    <message>
        <source>Keypad On/Off</source>
        <translation>Tastenfeld ein/aus</translation>
    </message>
    <message>
        <source>Start training</source>
        <translation>Training starten</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Anzeigen</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Ausblenden</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Info...</translation>
    </message>
    <message>
        <source>Check for updates...</source>
        <translation>Nach Updates suchen...</translation>
    </message>
    <message>
        <source>Writing Language</source>
        <translation>Schreibsprache</translation>
    </message>
    <message>
        <source>Enter full screen mode</source>
        <translation>Vollbildmodus starten</translation>
    </message>
    <message>
        <source>If you stop the training session now, you will lose everything you have written for it. Do you really want to quit and lose all your training text?</source>
        <translation>Wenn Sie das Training jetzt beenden, geht alles verloren, was Sie dafür geschrieben haben. Möchten Sie wirklich abbrechen und Ihren ganzen Trainingstext verwerfen?</translation>
    </message>
    <message>
        <source>You have already done a training session on this language. Please go back and choose a different language option (choose one that is not marked &quot;Customized&quot;).</source>
        <translation>Für diese Sprache haben Sie bereits ein Training durchgeführt. Bitte gehen Sie zurück und wählen Sie eine andere Sprachoption (eine, die nicht als „Angepasst“ markiert ist).</translation>
    </message>
    <message>
        <source>You have already done a training session for %1. If you continue, your last training session will be deleted and replaced with this new one. Are you sure you want to do another training session on this language?</source>
        <translation>Sie haben bereits ein Training für %1 durchgeführt. Wenn Sie fortfahren, wird Ihr letztes Training gelöscht und durch dieses neue ersetzt. Möchten Sie wirklich ein weiteres Training für diese Sprache durchführen?</translation>
    </message>
    <message>
        <source>Do you want to start training for the %1 language?</source>
        <translation>Möchten Sie das Training für die Sprache %1 starten?</translation>
    </message>
    <message>
        <source>Abort training</source>
        <translation>Training abbrechen</translation>
    </message>
    <message>
        <source>If you quit %1 now, you will lose all the writings you made for the training of the recognition engine. Do you really want to quit, and then loose your writings?</source>
        <translation>Wenn Sie %1 jetzt beenden, gehen alle Schriftproben verloren, die Sie für das Training der Erkennung geschrieben haben. Möchten Sie wirklich beenden und Ihre Schriftproben verwerfen?</translation>
    </message>
    <message>
        <source>Your text was not sent: no window takes the keys. It stays on the panel. Click in the window you are writing for, then send it again.</source>
        <translation>Ihr Text wurde nicht gesendet: Kein Fenster nimmt die Tasten an. Er bleibt im Panel. Klicken Sie in das Fenster, für das Sie schreiben, und senden Sie ihn erneut.</translation>
    </message>
    <message>
        <source>The help page could not be opened. It is the file %1.</source>
        <translation>Die Hilfeseite konnte nicht geöffnet werden. Es ist die Datei %1.</translation>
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
        <translation>Leer</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Entf</translation>
    </message>
    <message>
        <source>BkSp</source>
        <translation>Rück</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
</context>
<context>
    <name>PanelAccessTab</name>
    <message>
        <source>Panel hiding behaviour</source>
        <translation>Ausblenden des Panels</translation>
    </message>
    <message>
        <source>&amp;Hide</source>
        <translation>A&amp;usblenden</translation>
    </message>
    <message>
        <source>Slide to ri&amp;ght side of the screen</source>
        <translation>An den rec&amp;hten Bildschirmrand schieben</translation>
    </message>
    <message>
        <source>Slide to l&amp;eft side of the screen</source>
        <translation>An den &amp;linken Bildschirmrand schieben</translation>
    </message>
    <message>
        <source>Display &amp;quick access button</source>
        <translation>Schnell&amp;zugriffssymbol anzeigen</translation>
    </message>
    <message>
        <source>&amp;Fade panel when not in use</source>
        <translation>Panel ab&amp;blenden, wenn es nicht benutzt wird</translation>
    </message>
    <message>
        <source>Show &amp;keypad when writing area is empty</source>
        <translation>Tasten&amp;feld zeigen, wenn das Schreibfeld leer ist</translation>
    </message>
    <message>
        <source>Startup parameter</source>
        <translation>Systemstart</translation>
    </message>
    <message>
        <source>Launch %1 on system &amp;startup</source>
        <translation>%1 beim Systemstart &amp;mitstarten</translation>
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
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Help...</source>
        <translation>Hilfe...</translation>
    </message>
    <message>
        <source>&amp;Dictionary</source>
        <translation>&amp;Wörterbuch</translation>
    </message>
    <message>
        <source>&amp;Languages</source>
        <translation>&amp;Sprachen</translation>
    </message>
    <message>
        <source>&amp;Ink</source>
        <translation>&amp;Tinte</translation>
    </message>
    <message>
        <source>&amp;Panel Access</source>
        <translation>&amp;Panel</translation>
    </message>
    <message>
        <source>&amp;Calculator</source>
        <translation>&amp;Rechner</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Inkora Scrivel</source>
        <translation>Inkora Scrivel</translation>
    </message>
    <message>
        <source>Your personal dictionary could not be read, so it was left as it is.</source>
        <translation>Ihr persönliches Wörterbuch konnte nicht gelesen werden und bleibt daher unverändert.</translation>
    </message>
    <message>
        <source>Your personal dictionary could not be saved.</source>
        <translation>Ihr persönliches Wörterbuch konnte nicht gespeichert werden.</translation>
    </message>
</context>
<context>
    <name>ScrivelApp</name>
    <message>
        <source>%1 does not support your operating system environment.
Please check minimum requirements, and note that earlier versions of %1 may be suitable.</source>
        <translation>%1 unterstützt Ihre Betriebssystemumgebung nicht.
Bitte prüfen Sie die Mindestanforderungen; eventuell eignet sich eine frühere Version von %1.</translation>
    </message>
    <message>
        <source>Problem loading language resource files.
Reinstall %1 or your language packs may solve this problem.</source>
        <translation>Die Sprachressourcen konnten nicht geladen werden.
Eine Neuinstallation von %1 oder Ihrer Sprachpakete kann das Problem beheben.</translation>
    </message>
    <message>
        <source>Resource loading error:
%1</source>
        <translation>Fehler beim Laden der Ressourcen:
%1</translation>
    </message>
    <message>
        <source>Caution: your settings cannot be saved in &quot;%2&quot;. What you change now will be lost when %1 ends.</source>
        <translation>Achtung: Ihre Einstellungen können nicht in „%2“ gespeichert werden. Was Sie jetzt ändern, geht verloren, wenn %1 beendet wird.</translation>
    </message>
    <message>
        <source>Caution: your settings file cannot be read; %1 starts with its default settings.</source>
        <translation>Achtung: Ihre Einstellungsdatei kann nicht gelesen werden; %1 startet mit den Standardeinstellungen.</translation>
    </message>
    <message>
        <source>Caution: your settings file cannot be read. It has been kept as &quot;%2&quot;, and %1 starts with its default settings.</source>
        <translation>Achtung: Ihre Einstellungsdatei kann nicht gelesen werden. Sie wurde als „%2“ aufbewahrt, und %1 startet mit den Standardeinstellungen.</translation>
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
        <translation>Standardbelegung wählen</translation>
    </message>
    <message>
        <source>Select math layout</source>
        <translation>Mathematikbelegung wählen</translation>
    </message>
</context>
<context>
    <name>SkinReader</name>
    <message>
        <source>The file is not an Scrivel Skin Config version %1 file.</source>
        <translation>Die Datei ist keine Scrivel-Skin-Konfigurationsdatei der Version %1.</translation>
    </message>
    <message>
        <source>ScrivelSkin : The value &quot;%1&quot; of the attribute &quot;%2&quot; is out of range (%3 to %4)</source>
        <translation>ScrivelSkin : Der Wert „%1“ des Attributs „%2“ liegt außerhalb des Bereichs (%3 bis %4)</translation>
    </message>
    <message>
        <source>ScrivelSkin : Invalid number of widget for a grid layout cell</source>
        <translation>ScrivelSkin : Ungültige Anzahl von Widgets in einer Zelle des Rasterlayouts</translation>
    </message>
</context>
<context>
    <name>TrainingDialog</name>
    <message>
        <source>Please wait during the training process</source>
        <translation>Bitte warten Sie, während das Training läuft</translation>
    </message>
    <message>
        <source>Training in progress...</source>
        <translation>Training läuft...</translation>
    </message>
</context>
<context>
    <name>Writepad</name>
    <message>
        <source>Get more boxes</source>
        <translation>Weitere Felder</translation>
    </message>
</context>
</TS>
