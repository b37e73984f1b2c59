<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="el_GR" sourcelanguage="en">
<context>
    <name>AboutBox</name>
    <message>
        <source>About</source>
        <translation>Πληροφορίες</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Έκδοση %1</translation>
    </message>
    <message>
        <source>&lt;li&gt;Check for available updates at&lt;/li&gt;</source>
        <translation>&lt;li&gt;Ελέγξτε για διαθέσιμες ενημερώσεις στη διεύθυνση&lt;/li&gt;</translation>
    </message>
</context>
<context>
    <name>CalcSolver</name>
    <message>
        <source>Incomplete input</source>
        <translation>Ημιτελής εισαγωγή</translation>
    </message>
    <message>
        <source>Division by zero impossible</source>
        <translation>Η διαίρεση με το μηδέν είναι αδύνατη</translation>
    </message>
    <message>
        <source>Invalid input</source>
        <translation>Μη έγκυρη εισαγωγή</translation>
    </message>
    <message>
        <source>Failure to obtain a valid result</source>
        <translation>Δεν ήταν δυνατή η εξαγωγή έγκυρου αποτελέσματος</translation>
    </message>
</context>
<context>
    <name>CalculatorTab</name>
    <message>
        <source>Do not calculate and send &amp;formula only as text</source>
        <translation>Χωρίς υπολογισμό, αποστολή του &amp;τύπου μόνο ως κείμενο</translation>
    </message>
    <message>
        <source>Display options</source>
        <translation>Επιλογές εμφάνισης</translation>
    </message>
    <message>
        <source>&amp;Number of decimal places:</source>
        <translation>&amp;Αριθμός δεκαδικών ψηφίων:</translation>
    </message>
    <message>
        <source>Send options</source>
        <translation>Επιλογές αποστολής</translation>
    </message>
    <message>
        <source>Result &amp;only</source>
        <translation>&amp;Μόνο το αποτέλεσμα</translation>
    </message>
    <message>
        <source>Calculation as spreadsheet &amp;formula</source>
        <translation>Υπολογισμός ως τύπος &amp;υπολογιστικού φύλλου</translation>
    </message>
    <message>
        <source>Calculation as &amp;HTML</source>
        <translation>Υπολογισμός ως &amp;HTML</translation>
    </message>
    <message>
        <source>Calculation as &amp;text</source>
        <translation>Υπολογισμός ως &amp;κείμενο</translation>
    </message>
    <message>
        <source>Show sample &amp;ink</source>
        <translation>Εμφάνιση &amp;δείγματος μελανιού</translation>
    </message>
</context>
<context>
    <name>CalculatorWritepad</name>
    <message>
        <source>Clear</source>
        <translation>Απαλοιφή</translation>
    </message>
</context>
<context>
    <name>Config</name>
    <message>
        <source>Cursive</source>
        <translation>Συνεχής γραφή</translation>
    </message>
    <message>
        <source>Isolated</source>
        <translation>Μεμονωμένοι χαρακτήρες</translation>
    </message>
    <message>
        <source>Trainer</source>
        <translation>Εκπαίδευση</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Αριθμομηχανή</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Πληκτρολόγιο</translation>
    </message>
</context>
<context>
    <name>ConfigRepository</name>
    <message>
        <source>The file is not an Scrivel Config version %1 file.</source>
        <translation>Το αρχείο δεν είναι αρχείο Scrivel Config έκδοσης %1.</translation>
    </message>
    <message>
        <source>Customized</source>
        <translation>Προσαρμοσμένο</translation>
    </message>
