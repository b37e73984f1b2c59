<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>AboutBox</name>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>版本 %1</translation>
    </message>
    <message>
        <source>&lt;li&gt;Check for available updates at&lt;/li&gt;</source>
        <translation>&lt;li&gt;查看可用更新：&lt;/li&gt;</translation>
    </message>
</context>
<context>
    <name>CalcSolver</name>
    <message>
        <source>Incomplete input</source>
        <translation>输入不完整</translation>
    </message>
    <message>
        <source>Division by zero impossible</source>
        <translation>不能除以零</translation>
    </message>
    <message>
        <source>Invalid input</source>
        <translation>输入无效</translation>
    </message>
    <message>
        <source>Failure to obtain a valid result</source>
        <translation>无法得到有效结果</translation>
    </message>
</context>
<context>
    <name>CalculatorTab</name>
    <message>
        <source>Do not calculate and send &amp;formula only as text</source>
        <translation>不计算，仅将公式作为文本发送(&amp;F)</translation>
    </message>
    <message>
        <source>Display options</source>
        <translation>显示选项</translation>
    </message>
    <message>
        <source>&amp;Number of decimal places:</source>
        <translation>小数位数(&amp;N)：</translation>
    </message>
    <message>
        <source>Send options</source>
        <translation>发送选项</translation>
    </message>
    <message>
        <source>Result &amp;only</source>
        <translation>仅结果(&amp;O)</translation>
    </message>
    <message>
        <source>Calculation as spreadsheet &amp;formula</source>
        <translation>以电子表格公式形式发送计算(&amp;F)</translation>
    </message>
    <message>
        <source>Calculation as &amp;HTML</source>
        <translation>以 HTML 形式发送计算(&amp;H)</translation>
    </message>
    <message>
        <source>Calculation as &amp;text</source>
        <translation>以文本形式发送计算(&amp;T)</translation>
    </message>
    <message>
        <source>Show sample &amp;ink</source>
        <translation>显示示例笔迹(&amp;I)</translation>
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
        <translation>连写</translation>
    </message>
    <message>
        <source>Isolated</source>
        <translation>单字</translation>
    </message>
    <message>
        <source>Trainer</source>
        <translation>训练</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>计算器</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>键盘</translation>
    </message>
</context>
<context>
    <name>ConfigRepository</name>
    <message>
        <source>The file is not an Scrivel Config version %1 file.</source>
        <translation>该文件不是 Scrivel Config 版本 %1 文件。</translation>
    </message>
    <message>
        <source>Customized</source>
        <translation>自定义</translation>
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
        <translation>中国</translation>
    </message>
    <message>
        <source>Denmark</source>
        <translation>丹麦</translation>
    </message>
    <message>
        <source>Egypt</source>
        <translation>埃及</translation>
    </message>
    <message>
        <source>Finland</source>
        <translation>芬兰</translation>
    </message>
    <message>
        <source>France</source>
        <translation>法国</translation>
    </message>
    <message>
        <source>Germany</source>
        <translation>德国</translation>
    </message>
    <message>
        <source>Greece</source>
        <translation>希腊</translation>
    </message>
    <message>
        <source>Hong Kong</source>
        <translation>中国香港</translation>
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
        <translation>意大利</translation>
    </message>
    <message>
        <source>Japan</source>
        <translation>日本</translation>
    </message>
    <message>
        <source>Netherlands</source>
        <translation>荷兰</translation>
    </message>
    <message>
        <source>Norway</source>
        <translation>挪威</translation>
    </message>
    <message>
        <source>Poland</source>
        <translation>波兰</translation>
    </message>
    <message>
        <source>Portugal</source>
        <translation>葡萄牙</translation>
    </message>
    <message>
        <source>Russia</source>
        <translation>俄罗斯</translation>
    </message>
    <message>
        <source>Saudi Arabia</source>
        <translation>沙特阿拉伯</translation>
    </message>
    <message>
        <source>South Korea</source>
        <translation>韩国</translation>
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
        <translation>中国台湾</translation>
    </message>
    <message>
        <source>Turkey</source>
        <translation>土耳其</translation>
    </message>
    <message>
        <source>United Kingdom</source>
        <translation>英国</translation>
    </message>
    <message>
        <source>United States</source>
        <translation>美国</translation>
    </message>
