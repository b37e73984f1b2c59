<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="en">
<context>
    <name>AboutBox</name>
    <message>
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Версия %1</translation>
    </message>
    <message>
        <source>&lt;li&gt;Check for available updates at&lt;/li&gt;</source>
        <translation>&lt;li&gt;Проверить наличие обновлений:&lt;/li&gt;</translation>
    </message>
</context>
<context>
    <name>CalcSolver</name>
    <message>
        <source>Incomplete input</source>
        <translation>Неполный ввод</translation>
    </message>
    <message>
        <source>Division by zero impossible</source>
        <translation>Деление на ноль невозможно</translation>
    </message>
    <message>
        <source>Invalid input</source>
        <translation>Недопустимый ввод</translation>
    </message>
    <message>
        <source>Failure to obtain a valid result</source>
        <translation>Не удалось получить допустимый результат</translation>
    </message>
</context>
<context>
    <name>CalculatorTab</name>
    <message>
        <source>Do not calculate and send &amp;formula only as text</source>
        <translation>Не вычислять, отправлять только &amp;формулу в виде текста</translation>
    </message>
    <message>
        <source>Display options</source>
        <translation>Параметры отображения</translation>
    </message>
    <message>
        <source>&amp;Number of decimal places:</source>
        <translation>Число з&amp;наков после запятой:</translation>
    </message>
    <message>
        <source>Send options</source>
        <translation>Параметры отправки</translation>
    </message>
    <message>
        <source>Result &amp;only</source>
        <translation>&amp;Только результат</translation>
    </message>
    <message>
        <source>Calculation as spreadsheet &amp;formula</source>
        <translation>Вычисление как формула &amp;электронной таблицы</translation>
    </message>
    <message>
        <source>Calculation as &amp;HTML</source>
        <translation>Вычисление как &amp;HTML</translation>
    </message>
    <message>
        <source>Calculation as &amp;text</source>
        <translation>Вычисление как т&amp;екст</translation>
    </message>
    <message>
        <source>Show sample &amp;ink</source>
        <translation>Показывать &amp;образец чернил</translation>
    </message>
</context>
<context>
    <name>CalculatorWritepad</name>
    <message>
        <source>Clear</source>
        <translation>Очистить</translation>
    </message>
</context>
<context>
    <name>Config</name>
    <message>
        <source>Cursive</source>
        <translation>Слитное письмо</translation>
    </message>
    <message>
        <source>Isolated</source>
        <translation>Отдельные символы</translation>
    </message>
    <message>
        <source>Trainer</source>
        <translation>Обучение</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Калькулятор</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Клавиатура</translation>
    </message>
</context>
<context>
    <name>ConfigRepository</name>
    <message>
        <source>The file is not an Scrivel Config version %1 file.</source>
        <translation>Файл не является файлом конфигурации Scrivel версии %1.</translation>
    </message>
    <message>
        <source>Customized</source>
        <translation>Пользовательский</translation>
    </message>
