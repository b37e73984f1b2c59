<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL" sourcelanguage="en">
<context>
    <name>AboutBox</name>
    <message>
        <source>About</source>
        <translation>O programie</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Wersja %1</translation>
    </message>
    <message>
        <source>&lt;li&gt;Check for available updates at&lt;/li&gt;</source>
        <translation>&lt;li&gt;Sprawdź dostępne aktualizacje na stronie&lt;/li&gt;</translation>
    </message>
</context>
<context>
    <name>CalcSolver</name>
    <message>
        <source>Incomplete input</source>
        <translation>Niepełne wyrażenie</translation>
    </message>
    <message>
        <source>Division by zero impossible</source>
        <translation>Nie można dzielić przez zero</translation>
    </message>
    <message>
        <source>Invalid input</source>
        <translation>Nieprawidłowe wyrażenie</translation>
    </message>
    <message>
        <source>Failure to obtain a valid result</source>
        <translation>Nie udało się uzyskać poprawnego wyniku</translation>
    </message>
</context>
<context>
    <name>CalculatorTab</name>
    <message>
        <source>Do not calculate and send &amp;formula only as text</source>
        <translation>&amp;Nie obliczaj, wyślij tylko formułę jako tekst</translation>
    </message>
    <message>
        <source>Display options</source>
        <translation>Opcje wyświetlania</translation>
    </message>
    <message>
        <source>&amp;Number of decimal places:</source>
        <translation>&amp;Liczba miejsc po przecinku:</translation>
    </message>
    <message>
        <source>Send options</source>
        <translation>Opcje wysyłania</translation>
    </message>
    <message>
        <source>Result &amp;only</source>
        <translation>Tylko &amp;wynik</translation>
    </message>
    <message>
        <source>Calculation as spreadsheet &amp;formula</source>
        <translation>Obliczenie jako &amp;formuła arkusza kalkulacyjnego</translation>
    </message>
    <message>
        <source>Calculation as &amp;HTML</source>
        <translation>Obliczenie jako &amp;HTML</translation>
    </message>
    <message>
        <source>Calculation as &amp;text</source>
        <translation>Obliczenie jako &amp;tekst</translation>
    </message>
    <message>
        <source>Show sample &amp;ink</source>
        <translation>Pokaż przykładowy atra&amp;ment</translation>
    </message>
</context>
<context>
    <name>CalculatorWritepad</name>
    <message>
        <source>Clear</source>
        <translation>Wyczyść</translation>
    </message>
</context>
<context>
    <name>Config</name>
    <message>
        <source>Cursive</source>
        <translation>Pismo ciągłe</translation>
    </message>
    <message>
        <source>Isolated</source>
        <translation>Pojedyncze znaki</translation>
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
        <translation>Klawiatura</translation>
    </message>
</context>
<context>
    <name>ConfigRepository</name>
    <message>
        <source>The file is not an Scrivel Config version %1 file.</source>
        <translation>Ten plik nie jest plikiem konfiguracji Scrivel w wersji %1.</translation>
    </message>
    <message>
        <source>Customized</source>
        <translation>Dostosowany</translation>
    </message>
