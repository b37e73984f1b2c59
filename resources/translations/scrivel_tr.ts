<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr_TR" sourcelanguage="en">
<context>
    <name>AboutBox</name>
    <message>
        <source>About</source>
        <translation>Hakkında</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Sürüm %1</translation>
    </message>
    <message>
        <source>&lt;li&gt;Check for available updates at&lt;/li&gt;</source>
        <translation>&lt;li&gt;Kullanılabilir güncellemeleri şu adreste denetleyin:&lt;/li&gt;</translation>
    </message>
</context>
<context>
    <name>CalcSolver</name>
    <message>
        <source>Incomplete input</source>
        <translation>Eksik giriş</translation>
    </message>
    <message>
        <source>Division by zero impossible</source>
        <translation>Sıfıra bölme yapılamaz</translation>
    </message>
    <message>
        <source>Invalid input</source>
        <translation>Geçersiz giriş</translation>
    </message>
    <message>
        <source>Failure to obtain a valid result</source>
        <translation>Geçerli bir sonuç elde edilemedi</translation>
    </message>
</context>
<context>
    <name>CalculatorTab</name>
    <message>
        <source>Do not calculate and send &amp;formula only as text</source>
        <translation>Hesaplama yapma, &amp;formülü yalnızca metin olarak gönder</translation>
    </message>
    <message>
        <source>Display options</source>
        <translation>Görüntüleme seçenekleri</translation>
    </message>
    <message>
        <source>&amp;Number of decimal places:</source>
        <translation>&amp;Ondalık basamak sayısı:</translation>
    </message>
    <message>
        <source>Send options</source>
        <translation>Gönderme seçenekleri</translation>
    </message>
    <message>
        <source>Result &amp;only</source>
        <translation>&amp;Yalnızca sonuç</translation>
    </message>
    <message>
        <source>Calculation as spreadsheet &amp;formula</source>
        <translation>Elektronik &amp;tablo formülü olarak hesaplama</translation>
    </message>
    <message>
        <source>Calculation as &amp;HTML</source>
        <translation>&amp;HTML olarak hesaplama</translation>
    </message>
    <message>
        <source>Calculation as &amp;text</source>
        <translation>&amp;Metin olarak hesaplama</translation>
    </message>
    <message>
        <source>Show sample &amp;ink</source>
        <translation>Örnek mürekkebi gö&amp;ster</translation>
    </message>
</context>
<context>
    <name>CalculatorWritepad</name>
    <message>
        <source>Clear</source>
        <translation>Temizle</translation>
    </message>
</context>
<context>
    <name>Config</name>
    <message>
        <source>Cursive</source>
        <translation>Bitişik El Yazısı</translation>
    </message>
    <message>
        <source>Isolated</source>
        <translation>Ayrı Karakterler</translation>
    </message>
    <message>
        <source>Trainer</source>
        <translation>Eğitim</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Hesap Makinesi</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Klavye</translation>
    </message>
</context>
<context>
    <name>ConfigRepository</name>
    <message>
        <source>The file is not an Scrivel Config version %1 file.</source>
        <translation>Bu dosya, %1 sürümünde bir Scrivel Config dosyası değil.</translation>
    </message>
    <message>
        <source>Customized</source>
        <translation>Özelleştirilmiş</translation>
    </message>