</context>
<context>
    <name>Countries</name>
    <message>
        <source>Brazil</source>
        <translation>Бразилия</translation>
    </message>
    <message>
        <source>China</source>
        <translation>Китай</translation>
    </message>
    <message>
        <source>Denmark</source>
        <translation>Дания</translation>
    </message>
    <message>
        <source>Egypt</source>
        <translation>Египет</translation>
    </message>
    <message>
        <source>Finland</source>
        <translation>Финляндия</translation>
    </message>
    <message>
        <source>France</source>
        <translation>Франция</translation>
    </message>
    <message>
        <source>Germany</source>
        <translation>Германия</translation>
    </message>
    <message>
        <source>Greece</source>
        <translation>Греция</translation>
    </message>
    <message>
        <source>Hong Kong</source>
        <translation>Гонконг</translation>
    </message>
    <message>
        <source>Hungary</source>
        <translation>Венгрия</translation>
    </message>
    <message>
        <source>Israel</source>
        <translation>Израиль</translation>
    </message>
    <message>
        <source>Italy</source>
        <translation>Италия</translation>
    </message>
    <message>
        <source>Japan</source>
        <translation>Япония</translation>
    </message>
    <message>
        <source>Netherlands</source>
        <translation>Нидерланды</translation>
    </message>
    <message>
        <source>Norway</source>
        <translation>Норвегия</translation>
    </message>
    <message>
        <source>Poland</source>
        <translation>Польша</translation>
    </message>
    <message>
        <source>Portugal</source>
        <translation>Португалия</translation>
    </message>
    <message>
        <source>Russia</source>
        <translation>Россия</translation>
    </message>
    <message>
        <source>Saudi Arabia</source>
        <translation>Саудовская Аравия</translation>
    </message>
    <message>
        <source>South Korea</source>
        <translation>Южная Корея</translation>
    </message>
    <message>
        <source>Spain</source>
        <translation>Испания</translation>
    </message>
    <message>
        <source>Sweden</source>
        <translation>Швеция</translation>
    </message>
    <message>
        <source>Taiwan</source>
        <translation>Тайвань</translation>
    </message>
    <message>
        <source>Turkey</source>
        <translation>Турция</translation>
    </message>
    <message>
        <source>United Kingdom</source>
        <translation>Великобритания</translation>
    </message>
    <message>
        <source>United States</source>
        <translation>США</translation>
    </message>
</context>
<context>
    <name>CursiveDicoIconItem</name>
    <message>
        <source>Your personal dictionary &quot;%1&quot; cannot be read. It is left as it is.</source>
        <translation>Не удаётся прочитать ваш личный словарь «%1». Он оставлен без изменений.</translation>
    </message>
    <message>
        <source>Your personal dictionary &quot;%1&quot; could not be saved.</source>
        <translation>Не удалось сохранить ваш личный словарь «%1».</translation>
    </message>
    <message>
        <source>Inkora Scrivel</source>
        <translation>Inkora Scrivel</translation>
    </message>
    <message>
        <source>Remove &quot;%1&quot; from dictionary</source>
        <translation>Удалить «%1» из словаря</translation>
    </message>
    <message>
        <source>Add &quot;%1&quot; to dictionary</source>
        <translation>Добавить «%1» в словарь</translation>
    </message>
</context>
<context>
    <name>DicoTab</name>
    <message>
        <source>Enter or select a word:</source>
        <translation>Введите или выберите слово:</translation>
    </message>
    <message>
        <source>Add word</source>
        <translation>Добавить слово</translation>
    </message>
    <message>
        <source>Edit current word</source>
        <translation>Изменить текущее слово</translation>
    </message>
    <message>
        <source>Delete current word</source>
        <translation>Удалить текущее слово</translation>
    </message>
    <message>
        <source>Apply modifications</source>
        <translation>Применить изменения</translation>
    </message>
    <message>
        <source>Cancel modifications</source>
        <translation>Отменить изменения</translation>
    </message>
    <message>
        <source>Import or export word list:</source>
        <translation>Импорт или экспорт списка слов:</translation>
    </message>
    <message>
        <source>I&amp;mport</source>
        <translation>&amp;Импорт</translation>
    </message>
    <message>
        <source>Import dictionary file</source>
        <translation>Импортировать файл словаря</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>&amp;Экспорт</translation>
    </message>
    <message>
        <source>Export dictionary to file</source>
        <translation>Экспортировать словарь в файл</translation>
    </message>
    <message>
        <source>Import dictionary</source>
        <translation>Импорт словаря</translation>
    </message>
    <message>
        <source>Dict files ( *.txt )</source>
        <translation>Файлы словарей ( *.txt )</translation>
    </message>
    <message>
        <source>Inkora Scrivel</source>
        <translation>Inkora Scrivel</translation>
    </message>
    <message>
        <source>The file %1 cannot be read.</source>
        <translation>Не удаётся прочитать файл %1.</translation>
    </message>
    <message>
        <source>The file %1 already exists. Do you want to replace it?</source>
        <translation>Файл %1 уже существует. Заменить его?</translation>
    </message>
    <message>
        <source>Your file cannot be imported as it includes specific characters.
