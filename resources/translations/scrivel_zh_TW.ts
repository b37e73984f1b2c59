<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW" sourcelanguage="en">
<context>
    <name>AboutBox</name>
    <message>
        <source>About</source>
        <translation>關於</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>版本 %1</translation>
    </message>
    <message>
        <source>&lt;li&gt;Check for available updates at&lt;/li&gt;</source>
        <translation>&lt;li&gt;檢查可用的更新：&lt;/li&gt;</translation>
    </message>
</context>
<context>
    <name>CalcSolver</name>
    <message>
        <source>Incomplete input</source>
        <translation>輸入不完整</translation>
    </message>
    <message>
        <source>Division by zero impossible</source>
        <translation>無法除以零</translation>
    </message>
    <message>
        <source>Invalid input</source>
        <translation>輸入無效</translation>
    </message>
    <message>
        <source>Failure to obtain a valid result</source>
        <translation>無法取得有效的結果</translation>
    </message>
</context>
<context>
    <name>CalculatorTab</name>
    <message>
        <source>Do not calculate and send &amp;formula only as text</source>
        <translation>不計算，僅將公式以文字傳送(&amp;F)</translation>
    </message>
    <message>
        <source>Display options</source>
        <translation>顯示選項</translation>
    </message>
    <message>
        <source>&amp;Number of decimal places:</source>
        <translation>小數位數(&amp;N)：</translation>
    </message>
    <message>
        <source>Send options</source>
        <translation>傳送選項</translation>
    </message>
    <message>
        <source>Result &amp;only</source>
        <translation>僅結果(&amp;O)</translation>
    </message>
    <message>
        <source>Calculation as spreadsheet &amp;formula</source>
        <translation>以試算表公式傳送計算(&amp;F)</translation>
    </message>
    <message>
        <source>Calculation as &amp;HTML</source>
        <translation>以 HTML 傳送計算(&amp;H)</translation>
    </message>
    <message>
        <source>Calculation as &amp;text</source>
        <translation>以文字傳送計算(&amp;T)</translation>
    </message>
    <message>
        <source>Show sample &amp;ink</source>
        <translation>顯示範例筆跡(&amp;I)</translation>
    </message>
</context>
<context>
    <name>CalculatorWritepad</name>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
</context>
<context>
    <name>Config</name>
    <message>
        <source>Cursive</source>
        <translation>連寫</translation>
    </message>
    <message>
        <source>Isolated</source>
        <translation>單字</translation>
    </message>
    <message>
        <source>Trainer</source>
        <translation>訓練</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>計算機</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>鍵盤</translation>
    </message>
</context>
<context>
    <name>ConfigRepository</name>
    <message>
        <source>The file is not an Scrivel Config version %1 file.</source>
        <translation>此檔案不是 Scrivel Config 版本 %1 檔案。</translation>
    </message>
    <message>
        <source>Customized</source>
        <translation>自訂</translation>
    </message>
