<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fi_FI" sourcelanguage="en">
<context>
    <name>AboutBox</name>
    <message>
        <source>About</source>
        <translation>Tietoja</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versio %1</translation>
    </message>
    <message>
        <source>&lt;li&gt;Check for available updates at&lt;/li&gt;</source>
        <translation>&lt;li&gt;Tarkista saatavilla olevat päivitykset osoitteessa&lt;/li&gt;</translation>
    </message>
</context>
<context>
    <name>CalcSolver</name>
    <message>
        <source>Incomplete input</source>
        <translation>Syöte on puutteellinen</translation>
    </message>
    <message>
        <source>Division by zero impossible</source>
        <translation>Nollalla ei voi jakaa</translation>
    </message>
    <message>
        <source>Invalid input</source>
        <translation>Virheellinen syöte</translation>
    </message>
    <message>
        <source>Failure to obtain a valid result</source>
        <translation>Kelvollista tulosta ei saatu</translation>
    </message>
</context>
<context>
    <name>CalculatorTab</name>
    <message>
        <source>Do not calculate and send &amp;formula only as text</source>
        <translation>Älä laske, vaan lähetä kaava pelkkänä &amp;tekstinä</translation>
    </message>
    <message>
        <source>Display options</source>
        <translation>Näyttöasetukset</translation>
    </message>
    <message>
        <source>&amp;Number of decimal places:</source>
        <translation>&amp;Desimaalien määrä:</translation>
    </message>
    <message>
        <source>Send options</source>
        <translation>Lähetysasetukset</translation>
    </message>
    <message>
        <source>Result &amp;only</source>
        <translation>&amp;Vain tulos</translation>
    </message>
    <message>
        <source>Calculation as spreadsheet &amp;formula</source>
        <translation>Lasku taulukkolaskennan k&amp;aavana</translation>
    </message>
    <message>
        <source>Calculation as &amp;HTML</source>
        <translation>Lasku &amp;HTML-muodossa</translation>
    </message>
    <message>
        <source>Calculation as &amp;text</source>
        <translation>Lasku t&amp;ekstinä</translation>
    </message>
    <message>
        <source>Show sample &amp;ink</source>
        <translation>Näytä esimerkk&amp;imuste</translation>
    </message>
</context>
<context>
    <name>CalculatorWritepad</name>
    <message>
        <source>Clear</source>
        <translation>Tyhjennä</translation>
    </message>
</context>
<context>
    <name>Config</name>
    <message>
        <source>Cursive</source>
        <translation>Kaunokirjoitus</translation>
    </message>
    <message>
        <source>Isolated</source>
        <translation>Erilliset merkit</translation>
    </message>
    <message>
        <source>Trainer</source>
        <translation>Opetus</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Laskin</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Näppäimistö</translation>
    </message>
</context>
<context>
    <name>ConfigRepository</name>
    <message>
        <source>The file is not an Scrivel Config version %1 file.</source>
        <translation>Tiedosto ei ole Scrivel Config -version %1 tiedosto.</translation>
    </message>
    <message>
        <source>Customized</source>
        <translation>Mukautettu</translation>
    </message>
</context>
<context>
    <name>Countries</name>
    <message>
        <source>Brazil</source>
        <translation>Brasilia</translation>
    </message>
    <message>
        <source>China</source>
        <translation>Kiina</translation>
    </message>
    <message>
        <source>Denmark</source>
        <translation>Tanska</translation>
    </message>
    <message>
        <source>Egypt</source>
        <translation>Egypti</translation>
    </message>
    <message>
        <source>Finland</source>
        <translation>Suomi</translation>
    </message>
    <message>
        <source>France</source>
        <translation>Ranska</translation>
    </message>
    <message>
        <source>Germany</source>
        <translation>Saksa</translation>
    </message>
    <message>
        <source>Greece</source>
        <translation>Kreikka</translation>
    </message>
    <message>
        <source>Hong Kong</source>
        <translation>Hongkong</translation>
    </message>
    <message>
        <source>Hungary</source>
        <translation>Unkari</translation>
    </message>
    <message>
        <source>Israel</source>
        <translation>Israel</translation>
    </message>
    <message>
        <source>Italy</source>
        <translation>Italia</translation>
    </message>
    <message>
        <source>Japan</source>
        <translation>Japani</translation>
    </message>
    <message>
        <source>Netherlands</source>
        <translation>Alankomaat</translation>
    </message>
    <message>
        <source>Norway</source>
        <translation>Norja</translation>
    </message>
    <message>
        <source>Poland</source>
        <translation>Puola</translation>
    </message>
    <message>
        <source>Portugal</source>
        <translation>Portugali</translation>
    </message>
    <message>
        <source>Russia</source>
        <translation>Venäjä</translation>
    </message>
    <message>
        <source>Saudi Arabia</source>
        <translation>Saudi-Arabia</translation>
    </message>
    <message>
        <source>South Korea</source>
        <translation>Etelä-Korea</translation>
    </message>
    <message>
        <source>Spain</source>
        <translation>Espanja</translation>
    </message>
    <message>
        <source>Sweden</source>
        <translation>Ruotsi</translation>
    </message>
    <message>
        <source>Taiwan</source>
        <translation>Taiwan</translation>
    </message>
    <message>
        <source>Turkey</source>
        <translation>Turkki</translation>
    </message>
    <message>
        <source>United Kingdom</source>
        <translation>Iso-Britannia</translation>
    </message>
    <message>
        <source>United States</source>
        <translation>Yhdysvallat</translation>
    </message>