Please save your file as UTF-8 in a text editor and import it again.</source>
        <translation>Не удаётся импортировать файл: он содержит особые символы.
Сохраните файл в кодировке UTF-8 в текстовом редакторе и импортируйте его снова.</translation>
    </message>
    <message>
        <source>Export dictionary</source>
        <translation>Экспорт словаря</translation>
    </message>
    <message>
        <source>The dictionary could not be exported to %1.</source>
        <translation>Не удалось экспортировать словарь в %1.</translation>
    </message>
</context>
<context>
    <name>FloatingMenu</name>
    <message>
        <source>Pen mode</source>
        <translation>Режим пера</translation>
    </message>
    <message>
        <source>Pointer mode</source>
        <translation>Режим указателя</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>Quit full screen mode</source>
        <translation>Выйти из полноэкранного режима</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Скрыть</translation>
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
        <translation>Внимание: не удаётся найти библиотеку «scrivelwinhook.dll»</translation>
    </message>
    <message>
        <source>Caution: Unable to find function to set mouse hook</source>
        <translation>Внимание: не удаётся найти функцию установки перехватчика мыши</translation>
    </message>
    <message>
        <source>Caution: Unable to set system mouse hook</source>
        <translation>Внимание: не удаётся установить системный перехватчик мыши</translation>
    </message>
    <message>
        <source>Caution: Unable to find function to unset mouse hook</source>
        <translation>Внимание: не удаётся найти функцию снятия перехватчика мыши</translation>
    </message>
    <message>
        <source>Inkora Scrivel</source>
        <translation>Inkora Scrivel</translation>
    </message>
    <message>
        <source>Caution: Unable to find the library &quot;uxtheme.dll&quot;</source>
        <translation>Внимание: не удаётся найти библиотеку «uxtheme.dll»</translation>
    </message>
</context>
<context>
    <name>InkTab</name>
    <message>
        <source>Delay before clearing the ink</source>
        <translation>Задержка перед очисткой чернил</translation>
    </message>
    <message>
        <source>Send input &amp;automatically</source>
        <translation>&amp;Автоматически отправлять ввод</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Медленно</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Быстро</translation>
    </message>
    <message>
        <source>Ink and color properties</source>
        <translation>Свойства чернил и цвета</translation>
    </message>
    <message>
        <source>Ink &amp;thickness:</source>
        <translation>&amp;Толщина чернил:</translation>
    </message>
    <message>
        <source>Ink color:</source>
        <translation>Цвет чернил:</translation>
    </message>
    <message>
        <source>Background color:</source>
        <translation>Цвет фона:</translation>
    </message>
    <message>
        <source>Animations</source>
        <translation>Анимация</translation>
    </message>
    <message>
        <source>Show sample ink for &amp;gestures</source>
        <translation>Показывать образец чернил для &amp;жестов</translation>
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
        <translation>Вверху каждой ячейки показан символ: напишите этот символ в этой ячейке.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Cancel training</source>
        <translation>Отменить обучение</translation>
    </message>
    <message>
        <source>Suspend</source>
        <translation>Приостановить</translation>
    </message>
    <message>
        <source>Suspend training</source>
        <translation>Приостановить обучение</translation>
    </message>
    <message>
        <source>Next</source>
        <extracomment>Button that moves on to the next set of training characters</extracomment>
        <translation>Далее</translation>
    </message>
    <message>
        <source>Next training character set</source>
        <translation>Следующий набор символов для обучения</translation>
    </message>
    <message>
        <source>(Session %1/%2)</source>
        <extracomment>%1 is the number of the session being written, %2 the number of sessions</extracomment>
        <translation>(Сеанс %1/%2)</translation>
    </message>
    <message>
        <source>Launch training...</source>
        <translation>Запустить обучение...</translation>
    </message>
    <message>
        <source>Launch the training process</source>
        <translation>Запустить процесс обучения</translation>
    </message>
    <message>
        <source>You have written all the text! The training process will now start. Once it is done, %1 will find it easier to read your writing.</source>
        <extracomment>%1 is the product name</extracomment>
        <translation>Вы написали весь текст! Сейчас начнётся процесс обучения. После его завершения %1 будет легче распознавать ваш почерк.</translation>
    </message>
    <message>
        <source>The training is not complete due to an error.</source>
        <translation>Обучение не завершено из-за ошибки.</translation>
    </message>
    <message>
        <source>Your training session was a success! To use your special profile, go to the language selection and choose the language named &quot;Customized&quot;</source>
        <translation>Сеанс обучения прошёл успешно! Чтобы использовать свой личный профиль, откройте выбор языка и выберите язык с пометкой «Пользовательский»</translation>
    </message>
    <message>
        <source>Your current training session will be suspended.