</context>
<context>
    <name>Countries</name>
    <message>
        <source>Brazil</source>
        <translation>巴西</translation>
    </message>
    <message>
        <source>China</source>
        <translation>中國</translation>
    </message>
    <message>
        <source>Denmark</source>
        <translation>丹麥</translation>
    </message>
    <message>
        <source>Egypt</source>
        <translation>埃及</translation>
    </message>
    <message>
        <source>Finland</source>
        <translation>芬蘭</translation>
    </message>
    <message>
        <source>France</source>
        <translation>法國</translation>
    </message>
    <message>
        <source>Germany</source>
        <translation>德國</translation>
    </message>
    <message>
        <source>Greece</source>
        <translation>希臘</translation>
    </message>
    <message>
        <source>Hong Kong</source>
        <translation>香港</translation>
    </message>
    <message>
        <source>Hungary</source>
        <translation>匈牙利</translation>
    </message>
    <message>
        <source>Israel</source>
        <translation>以色列</translation>
    </message>
    <message>
        <source>Italy</source>
        <translation>義大利</translation>
    </message>
    <message>
        <source>Japan</source>
        <translation>日本</translation>
    </message>
    <message>
        <source>Netherlands</source>
        <translation>荷蘭</translation>
    </message>
    <message>
        <source>Norway</source>
        <translation>挪威</translation>
    </message>
    <message>
        <source>Poland</source>
        <translation>波蘭</translation>
    </message>
    <message>
        <source>Portugal</source>
        <translation>葡萄牙</translation>
    </message>
    <message>
        <source>Russia</source>
        <translation>俄羅斯</translation>
    </message>
    <message>
        <source>Saudi Arabia</source>
        <translation>沙烏地阿拉伯</translation>
    </message>
    <message>
        <source>South Korea</source>
        <translation>韓國</translation>
    </message>
    <message>
        <source>Spain</source>
        <translation>西班牙</translation>
    </message>
    <message>
        <source>Sweden</source>
        <translation>瑞典</translation>
    </message>
    <message>
        <source>Taiwan</source>
        <translation>台灣</translation>
    </message>
    <message>
        <source>Turkey</source>
        <translation>土耳其</translation>
    </message>
    <message>
        <source>United Kingdom</source>
        <translation>英國</translation>
    </message>
    <message>
        <source>United States</source>
        <translation>美國</translation>
    </message>
</context>
<context>
    <name>CursiveDicoIconItem</name>
    <message>
        <source>Your personal dictionary &quot;%1&quot; cannot be read. It is left as it is.</source>
        <translation>無法讀取您的個人字典「%1」。此字典將保持原狀。</translation>
    </message>
    <message>
        <source>Your personal dictionary &quot;%1&quot; could not be saved.</source>
        <translation>無法儲存您的個人字典「%1」。</translation>
    </message>
    <message>
        <source>Inkora Scrivel</source>
        <translation>Inkora Scrivel</translation>
    </message>
    <message>
        <source>Remove &quot;%1&quot; from dictionary</source>
        <translation>從字典中移除「%1」</translation>
    </message>
    <message>
        <source>Add &quot;%1&quot; to dictionary</source>
        <translation>將「%1」加入字典</translation>
    </message>
</context>
<context>
    <name>DicoTab</name>
    <message>
        <source>Enter or select a word:</source>
        <translation>輸入或選取字詞：</translation>
    </message>
    <message>
        <source>Add word</source>
        <translation>新增字詞</translation>
    </message>
    <message>
        <source>Edit current word</source>
        <translation>編輯目前的字詞</translation>
    </message>
    <message>
        <source>Delete current word</source>
        <translation>刪除目前的字詞</translation>
    </message>
    <message>
        <source>Apply modifications</source>
        <translation>套用修改</translation>
    </message>
    <message>
        <source>Cancel modifications</source>
        <translation>取消修改</translation>
    </message>
    <message>
        <source>Import or export word list:</source>
        <translation>匯入或匯出字詞清單：</translation>
    </message>
    <message>
        <source>I&amp;mport</source>
        <translation>匯入(&amp;M)</translation>
    </message>
    <message>
        <source>Import dictionary file</source>
        <translation>匯入字典檔</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>匯出(&amp;E)</translation>
    </message>
    <message>
        <source>Export dictionary to file</source>
        <translation>將字典匯出至檔案</translation>
    </message>
    <message>
        <source>Import dictionary</source>
        <translation>匯入字典</translation>
    </message>
    <message>
        <source>Dict files ( *.txt )</source>
        <translation>字典檔 ( *.txt )</translation>
    </message>
    <message>
        <source>Inkora Scrivel</source>
        <translation>Inkora Scrivel</translation>
    </message>
    <message>
        <source>The file %1 cannot be read.</source>
        <translation>無法讀取檔案 %1。</translation>
    </message>
    <message>
        <source>The file %1 already exists. Do you want to replace it?</source>
        <translation>檔案 %1 已存在。要取代它嗎？</translation>
    </message>
    <message>
        <source>Your file cannot be imported as it includes specific characters.
