<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar_EG" sourcelanguage="en">
<context>
    <name>AboutBox</name>
    <message>
        <source>About</source>
        <translation>حول</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>الإصدار %1</translation>
    </message>
    <message>
        <source>&lt;li&gt;Check for available updates at&lt;/li&gt;</source>
        <translation>&lt;li&gt;تحقق من وجود تحديثات على&lt;/li&gt;</translation>
    </message>
</context>
<context>
    <name>CalcSolver</name>
    <message>
        <source>Incomplete input</source>
        <translation>إدخال غير مكتمل</translation>
    </message>
    <message>
        <source>Division by zero impossible</source>
        <translation>القسمة على صفر غير ممكنة</translation>
    </message>
    <message>
        <source>Invalid input</source>
        <translation>إدخال غير صالح</translation>
    </message>
    <message>
        <source>Failure to obtain a valid result</source>
        <translation>تعذّر الحصول على نتيجة صالحة</translation>
    </message>
</context>
<context>
    <name>CalculatorTab</name>
    <message>
        <source>Do not calculate and send &amp;formula only as text</source>
        <translation>عدم الحساب وإرسال الصيغة كنص فقط (&amp;F)</translation>
    </message>
    <message>
        <source>Display options</source>
        <translation>خيارات العرض</translation>
    </message>
    <message>
        <source>&amp;Number of decimal places:</source>
        <translation>عدد المنازل العشرية (&amp;N):</translation>
    </message>
    <message>
        <source>Send options</source>
        <translation>خيارات الإرسال</translation>
    </message>
    <message>
        <source>Result &amp;only</source>
        <translation>النتيجة فقط (&amp;O)</translation>
    </message>
    <message>
        <source>Calculation as spreadsheet &amp;formula</source>
        <translation>العملية الحسابية كصيغة جدول بيانات (&amp;F)</translation>
    </message>
    <message>
        <source>Calculation as &amp;HTML</source>
        <translation>العملية الحسابية بتنسيق &amp;HTML</translation>
    </message>
    <message>
        <source>Calculation as &amp;text</source>
        <translation>العملية الحسابية كنص (&amp;T)</translation>
    </message>
    <message>
        <source>Show sample &amp;ink</source>
        <translation>إظهار حبر توضيحي (&amp;I)</translation>
    </message>
</context>
<context>
    <name>CalculatorWritepad</name>
    <message>
        <source>Clear</source>
        <translation>مسح</translation>
    </message>
</context>
<context>
    <name>Config</name>
    <message>
        <source>Cursive</source>
        <translation>الكتابة المتصلة</translation>
    </message>
    <message>
        <source>Isolated</source>
        <translation>الأحرف المنفصلة</translation>
    </message>
    <message>
        <source>Trainer</source>
        <translation>التدريب</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>الآلة الحاسبة</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>لوحة المفاتيح</translation>
    </message>
</context>
<context>
    <name>ConfigRepository</name>
    <message>
        <source>The file is not an Scrivel Config version %1 file.</source>
        <translation>هذا الملف ليس ملف إعدادات Scrivel من الإصدار %1.</translation>
    </message>
    <message>
        <source>Customized</source>
        <translation>مخصص</translation>
    </message>
</context>
<context>
    <name>Countries</name>
    <message>
        <source>Brazil</source>
        <translation>البرازيل</translation>
    </message>
    <message>
        <source>China</source>
        <translation>الصين</translation>
    </message>
    <message>
        <source>Denmark</source>
        <translation>الدنمارك</translation>
    </message>
    <message>
        <source>Egypt</source>
        <translation>مصر</translation>
    </message>
    <message>
        <source>Finland</source>
        <translation>فنلندا</translation>
    </message>
    <message>
        <source>France</source>
        <translation>فرنسا</translation>
    </message>
    <message>
        <source>Germany</source>
        <translation>ألمانيا</translation>
    </message>
    <message>
        <source>Greece</source>
        <translation>اليونان</translation>
    </message>
    <message>
        <source>Hong Kong</source>
        <translation>هونغ كونغ</translation>
    </message>
    <message>
        <source>Hungary</source>
        <translation>المجر</translation>
    </message>
    <message>
        <source>Israel</source>
        <translation>إسرائيل</translation>
    </message>
    <message>
        <source>Italy</source>
        <translation>إيطاليا</translation>
    </message>
    <message>
        <source>Japan</source>
        <translation>اليابان</translation>
    </message>
    <message>
        <source>Netherlands</source>
        <translation>هولندا</translation>
    </message>
    <message>
        <source>Norway</source>
        <translation>النرويج</translation>
    </message>
    <message>
        <source>Poland</source>
        <translation>بولندا</translation>
    </message>
    <message>
        <source>Portugal</source>
        <translation>البرتغال</translation>
    </message>
    <message>
        <source>Russia</source>
        <translation>روسيا</translation>
    </message>
    <message>
        <source>Saudi Arabia</source>
        <translation>المملكة العربية السعودية</translation>
    </message>
    <message>
        <source>South Korea</source>
        <translation>كوريا الجنوبية</translation>
    </message>
    <message>
        <source>Spain</source>
        <translation>إسبانيا</translation>
    </message>
    <message>
        <source>Sweden</source>
        <translation>السويد</translation>
    </message>
    <message>
        <source>Taiwan</source>
        <translation>تايوان</translation>
    </message>
    <message>
        <source>Turkey</source>
        <translation>تركيا</translation>
    </message>
    <message>
        <source>United Kingdom</source>
        <translation>المملكة المتحدة</translation>
    </message>
    <message>
        <source>United States</source>
        <translation>الولايات المتحدة</translation>
    </message>
