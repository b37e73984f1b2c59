<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR" sourcelanguage="en">
<context>
    <name>AboutBox</name>
    <message>
        <source>About</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>버전 %1</translation>
    </message>
    <message>
        <source>&lt;li&gt;Check for available updates at&lt;/li&gt;</source>
        <translation>&lt;li&gt;사용 가능한 업데이트 확인:&lt;/li&gt;</translation>
    </message>
</context>
<context>
    <name>CalcSolver</name>
    <message>
        <source>Incomplete input</source>
        <translation>입력이 완전하지 않습니다</translation>
    </message>
    <message>
        <source>Division by zero impossible</source>
        <translation>0으로 나눌 수 없습니다</translation>
    </message>
    <message>
        <source>Invalid input</source>
        <translation>입력이 잘못되었습니다</translation>
    </message>
    <message>
        <source>Failure to obtain a valid result</source>
        <translation>올바른 결과를 얻지 못했습니다</translation>
    </message>
</context>
<context>
    <name>CalculatorTab</name>
    <message>
        <source>Do not calculate and send &amp;formula only as text</source>
        <translation>계산하지 않고 수식을 텍스트로만 보내기(&amp;F)</translation>
    </message>
    <message>
        <source>Display options</source>
        <translation>표시 옵션</translation>
    </message>
    <message>
        <source>&amp;Number of decimal places:</source>
        <translation>소수 자릿수(&amp;N):</translation>
    </message>
    <message>
        <source>Send options</source>
        <translation>보내기 옵션</translation>
    </message>
    <message>
        <source>Result &amp;only</source>
        <translation>결과만(&amp;O)</translation>
    </message>
    <message>
        <source>Calculation as spreadsheet &amp;formula</source>
        <translation>스프레드시트 수식으로 계산 보내기(&amp;F)</translation>
    </message>
    <message>
        <source>Calculation as &amp;HTML</source>
        <translation>HTML로 계산 보내기(&amp;H)</translation>
    </message>
    <message>
        <source>Calculation as &amp;text</source>
        <translation>텍스트로 계산 보내기(&amp;T)</translation>
    </message>
    <message>
        <source>Show sample &amp;ink</source>
        <translation>잉크 예시 보기(&amp;I)</translation>
    </message>
</context>
<context>
    <name>CalculatorWritepad</name>
    <message>
        <source>Clear</source>
        <translation>지우기</translation>
    </message>
</context>
<context>
    <name>Config</name>
    <message>
        <source>Cursive</source>
        <translation>연속 쓰기</translation>
    </message>
    <message>
        <source>Isolated</source>
        <translation>낱자 쓰기</translation>
    </message>
    <message>
        <source>Trainer</source>
        <translation>학습</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>계산기</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>키보드</translation>
    </message>
</context>
<context>
    <name>ConfigRepository</name>
    <message>
        <source>The file is not an Scrivel Config version %1 file.</source>
        <translation>이 파일은 Scrivel Config 버전 %1 파일이 아닙니다.</translation>
    </message>
    <message>
        <source>Customized</source>
        <translation>사용자 지정</translation>
    </message>
</context>
<context>
    <name>Countries</name>
    <message>
        <source>Brazil</source>
        <translation>브라질</translation>
    </message>
    <message>
        <source>China</source>
        <translation>중국</translation>
    </message>
    <message>
        <source>Denmark</source>
        <translation>덴마크</translation>
    </message>
    <message>
        <source>Egypt</source>
        <translation>이집트</translation>
    </message>
    <message>
        <source>Finland</source>
        <translation>핀란드</translation>
    </message>
    <message>
        <source>France</source>
        <translation>프랑스</translation>
    </message>
    <message>
        <source>Germany</source>
        <translation>독일</translation>
    </message>
    <message>
        <source>Greece</source>
        <translation>그리스</translation>
    </message>
    <message>
        <source>Hong Kong</source>
        <translation>홍콩</translation>
    </message>
    <message>
        <source>Hungary</source>
        <translation>헝가리</translation>
    </message>
    <message>
        <source>Israel</source>
        <translation>이스라엘</translation>
    </message>
    <message>
        <source>Italy</source>
        <translation>이탈리아</translation>
    </message>
    <message>
        <source>Japan</source>
        <translation>일본</translation>
    </message>
    <message>
        <source>Netherlands</source>
        <translation>네덜란드</translation>
    </message>
    <message>
        <source>Norway</source>
        <translation>노르웨이</translation>
    </message>
    <message>
        <source>Poland</source>
        <translation>폴란드</translation>
    </message>
    <message>
        <source>Portugal</source>
        <translation>포르투갈</translation>
    </message>
    <message>
        <source>Russia</source>
        <translation>러시아</translation>
    </message>
    <message>
        <source>Saudi Arabia</source>
        <translation>사우디아라비아</translation>
    </message>
    <message>
        <source>South Korea</source>
        <translation>대한민국</translation>
    </message>
    <message>
        <source>Spain</source>
        <translation>스페인</translation>
    </message>
    <message>
        <source>Sweden</source>
        <translation>스웨덴</translation>
    </message>
    <message>
        <source>Taiwan</source>
        <translation>대만</translation>
    </message>
    <message>
        <source>Turkey</source>
        <translation>튀르키예</translation>
    </message>
    <message>
        <source>United Kingdom</source>
        <translation>영국</translation>
    </message>
    <message>
        <source>United States</source>
        <translation>미국</translation>
    </message>