Please save your file as UTF-8 in a text editor and import it again.</source>
        <translation>您的檔案含有特殊字元，因此無法匯入。
請在文字編輯器中將檔案另存為 UTF-8，然後再匯入一次。</translation>
    </message>
    <message>
        <source>Export dictionary</source>
        <translation>匯出字典</translation>
    </message>
    <message>
        <source>The dictionary could not be exported to %1.</source>
        <translation>無法將字典匯出至 %1。</translation>
    </message>
</context>
<context>
    <name>FloatingMenu</name>
    <message>
        <source>Pen mode</source>
        <translation>筆模式</translation>
    </message>
    <message>
        <source>Pointer mode</source>
        <translation>指標模式</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>語言</translation>
    </message>
    <message>
        <source>Quit full screen mode</source>
        <translation>結束全螢幕模式</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>隱藏</translation>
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
        <translation>注意：找不到程式庫「scrivelwinhook.dll」</translation>
    </message>
    <message>
        <source>Caution: Unable to find function to set mouse hook</source>
        <translation>注意：找不到設定滑鼠攔截的函式</translation>
    </message>
    <message>
        <source>Caution: Unable to set system mouse hook</source>
        <translation>注意：無法設定系統滑鼠攔截</translation>
    </message>
    <message>
        <source>Caution: Unable to find function to unset mouse hook</source>
        <translation>注意：找不到取消滑鼠攔截的函式</translation>
    </message>
    <message>
        <source>Inkora Scrivel</source>
        <translation>Inkora Scrivel</translation>
    </message>
    <message>
        <source>Caution: Unable to find the library &quot;uxtheme.dll&quot;</source>
        <translation>注意：找不到程式庫「uxtheme.dll」</translation>
    </message>
</context>
<context>
    <name>InkTab</name>
    <message>
        <source>Delay before clearing the ink</source>
        <translation>清除筆跡前的延遲</translation>
    </message>
    <message>
        <source>Send input &amp;automatically</source>
        <translation>自動傳送輸入(&amp;A)</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>慢</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>快</translation>
    </message>
    <message>
        <source>Ink and color properties</source>
        <translation>筆跡與色彩內容</translation>
    </message>
    <message>
        <source>Ink &amp;thickness:</source>
        <translation>筆跡粗細(&amp;T)：</translation>
    </message>
    <message>
        <source>Ink color:</source>
        <translation>筆跡色彩：</translation>
    </message>
    <message>
        <source>Background color:</source>
        <translation>背景色彩：</translation>
    </message>
    <message>
        <source>Animations</source>
        <translation>動畫</translation>
    </message>
    <message>
        <source>Show sample ink for &amp;gestures</source>
        <translation>顯示手勢的範例筆跡(&amp;G)</translation>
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
        <translation>每個方格上方會顯示一個字元：請在該方格中寫出這個字元。</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Cancel training</source>
        <translation>取消訓練</translation>
    </message>
    <message>
        <source>Suspend</source>
        <translation>暫停</translation>
    </message>
    <message>
        <source>Suspend training</source>
        <translation>暫停訓練</translation>
    </message>
    <message>
        <source>Next</source>
        <extracomment>Button that moves on to the next set of training characters</extracomment>
        <translation>下一組</translation>
    </message>
    <message>
        <source>Next training character set</source>
        <translation>下一組訓練字元</translation>
    </message>
    <message>
        <source>(Session %1/%2)</source>
        <extracomment>%1 is the number of the session being written, %2 the number of sessions</extracomment>
        <translation>（第 %1/%2 組）</translation>
    </message>
    <message>
        <source>Launch training...</source>
        <translation>開始訓練...</translation>
    </message>
    <message>
        <source>Launch the training process</source>
        <translation>開始訓練程序</translation>
    </message>
    <message>
        <source>You have written all the text! The training process will now start. Once it is done, %1 will find it easier to read your writing.</source>
        <extracomment>%1 is the product name</extracomment>
        <translation>您已寫完所有文字！訓練程序即將開始。完成後，%1 將更容易辨識您的筆跡。</translation>
    </message>
    <message>
        <source>The training is not complete due to an error.</source>
        <translation>由於發生錯誤，訓練未能完成。</translation>
    </message>
    <message>
        <source>Your training session was a success! To use your special profile, go to the language selection and choose the language named &quot;Customized&quot;</source>
        <translation>訓練成功！若要使用您的專屬設定檔，請在語言選擇中選擇名為「自訂」的語言</translation>
    </message>
    <message>
        <source>Your current training session will be suspended.
