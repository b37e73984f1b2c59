<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="en">
<context>
    <name>AboutBox</name>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versione %1</translation>
    </message>
    <message>
        <source>&lt;li&gt;Check for available updates at&lt;/li&gt;</source>
        <translation>&lt;li&gt;Cerca gli aggiornamenti disponibili su&lt;/li&gt;</translation>
    </message>
</context>
<context>
    <name>CalcSolver</name>
    <message>
        <source>Incomplete input</source>
        <translation>Input incompleto</translation>
    </message>
    <message>
        <source>Division by zero impossible</source>
        <translation>Divisione per zero impossibile</translation>
    </message>
    <message>
        <source>Invalid input</source>
        <translation>Input non valido</translation>
    </message>
    <message>
        <source>Failure to obtain a valid result</source>
        <translation>Impossibile ottenere un risultato valido</translation>
    </message>
</context>
<context>
    <name>CalculatorTab</name>
    <message>
        <source>Do not calculate and send &amp;formula only as text</source>
        <translation>Non calcolare, invia solo la &amp;formula come testo</translation>
    </message>
    <message>
        <source>Display options</source>
        <translation>Opzioni di visualizzazione</translation>
    </message>
    <message>
        <source>&amp;Number of decimal places:</source>
        <translation>Nu&amp;mero di cifre decimali:</translation>
    </message>
    <message>
        <source>Send options</source>
        <translation>Opzioni di invio</translation>
    </message>
    <message>
        <source>Result &amp;only</source>
        <translation>&amp;Solo il risultato</translation>
    </message>
    <message>
        <source>Calculation as spreadsheet &amp;formula</source>
        <translation>Calcolo come formula di foglio di calc&amp;olo</translation>
    </message>
    <message>
        <source>Calculation as &amp;HTML</source>
        <translation>Calcolo come &amp;HTML</translation>
    </message>
    <message>
        <source>Calculation as &amp;text</source>
        <translation>Calcolo come &amp;testo</translation>
    </message>
    <message>
        <source>Show sample &amp;ink</source>
        <translation>Mostra &amp;esempio di inchiostro</translation>
    </message>
</context>
<context>
    <name>CalculatorWritepad</name>
    <message>
        <source>Clear</source>
        <translation>Cancella</translation>
    </message>
</context>
<context>
    <name>Config</name>
    <message>
        <source>Cursive</source>
        <translation>Scrittura corsiva</translation>
    </message>
    <message>
        <source>Isolated</source>
        <translation>Caratteri isolati</translation>
    </message>
    <message>
        <source>Trainer</source>
        <translation>Addestramento</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Calcolatrice</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Tastiera</translation>
    </message>
</context>
<context>
    <name>ConfigRepository</name>
    <message>
        <source>The file is not an Scrivel Config version %1 file.</source>
        <translation>Il file non è un file di configurazione di Scrivel versione %1.</translation>
    </message>
    <message>
        <source>Customized</source>
        <translation>Personalizzato</translation>
    </message>
</context>
<context>
    <name>Countries</name>
    <message>
        <source>Brazil</source>
        <translation>Brasile</translation>
    </message>
    <message>
        <source>China</source>
        <translation>Cina</translation>
    </message>
    <message>
        <source>Denmark</source>
        <translation>Danimarca</translation>
    </message>
    <message>
        <source>Egypt</source>
        <translation>Egitto</translation>
    </message>
    <message>
        <source>Finland</source>
        <translation>Finlandia</translation>
    </message>
    <message>
        <source>France</source>
        <translation>Francia</translation>
    </message>
    <message>
        <source>Germany</source>
        <translation>Germania</translation>
    </message>
    <message>
        <source>Greece</source>
        <translation>Grecia</translation>
    </message>
    <message>
        <source>Hong Kong</source>
        <translation>Hong Kong</translation>
    </message>
    <message>
        <source>Hungary</source>
        <translation>Ungheria</translation>
    </message>
    <message>
        <source>Israel</source>
        <translation>Israele</translation>
    </message>
    <message>
        <source>Italy</source>
        <translation>Italia</translation>
    </message>
    <message>
        <source>Japan</source>
        <translation>Giappone</translation>
    </message>
    <message>
        <source>Netherlands</source>
        <translation>Paesi Bassi</translation>
    </message>
    <message>
        <source>Norway</source>
        <translation>Norvegia</translation>
    </message>
    <message>
        <source>Poland</source>
        <translation>Polonia</translation>
    </message>
    <message>
        <source>Portugal</source>
        <translation>Portogallo</translation>
    </message>
    <message>
        <source>Russia</source>
        <translation>Russia</translation>
    </message>
    <message>
        <source>Saudi Arabia</source>
        <translation>Arabia Saudita</translation>
    </message>
    <message>
        <source>South Korea</source>
        <translation>Corea del Sud</translation>
    </message>
    <message>
        <source>Spain</source>
        <translation>Spagna</translation>
    </message>
    <message>
        <source>Sweden</source>
        <translation>Svezia</translation>
    </message>
    <message>
        <source>Taiwan</source>
        <translation>Taiwan</translation>
    </message>
    <message>
        <source>Turkey</source>
        <translation>Turchia</translation>
    </message>
    <message>
        <source>United Kingdom</source>
        <translation>Regno Unito</translation>
    </message>
    <message>
        <source>United States</source>
        <translation>Stati Uniti</translation>
    </message>