</context>
<context>
    <name>CursiveDicoIconItem</name>
    <message>
        <source>Your personal dictionary &quot;%1&quot; cannot be read. It is left as it is.</source>
        <translation>无法读取您的个人词典“%1”。该词典保持原样。</translation>
    </message>
    <message>
        <source>Your personal dictionary &quot;%1&quot; could not be saved.</source>
        <translation>无法保存您的个人词典“%1”。</translation>
    </message>
    <message>
        <source>Inkora Scrivel</source>
        <translation>Inkora Scrivel</translation>
    </message>
    <message>
        <source>Remove &quot;%1&quot; from dictionary</source>
        <translation>从词典中删除“%1”</translation>
    </message>
    <message>
        <source>Add &quot;%1&quot; to dictionary</source>
        <translation>将“%1”添加到词典</translation>
    </message>
</context>
<context>
    <name>DicoTab</name>
    <message>
        <source>Enter or select a word:</source>
        <translation>输入或选择一个词：</translation>
    </message>
    <message>
        <source>Add word</source>
        <translation>添加词</translation>
    </message>
    <message>
        <source>Edit current word</source>
        <translation>编辑当前词</translation>
    </message>
    <message>
        <source>Delete current word</source>
        <translation>删除当前词</translation>
    </message>
    <message>
        <source>Apply modifications</source>
        <translation>应用修改</translation>
    </message>
    <message>
        <source>Cancel modifications</source>
        <translation>取消修改</translation>
    </message>
    <message>
        <source>Import or export word list:</source>
        <translation>导入或导出词表：</translation>
    </message>
    <message>
        <source>I&amp;mport</source>
        <translation>导入(&amp;M)</translation>
    </message>
    <message>
        <source>Import dictionary file</source>
        <translation>导入词典文件</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>导出(&amp;E)</translation>
    </message>
    <message>
        <source>Export dictionary to file</source>
        <translation>将词典导出到文件</translation>
    </message>
    <message>
        <source>Import dictionary</source>
        <translation>导入词典</translation>
    </message>
    <message>
        <source>Dict files ( *.txt )</source>
        <translation>词典文件 ( *.txt )</translation>
    </message>
    <message>
        <source>Inkora Scrivel</source>
        <translation>Inkora Scrivel</translation>
    </message>
    <message>
        <source>The file %1 cannot be read.</source>
        <translation>无法读取文件 %1。</translation>
    </message>
    <message>
        <source>The file %1 already exists. Do you want to replace it?</source>
        <translation>文件 %1 已存在。要替换它吗？</translation>
    </message>
    <message>
        <source>Your file cannot be imported as it includes specific characters.
Please save your file as UTF-8 in a text editor and import it again.</source>
        <translation>您的文件包含特殊字符，无法导入。
请在文本编辑器中将文件另存为 UTF-8 格式，然后重新导入。</translation>
    </message>
    <message>
        <source>Export dictionary</source>
        <translation>导出词典</translation>
    </message>
    <message>
        <source>The dictionary could not be exported to %1.</source>
        <translation>无法将词典导出到 %1。</translation>
    </message>
</context>
<context>
    <name>FloatingMenu</name>
    <message>
        <source>Pen mode</source>
        <translation>笔模式</translation>
    </message>
    <message>
        <source>Pointer mode</source>
        <translation>指针模式</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>Quit full screen mode</source>
        <translation>退出全屏模式</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>隐藏</translation>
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
        <translation>警告：找不到库“scrivelwinhook.dll”</translation>
    </message>
    <message>
        <source>Caution: Unable to find function to set mouse hook</source>
        <translation>警告：找不到设置鼠标钩子的函数</translation>
    </message>
    <message>
        <source>Caution: Unable to set system mouse hook</source>
        <translation>警告：无法设置系统鼠标钩子</translation>
    </message>
    <message>
        <source>Caution: Unable to find function to unset mouse hook</source>
        <translation>警告：找不到取消鼠标钩子的函数</translation>
    </message>
    <message>
        <source>Inkora Scrivel</source>
        <translation>Inkora Scrivel</translation>
    </message>
    <message>
        <source>Caution: Unable to find the library &quot;uxtheme.dll&quot;</source>
        <translation>警告：找不到库“uxtheme.dll”</translation>
    </message>