</context>
<context>
    <name>Countries</name>
    <message>
        <source>Brazil</source>
        <translation>Brezilya</translation>
    </message>
    <message>
        <source>China</source>
        <translation>Çin</translation>
    </message>
    <message>
        <source>Denmark</source>
        <translation>Danimarka</translation>
    </message>
    <message>
        <source>Egypt</source>
        <translation>Mısır</translation>
    </message>
    <message>
        <source>Finland</source>
        <translation>Finlandiya</translation>
    </message>
    <message>
        <source>France</source>
        <translation>Fransa</translation>
    </message>
    <message>
        <source>Germany</source>
        <translation>Almanya</translation>
    </message>
    <message>
        <source>Greece</source>
        <translation>Yunanistan</translation>
    </message>
    <message>
        <source>Hong Kong</source>
        <translation>Hong Kong</translation>
    </message>
    <message>
        <source>Hungary</source>
        <translation>Macaristan</translation>
    </message>
    <message>
        <source>Israel</source>
        <translation>İsrail</translation>
    </message>
    <message>
        <source>Italy</source>
        <translation>İtalya</translation>
    </message>
    <message>
        <source>Japan</source>
        <translation>Japonya</translation>
    </message>
    <message>
        <source>Netherlands</source>
        <translation>Hollanda</translation>
    </message>
    <message>
        <source>Norway</source>
        <translation>Norveç</translation>
    </message>
    <message>
        <source>Poland</source>
        <translation>Polonya</translation>
    </message>
    <message>
        <source>Portugal</source>
        <translation>Portekiz</translation>
    </message>
    <message>
        <source>Russia</source>
        <translation>Rusya</translation>
    </message>
    <message>
        <source>Saudi Arabia</source>
        <translation>Suudi Arabistan</translation>
    </message>
    <message>
        <source>South Korea</source>
        <translation>Güney Kore</translation>
    </message>
    <message>
        <source>Spain</source>
        <translation>İspanya</translation>
    </message>
    <message>
        <source>Sweden</source>
        <translation>İsveç</translation>
    </message>
    <message>
        <source>Taiwan</source>
        <translation>Tayvan</translation>
    </message>
    <message>
        <source>Turkey</source>
        <translation>Türkiye</translation>
    </message>
    <message>
        <source>United Kingdom</source>
        <translation>Birleşik Krallık</translation>
    </message>
    <message>
        <source>United States</source>
        <translation>Amerika Birleşik Devletleri</translation>
    </message>
</context>
<context>
    <name>CursiveDicoIconItem</name>
    <message>
        <source>Your personal dictionary &quot;%1&quot; cannot be read. It is left as it is.</source>
        <translation>&quot;%1&quot; kişisel sözlüğünüz okunamıyor. Olduğu gibi bırakılıyor.</translation>
    </message>
    <message>
        <source>Your personal dictionary &quot;%1&quot; could not be saved.</source>
        <translation>&quot;%1&quot; kişisel sözlüğünüz kaydedilemedi.</translation>
    </message>
    <message>
        <source>Inkora Scrivel</source>
        <translation>Inkora Scrivel</translation>
    </message>
    <message>
        <source>Remove &quot;%1&quot; from dictionary</source>
        <translation>&quot;%1&quot; sözcüğünü sözlükten kaldır</translation>
    </message>
    <message>
        <source>Add &quot;%1&quot; to dictionary</source>
        <translation>&quot;%1&quot; sözcüğünü sözlüğe ekle</translation>
    </message>