</context>
<context>
    <name>CursiveDicoIconItem</name>
    <message>
        <source>Your personal dictionary &quot;%1&quot; cannot be read. It is left as it is.</source>
        <translation>개인 사전 &quot;%1&quot;을(를) 읽을 수 없습니다. 사전은 그대로 유지됩니다.</translation>
    </message>
    <message>
        <source>Your personal dictionary &quot;%1&quot; could not be saved.</source>
        <translation>개인 사전 &quot;%1&quot;을(를) 저장하지 못했습니다.</translation>
    </message>
    <message>
        <source>Inkora Scrivel</source>
        <translation>Inkora Scrivel</translation>
    </message>
    <message>
        <source>Remove &quot;%1&quot; from dictionary</source>
        <translation>사전에서 &quot;%1&quot; 제거</translation>
    </message>
    <message>
        <source>Add &quot;%1&quot; to dictionary</source>
        <translation>사전에 &quot;%1&quot; 추가</translation>
    </message>
</context>
<context>
    <name>DicoTab</name>
    <message>
        <source>Enter or select a word:</source>
        <translation>단어를 입력하거나 선택하십시오:</translation>
    </message>
    <message>
        <source>Add word</source>
        <translation>단어 추가</translation>
    </message>
    <message>
        <source>Edit current word</source>
        <translation>현재 단어 편집</translation>
    </message>
    <message>
        <source>Delete current word</source>
        <translation>현재 단어 삭제</translation>
    </message>
    <message>
        <source>Apply modifications</source>
        <translation>변경 내용 적용</translation>
    </message>
    <message>
        <source>Cancel modifications</source>
        <translation>변경 내용 취소</translation>
    </message>
    <message>
        <source>Import or export word list:</source>
        <translation>단어 목록 가져오기 또는 내보내기:</translation>
    </message>
    <message>
        <source>I&amp;mport</source>
        <translation>가져오기(&amp;M)</translation>
    </message>
    <message>
        <source>Import dictionary file</source>
        <translation>사전 파일 가져오기</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>내보내기(&amp;E)</translation>
    </message>
    <message>
        <source>Export dictionary to file</source>
        <translation>사전을 파일로 내보내기</translation>
    </message>
    <message>
        <source>Import dictionary</source>
        <translation>사전 가져오기</translation>
    </message>
    <message>
        <source>Dict files ( *.txt )</source>
        <translation>사전 파일 ( *.txt )</translation>
    </message>
    <message>
        <source>Inkora Scrivel</source>
        <translation>Inkora Scrivel</translation>
    </message>
    <message>
        <source>The file %1 cannot be read.</source>
        <translation>%1 파일을 읽을 수 없습니다.</translation>
    </message>
    <message>
        <source>The file %1 already exists. Do you want to replace it?</source>
        <translation>%1 파일이 이미 있습니다. 바꾸시겠습니까?</translation>
    </message>
    <message>
        <source>Your file cannot be imported as it includes specific characters.
Please save your file as UTF-8 in a text editor and import it again.</source>
        <translation>파일에 특수 문자가 포함되어 있어 가져올 수 없습니다.
