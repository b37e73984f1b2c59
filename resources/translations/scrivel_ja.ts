<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP" sourcelanguage="en">
<context>
    <name>AboutBox</name>
    <message>
        <source>About</source>
        <translation>バージョン情報</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>バージョン %1</translation>
    </message>
    <message>
        <source>&lt;li&gt;Check for available updates at&lt;/li&gt;</source>
        <translation>&lt;li&gt;利用可能な更新プログラムの確認先:&lt;/li&gt;</translation>
    </message>
</context>
<context>
    <name>CalcSolver</name>
    <message>
        <source>Incomplete input</source>
        <translation>入力が不完全です</translation>
    </message>
    <message>
        <source>Division by zero impossible</source>
        <translation>0 で割ることはできません</translation>
    </message>
    <message>
        <source>Invalid input</source>
        <translation>入力が無効です</translation>
    </message>
    <message>
        <source>Failure to obtain a valid result</source>
        <translation>有効な結果を得られませんでした</translation>
    </message>
</context>
<context>
    <name>CalculatorTab</name>
    <message>
        <source>Do not calculate and send &amp;formula only as text</source>
        <translation>計算せずに数式をテキストとしてのみ送信する(&amp;F)</translation>
    </message>
    <message>
        <source>Display options</source>
        <translation>表示オプション</translation>
    </message>
    <message>
        <source>&amp;Number of decimal places:</source>
        <translation>小数点以下の桁数(&amp;N):</translation>
    </message>
    <message>
        <source>Send options</source>
        <translation>送信オプション</translation>
    </message>
    <message>
        <source>Result &amp;only</source>
        <translation>結果のみ(&amp;O)</translation>
    </message>
    <message>
        <source>Calculation as spreadsheet &amp;formula</source>
        <translation>計算をスプレッドシートの数式として(&amp;F)</translation>
    </message>
    <message>
        <source>Calculation as &amp;HTML</source>
        <translation>計算を HTML として(&amp;H)</translation>
    </message>
    <message>
        <source>Calculation as &amp;text</source>
        <translation>計算をテキストとして(&amp;T)</translation>
    </message>
    <message>
        <source>Show sample &amp;ink</source>
        <translation>インクの見本を表示する(&amp;I)</translation>
    </message>
</context>
<context>
    <name>CalculatorWritepad</name>
    <message>
        <source>Clear</source>
        <translation>クリア</translation>
    </message>
</context>
<context>
    <name>Config</name>
    <message>
        <source>Cursive</source>
        <translation>連続入力</translation>
    </message>
    <message>
        <source>Isolated</source>
        <translation>1 文字入力</translation>
    </message>
    <message>
        <source>Trainer</source>
        <translation>トレーニング</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>電卓</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>キーボード</translation>
    </message>
</context>
<context>
    <name>ConfigRepository</name>
    <message>
        <source>The file is not an Scrivel Config version %1 file.</source>
        <translation>このファイルは Scrivel Config バージョン %1 のファイルではありません。</translation>
    </message>
    <message>
        <source>Customized</source>
        <translation>カスタム</translation>
    </message>