</context>
<context>
    <name>CursiveDicoIconItem</name>
    <message>
        <source>Your personal dictionary &quot;%1&quot; cannot be read. It is left as it is.</source>
        <translation>Impossibile leggere il dizionario personale &quot;%1&quot;. Viene lasciato così com&apos;è.</translation>
    </message>
    <message>
        <source>Your personal dictionary &quot;%1&quot; could not be saved.</source>
        <translation>Impossibile salvare il dizionario personale &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Inkora Scrivel</source>
        <translation>Inkora Scrivel</translation>
    </message>
    <message>
        <source>Remove &quot;%1&quot; from dictionary</source>
        <translation>Rimuovi &quot;%1&quot; dal dizionario</translation>
    </message>
    <message>
        <source>Add &quot;%1&quot; to dictionary</source>
        <translation>Aggiungi &quot;%1&quot; al dizionario</translation>
    </message>
</context>
<context>
    <name>DicoTab</name>
    <message>
        <source>Enter or select a word:</source>
        <translation>Inserisci o seleziona una parola:</translation>
    </message>
    <message>
        <source>Add word</source>
        <translation>Aggiungi parola</translation>
    </message>
    <message>
        <source>Edit current word</source>
        <translation>Modifica la parola corrente</translation>
    </message>
    <message>
        <source>Delete current word</source>
        <translation>Elimina la parola corrente</translation>
    </message>
    <message>
        <source>Apply modifications</source>
        <translation>Applica le modifiche</translation>
    </message>
    <message>
        <source>Cancel modifications</source>
        <translation>Annulla le modifiche</translation>
    </message>
    <message>
        <source>Import or export word list:</source>
        <translation>Importa o esporta l&apos;elenco di parole:</translation>
    </message>
    <message>
        <source>I&amp;mport</source>
        <translation>&amp;Importa</translation>
    </message>
    <message>
        <source>Import dictionary file</source>
        <translation>Importa un file di dizionario</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>&amp;Esporta</translation>
    </message>
    <message>
        <source>Export dictionary to file</source>
        <translation>Esporta il dizionario in un file</translation>
    </message>
    <message>
        <source>Import dictionary</source>
        <translation>Importa dizionario</translation>
    </message>
    <message>
        <source>Dict files ( *.txt )</source>
        <translation>File di dizionario ( *.txt )</translation>
    </message>
    <message>
        <source>Inkora Scrivel</source>
        <translation>Inkora Scrivel</translation>
    </message>
    <message>
        <source>The file %1 cannot be read.</source>
        <translation>Impossibile leggere il file %1.</translation>
    </message>
    <message>
        <source>The file %1 already exists. Do you want to replace it?</source>
        <translation>Il file %1 esiste già. Sostituirlo?</translation>
    </message>
    <message>
        <source>Your file cannot be imported as it includes specific characters.
Please save your file as UTF-8 in a text editor and import it again.</source>
        <translation>Impossibile importare il file perché contiene caratteri speciali.
