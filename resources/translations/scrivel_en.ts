<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="en">
<context>
    <name>AboutBox</name>
    <message>
        <source>About</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>&lt;li&gt;Check for available updates at&lt;/li&gt;</source>
        <translation>&lt;li&gt;Check for available updates at&lt;/li&gt;</translation>
    </message>
</context>
<context>
    <name>CalcSolver</name>
    <message>
        <source>Incomplete input</source>
        <translation>Incomplete input</translation>
    </message>
    <message>
        <source>Division by zero impossible</source>
        <translation>Division by zero impossible</translation>
    </message>
    <message>
        <source>Invalid input</source>
        <translation>Invalid input</translation>
    </message>
    <message>
        <source>Failure to obtain a valid result</source>
        <translation>Failure to obtain a valid result</translation>
    </message>
</context>
<context>
    <name>CalculatorTab</name>
    <message>
        <source>Do not calculate and send &amp;formula only as text</source>
        <translation>Do not calculate and send &amp;formula only as text</translation>
    </message>
    <message>
        <source>Display options</source>
        <translation>Display options</translation>
    </message>
    <message>
        <source>&amp;Number of decimal places:</source>
        <translation>&amp;Number of decimal places:</translation>
    </message>
    <message>
        <source>Send options</source>
        <translation>Send options</translation>
    </message>
    <message>
        <source>Result &amp;only</source>
        <translation>Result &amp;only</translation>
    </message>
    <message>
        <source>Calculation as spreadsheet &amp;formula</source>
        <translation>Calculation as spreadsheet &amp;formula</translation>
    </message>
    <message>
        <source>Calculation as &amp;HTML</source>
        <translation>Calculation as &amp;HTML</translation>
    </message>
    <message>
        <source>Calculation as &amp;text</source>
        <translation>Calculation as &amp;text</translation>
    </message>
    <message>
        <source>Show sample &amp;ink</source>
        <translation>Show sample &amp;ink</translation>
    </message>
</context>
<context>
    <name>CalculatorWritepad</name>
    <message>
        <source>Clear</source>
        <translation>Clear</translation>
    </message>
</context>
<context>
    <name>Config</name>
    <message>
        <source>Cursive</source>
        <translation>Cursive</translation>
    </message>
    <message>
        <source>Isolated</source>
        <translation>Isolated</translation>
    </message>
    <message>
        <source>Trainer</source>
        <translation>Trainer</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Calculator</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Keyboard</translation>
    </message>
</context>
<context>
    <name>ConfigRepository</name>
    <message>
        <source>The file is not an Scrivel Config version %1 file.</source>
        <translation>The file is not an Scrivel Config version %1 file.</translation>
    </message>
    <message>
        <source>Customized</source>
        <translation>Customized</translation>
    </message>
</context>
<context>
    <name>Countries</name>
    <message>
        <source>Brazil</source>
        <translation>Brazil</translation>
    </message>
    <message>
        <source>China</source>
        <translation>China</translation>
    </message>
    <message>
        <source>Denmark</source>
        <translation>Denmark</translation>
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
        <translation>France</translation>
    </message>
    <message>
        <source>Germany</source>
        <translation>Germany</translation>
    </message>
    <message>
        <source>Greece</source>
        <translation>Greece</translation>
    </message>
    <message>
        <source>Hong Kong</source>
        <translation>Hong Kong</translation>
    </message>
    <message>
        <source>Hungary</source>
        <translation>Hungary</translation>
    </message>
    <message>
        <source>Israel</source>
        <translation>Israel</translation>
    </message>
    <message>
        <source>Italy</source>
        <translation>Italy</translation>
    </message>
    <message>
        <source>Japan</source>
        <translation>Japan</translation>
    </message>
    <message>
        <source>Netherlands</source>
        <translation>Netherlands</translation>
    </message>
    <message>
        <source>Norway</source>
        <translation>Norway</translation>
    </message>
    <message>
        <source>Poland</source>
        <translation>Poland</translation>
    </message>
    <message>
        <source>Portugal</source>
        <translation>Portugal</translation>
    </message>
    <message>
        <source>Russia</source>
        <translation>Russia</translation>
    </message>
    <message>
        <source>Saudi Arabia</source>
        <translation>Saudi Arabia</translation>
    </message>
    <message>
        <source>South Korea</source>
        <translation>South Korea</translation>
    </message>
    <message>
        <source>Spain</source>
        <translation>Spain</translation>
    </message>
    <message>
        <source>Sweden</source>
        <translation>Sweden</translation>
    </message>
    <message>
        <source>Taiwan</source>
        <translation>Taiwan</translation>
    </message>
    <message>
        <source>Turkey</source>
        <translation>Turkey</translation>
    </message>
    <message>
        <source>United Kingdom</source>
        <translation>United Kingdom</translation>
    </message>
    <message>
        <source>United States</source>
        <translation>United States</translation>
    </message>