Restart the training to go on with it.</source>
        <translation>目前的訓練將會暫停。
重新開始訓練即可繼續。</translation>
    </message>
    <message>
        <source>Your training session could not be saved. Your writing is kept: suspend again or go on with the training.</source>
        <translation>無法儲存您的訓練。您的書寫內容已保留：請再暫停一次，或繼續訓練。</translation>
    </message>
    <message>
        <source>Edit your training file</source>
        <translation>編輯訓練檔</translation>
    </message>
    <message>
        <source>Please edit your training characters for %1:</source>
        <extracomment>%1 is the name of the language being trained</extracomment>
        <translation>請編輯 %1 的訓練字元：</translation>
    </message>
</context>
<context>
    <name>IsoWritepad</name>
    <message>
        <source>Big/Small Size Box</source>
        <translation>大/小方格</translation>
    </message>
</context>
<context>
    <name>LanguageTab</name>
    <message>
        <source>Choose your &amp;working languages</source>
        <translation>選擇工作語言(&amp;W)</translation>
    </message>
    <message>
        <source>Customized</source>
        <translation>自訂</translation>
    </message>
    <message>
        <source>Improve your handwriting recognition</source>
        <translation>改善手寫辨識</translation>
    </message>
    <message>
        <source>To start a training, please select a language above.</source>
        <translation>若要開始訓練，請在上方選取一種語言。</translation>
    </message>
    <message>
        <source>&amp;Start training</source>
        <translation>開始訓練(&amp;S)</translation>
    </message>
    <message>
        <source>Inkora Scrivel</source>
        <translation>Inkora Scrivel</translation>
    </message>
    <message>
        <source>At least one working language must be selected.
Please check one language in the list.</source>
        <translation>至少必須選取一種工作語言。
請在清單中勾選一種語言。</translation>
    </message>