</context>
<context>
    <name>DicoTab</name>
    <message>
        <source>Enter or select a word:</source>
        <translation>Bir sözcük girin veya seçin:</translation>
    </message>
    <message>
        <source>Add word</source>
        <translation>Sözcük ekle</translation>
    </message>
    <message>
        <source>Edit current word</source>
        <translation>Geçerli sözcüğü düzenle</translation>
    </message>
    <message>
        <source>Delete current word</source>
        <translation>Geçerli sözcüğü sil</translation>
    </message>
    <message>
        <source>Apply modifications</source>
        <translation>Değişiklikleri uygula</translation>
    </message>
    <message>
        <source>Cancel modifications</source>
        <translation>Değişiklikleri iptal et</translation>
    </message>
    <message>
        <source>Import or export word list:</source>
        <translation>Sözcük listesini içe veya dışa aktarın:</translation>
    </message>
    <message>
        <source>I&amp;mport</source>
        <translation>&amp;İçe aktar</translation>
    </message>
    <message>
        <source>Import dictionary file</source>
        <translation>Sözlük dosyasını içe aktar</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>&amp;Dışa aktar</translation>
    </message>
    <message>
        <source>Export dictionary to file</source>
        <translation>Sözlüğü bir dosyaya aktar</translation>
    </message>
    <message>
        <source>Import dictionary</source>
        <translation>Sözlüğü içe aktar</translation>
    </message>
    <message>
        <source>Dict files ( *.txt )</source>
        <translation>Sözlük dosyaları ( *.txt )</translation>
    </message>
    <message>
        <source>Inkora Scrivel</source>
        <translation>Inkora Scrivel</translation>
    </message>
    <message>
        <source>The file %1 cannot be read.</source>
        <translation>%1 dosyası okunamıyor.</translation>
    </message>
    <message>
        <source>The file %1 already exists. Do you want to replace it?</source>
        <translation>%1 dosyası zaten var. Değiştirmek istiyor musunuz?</translation>
    </message>
    <message>
        <source>Your file cannot be imported as it includes specific characters.
Please save your file as UTF-8 in a text editor and import it again.</source>
        <translation>Dosyanız özel karakterler içerdiği için içe aktarılamıyor.
Lütfen dosyanızı bir metin düzenleyicide UTF-8 olarak kaydedin ve yeniden içe aktarın.</translation>
    </message>
    <message>
        <source>Export dictionary</source>
        <translation>Sözlüğü dışa aktar</translation>
    </message>
    <message>
        <source>The dictionary could not be exported to %1.</source>
        <translation>Sözlük %1 dosyasına aktarılamadı.</translation>
    </message>
</context>
<context>
    <name>FloatingMenu</name>
    <message>
        <source>Pen mode</source>
        <translation>Kalem modu</translation>
    </message>
    <message>
        <source>Pointer mode</source>
        <translation>İşaretçi modu</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Dil</translation>
    </message>
    <message>
        <source>Quit full screen mode</source>
        <translation>Tam ekran modundan çık</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Gizle</translation>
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
        <translation>Dikkat: &quot;scrivelwinhook.dll&quot; kitaplığı bulunamadı</translation>
    </message>
    <message>
        <source>Caution: Unable to find function to set mouse hook</source>
        <translation>Dikkat: Fare kancasını kuran işlev bulunamadı</translation>
    </message>
    <message>
        <source>Caution: Unable to set system mouse hook</source>
        <translation>Dikkat: Sistem fare kancası kurulamadı</translation>
    </message>
    <message>
        <source>Caution: Unable to find function to unset mouse hook</source>
        <translation>Dikkat: Fare kancasını kaldıran işlev bulunamadı</translation>
    </message>
    <message>
        <source>Inkora Scrivel</source>
        <translation>Inkora Scrivel</translation>
    </message>
    <message>
        <source>Caution: Unable to find the library &quot;uxtheme.dll&quot;</source>
        <translation>Dikkat: &quot;uxtheme.dll&quot; kitaplığı bulunamadı</translation>
    </message>