Restart the training to go on with it.</source>
        <translation>Текущий сеанс обучения будет приостановлен.
Чтобы продолжить, снова запустите обучение.</translation>
    </message>
    <message>
        <source>Your training session could not be saved. Your writing is kept: suspend again or go on with the training.</source>
        <translation>Не удалось сохранить сеанс обучения. Написанное сохранено: снова приостановите обучение или продолжите его.</translation>
    </message>
    <message>
        <source>Edit your training file</source>
        <translation>Редактирование файла обучения</translation>
    </message>
    <message>
        <source>Please edit your training characters for %1:</source>
        <extracomment>%1 is the name of the language being trained</extracomment>
        <translation>Измените символы для обучения (%1):</translation>
    </message>
</context>
<context>
    <name>IsoWritepad</name>
    <message>
        <source>Big/Small Size Box</source>
        <translation>Большие/маленькие ячейки</translation>
    </message>
</context>
<context>
    <name>LanguageTab</name>
    <message>
        <source>Choose your &amp;working languages</source>
        <translation>Выберите &amp;рабочие языки</translation>
    </message>
    <message>
        <source>Customized</source>
        <translation>Пользовательский</translation>
    </message>
    <message>
        <source>Improve your handwriting recognition</source>
        <translation>Улучшите распознавание вашего почерка</translation>
    </message>
    <message>
        <source>To start a training, please select a language above.</source>
        <translation>Чтобы начать обучение, выберите язык выше.</translation>
    </message>
    <message>
        <source>&amp;Start training</source>
        <translation>&amp;Начать обучение</translation>
    </message>
    <message>
        <source>Inkora Scrivel</source>
        <translation>Inkora Scrivel</translation>
    </message>
    <message>
        <source>At least one working language must be selected.
Please check one language in the list.</source>
        <translation>Необходимо выбрать хотя бы один рабочий язык.
Отметьте язык в списке.</translation>
    </message>