</context>
<context>
    <name>CursiveDicoIconItem</name>
    <message>
        <source>Your personal dictionary &quot;%1&quot; cannot be read. It is left as it is.</source>
        <translation>Henkilökohtaista sanakirjaasi ”%1” ei voi lukea. Se jätetään ennalleen.</translation>
    </message>
    <message>
        <source>Your personal dictionary &quot;%1&quot; could not be saved.</source>
        <translation>Henkilökohtaista sanakirjaasi ”%1” ei voitu tallentaa.</translation>
    </message>
    <message>
        <source>Inkora Scrivel</source>
        <translation>Inkora Scrivel</translation>
    </message>
    <message>
        <source>Remove &quot;%1&quot; from dictionary</source>
        <translation>Poista ”%1” sanakirjasta</translation>
    </message>
    <message>
        <source>Add &quot;%1&quot; to dictionary</source>
        <translation>Lisää ”%1” sanakirjaan</translation>
    </message>
</context>
<context>
    <name>DicoTab</name>
    <message>
        <source>Enter or select a word:</source>
        <translation>Kirjoita tai valitse sana:</translation>
    </message>
    <message>
        <source>Add word</source>
        <translation>Lisää sana</translation>
    </message>
    <message>
        <source>Edit current word</source>
        <translation>Muokkaa valittua sanaa</translation>
    </message>
    <message>
        <source>Delete current word</source>
        <translation>Poista valittu sana</translation>
    </message>
    <message>
        <source>Apply modifications</source>
        <translation>Ota muutokset käyttöön</translation>
    </message>
    <message>
        <source>Cancel modifications</source>
        <translation>Hylkää muutokset</translation>
    </message>
    <message>
        <source>Import or export word list:</source>
        <translation>Tuo tai vie sanaluettelo:</translation>
    </message>
    <message>
        <source>I&amp;mport</source>
        <translation>&amp;Tuo</translation>
    </message>
    <message>
        <source>Import dictionary file</source>
        <translation>Tuo sanakirjatiedosto</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>&amp;Vie</translation>
    </message>
    <message>
        <source>Export dictionary to file</source>
        <translation>Vie sanakirja tiedostoon</translation>
    </message>
    <message>
        <source>Import dictionary</source>
        <translation>Tuo sanakirja</translation>
    </message>
    <message>
        <source>Dict files ( *.txt )</source>
        <translation>Sanakirjatiedostot ( *.txt )</translation>
    </message>
    <message>
        <source>Inkora Scrivel</source>
        <translation>Inkora Scrivel</translation>
    </message>
    <message>
        <source>The file %1 cannot be read.</source>
        <translation>Tiedostoa %1 ei voi lukea.</translation>
    </message>
    <message>
        <source>The file %1 already exists. Do you want to replace it?</source>
        <translation>Tiedosto %1 on jo olemassa. Haluatko korvata sen?</translation>
    </message>
    <message>
        <source>Your file cannot be imported as it includes specific characters.
Please save your file as UTF-8 in a text editor and import it again.</source>
        <translation>Tiedostoa ei voi tuoda, koska se sisältää erikoismerkkejä.