</context>
<context>
    <name>InkTab</name>
    <message>
        <source>Delay before clearing the ink</source>
        <translation>Mürekkep temizlenmeden önceki gecikme</translation>
    </message>
    <message>
        <source>Send input &amp;automatically</source>
        <translation>Girişi &amp;otomatik olarak gönder</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Yavaş</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Hızlı</translation>
    </message>
    <message>
        <source>Ink and color properties</source>
        <translation>Mürekkep ve renk özellikleri</translation>
    </message>
    <message>
        <source>Ink &amp;thickness:</source>
        <translation>Mürekkep &amp;kalınlığı:</translation>
    </message>
    <message>
        <source>Ink color:</source>
        <translation>Mürekkep rengi:</translation>
    </message>
    <message>
        <source>Background color:</source>
        <translation>Arka plan rengi:</translation>
    </message>
    <message>
        <source>Animations</source>
        <translation>Animasyonlar</translation>
    </message>
    <message>
        <source>Show sample ink for &amp;gestures</source>
        <translation>&amp;Hareketler için örnek mürekkebi göster</translation>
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
        <translation>Her kutunun üstünde bir karakter görürsünüz: o karakteri o kutuya yazın.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Cancel training</source>
        <translation>Eğitimi iptal et</translation>
    </message>
    <message>
        <source>Suspend</source>
        <translation>Duraklat</translation>
    </message>
    <message>
        <source>Suspend training</source>
        <translation>Eğitimi duraklat</translation>
    </message>
    <message>
        <source>Next</source>
        <extracomment>Button that moves on to the next set of training characters</extracomment>
        <translation>İleri</translation>
    </message>
    <message>
        <source>Next training character set</source>
        <translation>Sonraki eğitim karakteri kümesi</translation>
    </message>
    <message>
        <source>(Session %1/%2)</source>
        <extracomment>%1 is the number of the session being written, %2 the number of sessions</extracomment>
        <translation>(Oturum %1/%2)</translation>
    </message>
    <message>
        <source>Launch training...</source>
        <translation>Eğitimi başlat...</translation>
    </message>
    <message>
        <source>Launch the training process</source>
        <translation>Eğitim işlemini başlat</translation>
    </message>
    <message>
        <source>You have written all the text! The training process will now start. Once it is done, %1 will find it easier to read your writing.</source>
        <extracomment>%1 is the product name</extracomment>
        <translation>Metnin tamamını yazdınız! Eğitim işlemi şimdi başlayacak. İşlem bittiğinde %1 yazınızı daha kolay okuyacak.</translation>
    </message>
    <message>
        <source>The training is not complete due to an error.</source>
        <translation>Eğitim bir hata nedeniyle tamamlanamadı.</translation>
    </message>
    <message>
        <source>Your training session was a success! To use your special profile, go to the language selection and choose the language named &quot;Customized&quot;</source>
        <translation>Eğitim oturumunuz başarıyla tamamlandı! Özel profilinizi kullanmak için dil seçimine gidin ve &quot;Özelleştirilmiş&quot; adlı dili seçin</translation>
    </message>
    <message>
        <source>Your current training session will be suspended.
Restart the training to go on with it.</source>
        <translation>Geçerli eğitim oturumunuz duraklatılacak.
Kaldığınız yerden devam etmek için eğitimi yeniden başlatın.</translation>
    </message>
    <message>
        <source>Your training session could not be saved. Your writing is kept: suspend again or go on with the training.</source>
        <translation>Eğitim oturumunuz kaydedilemedi. Yazdıklarınız korunuyor: yeniden duraklatın veya eğitime devam edin.</translation>
    </message>
    <message>
        <source>Edit your training file</source>
        <translation>Eğitim dosyanızı düzenleyin</translation>
    </message>
    <message>
        <source>Please edit your training characters for %1:</source>
        <extracomment>%1 is the name of the language being trained</extracomment>
        <translation>Lütfen %1 için eğitim karakterlerinizi düzenleyin:</translation>
    </message>
</context>
<context>
    <name>IsoWritepad</name>
    <message>
        <source>Big/Small Size Box</source>
        <translation>Büyük/Küçük Kutu Boyutu</translation>
    </message>
</context>
<context>
    <name>LanguageTab</name>
    <message>
        <source>Choose your &amp;working languages</source>
        <translation>&amp;Çalışma dillerinizi seçin</translation>
    </message>
    <message>
        <source>Customized</source>
        <translation>Özelleştirilmiş</translation>
    </message>
    <message>
        <source>Improve your handwriting recognition</source>
        <translation>El yazısı tanımayı iyileştirin</translation>
    </message>
    <message>
        <source>To start a training, please select a language above.</source>
        <translation>Eğitime başlamak için lütfen yukarıdan bir dil seçin.</translation>
    </message>
    <message>
        <source>&amp;Start training</source>
        <translation>Eğitimi &amp;başlat</translation>
    </message>
    <message>
        <source>Inkora Scrivel</source>
        <translation>Inkora Scrivel</translation>
    </message>
    <message>
        <source>At least one working language must be selected.