</context>
<context>
    <name>CursiveDicoIconItem</name>
    <message>
        <source>Your personal dictionary &quot;%1&quot; cannot be read. It is left as it is.</source>
        <translation>تتعذّر قراءة قاموسك الشخصي «%1». سيُترك كما هو.</translation>
    </message>
    <message>
        <source>Your personal dictionary &quot;%1&quot; could not be saved.</source>
        <translation>تعذّر حفظ قاموسك الشخصي «%1».</translation>
    </message>
    <message>
        <source>Inkora Scrivel</source>
        <translation>Inkora Scrivel</translation>
    </message>
    <message>
        <source>Remove &quot;%1&quot; from dictionary</source>
        <translation>إزالة «%1» من القاموس</translation>
    </message>
    <message>
        <source>Add &quot;%1&quot; to dictionary</source>
        <translation>إضافة «%1» إلى القاموس</translation>
    </message>
</context>
<context>
    <name>DicoTab</name>
    <message>
        <source>Enter or select a word:</source>
        <translation>أدخل كلمة أو اخترها:</translation>
    </message>
    <message>
        <source>Add word</source>
        <translation>إضافة كلمة</translation>
    </message>
    <message>
        <source>Edit current word</source>
        <translation>تعديل الكلمة الحالية</translation>
    </message>
    <message>
        <source>Delete current word</source>
        <translation>حذف الكلمة الحالية</translation>
    </message>
    <message>
        <source>Apply modifications</source>
        <translation>تطبيق التعديلات</translation>
    </message>
    <message>
        <source>Cancel modifications</source>
        <translation>إلغاء التعديلات</translation>
    </message>
    <message>
        <source>Import or export word list:</source>
        <translation>استيراد قائمة كلمات أو تصديرها:</translation>
    </message>
    <message>
        <source>I&amp;mport</source>
        <translation>استيراد (&amp;M)</translation>
    </message>
    <message>
        <source>Import dictionary file</source>
        <translation>استيراد ملف قاموس</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>تصدير (&amp;E)</translation>
    </message>
    <message>
        <source>Export dictionary to file</source>
        <translation>تصدير القاموس إلى ملف</translation>
    </message>
    <message>
        <source>Import dictionary</source>
        <translation>استيراد قاموس</translation>
    </message>
    <message>
        <source>Dict files ( *.txt )</source>
        <translation>ملفات القواميس ( *.txt )</translation>
    </message>
    <message>
        <source>Inkora Scrivel</source>
        <translation>Inkora Scrivel</translation>
    </message>
    <message>
        <source>The file %1 cannot be read.</source>
        <translation>تتعذّر قراءة الملف %1.</translation>
    </message>
    <message>
        <source>The file %1 already exists. Do you want to replace it?</source>
        <translation>الملف %1 موجود بالفعل. هل تريد استبداله؟</translation>
    </message>
    <message>
        <source>Your file cannot be imported as it includes specific characters.
Please save your file as UTF-8 in a text editor and import it again.</source>
        <translation>يتعذّر استيراد ملفك لأنه يحتوي على أحرف خاصة.
يُرجى حفظ الملف بترميز UTF-8 في محرر نصوص ثم استيراده مرة أخرى.</translation>
    </message>
    <message>
        <source>Export dictionary</source>
        <translation>تصدير القاموس</translation>
    </message>
    <message>
        <source>The dictionary could not be exported to %1.</source>
        <translation>تعذّر تصدير القاموس إلى %1.</translation>
    </message>