</context>
<context>
    <name>Languages</name>
    <message>
        <source>Arabic</source>
        <translation>Арабский</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>Китайский</translation>
    </message>
    <message>
        <source>Danish</source>
        <translation>Датский</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>Нидерландский</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Английский</translation>
    </message>
    <message>
        <source>Finnish</source>
        <translation>Финский</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Французский</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Немецкий</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>Греческий</translation>
    </message>
    <message>
        <source>Hebrew</source>
        <translation>Иврит</translation>
    </message>
    <message>
        <source>Hungarian</source>
        <translation>Венгерский</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Итальянский</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Японский</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Корейский</translation>
    </message>
    <message>
        <source>Norwegian Bokmal</source>
        <translation>Норвежский (букмол)</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>Польский</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Португальский</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Русский</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Испанский</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>Шведский</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>Турецкий</translation>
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
        <translation>Поле для письма</translation>
    </message>
    <message>
        <source>Character Pad</source>
        <translation>Поле для символов</translation>
    </message>
    <message>
        <source>Virtual Keyboard</source>
        <translation>Экранная клавиатура</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Калькулятор</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Languages...</source>
        <translation>Языки...</translation>
    </message>
    <message>
        <source>Dictionary...</source>
        <translation>Словарь...</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Вставить</translation>
    </message>
    <message>
        <source>Insert your input in the target application</source>
        <translation>Вставить введённый текст в целевое приложение</translation>
    </message>
    <message>
        <source>Edition wizard</source>
        <translation>Мастер правки</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Очистить</translation>
    </message>
    <message>
        <source>Keypad</source>
        <translation>Мини-клавиатура</translation>
    </message>
    <message>
        <source>Keypad On/Off</source>
        <translation>Мини-клавиатура вкл./выкл.</translation>
    </message>
    <message>
        <source>Start training</source>
        <translation>Начать обучение</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Показать</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Скрыть</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>О программе...</translation>
    </message>
    <message>
        <source>Check for updates...</source>
        <translation>Проверить обновления...</translation>
    </message>
    <message>
        <source>Writing Language</source>
        <translation>Язык письма</translation>
    </message>
    <message>
        <source>Enter full screen mode</source>
        <translation>Перейти в полноэкранный режим</translation>
    </message>
    <message>
        <source>If you stop the training session now, you will lose everything you have written for it. Do you really want to quit and lose all your training text?</source>
        <translation>Если прервать сеанс обучения сейчас, всё написанное для него будет потеряно. Вы действительно хотите выйти и потерять весь текст обучения?</translation>
    </message>
    <message>
        <source>You have already done a training session on this language. Please go back and choose a different language option (choose one that is not marked &quot;Customized&quot;).</source>
        <translation>Для этого языка уже проведён сеанс обучения. Вернитесь и выберите другой вариант языка (без пометки «Пользовательский»).</translation>
    </message>
    <message>
        <source>You have already done a training session for %1. If you continue, your last training session will be deleted and replaced with this new one. Are you sure you want to do another training session on this language?</source>
        <translation>Для языка «%1» уже проведён сеанс обучения. Если продолжить, последний сеанс обучения будет удалён и заменён новым. Вы уверены, что хотите провести ещё один сеанс обучения для этого языка?</translation>
    </message>
    <message>
        <source>Do you want to start training for the %1 language?</source>
        <translation>Начать обучение для языка «%1»?</translation>
    </message>
    <message>
        <source>Abort training</source>
        <translation>Прервать обучение</translation>
    </message>
    <message>
        <source>If you quit %1 now, you will lose all the writings you made for the training of the recognition engine. Do you really want to quit, and then loose your writings?</source>
        <translation>Если выйти из %1 сейчас, всё написанное для обучения модуля распознавания будет потеряно. Вы действительно хотите выйти и потерять написанное?</translation>
    </message>
    <message>
        <source>Your text was not sent: no window takes the keys. It stays on the panel. Click in the window you are writing for, then send it again.</source>
        <translation>Текст не отправлен: ни одно окно не принимает нажатия клавиш. Он остаётся на панели. Щёлкните в окне, для которого вы пишете, и отправьте текст ещё раз.</translation>
    </message>
    <message>
        <source>The help page could not be opened. It is the file %1.</source>
        <translation>Не удалось открыть страницу справки. Это файл %1.</translation>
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
        <translation>Пробел</translation>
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
        <translation>Копировать</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Вставить</translation>
    </message>
</context>
<context>
    <name>PanelAccessTab</name>
    <message>
        <source>Panel hiding behaviour</source>
        <translation>Скрытие панели</translation>
    </message>
    <message>
        <source>&amp;Hide</source>
        <translation>Скр&amp;ывать</translation>
    </message>
    <message>
        <source>Slide to ri&amp;ght side of the screen</source>
        <translation>Сдвигать к &amp;правому краю экрана</translation>
    </message>
    <message>
        <source>Slide to l&amp;eft side of the screen</source>
        <translation>Сдвигать к &amp;левому краю экрана</translation>
    </message>
    <message>
        <source>Display &amp;quick access button</source>
        <translation>Показывать кнопку &amp;быстрого доступа</translation>
    </message>
    <message>
        <source>&amp;Fade panel when not in use</source>
        <translation>&amp;Затенять неиспользуемую панель</translation>
    </message>
    <message>
        <source>Show &amp;keypad when writing area is empty</source>
        <translation>Показывать &amp;мини-клавиатуру, когда область письма пуста</translation>
    </message>
    <message>
        <source>Startup parameter</source>
        <translation>Параметры запуска</translation>
    </message>
    <message>
        <source>Launch %1 on system &amp;startup</source>
        <translation>Запускать %1 &amp;вместе с системой</translation>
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
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Help...</source>
        <translation>Справка...</translation>
    </message>
    <message>
        <source>&amp;Dictionary</source>
        <translation>&amp;Словарь</translation>
    </message>
    <message>
        <source>&amp;Languages</source>
        <translation>&amp;Языки</translation>
    </message>
    <message>
        <source>&amp;Ink</source>
        <translation>&amp;Чернила</translation>
    </message>
    <message>
        <source>&amp;Panel Access</source>
        <translation>&amp;Доступ к панели</translation>
    </message>
    <message>
        <source>&amp;Calculator</source>
        <translation>&amp;Калькулятор</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Inkora Scrivel</source>
        <translation>Inkora Scrivel</translation>
    </message>
    <message>
        <source>Your personal dictionary could not be read, so it was left as it is.</source>
        <translation>Не удалось прочитать ваш личный словарь, поэтому он оставлен без изменений.</translation>
    </message>
    <message>
        <source>Your personal dictionary could not be saved.</source>
        <translation>Не удалось сохранить ваш личный словарь.</translation>
    </message>