Please check one language in the list.</source>
        <translation>En az bir çalışma dili seçilmelidir.
Lütfen listede bir dili işaretleyin.</translation>
    </message>
</context>
<context>
    <name>Languages</name>
    <message>
        <source>Arabic</source>
        <translation>Arapça</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>Çince</translation>
    </message>
    <message>
        <source>Danish</source>
        <translation>Danca</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>Felemenkçe</translation>
    </message>
    <message>
        <source>English</source>
        <translation>İngilizce</translation>
    </message>
    <message>
        <source>Finnish</source>
        <translation>Fince</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Fransızca</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Almanca</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>Yunanca</translation>
    </message>
    <message>
        <source>Hebrew</source>
        <translation>İbranice</translation>
    </message>
    <message>
        <source>Hungarian</source>
        <translation>Macarca</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>İtalyanca</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Japonca</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Korece</translation>
    </message>
    <message>
        <source>Norwegian Bokmal</source>
        <translation>Norveççe (Bokmål)</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>Lehçe</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Portekizce</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Rusça</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>İspanyolca</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>İsveççe</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>Türkçe</translation>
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
        <translation>Yazma Bölmesi</translation>
    </message>
    <message>
        <source>Character Pad</source>
        <translation>Karakter Bölmesi</translation>
    </message>
    <message>
        <source>Virtual Keyboard</source>
        <translation>Sanal Klavye</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Hesap Makinesi</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ayarlar</translation>
    </message>
    <message>
        <source>Languages...</source>
        <translation>Diller...</translation>
    </message>
    <message>
        <source>Dictionary...</source>
        <translation>Sözlük...</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Ekle</translation>
    </message>
    <message>
        <source>Insert your input in the target application</source>
        <translation>Girişinizi hedef uygulamaya ekleyin</translation>
    </message>
    <message>
        <source>Edition wizard</source>
        <translation>Düzenleme sihirbazı</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Temizle</translation>
    </message>
    <message>
        <source>Keypad</source>
        <translation>Tuş takımı</translation>
    </message>
    <message>
        <source>Keypad On/Off</source>
        <translation>Tuş takımı açık/kapalı</translation>
    </message>
    <message>
        <source>Start training</source>
        <translation>Eğitimi başlat</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Göster</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Gizle</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Çıkış</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Yardım</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Hakkında...</translation>
    </message>
    <message>
        <source>Check for updates...</source>
        <translation>Güncellemeleri denetle...</translation>
    </message>
    <message>
        <source>Writing Language</source>
        <translation>Yazma Dili</translation>
    </message>
    <message>
        <source>Enter full screen mode</source>
        <translation>Tam ekran moduna geç</translation>
    </message>
    <message>
        <source>If you stop the training session now, you will lose everything you have written for it. Do you really want to quit and lose all your training text?</source>
        <translation>Eğitim oturumunu şimdi durdurursanız bu oturum için yazdığınız her şeyi kaybedersiniz. Gerçekten çıkıp tüm eğitim metninizi kaybetmek istiyor musunuz?</translation>
    </message>
    <message>
        <source>You have already done a training session on this language. Please go back and choose a different language option (choose one that is not marked &quot;Customized&quot;).</source>
        <translation>Bu dil için zaten bir eğitim oturumu yaptınız. Lütfen geri dönüp başka bir dil seçeneği belirleyin (&quot;Özelleştirilmiş&quot; olarak işaretlenmemiş bir seçenek seçin).</translation>
    </message>
    <message>
        <source>You have already done a training session for %1. If you continue, your last training session will be deleted and replaced with this new one. Are you sure you want to do another training session on this language?</source>
        <translation>%1 için zaten bir eğitim oturumu yaptınız. Devam ederseniz son eğitim oturumunuz silinecek ve yerini bu yeni oturum alacak. Bu dil için yeni bir eğitim oturumu yapmak istediğinizden emin misiniz?</translation>
    </message>
    <message>
        <source>Do you want to start training for the %1 language?</source>
        <translation>%1 dili için eğitime başlamak istiyor musunuz?</translation>
    </message>
    <message>
        <source>Abort training</source>
        <translation>Eğitimi durdur</translation>
    </message>
    <message>
        <source>If you quit %1 now, you will lose all the writings you made for the training of the recognition engine. Do you really want to quit, and then loose your writings?</source>
        <translation>%1 uygulamasından şimdi çıkarsanız tanıma motorunun eğitimi için yazdığınız her şeyi kaybedersiniz. Gerçekten çıkıp yazdıklarınızı kaybetmek istiyor musunuz?</translation>
    </message>
    <message>
        <source>Your text was not sent: no window takes the keys. It stays on the panel. Click in the window you are writing for, then send it again.</source>
        <translation>Metniniz gönderilmedi: tuşları alan bir pencere yok. Metin panelde kalıyor. Yazdığınız pencereye tıklayın, ardından yeniden gönderin.</translation>
    </message>
    <message>
        <source>The help page could not be opened. It is the file %1.</source>
        <translation>Yardım sayfası açılamadı. Sayfa şu dosyadır: %1.</translation>
    </message>