</context>
<context>
    <name>Countries</name>
    <message>
        <source>Brazil</source>
        <translation>ブラジル</translation>
    </message>
    <message>
        <source>China</source>
        <translation>中国</translation>
    </message>
    <message>
        <source>Denmark</source>
        <translation>デンマーク</translation>
    </message>
    <message>
        <source>Egypt</source>
        <translation>エジプト</translation>
    </message>
    <message>
        <source>Finland</source>
        <translation>フィンランド</translation>
    </message>
    <message>
        <source>France</source>
        <translation>フランス</translation>
    </message>
    <message>
        <source>Germany</source>
        <translation>ドイツ</translation>
    </message>
    <message>
        <source>Greece</source>
        <translation>ギリシャ</translation>
    </message>
    <message>
        <source>Hong Kong</source>
        <translation>香港</translation>
    </message>
    <message>
        <source>Hungary</source>
        <translation>ハンガリー</translation>
    </message>
    <message>
        <source>Israel</source>
        <translation>イスラエル</translation>
    </message>
    <message>
        <source>Italy</source>
        <translation>イタリア</translation>
    </message>
    <message>
        <source>Japan</source>
        <translation>日本</translation>
    </message>
    <message>
        <source>Netherlands</source>
        <translation>オランダ</translation>
    </message>
    <message>
        <source>Norway</source>
        <translation>ノルウェー</translation>
    </message>
    <message>
        <source>Poland</source>
        <translation>ポーランド</translation>
    </message>
    <message>
        <source>Portugal</source>
        <translation>ポルトガル</translation>
    </message>
    <message>
        <source>Russia</source>
        <translation>ロシア</translation>
    </message>
    <message>
        <source>Saudi Arabia</source>
        <translation>サウジアラビア</translation>
    </message>
    <message>
        <source>South Korea</source>
        <translation>韓国</translation>
    </message>
    <message>
        <source>Spain</source>
        <translation>スペイン</translation>
    </message>
    <message>
        <source>Sweden</source>
        <translation>スウェーデン</translation>
    </message>
    <message>
        <source>Taiwan</source>
        <translation>台湾</translation>
    </message>
    <message>
        <source>Turkey</source>
        <translation>トルコ</translation>
    </message>
    <message>
        <source>United Kingdom</source>
        <translation>英国</translation>
    </message>
    <message>
        <source>United States</source>
        <translation>米国</translation>
    </message>
</context>
<context>
    <name>CursiveDicoIconItem</name>
    <message>
        <source>Your personal dictionary &quot;%1&quot; cannot be read. It is left as it is.</source>
        <translation>個人用辞書「%1」を読み込めません。辞書はそのまま残されます。</translation>
    </message>
    <message>
        <source>Your personal dictionary &quot;%1&quot; could not be saved.</source>
        <translation>個人用辞書「%1」を保存できませんでした。</translation>
    </message>
    <message>
        <source>Inkora Scrivel</source>
        <translation>Inkora Scrivel</translation>
    </message>
    <message>
        <source>Remove &quot;%1&quot; from dictionary</source>
        <translation>「%1」を辞書から削除</translation>
    </message>
    <message>
        <source>Add &quot;%1&quot; to dictionary</source>
        <translation>「%1」を辞書に追加</translation>
    </message>
</context>
<context>
    <name>DicoTab</name>
    <message>
        <source>Enter or select a word:</source>
        <translation>単語を入力または選択してください:</translation>
    </message>
    <message>
        <source>Add word</source>
        <translation>単語を追加</translation>
    </message>
    <message>
        <source>Edit current word</source>
        <translation>現在の単語を編集</translation>
    </message>
    <message>
        <source>Delete current word</source>
        <translation>現在の単語を削除</translation>
    </message>
    <message>
        <source>Apply modifications</source>
        <translation>変更を適用</translation>
    </message>
    <message>
        <source>Cancel modifications</source>
        <translation>変更を取り消す</translation>
    </message>
    <message>
        <source>Import or export word list:</source>
        <translation>単語リストのインポートまたはエクスポート:</translation>
    </message>
    <message>
        <source>I&amp;mport</source>
        <translation>インポート(&amp;M)</translation>
    </message>
    <message>
        <source>Import dictionary file</source>
        <translation>辞書ファイルをインポートします</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>エクスポート(&amp;E)</translation>
    </message>
    <message>
        <source>Export dictionary to file</source>
        <translation>辞書をファイルにエクスポートします</translation>
    </message>
    <message>
        <source>Import dictionary</source>
        <translation>辞書のインポート</translation>
    </message>
    <message>
        <source>Dict files ( *.txt )</source>
        <translation>辞書ファイル ( *.txt )</translation>
    </message>
    <message>
        <source>Inkora Scrivel</source>
        <translation>Inkora Scrivel</translation>
    </message>
    <message>
        <source>The file %1 cannot be read.</source>
        <translation>ファイル %1 を読み込めません。</translation>
    </message>
    <message>
        <source>The file %1 already exists. Do you want to replace it?</source>
        <translation>ファイル %1 は既に存在します。置き換えますか?</translation>
    </message>
    <message>
        <source>Your file cannot be imported as it includes specific characters.