</context>
<context>
    <name>InkTab</name>
    <message>
        <source>Delay before clearing the ink</source>
        <translation>清除笔迹前的延迟</translation>
    </message>
    <message>
        <source>Send input &amp;automatically</source>
        <translation>自动发送输入(&amp;A)</translation>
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
        <translation>笔迹和颜色属性</translation>
    </message>
    <message>
        <source>Ink &amp;thickness:</source>
        <translation>笔迹粗细(&amp;T)：</translation>
    </message>
    <message>
        <source>Ink color:</source>
        <translation>笔迹颜色：</translation>
    </message>
    <message>
        <source>Background color:</source>
        <translation>背景颜色：</translation>
    </message>
    <message>
        <source>Animations</source>
        <translation>动画</translation>
    </message>
    <message>
        <source>Show sample ink for &amp;gestures</source>
        <translation>显示手势的示例笔迹(&amp;G)</translation>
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
        <translation>每个方框上方显示一个字符：请在该方框中写出这个字符。</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Cancel training</source>
        <translation>取消训练</translation>
    </message>
    <message>
        <source>Suspend</source>
        <translation>暂停</translation>
    </message>
    <message>
        <source>Suspend training</source>
        <translation>暂停训练</translation>
    </message>
    <message>
        <source>Next</source>
        <extracomment>Button that moves on to the next set of training characters</extracomment>
        <translation>下一组</translation>
    </message>
    <message>
        <source>Next training character set</source>
        <translation>下一组训练字符</translation>
    </message>
    <message>
        <source>(Session %1/%2)</source>
        <extracomment>%1 is the number of the session being written, %2 the number of sessions</extracomment>
        <translation>（第 %1/%2 组）</translation>
    </message>
    <message>
        <source>Launch training...</source>
        <translation>开始训练...</translation>
    </message>
    <message>
        <source>Launch the training process</source>
        <translation>开始训练过程</translation>
    </message>
    <message>
        <source>You have written all the text! The training process will now start. Once it is done, %1 will find it easier to read your writing.</source>
        <extracomment>%1 is the product name</extracomment>
        <translation>您已写完全部文本！现在将开始训练过程。训练完成后，%1 将更容易识别您的笔迹。</translation>
    </message>
    <message>
        <source>The training is not complete due to an error.</source>
        <translation>由于出现错误，训练未能完成。</translation>
    </message>
    <message>
        <source>Your training session was a success! To use your special profile, go to the language selection and choose the language named &quot;Customized&quot;</source>
        <translation>训练成功！要使用您的专用配置文件，请在语言选择中选择名为“自定义”的语言</translation>
    </message>
    <message>
        <source>Your current training session will be suspended.
Restart the training to go on with it.</source>
        <translation>当前训练将暂停。
重新开始训练即可继续。</translation>
    </message>
    <message>
        <source>Your training session could not be saved. Your writing is kept: suspend again or go on with the training.</source>
        <translation>无法保存您的训练。您的书写内容已保留：请再次暂停或继续训练。</translation>
    </message>
    <message>
        <source>Edit your training file</source>
        <translation>编辑训练文件</translation>
    </message>
    <message>
        <source>Please edit your training characters for %1:</source>
        <extracomment>%1 is the name of the language being trained</extracomment>
        <translation>请编辑 %1 的训练字符：</translation>
    </message>
</context>
<context>
    <name>IsoWritepad</name>
    <message>
        <source>Big/Small Size Box</source>
        <translation>大/小方框</translation>
    </message>
</context>
<context>
    <name>LanguageTab</name>
    <message>
        <source>Choose your &amp;working languages</source>
        <translation>选择工作语言(&amp;W)</translation>
    </message>
    <message>
        <source>Customized</source>
        <translation>自定义</translation>
    </message>
    <message>
        <source>Improve your handwriting recognition</source>
        <translation>改进手写识别</translation>
    </message>
    <message>
        <source>To start a training, please select a language above.</source>
        <translation>要开始训练，请在上方选择一种语言。</translation>
    </message>
    <message>
        <source>&amp;Start training</source>
        <translation>开始训练(&amp;S)</translation>
    </message>
    <message>
        <source>Inkora Scrivel</source>
        <translation>Inkora Scrivel</translation>
    </message>
    <message>
        <source>At least one working language must be selected.
Please check one language in the list.</source>
        <translation>必须至少选择一种工作语言。
请在列表中勾选一种语言。</translation>
    </message>