</context>
<context>
    <name>CursiveDicoIconItem</name>
    <message>
        <source>Your personal dictionary &quot;%1&quot; cannot be read. It is left as it is.</source>
        <translation>Your personal dictionary &quot;%1&quot; cannot be read. It is left as it is.</translation>
    </message>
    <message>
        <source>Your personal dictionary &quot;%1&quot; could not be saved.</source>
        <translation>Your personal dictionary &quot;%1&quot; could not be saved.</translation>
    </message>
    <message>
        <source>Inkora Scrivel</source>
        <translation>Inkora Scrivel</translation>
    </message>
    <message>
        <source>Remove &quot;%1&quot; from dictionary</source>
        <translation>Remove &quot;%1&quot; from dictionary</translation>
    </message>
    <message>
        <source>Add &quot;%1&quot; to dictionary</source>
        <translation>Add &quot;%1&quot; to dictionary</translation>
    </message>
</context>
<context>
    <name>DicoTab</name>
    <message>
        <source>Enter or select a word:</source>
        <translation>Enter or select a word:</translation>
    </message>
    <message>
        <source>Add word</source>
        <translation>Add word</translation>
    </message>
    <message>
        <source>Edit current word</source>
        <translation>Edit current word</translation>
    </message>
    <message>
        <source>Delete current word</source>
        <translation>Delete current word</translation>
    </message>
    <message>
        <source>Apply modifications</source>
        <translation>Apply modifications</translation>
    </message>
    <message>
        <source>Cancel modifications</source>
        <translation>Cancel modifications</translation>
    </message>
    <message>
        <source>Import or export word list:</source>
        <translation>Import or export word list:</translation>
    </message>
    <message>
        <source>I&amp;mport</source>
        <translation>I&amp;mport</translation>
    </message>
    <message>
        <source>Import dictionary file</source>
        <translation>Import dictionary file</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>&amp;Export</translation>
    </message>
    <message>
        <source>Export dictionary to file</source>
        <translation>Export dictionary to file</translation>
    </message>
    <message>
        <source>Import dictionary</source>
        <translation>Import dictionary</translation>
    </message>
    <message>
        <source>Dict files ( *.txt )</source>
        <translation>Dict files ( *.txt )</translation>
    </message>
    <message>
        <source>Inkora Scrivel</source>
        <translation>Inkora Scrivel</translation>
    </message>
    <message>
        <source>The file %1 cannot be read.</source>
        <translation>The file %1 cannot be read.</translation>
    </message>
    <message>
        <source>The file %1 already exists. Do you want to replace it?</source>
        <translation>The file %1 already exists. Do you want to replace it?</translation>
    </message>
    <message>
        <source>Your file cannot be imported as it includes specific characters.
Please save your file as UTF-8 in a text editor and import it again.</source>
        <translation>Your file cannot be imported as it includes specific characters.
Please save your file as UTF-8 in a text editor and import it again.</translation>
    </message>
    <message>
        <source>Export dictionary</source>
        <translation>Export dictionary</translation>
    </message>
    <message>
        <source>The dictionary could not be exported to %1.</source>
        <translation>The dictionary could not be exported to %1.</translation>
    </message>
</context>
<context>
    <name>FloatingMenu</name>
    <message>
        <source>Pen mode</source>
        <translation>Pen mode</translation>
    </message>
    <message>
        <source>Pointer mode</source>
        <translation>Pointer mode</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Quit full screen mode</source>
        <translation>Quit full screen mode</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Hide</translation>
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
        <translation>Caution: Unable to find the library &quot;scrivelwinhook.dll&quot;</translation>
    </message>
    <message>
        <source>Caution: Unable to find function to set mouse hook</source>
        <translation>Caution: Unable to find function to set mouse hook</translation>
    </message>
    <message>
        <source>Caution: Unable to set system mouse hook</source>
        <translation>Caution: Unable to set system mouse hook</translation>
    </message>
    <message>
        <source>Caution: Unable to find function to unset mouse hook</source>
        <translation>Caution: Unable to find function to unset mouse hook</translation>
    </message>
    <message>
        <source>Inkora Scrivel</source>
        <translation>Inkora Scrivel</translation>
    </message>
    <message>
        <source>Caution: Unable to find the library &quot;uxtheme.dll&quot;</source>
        <translation>Caution: Unable to find the library &quot;uxtheme.dll&quot;</translation>
    </message>