Please save your file as UTF-8 in a text editor and import it again.</source>
        <translation>このファイルには特殊な文字が含まれているため、インポートできません。
テキスト エディターでファイルを UTF-8 で保存してから、もう一度インポートしてください。</translation>
    </message>
    <message>
        <source>Export dictionary</source>
        <translation>辞書のエクスポート</translation>
    </message>
    <message>
        <source>The dictionary could not be exported to %1.</source>
        <translation>辞書を %1 にエクスポートできませんでした。</translation>
    </message>
</context>
<context>
    <name>FloatingMenu</name>
    <message>
        <source>Pen mode</source>
        <translation>ペン モード</translation>
    </message>
    <message>
        <source>Pointer mode</source>
        <translation>ポインター モード</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>言語</translation>
    </message>
    <message>
        <source>Quit full screen mode</source>
        <translation>全画面モードを終了</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>非表示</translation>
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
        <translation>注意: ライブラリ &quot;scrivelwinhook.dll&quot; が見つかりません</translation>
    </message>
    <message>
        <source>Caution: Unable to find function to set mouse hook</source>
        <translation>注意: マウス フックを設定する関数が見つかりません</translation>
    </message>
    <message>
        <source>Caution: Unable to set system mouse hook</source>
        <translation>注意: システムのマウス フックを設定できません</translation>
    </message>
    <message>
        <source>Caution: Unable to find function to unset mouse hook</source>
        <translation>注意: マウス フックを解除する関数が見つかりません</translation>
    </message>
    <message>
        <source>Inkora Scrivel</source>
        <translation>Inkora Scrivel</translation>
    </message>
    <message>
        <source>Caution: Unable to find the library &quot;uxtheme.dll&quot;</source>
        <translation>注意: ライブラリ &quot;uxtheme.dll&quot; が見つかりません</translation>
    </message>
</context>
<context>
    <name>InkTab</name>
    <message>
        <source>Delay before clearing the ink</source>
        <translation>インクを消去するまでの時間</translation>
    </message>
    <message>
        <source>Send input &amp;automatically</source>
        <translation>入力を自動的に送信する(&amp;A)</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>遅い</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>速い</translation>
    </message>
    <message>
        <source>Ink and color properties</source>
        <translation>インクと色のプロパティ</translation>
    </message>
    <message>
        <source>Ink &amp;thickness:</source>
        <translation>インクの太さ(&amp;T):</translation>
    </message>
    <message>
        <source>Ink color:</source>
        <translation>インクの色:</translation>
    </message>
    <message>
        <source>Background color:</source>
        <translation>背景色:</translation>
    </message>
    <message>
        <source>Animations</source>
        <translation>アニメーション</translation>
    </message>
    <message>
        <source>Show sample ink for &amp;gestures</source>
        <translation>ジェスチャのインクの見本を表示する(&amp;G)</translation>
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
        <translation>各枠の上部に文字が表示されています。その文字を枠の中に書いてください。</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Cancel training</source>
        <translation>トレーニングをキャンセル</translation>
    </message>
    <message>
        <source>Suspend</source>
        <translation>中断</translation>
    </message>
    <message>
        <source>Suspend training</source>
        <translation>トレーニングを中断</translation>
    </message>
    <message>
        <source>Next</source>
        <extracomment>Button that moves on to the next set of training characters</extracomment>
        <translation>次へ</translation>
    </message>
    <message>
        <source>Next training character set</source>
        <translation>次のトレーニング文字セット</translation>
    </message>
    <message>
        <source>(Session %1/%2)</source>
        <extracomment>%1 is the number of the session being written, %2 the number of sessions</extracomment>
        <translation>(セッション %1/%2)</translation>
    </message>
    <message>
        <source>Launch training...</source>
        <translation>トレーニングを開始...</translation>
    </message>
    <message>
        <source>Launch the training process</source>
        <translation>トレーニング処理を開始します</translation>
    </message>
    <message>
        <source>You have written all the text! The training process will now start. Once it is done, %1 will find it easier to read your writing.</source>
        <extracomment>%1 is the product name</extracomment>
        <translation>すべてのテキストを書き終えました。これからトレーニング処理を開始します。完了すると、%1 があなたの筆跡を読み取りやすくなります。</translation>
    </message>
    <message>
        <source>The training is not complete due to an error.</source>
        <translation>エラーのため、トレーニングを完了できませんでした。</translation>
    </message>
    <message>
        <source>Your training session was a success! To use your special profile, go to the language selection and choose the language named &quot;Customized&quot;</source>
        <translation>トレーニング セッションが成功しました。専用のプロファイルを使用するには、言語の選択で「カスタム」と表示されている言語を選んでください</translation>
    </message>
    <message>
        <source>Your current training session will be suspended.