</context>
<context>
    <name>FloatingMenu</name>
    <message>
        <source>Pen mode</source>
        <translation>وضع القلم</translation>
    </message>
    <message>
        <source>Pointer mode</source>
        <translation>وضع المؤشر</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>اللغة</translation>
    </message>
    <message>
        <source>Quit full screen mode</source>
        <translation>الخروج من وضع ملء الشاشة</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>إخفاء</translation>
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
        <translation>تنبيه: تعذّر العثور على المكتبة &quot;scrivelwinhook.dll&quot;</translation>
    </message>
    <message>
        <source>Caution: Unable to find function to set mouse hook</source>
        <translation>تنبيه: تعذّر العثور على دالة تعيين خطّاف الفأرة</translation>
    </message>
    <message>
        <source>Caution: Unable to set system mouse hook</source>
        <translation>تنبيه: تعذّر تعيين خطّاف الفأرة على مستوى النظام</translation>
    </message>
    <message>
        <source>Caution: Unable to find function to unset mouse hook</source>
        <translation>تنبيه: تعذّر العثور على دالة إزالة خطّاف الفأرة</translation>
    </message>
    <message>
        <source>Inkora Scrivel</source>
        <translation>Inkora Scrivel</translation>
    </message>
    <message>
        <source>Caution: Unable to find the library &quot;uxtheme.dll&quot;</source>
        <translation>تنبيه: تعذّر العثور على المكتبة &quot;uxtheme.dll&quot;</translation>
    </message>
</context>
<context>
    <name>InkTab</name>
    <message>
        <source>Delay before clearing the ink</source>
        <translation>المهلة قبل مسح الحبر</translation>
    </message>
    <message>
        <source>Send input &amp;automatically</source>
        <translation>إرسال الإدخال تلقائيًا (&amp;A)</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>بطيء</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>سريع</translation>
    </message>
    <message>
        <source>Ink and color properties</source>
        <translation>خصائص الحبر والألوان</translation>
    </message>
    <message>
        <source>Ink &amp;thickness:</source>
        <translation>سُمك الحبر (&amp;T):</translation>
    </message>
    <message>
        <source>Ink color:</source>
        <translation>لون الحبر:</translation>
    </message>
    <message>
        <source>Background color:</source>
        <translation>لون الخلفية:</translation>
    </message>
    <message>
        <source>Animations</source>
        <translation>الرسوم المتحركة</translation>
    </message>
    <message>
        <source>Show sample ink for &amp;gestures</source>
        <translation>إظهار حبر توضيحي للإيماءات (&amp;G)</translation>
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
        <translation>يظهر حرف أعلى كل مربع: اكتب ذلك الحرف في المربع نفسه.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Cancel training</source>
        <translation>إلغاء التدريب</translation>
    </message>
    <message>
        <source>Suspend</source>
        <translation>إيقاف مؤقت</translation>
    </message>
    <message>
        <source>Suspend training</source>
        <translation>إيقاف التدريب مؤقتًا</translation>
    </message>
    <message>
        <source>Next</source>
        <extracomment>Button that moves on to the next set of training characters</extracomment>
        <translation>التالي</translation>
    </message>
    <message>
        <source>Next training character set</source>
        <translation>مجموعة أحرف التدريب التالية</translation>
    </message>
    <message>
        <source>(Session %1/%2)</source>
        <extracomment>%1 is the number of the session being written, %2 the number of sessions</extracomment>
        <translation>(الجلسة %1/%2)</translation>
    </message>
    <message>
        <source>Launch training...</source>
        <translation>بدء التدريب...</translation>
    </message>
    <message>
        <source>Launch the training process</source>
        <translation>بدء عملية التدريب</translation>
    </message>
    <message>
        <source>You have written all the text! The training process will now start. Once it is done, %1 will find it easier to read your writing.</source>
        <extracomment>%1 is the product name</extracomment>
        <translation>لقد كتبت النص كله! ستبدأ عملية التدريب الآن. وبعد انتهائها سيقرأ %1 خط يدك بسهولة أكبر.</translation>
    </message>
    <message>
        <source>The training is not complete due to an error.</source>
        <translation>لم يكتمل التدريب بسبب خطأ.</translation>
    </message>
    <message>
        <source>Your training session was a success! To use your special profile, go to the language selection and choose the language named &quot;Customized&quot;</source>
        <translation>نجحت جلسة التدريب! لاستخدام ملف التعريف الخاص بك، انتقل إلى اختيار اللغة واختر اللغة المسماة «مخصص»</translation>
    </message>
    <message>
        <source>Your current training session will be suspended.