Tallenna tiedosto UTF-8-muodossa tekstieditorissa ja tuo se uudelleen.</translation>
    </message>
    <message>
        <source>Export dictionary</source>
        <translation>Vie sanakirja</translation>
    </message>
    <message>
        <source>The dictionary could not be exported to %1.</source>
        <translation>Sanakirjaa ei voitu viedä tiedostoon %1.</translation>
    </message>
</context>
<context>
    <name>FloatingMenu</name>
    <message>
        <source>Pen mode</source>
        <translation>Kynätila</translation>
    </message>
    <message>
        <source>Pointer mode</source>
        <translation>Osoitintila</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Kieli</translation>
    </message>
    <message>
        <source>Quit full screen mode</source>
        <translation>Poistu koko näytön tilasta</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Piilota</translation>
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
        <translation>Varoitus: kirjastoa ”scrivelwinhook.dll” ei löydy</translation>
    </message>
    <message>
        <source>Caution: Unable to find function to set mouse hook</source>
        <translation>Varoitus: hiiren koukun asettavaa funktiota ei löydy</translation>
    </message>
    <message>
        <source>Caution: Unable to set system mouse hook</source>
        <translation>Varoitus: järjestelmän hiiren koukkua ei voi asettaa</translation>
    </message>
    <message>
        <source>Caution: Unable to find function to unset mouse hook</source>
        <translation>Varoitus: hiiren koukun poistavaa funktiota ei löydy</translation>
    </message>
    <message>
        <source>Inkora Scrivel</source>
        <translation>Inkora Scrivel</translation>
    </message>
    <message>
        <source>Caution: Unable to find the library &quot;uxtheme.dll&quot;</source>
        <translation>Varoitus: kirjastoa ”uxtheme.dll” ei löydy</translation>
    </message>
</context>
<context>
    <name>InkTab</name>
    <message>
        <source>Delay before clearing the ink</source>
        <translation>Viive ennen musteen tyhjentämistä</translation>
    </message>
    <message>
        <source>Send input &amp;automatically</source>
        <translation>Lähetä syöte &amp;automaattisesti</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Hidas</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Nopea</translation>
    </message>
    <message>
        <source>Ink and color properties</source>
        <translation>Muste ja värit</translation>
    </message>
    <message>
        <source>Ink &amp;thickness:</source>
        <translation>Musteen paks&amp;uus:</translation>
    </message>
    <message>
        <source>Ink color:</source>
        <translation>Musteen väri:</translation>
    </message>
    <message>
        <source>Background color:</source>
        <translation>Taustaväri:</translation>
    </message>
    <message>
        <source>Animations</source>
        <translation>Animaatiot</translation>
    </message>
    <message>
        <source>Show sample ink for &amp;gestures</source>
        <translation>Näytä &amp;eleiden esimerkkimuste</translation>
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
        <translation>Kunkin ruudun yläosassa näkyy merkki: kirjoita se merkki siihen ruutuun.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Peruuta</translation>
    </message>
    <message>
        <source>Cancel training</source>
        <translation>Peruuta opetus</translation>
    </message>
    <message>
        <source>Suspend</source>
        <translation>Keskeytä</translation>
    </message>
    <message>
        <source>Suspend training</source>
        <translation>Keskeytä opetus</translation>
    </message>
    <message>
        <source>Next</source>
        <extracomment>Button that moves on to the next set of training characters</extracomment>
        <translation>Seuraava</translation>
    </message>
    <message>
        <source>Next training character set</source>
        <translation>Seuraava opetusmerkkien sarja</translation>
    </message>
    <message>
        <source>(Session %1/%2)</source>
        <extracomment>%1 is the number of the session being written, %2 the number of sessions</extracomment>
        <translation>(Istunto %1/%2)</translation>
    </message>
    <message>
        <source>Launch training...</source>
        <translation>Käynnistä opetus...</translation>
    </message>
    <message>
        <source>Launch the training process</source>
        <translation>Käynnistä opetusprosessi</translation>
    </message>
    <message>
        <source>You have written all the text! The training process will now start. Once it is done, %1 will find it easier to read your writing.</source>
        <extracomment>%1 is the product name</extracomment>
        <translation>Olet kirjoittanut koko tekstin! Opetusprosessi käynnistyy nyt. Kun se on valmis, %1 tunnistaa käsialasi helpommin.</translation>
    </message>
    <message>
        <source>The training is not complete due to an error.</source>
        <translation>Opetus jäi kesken virheen vuoksi.</translation>
    </message>
    <message>
        <source>Your training session was a success! To use your special profile, go to the language selection and choose the language named &quot;Customized&quot;</source>
        <translation>Opetusistunto onnistui! Jos haluat käyttää omaa profiiliasi, siirry kielen valintaan ja valitse kieli, jonka nimenä on ”Mukautettu”</translation>
    </message>
    <message>
        <source>Your current training session will be suspended.