텍스트 편집기에서 파일을 UTF-8로 저장한 후 다시 가져오십시오.</translation>
    </message>
    <message>
        <source>Export dictionary</source>
        <translation>사전 내보내기</translation>
    </message>
    <message>
        <source>The dictionary could not be exported to %1.</source>
        <translation>사전을 %1(으)로 내보내지 못했습니다.</translation>
    </message>
</context>
<context>
    <name>FloatingMenu</name>
    <message>
        <source>Pen mode</source>
        <translation>펜 모드</translation>
    </message>
    <message>
        <source>Pointer mode</source>
        <translation>포인터 모드</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>언어</translation>
    </message>
    <message>
        <source>Quit full screen mode</source>
        <translation>전체 화면 모드 끝내기</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>숨기기</translation>
    </message>
</context>
<context>
    <name>FullLanguageCountryName</name>
    <message>
        <source>%1 (%2)</source>
        <translation>%1(%2)</translation>
    </message>
</context>
<context>
    <name>IMFIntegrator</name>
    <message>
        <source>Caution: Unable to find the library &quot;scrivelwinhook.dll&quot;</source>
        <translation>주의: &quot;scrivelwinhook.dll&quot; 라이브러리를 찾을 수 없습니다</translation>
    </message>
    <message>
        <source>Caution: Unable to find function to set mouse hook</source>
        <translation>주의: 마우스 후크를 설정하는 함수를 찾을 수 없습니다</translation>
    </message>
    <message>
        <source>Caution: Unable to set system mouse hook</source>
        <translation>주의: 시스템 마우스 후크를 설정할 수 없습니다</translation>
    </message>
    <message>
        <source>Caution: Unable to find function to unset mouse hook</source>
        <translation>주의: 마우스 후크를 해제하는 함수를 찾을 수 없습니다</translation>
    </message>
    <message>
        <source>Inkora Scrivel</source>
        <translation>Inkora Scrivel</translation>
    </message>
    <message>
        <source>Caution: Unable to find the library &quot;uxtheme.dll&quot;</source>
        <translation>주의: &quot;uxtheme.dll&quot; 라이브러리를 찾을 수 없습니다</translation>
    </message>
</context>
<context>
    <name>InkTab</name>
    <message>
        <source>Delay before clearing the ink</source>
        <translation>잉크를 지우기 전 대기 시간</translation>
    </message>
    <message>
        <source>Send input &amp;automatically</source>
        <translation>입력 자동으로 보내기(&amp;A)</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>느리게</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>빠르게</translation>
    </message>
    <message>
        <source>Ink and color properties</source>
        <translation>잉크 및 색 속성</translation>
    </message>
    <message>
        <source>Ink &amp;thickness:</source>
        <translation>잉크 두께(&amp;T):</translation>
    </message>
    <message>
        <source>Ink color:</source>
        <translation>잉크 색:</translation>
    </message>
    <message>
        <source>Background color:</source>
        <translation>배경색:</translation>
    </message>
    <message>
        <source>Animations</source>
        <translation>애니메이션</translation>
    </message>
    <message>
        <source>Show sample ink for &amp;gestures</source>
        <translation>제스처 잉크 예시 보기(&amp;G)</translation>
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
        <translation>각 칸 위쪽에 문자가 표시됩니다. 그 문자를 해당 칸에 쓰십시오.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Cancel training</source>
        <translation>학습 취소</translation>
    </message>
    <message>
        <source>Suspend</source>
        <translation>일시 중지</translation>
    </message>
    <message>
        <source>Suspend training</source>
        <translation>학습 일시 중지</translation>
    </message>
    <message>
        <source>Next</source>
        <extracomment>Button that moves on to the next set of training characters</extracomment>
        <translation>다음</translation>
    </message>
    <message>
        <source>Next training character set</source>
        <translation>다음 학습 문자 세트</translation>
    </message>
    <message>
        <source>(Session %1/%2)</source>
        <extracomment>%1 is the number of the session being written, %2 the number of sessions</extracomment>
        <translation>(세션 %1/%2)</translation>
    </message>
    <message>
        <source>Launch training...</source>
        <translation>학습 시작...</translation>
    </message>
    <message>
        <source>Launch the training process</source>
        <translation>학습 과정 시작</translation>
    </message>
    <message>
        <source>You have written all the text! The training process will now start. Once it is done, %1 will find it easier to read your writing.</source>
        <extracomment>%1 is the product name</extracomment>
        <translation>모든 텍스트를 다 썼습니다! 이제 학습 과정이 시작됩니다. 학습이 끝나면 %1이(가) 사용자의 필기를 더 쉽게 인식합니다.</translation>
    </message>
    <message>
        <source>The training is not complete due to an error.</source>
        <translation>오류로 인해 학습을 완료하지 못했습니다.</translation>
    </message>
    <message>
        <source>Your training session was a success! To use your special profile, go to the language selection and choose the language named &quot;Customized&quot;</source>
        <translation>학습 세션이 성공적으로 끝났습니다! 전용 프로필을 사용하려면 언어 선택에서 &quot;사용자 지정&quot;이라는 이름의 언어를 선택하십시오</translation>
    </message>
    <message>
        <source>Your current training session will be suspended.