Restart the training to go on with it.</source>
        <translation>سيتم إيقاف جلسة التدريب الحالية مؤقتًا.
ابدأ التدريب من جديد لمتابعتها.</translation>
    </message>
    <message>
        <source>Your training session could not be saved. Your writing is kept: suspend again or go on with the training.</source>
        <translation>تعذّر حفظ جلسة التدريب. ما كتبته لا يزال محفوظًا: أوقف التدريب مؤقتًا مرة أخرى أو تابعه.</translation>
    </message>
    <message>
        <source>Edit your training file</source>
        <translation>تحرير ملف التدريب</translation>
    </message>
    <message>
        <source>Please edit your training characters for %1:</source>
        <extracomment>%1 is the name of the language being trained</extracomment>
        <translation>يُرجى تحرير أحرف التدريب للغة %1:</translation>
    </message>
</context>
<context>
    <name>IsoWritepad</name>
    <message>
        <source>Big/Small Size Box</source>
        <translation>مربعات كبيرة/صغيرة</translation>
    </message>
</context>
<context>
    <name>LanguageTab</name>
    <message>
        <source>Choose your &amp;working languages</source>
        <translation>اختر لغات العمل (&amp;W)</translation>
    </message>
    <message>
        <source>Customized</source>
        <translation>مخصص</translation>
    </message>
    <message>
        <source>Improve your handwriting recognition</source>
        <translation>حسّن التعرف على خط يدك</translation>
    </message>
    <message>
        <source>To start a training, please select a language above.</source>
        <translation>لبدء التدريب، يُرجى اختيار لغة أعلاه.</translation>
    </message>
    <message>
        <source>&amp;Start training</source>
        <translation>بدء التدريب (&amp;S)</translation>
    </message>
    <message>
        <source>Inkora Scrivel</source>
        <translation>Inkora Scrivel</translation>
    </message>
    <message>
        <source>At least one working language must be selected.
Please check one language in the list.</source>
        <translation>يجب اختيار لغة عمل واحدة على الأقل.
يُرجى تحديد لغة في القائمة.</translation>
    </message>