</context>
<context>
    <name>Countries</name>
    <message>
        <source>Brazil</source>
        <translation>Βραζιλία</translation>
    </message>
    <message>
        <source>China</source>
        <translation>Κίνα</translation>
    </message>
    <message>
        <source>Denmark</source>
        <translation>Δανία</translation>
    </message>
    <message>
        <source>Egypt</source>
        <translation>Αίγυπτος</translation>
    </message>
    <message>
        <source>Finland</source>
        <translation>Φινλανδία</translation>
    </message>
    <message>
        <source>France</source>
        <translation>Γαλλία</translation>
    </message>
    <message>
        <source>Germany</source>
        <translation>Γερμανία</translation>
    </message>
    <message>
        <source>Greece</source>
        <translation>Ελλάδα</translation>
    </message>
    <message>
        <source>Hong Kong</source>
        <translation>Χονγκ Κονγκ</translation>
    </message>
    <message>
        <source>Hungary</source>
        <translation>Ουγγαρία</translation>
    </message>
    <message>
        <source>Israel</source>
        <translation>Ισραήλ</translation>
    </message>
    <message>
        <source>Italy</source>
        <translation>Ιταλία</translation>
    </message>
    <message>
        <source>Japan</source>
        <translation>Ιαπωνία</translation>
    </message>
    <message>
        <source>Netherlands</source>
        <translation>Ολλανδία</translation>
    </message>
    <message>
        <source>Norway</source>
        <translation>Νορβηγία</translation>
    </message>
    <message>
        <source>Poland</source>
        <translation>Πολωνία</translation>
    </message>
    <message>
        <source>Portugal</source>
        <translation>Πορτογαλία</translation>
    </message>
    <message>
        <source>Russia</source>
        <translation>Ρωσία</translation>
    </message>
    <message>
        <source>Saudi Arabia</source>
        <translation>Σαουδική Αραβία</translation>
    </message>
    <message>
        <source>South Korea</source>
        <translation>Νότια Κορέα</translation>
    </message>
    <message>
        <source>Spain</source>
        <translation>Ισπανία</translation>
    </message>
    <message>
        <source>Sweden</source>
        <translation>Σουηδία</translation>
    </message>
    <message>
        <source>Taiwan</source>
        <translation>Ταϊβάν</translation>
    </message>
    <message>
        <source>Turkey</source>
        <translation>Τουρκία</translation>
    </message>
    <message>
        <source>United Kingdom</source>
        <translation>Ηνωμένο Βασίλειο</translation>
    </message>
    <message>
        <source>United States</source>
        <translation>Ηνωμένες Πολιτείες</translation>
    </message>
</context>
<context>
    <name>CursiveDicoIconItem</name>
    <message>
        <source>Your personal dictionary &quot;%1&quot; cannot be read. It is left as it is.</source>
        <translation>Δεν είναι δυνατή η ανάγνωση του προσωπικού σας λεξικού «%1». Παραμένει ως έχει.</translation>
    </message>
    <message>
        <source>Your personal dictionary &quot;%1&quot; could not be saved.</source>
        <translation>Δεν ήταν δυνατή η αποθήκευση του προσωπικού σας λεξικού «%1».</translation>
    </message>
    <message>
        <source>Inkora Scrivel</source>
        <translation>Inkora Scrivel</translation>
    </message>
    <message>
        <source>Remove &quot;%1&quot; from dictionary</source>
        <translation>Αφαίρεση «%1» από το λεξικό</translation>
    </message>
    <message>
        <source>Add &quot;%1&quot; to dictionary</source>
        <translation>Προσθήκη «%1» στο λεξικό</translation>
    </message>
</context>
<context>
    <name>DicoTab</name>
    <message>
        <source>Enter or select a word:</source>
        <translation>Πληκτρολογήστε ή επιλέξτε μια λέξη:</translation>
    </message>
    <message>
        <source>Add word</source>
        <translation>Προσθήκη λέξης</translation>
    </message>
    <message>
        <source>Edit current word</source>
        <translation>Επεξεργασία τρέχουσας λέξης</translation>
    </message>
    <message>
        <source>Delete current word</source>
        <translation>Διαγραφή τρέχουσας λέξης</translation>
    </message>
    <message>
        <source>Apply modifications</source>
        <translation>Εφαρμογή αλλαγών</translation>
    </message>
    <message>
        <source>Cancel modifications</source>
        <translation>Ακύρωση αλλαγών</translation>
    </message>
    <message>
        <source>Import or export word list:</source>
        <translation>Εισαγωγή ή εξαγωγή λίστας λέξεων:</translation>
    </message>
    <message>
        <source>I&amp;mport</source>
        <translation>Ε&amp;ισαγωγή</translation>
    </message>
    <message>
        <source>Import dictionary file</source>
        <translation>Εισαγωγή αρχείου λεξικού</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>Ε&amp;ξαγωγή</translation>
    </message>
    <message>
        <source>Export dictionary to file</source>
        <translation>Εξαγωγή λεξικού σε αρχείο</translation>
    </message>
    <message>
        <source>Import dictionary</source>
        <translation>Εισαγωγή λεξικού</translation>
    </message>
    <message>
        <source>Dict files ( *.txt )</source>
        <translation>Αρχεία λεξικών ( *.txt )</translation>
    </message>
    <message>
        <source>Inkora Scrivel</source>
        <translation>Inkora Scrivel</translation>
    </message>
    <message>
        <source>The file %1 cannot be read.</source>
        <translation>Δεν είναι δυνατή η ανάγνωση του αρχείου %1.</translation>
    </message>
    <message>
        <source>The file %1 already exists. Do you want to replace it?</source>
        <translation>Το αρχείο %1 υπάρχει ήδη. Θέλετε να το αντικαταστήσετε;</translation>
    </message>
    <message>
        <source>Your file cannot be imported as it includes specific characters.