</context>
<context>
    <name>Languages</name>
    <message>
        <source>Arabic</source>
        <translation>阿拉伯文</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>中文</translation>
    </message>
    <message>
        <source>Danish</source>
        <translation>丹麥文</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>荷蘭文</translation>
    </message>
    <message>
        <source>English</source>
        <translation>英文</translation>
    </message>
    <message>
        <source>Finnish</source>
        <translation>芬蘭文</translation>
    </message>
    <message>
        <source>French</source>
        <translation>法文</translation>
    </message>
    <message>
        <source>German</source>
        <translation>德文</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>希臘文</translation>
    </message>
    <message>
        <source>Hebrew</source>
        <translation>希伯來文</translation>
    </message>
    <message>
        <source>Hungarian</source>
        <translation>匈牙利文</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>義大利文</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>日文</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>韓文</translation>
    </message>
    <message>
        <source>Norwegian Bokmal</source>
        <translation>挪威文 (巴克摩)</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>波蘭文</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>葡萄牙文</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>俄文</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>西班牙文</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>瑞典文</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>土耳其文</translation>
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
        <translation>書寫板</translation>
    </message>
    <message>
        <source>Character Pad</source>
        <translation>單字板</translation>
    </message>
    <message>
        <source>Virtual Keyboard</source>
        <translation>虛擬鍵盤</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>計算機</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Languages...</source>
        <translation>語言...</translation>
    </message>
    <message>
        <source>Dictionary...</source>
        <translation>字典...</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>插入</translation>
    </message>
    <message>
        <source>Insert your input in the target application</source>
        <translation>將輸入內容插入目標應用程式</translation>
    </message>
    <message>
        <source>Edition wizard</source>
        <translation>編輯精靈</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>Keypad</source>
        <translation>小鍵盤</translation>
    </message>
    <message>
        <source>Keypad On/Off</source>
        <translation>開啟/關閉小鍵盤</translation>
    </message>
    <message>
        <source>Start training</source>
        <translation>開始訓練</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>顯示</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>隱藏</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>結束</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>說明</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>關於...</translation>
    </message>
    <message>
        <source>Check for updates...</source>
        <translation>檢查更新...</translation>
    </message>
    <message>
        <source>Writing Language</source>
        <translation>書寫語言</translation>
    </message>
    <message>
        <source>Enter full screen mode</source>
        <translation>進入全螢幕模式</translation>
    </message>
    <message>
        <source>If you stop the training session now, you will lose everything you have written for it. Do you really want to quit and lose all your training text?</source>
        <translation>如果現在停止訓練，您為訓練所寫的內容將全部遺失。確定要結束並捨棄所有訓練文字嗎？</translation>
    </message>
    <message>
        <source>You have already done a training session on this language. Please go back and choose a different language option (choose one that is not marked &quot;Customized&quot;).</source>
        <translation>您已針對此語言進行過訓練。請返回並選擇其他語言選項（選擇未標示為「自訂」的選項）。</translation>
    </message>
    <message>
        <source>You have already done a training session for %1. If you continue, your last training session will be deleted and replaced with this new one. Are you sure you want to do another training session on this language?</source>
        <translation>您已針對 %1 進行過訓練。如果繼續，上一次的訓練將被刪除並由這次的訓練取代。確定要再針對此語言進行一次訓練嗎？</translation>
    </message>
    <message>
        <source>Do you want to start training for the %1 language?</source>
        <translation>要開始 %1 的訓練嗎？</translation>
    </message>
    <message>
        <source>Abort training</source>
        <translation>中止訓練</translation>
    </message>
    <message>
        <source>If you quit %1 now, you will lose all the writings you made for the training of the recognition engine. Do you really want to quit, and then loose your writings?</source>
        <translation>如果現在結束 %1，您為訓練辨識引擎所寫的內容將全部遺失。確定要結束並捨棄這些書寫內容嗎？</translation>
    </message>
    <message>
        <source>Your text was not sent: no window takes the keys. It stays on the panel. Click in the window you are writing for, then send it again.</source>
        <translation>文字未傳送：沒有視窗接收按鍵。文字仍保留在面板上。請按一下要輸入文字的視窗，然後重新傳送。</translation>
    </message>
    <message>
        <source>The help page could not be opened. It is the file %1.</source>
        <translation>無法開啟說明頁面。它是檔案 %1。</translation>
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
        <translation>空白</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Del</translation>
    </message>
    <message>
        <source>BkSp</source>
        <translation>退格</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>複製</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>貼上</translation>
    </message>