Restart the training to go on with it.</source>
        <translation>현재 학습 세션이 일시 중지됩니다.
계속하려면 학습을 다시 시작하십시오.</translation>
    </message>
    <message>
        <source>Your training session could not be saved. Your writing is kept: suspend again or go on with the training.</source>
        <translation>학습 세션을 저장하지 못했습니다. 쓴 내용은 유지됩니다. 다시 일시 중지하거나 학습을 계속하십시오.</translation>
    </message>
    <message>
        <source>Edit your training file</source>
        <translation>학습 파일 편집</translation>
    </message>
    <message>
        <source>Please edit your training characters for %1:</source>
        <extracomment>%1 is the name of the language being trained</extracomment>
        <translation>%1의 학습 문자를 편집하십시오:</translation>
    </message>
</context>
<context>
    <name>IsoWritepad</name>
    <message>
        <source>Big/Small Size Box</source>
        <translation>칸 크기 크게/작게</translation>
    </message>
</context>
<context>
    <name>LanguageTab</name>
    <message>
        <source>Choose your &amp;working languages</source>
        <translation>작업 언어 선택(&amp;W)</translation>
    </message>
    <message>
        <source>Customized</source>
        <translation>사용자 지정</translation>
    </message>
    <message>
        <source>Improve your handwriting recognition</source>
        <translation>필기 인식 향상</translation>
    </message>
    <message>
        <source>To start a training, please select a language above.</source>
        <translation>학습을 시작하려면 위에서 언어를 선택하십시오.</translation>
    </message>
    <message>
        <source>&amp;Start training</source>
        <translation>학습 시작(&amp;S)</translation>
    </message>
    <message>
        <source>Inkora Scrivel</source>
        <translation>Inkora Scrivel</translation>
    </message>
    <message>
        <source>At least one working language must be selected.
Please check one language in the list.</source>
        <translation>작업 언어를 하나 이상 선택해야 합니다.
목록에서 언어를 하나 선택하십시오.</translation>
    </message>