Please save your file as UTF-8 in a text editor and import it again.</source>
        <translation>Δεν είναι δυνατή η εισαγωγή του αρχείου σας, επειδή περιέχει ειδικούς χαρακτήρες.
Αποθηκεύστε το αρχείο σας με κωδικοποίηση UTF-8 σε ένα πρόγραμμα επεξεργασίας κειμένου και εισαγάγετέ το ξανά.</translation>
    </message>
    <message>
        <source>Export dictionary</source>
        <translation>Εξαγωγή λεξικού</translation>
    </message>
    <message>
        <source>The dictionary could not be exported to %1.</source>
        <translation>Δεν ήταν δυνατή η εξαγωγή του λεξικού στο %1.</translation>
    </message>
</context>
<context>
    <name>FloatingMenu</name>
    <message>
        <source>Pen mode</source>
        <translation>Λειτουργία πένας</translation>
    </message>
    <message>
        <source>Pointer mode</source>
        <translation>Λειτουργία δείκτη</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Γλώσσα</translation>
    </message>
    <message>
        <source>Quit full screen mode</source>
        <translation>Έξοδος από τη λειτουργία πλήρους οθόνης</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Απόκρυψη</translation>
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
        <translation>Προσοχή: Δεν βρέθηκε η βιβλιοθήκη &quot;scrivelwinhook.dll&quot;</translation>
    </message>
    <message>
        <source>Caution: Unable to find function to set mouse hook</source>
        <translation>Προσοχή: Δεν βρέθηκε η συνάρτηση εγκατάστασης του αγκίστρου ποντικιού</translation>
    </message>
    <message>
        <source>Caution: Unable to set system mouse hook</source>
        <translation>Προσοχή: Δεν ήταν δυνατή η εγκατάσταση του αγκίστρου ποντικιού του συστήματος</translation>
    </message>
    <message>
        <source>Caution: Unable to find function to unset mouse hook</source>
        <translation>Προσοχή: Δεν βρέθηκε η συνάρτηση κατάργησης του αγκίστρου ποντικιού</translation>
    </message>
    <message>
        <source>Inkora Scrivel</source>
        <translation>Inkora Scrivel</translation>
    </message>
    <message>
        <source>Caution: Unable to find the library &quot;uxtheme.dll&quot;</source>
        <translation>Προσοχή: Δεν βρέθηκε η βιβλιοθήκη &quot;uxtheme.dll&quot;</translation>
    </message>