</context>
<context>
    <name>Countries</name>
    <message>
        <source>Brazil</source>
        <translation>Brazylia</translation>
    </message>
    <message>
        <source>China</source>
        <translation>Chiny</translation>
    </message>
    <message>
        <source>Denmark</source>
        <translation>Dania</translation>
    </message>
    <message>
        <source>Egypt</source>
        <translation>Egipt</translation>
    </message>
    <message>
        <source>Finland</source>
        <translation>Finlandia</translation>
    </message>
    <message>
        <source>France</source>
        <translation>Francja</translation>
    </message>
    <message>
        <source>Germany</source>
        <translation>Niemcy</translation>
    </message>
    <message>
        <source>Greece</source>
        <translation>Grecja</translation>
    </message>
    <message>
        <source>Hong Kong</source>
        <translation>Hongkong</translation>
    </message>
    <message>
        <source>Hungary</source>
        <translation>Węgry</translation>
    </message>
    <message>
        <source>Israel</source>
        <translation>Izrael</translation>
    </message>
    <message>
        <source>Italy</source>
        <translation>Włochy</translation>
    </message>
    <message>
        <source>Japan</source>
        <translation>Japonia</translation>
    </message>
    <message>
        <source>Netherlands</source>
        <translation>Holandia</translation>
    </message>
    <message>
        <source>Norway</source>
        <translation>Norwegia</translation>
    </message>
    <message>
        <source>Poland</source>
        <translation>Polska</translation>
    </message>
    <message>
        <source>Portugal</source>
        <translation>Portugalia</translation>
    </message>
    <message>
        <source>Russia</source>
        <translation>Rosja</translation>
    </message>
    <message>
        <source>Saudi Arabia</source>
        <translation>Arabia Saudyjska</translation>
    </message>
    <message>
        <source>South Korea</source>
        <translation>Korea Południowa</translation>
    </message>
    <message>
        <source>Spain</source>
        <translation>Hiszpania</translation>
    </message>
    <message>
        <source>Sweden</source>
        <translation>Szwecja</translation>
    </message>
    <message>
        <source>Taiwan</source>
        <translation>Tajwan</translation>
    </message>
    <message>
        <source>Turkey</source>
        <translation>Turcja</translation>
    </message>
    <message>
        <source>United Kingdom</source>
        <translation>Wielka Brytania</translation>
    </message>
    <message>
        <source>United States</source>
        <translation>Stany Zjednoczone</translation>
    </message>
</context>
<context>
    <name>CursiveDicoIconItem</name>
    <message>
        <source>Your personal dictionary &quot;%1&quot; cannot be read. It is left as it is.</source>
        <translation>Nie można odczytać słownika osobistego „%1”. Pozostaje on bez zmian.</translation>
    </message>
    <message>
        <source>Your personal dictionary &quot;%1&quot; could not be saved.</source>
        <translation>Nie można zapisać słownika osobistego „%1”.</translation>
    </message>
    <message>
        <source>Inkora Scrivel</source>
        <translation>Inkora Scrivel</translation>
    </message>
    <message>
        <source>Remove &quot;%1&quot; from dictionary</source>
        <translation>Usuń „%1” ze słownika</translation>
    </message>
    <message>
        <source>Add &quot;%1&quot; to dictionary</source>
        <translation>Dodaj „%1” do słownika</translation>
    </message>
</context>
<context>
    <name>DicoTab</name>
    <message>
        <source>Enter or select a word:</source>
        <translation>Wpisz lub wybierz słowo:</translation>
    </message>
    <message>
        <source>Add word</source>
        <translation>Dodaj słowo</translation>
    </message>
    <message>
        <source>Edit current word</source>
        <translation>Edytuj bieżące słowo</translation>
    </message>
    <message>
        <source>Delete current word</source>
        <translation>Usuń bieżące słowo</translation>
    </message>
    <message>
        <source>Apply modifications</source>
        <translation>Zastosuj zmiany</translation>
    </message>
    <message>
        <source>Cancel modifications</source>
        <translation>Anuluj zmiany</translation>
    </message>
    <message>
        <source>Import or export word list:</source>
        <translation>Importuj lub eksportuj listę słów:</translation>
    </message>
    <message>
        <source>I&amp;mport</source>
        <translation>&amp;Importuj</translation>
    </message>
    <message>
        <source>Import dictionary file</source>
        <translation>Importuj plik słownika</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>&amp;Eksportuj</translation>
    </message>
    <message>
        <source>Export dictionary to file</source>
        <translation>Eksportuj słownik do pliku</translation>
    </message>
    <message>
        <source>Import dictionary</source>
        <translation>Importowanie słownika</translation>
    </message>
    <message>
        <source>Dict files ( *.txt )</source>
        <translation>Pliki słowników ( *.txt )</translation>
    </message>
    <message>
        <source>Inkora Scrivel</source>
        <translation>Inkora Scrivel</translation>
    </message>
    <message>
        <source>The file %1 cannot be read.</source>
        <translation>Nie można odczytać pliku %1.</translation>
    </message>
    <message>
        <source>The file %1 already exists. Do you want to replace it?</source>
        <translation>Plik %1 już istnieje. Czy chcesz go zastąpić?</translation>
    </message>
    <message>
        <source>Your file cannot be imported as it includes specific characters.
Please save your file as UTF-8 in a text editor and import it again.</source>
        <translation>Nie można zaimportować pliku, ponieważ zawiera nieobsługiwane znaki.