</context>
<context>
    <name>MiniKeyboard</name>
    <message>
        <source>Tab</source>
        <translation>Sekme</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Boşluk</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Sil</translation>
    </message>
    <message>
        <source>BkSp</source>
        <translation>Geri</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopyala</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Yapıştır</translation>
    </message>
</context>
<context>
    <name>PanelAccessTab</name>
    <message>
        <source>Panel hiding behaviour</source>
        <translation>Paneli gizleme davranışı</translation>
    </message>
    <message>
        <source>&amp;Hide</source>
        <translation>&amp;Gizle</translation>
    </message>
    <message>
        <source>Slide to ri&amp;ght side of the screen</source>
        <translation>Ekranın &amp;sağ kenarına kaydır</translation>
    </message>
    <message>
        <source>Slide to l&amp;eft side of the screen</source>
        <translation>Ekranın s&amp;ol kenarına kaydır</translation>
    </message>
    <message>
        <source>Display &amp;quick access button</source>
        <translation>&amp;Hızlı erişim düğmesini göster</translation>
    </message>
    <message>
        <source>&amp;Fade panel when not in use</source>
        <translation>&amp;Kullanılmadığında paneli soldur</translation>
    </message>
    <message>
        <source>Show &amp;keypad when writing area is empty</source>
        <translation>Yazma alanı boşken &amp;tuş takımını göster</translation>
    </message>
    <message>
        <source>Startup parameter</source>
        <translation>Başlangıç ayarı</translation>
    </message>
    <message>
        <source>Launch %1 on system &amp;startup</source>
        <translation>%1 uygulamasını sistem &amp;başlangıcında çalıştır</translation>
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
        <translation>İptal</translation>
    </message>
    <message>
        <source>Help...</source>
        <translation>Yardım...</translation>
    </message>
    <message>
        <source>&amp;Dictionary</source>
        <translation>&amp;Sözlük</translation>
    </message>
    <message>
        <source>&amp;Languages</source>
        <translation>&amp;Diller</translation>
    </message>
    <message>
        <source>&amp;Ink</source>
        <translation>&amp;Mürekkep</translation>
    </message>
    <message>
        <source>&amp;Panel Access</source>
        <translation>&amp;Panel Erişimi</translation>
    </message>
    <message>
        <source>&amp;Calculator</source>
        <translation>&amp;Hesap Makinesi</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ayarlar</translation>
    </message>
    <message>
        <source>Inkora Scrivel</source>
        <translation>Inkora Scrivel</translation>
    </message>
    <message>
        <source>Your personal dictionary could not be read, so it was left as it is.</source>
        <translation>Kişisel sözlüğünüz okunamadı, bu yüzden olduğu gibi bırakıldı.</translation>
    </message>
    <message>
        <source>Your personal dictionary could not be saved.</source>
        <translation>Kişisel sözlüğünüz kaydedilemedi.</translation>
    </message>