Restart the training to go on with it.</source>
        <translation>現在のトレーニング セッションを中断します。
続けるには、トレーニングをもう一度開始してください。</translation>
    </message>
    <message>
        <source>Your training session could not be saved. Your writing is kept: suspend again or go on with the training.</source>
        <translation>トレーニング セッションを保存できませんでした。書いた内容は保持されています。もう一度中断するか、トレーニングを続けてください。</translation>
    </message>
    <message>
        <source>Edit your training file</source>
        <translation>トレーニング ファイルの編集</translation>
    </message>
    <message>
        <source>Please edit your training characters for %1:</source>
        <extracomment>%1 is the name of the language being trained</extracomment>
        <translation>%1 のトレーニング文字を編集してください:</translation>
    </message>
</context>
<context>
    <name>IsoWritepad</name>
    <message>
        <source>Big/Small Size Box</source>
        <translation>枠の大/小</translation>
    </message>
</context>
<context>
    <name>LanguageTab</name>
    <message>
        <source>Choose your &amp;working languages</source>
        <translation>使用する言語を選択(&amp;W)</translation>
    </message>
    <message>
        <source>Customized</source>
        <translation>カスタム</translation>
    </message>
    <message>
        <source>Improve your handwriting recognition</source>
        <translation>手書き認識を向上させる</translation>
    </message>
    <message>
        <source>To start a training, please select a language above.</source>
        <translation>トレーニングを開始するには、上で言語を選択してください。</translation>
    </message>
    <message>
        <source>&amp;Start training</source>
        <translation>トレーニングを開始(&amp;S)</translation>
    </message>
    <message>
        <source>Inkora Scrivel</source>
        <translation>Inkora Scrivel</translation>
    </message>
    <message>
        <source>At least one working language must be selected.
Please check one language in the list.</source>
        <translation>使用する言語を少なくとも 1 つ選択する必要があります。
一覧でいずれかの言語をオンにしてください。</translation>
    </message>