Zapisz plik w kodowaniu UTF-8 w edytorze tekstu i zaimportuj go ponownie.</translation>
    </message>
    <message>
        <source>Export dictionary</source>
        <translation>Eksportowanie słownika</translation>
    </message>
    <message>
        <source>The dictionary could not be exported to %1.</source>
        <translation>Nie można wyeksportować słownika do %1.</translation>
    </message>
</context>
<context>
    <name>FloatingMenu</name>
    <message>
        <source>Pen mode</source>
        <translation>Tryb pióra</translation>
    </message>
    <message>
        <source>Pointer mode</source>
        <translation>Tryb wskaźnika</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Język</translation>
    </message>
    <message>
        <source>Quit full screen mode</source>
        <translation>Zakończ tryb pełnoekranowy</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Ukryj</translation>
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
        <translation>Uwaga: nie można znaleźć biblioteki „scrivelwinhook.dll”</translation>
    </message>
    <message>
        <source>Caution: Unable to find function to set mouse hook</source>
        <translation>Uwaga: nie można znaleźć funkcji ustawiającej hak myszy</translation>
    </message>
    <message>
        <source>Caution: Unable to set system mouse hook</source>
        <translation>Uwaga: nie można ustawić systemowego haka myszy</translation>
    </message>
    <message>
        <source>Caution: Unable to find function to unset mouse hook</source>
        <translation>Uwaga: nie można znaleźć funkcji usuwającej hak myszy</translation>
    </message>
    <message>
        <source>Inkora Scrivel</source>
        <translation>Inkora Scrivel</translation>
    </message>
    <message>
        <source>Caution: Unable to find the library &quot;uxtheme.dll&quot;</source>
        <translation>Uwaga: nie można znaleźć biblioteki „uxtheme.dll”</translation>
    </message>
</context>
<context>
    <name>InkTab</name>
    <message>
        <source>Delay before clearing the ink</source>
        <translation>Opóźnienie przed wyczyszczeniem atramentu</translation>
    </message>
    <message>
        <source>Send input &amp;automatically</source>
        <translation>&amp;Wysyłaj tekst automatycznie</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Wolno</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Szybko</translation>
    </message>
    <message>
        <source>Ink and color properties</source>
        <translation>Atrament i kolory</translation>
    </message>
    <message>
        <source>Ink &amp;thickness:</source>
        <translation>Gr&amp;ubość atramentu:</translation>
    </message>
    <message>
        <source>Ink color:</source>
        <translation>Kolor atramentu:</translation>
    </message>
    <message>
        <source>Background color:</source>
        <translation>Kolor tła:</translation>
    </message>
    <message>
        <source>Animations</source>
        <translation>Animacje</translation>
    </message>
    <message>
        <source>Show sample ink for &amp;gestures</source>
        <translation>Pokaż przykładowy atrament dla &amp;gestów</translation>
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
        <translation>U góry każdej kratki widać znak: napisz ten znak w tej kratce.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Cancel training</source>
        <translation>Anuluj trening</translation>
    </message>
    <message>
        <source>Suspend</source>
        <translation>Wstrzymaj</translation>
    </message>
    <message>
        <source>Suspend training</source>
        <translation>Wstrzymaj trening</translation>
    </message>
    <message>
        <source>Next</source>
        <extracomment>Button that moves on to the next set of training characters</extracomment>
        <translation>Dalej</translation>
    </message>
    <message>
        <source>Next training character set</source>
        <translation>Następny zestaw znaków treningowych</translation>
    </message>
    <message>
        <source>(Session %1/%2)</source>
        <extracomment>%1 is the number of the session being written, %2 the number of sessions</extracomment>
        <translation>(Sesja %1/%2)</translation>
    </message>
    <message>
        <source>Launch training...</source>
        <translation>Uruchom trening...</translation>
    </message>
    <message>
        <source>Launch the training process</source>
        <translation>Uruchom proces treningu</translation>
    </message>
    <message>
        <source>You have written all the text! The training process will now start. Once it is done, %1 will find it easier to read your writing.</source>
        <extracomment>%1 is the product name</extracomment>
        <translation>Cały tekst został napisany! Teraz rozpocznie się proces treningu. Po jego zakończeniu program %1 będzie łatwiej odczytywał twoje pismo.</translation>
    </message>
    <message>
        <source>The training is not complete due to an error.</source>
        <translation>Trening nie został ukończony z powodu błędu.</translation>
    </message>
    <message>
        <source>Your training session was a success! To use your special profile, go to the language selection and choose the language named &quot;Customized&quot;</source>
        <translation>Sesja treningowa zakończyła się powodzeniem! Aby używać swojego profilu, przejdź do wyboru języka i wybierz język oznaczony jako „Dostosowany”</translation>
    </message>
    <message>
        <source>Your current training session will be suspended.