Salva il file in formato UTF-8 con un editor di testo e importalo di nuovo.</translation>
    </message>
    <message>
        <source>Export dictionary</source>
        <translation>Esporta dizionario</translation>
    </message>
    <message>
        <source>The dictionary could not be exported to %1.</source>
        <translation>Impossibile esportare il dizionario in %1.</translation>
    </message>
</context>
<context>
    <name>FloatingMenu</name>
    <message>
        <source>Pen mode</source>
        <translation>Modalità penna</translation>
    </message>
    <message>
        <source>Pointer mode</source>
        <translation>Modalità puntatore</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>Quit full screen mode</source>
        <translation>Esci dalla modalità a schermo intero</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Nascondi</translation>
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
        <translation>Attenzione: impossibile trovare la libreria &quot;scrivelwinhook.dll&quot;</translation>
    </message>
    <message>
        <source>Caution: Unable to find function to set mouse hook</source>
        <translation>Attenzione: impossibile trovare la funzione per installare l&apos;hook del mouse</translation>
    </message>
    <message>
        <source>Caution: Unable to set system mouse hook</source>
        <translation>Attenzione: impossibile installare l&apos;hook di sistema del mouse</translation>
    </message>
    <message>
        <source>Caution: Unable to find function to unset mouse hook</source>
        <translation>Attenzione: impossibile trovare la funzione per rimuovere l&apos;hook del mouse</translation>
    </message>
    <message>
        <source>Inkora Scrivel</source>
        <translation>Inkora Scrivel</translation>
    </message>
    <message>
        <source>Caution: Unable to find the library &quot;uxtheme.dll&quot;</source>
        <translation>Attenzione: impossibile trovare la libreria &quot;uxtheme.dll&quot;</translation>
    </message>
</context>
<context>
    <name>InkTab</name>
    <message>
        <source>Delay before clearing the ink</source>
        <translation>Ritardo prima di cancellare l&apos;inchiostro</translation>
    </message>
    <message>
        <source>Send input &amp;automatically</source>
        <translation>Invia l&apos;input &amp;automaticamente</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Lento</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Veloce</translation>
    </message>
    <message>
        <source>Ink and color properties</source>
        <translation>Proprietà di inchiostro e colore</translation>
    </message>
    <message>
        <source>Ink &amp;thickness:</source>
        <translation>&amp;Spessore dell&apos;inchiostro:</translation>
    </message>
    <message>
        <source>Ink color:</source>
        <translation>Colore dell&apos;inchiostro:</translation>
    </message>
    <message>
        <source>Background color:</source>
        <translation>Colore di sfondo:</translation>
    </message>
    <message>
        <source>Animations</source>
        <translation>Animazioni</translation>
    </message>
    <message>
        <source>Show sample ink for &amp;gestures</source>
        <translation>Mostra esempio di inchiostro per i &amp;gesti</translation>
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
        <translation>In cima a ogni casella è visualizzato un carattere: scrivi quel carattere in quella casella.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Cancel training</source>
        <translation>Annulla l&apos;addestramento</translation>
    </message>
    <message>
        <source>Suspend</source>
        <translation>Sospendi</translation>
    </message>
    <message>
        <source>Suspend training</source>
        <translation>Sospendi l&apos;addestramento</translation>
    </message>
    <message>
        <source>Next</source>
        <extracomment>Button that moves on to the next set of training characters</extracomment>
        <translation>Avanti</translation>
    </message>
    <message>
        <source>Next training character set</source>
        <translation>Serie successiva di caratteri di addestramento</translation>
    </message>
    <message>
        <source>(Session %1/%2)</source>
        <extracomment>%1 is the number of the session being written, %2 the number of sessions</extracomment>
        <translation>(Sessione %1/%2)</translation>
    </message>
    <message>
        <source>Launch training...</source>
        <translation>Avvia addestramento...</translation>
    </message>
    <message>
        <source>Launch the training process</source>
        <translation>Avvia il processo di addestramento</translation>
    </message>
    <message>
        <source>You have written all the text! The training process will now start. Once it is done, %1 will find it easier to read your writing.</source>
        <extracomment>%1 is the product name</extracomment>
        <translation>Hai scritto tutto il testo! Ora inizierà il processo di addestramento. Al termine, %1 leggerà più facilmente la tua scrittura.</translation>
    </message>
    <message>
        <source>The training is not complete due to an error.</source>
        <translation>L&apos;addestramento non è stato completato a causa di un errore.</translation>
    </message>
    <message>
        <source>Your training session was a success! To use your special profile, go to the language selection and choose the language named &quot;Customized&quot;</source>
        <translation>La sessione di addestramento è riuscita! Per usare il tuo profilo personale, vai alla selezione della lingua e scegli la lingua denominata &quot;Personalizzato&quot;</translation>
    </message>
    <message>
        <source>Your current training session will be suspended.