</context>
<context>
    <name>Languages</name>
    <message>
        <source>Arabic</source>
        <translation>아랍어</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>중국어</translation>
    </message>
    <message>
        <source>Danish</source>
        <translation>덴마크어</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>네덜란드어</translation>
    </message>
    <message>
        <source>English</source>
        <translation>영어</translation>
    </message>
    <message>
        <source>Finnish</source>
        <translation>핀란드어</translation>
    </message>
    <message>
        <source>French</source>
        <translation>프랑스어</translation>
    </message>
    <message>
        <source>German</source>
        <translation>독일어</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>그리스어</translation>
    </message>
    <message>
        <source>Hebrew</source>
        <translation>히브리어</translation>
    </message>
    <message>
        <source>Hungarian</source>
        <translation>헝가리어</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>이탈리아어</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>일본어</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>한국어</translation>
    </message>
    <message>
        <source>Norwegian Bokmal</source>
        <translation>노르웨이어(보크몰)</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>폴란드어</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>포르투갈어</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>러시아어</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>스페인어</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>스웨덴어</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>튀르키예어</translation>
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
        <translation>필기 패드</translation>
    </message>
    <message>
        <source>Character Pad</source>
        <translation>문자 패드</translation>
    </message>
    <message>
        <source>Virtual Keyboard</source>
        <translation>가상 키보드</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>계산기</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>Languages...</source>
        <translation>언어...</translation>
    </message>
    <message>
        <source>Dictionary...</source>
        <translation>사전...</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>삽입</translation>
    </message>
    <message>
        <source>Insert your input in the target application</source>
        <translation>입력 내용을 대상 응용 프로그램에 삽입합니다</translation>
    </message>
    <message>
        <source>Edition wizard</source>
        <translation>편집 도우미</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>지우기</translation>
    </message>
    <message>
        <source>Keypad</source>
        <translation>키패드</translation>
    </message>
    <message>
        <source>Keypad On/Off</source>
        <translation>키패드 켜기/끄기</translation>
    </message>
    <message>
        <source>Start training</source>
        <translation>학습 시작</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>표시</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>숨기기</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>끝내기</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>도움말</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>정보...</translation>
    </message>
    <message>
        <source>Check for updates...</source>
        <translation>업데이트 확인...</translation>
    </message>
    <message>
        <source>Writing Language</source>
        <translation>필기 언어</translation>
    </message>
    <message>
        <source>Enter full screen mode</source>
        <translation>전체 화면 모드 시작</translation>
    </message>
    <message>
        <source>If you stop the training session now, you will lose everything you have written for it. Do you really want to quit and lose all your training text?</source>
        <translation>지금 학습 세션을 중지하면 학습을 위해 쓴 내용이 모두 손실됩니다. 종료하고 학습 텍스트를 모두 버리시겠습니까?</translation>
    </message>
    <message>
        <source>You have already done a training session on this language. Please go back and choose a different language option (choose one that is not marked &quot;Customized&quot;).</source>
        <translation>이 언어에 대한 학습 세션을 이미 진행했습니다. 돌아가서 다른 언어 옵션(&quot;사용자 지정&quot;으로 표시되지 않은 옵션)을 선택하십시오.</translation>
    </message>
    <message>
        <source>You have already done a training session for %1. If you continue, your last training session will be deleted and replaced with this new one. Are you sure you want to do another training session on this language?</source>
        <translation>%1에 대한 학습 세션을 이미 진행했습니다. 계속하면 마지막 학습 세션이 삭제되고 이번 세션으로 대체됩니다. 이 언어로 학습 세션을 다시 진행하시겠습니까?</translation>
    </message>
    <message>
        <source>Do you want to start training for the %1 language?</source>
        <translation>%1 언어 학습을 시작하시겠습니까?</translation>
    </message>
    <message>
        <source>Abort training</source>
        <translation>학습 중단</translation>
    </message>
    <message>
        <source>If you quit %1 now, you will lose all the writings you made for the training of the recognition engine. Do you really want to quit, and then loose your writings?</source>
        <translation>지금 %1을(를) 끝내면 인식 엔진 학습을 위해 쓴 내용이 모두 손실됩니다. 종료하고 쓴 내용을 버리시겠습니까?</translation>
    </message>
    <message>
        <source>Your text was not sent: no window takes the keys. It stays on the panel. Click in the window you are writing for, then send it again.</source>
        <translation>텍스트를 보내지 못했습니다. 키 입력을 받는 창이 없습니다. 텍스트는 패널에 남아 있습니다. 입력할 창을 클릭한 다음 다시 보내십시오.</translation>
    </message>
    <message>
        <source>The help page could not be opened. It is the file %1.</source>
        <translation>도움말 페이지를 열 수 없습니다. 파일 위치: %1</translation>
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
        <translation>스페이스</translation>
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
        <translation>복사</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>붙여넣기</translation>
    </message>