Restart the training to go on with it.</source>
        <translation>Bieżąca sesja treningowa zostanie wstrzymana.
Uruchom trening ponownie, aby ją kontynuować.</translation>
    </message>
    <message>
        <source>Your training session could not be saved. Your writing is kept: suspend again or go on with the training.</source>
        <translation>Nie można zapisać sesji treningowej. twoje pismo zostało zachowane: wstrzymaj ponownie lub kontynuuj trening.</translation>
    </message>
    <message>
        <source>Edit your training file</source>
        <translation>Edytuj plik treningowy</translation>
    </message>
    <message>
        <source>Please edit your training characters for %1:</source>
        <extracomment>%1 is the name of the language being trained</extracomment>
        <translation>Edytuj znaki treningowe dla języka %1:</translation>
    </message>
</context>
<context>
    <name>IsoWritepad</name>
    <message>
        <source>Big/Small Size Box</source>
        <translation>Duże/małe kratki</translation>
    </message>
</context>
<context>
    <name>LanguageTab</name>
    <message>
        <source>Choose your &amp;working languages</source>
        <translation>&amp;Wybierz języki pisania</translation>
    </message>
    <message>
        <source>Customized</source>
        <translation>Dostosowany</translation>
    </message>
    <message>
        <source>Improve your handwriting recognition</source>
        <translation>Popraw rozpoznawanie swojego pisma</translation>
    </message>
    <message>
        <source>To start a training, please select a language above.</source>
        <translation>Aby rozpocząć trening, wybierz język powyżej.</translation>
    </message>
    <message>
        <source>&amp;Start training</source>
        <translation>&amp;Rozpocznij trening</translation>
    </message>
    <message>
        <source>Inkora Scrivel</source>
        <translation>Inkora Scrivel</translation>
    </message>
    <message>
        <source>At least one working language must be selected.
Please check one language in the list.</source>
        <translation>Należy wybrać co najmniej jeden język pisania.
Zaznacz jeden język na liście.</translation>
    </message>