</context>
<context>
    <name>InkTab</name>
    <message>
        <source>Delay before clearing the ink</source>
        <translation>Delay before clearing the ink</translation>
    </message>
    <message>
        <source>Send input &amp;automatically</source>
        <translation>Send input &amp;automatically</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Slow</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Fast</translation>
    </message>
    <message>
        <source>Ink and color properties</source>
        <translation>Ink and color properties</translation>
    </message>
    <message>
        <source>Ink &amp;thickness:</source>
        <translation>Ink &amp;thickness:</translation>
    </message>
    <message>
        <source>Ink color:</source>
        <translation>Ink color:</translation>
    </message>
    <message>
        <source>Background color:</source>
        <translation>Background color:</translation>
    </message>
    <message>
        <source>Animations</source>
        <translation>Animations</translation>
    </message>
    <message>
        <source>Show sample ink for &amp;gestures</source>
        <translation>Show sample ink for &amp;gestures</translation>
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
        <translation>You can see a character at the top of each box: write that character in that box.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Cancel training</source>
        <translation>Cancel training</translation>
    </message>
    <message>
        <source>Suspend</source>
        <translation>Suspend</translation>
    </message>
    <message>
        <source>Suspend training</source>
        <translation>Suspend training</translation>
    </message>
    <message>
        <source>Next</source>
        <extracomment>Button that moves on to the next set of training characters</extracomment>
        <translation>Next</translation>
    </message>
    <message>
        <source>Next training character set</source>
        <translation>Next training character set</translation>
    </message>
    <message>
        <source>(Session %1/%2)</source>
        <extracomment>%1 is the number of the session being written, %2 the number of sessions</extracomment>
        <translation>(Session %1/%2)</translation>
    </message>
    <message>
        <source>Launch training...</source>
        <translation>Launch training...</translation>
    </message>
    <message>
        <source>Launch the training process</source>
        <translation>Launch the training process</translation>
    </message>
    <message>
        <source>You have written all the text! The training process will now start. Once it is done, %1 will find it easier to read your writing.</source>
        <extracomment>%1 is the product name</extracomment>
        <translation>You have written all the text! The training process will now start. Once it is done, %1 will find it easier to read your writing.</translation>
    </message>
    <message>
        <source>The training is not complete due to an error.</source>
        <translation>The training is not complete due to an error.</translation>
    </message>
    <message>
        <source>Your training session was a success! To use your special profile, go to the language selection and choose the language named &quot;Customized&quot;</source>
        <translation>Your training session was a success! To use your special profile, go to the language selection and choose the language named &quot;Customized&quot;</translation>
    </message>
    <message>
        <source>Your current training session will be suspended.
Restart the training to go on with it.</source>
        <translation>Your current training session will be suspended.
Restart the training to go on with it.</translation>
    </message>
    <message>
        <source>Your training session could not be saved. Your writing is kept: suspend again or go on with the training.</source>
        <translation>Your training session could not be saved. Your writing is kept: suspend again or go on with the training.</translation>
    </message>
    <message>
        <source>Edit your training file</source>
        <translation>Edit your training file</translation>
    </message>
    <message>
        <source>Please edit your training characters for %1:</source>
        <extracomment>%1 is the name of the language being trained</extracomment>
        <translation>Please edit your training characters for %1:</translation>
    </message>
</context>
<context>
    <name>IsoWritepad</name>
    <message>
        <source>Big/Small Size Box</source>
        <translation>Big/Small Size Box</translation>
    </message>
</context>
<context>
    <name>LanguageTab</name>
    <message>
        <source>Choose your &amp;working languages</source>
        <translation>Choose your &amp;working languages</translation>
    </message>
    <message>
        <source>Customized</source>
        <translation>Customized</translation>
    </message>
    <message>
        <source>Improve your handwriting recognition</source>
        <translation>Improve your handwriting recognition</translation>
    </message>
    <message>
        <source>To start a training, please select a language above.</source>
        <translation>To start a training, please select a language above.</translation>
    </message>
    <message>
        <source>&amp;Start training</source>
        <translation>&amp;Start training</translation>
    </message>
    <message>
        <source>Inkora Scrivel</source>
        <translation>Inkora Scrivel</translation>
    </message>
    <message>
        <source>At least one working language must be selected.
Please check one language in the list.</source>
        <translation>At least one working language must be selected.
Please check one language in the list.</translation>
    </message>