Restart the training to go on with it.</source>
        <translation>Nykyinen opetusistunto keskeytetään.
Jatka sitä käynnistämällä opetus uudelleen.</translation>
    </message>
    <message>
        <source>Your training session could not be saved. Your writing is kept: suspend again or go on with the training.</source>
        <translation>Opetusistuntoa ei voitu tallentaa. Kirjoittamasi teksti säilyy: keskeytä uudelleen tai jatka opetusta.</translation>
    </message>
    <message>
        <source>Edit your training file</source>
        <translation>Muokkaa opetustiedostoa</translation>
    </message>
    <message>
        <source>Please edit your training characters for %1:</source>
        <extracomment>%1 is the name of the language being trained</extracomment>
        <translation>Muokkaa kielen %1 opetusmerkkejä:</translation>
    </message>
</context>
<context>
    <name>IsoWritepad</name>
    <message>
        <source>Big/Small Size Box</source>
        <translation>Suuret/pienet ruudut</translation>
    </message>
</context>
<context>
    <name>LanguageTab</name>
    <message>
        <source>Choose your &amp;working languages</source>
        <translation>Valitse &amp;työkielet</translation>
    </message>
    <message>
        <source>Customized</source>
        <translation>Mukautettu</translation>
    </message>
    <message>
        <source>Improve your handwriting recognition</source>
        <translation>Paranna käsialan tunnistusta</translation>
    </message>
    <message>
        <source>To start a training, please select a language above.</source>
        <translation>Aloita opetus valitsemalla kieli yllä olevasta luettelosta.</translation>
    </message>
    <message>
        <source>&amp;Start training</source>
        <translation>&amp;Aloita opetus</translation>
    </message>
    <message>
        <source>Inkora Scrivel</source>
        <translation>Inkora Scrivel</translation>
    </message>
    <message>
        <source>At least one working language must be selected.
Please check one language in the list.</source>
        <translation>Vähintään yksi työkieli on valittava.
Valitse luettelosta jokin kieli.</translation>
    </message>