</context>
<context>
    <name>Languages</name>
    <message>
        <source>Arabic</source>
        <translation>阿拉伯语</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>中文</translation>
    </message>
    <message>
        <source>Danish</source>
        <translation>丹麦语</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>荷兰语</translation>
    </message>
    <message>
        <source>English</source>
        <translation>英语</translation>
    </message>
    <message>
        <source>Finnish</source>
        <translation>芬兰语</translation>
    </message>
    <message>
        <source>French</source>
        <translation>法语</translation>
    </message>
    <message>
        <source>German</source>
        <translation>德语</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>希腊语</translation>
    </message>
    <message>
        <source>Hebrew</source>
        <translation>希伯来语</translation>
    </message>
    <message>
        <source>Hungarian</source>
        <translation>匈牙利语</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>意大利语</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>日语</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>韩语</translation>
    </message>
    <message>
        <source>Norwegian Bokmal</source>
        <translation>书面挪威语</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>波兰语</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>葡萄牙语</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>俄语</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>西班牙语</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>瑞典语</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>土耳其语</translation>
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
        <translation>书写板</translation>
    </message>
    <message>
        <source>Character Pad</source>
        <translation>单字板</translation>
    </message>
    <message>
        <source>Virtual Keyboard</source>
        <translation>虚拟键盘</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>计算器</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Languages...</source>
        <translation>语言...</translation>
    </message>
    <message>
        <source>Dictionary...</source>
        <translation>词典...</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>插入</translation>
    </message>
    <message>
        <source>Insert your input in the target application</source>
        <translation>将输入内容插入目标应用程序</translation>
    </message>
    <message>
        <source>Edition wizard</source>
        <translation>编辑向导</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>Keypad</source>
        <translation>小键盘</translation>
    </message>
    <message>
        <source>Keypad On/Off</source>
        <translation>打开/关闭小键盘</translation>
    </message>
    <message>
        <source>Start training</source>
        <translation>开始训练</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>显示</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>隐藏</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>关于...</translation>
    </message>
    <message>
        <source>Check for updates...</source>
        <translation>检查更新...</translation>
    </message>
    <message>
        <source>Writing Language</source>
        <translation>书写语言</translation>
    </message>
    <message>
        <source>Enter full screen mode</source>
        <translation>进入全屏模式</translation>
    </message>
    <message>
        <source>If you stop the training session now, you will lose everything you have written for it. Do you really want to quit and lose all your training text?</source>
        <translation>如果现在停止训练，您为训练书写的所有内容都将丢失。确定要退出并丢弃所有训练文本吗？</translation>
    </message>
    <message>
        <source>You have already done a training session on this language. Please go back and choose a different language option (choose one that is not marked &quot;Customized&quot;).</source>
        <translation>您已针对该语言进行过训练。请返回并选择其他语言选项（选择未标记为“自定义”的选项）。</translation>
    </message>
    <message>
        <source>You have already done a training session for %1. If you continue, your last training session will be deleted and replaced with this new one. Are you sure you want to do another training session on this language?</source>
        <translation>您已针对 %1 进行过训练。如果继续，上次的训练将被删除并由本次训练替换。确定要针对该语言再次进行训练吗？</translation>
    </message>
    <message>
        <source>Do you want to start training for the %1 language?</source>
        <translation>要开始 %1 的训练吗？</translation>
    </message>
    <message>
        <source>Abort training</source>
        <translation>中止训练</translation>
    </message>
    <message>
        <source>If you quit %1 now, you will lose all the writings you made for the training of the recognition engine. Do you really want to quit, and then loose your writings?</source>
        <translation>如果现在退出 %1，您为训练识别引擎书写的所有内容都将丢失。确定要退出并丢弃这些书写内容吗？</translation>
    </message>
    <message>
        <source>Your text was not sent: no window takes the keys. It stays on the panel. Click in the window you are writing for, then send it again.</source>
        <translation>文本未发送：没有窗口接收按键。文本仍保留在面板上。请单击要输入文字的窗口，然后重新发送。</translation>
    </message>
    <message>
        <source>The help page could not be opened. It is the file %1.</source>
        <translation>无法打开帮助页面。它是文件 %1。</translation>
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
        <translation>空格</translation>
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
        <translation>复制</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>粘贴</translation>
    </message>