</context>
<context>
    <name>InkTab</name>
    <message>
        <source>Delay before clearing the ink</source>
        <translation>Καθυστέρηση πριν από την απαλοιφή του μελανιού</translation>
    </message>
    <message>
        <source>Send input &amp;automatically</source>
        <translation>&amp;Αυτόματη αποστολή της εισόδου</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Αργά</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Γρήγορα</translation>
    </message>
    <message>
        <source>Ink and color properties</source>
        <translation>Ιδιότητες μελανιού και χρωμάτων</translation>
    </message>
    <message>
        <source>Ink &amp;thickness:</source>
        <translation>&amp;Πάχος μελανιού:</translation>
    </message>
    <message>
        <source>Ink color:</source>
        <translation>Χρώμα μελανιού:</translation>
    </message>
    <message>
        <source>Background color:</source>
        <translation>Χρώμα φόντου:</translation>
    </message>
    <message>
        <source>Animations</source>
        <translation>Κινούμενα εφέ</translation>
    </message>
    <message>
        <source>Show sample ink for &amp;gestures</source>
        <translation>Εμφάνιση δείγματος μελανιού για τις &amp;κινήσεις</translation>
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
        <translation>Στο πάνω μέρος κάθε πλαισίου εμφανίζεται ένας χαρακτήρας: γράψτε αυτόν τον χαρακτήρα μέσα στο πλαίσιο.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Άκυρο</translation>
    </message>
    <message>
        <source>Cancel training</source>
        <translation>Ακύρωση εκπαίδευσης</translation>
    </message>
    <message>
        <source>Suspend</source>
        <translation>Αναστολή</translation>
    </message>
    <message>
        <source>Suspend training</source>
        <translation>Αναστολή εκπαίδευσης</translation>
    </message>
    <message>
        <source>Next</source>
        <extracomment>Button that moves on to the next set of training characters</extracomment>
        <translation>Επόμενο</translation>
    </message>
    <message>
        <source>Next training character set</source>
        <translation>Επόμενο σύνολο χαρακτήρων εκπαίδευσης</translation>
    </message>
    <message>
        <source>(Session %1/%2)</source>
        <extracomment>%1 is the number of the session being written, %2 the number of sessions</extracomment>
        <translation>(Συνεδρία %1/%2)</translation>
    </message>
    <message>
        <source>Launch training...</source>
        <translation>Έναρξη εκπαίδευσης...</translation>
    </message>
    <message>
        <source>Launch the training process</source>
        <translation>Έναρξη της διαδικασίας εκπαίδευσης</translation>
    </message>
    <message>
        <source>You have written all the text! The training process will now start. Once it is done, %1 will find it easier to read your writing.</source>
        <extracomment>%1 is the product name</extracomment>
        <translation>Γράψατε όλο το κείμενο! Η διαδικασία εκπαίδευσης θα ξεκινήσει τώρα. Όταν ολοκληρωθεί, το %1 θα διαβάζει πιο εύκολα τον γραφικό σας χαρακτήρα.</translation>
    </message>
    <message>
        <source>The training is not complete due to an error.</source>
        <translation>Η εκπαίδευση δεν ολοκληρώθηκε λόγω σφάλματος.</translation>
    </message>
    <message>
        <source>Your training session was a success! To use your special profile, go to the language selection and choose the language named &quot;Customized&quot;</source>
        <translation>Η συνεδρία εκπαίδευσης ολοκληρώθηκε με επιτυχία! Για να χρησιμοποιήσετε το προσωπικό σας προφίλ, μεταβείτε στην επιλογή γλώσσας και επιλέξτε τη γλώσσα με την ένδειξη «Προσαρμοσμένο»</translation>
    </message>
    <message>
        <source>Your current training session will be suspended.
Restart the training to go on with it.</source>
        <translation>Η τρέχουσα συνεδρία εκπαίδευσης θα ανασταλεί.
Ξεκινήστε ξανά την εκπαίδευση για να τη συνεχίσετε.</translation>
    </message>
    <message>
        <source>Your training session could not be saved. Your writing is kept: suspend again or go on with the training.</source>
        <translation>Δεν ήταν δυνατή η αποθήκευση της συνεδρίας εκπαίδευσης. Ό,τι γράψατε διατηρείται: κάντε ξανά αναστολή ή συνεχίστε την εκπαίδευση.</translation>
    </message>
    <message>
        <source>Edit your training file</source>
        <translation>Επεξεργασία του αρχείου εκπαίδευσης</translation>
    </message>
    <message>
        <source>Please edit your training characters for %1:</source>
        <extracomment>%1 is the name of the language being trained</extracomment>
        <translation>Επεξεργαστείτε τους χαρακτήρες εκπαίδευσης για τη γλώσσα %1:</translation>
    </message>
</context>
<context>
    <name>IsoWritepad</name>
    <message>
        <source>Big/Small Size Box</source>
        <translation>Μεγάλα/μικρά πλαίσια</translation>
    </message>
</context>
<context>
    <name>LanguageTab</name>
    <message>
        <source>Choose your &amp;working languages</source>
        <translation>Επιλέξτε τις &amp;γλώσσες εργασίας σας</translation>
    </message>
    <message>
        <source>Customized</source>
        <translation>Προσαρμοσμένο</translation>
    </message>
    <message>
        <source>Improve your handwriting recognition</source>
        <translation>Βελτιώστε την αναγνώριση του γραφικού σας χαρακτήρα</translation>
    </message>
    <message>
        <source>To start a training, please select a language above.</source>
        <translation>Για να ξεκινήσετε μια εκπαίδευση, επιλέξτε μια γλώσσα παραπάνω.</translation>
    </message>
    <message>
        <source>&amp;Start training</source>
        <translation>&amp;Έναρξη εκπαίδευσης</translation>
    </message>
    <message>
        <source>Inkora Scrivel</source>
        <translation>Inkora Scrivel</translation>
    </message>
    <message>
        <source>At least one working language must be selected.