</context>
<context>
    <name>PanelAccessTab</name>
    <message>
        <source>Panel hiding behaviour</source>
        <translation>패널 숨기기 동작</translation>
    </message>
    <message>
        <source>&amp;Hide</source>
        <translation>숨기기(&amp;H)</translation>
    </message>
    <message>
        <source>Slide to ri&amp;ght side of the screen</source>
        <translation>화면 오른쪽으로 밀어 넣기(&amp;G)</translation>
    </message>
    <message>
        <source>Slide to l&amp;eft side of the screen</source>
        <translation>화면 왼쪽으로 밀어 넣기(&amp;E)</translation>
    </message>
    <message>
        <source>Display &amp;quick access button</source>
        <translation>빠른 액세스 버튼 표시(&amp;Q)</translation>
    </message>
    <message>
        <source>&amp;Fade panel when not in use</source>
        <translation>사용하지 않을 때 패널 흐리게 하기(&amp;F)</translation>
    </message>
    <message>
        <source>Show &amp;keypad when writing area is empty</source>
        <translation>필기 영역이 비어 있을 때 키패드 표시(&amp;K)</translation>
    </message>
    <message>
        <source>Startup parameter</source>
        <translation>시작 옵션</translation>
    </message>
    <message>
        <source>Launch %1 on system &amp;startup</source>
        <translation>시스템 시작 시 %1 실행(&amp;S)</translation>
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
        <translation>취소</translation>
    </message>
    <message>
        <source>Help...</source>
        <translation>도움말...</translation>
    </message>
    <message>
        <source>&amp;Dictionary</source>
        <translation>사전(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Languages</source>
        <translation>언어(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Ink</source>
        <translation>잉크(&amp;I)</translation>
    </message>
    <message>
        <source>&amp;Panel Access</source>
        <translation>패널 액세스(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Calculator</source>
        <translation>계산기(&amp;C)</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>Inkora Scrivel</source>
        <translation>Inkora Scrivel</translation>
    </message>
    <message>
        <source>Your personal dictionary could not be read, so it was left as it is.</source>
        <translation>개인 사전을 읽을 수 없어 그대로 두었습니다.</translation>
    </message>
    <message>
        <source>Your personal dictionary could not be saved.</source>
        <translation>개인 사전을 저장하지 못했습니다.</translation>
    </message>
</context>
<context>
    <name>ScrivelApp</name>
    <message>
        <source>%1 does not support your operating system environment.
Please check minimum requirements, and note that earlier versions of %1 may be suitable.</source>
        <translation>%1은(는) 현재 운영 체제 환경을 지원하지 않습니다.
최소 요구 사항을 확인하십시오. 이전 버전의 %1은(는) 사용할 수 있을 수도 있습니다.</translation>
    </message>
    <message>
        <source>Problem loading language resource files.
Reinstall %1 or your language packs may solve this problem.</source>
        <translation>언어 리소스 파일을 불러오는 중 문제가 발생했습니다.
%1 또는 언어 팩을 다시 설치하면 이 문제가 해결될 수 있습니다.</translation>
    </message>
    <message>
        <source>Resource loading error:
%1</source>
        <translation>리소스 불러오기 오류:
%1</translation>
    </message>
    <message>
        <source>Caution: your settings cannot be saved in &quot;%2&quot;. What you change now will be lost when %1 ends.</source>
        <translation>주의: 설정을 &quot;%2&quot;에 저장할 수 없습니다. 지금 변경한 내용은 %1이(가) 종료되면 손실됩니다.</translation>
    </message>
    <message>
        <source>Caution: your settings file cannot be read; %1 starts with its default settings.</source>
        <translation>주의: 설정 파일을 읽을 수 없습니다. %1이(가) 기본 설정으로 시작합니다.</translation>
    </message>
    <message>
        <source>Caution: your settings file cannot be read. It has been kept as &quot;%2&quot;, and %1 starts with its default settings.</source>
        <translation>주의: 설정 파일을 읽을 수 없습니다. 이 파일은 &quot;%2&quot;(으)로 보관되었으며 %1이(가) 기본 설정으로 시작합니다.</translation>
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
        <translation>표준 레이아웃 선택</translation>
    </message>
    <message>
        <source>Select math layout</source>
        <translation>수학 레이아웃 선택</translation>
    </message>
</context>
<context>
    <name>SkinReader</name>
    <message>
        <source>The file is not an Scrivel Skin Config version %1 file.</source>
        <translation>이 파일은 Scrivel Skin Config 버전 %1 파일이 아닙니다.</translation>
    </message>
    <message>
        <source>ScrivelSkin : The value &quot;%1&quot; of the attribute &quot;%2&quot; is out of range (%3 to %4)</source>
        <translation>ScrivelSkin : &quot;%2&quot; 특성의 값 &quot;%1&quot;이(가) 범위(%3~%4)를 벗어났습니다</translation>
    </message>
    <message>
        <source>ScrivelSkin : Invalid number of widget for a grid layout cell</source>
        <translation>ScrivelSkin : 그리드 레이아웃 셀의 위젯 수가 잘못되었습니다</translation>
    </message>
</context>
<context>
    <name>TrainingDialog</name>
    <message>
        <source>Please wait during the training process</source>
        <translation>학습이 진행되는 동안 기다려 주십시오</translation>
    </message>
    <message>
        <source>Training in progress...</source>
        <translation>학습 중...</translation>
    </message>
</context>
<context>
    <name>Writepad</name>
    <message>
        <source>Get more boxes</source>
        <translation>칸 더 보기</translation>
    </message>
</context>
</TS>