</context>
<context>
    <name>Languages</name>
    <message>
        <source>Arabic</source>
        <translation>Arabia</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>Kiina</translation>
    </message>
    <message>
        <source>Danish</source>
        <translation>Tanska</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>Hollanti</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Englanti</translation>
    </message>
    <message>
        <source>Finnish</source>
        <translation>Suomi</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Ranska</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Saksa</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>Kreikka</translation>
    </message>
    <message>
        <source>Hebrew</source>
        <translation>Heprea</translation>
    </message>
    <message>
        <source>Hungarian</source>
        <translation>Unkari</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italia</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Japani</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Korea</translation>
    </message>
    <message>
        <source>Norwegian Bokmal</source>
        <translation>Norjan bokmål</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>Puola</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Portugali</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Venäjä</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Espanja</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>Ruotsi</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>Turkki</translation>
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
        <translation>Kirjoitusalusta</translation>
    </message>
    <message>
        <source>Character Pad</source>
        <translation>Merkkialusta</translation>
    </message>
    <message>
        <source>Virtual Keyboard</source>
        <translation>Näyttönäppäimistö</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Laskin</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Asetukset</translation>
    </message>
    <message>
        <source>Languages...</source>
        <translation>Kielet...</translation>
    </message>
    <message>
        <source>Dictionary...</source>
        <translation>Sanakirja...</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Lisää</translation>
    </message>
    <message>
        <source>Insert your input in the target application</source>
        <translation>Lisää syöte kohdesovellukseen</translation>
    </message>
    <message>
        <source>Edition wizard</source>
        <translation>Muokkausavustaja</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Tyhjennä</translation>
    </message>
    <message>
        <source>Keypad</source>
        <translation>Mininäppäimistö</translation>
    </message>
    <message>
        <source>Keypad On/Off</source>
        <translation>Mininäppäimistö päälle/pois</translation>
    </message>
    <message>
        <source>Start training</source>
        <translation>Aloita opetus</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Näytä</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Piilota</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Lopeta</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ohje</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Tietoja...</translation>
    </message>
    <message>
        <source>Check for updates...</source>
        <translation>Tarkista päivitykset...</translation>
    </message>
    <message>
        <source>Writing Language</source>
        <translation>Kirjoituskieli</translation>
    </message>
    <message>
        <source>Enter full screen mode</source>
        <translation>Siirry koko näytön tilaan</translation>
    </message>
    <message>
        <source>If you stop the training session now, you will lose everything you have written for it. Do you really want to quit and lose all your training text?</source>
        <translation>Jos lopetat opetusistunnon nyt, menetät kaiken, mitä olet kirjoittanut sitä varten. Haluatko varmasti lopettaa ja hylätä kaiken opetustekstin?</translation>
    </message>
    <message>
        <source>You have already done a training session on this language. Please go back and choose a different language option (choose one that is not marked &quot;Customized&quot;).</source>
        <translation>Olet jo suorittanut opetusistunnon tälle kielelle. Palaa takaisin ja valitse toinen kielivaihtoehto (sellainen, jota ei ole merkitty ”Mukautettu”).</translation>
    </message>
    <message>
        <source>You have already done a training session for %1. If you continue, your last training session will be deleted and replaced with this new one. Are you sure you want to do another training session on this language?</source>
        <translation>Olet jo suorittanut opetusistunnon kielelle %1. Jos jatkat, edellinen opetusistunto poistetaan ja korvataan tällä uudella. Haluatko varmasti suorittaa uuden opetusistunnon tälle kielelle?</translation>
    </message>
    <message>
        <source>Do you want to start training for the %1 language?</source>
        <translation>Haluatko aloittaa opetuksen kielelle %1?</translation>
    </message>
    <message>
        <source>Abort training</source>
        <translation>Keskeytä opetus</translation>
    </message>
    <message>
        <source>If you quit %1 now, you will lose all the writings you made for the training of the recognition engine. Do you really want to quit, and then loose your writings?</source>
        <translation>Jos lopetat sovelluksen %1 nyt, menetät kaiken, mitä olet kirjoittanut tunnistusmoduulin opetusta varten. Haluatko varmasti lopettaa ja hylätä kirjoittamasi tekstit?</translation>
    </message>
    <message>
        <source>Your text was not sent: no window takes the keys. It stays on the panel. Click in the window you are writing for, then send it again.</source>
        <translation>Tekstiä ei lähetetty: mikään ikkuna ei ota näppäimiä vastaan. Teksti jää paneeliin. Napsauta ikkunaa, johon kirjoitat, ja lähetä teksti uudelleen.</translation>
    </message>
    <message>
        <source>The help page could not be opened. It is the file %1.</source>
        <translation>Ohjesivua ei voitu avata. Se on tiedosto %1.</translation>
    </message>
</context>
<context>
    <name>MiniKeyboard</name>
    <message>
        <source>Tab</source>
        <translation>Sarkain</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Väli</translation>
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
        <translation>Kopioi</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Liitä</translation>
    </message>
</context>
<context>
    <name>PanelAccessTab</name>
    <message>
        <source>Panel hiding behaviour</source>
        <translation>Paneelin piilotus</translation>
    </message>
    <message>
        <source>&amp;Hide</source>
        <translation>Piilo&amp;ta</translation>
    </message>
    <message>
        <source>Slide to ri&amp;ght side of the screen</source>
        <translation>Liu&apos;uta näytön &amp;oikeaan reunaan</translation>
    </message>
    <message>
        <source>Slide to l&amp;eft side of the screen</source>
        <translation>Liu&apos;uta näytön &amp;vasempaan reunaan</translation>
    </message>
    <message>
        <source>Display &amp;quick access button</source>
        <translation>Näytä pikakäyttöpa&amp;inike</translation>
    </message>
    <message>
        <source>&amp;Fade panel when not in use</source>
        <translation>&amp;Himmennä paneeli, kun sitä ei käytetä</translation>
    </message>
    <message>
        <source>Show &amp;keypad when writing area is empty</source>
        <translation>Näytä mininäppäimistö, kun kirjoitus&amp;alue on tyhjä</translation>
    </message>
    <message>
        <source>Startup parameter</source>
        <translation>Käynnistys</translation>
    </message>
    <message>
        <source>Launch %1 on system &amp;startup</source>
        <translation>Käynnistä %1 &amp;järjestelmän käynnistyksen yhteydessä</translation>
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
        <translation>Peruuta</translation>
    </message>
    <message>
        <source>Help...</source>
        <translation>Ohje...</translation>
    </message>
    <message>
        <source>&amp;Dictionary</source>
        <translation>&amp;Sanakirja</translation>
    </message>
    <message>
        <source>&amp;Languages</source>
        <translation>&amp;Kielet</translation>
    </message>
    <message>
        <source>&amp;Ink</source>
        <translation>&amp;Muste</translation>
    </message>
    <message>
        <source>&amp;Panel Access</source>
        <translation>&amp;Paneelin käyttö</translation>
    </message>
    <message>
        <source>&amp;Calculator</source>
        <translation>&amp;Laskin</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Asetukset</translation>
    </message>
    <message>
        <source>Inkora Scrivel</source>
        <translation>Inkora Scrivel</translation>
    </message>
    <message>
        <source>Your personal dictionary could not be read, so it was left as it is.</source>
        <translation>Henkilökohtaista sanakirjaasi ei voitu lukea, joten se jätettiin ennalleen.</translation>
    </message>
    <message>
        <source>Your personal dictionary could not be saved.</source>
        <translation>Henkilökohtaista sanakirjaasi ei voitu tallentaa.</translation>
    </message>