</context>
<context>
    <name>Languages</name>
    <message>
        <source>Arabic</source>
        <translation>アラビア語</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>中国語</translation>
    </message>
    <message>
        <source>Danish</source>
        <translation>デンマーク語</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>オランダ語</translation>
    </message>
    <message>
        <source>English</source>
        <translation>英語</translation>
    </message>
    <message>
        <source>Finnish</source>
        <translation>フィンランド語</translation>
    </message>
    <message>
        <source>French</source>
        <translation>フランス語</translation>
    </message>
    <message>
        <source>German</source>
        <translation>ドイツ語</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>ギリシャ語</translation>
    </message>
    <message>
        <source>Hebrew</source>
        <translation>ヘブライ語</translation>
    </message>
    <message>
        <source>Hungarian</source>
        <translation>ハンガリー語</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>イタリア語</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>日本語</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>韓国語</translation>
    </message>
    <message>
        <source>Norwegian Bokmal</source>
        <translation>ノルウェー語 (ブークモール)</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>ポーランド語</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>ポルトガル語</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>ロシア語</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>スペイン語</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>スウェーデン語</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>トルコ語</translation>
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
        <translation>筆記パッド</translation>
    </message>
    <message>
        <source>Character Pad</source>
        <translation>文字パッド</translation>
    </message>
    <message>
        <source>Virtual Keyboard</source>
        <translation>仮想キーボード</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>電卓</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Languages...</source>
        <translation>言語...</translation>
    </message>
    <message>
        <source>Dictionary...</source>
        <translation>辞書...</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>挿入</translation>
    </message>
    <message>
        <source>Insert your input in the target application</source>
        <translation>入力内容を対象のアプリケーションに挿入します</translation>
    </message>
    <message>
        <source>Edition wizard</source>
        <translation>編集アシスタント</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>クリア</translation>
    </message>
    <message>
        <source>Keypad</source>
        <translation>キーパッド</translation>
    </message>
    <message>
        <source>Keypad On/Off</source>
        <translation>キーパッドのオン/オフ</translation>
    </message>
    <message>
        <source>Start training</source>
        <translation>トレーニングを開始</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>表示</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>非表示</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>バージョン情報...</translation>
    </message>
    <message>
        <source>Check for updates...</source>
        <translation>更新プログラムの確認...</translation>
    </message>
    <message>
        <source>Writing Language</source>
        <translation>入力言語</translation>
    </message>
    <message>
        <source>Enter full screen mode</source>
        <translation>全画面モードに切り替え</translation>
    </message>
    <message>
        <source>If you stop the training session now, you will lose everything you have written for it. Do you really want to quit and lose all your training text?</source>
        <translation>ここでトレーニング セッションを中止すると、このセッションで書いた内容はすべて失われます。中止して、トレーニング用に書いたテキストをすべて破棄しますか?</translation>
    </message>
    <message>
        <source>You have already done a training session on this language. Please go back and choose a different language option (choose one that is not marked &quot;Customized&quot;).</source>
        <translation>この言語のトレーニング セッションは既に実施済みです。前に戻り、別の言語オプション (「カスタム」と表示されていないもの) を選択してください。</translation>
    </message>
    <message>
        <source>You have already done a training session for %1. If you continue, your last training session will be deleted and replaced with this new one. Are you sure you want to do another training session on this language?</source>
        <translation>%1 のトレーニング セッションは既に実施済みです。続行すると、前回のトレーニング セッションは削除され、今回のセッションに置き換えられます。この言語でもう一度トレーニング セッションを行いますか?</translation>
    </message>
    <message>
        <source>Do you want to start training for the %1 language?</source>
        <translation>%1 のトレーニングを開始しますか?</translation>
    </message>
    <message>
        <source>Abort training</source>
        <translation>トレーニングの中止</translation>
    </message>
    <message>
        <source>If you quit %1 now, you will lose all the writings you made for the training of the recognition engine. Do you really want to quit, and then loose your writings?</source>
        <translation>ここで %1 を終了すると、認識エンジンのトレーニング用に書いた内容はすべて失われます。終了して、書いた内容を破棄しますか?</translation>
    </message>
    <message>
        <source>Your text was not sent: no window takes the keys. It stays on the panel. Click in the window you are writing for, then send it again.</source>
        <translation>テキストは送信されませんでした。キー入力を受け取るウィンドウがありません。テキストはパネルに残っています。入力先のウィンドウをクリックしてから、もう一度送信してください。</translation>
    </message>
    <message>
        <source>The help page could not be opened. It is the file %1.</source>
        <translation>ヘルプ ページを開けませんでした。ファイルは %1 です。</translation>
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
        <translation>スペース</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Del</translation>
    </message>
    <message>
        <source>BkSp</source>
        <translation>BS</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>貼り付け</translation>
    </message>