Please check one language in the list.</source>
        <translation>Πρέπει να επιλεγεί τουλάχιστον μία γλώσσα εργασίας.
Επιλέξτε μια γλώσσα από τη λίστα.</translation>
    </message>
</context>
<context>
    <name>Languages</name>
    <message>
        <source>Arabic</source>
        <translation>Αραβικά</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>Κινεζικά</translation>
    </message>
    <message>
        <source>Danish</source>
        <translation>Δανικά</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>Ολλανδικά</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Αγγλικά</translation>
    </message>
    <message>
        <source>Finnish</source>
        <translation>Φινλανδικά</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Γαλλικά</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Γερμανικά</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>Ελληνικά</translation>
    </message>
    <message>
        <source>Hebrew</source>
        <translation>Εβραϊκά</translation>
    </message>
    <message>
        <source>Hungarian</source>
        <translation>Ουγγρικά</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Ιταλικά</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Ιαπωνικά</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Κορεατικά</translation>
    </message>
    <message>
        <source>Norwegian Bokmal</source>
        <translation>Νορβηγικά (Μποκμάλ)</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>Πολωνικά</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Πορτογαλικά</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Ρωσικά</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Ισπανικά</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>Σουηδικά</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>Τουρκικά</translation>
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
        <translation>Επιφάνεια γραφής</translation>
    </message>
    <message>
        <source>Character Pad</source>
        <translation>Επιφάνεια χαρακτήρων</translation>
    </message>
    <message>
        <source>Virtual Keyboard</source>
        <translation>Εικονικό πληκτρολόγιο</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Αριθμομηχανή</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ρυθμίσεις</translation>
    </message>
    <message>
        <source>Languages...</source>
        <translation>Γλώσσες...</translation>
    </message>
    <message>
        <source>Dictionary...</source>
        <translation>Λεξικό...</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Εισαγωγή</translation>
    </message>
    <message>
        <source>Insert your input in the target application</source>
        <translation>Εισαγωγή του κειμένου σας στην εφαρμογή προορισμού</translation>
    </message>
    <message>
        <source>Edition wizard</source>
        <translation>Οδηγός επεξεργασίας</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Απαλοιφή</translation>
    </message>
    <message>
        <source>Keypad</source>
        <translation>Μικρό πληκτρολόγιο</translation>
    </message>
    <message>
        <source>Keypad On/Off</source>
        <translation>Μικρό πληκτρολόγιο ενεργό/ανενεργό</translation>
    </message>
    <message>
        <source>Start training</source>
        <translation>Έναρξη εκπαίδευσης</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Εμφάνιση</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Απόκρυψη</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Έξοδος</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Βοήθεια</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Πληροφορίες...</translation>
    </message>
    <message>
        <source>Check for updates...</source>
        <translation>Έλεγχος για ενημερώσεις...</translation>
    </message>
    <message>
        <source>Writing Language</source>
        <translation>Γλώσσα γραφής</translation>
    </message>
    <message>
        <source>Enter full screen mode</source>
        <translation>Μετάβαση σε λειτουργία πλήρους οθόνης</translation>
    </message>
    <message>
        <source>If you stop the training session now, you will lose everything you have written for it. Do you really want to quit and lose all your training text?</source>
        <translation>Αν διακόψετε τώρα τη συνεδρία εκπαίδευσης, θα χάσετε ό,τι έχετε γράψει για αυτήν. Θέλετε σίγουρα να τερματίσετε και να χάσετε όλο το κείμενο εκπαίδευσης;</translation>
    </message>
    <message>
        <source>You have already done a training session on this language. Please go back and choose a different language option (choose one that is not marked &quot;Customized&quot;).</source>
        <translation>Έχετε ήδη κάνει μια συνεδρία εκπαίδευσης για αυτήν τη γλώσσα. Επιστρέψτε και επιλέξτε μια διαφορετική γλώσσα (μία που δεν έχει την ένδειξη «Προσαρμοσμένο»).</translation>
    </message>
    <message>
        <source>You have already done a training session for %1. If you continue, your last training session will be deleted and replaced with this new one. Are you sure you want to do another training session on this language?</source>
        <translation>Έχετε ήδη κάνει μια συνεδρία εκπαίδευσης για τη γλώσσα %1. Αν συνεχίσετε, η τελευταία σας συνεδρία εκπαίδευσης θα διαγραφεί και θα αντικατασταθεί από αυτήν τη νέα. Θέλετε σίγουρα να κάνετε άλλη μία συνεδρία εκπαίδευσης για αυτήν τη γλώσσα;</translation>
    </message>
    <message>
        <source>Do you want to start training for the %1 language?</source>
        <translation>Θέλετε να ξεκινήσετε την εκπαίδευση για τη γλώσσα %1;</translation>
    </message>
    <message>
        <source>Abort training</source>
        <translation>Διακοπή εκπαίδευσης</translation>
    </message>
    <message>
        <source>If you quit %1 now, you will lose all the writings you made for the training of the recognition engine. Do you really want to quit, and then loose your writings?</source>
        <translation>Αν τερματίσετε τώρα το %1, θα χάσετε ό,τι γράψατε για την εκπαίδευση του μηχανισμού αναγνώρισης. Θέλετε σίγουρα να τερματίσετε και να χάσετε ό,τι γράψατε;</translation>
    </message>
    <message>
        <source>Your text was not sent: no window takes the keys. It stays on the panel. Click in the window you are writing for, then send it again.</source>
        <translation>Το κείμενό σας δεν στάλθηκε: κανένα παράθυρο δεν δέχεται τα πλήκτρα. Παραμένει στον πίνακα. Κάντε κλικ στο παράθυρο για το οποίο γράφετε και στείλτε το ξανά.</translation>
    </message>
    <message>
        <source>The help page could not be opened. It is the file %1.</source>
        <translation>Δεν ήταν δυνατό να ανοίξει η σελίδα βοήθειας. Είναι το αρχείο %1.</translation>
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
        <translation>Κενό</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Del</translation>
    </message>
    <message>
        <source>BkSp</source>
        <translation>Πίσω</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Αντιγραφή</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Επικόλληση</translation>
    </message>