</context>
<context>
    <name>Languages</name>
    <message>
        <source>Arabic</source>
        <translation>العربية</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>الصينية</translation>
    </message>
    <message>
        <source>Danish</source>
        <translation>الدنماركية</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>الهولندية</translation>
    </message>
    <message>
        <source>English</source>
        <translation>الإنجليزية</translation>
    </message>
    <message>
        <source>Finnish</source>
        <translation>الفنلندية</translation>
    </message>
    <message>
        <source>French</source>
        <translation>الفرنسية</translation>
    </message>
    <message>
        <source>German</source>
        <translation>الألمانية</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>اليونانية</translation>
    </message>
    <message>
        <source>Hebrew</source>
        <translation>العبرية</translation>
    </message>
    <message>
        <source>Hungarian</source>
        <translation>المجرية</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>الإيطالية</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>اليابانية</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>الكورية</translation>
    </message>
    <message>
        <source>Norwegian Bokmal</source>
        <translation>النرويجية (بوكمول)</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>البولندية</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>البرتغالية</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>الروسية</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>الإسبانية</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>السويدية</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>التركية</translation>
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
        <translation>لوحة الكتابة</translation>
    </message>
    <message>
        <source>Character Pad</source>
        <translation>لوحة الأحرف</translation>
    </message>
    <message>
        <source>Virtual Keyboard</source>
        <translation>لوحة المفاتيح الافتراضية</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>الآلة الحاسبة</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>الإعدادات</translation>
    </message>
    <message>
        <source>Languages...</source>
        <translation>اللغات...</translation>
    </message>
    <message>
        <source>Dictionary...</source>
        <translation>القاموس...</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>إدراج</translation>
    </message>
    <message>
        <source>Insert your input in the target application</source>
        <translation>إدراج ما كتبته في التطبيق الهدف</translation>
    </message>
    <message>
        <source>Edition wizard</source>
        <translation>معالج التحرير</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>مسح</translation>
    </message>
    <message>
        <source>Keypad</source>
        <translation>لوحة المفاتيح المصغرة</translation>
    </message>
    <message>
        <source>Keypad On/Off</source>
        <translation>إظهار/إخفاء لوحة المفاتيح المصغرة</translation>
    </message>
    <message>
        <source>Start training</source>
        <translation>بدء التدريب</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>إظهار</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>إخفاء</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>خروج</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>تعليمات</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>حول...</translation>
    </message>
    <message>
        <source>Check for updates...</source>
        <translation>التحقق من وجود تحديثات...</translation>
    </message>
    <message>
        <source>Writing Language</source>
        <translation>لغة الكتابة</translation>
    </message>
    <message>
        <source>Enter full screen mode</source>
        <translation>الدخول إلى وضع ملء الشاشة</translation>
    </message>
    <message>
        <source>If you stop the training session now, you will lose everything you have written for it. Do you really want to quit and lose all your training text?</source>
        <translation>إذا أوقفت جلسة التدريب الآن، فستفقد كل ما كتبته فيها. هل تريد حقًا الخروج وفقدان نص التدريب كله؟</translation>
    </message>
    <message>
        <source>You have already done a training session on this language. Please go back and choose a different language option (choose one that is not marked &quot;Customized&quot;).</source>
        <translation>لقد أجريت جلسة تدريب على هذه اللغة من قبل. يُرجى الرجوع واختيار لغة أخرى (اختر لغة غير موسومة بـ«مخصص»).</translation>
    </message>
    <message>
        <source>You have already done a training session for %1. If you continue, your last training session will be deleted and replaced with this new one. Are you sure you want to do another training session on this language?</source>
        <translation>لقد أجريت جلسة تدريب للغة %1 من قبل. إذا تابعت، فستُحذف جلسة التدريب الأخيرة وتحل محلها هذه الجلسة الجديدة. هل تريد بالتأكيد إجراء جلسة تدريب أخرى على هذه اللغة؟</translation>
    </message>
    <message>
        <source>Do you want to start training for the %1 language?</source>
        <translation>هل تريد بدء التدريب للغة %1؟</translation>
    </message>
    <message>
        <source>Abort training</source>
        <translation>إيقاف التدريب</translation>
    </message>
    <message>
        <source>If you quit %1 now, you will lose all the writings you made for the training of the recognition engine. Do you really want to quit, and then loose your writings?</source>
        <translation>إذا أنهيت %1 الآن، فستفقد كل ما كتبته لتدريب محرك التعرف. هل تريد حقًا الخروج وفقدان ما كتبته؟</translation>
    </message>
    <message>
        <source>Your text was not sent: no window takes the keys. It stays on the panel. Click in the window you are writing for, then send it again.</source>
        <translation>لم يُرسَل نصك: لا توجد نافذة تستقبل المفاتيح. يبقى النص على لوحة الإدخال. انقر في النافذة التي تكتب لها، ثم أرسله مرة أخرى.</translation>
    </message>
    <message>
        <source>The help page could not be opened. It is the file %1.</source>
        <translation>تعذّر فتح صفحة المساعدة. إنها الملف %1.</translation>
    </message>
</context>
<context>
    <name>MiniKeyboard</name>
    <message>
        <source>Tab</source>
        <translation>جدولة</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>مسافة</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>BkSp</source>
        <translation>رجوع</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>نسخ</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>لصق</translation>
    </message>