</context>
<context>
    <name>ScrivelApp</name>
    <message>
        <source>%1 does not support your operating system environment.
Please check minimum requirements, and note that earlier versions of %1 may be suitable.</source>
        <translation>%1 işletim sistemi ortamınızı desteklemiyor.
Lütfen en düşük sistem gereksinimlerini denetleyin; %1 uygulamasının önceki sürümlerinin uygun olabileceğini de göz önünde bulundurun.</translation>
    </message>
    <message>
        <source>Problem loading language resource files.
Reinstall %1 or your language packs may solve this problem.</source>
        <translation>Dil kaynak dosyaları yüklenirken bir sorun oluştu.
%1 uygulamasını veya dil paketlerinizi yeniden yüklemek bu sorunu çözebilir.</translation>
    </message>
    <message>
        <source>Resource loading error:
%1</source>
        <translation>Kaynak yükleme hatası:
%1</translation>
    </message>
    <message>
        <source>Caution: your settings cannot be saved in &quot;%2&quot;. What you change now will be lost when %1 ends.</source>
        <translation>Dikkat: ayarlarınız &quot;%2&quot; konumuna kaydedilemiyor. Şimdi yaptığınız değişiklikler %1 kapandığında kaybolacak.</translation>
    </message>
    <message>
        <source>Caution: your settings file cannot be read; %1 starts with its default settings.</source>
        <translation>Dikkat: ayar dosyanız okunamıyor; %1 varsayılan ayarlarla başlıyor.</translation>
    </message>
    <message>
        <source>Caution: your settings file cannot be read. It has been kept as &quot;%2&quot;, and %1 starts with its default settings.</source>
        <translation>Dikkat: ayar dosyanız okunamıyor. Dosya &quot;%2&quot; olarak saklandı ve %1 varsayılan ayarlarla başlıyor.</translation>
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
        <translation>Standart düzeni seç</translation>
    </message>
    <message>
        <source>Select math layout</source>
        <translation>Matematik düzenini seç</translation>
    </message>
</context>
<context>
    <name>SkinReader</name>
    <message>
        <source>The file is not an Scrivel Skin Config version %1 file.</source>
        <translation>Bu dosya, %1 sürümünde bir Scrivel Skin Config dosyası değil.</translation>
    </message>
    <message>
        <source>ScrivelSkin : The value &quot;%1&quot; of the attribute &quot;%2&quot; is out of range (%3 to %4)</source>
        <translation>ScrivelSkin : &quot;%2&quot; özniteliğinin &quot;%1&quot; değeri aralığın dışında (%3 - %4)</translation>
    </message>
    <message>
        <source>ScrivelSkin : Invalid number of widget for a grid layout cell</source>
        <translation>ScrivelSkin : Izgara düzeni hücresi için geçersiz pencere öğesi sayısı</translation>
    </message>
</context>
<context>
    <name>TrainingDialog</name>
    <message>
        <source>Please wait during the training process</source>
        <translation>Lütfen eğitim işlemi sürerken bekleyin</translation>
    </message>
    <message>
        <source>Training in progress...</source>
        <translation>Eğitim sürüyor...</translation>
    </message>
</context>
<context>
    <name>Writepad</name>
    <message>
        <source>Get more boxes</source>
        <translation>Daha fazla kutu</translation>
    </message>
</context>
</TS>