</context>
<context>
    <name>PanelAccessTab</name>
    <message>
        <source>Panel hiding behaviour</source>
        <translation>Συμπεριφορά απόκρυψης του πίνακα</translation>
    </message>
    <message>
        <source>&amp;Hide</source>
        <translation>&amp;Απόκρυψη</translation>
    </message>
    <message>
        <source>Slide to ri&amp;ght side of the screen</source>
        <translation>Ολίσθηση στη &amp;δεξιά πλευρά της οθόνης</translation>
    </message>
    <message>
        <source>Slide to l&amp;eft side of the screen</source>
        <translation>Ολίσθηση στην α&amp;ριστερή πλευρά της οθόνης</translation>
    </message>
    <message>
        <source>Display &amp;quick access button</source>
        <translation>Εμφάνιση κουμπιού &amp;γρήγορης πρόσβασης</translation>
    </message>
    <message>
        <source>&amp;Fade panel when not in use</source>
        <translation>&amp;Ξεθώριασμα του πίνακα όταν δεν χρησιμοποιείται</translation>
    </message>
    <message>
        <source>Show &amp;keypad when writing area is empty</source>
        <translation>Εμφάνιση του μικρού &amp;πληκτρολογίου όταν η περιοχή γραφής είναι κενή</translation>
    </message>
    <message>
        <source>Startup parameter</source>
        <translation>Παράμετρος εκκίνησης</translation>
    </message>
    <message>
        <source>Launch %1 on system &amp;startup</source>
        <translation>Εκτέλεση του %1 κατά την &amp;εκκίνηση του συστήματος</translation>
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
        <translation>Άκυρο</translation>
    </message>
    <message>
        <source>Help...</source>
        <translation>Βοήθεια...</translation>
    </message>
    <message>
        <source>&amp;Dictionary</source>
        <translation>&amp;Λεξικό</translation>
    </message>
    <message>
        <source>&amp;Languages</source>
        <translation>&amp;Γλώσσες</translation>
    </message>
    <message>
        <source>&amp;Ink</source>
        <translation>&amp;Μελάνι</translation>
    </message>
    <message>
        <source>&amp;Panel Access</source>
        <translation>&amp;Πρόσβαση στον πίνακα</translation>
    </message>
    <message>
        <source>&amp;Calculator</source>
        <translation>&amp;Αριθμομηχανή</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ρυθμίσεις</translation>
    </message>
    <message>
        <source>Inkora Scrivel</source>
        <translation>Inkora Scrivel</translation>
    </message>
    <message>
        <source>Your personal dictionary could not be read, so it was left as it is.</source>
        <translation>Δεν ήταν δυνατή η ανάγνωση του προσωπικού σας λεξικού, γι&apos; αυτό παρέμεινε ως είχε.</translation>
    </message>
    <message>
        <source>Your personal dictionary could not be saved.</source>
        <translation>Δεν ήταν δυνατή η αποθήκευση του προσωπικού σας λεξικού.</translation>
    </message>