</context>
<context>
    <name>PanelAccessTab</name>
    <message>
        <source>Panel hiding behaviour</source>
        <translation>طريقة إخفاء لوحة الإدخال</translation>
    </message>
    <message>
        <source>&amp;Hide</source>
        <translation>إخفاء (&amp;H)</translation>
    </message>
    <message>
        <source>Slide to ri&amp;ght side of the screen</source>
        <translation>الانزلاق إلى يمين الشاشة (&amp;G)</translation>
    </message>
    <message>
        <source>Slide to l&amp;eft side of the screen</source>
        <translation>الانزلاق إلى يسار الشاشة (&amp;E)</translation>
    </message>
    <message>
        <source>Display &amp;quick access button</source>
        <translation>عرض زر الوصول السريع (&amp;Q)</translation>
    </message>
    <message>
        <source>&amp;Fade panel when not in use</source>
        <translation>تعتيم لوحة الإدخال عند عدم استخدامها (&amp;F)</translation>
    </message>
    <message>
        <source>Show &amp;keypad when writing area is empty</source>
        <translation>إظهار لوحة المفاتيح المصغرة عندما تكون منطقة الكتابة فارغة (&amp;K)</translation>
    </message>
    <message>
        <source>Startup parameter</source>
        <translation>بدء التشغيل</translation>
    </message>
    <message>
        <source>Launch %1 on system &amp;startup</source>
        <translation>تشغيل %1 عند بدء تشغيل النظام (&amp;S)</translation>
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
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Help...</source>
        <translation>تعليمات...</translation>
    </message>
    <message>
        <source>&amp;Dictionary</source>
        <translation>القاموس (&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Languages</source>
        <translation>اللغات (&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Ink</source>
        <translation>الحبر (&amp;I)</translation>
    </message>
    <message>
        <source>&amp;Panel Access</source>
        <translation>الوصول إلى لوحة الإدخال (&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Calculator</source>
        <translation>الآلة الحاسبة (&amp;C)</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>الإعدادات</translation>
    </message>
    <message>
        <source>Inkora Scrivel</source>
        <translation>Inkora Scrivel</translation>
    </message>
    <message>
        <source>Your personal dictionary could not be read, so it was left as it is.</source>
        <translation>تعذّرت قراءة قاموسك الشخصي، لذا تُرك كما هو.</translation>
    </message>
    <message>
        <source>Your personal dictionary could not be saved.</source>
        <translation>تعذّر حفظ قاموسك الشخصي.</translation>
    </message>
</context>
<context>
    <name>ScrivelApp</name>
    <message>
        <source>%1 does not support your operating system environment.
Please check minimum requirements, and note that earlier versions of %1 may be suitable.</source>
        <translation>لا يدعم %1 بيئة نظام التشغيل لديك.
يُرجى التحقق من الحد الأدنى من المتطلبات، مع العلم أن إصدارات سابقة من %1 قد تكون مناسبة.</translation>
    </message>
    <message>
        <source>Problem loading language resource files.
Reinstall %1 or your language packs may solve this problem.</source>
        <translation>حدثت مشكلة في تحميل ملفات موارد اللغة.
قد تحل إعادة تثبيت %1 أو حزم اللغات هذه المشكلة.</translation>
    </message>
    <message>
        <source>Resource loading error:
%1</source>
        <translation>خطأ في تحميل الموارد:
%1</translation>
    </message>
    <message>
        <source>Caution: your settings cannot be saved in &quot;%2&quot;. What you change now will be lost when %1 ends.</source>
        <translation>تنبيه: يتعذّر حفظ إعداداتك في &quot;%2&quot;. ستضيع التغييرات التي تجريها الآن عند إنهاء %1.</translation>
    </message>
    <message>
        <source>Caution: your settings file cannot be read; %1 starts with its default settings.</source>
        <translation>تنبيه: تتعذّر قراءة ملف إعداداتك؛ سيبدأ %1 بالإعدادات الافتراضية.</translation>
    </message>
    <message>
        <source>Caution: your settings file cannot be read. It has been kept as &quot;%2&quot;, and %1 starts with its default settings.</source>
        <translation>تنبيه: تتعذّر قراءة ملف إعداداتك. تم الاحتفاظ به باسم &quot;%2&quot;، وسيبدأ %1 بالإعدادات الافتراضية.</translation>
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
        <translation>اختيار التخطيط القياسي</translation>
    </message>
    <message>
        <source>Select math layout</source>
        <translation>اختيار تخطيط الرياضيات</translation>
    </message>
</context>
<context>
    <name>SkinReader</name>
    <message>
        <source>The file is not an Scrivel Skin Config version %1 file.</source>
        <translation>هذا الملف ليس ملف إعدادات مظهر Scrivel من الإصدار %1.</translation>
    </message>
    <message>
        <source>ScrivelSkin : The value &quot;%1&quot; of the attribute &quot;%2&quot; is out of range (%3 to %4)</source>
        <translation>ScrivelSkin : القيمة &quot;%1&quot; للسمة &quot;%2&quot; خارج النطاق (%3 إلى %4)</translation>
    </message>
    <message>
        <source>ScrivelSkin : Invalid number of widget for a grid layout cell</source>
        <translation>ScrivelSkin : عدد عناصر واجهة غير صالح لخلية في تخطيط شبكي</translation>
    </message>
</context>
<context>
    <name>TrainingDialog</name>
    <message>
        <source>Please wait during the training process</source>
        <translation>يُرجى الانتظار أثناء عملية التدريب</translation>
    </message>
    <message>
        <source>Training in progress...</source>
        <translation>جارٍ التدريب...</translation>
    </message>
</context>
<context>
    <name>Writepad</name>
    <message>
        <source>Get more boxes</source>
        <translation>مزيد من المربعات</translation>
    </message>
</context>
</TS>