Restart the training to go on with it.</source>
        <translation>La sessione di addestramento corrente verrà sospesa.
Riavvia l&apos;addestramento per continuarla.</translation>
    </message>
    <message>
        <source>Your training session could not be saved. Your writing is kept: suspend again or go on with the training.</source>
        <translation>Impossibile salvare la sessione di addestramento. La tua scrittura viene conservata: sospendi di nuovo o continua l&apos;addestramento.</translation>
    </message>
    <message>
        <source>Edit your training file</source>
        <translation>Modifica il file di addestramento</translation>
    </message>
    <message>
        <source>Please edit your training characters for %1:</source>
        <extracomment>%1 is the name of the language being trained</extracomment>
        <translation>Modifica i caratteri di addestramento per %1:</translation>
    </message>
</context>
<context>
    <name>IsoWritepad</name>
    <message>
        <source>Big/Small Size Box</source>
        <translation>Caselle grandi/piccole</translation>
    </message>
</context>
<context>
    <name>LanguageTab</name>
    <message>
        <source>Choose your &amp;working languages</source>
        <translation>Scegli le lingue di la&amp;voro</translation>
    </message>
    <message>
        <source>Customized</source>
        <translation>Personalizzato</translation>
    </message>
    <message>
        <source>Improve your handwriting recognition</source>
        <translation>Migliora il riconoscimento della tua scrittura</translation>
    </message>
    <message>
        <source>To start a training, please select a language above.</source>
        <translation>Per iniziare un addestramento, seleziona una lingua qui sopra.</translation>
    </message>
    <message>
        <source>&amp;Start training</source>
        <translation>&amp;Avvia addestramento</translation>
    </message>
    <message>
        <source>Inkora Scrivel</source>
        <translation>Inkora Scrivel</translation>
    </message>
    <message>
        <source>At least one working language must be selected.
Please check one language in the list.</source>
        <translation>È necessario selezionare almeno una lingua di lavoro.
Seleziona una lingua nell&apos;elenco.</translation>
    </message>