</context>
<context>
    <name>Languages</name>
    <message>
        <source>Arabic</source>
        <translation>Arabski</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>Chiński</translation>
    </message>
    <message>
        <source>Danish</source>
        <translation>Duński</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>Niderlandzki</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Angielski</translation>
    </message>
    <message>
        <source>Finnish</source>
        <translation>Fiński</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Francuski</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Niemiecki</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>Grecki</translation>
    </message>
    <message>
        <source>Hebrew</source>
        <translation>Hebrajski</translation>
    </message>
    <message>
        <source>Hungarian</source>
        <translation>Węgierski</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Włoski</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Japoński</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Koreański</translation>
    </message>
    <message>
        <source>Norwegian Bokmal</source>
        <translation>Norweski (bokmål)</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>Polski</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Portugalski</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Rosyjski</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Hiszpański</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>Szwedzki</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>Turecki</translation>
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
        <translation>Blok pisma</translation>
    </message>
    <message>
        <source>Character Pad</source>
        <translation>Blok znaków</translation>
    </message>
    <message>
        <source>Virtual Keyboard</source>
        <translation>Klawiatura ekranowa</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Kalkulator</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>Languages...</source>
        <translation>Języki...</translation>
    </message>
    <message>
        <source>Dictionary...</source>
        <translation>Słownik...</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Wstaw</translation>
    </message>
    <message>
        <source>Insert your input in the target application</source>
        <translation>Wstaw tekst do aplikacji docelowej</translation>
    </message>
    <message>
        <source>Edition wizard</source>
        <translation>Asystent edycji</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Wyczyść</translation>
    </message>
    <message>
        <source>Keypad</source>
        <translation>Miniklawiatura</translation>
    </message>
    <message>
        <source>Keypad On/Off</source>
        <translation>Miniklawiatura wł./wył.</translation>
    </message>
    <message>
        <source>Start training</source>
        <translation>Rozpocznij trening</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Pokaż</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Ukryj</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>O programie...</translation>
    </message>
    <message>
        <source>Check for updates...</source>
        <translation>Sprawdź aktualizacje...</translation>
    </message>
    <message>
        <source>Writing Language</source>
        <translation>Język pisania</translation>
    </message>
    <message>
        <source>Enter full screen mode</source>
        <translation>Przejdź do trybu pełnoekranowego</translation>
    </message>
    <message>
        <source>If you stop the training session now, you will lose everything you have written for it. Do you really want to quit and lose all your training text?</source>
        <translation>Jeśli teraz przerwiesz sesję treningową, utracisz wszystko, co w niej napisano. Czy na pewno chcesz ją zakończyć i utracić cały tekst treningowy?</translation>
    </message>
    <message>
        <source>You have already done a training session on this language. Please go back and choose a different language option (choose one that is not marked &quot;Customized&quot;).</source>
        <translation>Ten język został już wytrenowany. Wróć i wybierz inną opcję języka (taką, która nie jest oznaczona jako „Dostosowany”).</translation>
    </message>
    <message>
        <source>You have already done a training session for %1. If you continue, your last training session will be deleted and replaced with this new one. Are you sure you want to do another training session on this language?</source>
        <translation>Sesja treningowa dla języka %1 została już przeprowadzona. Jeśli kontynuujesz, ostatnia sesja treningowa zostanie usunięta i zastąpiona nową. Czy na pewno chcesz przeprowadzić kolejną sesję treningową dla tego języka?</translation>
    </message>
    <message>
        <source>Do you want to start training for the %1 language?</source>
        <translation>Czy chcesz rozpocząć trening dla języka %1?</translation>
    </message>
    <message>
        <source>Abort training</source>
        <translation>Przerwij trening</translation>
    </message>
    <message>
        <source>If you quit %1 now, you will lose all the writings you made for the training of the recognition engine. Do you really want to quit, and then loose your writings?</source>
        <translation>Jeśli teraz zamkniesz program %1, utracisz całe pismo zebrane do treningu mechanizmu rozpoznawania. Czy na pewno chcesz zakończyć i utracić to pismo?</translation>
    </message>
    <message>
        <source>Your text was not sent: no window takes the keys. It stays on the panel. Click in the window you are writing for, then send it again.</source>
        <translation>Tekst nie został wysłany: żadne okno nie przyjmuje klawiszy. Tekst pozostaje w panelu. Kliknij w oknie, do którego piszesz, a następnie wyślij go ponownie.</translation>
    </message>
    <message>
        <source>The help page could not be opened. It is the file %1.</source>
        <translation>Nie można otworzyć strony pomocy. Jest to plik %1.</translation>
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
        <translation>Spacja</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Del</translation>
    </message>
    <message>
        <source>BkSp</source>
        <translation>Bksp</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiuj</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Wklej</translation>
    </message>
</context>
<context>
    <name>PanelAccessTab</name>
    <message>
        <source>Panel hiding behaviour</source>
        <translation>Ukrywanie panelu</translation>
    </message>
    <message>
        <source>&amp;Hide</source>
        <translation>&amp;Ukryj</translation>
    </message>
    <message>
        <source>Slide to ri&amp;ght side of the screen</source>
        <translation>Wsuń przy p&amp;rawej krawędzi ekranu</translation>
    </message>
    <message>
        <source>Slide to l&amp;eft side of the screen</source>
        <translation>Wsuń przy &amp;lewej krawędzi ekranu</translation>
    </message>
    <message>
        <source>Display &amp;quick access button</source>
        <translation>Pokaż przycisk szybkiego &amp;dostępu</translation>
    </message>
    <message>
        <source>&amp;Fade panel when not in use</source>
        <translation>&amp;Wygaszaj nieużywany panel</translation>
    </message>
    <message>
        <source>Show &amp;keypad when writing area is empty</source>
        <translation>Pokaż &amp;miniklawiaturę, gdy obszar pisania jest pusty</translation>
    </message>
    <message>
        <source>Startup parameter</source>
        <translation>Uruchamianie</translation>
    </message>
    <message>
        <source>Launch %1 on system &amp;startup</source>
        <translation>Uruchamiaj program %1 przy starcie s&amp;ystemu</translation>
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
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Help...</source>
        <translation>Pomoc...</translation>
    </message>
    <message>
        <source>&amp;Dictionary</source>
        <translation>&amp;Słownik</translation>
    </message>
    <message>
        <source>&amp;Languages</source>
        <translation>&amp;Języki</translation>
    </message>
    <message>
        <source>&amp;Ink</source>
        <translation>&amp;Atrament</translation>
    </message>
    <message>
        <source>&amp;Panel Access</source>
        <translation>Dostęp do &amp;panelu</translation>
    </message>
    <message>
        <source>&amp;Calculator</source>
        <translation>&amp;Kalkulator</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>Inkora Scrivel</source>
        <translation>Inkora Scrivel</translation>
    </message>
    <message>
        <source>Your personal dictionary could not be read, so it was left as it is.</source>
        <translation>Nie można odczytać słownika osobistego, więc pozostawiono go bez zmian.</translation>
    </message>
    <message>
        <source>Your personal dictionary could not be saved.</source>
        <translation>Nie można zapisać słownika osobistego.</translation>
    </message>