</context>
<context>
    <name>PanelAccessTab</name>
    <message>
        <source>Panel hiding behaviour</source>
        <translation>パネルを隠すときの動作</translation>
    </message>
    <message>
        <source>&amp;Hide</source>
        <translation>非表示にする(&amp;H)</translation>
    </message>
    <message>
        <source>Slide to ri&amp;ght side of the screen</source>
        <translation>画面の右端にスライドする(&amp;G)</translation>
    </message>
    <message>
        <source>Slide to l&amp;eft side of the screen</source>
        <translation>画面の左端にスライドする(&amp;E)</translation>
    </message>
    <message>
        <source>Display &amp;quick access button</source>
        <translation>クイック アクセス ボタンを表示する(&amp;Q)</translation>
    </message>
    <message>
        <source>&amp;Fade panel when not in use</source>
        <translation>使用していないときはパネルを薄くする(&amp;F)</translation>
    </message>
    <message>
        <source>Show &amp;keypad when writing area is empty</source>
        <translation>筆記領域が空のときにキーパッドを表示する(&amp;K)</translation>
    </message>
    <message>
        <source>Startup parameter</source>
        <translation>起動時の設定</translation>
    </message>
    <message>
        <source>Launch %1 on system &amp;startup</source>
        <translation>システムの起動時に %1 を起動する(&amp;S)</translation>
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
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Help...</source>
        <translation>ヘルプ...</translation>
    </message>
    <message>
        <source>&amp;Dictionary</source>
        <translation>辞書(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Languages</source>
        <translation>言語(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Ink</source>
        <translation>インク(&amp;I)</translation>
    </message>
    <message>
        <source>&amp;Panel Access</source>
        <translation>パネルへのアクセス(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Calculator</source>
        <translation>電卓(&amp;C)</translation>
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
        <translation>個人用辞書を読み込めなかったため、辞書はそのまま残されました。</translation>
    </message>
    <message>
        <source>Your personal dictionary could not be saved.</source>
        <translation>個人用辞書を保存できませんでした。</translation>
    </message>
</context>
<context>
    <name>ScrivelApp</name>
    <message>
        <source>%1 does not support your operating system environment.
Please check minimum requirements, and note that earlier versions of %1 may be suitable.</source>
        <translation>%1 はお使いのオペレーティング システム環境をサポートしていません。
最小要件を確認してください。以前のバージョンの %1 であれば使用できる場合があります。</translation>
    </message>
    <message>
        <source>Problem loading language resource files.
Reinstall %1 or your language packs may solve this problem.</source>
        <translation>言語リソース ファイルの読み込み中に問題が発生しました。
%1 または言語パックを再インストールすると、この問題が解決する場合があります。</translation>
    </message>
    <message>
        <source>Resource loading error:
%1</source>
        <translation>リソースの読み込みエラー:
%1</translation>
    </message>
    <message>
        <source>Caution: your settings cannot be saved in &quot;%2&quot;. What you change now will be lost when %1 ends.</source>
        <translation>注意: 設定を &quot;%2&quot; に保存できません。ここで変更した内容は、%1 の終了時に失われます。</translation>
    </message>
    <message>
        <source>Caution: your settings file cannot be read; %1 starts with its default settings.</source>
        <translation>注意: 設定ファイルを読み込めません。%1 は既定の設定で起動します。</translation>
    </message>
    <message>
        <source>Caution: your settings file cannot be read. It has been kept as &quot;%2&quot;, and %1 starts with its default settings.</source>
        <translation>注意: 設定ファイルを読み込めません。ファイルは &quot;%2&quot; として保存され、%1 は既定の設定で起動します。</translation>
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
        <translation>標準レイアウトを選択</translation>
    </message>
    <message>
        <source>Select math layout</source>
        <translation>数式レイアウトを選択</translation>
    </message>
</context>
<context>
    <name>SkinReader</name>
    <message>
        <source>The file is not an Scrivel Skin Config version %1 file.</source>
        <translation>このファイルは Scrivel Skin Config バージョン %1 のファイルではありません。</translation>
    </message>
    <message>
        <source>ScrivelSkin : The value &quot;%1&quot; of the attribute &quot;%2&quot; is out of range (%3 to %4)</source>
        <translation>ScrivelSkin : 属性 &quot;%2&quot; の値 &quot;%1&quot; が範囲外です (%3 ～ %4)</translation>
    </message>
    <message>
        <source>ScrivelSkin : Invalid number of widget for a grid layout cell</source>
        <translation>ScrivelSkin : グリッド レイアウトのセルのウィジェット数が無効です</translation>
    </message>
</context>
<context>
    <name>TrainingDialog</name>
    <message>
        <source>Please wait during the training process</source>
        <translation>トレーニング処理が終わるまでお待ちください</translation>
    </message>
    <message>
        <source>Training in progress...</source>
        <translation>トレーニング中...</translation>
    </message>
</context>
<context>
    <name>Writepad</name>
    <message>
        <source>Get more boxes</source>
        <translation>枠を増やす</translation>
    </message>
</context>
</TS>