</context>
<context>
    <name>ScrivelApp</name>
    <message>
        <source>%1 does not support your operating system environment.
Please check minimum requirements, and note that earlier versions of %1 may be suitable.</source>
        <translation>Το %1 δεν υποστηρίζει το περιβάλλον του λειτουργικού σας συστήματος.
Ελέγξτε τις ελάχιστες απαιτήσεις και λάβετε υπόψη ότι παλαιότερες εκδόσεις του %1 ενδέχεται να είναι κατάλληλες.</translation>
    </message>
    <message>
        <source>Problem loading language resource files.
Reinstall %1 or your language packs may solve this problem.</source>
        <translation>Πρόβλημα κατά τη φόρτωση των αρχείων πόρων γλώσσας.
Η επανεγκατάσταση του %1 ή των πακέτων γλωσσών σας μπορεί να λύσει το πρόβλημα.</translation>
    </message>
    <message>
        <source>Resource loading error:
%1</source>
        <translation>Σφάλμα φόρτωσης πόρων:
%1</translation>
    </message>
    <message>
        <source>Caution: your settings cannot be saved in &quot;%2&quot;. What you change now will be lost when %1 ends.</source>
        <translation>Προσοχή: δεν είναι δυνατή η αποθήκευση των ρυθμίσεών σας στο &quot;%2&quot;. Όσα αλλάξετε τώρα θα χαθούν όταν τερματιστεί το %1.</translation>
    </message>
    <message>
        <source>Caution: your settings file cannot be read; %1 starts with its default settings.</source>
        <translation>Προσοχή: δεν είναι δυνατή η ανάγνωση του αρχείου ρυθμίσεών σας· το %1 ξεκινά με τις προεπιλεγμένες ρυθμίσεις.</translation>
    </message>
    <message>
        <source>Caution: your settings file cannot be read. It has been kept as &quot;%2&quot;, and %1 starts with its default settings.</source>
        <translation>Προσοχή: δεν είναι δυνατή η ανάγνωση του αρχείου ρυθμίσεών σας. Διατηρήθηκε ως &quot;%2&quot; και το %1 ξεκινά με τις προεπιλεγμένες ρυθμίσεις.</translation>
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
        <translation>Επιλογή τυπικής διάταξης</translation>
    </message>
    <message>
        <source>Select math layout</source>
        <translation>Επιλογή μαθηματικής διάταξης</translation>
    </message>
</context>
<context>
    <name>SkinReader</name>
    <message>
        <source>The file is not an Scrivel Skin Config version %1 file.</source>
        <translation>Το αρχείο δεν είναι αρχείο Scrivel Skin Config έκδοσης %1.</translation>
    </message>
    <message>
        <source>ScrivelSkin : The value &quot;%1&quot; of the attribute &quot;%2&quot; is out of range (%3 to %4)</source>
        <translation>ScrivelSkin : Η τιμή &quot;%1&quot; του χαρακτηριστικού &quot;%2&quot; είναι εκτός εύρους (%3 έως %4)</translation>
    </message>
    <message>
        <source>ScrivelSkin : Invalid number of widget for a grid layout cell</source>
        <translation>ScrivelSkin : Μη έγκυρος αριθμός στοιχείων ελέγχου για κελί διάταξης πλέγματος</translation>
    </message>
</context>
<context>
    <name>TrainingDialog</name>
    <message>
        <source>Please wait during the training process</source>
        <translation>Περιμένετε όσο διαρκεί η διαδικασία εκπαίδευσης</translation>
    </message>
    <message>
        <source>Training in progress...</source>
        <translation>Εκπαίδευση σε εξέλιξη...</translation>
    </message>
</context>
<context>
    <name>Writepad</name>
    <message>
        <source>Get more boxes</source>
        <translation>Περισσότερα πλαίσια</translation>
    </message>
</context>
</TS>