</context>
<context>
    <name>Languages</name>
    <message>
        <source>Arabic</source>
        <translation>Arabo</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>Cinese</translation>
    </message>
    <message>
        <source>Danish</source>
        <translation>Danese</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>Olandese</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Inglese</translation>
    </message>
    <message>
        <source>Finnish</source>
        <translation>Finlandese</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Francese</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Tedesco</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>Greco</translation>
    </message>
    <message>
        <source>Hebrew</source>
        <translation>Ebraico</translation>
    </message>
    <message>
        <source>Hungarian</source>
        <translation>Ungherese</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italiano</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Giapponese</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Coreano</translation>
    </message>
    <message>
        <source>Norwegian Bokmal</source>
        <translation>Norvegese bokmål</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>Polacco</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Portoghese</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Russo</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Spagnolo</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>Svedese</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>Turco</translation>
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
        <translation>Riquadro di scrittura</translation>
    </message>
    <message>
        <source>Character Pad</source>
        <translation>Riquadro caratteri</translation>
    </message>
    <message>
        <source>Virtual Keyboard</source>
        <translation>Tastiera virtuale</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Calcolatrice</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Languages...</source>
        <translation>Lingue...</translation>
    </message>
    <message>
        <source>Dictionary...</source>
        <translation>Dizionario...</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Inserisci</translation>
    </message>
    <message>
        <source>Insert your input in the target application</source>
        <translation>Inserisci l&apos;input nell&apos;applicazione di destinazione</translation>
    </message>
    <message>
        <source>Edition wizard</source>
        <translation>Assistente di correzione</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Cancella</translation>
    </message>
    <message>
        <source>Keypad</source>
        <translation>Minitastiera</translation>
    </message>
    <message>
        <source>Keypad On/Off</source>
        <translation>Attiva/disattiva minitastiera</translation>
    </message>
    <message>
        <source>Start training</source>
        <translation>Avvia addestramento</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Mostra</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Nascondi</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Guida</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Informazioni...</translation>
    </message>
    <message>
        <source>Check for updates...</source>
        <translation>Cerca aggiornamenti...</translation>
    </message>
    <message>
        <source>Writing Language</source>
        <translation>Lingua di scrittura</translation>
    </message>
    <message>
        <source>Enter full screen mode</source>
        <translation>Passa alla modalità a schermo intero</translation>
    </message>
    <message>
        <source>If you stop the training session now, you will lose everything you have written for it. Do you really want to quit and lose all your training text?</source>
        <translation>Se interrompi ora la sessione di addestramento, perderai tutto ciò che hai scritto per essa. Vuoi davvero uscire e perdere tutto il testo di addestramento?</translation>
    </message>
    <message>
        <source>You have already done a training session on this language. Please go back and choose a different language option (choose one that is not marked &quot;Customized&quot;).</source>
        <translation>Hai già svolto una sessione di addestramento per questa lingua. Torna indietro e scegli un&apos;altra opzione di lingua (una non contrassegnata come &quot;Personalizzato&quot;).</translation>
    </message>
    <message>
        <source>You have already done a training session for %1. If you continue, your last training session will be deleted and replaced with this new one. Are you sure you want to do another training session on this language?</source>
        <translation>Hai già svolto una sessione di addestramento per %1. Se continui, l&apos;ultima sessione di addestramento verrà eliminata e sostituita da quella nuova. Vuoi davvero svolgere un&apos;altra sessione di addestramento per questa lingua?</translation>
    </message>
    <message>
        <source>Do you want to start training for the %1 language?</source>
        <translation>Vuoi avviare l&apos;addestramento per la lingua %1?</translation>
    </message>
    <message>
        <source>Abort training</source>
        <translation>Interrompi addestramento</translation>
    </message>
    <message>
        <source>If you quit %1 now, you will lose all the writings you made for the training of the recognition engine. Do you really want to quit, and then loose your writings?</source>
        <translation>Se esci ora da %1, perderai tutto ciò che hai scritto per l&apos;addestramento del motore di riconoscimento. Vuoi davvero uscire e perdere ciò che hai scritto?</translation>
    </message>
    <message>
        <source>Your text was not sent: no window takes the keys. It stays on the panel. Click in the window you are writing for, then send it again.</source>
        <translation>Il testo non è stato inviato: nessuna finestra riceve i tasti. Rimane nel pannello. Fai clic nella finestra in cui stai scrivendo, poi invialo di nuovo.</translation>
    </message>
    <message>
        <source>The help page could not be opened. It is the file %1.</source>
        <translation>Impossibile aprire la pagina della guida. È il file %1.</translation>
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
        <translation>Spazio</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Canc</translation>
    </message>
    <message>
        <source>BkSp</source>
        <translation>BkSp</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Incolla</translation>
    </message>
</context>
<context>
    <name>PanelAccessTab</name>
    <message>
        <source>Panel hiding behaviour</source>
        <translation>Occultamento del pannello</translation>
    </message>
    <message>
        <source>&amp;Hide</source>
        <translation>Nasc&amp;ondi</translation>
    </message>
    <message>
        <source>Slide to ri&amp;ght side of the screen</source>
        <translation>Fai scorrere sul lato de&amp;stro dello schermo</translation>
    </message>
    <message>
        <source>Slide to l&amp;eft side of the screen</source>
        <translation>Fai scorrere sul lato s&amp;inistro dello schermo</translation>
    </message>
    <message>
        <source>Display &amp;quick access button</source>
        <translation>Mostra il pulsante di accesso &amp;rapido</translation>
    </message>
    <message>
        <source>&amp;Fade panel when not in use</source>
        <translation>S&amp;fuma il pannello quando non è in uso</translation>
    </message>
    <message>
        <source>Show &amp;keypad when writing area is empty</source>
        <translation>Mostra la &amp;minitastiera quando l&apos;area di scrittura è vuota</translation>
    </message>
    <message>
        <source>Startup parameter</source>
        <translation>Parametro di avvio</translation>
    </message>
    <message>
        <source>Launch %1 on system &amp;startup</source>
        <translation>Avvia %1 all&apos;avvio del sis&amp;tema</translation>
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
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Help...</source>
        <translation>Guida...</translation>
    </message>
    <message>
        <source>&amp;Dictionary</source>
        <translation>&amp;Dizionario</translation>
    </message>
    <message>
        <source>&amp;Languages</source>
        <translation>&amp;Lingue</translation>
    </message>
    <message>
        <source>&amp;Ink</source>
        <translation>I&amp;nchiostro</translation>
    </message>
    <message>
        <source>&amp;Panel Access</source>
        <translation>Accesso al &amp;pannello</translation>
    </message>
    <message>
        <source>&amp;Calculator</source>
        <translation>&amp;Calcolatrice</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Inkora Scrivel</source>
        <translation>Inkora Scrivel</translation>
    </message>
    <message>
        <source>Your personal dictionary could not be read, so it was left as it is.</source>
        <translation>Impossibile leggere il dizionario personale, che è stato quindi lasciato così com&apos;è.</translation>
    </message>
    <message>
        <source>Your personal dictionary could not be saved.</source>
        <translation>Impossibile salvare il dizionario personale.</translation>
    </message>