</context>
<context>
    <name>PanelAccessTab</name>
    <message>
        <source>Panel hiding behaviour</source>
        <translation>面板隱藏方式</translation>
    </message>
    <message>
        <source>&amp;Hide</source>
        <translation>隱藏(&amp;H)</translation>
    </message>
    <message>
        <source>Slide to ri&amp;ght side of the screen</source>
        <translation>滑至螢幕右側(&amp;G)</translation>
    </message>
    <message>
        <source>Slide to l&amp;eft side of the screen</source>
        <translation>滑至螢幕左側(&amp;E)</translation>
    </message>
    <message>
        <source>Display &amp;quick access button</source>
        <translation>顯示快速存取按鈕(&amp;Q)</translation>
    </message>
    <message>
        <source>&amp;Fade panel when not in use</source>
        <translation>不使用時淡化面板(&amp;F)</translation>
    </message>
    <message>
        <source>Show &amp;keypad when writing area is empty</source>
        <translation>書寫區域空白時顯示小鍵盤(&amp;K)</translation>
    </message>
    <message>
        <source>Startup parameter</source>
        <translation>啟動參數</translation>
    </message>
    <message>
        <source>Launch %1 on system &amp;startup</source>
        <translation>系統啟動時啟動 %1(&amp;S)</translation>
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
        <translation>取消</translation>
    </message>
    <message>
        <source>Help...</source>
        <translation>說明...</translation>
    </message>
    <message>
        <source>&amp;Dictionary</source>
        <translation>字典(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Languages</source>
        <translation>語言(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Ink</source>
        <translation>筆跡(&amp;I)</translation>
    </message>
    <message>
        <source>&amp;Panel Access</source>
        <translation>面板存取(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Calculator</source>
        <translation>計算機(&amp;C)</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Inkora Scrivel</source>
        <translation>Inkora Scrivel</translation>
    </message>
    <message>
        <source>Your personal dictionary could not be read, so it was left as it is.</source>
        <translation>無法讀取您的個人字典，因此此字典保持原狀。</translation>
    </message>
    <message>
        <source>Your personal dictionary could not be saved.</source>
        <translation>無法儲存您的個人字典。</translation>
    </message>
</context>
<context>
    <name>ScrivelApp</name>
    <message>
        <source>%1 does not support your operating system environment.
Please check minimum requirements, and note that earlier versions of %1 may be suitable.</source>
        <translation>%1 不支援您的作業系統環境。
請檢查最低需求；較早版本的 %1 或許適用。</translation>
    </message>
    <message>
        <source>Problem loading language resource files.
Reinstall %1 or your language packs may solve this problem.</source>
        <translation>載入語言資源檔時發生問題。
重新安裝 %1 或您的語言套件或許可以解決此問題。</translation>
    </message>
    <message>
        <source>Resource loading error:
%1</source>
        <translation>資源載入錯誤：
%1</translation>
    </message>
    <message>
        <source>Caution: your settings cannot be saved in &quot;%2&quot;. What you change now will be lost when %1 ends.</source>
        <translation>注意：無法將您的設定儲存至「%2」。您現在所做的變更將在 %1 結束時遺失。</translation>
    </message>
    <message>
        <source>Caution: your settings file cannot be read; %1 starts with its default settings.</source>
        <translation>注意：無法讀取您的設定檔；%1 將以預設設定啟動。</translation>
    </message>
    <message>
        <source>Caution: your settings file cannot be read. It has been kept as &quot;%2&quot;, and %1 starts with its default settings.</source>
        <translation>注意：無法讀取您的設定檔。此檔案已保留為「%2」，%1 將以預設設定啟動。</translation>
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
        <translation>選取標準配置</translation>
    </message>
    <message>
        <source>Select math layout</source>
        <translation>選取數學配置</translation>
    </message>
</context>
<context>
    <name>SkinReader</name>
    <message>
        <source>The file is not an Scrivel Skin Config version %1 file.</source>
        <translation>此檔案不是 Scrivel Skin Config 版本 %1 檔案。</translation>
    </message>
    <message>
        <source>ScrivelSkin : The value &quot;%1&quot; of the attribute &quot;%2&quot; is out of range (%3 to %4)</source>
        <translation>ScrivelSkin : 屬性「%2」的值「%1」超出範圍（%3 到 %4）</translation>
    </message>
    <message>
        <source>ScrivelSkin : Invalid number of widget for a grid layout cell</source>
        <translation>ScrivelSkin : 格線配置儲存格的元件數目無效</translation>
    </message>
</context>
<context>
    <name>TrainingDialog</name>
    <message>
        <source>Please wait during the training process</source>
        <translation>訓練進行中，請稍候</translation>
    </message>
    <message>
        <source>Training in progress...</source>
        <translation>正在訓練...</translation>
    </message>
</context>
<context>
    <name>Writepad</name>
    <message>
        <source>Get more boxes</source>
        <translation>更多方格</translation>
    </message>
</context>
</TS>