</context>
<context>
    <name>ScrivelApp</name>
    <message>
        <source>%1 does not support your operating system environment.
Please check minimum requirements, and note that earlier versions of %1 may be suitable.</source>
        <translation>%1 не поддерживает вашу операционную систему.
Проверьте минимальные системные требования; возможно, вам подойдут более ранние версии %1.</translation>
    </message>
    <message>
        <source>Problem loading language resource files.
Reinstall %1 or your language packs may solve this problem.</source>
        <translation>Ошибка загрузки языковых ресурсов.
Проблему может решить переустановка %1 или языковых пакетов.</translation>
    </message>
    <message>
        <source>Resource loading error:
%1</source>
        <translation>Ошибка загрузки ресурсов:
%1</translation>
    </message>
    <message>
        <source>Caution: your settings cannot be saved in &quot;%2&quot;. What you change now will be lost when %1 ends.</source>
        <translation>Внимание: не удаётся сохранить настройки в «%2». Изменения, внесённые сейчас, будут потеряны после завершения %1.</translation>
    </message>
    <message>
        <source>Caution: your settings file cannot be read; %1 starts with its default settings.</source>
        <translation>Внимание: не удаётся прочитать файл настроек; %1 запускается с настройками по умолчанию.</translation>
    </message>
    <message>
        <source>Caution: your settings file cannot be read. It has been kept as &quot;%2&quot;, and %1 starts with its default settings.</source>
        <translation>Внимание: не удаётся прочитать файл настроек. Он сохранён как «%2», а %1 запускается с настройками по умолчанию.</translation>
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
        <translation>Выбрать стандартную раскладку</translation>
    </message>
    <message>
        <source>Select math layout</source>
        <translation>Выбрать математическую раскладку</translation>
    </message>
</context>
<context>
    <name>SkinReader</name>
    <message>
        <source>The file is not an Scrivel Skin Config version %1 file.</source>
        <translation>Файл не является файлом конфигурации оформления Scrivel версии %1.</translation>
    </message>
    <message>
        <source>ScrivelSkin : The value &quot;%1&quot; of the attribute &quot;%2&quot; is out of range (%3 to %4)</source>
        <translation>ScrivelSkin: значение «%1» атрибута «%2» вне допустимого диапазона (от %3 до %4)</translation>
    </message>
    <message>
        <source>ScrivelSkin : Invalid number of widget for a grid layout cell</source>
        <translation>ScrivelSkin: недопустимое число виджетов в ячейке сетки</translation>
    </message>
</context>
<context>
    <name>TrainingDialog</name>
    <message>
        <source>Please wait during the training process</source>
        <translation>Подождите, идёт процесс обучения</translation>
    </message>
    <message>
        <source>Training in progress...</source>
        <translation>Идёт обучение...</translation>
    </message>
</context>
<context>
    <name>Writepad</name>
    <message>
        <source>Get more boxes</source>
        <translation>Больше ячеек</translation>
    </message>
</context>
</TS>