</context>
<context>
    <name>Languages</name>
    <message>
        <source>Arabic</source>
        <translation>Arabic</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>Chinese</translation>
    </message>
    <message>
        <source>Danish</source>
        <translation>Danish</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>Dutch</translation>
    </message>
    <message>
        <source>English</source>
        <translation>English</translation>
    </message>
    <message>
        <source>Finnish</source>
        <translation>Finnish</translation>
    </message>
    <message>
        <source>French</source>
        <translation>French</translation>
    </message>
    <message>
        <source>German</source>
        <translation>German</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>Greek</translation>
    </message>
    <message>
        <source>Hebrew</source>
        <translation>Hebrew</translation>
    </message>
    <message>
        <source>Hungarian</source>
        <translation>Hungarian</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italian</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Japanese</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Korean</translation>
    </message>
    <message>
        <source>Norwegian Bokmal</source>
        <translation>Norwegian Bokmal</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>Polish</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Portuguese</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Russian</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Spanish</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>Swedish</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>Turkish</translation>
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
        <translation>Writing Pad</translation>
    </message>
    <message>
        <source>Character Pad</source>
        <translation>Character Pad</translation>
    </message>
    <message>
        <source>Virtual Keyboard</source>
        <translation>Virtual Keyboard</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Calculator</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Languages...</source>
        <translation>Languages...</translation>
    </message>
    <message>
        <source>Dictionary...</source>
        <translation>Dictionary...</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Insert</translation>
    </message>
    <message>
        <source>Insert your input in the target application</source>
        <translation>Insert your input in the target application</translation>
    </message>
    <message>
        <source>Edition wizard</source>
        <translation>Edition wizard</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>Keypad</source>
        <translation>Keypad</translation>
    </message>
    <message>
        <source>Keypad On/Off</source>
        <translation>Keypad On/Off</translation>
    </message>
    <message>
        <source>Start training</source>
        <translation>Start training</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Show</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Hide</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>About...</translation>
    </message>
    <message>
        <source>Check for updates...</source>
        <translation>Check for updates...</translation>
    </message>
    <message>
        <source>Writing Language</source>
        <translation>Writing Language</translation>
    </message>
    <message>
        <source>Enter full screen mode</source>
        <translation>Enter full screen mode</translation>
    </message>
    <message>
        <source>If you stop the training session now, you will lose everything you have written for it. Do you really want to quit and lose all your training text?</source>
        <translation>If you stop the training session now, you will lose everything you have written for it. Do you really want to quit and lose all your training text?</translation>
    </message>
    <message>
        <source>You have already done a training session on this language. Please go back and choose a different language option (choose one that is not marked &quot;Customized&quot;).</source>
        <translation>You have already done a training session on this language. Please go back and choose a different language option (choose one that is not marked &quot;Customized&quot;).</translation>
    </message>
    <message>
        <source>You have already done a training session for %1. If you continue, your last training session will be deleted and replaced with this new one. Are you sure you want to do another training session on this language?</source>
        <translation>You have already done a training session for %1. If you continue, your last training session will be deleted and replaced with this new one. Are you sure you want to do another training session on this language?</translation>
    </message>
    <message>
        <source>Do you want to start training for the %1 language?</source>
        <translation>Do you want to start training for the %1 language?</translation>
    </message>
    <message>
        <source>Abort training</source>
        <translation>Abort training</translation>
    </message>
    <message>
        <source>If you quit %1 now, you will lose all the writings you made for the training of the recognition engine. Do you really want to quit, and then loose your writings?</source>
        <translation>If you quit %1 now, you will lose all the writings you made for the training of the recognition engine. Do you really want to quit, and then loose your writings?</translation>
    </message>
    <message>
        <source>Your text was not sent: no window takes the keys. It stays on the panel. Click in the window you are writing for, then send it again.</source>
        <translation>Your text was not sent: no window takes the keys. It stays on the panel. Click in the window you are writing for, then send it again.</translation>
    </message>
    <message>
        <source>The help page could not be opened. It is the file %1.</source>
        <translation>The help page could not be opened. It is the file %1.</translation>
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
        <translation>Space</translation>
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
        <translation>Copy</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Paste</translation>
    </message>