</context>
<context>
    <name>PanelAccessTab</name>
    <message>
        <source>Panel hiding behaviour</source>
        <translation>面板隐藏方式</translation>
    </message>
    <message>
        <source>&amp;Hide</source>
        <translation>隐藏(&amp;H)</translation>
    </message>
    <message>
        <source>Slide to ri&amp;ght side of the screen</source>
        <translation>滑到屏幕右侧(&amp;G)</translation>
    </message>
    <message>
        <source>Slide to l&amp;eft side of the screen</source>
        <translation>滑到屏幕左侧(&amp;E)</translation>
    </message>
    <message>
        <source>Display &amp;quick access button</source>
        <translation>显示快速访问按钮(&amp;Q)</translation>
    </message>
    <message>
        <source>&amp;Fade panel when not in use</source>
        <translation>不使用时淡化面板(&amp;F)</translation>
    </message>
    <message>
        <source>Show &amp;keypad when writing area is empty</source>
        <translation>书写区域为空时显示小键盘(&amp;K)</translation>
    </message>
    <message>
        <source>Startup parameter</source>
        <translation>启动参数</translation>
    </message>
    <message>
        <source>Launch %1 on system &amp;startup</source>
        <translation>系统启动时启动 %1(&amp;S)</translation>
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
        <translation>帮助...</translation>
    </message>
    <message>
        <source>&amp;Dictionary</source>
        <translation>词典(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Languages</source>
        <translation>语言(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Ink</source>
        <translation>笔迹(&amp;I)</translation>
    </message>
    <message>
        <source>&amp;Panel Access</source>
        <translation>面板访问(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Calculator</source>
        <translation>计算器(&amp;C)</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Inkora Scrivel</source>
        <translation>Inkora Scrivel</translation>
    </message>
    <message>
        <source>Your personal dictionary could not be read, so it was left as it is.</source>
        <translation>无法读取您的个人词典，因此该词典保持原样。</translation>
    </message>
    <message>
        <source>Your personal dictionary could not be saved.</source>
        <translation>无法保存您的个人词典。</translation>
    </message>
</context>
<context>
    <name>ScrivelApp</name>
    <message>
        <source>%1 does not support your operating system environment.
Please check minimum requirements, and note that earlier versions of %1 may be suitable.</source>
        <translation>%1 不支持您的操作系统环境。
请检查最低系统要求。较早版本的 %1 可能适用。</translation>
    </message>
    <message>
        <source>Problem loading language resource files.
Reinstall %1 or your language packs may solve this problem.</source>
        <translation>加载语言资源文件时出现问题。
重新安装 %1 或语言包可能会解决此问题。</translation>
    </message>
    <message>
        <source>Resource loading error:
%1</source>
        <translation>资源加载错误：
%1</translation>
    </message>
    <message>
        <source>Caution: your settings cannot be saved in &quot;%2&quot;. What you change now will be lost when %1 ends.</source>
        <translation>警告：无法将您的设置保存到“%2”。您现在所做的更改将在 %1 退出时丢失。</translation>
    </message>
    <message>
        <source>Caution: your settings file cannot be read; %1 starts with its default settings.</source>
        <translation>警告：无法读取您的设置文件；%1 将使用默认设置启动。</translation>
    </message>
    <message>
        <source>Caution: your settings file cannot be read. It has been kept as &quot;%2&quot;, and %1 starts with its default settings.</source>
        <translation>警告：无法读取您的设置文件。该文件已保留为“%2”，%1 将使用默认设置启动。</translation>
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
        <translation>选择标准布局</translation>
    </message>
    <message>
        <source>Select math layout</source>
        <translation>选择数学布局</translation>
    </message>
</context>
<context>
    <name>SkinReader</name>
    <message>
        <source>The file is not an Scrivel Skin Config version %1 file.</source>
        <translation>该文件不是 Scrivel Skin Config 版本 %1 文件。</translation>
    </message>
    <message>
        <source>ScrivelSkin : The value &quot;%1&quot; of the attribute &quot;%2&quot; is out of range (%3 to %4)</source>
        <translation>ScrivelSkin : 属性“%2”的值“%1”超出范围（%3 到 %4）</translation>
    </message>
    <message>
        <source>ScrivelSkin : Invalid number of widget for a grid layout cell</source>
        <translation>ScrivelSkin : 网格布局单元格的控件数量无效</translation>
    </message>
</context>
<context>
    <name>TrainingDialog</name>
    <message>
        <source>Please wait during the training process</source>
        <translation>训练正在进行，请稍候</translation>
    </message>
    <message>
        <source>Training in progress...</source>
        <translation>正在训练...</translation>
    </message>
</context>
<context>
    <name>Writepad</name>
    <message>
        <source>Get more boxes</source>
        <translation>更多方框</translation>
    </message>
</context>
</TS>