</context>
<context>
    <name>ScrivelApp</name>
    <message>
        <source>%1 does not support your operating system environment.
Please check minimum requirements, and note that earlier versions of %1 may be suitable.</source>
        <translation>Program %1 nie obsługuje tego środowiska systemu operacyjnego.
Sprawdź wymagania minimalne; być może odpowiednia będzie starsza wersja programu %1.</translation>
    </message>
    <message>
        <source>Problem loading language resource files.
Reinstall %1 or your language packs may solve this problem.</source>
        <translation>Wystąpił problem podczas wczytywania plików zasobów językowych.
Ponowna instalacja programu %1 lub pakietów językowych może rozwiązać ten problem.</translation>
    </message>
    <message>
        <source>Resource loading error:
%1</source>
        <translation>Błąd wczytywania zasobów:
%1</translation>
    </message>
    <message>
        <source>Caution: your settings cannot be saved in &quot;%2&quot;. What you change now will be lost when %1 ends.</source>
        <translation>Uwaga: nie można zapisać ustawień w „%2”. Wprowadzane teraz zmiany zostaną utracone po zakończeniu programu %1.</translation>
    </message>
    <message>
        <source>Caution: your settings file cannot be read; %1 starts with its default settings.</source>
        <translation>Uwaga: nie można odczytać pliku ustawień; program %1 uruchamia się z ustawieniami domyślnymi.</translation>
    </message>
    <message>
        <source>Caution: your settings file cannot be read. It has been kept as &quot;%2&quot;, and %1 starts with its default settings.</source>
        <translation>Uwaga: nie można odczytać pliku ustawień. Zachowano go jako „%2”, a program %1 uruchamia się z ustawieniami domyślnymi.</translation>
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
        <translation>Wybierz układ standardowy</translation>
    </message>
    <message>
        <source>Select math layout</source>
        <translation>Wybierz układ matematyczny</translation>
    </message>
</context>
<context>
    <name>SkinReader</name>
    <message>
        <source>The file is not an Scrivel Skin Config version %1 file.</source>
        <translation>Ten plik nie jest plikiem konfiguracji skórki Scrivel w wersji %1.</translation>
    </message>
    <message>
        <source>ScrivelSkin : The value &quot;%1&quot; of the attribute &quot;%2&quot; is out of range (%3 to %4)</source>
        <translation>ScrivelSkin : wartość „%1” atrybutu „%2” jest poza zakresem (od %3 do %4)</translation>
    </message>
    <message>
        <source>ScrivelSkin : Invalid number of widget for a grid layout cell</source>
        <translation>ScrivelSkin : nieprawidłowa liczba widżetów w komórce układu siatki</translation>
    </message>
</context>
<context>
    <name>TrainingDialog</name>
    <message>
        <source>Please wait during the training process</source>
        <translation>Poczekaj na zakończenie treningu</translation>
    </message>
    <message>
        <source>Training in progress...</source>
        <translation>Trwa trening...</translation>
    </message>
</context>
<context>
    <name>Writepad</name>
    <message>
        <source>Get more boxes</source>
        <translation>Więcej kratek</translation>
    </message>
</context>
</TS>