</context>
<context>
    <name>PanelAccessTab</name>
    <message>
        <source>Panel hiding behaviour</source>
        <translation>Panel hiding behaviour</translation>
    </message>
    <message>
        <source>&amp;Hide</source>
        <translation>&amp;Hide</translation>
    </message>
    <message>
        <source>Slide to ri&amp;ght side of the screen</source>
        <translation>Slide to ri&amp;ght side of the screen</translation>
    </message>
    <message>
        <source>Slide to l&amp;eft side of the screen</source>
        <translation>Slide to l&amp;eft side of the screen</translation>
    </message>
    <message>
        <source>Display &amp;quick access button</source>
        <translation>Display &amp;quick access button</translation>
    </message>
    <message>
        <source>&amp;Fade panel when not in use</source>
        <translation>&amp;Fade panel when not in use</translation>
    </message>
    <message>
        <source>Show &amp;keypad when writing area is empty</source>
        <translation>Show &amp;keypad when writing area is empty</translation>
    </message>
    <message>
        <source>Startup parameter</source>
        <translation>Startup parameter</translation>
    </message>
    <message>
        <source>Launch %1 on system &amp;startup</source>
        <translation>Launch %1 on system &amp;startup</translation>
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
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Help...</source>
        <translation>Help...</translation>
    </message>
    <message>
        <source>&amp;Dictionary</source>
        <translation>&amp;Dictionary</translation>
    </message>
    <message>
        <source>&amp;Languages</source>
        <translation>&amp;Languages</translation>
    </message>
    <message>
        <source>&amp;Ink</source>
        <translation>&amp;Ink</translation>
    </message>
    <message>
        <source>&amp;Panel Access</source>
        <translation>&amp;Panel Access</translation>
    </message>
    <message>
        <source>&amp;Calculator</source>
        <translation>&amp;Calculator</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Inkora Scrivel</source>
        <translation>Inkora Scrivel</translation>
    </message>
    <message>
        <source>Your personal dictionary could not be read, so it was left as it is.</source>
        <translation>Your personal dictionary could not be read, so it was left as it is.</translation>
    </message>
    <message>
        <source>Your personal dictionary could not be saved.</source>
        <translation>Your personal dictionary could not be saved.</translation>
    </message>
</context>
<context>
    <name>ScrivelApp</name>
    <message>
        <source>%1 does not support your operating system environment.
Please check minimum requirements, and note that earlier versions of %1 may be suitable.</source>
        <translation>%1 does not support your operating system environment.
Please check minimum requirements, and note that earlier versions of %1 may be suitable.</translation>
    </message>
    <message>
        <source>Problem loading language resource files.
Reinstall %1 or your language packs may solve this problem.</source>
        <translation>Problem loading language resource files.
Reinstall %1 or your language packs may solve this problem.</translation>
    </message>
    <message>
        <source>Resource loading error:
%1</source>
        <translation>Resource loading error:
%1</translation>
    </message>
    <message>
        <source>Caution: your settings cannot be saved in &quot;%2&quot;. What you change now will be lost when %1 ends.</source>
        <translation>Caution: your settings cannot be saved in &quot;%2&quot;. What you change now will be lost when %1 ends.</translation>
    </message>
    <message>
        <source>Caution: your settings file cannot be read; %1 starts with its default settings.</source>
        <translation>Caution: your settings file cannot be read; %1 starts with its default settings.</translation>
    </message>
    <message>
        <source>Caution: your settings file cannot be read. It has been kept as &quot;%2&quot;, and %1 starts with its default settings.</source>
        <translation>Caution: your settings file cannot be read. It has been kept as &quot;%2&quot;, and %1 starts with its default settings.</translation>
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
        <translation>Select standard layout</translation>
    </message>
    <message>
        <source>Select math layout</source>
        <translation>Select math layout</translation>
    </message>
</context>
<context>
    <name>SkinReader</name>
    <message>
        <source>The file is not an Scrivel Skin Config version %1 file.</source>
        <translation>The file is not an Scrivel Skin Config version %1 file.</translation>
    </message>
    <message>
        <source>ScrivelSkin : The value &quot;%1&quot; of the attribute &quot;%2&quot; is out of range (%3 to %4)</source>
        <translation>ScrivelSkin : The value &quot;%1&quot; of the attribute &quot;%2&quot; is out of range (%3 to %4)</translation>
    </message>
    <message>
        <source>ScrivelSkin : Invalid number of widget for a grid layout cell</source>
        <translation>ScrivelSkin : Invalid number of widget for a grid layout cell</translation>
    </message>
</context>
<context>
    <name>TrainingDialog</name>
    <message>
        <source>Please wait during the training process</source>
        <translation>Please wait during the training process</translation>
    </message>
    <message>
        <source>Training in progress...</source>
        <translation>Training in progress...</translation>
    </message>
</context>
<context>
    <name>Writepad</name>
    <message>
        <source>Get more boxes</source>
        <translation>Get more boxes</translation>
    </message>
</context>
</TS>