</context>
<context>
    <name>ScrivelApp</name>
    <message>
        <source>%1 does not support your operating system environment.
Please check minimum requirements, and note that earlier versions of %1 may be suitable.</source>
        <translation>%1 ei tue käyttöjärjestelmäympäristöäsi.
Tarkista vähimmäisvaatimukset. Sovelluksen %1 aiemmat versiot saattavat soveltua.</translation>
    </message>
    <message>
        <source>Problem loading language resource files.
Reinstall %1 or your language packs may solve this problem.</source>
        <translation>Kieliresurssitiedostojen lataamisessa oli ongelma.
Sovelluksen %1 tai kielipakettien uudelleenasentaminen voi ratkaista ongelman.</translation>
    </message>
    <message>
        <source>Resource loading error:
%1</source>
        <translation>Resurssin latausvirhe:
%1</translation>
    </message>
    <message>
        <source>Caution: your settings cannot be saved in &quot;%2&quot;. What you change now will be lost when %1 ends.</source>
        <translation>Varoitus: asetuksiasi ei voi tallentaa kohteeseen ”%2”. Nyt tekemäsi muutokset menetetään, kun %1 suljetaan.</translation>
    </message>
    <message>
        <source>Caution: your settings file cannot be read; %1 starts with its default settings.</source>
        <translation>Varoitus: asetustiedostoasi ei voi lukea; %1 käynnistyy oletusasetuksin.</translation>
    </message>
    <message>
        <source>Caution: your settings file cannot be read. It has been kept as &quot;%2&quot;, and %1 starts with its default settings.</source>
        <translation>Varoitus: asetustiedostoasi ei voi lukea. Se on säilytetty nimellä ”%2”, ja %1 käynnistyy oletusasetuksin.</translation>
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
        <translation>Valitse vakioasettelu</translation>
    </message>
    <message>
        <source>Select math layout</source>
        <translation>Valitse matematiikka-asettelu</translation>
    </message>
</context>
<context>
    <name>SkinReader</name>
    <message>
        <source>The file is not an Scrivel Skin Config version %1 file.</source>
        <translation>Tiedosto ei ole Scrivel Skin Config -version %1 tiedosto.</translation>
    </message>
    <message>
        <source>ScrivelSkin : The value &quot;%1&quot; of the attribute &quot;%2&quot; is out of range (%3 to %4)</source>
        <translation>ScrivelSkin : Määritteen ”%2” arvo ”%1” on sallitun alueen (%3–%4) ulkopuolella</translation>
    </message>
    <message>
        <source>ScrivelSkin : Invalid number of widget for a grid layout cell</source>
        <translation>ScrivelSkin : Ruudukkoasettelun solun widgetien määrä on virheellinen</translation>
    </message>
</context>
<context>
    <name>TrainingDialog</name>
    <message>
        <source>Please wait during the training process</source>
        <translation>Odota, opetus on käynnissä</translation>
    </message>
    <message>
        <source>Training in progress...</source>
        <translation>Opetus käynnissä...</translation>
    </message>
</context>
<context>
    <name>Writepad</name>
    <message>
        <source>Get more boxes</source>
        <translation>Lisää ruutuja</translation>
    </message>
</context>
</TS>