</context>
<context>
    <name>ScrivelApp</name>
    <message>
        <source>%1 does not support your operating system environment.
Please check minimum requirements, and note that earlier versions of %1 may be suitable.</source>
        <translation>%1 non supporta il sistema operativo in uso.
Verifica i requisiti minimi; le versioni precedenti di %1 potrebbero essere adatte.</translation>
    </message>
    <message>
        <source>Problem loading language resource files.
Reinstall %1 or your language packs may solve this problem.</source>
        <translation>Problema durante il caricamento dei file di risorse della lingua.
Reinstallare %1 o i pacchetti di lingua può risolvere il problema.</translation>
    </message>
    <message>
        <source>Resource loading error:
%1</source>
        <translation>Errore durante il caricamento delle risorse:
%1</translation>
    </message>
    <message>
        <source>Caution: your settings cannot be saved in &quot;%2&quot;. What you change now will be lost when %1 ends.</source>
        <translation>Attenzione: impossibile salvare le impostazioni in &quot;%2&quot;. Le modifiche apportate ora andranno perse alla chiusura di %1.</translation>
    </message>
    <message>
        <source>Caution: your settings file cannot be read; %1 starts with its default settings.</source>
        <translation>Attenzione: impossibile leggere il file delle impostazioni; %1 si avvia con le impostazioni predefinite.</translation>
    </message>
    <message>
        <source>Caution: your settings file cannot be read. It has been kept as &quot;%2&quot;, and %1 starts with its default settings.</source>
        <translation>Attenzione: impossibile leggere il file delle impostazioni. È stato conservato come &quot;%2&quot; e %1 si avvia con le impostazioni predefinite.</translation>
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
        <translation>Seleziona il layout standard</translation>
    </message>
    <message>
        <source>Select math layout</source>
        <translation>Seleziona il layout matematico</translation>
    </message>
</context>
<context>
    <name>SkinReader</name>
    <message>
        <source>The file is not an Scrivel Skin Config version %1 file.</source>
        <translation>Il file non è un file di configurazione dell&apos;aspetto di Scrivel versione %1.</translation>
    </message>
    <message>
        <source>ScrivelSkin : The value &quot;%1&quot; of the attribute &quot;%2&quot; is out of range (%3 to %4)</source>
        <translation>ScrivelSkin: il valore &quot;%1&quot; dell&apos;attributo &quot;%2&quot; è fuori intervallo (da %3 a %4)</translation>
    </message>
    <message>
        <source>ScrivelSkin : Invalid number of widget for a grid layout cell</source>
        <translation>ScrivelSkin: numero di widget non valido per una cella della griglia</translation>
    </message>
</context>
<context>
    <name>TrainingDialog</name>
    <message>
        <source>Please wait during the training process</source>
        <translation>Attendi durante il processo di addestramento</translation>
    </message>
    <message>
        <source>Training in progress...</source>
        <translation>Addestramento in corso...</translation>
    </message>
</context>
<context>
    <name>Writepad</name>
    <message>
        <source>Get more boxes</source>
        <translation>Altre caselle</translation>
    </message>
</context>
</TS>
